// The Historical Transactions tab of a league that replays the real
// transactions of a historical database: every one of them with the date,
// the player, the clubs and how its execution went.

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_historical_transaction.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_historical_texts.h"
#include "pages/transactions/transactions_page.h"
#include "platform/calendar_date.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"

using namespace draft_views;

namespace {

constexpr int32_t DATE_STYLE = 2;
constexpr int32_t COLUMNS = 6;
// Weights and headings share one column order, which the cell calls of the view repeat by number,
// 0 for the date to 5 for the status. Moving a column means changing all three.
constexpr int16_t WEIGHTS[COLUMNS] = {1, 2, 2, 1, 1, 2};
constexpr const char* HEADINGS[COLUMNS] = {"Date", "Player", "Transaction Type", "From Team", "To Team", "Status"};

// A club of the league by its historical id, else the id as it stands.
std::string club_text(const DATABASE& database, const KELM_STRING& hist_id, int32_t league_id)
{
    // The result is a std::string of its own, so the text passed on by the callers lives until
    // their cell call has ended.
    const TEAM* team = database.find_team_by_hist_id(hist_id.c_str(), league_id, false);
    return team ? team->get_team_name(false) : hist_id.c_str();
}

}  // namespace

// Builds the whole tab in one pass: headings in row 0, then one row per transaction. Without a
// database, a league or a grid it returns early, and current_grid is set only once the grid
// exists.
void LEAGUE_TRANSACTIONS_PAGE::create_historical_transactions_view()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(user_id) : nullptr;
    if (!league)
        return;
    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(panel_frame->get_content_height(), 1);
    WM_GRID* grid = background_grid(panel_frame, WM_RECT{0, 0, width, height}, COLUMNS, WEIGHTS);
    if (!grid)
        return;
    current_grid = grid;
    for (int32_t c = 0; c < COLUMNS; ++c)
        text_cell(grid, c, 0, HEADINGS[c], STYLE_GRID_TITLE_LEFT);
    // Row 0 holds the headings, so the data starts at 1.
    int32_t row = 1;
    // No date is compared here, so a move still to come is listed too, with the empty status of
    // code 0.
    for (int32_t i = 0; i < league->historical_transactions.count; ++i) {
        const auto* move = static_cast<const LEAGUE_HISTORICAL_TRANSACTION*>(league->historical_transactions.get(i));
        if (!move)
            continue;
        text_cell(grid, 0, row, date_formatter.format_date(move->date, DATE_STYLE));
        if (const PLAYER* player = database->find_player_by_hist_id(move->player_hist_id.c_str())) {
            // Position 1 is too coarse for the list, so the role is shown in its place; other
            // players show their position.
            const int32_t shown = player->position == 1 ? player->role : player->position;
            const std::string name = std::string(position_text(shown)) + " " + player->get_full_name(false).c_str();
            link_cell(grid, 1, row, name.c_str(), LINK_PLAYER, player->id);
        } else {
            // An unknown player costs only the link; the kind, the clubs and the status of the
            // move are still written.
            text_cell(grid, 1, row, "Not found!");
        }
        text_cell(grid, 2, row, historical_transaction_type_text(move->type));
        text_cell(grid, 3, row, club_text(*database, move->from_team, league->league_id).c_str());
        text_cell(grid, 4, row, club_text(*database, move->to_team, league->league_id).c_str());
        // The row advances only here, after the last cell, so a null entry skipped above leaves no
        // gap in the grid.
        text_cell(grid, 5, row++, historical_transaction_status_text(move->status));
    }
    fit_cells(grid);
    // A negative saved position means there is nothing to restore. From 0 upwards it is applied
    // after the rows are in place.
    if (saved_grid_position >= 0)
        grid->set_scroll_position(saved_grid_position);
    grid->update_scroll_position();
}
