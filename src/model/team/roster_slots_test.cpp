#include "model/team/roster_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "model/team/team.h"

namespace {

int32_t held(const TEAM& team, int32_t list, int32_t player_id)
{
    const int32_t* slots = team.rosters[list];
    return int32_t(std::count(slots, slots + TEAM_ROSTER_SLOTS, player_id));
}

// An id is kept once wherever it stands, behind free places and in the last
// slot too; a new one takes the first free place; a full list takes nobody.
TEST(RosterSlots, AnIdStandsOnceAndANewOneTakesTheFirstFreePlace)
{
    TEAM team("City", "CTY", "Nicks");
    int32_t* active = team.rosters.edit(ROSTER_ACTIVE);
    active[0] = 7;
    active[3] = 9;  // slots 1 and 2 free before him
    active[TEAM_ROSTER_SLOTS - 1] = 11;
    struct CASE {
        int32_t id;
        int32_t slot;
    } cases[] = {{9, 3}, {11, TEAM_ROSTER_SLOTS - 1}, {7, 0}, {12, 1}, {13, 2}, {12, 1}};
    for (const CASE& c : cases) {
        EXPECT_EQ(put_in_roster_list(&team, ROSTER_ACTIVE, c.id), c.slot) << "id " << c.id;
        EXPECT_EQ(held(team, ROSTER_ACTIVE, c.id), 1) << "id " << c.id;
    }
    EXPECT_EQ(held(team, ROSTER_40_MAN, 12), 0) << "other lists untouched";

    std::ranges::fill(team.rosters.edit(ROSTER_ALL), 5);
    team.rosters.set(ROSTER_ALL, 150, 6);
    EXPECT_EQ(put_in_roster_list(&team, ROSTER_ALL, 6), 150) << "a full list still finds him";
    EXPECT_EQ(put_in_roster_list(&team, ROSTER_ALL, 8), -1);
    EXPECT_EQ(held(team, ROSTER_ALL, 8), 0);

    EXPECT_EQ(put_in_roster_list(nullptr, ROSTER_ACTIVE, 4), -1);
    EXPECT_EQ(put_in_roster_list(&team, ROSTER_ACTIVE, 0), -1);
    EXPECT_EQ(put_in_roster_list(&team, TEAM_ROSTER_LISTS, 4), -1);
}

}  // namespace
