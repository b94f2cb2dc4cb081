// Parks for new teams: who gets one, the one spring park, and the draws in
// their order with the size kept from park to park.

#include <gtest/gtest.h>

#include <vector>

#include "model/league/league_structure.h"
#include "model/team/team_test_world.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

class TeamParks : public TeamTestWorld {
protected:
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    int32_t spring_parks() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->parks.count; ++i) {
            const auto* park = static_cast<const PARK*>(database->parks.get(i));
            count += park && park->name.equals("Spring Ballpark") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TeamParks, OnlyActiveClubsWithoutAParkGetOneAndTheSpringParkComesOnce)
{
    TEAM* plain = add_team();
    TEAM* housed = add_team();
    housed->park_id = 77;
    TEAM* deleted = add_team();
    deleted->deleted = 1;
    TEAM* allstar = add_team();
    allstar->allstar_team = 1;
    TEAM* second = add_team();

    database->create_parks_for_teams();
    ASSERT_EQ(database->parks.count, 3);
    EXPECT_GT(plain->park_id, 0);
    EXPECT_GT(second->park_id, plain->park_id);  // list order
    EXPECT_EQ(housed->park_id, 77);
    EXPECT_EQ(deleted->park_id, 0);
    EXPECT_EQ(allstar->park_id, 0);
    EXPECT_EQ(spring_parks(), 1);
    const auto* spring = static_cast<const PARK*>(database->parks.get(2));
    EXPECT_TRUE(spring->name.equals("Spring Ballpark"));
    EXPECT_EQ(spring->capacity, 5000);
    EXPECT_EQ(spring->type, 0);
    for (int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(spring->temperature[m], 70);
        EXPECT_EQ(spring->rain[m], 0);
    }
    for (int32_t i = 0; i < database->teams.count; ++i)
        EXPECT_NE(static_cast<const TEAM*>(database->teams.get(i))->park_id, spring->park_id);

    database->create_parks_for_teams();
    EXPECT_EQ(database->parks.count, 3);
    EXPECT_EQ(spring_parks(), 1);
}

// Hitting and wall, then size and attendance; a park whose two size coins
// both fail keeps the size of the park before (0 before the first).
TEST_F(TeamParks, TheDrawsComeInOrderAndTheSizeIsKeptFromParkToPark)
{
    constexpr int32_t H = 32767;  // 1..n gives n; a coin fails
    constexpr int32_t L = 0;      // 1..n gives 1; a coin holds
    const std::vector<int32_t> draws = {H, H, H, H, L, L, H,       // 4, 4, size 6 - 4, attendance 3 + 1
                                        H, H, H, H, H, H, H, H,    // 4, 4, size kept, attendance 5
                                        H, H, L, L, H, H, H, H, H};  // 4, wall 1..5 on the coin: 5
    set_random_script(draws.data(), int(draws.size()));
    int32_t kept = 0;
    PARK_LEVELS first = roll_park_levels(&kept);
    EXPECT_EQ(first.hitting, 4);
    EXPECT_EQ(first.wall, 4);
    EXPECT_EQ(first.size, 2);
    EXPECT_EQ(first.attendance, 4);
    EXPECT_EQ(kept, 2);
    PARK_LEVELS second = roll_park_levels(&kept);
    EXPECT_EQ(second.size, 2);
    EXPECT_EQ(second.attendance, 5);
    PARK_LEVELS third = roll_park_levels(&kept);
    EXPECT_EQ(third.hitting, 4);
    EXPECT_EQ(third.wall, 5);
    EXPECT_EQ(third.attendance, 5);
    EXPECT_EQ(third.size, 2);
    EXPECT_EQ(kept, 2);
}

}  // namespace
