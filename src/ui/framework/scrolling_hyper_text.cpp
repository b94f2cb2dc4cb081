#include "ui/framework/scrolling_hyper_text.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "ui/framework/hyper_text.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

void place_as_it_is(WM_SCREEN_OBJECT* box, HYPER_TEXT_BASE* body, const HYPER_TEXT_ROOM& room)
{
    body->move_to(room.left, room.top);
    box->add_child(body, true);
}

}  // namespace

WM_GRID* place_hyper_text(WM_SCREEN_OBJECT* box, HYPER_TEXT_BASE* body, const HYPER_TEXT_ROOM& room)
{
    if (!box || !body)
        return nullptr;
    if (body->content_height <= room.fit_height) {
        place_as_it_is(box, body, room);
        return nullptr;
    }
    const WM_RECT& place = room.scroller;
    auto* grid = new (std::nothrow) WM_GRID(place.left(), place.top(), place.right(), place.bottom(), 0, 1, nullptr,
                                            skin_style(STYLE_BLANK), skin_style(STYLE_HTML_SCROLLBAR), nullptr,
                                            nullptr);
    if (!grid) {
        place_as_it_is(box, body, room);
        return nullptr;
    }
    // The blank style draws nothing of the grid itself and is marked unseen,
    // which the grid would take over: then neither the text nor the bar
    // would ever be drawn.
    grid->shown = 1;
    // Laid out at the width its cell keeps once the scroll bar stands beside
    // it, so that the first row is exactly as tall as the text it then shows.
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    grid->get_first_column_span(&left, &right, &top, &bottom);
    const int32_t beside_bar = right - left + 1 - (grid->style.grid_scrollbar_width + 1);
    body->resize(clamp16(std::max(beside_bar, 1)), body->height, false);
    const int32_t spacing = grid->style.y_spacing;
    grid->apply_row_height(std::max(body->content_height, 1) + spacing);
    body->move_to(0, 0);
    if (!grid->set_cell_object(0, 0, body)) {
        delete grid;
        place_as_it_is(box, body, room);
        return nullptr;
    }
    // A one-pixel row under the text, then a quarter of the grid as the step
    // the mouse wheel takes.
    grid->apply_row_height(1 + spacing);
    grid->add_text_cell(0, 1, skin_style(STYLE_BLANK), "");
    grid->apply_row_height(std::max(grid->visible_height() / 4, 1) + spacing);
    grid->line_step = HYPER_TEXT_LINE_STEP;
    grid->page_step = std::max(room.page_step, 1);
    box->add_child(grid, true);
    refresh_grid_rows(grid);
    return grid;
}
