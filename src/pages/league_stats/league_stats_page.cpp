/*
 * Builds the league statistics page around one number, the view, which serves as tab id, as link
 * content and as the switch that picks the builder. Creation runs in a fixed order: the league is
 * found, then the frame with its tabs, the title and finally the view, which draws into that
 * frame. Choosing a tab opens a new page for the chosen view, while choosing a menu item stores a
 * filter in local_user and asks for a rebuild, so the builders read their filters from there. The
 * league is kept by id and looked up again when needed.
 */
#include "pages/league_stats/league_stats_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "pages/league_stats/league_leader_boards.h"
#include "platform/data_device.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t SORTABLE_MENU_WIDTH = 220;
constexpr int32_t SORTABLE_MENU_HEIGHT = 20;

// The long menu; the short one reads the second main tab differently and
// has no simulation accuracy.
constexpr STATS_MENU_ENTRY PLAYER_ENTRIES[] = {
    {"Player Statistics", 0, STATS_VIEW_BATTING_LEADERS},
    {"Batting Leaders", 1, STATS_VIEW_BATTING_LEADERS},
    {"Pitching Leaders", 1, STATS_VIEW_PITCHING_LEADERS},
    {"Hot & Cold", 1, STATS_VIEW_HOT_AND_COLD},
    {"Streaks", 1, STATS_VIEW_STREAKS},
    {"Projected Batting", 1, STATS_VIEW_PROJECTED_BATTING},
    {"Projected Pitching", 1, STATS_VIEW_PROJECTED_PITCHING},
    {"Fielding Leaders", 1, STATS_VIEW_FIELDING_LEADERS},
    {"Sortable Stats", 1, STATS_VIEW_SORTABLE},
};
// The main tab above these rows is missing here because its caption depends on the menu's length;
// stats_menu_entries adds it just before them.
constexpr STATS_MENU_ENTRY TEAM_ENTRIES[] = {
    {"Team Batting Statistics", 1, STATS_VIEW_TEAM_BATTING},
    {"Team Pitching Statistics", 1, STATS_VIEW_TEAM_PITCHING},
    {"Team Fielding Statistics", 1, STATS_VIEW_TEAM_FIELDING},
    {"Team Finances", 1, STATS_VIEW_TEAM_FINANCES},
};

// Gives null without a database, so callers need one null test for both cases.
LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

// Any number but 1 and 2 reads as all players, the same fallback create_sortable_stats_view uses
// for the query.
const char* qualifier_caption(int32_t qualifier)
{
    switch (qualifier) {
    case 1: return "Qualify: Batting Qualifiers";
    case 2: return "Qualify: Pitching Qualifiers";
    default: return "Qualify: All Players";
    }
}

}  // namespace

// A main tab must come directly before its sub tabs, because stats_tab_list takes the run of sub
// tabs after it as its own. The short menu has 9 + 1 + 4 = 14 rows, and the accuracy row makes the
// long one 15.
std::vector<STATS_MENU_ENTRY> stats_menu_entries(const LEAGUE& league, bool developer_tools)
{
    const bool long_menu = league.historical_league != 0 || developer_tools;
    std::vector<STATS_MENU_ENTRY> entries(std::begin(PLAYER_ENTRIES), std::end(PLAYER_ENTRIES));
    entries.push_back({long_menu ? "Team Statistics" : "Team Statistics & Info", 0, STATS_VIEW_TEAM_BATTING});
    entries.insert(entries.end(), std::begin(TEAM_ENTRIES), std::end(TEAM_ENTRIES));
    if (long_menu)
        entries.push_back({"Historical Simulation Accuracy", 0, STATS_VIEW_ACCURACY});
    return entries;
}

// Has to agree with the cases of build_view: a view listed here without a case there would get a
// tab that opens an empty frame.
bool stats_view_is_built(int32_t view)
{
    switch (view) {
    case STATS_VIEW_BATTING_LEADERS:
    case STATS_VIEW_PITCHING_LEADERS:
    case STATS_VIEW_HOT_AND_COLD:
    case STATS_VIEW_STREAKS:
    case STATS_VIEW_PROJECTED_BATTING:
    case STATS_VIEW_PROJECTED_PITCHING:
    case STATS_VIEW_FIELDING_LEADERS:
    case STATS_VIEW_SORTABLE:
    case STATS_VIEW_TEAM_BATTING:
    case STATS_VIEW_TEAM_PITCHING:
    case STATS_VIEW_TEAM_FIELDING:
    case STATS_VIEW_TEAM_FINANCES:
    case STATS_VIEW_ACCURACY: return true;
    default: return false;
    }
}

// Refills the vector, so pointers into its earlier contents are no longer valid after the call.
int32_t stats_tab_list(const LEAGUE& league, bool developer_tools, std::vector<PANEL_TAB>* tabs)
{
    tabs->clear();
    const std::vector<STATS_MENU_ENTRY> entries = stats_menu_entries(league, developer_tools);
    for (size_t i = 0; i < entries.size(); ++i) {
        const STATS_MENU_ENTRY& entry = entries[i];
        if (entry.sub_tab) {
            if (!stats_view_is_built(entry.id))
                continue;
        } else {
            // A main tab is offered when its own view or one of its sub
            // tabs can be shown; it opens the first of them that can.
            int32_t first_built = stats_view_is_built(entry.id) ? entry.id : 0;
            bool has_sub_tabs = false;
            // The scan stops at the next main tab, so sub tabs of a later group do not count.
            for (size_t k = i + 1; k < entries.size() && entries[k].sub_tab; ++k) {
                has_sub_tabs = true;
                if (stats_view_is_built(entries[k].id)) {
                    // Keeps the first hit. "Player Statistics" has the id of the batting leaders,
                    // so it already starts at 1 and later sub tabs do not change it.
                    first_built = first_built ? first_built : entries[k].id;
                }
            }
            if (!first_built || (!has_sub_tabs && !stats_view_is_built(entry.id)))
                continue;
            PANEL_TAB tab{};
            set_panel_tab(&tab, entry.caption, 0, first_built);
            tabs->push_back(tab);
            continue;
        }
        PANEL_TAB tab{};
        set_panel_tab(&tab, entry.caption, 1, entry.id);
        tabs->push_back(tab);
    }
    return int32_t(tabs->size());
}

// Opens a view on the program's current league and takes over that league's level for the
// statistics; if the league is not found, the level stays as it was.
LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(int32_t chosen_view) : PAGE_BASE(LEAGUE_STATS_PAGE_ID)
{
    league_id = current_league_id;
    view = chosen_view;
    tab_id = view;
    if (const LEAGUE* league = find_league(current_league_id))
        local_user.stats_level = league->league_level;
}

LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_STATS_PAGE_ID)
{
    // A link that cannot be read whole leaves the batting leaders.
    league_id = -1;
    view = STATS_VIEW_BATTING_LEADERS;
    // The defaults above must be set before this call, since read_link leaves untouched whatever
    // it could not read.
    read_link(link);
    // Copied after the reading, so that the tab follows the link's view.
    tab_id = view;
}

// The players listed are not owned by the page; it just lets go of them.
LEAGUE_STATS_PAGE::~LEAGUE_STATS_PAGE()
{
    players.remove_all();
}

// Reads the league, then the view, in the order write_to_page_link writes them; the two must
// change together. If the view cannot be read, the league already taken from the link stays, but
// the current league is not changed.
void LEAGUE_STATS_PAGE::read_link(PAGE_LINK* link)
{
    int32_t read_league = -1;
    if (!link || !read_long(link, &read_league)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read user id from page link");
        return;
    }
    league_id = read_league;
    int32_t read_view = 0;
    if (!read_long(link, &read_view)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return;
    }
    // An unknown view is kept (it builds the frame alone); only a league
    // that exists becomes the current one, so a stale link never leaves
    // the program pointing at nothing.
    view = read_view;
    if (find_league(league_id))
        current_league_id = league_id;
}

// The two failures differ: without the league id the program is ended through fatal_error_exit,
// while a missing view is reported and returned as false.
bool LEAGUE_STATS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, league_id))
        fatal_error_exit("LEAGUE_STATS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, view)) {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return false;
    }
    return true;
}

int32_t LEAGUE_STATS_PAGE::monitor()
{
    return monitor_with_help(view);
}

// Looks the league up by id on each call instead of keeping a pointer, so the result can be null
// and the view builders have to test it.
LEAGUE* LEAGUE_STATS_PAGE::shown_league() const
{
    return find_league(league_id);
}

void LEAGUE_STATS_PAGE::create_page()
{
    // Cleared before the first early return, so that a failed build leaves null pointers rather
    // than widgets of an earlier one; handle_page and the views test panel_frame.
    panel_frame = nullptr;
    scope_menu = players_menu = position_menu = nullptr;
    qualifier_menu = rookies_menu = nullptr;
    player_list_panel = nullptr;
    players.remove_all();
    LEAGUE* league = DATABASE::take_current_league(current_database);
    if (!league)
        return;
    // The league found here replaces the one from the constructor or the link. It must be stored
    // before build_view, whose builders reach the league through shown_league.
    league_id = league->league_id;
    if (!build_frame(league))
        return;
    if (!build_title(league))
        return;
    build_view();
}

bool LEAGUE_STATS_PAGE::build_frame(LEAGUE* league)
{
    // The tabs go into a member, not a local, because the layout receives a bare pointer to them;
    // the member lives as long as the page.
    const int32_t count = stats_tab_list(*league, gs_developer_tools, &tabs);
    panel_frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                    .tabs = tabs.data(),
                                    .tab_count = count,
                                    .selected_id = view,
                                    .options = uint8_t(view == STATS_VIEW_SORTABLE ? PANEL_FRAME_HOLDER : 0),
                                    .code = STATS_CODE_TAB});
    if (!panel_frame)
        fatal_error_exit("GAME_PAGE::create_page - unable to create panel frame");
    add_to_area(panel_frame, true);
    return true;
}

bool LEAGUE_STATS_PAGE::build_title(LEAGUE* league)
{
    // The title is set first without a picture. Where the league has a logo and the upper area
    // exists, it is set again with the logo; otherwise the plain title stands and the build still
    // succeeds.
    const std::string title = std::string(league->name.c_str()) + " Stats";
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("LEAGUE_STATS_PAGE::create_page - unable to set title");
        return false;
    }
    if (IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   nullptr);
    return true;
}

void LEAGUE_STATS_PAGE::build_view()
{
    // Season and projected boards share their builders and differ in the flag alone.
    switch (view) {
    case STATS_VIEW_BATTING_LEADERS: create_batting_leaders_view(false); break;
    case STATS_VIEW_PITCHING_LEADERS: create_pitching_leaders_view(false); break;
    case STATS_VIEW_HOT_AND_COLD: create_hot_cold_view(); break;
    case STATS_VIEW_STREAKS: create_streaks_view(); break;
    case STATS_VIEW_PROJECTED_BATTING: create_batting_leaders_view(true); break;
    case STATS_VIEW_PROJECTED_PITCHING: create_pitching_leaders_view(true); break;
    case STATS_VIEW_FIELDING_LEADERS: create_fielding_leaders_view(); break;
    case STATS_VIEW_SORTABLE: create_sortable_stats_view(shown_league()); break;
    case STATS_VIEW_TEAM_BATTING: create_team_batting_view(); break;
    case STATS_VIEW_TEAM_PITCHING: create_team_pitching_view(); break;
    case STATS_VIEW_TEAM_FIELDING: create_team_fielding_view(); break;
    case STATS_VIEW_TEAM_FINANCES: create_team_finances_view(); break;
    case STATS_VIEW_ACCURACY: create_accuracy_view(); break;
    default: break;  // an unknown view shows the frame alone
    }
}

void LEAGUE_STATS_PAGE::create_sortable_stats_view(LEAGUE* league)
{
    if (!league)
        return;
    // The stored choice is checked again here, since it also indexes the caption and the query;
    // anything outside 0 to 2 counts as all players.
    const int32_t qualifier = local_user.stats_qualifier >= 0 && local_user.stats_qualifier <= 2
                                  ? local_user.stats_qualifier
                                  : 0;
    league->get_qualified_players(&players, qualifier, local_user.stats_rookies_only != 0, -1);
    const WM_MANAGER* holder = panel_frame->content;
    // Right and bottom are the last pixels inside, hence the - 1: a holder at x 10 with a content
    // width of 1000 gives 10 to 1009. If the panel cannot be made, the failure is logged and the
    // menus are still built, so the page stays usable.
    player_list_panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(holder->x), clamp16(holder->y), clamp16(holder->x + panel_frame->get_content_width() - 1),
        clamp16(holder->y + panel_frame->get_content_height() - 1), PLAYER_LIST_LEAGUE_STATS, players, panel_frame,
        0, 0);
    if (player_list_panel)
        panel_frame->add_child(player_list_panel, false);
    else
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");

    struct ITEM {
        const char* text;
        int32_t value;
    };
    // The values are what handle_page stores in stats_qualifier and what qualifier_caption reads
    // back, so all three must agree.
    const ITEM qualifier_items[] = {{"All Players", 0},
                                    {"Batting Qualifiers (3.1 PA per team game)", 1},
                                    {"Pitching Qualifiers (1 IP per team game)", 2}};
    const ITEM rookie_items[] = {{"All Players", 0}, {"Only Rookies", 1}};
    // Makes one toolbar menu. Each item reports to the page with the menu's code and its own
    // value, which arrive in handle_page as code and value.
    auto add_menu = [&](const char* caption, int32_t code, const ITEM* items, int32_t count) -> WM_MENU* {
        auto* menu = make_widget<WM_MENU>(
            nullptr, WM_MENU_LAYOUT{.rect = {0, 0, SORTABLE_MENU_WIDTH, SORTABLE_MENU_HEIGHT}, .caption = caption});
        if (!menu)
            fatal_error_exit("DATABASE_INFO_PAGE::create_page - unable to create tools menu");
        for (int32_t i = 0; i < count; ++i)
            menu->popup->add_item(&page_event_callback, widget_code(code), items[i].value, false, items[i].text);
        menu->position_popup();
        panel_frame->add_toolbar_button(menu);
        return menu;
    };
    qualifier_menu = add_menu(qualifier_caption(qualifier), STATS_CODE_QUALIFIER, qualifier_items, 3);
    rookies_menu = add_menu(local_user.stats_rookies_only ? "Players: Only Rookies" : "Players: All",
                            STATS_CODE_ROOKIES, rookie_items, 2);
    // Done once, after both menus are on the toolbar.
    panel_frame->arrange_toolbar();
}

// Tab choices are told by the sending object, menu choices by their code. Accepted menu choices
// change local_user and return a rebuild; unknown codes and values return WM_RESULT_NONE and
// change nothing.
int32_t LEAGUE_STATS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (panel_frame && object == panel_frame) {
        // The position filter does not carry over to another tab; the sub-league and players
        // filters do.
        local_user.leaders_position = 0;
        // The frame's selected id is a view number, because stats_tab_list gives each tab a view
        // as its id.
        if (!open_page<LEAGUE_STATS_PAGE>(panel_frame->selected_id))
            fatal_error_exit("PLAYER_PAGE::handle_page - unable to create PLAYER page");
        return WM_RESULT_SWITCH;
    }
    switch (code) {
    case STATS_CODE_QUALIFIER:
        // Refused before storing, so a stray value causes no rebuild.
        if (value < 0 || value > 2)
            return WM_RESULT_NONE;
        local_user.stats_qualifier = value;
        return WM_RESULT_REBUILD_PAGE;
    case STATS_CODE_ROOKIES:
        local_user.stats_rookies_only = value == 1 ? 1 : 0;
        return WM_RESULT_REBUILD_PAGE;
    // Leaves the switch for the decoding below, where the value alone says which filter is meant.
    case STATS_CODE_VIEW_MENU: break;
    default: return WM_RESULT_NONE;
    }
    // The ranges must stay apart, as the first match wins. Value 3 gives scope -1, "Combined", and
    // 42 gives index 2, the third sub-league. Value 7 names no scope, comes back as -2 and goes on
    // to become staff 1; 12 becomes players kind 2 and 25 position 5.
    if (const int32_t scope = scope_of_item_value(value); scope >= -1) {
        local_user.leaders_scope = scope;
    } else if (value >= 6 && value <= 8) {
        local_user.team_pitching_staff = value - 6;
    } else if (value >= 10 && value <= 13) {
        local_user.leaders_players = value - 10;
    } else if (value >= 20 && value <= 30) {
        local_user.leaders_position = value - 20;
    } else {
        return WM_RESULT_NONE;
    }
    return WM_RESULT_REBUILD_PAGE;
}

namespace {

PAGE_BASE* stats_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) LEAGUE_STATS_PAGE(link);
}
// The first argument is the view; with none the batting leaders open. Further arguments are
// ignored, and a failed allocation gives null.
PAGE_BASE* stats_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) LEAGUE_STATS_PAGE(count > 0 ? arguments[0] : int32_t(STATS_VIEW_BATTING_LEADERS));
}

}  // namespace

// Has to run before the factory can make this page, by link or by arguments; both makers are
// registered under the same page id.
void register_league_stats_page()
{
    register_page_class(LEAGUE_STATS_PAGE_ID, &stats_page_from_link);
    register_page_constructor(LEAGUE_STATS_PAGE_ID, &stats_page_from_arguments);
}
