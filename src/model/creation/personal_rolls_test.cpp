/*
 * Tests the personal rolls in two ways: scripted draws pin exact results, and large samples from a
 * fixed seed check ranges and frequencies. The base fixture clears the global database and world
 * and resets the random source around each test, so a test that needs a date or a league sets it
 * up itself. A derived fixture adds a database with a world and a league for the father tests.
 * Many tests walk a table of cases and build a new player for each roll.
 */
#include "model/creation/personal_rolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/player/player.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

class PersonalRolls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no current world the splits count as modern, so movement is split unless a test
        // supplies an early date.
        current_database = nullptr;
        current_world = nullptr;
        // The fixed seed makes the sampled percentages the same on each run, so a tolerance either
        // holds or fails for good.
        duva_srand(20261217);
    }
    void TearDown() override
    {
        // Removes the script while draws still exists; the fixture and its vector are destroyed
        // only after TearDown.
        set_random_script(nullptr, 0);
        current_database = nullptr;
        current_world = nullptr;
        duva_srand(1);
    }

    void script(std::initializer_list<int32_t> values)
    {
        draws.assign(values);
        set_random_script(draws.data(), int(draws.size()));
    }
    // set_random_script is handed a bare pointer, so the values sit in a member that lives as long
    // as the test instead of in a local of script().
    std::vector<int32_t> draws;
};

// The last three values are fixed and all different, so a copy that swaps two of them would be
// noticed. Arguments must fit a byte.
PITCHING_RATINGS group(int32_t stuff, int32_t control, int32_t movement)
{
    PITCHING_RATINGS g;
    g.stuff = uint8_t(stuff);
    g.control = uint8_t(control);
    g.movement = uint8_t(movement);
    g.balk = 3;
    g.hp = 7;
    g.wild_pitch = 9;
    return g;
}

// ---- Pitching splits

struct COMPLEMENT_CASE {
    // Selects which side is his own; the test uses it to pick the given factors from one side and
    // the computed ones from the other.
    bool left;
    double stuff, control;
    double other_stuff, other_control;  // the factors of the other side
};

TEST_F(PersonalRolls, SplitComplementsKeepTheWeightedMean)
{
    // In the second case the control of 110 leaves 222.22 - 0.55 * 110 / 0.45 = 87.78 for the left
    // side.
    const COMPLEMENT_CASE cases[] = {
        {false, 100, 103, 100.0, 96.33},
        {false, 120, 110, 75.56, 87.78},
        {true, 100, 105, 100.0, 95.91},
        {true, 140, 100, 67.27, 100.0},
    };
    for (const COMPLEMENT_CASE& c : cases) {
        const PITCHING_SPLIT_FACTORS f = complement_split_factors(c.left, c.stuff, c.control);
        const double own_stuff = c.left ? f.left_stuff : f.right_stuff;
        const double own_control = c.left ? f.left_control : f.right_control;
        const double other_stuff = c.left ? f.right_stuff : f.left_stuff;
        const double other_control = c.left ? f.right_control : f.left_control;
        // The given factors must come back untouched, so these two are compared exactly. The
        // complements need the 0.01 because 181.82 and 222.22 are rounded.
        EXPECT_DOUBLE_EQ(own_stuff, c.stuff);
        EXPECT_DOUBLE_EQ(own_control, c.control);
        EXPECT_NEAR(other_stuff, c.other_stuff, 0.01);
        EXPECT_NEAR(other_control, c.other_control, 0.01);
        // The rule itself is checked apart from the table: weighted by 0.55 and 0.45, the two
        // sides average 100.
        EXPECT_NEAR(0.55 * f.right_control + 0.45 * f.left_control, 100.0, 0.01);
        EXPECT_NEAR(0.55 * f.right_stuff + 0.45 * f.left_stuff, 100.0, 0.01);
    }
}

TEST_F(PersonalRolls, UnrolledSplitsCopyTheOverallGroupWithinTheClamps)
{
    PLAYER player;
    player.throws = 2;
    // Stuff and control lie above their limits of 250 and 200, while movement sits exactly on its
    // limit of 255 and must pass unchanged.
    player.internal_pitching_ratings_overall = group(255, 230, 255);
    player.internal_pitching_ratings_talent = group(80, 80, 80);
    script({});
    roll_pitching_splits(player, false, false);
    for (const PITCHING_RATINGS* g : {&player.internal_pitching_ratings_vsr, &player.internal_pitching_ratings_vsl}) {
        EXPECT_EQ(g->stuff, 250);
        EXPECT_EQ(g->control, 200);
        EXPECT_EQ(g->movement, 255);
        EXPECT_EQ(g->balk, 3);
        EXPECT_EQ(g->hp, 7);
        EXPECT_EQ(g->wild_pitch, 9);
    }
    // Without creation the talent is left alone.
    EXPECT_EQ(player.internal_pitching_ratings_talent.stuff, 80);
}

TEST_F(PersonalRolls, RightHanderSplitsFromScriptedFactors)
{
    PLAYER player;
    player.throws = 1;
    player.age = 25;
    // Role 11 rules out the wide split before its draw, so with creation on the roll still takes
    // just the three scripted values.
    player.role = 11;
    player.internal_pitching_ratings_overall = group(100, 100, 100);
    player.internal_pitching_ratings_talent = group(150, 100, 100);
    // C = 99 + 4; no cut to C (draw 5 of 5); no cut to S.
    script({32767, 32767, 32767});
    // A scripted 32767 gives the highest result of a draw, 4 of 4 and then twice 5 of 5, so
    // neither one_in hits.
    roll_pitching_splits(player, true, true);
    EXPECT_EQ(player.internal_pitching_ratings_vsr.control, 103);
    EXPECT_EQ(player.internal_pitching_ratings_vsr.movement, 103);
    EXPECT_EQ(player.internal_pitching_ratings_vsr.stuff, 100);
    // The complement of 103 is 222.22 - 125.89 = 96.33, which rounds to 96.
    EXPECT_EQ(player.internal_pitching_ratings_vsl.control, 96);
    EXPECT_EQ(player.internal_pitching_ratings_vsl.movement, 96);
    EXPECT_EQ(player.internal_pitching_ratings_vsl.stuff, 100);
    // A talent well above the current stuff is kept.
    EXPECT_EQ(player.internal_pitching_ratings_talent.stuff, 150);

    // A talent no better than 0.9 of the current stuff becomes the current group.
    player.internal_pitching_ratings_talent = group(90, 50, 50);
    // The result checked next does not depend on the draws: the replacement looks only at current
    // and talent stuff.
    roll_pitching_splits(player, true, true);
    EXPECT_EQ(player.internal_pitching_ratings_talent.control, 100);
}

struct SPLIT_CASE {
    int32_t throws;
    bool historical;
    // Every case fills five entries, though some rolls need fewer; the spare ones are zeros. A 0
    // gives the lowest result of a draw and 32767 the highest.
    int32_t script[5];
    int32_t right_stuff, right_control, left_stuff, left_control;
};

TEST_F(PersonalRolls, SplitsByHandAndHistory)
{
    // In the second case 107 and 100 become 104 and 97, whose complements are 96.73 and 102.46,
    // stored as 97 and 102. In the historical cases the first entries feed the ordinary draws,
    // whose results are thrown away.
    const SPLIT_CASE cases[] = {
        // Left-hander: C = 99 + 8 against left-handed batters, 94.27 against right.
        {2, false, {32767, 32767, 0, 0, 0}, 100, 94, 100, 107},
        // Left-hander whose cut draw hits: C and S each lose 3.
        {2, false, {32767, 0, 32767, 32767, 0}, 102, 97, 97, 104},
        // Taken from history: narrow factors replace the drawn ones.
        {1, true, {0, 32767, 32767, 32767, 32767}, 102, 102, 98, 98},
        {2, true, {0, 32767, 32767, 32767, 0}, 98, 98, 103, 103},
    };
    for (const SPLIT_CASE& c : cases) {
        PLAYER player;
        player.throws = uint8_t(c.throws);
        player.age = 25;
        if (c.historical)
            player.historical_id.set("hist01");
        player.internal_pitching_ratings_overall = group(100, 100, 100);
        // Each case brings its own array, so the script is set directly and removed again before
        // the next case.
        set_random_script(c.script, 5);
        // Creation is off, so the wide split costs no draw and the script lines up without regard
        // to pitches or talent.
        roll_pitching_splits(player, true, false);
        set_random_script(nullptr, 0);
        EXPECT_EQ(player.internal_pitching_ratings_vsr.stuff, c.right_stuff) << c.throws << c.historical;
        EXPECT_EQ(player.internal_pitching_ratings_vsr.control, c.right_control) << c.throws << c.historical;
        EXPECT_EQ(player.internal_pitching_ratings_vsl.stuff, c.left_stuff) << c.throws << c.historical;
        EXPECT_EQ(player.internal_pitching_ratings_vsl.control, c.left_control) << c.throws << c.historical;
    }
}

TEST_F(PersonalRolls, BeforeNineteenTwentyMovementIsNotSplit)
{
    WORLD world(nullptr);
    world.current_date.set_date(6, 1915, 1);
    // The world is a local, so the pointer is cleared at the end of the test; TearDown would run
    // only after the world is gone.
    current_world = &world;
    for (int32_t throws : {1, 2})
        for (int i = 0; i < 200; ++i) {
            PLAYER player;
            player.throws = uint8_t(throws);
            // Movement differs from stuff and control, so a value of 120 on both sides can only
            // come from an unscaled movement.
            player.internal_pitching_ratings_overall = group(100, 100, 120);
            roll_pitching_splits(player, true, false);
            ASSERT_EQ(player.internal_pitching_ratings_vsr.movement, 120);
            ASSERT_EQ(player.internal_pitching_ratings_vsl.movement, 120);
        }
    world.current_date.set_date(6, 1925, 1);
    bool split = false;
    // A control factor of 100 leaves movement at 120 even in 1925, so a single roll proves
    // nothing; one visible split among 200 is enough.
    for (int i = 0; i < 200 && !split; ++i) {
        PLAYER player;
        player.internal_pitching_ratings_overall = group(100, 100, 120);
        roll_pitching_splits(player, true, false);
        split = player.internal_pitching_ratings_vsl.movement != 120;
    }
    EXPECT_TRUE(split);
    current_world = nullptr;
}

// ---- Height and weight

struct HEIGHT_CASE {
    int32_t position;
    bool strong;  // current power of 130 or more
    // Both limits include the 1 cm by which a roll may miss its table row: 5-8 is 172.72 cm and
    // gives 172 at the lowest, 6-11 is 210.82 and gives 212 at the highest.
    int32_t low, high;  // centimetres
};

TEST_F(PersonalRolls, HeightsFollowThePositionTables)
{
    const HEIGHT_CASE cases[] = {
        {1, false, 172, 212},   // 5-8 .. 6-11 (a draw of 1000)
        {1, true, 172, 212},
        {2, false, 174, 199},   // 5-9 .. 6-6
        {3, false, 179, 204},   // 5-11 .. 6-8
        {10, false, 179, 204},  // a designated hitter stands as a first baseman
        {4, false, 174, 194},   // 5-9 .. 6-4
        {6, false, 174, 194},
        {7, false, 177, 199},   // 5-10 .. 6-6
    };
    for (const HEIGHT_CASE& c : cases) {
        // Starting values beyond any real height, so the first player replaces both.
        int32_t low = 1000, high = 0;
        for (int i = 0; i < 4000; ++i) {
            PLAYER player;
            player.position = uint8_t(c.position);
            // Keeps clear of the extra height step for players under 18.
            player.age = 25;
            player.internal_batting_ratings_overall.power = c.strong ? 150 : 60;
            roll_height_and_weight(player, CREATION_CONTEXT{});
            low = std::min<int32_t>(low, player.height);
            high = std::max<int32_t>(high, player.height);
            // A rough bound on each weight, which would catch a mix-up of units between kilograms
            // and pounds or centimetres and metres.
            ASSERT_GT(player.weight, 100);
            ASSERT_LT(player.weight, 350);
        }
        EXPECT_GE(low, c.low) << "position " << c.position;
        EXPECT_LE(high, c.high) << "position " << c.position;
        // Shows that the tall rows are really reached. The slack of 6 cm is there because the top
        // row can be rare: an ordinary pitcher needs a draw of exactly 1000 for it.
        EXPECT_GE(high, c.high - 6) << "position " << c.position;
    }
}

TEST_F(PersonalRolls, TwoWayBodyFollowsTheSecondPosition)
{
    CREATION_CONTEXT context;
    context.two_way = true;
    // Second base ends at 6-4, or 193.04 cm, so 194 is the most he can reach. As a pitcher, his
    // stored position, he could grow to 212.
    context.second_position = 4;
    int32_t high = 0;
    for (int i = 0; i < 3000; ++i) {
        PLAYER player;
        player.position = 1;
        player.age = 25;
        roll_height_and_weight(player, context);
        high = std::max<int32_t>(high, player.height);
    }
    EXPECT_LE(high, 194);
}

// The same draws for two players that differ in one rating.
struct WEIGHT_CASE {
    int32_t position;
    // Plain function pointers suffice because the lambdas in the table capture nothing.
    void (*heavier)(PLAYER&);
    void (*lighter)(PLAYER&);
    const char* what;
};

TEST_F(PersonalRolls, WeightFallsWithFitness)
{
    const WEIGHT_CASE cases[] = {
        {2, [](PLAYER& p) { p.internal_fielding_ratings.catcher_ability = 0; },
         [](PLAYER& p) { p.internal_fielding_ratings.catcher_ability = 200; }, "catcher ability"},
        {1, [](PLAYER& p) { p.internal_pitching_ratings_misc.velocity = 18; },
         [](PLAYER& p) { p.internal_pitching_ratings_misc.velocity = 4; }, "pitcher's low velocity"},
        {5, [](PLAYER& p) { p.internal_batting_ratings_talent.power = 40; },
         [](PLAYER& p) { p.internal_batting_ratings_talent.power = 200; }, "power"},
    };
    for (const WEIGHT_CASE& c : cases) {
        int32_t lighter_count = 0;
        for (int i = 0; i < 300; ++i) {
            PLAYER a, b;
            for (PLAYER* p : {&a, &b}) {
                p->position = uint8_t(c.position);
                // Age 26 and speed 100 both lie where the weight formula makes no correction, so
                // the rating under test is the only difference.
                p->age = 26;
                p->internal_running_ratings.speed = 100;
            }
            c.heavier(a);
            c.lighter(b);
            // Seeding again before the second player repeats the same draws. This works because
            // the number of draws does not depend on the ratings being compared.
            duva_srand(1000 + i);
            roll_height_and_weight(a, CREATION_CONTEXT{});
            duva_srand(1000 + i);
            roll_height_and_weight(b, CREATION_CONTEXT{});
            ASSERT_EQ(a.height, b.height) << c.what;
            // Equal weights are allowed: in a third of the rolls the fielding step is skipped, and
            // then two catchers weigh the same.
            ASSERT_GE(a.weight, b.weight) << c.what;
            lighter_count += b.weight < a.weight;
        }
        // For catchers about 200 of the 300 pairs should differ, so more than half is a mark that
        // chance will hardly miss.
        EXPECT_GT(lighter_count, 150) << c.what;
    }
}

// ---- Injury proneness

TEST_F(PersonalRolls, AgeAddsProneness)
{
    PLAYER player;
    // A position other than 1 skips the pitcher's extra draw, so each body part takes two scripted
    // values: one for the band and one inside it.
    player.position = 4;
    // Twelve years past 28 add 5 points each, 60 in all.
    player.age = 40;
    // No protection; leg 170; back and arm 110; the age step and no immunity.
    script({32767, 32767, 32767, 12779, 29490, 10649, 29490, 10649, 32767, 32767});
    roll_injury_proneness(player, false);
    EXPECT_EQ(player.prone_leg, 200);  // 170 + 60, capped, not wrapped
    EXPECT_EQ(player.prone_back, 170);
    EXPECT_EQ(player.prone_arm, 170);
    // The mean is taken after the cap: (200 + 170 + 170) / 3 = 180.
    EXPECT_EQ(player.prone_overall, 180);
}

// One protection (1 in 10 or 1 in 5) covers all three body parts: about
// 28 % of young players are low everywhere, a few more through immunity.
TEST_F(PersonalRolls, ProtectionCoversTheWholeRoll)
{
    const int32_t n = 20000;
    int32_t low_everywhere = 0, immune = 0;
    for (int i = 0; i < n; ++i) {
        PLAYER player;
        player.position = 6;
        // Below 29 the age step is not taken, so it cannot lift a protected player above 5.
        player.age = 24;
        roll_injury_proneness(player, false);
        low_everywhere += player.prone_leg <= 5 && player.prone_back <= 5 && player.prone_arm <= 5;
        immune += player.prone_leg == 1 && player.prone_back == 1 && player.prone_arm == 1 && player.prone_overall == 1;
    }
    // Immunity reaches 4 percent of everyone, but only the 72 percent without protection add to
    // the 28, giving 30.88.
    EXPECT_NEAR(100.0 * low_everywhere / n, 28.0 + 4.0 * 0.72, 1.5);
    // 1 in 25 is the rate for a player who is not a pitcher. Protected players who happen to draw
    // 1 three times add about 0.2 points, which the tolerance absorbs.
    EXPECT_NEAR(100.0 * immune / n, 4.0, 0.6);
}

TEST_F(PersonalRolls, PronenessStaysInRange)
{
    for (bool boost : {false, true})
        for (int32_t position : {1, 6})
            for (int32_t age : {18, 30, 45, 32000})
                for (int i = 0; i < 300; ++i) {
                    PLAYER player;
                    player.position = uint8_t(position);
                    player.age = int16_t(age);
                    roll_injury_proneness(player, boost);
                    // The overall value is included because it is computed separately as a mean
                    // and not drawn.
                    for (uint8_t v : {player.prone_leg, player.prone_back, player.prone_arm, player.prone_overall}) {
                        ASSERT_GE(v, 1);
                        ASSERT_LE(v, 200);
                    }
                }
}

// ---- Personality

TEST_F(PersonalRolls, PersonalityTakesItsDrawsInOrder)
{
    PERSON person;
    // trait_a 21; intelligence from the narrow roll at its top: 130.
    script({0, 0, 32767});
    roll_personality(person, QUALITY_ORDINARY);
    EXPECT_EQ(person.personality_trait_a, 21);
    EXPECT_EQ(person.personality_intelligence, 130);
    // An ordinary person gets no roll for this trait, so the initial 0 must survive.
    EXPECT_EQ(person.personality_trait_c, 0);
}

TEST_F(PersonalRolls, PersonalityByQuality)
{
    for (int32_t quality = 0; quality <= 7; ++quality) {
        int32_t top_work_ethic = 0, top_trait_c = 0, top_intelligence = 0;
        for (int i = 0; i < 2000; ++i) {
            PERSON person;
            roll_personality(person, quality);
            for (uint8_t v : {person.personality_intelligence, person.personality_trait_d, person.personality_greed,
                              person.personality_trait_h, person.personality_trait_f, person.personality_trait_g,
                              person.personality_leader, person.personality_loyalty, person.personality_trait_b,
                              person.personality_play_for_winner, person.personality_trait_e,
                              person.personality_work_ethic, person.personality_trait_a}) {
                ASSERT_GE(v, 1) << "quality " << quality;
                ASSERT_LE(v, 200) << "quality " << quality;
            }
            // These are the codes for which the switch in roll_personality sets the trait. For the
            // others it has to stay at its initial 0.
            const bool sets_trait_c = quality == 1 || quality == 4 || quality == 5 || quality == 7;
            if (!sets_trait_c) {
                ASSERT_EQ(person.personality_trait_c, 0) << "quality " << quality;
            }
            // Two values above 160 add up to at least 322, and the random part takes off 9 at
            // most, so the clamp must give exactly 200.
            if (quality == QUALITY_SPEED_SPECIALIST && person.personality_intelligence > 160 &&
                person.personality_work_ethic > 160) {
                ASSERT_EQ(person.personality_leader, 200);
            }
            top_work_ethic = std::max<int32_t>(top_work_ethic, person.personality_work_ethic);
            top_trait_c = std::max<int32_t>(top_trait_c, person.personality_trait_c);
            top_intelligence = std::max<int32_t>(top_intelligence, person.personality_intelligence);
        }
        // The top range has 40 values and is used about half the time, so 2000 people should hit
        // 200 about 25 times through it alone.
        if (quality == QUALITY_SPEED_SPECIALIST) {
            EXPECT_EQ(top_work_ethic, 200);
            EXPECT_EQ(top_trait_c, 200);
            EXPECT_EQ(top_intelligence, 200);
        }
        if (quality == QUALITY_SCRUB) {
            // The trait has no base roll, so 55, the top of the range for this quality, is a firm
            // limit and not just a likely one.
            EXPECT_LE(top_trait_c, 55);
        }
    }
}

// ---- Bats and throws

struct HAND_CASE {
    int32_t position;
    int32_t role;
    double left_percent;
};

TEST_F(PersonalRolls, LeftHandersByPosition)
{
    // The percentages follow from the rows in hand_row: {452, 388} makes 65 of 452 left-handed, or
    // 14.4 percent, and {1043, 233} makes 811 of 1043, or 77.8.
    const HAND_CASE cases[] = {
        {1, 11, 27.0}, {1, 12, 32.4}, {1, 13, 14.4}, {1, 0, 0.0},  {2, 0, 0.3},  {3, 0, 36.9},
        {4, 0, 0.0},   {5, 0, 0.0},   {6, 0, 0.0},   {7, 0, 26.1}, {8, 0, 27.7}, {9, 0, 77.8},
        {10, 0, 0.0},
    };
    const int32_t n = 20000;
    for (const HAND_CASE& c : cases) {
        int32_t left = 0;
        for (int i = 0; i < n; ++i) {
            PLAYER player;
            player.position = uint8_t(c.position);
            player.role = uint8_t(c.role);
            roll_bats_and_throws(player, CREATION_CONTEXT{});
            left += player.throws == 2;
            ASSERT_GE(player.bats, 1);
            ASSERT_LE(player.bats, 3);
        }
        // With 20000 players the spread of a percentage is below 0.4 points, so 1.5 leaves ample
        // room for chance while still telling most rows apart.
        EXPECT_NEAR(100.0 * left / n, c.left_percent, 1.5) << "position " << c.position << " role " << c.role;
        // No draw is made for these rows, so even a single left-hander would be an error, which
        // the tolerance above would let through.
        if (c.left_percent == 0.0) {
            EXPECT_EQ(left, 0) << "position " << c.position;
        }
    }
}

TEST_F(PersonalRolls, BatsFollowTheThrowingHand)
{
    const int32_t n = 20000;
    // The first index is the throwing hand minus 1, the second the batting value from 1 to 3;
    // column 0 stays empty.
    int32_t bats[2][4] = {};
    for (int i = 0; i < n; ++i) {
        PLAYER player;
        // Right field gives large groups of both hands: about 78 percent throw left, which still
        // leaves more than 4000 right-handed throwers.
        player.position = 9;
        roll_bats_and_throws(player, CREATION_CONTEXT{});
        ++bats[player.throws - 1][player.bats];
    }
    const double right_throwers = bats[0][1] + bats[0][2] + bats[0][3];
    const double left_throwers = bats[1][1] + bats[1][2] + bats[1][3];
    EXPECT_NEAR(100.0 * bats[0][1] / right_throwers, 76.0, 2.0);
    EXPECT_NEAR(100.0 * bats[0][3] / right_throwers, 12.0, 2.0);
    EXPECT_NEAR(100.0 * bats[1][2] / left_throwers, 80.9, 2.0);
    EXPECT_NEAR(100.0 * bats[1][1] / left_throwers, 14.7, 2.0);
}

TEST_F(PersonalRolls, TwoWayHandFollowsTheSecondPosition)
{
    CREATION_CONTEXT context;
    context.two_way = true;
    // Position 6 never yields a left-hander, while the stored position 9 would yield about 78
    // percent, so one wrong lookup in 2000 would show.
    context.second_position = 6;
    for (int i = 0; i < 2000; ++i) {
        PLAYER player;
        player.position = 9;
        roll_bats_and_throws(player, context);
        ASSERT_EQ(player.throws, 1);
    }
}

// ---- Languages

TEST_F(PersonalRolls, LanguagesNeedANationWithWeights)
{
    // A start value that no language here uses proves that the function writes both outputs even
    // when it finds nothing.
    int32_t language = -7, name_language = -7;
    pick_languages_from_nation(nullptr, language, name_language);
    EXPECT_EQ(language, 0);
    EXPECT_EQ(name_language, 0);

    NATION bare;
    language = name_language = -7;
    pick_languages_from_nation(&bare, language, name_language);
    EXPECT_EQ(language, 0);
    EXPECT_EQ(name_language, 0);

    NATION weightless;
    // A weight of 0 leaves nothing to draw from. Only the language is checked, not the name
    // language.
    weightless.set_language_weight(4, 0);
    pick_languages_from_nation(&weightless, language, name_language);
    EXPECT_EQ(language, 0);
}

TEST_F(PersonalRolls, LanguagesFollowTheWeights)
{
    NATION nation;
    // The total is 4, and points 1 to 3 fall to language 7, hence the 75 percent expected below.
    nation.set_language_weight(7, 3);
    nation.set_language_weight(9, 1);
    const int32_t n = 20000;
    int32_t sevens = 0, same = 0;
    for (int i = 0; i < n; ++i) {
        int32_t language = 0, name_language = 0;
        pick_languages_from_nation(&nation, language, name_language);
        ASSERT_TRUE(language == 7 || language == 9);
        ASSERT_TRUE(name_language == 7 || name_language == 9);
        sevens += language == 7;
        same += language == name_language;
    }
    EXPECT_NEAR(100.0 * sevens / n, 75.0, 1.5);
    // Name languages: the main one (7) a fifth of the time, else nearly always the same.
    EXPECT_GT(100.0 * same / n, 90.0);
}

// ---- Son of a former player

class SonOfFormerPlayer : public PersonalRolls {
protected:
    void SetUp() override
    {
        // The base step must run first, because it clears the global database and world.
        PersonalRolls::SetUp();
        database = new DATABASE("Sons.lg");
        database->world = new WORLD(database);
        league.league_id = 3;
        league.nation_id = 40;
    }
    void TearDown() override
    {
        delete database;
        PersonalRolls::TearDown();
    }

    // Builds a father who passes the test by age and league, adds him to the database and returns
    // him so that a test can still alter him. The one batting line is what ties him to a league.
    PLAYER* former(int32_t age, int32_t league_id, const char* last)
    {
        auto* father = new PLAYER();
        father->age = int16_t(age);
        father->ethnicity = 5;
        father->language_ids0 = 12;
        father->set_first_name(database, "Arvo");
        father->set_last_name(database, last);
        auto* line = new BASIC_BATTING_STATS;
        line->year = 1990;
        line->league_id = league_id;
        line->level_id = 1;
        line->g = 10;
        father->batting_lines.add(line);
        database->add_player(father);
        return father;
    }

    DATABASE* database = nullptr;
    LEAGUE league;
};

struct FATHER_CASE {
    int32_t fathers;  // eligible fathers aged 40 with a line in the league
    bool extra_ineligible;
    bool made;
};

TEST_F(SonOfFormerPlayer, NeedsMoreThanTenCandidates)
{
    const FATHER_CASE cases[] = {
        {10, false, false},
        {10, true, false},  // the ineligible ones do not count
        {11, false, true},
    };
    for (const FATHER_CASE& c : cases) {
        // Called by hand so that each case starts with an empty database; otherwise the fathers of
        // earlier cases would add to the count. The framework's own TearDown then frees the last
        // one.
        TearDown();
        SetUp();
        for (int i = 0; i < c.fathers; ++i)
            former(40, league.league_id, "Kessling");
        // Counting these four as well would give 14 candidates and wrongly pass the limit of ten.
        if (c.extra_ineligible) {
            former(37, league.league_id, "Young");     // 17 years older
            former(64, league.league_id, "Old");       // 44 years older
            former(40, league.league_id + 1, "Away");  // another league
            former(40, league.league_id, "Gone")->deleted = 1;
        }
        PLAYER son;
        son.age = 20;
        // Differs from the league's nation, 40, so the test can tell whether the function wrote
        // the field.
        son.nation_id = 77;
        EXPECT_EQ(make_son_of_former_player(database, &son, &league), c.made) << c.fathers;
        if (c.made) {
            EXPECT_STREQ(son.get_last_name().c_str(), "Kessling Jr.");
            EXPECT_STREQ(son.get_first_name().c_str(), "Arvo");
            EXPECT_EQ(son.ethnicity, 5);
            EXPECT_EQ(son.nation_id, 40);
            // The world holds no nation here, so the father's language is the only one added.
            EXPECT_EQ(son.language_ids0, 12);
        } else {
            EXPECT_EQ(son.nation_id, 77);
            // -1 is the mark for no language, so a refused son has not been given one.
            EXPECT_EQ(son.language_ids0, -1);
        }
    }
}

TEST_F(SonOfFormerPlayer, AgeGapBoundsAreInclusive)
{
    // Six and five make eleven, one more than the limit. If either bound were exclusive, one group
    // would drop out and the call would fail.
    for (int i = 0; i < 6; ++i)
        former(38, league.league_id, "Low");   // 18 years older
    for (int i = 0; i < 5; ++i)
        former(63, league.league_id, "High");  // 43 years older
    PLAYER son;
    son.age = 20;
    EXPECT_TRUE(make_son_of_former_player(database, &son, &league));
}

TEST_F(SonOfFormerPlayer, MissingArgumentsChangeNothing)
{
    // Twelve candidates are enough for a father, so each refusal can only come from the missing
    // argument.
    for (int i = 0; i < 12; ++i)
        former(45, league.league_id, "Kessling");
    PLAYER son;
    son.age = 20;
    EXPECT_FALSE(make_son_of_former_player(nullptr, &son, &league));
    EXPECT_FALSE(make_son_of_former_player(database, nullptr, &league));
    EXPECT_FALSE(make_son_of_former_player(database, &son, nullptr));
    // The fathers have ethnicity 5, so 0 shows that nothing was copied.
    EXPECT_EQ(son.ethnicity, 0);
}

TEST_F(SonOfFormerPlayer, BornInTheLeaguesNationByPopulation)
{
    for (int i = 0; i < 12; ++i)
        former(45, league.league_id, "Kessling");
    auto* nation = new NATION;
    // Must equal the league's nation_id, since the nation is looked up by that id.
    nation->id = 40;
    nation->set_language_weight(8, 1);
    ASSERT_TRUE(database->world->add_nation(nation));
    auto* state = new STATE;
    ASSERT_TRUE(database->world->add_state(state, nation));
    auto* big = new CITY;
    big->id = 501;
    big->population = 900;
    auto* small = new CITY;
    small->id = 502;
    small->population = 100;
    // The smaller city is added first, so the order of adding is not the order by population.
    ASSERT_TRUE(database->world->add_city(nation, small, state));
    ASSERT_TRUE(database->world->add_city(nation, big, state));

    int32_t in_big = 0;
    const int32_t n = 2000;
    for (int i = 0; i < n; ++i) {
        PLAYER son;
        son.age = 20;
        ASSERT_TRUE(make_son_of_former_player(database, &son, &league));
        ASSERT_TRUE(son.city_of_birth_id == 501 || son.city_of_birth_id == 502);
        in_big += son.city_of_birth_id == 501;
        // The father's language takes the first place and the nation's the second, in the order in
        // which they are added.
        ASSERT_EQ(son.language_ids0, 12);
        ASSERT_EQ(son.language_ids1, 8);
    }
    // The big city holds 900 of 1000 people. Falling back to the largest city each time would give
    // 100 percent and fail.
    EXPECT_NEAR(100.0 * in_big / n, 90.0, 3.0);
}

}  // namespace
