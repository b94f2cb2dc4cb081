// The views the transactions page builds itself: the league's players, the
// trading block, the strength overview, the staff without a team, the
// waiver wire, the draft pool, the two transaction logs and the news.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/transactions/transaction_lists.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/txt_file_cache.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/news_file_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/coach_list_panel.h"
#include "ui/panels/message_list_panel.h"
#include "ui/panels/message_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_manager.h"

namespace {

// Height of the "Create fictional..." menu before its caption is set, and the pixels added to its
// width afterwards.
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;
constexpr int32_t NEXT_DRAFT_EXPANSION = 2;
constexpr int32_t JOB_SCOUTING_DIRECTOR = 6;  // the menu makes no scouting director
constexpr int32_t FIRST_JOB = 1;
constexpr int32_t LAST_JOB = 8;
constexpr const char* LOG_TITLE = NEWS_NETWORK_NAME;

// Gives null both without a database and when the league is not found. The list views take that as
// an empty list and still make their panel, while the draft pool view stops.
LEAGUE* shown_league(int32_t league_id)
{
    return current_database ? current_database->get_league(league_id) : nullptr;
}

// Takes out null entries as well as players the transaction lists do not show. It edits the list
// it is given, so callers pass the page's own listed_players and never a draft's eligible list.
void drop_hidden_players(PTRARRAY* players)
{
    // Walks from the end, because the count is read once and a removal moves only entries already
    // checked. With A, B and C where B and C are hidden, index 2 goes, then index 1, and A stays.
    // A forward walk would step over C once B was gone.
    for (int32_t i = players->count - 1; i >= 0; --i) {
        const auto* player = static_cast<const PLAYER*>(players->data[i]);
        if (!player || !shown_in_transaction_lists(*player))
            players->remove_at(i);
    }
}

}  // namespace

// Finds the league whose draft a league takes part in. Leagues of an association with a shared
// amateur draft all answer with the association's first league; otherwise the league answers with
// itself, as it also does when the world, the association or its first league is missing. The
// league passed must not be null.
LEAGUE* transactions_draft_league(LEAGUE* league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    // An expansion draft belongs to the league alone, so it is kept out of the sharing.
    if (!world || league->association_id == 0 || league->next_draft_type == NEXT_DRAFT_EXPANSION)
        return league;
    // Association ids start at 1 and the array at 0: id 3 is read from slot 2. Id 0 means no
    // association and has already returned above, so the index cannot become -1 here.
    const auto* association = static_cast<const ASSOCIATION*>(world->associations.get(league->association_id - 1));
    if (!association || !association->shared_amateur_draft)
        return league;
    LEAGUE* first = association->get_first_league();
    return first ? first : league;
}

// Lays a player list over the whole content area. The list views share it and fill listed_players
// before they call it; kind picks the sort of list shown.
void LEAGUE_TRANSACTIONS_PAGE::add_player_list(uint8_t kind)
{
    const WM_MANAGER* holder = panel_frame->content;
    const int32_t left = holder->x;
    const int32_t top = holder->y;
    // The corners are inclusive, hence the -1: with the content at x 10 and a width of 1000, the
    // right edge is 1009. The sums are made in 32 bits and only then cut to the 16 bits a widget
    // takes.
    player_list_panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(left), clamp16(top), clamp16(left + panel_frame->get_content_width() - 1),
        clamp16(top + panel_frame->get_content_height() - 1), kind, listed_players, panel_frame, 0, 0);
    // The nothrow new gives null when memory runs out. The page then stays up without a list, and
    // nothing is added to the frame.
    if (!player_list_panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(player_list_panel, false);
}

// Collects the players by the two include flags, then puts a check box for each flag into the
// header. The boxes start from the same flags as the list, so what is ticked matches what is
// listed when the view is built again.
void LEAGUE_TRANSACTIONS_PAGE::create_all_players_view()
{
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id))
        collect_league_players(*current_database, *league, include_retired_players != 0, include_minor_leaguers != 0,
                               &listed_players);
    add_player_list(PLAYER_LIST_ALL);
    include_minor_leaguers_box = make_widget<WM_CHECK_BOX>(
        nullptr, WM_CHECK_BOX_LAYOUT{.caption = "Include minor leaguers",
                                     .code = TRANSACTIONS_CODE_INCLUDE_MINOR_LEAGUERS,
                                     .checked = include_minor_leaguers != 0});
    if (include_minor_leaguers_box)
        panel_frame->add_header_object(include_minor_leaguers_box);
    include_retired_box = make_widget<WM_CHECK_BOX>(
        nullptr, WM_CHECK_BOX_LAYOUT{.caption = "Include retired players",
                                     .code = TRANSACTIONS_CODE_INCLUDE_RETIRED,
                                     .checked = include_retired_players != 0});
    if (include_retired_box)
        panel_frame->add_header_object(include_retired_box);
    // Done once, after both boxes are in, so that the header is laid out with its full contents. A
    // box that could not be made has been left out.
    panel_frame->arrange_header_objects();
}

// The block comes from the model already chosen, so unlike the waiver wire and the draft pool it
// does not go through drop_hidden_players.
void LEAGUE_TRANSACTIONS_PAGE::create_trading_block_view()
{
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id))
        collect_trading_block(*current_database, *league, &listed_players);
    add_player_list(PLAYER_LIST_ALL);
}

void LEAGUE_TRANSACTIONS_PAGE::create_strength_overview_view()
{
    const KELM_STRING page = make_league_positional_strength_overview_positions(user_id);
    // Without a database there is no folder and no browser is tried. That case and a failed
    // allocation end in the same message box.
    const FOLDER* folder = current_database ? current_database->html_leagues_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, panel_frame->get_content_width(),
                                                              int16_t(panel_frame->get_content_height() - 1),
                                                              panel_frame, false, false, false, page)
                           : nullptr;
    if (!browser) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create browser panel");
        return;
    }
    panel_frame->add_child(browser, true);
    browser->show(true);
}

// Lists the staff without a team and, for a commissioner only, adds the button that deletes them
// and the menu that creates new ones. When neither scouting nor coaching is complete, the list is
// emptied and no panel is made.
void LEAGUE_TRANSACTIONS_PAGE::create_available_personnel_view()
{
    listed_coaches.remove_all();
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Staff are hired only where scouts or coaches do real work.
    if (!world || (!world->settings.complete_scouting && !world->settings.complete_coaching))
        return;
    collect_available_personnel(*current_database, &listed_coaches);
    coach_list_panel = new (std::nothrow) COACH_LIST_PANEL(int16_t(panel_frame->get_content_width() - 1),
                                                           int16_t(panel_frame->get_content_height() - 1),
                                                           COACH_LIST_ALL, &listed_coaches, 0, panel_frame);
    if (!coach_list_panel) {
        log_failed_widget("COACH_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(coach_list_panel, true);
    if (!transactions_user_is_commissioner())
        return;
    add_transactions_toolbar_button(panel_frame, "Delete all available Personnel", true,
                                    TRANSACTIONS_CODE_DELETE_PERSONNEL, nullptr, nullptr);
    KELM_STRING caption("Create fictional...");
    caption.to_upper();
    // The menu starts 1 pixel wide and gets its real width from the caption below. It opens
    // upwards, since it goes into the toolbar.
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT},
                                                            .caption = caption.c_str(),
                                                            .direction = WM_MENU_ABOVE});
    if (!menu || !menu->popup)
        return;
    menu->set_text(caption.c_str(), true);
    // Must follow set_text, because it widens whatever width the caption left: a menu of 120
    // becomes 136.
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    // Makes seven entries, for jobs 1 to 5, 7 and 8. They share one event code and are told apart
    // by the job number passed with each.
    for (int32_t job = FIRST_JOB; job <= LAST_JOB; ++job)
        if (job != JOB_SCOUTING_DIRECTOR)
            menu->popup->add_item(&page_event_callback, widget_code(TRANSACTIONS_CODE_CREATE_FICTIONAL_COACH), job,
                                  false, coach_role_text(job, true));
    // The popup is placed only once it holds all its entries and the menu has its final size.
    menu->position_popup();
    panel_frame->add_toolbar_button(menu);
}

void LEAGUE_TRANSACTIONS_PAGE::create_waiver_wire_view()
{
    listed_players.remove_all();
    if (LEAGUE* league = shown_league(user_id)) {
        // The league gives everyone on waivers, so the players hidden from transaction lists are
        // dropped afterwards.
        league->get_players_on_waivers(&listed_players);
        drop_hidden_players(&listed_players);
    }
    add_player_list(PLAYER_LIST_ALL);
}

// Picks the draft to show, has it rebuild its eligible players and lists a copy of them. A Rule 5
// draft due today comes before the others; next comes the inaugural draft, for a fantasy or
// expansion draft, and last the amateur draft. Without a league or a world no panel is made.
void LEAGUE_TRANSACTIONS_PAGE::create_draft_pool_view()
{
    listed_players.remove_all();
    LEAGUE* league = shown_league(user_id);
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !world)
        return;
    // May be another league than the one shown. The Rule 5 check below still uses the shown
    // league, as only the amateur draft is shared.
    LEAGUE* draft_league = transactions_draft_league(league);
    // On the day of its Rule 5 draft the pool is that draft's.
    if (world->is_event_today(false, user_id, LEAGUE_EVENT_RULE_5_DRAFT) && league->rule5_draft) {
        selected_rule5_draft = league->rule5_draft;
        // The eligible list is rebuilt before it is read, so that it fits the rosters as they are
        // now. The players are then copied into listed_players, and dropping the hidden ones
        // leaves the draft's own list whole.
        selected_rule5_draft->build_eligible_player_list();
        listed_players.remove_all();
        for (int32_t i = 0; i < selected_rule5_draft->eligible_players.count; ++i)
            listed_players.add(selected_rule5_draft->eligible_players.data[i]);
        drop_hidden_players(&listed_players);
        add_player_list(PLAYER_LIST_ALL);
        return;
    }
    const bool inaugural = draft_league->start_fantasy_draft || draft_league->next_draft_type == NEXT_DRAFT_EXPANSION;
    selected_draft = inaugural ? draft_league->inaugural_draft : draft_league->amateur_draft;
    // A league with no such draft yet still gets its panel, with an empty list.
    if (selected_draft) {
        selected_draft->build_eligible_player_list();
        for (int32_t i = 0; i < selected_draft->eligible_players.count; ++i)
            listed_players.add(selected_draft->eligible_players.data[i]);
        drop_hidden_players(&listed_players);
    }
    // Inaugural and expansion drafts use the general player list; only the amateur draft uses the
    // draft list.
    add_player_list(inaugural ? PLAYER_LIST_ALL : PLAYER_LIST_DRAFT);
}

bool LEAGUE_TRANSACTIONS_PAGE::create_transaction_log_view(int32_t kind)
{
    // Any kind other than the complete log shows the major transactions.
    const bool complete = kind == TRANSACTIONS_LOG_COMPLETE;
    const KELM_STRING page =
        convert_txt_news_file_to_html(complete ? TXT_LEAGUE_ALL_TRANSACTIONS : TXT_LEAGUE_TRANSACTIONS, user_id, 0, 0,
                                      NEWS_FILE_VIEW);
    const FOLDER* folder = current_database ? current_database->html_leagues_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, panel_frame->get_content_width(),
                                                              int16_t(panel_frame->get_content_height() - 1),
                                                              panel_frame, false, false, false, page)
                           : nullptr;
    if (!browser) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create browser panel");
        return false;
    }
    panel_frame->add_child(browser, true);
    browser->show(true);
    // The title is the same for both logs, so the history entry adds which one was open, as in
    // "... - All Transactions".
    const std::string history = std::string(LOG_TITLE) + " - " + (complete ? "All Transactions" : "Major Transactions");
    if (!set_title(LOG_TITLE, "", history.c_str())) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
        return false;
    }
    panel_frame->arrange_header_objects();
    return false;
}

// Splits the content in two: the filtered message list on the left and the selected message on the
// right. The selection is settled before the list panel is made, because the panel is given the id
// to mark.
void LEAGUE_TRANSACTIONS_PAGE::create_news_view()
{
    listed_messages.remove_all();
    DATABASE::get_league_messages(message_filter, &listed_messages, user_id);
    // An empty list clears the selection with -1. With messages, the first is taken only when
    // nothing is selected yet; an id above zero is kept, so building the view again does not lose
    // the reader's place.
    if (listed_messages.count == 0)
        selected_message_id = -1;
    else if (selected_message_id <= 0)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(listed_messages.get(0))->message_id;
    // With a width of 1001, half is 500: the list takes 496, which leaves a small gap, and the
    // message pane starts at 500.
    const int16_t half = int16_t(panel_frame->get_content_width() / 2);
    message_list_panel = new (std::nothrow) MESSAGE_LIST_PANEL(&listed_messages, int16_t(half - 4),
                                                               int16_t(panel_frame->get_content_height() - 1),
                                                               MESSAGE_LIST_LEAGUE, 0, panel_frame,
                                                               selected_message_id);
    if (!message_list_panel) {
        log_failed_widget("MESSAGE_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(message_list_panel, true);
    message_list_panel->create_filter_menu();
    if (WM_MENU* menu = message_list_panel->filter_menu) {
        menu->set_text(news_filter_caption(message_filter).c_str(), true);
        if (message_list_panel->shown)
            menu->show(true);
    }
    show_selected_message();
}

// Replaces the pane on the right with the message in selected_message_id, leaving the list alone.
// It can be called again after each change of selection; without a valid message the right half
// stays empty.
void LEAGUE_TRANSACTIONS_PAGE::show_selected_message()
{
    if (!panel_frame)
        return;
    // The old pane goes first, and the pointer is cleared at once, because the returns below may
    // leave no new pane in its place.
    if (message_pane) {
        panel_frame->remove_child(message_pane, true, true);
        message_pane = nullptr;
    }
    // An id of 0 or -1 means no selection and is not looked up. A message deleted since it was
    // selected counts as none.
    MAIL_MESSAGE* message =
        current_database && selected_message_id > 0 ? current_database->get_message(selected_message_id) : nullptr;
    if (!message || message->deleted)
        return;
    // The pane's own rectangle reaches from its left edge to its box: it is
    // made at the left and moved to the right half, so that it lies over
    // none of the list's rows.
    const int32_t width = panel_frame->get_content_width();
    const int32_t half = width / 2;
    message_pane = new (std::nothrow) MESSAGE_PANEL(0, 0, int16_t(width - half - 1),
                                                    int16_t(panel_frame->get_content_height() - 1), message, nullptr);
    if (!message_pane) {
        log_failed_widget("MESSAGE_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(message_pane, true);
    // Done after add_child, and relative to the x the pane has by then, so any offset the frame
    // gave it is kept.
    message_pane->move_to(int16_t(message_pane->x + half), message_pane->y);
}
