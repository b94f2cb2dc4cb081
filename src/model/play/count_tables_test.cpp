#include "model/play/count_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "model/game/game.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// The raw value that makes rand_1_to_n(n) (or its uncapped form) return d.
int32_t raw_for(int32_t d, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; r++)
        if (1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n) == d)
            return r;
    return -1;
}

class CountTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.auto_play = 1;
        duva_srand(12345);
    }
    void TearDown() override { set_random_script(nullptr, 0); }

    GAME game;
};

TEST_F(CountTables, EveryRowRisesAndLeavesRoomForItsLastClass)
{
    for (int32_t group = 0; group < COUNT_GROUPS; group++) {
        const bool decisive = group != COUNT_GROUP_STRIKEOUT && group != COUNT_GROUP_WALK;
        for (int32_t b = 0; b <= 3; b++) {
            for (int32_t s = 0; s <= 2; s++) {
                SCOPED_TRACE(testing::Message() << "group " << group << " count " << b << "-" << s);
                const COUNT_TABLE_ROW* row = count_table_row(group, b, s);
                ASSERT_NE(row, nullptr);
                const int32_t last = decisive ? 3 : 2;
                int32_t n = row->n;
                if (n == 0) {
                    ASSERT_TRUE(decisive && group != COUNT_GROUP_HIT_BATTER && b == 3 && s == 0);
                    n = three_oh_range(group, 200, 200);
                }
                for (int32_t c = 1; c <= last; c++)
                    EXPECT_LE(row->bound[c - 1], row->bound[c]);
                EXPECT_LT(row->bound[last], n);
                if (!decisive) {
                    EXPECT_EQ(row->bound[3], COUNT_TABLE_REST);
                }
            }
        }
    }
    EXPECT_EQ(count_table_row(COUNT_GROUP_OUT, 4, 0), nullptr);
    EXPECT_EQ(count_table_row(COUNT_GROUP_OUT, 0, 3), nullptr);
    EXPECT_EQ(count_table_group(RESULT_NONE), -1);
}

// Samples of each table against the tuned values, missing classes included.
TEST_F(CountTables, RowsHoldTheTunedBounds)
{
    struct CASE {
        int32_t result, balls, strikes, n, b0, b1, b2, b3;
    };
    const CASE cases[] = {
        {RESULT_GROUND_OUT, 0, 0, 83581, 34753, 39037, 59607, 67791},
        {RESULT_AIR_OUT, 1, 2, 19285, 6932, 6932, 6932, 11015},
        {RESULT_GROUND_OUT, 3, 1, 4669, 0, 271, 985, 1962},
        {RESULT_STRIKEOUT, 1, 2, 16268, 5104, 11078, 13168, COUNT_TABLE_REST},
        {RESULT_STRIKEOUT, 3, 2, 4719, 0, 2555, 3536, COUNT_TABLE_REST},
        {RESULT_WALK, 0, 2, 817, 700, 700, 700, COUNT_TABLE_REST},
        {RESULT_WALK, 3, 0, 4624, 2788, 2828, 4509, COUNT_TABLE_REST},
        {RESULT_HIT_BY_PITCH, 2, 0, 65, 10, 10, 32, 48},
        {RESULT_CATCHER_INTERFERENCE, 3, 2, 44, 0, 0, 0, 15},
        {RESULT_SINGLE, 2, 1, 6871, 1479, 1929, 2490, 3810},
        {RESULT_HOME_RUN, 3, 0, 0, 0, 8, 619, 659},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " at " << c.balls << "-" << c.strikes);
        const COUNT_TABLE_ROW* row = count_table_row(count_table_group(c.result), c.balls, c.strikes);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->n, c.n);
        EXPECT_EQ(row->bound[0], c.b0);
        EXPECT_EQ(row->bound[1], c.b1);
        EXPECT_EQ(row->bound[2], c.b2);
        EXPECT_EQ(row->bound[3], c.b3);
    }
    // The draw on a bound takes that class; one more takes the next.
    const COUNT_TABLE_ROW& row = *count_table_row(COUNT_GROUP_OUT, 0, 0);
    EXPECT_EQ(count_table_class(row, 34753), PITCH_BALL);
    EXPECT_EQ(count_table_class(row, 34754), PITCH_SWINGING_STRIKE);
    EXPECT_EQ(count_table_class(row, 67792), PITCH_IN_PLAY);
    EXPECT_EQ(count_table_class(row, 83582), PITCH_IN_PLAY);  // the uncapped top draw
}

// 100,000 plate appearances of each planned result through the count: each
// ends only on the pitch its result allows.
TEST_F(CountTables, PlateAppearancesEndOnlyOnTheirOwnPitch)
{
    const int32_t results[] = {RESULT_STRIKEOUT, RESULT_WALK, RESULT_GROUND_OUT, RESULT_SINGLE, RESULT_HOME_RUN,
                               RESULT_HIT_BY_PITCH};
    for (int32_t planned : results) {
        SCOPED_TRACE(planned);
        int64_t pitches = 0;
        for (int pa = 0; pa < 100000; pa++) {
            game.balls = game.strikes = 0;
            bool over = false;
            for (int pitch = 0; pitch < 200 && !over; pitch++) {
                game.play_result = planned;
                game.resolve_pitch_by_count();
                const int32_t cls = game.pitch_class;
                ASSERT_EQ(game.play_result, planned);
                if (planned == RESULT_STRIKEOUT) {
                    ASSERT_NE(cls, PITCH_IN_PLAY);
                    ASSERT_FALSE(cls == PITCH_BALL && game.balls == 3);
                    over = game.strikes == 2 && (cls == PITCH_SWINGING_STRIKE || cls == PITCH_CALLED_STRIKE);
                } else if (planned == RESULT_WALK) {
                    ASSERT_NE(cls, PITCH_IN_PLAY);
                    ASSERT_FALSE(game.strikes == 2 && (cls == PITCH_SWINGING_STRIKE || cls == PITCH_CALLED_STRIKE));
                    over = game.balls == 3 && cls == PITCH_BALL;
                } else {
                    ASSERT_FALSE(game.strikes == 2 && (cls == PITCH_SWINGING_STRIKE || cls == PITCH_CALLED_STRIKE));
                    ASSERT_FALSE(game.balls == 3 && cls == PITCH_BALL);
                    over = cls == PITCH_IN_PLAY;
                }
                game.count_pitch();
                pitches++;
            }
            ASSERT_TRUE(over);
            game.clear_at_bat_pitches();
        }
        // Realistic counts: between one and eight pitches on average.
        EXPECT_GT(pitches, 100000);
        EXPECT_LT(pitches, 800000);
    }
}

// A weak hitter draws out of 1493 at 3-0, so his top draw is a foul; a
// strong one draws out of 2000 (power above 139) or 1800.
TEST_F(CountTables, AtThreeOhAWeakHitterOnlyTakesOrFouls)
{
    PLAYER hitter;
    game.batter = &hitter;
    struct CASE {
        int32_t result, power, contact, n;
    };
    const CASE cases[] = {{RESULT_GROUND_OUT, 79, 129, 1493}, {RESULT_GROUND_OUT, 80, 129, 1800},
                          {RESULT_GROUND_OUT, 140, 50, 2000}, {RESULT_GROUND_OUT, 50, 130, 1800},
                          {RESULT_SINGLE, 99, 129, 659},      {RESULT_DOUBLE, 100, 0, 770},
                          {RESULT_HOME_RUN, 140, 0, 870}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << "/" << c.contact);
        hitter.internal_batting_ratings_overall.power = static_cast<int16_t>(c.power);
        hitter.internal_batting_ratings_overall.contact = static_cast<uint8_t>(c.contact);
        const int32_t group = count_table_group(c.result);
        EXPECT_EQ(three_oh_range(group, c.power, c.contact), c.n);
        // The highest draw below the uncapped top.
        const int32_t top = c.n;
        const int32_t raw = raw_for(top, top);
        ASSERT_GE(raw, 0);
        set_random_script(&raw, 1);
        game.balls = 3;
        game.strikes = 0;
        game.play_result = c.result;
        game.resolve_pitch_by_count();
        const int32_t bound = count_table_row(group, 3, 0)->bound[3];
        EXPECT_EQ(game.pitch_class, top <= bound ? PITCH_FOUL : PITCH_IN_PLAY);
    }
}

TEST_F(CountTables, APitchOutIsABallOfTheFastballAndWalksAtThreeBalls)
{
    PLAYER arm;
    arm.internal_pitching_ratings_pitches.slider = 80;
    arm.internal_pitching_ratings_pitches.curveball = 60;
    game.pitcher = &arm;
    game.defence_intent = DEFENCE_PITCH_OUT;
    for (int32_t b = 0; b <= 3; b++) {
        game.balls = static_cast<int16_t>(b);
        game.play_result = RESULT_HOME_RUN;
        game.resolve_pitch_by_count();
        EXPECT_EQ(game.pitch_class, PITCH_BALL);
        EXPECT_EQ(game.current_pitch.pitch_type, 1);
        EXPECT_EQ(game.play_result, b == 3 ? RESULT_WALK : RESULT_HOME_RUN);
    }
    // Without the pitch-out he throws his own pitches.
    game.defence_intent = DEFENCE_PITCH;
    game.balls = 0;
    for (int i = 0; i < 50; i++) {
        game.play_result = RESULT_GROUND_OUT;
        game.resolve_pitch_by_count();
        EXPECT_TRUE(game.current_pitch.pitch_type == 2 || game.current_pitch.pitch_type == 3);
    }
}

// "Take Pitch" on a planned home run: the decisive pitch is judged by the
// control test (control x 2 + 400 against a draw out of 1000), and at two
// strikes a called strike turns the plate appearance into a strikeout.
TEST_F(CountTables, ATakeOnAPlannedHomeRunGoesByTheControlTest)
{
    PLAYER arm;
    arm.internal_pitching_ratings_overall.control = 50;  // strikes up to 500
    game.pitcher = &arm;
    game.offence_intent = OFFENCE_TAKE_PITCH;
    struct CASE {
        int16_t strikes;
        int16_t balls;
        int32_t d;
        int32_t cls;
        int32_t result;
    };
    const CASE cases[] = {{0, 0, 500, PITCH_CALLED_STRIKE, RESULT_HOME_RUN},
                          {0, 0, 501, PITCH_BALL, RESULT_HOME_RUN},
                          {2, 0, 500, PITCH_CALLED_STRIKE, RESULT_STRIKEOUT},
                          {0, 3, 501, PITCH_BALL, RESULT_WALK}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.d);
        game.balls = c.balls;
        game.strikes = c.strikes;
        game.play_result = RESULT_HOME_RUN;
        const int32_t script[] = {DUVA_RAND_MAX, raw_for(c.d, 1000)};  // top draw: class 4
        set_random_script(script, 2);
        game.resolve_pitch_by_count();
        EXPECT_EQ(game.pitch_class, c.cls);
        EXPECT_EQ(game.play_result, c.result);
    }
}

// "Hit & Run": contact on a planned walk makes a single by the success test
// or an out in play, its ball prepared at once; against a pitch-out the
// batter swings and misses, and at two strikes that is the strikeout.
TEST_F(CountTables, AHitAndRunSwingsAtThePitch)
{
    PLAYER hitter;
    hitter.internal_batting_ratings_overall.contact = 200;  // v = 550, 350 on a ball
    game.batter = &hitter;
    game.offence_intent = OFFENCE_HIT_AND_RUN;
    struct CASE {
        int32_t defence;
        int16_t strikes;
        int32_t script[3];
        int count;
        int32_t cls;
        bool single;  // else an out in play (4 or 5) or the strikeout
        int32_t result;
    };
    const CASE cases[] = {
        {DEFENCE_PITCH, 0, {0, 0, 0}, 3, PITCH_IN_PLAY, true, RESULT_SINGLE},
        {DEFENCE_PITCH, 0, {0, 0, DUVA_RAND_MAX}, 3, PITCH_IN_PLAY, false, RESULT_NONE},
        {DEFENCE_PITCH_OUT, 1, {0, 0}, 2, PITCH_SWINGING_STRIKE, false, RESULT_WALK},
        {DEFENCE_PITCH_OUT, 2, {0, 0}, 2, PITCH_SWINGING_STRIKE, false, RESULT_STRIKEOUT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defence << " " << c.strikes);
        game.defence_intent = c.defence;
        game.balls = 0;
        game.strikes = c.strikes;
        game.play_result = RESULT_WALK;
        game.ball_type = -1;
        set_random_script(c.script, c.count);
        game.resolve_pitch_by_count();
        EXPECT_EQ(game.pitch_class, c.cls);
        if (c.result != RESULT_NONE) {
            EXPECT_EQ(game.play_result, c.result);
        } else {
            EXPECT_TRUE(game.play_result == RESULT_GROUND_OUT || game.play_result == RESULT_AIR_OUT);
            EXPECT_NE(game.ball_type, -1);
        }
        if (c.single) {
            EXPECT_NE(game.ball_type, -1);
        }
    }
}

// A watched game places every pitch inside the grid; the pitch-out goes high
// and away, and the grooved 3-0 pitch down the middle.
TEST_F(CountTables, WatchedPitchesStayOnTheGrid)
{
    PLAYER hitter;
    PLAYER arm;
    arm.internal_pitching_ratings_overall.control = 30;
    arm.internal_pitching_ratings_misc.ground_fly = 70;
    arm.game_block.game_pitch_count = 120;  // tired
    arm.game_block.game_stamina = 90;
    game.batter = &hitter;
    game.pitcher = &arm;
    game.auto_play = 0;
    const int32_t results[] = {RESULT_STRIKEOUT, RESULT_WALK,    RESULT_GROUND_OUT, RESULT_SINGLE,
                               RESULT_HOME_RUN,  RESULT_HIT_BY_PITCH, RESULT_TRIPLE};
    const int32_t intents[] = {DEFENCE_PITCH, DEFENCE_PITCH_TO_CONTACT, DEFENCE_PITCH_AROUND};
    for (int32_t intent : intents) {
        for (int32_t result : results) {
            for (int i = 0; i < 2000; i++) {
                game.defence_intent = intent;
                game.balls = static_cast<int16_t>(i % 4);
                game.strikes = static_cast<int16_t>(i / 4 % 3);
                game.batter_bats_left = static_cast<uint8_t>(i % 2);
                game.play_result = result;
                game.ball_type = i % 3 == 0 ? 0 : 2;
                game.resolve_pitch_by_count();
                ASSERT_GE(game.current_pitch.zone_x, 0);
                ASSERT_LE(game.current_pitch.zone_x, 6);
                ASSERT_GE(game.current_pitch.zone_y, 0);
                ASSERT_LE(game.current_pitch.zone_y, 7);
            }
        }
    }
    game.defence_intent = DEFENCE_PITCH_OUT;
    game.batter_bats_left = 1;
    game.resolve_pitch_by_count();
    EXPECT_EQ(game.current_pitch.zone_y, 7);
    EXPECT_EQ(game.current_pitch.zone_x, 0);
    game.defence_intent = DEFENCE_PITCH;
    game.balls = 3;
    game.strikes = 0;
    game.play_result = RESULT_STRIKEOUT;
    const int32_t strike = 0;  // 3-0 on a planned strikeout: the first draw is a strike
    set_random_script(&strike, 1);
    game.resolve_pitch_by_count();
    EXPECT_NE(game.pitch_class, PITCH_BALL);
    EXPECT_EQ(game.current_pitch.zone_y, 4);
    EXPECT_EQ(game.current_pitch.zone_x, 3);
}

TEST_F(CountTables, AFoulAddsAStrikeOnlyBelowTwo)
{
    struct CASE {
        int32_t cls;
        int16_t strikes;
        int16_t balls_after;
        int16_t strikes_after;
    };
    const CASE cases[] = {{PITCH_BALL, 0, 1, 0},         {PITCH_SWINGING_STRIKE, 1, 0, 2}, {PITCH_CALLED_STRIKE, 0, 0, 1},
                          {PITCH_FOUL, 1, 0, 2},         {PITCH_FOUL, 2, 0, 2},            {PITCH_IN_PLAY, 1, 0, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.cls);
        game.balls = 0;
        game.strikes = c.strikes;
        game.pitch_class = c.cls;
        game.has_current_pitch = 1;
        game.current_pitch.speed = 91;
        game.count_pitch();
        EXPECT_EQ(game.balls, c.balls_after);
        EXPECT_EQ(game.strikes, c.strikes_after);
        EXPECT_EQ(game.has_current_pitch, 0);
        game.count_pitch();  // no pitch: nothing counted
        EXPECT_EQ(game.strikes, c.strikes_after);
    }
    EXPECT_EQ(game.at_bat_pitch_count, 6);
    game.clear_at_bat_pitches();
    EXPECT_EQ(game.at_bat_pitch_count, 0);
    EXPECT_EQ(game.last_pitch_speed, 91);
}

// Every pitch counted is also a pitch of the pitcher's day, whatever its
// class: it is what his rest is reckoned from once the day is over. A
// starter who threw a hundred yesterday is far from ready; five days on he
// is fully rested again.
TEST_F(CountTables, EachPitchCountsInThePitchersDay)
{
    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.role = 11;
    pitcher.internal_pitching_ratings_misc.stamina = 100;
    pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2] = 7;  // yesterday's stays as it was
    game.pitcher = &pitcher;
    const int32_t classes[] = {PITCH_BALL, PITCH_SWINGING_STRIKE, PITCH_CALLED_STRIKE, PITCH_FOUL, PITCH_IN_PLAY};
    for (int32_t i = 0; i < 100; ++i) {
        game.balls = game.strikes = 0;
        game.pitch_class = classes[i % 5];
        game.has_current_pitch = 1;
        game.count_pitch();
        game.count_pitch();  // no pitch: nothing counted
        game.clear_at_bat_pitches();
    }
    EXPECT_EQ(pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1], 100);
    EXPECT_EQ(pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2], 7);
    EXPECT_EQ(pitcher.game_block.game_pitch_count, 100);

    pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 2] = 0;
    pitcher.shift_daily_pitch_counts();
    FATIGUE_STATE state;
    pitcher.calc_fatigue_state(&state, true);
    EXPECT_LT(state.percent_ready, 50.0);
    EXPECT_TRUE(state.is_tired);
    for (int day = 0; day < 4; ++day)
        pitcher.shift_daily_pitch_counts();
    pitcher.calc_fatigue_state(&state, true);
    EXPECT_DOUBLE_EQ(state.percent_ready, 100.0);

    // A count at the end of its width stays there instead of wrapping to a
    // rested arm.
    pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1] = UINT16_MAX - 1;
    for (int32_t i = 0; i < 2; ++i) {
        game.pitch_class = PITCH_BALL;
        game.has_current_pitch = 1;
        game.count_pitch();
    }
    EXPECT_EQ(pitcher.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1], UINT16_MAX);
    game.pitcher = nullptr;
}

// The knuckleball floats at 65..73 mph; a fastball stays within two of the
// pitcher's base speed.
TEST_F(CountTables, SpeedsFollowThePitchType)
{
    PLAYER arm;
    arm.internal_pitching_ratings_misc.velocity = 10;  // 89 + 1..3
    arm.internal_pitching_ratings_pitches.knuckleball = 70;
    game.pitcher = &arm;
    for (int i = 0; i < 500; i++) {
        game.play_result = RESULT_GROUND_OUT;
        game.resolve_pitch_by_count();
        ASSERT_EQ(game.current_pitch.pitch_type, 9);
        ASSERT_GE(game.current_pitch.speed, 65);
        ASSERT_LE(game.current_pitch.speed, 73);
    }
    arm.internal_pitching_ratings_pitches.knuckleball = 0;
    arm.internal_pitching_ratings_pitches.fastball = 70;
    for (int i = 0; i < 500; i++) {
        game.play_result = RESULT_GROUND_OUT;
        game.resolve_pitch_by_count();
        ASSERT_EQ(game.current_pitch.pitch_type, 1);
        ASSERT_GE(game.current_pitch.speed, 90 - 2);
        ASSERT_LE(game.current_pitch.speed, 92 + 2);
    }
}

}  // namespace

namespace {

// How often each column takes the decisive pitch of a single hit to the
// given field by a right- or left-handed batter.
std::array<int, 7> columns_of_singles(GAME& game, int32_t sector, bool left)
{
    std::array<int, 7> seen{};
    game.play_result = RESULT_SINGLE;
    game.ball_type = 2;
    game.ball_sector = sector;
    game.batter_bats_left = left ? 1 : 0;
    for (int i = 0; i < 5000; i++) {
        game.current_pitch = PITCH{};
        game.current_pitch.pitch_class = PITCH_IN_PLAY;
        game.choose_pitch_location(i % 5);
        seen[static_cast<std::size_t>(game.current_pitch.zone_x)]++;
    }
    return seen;
}

// A hit's deciding pitch lines up with where the ball went: a right-handed
// batter's single to left never came off the far outside corner, a left-
// handed batter's single to right never off the far inside one, and a
// right-handed batter rarely hits an outside pitch to right.
TEST_F(CountTables, AHitsPitchLinesUpWithItsField)
{
    PLAYER hitter;
    PLAYER arm;
    game.batter = &hitter;
    game.pitcher = &arm;
    game.auto_play = 0;
    const auto centre_right = columns_of_singles(game, 3, false);
    const auto centre_left = columns_of_singles(game, 3, true);
    ASSERT_GT(centre_right[0], 0);
    ASSERT_GT(centre_left[6], 0);
    EXPECT_EQ(columns_of_singles(game, 1, false)[0], 0);
    EXPECT_EQ(columns_of_singles(game, 5, true)[6], 0);
    const auto right_field = columns_of_singles(game, 5, false);
    const int outside = right_field[4] + right_field[5] + right_field[6];
    const int outside_centre = centre_right[4] + centre_right[5] + centre_right[6];
    EXPECT_LT(outside * 3, outside_centre);
}

}  // namespace
