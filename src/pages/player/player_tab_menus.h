#pragma once
// The tab tables of the two screens that show one player: the player page
// (four menus, by commissioner rights and real-life lines) and the game
// screen's player view (with or without its real-life tabs). Year labels
// carry the season of the player's own league.

#include <cstdint>
#include <vector>

#include "ui/framework/panel_frame.h"

class PLAYER;

// He has real-life batting or fielding lines, or neutralized batting or
// pitching lines: the player page offers the real-life tabs.
bool has_real_life_lines(const PLAYER& player);
// Real-life batting or fielding lines: the game screen offers its
// real-life tabs.
bool has_real_life_batting_or_fielding(const PLAYER& player);
// The season year of his league; without a league (or one that is gone)
// the main league's, the current league's, else the world's year.
int32_t player_view_year(const PLAYER& player);

// The player page's tab table in display order: 25 rows, 32 with the
// real-life group (whose main tab opens the pitching lines for a pitcher),
// one more with the editor for a commissioner.
std::vector<PANEL_TAB> player_page_tabs(const PLAYER& player, bool commissioner);
// The game screen's player tabs: 27 rows with the real-life tabs, else 23.
std::vector<PANEL_TAB> game_player_tabs(const PLAYER& player);
