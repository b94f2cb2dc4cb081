// The player editor's frame: the two grids side by side, the keep slots
// that carry the user's place across a rebuild, and the one entry every
// edit goes through, which checks the user's rights first.

#include "pages/player/player_editor.h"

#include "model/player/player.h"
#include "pages/player/player_editor_rows.h"
#include "pages/player/player_page.h"
#include "ui/framework/display_settings.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int32_t GRID_GAP = 4;

WM_GRID* make_editor_grid(PANEL_FRAME& frame, int32_t left, int32_t width, int32_t height)
{
    const int32_t row_height = gs_grid_row_height > 0 ? gs_grid_row_height : 20;
    WM_GRID* grid = create_styled_grid_with_background(
        &frame, int16_t(left), 0, int16_t(left + width - 1), int16_t(height - 1), 1, ONE_COLUMN,
        int16_t(height / row_height), skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid)
        frame.add_child(grid, true);
    return grid;
}

// A saved place, once: the slot is emptied as it is used.
void restore_scroll(WM_GRID* grid, int32_t* slot)
{
    if (*slot == -1)
        return;
    if (grid)
        grid->set_scroll_position(*slot);
    *slot = -1;
}

}  // namespace

PLAYER_EDITOR_KEEP& player_editor_keep()
{
    static PLAYER_EDITOR_KEEP keep;
    return keep;
}

void PLAYER_EDITOR_STATE::forget_widgets()
{
    left_grid = right_grid = nullptr;
    height_text = weight_text = service_text = roster_service_text = nullptr;
    derived_labels.fill(nullptr);
    derived_fields.fill(nullptr);
}

void build_player_editor(PLAYER_PAGE& page)
{
    PLAYER_EDITOR_STATE& editor = page.editor;
    editor.forget_widgets();
    PLAYER* player = find_shown_player(page.player_id);
    if (!player || !page.frame || !user_has_commissioner_rights())
        return;
    const int32_t width = page.frame->get_content_width();
    const int32_t height = page.frame->get_content_height();
    PLAYER_EDITOR_KEEP& keep = player_editor_keep();

    editor.block_width = (width - 5) / 2;
    editor.layout_x = 0;
    editor.left_grid = make_editor_grid(*page.frame, editor.layout_x, editor.block_width, height);
    if (editor.left_grid)
        fill_player_editor_rows(page, *player, editor.left_grid);
    restore_scroll(editor.left_grid, &keep.left_scroll);

    editor.layout_x += editor.block_width + GRID_GAP;
    if (keep.right_scroll != -1) {
        page.editor_batting = keep.kept_batting;
        page.editor_pitching = keep.kept_pitching;
    }
    editor.right_grid = make_editor_grid(*page.frame, editor.layout_x, editor.block_width, height);
    if (editor.right_grid) {
        int32_t row = 0;
        build_ratings_editor(page, *player, editor.right_grid, &row);
    }
    refresh_editor_values(page);
    restore_scroll(editor.right_grid, &keep.right_scroll);
}

void PLAYER_PAGE::create_editor_view()
{
    build_player_editor(*this);
}

int32_t apply_editor_input(PLAYER_PAGE& page, WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The controls exist only for a commissioner, but a command can arrive
    // from anywhere: the rights are asked again here.
    if (!user_has_commissioner_rights())
        return WM_RESULT_NONE;
    PLAYER* player = find_shown_player(page.player_id);
    if (!player)
        return WM_RESULT_NONE;
    if (page.editor.left_grid)
        player_editor_keep().left_scroll = page.editor.left_grid->scroll_position();
    if (is_ratings_editor_code(code))
        return apply_ratings_editor_input(page, *player, object, code, value);
    return apply_player_editor_row(page, *player, object, code, value);
}
