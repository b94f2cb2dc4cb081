// The finances view's middle column: the budget spent and still owed this
// season, the money free for free agents now and for extensions next
// season, and what the team pays for, with grey rules over the sums.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_finance_cells.h"
#include "pages/team/team_finances_view.h"
#include "platform/clamp16.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

namespace team_finance {

// Works out the column's figures in work_out before touching the screen, then writes them row by
// row into a grid through CELLS. remaining_expenses and capped_room hold the arithmetic on plain
// numbers, while the two predicates above them decide which optional expense rows appear. Row
// numbers from the projected budget down depend on the league's rules and on those optional rows,
// so they are counted from p and from the last row written. The grey rules come last, placed by
// the rectangles the grid reports for its rows.
bool staff_is_paid(const WORLD& world)
{
    return world.settings.complete_scouting || world.settings.complete_coaching;
}

bool scouting_is_paid(const WORLD& world)
{
    return world.settings.complete_scouting != 0;
}

int64_t remaining_expenses(int64_t payroll, int32_t games_per_team, int32_t games_played, bool offseason)
{
    // In the offseason the whole payroll is returned. A schedule length of 0 or less takes the
    // same way out, which also keeps the division below from dividing by zero.
    if (offseason || games_per_team <= 0)
        return payroll;
    // A club that has played more games than the schedule length would get a negative count; with
    // 163 of 162 played, 0 are left and nothing more is owed.
    const int32_t left = std::max(games_per_team - games_played, 0);
    // Multiplying as double before dividing keeps the fraction until the final rounding: a payroll
    // of 81,000,000 with 54 of 162 games played leaves 81,000,000 * 108 / 162 = 54,000,000.
    return std::llround(double(payroll) * left / games_per_team);
}

int64_t capped_room(int64_t room, int64_t salary_cap, int64_t cap_payroll, bool* capped)
{
    *capped = false;
    // A cap of 0 means that there is none. The flag is set only if the cap is the tighter limit:
    // room 30 million, cap 100 million and payroll 80 million give 20 million and true, while a
    // room of exactly 20 million leaves it false.
    if (salary_cap != 0 && salary_cap - cap_payroll < room) {
        room = salary_cap - cap_payroll;
        *capped = true;
    }
    // The floor comes after the flag is decided, so a club with budget room but a payroll over the
    // cap gets 0 and is still marked as capped.
    return std::max<int64_t>(room, 0);
}

namespace {

// The figures of the column, worked out before anything is drawn.
struct BUDGET_FIGURES {
    int64_t budget = 0, cash = 0;
    int64_t player_payroll = 0, staff_payroll = 0;
    // room is kept just as the model returns it, while free_agents and extensions have been
    // through capped_room and so are never below 0.
    int64_t spent = 0, remaining = 0, room = 0;
    int64_t offered = 0, free_agents = 0, next_budget = 0, next_payroll = 0, misc = 0, extensions = 0;
    int64_t draft = 0, total = 0;
    bool free_agents_capped = false, extensions_capped = false;
    int32_t budget_year = 0, payroll_year = 0;
};

BUDGET_FIGURES work_out(const FINANCE_VIEW& view)
{
    const TEAM& team = *view.team;
    const LEAGUE& league = *view.league;
    const TEAM_FINANCES& f = team.finances;
    const bool offseason = league.league_state == LEAGUE_STATE_OFFSEASON;
    BUDGET_FIGURES b;
    b.budget = f.budget;
    b.cash = f.cash;
    b.player_payroll = team.compute_player_payroll();
    b.staff_payroll = team.compute_staff_payroll();
    const int64_t budgets = int64_t(f.scouting_budget) + f.development_budget + f.draft_budget;
    b.spent = int64_t(f.player_expenses) + f.staff_expenses + budgets;
    // Only the two payrolls are spread over the games left; the three budgets already count in
    // full in spent.
    b.remaining = remaining_expenses(b.player_payroll + b.staff_payroll, league.rules_schedule_games_per_team,
                                     team.standing.g, offseason);
    b.room = team.compute_free_budget(nullptr, false);
    b.offered = int64_t(team.compute_offered_salaries()) + team.compute_offered_bonuses();
    // Cash is added before the cap is applied, so cash cannot lift the result above the room under
    // the cap.
    b.free_agents = capped_room(int64_t(team.compute_free_budget(nullptr, true)) + f.cash, league.rules_salary_cap,
                                team.compute_player_payroll(true), &b.free_agents_capped);
    // For season 2020 this is 2021, and 2022 once the offseason has begun.
    b.budget_year = league.season_year + 1 + (offseason ? 1 : 0);
    const bool filing_pending =
        view.world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, team.league_id, 0);
    // The payroll label moves on later than the budget label: in the offseason of 2020 it stays at
    // 2021 while the free agency filing is still upcoming, and turns to 2022 afterwards.
    b.payroll_year = league.season_year + (offseason && !filing_pending ? 2 : 1);
    b.next_budget = team.project_next_budget();
    b.next_payroll = team.compute_next_year_payroll(false);
    b.draft = int64_t(f.draft_signing_spent) + f.draft_budget;
    b.misc = b.staff_payroll + b.draft + f.development_budget + f.scouting_budget;
    int64_t extensions = b.next_budget - b.misc - b.next_payroll;
    // Cash counts towards extensions only under this rule, the same test that decides whether the
    // view shows the second cash row.
    if (!league.rules_owner_decides_budget)
        extensions += f.cash;
    b.extensions = capped_room(extensions, league.rules_salary_cap, b.next_payroll, &b.extensions_capped);
    b.total = b.player_payroll + b.staff_payroll + budgets;
    return b;
}

std::string capped_label(const char* label, bool capped)
{
    return std::string(label) + (capped ? " (Cap)" : "");
}

std::string with_year(const char* label, int32_t year)
{
    return label + std::to_string(year);
}

// The optional expense rows from the row given; the last row written.
int32_t add_expense_rows(CELLS& cells, int32_t row, const FINANCE_VIEW& view, const BUDGET_FIGURES& b)
{
    const TEAM_FINANCES& f = view.team->finances;
    const struct {
        const char* label;
        int64_t amount;
        bool shown;
    } rows[] = {
        {"Current Staff Payroll", b.staff_payroll, staff_is_paid(*view.world)},
        {"Scouting Expenses", f.scouting_budget, scouting_is_paid(*view.world)},
        {"Draft Expenses", b.draft, b.draft != 0},
        {"Player Dev. Expenses", f.development_budget, view.league->average_development_budget != 0},
    };
    // Starting one row above lets the rows close up when some are not shown: from row 20 with two
    // shown, rows 20 and 21 are filled and 21 is returned; with none shown the result is 19.
    int32_t last = row - 1;
    for (const auto& expense : rows)
        if (expense.shown)
            cells.pair_row(++last, expense.label, expense.amount);
    return last;
}

// A one-pixel grey rule under the row, over the value half of the column.
void rule_under(const FINANCE_VIEW& view, WM_GRID* grid, int32_t row)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!grid->get_cell_rect(0, row, &x1, &y1, &x2, &y2))
        return;
    const int32_t c = view.column;
    // With a column width of 200 the rule runs from 304 to 403; both ends belong to it, hence the
    // + 1 that makes it 100 wide.
    const int32_t left = c + c / 2 + 4;
    const int32_t right = 2 * c + 3;
    // The cell's rectangle is on the screen; the rule goes in by the panel's
    // own coordinates.
    const int32_t y = y2 - (view.frame->content ? view.frame->content->y : 0);
    if (WM_SCRIPT* line = create_grey_background(clamp16(left), clamp16(y), clamp16(right - left + 1), 1))
        view.frame->add_child(line, true);
}

}  // namespace

void build_budget_column(const FINANCE_VIEW& view)
{
    const int32_t c = view.column;
    WM_GRID* grid = add_grid(view.frame, {c + 4, 0, 2 * c + 4, view.height - 1}, view.row);
    if (!grid)
        return;
    const BUDGET_FIGURES b = work_out(view);
    CELLS cells(grid);
    cells.header(0, "Budget Information");
    cells.pair_row(1, "Current Budget", b.budget);
    cells.signed_row(2, "Total Expenses to Date", '-', b.spent, STYLE_GRID_ENTRY_RED_RIGHT, nullptr);
    cells.signed_row(3, "Remaining Expenses", '-', b.remaining, STYLE_GRID_ENTRY_RED_RIGHT, nullptr);
    cells.signed_row(4, "Proj. Budget Room", '=', b.room, nullptr, STYLE_GRID_ENTRY);

    cells.header(6, "Available Funds Calculation");
    cells.signed_row(7, "Proj. Budget Room", ' ', b.room, nullptr, nullptr);
    cells.cash_row(8, "Cash", b.cash);
    cells.signed_row(9, "Offered Contracts", '-', b.offered, STYLE_GRID_ENTRY_RED_RIGHT, nullptr);
    cells.layout(LAYOUT_SIGNED);
    cells.label(0, 10, capped_label("Money for Free Agents", b.free_agents_capped).c_str());
    cells.equals(1, 10, STYLE_GRID_ENTRY);
    cells.room(2, 10, b.free_agents);

    cells.pair_row(12, with_year("Projected Budget ", b.budget_year).c_str(), b.next_budget);
    // p ends up as the row of the projected payroll: 13, or 14 when the cash row goes in first.
    // Everything below is placed relative to it.
    int32_t p = 13;
    if (!view.league->rules_owner_decides_budget)
        cells.cash_row(p++, "Cash", b.cash);
    cells.signed_row(p, with_year("Projected Payroll ", b.payroll_year).c_str(), '-', b.next_payroll,
                     STYLE_GRID_ENTRY_RED_RIGHT, nullptr);
    cells.signed_row(p + 1, with_year("Proj. Misc. Expenses ", b.payroll_year).c_str(), '-', b.misc,
                     STYLE_GRID_ENTRY_RED_RIGHT, nullptr);
    cells.layout(LAYOUT_SIGNED);
    cells.label(0, p + 2, capped_label("Money for Extensions", b.extensions_capped).c_str());
    cells.equals(1, p + 2, STYLE_GRID_ENTRY);
    cells.room(2, p + 2, b.extensions);

    cells.header(p + 4, "Expenses Listing");
    cells.pair_row(p + 5, "Current Player Payroll", b.player_payroll);
    const int32_t last_expense = add_expense_rows(cells, p + 6, view, b);
    const int32_t total_row = last_expense + 1;
    cells.signed_row(total_row, "Total Expenses", '=', b.total, STYLE_GRID_ENTRY_RIGHT, STYLE_GRID_ENTRY);

    // Each rule lies under the row directly above a sum: 3 above the budget room, 9 above the free
    // agents' money, p + 1 above the extensions' money, and the last listed expense above the
    // total.
    for (const int32_t row : {3, 9, p + 1, std::max(last_expense, p + 5)})
        rule_under(view, grid, row);
}

}  // namespace team_finance
