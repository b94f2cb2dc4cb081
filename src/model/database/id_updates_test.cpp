#include "model/database/id_updates.h"

#include <gtest/gtest.h>

#include "model/exchange/id_change_map.h"

namespace {

TEST(MapChangedId, FirstMatchingPairOfTheKindDecides)
{
    ID_CHANGE_MAP map;
    EXPECT_TRUE(map.add_pair(ID_KIND_PLAYER, 1, 10));
    EXPECT_TRUE(map.add_pair(ID_KIND_PLAYER, 2, 10));
    EXPECT_TRUE(map.add_pair(ID_KIND_PLAYER, 3, 0));
    EXPECT_TRUE(map.add_pair(ID_KIND_TEAM, 4, 11));
    EXPECT_TRUE(map.add_pair(ID_KIND_LAST, 5, 12));
    EXPECT_FALSE(map.add_pair(7, 6, 12));  // kind 7 has no list
    EXPECT_FALSE(map.add_pair(0, 6, 12));
    EXPECT_FALSE(map.add_pair(15, 6, 12));

    struct CASE {
        int32_t id;
        int kind;
        int32_t expected;
    };
    const CASE cases[] = {
        {10, ID_KIND_PLAYER, 1},  // the first of two pairs
        {11, ID_KIND_PLAYER, 11}, // a pair of another kind does not count
        {11, ID_KIND_TEAM, 4},
        {0, ID_KIND_PLAYER, 0},   // 0 stays 0 even with a pair for it
        {12, ID_KIND_LAST, 5},
        {12, 7, 12},
        {12, 99, 12},
        {-3, ID_KIND_PLAYER, -3},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(map_changed_id(c.id, c.kind, &map), c.expected) << c.id << " kind " << c.kind;
    EXPECT_EQ(map_changed_id(10, ID_KIND_PLAYER, nullptr), 10);
}

TEST(MapChangedId, ARemovedRecordIsNamedByNoId)
{
    // Player 2 of 3 removed: 3 became 2, and a reference to the old 2 must
    // not go on to name him.
    ID_CHANGE_MAP map;
    EXPECT_TRUE(map.add_pair(ID_KIND_PLAYER, 1, 1));
    EXPECT_TRUE(map.add_removed(ID_KIND_PLAYER, 2));
    EXPECT_TRUE(map.add_pair(ID_KIND_PLAYER, 2, 3));
    EXPECT_FALSE(map.add_removed(7, 2));
    EXPECT_TRUE(map.is_removed(ID_KIND_PLAYER, 2));
    EXPECT_FALSE(map.is_removed(ID_KIND_TEAM, 2));

    EXPECT_EQ(map_changed_id(2, ID_KIND_PLAYER, &map), 0);
    EXPECT_EQ(map_changed_id(3, ID_KIND_PLAYER, &map), 2);
    EXPECT_EQ(map_changed_id(2, ID_KIND_TEAM, &map), 2);   // only the kind it was removed from
    EXPECT_EQ(map_changed_id(9, ID_KIND_PLAYER, &map), 9); // unknown ids stay
}

}  // namespace
