/*
 * Runs the league history page from opening to clicks. The page starts from a saved link or from a
 * view number, and create_page then settles the league and year, builds the tabbed frame and
 * title, and lets build_view fill the frame for the view in tab_item_id. A click on a tab opens a
 * new page for that view, while a changed year or record filter is stored in the page and rebuilds
 * it. The current league is shared with the rest of the program, so the page's own league_id is
 * brought into line with it at each build.
 */
#include "pages/league/league_history_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "reports/history/history_report.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// The id is a HISTORY_VIEW value: it selects the tab in the frame, comes back as selected_id on a
// click and is what build_view switches on.
struct TAB_ENTRY {
    const char* caption;
    uint8_t sub_tab;
    int32_t id;
};

// A main tab carries the id of its first sub tab.
constexpr TAB_ENTRY TAB_ENTRIES[HISTORY_TAB_COUNT] = {
    {"History", 0, HISTORY_VIEW_REPORT},
    {"Champions", 0, HISTORY_VIEW_CHAMPIONS},
    {"Milestone Watch", 0, HISTORY_VIEW_MILESTONE_HITTERS},
    {"Hitters", 1, HISTORY_VIEW_MILESTONE_HITTERS},
    {"Pitchers", 1, HISTORY_VIEW_MILESTONE_PITCHERS},
    {"Hall of Fame", 0, HISTORY_VIEW_HALL_OF_FAME_HITTERS},
    {"Position Players", 1, HISTORY_VIEW_HALL_OF_FAME_HITTERS},
    {"Pitchers", 1, HISTORY_VIEW_HALL_OF_FAME_PITCHERS},
    {"Sortable HoF", 1, HISTORY_VIEW_SORTABLE_HALL_OF_FAME},
    {"Players", 0, HISTORY_VIEW_RECENTLY_RETIRED},
    {"Recently Retired", 1, HISTORY_VIEW_RECENTLY_RETIRED},
    {"Retired Players", 1, HISTORY_VIEW_RETIRED_PLAYERS},
    {"Retired & Active Players", 1, HISTORY_VIEW_RETIRED_AND_ACTIVE},
    {"Single Game Records", 0, HISTORY_VIEW_GAME_RECORDS},
    {"Season & Career Records", 0, HISTORY_VIEW_LEADERBOARDS},
    {"League Evolution", 0, HISTORY_VIEW_EVOLUTION},
};

// The player lists show careers from this page on.
constexpr uint8_t CAREER_SPLIT = 24;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t LEAGUE_INDEX_REPORT = 53;
constexpr int32_t LEAGUE_LEADERBOARDS_REPORT = 54;

// One table serves all pages of this kind. It has static lifetime, so the pointer handed to a
// panel frame stays valid after the page that filled it is gone.
PANEL_TAB tab_table[HISTORY_TAB_COUNT] = {};
bool tab_table_filled = false;

// Gives null both when no database is open and when the league isn't found, so callers need one
// test.
LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

bool takes_bottom_bar(int32_t view)
{
    return view == HISTORY_VIEW_RETIRED_PLAYERS || view == HISTORY_VIEW_GAME_RECORDS;
}

}  // namespace

// Before the offseason the running season isn't complete, so the year before is the latest
// finished one: with season_year 2024 that is 2023, and from the offseason on it is 2024.
int32_t default_history_year(const LEAGUE& league)
{
    return league.league_state < LEAGUE_STATE_OFFSEASON ? league.season_year - 1 : league.season_year;
}

// Takes just the view. The league is filled in by take_current_league when the page is built.
LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(int32_t tab_item) : PAGE_BASE(LEAGUE_HISTORY_PAGE_ID)
{
    tab_item_id = tab_item;
    tab_id = tab_item;
    player_list_state().list_settings.split = CAREER_SPLIT;
}

LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_HISTORY_PAGE_ID)
{
    // This value stays if the link can't be read, and it marks that no league was given.
    league_id = -1;
    read_link(link);
    // Copied after read_link, because the view is known only then, whether it came from the link
    // or from the fallback.
    tab_id = tab_item_id;
}

// The list holds pointers to players of the database, not copies made for this page.
LEAGUE_HISTORY_PAGE::~LEAGUE_HISTORY_PAGE()
{
    player_list.remove_all();
}

// The order of reads must match the writes in write_to_page_link: league, view, record scope, game
// type, year.
void LEAGUE_HISTORY_PAGE::read_link(PAGE_LINK* link)
{
    int32_t read_league = -1;
    // Without a league id there is nothing more to read, and the current league stays what it was.
    if (!link || !read_long(link, &read_league)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    league_id = read_league;
    if (!read_long(link, &tab_item_id)) {
        error_msgbox("LEAGUE_HISTORY_PAGE::LEAGUE_HISTORY_PAGE - unable to read the view from page link");
        tab_item_id = HISTORY_VIEW_REPORT;
        return;
    }
    // A link cut short keeps the defaults of what it lacks.
    int32_t values[3] = {record_scope, record_game_type, selected_year};
    // Starting the array with the members' own values is what preserves the defaults: a link that
    // ends after the scope changes the scope and leaves game type and year alone.
    for (int32_t& value : values)
        if (!read_long(link, &value))
            break;
    record_scope = values[0];
    record_game_type = values[1];
    selected_year = values[2];
    // Only a league that exists becomes the current one: a stale link must
    // not leave the program pointing at nothing.
    if (find_league(league_id))
        current_league_id = league_id;
}

// The failures are graded by what read_link can do without. A missing league id ends the program,
// a missing view is reported, and the last three go unchecked because the reader has defaults for
// them.
bool LEAGUE_HISTORY_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, league_id))
        fatal_error_exit("LEAGUE_HISTORY_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        error_msgbox("LEAGUE_HISTORY_PAGE::write_to_page_link - unable to write the view to page link");
    write_long(link, record_scope);
    write_long(link, record_game_type);
    write_long(link, selected_year);
    return true;
}

int32_t LEAGUE_HISTORY_PAGE::monitor()
{
    // The help is chosen by view, so each tab can have its own.
    return monitor_with_help(tab_item_id);
}

// Replaces the page's league_id with the current league. For a page opened from a link the two
// normally agree, since read_link has already made an existing league the current one. The result
// is null when there is no database or no main league to fall back on.
LEAGUE* LEAGUE_HISTORY_PAGE::take_current_league()
{
    league_id = current_league_id;
    if (LEAGUE* league = find_league(league_id))
        return league;
    // A stale current league (a league deleted since) falls back to the
    // main league rather than ending the program.
    LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    if (main) {
        add_to_log_file("LEAGUE_HISTORY_PAGE::create_page", "invalid league id: the main league is shown", true);
        // Both ids change together, so later clicks, which look up current_league_id, act on the
        // league that is shown.
        current_league_id = league_id = main->league_id;
    }
    return main;
}

// The steps depend on one another: the title and the default year need the league, the views need
// the frame, and the title comes before the view because the report view sets its own over it.
void LEAGUE_HISTORY_PAGE::create_page()
{
    // Cleared first, so that a build that stops early doesn't leave handle_page comparing clicks
    // with the frame of an earlier build.
    panel_frame = nullptr;
    LEAGUE* league = take_current_league();
    if (!league) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - invalid league id");
        return;
    }
    // Zero means that no year was chosen. A year from a link or picked by the user survives a
    // rebuild.
    if (selected_year == 0)
        selected_year = default_history_year(*league);
    if (!build_frame())
        return;
    if (!build_title(*league))
        return;
    build_view(*league);
    // The header and toolbar are arranged last, once the view has put its content in the frame.
    panel_frame->arrange_header_objects();
    panel_frame->arrange_toolbar();
}

bool LEAGUE_HISTORY_PAGE::build_frame()
{
    // The table is filled by the first page built and reused by later ones.
    if (!tab_table_filled) {
        for (int32_t i = 0; i < HISTORY_TAB_COUNT; ++i)
            set_panel_tab(&tab_table[i], TAB_ENTRIES[i].caption, TAB_ENTRIES[i].sub_tab, TAB_ENTRIES[i].id);
        tab_table_filled = true;
    }
    // The holder option is given for two views, Retired Players and Single Game Records; see
    // takes_bottom_bar.
    panel_frame = make_widget<PANEL_FRAME>(
        nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                    .tabs = tab_table,
                                    .tab_count = HISTORY_TAB_COUNT,
                                    .selected_id = tab_item_id,
                                    .options = uint8_t(takes_bottom_bar(tab_item_id) ? PANEL_FRAME_HOLDER : 0),
                                    .code = HISTORY_CODE_TAB});
    if (!panel_frame)
        fatal_error_exit("LEAGUE_HISTORY_PAGE::create_page - unable to create panel frame");
    add_to_area(panel_frame, true);
    return true;
}

bool LEAGUE_HISTORY_PAGE::build_title(LEAGUE& league)
{
    const std::string title = std::string(league.name.c_str()) + " History";
    if (!set_title(title.c_str(), "", title.c_str())) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        return false;
    }
    // The plain title is set above in any case. It is set a second time with the logo when the
    // league has an image and the upper area exists, so a missing logo costs nothing but the
    // picture.
    if (IMAGE* logo = league.get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo, nullptr,
                                   logo);
    return true;
}

// Main tabs share an id with their first sub tab and so need no case of their own: "Hall of Fame"
// and "Position Players" both arrive as HISTORY_VIEW_HALL_OF_FAME_HITTERS.
void LEAGUE_HISTORY_PAGE::build_view(LEAGUE& league)
{
    switch (tab_item_id) {
    case HISTORY_VIEW_REPORT:
    case HISTORY_VIEW_LEADERBOARDS: create_report_view(league); break;
    case HISTORY_VIEW_CHAMPIONS: create_champions_view(league); break;
    case HISTORY_VIEW_MILESTONE_HITTERS: create_milestone_watch_view(league, false); break;
    case HISTORY_VIEW_MILESTONE_PITCHERS: create_milestone_watch_view(league, true); break;
    case HISTORY_VIEW_HALL_OF_FAME_HITTERS: create_hall_of_fame_view(league, false); break;
    case HISTORY_VIEW_HALL_OF_FAME_PITCHERS: create_hall_of_fame_view(league, true); break;
    case HISTORY_VIEW_SORTABLE_HALL_OF_FAME:
    case HISTORY_VIEW_RETIRED_PLAYERS:
    case HISTORY_VIEW_RETIRED_AND_ACTIVE: create_player_list_view(league); break;
    case HISTORY_VIEW_GAME_RECORDS: create_single_game_records_view(league); break;
    case HISTORY_VIEW_EVOLUTION: create_league_evolution_view(league); break;
    case HISTORY_VIEW_RECENTLY_RETIRED: create_recently_retired_view(league); break;
    default: break;  // an unknown view (an old link) shows the frame alone
    }
}

// Serves the History and the Season & Career Records tabs. The report is made first, because the
// browser is opened on the page name that comes back.
void LEAGUE_HISTORY_PAGE::create_report_view(LEAGUE& league)
{
    const bool index = tab_item_id == HISTORY_VIEW_REPORT;
    const KELM_STRING page =
        index ? make_history_report(nullptr, LEAGUE_INDEX_REPORT, league.league_id, -1, -1, -1, -1, -1, 0, 0)
              : make_history_report(nullptr, LEAGUE_LEADERBOARDS_REPORT, league.league_id, 0, -1, -1, -1, 0, 0, 0);
    const FOLDER* folder = current_database ? current_database->history_folder : nullptr;
    // Without a history folder, or when the allocation fails, browser is null and the view ends
    // with the frame and the league title in place.
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, panel_frame->get_content_width(),
                                                              int16_t(panel_frame->get_content_height() - 1),
                                                              panel_frame, false, false, false, page)
                           : nullptr;
    if (!browser)
        return;
    const std::string history = std::string(NEWS_NETWORK_NAME) + " - " + page.c_str();
    // Replaces the title from build_title, so these two tabs carry the news network's name instead
    // of the league's.
    if (!set_title(NEWS_NETWORK_NAME, "", history.c_str())) {
        error_msgbox("LEAGUE_HISTORY_PAGE::create_page - unable to set title");
        // The browser has not been added to the frame at this point, so it is deleted here before
        // leaving.
        delete browser;
        return;
    }
    panel_frame->add_child(browser, true);
    browser->show(true);
}

// Three tabs share this list and differ in whom they admit. The database isn't tested here,
// because create_page gets this far only with a league found in it.
void LEAGUE_HISTORY_PAGE::create_player_list_view(LEAGUE& league)
{
    // Starts from an empty list, so a rebuild doesn't add the players a second time.
    player_list.remove_all();
    open_progress_bar_dialog("Please wait...", "Reading Players", 0, false);
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted)
            continue;
        bool listed = false;
        switch (tab_item_id) {
        // The sortable Hall of Fame takes hitters and pitchers together, and unlike hall_of_famers
        // it also asks that the player be retired.
        case HISTORY_VIEW_SORTABLE_HALL_OF_FAME:
            listed = player->retired && player->hall_of_fame && player->has_stats_in_league(league.league_id);
            break;
        // Retirement alone is enough here: the player need not have played in this league.
        case HISTORY_VIEW_RETIRED_PLAYERS: listed = bool(player->retired); break;
        // Retired & Active Players lands here, where statistics in this league are the one
        // condition.
        default: listed = player->has_stats_in_league(league.league_id); break;
        }
        if (listed)
            player_list.add(player);
    }
    close_progress_bar_dialog();
    const WM_MANAGER* holder = panel_frame->content;
    // The corners are inclusive, hence the - 1: a content area at x 10 with a width of 800 ends at
    // 809. The sums are made in wider integers and brought back to 16 bits by clamp16.
    auto* panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(holder->x), clamp16(holder->y), clamp16(holder->x + panel_frame->get_content_width() - 1),
        clamp16(holder->y + panel_frame->get_content_height() - 1), PLAYER_LIST_RETIRED, player_list, panel_frame, 0,
        0);
    if (!panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(panel, false);
}

// The return value tells the caller what to do next: switch to the page just opened, rebuild this
// one, close the popup, or nothing.
int32_t LEAGUE_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // A click on a tab arrives with the frame itself as the object, so it is caught before the
    // codes are looked at. If the new page can't be opened, this one stays.
    if (panel_frame && object == panel_frame)
        return open_page<LEAGUE_HISTORY_PAGE>(panel_frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    switch (code) {
    // The choice is kept in the page, and the rebuild runs create_page again with it. A year
    // picked here is not zero, so the default year doesn't replace it.
    case HISTORY_CODE_SELECT_YEAR:
        selected_year = value;
        return WM_RESULT_REBUILD_PAGE;
    case HISTORY_CODE_RECORD_SCOPE:
        record_scope = value;
        return WM_RESULT_REBUILD_PAGE;
    case HISTORY_CODE_RECORD_GAME_TYPE:
        // Brings the value into the range 0 to RECORD_GAME_TYPES - 1: -1 becomes 0, for example.
        record_game_type = std::clamp(value, 0, RECORD_GAME_TYPES - 1);
        return WM_RESULT_REBUILD_PAGE;
    // Nothing is erased yet. The box is given this page and the confirming code, and the next case
    // does the clearing when that code comes back.
    case HISTORY_CODE_CLEAR_RECORDS:
        show_confirm_box("Cancel", -1, this, HISTORY_CODE_CLEAR_CONFIRMED, PAGE_CODE_DISMISS, "OK", "Question",
                         "Are you sure? This will erase the entire record book!");
        return WM_RESULT_NONE;
    case HISTORY_CODE_CLEAR_CONFIRMED:
        // The league is looked up again when the answer arrives. If it is gone, nothing is
        // cleared, but the popup is still removed.
        if (LEAGUE* league = find_league(current_league_id))
            league->clear_game_record_books();
        // Other pages may be showing the same records, so marking this one alone would not be
        // enough.
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    // The four codes of the evolution list go to handle_evolution, which also needs the object, to
    // read the new date or text from it.
    case HISTORY_CODE_EVOLUTION_DATE:
    case HISTORY_CODE_EVOLUTION_TEXT:
    case HISTORY_CODE_EVOLUTION_DELETE:
    case HISTORY_CODE_EVOLUTION_ADD: return handle_evolution(object, code, value);
    default: break;
    }
    return WM_RESULT_NONE;
}

namespace {

// An allocation failure gives a null page instead of an exception. A link that can't be read still
// gives a page, with the defaults set by the constructor and read_link.
PAGE_BASE* history_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) LEAGUE_HISTORY_PAGE(link);
}
// Every caller names the view; one opened without (a bare page id) shows
// the champions, which need no report files written first.
PAGE_BASE* history_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow)
        LEAGUE_HISTORY_PAGE(count > 0 && arguments ? arguments[0] : int32_t(HISTORY_VIEW_CHAMPIONS));
}

}  // namespace

// The page has two ways in under the same id: one rebuilds it from a saved link, the other makes
// it from plain arguments, of which the first is the view.
void register_league_history_page()
{
    register_page_class(LEAGUE_HISTORY_PAGE_ID, &history_page_from_link);
    register_page_constructor(LEAGUE_HISTORY_PAGE_ID, &history_page_from_arguments);
}
