#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int32_t HIM = 77;
constexpr int32_t OTHER = 78;

// Taking a player off a team's lists empties every slot of his in the lists
// named (his id twice in a damaged list, at its first and its last slot, and
// next to another id), whatever the slot, and leaves every other slot, the
// roster list and the 40-man roster as the flags say.
TEST(TeamRoster, TakingAPlayerOffEmptiesEverySlotOfHisAndNoOther)
{
    struct CASE {
        bool from_roster_list;
        bool from_40_man;
    };
    const CASE cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const CASE& c : cases) {
        TEAM team("City", "CTY", "Nicks");
        for (auto& list : team.rosters) {
            std::fill(std::begin(list), std::end(list), 0);
            list[0] = HIM;
            list[1] = OTHER;
            list[97] = HIM;
            list[98] = OTHER;
            list[TEAM_ROSTER_SLOTS - 1] = HIM;
        }
        PLAYER player;
        player.id = HIM;
        player.is_active = player.is_on_dl = player.is_on_dl60 = player.is_on_secondary = 1;
        team.remove_player_from_roster_lists(c.from_roster_list, &player, c.from_40_man);

        for (int32_t list = 0; list < TEAM_ROSTER_LISTS; ++list) {
            const bool stays = (list == ROSTER_ALL && !c.from_roster_list) || (list == ROSTER_40_MAN && !c.from_40_man);
            const int32_t(&slots)[TEAM_ROSTER_SLOTS] = team.rosters[list];
            EXPECT_EQ(std::count(std::begin(slots), std::end(slots), HIM), stays ? 3 : 0)
                << "list " << list << " from_roster_list " << c.from_roster_list << " from_40_man " << c.from_40_man;
            EXPECT_EQ(slots[1], OTHER) << "list " << list;
            EXPECT_EQ(slots[98], OTHER) << "list " << list;
            EXPECT_EQ(std::count(std::begin(slots), std::end(slots), 0), TEAM_ROSTER_SLOTS - (stays ? 5 : 2))
                << "list " << list;
        }
        EXPECT_EQ(player.is_active, 0);
        EXPECT_EQ(player.is_on_dl, 0);
        EXPECT_EQ(player.is_on_dl60, 0);
        EXPECT_EQ(player.is_on_secondary, c.from_40_man ? 0 : 1);
    }
}

}  // namespace
