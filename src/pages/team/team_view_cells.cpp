/*
 * Makes the grid cells that team views share: titles, plain entries, player buttons and list boxes
 * for a start frequency. It also answers whether a team's manager items can be offered. The cell
 * makers keep no state of their own; each builds a widget and puts it into the grid it is given.
 */
#include "pages/team/team_view_cells.h"

#include <new>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/app/app_framework.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"

PLAYER* team_view_player(int32_t id)
{
    // A null database or an id of 0 or less ends the test before any lookup is made.
    PLAYER* player = id > 0 && current_database ? current_database->get_player(id) : nullptr;
    // Deleted players are still found by the lookup, so they are turned into null here.
    return player && !player->deleted ? player : nullptr;
}

void team_view_title(WM_GRID* grid, int32_t column, int32_t row, const std::string& text)
{
    if (auto* label = dynamic_cast<WM_SCRIPT*>(
            grid->add_text_cell(column, row, skin_style(STYLE_GRID_TITLE_SMALL), text.c_str())))
        label->elide = true;
}

// Hands back whatever the grid made, so the caller can adjust the cell; unlike a title, the text
// is not set to be shortened.
WM_SCREEN_OBJECT* team_view_entry(WM_GRID* grid, int32_t column, int32_t row, const char* text)
{
    return grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), text);
}

WM_BUTTON* team_view_player_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player,
                                   const char* caption, const char* style, int32_t role)
{
    // The caption and style come from the caller, but the player's id is always the click's
    // argument, so the link works whatever the caption says.
    auto* button = new (std::nothrow)
        WM_BUTTON(skin_style(style), 0, 0, -1, -1, caption, nullptr, &APP_FRAMEWORK::global_handle_callback,
                  widget_code(LINK_PLAYER), player.id, WM_BUTTON_EVENT_CLICK);
    if (!button) {
        log_failed_widget("WM_BUTTON", "it could not be made");
        return nullptr;
    }
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    button->elide = true;
    make_roster_drag_source(button, player.id, role);
    // Null also when the button was made but not put in the cell, so a non-null result means it is
    // in the grid.
    return put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, button) ? button : nullptr;
}

WM_LIST_BOX* team_view_starts_box(WM_GRID* grid, int32_t column, int32_t row, const WM_LIST_ITEM* items,
                                  int32_t item_count, int32_t stored, int32_t code, int32_t value, bool editable)
{
    // A stored value that is no valid start frequency is shown as 0. Only the selection is
    // corrected; the stored value is not touched here.
    const int32_t shown = TEAM::is_start_frequency(stored) ? stored : 0;
    auto* box = make_widget<WM_LIST_BOX>(nullptr,
                                         WM_LIST_BOX_LAYOUT{.rect = {0, 0, 2, 2},
                                                            .item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                            .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                            .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                            .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                            .items = items,
                                                            .item_count = item_count,
                                                            .selected_value = shown,
                                                            .code = code,
                                                            .value = value});
    if (!box)
        return nullptr;
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, box);
    // A box that may not be edited is still built and placed, so the reader sees the value but
    // cannot change it.
    box->set_enabled(editable);
    return box;
}

bool team_view_manager_items_offered(const TEAM& team)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // A non-null world implies a database, which makes the get_coach call possible. The lookup is
    // needed besides the id test because a positive id may name no coach.
    return world && world->settings.complete_coaching && team.manager > 0 &&
           current_database->get_coach(team.manager) != nullptr;
}
