/*
 * Checks the game log page as a short string. The fixture replaces the templates with bare ones
 * that print their tokens between marks, so the expected page reads as the sequence of blocks
 * written. SetUp builds a league, two teams and a game with folders for logs and pages; make_page
 * writes a log for that game, builds the page and reads it back.
 */
#include "reports/game_log_page.h"
#include "reports/templates_test_support.h"

#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// A scheduled game of two clubs, its text log in the league's text folder
// and bare line templates, so the page reads as the sequence of lines.
class GameLogPage : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        TEMPLATES_FOLDER_TEST::SetUp();
        write_basic_templates();
        write("game_log_page_start.tpl", "S[%TITLE]|");
        write("game_log_page_end.tpl", "|E");
        write("game_log_line_title.tpl", "T<[%TITLE1]|[%TITLE2]>");
        // Class, title and text stand between bars, so an empty place shows a token that was left
        // unset or set to nothing.
        write("game_log_line_normal.tpl", "N<[%CLASS]|[%TITLE]|[%TEXT]>");
        write("game_log_line_footer.tpl", "F<[%TEXT]>");
        database = make_current_test_database("GameLogPage.lg");
        LEAGUE* league = new LEAGUE;
        league->league_id = 1;
        database->world->leagues.add(league);
        // The game below refers to the teams by the ids 1 and 2, so the away team has to be added
        // first. The ampersand in its name shows whether the page title is escaped.
        for (const char* name : {"Away & Co", "Home"}) {
            TEAM* team = new TEAM(name, name, "");
            team->league_id = 1;
            database->add_team(team);
        }
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->away_team = 1;
        game->home_team = 2;
        game->day = 7;
        game->month = 4;
        game->year = 2014;
        database->world->add_scheduled_game(game);
        // Read after the game has been added to the world, as the names of log and page are built
        // from it.
        game_id = game->game_id;
        std::filesystem::create_directories(root / "txt");
        std::filesystem::create_directories(root / "logs");
        database->league_text_folder = new FOLDER;
        ASSERT_TRUE(database->league_text_folder->set_path_if_exists((root / "txt").c_str()));
        database->game_logs_folder = new FOLDER;
        ASSERT_TRUE(database->game_logs_folder->set_path_if_exists((root / "logs").c_str()));
    }
    void TearDown() override
    {
        delete database;
        // The global must not go on pointing at the database just deleted.
        current_database = nullptr;
        TEMPLATES_FOLDER_TEST::TearDown();
    }
    // For logs that can be opened. A missing log gives an empty name, so that case calls
    // make_game_log_page directly.
    std::string make_page(const std::string& log)
    {
        write("txt/log_" + std::to_string(game_id) + ".txt", log);
        const std::string name = make_game_log_page(game_id);
        EXPECT_EQ(name, "log_" + std::to_string(game_id) + ".html");
        return read(root / "logs" / name);
    }

    DATABASE* database = nullptr;
    int32_t game_id = 0;
};

TEST_F(GameLogPage, LinesBecomeTitlesShadedBlocksAndFooters)
{
    // The last three lines before the second title must leave no trace: an unknown kind, a line of
    // five characters, and one with a blank where the tab belongs.
    const std::string page = make_page(
        "[%T]\tTop of the 1st - Visitors 0, Home 0\n"
        "[%N]\tbefore any block\n"
        "[%B]\tBatter one\n"
        "[%N]\ta\n[%N]\tb\n[%N]\tc\n"
        "[%B]\tBatter two\n"
        "[%B]\tBatter three\n"
        "[%F]\tInning over\n"
        "[%X]\tan unknown kind\n"
        "short\n"
        "[%N] no tab\n"
        "[%T]\tBottom of the 1st - Home batting\n"
        "[%B]\tBatter four\n");
    // Batter one and Batter three have class g and Batter two has none. Batter four has it again
    // because the title restarts the shading; plain alternation would have left it without.
    EXPECT_EQ(page,
              "SAway &amp; Co vs Home|"
              "T<TOP OF THE 1ST|Visitors 0, Home 0>"
              "N<||before any block>"
              "N<g|Batter one|a<br>b<br>c>"
              "N<|Batter two|>"
              "N<g|Batter three|>"
              "F<Inning over>"
              "T<BOTTOM OF THE 1ST|Home batting>"
              "N<g|Batter four|>"
              "|E");
}

TEST_F(GameLogPage, TheNarrationsMarkupStaysAndStrayCharactersAreEscaped)
{
    // The bold left open in the third line is closed at that line's end, so it does not run on
    // into the fourth, though both stand in one block.
    const std::string page = make_page(
        "[%B]\tBatting: <a href=\"../players/player_3.html\">J. O&#39;Neil</a>\n"
        "[%N]\t<b>SINGLE</b> for Smith & Sons <c>\n"
        "[%N]\tan open <b>bold\n"
        "[%N]\ta stray </i> close\n");
    // Dropping the stray closing tag leaves the blanks on either side of it, hence the two in a
    // row before "close".
    EXPECT_EQ(page,
              "SAway &amp; Co vs Home|"
              "N<g|Batting: <a href=\"../players/player_3.html\">J. O&#39;Neil</a>|"
              "<b>SINGLE</b> for Smith &amp; Sons &lt;c><br>an open <b>bold</b><br>a stray  close>"
              "|E");
}

TEST_F(GameLogPage, TitlesSplitAtTheirFirstDash)
{
    struct CASE {
        const char* text;
        bool split;
        const char* title1;
        const char* title2;
    };
    // The second case shows that later dashes stay in the second part. The third has a dash only
    // as its first character, where the search does not look.
    const CASE cases[] = {
        {"Top of the 1st - Visitors 0, Home 0", true, "TOP OF THE 1ST", "Visitors 0, Home 0"},
        {"Game over - 5-3 - final", true, "GAME OVER", "5-3 - final"},
        {"-Leading dash only", false, "", ""},
        {"No dash at all", false, "", ""},
    };
    for (const CASE& c : cases) {
        std::string title1, title2;
        EXPECT_EQ(split_game_log_title(c.text, &title1, &title2), c.split) << c.text;
        EXPECT_EQ(title1, c.title1);
        EXPECT_EQ(title2, c.title2);
    }
}

TEST_F(GameLogPage, WithoutALogThereIsNoPageAndAnUnknownGameWritesNone)
{
    // SetUp writes no log, so there is nothing to open and the name comes back empty.
    EXPECT_EQ(make_game_log_page(game_id), "");
    // Here the log exists but the world has no game 999: the name is returned, yet no page is
    // created.
    write("txt/log_999.txt", "[%B]\tx\n");
    EXPECT_EQ(make_game_log_page(999), "log_999.html");
    EXPECT_FALSE(std::filesystem::exists(root / "logs" / "log_999.html"));
    // One bar comes from the page start and one from the page end, with nothing in between.
    EXPECT_EQ(make_page(""), "SAway &amp; Co vs Home||E") << "an empty log has head and footer only";
}

}  // namespace
