/*
 * Runs the league's standings page from its construction to its commands. Either constructor
 * settles the view and the date; create_page then takes the current league and builds the frame
 * first, because the title, the date controls and the views all use it. The global
 * current_league_id, not the page's own league_id, decides which league is drawn. A command stores
 * its choice in the page or in local_user and asks for a refresh, while a tab opens a new page.
 * The functions at the end give the page factory its ways of making these pages.
 */
#include "pages/league/league_standings_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/world/real_time_day.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/league/league_standings_views.h"
#include "pages/league/sim_page.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// One row of the tab table. The caption, sub_tab and id go to the frame as they stand; the two
// flags only decide in standings_tab_list whether the row is left out.
struct TAB_ENTRY {
    const char* caption;
    uint8_t sub_tab;
    int32_t id;
    bool playoffs_only;
    bool wild_cards_only;
};

// The longest list; the others leave out its playoff or wild-card entries.
constexpr TAB_ENTRY TAB_ENTRIES[STANDINGS_TAB_LIST_MAX] = {
    {"Playoffs", 0, STANDINGS_VIEW_PLAYOFF_COVERAGE, true, false},
    {"Playoff Coverage", 1, STANDINGS_VIEW_PLAYOFF_COVERAGE, true, false},
    {"Playoff Tree", 1, STANDINGS_VIEW_PLAYOFF_TREE, true, false},
    {"Standings", 0, STANDINGS_VIEW_DIVISIONS, false, false},
    {"Wild Cards", 0, STANDINGS_VIEW_WILD_CARDS, false, true},
    {"By Subleague", 0, STANDINGS_VIEW_BY_SUBLEAGUE, false, false},
    {"Expanded Standings", 0, STANDINGS_VIEW_EXPANDED, false, false},
};

constexpr int16_t DATE_SELECTOR_WIDTH = 260;
constexpr int16_t DATE_SELECTOR_HEIGHT = 20;
constexpr int32_t DATE_STYLE_TITLE = 8;
constexpr int32_t LOGO_SIZE = 150;

// The offseason counts as well, so the playoff views stay on offer after the last playoff game.
// Disabled playoffs win over either state.
bool in_playoff_phase(const LEAGUE& league)
{
    return !league.playoffs_disabled &&
           (league.league_state == LEAGUE_STATE_PLAYOFFS || league.league_state == LEAGUE_STATE_OFFSEASON);
}

// Without a database or a world this gives a default-constructed date, so a page can be
// constructed before a world is loaded.
CALENDAR_DATE world_date()
{
    const DATABASE* database = current_database;
    return database && database->world ? database->world->current_date : CALENDAR_DATE();
}

LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

// A date a link or a selector hands over is taken only when it names a
// real day.
bool is_real_day(const CALENDAR_DATE& date)
{
    // The month is checked before the days are looked up: && stops at the first failure, so
    // get_days_in_month is not asked about month 0 or 13. April 31 passes the month check and
    // fails on 31 > 30.
    return date.month >= 1 && date.month <= 12 && date.year > 0 && date.day >= 1 &&
           date.day <= get_days_in_month(date.year, date.month);
}

}  // namespace

int32_t default_standings_view(const LEAGUE* league)
{
    return league && in_playoff_phase(*league) ? STANDINGS_VIEW_PLAYOFF_COVERAGE : STANDINGS_VIEW_DIVISIONS;
}

int32_t standings_tab_list(const LEAGUE& league, PANEL_TAB* tabs)
{
    // The array must have room for STANDINGS_TAB_LIST_MAX tabs; entries from the returned count on
    // are left untouched. In a regular season with two wild cards the three playoff rows drop out
    // and the count is 4.
    const bool playoffs = in_playoff_phase(league);
    // Wild cards need playoffs to lead to, so a league with two wild cards and its playoffs
    // disabled gets no "Wild Cards" tab.
    const bool wild_cards = league.playoff_wildcards > 0 && !league.playoffs_disabled;
    int32_t count = 0;
    for (const TAB_ENTRY& entry : TAB_ENTRIES) {
        if ((entry.playoffs_only && !playoffs) || (entry.wild_cards_only && !wild_cards))
            continue;
        set_panel_tab(&tabs[count++], entry.caption, entry.sub_tab, entry.id);
    }
    return count;
}

LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(int32_t chosen_view) : PAGE_BASE(LEAGUE_STANDINGS_PAGE_ID)
{
    league_id = current_league_id;
    // A view other than STANDINGS_VIEW_CHOOSE is taken unchecked: 9 stays 9, and build_view then
    // draws nothing inside the frame. Only the default looks at the league, and a missing one
    // gives the division standings.
    view = chosen_view != STANDINGS_VIEW_CHOOSE ? chosen_view : default_standings_view(find_league(league_id));
    tab_id = view;
    date = world_date();
}

LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_STANDINGS_PAGE_ID)
{
    // Replaces the member's initial 1, so a link without a readable league leaves -1 rather than
    // an id that could be a real league's.
    league_id = -1;
    date = world_date();
    // Has to come before tab_id is set, because it may replace the view.
    read_link(link);
    tab_id = view;
}

void LEAGUE_STANDINGS_PAGE::read_link(PAGE_LINK* link)
{
    int32_t read_league = -1;
    if (!link || !read_long(link, &read_league)) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE - unable to read user id from page link");
        return;
    }
    // Kept even when no such league exists. That does no harm to the drawing, since
    // take_current_league overwrites it when the page is built.
    league_id = read_league;
    // A link that ends after its league returns here, before current_league_id is switched, even
    // if that league exists.
    if (!read_long(link, &view))
        return;
    // A link cut short keeps the defaults of what it lacks.
    int32_t values[4] = {series_index, series_round, record_span, team_compare};
    // Stops at the first value that cannot be read. A link holding 7, 2, 3, 1 gives league 7, view
    // 2, series index 3 and round 1, while record_span and team_compare keep their initial -1 and
    // 0.
    for (int32_t& value : values)
        if (!read_long(link, &value))
            break;
    // The order must match write_to_page_link: the index comes before its round, although the
    // class declares them the other way round.
    series_index = values[0];
    series_round = values[1];
    record_span = values[2];
    team_compare = values[3];
    // Only a league that exists becomes the current one: a stale link must
    // not leave the program pointing at nothing.
    if (find_league(league_id))
        current_league_id = league_id;
}

bool LEAGUE_STANDINGS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The league and the view are the least a link must hold. The results of the later writes are
    // ignored, because read_link accepts a link that ends early.
    if (!link || !write_long(link, league_id) || !write_long(link, view))
        return false;
    write_long(link, series_index);
    write_long(link, series_round);
    write_long(link, record_span);
    write_long(link, team_compare);
    return true;
}

int32_t LEAGUE_STANDINGS_PAGE::monitor()
{
    return monitor_with_help(0);
}

LEAGUE* LEAGUE_STANDINGS_PAGE::take_current_league()
{
    // Remembered first, because the call below can itself change current_league_id to the main
    // league's; the comparison afterwards is how the fallback is noticed.
    const int32_t wanted = current_league_id;
    // A stale current league (a league deleted since) falls back to the
    // main league rather than ending the program.
    LEAGUE* league = DATABASE::take_current_league(current_database);
    if (league && league->league_id != wanted)
        add_to_log_file("LEAGUE_STANDINGS_PAGE::create_page", "invalid league ID: the main league is shown", true);
    league_id = league ? league->league_id : wanted;
    return league;
}

void LEAGUE_STANDINGS_PAGE::create_page()
{
    // The same page can be built more than once. Clearing both pointers keeps a build that stops
    // early, or one without a date selector, from leaving handle_page with the previous build's
    // objects.
    frame = nullptr;
    date_selector = nullptr;
    LEAGUE* league = take_current_league();
    if (!league) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
        return;
    }
    // While the flag is set, each build moves the page to the world's present date; a day picked
    // in the selector clears it and so survives the rebuild.
    if (date_is_today)
        date = world_date();
    mark_playoff_teams(league, true);
    calculate_standings(league);
    if (!build_frame(league))
        return;
    if (!build_title(league))
        return;
    build_date_controls(league);
    build_view(league);
    calculate_standings(league);
}

bool LEAGUE_STANDINGS_PAGE::build_frame(LEAGUE* league)
{
    // The tabs go into a member rather than a local array because build_title searches them again
    // for the caption.
    const int32_t count = standings_tab_list(*league, tabs);
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = tabs,
                                                               .tab_count = count,
                                                               .selected_id = view,
                                                               .code = STANDINGS_CODE_TAB});
    if (!frame)
        return false;
    add_to_area(frame, true);
    return true;
}

bool LEAGUE_STANDINGS_PAGE::build_title(LEAGUE* league)
{
    const char* caption = "";
    // The whole array is searched, not just the filled part; an unfilled entry is passed over by
    // its empty caption. In the playoffs, id 2 finds "Playoffs" here and the next loop replaces it
    // with "Playoff Coverage". The tree's id 3 belongs to a sub tab alone, so only the next loop
    // finds it.
    for (const PANEL_TAB& tab : tabs)
        if (tab.id == frame->selected_id && tab.caption[0] != '\0' && !tab.sub_tab) {
            caption = tab.caption;
            break;
        }
    // A sub tab's own caption names the view better than its main tab's.
    for (const PANEL_TAB& tab : tabs)
        if (tab.id == frame->selected_id && tab.sub_tab) {
            caption = tab.caption;
            break;
        }
    const std::string history = std::string(league->abbr.c_str()) + " " + caption;
    KELM_STRING main_title(history.c_str());
    main_title.to_upper();
    // The world's date, not the date of the standings: picking an earlier day leaves this line as
    // it is.
    const KELM_STRING sub_title = get_date_string(world_date(), DATE_STYLE_TITLE);
    if (!set_title(main_title.c_str(), sub_title.c_str(), history.c_str())) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return false;
    }
    // Sets the same texts a second time, now with the logo. Without a logo or an upper area the
    // plain title set above stays.
    if (IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(main_title.c_str(), sub_title.c_str(), TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET,
                                   nullptr, logo, nullptr, nullptr);
    return true;
}

void LEAGUE_STANDINGS_PAGE::build_date_controls(LEAGUE* league)
{
    // The comparison relies on the order of the league states: those before the regular season,
    // such as spring training, show no date. date_selector then stays null, which handle_page
    // checks for.
    if (view != STANDINGS_VIEW_DIVISIONS || league->league_state < LEAGUE_STATE_REGULAR_SEASON)
        return;
    // The two years are counted from the date shown, not from the world's: 2030 passes 2029 and
    // 2080, and a build after another year is picked counts from that year.
    date_selector = new (std::nothrow)
        DATE_SELECTOR(&page_event_callback, widget_code(STANDINGS_CODE_DATE), STANDINGS_CODE_DATE,
                      DATE_SELECTOR_WIDTH, DATE_SELECTOR_HEIGHT, date, int16_t(date.year - 1),
                      int16_t(date.year + 50), "PANEL_FRAME");
    if (date_selector)
        frame->add_header_object(date_selector);
    if (auto* label = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.style = STYLE_VERDANA_WHITE, .text = " | Date of Standings:"}))
        frame->add_header_object(label);
}

void LEAGUE_STANDINGS_PAGE::build_view(LEAGUE* league)
{
    switch (view) {
    case STANDINGS_VIEW_DIVISIONS: build_standings_view(*this, *league); break;
    case STANDINGS_VIEW_PLAYOFF_COVERAGE: build_playoff_coverage_view(*this, *league); break;
    case STANDINGS_VIEW_PLAYOFF_TREE: build_playoff_tree_view(*this, *league); break;
    case STANDINGS_VIEW_BY_SUBLEAGUE: build_by_subleague_view(*this, *league); break;
    case STANDINGS_VIEW_EXPANDED: build_expanded_standings_view(*this, *league); break;
    case STANDINGS_VIEW_WILD_CARDS: build_wild_card_view(*this, *league); break;
    default: break;  // an unknown view shows the frame alone
    }
}

int32_t LEAGUE_STANDINGS_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // The senders are compared before the codes, so a tab or a date is handled whatever code
    // arrives with it. The new page starts with its own series choices, and if it cannot be opened
    // this one simply stays.
    if (frame && object == frame) {
        return open_page<LEAGUE_STANDINGS_PAGE>(frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    }
    if (date_selector && object == date_selector) {
        // An impossible day falls back to the world's date, which also sets date_is_today below,
        // so the page follows the calendar again.
        date = is_real_day(date_selector->date) ? date_selector->date : world_date();
        date_is_today = date.equals(world_date()) ? 1 : 0;
        return WM_RESULT_REBUILD_PAGE;
    }
    switch (code) {
    case STANDINGS_CODE_SHOW_LEADERBOARDS:
        // The cast gives null for a missing sender or one of another kind, and the option then
        // keeps its value. It lives in local_user, so it outlasts the page.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            local_user.standings_page_option = box->is_checked() ? 1 : 0;
        request_refresh();
        return WM_RESULT_NONE;
    case STANDINGS_CODE_SERIES_ROUND:
        series_round = value;
        // An index chosen in the old round would mean nothing in the new one; -1 leaves the choice
        // open.
        series_index = -1;
        request_refresh();
        return WM_RESULT_NONE;
    case STANDINGS_CODE_TEAM_COMPARE:
    case STANDINGS_CODE_RECORD_SPAN:
        // Both list boxes are read through their selected_value; the value argument is not used
        // for them.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            (code == STANDINGS_CODE_TEAM_COMPARE ? team_compare : record_span) = list->selected_value;
        request_refresh();
        return WM_RESULT_NONE;
    case STANDINGS_CODE_SERIES_INDEX:
        series_index = value;
        request_refresh();
        return WM_RESULT_NONE;
    case STANDINGS_CODE_BOX_SCORE: return open_box_score(value);
    default: break;
    }
    return WM_RESULT_NONE;
}

namespace {

PAGE_BASE* standings_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) LEAGUE_STANDINGS_PAGE(link);
}
// An empty argument list asks the constructor to choose the view. Like the other factories here,
// it returns null when memory runs out.
PAGE_BASE* standings_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) LEAGUE_STANDINGS_PAGE(count > 0 ? arguments[0] : STANDINGS_VIEW_CHOOSE);
}
PAGE_BASE* schedule_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) LEAGUE_SCHEDULE_PAGE(link);
}
PAGE_BASE* schedule_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow) LEAGUE_SCHEDULE_PAGE(count > 0 ? arguments[0] : SCHEDULE_VIEW_SCORES);
}

}  // namespace

// Each of the two pages is registered twice, once for links and once for arguments; a page missing
// from one list could not be opened that way. It must run before the first page is opened through
// the factory.
void register_league_pages()
{
    register_page_class(LEAGUE_STANDINGS_PAGE_ID, &standings_page_from_link);
    register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, &standings_page_from_arguments);
    register_page_class(LEAGUE_SCHEDULE_PAGE_ID, &schedule_page_from_link);
    register_page_constructor(LEAGUE_SCHEDULE_PAGE_ID, &schedule_page_from_arguments);
    set_live_schedule_refresh(&refresh_live_schedule_page);
    register_sim_page();
    register_league_home_page();
    register_league_history_page();
    register_league_news_page();
}
