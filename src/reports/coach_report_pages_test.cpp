/*
 * Checks the coach and manager pages by writing them into a small test league's report tree and
 * searching the resulting files. The first test covers the two text helpers alone. The second
 * builds a coach and a manager with two awkward names and walks through their states in order:
 * with a team, without one, retired, merely unemployed. It ends with unknown ids and with a write
 * cut short by a file size limit. Each rewrite replaces the file of the step before, so the order
 * of the steps matters.
 */
#include "reports/coach_report_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "reports/testing/report_test_kit.h"

namespace {

namespace fs = std::filesystem;

TEST(CoachReport, PostseasonAndTeamStatusTexts)
{
    EXPECT_STREQ(coach_report_postseason_text(false, false), "-");
    EXPECT_STREQ(coach_report_postseason_text(true, false), "Made Playoffs");
    EXPECT_STREQ(coach_report_postseason_text(true, true), "Won Championship") << "the title beats the playoffs";
    // Exactly level with the leader gives a dash, while any distance is printed with one decimal.
    EXPECT_EQ(coach_report_team_status(10, 5, 10.0 / 15, 0.0), "10-5, .667, - GB");
    EXPECT_EQ(coach_report_team_status(5, 10, 5.0 / 15, 2.5), "5-10, .333, 2.5 GB");
}

// Makes a fixed 2009 season of 90 wins and 72 losses in 162 games, with only the team, league and
// playoff flags left to the caller. The list receives the raw pointer, so the caller must not
// delete the season.
TEAM_HISTORY* add_season(PTRARRAY* seasons, int32_t team_id, int32_t league_id, bool playoffs, bool title)
{
    auto* season = new TEAM_HISTORY(team_id);
    season->year = 2009;
    season->league_id = league_id;
    season->g = 162;
    season->w = 90;
    season->l = 72;
    season->pct = 90.0 / 162;
    season->pos = 2;
    season->made_playoffs = playoffs;
    season->won_playoffs = title;
    season->person_role = STAFF_JOB_MANAGER;
    seasons->add(season);
    return season;
}

TEST(ReportLeague, CoachAndManagerPages)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* database = kit->database;
    stub_report_tree_targets(kit->html(), *database);
    TEAM* team = database->get_team(kit->league->get_sub_league(0) ? 1 : 1);
    ASSERT_TRUE(team);

    auto* coach = new COACH();
    // The name holds three characters that HTML must escape. Its quote also tells the two paths
    // apart: it stays a quote in the title and turns into an apostrophe in the header.
    coach->set_first_name(database, "Abe <&\"");
    coach->set_last_name(database, "Quill");
    coach->team_id = team->team_id;
    coach->league_id = team->league_id;
    coach->occupation = STAFF_JOB_MANAGER;
    coach->position = COACH_ROLE_MANAGER;
    coach->teach_hitting = 150;
    coach->contract_years = 3;
    // The first season has both flags and the second only the playoffs. Each text must therefore
    // appear exactly once below, which also shows that a title hides the playoffs text.
    add_season(&coach->team_histories, team->team_id, team->league_id, true, true);
    add_season(&coach->team_histories, team->team_id, team->league_id, true, false);
    database->set_coach(coach);
    ASSERT_GT(coach->id, 0);
    // The file name contains the id, so the path can be put together only after the coach is in
    // the database.
    const fs::path coach_file = kit->html() / "coaches" / ("coach_" + std::to_string(coach->id) + ".html");

    bool written = false;
    EXPECT_EQ(std::string(make_coach_report_page(coach->id, &written).c_str()),
              "coach_" + std::to_string(coach->id) + ".html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(coach_file));
    std::string page = read_report_page(coach_file);
    EXPECT_NE(page.find("Coach Report for Abe &lt;&amp;&quot; Quill"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"coach_name\">Abe &lt;&amp;&#39; Quill"), std::string::npos)
        << "the header's full name has the quote as an apostrophe";
    EXPECT_EQ(count_in_page(page, "Won Championship"), 1u);
    EXPECT_EQ(count_in_page(page, "Made Playoffs"), 1u);
    EXPECT_NE(page.find("3 Years"), std::string::npos);
    // The expected text comes from the same helper as the page's, so this checks that the team's
    // record reaches the header, not how it is formatted.
    EXPECT_NE(page.find(coach_report_team_status(team->standing.w, team->standing.l, team->standing.pct,
                                                 team->standing.gb)),
              std::string::npos)
        << "a coach with a team shows its record";
    EXPECT_NE(page.find("Manager"), std::string::npos);

    // The league goes as well as the team, so the page has to be written without either. The file
    // is the same one as before, now overwritten.
    coach->team_id = 0;
    coach->league_id = 0;
    make_coach_report_page(coach->id, &written);
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(coach_file));
    EXPECT_EQ(read_report_page(coach_file).find(" GB"), std::string::npos) << "no team, no team status";

    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name(database, "Mo <&\"");
    manager->set_last_name(database, "Vance");
    // The manager has no team, which is the only state in which the page shows that he is retired.
    manager->retired = 1;
    add_season(&manager->job_history, team->team_id, team->league_id, false, false);
    database->add_human_manager(manager);
    ASSERT_GT(manager->id, 0);
    const fs::path manager_file =
        kit->html() / "coaches" / ("human_manager_" + std::to_string(manager->id) + ".html");
    EXPECT_EQ(std::string(make_human_manager_report_page(manager->id, &written).c_str()),
              "human_manager_" + std::to_string(manager->id) + ".html");
    ASSERT_TRUE(written);
    EXPECT_TRUE(check_report_page(manager_file));
    page = read_report_page(manager_file);
    EXPECT_NE(page.find("Manager Report for Mo &lt;&amp;&quot; Vance"), std::string::npos);
    EXPECT_NE(page.find("General Manager"), std::string::npos);
    EXPECT_NE(page.find("Retired"), std::string::npos);
    manager->retired = 0;
    make_human_manager_report_page(manager->id, &written);
    EXPECT_EQ(read_report_page(manager_file).find("Retired"), std::string::npos) << "unemployed, not retired";

    // An unknown id still gives back a file name, so the flag and the missing file are what show
    // the failure.
    EXPECT_STREQ(make_coach_report_page(99999, &written).c_str(), "coach_99999.html");
    EXPECT_FALSE(written);
    EXPECT_FALSE(fs::exists(kit->html() / "coaches" / "coach_99999.html"));
    make_human_manager_report_page(0, &written);
    EXPECT_FALSE(written);

    const int result = run_with_file_size_limit(64, [&] {
        // Starts as true, so the result can be 0 only if the maker itself reports the failed
        // write.
        bool whole = true;
        make_coach_report_page(coach->id, &whole);
        return whole ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "a failed write is reported";
}

}  // namespace
