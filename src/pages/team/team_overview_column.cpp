// The finances view's right column: the books of the current season (the
// balance brought in, the revenue and expenses to date, the balances) or
// of the last one, and the small button that switches between them.

#include <cstdint>
#include <string>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_finance_cells.h"
#include "pages/team/team_finances_view.h"
#include "pages/team/team_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"

namespace team_finance {

namespace {

// Height in pixels of the thin blank rows between the blocks.
constexpr int32_t SPACER_HEIGHT = 8;
// The switch lies from 120 to 2 pixels left of the grid's right edge.
constexpr int32_t SWITCH_LEFT_INSET = 120;
// With the left inset this makes the button 118 pixels wide: for a right edge at 599 it runs from
// 479 to 597.
constexpr int32_t SWITCH_RIGHT_INSET = 2;
constexpr int32_t SWITCH_TOP = 2;
constexpr int32_t SWITCH_BOTTOM = 16;

// The labels that differ between the two seasons.
struct SEASON_TEXTS {
    const char* title;
    const char* starting_balance;
    const char* revenue;
    const char* expenses;
};
constexpr SEASON_TEXTS CURRENT_TEXTS{"Current Financial Overview", "Starting Balance (= Cash)", "Revenue to Date:",
                                     "Expenses to Date:"};
constexpr SEASON_TEXTS LAST_TEXTS{"Last Season Overview", "STARTING BALANCE", "Revenue Summary:",
                                  "Expenses Summary:"};

// Sets the small height for one empty row and then puts the caller's height back; without that the
// rows that follow would be thin too. It leaves the one-cell layout behind, so a caller that
// writes a label next has to choose its layout again.
void spacer(CELLS& cells, int32_t row, int32_t row_height)
{
    WM_GRID* grid = cells.grid();
    grid->apply_row_height(SPACER_HEIGHT);
    cells.layout(LAYOUT_ONE);
    cells.text(0, row, "", STYLE_GRID_ENTRY);
    grid->apply_row_height(row_height);
}

void line(CELLS& cells, int32_t row, const char* caption, char sign, int64_t amount, const char* style)
{
    cells.signed_row(row, caption, sign, amount, style, STYLE_GRID_ENTRY_RIGHT);
}

// Rows 0 to 12: the balance brought in, the cash added, the revenue.
void build_opening_and_revenue(CELLS& cells, const TEAM_FINANCES& f, const SEASON_TEXTS& texts, int32_t r)
{
    // Both seasons share these rows, and the callers count on row 12 being the last: they go on at
    // a fixed row 13.
    cells.header(0, texts.title);
    cells.layout(LAYOUT_WIDE_PAIR);
    cells.label(0, 1, "PRECEDING YEAR BALANCE");
    cells.signed_amount(1, 1, f.previous_balance);
    cells.cash_row(2, "Revenue Sharing", f.revenue_sharing);
    cells.cash_row(3, "Cash from Trades", f.cash_from_trades);
    cells.cash_row(4, "Cash from Owner", f.cash_from_owner);
    // The starting balance is the stored cash, not a sum of the rows above it.
    line(cells, 5, texts.starting_balance, '=', f.cash, nullptr);
    spacer(cells, 6, r);
    cells.layout(LAYOUT_SIGNED);
    cells.label(0, 7, texts.revenue);
    line(cells, 8, "Gate Revenue", '+', f.gate_revenue, STYLE_GRID_ENTRY_RIGHT);
    line(cells, 9, "Playoff Revenue", '+', f.playoff_revenue, STYLE_GRID_ENTRY_RIGHT);
    line(cells, 10, "Media Revenue", '+', f.media_revenue, STYLE_GRID_ENTRY_RIGHT);
    line(cells, 11, "Merchandising Revenue", '+', f.merchandising_revenue, STYLE_GRID_ENTRY_RIGHT);
    // The cast on the first value makes every addition 64 bits wide, as the sum runs from left to
    // right. Revenues of 1.5 and 1 billion together would not fit into 32 bits.
    const int64_t revenue =
        int64_t(f.gate_revenue) + f.playoff_revenue + f.media_revenue + f.merchandising_revenue;
    line(cells, 12, "Revenue Subtotal", '=', revenue, STYLE_GRID_ENTRY_GREEN_RIGHT);
}

// The expense rows after "Player Expenses"; the development row always in
// the last season's books. The last row written; the amounts shown summed.
int32_t add_expense_rows(CELLS& cells, int32_t row, const FINANCE_VIEW& view, const TEAM_FINANCES& f,
                         bool last_season, int64_t* shown)
{
    const LEAGUE& league = *view.league;
    // The order here is the order on the screen. Each row carries its own condition, so a new kind
    // of expense needs just one more entry.
    const struct {
        const char* label;
        int64_t amount;
        bool shown;
    } rows[] = {
        {"Staff Expenses", f.staff_expenses, staff_is_paid(*view.world)},
        {"Scouting Expenses", f.scouting_budget, scouting_is_paid(*view.world)},
        {"Draft Expenses", int64_t(f.draft_signing_spent) + f.draft_budget,
         league.advanced_draftee_signing && league.rules_amateur_draft},
        {"Player Development Exp.", f.development_budget, last_season || league.average_development_budget != 0},
    };
    // Starts one row early because each shown expense moves on before it writes. From row 16, two
    // shown expenses fill 16 and 17 and give 17; with none shown the result is 15, the row of the
    // player expenses.
    int32_t last = row - 1;
    for (const auto& expense : rows)
        if (expense.shown) {
            line(cells, ++last, expense.label, '-', expense.amount, STYLE_GRID_ENTRY_RIGHT);
            *shown += expense.amount;
        }
    return last;
}

void build_current(CELLS& cells, const FINANCE_VIEW& view, int32_t r)
{
    const TEAM& team = *view.team;
    const TEAM_FINANCES& f = team.finances;
    build_opening_and_revenue(cells, f, CURRENT_TEXTS, r);
    spacer(cells, 13, r);
    cells.layout(LAYOUT_SIGNED);
    cells.label(0, 14, CURRENT_TEXTS.expenses);
    // The signing bonuses are part of the player expenses but are shown under the draft, so they
    // come off here. With player expenses of 90, bonuses of 5 and a draft budget of 3, the rows
    // read 85 and 8.
    int64_t expenses = int64_t(f.player_expenses) - f.draft_signing_spent;
    line(cells, 15, "Player Expenses", '-', expenses, STYLE_GRID_ENTRY_RIGHT);
    // The sum already holds the player expenses and grows by each row shown, so this subtotal
    // matches the rows above it. All rows from here on are counted from g, since the number of
    // expense rows varies.
    const int32_t g = add_expense_rows(cells, 16, view, f, false, &expenses) + 1;
    line(cells, g, "Expenses Subtotal", '=', expenses, STYLE_GRID_ENTRY_RED_RIGHT);
    const int64_t balance = team.compute_season_balance();
    spacer(cells, g + 1, r);
    // The starting cash is taken off the balance: cash of 10 and a balance of 14 give a profit of
    // 4, and a balance of 7 a loss of 3.
    line(cells, g + 2, "Season Profit/Loss", '=', balance - f.cash, nullptr);
    spacer(cells, g + 3, r);
    const LEAGUE& league = *view.league;
    // The books count as open until the team has played its scheduled games, and also in the
    // offseason. Only then is there a projection row; otherwise the balance is called final and
    // ends the column.
    const bool going_on = team.standing.g < league.rules_schedule_games_per_team ||
                          league.league_state == LEAGUE_STATE_OFFSEASON;
    line(cells, g + 4, going_on ? "CURRENT BALANCE" : "FINAL BALANCE", '=', balance, nullptr);
    if (going_on)
        line(cells, g + 5, "PROJ. FINAL BALANCE", '=', team.project_season_end_balance(), nullptr);
}

void build_last(CELLS& cells, const FINANCE_VIEW& view)
{
    const TEAM& team = *view.team;
    const TEAM_FINANCES& f = team.finances_last_season;
    build_opening_and_revenue(cells, f, LAST_TEXTS, view.row);
    cells.layout(LAYOUT_ONE);
    // A blank row of normal height, unlike the thin spacer that the current season has in this
    // place.
    cells.text(0, 13, "", STYLE_GRID_ENTRY);
    cells.layout(LAYOUT_SIGNED);
    cells.label(0, 14, LAST_TEXTS.expenses);
    line(cells, 15, "Player Expenses", '-', int64_t(f.player_expenses) - f.draft_signing_spent,
         STYLE_GRID_ENTRY_RIGHT);
    // The helper needs somewhere to add up the rows, but the last season's subtotal does not use
    // that sum.
    int64_t unused = 0;
    const int32_t h = add_expense_rows(cells, 16, view, f, true, &unused);
    // The subtotal is the season's fixed sum, whichever rows are shown: the
    // draft bonuses inside the player expenses, the rest of the draft budget
    // not.
    const int64_t subtotal = int64_t(f.development_budget) + f.scouting_budget + f.staff_expenses + f.player_expenses;
    line(cells, h + 1, "Expenses Subtotal", '=', subtotal, STYLE_GRID_ENTRY_RED_RIGHT);
    const int64_t balance = team.compute_last_season_balance();
    spacer(cells, h + 2, view.row);
    // Here f is last season's record, so the profit is measured against the cash that season began
    // with.
    line(cells, h + 3, "Season Profit/Loss", '=', balance - f.cash, nullptr);
    spacer(cells, h + 4, view.row);
    line(cells, h + 5, "FINAL BALANCE", '=', balance, nullptr);
}

// The flag tells which season is on show, and the caption offers the other one. The button only
// sends its code to the page and changes nothing itself.
void add_switch(const FINANCE_VIEW& view, bool last_season)
{
    // The same right edge as the grid's, so the button stays within the column at any view width.
    const int32_t edge = view.width - 1;
    WM_BUTTON* button = make_widget<WM_BUTTON>(view.frame, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(edge - SWITCH_LEFT_INSET, SWITCH_TOP,
                                                                                   edge - SWITCH_RIGHT_INSET,
                                                                                   SWITCH_BOTTOM),
                                                        .style = STYLE_PANEL_BUTTON_SMALL,
                                                        .caption = last_season ? "Show Current Year" : "Show Last Year",
                                                        .code = TEAM_CODE_SWITCH_FINANCE_SEASON});
    // It sits in the title row of the column's grid.
    if (button)
        button->floats = 1;
}

}  // namespace

void build_overview_column(const FINANCE_VIEW& view, bool last_season)
{
    const int32_t c = view.column;
    // The column starts after two column widths and 8 pixels, at 608 for a width of 300, and takes
    // all the space that is left. Without a grid there is no switch either.
    WM_GRID* grid = add_grid(view.frame, {2 * c + 8, 0, view.width - 1, view.height - 1}, view.row);
    if (!grid)
        return;
    CELLS cells(grid);
    if (last_season)
        build_last(cells, view);
    else
        build_current(cells, view, view.row);
    // Added after the grid because it lies on top of the grid's title row.
    add_switch(view, last_season);
}

}  // namespace team_finance
