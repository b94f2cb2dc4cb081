/*
 * Holds the state the single-player pages share and turns menu codes into selections, each code
 * range mapping to one field by subtracting its base.
 */
#include "ui/panels/player_selections.h"

#include "platform/image.h"

int32_t shown_scout = -1;
int32_t player_picture_player_id = -1;

IMAGE& player_picture_image()
{
    // Built on the first call; later callers all get the same picture.
    static IMAGE picture;
    return picture;
}

PANEL_SELECTIONS panel_selections;
int32_t profile_stats_mode = 0;
uint8_t show_popularity_and_morale = 0;
int32_t last_player_tab = 1;
uint8_t player_page_rebuild_requested = 0;

// Level and opponent club exclude each other, so setting one resets the other: 2003 stores level 3
// and clears the club. An unmatched code changes nothing.
bool store_panel_selection(int32_t code, bool first_three)
{
    PANEL_SELECTIONS& s = panel_selections;
    if (code >= 1000 && code <= 1999) {
        s.view_kind = code - 1000;
    } else if (code >= 2000 && code <= 2999) {
        s.league_level = code - 2000;
        s.versus_team = 0;
    } else if (code >= 3000 && code <= 3099) {
        s.stat_split = code - 3000;
    } else if (!first_three && code >= 4000 && code <= 4099) {
        s.double_split = code - 4000;
    } else if (!first_three && code >= 10000 && code <= 10999) {
        s.versus_team = code - 10000;
        s.league_level = 0;
    } else {
        return false;
    }
    return true;
}
