/*
 * Checks the scoring, selection and title rules as plain functions, then the written page itself.
 * The page tests share a fixture that takes two clubs from a small report league, splits their
 * players into pitchers and batters, and hands the run over in a SIMULATION_SERIES. A test adds
 * games first and single-game lines second, because a line copies its ids from the game. It then
 * writes the report and reads it back from simulation_report_path() to search its markup.
 */
#include "reports/simulation_report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/season/simulation_series.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// The arguments follow the order of a box score: at bats, runs, hits, home runs, runs batted in,
// walks. Ids and the game count are left alone here; give() fills them in on its own copy.
BASIC_BATTING_STATS batting(int16_t ab, int16_t r, int16_t h, uint8_t hr, int16_t rbi, int16_t bb)
{
    BASIC_BATTING_STATS line;
    line.ab = ab;
    line.r = r;
    line.h = h;
    line.hr = hr;
    line.rbi = rbi;
    line.bb = bb;
    return line;
}

// ip holds the whole innings and ipf the extra outs, so 4 and 2 mean 4 2/3 innings. r and er are
// separate arguments because the score subtracts both.
BASIC_PITCHING_STATS pitching(int16_t ip, uint8_t ipf, int16_t ha, int16_t r, int16_t er, int16_t bb, int16_t k)
{
    BASIC_PITCHING_STATS line;
    line.ip = ip;
    line.ipf = ipf;
    line.ha = ha;
    line.r = r;
    line.er = er;
    line.bb = bb;
    line.k = k;
    return line;
}

TEST(SimulationReportRules, TopPerformancesScoredAndChosen)
{
    // The score and the choice are independent: the one-hit line still scores 5 (1 - 4) + 5 + 6 +
    // 4 + 20 + 10 = 30, more than the 21 of the first line, and yet is no candidate.
    const struct {
        const char* why;
        BASIC_BATTING_STATS line;
        bool candidate;
        int16_t score;
    } batters[] = {
        // 5 (2 - 4) + 5 + 12 + 4 + 10 + 0
        {"two hits, a home run", batting(4, 1, 2, 1, 2, 0), true, 21},
        {"one hit is never a top performance", batting(4, 1, 1, 1, 4, 2), false, 30},
        {"four of four with walks", batting(4, 3, 4, 2, 5, 1), true, 5 * 0 + 15 + 24 + 8 + 25 + 5},
    };
    for (const auto& b : batters) {
        EXPECT_EQ(is_top_batting_candidate(b.line), b.candidate) << b.why;
        EXPECT_EQ(batting_performance_score(b.line), b.score) << b.why;
    }
    // The extra outs count in the score but not toward the five innings: 4 2/3 innings score 6 +
    // 12 + 42 + 2 + 8 = 70 and are refused, while five poor innings score -14 + 15 + 42 + 4 - 2 =
    // 45 and are accepted.
    const struct {
        const char* why;
        BASIC_PITCHING_STATS line;
        bool candidate;
        int16_t score;
    } pitchers[] = {
        // 2 (9 - 0 - 0 - 2) + 27 + 42 + 0 + 10 - 1
        {"a two-hit shutout", pitching(9, 0, 2, 0, 0, 1, 10), true, 92},
        {"4 2/3 innings are never a top performance", pitching(4, 2, 1, 0, 0, 0, 8), false, 2 * 3 + 12 + 42 + 2 + 8},
        {"five innings", pitching(5, 0, 6, 3, 3, 2, 4), true, 2 * -7 + 15 + 42 + 4 - 2},
    };
    for (const auto& p : pitchers) {
        EXPECT_EQ(is_top_pitching_candidate(p.line), p.candidate) << p.why;
        EXPECT_EQ(pitching_performance_score(p.line), p.score) << p.why;
    }
}

TEST(SimulationReportRules, GamesTitleNamesTheCutBeyondFiveHundred)
{
    EXPECT_EQ(simulated_games_title(0), "Simulated games");
    // Exactly 500 games still fit in the table, so the title names a cut only from 501 on.
    EXPECT_EQ(simulated_games_title(500), "Simulated games");
    EXPECT_EQ(simulated_games_title(600), "First 500 games out of 600 simulated games");
}

// A hand-made run between the small report league's first two clubs: its
// games on the schedule with their scores, and single-game lines for a few
// of the clubs' players.
class SimulationReport : public testing::Test {
protected:
    // A failed ASSERT here ends the set-up, and the test body is then not run, so the tests may
    // use both clubs and the first two players of each list without checking again.
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        ASSERT_NE(kit->database->html_temp_folder, nullptr);
        std::vector<TEAM*> clubs;
        // The loop stops at the second club found and skips empty slots and teams of other
        // leagues, so the order in the database decides which club is side 0.
        for (int32_t i = 0; i < kit->database->teams.count && clubs.size() < 2; ++i)
            if (auto* team = static_cast<TEAM*>(kit->database->teams.get(i));
                team && team->league_id == kit->league->league_id)
                clubs.push_back(team);
        ASSERT_EQ(clubs.size(), 2u);
        series.teams[0] = clubs[0];
        series.teams[1] = clubs[1];
        for (int32_t side = 0; side < 2; ++side) {
            clubs[size_t(side)]->build_active_list(true);
            for (int32_t i = 0; i < clubs[size_t(side)]->player_list.count; ++i) {
                // Position 1 goes to the pitchers, and every other position counts as a batter.
                auto* player = static_cast<PLAYER*>(clubs[size_t(side)]->player_list.get(i));
                (player->position == 1 ? pitchers[side] : batters[side]).push_back(player);
            }
            // Two of each are needed: the first gets a game line, the second can stand for a
            // player without one.
            ASSERT_GE(batters[side].size(), 2u);
            ASSERT_GE(pitchers[side].size(), 2u);
        }
    }

    // The away club scores first; the second club is at home in odd games.
    SCHEDULED_GAME* add_game(int32_t away_runs, int32_t home_runs, bool second_at_home)
    {
        // The same object goes into the world's schedule and into the series. Nothing in this
        // fixture deletes it.
        auto* game = new SCHEDULED_GAME();
        TEAM* home = series.teams[second_at_home ? 1 : 0];
        TEAM* away = series.teams[second_at_home ? 0 : 1];
        game->league_id = home->league_id;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->month = 6;
        // The day runs from 1 to 28 and starts over, so it stays a valid day of June for however
        // many games: the 28th game falls on day 28, the 29th on day 1.
        game->day = uint8_t(1 + series.games.size() % 28);
        game->year = 2027;
        game->game_type = GAME_TYPE_EXHIBITION;
        game->played = 1;
        // runs[0] is the away club's score and runs[1] the home club's. With second_at_home true,
        // 5 and 3 mean that teams[0] won 5-3 on the road.
        game->runs[0] = uint8_t(away_runs);
        game->runs[1] = uint8_t(home_runs);
        kit->database->world->add_scheduled_game(game);
        series.games.push_back(game);
        return game;
    }
    // The pointer to member chooses the log, so one function serves batting and pitching lines.
    // LINE must match the kind of log passed, which the compiler can't check, as PTRARRAY isn't
    // typed by its element here.
    template <typename LINE>
    void give(PLAYER* player, PTRARRAY PLAYER::*logs, LINE line, const SCHEDULED_GAME* game)
    {
        // The log gets a heap copy of its own, so the caller may pass a temporary. The game must
        // already have gone through add_game(), since its ids are read here.
        auto* copy = new LINE(line);
        copy->game_id = game->game_id;
        copy->team_id = player->team_id;
        copy->league_id = game->league_id;
        copy->g = 1;
        (player->*logs).add(copy);
    }
    std::string report() const { return read_report_file(simulation_report_path()); }
    // A player's link: the page shows his name escaped.
    static std::string link_of(const PLAYER* player) { return "player_" + std::to_string(player->id) + ".html"; }

    // Declared first and therefore destroyed last: the series and the player lists below hold
    // plain pointers to objects of this league.
    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    SIMULATION_SERIES series;
    std::vector<PLAYER*> batters[2];
    std::vector<PLAYER*> pitchers[2];
};

TEST_F(SimulationReport, TwoGamesAsTheGoldenPage)
{
    // The first club wins both games, 5-3 away and 4-2 at home, so a win appears once on each side
    // of the comparison.
    const SCHEDULED_GAME* away_win = add_game(5, 3, true);
    const SCHEDULED_GAME* home_win = add_game(2, 4, false);
    // One player gets both a three-hit and a one-hit game, so he belongs in the top table for the
    // first only.
    give(batters[0][0], &PLAYER::batting_game_logs, batting(4, 2, 3, 1, 3, 1), away_win);
    give(batters[0][0], &PLAYER::batting_game_logs, batting(4, 0, 1, 0, 0, 0), home_win);
    give(batters[1][0], &PLAYER::batting_game_logs, batting(3, 1, 1, 0, 1, 1), away_win);
    give(pitchers[0][0], &PLAYER::pitching_game_logs, pitching(6, 0, 5, 3, 3, 2, 7), away_win);
    give(pitchers[1][0], &PLAYER::pitching_game_logs, pitching(4, 2, 6, 4, 4, 1, 2), home_win);
    write_simulation_report(series);
    // The bottom line is replaced by a fixed text, so whatever it says has no part in the
    // comparison. The pattern matches only while that div holds no nested tag.
    const std::string page =
        std::regex_replace(report(), std::regex("<div class=\"bottom_line\">[^<]*</div>"), "(bottom line)");

    const char* testdata = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(testdata, nullptr);
    // The golden page lies beside the test data folder, not in it. A trailing slash in
    // DUVA_TESTDATA would change the result, as parent_path() then removes only the slash.
    const fs::path golden = fs::path(testdata).parent_path() / "reports/testdata/simulation_report.html";
    const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
    // An update run writes the page just made and then compares it with itself, so it passes the
    // comparison; the searches further down still test the content.
    if (update && update[0] == '1') {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << page;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (DUVA_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(page, read_report_file(golden));

    // The away win on the away line, the home win on the home line, the
    // higher score first.
    EXPECT_NE(page.find("<td>1</td><td><b>"), std::string::npos);
    EXPECT_NE(page.find("<td>5-3</td>"), std::string::npos);
    EXPECT_NE(page.find("</td><td><b>"), std::string::npos);
    // The home win was entered as 2 and 4, away score first, but is shown with the winner's 4 in
    // front.
    EXPECT_NE(page.find("<td>4-2</td>"), std::string::npos);
    // Players without a game of the run are not listed; a one-hit game and
    // 4 2/3 innings are no top performance.
    EXPECT_EQ(page.find(link_of(batters[0][1])), std::string::npos);
    // The search is confined to this one table, because the same player link may also stand in the
    // clubs' batting lines elsewhere on the page.
    const size_t top = page.find("TOP BATTING PERFORMANCES");
    const size_t top_end = page.find("</table>", top);
    ASSERT_NE(top, std::string::npos);
    EXPECT_NE(page.substr(top, top_end - top).find(link_of(batters[0][0])), std::string::npos);
    EXPECT_EQ(page.substr(top, top_end - top).find(link_of(batters[1][0])), std::string::npos);
    const size_t pitching_top = page.find("TOP PITCHING PERFORMANCES");
    EXPECT_EQ(page.substr(pitching_top, page.find("</table>", pitching_top) - pitching_top)
                  .find(link_of(pitchers[1][0])),
              std::string::npos);
}

TEST_F(SimulationReport, SixHundredGamesListTheFirstFiveHundred)
{
    // The away score runs through 0 to 6 against a steady 3, and the home side alternates, so wins
    // of both sides and level scores all occur.
    for (int32_t g = 0; g < 600; ++g)
        add_game(g % 7, 3, g % 2 == 0);
    write_simulation_report(series);
    const std::string page = report();
    EXPECT_NE(page.find("FIRST 500 GAMES OUT OF 600 SIMULATED GAMES"), std::string::npos);
    const size_t games = page.find("FIRST 500 GAMES");
    const std::string table = page.substr(games, page.find("</table>", games) - games);
    size_t lines = 0;
    // Each search starts one character past the last match, so every table row with a class is
    // counted once.
    for (size_t at = table.find("<tr class="); at != std::string::npos; at = table.find("<tr class=", at + 1))
        ++lines;
    EXPECT_EQ(lines, 500u);
    // The last line is numbered 500 and no 501 follows, which shows that the table keeps the first
    // games and not the last ones.
    EXPECT_NE(table.find("<td>500</td>"), std::string::npos);
    EXPECT_EQ(table.find("<td>501</td>"), std::string::npos);
}

TEST_F(SimulationReport, NothingWrittenWithoutBothClubs)
{
    std::error_code ignored;
    // A report left by an earlier test would make the final check fail. The error code overload
    // keeps a file that isn't there from throwing.
    fs::remove(simulation_report_path(), ignored);
    series.teams[1] = nullptr;
    write_simulation_report(series);
    EXPECT_FALSE(fs::exists(simulation_report_path()));
}

}  // namespace
