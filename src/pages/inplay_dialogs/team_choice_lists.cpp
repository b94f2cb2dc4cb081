/*
 * Makes a list box inside a grid cell and fills it with leagues or with one league's clubs. A
 * dialog first calls add_choice_list, then passes the result to a fill function, which accepts
 * null and does nothing. Item values are league or team ids, with 0 for the leading item. Neither
 * fill function removes items already there, so a list to be refilled must be emptied first.
 */
#include "pages/inplay_dialogs/team_choice_lists.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/ptrarray.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

WM_LIST_BOX* add_choice_list(WM_GRID* grid, int32_t column, int32_t row, int32_t code,
                             TEAM_CHOICE_CALLBACK callback, void* dialog)
{
    if (!grid)
        return nullptr;
    // The cell's rectangle, also for a row the grid shows only once made.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2);
    // One less than the cell in each direction, but at least 1: a cell from x 10 to 110 gives a
    // width of 99.
    auto* list = new (std::nothrow) WM_LIST_BOX(
        skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
        skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(std::max(x2 - x1 - 1, 1)),
        clamp16(std::max(y2 - y1 - 1, 1)), callback, dialog, code, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    // A list box without its popup cannot show choices, so it counts as not made.
    if (list && list->popup == nullptr) {
        delete list;
        return nullptr;
    }
    // The list still belongs to this function until the cell takes it, so a refusal means deleting
    // it here.
    if (list && !grid->set_cell_object(column, row, list)) {
        delete list;
        return nullptr;
    }
    return list;
}

void fill_league_list(WM_LIST_BOX* list, int32_t selected_league_id)
{
    if (!list)
        return;
    list->add_item("No League Selected", false, 0);
    const WORLD* world = current_database ? current_database->world : nullptr;
    // With no database or world open the loop does not run, and the list keeps just its first
    // item.
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        const std::string text =
            std::string(league->name.c_str()) + " (" + league_level_text(league->league_level, false) + ")";
        list->add_item(text.c_str(), false, league->league_id);
    }
    list->select_by_value(selected_league_id, true);
}

void fill_team_list(WM_LIST_BOX* list, int32_t league_id, int32_t left_out_team_id, int32_t selected_team_id)
{
    if (!list)
        return;
    list->add_item("No Team Selected", false, 0);
    const LEAGUE* league = current_database && league_id ? current_database->get_league(league_id) : nullptr;
    if (league) {
        PTRARRAY found;  // not owned
        league->get_teams(&found, true);
        std::vector<const TEAM*> teams;
        for (int32_t i = 0; i < found.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(found.get(i)); team && team->team_id != left_out_team_id)
                teams.push_back(team);
        // A negative comparison means the first club comes earlier, which gives std::sort the
        // strict order it needs.
        std::sort(teams.begin(), teams.end(),
                  [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
        for (const TEAM* team : teams)
            list->add_item(team->get_team_name_alt(true), false, team->team_id);
    }
    // Selecting comes last because the item with this value must already be in the list.
    list->select_by_value(selected_team_id, true);
}
