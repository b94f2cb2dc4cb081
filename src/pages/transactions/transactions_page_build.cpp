// The transactions page's build: the frame on the league's tab set, the
// commissioner's toolbar, the view of the tab and the title.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "pages/transactions/transactions_tabs.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/screen_areas.h"

namespace {

// Given as both width and height when the title asks the league for its logo.
constexpr int32_t TITLE_LOGO_SIZE = 150;
constexpr int32_t TOOLBAR_BUTTON_HEIGHT = 21;
constexpr int32_t MENU_MARGIN = 16;  // beside the caption

// The tabs whose views fill the frame without a header bar.
bool tab_takes_header_bar(int32_t tab_item_id)
{
    // A tab missing from this list gets a header bar, so a new view that fills the whole frame
    // must be added here. build_frame turns the answer into the PANEL_FRAME_HOLDER option.
    switch (tab_item_id) {
    case TRANSACTIONS_TAB_DRAFT_ORDER:
    case TRANSACTIONS_TAB_PLAYER_OFFERS:
    case TRANSACTIONS_TAB_STAFF_OFFERS:
    case TRANSACTIONS_TAB_OFFSEASON_SUMMARY:
    case TRANSACTIONS_TAB_HISTORICAL:
    case TRANSACTIONS_TAB_SHOP_PLAYER:
    case TRANSACTIONS_TAB_STRENGTH_OVERVIEW:
    case TRANSACTIONS_TAB_PENDING_TRADES:
    case TRANSACTIONS_TAB_NEWS:
    case TRANSACTIONS_TAB_MAJOR_LOG:
    case TRANSACTIONS_TAB_COMPLETE_LOG:
        return false;
    default:
        return true;
    }
}

// The league of the id, unless it was deleted.
LEAGUE* shown_league(int32_t league_id)
{
    // Gives null without a database, for an unknown id and for a league marked deleted, so callers
    // have a single test to make.
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

}  // namespace

// Without a database or an active manager the answer is false. The commands file makes the same
// test in user_is_commissioner before it carries a command out; the two must agree, or a button
// could be shown that does nothing when pressed.
bool transactions_user_is_commissioner()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->has_commissioner_rights();
}

// Makes the menu, fits it to its caption, fills its popup and then hands it to the frame's
// toolbar. A null frame or a menu without a popup leaves the toolbar as it was.
void add_transactions_import_export_menu(PANEL_FRAME* frame)
{
    if (!frame)
        return;
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, TOOLBAR_BUTTON_HEIGHT},
                                                            .caption = "Import / Export",
                                                            .direction = WM_MENU_ABOVE});
    if (!menu || !menu->popup)
        return;
    menu->set_text("Import / Export", true);
    // The layout starts one unit wide and the width is read after the caption is set. A width of
    // 90 becomes 90 + 16 = 106, clamped to the 16-bit range.
    menu->resize(clamp16(menu->width + MENU_MARGIN), menu->height, true);
    // The item carries the export code, which commissioner_command answers after checking the
    // user's rights again.
    menu->popup->add_item(&page_event_callback, widget_code(TRANSACTIONS_CODE_EXPORT_DRAFT), 0, false,
                          "Export Draft order & eligible players to CSV files");
    // Done after the resize and after the item is added, so the popup is placed from the final
    // sizes.
    menu->position_popup();
    frame->add_toolbar_button(menu);
}

// Returns the button once the frame has it, or null when there is no frame or the button could not
// be made. The caption is copied first, so upper-casing leaves the caller's text alone.
WM_BUTTON* add_transactions_toolbar_button(PANEL_FRAME* frame, const char* caption, bool upper_case, int32_t code,
                                           WM_EVENT_CALLBACK callback, void* user_data)
{
    if (!frame)
        return nullptr;
    KELM_STRING text(caption);
    if (upper_case)
        text.to_upper();
    // A button that calls a callback of its own gets the code as its value
    // and the callback's user data; the others carry the code for the page.
    WM_BUTTON* button = nullptr;
    // The two kinds differ in where a click goes: with a callback it goes straight to that
    // function along with user_data, otherwise the code travels to the page as a command.
    if (callback) {
        button = new (std::nothrow) WM_BUTTON(skin_style(STYLE_PANEL_BUTTON), 0, 0, 0, TOOLBAR_BUTTON_HEIGHT - 1,
                                              text.c_str(), nullptr, callback, user_data, code,
                                              WM_BUTTON_EVENT_CLICK);
        // The nothrow form of new gives null instead of throwing, so the failure is logged here
        // and the shared test below returns null.
        if (!button)
            log_failed_widget("WM_BUTTON", "it could not be made");
    } else {
        button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.rect = {0, 0, 0, TOOLBAR_BUTTON_HEIGHT},
                                                                .style = STYLE_PANEL_BUTTON,
                                                                .caption = text.c_str(),
                                                                .code = code});
    }
    if (!button)
        return nullptr;
    frame->add_toolbar_button(button);
    return button;
}

// Forgets the widgets and records of the previous build; it sets pointers to null and deletes
// nothing. Commands and monitor() test several of these for null, so a pointer added to the page
// for one view should be reset here too.
void LEAGUE_TRANSACTIONS_PAGE::clear_build_state()
{
    panel_frame = nullptr;
    player_list_panel = nullptr;
    coach_list_panel = nullptr;
    message_list_panel = nullptr;
    message_pane = nullptr;
    include_retired_box = nullptr;
    include_minor_leaguers_box = nullptr;
    trade = nullptr;
    side_area = nullptr;
    side_roster_panel = nullptr;
    offers_grid = nullptr;
    shop_drop_area = nullptr;
    current_grid = nullptr;
    selected_draft = nullptr;
    selected_rule5_draft = nullptr;
    // The bound is inclusive: index TRANSACTIONS_PICKS is cleared as well, so both arrays need
    // TRANSACTIONS_PICKS + 1 entries.
    for (int32_t i = 0; i <= TRANSACTIONS_PICKS; ++i) {
        pick_slots[i] = nullptr;
        pick_buttons[i] = nullptr;
    }
}

// Settles the league, then the tab, then builds frame, buttons, view and title in that order,
// because each later step uses panel_frame. Each early return leaves the page with whatever was
// built so far.
void LEAGUE_TRANSACTIONS_PAGE::create_page()
{
    // The game screen covers the window: nothing of this page shows.
    if (wm_current_area == WM_AREA_GAME)
        return;
    // Comes before the database and league checks, so a build that stops early leaves no pointers
    // from the one before.
    clear_build_state();
    // For this page user_id holds a league id; the commands look the league up by it again.
    user_id = current_league_id;
    transactions_last_tab = tab_item_id;
    if (!current_database)
        return;
    LEAGUE* league = shown_league(user_id);
    if (!league) {
        // A link kept from a league since deleted opens the manager's own
        // league; without one there is nothing to show.
        current_database->init_current_league_and_team();
        // The call may have changed current_league_id, so the id is read again before the second
        // lookup.
        user_id = current_league_id;
        league = shown_league(user_id);
        if (!league) {
            error_msgbox("This league no longer exists.");
            return;
        }
    }
    // The tab asked for may be replaced by another for this league. tab_item_id, tab_id and
    // transactions_last_tab must all take the corrected value, since the frame, the view and the
    // next visit would otherwise disagree.
    tab_item_id = fix_transactions_tab_item(*league, tab_item_id);
    tab_id = tab_item_id;
    transactions_last_tab = tab_item_id;
    if (!build_frame(*league))
        return;
    build_commissioner_buttons();
    // A view that reports failure ends the build here, with neither title nor arranged bars.
    if (!dispatch_view())
        return;
    build_title(*league);
    // The bars are arranged last, once the view and the commissioner's buttons have added their
    // objects.
    panel_frame->arrange_header_objects();
    panel_frame->arrange_toolbar();
}

// Chooses the tab set from the league and the world, then makes a frame as large as the page's
// area with the current tab selected.
bool LEAGUE_TRANSACTIONS_PAGE::build_frame(const LEAGUE& league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    int32_t count = 0;
    PANEL_TAB* set = transactions_offered_tabs(choose_transactions_tab_set(league, world), &count);
    panel_frame = make_widget<PANEL_FRAME>(
        nullptr,
        PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                           .tabs = set,
                           .tab_count = count,
                           .selected_id = tab_item_id,
                           .options = uint8_t(tab_takes_header_bar(tab_item_id) ? PANEL_FRAME_HOLDER : 0),
                           .code = TRANSACTIONS_CODE_TAB});
    // Ends the program rather than returning false, because the later build steps use panel_frame
    // without testing it.
    if (!panel_frame)
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create panel frame");
    add_to_area(panel_frame, true);
    return true;
}

// Adds the two player-making buttons, for a commissioner on the free agents, draft pool or all
// players tab.
void LEAGUE_TRANSACTIONS_PAGE::build_commissioner_buttons()
{
    if (!transactions_user_is_commissioner())
        return;
    if (tab_item_id != TRANSACTIONS_TAB_FREE_AGENTS && tab_item_id != TRANSACTIONS_TAB_DRAFT_POOL &&
        tab_item_id != TRANSACTIONS_TAB_ALL_PLAYERS)
        return;
    // No callback is given, so the click arrives as a command in handle_command. The import button
    // below names handle_callback and passes the page as user data, since its dialogs report the
    // same way.
    add_transactions_toolbar_button(panel_frame, "Create Fictional Player", true,
                                    TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER, nullptr, nullptr);
    add_transactions_toolbar_button(panel_frame, "Import Historical Player(s)", true,
                                    TRANSACTIONS_CODE_IMPORT_HISTORICAL, &LEAGUE_TRANSACTIONS_PAGE::handle_callback,
                                    this);
}

// Builds the view of tab_item_id. The two log tabs pass on their view's own result, the one way
// this can return false; the other views count as built.
bool LEAGUE_TRANSACTIONS_PAGE::dispatch_view()
{
    switch (tab_item_id) {
    case TRANSACTIONS_TAB_ALL_PLAYERS: create_all_players_view(); break;
    case TRANSACTIONS_TAB_TRADING_BLOCK: create_trading_block_view(); break;
    case TRANSACTIONS_TAB_STRENGTH_OVERVIEW: create_strength_overview_view(); break;
    case TRANSACTIONS_TAB_FREE_AGENTS: create_free_agents_view(); break;
    case TRANSACTIONS_TAB_MINOR_LEAGUE_FREE_AGENTS: create_minor_league_free_agents_view(); break;
    case TRANSACTIONS_TAB_AVAILABLE_PERSONNEL: create_available_personnel_view(); break;
    case TRANSACTIONS_TAB_OFFSEASON_CENTER: create_offseason_center_view(); break;
    case TRANSACTIONS_TAB_UPCOMING_FREE_AGENTS: create_upcoming_free_agents_view(); break;
    case TRANSACTIONS_TAB_WAIVER_WIRE: create_waiver_wire_view(); break;
    case TRANSACTIONS_TAB_DRAFT_POOL: create_draft_pool_view(); break;
    case TRANSACTIONS_TAB_DRAFT_ORDER: create_draft_order_view(); break;
    case TRANSACTIONS_TAB_PLAYER_OFFERS: create_player_offers_view(); break;
    case TRANSACTIONS_TAB_STAFF_OFFERS: create_staff_offers_view(); break;
    case TRANSACTIONS_TAB_OFFSEASON_SUMMARY: create_offseason_summary_view(); break;
    case TRANSACTIONS_TAB_HISTORICAL: create_historical_transactions_view(); break;
    case TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS: create_international_amateur_view(); break;
    case TRANSACTIONS_TAB_DRAFT_LIST: create_draft_lists_view(); break;
    case TRANSACTIONS_TAB_INITIATE_TRADE: create_initiate_trade_view(); break;
    case TRANSACTIONS_TAB_PENDING_TRADES: create_pending_trades_view(); break;
    case TRANSACTIONS_TAB_TRADE_LOG: create_trade_log_view(); break;
    case TRANSACTIONS_TAB_SHOP_PLAYER: create_shop_player_view(); break;
    case TRANSACTIONS_TAB_COMPLETE_LOG: return create_transaction_log_view(TRANSACTIONS_LOG_COMPLETE);
    case TRANSACTIONS_TAB_MAJOR_LOG: return create_transaction_log_view(TRANSACTIONS_LOG_MAJOR);
    default: break;
    }
    // The news tab has no case above and is recognised by the frame's selected tab instead.
    if (panel_frame->selected_id == TRANSACTIONS_TAB_NEWS)
        create_news_view();
    // The draft order's menu: its tab has no header bar, so only the pool
    // carries it.
    if (transactions_user_is_commissioner() && tab_item_id == TRANSACTIONS_TAB_DRAFT_POOL)
        add_transactions_import_export_menu(panel_frame);
    return true;
}

void LEAGUE_TRANSACTIONS_PAGE::build_title(const LEAGUE& league)
{
    // For a league named Coastal League the title is "Coastal League Transactions", while the
    // history entry joins the league's name with the frame's title text, so that entries for
    // different tabs can be told apart.
    const std::string main = std::string(league.name.c_str()) + " Transactions";
    const std::string history = std::string(league.name.c_str()) + " " + panel_frame->get_title_text();
    if (!set_title(main.c_str(), "", history.c_str())) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
        return;
    }
    // The league is fetched again by id to get a non-const pointer for the logo call. With no logo
    // or no upper area, the plain title set above stays.
    LEAGUE* shown = current_database ? current_database->get_league(league.league_id) : nullptr;
    if (IMAGE* logo = shown ? shown->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
        logo && upper_area_page)
        upper_area_page->set_title(main.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
}
