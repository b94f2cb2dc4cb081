// The free-agent views of the transactions page: all free agents, those
// who would take a minor-league deal, the upcoming free agents and the
// Offseason Center (the top free agents as cards, the league's recent
// transaction news and the recent signings).

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/transaction_lists.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "pages/transactions/transactions_texts.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/trading_card.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Fills the transactions page's panel with one of four free-agent views. Each view collects
// players of the shown league into listed_players, which belongs to the page and is shared by the
// views, so it is emptied before it is filled. Three views hand that list to a player list; the
// Offseason Center sorts it by contract demand, shows its head as cards, and sets news and
// signings in two boxes beside them. Buttons in those boxes report to page_event_callback with a
// code and the id of the message, player or team.
constexpr int32_t TOP_FREE_AGENTS = 25;
// The mail store's box of a league's transaction and contract news.
constexpr int32_t MESSAGE_BOX_LEAGUE_TRANSACTIONS_AND_CONTRACTS = 2021;
// The age limit is exclusive: a message 29 days old is shown, one of 30 days is not.
constexpr int32_t NEWS_DAYS = 30;
// What a preview line leaves free of the right-hand width. The subject leaves more than the body
// because it shares its row with the date: of 494 pixels the subject may take 406 and the body
// 470.
constexpr int32_t NEWS_SUBJECT_MARGIN = 88;
constexpr int32_t NEWS_BODY_MARGIN = 24;
constexpr int32_t PANEL_GAP = 6;
constexpr int32_t TITLE_HEIGHT = 20;
constexpr int32_t CARD_MARGIN = 8;
constexpr int DATE_STYLE_LONG = 8;
constexpr int DATE_STYLE_SHORT = 2;
// These codes go out with a player's or a team's id as the button's value, so the id must be of
// the kind the code names.
constexpr int32_t LINK_PLAYER_PAGE = -1005;
constexpr int32_t LINK_TEAM_PAGE = -1004;

// Gives 0 when there is no database or no active manager, and the demands are then refreshed for
// team 0.
int32_t manager_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

// Null without a database; the list views then show an empty list, and the Offseason Center shows
// nothing.
LEAGUE* shown_league(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

// A box: its title on a strip of its own, the grid under it.
WM_GRID* make_box(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t width, int32_t height, int32_t columns,
                  const int16_t* weights, const char* title, const char* style = STYLE_GRID_DEFAULT_ONLY_USED)
{
    auto* heading = make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = {left, top, std::max(width, 1), TITLE_HEIGHT},
                                                                .style = STYLE_GRID_TITLE_LEFT,
                                                                .text = title});
    (void)heading;
    // The title strip comes out of the box's own height: a box 300 high at top 0 gets a grid 280
    // high at 20. The lower bound of 1 keeps the rectangle from turning empty or negative in a
    // very small panel. Callers test the returned grid before they use it.
    return make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {left, top + TITLE_HEIGHT, std::max(width, 1), std::max(height - TITLE_HEIGHT, 1)},
                              .style = style,
                              .columns = columns,
                              .column_weights = weights});
}

// The room a one-line preview may take in the first cell of the row: what
// the view gives it, and never more than the cell, whose width the column
// weights decide.
int32_t cell_room(WM_GRID* grid, int32_t row, int32_t room)
{
    // The corners start at zero so that a cell without a rectangle falls back to the room given.
    // Both edges belong to the cell, hence the + 1: from 10 to 209 is 200 pixels.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(0, row, &x1, &y1, &x2, &y2);
    return x2 > x1 ? std::min(room, x2 - x1 + 1) : room;
}

void set_row_height(WM_GRID* grid, int32_t row, int32_t height)
{
    // A row that does not exist yet is passed over silently, so the caller adds a cell to it
    // first. The height given is that of the content; the style's gaps and spacing come on top, or
    // the content would be cut short by them.
    if (grid->row_count > row)
        grid->rows[row]->set_height(height + grid->style.cell_top_gap + grid->style.cell_bottom_gap +
                                        grid->style.y_spacing,
                                    grid->style);
}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_free_agents_view()
{
    // Only a commissioner gets the button that deletes the free agents; for other users the view
    // is the list alone.
    if (transactions_user_is_commissioner())
        add_transactions_toolbar_button(panel_frame, "Delete all Free Agents", false,
                                        TRANSACTIONS_CODE_DELETE_FREE_AGENTS, nullptr, nullptr);
    // Emptied even when no league is found, so that players of the tab shown before do not stay in
    // the list.
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id)) {
        collect_free_agents_by_name(*league, &listed_players);
        // The demands are refreshed for the user's own club before the list is built, so the list
        // does not show figures from an earlier day or another club.
        refresh_listed_demands(listed_players, manager_team_id());
    }
    add_player_list(PLAYER_LIST_FREE_AGENTS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_minor_league_free_agents_view()
{
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id)) {
        collect_free_agents_by_name(*league, &listed_players);
        refresh_listed_demands(listed_players, manager_team_id());
        // The filter goes by the demands, so it must follow their refresh; run earlier, it would
        // keep or drop players by outdated ones.
        keep_minor_league_demands(&listed_players);
    }
    add_player_list(PLAYER_LIST_FREE_AGENTS);
}

void LEAGUE_TRANSACTIONS_PAGE::create_upcoming_free_agents_view()
{
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id))
        collect_upcoming_free_agents(*league, &listed_players);
    // These players are still under contract, so the view uses the general list and leaves the
    // demands as they are.
    add_player_list(PLAYER_LIST_ALL);
}

void LEAGUE_TRANSACTIONS_PAGE::create_offseason_center_view()
{
    LEAGUE* league = shown_league(user_id);
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !world)
        return;
    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    // The cards take the left half at full height, and the right half is split between news and
    // signings. For 1000 by 607 the left is 500 wide, the right 494 from x = 506; the news box is
    // 300 high and the signings box 301 from y = 306, taking the odd pixel.
    const int32_t half = width / 2;
    const int32_t right_width = width - half - PANEL_GAP;
    const int32_t upper_height = (height - PANEL_GAP) / 2;

    // The top free agents: before the filing the players in their last
    // contract year, after it the free agents.
    listed_players.remove_all();
    // This one answer chooses both the players collected and the wording of the intro, so the two
    // cannot disagree.
    const bool filing_ahead = world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, user_id, 0);
    std::string filing_date;
    if (filing_ahead) {
        // If the event is not found the date stays empty, and the intro is made without one.
        if (const LEAGUE_EVENT* filing = world->find_event(user_id, LEAGUE_EVENT_FREE_AGENCY_FILING))
            filing_date = get_date_text(filing->start_date, DATE_STYLE_LONG);
        collect_upcoming_free_agents(*league, &listed_players);
    } else {
        collect_free_agents_by_name(*league, &listed_players);
    }
    // Needed for both kinds of player and before the sort, which compares the demands.
    refresh_listed_demands(listed_players, manager_team_id());
    listed_players.sort(&compare_players_by_contract_demand, nullptr);
    if (WM_GRID* cards = make_box(panel_frame, 0, 0, half, height, 1, nullptr, "Top Free Agents")) {
        const std::string intro = offseason_center_intro(filing_ahead, filing_date.c_str());
        int32_t row = 0;
        // The text wraps at half the width less a margin on both sides. If it cannot be made, row
        // stays 0 and the cards start at the top.
        auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(half - 2 * CARD_MARGIN), 0);
        if (text) {
            text->set_text(intro.c_str());
            // The order matters here and for the cards below: the empty cell brings the row into
            // being, set_row_height can then size it, and only then is the widget placed in the
            // cell at its final size.
            cards->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            set_row_height(cards, row, text->content_height);
            put_in_cell(cards, GRID_COLUMN{0}, GRID_ROW{row}, text);
            ++row;
        }
        // With 40 players listed, the first 25 after the sort become cards, while listed_players
        // keeps the full 40.
        const int32_t shown = std::min<int32_t>(listed_players.count, TOP_FREE_AGENTS);
        for (int32_t i = 0; i < shown; ++i, ++row) {
            auto* player = static_cast<PLAYER*>(listed_players.data[i]);
            auto* card = new (std::nothrow) TRADING_CARD(0, 0, player, true);
            if (!card) {
                // A card that cannot be made ends the loop; the cards already placed stay.
                log_failed_widget("TRADING_CARD", "it could not be made");
                break;
            }
            cards->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            set_row_height(cards, row, TRADING_CARD_COMPACT_HEIGHT);
            put_in_cell(cards, GRID_COLUMN{0}, GRID_ROW{row}, card);
        }
        // The rows grew to the cards' height after they were made, which
        // left the box scrolled to its last card: it opens on the intro and
        // the first, highest demand.
        cards->set_scroll_position(0);
        cards->update_scroll_position();
    }

    // The league's transaction and contract news of the last days.
    static constexpr int16_t NEWS_WEIGHTS[] = {80, 20};
    if (WM_GRID* news = make_box(panel_frame, half + PANEL_GAP, 0, right_width, upper_height, 2, NEWS_WEIGHTS,
                                 "Transaction News")) {
        PTRARRAY messages(32);
        DATABASE::get_league_messages(MESSAGE_BOX_LEAGUE_TRANSACTIONS_AND_CONTRACTS, &messages, user_id);
        int32_t row = 0;
        if (messages.count == 0)
            news->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY_LEFT), "No news articles found.");
        const WM_STYLE_SET* subject_style = skin_style(STYLE_GRID_ENTRY_BUTTON_LIGHT);
        const WM_STYLE_SET* body_style = skin_style(STYLE_VERDANA_BLACK_SMALL_LEFT);
        // The store lists the oldest first; the news reads newest first.
        for (int32_t i = messages.count - 1; i >= 0; --i) {
            auto* message = static_cast<MAIL_MESSAGE*>(messages.data[i]);
            // The date is checked before the text is loaded, so old messages cost no loading.
            if (!message || world->current_date.days_since(message->date) >= NEWS_DAYS)
                continue;
            // The subject and body are read from the loaded text, so this must come before both.
            message->load_text();
            KELM_STRING subject;
            KELM_STRING body;
            message->get_subject(&subject);
            message->get_body(&body);
            // The subject shares its row with the date; the body has the
            // row to itself.
            news->set_columns(2, NEWS_WEIGHTS);
            // The room is measured after the columns are set, because they decide the cell's
            // width; with the body's single column still in force, the subject would run into the
            // date.
            const std::string subject_line = make_one_line_preview(
                subject.c_str(), subject_style, cell_room(news, row, right_width - NEWS_SUBJECT_MARGIN));
            news->add_button_cell(0, row, subject_line.c_str(), subject_style, &page_event_callback,
                                  widget_code(TRANSACTIONS_CODE_MESSAGE_ROW), message->message_id,
                                  WM_BUTTON_EVENT_CLICK);
            // Row moves on here and again after the body, so a message takes two rows: the first
            // shown has 0 and 1, the second 2 and 3.
            news->add_text_cell(1, row++, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                                get_date_text(message->date, DATE_STYLE_SHORT));
            news->set_columns(1, nullptr);
            const std::string body_line =
                make_one_line_preview(body.c_str(), body_style, cell_room(news, row, right_width - NEWS_BODY_MARGIN));
            // The body button carries the same code and message id as the subject, so a click on
            // either does the same.
            news->add_button_cell(0, row++, body_line.c_str(), body_style, &page_event_callback,
                                  widget_code(TRANSACTIONS_CODE_MESSAGE_ROW), message->message_id,
                                  WM_BUTTON_EVENT_CLICK);
        }
        news->update_scroll_position();
    }

    // The signings of the last months with their contracts.
    static constexpr int16_t SIGNING_WEIGHTS[] = {16, 27, 19, 14, 15, 9};
    if (WM_GRID* signings = make_box(panel_frame, half + PANEL_GAP, upper_height + PANEL_GAP, right_width,
                                     height - upper_height - PANEL_GAP, 6, SIGNING_WEIGHTS, "Recent Signings",
                                     STYLE_GRID_DEFAULT_FIXED_TOP)) {
        static const char* const HEADINGS[] = {"Date", "Player", "Team", "Annual", "Total", "Years"};
        for (int32_t c = 0; c < 6; ++c)
            signings->add_text_cell(c, 0, skin_style(STYLE_GRID_TITLE_SMALL_LEFT), HEADINGS[c]);
        // Row 0 holds the headings, which the box's style keeps in place at the top while the
        // signings scroll.
        int32_t row = 1;
        for (const RECENT_SIGNING& signing : collect_recent_signings(*current_database, *league, world->current_date)) {
            const PLAYER* player = current_database->get_player(signing.player_id);
            TEAM* team = current_database->get_team(signing.team_id);
            // A signing whose player or team is no longer in the database is left out. Row has not
            // moved yet, so no gap remains.
            if (!player || !team)
                continue;
            const std::string name =
                std::string(player_position_text(*player)) + " " + player->get_full_name(false).c_str();
            signings->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_SMALL), get_date_text(signing.date, DATE_STYLE_SHORT));
            signings->add_button_cell(1, row, name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
                                      widget_code(LINK_PLAYER_PAGE), signing.player_id, WM_BUTTON_EVENT_CLICK);
            signings->add_button_cell(2, row, team->name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                      &page_event_callback, widget_code(LINK_TEAM_PAGE), signing.team_id,
                                      WM_BUTTON_EVENT_CLICK);
            signings->add_text_cell(
                3, row, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                DATABASE::format_money(current_database, annual_contract_value(signing.total_value, signing.years)));
            signings->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                                    DATABASE::format_money(current_database, signing.total_value));
            // Row advances only with the last cell; moved earlier, it would spread one signing
            // over two rows.
            signings->add_text_cell(5, row++, skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT),
                                    std::to_string(signing.years).c_str());
        }
        signings->update_scroll_position();
    }
}
