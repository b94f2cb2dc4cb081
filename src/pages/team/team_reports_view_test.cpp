// The team screen's Reports tab and its neighbours: which report a code
// shows, which the chooser offers, the scout chooser of the ratings
// reports and who may be chosen, the development report's rows by source,
// time frame and filter, and the international complex's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/staff/scouting_report.h"
#include "pages/team/team_development_report.h"
#include "pages/team/team_international_text.h"
#include "pages/team/team_page.h"
#include "pages/team/team_reports_view.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamReportsView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        saved_scout = shown_scout;
        current_league_id = 1;
        register_team_pages();
        league = database->get_league(1);
        league->rules_financials = 1;
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
        database->world->current_date.set_date(6, 2027, 15);
        director = add_coach(database->coaches.count + 1, "Hal", "Moreau", montreal, COACH_ROLE_SCOUT);
        montreal->head_scout = director->id;
        rival_scout = add_coach(database->coaches.count + 1, "Ivo", "Brandt", denver, COACH_ROLE_SCOUT);
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        shown_scout = saved_scout;
        CONTENT_PAGE_BENCH::TearDown();
    }
    TEAM_PAGE* open(TEAM* team, int32_t report)
    {
        team_screen_selections.selected_team_report = report;
        auto* page = new TEAM_PAGE(team->team_id, TEAM_TAB_REPORTS, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    static WM_MENU* header_menu(const TEAM_PAGE* page, const std::string& caption)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && caption == menu->get_text())
                return menu;
        return nullptr;
    }
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> items;
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                items.push_back(item->get_text());
        return items;
    }
    // A scouting line of the source on the day, as a pitcher with that
    // velocity and number of pitches.
    static void report(PLAYER* player, int32_t source, const CALENDAR_DATE& day, uint8_t velocity, uint8_t pitches)
    {
        auto* line = new COMPRESSED_SCOUTING_REPORT();
        line->team_id = source;
        line->date = day;
        line->position = 11;
        line->level = 1;
        line->velocity = velocity;
        line->pitch_count = pitches;
        line->newest_pitch = 1;
        player->compressed_scouting_reports.add(line);
    }
    CALENDAR_DATE days_ago(int32_t n) const
    {
        CALENDAR_DATE day = database->world->current_date;
        day.subtract_days(n);
        return day;
    }

    LEAGUE* league = nullptr;
    COACH* director = nullptr;
    COACH* rival_scout = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    int32_t saved_scout = -1;
};

TEST_F(TeamReportsView, ACodeOutsideTheReportsShowsBattingStats)
{
    const struct {
        int32_t stored, shown;
    } cases[] = {{31, 31}, {37, 37}, {51, 51}, {30, 31}, {52, 31}, {60, 31}, {-1, 31}, {0, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(shown_team_report(c.stored), c.shown) << c.stored;

    // A link's report the view cannot show is put back to the first.
    open(montreal, 60);
    EXPECT_EQ(team_screen_selections.selected_team_report, 31);
}

// The chooser fits the team: prospects only for a club without parent, the
// farm system only with affiliates, the money reports only with finances,
// report 45 only by a link.
TEST_F(TeamReportsView, TheChooserOffersWhatTheTeamHas)
{
    denver->parent_team_id = montreal->team_id;
    montreal->add_affiliate(denver->team_id, false);
    const std::vector<std::string> all = {"DUZ Home",
                                          "Leaders",
                                          "Player Batting Stats",
                                          "Player Pitching Stats",
                                          "Player Fielding Stats",
                                          "Player Ratings",
                                          "Player Potential Ratings",
                                          "Positional Strength Overview",
                                          "Player Development Report",
                                          "Top Prospects",
                                          "Minor League System",
                                          "Roster",
                                          "Financial Report",
                                          "Player Salaries",
                                          "Personnel",
                                          "News Log",
                                          "Major Transactions",
                                          "All Transactions",
                                          "Injury Log",
                                          "Schedule"};
    EXPECT_EQ(items_of(header_menu(open(montreal, 31), "Select Report")), all);

    struct CASE {
        TEAM* team;
        bool financials;
        std::vector<std::string> missing;
    };
    const CASE cases[] = {
        {denver, true, {"Top Prospects", "Minor League System"}},
        {montreal, false, {"Financial Report", "Player Salaries"}},
    };
    for (const CASE& c : cases) {
        league->rules_financials = c.financials ? 1 : 0;
        std::vector<std::string> expected;
        for (const std::string& item : all)
            if (std::find(c.missing.begin(), c.missing.end(), item) == c.missing.end())
                expected.push_back(item);
        EXPECT_EQ(items_of(header_menu(open(c.team, 31), "Select Report")), expected) << c.team->name.c_str();
    }
    EXPECT_FALSE(team_report_offered(*montreal, TEAM_REPORT_SHOWN_ONLY_BY_LINK));
}

// "Select Scout" comes with the ratings reports only: the agency, then the
// user's scouting director.
TEST_F(TeamReportsView, TheScoutChooserComesWithTheRatingsReports)
{
    for (int32_t report : {31, 34, 35, 36, 49}) {
        const WM_MENU* scouts = header_menu(open(montreal, report), "Select Scout");
        if (report == 34 || report == 36)
            EXPECT_EQ(items_of(scouts), (std::vector<std::string>{"DUVA Scouting Association ",
                                                                   "Hal Moreau (Scouting Director)"}))
                << report;
        else
            EXPECT_EQ(scouts, nullptr) << report;
    }
}

// The scout's code carries the coach: the user's own director is taken,
// another organisation's scout is not, the agency always.
TEST_F(TeamReportsView, OnlyAScoutTheUserMayReadThroughIsChosen)
{
    TEAM_PAGE* page = open(montreal, 34);
    shown_scout = -1;
    page->handle_page(nullptr, TEAM_CODE_REPORT_SCOUT_BASE + director->id, 0);
    EXPECT_EQ(shown_scout, director->id);
    page->handle_page(nullptr, TEAM_CODE_REPORT_SCOUT_BASE + rival_scout->id, 0);
    EXPECT_EQ(shown_scout, director->id) << "another club's scout";
    page->handle_page(nullptr, TEAM_CODE_REPORT_SCOUT_LAST, 0);
    EXPECT_EQ(shown_scout, director->id) << "a coach id that names nobody";
    page->handle_page(nullptr, TEAM_CODE_SHOWN_SCOUT, -1);
    EXPECT_EQ(shown_scout, -1);

    // A report's code chooses it on the Reports tab; the farm system's
    // button opens a new page on that report.
    page->handle_page(nullptr, 49, 0);
    EXPECT_EQ(team_screen_selections.selected_team_report, 49);
    EXPECT_EQ(page->tab_item_id, TEAM_TAB_REPORTS);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_MINOR_LEAGUE_SYSTEM_REPORT, 0), WM_RESULT_SWITCH);
    EXPECT_EQ(team_screen_selections.selected_team_report, 47);
}

TEST_F(TeamReportsView, TimeFramesReachBackFromToday)
{
    PLAYER* pitcher = add_player(database->players.count + 1, "Yan", "Roy", montreal, 1);
    report(pitcher, 0, days_ago(1200), 5, 3);
    report(pitcher, 0, days_ago(729), 6, 3);
    report(pitcher, 0, days_ago(93), 7, 3);
    report(pitcher, 0, days_ago(92), 8, 3);
    report(pitcher, 0, days_ago(0), 9, 3);
    const std::vector<PLAYER*> players{pitcher};
    const struct {
        int32_t frame;
        size_t rows;
    } cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 4}, {7, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(collect_development_rows(players, 0, database->world->current_date, c.frame, false).size(), c.rows)
            << "time frame " << c.frame;
    EXPECT_EQ(scouting_time_frame_days(0), 93);
    EXPECT_EQ(scouting_time_frame_days(2), 730);
}

// Each report is compared with the same source's one before it: a first
// report gives no row, the agency is never compared with the club's scouts,
// and "Important Reports" needs more than one change.
TEST_F(TeamReportsView, ReportsAreComparedWithinTheirSource)
{
    PLAYER* pitcher = add_player(database->players.count + 1, "Yan", "Roy", montreal, 1);
    report(pitcher, montreal->team_id, days_ago(10), 5, 3);  // the club's first
    report(pitcher, 0, days_ago(8), 5, 3);                    // the agency's first
    report(pitcher, montreal->team_id, days_ago(6), 7, 3);   // one change
    report(pitcher, 0, days_ago(4), 9, 4);                    // two changes
    const std::vector<PLAYER*> players{pitcher};
    const CALENDAR_DATE& today = database->world->current_date;
    struct CASE {
        int32_t source;
        bool important;
        std::vector<int32_t> ages_of_rows;  // days ago of each row's report
    };
    const CASE cases[] = {
        {0, false, {4}},
        {0, true, {4}},
        {montreal->team_id, false, {6}},
        {montreal->team_id, true, {}},
        {denver->team_id, false, {}},
    };
    for (const CASE& c : cases) {
        std::vector<int32_t> ages;
        for (const DEVELOPMENT_REPORT_ROW& row : collect_development_rows(players, c.source, today, 0, c.important))
            ages.push_back(today.days_since(row.report->date));
        EXPECT_EQ(ages, c.ages_of_rows) << "source " << c.source << (c.important ? " important" : "");
    }

    // On the page: the club's scouts filed only a one-change report, which
    // "Important Reports" leaves out.
    montreal->add_player_to_active_roster(pitcher);
    database->world->settings.complete_scouting = 1;
    auto grid_rows = [](const TEAM_PAGE* page) {
        std::vector<std::string> rows;
        const WM_SCREEN_OBJECT* content = page->frame->content;
        for (int32_t i = 0; i < content->children.count(); ++i)
            if (const auto* grid = dynamic_cast<const WM_GRID*>(content->children.at(i)))
                for (const std::string& row : rows_of(grid))
                    rows.push_back(row);
        return rows;
    };
    TEAM_PAGE* page = open(montreal, 37);
    // The recent pages name the report, not the tab.
    const PAGE_LINK* recent = app_count_recent_page_links() > 0 ? app_get_recent_page_link(0) : nullptr;
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(std::string(recent->get_title()), std::string(montreal->abbr.c_str()) + " Player Development Report");
    for (int32_t filter : {0, 1}) {
        page->selected_scout = 1;
        page->scouting_report_filter = filter;
        page->request_refresh();
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        const std::vector<std::string> rows = grid_rows(page);
        ASSERT_FALSE(rows.empty());
        if (filter == 0) {
            EXPECT_EQ(rows, (std::vector<std::string>{"NOTHING TO REPORT."}));
        } else {
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0], std::string(get_date_text(days_ago(6), 18)) + "|Age|Lev|Pos|Report");
            EXPECT_EQ(rows[1].rfind("Yan Roy|0|", 0), 0u) << rows[1];
        }
    }
}

TEST_F(TeamReportsView, TheComplexTextSaysWhereItsPlayersGo)
{
    league->intl_complex_limit = 35;
    const std::string alone = international_complex_text(*montreal, *league);
    EXPECT_NE(alone.find("promoted to your reserve roster prior"), std::string::npos);
    EXPECT_NE(alone.find("of the Montr\xE9" "al Lynx organization"), std::string::npos);
    EXPECT_NE(alone.find("international complex is 35,"), std::string::npos);
    EXPECT_EQ(alone.find('%'), std::string::npos);

    denver->parent_team_id = montreal->team_id;
    montreal->add_affiliate(denver->team_id, false);
    EXPECT_NE(international_complex_text(*montreal, *league)
                  .find("promoted to your lowest minor league team (Denver Peaks) prior"),
              std::string::npos);

    // A name written as a link stays plain text: no tag reaches the view.
    denver->nickname.set("<Peaks:player#5>");
    const std::string linked = international_complex_text(*montreal, *league);
    EXPECT_EQ(linked.find('<'), std::string::npos);
    EXPECT_NE(linked.find("players of the Montr\xE9" "al Lynx organization"), std::string::npos);
}

}  // namespace
