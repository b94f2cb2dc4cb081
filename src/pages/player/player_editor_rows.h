#pragma once
// The left grid of the player editor: its rows and the changes they send;
// the contract's rows stand at its end (player_contract_editor.cpp).

#include <cstdint>
#include <string>

class EDITOR_ROW_WRITER;
class LEAGUE;
class PLAYER;
class PLAYER_PAGE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The identity, team, status and roster sections, then the contract's.
void fill_player_editor_rows(PLAYER_PAGE& page, PLAYER& player, WM_GRID* grid);
// One change from a control of the left grid; the rights and the player
// are checked before. Answers the window manager's result.
int32_t apply_player_editor_row(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                int32_t value);

// " => 2 Years, 6 Days": the service days as years of the league's length.
std::string service_time_text(int32_t days, const LEAGUE* league);

// The contract and extension sections, when the roster league has its
// financial system on.
void fill_contract_editor_rows(PLAYER_PAGE& page, PLAYER& player, EDITOR_ROW_WRITER& rows);
bool is_contract_editor_code(int32_t code);
int32_t apply_contract_editor_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                    int32_t value);
