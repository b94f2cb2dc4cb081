#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/play/handler_test_support.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t FIRST = 0;              // 1 in every draw

class AirOuts : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        for (int position = 1; position <= 9; position++) {
            PLAYER* p = game->get_player_at_position(position);
            ASSERT_NE(p, nullptr);
            if (!p->game_block.game_fielding_record)
                p->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        }
        for (PLAYER* p : {&on_first, &on_second, &on_third})
            p->internal_running_ratings.baserunning = 50;
        // The fixture's league outlives a case started over.
        league.line_drive_dp_count = 0;
        game->league = &league;
        game->ball_type = 1;
        game->ball_depth = 1;
        game->ball_sector = 3;
        // Above 2 the fielder's error check is skipped without a draw.
        game->fielding_difficulty = 3;
    }

    void put_runners(const char* bases, const char* going = "---")
    {
        PLAYER* const on[3] = {&on_first, &on_second, &on_third};
        for (int base = 0; base < 3; base++) {
            game->runner[base] = bases[base] == '-' ? nullptr : on[base];
            game->runner_going[base] = going[base] == 'g' ? 1 : 0;
        }
    }

    std::string bases() const
    {
        std::string text;
        for (PLAYER* p : game->runner)
            text += !p ? '-' : p == game->batter ? 'B' : p == &on_first ? '1' : p == &on_second ? '2' : '3';
        return text;
    }

    int32_t rating(int position) const
    {
        return game->get_player_at_position(position)->calc_position_rating(false, true, position);
    }

    LEAGUE league;
    PLAYER on_first, on_second, on_third;
};

TEST_F(AirOuts, ALinerToAnInfielderWithBothRunnersGoingIsAlwaysATriplePlay)
{
    // S is at least R + 2100 against a draw out of 2000; one in ten is
    // unassisted.
    const struct {
        int fielder;
        int32_t chance, alone;
        const char* credits;
        int second, third;
    } cases[] = {
        {6, NEVER, FIRST, "po:6 a: dp: tp:6", 0, 0},
        {6, NEVER, raw_draw(2, 10), "po:346 a:46 dp: tp:346", 4, 3},
        {6, FIRST, NEVER, "po:346 a:46 dp: tp:346", 4, 3},
        // The second baseman catches it and steps on second himself.
        {4, NEVER, NEVER, "po:344 a:4 dp: tp:34", 4, 3},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.credits);
        put_runners("12-", "gg-");
        game->fielder_position = c.fielder;
        script({c.chance, c.alone});
        game->play_air_out();
        EXPECT_EQ(game->outs, 3);
        EXPECT_EQ(bases(), "---");
        EXPECT_EQ(credits(), c.credits);
        EXPECT_EQ(game->second_fielder, c.second);
        EXPECT_EQ(game->third_fielder, c.third);
        EXPECT_EQ(game->triple_plays[1], 1);
        EXPECT_EQ(league.line_drive_dp_count, 1);
        EXPECT_EQ(game->batting_increments.ab, 1);
        EXPECT_EQ(game->pitching_increments.fb, 1);
    }
}

TEST_F(AirOuts, ALinedTriplePlayNeedsNobodyOutALinerAndRunnersOnFirstAndSecond)
{
    const struct {
        const char* name;
        int16_t outs;
        int32_t type;
        const char* going;
        std::vector<int32_t> draws;
        bool made;
    } cases[] = {
        {"one out", 1, 1, "gg-", {FIRST, FIRST}, false},
        {"a fly", 0, 2, "gg-", {FIRST, FIRST}, false},
        // A runner who stayed near first is caught off only on a draw out
        // of 200 + his baserunning (50) of at most 100.
        {"first stayed, got back", 0, 1, "-g-", {raw_draw(101, 250)}, false},
        {"first stayed, caught off", 0, 1, "-g-", {raw_draw(100, 250), FIRST, NEVER}, true},
        {"second stayed, got back", 0, 1, "g--", {raw_draw(101, 250)}, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.name);
        put_runners("12-", c.going);
        game->outs = c.outs;
        game->ball_type = c.type;
        game->fielder_position = 6;
        script(c.draws);
        EXPECT_EQ(game->try_lined_triple_play(), c.made);
        EXPECT_EQ(game->outs, c.made ? 3 : c.outs);
        EXPECT_EQ(bases(), c.made ? "---" : "12-");
    }

    // With the runner on first caught off and the one on second going, a
    // liner to the shortstop at depth 1 scores R + 100 + 500 + 100 + 1000
    // out of 10000.
    for (const bool made : {true, false}) {
        TearDown();
        SetUp();
        put_runners("12-", "-g-");
        game->fielder_position = 6;
        const int32_t s = rating(6) + 1700;
        script({FIRST, raw_draw(made ? s : s + 1, 10000)});
        EXPECT_EQ(game->try_lined_triple_play(), made);
    }
}

TEST_F(AirOuts, ARunnerCaughtOffBaseIsDoubledOffUpToTheThrowsScore)
{
    // Baserunning 50; a liner at depth 1, centre sector. The score is the
    // fielder's rating R plus the offset.
    const struct {
        const char* name;
        int fielder;
        const char* runners;
        const char* going;
        int32_t offset, n;
        std::vector<int32_t> before, after;  // the draws around the throw's
        const char* credits;
        int32_t missed;
        const char* left_when_made;
    } cases[] = {
        // Outfield, third: +200 liner +100 depth 1 - 2 x 50.
        {"outfield third", 8, "--3", "---", 200, 10000, {}, {}, "po:5 a:8 dp:58 tp:", DOUBLE_OFF_NOTHING, "---"},
        // Outfield, second, running: +300 +200 +100 - 100; a miss gets back.
        {"outfield second", 9, "-2-", "-g-", 500, 1000, {}, {}, "po:6 a:9 dp:69 tp:", DOUBLE_OFF_GOT_BACK, "---"},
        // Outfield, first, not running: he strays on a draw of at most 50.
        {"outfield first", 8, "1--", "---", 200, 10000, {FIRST}, {NEVER}, "po:3 a:8 dp:38 tp:", DOUBLE_OFF_NOTHING,
         "---"},
        // Infield, second: 2 x (R - 50) + 300; the shortstop at the bag
        // himself in the centre sector.
        {"infield second", 6, "-2-", "---", -100 + 300, 2000, {}, {NEVER}, "po:6 a: dp:6 tp:", DOUBLE_OFF_NOTHING,
         "---"},
    };
    for (const auto& c : cases) {
        for (const bool made : {true, false}) {
            TearDown();
            SetUp();
            SCOPED_TRACE(testing::Message() << c.name << (made ? " made" : " missed"));
            put_runners(c.runners, c.going);
            game->fielder_position = c.fielder;
            game->outs = 1;
            game->inning_left_on_base = 1;
            const int32_t r = rating(c.fielder);
            const int32_t s = (c.fielder <= 6 ? 2 * r : r) + c.offset;
            ASSERT_GT(s, 0);
            ASSERT_LT(s, c.n);
            std::vector<int32_t> draws = c.before;
            draws.push_back(raw_draw(made ? s : s + 1, c.n));
            draws.insert(draws.end(), c.after.begin(), c.after.end());
            script(draws);
            const int32_t outcome = game->try_double_off_runner();
            if (made) {
                EXPECT_EQ(outcome, DOUBLE_OFF_MADE);
                EXPECT_EQ(game->outs, 2);
                EXPECT_EQ(bases(), c.left_when_made);
                EXPECT_EQ(credits(), c.credits);
                EXPECT_EQ(game->double_plays[1], 1);
                EXPECT_EQ(game->inning_left_on_base, 0);
                EXPECT_EQ(league.line_drive_dp_count, 1);
            } else {
                EXPECT_EQ(outcome, c.missed);
                EXPECT_EQ(game->outs, 1);
                EXPECT_EQ(bases(), c.runners);
                EXPECT_EQ(credits(), "po: a: dp: tp:");
                EXPECT_EQ(game->double_plays[1], 0);
            }
        }
    }
}

TEST_F(AirOuts, SomeCatchesNeverDoubleARunnerOff)
{
    // Whatever the draws: a deep fly, an outfield pop-up, an infield fly
    // that is not a liner, and a runner on third who stayed and runs the
    // bases better than 50.
    const struct {
        const char* name;
        int fielder;
        int32_t type, depth;
        const char* runners;
        const char* going;
        int baserunning;
    } cases[] = {
        {"deep fly", 8, 2, 3, "123", "ggg", 50},
        {"very deep liner", 7, 1, 4, "-23", "-gg", 50},
        {"outfield pop-up", 7, 3, 1, "123", "ggg", 50},
        {"infield fly", 6, 2, 0, "123", "ggg", 50},
        {"third stayed", 8, 1, 1, "--3", "---", 51},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SCOPED_TRACE(c.name);
        put_runners(c.runners, c.going);
        on_third.internal_running_ratings.baserunning = uint8_t(c.baserunning);
        game->fielder_position = c.fielder;
        game->ball_type = c.type;
        game->ball_depth = c.depth;
        game->outs = 1;
        script({FIRST, FIRST, FIRST, FIRST, FIRST, FIRST});
        EXPECT_EQ(game->try_double_off_runner(), DOUBLE_OFF_NOTHING);
        EXPECT_EQ(game->outs, 1);
        EXPECT_EQ(bases(), c.runners);
        EXPECT_EQ(game->double_plays[1], 0);
    }
}

TEST_F(AirOuts, TheCatchIsTheFieldersPutoutAndTheBattersOut)
{
    game->fielder_position = 8;
    game->ball_type = 2;
    game->ball_depth = 2;
    game->fielding_difficulty = 2;
    script({NEVER});  // no error
    game->play_air_out();
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(credits(), "po:8 a: dp: tp:");
    EXPECT_EQ(game->plate_appearance_record.result, RESULT_AIR_OUT);
    EXPECT_EQ(game->batting_increments.ab, 1);
    EXPECT_EQ(game->batting_increments.sf, 0);
    EXPECT_EQ(game->pitching_increments.fb, 1);

    // A liner the shortstop drops: no out, the batter on first.
    TearDown();
    SetUp();
    game->fielder_position = 6;
    game->fielding_difficulty = 2;
    game->force_error = 1;
    script({FIRST});
    game->play_air_out();
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(bases(), "B--");
    EXPECT_EQ(credits(), "po: a: dp: tp:");
    EXPECT_EQ(game->error_on_play, 1);
}

TEST_F(AirOuts, ASacrificeFlyCountsNoAtBatAndIsMarkedOnThePlateAppearance)
{
    // The tag-up that scored set the flag; no runner can be doubled off.
    put_runners("--3");
    on_third.internal_running_ratings.baserunning = 51;
    game->fielder_position = 8;
    game->ball_type = 2;
    game->ball_depth = 2;
    game->stats_detail = 2;
    game->sacrifice_fly = 1;
    game->play_air_out();
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(game->batting_increments.ab, 0);
    EXPECT_EQ(game->batting_increments.sf, 1);
    EXPECT_EQ(game->batting_increments.pa, 1);
    EXPECT_EQ(game->pitching_increments.ab, 0);
    EXPECT_EQ(game->pitching_increments.sf, 1);
    EXPECT_EQ(game->pitching_increments.fb, 1);
    ASSERT_NE(game->batter_plate_appearance, nullptr);
    EXPECT_EQ(game->batter_plate_appearance->sac, 1);
    EXPECT_EQ(game->sacrifice_fly, 0);
}

}  // namespace
