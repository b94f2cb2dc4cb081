#include "ui/panels/report_links.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "reports/history/history_report.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "platform/startup_settings.h"
#include "ui/help/help_engine.h"
#include "ui/html/browser_location.h"
#include "ui/wm/skin_test_support.h"

namespace {

namespace fs = std::filesystem;

// A league 100 with team 12, the report tree in a fresh folder and no
// templates: the writers still name their pages.
class ReportLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        root = fs::temp_directory_path() / ("report_links_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        TEMPLATES_ENGINE::set_templates_folder((root / "templates").c_str());
        database = make_current_test_database("Links.lg");
        const std::pair<FOLDER* DATABASE::*, const char*> folders[] = {
            {&DATABASE::html_folder, "html"},
            {&DATABASE::html_teams_folder, "html/teams"},
            {&DATABASE::html_leagues_folder, "html/leagues"},
            {&DATABASE::html_players_folder, "html/players"},
            {&DATABASE::html_coaches_folder, "html/coaches"},
            {&DATABASE::box_scores_folder, "html/box_scores"},
            {&DATABASE::game_logs_folder, "html/game_logs"},
            {&DATABASE::history_folder, "html/history"},
            {&DATABASE::reports_folder, "html/reports"},
        };
        for (const auto& [member, name] : folders) {
            fs::create_directories(root / name);
            delete (database->*member);
            database->*member = new FOLDER();
            ASSERT_TRUE((database->*member)->set_path_if_exists((root / name).c_str()));
        }
        auto* league = new LEAGUE;
        league->league_id = 100;
        database->world->leagues.add(league);
        auto* team = new TEAM("Harbor", "HAR", "Gulls");
        team->team_id = 12;
        team->league_id = 100;
        database->teams.add(team);
        reset_location();
    }
    void TearDown() override
    {
        reset_location();
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        current_database = saved;
        delete database;
        fs::remove_all(root);
    }
    static void reset_location()
    {
        next_browser_folder = FOLDER();
        next_browser_file.set("");
        browser_reload_requested = false;
    }
    // The file the link points the browser at and its folder's last name;
    // "" when nothing was produced.
    std::string follow(const char* link)
    {
        reset_location();
        report_file_to_page(KELM_STRING(link));
        if (!browser_reload_requested)
            return "";
        return fs::path(next_browser_folder.path).filename().string() + "/" + next_browser_file.c_str();
    }

    fs::path root;
    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
};

// The page each kind of link regenerates, and the folder it is shown from.
TEST_F(ReportLinks, LinksNameTheirPages)
{
    const struct {
        const char* link;
        std::string shown;
    } cases[] = {
        // A team's home page, statistics and roster; a suffix without the
        // further numbers falls through to the statistics page.
        {"go('../teams/team_12.html", "teams/team_12.html"},
        {"go('../teams/team_12_stats.html", "teams/team_12_stats.html"},
        {"go('../teams/team_12_batting_stats.html", "teams/team_12_stats.html"},
        {"go('../teams/team_12_roster_page.html", "teams/team_12_roster_page.html"},
        // The statistics pages of a set and a split, and the finances.
        {"go('../teams/team_12_batting_stats_0_1.html", "teams/team_12_batting_stats_0_1.html"},
        {"go('../teams/team_12_pitching_stats_3_2.html", "teams/team_12_pitching_stats_3_2.html"},
        {"go('../teams/team_12_financial_report.html", "teams/team_12_financial_report.html"},
        // Upper case is matched after lowering.
        {"go('../TEAMS/Team_12_Roster_Page.HTML", "teams/team_12_roster_page.html"},
        // The season page although "history/team_" is in the text too.
        {"go('../history/team_year_12_2013.html",
         std::string("history/") +
             history_report_file_name("", 77, -1, -1, -1, 12, 2013, -1, 0, 0).c_str()},
        {"go('../history/league_100_players_by_letter_m.html",
         std::string("history/") +
             history_report_file_name("m", 61, 100, -1, -1, -1, -1, -1, 0, 0).c_str()},
        // History pages by the numbers of their names.
        {"go('../history/team_12_index.html",
         std::string("history/") + history_report_file_name("", 76, -1, -1, -1, 12, -1, -1, 0, 0).c_str()},
        {"go('../history/sl_division_100_1_2_2013.html",
         std::string("history/") + history_report_file_name("", 71, 100, 1, 2, -1, 2013, -1, 0, 0).c_str()},
        {"go('../history/league_100_0_3_leaderboards.html",
         std::string("history/") + history_report_file_name("", 54, 100, 0, -1, -1, -1, 3, 0, 0).c_str()},
        {"go('../history/league_100_index.html",
         std::string("history/") + history_report_file_name("", 53, 100, -1, -1, -1, -1, -1, 0, 0).c_str()},
        {"go('../leagues/league_100_home.html", "leagues/league_100_home.html"},
        {"go('../leagues/league_100_players_b.html", "leagues/league_100_players_b.html"},
        {"go('../leagues/league_100_players.html", "leagues/league_100_players.html"},
        {"go('../leagues/league_100_scores_2014_7_4.html", "leagues/league_100_scores_2014_07_04.html"},
        {"go('../leagues/league_100_scores.html", "leagues/league_100_scores.html"},
        // The grid lies among the league pages that link it.
        {"go('../leagues/league_100_schedule_grid.html", "leagues/league_100_schedule_grid.html"},
        // A free agents link without its table kind shows the first table;
        // the news network's start page lies at the root of the tree.
        {"go('../leagues/league_100_free_agents_report.html", "leagues/league_100_free_agents_report_0.html"},
        {"go('../index.html", "html/index.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(follow(c.link), c.shown) << c.link;
}

// Links that name a kind but not a page, or a page whose writer is not
// there, leave the browser where it was.
TEST_F(ReportLinks, LinksThatProduceNothing)
{
    for (const char* link : {
             // Every one of year, month and day must be at least 1.
             "go('../leagues/league_100_scores_0_4_2014.html",
             // One further number only.
             "go('../teams/team_12_batting_stats_1.html",
             // A run of digits at the very end is not a number.
             "go('../teams/team_12_batting_stats_1_0",
             // No team id; no league id.
             "go('../teams/team_x.html", "go('../leagues/league_home.html",
             // The letter becomes part of a file name: a-z only.
             "go('../leagues/league_100_players_%.html", "go('../leagues/league_100_players_..html",
             "go('../history/league_100_players_by_letter_1.html",
             // A section without a matching suffix; writers not built yet.
             "go('../history/team_12_nothing.html", "go('../teams/team_12_personnel.html",
             // Without the help system a help link goes nowhere; unknown links.
             "go('../help/help_index.html", "go('../help/helpx_draft.html", "go('../somewhere/else.html", ""}) {
        EXPECT_EQ(follow(link), "") << link;
        EXPECT_EQ(next_browser_file.length(), 0) << link;
    }
}

// A box score is shown as stored: named, never written.
TEST_F(ReportLinks, BoxScoreShownAsStored)
{
    EXPECT_EQ(follow("go('../box_scores/game_box_991.html"), "box_scores/game_box_991.html");
    EXPECT_FALSE(fs::exists(root / "html/box_scores/game_box_991.html"));
    EXPECT_EQ(follow("go('../box_scores/game_box_.html"), "");
}

// With no league loaded nothing is followed.
TEST_F(ReportLinks, NoDatabaseNoPage)
{
    current_database = nullptr;
    EXPECT_EQ(follow("go('../teams/team_12.html"), "");
    current_database = database;
}

// The help system in a scratch user folder, framing its pages with the
// installed manual frame and never going online.
class ReportHelpLinks : public ReportLinks {
protected:
    void SetUp() override
    {
        ReportLinks::SetUp();
        user = make_scratch_user_folders("report_help_links");
        ASSERT_FALSE(user.empty());
        fs::create_directories(user / "custom" / "templates");
        fs::copy_file(fs::path(installed_data_path()) / "templates" / "manual_page.tpl",
                      user / "custom" / "templates" / "manual_page.tpl");
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        kept_mode = gs_startup_settings.online_mode;
        gs_startup_settings.online_mode = 0;
        kept_engine = help_engine;
        help_engine = new HELP_ENGINE;
        help_engine->build_help_topic_table();
    }
    void TearDown() override
    {
        delete help_engine;
        help_engine = kept_engine;
        gs_startup_settings.online_mode = kept_mode;
        clear_templates();
        fs::remove_all(user);
        ReportLinks::TearDown();
    }

    fs::path user;
    HELP_ENGINE* kept_engine = nullptr;
    int16_t kept_mode = 2;
};

// Help, contents and manual links are written by the help writers into the
// help folder and shown from there; the start page stays the report set's.
TEST_F(ReportHelpLinks, HelpLinksOpenTheirHelpPages)
{
    const struct {
        const char* link;
        std::string shown;
    } cases[] = {
        // The index and the contents: topic 0; a section's contents too.
        {"go('../help/help_index.html", "help/help_index.html"},
        {"go('../help/toc.html", "help/help_index.html"},
        {"go('../help/toc_3.html", "help/help_index.html"},
        // A topic named by the link, in any case.
        {"go('../help/Help_Player_Page.Profile.html", "help/help_player_page.profile.html"},
        // The help of one game page, an extra page and a manual page.
        {"go('../help/helpb_league_home.html", "help/helpb_league_home.html"},
        {"go('../help/helpx_draft.html", "help/helpx_draft.html"},
        {"go('../help/duva-9.html", "help/toc.html"},
        {"go('../index.html", "html/index.html"},
        // A topic no table names is not built: the browser stays.
        {"go('../help/help_no_such_topic.html", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(follow(c.link), c.shown) << c.link;
        if (!c.shown.empty()) {
            EXPECT_TRUE(fs::exists(fs::path(next_browser_folder.path) / next_browser_file.c_str())) << c.link;
        }
    }
}

}  // namespace
