// The two Pending Offers tabs: the user's club's open contract offers to
// players (one row a player, his newest) and to staff (every offer), each
// with the latest reaction and a button that takes the offer back.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_revocation.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_offer_texts.h"
#include "pages/transactions/transactions_page.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"

using namespace draft_views;

namespace {

// Walks the active players for one tab and the coaches for the other, and lays a grid row for each
// offer found for the user's club. Both methods take the same course: offers_grid_over makes the
// grid with its headings in row 0, rows are filled from 1 on, a notice stands in when none was
// filled, then the cells are fitted and the saved scroll position is put back. The reaction
// wording comes from the offer text functions. A Withdraw button carries just a code and the
// person's id, which the page's handle_page acts on.
constexpr int32_t DATE_STYLE = 2;
constexpr const char* NO_OFFERS = "No offers found!";
constexpr const char* WITHDRAW = "Withdraw";

// A major league row has seven columns; a minor league row puts its terms
// into one cell over the salary, years and total.
constexpr int16_t PLAYER_WEIGHTS[] = {16, 9, 13, 5, 13, 34, 10};
// The 31 is 13 + 5 + 13, the three term columns merged, so the reaction and the button still stand
// under their headings.
constexpr int16_t PLAYER_MINOR_WEIGHTS[] = {16, 9, 31, 34, 10};
constexpr const char* PLAYER_HEADINGS[] = {"Player", "Date", "Average Salary", "Years", "Total Value", "Reaction",
                                           ""};
constexpr int16_t STAFF_WEIGHTS[] = {17, 9, 13, 10, 5, 10, 26, 10};
constexpr const char* STAFF_HEADINGS[] = {"Person", "Date", "Job", "Avg. Salary", "Years", "Total Value",
                                          "Reaction", ""};

int32_t user_team_id()
{
    // A missing database or manager gives 0, which both views take as no club: their loops are
    // skipped and the notice is shown.
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

WM_GRID* offers_grid_over(PANEL_FRAME* frame, int32_t columns, const int16_t* weights, const char* const* headings)
{
    // A frame without room still gives a rectangle of at least 1 by 1.
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    WM_GRID* grid = background_grid(frame, WM_RECT{0, 0, width, height}, columns, weights);
    // Both callers stop on null before they touch current_grid.
    if (!grid)
        return nullptr;
    // The headings array must hold at least as many entries as there are columns.
    for (int32_t c = 0; c < columns; ++c)
        text_cell(grid, c, 0, headings[c], STYLE_GRID_TITLE_LEFT);
    return grid;
}

void no_offers_row(WM_GRID* grid, int32_t row)
{
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, row, NO_OFFERS);
}

// The terms of a player offer: average salary, years and total value, or
// one cell for a minor league deal.
void add_player_terms(WM_GRID* grid, int32_t row, const CONTRACT_OFFER& offer)
{
    // Each row sets its own layout, because the row before may have been of the other kind. The
    // minor league row then has name, date, terms, reaction and button in cells 0 to 4.
    if (!offer.is_major) {
        grid->set_columns(5, PLAYER_MINOR_WEIGHTS);
        text_cell(grid, 2, row, minor_league_offer_text(offer.signing_bonus).c_str());
        return;
    }
    grid->set_columns(7, PLAYER_WEIGHTS);
    const int32_t total = offer.get_total_value();
    // Rounded to the nearest unit: 5,000,000 over 3 years gives 1,666,667. With 0 years there is
    // nothing to divide by and the total itself is shown.
    const int64_t average = offer.years > 0 ? std::llround(double(total) / offer.years) : total;
    text_cell(grid, 2, row, money(average).c_str());
    text_cell(grid, 3, row, std::to_string(offer.years).c_str());
    text_cell(grid, 4, row, money(total).c_str());
}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_player_offers_view()
{
    DATABASE* database = current_database;
    WM_GRID* grid = offers_grid_over(panel_frame, 7, PLAYER_WEIGHTS, PLAYER_HEADINGS);
    if (!grid)
        return;
    current_grid = grid;
    const int32_t team_id = user_team_id();
    int32_t row = 1;
    // The club id is tested before the list is read, and it is 0 when there is no database, so the
    // null pointer is not followed here.
    for (int32_t i = 0; team_id != 0 && i < database->active_players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->active_players.get(i));
        const CONTRACT_OFFER* offer = player ? newest_open_offer(*player, team_id) : nullptr;
        // A skipped player does not advance the row, so the grid has no gaps.
        if (!offer)
            continue;
        // The terms go first because they set the row's column layout, which the cells below are
        // then placed in.
        add_player_terms(grid, row, *offer);
        // The button's column: 6 in a major league row, 4 in a minor league one. The reaction sits
        // one to its left, at 5 or 3.
        const int32_t last = offer->is_major ? 6 : 4;
        // Position 1 is shown by the player's role instead, as "MR" for a reliever.
        const int32_t shown_position = player->position == 1 ? player->role : player->position;
        const std::string name = std::string(position_text(shown_position)) + " " +
                                 player->get_full_name(false).c_str();
        link_cell(grid, 0, row, name.c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, date_formatter.format_date(offer->offer_date, DATE_STYLE));
        text_cell(grid, last - 1, row,
                  player_offer_reaction_text(*offer, favours_club_offer(*player, *offer, team_id)));
        // The row moves on only here, after its last cell. The player's id is enough for the
        // button, as he has one row.
        page_button_cell(grid, last, row++, WITHDRAW, TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER, player->id);
    }
    if (row == 1)
        no_offers_row(grid, row);
    fit_cells(grid);
    // A negative saved position means there is none to restore.
    if (saved_grid_position >= 0)
        grid->set_scroll_position(saved_grid_position);
    grid->update_scroll_position();
}

void LEAGUE_TRANSACTIONS_PAGE::create_staff_offers_view()
{
    DATABASE* database = current_database;
    WM_GRID* grid = offers_grid_over(panel_frame, 8, STAFF_WEIGHTS, STAFF_HEADINGS);
    if (!grid)
        return;
    current_grid = grid;
    const int32_t team_id = user_team_id();
    // Online, staff offers are taken back by the commissioner's office.
    const bool withdrawable = database->world && database->world->settings.online_league_mode == 0;
    int32_t row = 1;
    for (int32_t i = 0; team_id != 0 && i < database->coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database->coaches.get(i));
        if (!coach)
            continue;
        // The best offer is asked for once a coach, and only when he has an offer from this club.
        // The separate flag remembers that it was asked even if the answer was null.
        const COACH_CONTRACT* best = nullptr;
        bool best_known = false;
        for (int32_t k = 0; k < coach->offer_list.count; ++k) {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach->offer_list.get(k));
            if (!offer || offer->offering_team_id != team_id)
                continue;
            if (!best_known) {
                best = coach->get_best_offer(false);
                best_known = true;
            }
            const std::string name = std::string(coach_role_text(coach->position, false)) + " " +
                                     coach->get_full_name(false).c_str();
            link_cell(grid, 0, row, name.c_str(), LINK_COACH, coach->id);
            text_cell(grid, 1, row, date_formatter.format_date(offer->offer_date, DATE_STYLE));
            text_cell(grid, 2, row, staff_position_text(offer->job, true));
            text_cell(grid, 3, row, money(offer->salary).c_str());
            text_cell(grid, 4, row, std::to_string(offer->years).c_str());
            // Widened before the product is taken: 500,000,000 over 5 years is 2,500,000,000, more
            // than 32 signed bits hold.
            text_cell(grid, 5, row, money(int64_t(offer->salary) * offer->years).c_str());
            // Compared by address, so at most the one offer object that get_best_offer returned
            // counts as favoured. If that is another club's, none of these rows matches.
            text_cell(grid, 6, row, staff_offer_reaction_text(*offer, offer == best));
            // Without the button the row simply ends in an empty cell.
            if (withdrawable)
                page_button_cell(grid, 7, row, WITHDRAW, TRANSACTIONS_CODE_REVOKE_STAFF_OFFER, coach->id);
            ++row;
        }
    }
    if (row == 1)
        no_offers_row(grid, row);
    fit_cells(grid);
    if (saved_grid_position >= 0)
        grid->set_scroll_position(saved_grid_position);
    grid->update_scroll_position();
}
