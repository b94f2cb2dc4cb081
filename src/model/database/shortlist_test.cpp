/*
 * Checks the shortlist operations of DATABASE by reading the shortlist array directly, and then
 * the waiver reset of PLAYER. The players are local objects and the list holds their addresses, so
 * entries are told apart by identity, not by id. Each test builds its own database, so no
 * shortlist carries over.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/player/player.h"

namespace {

TEST(Shortlist, EachPlayerOnceInTaggingOrderAndNullNever)
{
    DATABASE database("Tags.lg");
    PLAYER a, b, c;
    database.add_to_shortlist(&b);
    database.add_to_shortlist(&a);
    // The repeated add is ignored and does not move b to the end; the order stays b, a.
    database.add_to_shortlist(&b);
    database.add_to_shortlist(nullptr);
    ASSERT_EQ(database.shortlist.count, 2);
    EXPECT_EQ(database.shortlist.get(0), &b);
    EXPECT_EQ(database.shortlist.get(1), &a);
    EXPECT_TRUE(database.is_shortlisted(&a));
    EXPECT_FALSE(database.is_shortlisted(&c));
    EXPECT_FALSE(database.is_shortlisted(nullptr));

    PTRARRAY list(4);
    list.add(&a);
    list.add(&c);
    list.add(nullptr);
    // Of the three entries a is already listed and null is skipped, so only c is new and the count
    // goes from 2 to 3.
    database.add_players_to_shortlist(list);
    EXPECT_EQ(database.shortlist.count, 3);
    database.remove_from_shortlist(&a);
    database.remove_from_shortlist(&a);  // not tagged any more: nothing
    EXPECT_FALSE(database.is_shortlisted(&a));
    EXPECT_EQ(database.shortlist.count, 2);
    database.clear_shortlist();
    EXPECT_EQ(database.shortlist.count, 0);
}

TEST(Shortlist, RemovingTakesEveryOccurrenceAndAnAbsentPlayerChangesNothing)
{
    DATABASE database("Tags.lg");
    PLAYER a, b, c, d;
    database.add_to_shortlist(&a);
    database.add_to_shortlist(&b);
    database.add_to_shortlist(&c);
    database.shortlist.add(&a);  // a list filled past the operations
    database.remove_from_shortlist(&d);
    ASSERT_EQ(database.shortlist.count, 4);
    // The list is a, b, c, a. One call takes both the first and the last entry, and b and c keep
    // their order.
    database.remove_from_shortlist(&a);
    ASSERT_EQ(database.shortlist.count, 2);
    EXPECT_EQ(database.shortlist.get(0), &b);
    EXPECT_EQ(database.shortlist.get(1), &c);
}

TEST(Shortlist, ClearingLeavesThePlayersAlone)
{
    DATABASE database("Tags.lg");
    PLAYER a;
    // Values other than 0 make it visible if clearing the list reset the player too.
    a.id = 17;
    a.is_on_waivers = 1;
    a.claimed_team_id = 4;
    database.add_to_shortlist(&a);
    database.clear_shortlist();
    EXPECT_EQ(database.shortlist.count, 0);
    EXPECT_EQ(a.id, 17);
    EXPECT_EQ(a.is_on_waivers, 1);
    EXPECT_EQ(a.claimed_team_id, 4);
    database.add_to_shortlist(&a);  // the same object, still whole
    EXPECT_TRUE(database.is_shortlisted(&a));
}

TEST(WaiverState, ClearingResetsTheFlagAndItsFourDetailsOnly)
{
    PLAYER p;
    p.is_on_waivers = 1;
    p.days_on_waivers = 2;
    p.days_on_waivers_left = 1;
    p.claimed_team_id = 9;
    p.irrevocable_waivers = 1;
    p.designated_for_assignment = 1;
    p.days_on_dfa_left = 5;
    // The call returns the player itself. The fields were all set to nonzero values above, so a 0
    // below can only come from the reset.
    EXPECT_EQ(p.clear_waiver_state(), &p);
    EXPECT_EQ(p.is_on_waivers, 0);
    EXPECT_EQ(p.days_on_waivers, 0);
    EXPECT_EQ(p.days_on_waivers_left, 0);
    EXPECT_EQ(p.claimed_team_id, 0);
    EXPECT_EQ(p.irrevocable_waivers, 0);
    // The designation is the roster transactions' own state.
    EXPECT_EQ(p.designated_for_assignment, 1);
    EXPECT_EQ(p.days_on_dfa_left, 5);
}

}  // namespace
