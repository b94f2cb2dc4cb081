/*
 * Takes the tagging operations of DATABASE through one sequence, reading counts and order from
 * shortlist, the array they work on.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/player/player.h"

namespace {

TEST(TaggedPlayers, EachPlayerOnceInTaggingOrderAndNullNever)
{
    DATABASE database("Tags.lg");
    PLAYER a, b, c;
    database.tag_player(&b);
    database.tag_player(&a);
    // A second tag of b neither adds an entry nor changes its place.
    database.tag_player(&b);
    database.tag_player(nullptr);
    ASSERT_EQ(database.shortlist.count, 2);
    EXPECT_EQ(database.shortlist.get(0), &b);
    EXPECT_EQ(database.shortlist.get(1), &a);
    EXPECT_TRUE(database.is_player_tagged(&a));
    EXPECT_FALSE(database.is_player_tagged(&c));
    EXPECT_FALSE(database.is_player_tagged(nullptr));

    PTRARRAY list(4);
    list.add(&a);
    list.add(&c);
    list.add(nullptr);
    // Only c is new here: a is already tagged and null is skipped, so 2 becomes 3.
    database.tag_players(list);
    EXPECT_EQ(database.shortlist.count, 3);
    database.untag_player(&a);
    database.untag_player(&a);  // not tagged any more: nothing
    EXPECT_FALSE(database.is_player_tagged(&a));
    EXPECT_EQ(database.shortlist.count, 2);
    database.clear_tagged_players();
    EXPECT_EQ(database.shortlist.count, 0);
}

}  // namespace
