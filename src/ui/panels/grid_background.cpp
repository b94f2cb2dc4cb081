/*
 * Creates grids that lie over a separately drawn background of the same rectangle. The public
 * functions only choose the background style and pass on to one of two helpers: one takes a fixed
 * row height, the other works it out from the number of rows to show. Either way the background is
 * added to the parent at once, while the grid is only returned, so the caller has to add it and
 * gets null if it could not be allocated.
 */
#include "ui/panels/grid_background.h"

#include <algorithm>
#include <new>

#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The parent takes the background over as its child. Without a parent nothing would own it, so it
// is deleted again; deleting null does nothing, which lets one branch cover a failed allocation as
// well.
void add_background(const char* style_name, WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2)
{
    int32_t cached = -1;
    WM_STYLE_SET* style = get_style_set(nullptr, style_name, &wm_skin, &cached);
    auto* background = new (std::nothrow) WM_SCRIPT(style, x1, y1, x2, y2, "");
    if (background && parent)
        parent->add_child(background, true);
    else
        delete background;
}

WM_GRID* grid_over_background(const char* background_style, WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1,
                              int16_t x2, int16_t y2, int16_t row_height, int16_t columns,
                              const int16_t* column_weights, const WM_STYLE_SET* grid_style,
                              const WM_STYLE_SET* scroll_style)
{
    // Comes first so that the background is already among the parent's children when the caller
    // adds the grid. It stays there even if the grid cannot be created.
    add_background(background_style, parent, x1, y1, x2, y2);
    // The grid ends 3 rows above the background's bottom edge: with y1 = 10 and y2 = 109 the
    // background covers 100 rows and the grid 97.
    return new (std::nothrow) WM_GRID(x1, y1, x2, int16_t(y2 - 3), row_height, columns, column_weights, grid_style,
                                      scroll_style, nullptr, nullptr);
}

WM_GRID* fitted_grid_over_background(const char* background_style, WM_SCREEN_OBJECT* parent, int16_t x1,
                                     int16_t y1, int16_t x2, int16_t y2, int16_t columns,
                                     const int16_t* column_weights, int16_t visible_rows,
                                     const WM_STYLE_SET* grid_style, const WM_STYLE_SET* scroll_style)
{
    add_background(background_style, parent, x1, y1, x2, y2);
    // The row height of 0 is only a placeholder, because the real one depends on the grid's own
    // height and style and is applied below.
    auto* grid = new (std::nothrow)
        WM_GRID(x1, y1, x2, int16_t(y2 - 3), 0, columns, column_weights, grid_style, scroll_style, nullptr, nullptr);
    if (!grid)
        return nullptr;
    // The grid keeps the row count and shares its height among them again
    // whenever it is resized.
    grid->rows_per_page = std::max<int16_t>(visible_rows, 1);
    // There is one gap fewer than there are rows, so adding one spacing lets each row's share
    // include a gap. For example, a height of 97 with spacing 1, border gaps of 2 and 2 and 5 rows
    // gives (97 + 1 - 4) / 5 = 18, the remainder being dropped.
    const int32_t spacing = grid->style.y_spacing;
    grid->apply_row_height((grid->height + spacing - grid->style.border_bottom_gap - grid->style.border_top_gap) /
                           grid->rows_per_page);
    return grid;
}

}  // namespace

// The row height is the caller's, so the number of rows that fit follows from the rectangle.
WM_GRID* create_grid_with_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                     int16_t row_height, int16_t columns, const int16_t* column_weights,
                                     const WM_STYLE_SET* grid_style, const WM_STYLE_SET* scroll_style)
{
    return grid_over_background(STYLE_GRID_BACKGROUND, parent, x1, y1, x2, y2, row_height, columns,
                                column_weights, grid_style, scroll_style);
}

// Here the row count is fixed and the row height follows from it. A visible_rows below 1 counts as
// 1, which also keeps the division valid.
WM_GRID* create_styled_grid_with_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                            int16_t y2, int16_t columns, const int16_t* column_weights,
                                            int16_t visible_rows, const WM_STYLE_SET* grid_style,
                                            const WM_STYLE_SET* scroll_style)
{
    return fitted_grid_over_background(STYLE_GRID_BACKGROUND, parent, x1, y1, x2, y2, columns, column_weights,
                                       visible_rows, grid_style, scroll_style);
}

WM_GRID* create_grid_with_beige_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                           int16_t y2, int16_t row_height, int16_t columns,
                                           const int16_t* column_weights, const WM_STYLE_SET* grid_style,
                                           const WM_STYLE_SET* scroll_style)
{
    return grid_over_background(STYLE_GRID_BEIGE_BACKGROUND, parent, x1, y1, x2, y2, row_height, columns,
                                column_weights, grid_style, scroll_style);
}

// Differs from create_styled_grid_with_background in the background style alone, so a change to
// the row fitting belongs in the shared helper.
WM_GRID* create_styled_grid_with_beige_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                                  int16_t y2, int16_t columns, const int16_t* column_weights,
                                                  int16_t visible_rows, const WM_STYLE_SET* grid_style,
                                                  const WM_STYLE_SET* scroll_style)
{
    return fitted_grid_over_background(STYLE_GRID_BEIGE_BACKGROUND, parent, x1, y1, x2, y2, columns,
                                       column_weights, visible_rows, grid_style, scroll_style);
}
