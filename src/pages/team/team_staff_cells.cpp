/*
 * Builds the cells of the pitching staff view's grids from a player id or a season line. An id
 * goes through staff_player first, and only a player it returns can be handed on to
 * staff_name_button, which takes a reference.
 */
#include "pages/team/team_staff_cells.h"

#include <new>

#include "model/database/database.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "platform/message_boxes.h"
#include "ui/app/app_framework.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"

PLAYER* staff_player(int32_t id)
{
    // The id and the database are tested before the lookup, so get_player is called only with a
    // positive id and a database present.
    PLAYER* player = id > 0 && current_database ? current_database->get_player(id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

WM_BUTTON* staff_name_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player, int32_t drag_kind)
{
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(STYLE_GRID_ENTRY_BUTTON), 0, 0, -1, -1, player.get_full_name(false).c_str(), nullptr,
                  &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_PLAYER), player.id,
                  WM_BUTTON_EVENT_CLICK);
    if (!button) {
        log_failed_widget("WM_BUTTON", "it could not be made");
        return nullptr;
    }
    // Both clicks reach the same callback with the same player id; only the code, LINK_PLAYER or
    // LINK_PLAYER_MENU, tells them apart.
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    button->elide = true;
    make_roster_drag_source(button, player.id, drag_kind);
    return put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, button) ? button : nullptr;
}

void staff_title(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    // The cast gives null for a missing cell or another kind of widget, and the shortening is then
    // skipped.
    if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text)))
        label->elide = true;
}

std::string innings_text(const PITCHING_STATS& line)
{
    // The digit after the point counts outs, not tenths: ip 12 and ipf 2 print "12.2", which is 38
    // outs. Nothing is carried over, so ipf has to stay below 3.
    return std::to_string(line.ip) + "." + std::to_string(line.ipf);
}
