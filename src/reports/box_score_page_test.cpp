/*
 * Checks per-game report output against a small league that the test kit builds. One test walks
 * the schedule, matches finished games to their box-score files, makes their log pages, and then
 * moves the world's date day by day to build the games tables. The other two look at details
 * inside a games table: the score's link, and the starters of a club with two games. The table
 * builders leave their HTML in the global g_report_box_text, so a result has to be used or copied
 * before the next build.
 */
#include "reports/box_score_page.h"
#include "reports/testing/report_test_kit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database_lookups.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "reports/game_log_page.h"
#include "reports/game_page_links.h"
#include "reports/games_tables.h"
#include "reports/page_frame.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the page's bytes unchanged, which the search for the byte 0xFB below relies
// on. A file that cannot be opened gives an empty string, so the failure shows in the caller's
// searches.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pages of twenty days of a small league: every box score, game log and
// games table is well-formed, its links lead somewhere, and the seeded names
// are escaped.
TEST(ReportLeague, EveryGamePageOfTwentyDaysIsValidAndEscaped)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    WORLD* world = kit->database->world;
    stub_report_tree_targets(kit->html(), *kit->database);
    int32_t played = 0, pages = 0, logs = 0;
    std::string all_box_scores;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        // Only games that pass here count as played, the number that pages and logs must both
        // reach after the loop.
        if (!game || game->deleted || !game->played)
            continue;
        ++played;
        const fs::path page = kit->box_scores() / ("game_box_" + std::to_string(game->game_id) + ".html");
        // A missing page is not reported at this point; it leaves pages short of played, and the
        // comparison after the loop fails.
        if (!fs::exists(page))
            continue;
        ++pages;
        EXPECT_EQ(game->box_score_saved, 1);
        EXPECT_TRUE(check_report_page(page));
        const std::string text = read_file(page);
        // The subtitle under the match title names the game; the scoreboard
        // below it does not repeat it.
        const std::string game_id = "Game ID: " + std::to_string(game->game_id) + " - ";
        // Starting one byte past the first match keeps the second search from finding it again. If
        // there was no match, first + 1 wraps to 0 and the whole page is searched.
        const size_t first = text.find(game_id);
        EXPECT_NE(first, std::string::npos) << page;
        EXPECT_EQ(text.find("Game ID", first + 1), std::string::npos) << page << " names its game twice";
        // The pages are joined because a club's name needs to appear on some page, not on each
        // one.
        all_box_scores += text;
        const std::string log = make_game_log_page(game->game_id);
        if (!log.empty()) {
            ++logs;
            EXPECT_TRUE(check_report_page(kit->html() / "game_logs" / log));
        }
    }
    // Two teams make one game, so a day on which all play has TEAMS / 2 games: eight teams over
    // twenty days would give 4 * 20 = 80.
    EXPECT_EQ(played, SMALL_REPORT_LEAGUE::TEAMS / 2 * SMALL_REPORT_LEAGUE::DAYS);
    EXPECT_EQ(pages, played) << "every finished game writes its box score";
    EXPECT_EQ(logs, played) << "every game's log becomes a page";
    // The hex escape ends at the "n", which is no hex digit, so this name holds the single byte
    // 0xFB and must reach the page as that byte, not as an entity.
    for (const char* escaped : {"Ash &amp; Vale", "Brindle &lt;North&gt;", "Corby &quot;Reds&quot;", "D\xFBnmore"})
        EXPECT_NE(all_box_scores.find(escaped), std::string::npos) << escaped;
    for (const char* raw : {"Ash & Vale", "<North>", "\"Reds\""})
        EXPECT_EQ(all_box_scores.find(raw), std::string::npos) << raw;

    // The games tables of every day, each on a page of the league folder.
    const CALENDAR_DATE last = world->current_date;
    CALENDAR_DATE day;
    day.set_date(4, 2013, 1);
    int32_t tables = 0;
    // The loop runs one day past the last game day, whose games are then yesterday's. With 20
    // days, today's table is filled for d 0 to 19 and yesterday's for d 1 to 20, which makes 40.
    for (int32_t d = 0; d <= SMALL_REPORT_LEAGUE::DAYS; ++d, day.add_days(1)) {
        world->current_date = day;
        for (bool today : {true, false}) {
            if (today)
                get_todays_games_table(kit->league->league_id);
            else
                get_yesterdays_games_table(kit->league->league_id);
            if (g_report_box_text.is_empty())
                continue;
            ++tables;
            // The page goes into a folder beside box_scores because the table's links are
            // relative, such as "../box_scores/game_box_812.html".
            const fs::path page = kit->html() / "leagues" / ("games_" + std::to_string(d) + (today ? "_t" : "_y") + ".html");
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before it is checked.
            std::ofstream(page, std::ios::binary)
                << "<html><head><title>t</title></head><body>" << g_report_box_text.c_str() << "</body></html>";
            EXPECT_TRUE(check_report_page(page));
        }
    }
    world->current_date = last;
    EXPECT_EQ(tables, 2 * SMALL_REPORT_LEAGUE::DAYS) << "a table of today and of yesterday for each game day";
}

TEST(GamesTables, TheResultLinksTheBoxScore)
{
    GAME_PAGES_IN_RUN run;
    run.add(GAME_PAGE::BOX_SCORE, 812);
    set_game_pages_in_run(&run);
    EXPECT_EQ(games_table_result_anchor(812, 3, 5),
              "<a href=\"../box_scores/game_box_812.html\" style=\"font-size:12px; font-weight:bold;\">3-5</a>");
    // A box score the run does not take (a farm game, a game before the
    // days uploaded) leaves the score as text.
    EXPECT_EQ(games_table_result_anchor(813, 3, 5), "3-5");
    // The setter was given the address of a local, so the pointer is cleared before run goes out
    // of scope.
    set_game_pages_in_run(nullptr);
    EXPECT_EQ(games_table_pitcher_text(nullptr, 1, true), "");
}

// A club with two games today lists the next two starters of its rotation,
// and building the table again gives the same pair.
TEST(ReportLeague, ADoubleheaderShowsTheRotationsNextTwoStarters)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    WORLD* world = kit->database->world;
    TEAM* team = kit->database->get_team(1);
    ASSERT_NE(team, nullptr);
    for (uint16_t time : {1305, 1905}) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = kit->league->league_id;
        game->away_team = team->team_id;
        game->home_team = 2;
        game->day = world->current_date.day;
        game->month = world->current_date.month;
        game->year = world->current_date.year;
        game->time = time;
        world->add_scheduled_game(game);
    }
    const int32_t first = team->get_probable_starter(0);
    const int32_t second = team->get_probable_starter(1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    // The first starter, scripted: a right-hander whose only line of the
    // season is 12-7 with 72 earned runs in 190 innings (3.41).
    PLAYER* scripted = kit->database->get_player(first);
    ASSERT_NE(scripted, nullptr);
    scripted->set_first_name(kit->database, "John");
    scripted->set_last_name(kit->database, "Smith");
    scripted->throws = 1;
    // Moving the player's existing lines to another year leaves the line added below as his only
    // one for this season.
    for (int32_t i = 0; i < scripted->pitching_lines.count; ++i)
        static_cast<BASIC_PITCHING_STATS*>(scripted->pitching_lines.get(i))->year = 1900;
    auto* line = new BASIC_PITCHING_STATS;
    line->year = int16_t(get_league_season_year(kit->league->league_id));
    line->league_id = kit->league->league_id;
    line->team_id = team->team_id;
    line->level_id = 1;
    line->split_id = 1;
    // These give the expected text: 72 earned runs * 9 / 190 innings = 3.4105, shown as 3.41.
    line->w = 12;
    line->l = 7;
    line->ip = 190;
    line->er = 72;
    scripted->pitching_lines.add(line);
    get_todays_games_table(kit->league->league_id);
    // Copied, because the second build below writes to the same global.
    const std::string table = g_report_box_text.c_str();
    EXPECT_NE(table.find("RHP J.Smith (12-7, 3.41 ERA)"), std::string::npos) << table;
    const size_t first_link = table.find("player_" + std::to_string(first) + ".html");
    const size_t second_link = table.find("player_" + std::to_string(second) + ".html");
    // Only the second link needs an assertion: a missing first link would be npos, the largest
    // value, and fail the order check.
    ASSERT_NE(second_link, std::string::npos);
    EXPECT_LT(first_link, second_link);
    // Building a table must not move the rotation on, or this second one would name other
    // starters.
    get_todays_games_table(kit->league->league_id);
    EXPECT_EQ(table, g_report_box_text.c_str());
}

}  // namespace
