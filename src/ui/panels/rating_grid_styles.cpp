/*
 * Turns a value into one of five bands and the band into a skin style for a grid cell. Callers
 * that know their scale pass it; the wrappers for a kind of rating read the display scale at the
 * time of the call, so a later call follows a changed setting. The tables, not the callers, hold
 * the thresholds.
 */
#include "ui/panels/rating_grid_styles.h"

#include <algorithm>

#include "model/player/rating_scale.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// The index is the band itself, with the neutral style at 0 for values without a band.
constexpr const char* BAND_STYLES[6] = {STYLE_GRID_ENTRY,
                                        STYLE_GRID_ENTRY_VERY_LOW_VALUE,
                                        STYLE_GRID_ENTRY_LOW_VALUE,
                                        STYLE_GRID_ENTRY_MEDIUM_VALUE,
                                        STYLE_GRID_ENTRY_HIGH_VALUE,
                                        STYLE_GRID_ENTRY_VERY_HIGH_VALUE};

// The upper grade of bands 1 to 4 on the 20-80 scale.
constexpr int32_t GRADE_BAND_TOPS[4] = {30, 45, 60, 75};

}  // namespace

const char* band_style_name(int32_t band)
{
    return BAND_STYLES[band >= 1 && band <= 5 ? band : 0];
}

// A top belongs to its own band: 45 stops at band 2, 46 goes on to 3, and 80 passes the four tops
// and ends at 5. The band test comes first, so the tops are not read past their end.
const char* rating_grade_style_name(int32_t grade)
{
    int32_t band = 1;
    while (band <= 4 && grade > GRADE_BAND_TOPS[band - 1])
        ++band;
    return BAND_STYLES[band];
}

const char* ten_scale_style_name(int32_t value)
{
    // Two steps of the scale to a band, the lowest three and the highest
    // two and more wide.
    const int32_t band = value <= 2 ? 1 : value >= 9 ? 5 : (value + 1) / 2;
    return BAND_STYLES[band];
}

WM_STYLE_SET* get_grid_value_style(int32_t value)
{
    return skin_style(ten_scale_style_name(value));
}

WM_STYLE_SET* get_band_grid_style(int16_t band)
{
    return skin_style(band_style_name(band));
}

WM_STYLE_SET* get_rating_grid_style(int16_t grade)
{
    return skin_style(rating_grade_style_name(grade));
}

WM_STYLE_SET* get_scaled_value_grid_style(int32_t value, int32_t scale)
{
    return skin_style(band_style_name(get_rating_band(value, scale)));
}

WM_STYLE_SET* get_grid_entry_style_for_rating(int32_t value)
{
    return get_scaled_value_grid_style(value, get_rating_display_scales().actual);
}

WM_STYLE_SET* get_rating_style_set(int32_t value)
{
    return get_scaled_value_grid_style(value, get_rating_display_scales().other);
}

WM_STYLE_SET* get_grid_entry_style_for_coach_rating(int32_t value)
{
    return get_scaled_value_grid_style(value, get_rating_display_scales().staff);
}

WM_STYLE_SET* get_potential_grid_style(int16_t value)
{
    return get_scaled_value_grid_style(value, get_rating_display_scales().potential);
}

// A null grid or a negative row changes nothing, and a grid without columns gets no cell.
void add_blank_grid_row(WM_GRID* grid, int16_t row)
{
    if (!grid || row < 0)
        return;
    const WM_STYLE_SET* style = skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT);
    for (int32_t column = 0; column < grid->column_count; ++column)
        grid->add_text_cell(column, row, style, " ");
}
