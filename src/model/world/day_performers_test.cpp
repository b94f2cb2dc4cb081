/*
 * Checks the two score formulas on bare stat lines, and the two collectors on a small database
 * built for each test. The fixture schedules five games around a fixed date, and each test then
 * adds players and appends their game lines from oldest to newest. That order matters, because the
 * collectors read a log from its end and stop after a few lines. Expected results therefore hang
 * on the position of a line as much as on its numbers.
 */
#include "model/world/day_performers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// A league's day: games 1-4 today, game 5 yesterday; players added by hand
// with the game lines each test gives them.
class DayPerformers : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("DayPerformers.lg");
        world = database->world;
        world->current_date.set_date(6, 2015, 10);
        // The tests name games by number, so they count on ids running from 1 in the order added
        // here: the fifth game, on the 9th, is the one that is not today's.
        for (int32_t day : {10, 10, 10, 10, 9}) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 1;
            game->home_team = 1;
            game->away_team = 2;
            game->day = int16_t(day);
            game->month = 6;
            game->year = 2015;
            world->add_scheduled_game(game);
        }
    }
    void TearDown() override
    {
        delete database;
        // The global would otherwise still point at the deleted database when the next test
        // starts.
        current_database = nullptr;
    }

    PLAYER* add_player(uint8_t position, int32_t league_id = 1)
    {
        // The id is taken before the player is added, so the first player gets 1 and each id is
        // his place in the list plus one.
        auto* player = new PLAYER;
        player->id = database->players.count + 1;
        player->position = position;
        player->league_id = league_id;
        database->players.add(player);
        return player;
    }
    static BASIC_PITCHING_STATS* pitching_line(PLAYER* player, int32_t game_id, int16_t ip, int16_t hits)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->game_id = game_id;
        line->league_id = 1;
        line->ip = ip;
        line->ha = hits;
        // Three outs an inning plus the hits: 3 innings with 9 hits make 18 batters. It has to be
        // above zero, or the collector drops the pitcher as not having played.
        line->bf = int16_t(ip * 3 + hits);
        line->g = 1;
        player->pitching_game_logs.add(line);
        return line;
    }
    static BASIC_BATTING_STATS* batting_line(PLAYER* player, int32_t game_id, int16_t ab, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->game_id = game_id;
        line->league_id = 1;
        line->ab = ab;
        line->h = h;
        line->pa = ab;
        line->g = 1;
        player->batting_game_logs.add(line);
        // The log holds this same object, so a test can still change the league or the home runs
        // through the returned pointer after the line was added.
        return line;
    }

    DATABASE* database = nullptr;
    WORLD* world = nullptr;
};

TEST(DayPerformerScores, PitchersAndBattersByTheirLinesOfTheDay)
{
    struct CASE {
        const char* what;
        int16_t ip, ipf, w, r, ha, bb, k;
        double score;
    };
    // The bonus needs both conditions: five hitless innings give 5 + 5 = 10, but one hit leaves 5
    // - 0.3 = 4.7, and four innings stay at 4. The last row sums to 4.9.
    const CASE pitchers[] = {
        {"a hitless five innings count twice", 5, 0, 0, 0, 0, 0, 0, 10.0},
        {"four hitless innings once", 4, 0, 0, 0, 0, 0, 0, 4.0},
        {"a hit takes the bonus away", 5, 0, 0, 0, 1, 0, 0, 4.7},
        {"every term", 6, 2, 1, 2, 5, 1, 7, 6 + 0.6 + 1 - 3 - 1.5 - 0.3 + 2.1},
    };
    for (const CASE& c : pitchers) {
        BASIC_PITCHING_STATS line;
        line.ip = c.ip;
        line.ipf = uint8_t(c.ipf);
        line.w = uint8_t(c.w);
        line.r = c.r;
        line.ha = c.ha;
        line.bb = c.bb;
        line.k = c.k;
        EXPECT_NEAR(pitcher_day_score(line), c.score, 1e-9) << c.what;
    }
    BASIC_BATTING_STATS batter;
    batter.ab = 4;
    batter.h = 2;
    batter.bb = 1;
    batter.r = 1;
    batter.rbi = 3;
    batter.hr = 1;
    // Two hits in four at-bats leave two outs, hence 1.4 - 0.4; the whole line comes to 5.7.
    EXPECT_NEAR(batter_day_score(batter), 1.4 - 0.4 + 0.5 + 0.5 + 3 + 0.7, 1e-9);
}

TEST_F(DayPerformers, OnlyTheThreeNewestLinesOfTodayCount)
{
    // Four lines dated today, oldest first: the first is not read.
    PLAYER* pitcher = add_player(1);
    // This line would show at once if it were read: the pitcher would have 6 innings and 9 hits
    // instead of 3 and 0.
    pitching_line(pitcher, 1, 3, 9);
    pitching_line(pitcher, 2, 1, 0);
    pitching_line(pitcher, 3, 1, 0);
    pitching_line(pitcher, 4, 1, 0);
    // Yesterday's line and another league's do not count; the newest line
    // of today does.
    PLAYER* batter = add_player(6);
    batting_line(batter, 5, 4, 4);
    // The game is today's, so the league id alone keeps this line out. It still uses up one of the
    // batter's three reads.
    batting_line(batter, 4, 4, 1)->league_id = 2;
    batting_line(batter, 3, 3, 1);
    add_player(4);  // no line today: no candidate
    add_player(1, 2);  // another league's
    std::vector<DAY_PERFORMER> list;
    collect_day_performers(*database, *world, 1, &list);
    // An assertion that ends the test here keeps the indexing below from running past a shorter
    // list.
    ASSERT_EQ(list.size(), 2u);
    // The pitcher's three hitless innings score 3.0, too few for the bonus; the batter's 1 for 3
    // scores 0.7 - 0.4 = 0.3.
    EXPECT_EQ(list[0].player, pitcher);
    EXPECT_EQ(list[0].pitching.ip, 3) << "three innings of the three newest lines";
    EXPECT_EQ(list[0].pitching.ha, 0);
    EXPECT_EQ(list[1].player, batter);
    EXPECT_EQ(list[1].batting.ab, 3);
    EXPECT_EQ(list[1].batting.h, 1);
}

TEST_F(DayPerformers, APlayerWithoutALineTodayCountsHisGameInProgress)
{
    PLAYER* batter = add_player(8);
    batting_line(batter, 5, 4, 4);  // yesterday's
    BASIC_BATTING_STATS running;
    running.ab = 2;
    running.h = 2;
    running.pa = 2;
    batter->game_block.game_batting_line = &running;
    PLAYER* pitcher = add_player(1);
    pitching_line(pitcher, 1, 2, 3);
    // Nine hitless innings would score 18 and put the pitcher first, so using this line by mistake
    // would change the order as well as the innings.
    BASIC_PITCHING_STATS ignored;
    ignored.ip = 9;
    ignored.bf = 27;
    pitcher->game_block.game_pitching_line = &ignored;
    std::vector<DAY_PERFORMER> list;
    collect_day_performers(*database, *world, 1, &list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].player, batter) << "2-2 scores 1.4, two innings and three hits 1.1";
    EXPECT_EQ(list[0].batting.h, 2);
    EXPECT_EQ(list[1].pitching.ip, 2) << "today's stored line, not the running one";
    // Both running lines are locals that end with this test body, before TearDown deletes the
    // database, so the players must not keep pointing at them.
    batter->game_block.game_batting_line = nullptr;
    pitcher->game_block.game_pitching_line = nullptr;
}

TEST_F(DayPerformers, HomeRunHittersAreFoundAmongTheNewestLinesOnly)
{
    PLAYER* newest = add_player(7);
    // The home-run line lies under one newer line that does not match; the search has to go on
    // past it, as fewer than three lines have been read.
    batting_line(newest, 2, 4, 2)->hr = 2;
    batting_line(newest, 1, 4, 1);
    PLAYER* behind_two = add_player(3);  // the game's line under two newer ones: found
    batting_line(behind_two, 2, 4, 1)->hr = 1;
    batting_line(behind_two, 3, 4, 1);
    batting_line(behind_two, 4, 4, 1);
    PLAYER* behind_three = add_player(5);  // under three newer ones: not read
    batting_line(behind_three, 2, 4, 1)->hr = 1;
    // Read backwards these are games 1, 4 and 3. The third is no line of game 2, so the search
    // ends one step before the home run.
    for (int32_t game : {3, 4, 1})
        batting_line(behind_three, game, 4, 1);
    std::vector<GAME_HOME_RUN_HITTER> hitters;
    collect_game_home_run_hitters(*database, 2, &hitters);
    ASSERT_EQ(hitters.size(), 2u);
    // The order is that in which the players were added, not a ranking by home runs.
    EXPECT_EQ(hitters[0].player, newest);
    EXPECT_EQ(hitters[0].home_runs, 2);
    EXPECT_EQ(hitters[1].player, behind_two);
}

}  // namespace
