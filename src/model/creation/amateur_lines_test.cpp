/*
 * Makes amateurs with fixed ratings, runs them through the stat-line code and checks the lines and
 * the school strength that come out. Since the results are rolled, the checks repeat over many
 * players and look at exact sums, bounds or frequencies; the last test scripts the random draws
 * instead. The fixture points the global current_world at its own small world for each test and
 * puts the old one back afterwards. One test stands outside the fixture because it needs no world
 * at all.
 */
#include "model/creation/amateur_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// Differs from 0, the year a line carries when there is no world, so a line that missed the
// world's date fails the year checks.
constexpr int16_t YEAR = 2031;

// A world of one year with two schools: a strong college (id 1, level 4)
// and a school whose level was damaged to 9 (id 2).
class AmateurLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes the sampled frequencies repeatable, so a tolerance that passes once
        // does not fail by chance on a later run.
        duva_srand(20261217);
        world.current_date.set_date(3, YEAR, 1);
        auto* strong = new SCHOOL;
        strong->school_id = 1;
        strong->college = 1;
        strong->competition_level = 4;
        world.add_school(strong);
        auto* damaged = new SCHOOL;
        damaged->school_id = 2;
        damaged->competition_level = 9;
        world.add_school(damaged);
        // The old pointer is kept before the global is replaced. TearDown restores it while the
        // fixture still exists, so the global does not outlive the world it points at.
        saved_world = current_world;
        current_world = &world;
    }
    void TearDown() override { current_world = saved_world; }

    WORLD world{nullptr};
    WORLD* saved_world = nullptr;
};

// Ratings are the same for every caller, and tests overwrite the few they study. The school id is
// not set here, so a test that needs a known strength must set it before creating the lines.
std::unique_ptr<PLAYER> make_amateur(int32_t position, bool college, int32_t role = 0, int32_t stamina = 60)
{
    auto p = std::make_unique<PLAYER>();
    p->position = uint8_t(position);
    p->role = uint8_t(role);
    p->college = college ? 1 : 0;
    p->internal_pitching_ratings_talent.stuff = 110;
    p->internal_pitching_ratings_talent.control = 100;
    p->internal_pitching_ratings_talent.movement = 105;
    p->internal_pitching_ratings_misc.stamina = uint8_t(stamina);
    p->internal_pitching_ratings_misc.ground_fly = 100;
    BATTING_RATINGS& b = p->internal_batting_ratings_talent;
    b.contact = 120;
    b.gap = 100;
    b.eye = 90;
    b.strikeouts = 100;
    b.hp = 50;
    b.power = 110;
    p->internal_running_ratings.speed = 100;
    p->internal_running_ratings.stealing = 100;
    return p;
}

// Returns the line at index i, the first by default. Callers check or know from the kind of player
// that the line exists before they read through the pointer.
BASIC_BATTING_STATS* batting(const PLAYER& p, int32_t i = 0)
{
    return static_cast<BASIC_BATTING_STATS*>(p.batting_lines.get(i));
}

BASIC_PITCHING_STATS* pitching(const PLAYER& p, int32_t i = 0)
{
    return static_cast<BASIC_PITCHING_STATS*>(p.pitching_lines.get(i));
}

}  // namespace

// The high-school pitcher who is not two-way is absent from the table because his batting line is
// a matter of chance; the next test measures him. Each listed kind has fixed counts, so fifty
// players apiece must all agree.
TEST_F(AmateurLines, EachKindOfAmateurGetsItsLines)
{
    struct CASE {
        const char* name;
        int32_t position;
        bool college;
        bool two_way;
        int32_t batting_lines;
        int32_t pitching_lines;
    };
    const CASE cases[] = {
        {"college first baseman", 3, true, false, 1, 0},
        {"college pitcher", 1, true, false, 0, 1},
        {"college two-way pitcher", 1, true, true, 1, 1},
        {"college two-way outfielder", 8, true, true, 1, 1},
        {"high-school shortstop", 6, false, false, 1, 0},
        {"high-school two-way pitcher", 1, false, true, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t n = 0; n < 50; ++n) {
            auto p = make_amateur(c.position, c.college);
            CREATION_CONTEXT context;
            context.two_way = c.two_way;
            create_amateur_stat_lines(*p, context);
            ASSERT_EQ(p->batting_lines.count, c.batting_lines);
            ASSERT_EQ(p->pitching_lines.count, c.pitching_lines);
            const int32_t level = c.college ? AMATEUR_COLLEGE_LEVEL : AMATEUR_HIGH_SCHOOL_LEVEL;
            for (int32_t i = 0; i < p->batting_lines.count; ++i) {
                const BASIC_BATTING_STATS* line = batting(*p, i);
                EXPECT_EQ(line->year, YEAR);
                EXPECT_EQ(line->level_id, level);
                EXPECT_EQ(line->split_id, 1);
                EXPECT_EQ(line->team_id, 0);
                EXPECT_EQ(line->league_id, 0);
            }
            for (int32_t i = 0; i < p->pitching_lines.count; ++i) {
                const BASIC_PITCHING_STATS* line = pitching(*p, i);
                EXPECT_EQ(line->year, YEAR);
                EXPECT_EQ(line->level_id, level);
                EXPECT_EQ(line->split_id, 1);
                EXPECT_EQ(line->team_id, 0);
                EXPECT_EQ(line->league_id, 0);
            }
        }
    }
}

// With 4000 players, a true share of 0.75 has a standard error of about 0.007, so the tolerance of
// 0.03 leaves more than four of them. The second share is taken only over those who batted, about
// 3000 players.
TEST_F(AmateurLines, HighSchoolPitchersUsuallyBatToo)
{
    int32_t batting_lines = 0;
    int32_t short_seasons = 0;
    constexpr int32_t players = 4000;
    for (int32_t n = 0; n < players; ++n) {
        auto p = make_amateur(1, false, 11, 80);
        create_amateur_stat_lines(*p, CREATION_CONTEXT{});
        ASSERT_EQ(p->pitching_lines.count, 1);
        ASSERT_LE(p->batting_lines.count, 1);
        if (p->batting_lines.count == 0)
            continue;
        ++batting_lines;
        // On a coin flip his at-bats are his games plus twice his starts.
        const BASIC_PITCHING_STATS* pitched = pitching(*p);
        // For example, 12 games with 8 starts give 12 + 2 * 8 = 28 at-bats. The pitching line is
        // needed to know this number, so both lines of the same player are compared.
        if (batting(*p)->ab == pitched->g + 2 * pitched->gs)
            ++short_seasons;
    }
    EXPECT_NEAR(batting_lines / double(players), 0.75, 0.03);
    EXPECT_NEAR(short_seasons / double(batting_lines), 0.5, 0.04);
}

// Each row gives the exact lowest and highest starts and games for one mix of level, role and
// stamina. The extremes seen over 400 players must equal the row, so a range that grew too wide
// fails just as one that grew too narrow.
TEST_F(AmateurLines, GamesAndStartsFollowLevelRoleAndStamina)
{
    struct CASE {
        const char* name;
        bool college;
        int32_t role;
        int32_t stamina;
        int32_t min_gs, max_gs, min_g, max_g;
        bool g_equals_gs;
    };
    const CASE cases[] = {
        {"college workhorse", true, 11, 100, 14, 20, 14, 20, true},
        {"college starter", true, 11, 60, 11, 15, 12, 20, false},
        {"college swingman", true, 12, 45, 1, 3, 16, 25, false},
        {"college reliever", true, 12, 40, 0, 0, 16, 25, false},
        {"high-school workhorse", false, 12, 120, 12, 16, 12, 16, true},
        {"high-school starter", false, 11, 30, 6, 10, 10, 18, false},
        {"high-school reliever", false, 12, 50, 0, 3, 13, 20, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting values lie outside any expected range, so the first line replaces both ends.
        int32_t lowest_gs = 1000, highest_gs = -1, lowest_g = 1000, highest_g = -1;
        for (int32_t n = 0; n < 400; ++n) {
            auto p = make_amateur(1, c.college, c.role, c.stamina);
            create_amateur_stat_lines(*p, CREATION_CONTEXT{});
            const BASIC_PITCHING_STATS* line = pitching(*p);
            lowest_gs = std::min<int32_t>(lowest_gs, line->gs);
            highest_gs = std::max<int32_t>(highest_gs, line->gs);
            lowest_g = std::min<int32_t>(lowest_g, line->g);
            highest_g = std::max<int32_t>(highest_g, line->g);
            if (c.g_equals_gs) {
                ASSERT_EQ(line->g, line->gs);
            }
            ASSERT_GE(line->g, line->gs);
            ASSERT_GE(line->ipf, 1);
            ASSERT_LE(line->ipf, 3);
            ASSERT_GT(line->ip, 0);
            // Decisions and saves may together exceed the games by one, so the bound is g + 1 and
            // not g.
            ASSERT_LE(line->w + line->l + line->s, line->g + 1);
            ASSERT_GE(line->r, line->er + 1);
            ASSERT_LE(line->r, line->er + 4);
            // College lines draw their hit batsmen again after the at-bats.
            if (c.college) {
                // The second draw can differ from the one used for the at-bats, so the sum is only
                // close. High-school lines keep one draw and must balance exactly.
                ASSERT_LE(std::abs(line->bf - line->bb - line->hp - line->ab), 3);
            } else {
                ASSERT_EQ(line->ab, line->bf - line->bb - line->hp);
            }
        }
        EXPECT_EQ(lowest_gs, c.min_gs);
        EXPECT_EQ(highest_gs, c.max_gs);
        EXPECT_EQ(lowest_g, c.min_g);
        EXPECT_EQ(highest_g, c.max_g);
    }
}

// A position player gets a batting line at either level, so the first line can be read without a
// count check. The rows pair extreme speed and stealing ratings to reach both ends of the
// stolen-base range.
TEST_F(AmateurLines, BattingLinesAddUpAndNeverShowZeroCaughtStealing)
{
    struct CASE {
        const char* name;
        bool college;
        int32_t speed;
        int32_t stealing;
        int32_t min_sb, max_sb;
    };
    // A stealing rating above 210 drives the caught-stealing term below 0.
    const CASE cases[] = {
        {"slow college hitter", true, 10, 20, 1, 5},
        {"fast college thief", true, 200, 255, 31, 40},
        {"slow high-school hitter", false, 30, 250, 1, 10},
        {"fast high-school thief", false, 180, 255, 31, 35},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t n = 0; n < 300; ++n) {
            auto p = make_amateur(7, c.college);
            p->internal_running_ratings.speed = uint8_t(c.speed);
            p->internal_running_ratings.stealing = uint8_t(c.stealing);
            create_amateur_stat_lines(*p, CREATION_CONTEXT{});
            const BASIC_BATTING_STATS* line = batting(*p);
            ASSERT_GE(line->sb, c.min_sb);
            ASSERT_LE(line->sb, c.max_sb);
            ASSERT_GE(line->cs, 1);
            ASSERT_EQ(line->pa, line->sh + line->hp + line->sf + line->ab + line->bb);
            // Whole-number division: 203 plate appearances give 40 games.
            ASSERT_EQ(line->g, line->pa / 5);
            ASSERT_EQ(line->gs, line->g);
            ASSERT_LE(line->h, line->ab);
            // Extra-base hits are not held strictly within the hits; the line may overshoot by up
            // to ten.
            ASSERT_LE(line->d + line->t + line->hr, line->h + 10);
        }
    }
}

// Strength is read back through amateur_year after the full creation call. An id the world lacks,
// no id, and a school whose level lies outside 1..5 must all end in a roll.
TEST_F(AmateurLines, SchoolStrengthComesFromAKnownSchool)
{
    struct CASE {
        const char* name;
        int32_t school_id;
        int32_t fixed;  // 0: rolled
    };
    const CASE cases[] = {
        {"known school", 1, 4},
        {"unknown school", 77, 0},
        {"no school", 0, 0},
        {"school with a damaged level", 2, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Indexed directly by strength, so slot 0 stays empty. The range assertions come before
        // the increment and keep a bad value from writing outside the array.
        int32_t seen[6] = {};
        for (int32_t n = 0; n < 500; ++n) {
            auto p = make_amateur(3, true);
            p->school_id = c.school_id;
            create_amateur_stat_lines(*p, CREATION_CONTEXT{});
            ASSERT_GE(p->amateur_year, 1);
            ASSERT_LE(p->amateur_year, 5);
            ++seen[p->amateur_year];
        }
        if (c.fixed != 0) {
            EXPECT_EQ(seen[c.fixed], 500);
        } else {
            // The roll leans to 3..5: half the time it is drawn again from them.
            for (int32_t s = 1; s <= 5; ++s)
                EXPECT_GT(seen[s], 0) << s;
            // Strengths 1 and 2 survive only when the first draw is kept, about 0.1 each, which
            // leaves about 0.8 for 3..5. In 500 players that is near 400 against 100, well above
            // the factor of two.
            EXPECT_GT(seen[3] + seen[4] + seen[5], 2 * (seen[1] + seen[2]));
        }
    }
}

// Uses default ratings and a school id that cannot be looked up. The two-way flag makes both lines
// certain, even for the high-school pitcher, so the counts can be asserted.
TEST(AmateurLinesWithoutWorld, EmptyRatingsGiveALineWithoutCrashing)
{
    struct NO_WORLD {
        WORLD* saved = current_world;
        NO_WORLD() { current_world = nullptr; }
        // Restoring in the destructor also covers a failed assertion, which returns from the test
        // early and would otherwise leave later tests without their world.
        ~NO_WORLD() { current_world = saved; }
    } no_world;
    duva_srand(7);
    for (const bool college : {true, false}) {
        for (int32_t n = 0; n < 100; ++n) {
            PLAYER player;
            player.position = 1;
            player.college = college ? 1 : 0;
            player.school_id = 3;
            CREATION_CONTEXT context;
            context.two_way = true;
            create_amateur_stat_lines(player, context);
            ASSERT_EQ(player.pitching_lines.count, 1);
            ASSERT_EQ(player.batting_lines.count, 1);
            const BASIC_PITCHING_STATS* line = pitching(player);
            EXPECT_EQ(line->year, 0);
            EXPECT_GE(line->er, 0);
            EXPECT_GE(line->ha, 0);
            EXPECT_GE(line->ab, 0);
            EXPECT_GE(batting(player)->cs, 1);
        }
    }
}

// A high-school pitcher who only pitches reads the average table one row
// lower than a two-way player of the same contact at the same school.
TEST_F(AmateurLines, PitchersOnlyHitOneRowLower)
{
    struct CASE {
        const char* name;
        bool two_way;
        // The two rows lie 0.03 apart, and the tolerance of 0.006 keeps their accepted bands from
        // touching: 0.6245 to 0.6365 against 0.5945 to 0.6065.
        double mean_average;  // the row's base plus the mean of its spread
    };
    const CASE cases[] = {
        {"two-way: top row", true, 0.60 + 0.0305},
        {"pitcher only: next row", false, 0.57 + 0.0305},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        double sum = 0.0;
        int32_t lines = 0;
        for (int32_t n = 0; n < 3000; ++n) {
            auto p = make_amateur(1, false, 11, 80);
            p->school_id = 1;                             // strength 4
            p->internal_batting_ratings_talent.contact = 210;  // (105 - 20) / 10 + 2 = 10
            CREATION_CONTEXT context;
            context.two_way = c.two_way;
            create_amateur_stat_lines(*p, context);
            if (p->batting_lines.count == 0)
                continue;
            const BASIC_BATTING_STATS* line = batting(*p);
            // Each line's average counts once, whatever its at-bats, because the expected value is
            // the mean of the spread drawn per line. The cast avoids whole-number division.
            sum += double(line->h) / line->ab;
            ++lines;
        }
        // About a quarter of the pitchers who only pitch have no batting line, so some 2250 of
        // 3000 remain. The floor stops a mean from too few lines from being judged.
        ASSERT_GT(lines, 1000);
        EXPECT_NEAR(sum / lines, c.mean_average, 0.006);
    }
}

// The strength is drawn from 1 to 5 and, on a percent test below 50, drawn
// again from 3 to 5; a known school replaces it after both draws.
TEST_F(AmateurLines, SchoolStrengthDraws)
{
    struct CASE {
        const char* name;
        int32_t school_id;
        // Raw generator values, where 0 gives the lowest result of a roll and 32767 the highest.
        // For a roll of 1 to 5, 16384 lands in the middle, at 3.
        std::vector<int32_t> draws;
        int32_t strength;
    };
    const CASE cases[] = {
        {"low first draw kept", 0, {0, 32767}, 1},
        {"middle first draw kept", 0, {16384, 32767}, 3},
        {"drawn again, lowest", 0, {32767, 0, 0}, 3},
        {"drawn again, highest", 0, {0, 0, 32767}, 5},
        {"known school after the draws", 1, {0, 0, 0}, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> script = c.draws;
        script.push_back(32767);  // the draw after the roll, which must stay unread
        set_random_script(script.data(), int(script.size()));
        auto p = make_amateur(3, true);
        p->school_id = c.school_id;
        EXPECT_EQ(roll_school_strength(*p), c.strength);
        // The next roll must meet the sentinel and give 5. If the known school skipped its last
        // draw, a 0 would be left over and this would give 1.
        EXPECT_EQ(rand_1_to_n(5), 5);
        // The script lives in a vector local to this loop, so it is withdrawn before the vector is
        // destroyed.
        set_random_script(nullptr, 0);
    }
}
