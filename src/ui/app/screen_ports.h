#pragma once
// The screens and dialogs the top bar opens whose classes are not built yet
// (the game and replay screens, the start screen, the setup, load, backup,
// restore, preferences, bookmarks and other dialogs). Least version: an
// opening is logged and recorded, nothing is shown and nothing stored is
// touched. Each class replaces its port when it is built.

#include <cstdint>
#include <string>
#include <vector>

class KELM_STRING;

struct SCREEN_PORT_OPENING {
    std::string class_name;
    int32_t mode = 0;
};

// Logs the opening of the class with its first parameter; true, as the
// real class's construction would be.
bool open_screen_port(const char* class_name, int32_t mode);
// The openings so far, oldest first; tests clear them.
std::vector<SCREEN_PORT_OPENING>& screen_port_openings();

// Saves the world as the template file; least version: refuses without
// writing anything (the template writer is not built yet).
bool save_world_template(const char* path);

// The in-game browser's location: the folder and file of the most recent
// browser, else the ones it was last asked to open. Least version: there is
// no in-game browser yet, so there is none (false).
bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name);

// The shared selections the content pages read when they are built: the
// player page's selection (cleared before a player page opens from a
// link), the report the team page's report view and the league news page's
// report view show, and the league the draft page shows. Their pages are
// not built yet; the values are set by the link dispatcher.
struct PAGE_SELECTIONS {
    int32_t player_selection = 0;
    int32_t team_report = 0;
    int32_t league_report = 0;
    int32_t draft_league_id = 0;
};
extern PAGE_SELECTIONS page_selections;
