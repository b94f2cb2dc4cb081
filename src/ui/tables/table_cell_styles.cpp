/*
 * Picks a list cell's colours in three steps, each callable alone: a rating becomes a band on the
 * staff or actual scale, the band a style name, and the name a style set from wm_skin.
 */
#include "ui/tables/table_cell_styles.h"

#include "model/player/rating_scale.h"
#include "ui/tables/table_skin_lookups.h"

const char* rating_band_style_name(int32_t band, bool highlighted)
{
    // Indexed by band, so the order matters: slot 0 is no value, and both tables must keep the
    // same order.
    static const char* const plain[6] = {"TABLE_CELL_NO_VALUE",     "TABLE_CELL_VERY_LOW_VALUE",
                                         "TABLE_CELL_LOW_VALUE",    "TABLE_CELL_MEDIUM_VALUE",
                                         "TABLE_CELL_HIGH_VALUE",   "TABLE_CELL_VERY_HIGH_VALUE"};
    static const char* const sorted[6] = {
        "TABLE_CELL_HIGHLIGHTED_NO_VALUE",     "TABLE_CELL_HIGHLIGHTED_VERY_LOW_VALUE",
        "TABLE_CELL_HIGHLIGHTED_LOW_VALUE",    "TABLE_CELL_HIGHLIGHTED_MEDIUM_VALUE",
        "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE",   "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"};
    // Keeps the index inside the six entries: band 5 stays 5, while 6 or -1 becomes 0.
    const int32_t index = band >= 1 && band <= 5 ? band : 0;
    return highlighted ? sorted[index] : plain[index];
}

const WM_STYLE_SET* rating_band_style(int32_t band, bool highlighted)
{
    return table_style_of(&wm_skin, rating_band_style_name(band, highlighted));
}

const WM_STYLE_SET* get_rating_cell_style(int16_t value, bool highlighted, bool coach_scale)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    // The scale only sets the band; value itself is not converted here.
    return rating_band_style(get_rating_band(value, coach_scale ? scales.staff : scales.actual), highlighted);
}
