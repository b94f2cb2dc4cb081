#include "pages/team/team_view_notice.h"

#include "pages/team/team_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"

namespace {

// The background's frame and the grid's lines take a few pixels of the
// rows' height: a whole frame, and the lines between rows.
constexpr int32_t FRAME_PIXELS = 4;
constexpr int32_t LINE_PIXELS = 3;

}  // namespace

WM_GRID* add_team_view_notice(PANEL_FRAME* frame, int32_t left, int32_t width, int32_t rows, const char* text)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(left, 0, left + width - 1, rows * (r + LINE_PIXELS) + FRAME_PIXELS - 1),
                              .row_height = r,
                              .background = true});
    if (grid)
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), text);
    return grid;
}
