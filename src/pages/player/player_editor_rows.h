#pragma once
// The left grid of the player editor: its rows and the changes they send.

#include <cstdint>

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
