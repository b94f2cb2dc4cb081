/*
 * Builds a small world by hand, writes the scoreboard page and reads the HTML back. The fixture
 * swaps many templates for empty or one-line marker ones, so a box becomes a short string that can
 * be compared exactly; the last test returns to the installed templates and checks the real markup
 * and links. The tests share the fixture's two scheduled games and its one running GAME and change
 * their fields before a page is written, so an expectation on a page depends on the state set just
 * above it.
 */
#include "reports/real_time_sim_page.h"
#include "reports/templates_test_support.h"
#include "reports/testing/report_test_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// A broadcast league of one sub-league with a finished 12-inning game and a
// game in its 10th inning today; the boxes' templates show only what the
// tests look at.
class RealTimeSimPage : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        // The base goes first because root, used below, comes from it. The empty templates follow
        // write_basic_templates so that they replace a basic one of the same name.
        TEMPLATES_FOLDER_TEST::SetUp();
        write_basic_templates();
        for (const char* name :
             {"rts_league_top.tpl", "rts_scoring_updates.tpl", "rts_scoring_updates_line.tpl", "rts_scoring_updates_text.tpl",
              "rts_scoring_updates_text_bold.tpl", "rts_scoring_updates_team_link.tpl",
              "rts_scoring_updates_team_link_bold.tpl", "rts_top_performers.tpl", "rts_top_performers_line.tpl",
              "rts_sub_league_title.tpl", "rts_box_line_notes.tpl", "rts_box_line_notes_bold.tpl",
              "rts_box_link_box_scores.tpl", "rts_box_link_game_log.tpl", "rts_page_bottom.tpl"})
            write(name, "");
        // The marks are plain separators: '|' parts title and interval, '#' parts the two columns
        // of a row and '~' ends a piece of output.
        write("rts_page_top.tpl", "[%TITLE]|[%INTERVAL]~");
        write("rts_page_line.tpl", "[%BOX1]#[%BOX2]~");
        write("rts_box_text.tpl", "[%TEXT]");
        // The star makes bold visible in the text: a 4 in the half being played reads "*4".
        write("rts_box_text_bold.tpl", "*[%TEXT]");
        write("rts_box_game_running.tpl",
              "R [%TITLE] [%T1]..[%T9] [%V9T1]/[%V9T2] [%BASES] [%VO] [%LINK_CLASS1][%LINK_CLASS2]");
        write("rts_box_game_finished.tpl", "F [%TITLE] [%T1]..[%T9] [%V9T2] [%LINK_CLASS1][%LINK_CLASS2]");
        database = make_current_test_database("RealTimeSimPage.lg");
        // The page folder is the test's root itself, so the pages are read back from there without
        // a subfolder.
        database->real_time_sim_folder = new FOLDER;
        ASSERT_TRUE(database->real_time_sim_folder->set_path_if_exists(root.c_str()));
        WORLD* world = database->world;
        // The arguments are month, year and day: 7 April 2014, the same day add_game gives its
        // games, which makes both of them today's.
        world->current_date.set_date(4, 2014, 7);
        world->settings.broadcast_interval = 45;
        LEAGUE* league = new LEAGUE;
        league->league_id = 1;
        league->rts_broadcast = 1;
        if (!league->get_sub_league(0))
            league->add_sub_league();
        world->leagues.add(league);
        for (const char* name : {"Away", "Home"}) {
            TEAM* team = new TEAM(name, name, "");
            team->league_id = 1;
            database->add_team(team);
        }
        finished = add_game(12);
        finished->played = 1;
        finished->runs[0] = 3;
        finished->runs[1] = 5;
        // Index 11 is the 12th inning. With 12 innings the window runs from 4 to 12, so this 2
        // must appear in the ninth column.
        finished->line_score[1][11] = 2;
        running_game = add_game(10);
        running_game->line_score[0][9] = 1;
        running_game->line_score[1][9] = 4;
        running = new GAME;
        running->scheduled_game = running_game;
        running->game_seconds = 9000;
        running->batting_side = 1;
        running->outs = 1;
        // The address of an int serves as a runner that is not null. That is enough for the bases
        // text "1_0_1", but it must never be read as a player.
        running->runner[0] = running->runner[2] = reinterpret_cast<PLAYER*>(&running_marker);
        world->games_in_progress.add(running);
    }
    void TearDown() override
    {
        // The made-up runner pointers are cleared before the deletion, so that no clean-up code
        // can follow them.
        running->runner[0] = running->runner[2] = nullptr;
        delete database;
        current_database = nullptr;
        TEMPLATES_FOLDER_TEST::TearDown();
    }
    // Adds a game of today between teams 1 and 2 of league 1. The world gets the game, and the
    // returned pointer stays usable for changing it until TearDown deletes the database.
    SCHEDULED_GAME* add_game(uint8_t innings)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->away_team = 1;
        game->home_team = 2;
        game->day = 7;
        game->month = 4;
        game->year = 2014;
        game->innings = innings;
        database->world->add_scheduled_game(game);
        return game;
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME* finished = nullptr;
    SCHEDULED_GAME* running_game = nullptr;
    GAME* running = nullptr;
    int running_marker = 0;
};

TEST_F(RealTimeSimPage, BoxesShowTheirInningWindowSituationAndTitle)
{
    // Up to nine innings the window starts at 1; after that it starts at innings minus 8, so 10
    // gives 2 and 12 gives 4.
    EXPECT_EQ(rts_first_inning(5), 1);
    EXPECT_EQ(rts_first_inning(9), 1);
    EXPECT_EQ(rts_first_inning(10), 2);
    EXPECT_EQ(rts_finished_title(9), "FINAL");
    EXPECT_EQ(rts_finished_title(12), "FINAL (12)");
    EXPECT_EQ(rts_bases_text(*running), "1_0_1");
    EXPECT_EQ(rts_running_title(*running), "Btm 10th");
    // Between halves batting_side names the side that comes up next. With the home side next it is
    // the middle of the 10th; with the away side next, the inning that just ended is the 9th,
    // although the game already counts 10.
    running->half_inning_changed = 1;
    EXPECT_EQ(rts_running_title(*running), "Mid 10th");
    running->batting_side = 0;
    EXPECT_EQ(rts_running_title(*running), "End 9th");
    running->half_inning_changed = 0;
    running->batting_side = 1;

    ASSERT_TRUE(make_real_time_sim_page(false));
    EXPECT_STREQ(rts_page_name.c_str(), "index.html");
    const std::string page = read(root / "index.html");
    EXPECT_EQ(page.find("Real Time Simulation "), 0u);
    EXPECT_NE(page.find("|45~"), std::string::npos) << page;
    // The running game in column one: innings 2 to 10, the home half being
    // played in bold; the finished one in column two.
    EXPECT_NE(page.find("R Btm 10th 2..10 1/*4 1_0_1 1 nb#F FINAL (12) 4..12 2 nb~"), std::string::npos) << page;

    // The home half is now still to come, so its cell is blank although line_score holds a 4, and
    // the box shows 3 outs although the game's own count is 1.
    running->half_inning_changed = 1;
    ASSERT_TRUE(make_real_time_sim_page(true));
    EXPECT_STREQ(rts_page_name.c_str(), "real_time_sim_2014-04-07.html");
    const std::string archive = read(root / "real_time_sim_2014-04-07.html");
    EXPECT_NE(archive.find("R Mid 10th 2..10 1/ 1_0_1 3 nb#"), std::string::npos) << archive;
}

TEST_F(RealTimeSimPage, ALeagueWithoutGamesTodayHasNoSection)
{
    // One game moves to tomorrow and the other to league 2 as well, which leaves league 1 without
    // a game today. The '#' comes from the row template, so its absence shows that no row was
    // written.
    finished->day = running_game->day = 8;
    running_game->league_id = 2;
    ASSERT_TRUE(make_real_time_sim_page(false));
    EXPECT_EQ(read(root / "index.html").find('#'), std::string::npos);
}

// With the installed templates the page is valid HTML whose links lead
// somewhere; a finished game names its pitchers of record and its home runs.
TEST_F(RealTimeSimPage, TheInstalledPageIsValidAndNamesTheHomeRuns)
{
    namespace fs = std::filesystem;
    TEMPLATES_ENGINE::set_templates_folder((fs::path(installed_data_path()) / "templates").c_str());
    // The page needs its real place one level below the tree, because its links climb with "../"
    // to folders such as players.
    const fs::path tree = root / "tree";
    fs::create_directories(tree / "real_time_sim");
    ASSERT_TRUE(database->real_time_sim_folder->set_path_if_exists((tree / "real_time_sim").c_str()));
    LEAGUE* league = database->world->get_league(1);
    league->stats_detail = 1;
    // The name holds characters that need escaping. The expected "RTS &amp; &lt;LEAGUE&gt;" also
    // fixes the order: upper case first, then escaping, or the entities themselves would be
    // upper-cased.
    league->name.set("Rts & <League>");
    PLAYER* winner = new PLAYER;
    winner->set_first_name(database, "Ann");
    winner->set_last_name(database, "O'Dell & Co");
    database->add_player(winner);
    PLAYER* hitter = new PLAYER;
    hitter->set_first_name(database, "Ben");
    hitter->set_last_name(database, "Ruth");
    database->add_player(hitter);
    // The home runs are found through the hitter's game log: game_id ties this line to the
    // finished game, and team_id 1 puts it under "HR - Away".
    auto* line = new BASIC_BATTING_STATS;
    line->game_id = finished->game_id;
    line->league_id = 1;
    line->team_id = 1;
    line->year = 2014;
    line->hr = 2;
    line->ab = 4;
    line->h = 2;
    hitter->batting_game_logs.add(line);
    finished->winning_pitcher = winner->id;
    stub_report_tree_targets(tree, *database);
    fs::create_directories(tree / "box_scores");
    // Empty box score files are enough here, since a link needs just an existing target.
    for (const SCHEDULED_GAME* game : {finished, running_game})
        std::ofstream(tree / "box_scores" / ("game_box_" + std::to_string(game->game_id) + ".html")) << "";

    ASSERT_TRUE(make_real_time_sim_page(false));
    const fs::path page = tree / "real_time_sim" / "index.html";
    EXPECT_TRUE(check_report_page(page));
    const std::string text = read(page);
    EXPECT_NE(text.find("RTS &amp; &lt;LEAGUE&gt;"), std::string::npos);
    EXPECT_NE(text.find("W: <a href=\"../players/player_" + std::to_string(winner->id) + ".html\">"), std::string::npos)
        << text;
    EXPECT_NE(text.find("HR - Away: <a href=\"../players/player_" + std::to_string(hitter->id) + ".html\">Ben Ruth</a> 2 (2)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("FINAL (12)"), std::string::npos);
}

}  // namespace
