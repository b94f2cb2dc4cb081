#pragma once
// What every page that shows one player shares and keeps between pages:
// the scout whose reports the ratings come from, and the shown player's
// picture. The player page, the game screen's player view and the link
// dispatcher read and set them; the browse list is the player lists' own
// shown list (player_list_state().shown_players).

#include <cstdint>

class IMAGE;

// A coach id; -1 the scouting agency; 0 none chosen yet, so the next player
// page picks the organisation's own scouts first (a link to a player clears
// it to 0). Starts at the agency.
extern int32_t shown_scout;

// The shown player's picture, empty (size 0) for none, and whose it is
// (-1 nobody).
IMAGE& player_picture_image();
extern int32_t player_picture_player_id;

// What the statistics, splits and fielding views of both screens show,
// chosen in their menus and kept from view to view: the view kind (0 basic,
// 1 expanded, more for pitching), the league level (0 all), the split (1 the
// season), a second split (1 "Overall": none) and the opponent club (0 all).
struct PANEL_SELECTIONS {
    int32_t view_kind = 0;
    int32_t league_level = 0;
    int32_t stat_split = 1;
    int32_t double_split = 0;
    int32_t versus_team = 0;
};
extern PANEL_SELECTIONS panel_selections;
// The menu codes that set them: 1000 + kind, 2000 + level (all clubs
// again), 3000 + split, 4000 + second split, 10000 + club (all levels
// again). True when the code was one of them; with first_three only the
// codes of kind, level and split count (the player page's menus).
bool store_panel_selection(int32_t code, bool first_three = false);

// The profile's statistics choice and its popularity and morale lines, for
// both screens.
extern int32_t profile_stats_mode;
extern uint8_t show_popularity_and_morale;

// The tab the user chose last on a player page (1, the profile, at start).
extern int32_t last_player_tab;
// Set by a dialog whose change shows on the player page under it (the club
// colours); the page's next frame clears it and builds the page again.
extern uint8_t player_page_rebuild_requested;
