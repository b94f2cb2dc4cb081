// The manager's home view: the status column of paragraphs with their page
// links, on the clipboard at the left of the frame.

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_home_texts.h"
#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "ui/app/app_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t STATUS_COLUMN_WIDTH = 475;
constexpr int32_t STATUS_TEXT_WIDTH = 425;
constexpr int32_t HEADING_ROW_HEIGHT = 24;

const char* row_style(HOME_ROW_KIND kind)
{
    return kind == HOME_ROW_NEW_GAME ? "MANAGER_HOME" : "MANAGER_HOME_PI";
}

// The row as tall as its wrapped text.
void add_text_row(WM_GRID* grid, int32_t row, const HOME_ROW& shown)
{
    if (shown.kind == HOME_ROW_HEADING) {
        grid->add_text_cell(0, row, skin_style(STYLE_MANAGER_HOME_HEADLINE), shown.text.c_str());
        if (grid->row_count > row)
            grid->rows[row]->set_height(HEADING_ROW_HEIGHT + grid->style.y_spacing, grid->style);
        return;
    }
    auto* text = new (std::nothrow) HYPER_TEXT(row_style(shown.kind), 0, 0, clamp16(STATUS_TEXT_WIDTH - 1), 0);
    if (!text) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    text->set_text(shown.text.c_str());
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    if (grid->row_count > row)
        grid->rows[row]->set_height(text->content_height + grid->style.cell_top_gap + grid->style.cell_bottom_gap +
                                        grid->style.y_spacing,
                                    grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, text);
}

}  // namespace

void MANAGER_HOME_PAGE::create_manager_home()
{
    status_grid = nullptr;
    HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // The tutorial's address is read only when the note that names it shows.
    char tutorial[CONFIG_VALUE_SIZE] = "";
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->settings.game_just_created && !get_app_setting("tutorial_address", tutorial))
        tutorial[0] = '\0';
    const std::vector<HOME_ROW> rows = manager_home_status_rows(manager, tutorial);
    if (rows.empty())
        return;
    status_grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {0, 0, STATUS_COLUMN_WIDTH, std::max<int32_t>(frame->get_content_height(), 1)},
                              .style = STYLE_GRID_BEIGE_FIXED_TOP});
    if (!status_grid)
        return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        add_text_row(status_grid, int32_t(i), rows[i]);
    status_grid->update_scroll_position();
}
