#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "model/player/player.h"
#include "model/player/starter_bar_leagues.h"
#include "model/player/test_player.h"

namespace {

// The clubs grade a pitcher against his own league's bar and another's by
// turns, and each kind of pitches keeps two grades. Whichever of them serves
// an ask (or none does), the grade is the one a pitcher never graded before
// gets with the same pitches and velocity; a change of his pitches, of his
// velocity or of a bar is seen whichever grade was kept.
TEST(StarterGrades, GradesAgainstBarsByTurnsAreTheFreshOnes)
{
    // Three bars his pitches (104, 92 and 80 at velocity 12) grade
    // differently against: two good pitches, all three, none.
    const STARTER_BAR bars[] = {{-1, 90, 1}, {-1, 60, 1}, {-1, 120, 1}};
    using CHANGE = std::function<void(PLAYER&)>;
    const struct {
        const char* name;
        int bar;
        bool potential;
        CHANGE change;  // before the ask (none: nothing changes)
    } asks[] = {
        {"first bar", 0, false, {}},
        {"second bar", 1, false, {}},
        {"first bar again", 0, false, {}},
        {"second bar again", 1, false, {}},
        {"the first, his talent", 0, true, {}},
        {"the second, his talent", 1, true, {}},
        {"the first, current again", 0, false, {}},
        {"a pitch gone", 0, false, [](PLAYER& p) { p.internal_pitching_ratings_pitches.slider = 0; }},
        {"the second without it", 1, false, {}},
        {"the pitch back", 0, false, [](PLAYER& p) { p.internal_pitching_ratings_pitches.slider = 80; }},
        {"the second with it", 1, false, {}},
        {"velocity down", 1, false, [](PLAYER& p) { p.internal_pitching_ratings_misc.velocity = 2; }},
        {"the first at that velocity", 0, false, {}},
        {"a third bar", 2, false, {}},
        {"the first after the third", 0, false, {}},
        {"a talent pitch gone", 1, true, [](PLAYER& p) { p.internal_pitching_ratings_pitches_talent.fastball = 0; }},
        {"the first, talent without it", 0, true, {}},
    };
    const TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(true, 80);
    PLAYER p;
    make_test_player(p, profile);
    // Every bar grades him differently, else the turns prove nothing.
    {
        PLAYER a, b, c;
        make_test_player(a, profile);
        make_test_player(b, profile);
        make_test_player(c, profile);
        const int grades[] = {a.grade_against_bar(bars[0], false), b.grade_against_bar(bars[1], false),
                              c.grade_against_bar(bars[2], false)};
        ASSERT_NE(grades[0], grades[1]);
        ASSERT_NE(grades[0], grades[2]);
        ASSERT_NE(grades[1], grades[2]);
    }
    for (const auto& ask : asks) {
        if (ask.change)
            ask.change(p);
        PLAYER fresh;
        make_test_player(fresh, profile);
        fresh.internal_pitching_ratings_pitches = p.internal_pitching_ratings_pitches;
        fresh.internal_pitching_ratings_pitches_talent = p.internal_pitching_ratings_pitches_talent;
        fresh.internal_pitching_ratings_misc = p.internal_pitching_ratings_misc;
        const STARTER_BAR& bar = bars[ask.bar];
        EXPECT_EQ(p.grade_against_bar(bar, ask.potential), fresh.grade_against_bar(bar, ask.potential)) << ask.name;
    }
}

// League facts read nothing only when every byte is 0: one set byte in any
// of the words, the first or the last of each word, says they were read.
TEST(StarterBarLeagues, UnreadOnlyWhenEveryByteIsZero)
{
    EXPECT_TRUE(starter_bar_leagues_unread(STARTER_BAR_LEAGUES()));
    for (size_t at : {size_t(0), size_t(7), size_t(8), size_t(23), size_t(24), sizeof(STARTER_BAR_LEAGUES) - 1}) {
        STARTER_BAR_LEAGUES facts;
        unsigned char bytes[sizeof facts] = {};
        bytes[at] = 1;
        std::memcpy(&facts, bytes, sizeof facts);
        EXPECT_FALSE(starter_bar_leagues_unread(facts)) << "byte " << at;
    }
}

}  // namespace
