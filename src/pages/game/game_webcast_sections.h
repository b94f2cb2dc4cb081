#pragma once
// The webcast's sections under its section list, built into their box from
// the game as it stands: the matchup, the statistics, the box scores, the
// scoring plays, the team and the ballpark information. The game screen
// and the schedule page's webcast show the same sections; what differs is
// where a player's name button sends its click.

#include <cstdint>

#include "ui/wm/screen_object.h"

class GAME;
class WM_GRID;

// The code and the callback of the sections' player name buttons (the
// value is the player's id): the game screen's own handler, or the
// application's link handler that opens the player's page.
struct WEBCAST_PLAYER_LINK {
    int32_t code = 0;
    WM_EVENT_CALLBACK callback = nullptr;
};

// The section of that value (GAME_WEBCAST_*); nothing for another value.
void build_webcast_section(WM_SCREEN_OBJECT* panel, GAME& game, int32_t section, const WEBCAST_PLAYER_LINK& link);

// Empty once the game is over.
void build_webcast_matchup(WM_SCREEN_OBJECT* panel, GAME& game, const WEBCAST_PLAYER_LINK& link);
void build_webcast_statistics(WM_SCREEN_OBJECT* panel, GAME& game, const WEBCAST_PLAYER_LINK& link);
// The sections of one table: the table, null when there is nothing to show.
WM_GRID* build_webcast_box_scores(WM_SCREEN_OBJECT* panel, GAME& game, const WEBCAST_PLAYER_LINK& link);
WM_GRID* build_webcast_scoring_plays(WM_SCREEN_OBJECT* panel, GAME& game);
WM_GRID* build_webcast_ballpark(WM_SCREEN_OBJECT* panel, GAME& game);
WM_GRID* build_webcast_team_info(WM_SCREEN_OBJECT* panel, GAME& game, const WEBCAST_PLAYER_LINK& link);
