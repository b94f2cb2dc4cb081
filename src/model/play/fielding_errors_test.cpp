/*
 * Calls the GAME error checks one at a time, without playing a game. The fixture seats two
 * generated teams in a GAME by hand. A test then sets the ball, outs and runner fields, scripts
 * the random draws and calls a check, so the script settles every roll it covers. Results are read
 * back from the fielder's error count, the runner array and the scored runner count. The random
 * script, engine_settings and current_database are global, so TearDown puts them back or clears
 * them for the next test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

// The home side (team 1) fields with positions 2..9 in lineup spots 0..7
// and its pitcher; every fielder keeps a game fielding line.
class FieldingErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = make_current_test_database("FieldingErrors.lg");
        add_two_generated_teams(database, 0);
        field_stored_lineup_with_dh(database->get_team(1));
        field_stored_lineup_with_dh(database->get_team(2));
        // Index 0 is the batting side and index 1 the fielding side, so team 2 bats and team 1
        // supplies every fielder the checks look up.
        game.teams[0] = database->get_team(2);
        game.teams[1] = database->get_team(1);
        game.scheduled_game = &scheduled;
        scheduled.innings = 3;
        // Spring training is the default, so season totals are booked only where a test switches
        // to a regular-season game.
        scheduled.game_type = GAME_TYPE_SPRING_TRAINING;
        game.batting_side = 0;
        game.fielding_side = 1;
        for (int side = 0; side < 2; ++side)
            game.side_pitcher[side] = database->get_player(game.teams[side]->pitching_slots[0]);
        game.pitcher = game.side_pitcher[1];
        for (int position = 1; position <= 9; ++position) {
            PLAYER* p = game.get_player_at_position(position);
            p->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
            p->internal_fielding_ratings = {100, 100, 100, 100, 100, 100, 100, 100, 100};
            // Rating 100 and experience 120 at the position played are the inputs of the chance
            // values worked out in RainAndBuntsDoubleTheValue; changing them moves every limit
            // there.
            p->fielding_experience[position] = 120;
        }
        // Spots 0 to 2 are free to serve as runners, while spot 3 bats, so the batter is never
        // also on base at the start of a check.
        for (int spot = 0; spot < 4; ++spot)
            hitters[spot] = game.lineup_player(0, spot);
        game.batter = hitters[3];
        saved_settings = engine_settings;
    }

    void TearDown() override
    {
        // The script points into script_values, which dies with the fixture, so it is detached
        // first.
        set_random_script(nullptr, 0);
        engine_settings = saved_settings;
        // The players are reached through the database, so their game blocks must be cleared
        // before it is deleted.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->clear_game_block();
        delete database;
        current_database = nullptr;
    }

    int errors_of(int position) { return game.get_player_at_position(position)->game_block.game_fielding_record->e; }

    void script(std::vector<int32_t> draws)
    {
        // set_random_script is handed a bare pointer, so the draws are kept in a member that
        // outlives this call.
        script_values = draws;
        set_random_script(script_values.data(), int(script_values.size()));
    }

    DATABASE* database = nullptr;
    SCHEDULED_GAME scheduled;
    GAME game;
    PLAYER* hitters[4] = {};
    ENGINE_SETTINGS saved_settings;
    std::vector<int32_t> script_values;
};

constexpr int32_t LOWEST = 0;  // a draw of 1 on any roll: the chance test passes

TEST_F(FieldingErrors, ForcedErrorsErrOnlyInTheThrowingAndInfieldChecks)
{
    game.force_error = 1;
    game.ball_type = 0;
    game.fielding_difficulty = 1;
    // The highest draw of 7300 or 7500 still loses to the forced value.
    script({DUVA_RAND_MAX, DUVA_RAND_MAX, DUVA_RAND_MAX});
    EXPECT_TRUE(game.check_fielding_error(6));
    EXPECT_EQ(errors_of(6), 1);
    EXPECT_EQ(game.runner[0], game.batter);
    EXPECT_TRUE(game.batter->game_block.reached_on_error);
    EXPECT_EQ(game.error_outs, 1);
    EXPECT_EQ(game.inning_error_count, 1);
    EXPECT_EQ(scheduled.errors[1], 1);

    // The fielding error put the batter on first; the base is emptied so that the throwing error
    // starts without him there.
    game.runner[0] = nullptr;
    script({DUVA_RAND_MAX, DUVA_RAND_MAX, DUVA_RAND_MAX});
    EXPECT_TRUE(game.check_throwing_error(4, 0, false));
    EXPECT_EQ(errors_of(4), 1);

    // The outfield check ignores the flag: a top draw of 19000 is no error.
    script({DUVA_RAND_MAX});
    EXPECT_FALSE(game.check_fielding_error(8));
    EXPECT_EQ(errors_of(8), 0);
}

// The batter safe on the error is charged an at-bat in the league's season
// totals as on his own line, and in his record against the pitcher, in
// regular-season games only.
TEST_F(FieldingErrors, ReachingOnAnErrorCountsInTheLeaguesSeasonTotals)
{
    LEAGUE league;
    game.league = &league;
    game.stats_detail = 3;
    game.play_result = RESULT_GROUND_OUT;
    game.force_error = 1;
    game.ball_type = 0;
    game.fielding_difficulty = 1;
    // The same error is made once per game type. Totals of 1 below, not 2, show that the spring
    // training pass added nothing.
    for (const int16_t type : {GAME_TYPE_SPRING_TRAINING, GAME_TYPE_REGULAR_SEASON}) {
        SCOPED_TRACE(type);
        scheduled.game_type = type;
        game.runner[0] = nullptr;
        script({DUVA_RAND_MAX, DUVA_RAND_MAX, DUVA_RAND_MAX});
        ASSERT_TRUE(game.check_fielding_error(6));
    }
    EXPECT_EQ(league.season_batting[0]->ab, 1);
    EXPECT_EQ(league.season_batting[0]->pa, 1);
    EXPECT_EQ(league.season_batting[0]->h, 0);
    EXPECT_EQ(league.season_pitching->ab, 1);
    EXPECT_EQ(league.season_pitching->bf, 1);
    ASSERT_EQ(game.batter->batting_vs_pitchers.count, 1);
    const auto* versus = static_cast<const INDIVIDUAL_BATTING_STATS*>(game.batter->batting_vs_pitchers.get(0));
    EXPECT_EQ(versus->opponent_id, game.pitcher->id);
    EXPECT_EQ(versus->ab, 1);
    EXPECT_EQ(versus->h, 0);
    // The league is local to this test while the game belongs to the fixture, so the pointer is
    // dropped before the league goes out of scope.
    game.league = nullptr;
}

TEST_F(FieldingErrors, NoCheckWithoutAFielderOrOnAHardOrFoulAirBall)
{
    // With the error forced, a false result can only come from the check turning the play away,
    // not from a lucky roll.
    game.force_error = 1;
    game.ball_type = 2;
    game.ball_location = 54;  // foul
    game.fielding_difficulty = 1;
    const int32_t marker[] = {777};
    struct CASE {
        // In order: too hard a ball, two air balls at foul squares, then positions 10 and 0, which
        // no fielder holds.
        int32_t difficulty, type, location, position;
    } cases[] = {{3, 0, 30, 6}, {1, 2, 54, 7}, {1, 1, 33, 5}, {1, 0, 30, 10}, {1, 0, 30, 0}};
    for (const CASE& c : cases) {
        game.fielding_difficulty = c.difficulty;
        game.ball_type = c.type;
        game.ball_location = c.location;
        // The marker is set again for each case because reading it below uses it up; a check that
        // drew would have taken it first.
        set_random_script(marker, 1);
        EXPECT_FALSE(game.check_fielding_error(c.position));
        EXPECT_EQ(duva_rand(), 777) << "a draw was made";
    }
    EXPECT_EQ(game.error_on_play, 0);
}

TEST_F(FieldingErrors, AnInfieldFlyIsNeverDropped)
{
    game.force_error = 1;
    game.ball_type = 3;
    game.ball_location = 30;
    game.fielding_difficulty = 1;
    game.runner[0] = hitters[0];
    game.runner[1] = hitters[1];
    for (int16_t outs : {0, 1}) {
        game.outs = outs;
        EXPECT_FALSE(game.check_fielding_error(6));
    }
    // Two out lifts the infield fly rule, so the same ball with the same runners can now be
    // dropped.
    game.outs = 2;
    script({LOWEST});
    EXPECT_TRUE(game.check_fielding_error(6));
}

TEST_F(FieldingErrors, TwoOutOutfieldErrorGivesTheExtraBase)
{
    game.ball_type = 0;
    game.ball_location = 60;
    game.ball_depth = 1;
    game.fielding_difficulty = 1;
    game.outs = 2;
    game.runner[0] = hitters[0];
    script({LOWEST});
    EXPECT_TRUE(game.check_fielding_error(8));
    // Everyone moves two bases: the batter to second and the runner from first to third.
    EXPECT_EQ(game.runner[1], game.batter);
    EXPECT_EQ(game.runner[2], hitters[0]);
    EXPECT_EQ(errors_of(8), 1);

    // With fewer outs a ground ball at a short depth gives one base.
    game.runner[1] = game.runner[2] = nullptr;
    game.runner[0] = hitters[0];
    game.outs = 0;
    script({LOWEST});
    EXPECT_TRUE(game.check_fielding_error(8));
    EXPECT_EQ(game.runner[0], game.batter);
    EXPECT_EQ(game.runner[1], hitters[0]);
}

TEST_F(FieldingErrors, NoThrowingErrorHomeWithFewerThanTwoRunners)
{
    game.runner[2] = hitters[0];
    const int32_t marker[] = {777};
    set_random_script(marker, 1);
    EXPECT_FALSE(game.check_outfield_throwing_error(3, 9));
    EXPECT_EQ(duva_rand(), 777);
    // A second runner opens the check. The error then scores the man on third and moves the man on
    // second to third.
    game.runner[1] = hitters[1];
    script({LOWEST});
    EXPECT_TRUE(game.check_outfield_throwing_error(3, 9));
    EXPECT_EQ(errors_of(9), 1);
    EXPECT_EQ(game.scored_runner_count, 1);
    EXPECT_EQ(game.runner[2], hitters[1]);
}

TEST_F(FieldingErrors, CatcherThrowingErrorOnASteal)
{
    game.runner[0] = hitters[0];
    game.runner[1] = hitters[1];
    script({LOWEST});
    EXPECT_TRUE(game.check_throwing_error(2, 1, false));
    EXPECT_TRUE(game.no_rbi_play);
    // Both runners gain two bases, so the one from second scores and the one from first stops at
    // third. The batter stays off the bases.
    EXPECT_EQ(game.runner[2], hitters[0]);
    EXPECT_EQ(game.scored_runner_count, 1);
    EXPECT_EQ(game.runner[0], nullptr);
    EXPECT_EQ(errors_of(2), 1);
}

// The chance value is read off the last draw the test accepts: a draw just
// above it means no error. Rain doubles the infield fielding value, a bunt
// the throwing value.
TEST_F(FieldingErrors, RainAndBuntsDoubleTheValue)
{
    auto passes = [&](auto check, int32_t roll, int32_t base) {
        // Aims at the middle of the raw values that give this roll, so rounding cannot tip it into
        // a neighbour. Roll 316 of 7500 becomes 631/15000 of the range, which scales back to 315.5
        // and counts as 316.
        const int32_t raw = int32_t((int64_t(2 * roll - 1) * DUVA_RAND_MAX) / (2 * base));
        // The zeros feed whatever is drawn after the chance test.
        script({raw, 0, 0, 0});
        const bool erred = check();
        // An error leaves men on base or in the scored list, which would change the next call.
        game.runner[0] = game.runner[1] = game.runner[2] = nullptr;
        game.scored_runner_count = 0;
        return erred;
    };
    game.ball_type = 0;
    game.ball_location = 30;
    game.fielding_difficulty = 1;
    // Shortstop, rating 100, experience 120: e = 130, value 210, x1.25 = 263
    // (262.5), x1.2 = 316 (315.6).
    auto field = [&] { return game.check_fielding_error(6); };
    EXPECT_TRUE(passes(field, 316, 7500));
    EXPECT_FALSE(passes(field, 317, 7500));
    game.had_precipitation = 1;  // 526, x1.2 = 631
    // The limit of 631 shows that 262.5 is rounded to 263 before doubling; doubling first would
    // give 525 and a limit of 630.
    EXPECT_TRUE(passes(field, 631, 7500));
    EXPECT_FALSE(passes(field, 632, 7500));

    // Third baseman's throw: e = 120, value 200, x1.6 = 320, x1.2 = 384;
    // with a bunt 768, held at 600.
    auto throw_first = [&] { return game.check_throwing_error(5, 0, false); };
    // had_precipitation is still set here, yet the limit stays at 384: rain has no part in the
    // throwing value.
    EXPECT_TRUE(passes(throw_first, 384, 7300));
    EXPECT_FALSE(passes(throw_first, 385, 7300));
    game.bunt_play = 1;
    EXPECT_TRUE(passes(throw_first, 600, 7300));
    EXPECT_FALSE(passes(throw_first, 601, 7300));
}

TEST_F(FieldingErrors, DroppedFoulTwentyInAThousand)
{
    auto roll_1000 = [](int32_t k) { return int32_t((int64_t(2 * k - 1) * DUVA_RAND_MAX) / 2000); };
    const int32_t marker = 777;
    // 21 out of 1000: no error, and nothing else drawn.
    script({roll_1000(21), marker});
    EXPECT_FALSE(game.check_dropped_foul_ball());
    EXPECT_EQ(duva_rand(), marker);
    // 20: the second three-way draw picks the third baseman, who drops it.
    game.ball_type = 0;
    // The first draw passes the foul chance, the next two go to the three-way draws, and the last
    // makes the chosen fielder err.
    script({roll_1000(20), DUVA_RAND_MAX, 16000, LOWEST});
    EXPECT_TRUE(game.check_dropped_foul_ball());
    EXPECT_EQ(errors_of(5), 1);
    // The check itself turns the ground ball set above into type 3.
    EXPECT_EQ(game.ball_type, 3);
    EXPECT_TRUE(game.new_at_bat);
    // The error is charged to the fielder but gives nobody a base.
    EXPECT_EQ(game.runner[0], nullptr);
}

}  // namespace
