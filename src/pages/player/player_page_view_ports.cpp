// Least version: the views of the player page that come with their own
// parts (statistics, splits, game logs, streaks). Each
// builds nothing yet: the frame, its tabs, title and toolbar come from the
// page's build, and each view fills its builder in its own file.

#include "pages/player/player_page.h"

void PLAYER_PAGE::create_batting_stats_view(bool, bool) {}
void PLAYER_PAGE::create_pitching_stats_view(bool, bool) {}
void PLAYER_PAGE::create_fielding_stats_view(bool, bool, bool) {}
void PLAYER_PAGE::create_batting_splits_view() {}
void PLAYER_PAGE::create_pitching_splits_view() {}
void PLAYER_PAGE::create_opponents_batting_splits_view() {}
void PLAYER_PAGE::create_batting_game_log_view() {}
void PLAYER_PAGE::create_pitching_game_log_view() {}
void PLAYER_PAGE::create_batting_vs_pitchers_view() {}
void PLAYER_PAGE::create_batting_streaks_view() {}
void PLAYER_PAGE::create_pitching_streaks_view() {}
