// The player list's cell colours: rating and grade bands, and the colour
// of a name by the player's state.

#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table_cell_styles.h"

// Each limit belongs to the lower band: 30 is band 1 and 31 band 2, 60 is band 3 and 61 band 4,
// and everything above 75 is band 5.
int32_t grade_band(int32_t grade)
{
    if (grade <= 30)
        return 1;
    if (grade <= 45)
        return 2;
    if (grade <= 60)
        return 3;
    return grade <= 75 ? 4 : 5;
}

const WM_STYLE_SET* PLAYER_LIST_PANEL::highlight_cell_by_rating(int16_t value, bool highlighted)
{
    // Uses the display scale for potential, while the method below uses the one for other ratings,
    // so the same value can land in different bands.
    return rating_band_style(get_rating_band(value, get_rating_display_scales().potential), highlighted);
}

const WM_STYLE_SET* PLAYER_LIST_PANEL::highlight_cell_by_other_rating(int16_t value, bool highlighted)
{
    return rating_band_style(get_rating_band(value, get_rating_display_scales().other), highlighted);
}

const WM_STYLE_SET* PLAYER_LIST_PANEL::highlight_cell_by_band(int16_t band, bool highlighted)
{
    // For callers that already have a band: no scale is applied.
    return rating_band_style(band, highlighted);
}

const WM_STYLE_SET* PLAYER_LIST_PANEL::highlight_cell_by_grade(int16_t grade, bool highlighted)
{
    // Grades go through the fixed limits of grade_band and do not follow the rating display
    // scales.
    return rating_band_style(grade_band(grade), highlighted);
}

// The first state that applies decides, so the order of the tests is the order of importance. An
// injured player who also has a lineup mark is shown red, not green. A player in none of these
// states gets the ordinary link style.
const char* player_name_style_name(const PLAYER& player, bool highlighted)
{
    // Status codes: 3 tired, 4 exhausted, 5 injured, 6 day-to-day.
    if (player.game_block.game_has_played)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    if (player.suspended)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE" : "TABLE_CELL_VERY_HIGH_VALUE";
    if (player.status_code == 6)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_ORANGE" : "TABLE_CELL_ORANGE";
    if (player.status_code == 5)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    if (player.lineup_mark)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_GREEN" : "TABLE_CELL_GREEN";
    if (player.status_code == 3 || player.status_code == 4)
        return highlighted ? "TABLE_CELL_HIGHLIGHTED_YELLOW" : "TABLE_CELL_YELLOW";
    return highlighted ? "TABLE_CELL_HIGHLIGHTED_BUTTON" : "TABLE_CELL_BUTTON";
}
