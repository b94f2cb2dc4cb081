/*
 * Keeps the state of the transactions screen and moves it between live page, stored link and page
 * factory. A page starts either from a tab, trade and player, or from a link record that is read,
 * brought into range and copied into the members. Going the other way, the members are gathered
 * into the same record and written field by field. A tab click opens a new page and remembers its
 * tab, which the factory uses when it gets no arguments. The drop methods answer the drop handler
 * from the same members.
 */
#include "pages/transactions/transactions_page.h"

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_link.h"
#include "ui/menus/person_actions.h"
#include "ui/ui_codes.h"

// A reference, not a second variable: assigning to it changes transactions_page_view, so readers
// of either name see the same tab.
int32_t& transactions_last_tab = transactions_page_view;
int32_t trade_partner_league_id = 0;

namespace {

bool is_transactions_tab(int32_t tab_item_id)
{
    // The tab ids run without a gap from 1 to 24, so two comparisons are enough; 22 passes
    // although no tab set lists it.
    return tab_item_id >= TRANSACTIONS_TAB_FREE_AGENTS && tab_item_id <= TRANSACTIONS_TAB_TRADE_LOG;
}

}  // namespace

TRANSACTIONS_LINK_READ read_transactions_page_link(DATA_DEVICE* device, TRANSACTIONS_LINK_DATA* data)
{
    // The user id and the tab are the two values a record can't do without, so each has its own
    // result and the caller can tell which one was missing.
    if (!device || !read_long(device, &data->user_id))
        return TRANSACTIONS_LINK_READ_NOTHING;
    if (!read_long(device, &data->tab_item_id))
        return TRANSACTIONS_LINK_READ_USER;
    // Each later value is read on its own: a record cut short keeps the
    // defaults for what it lacks (the device keeps the failure).
    read_long(device, &data->second_team_id);
    for (int32_t& value : data->reserved)
        read_long(device, &value);
    // The order and width of these reads must match both writers below. Reading a byte field as a
    // long, or swapping two fields, would shift every value after it.
    read_long(device, &data->shopped_player_id);
    read_char(device, &data->trade_search_active);
    read_long(device, &data->shown_trade_id);
    read_long(device, &data->offers_grid_position);
    read_long(device, &data->draft_list_round);
    read_char(device, &data->include_retired_players);
    read_long(device, &data->saved_grid_position);
    read_long(device, &data->expanded_trade_log_entry);
    read_char(device, &data->include_minor_leaguers);
    // The tab picks the view and the round indexes the draft lists: a
    // stored value out of range must not reach them.
    if (!is_transactions_tab(data->tab_item_id))
        data->tab_item_id = TRANSACTIONS_TAB_FREE_AGENTS;
    // Rounds 1 to 1000 are kept; 0 or 1001 becomes 1, since index 0 of the pick arrays is unused
    // and 1000 is their last slot.
    if (data->draft_list_round < 1 || data->draft_list_round > TRANSACTIONS_PICKS)
        data->draft_list_round = 1;
    // Stored flag bytes may hold any value; 7, for instance, becomes 1, so that the members hold
    // just 0 or 1.
    data->trade_search_active = data->trade_search_active ? 1 : 0;
    data->include_retired_players = data->include_retired_players ? 1 : 0;
    data->include_minor_leaguers = data->include_minor_leaguers ? 1 : 0;
    return TRANSACTIONS_LINK_READ_WHOLE;
}

bool write_transactions_page_link(DATA_DEVICE* device, const TRANSACTIONS_LINK_DATA& data)
{
    if (!device || !write_long(device, data.user_id) || !write_long(device, data.tab_item_id))
        return false;
    write_long(device, data.second_team_id);
    for (int32_t value : data.reserved)
        write_long(device, value);
    write_long(device, data.shopped_player_id);
    write_char(device, data.trade_search_active);
    write_long(device, data.shown_trade_id);
    write_long(device, data.offers_grid_position);
    write_long(device, data.draft_list_round);
    write_char(device, data.include_retired_players);
    write_long(device, data.saved_grid_position);
    write_long(device, data.expanded_trade_log_entry);
    write_char(device, data.include_minor_leaguers);
    return true;
}

LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(int32_t tab, int32_t trade_id, int32_t player_id)
    : PAGE_BASE(LEAGUE_TRANSACTIONS_PAGE_ID)
{
    // The user id is the current league's, set at every build.
    user_id = 1;
    tab_item_id = tab;
    tab_id = tab;
    shown_trade_id = trade_id;
    shopped_player_id = player_id;
    // The partner league is shared by all pages, and opening from code resets it to the active
    // manager's league. Without a database or manager it keeps its previous value, as it does when
    // a page opens from a link.
    if (const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr)
        trade_partner_league_id = manager->league_id;
}

LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(DATA_DEVICE* link) : PAGE_BASE(LEAGUE_TRANSACTIONS_PAGE_ID)
{
    // Set before the read so that a failed read leaves -1, meaning no league, in place of the
    // member's default of 1. Both early returns also leave current_league_id untouched, even if
    // the user id itself was read.
    user_id = -1;
    tab_id = tab_item_id;
    TRANSACTIONS_LINK_DATA data;
    const TRANSACTIONS_LINK_READ read = read_transactions_page_link(link, &data);
    if (read == TRANSACTIONS_LINK_READ_NOTHING) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read user id from page link");
        return;
    }
    if (read == TRANSACTIONS_LINK_READ_USER) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read tab item id from page link");
        return;
    }
    apply_link_data(data);
    // Must follow apply_link_data, which replaces the -1 in user_id with the league from the
    // record.
    current_league_id = user_id;
}

LEAGUE_TRANSACTIONS_PAGE::~LEAGUE_TRANSACTIONS_PAGE()
{
    // The lists hold the model's records as views.
    listed_players.remove_all();
    listed_coaches.remove_all();
    listed_messages.remove_all();
}

// The counterpart of apply_link_data. A new link field has to be added to both, to the record's
// reader and to both writers, or it is lost on the way to or from history.
TRANSACTIONS_LINK_DATA LEAGUE_TRANSACTIONS_PAGE::link_data() const
{
    TRANSACTIONS_LINK_DATA data;
    data.user_id = user_id;
    data.tab_item_id = tab_item_id;
    data.second_team_id = second_team_id;
    for (int32_t i = 0; i < 3; ++i)
        data.reserved[i] = reserved[i];
    data.shopped_player_id = shopped_player_id;
    data.trade_search_active = trade_search_active;
    data.shown_trade_id = shown_trade_id;
    data.offers_grid_position = offers_grid_position;
    data.draft_list_round = draft_list_round;
    data.include_retired_players = include_retired_players;
    data.saved_grid_position = saved_grid_position;
    data.expanded_trade_log_entry = expanded_trade_log_entry;
    data.include_minor_leaguers = include_minor_leaguers;
    return data;
}

void LEAGUE_TRANSACTIONS_PAGE::apply_link_data(const TRANSACTIONS_LINK_DATA& data)
{
    user_id = data.user_id;
    tab_item_id = data.tab_item_id;
    // tab_id follows tab_item_id here as in the constructors, so the two name the same tab after a
    // link is applied.
    tab_id = data.tab_item_id;
    second_team_id = data.second_team_id;
    for (int32_t i = 0; i < 3; ++i)
        reserved[i] = data.reserved[i];
    shopped_player_id = data.shopped_player_id;
    trade_search_active = data.trade_search_active;
    shown_trade_id = data.shown_trade_id;
    offers_grid_position = data.offers_grid_position;
    draft_list_round = data.draft_list_round;
    include_retired_players = data.include_retired_players;
    saved_grid_position = data.saved_grid_position;
    expanded_trade_log_entry = data.expanded_trade_log_entry;
    include_minor_leaguers = data.include_minor_leaguers;
}

// Writes the same sequence as write_transactions_page_link, but treats a null link or a failed
// user id or tab as fatal. Failures of later values don't change the result, which is still true;
// the reader then uses defaults for what the record lacks.
bool LEAGUE_TRANSACTIONS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, user_id))
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::write_to_page_link - unable to write tab item id to page link");
    TRANSACTIONS_LINK_DATA data = link_data();
    write_long(link, data.second_team_id);
    for (int32_t value : data.reserved)
        write_long(link, value);
    write_long(link, data.shopped_player_id);
    write_char(link, data.trade_search_active);
    write_long(link, data.shown_trade_id);
    write_long(link, data.offers_grid_position);
    write_long(link, data.draft_list_round);
    write_char(link, data.include_retired_players);
    write_long(link, data.saved_grid_position);
    write_long(link, data.expanded_trade_log_entry);
    write_char(link, data.include_minor_leaguers);
    return true;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The frame is recognised by its pointer, whatever the code, and selected_id already holds the
    // clicked tab. The new page gets 0 for trade and player, so neither carries over from this
    // one.
    if (panel_frame && object == panel_frame) {
        const int32_t tab = panel_frame->selected_id;
        if (!open_page<LEAGUE_TRANSACTIONS_PAGE>(tab, 0, 0))
            fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        transactions_last_tab = tab;
        return WM_RESULT_SWITCH;
    }
    return handle_command(code, value);
}

bool LEAGUE_TRANSACTIONS_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    // Shop a Player's "Selected Player" takes the player dropped on it; the
    // draft lists hold the other drop cells of the views built here.
    if (cell && object && tab_item_id == TRANSACTIONS_TAB_SHOP_PLAYER && object == shop_drop_area) {
        cell->kind = DROP_CELL_SHOP;
        return true;
    }
    return draft_list_drop_cell(object, cell);
}

void LEAGUE_TRANSACTIONS_PAGE::refresh_after_drop()
{
    request_refresh();
}

int32_t LEAGUE_TRANSACTIONS_PAGE::drop_view()
{
    return tab_item_id;
}

TRADE* LEAGUE_TRANSACTIONS_PAGE::drop_trade()
{
    // Null unless the last build made a trade.
    return trade;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::shown_draft_list()
{
    return draft_list_round;
}

int32_t LEAGUE_TRANSACTIONS_PAGE::shopped_player()
{
    return shopped_player_id;
}

void LEAGUE_TRANSACTIONS_PAGE::set_shopped_player(int32_t player_id)
{
    shopped_player_id = player_id;
}

void LEAGUE_TRANSACTIONS_PAGE::clear_pending_change()
{
    // Clears only the unsaved-change mark; the trade itself stays as it is.
    trade_changed = 0;
}

namespace {

PAGE_BASE* transactions_from_link(PAGE_LINK* link)
{
    // Null comes back only when memory runs out. An unreadable link still yields a page, on its
    // defaults, after the constructor's message box.
    return new (std::nothrow) LEAGUE_TRANSACTIONS_PAGE(link);
}

// (tab, shown trade, shopped player); without them the last shown tab.
PAGE_BASE* transactions_from_arguments(const int32_t* arguments, int32_t count)
{
    // Each argument is used only if count reaches it: a count of 1 holding 9 opens Shop a Player
    // with trade 0 and player 0, while a null array or a count of 0 opens the last tab.
    const int32_t tab = arguments && count > 0 ? arguments[0] : transactions_last_tab;
    const int32_t trade_id = arguments && count > 1 ? arguments[1] : 0;
    const int32_t player_id = arguments && count > 2 ? arguments[2] : 0;
    return new (std::nothrow) LEAGUE_TRANSACTIONS_PAGE(tab, trade_id, player_id);
}

}  // namespace

void register_transactions_page()
{
    // Both ways of building the page are registered under one id: from a stored link, and from a
    // list of integers.
    register_page_class(LEAGUE_TRANSACTIONS_PAGE_ID, &transactions_from_link);
    register_page_constructor(LEAGUE_TRANSACTIONS_PAGE_ID, &transactions_from_arguments);
}
