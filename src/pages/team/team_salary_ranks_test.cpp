// The salary report's ranks and lists, each rule with the cases that tell
// it apart.

#include "pages/team/team_salary_ranks.h"

#include <gtest/gtest.h>

#include "model/player/player.h"

namespace {

TEST(TeamSalaryRanks, EqualValuesShareThePlaceOfTheFirst)
{
    // Highest first, the order is clubs 3, 2, 1, 4, 5: the two with 100 share place 1 and the club
    // with 90 is third. Lowest first, the same tie fills positions 4 and 5 and both take the 4.
    const std::vector<RANKED_TEAM> payrolls = {{1, 90}, {2, 100}, {3, 100}, {4, 80}, {5, 70}};
    struct CASE {
        const char* why;
        int32_t team_id;
        bool highest_first;
        const char* text;
    };
    // Both clubs of the tie are asked for, as one finds its equal after it and the other before
    // it. Club 9 is not in the list, keeps rank 0 and so has no text.
    const CASE cases[] = {
        {"two at the top share the first place", 2, true, "t-1st"},
        {"the other of them, whatever the order", 3, true, "t-1st"},
        {"the next after two", 1, true, "3rd"},
        {"the last", 5, true, "5th"},
        {"lowest first", 5, false, "1st"},
        {"lowest first, the tie at the end", 2, false, "t-4th"},
        {"not in the league", 9, true, ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(league_rank_text(league_rank(payrolls, c.team_id, c.highest_first)), c.text) << c.why;
}

TEST(TeamSalaryRanks, ClubsWithoutTheStatisticRankAfterEveryCost)
{
    // Expenses of 10m: two clubs with wins, two without.
    const std::vector<RANKED_TEAM> per_win = {{1, cost_per(10'000'000, 50)},
                                              {2, cost_per(10'000'000, 0)},
                                              {3, cost_per(10'000'000, 40)},
                                              {4, cost_per(10'000'000, -2)}};
    // 10,000,000 over 50 wins is 200,000 each, and over 40 wins 250,000, so club 1 is the cheaper.
    // Zero and negative wins both give NO_COST, which makes them equal and so tied.
    EXPECT_DOUBLE_EQ(per_win[0].value, 200'000.0);
    EXPECT_DOUBLE_EQ(per_win[1].value, NO_COST);
    EXPECT_EQ(league_rank_text(league_rank(per_win, 1, false)), "1st");
    EXPECT_EQ(league_rank_text(league_rank(per_win, 3, false)), "2nd");
    EXPECT_EQ(league_rank_text(league_rank(per_win, 2, false)), "t-3rd");
    EXPECT_EQ(league_rank_text(league_rank(per_win, 4, false)), "t-3rd");
}

TEST(TeamSalaryRanks, ADislikedPlayerCountsAgainstHisPopularity)
{
    struct CASE {
        uint8_t local, national;
        int32_t score;
    };
    // A 7 counts as -1 before the national figure is doubled: 7 and 2 give -1 + 4 = 3, while 3 and
    // 7 give 3 - 2 = 1.
    const CASE cases[] = {{7, 7, -3}, {0, 0, 0}, {6, 6, 18}, {7, 2, 3}, {3, 7, 1}};
    for (const CASE& c : cases) {
        PLAYER player;
        player.local_pop = c.local;
        player.national_pop = c.national;
        EXPECT_EQ(popularity_score(player), c.score) << int(c.local) << " " << int(c.national);
    }
}

TEST(TeamSalaryRanks, TheCostEffectiveListShowsBothEnds)
{
    // Short lists repeat positions on both sides of the 0, and an empty list still has its 0. Only
    // from 10 players on do the two ends no longer overlap, as with 12, where the second part
    // starts at 8.
    EXPECT_EQ(cost_effective_positions(7), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(cost_effective_positions(3), (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(cost_effective_positions(0), (std::vector<int32_t>{0}));
    EXPECT_EQ(cost_effective_positions(12), (std::vector<int32_t>{1, 2, 3, 4, 5, 0, 8, 9, 10, 11, 12}));
}

}  // namespace
