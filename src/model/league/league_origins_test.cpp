// A league's player-origin lists as the select-nation dialog edits them:
// the share a nation starts with, the shares and random share each list
// takes, and the rounding to 100 with its order.

#include "model/league/league_origins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Fixture with a world of four nations whose ids 1 to 4 have the baseball qualities 1, 4, 0 and 5,
// so the starting-share formula meets a zero, a negative and two positive results. The league is a
// plain member that is not added to the world; the functions under test receive it directly.
class LeagueOrigins : public testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        for (auto [id, quality] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 0}, std::pair{4, 5}}) {
            auto* nation = new NATION;
            nation->id = id;
            nation->name.set("Nation");
            nation->short_name.set("Nation");
            nation->baseball_quality = quality;
            database.world->add_nation(nation);
        }
    }
    // The list's (nation, share) pairs in their order.
    std::vector<std::pair<int32_t, double>> entries(int32_t list) const
    {
        std::vector<std::pair<int32_t, double>> found;
        const PTRARRAY* origins = league_origin_entries(league, list);
        // A list the league does not have comes back as null and reads here like an empty one.
        for (int32_t i = 0; origins && i < origins->count; ++i) {
            const auto* origin = static_cast<const PLAYER_ORIGIN*>(origins->get(i));
            found.emplace_back(origin->nation_id, origin->percent);
        }
        return found;
    }

    DATABASE database{"LeagueOrigins.lg"};
    LEAGUE league;
};

// 5 x quality - 5, and half a percent where that is none; a nation listed
// already is not added twice; each list is its own.
TEST_F(LeagueOrigins, AnAddedNationStartsFromItsBaseballQuality)
{
    struct CASE {
        int32_t nation;
        double share;
    };
    // Nation 2 has quality 4, so 5 * 4 - 5 = 15, and nation 4 has quality 5, so 20. Nations 1 and
    // 3 come to 0 and -5 and take 0.5. Nation 99 is not in the world, yet it is listed, also with
    // 0.5.
    for (const CASE& c : {CASE{1, 0.5}, CASE{2, 15.0}, CASE{3, 0.5}, CASE{4, 20.0}, CASE{99, 0.5}}) {
        SCOPED_TRACE(c.nation);
        EXPECT_TRUE(add_league_origin(database.world, &league, LEAGUE_ORIGIN_INTERNATIONAL, c.nation));
        const PLAYER_ORIGIN* origin = find_league_origin(league, LEAGUE_ORIGIN_INTERNATIONAL, c.nation);
        ASSERT_NE(origin, nullptr);
        EXPECT_DOUBLE_EQ(origin->percent, c.share);
        EXPECT_FALSE(add_league_origin(database.world, &league, LEAGUE_ORIGIN_INTERNATIONAL, c.nation));
    }
    // Five additions were taken and five repeats refused, so five entries must remain, and the
    // default list must not have received any of them.
    EXPECT_EQ(entries(LEAGUE_ORIGIN_INTERNATIONAL).size(), 5u);
    EXPECT_TRUE(entries(LEAGUE_ORIGIN_DEFAULT).empty());
    EXPECT_FALSE(add_league_origin(database.world, &league, 4, 1)) << "there are four lists";

    // Removed and added again, a nation takes its starting share, not its
    // old one.
    ASSERT_TRUE(set_league_origin_share(&league, LEAGUE_ORIGIN_INTERNATIONAL, 2, 44.0));
    EXPECT_TRUE(remove_league_origin(&league, LEAGUE_ORIGIN_INTERNATIONAL, 2));
    EXPECT_EQ(find_league_origin(league, LEAGUE_ORIGIN_INTERNATIONAL, 2), nullptr);
    EXPECT_FALSE(remove_league_origin(&league, LEAGUE_ORIGIN_INTERNATIONAL, 2));
    ASSERT_TRUE(add_league_origin(database.world, &league, LEAGUE_ORIGIN_INTERNATIONAL, 2));
    EXPECT_DOUBLE_EQ(find_league_origin(league, LEAGUE_ORIGIN_INTERNATIONAL, 2)->percent, 15.0);
}

// Both setters get the same value in each case because their limits differ: 250.0 is taken as a
// nation's share but refused as the random share.
TEST_F(LeagueOrigins, SharesAreFinitePercentagesAndTheRandomShareAtMost100)
{
    ASSERT_TRUE(add_league_origin(database.world, &league, LEAGUE_ORIGIN_DEFAULT, 2));
    // Starting from 1.0 makes the first case visible, which sets the random share to 0.0.
    league.origin_default_random = 1.0;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct CASE {
        double value;
        bool share_taken, random_taken;
    };
    for (const CASE& c : {CASE{0.0, true, true}, CASE{37.5, true, true}, CASE{100.0, true, true},
                          CASE{250.0, true, false}, CASE{-0.1, false, false}, CASE{inf, false, false},
                          CASE{nan, false, false}}) {
        SCOPED_TRACE(c.value);
        // The values before the calls are read again for each case, as earlier cases have changed
        // them. After 250.0 the nation's share is 250 while the random share is still 100, and the
        // refused values that follow must leave exactly that.
        const double share = find_league_origin(league, LEAGUE_ORIGIN_DEFAULT, 2)->percent;
        const double random = league.origin_default_random;
        EXPECT_EQ(set_league_origin_share(&league, LEAGUE_ORIGIN_DEFAULT, 2, c.value), c.share_taken);
        EXPECT_EQ(set_league_origin_random_share(&league, LEAGUE_ORIGIN_DEFAULT, c.value), c.random_taken);
        if (c.share_taken)
            EXPECT_DOUBLE_EQ(find_league_origin(league, LEAGUE_ORIGIN_DEFAULT, 2)->percent, c.value);
        else
            EXPECT_DOUBLE_EQ(find_league_origin(league, LEAGUE_ORIGIN_DEFAULT, 2)->percent, share);
        EXPECT_DOUBLE_EQ(league.origin_default_random, c.random_taken ? c.value : random);
    }
    // Nation 3 exists in the world but has no entry in this list, and setting a share must not
    // create one.
    EXPECT_FALSE(set_league_origin_share(&league, LEAGUE_ORIGIN_DEFAULT, 3, 5.0)) << "not listed";
}

// 30, 30 and 40 with one percent at random: 39.6 first, then the two of
// 29.7 by the higher nation id; shares all 0 stay 0.
TEST_F(LeagueOrigins, RoundingTo100ScalesAndOrdersTheShares)
{
    // Each list number leads to a rescaling method of its own in the league, so the same steps run
    // for all four.
    for (int32_t list = 0; list < LEAGUE_ORIGIN_LIST_COUNT; ++list) {
        SCOPED_TRACE(list);
        for (int32_t nation : {1, 2, 4})
            ASSERT_TRUE(add_league_origin(database.world, &league, list, nation));
        ASSERT_TRUE(set_league_origin_share(&league, list, 1, 30.0));
        ASSERT_TRUE(set_league_origin_share(&league, list, 2, 40.0));
        ASSERT_TRUE(set_league_origin_share(&league, list, 4, 30.0));
        ASSERT_TRUE(set_league_origin_random_share(&league, list, 1.0));
        // The shares add up to 100 and 99 is left beside the random share, so each is multiplied
        // by 0.99: 40 becomes 39.6 and 30 becomes 29.7.
        ASSERT_TRUE(normalise_league_origins(&league, list));
        const auto shares = entries(list);
        ASSERT_EQ(shares.size(), 3u);
        EXPECT_EQ(shares[0].first, 2);
        EXPECT_NEAR(shares[0].second, 39.6, 1e-9);
        // Nation 4 was added after nation 1 and has the same share, so its place in front comes
        // from the id and not from the order of adding.
        EXPECT_EQ(shares[1].first, 4);
        EXPECT_NEAR(shares[1].second, 29.7, 1e-9);
        EXPECT_EQ(shares[2].first, 1);
        EXPECT_NEAR(shares[2].second, 29.7, 1e-9);

        for (int32_t nation : {1, 2, 4})
            ASSERT_TRUE(set_league_origin_share(&league, list, nation, 0.0));
        // With a sum of 0 there is no factor to scale by; the call still succeeds and the zeros
        // must come back as exact zeros, not as NaN.
        ASSERT_TRUE(normalise_league_origins(&league, list));
        for (const auto& [nation, share] : entries(list))
            EXPECT_EQ(share, 0.0) << nation;
    }
    EXPECT_FALSE(normalise_league_origins(&league, -1));
}

}  // namespace
