#include "model/transactions/roster_id_set.h"

#include <gtest/gtest.h>

#include "model/transactions/organisation_test_world.h"

namespace {

class RosterIdSet : public OrganisationTestWorld {};

// The gathered disabled lists answer as the organisation's own walk does:
// from the top team, from an affiliate, and in a damaged tree where two
// affiliates name each other.
TEST_F(RosterIdSet, TheGatheredDisabledListsAnswerAsTheOrganisationWalk)
{
    TEAM* triple_a = add_affiliate(2);
    TEAM* double_a = add_affiliate(3);
    put(top, ROSTER_DL60, 11);
    put(triple_a, ROSTER_DL60, 12);
    put(triple_a, ROSTER_DL60, 12);
    put(double_a, ROSTER_DL60, 13);
    triple_a->add_affiliate(double_a->team_id, false);
    double_a->add_affiliate(triple_a->team_id, false);

    for (const TEAM* team : {static_cast<const TEAM*>(top), static_cast<const TEAM*>(triple_a),
                             static_cast<const TEAM*>(double_a)}) {
        ROSTER_ID_SET set;
        set.gather_organisation_dl(*team);
        ASSERT_TRUE(set.complete());
        for (int32_t id : {0, 10, 11, 12, 13, 14})
            EXPECT_EQ(set.contains(id), team->is_on_60_day_dl(id, false)) << "team " << team->team_id << " id " << id;
    }
}

// Kept in step by the walks that move players; more ids than it holds leave
// it incomplete, and its owner asks the lists.
TEST_F(RosterIdSet, InsertEraseAndOverflow)
{
    ROSTER_ID_SET set;
    set.gather(top->rosters[ROSTER_ACTIVE]);
    EXPECT_TRUE(set.complete());
    for (int32_t id : {30, 10, 20, 10, 0})
        set.insert(id);
    EXPECT_TRUE(set.contains(10) && set.contains(20) && set.contains(30));
    EXPECT_FALSE(set.contains(0));
    set.erase(20);
    set.erase(99);
    EXPECT_FALSE(set.contains(20));
    EXPECT_TRUE(set.contains(10) && set.contains(30));

    for (int32_t id = 1; id <= ROSTER_ID_SET::CAPACITY + 1; ++id)
        set.insert(id);
    EXPECT_FALSE(set.complete());
    set.gather(top->rosters[ROSTER_ACTIVE]);
    EXPECT_TRUE(set.complete());
    EXPECT_FALSE(set.contains(10));
}

}  // namespace
