// The league's team finances: payroll, budget and the room left in it,
// market, fans, ticket price and the attendance of this and last season for
// every team of the chosen sub-league. An online league keeps these figures
// from managers without commissioner rights.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_team_tables.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t FINANCE_ROWS = 24;
// The first two columns, logo and name, are fixed in pixels; the other nine are weights, one for
// each heading and each value of a team row. Ticket prices are short and get half the weight of
// the rest. A new figure needs a weight here, a heading and a cell in the same place.
constexpr int16_t FINANCE_COLUMNS[11] = {-24, -130, 2, 2, 2, 2, 2, 2, 1, 2, 2};

bool figures_closed()
{
    const DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    if (!world || !world->settings.online_league_mode)
        return false;
    // A world was found above, so database cannot be null here. An online league with no active
    // manager counts as closed, just as one whose manager is not the commissioner.
    const HUMAN_MANAGER* manager = database->active_human_manager;
    return !manager || !manager->is_commissioner();
}

// Fills the content area with a one-column grid whose single cell is the message, in place of the
// table.
void show_notice(PANEL_FRAME* frame)
{
    const int16_t columns[1] = {1};
    WM_GRID* grid = create_grid_with_background(frame, 0, 0, clamp16(frame->get_content_width() - 1),
                                                clamp16(frame->get_content_height() - 1), 0, 1, columns,
                                                skin_style(STYLE_GRID_DEFAULT_FIXED_TOP),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                        "This screen has confidential info and is not available in online leagues.");
    frame->add_child(grid, true);
}

}  // namespace

const char* budget_room_style_name(int64_t room)
{
    return room < 0 ? STYLE_GRID_ENTRY_RED_RIGHT : room > 0 ? STYLE_GRID_ENTRY_GREEN_RIGHT : STYLE_GRID_ENTRY_RIGHT;
}

// The result runs from 0 to 10: 1 to 4 give 0, 5 gives 1, and 95 and above give 10. Holding the
// input first keeps a stray 0 or 250 within that range.
int32_t fan_interest_level(int32_t interest)
{
    // Tens rounded half up: 24 is 2, 25 is 3.
    return (std::clamp(interest, 1, 100) + 5) / 10;
}

void LEAGUE_STATS_PAGE::create_team_finances_view()
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    // This comes before the menu is added, so a closed view has neither menu nor table and the
    // page's scope_menu is not set by it.
    if (figures_closed()) {
        show_notice(panel_frame);
        return;
    }
    add_sub_league_menu(*this, *league);
    // A content height of 481 gives rows of 480 / 24 = 20 pixels. Below 25 pixels the division
    // would give 0, so 1 is the least.
    const int32_t row_height = std::max((panel_frame->get_content_height() - 1) / FINANCE_ROWS, 1);
    TEAM_TABLE table(*this, std::vector<int16_t>(std::begin(FINANCE_COLUMNS), std::end(FINANCE_COLUMNS)),
                     row_height);
    // These strings must outlive the headings, which keep only their c_str() pointers. For the
    // season 2024 they read "Att. 2024" and "Att. 2023".
    const std::string this_year = "Att. " + std::to_string(league->season_year);
    const std::string last_year = "Att. " + std::to_string(league->season_year - 1);
    const std::vector<const char*> headings = {"Payroll",      "Budget",       "Proj. Room", "Market Size",
                                               "Fan Loyalty",  "Fan Interest", "Ticket",     this_year.c_str(),
                                               last_year.c_str()};
    DATABASE* database = current_database;
    for (const TEAM_TABLE_DIVISION& division : team_table_divisions(*league, team_view_sub_league(*league))) {
        table.add_heading(division.title, headings);
        for (TEAM* team : division.teams) {
            const TEAM_FINANCES& money = team->finances;
            const int32_t room = team->compute_free_budget();
            const int32_t interest = team->get_fan_interest();
            // Cells with a style set pass nullptr as the style name, since the set takes
            // precedence in the table. The fan interest prints its full value but is coloured by
            // its level: 67 is shown as 67 and graded as (67 + 5) / 10 = 7. The order of the cells
            // has to match the headings.
            table.add_team_row(
                team, {{DATABASE::format_money(database, team->compute_player_payroll()), STYLE_GRID_ENTRY_RIGHT},
                       {DATABASE::format_money(database, money.budget), STYLE_GRID_ENTRY_RIGHT},
                       {DATABASE::format_money(database, room), budget_room_style_name(room)},
                       {market_size_text(money.market), nullptr, get_grid_value_style(money.market)},
                       {fan_loyalty_text(money.fan_loyalty), nullptr, get_grid_value_style(money.fan_loyalty)},
                       {std::to_string(interest), nullptr, get_grid_value_style(fan_interest_level(interest))},
                       {DATABASE::format_money_decimal(database, money.ticket_price), STYLE_GRID_ENTRY_RIGHT},
                       {int_to_text_with_commas(money.attendance), STYLE_GRID_ENTRY_RIGHT},
                       {int_to_text_with_commas(team->finances_last_season.attendance), STYLE_GRID_ENTRY_RIGHT}});
        }
    }
    // No total row is added before this; the grid reaches the frame only here.
    table.finish();
}
