// The team screen's views that show a generated page in the game's browser:
// the Reports view with its report chooser (and, for the ratings reports,
// whose scouting view they use), the transactions log, the schedule, the
// player salaries and the team's history. Each writes its page anew from the
// live game, then places the browser over the frame's holder.

#include "pages/team/team_reports_view.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/txt_file_cache.h"
#include "reports/history/history_report.h"
#include "reports/news_file_pages.h"
#include "reports/team/team_fielding_page.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_home_page.h"
#include "reports/team/team_leaders_page.h"
#include "reports/team/team_minor_system_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_ratings_pages.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_salary_report.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_pages.h"
#include "reports/team/team_strength_page.h"
#include "reports/team/team_young_talent_page.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_selections.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// The text files the news converter turns into pages.
constexpr int32_t NEWS_MAJOR_TRANSACTIONS = 9;
// The news kinds in this group are handed as the first argument to convert_txt_news_file_to_html,
// so their values have to match what that converter expects; they are unrelated to the report
// codes 31 to 51.
constexpr int32_t NEWS_ALL_TRANSACTIONS = 10;
constexpr int32_t NEWS_LOG = 11;
constexpr int32_t NEWS_INJURIES = 12;
constexpr int32_t NEWS_DEVELOPMENT = 13;
constexpr int32_t NEWS_VIEW_MODE = 1;
constexpr int32_t SCHEDULE_WHOLE_SEASON = -1;
constexpr int32_t STATS_SET = 1;
constexpr int32_t STATS_OVERALL_SPLIT = 0;
// Stands where a coach id is otherwise passed, so it has to differ from the id of any real coach.
constexpr int32_t AGENCY = -1;
constexpr int16_t ONE[1] = {1};

// One row of the chooser. The report number doubles as the menu item's widget code, which is how a
// click comes back to report_command as the report itself. The separator flag is a request that
// build_report_menus carries forward until an offered item can take it.
struct REPORT_ITEM {
    int32_t report;
    const char* text;
    bool separator_before;
};

// The chooser's items in their order; which are offered depends on the team.
constexpr REPORT_ITEM REPORT_ITEMS[] = {
    {TEAM_REPORT_HOME, "DUZ Home", false},
    {TEAM_REPORT_LEADERS, "Leaders", true},
    {TEAM_REPORT_BATTING_STATS, "Player Batting Stats", false},
    {TEAM_REPORT_PITCHING_STATS, "Player Pitching Stats", false},
    {TEAM_REPORT_FIELDING_STATS, "Player Fielding Stats", false},
    {TEAM_REPORT_RATINGS, "Player Ratings", false},
    {TEAM_REPORT_POTENTIAL_RATINGS, "Player Potential Ratings", false},
    {TEAM_REPORT_POSITIONAL_STRENGTH, "Positional Strength Overview", false},
    {TEAM_REPORT_DEVELOPMENT, "Player Development Report", false},
    {TEAM_REPORT_TOP_PROSPECTS, "Top Prospects", false},
    {TEAM_REPORT_MINOR_LEAGUE_SYSTEM, "Minor League System", false},
    {TEAM_REPORT_ROSTER, "Roster", true},
    {TEAM_REPORT_FINANCIAL, "Financial Report", false},
    {TEAM_REPORT_PLAYER_SALARIES, "Player Salaries", false},
    {TEAM_REPORT_PERSONNEL, "Personnel", false},
    {TEAM_REPORT_NEWS_LOG, "News Log", true},
    {TEAM_REPORT_MAJOR_TRANSACTIONS, "Major Transactions", false},
    {TEAM_REPORT_ALL_TRANSACTIONS, "All Transactions", false},
    {TEAM_REPORT_INJURY_LOG, "Injury Log", false},
    {TEAM_REPORT_SCHEDULE, "Schedule", false},
};

bool league_has_financials(const TEAM& team)
{
    // A missing database or a league id that finds no league counts as a league without finances,
    // so both money reports are withheld rather than a null league being read.
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    return league && league->rules_financials;
}

// Pages made from the team's text files must see every line still queued.
KELM_STRING news_page(int32_t kind, int32_t team_id)
{
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();
    // Unlike the page writers, the converter reports no written flag here, so an empty name is the
    // one sign of failure that show_in_browser can act on.
    return convert_txt_news_file_to_html(kind, team_id, 0, 0, NEWS_VIEW_MODE);
}

// The name a team page writer hands back, or nothing when the page did not
// reach the disk (so no stale or half-written file is shown as the report).
template <typename MAKE>
KELM_STRING written_team_page(MAKE make)
{
    // Runs a page writer through a callable that takes just the two outputs, so writers with
    // different arguments share one success rule. The lambdas capture the team id, scout and other
    // arguments themselves.
    KELM_STRING name;
    // Starts false so that a writer that returns early without touching the flag counts as a
    // failure, even if it has already filled in a name.
    bool written = false;
    make(&name, &written);
    return written ? name : KELM_STRING();
}

}  // namespace

bool team_report_offered(const TEAM& team, int32_t report)
{
    switch (report) {
    // Zero and negative parent ids both mean that the club has no parent. A club whose
    // parent_team_id is another team's positive id does not get the prospects item.
    case TEAM_REPORT_TOP_PROSPECTS: return team.parent_team_id <= 0;
    case TEAM_REPORT_MINOR_LEAGUE_SYSTEM: return team.has_affiliates();
    case TEAM_REPORT_FINANCIAL:
    case TEAM_REPORT_PLAYER_SALARIES: return league_has_financials(team);
    // Code 45 lies inside the range tested by the default case, so without a case of its own it
    // would appear in the chooser.
    case TEAM_REPORT_SHOWN_ONLY_BY_LINK: return false;
    default: return report >= TEAM_REPORT_FIRST && report <= TEAM_REPORT_LAST;
    }
}

int32_t shown_team_report(int32_t report)
{
    // Both ends belong to the range: 31 and 51 stay as they are, while 30 and 52 both become 31.
    // The development log's 45 passes unchanged, which lets a link reach it although the chooser
    // does not list it.
    return report >= TEAM_REPORT_FIRST && report <= TEAM_REPORT_LAST ? report : TEAM_REPORT_FIRST;
}

bool team_report_takes_scout(int32_t report)
{
    return report == TEAM_REPORT_RATINGS || report == TEAM_REPORT_POTENTIAL_RATINGS;
}

KELM_STRING write_team_report(int32_t report, int32_t team_id, int32_t scout)
{
    // The code is normalised first, so 60 writes the batting statistics instead of falling to the
    // default. The scout reaches just the two ratings writers; for the other reports its value
    // makes no difference.
    switch (shown_team_report(report)) {
    case TEAM_REPORT_HOME:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_report(n, team_id, w); });
    case TEAM_REPORT_LEADERS:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_stats_report(n, team_id, w); });
    case TEAM_REPORT_BATTING_STATS:
        return written_team_page([&](KELM_STRING* n, bool* w) {
            make_team_batting_stats_report(n, team_id, STATS_SET, STATS_OVERALL_SPLIT, w);
        });
    case TEAM_REPORT_PITCHING_STATS:
        return written_team_page([&](KELM_STRING* n, bool* w) {
            make_team_pitching_stats_report(n, team_id, STATS_SET, STATS_OVERALL_SPLIT, w);
        });
    case TEAM_REPORT_FIELDING_STATS:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_fielding_stats_report(n, team_id, w); });
    case TEAM_REPORT_RATINGS:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_ratings_report(n, team_id, scout, w); });
    case TEAM_REPORT_POTENTIAL_RATINGS:
        return written_team_page(
            [&](KELM_STRING* n, bool* w) { make_team_potential_ratings_report(n, team_id, scout, w); });
    case TEAM_REPORT_POSITIONAL_STRENGTH:
        return written_team_page(
            [&](KELM_STRING* n, bool* w) { make_team_positional_strength_overview(n, team_id, w); });
    case TEAM_REPORT_TOP_PROSPECTS:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_top_prospects_page(n, team_id, w); });
    case TEAM_REPORT_MINOR_LEAGUE_SYSTEM:
        return written_team_page(
            [&](KELM_STRING* n, bool* w) { make_team_minor_league_system_report(n, team_id, w); });
    case TEAM_REPORT_ROSTER:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_roster_page(n, team_id, w); });
    case TEAM_REPORT_FINANCIAL:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_financial_report(n, team_id, w); });
    case TEAM_REPORT_PLAYER_SALARIES:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_player_salary_report(n, team_id, w); });
    case TEAM_REPORT_PERSONNEL:
        return written_team_page([&](KELM_STRING* n, bool* w) { make_team_personnel_page(n, team_id, w); });
    case TEAM_REPORT_NEWS_LOG: return news_page(NEWS_LOG, team_id);
    case TEAM_REPORT_MAJOR_TRANSACTIONS: return news_page(NEWS_MAJOR_TRANSACTIONS, team_id);
    case TEAM_REPORT_ALL_TRANSACTIONS: return news_page(NEWS_ALL_TRANSACTIONS, team_id);
    case TEAM_REPORT_INJURY_LOG: return news_page(NEWS_INJURIES, team_id);
    case TEAM_REPORT_SHOWN_ONLY_BY_LINK: return news_page(NEWS_DEVELOPMENT, team_id);
    case TEAM_REPORT_SCHEDULE:
        return written_team_page(
            [&](KELM_STRING* n, bool* w) { make_team_schedule_page(n, team_id, SCHEDULE_WHOLE_SEASON, w); });
    // Codes outside the range have already become 31, so what arrives here is the development
    // view's 37, the one code in the range without a case.
    default: return KELM_STRING();
    }
}

bool TEAM_PAGE::is_report_command(int32_t code)
{
    // Three separate groups: the report codes themselves, the farm system button with its own
    // code, and the scout codes, which are a base plus a coach id. report_command treats whatever
    // is not one of the last two as a report number, so codes should pass this test before they go
    // there.
    return (code >= TEAM_CODE_REPORT_FIRST && code <= TEAM_CODE_REPORT_LAST) ||
           code == TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT ||
           (code >= TEAM_CODE_REPORT_SCOUT_FIRST && code <= TEAM_CODE_REPORT_SCOUT_LAST);
}

int32_t TEAM_PAGE::report_command(int32_t code)
{
    if (code >= TEAM_CODE_REPORT_SCOUT_FIRST && code <= TEAM_CODE_REPORT_SCOUT_LAST) {
        // The same check as the scout menus of the lineup views: another
        // organisation's scout is no user's to read through.
        const int32_t scout = code - TEAM_CODE_REPORT_SCOUT_BASE;
        // A refused scout leaves both the previous choice and the drawn page untouched. The id is
        // taken from the code by subtracting the base, so a code at the top of the range may name
        // no coach at all and is turned down here as well.
        if (may_show_scout(scout)) {
            shown_scout = scout;
            request_refresh();
        }
        return WM_RESULT_NONE;
    }
    const int32_t report = code == TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT ? TEAM_REPORT_MINOR_LEAGUE_SYSTEM : code;
    // Stored before any page is opened or refreshed, because create_reports_view reads this shared
    // selection to decide what to build. For the farm system button the selection becomes 47, and
    // the newly opened page then starts on that report.
    team_screen_selections.selected_team_report = report;
    if (code == TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT)
        return open_page<TEAM_PAGE>(team_id, TEAM_TAB_REPORTS, strategy_player_id) ? WM_RESULT_SWITCH
                                                                                     : WM_RESULT_NONE;
    // Sets the tab along with the report, so a report command that arrives while another tab is
    // shown still leads to the Reports view at the next refresh.
    tab_item_id = TEAM_TAB_REPORTS;
    request_refresh();
    return WM_RESULT_NONE;
}

bool TEAM_PAGE::show_in_browser(const FOLDER* folder, const KELM_STRING& file)
{
    // An empty name is how written_team_page and the history view pass on a failed write, so both
    // failures end in the message grid below.
    if (file.length() == 0 || !folder) {
        // A page that could not be written is said so, never shown as an
        // old or empty file.
        WM_GRID* grid = create_grid_with_background(frame, 0, 0, int16_t(frame->get_content_width() - 1),
                                                    int16_t(frame->get_content_height() - 1), 0, 1, ONE,
                                                    skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                    skin_style(STYLE_TABLE_SCROLLBAR));
        if (grid) {
            frame->add_child(grid, true);
            grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "THE REPORT COULD NOT BE WRITTEN.");
        }
        return false;
    }
    // The nothrow form is what makes the null check below meaningful; plain new would throw
    // instead of returning null.
    auto* browser = new (std::nothrow) BROWSER_PANEL(*folder, int16_t(frame->get_content_width()),
                                                     int16_t(frame->get_content_height() - 1), frame, false, false,
                                                     false, file);
    if (!browser) {
        error_msgbox("TEAM_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    frame->add_child(browser, true);
    browser->show(true);
    return true;
}

void TEAM_PAGE::build_report_menus(int32_t report)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = "Select Report"});
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_reports_view - unable to create the report menu");
    // A separator that would open the list or follow a left-out item stays
    // with the next item offered.
    bool separator = false;
    // In the present table the items that ask for a separator, Leaders, Roster and News Log, are
    // offered to any team, so the flag is used at once and cleared. The carrying matters as soon
    // as such an item becomes conditional: the separator then moves to the next offered item
    // instead of vanishing with it.
    for (const REPORT_ITEM& item : REPORT_ITEMS) {
        separator = separator || item.separator_before;
        if (!team_report_offered(*team, item.report))
            continue;
        menu->popup->add_item(&page_event_callback, widget_code(item.report), 0, separator, item.text);
        separator = false;
    }
    menu->position_popup();
    frame->add_header_object(menu);
    if (!team_report_takes_scout(report))
        return;
    auto* scouts = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = "Select Scout"});
    if (!scouts || !scouts->popup)
        fatal_error_exit("TEAM_PAGE::create_reports_view - unable to create the scout menu");
    // The agency goes by a fixed code with -1 as the item's value, whereas the director's item
    // puts the coach id into the code and leaves the value 0. The two choices therefore come back
    // as different commands.
    scouts->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_SHOWN_SCOUT), AGENCY, false,
                            "DUVA Scouting Association ");
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    // The director comes from the club the user manages, not from the team on the page, so the
    // same name is offered while looking at a rival. Without a manager, a club or a director, the
    // menu holds the agency alone.
    const TEAM* own = manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
    if (const COACH* director = own ? current_database->get_coach(own->get_scouting_director()) : nullptr) {
        const std::string text = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
        scouts->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_REPORT_SCOUT_BASE + director->id), 0,
                                true, text.c_str());
    }
    scouts->position_popup();
    frame->add_header_object(scouts);
}

void TEAM_PAGE::create_reports_view()
{
    if (!team || !frame)
        return;
    // A reference, so the corrected code is written back to the shared selection: a stored 60 is
    // 31 afterwards, for later views too.
    int32_t& report = team_screen_selections.selected_team_report;
    report = shown_team_report(report);
    // Built before the development view branches off, so that view has the report chooser in its
    // header as well.
    build_report_menus(report);
    if (report == TEAM_REPORT_DEVELOPMENT) {
        create_scouting_reports_view();
        return;
    }
    // Checked again because the choice is shared and may no longer suit the current user. The
    // fallback to the agency holds for this page alone and leaves shown_scout as it was.
    const int32_t scout = may_show_scout(shown_scout) ? shown_scout : AGENCY;
    show_in_browser(current_database->html_teams_folder, write_team_report(report, team->team_id, scout));
}

void TEAM_PAGE::create_transactions_log_view()
{
    if (team && frame)
        show_in_browser(current_database->html_teams_folder, news_page(NEWS_ALL_TRANSACTIONS, team->team_id));
}

void TEAM_PAGE::create_salaries_view()
{
    if (team && frame)
        show_in_browser(current_database->html_teams_folder,
                        write_team_report(TEAM_REPORT_PLAYER_SALARIES, team->team_id, AGENCY));
}

void TEAM_PAGE::create_schedule_view()
{
    if (team && frame)
        show_in_browser(current_database->html_teams_folder,
                        write_team_report(TEAM_REPORT_SCHEDULE, team->team_id, AGENCY));
}

void TEAM_PAGE::create_team_history_view()
{
    if (!team || !frame)
        return;
    // History pages lie in a folder of their own, so this view does not go through
    // write_team_report, whose names belong to the teams folder. It applies the same rule by hand:
    // a name without the written flag is replaced by an empty one.
    bool written = false;
    KELM_STRING file = make_history_report("", HISTORY_REPORT_TEAM_INDEX, -1, -1, -1, team->team_id, -1, -1, 0, 0,
                                           &written);
    show_in_browser(current_database->history_folder, written ? file : KELM_STRING());
}
