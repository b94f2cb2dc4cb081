#pragma once
// What the application keeps for the screens and pages not built yet: the
// in-game browser's location, the pages' shared selections and the area
// layout's constants. The ports of the screens and dialogs themselves are
// the framework's (ui/framework/dialog_ports.h).

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_ports.h"

class KELM_STRING;

// The in-game browser's location: the folder and file of the newest
// browser; false (both empty) when no browser shows a file.
bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name);

// The shared selections the content pages read when they are built: the
// report the league news page's report tab shows (501..528; any other value
// shows 501), set by the link dispatcher and by the tab's menu, kept across
// pages and in the news page's link. (The team screen's report is
// one of its own shared values, team_screen_selections.h; the player pages'
// are in player_selections.h; the draft screens' league is
// current_draft_league_id, model/database/status_notice.h.)
struct PAGE_SELECTIONS {
    int32_t selected_league_report = 0;
};
extern PAGE_SELECTIONS page_selections;

// Least version: re-reads the skin's area heights and gaps with the bookmark
// toolbar's state; logs the call and counts it (the area layout reads the
// skin's constants itself until then).
void load_area_layout_constants();
int32_t area_layout_constant_loads();
