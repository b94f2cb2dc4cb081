/*
 * Checks the two score formulas on hand-made lines, then the whole path from game logs to day
 * scores and texts on a small schedule. The fixture adds four games to the test league, and its
 * helpers add players and their log lines. The helpers give a line no date: its day is that of the
 * game whose id it names, so the schedule built in SetUp and the ids passed by the tests belong
 * together.
 */
#include "model/player/day_performance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

TEST(DayPerformanceScore, PitchersAndBattersByTheirLines)
{
    // Each expected score lists its terms in the formula's order (innings, win, outs of the
    // partial inning, runs, hits, walks, strikeouts, no-hit bonus) and drops those that are 0.
    const struct {
        int32_t ip, ipf, w, r, ha, bb, k;
        double score;
    } pitchers[] = {
        {6, 2, 1, 2, 5, 1, 7, 6 + 1 + 0.6 - 3.0 - 1.5 - 0.3 + 2.1},
        {9, 0, 1, 0, 0, 2, 10, 9 + 1 - 0.6 + 3.0 + 9},  // no-hitter: the innings twice
        {5, 0, 0, 0, 0, 0, 0, 5 + 5},                   // five hitless innings are enough
        {4, 2, 0, 0, 0, 0, 3, 4 + 0.6 + 0.9},           // four are not
        {0, 1, 0, 4, 3, 2, 0, 0.3 - 6.0 - 0.9 - 0.6},
    };
    for (const auto& c : pitchers) {
        // A fresh line for each case keeps one case's numbers out of the next.
        PITCHING_STATS line;
        line.ip = c.ip;
        line.ipf = c.ipf;
        line.w = c.w;
        line.r = c.r;
        line.ha = c.ha;
        line.bb = c.bb;
        line.k = c.k;
        // Weights such as 0.3 have no exact binary form, so the sums are compared within a
        // tolerance.
        EXPECT_NEAR(pitching_performance_score(line), c.score, 1e-9) << c.ip << "." << c.ipf;
    }
    // The second case adds up as 3 hits 2.1, 2 outs -0.4, a walk 0.5, 2 runs 1.0, 4 runs batted in
    // 4 and 2 home runs 1.4, which is 8.6. The last one shows that a hitless day scores below 0.
    const struct {
        int32_t ab, h, bb, r, rbi, hr;
        double score;
    } batters[] = {
        {4, 2, 0, 0, 3, 0, 1.4 - 0.4 + 3},
        {5, 3, 1, 2, 4, 2, 2.1 - 0.4 + 0.5 + 1.0 + 4 + 1.4},
        {4, 0, 0, 0, 0, 0, -0.8},
    };
    for (const auto& c : batters) {
        BATTING_STATS line;
        line.ab = c.ab;
        line.h = c.h;
        line.bb = c.bb;
        line.r = c.r;
        line.rbi = c.rbi;
        line.hr = c.hr;
        EXPECT_NEAR(batting_performance_score(line), c.score, 1e-9) << c.ab << " " << c.h;
    }
}

// Club 1 visits club 2 twice on 1 May (a doubleheader) and once on 2 May;
// game 4, on 1 May too, is of another league.
class DayPerformances : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        const struct {
            int day, league, away_runs, home_runs;
        } games[] = {{1, LEAGUE_ID, 5, 3}, {1, LEAGUE_ID, 1, 2}, {2, LEAGUE_ID, 0, 0}, {1, 77, 9, 9}};
        for (int32_t i = 0; i < 4; ++i) {
            auto* game = new SCHEDULED_GAME;
            // The lookup reads entry id - 1, so the id must be the game's place in the list plus
            // 1. That holds as long as the list was empty before this loop.
            game->game_id = i + 1;
            game->league_id = games[i].league;
            game->away_team = 1;
            game->home_team = 2;
            game->year = CURRENT_YEAR;
            game->month = 5;
            game->day = uint8_t(games[i].day);
            game->played = 1;
            // Index 0 takes the visitors' runs and index 1 the home side's, the order in which the
            // result text reads them.
            game->runs[0] = uint8_t(games[i].away_runs);
            game->runs[1] = uint8_t(games[i].home_runs);
            database.world->scheduled_games.add(game);
        }
        // The arguments are month, year, day: this is 1 May, the date of games 1, 2 and 4.
        day.set_date(5, CURRENT_YEAR, 1);
    }

    // Enters the player both in the database and in the list to be searched; the order of calls is
    // the order that equal scores would keep.
    PLAYER* add_player(int position)
    {
        auto* player = new PLAYER;
        player->position = uint8_t(position);
        database.add_player(player);
        list.add(player);
        return player;
    }
    // Logs one batting line, for the home club unless told otherwise. Call it in the order of the
    // games, since the day's first game is found by its place in the log.
    static void bat(PLAYER* player, int32_t game_id, int32_t league, int16_t ab, int16_t h, uint8_t d,
                    int16_t rbi, int32_t team = 2)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game_id;
        line->league_id = league;
        line->team_id = team;
        // A day whose g adds up to less than 1 isn't scored, so each line has to count its game.
        line->g = 1;
        line->ab = ab;
        line->h = h;
        line->d = d;
        line->rbi = rbi;
        player->batting_game_logs.add(line);
    }
    static void pitch(PLAYER* player, int32_t game_id, int16_t ip, uint8_t ipf, int16_t ha, int16_t er, int16_t bb,
                      int16_t k, uint8_t w)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->league_id = LEAGUE_ID;
        line->team_id = 1;
        line->g = 1;
        line->ip = ip;
        line->ipf = ipf;
        line->ha = ha;
        line->er = er;
        // All runs are entered as earned, because the score reads r while the line text reads er.
        line->r = er;
        line->bb = bb;
        line->k = k;
        line->w = w;
        pitch_lines(player).add(line);
    }
    static PTRARRAY& pitch_lines(PLAYER* player) { return player->pitching_game_logs; }

    PTRARRAY list;  // not owning: the database owns the players
    CALENDAR_DATE day;
};

// Only the day's lines of the league count, a doubleheader's two games
// together, and the game named is the first of the day.
TEST_F(DayPerformances, TheDaysLinesOfTheLeagueAreScoredBestFirst)
{
    PLAYER* idle = add_player(6);
    PLAYER* hitter = add_player(6);
    // Position 1 takes the pitching branch; 3 and 6 take the batting one.
    PLAYER* pitcher = add_player(1);
    PLAYER* elsewhere = add_player(3);
    bat(idle, 3, LEAGUE_ID, 5, 5, 0, 5);  // the next day only
    bat(hitter, 1, LEAGUE_ID, 4, 2, 1, 3);
    // A hitless second game still counts: its three outs make the day 2 for 7 and the score 1.4 -
    // 1.0 + 3 = 3.4, behind the pitcher's 4.9.
    bat(hitter, 2, LEAGUE_ID, 3, 0, 0, 0);
    bat(hitter, 3, LEAGUE_ID, 4, 4, 0, 4);
    pitch(pitcher, 1, 6, 2, 5, 2, 1, 7, 1);
    bat(pitcher, 1, LEAGUE_ID, 9, 9, 0, 9);  // a pitcher is judged by his pitching
    // Game 4 is on the right day, but the league of the line rules it out.
    bat(elsewhere, 4, 77, 4, 4, 4, 4);

    std::vector<DAY_PERFORMANCE> best;
    find_day_performances(list, LEAGUE_ID, day, &best);
    // The two players without a matching line are left out altogether, not listed last with a
    // score of 0.
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].player, pitcher);
    EXPECT_NEAR(best[0].score, 6 + 1 + 0.6 - 3.0 - 1.5 - 0.3 + 2.1, 1e-9);
    EXPECT_EQ(best[1].player, hitter);
    EXPECT_NEAR(best[1].score, 0.7 * 2 - 0.2 * 5 + 3, 1e-9) << "both games of the doubleheader";
    EXPECT_EQ(best[1].game_id, 1) << "the first game of the day";
    EXPECT_EQ(best[1].team_id, 2);

    // The totals hold the day lines the texts read.
    EXPECT_EQ(day_performance_line_text(*hitter), "2 for 7, 2B, 3 RBI");
    EXPECT_EQ(day_performance_line_text(*pitcher), "6.2 IP, 5 H, 2 ER, 1 BB, 7 K, W");
    // His 5 for 5 belongs to 2 May, and his totals stay empty after the search for 1 May.
    EXPECT_EQ(idle->batting_totals.g, 0);
}

// One batting line checks the wording; the same performance is then pointed at other games by hand
// to check the result text.
TEST_F(DayPerformances, TheLineAndResultTextsNameOnlyWhatHappened)
{
    PLAYER* hitter = add_player(8);
    auto* line = new BASIC_BATTING_STATS;
    line->game_id = 1;
    line->league_id = LEAGUE_ID;
    line->team_id = 1;
    line->g = 1;
    line->ab = 5;
    line->h = 3;
    line->d = 1;
    line->t = 1;
    line->hr = 2;
    line->r = 3;
    line->bb = 1;
    hitter->batting_game_logs.add(line);
    DAY_PERFORMANCE performance;
    ASSERT_TRUE(calc_day_performance(hitter, LEAGUE_ID, day, &performance));
    // Counts of 1 stand without a number, and runs batted in, not set above, are left out.
    EXPECT_EQ(day_performance_line_text(*hitter), "3 for 5, 2B, 3B, 2 HR, 3 R, BB");

    // The names are asked of the database, so the expected texts hold whatever the clubs are
    // called.
    const std::string home = database.get_team(2)->get_team_name(false);
    const std::string away = database.get_team(1)->get_team_name(false);
    const struct {
        int32_t game_id, team_id;
        std::string text;
    } results[] = {
        {1, 1, "5-3 win versus " + home},   // the visitors won 5-3
        {1, 2, "5-3 loss versus " + away},  // the home side lost
        {2, 2, "2-1 win versus " + away},
        {3, 1, "0-0 loss versus " + home},  // not ahead is no win
        {99, 1, ""},                        // no such game
    };
    for (const auto& c : results) {
        // The result text reads just these two ids, so the player and score can stay as they are.
        performance.game_id = c.game_id;
        performance.team_id = c.team_id;
        EXPECT_EQ(day_performance_result_text(performance), c.text) << c.game_id << " " << c.team_id;
    }
}

}  // namespace
