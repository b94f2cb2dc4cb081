#pragma once
// Least version: the screens and dialogs the top bar opens whose classes are
// not built yet (the replay screen, the start screen, the setup,
// load, backup, restore, preferences, bookmarks and other dialogs). An
// opening is logged and recorded, nothing is shown and nothing stored is
// touched. Each class replaces its port when it is built.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/dialog_ports.h"

class KELM_STRING;

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
    std::string detail;  // what it was opened on (a file, a game), or ""
};

// Logs the opening of the class with its first parameter (and what it is
// opened on); true, as the real class's construction would be.
bool open_screen_port(const char* class_name, int32_t mode, const char* detail = nullptr);
// A class that is built opens through its opener; the opening is still
// recorded. A null opener takes the class back to the port.
using SCREEN_OPENER = bool (*)(int32_t mode, const char* detail);
void register_screen_opener(const char* class_name, SCREEN_OPENER opener);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

// The in-game browser's location: the folder and file of the newest
// browser; false (both empty) when no browser shows a file.
bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name);

// The shared selections the content pages read when they are built: the
// report the league news page's report view shows, and the league the draft
// page shows. Their pages are not built yet; the values are set by the link
// dispatcher. (The team screen's report is one of its own shared values,
// team_screen_selections.h; the player pages' are in player_selections.h.)
struct PAGE_SELECTIONS {
    int32_t league_report = 0;
    int32_t draft_league_id = 0;
};
extern PAGE_SELECTIONS page_selections;

// Least version: re-reads the skin's area heights and gaps with the bookmark
// toolbar's state; logs the call and counts it (the area layout reads the
// skin's constants itself until then).
void load_area_layout_constants();
int32_t area_layout_constant_loads();
