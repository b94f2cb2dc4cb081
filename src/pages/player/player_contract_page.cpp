/*
 * Builds the screen on which the user's club negotiates with one player, and restores that screen
 * from its page link. A constructor sets the defaults, the player, the contract kind and the tab,
 * then loads the portrait the player pages share. create_page later makes the frame, title,
 * toolbar and content of the selected tab, after dropping the widget pointers of the build before.
 * Clicks return through handle_page, which opens a new page for a tab and hands the rest to
 * apply_offer_command. Player, club and league are looked up again from their ids on each use, so
 * a player who can no longer be found ends a build early.
 */
#include "pages/player/player_contract_page.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "pages/player/player_scouting_view.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"

namespace {

constexpr int32_t TITLE_LOGO_SIZE = 150;
// The cast fixes the signature that takes an int32_t value. The profile button uses this callback,
// so its click goes to the application and not to this page's handle_page.
constexpr WM_EVENT_CALLBACK GLOBAL_CALLBACK =
    static_cast<int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t)>(&APP_FRAMEWORK::global_handle_callback);

}  // namespace

// Reads the fields in the order write_to_page_link writes them and stores each one after its read
// succeeded, so a short link leaves the caller's defaults in the rest. With an id and a flag but
// no tab the result is CONTRACT_LINK_READ_PLAYER and the tab keeps its default of 1.
CONTRACT_LINK_READ read_contract_page_link(DATA_DEVICE* device, CONTRACT_PAGE_LINK_DATA* data)
{
    int32_t player_id = 0;
    uint8_t extension = 0;
    // The id and the flag go to locals first, so a link that ends between them leaves data
    // untouched.
    if (!device || !read_long(device, &player_id) || !read_char(device, &extension))
        return CONTRACT_LINK_READ_NOTHING;
    data->player_id = player_id;
    data->is_extension = extension ? 1 : 0;
    int32_t tab = 0;
    if (!read_long(device, &tab))
        return CONTRACT_LINK_READ_PLAYER;
    // A tab the page does not have must not reach the frame.
    data->tab_item_id = tab == CONTRACT_TAB_SCOUTING ? CONTRACT_TAB_SCOUTING : CONTRACT_TAB_OFFER;
    uint8_t show = 0;
    // The last byte is optional: without it show_player_info keeps its value and the link still
    // counts as whole.
    if (read_char(device, &show))
        data->show_player_info = show ? 1 : 0;
    return CONTRACT_LINK_READ_WHOLE;
}

// Shown money is stored money times the rate, so the step is divided by it: 10,000 at 0.5 gives
// 20,000, and at 3.0 gives 3,333. The result stays between 1 and the largest int32_t.
int32_t money_step_in_base_units(int32_t shown_step, double currency_rate)
{
    // A NaN or infinite rate also counts as 1, so that the division below stays meaningful.
    const double rate = std::isfinite(currency_rate) && currency_rate > 0 ? currency_rate : 1.0;
    const double step = std::round(shown_step / rate);
    // The test is negated so that a NaN would land here too. Converting a double beyond the
    // int32_t range to an integer is undefined, so the limit must be checked before the cast.
    if (!(step < double(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    // A high rate could round the step to 0, and the button would then change nothing: 10,000 at a
    // rate of 50,000 is 0.2, which becomes 1.
    return step < 1 ? 1 : int32_t(step);
}

int16_t parse_count_text(const char* text, bool* was_negative)
{
    // Cleared before anything else, so a caller can reuse one flag for several texts, even when
    // text is null.
    if (was_negative)
        *was_negative = false;
    if (!text)
        return 0;
    // strtoll saturates on overflow, so an absurd length of digits is held too.
    const long long value = std::strtoll(text, nullptr, 10);
    // "-5" gives 0 with the flag set, while "-0" parses as 0 and does not set it. Text without
    // leading digits, such as "abc", gives 0 as well.
    if (value < 0) {
        if (was_negative)
            *was_negative = true;
        return 0;
    }
    return value > std::numeric_limits<int16_t>::max() ? std::numeric_limits<int16_t>::max() : int16_t(value);
}

// set_defaults must come first because it clears show_player_info and the offer state, and
// load_picture last because it looks the player up by player_id. The id is not checked here;
// create_page copes with one that finds nobody.
PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(int32_t shown_player_id, bool extension, int32_t shown_tab_item_id)
    : PAGE_BASE(PLAYER_CONTRACT_PAGE_ID)
{
    set_defaults();
    player_id = shown_player_id;
    is_extension = extension ? 1 : 0;
    // A tab number other than 2 falls back to the offer: 7 opens tab 1. tab_id, inherited from the
    // base page, is kept equal.
    tab_item_id = shown_tab_item_id == CONTRACT_TAB_SCOUTING ? CONTRACT_TAB_SCOUTING : CONTRACT_TAB_OFFER;
    tab_id = tab_item_id;
    load_picture();
}

PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(DATA_DEVICE* link) : PAGE_BASE(PLAYER_CONTRACT_PAGE_ID)
{
    set_defaults();
    CONTRACT_PAGE_LINK_DATA data;
    const CONTRACT_LINK_READ read = read_contract_page_link(link, &data);
    // Without an id and a flag there is nobody to show: player_id stays -1 and the shared picture
    // is left alone.
    if (read == CONTRACT_LINK_READ_NOTHING) {
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
        return;
    }
    player_id = data.player_id;
    is_extension = data.is_extension;
    // A link that ends before its tab still opens on the default tab; the message is the sole
    // difference.
    if (read == CONTRACT_LINK_READ_PLAYER)
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link");
    tab_item_id = data.tab_item_id;
    tab_id = tab_item_id;
    show_player_info = data.show_player_info;
    load_picture();
}

PLAYER_CONTRACT_PAGE::~PLAYER_CONTRACT_PAGE()
{
    // The offers are the model's.
    submitted_offers.remove_all();
}

// Three outcomes: a loaded picture records the player's id, a failed load empties the picture and
// records -1, and without a player both stay as they were.
void PLAYER_CONTRACT_PAGE::load_picture()
{
    // The player pages share one picture: whose it is must stay true.
    PLAYER* player = shown_player();
    IMAGE& picture = player_picture_image();
    if (player && load_person_picture(player, &picture, true, false)) {
        player_picture_player_id = player->id;
    } else if (player) {
        picture.set_size(0, 0);
        player_picture_player_id = -1;
    }
}

// Leaves player_id, is_extension and tab_item_id to the constructors. It must run before a link's
// show_player_info is stored, as it would wipe it.
void PLAYER_CONTRACT_PAGE::set_defaults()
{
    working_offer = nullptr;
    last_offer = nullptr;
    offer_loaded = terms_initialised = show_player_info = is_changed = 0;
    demand = CONTRACT_OFFER();
    reset_terms = CONTRACT_OFFER();
    clear_build_state();
}

// Drops the pointers and deletes nothing, since the widgets belong to the frame. Without it
// handle_page could compare a click with a frame from an earlier build.
void PLAYER_CONTRACT_PAGE::clear_build_state()
{
    panel_frame = nullptr;
    mood_panel = nullptr;
    submit_button = meet_demand_button = ask_response_button = reset_button = nullptr;
    offer_column_x = offer_column_width = mood_panel_rows = mood_panel_height = 0;
}

// The order and widths must match read_contract_page_link: 4 bytes of id, 1 of flag, 4 of tab and
// 1 of switch, 10 in all.
bool PLAYER_CONTRACT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, player_id) || !write_char(link, is_extension))
        return false;
    // The link always reopens the negotiation, whatever tab is shown.
    if (!write_long(link, CONTRACT_TAB_OFFER)) {
        error_msgbox("PLAYER_CONTRACT_PAGE::write_to_page_link - unable to write tab item id from page link");
        return false;
    }
    // A link that lost a value would open another page than this one.
    return write_char(link, show_player_info);
}

PLAYER* PLAYER_CONTRACT_PAGE::shown_player() const
{
    return find_shown_player(player_id);
}

// A result other than null also means that current_database is set, which user_league relies on.
TEAM* PLAYER_CONTRACT_PAGE::user_team() const
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
}

LEAGUE* PLAYER_CONTRACT_PAGE::user_league() const
{
    const TEAM* team = user_team();
    if (!team)
        return nullptr;
    // A club whose league has a parent follows the parent league's rules; without one its own
    // league is used.
    LEAGUE* league = get_parent_league(team->league_id, current_database);
    return league ? league : current_database->get_league(team->league_id);
}

// The commissioner test comes before the lookups, so it holds even when the user has no club.
bool PLAYER_CONTRACT_PAGE::club_may_negotiate() const
{
    if (user_has_commissioner_rights())
        return true;
    const PLAYER* player = shown_player();
    const TEAM* team = user_team();
    const LEAGUE* league = user_league();
    if (!player || !team || !league || !league->rules_financials)
        return false;
    // Compares the organisation and not the player's present team, so a player placed with an
    // affiliate still belongs to the user's club.
    if (is_extension)
        return player->organization_id == team->team_id && !league->reserve_clause_era;
    return league->check_foreigner_rules(player->id, team->team_id, true, false);
}

// The order matters: the frame must exist before the title, toolbar and content that hang on it,
// and the header is arranged once they are in place. Without a player panel_frame stays null,
// which handle_page allows for.
void PLAYER_CONTRACT_PAGE::create_page()
{
    clear_build_state();
    PLAYER* player = shown_player();
    if (!player)
        return;
    // The frame layout receives a pointer into this table, so the table is a member and outlives
    // the call.
    tab_table = {PANEL_TAB{}, PANEL_TAB{}};
    set_panel_tab(&tab_table[0], "Contract Offer", 0, CONTRACT_TAB_OFFER);
    set_panel_tab(&tab_table[1], "Scouting Reports", 0, CONTRACT_TAB_SCOUTING);
    panel_frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                     .tabs = tab_table.data(),
                                                                     .tab_count = int32_t(tab_table.size()),
                                                                     .selected_id = tab_item_id,
                                                                     .options = PANEL_FRAME_HOLDER,
                                                                     .code = CONTRACT_CODE_TAB});
    if (!panel_frame)
        return;
    // The frame's own handler, apart from its tabs': a right click on the
    // page where nothing else takes it steps back past the people's pages.
    panel_frame->click_handler = &APP_FRAMEWORK::global_handle_callback;
    panel_frame->click_code = LINK_HISTORY_BACK_PAST_PEOPLE;
    panel_frame->click_argument = 0;
    panel_frame->click_mode = 1;  // once, on the release
    add_to_area(panel_frame, true);
    if (!build_title(player)) {
        error_msgbox("PLAYER_CONTRACT_PAGE::create_page - unable to set title");
        // The frame stays without buttons and content.
        return;
    }
    build_toolbar(player);
    if (panel_frame->selected_id == CONTRACT_TAB_OFFER)
        build_offer_panel();
    else
        build_scouting_tab();
    panel_frame->arrange_header_objects();
}

// The summary column is built first because it leaves left_column_width behind, which the scouting
// view needs in order to start beside it. A width of 0 means there is no column to stand next to,
// and the reports are left out.
void PLAYER_CONTRACT_PAGE::build_scouting_tab()
{
    add_contract_page_summary_column(this);
    PLAYER* player = shown_player();
    if (!player || left_column_width <= 0)
        return;
    PLAYER_VIEW_HOST host;
    host.kind = PLAYER_VIEW_ON_CONTRACT_PAGE;
    host.content = panel_frame;
    host.width = panel_frame->get_content_width();
    host.height = panel_frame->get_content_height();
    host.left_column_width = left_column_width;
    host.league_id = player->league_id;
    host.tab_item_id = tab_item_id;
    add_player_scouting_view(host, *player);
}

// Sets the page's own title with its history text, then the title of the upper area when there is
// one. False from either makes create_page stop before the toolbar.
bool PLAYER_CONTRACT_PAGE::build_title(PLAYER* player)
{
    DATABASE* database = current_database;
    std::string sub = player_title_details(*player);
    TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    if (player->contract.is_major && player->contract.years > 0)
        sub += std::string(" | Salary: ") + DATABASE::format_money(database, player->get_current_salary());
    const std::string main = player->get_full_name(true).c_str();
    const std::string history = std::string(player->get_short_name(true).c_str()) + " " + panel_frame->get_title_text();
    if (!set_title(main.c_str(), sub.c_str(), history.c_str()))
        return false;
    if (!upper_area_page)
        return true;
    IMAGE* picture = player_picture_image().has_pixels() ? &player_picture_image() : nullptr;
    // Without a club there are no colours or logos: a plain title is set, and a second call adds
    // the portrait if one is loaded.
    if (!team)
        return upper_area_page->set_title(main.c_str(), sub.c_str(), nullptr) &&
               (!picture || upper_area_page->set_title(main.c_str(), sub.c_str(), 0, 0, nullptr, nullptr, nullptr,
                                                       picture));
    // An affiliate shows its parent's logo beside its own; a club without a parent stands for its
    // own organisation.
    TEAM* organisation = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
    const IMAGE* logo = team->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE);
    const IMAGE* organisation_logo =
        organisation ? organisation->get_logo_image(TITLE_LOGO_SIZE, TITLE_LOGO_SIZE) : nullptr;
    return upper_area_page->set_title(main.c_str(), sub.c_str(), team->get_text_color(), team->get_background_color(),
                                      nullptr, logo, organisation_logo, picture);
}

// Needs panel_frame. The buttons that act on the offer start disabled, and their pointers are kept
// in members so that they can be enabled once the state of the talks is known.
void PLAYER_CONTRACT_PAGE::build_toolbar(PLAYER* player)
{
    const auto button = [this](const char* caption, int32_t code, int32_t value, WM_EVENT_CALLBACK callback,
                               bool enabled) {
        auto* made = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                    .caption = caption,
                                                                    .code = code,
                                                                    .value = value,
                                                                    .callback = callback});
        if (made) {
            made->set_enabled(enabled);
            panel_frame->add_toolbar_button(made);
        }
        return made;
    };
    button("Go to Player Profile", LINK_PLAYER, player->id, GLOBAL_CALLBACK, true);
    reset_button = button("Reset Changes", CONTRACT_CODE_RESET, 0, &page_event_callback, false);
    meet_demand_button = button("Meet Demand", CONTRACT_CODE_MEET_DEMAND, 0, &page_event_callback, false);
    // In an online league a free agent answers on his daily update only.
    const bool online = current_database->world && current_database->world->settings.online_league_mode;
    // When the button is left out its pointer stays null from clear_build_state, so code that uses
    // it must check. An extension keeps the button online too.
    if (!(player->free_agent && online))
        ask_response_button = button("Ask for Response", CONTRACT_CODE_ASK, 0, &page_event_callback, false);
    submit_button = button("Submit Offer", CONTRACT_CODE_SUBMIT, 0, &page_event_callback, false);
    panel_frame->arrange_toolbar();
}

int32_t PLAYER_CONTRACT_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

int32_t PLAYER_CONTRACT_PAGE::open_clicked_tab()
{
    // Copied before the new page opens, so nothing of this page is read after open_page. The new
    // page receives the player, kind and tab, but not show_player_info.
    const int32_t clicked = panel_frame->selected_id;
    if (!open_page<PLAYER_CONTRACT_PAGE>(player_id, is_extension != 0, clicked))
        return WM_RESULT_NONE;
    last_selected_tab_id = clicked;
    return WM_RESULT_SWITCH;
}

int32_t PLAYER_CONTRACT_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // Tested before the player, so tabs still work when he is gone. The null check keeps a null
    // object from matching a page without a frame.
    if (panel_frame && object == panel_frame)
        return open_clicked_tab();
    if (!shown_player())
        return WM_RESULT_NONE;
    return apply_offer_command(object, code, value);
}

namespace {

PAGE_BASE* contract_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) PLAYER_CONTRACT_PAGE(link);
}

// (player, extension flag, tab); what is missing is a free-agent offer on
// tab 1.
PAGE_BASE* contract_page_from_arguments(const int32_t* arguments, int32_t count)
{
    // Each argument may be missing on its own: {8, 1} opens an extension for player 8 on tab 1,
    // and no arguments give player -1.
    const int32_t player = arguments && count > 0 ? arguments[0] : -1;
    const bool extension = arguments && count > 1 && arguments[1] != 0;
    const int32_t tab = arguments && count > 2 ? arguments[2] : CONTRACT_TAB_OFFER;
    return new (std::nothrow) PLAYER_CONTRACT_PAGE(player, extension, tab);
}

}  // namespace

void register_player_contract_page()
{
    // The factory needs both ways in: from a stored link, and from the numbers another page passes
    // on.
    register_page_class(PLAYER_CONTRACT_PAGE_ID, &contract_page_from_link);
    register_page_constructor(PLAYER_CONTRACT_PAGE_ID, &contract_page_from_arguments);
}
