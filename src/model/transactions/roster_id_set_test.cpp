#include "model/transactions/roster_id_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/transactions/list_marks.h"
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

// A gathered list answers as the list's own question for every id, wherever
// its ids stand among the slots and in whatever order; lists gathered on top
// of each other (the organisation's disabled lists) answer for all of them,
// and more ids than the set holds leave it incomplete.
TEST_F(RosterIdSet, AGatheredListAnswersAsTheListForEveryId)
{
    struct CASE {
        const char* name;
        std::vector<std::pair<int, int32_t>> slots;  // slot, id
    };
    const CASE cases[] = {
        {"empty", {}},
        {"front", {{0, 5}, {1, 3}, {2, 9}, {3, 1}}},
        {"block edges", {{7, 40}, {8, 2}, {15, 77}, {16, 6}, {199, 12}, {192, 300}}},
        {"repeats and a negative id", {{4, 8}, {90, 8}, {91, -4}, {150, 8}}},
        {"descending", {{10, 90}, {11, 80}, {12, 70}, {40, 60}, {41, 50}, {120, 40}}},
    };
    for (const CASE& c : cases) {
        std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
        for (const auto& [slot, id] : c.slots)
            top->rosters.set(ROSTER_ACTIVE, slot, id);
        ROSTER_ID_SET set;
        set.insert(1000);  // a gather starts afresh
        set.gather(top->rosters[ROSTER_ACTIVE]);
        ASSERT_TRUE(set.complete()) << c.name;
        for (int32_t id = -5; id <= 301; ++id)
            EXPECT_EQ(set.contains(id), top->is_on_active_roster(id)) << c.name << " id " << id;
        EXPECT_FALSE(set.contains(1000)) << c.name;
        // Empty only when no slot holds an id: a walk may then skip its
        // questions.
        EXPECT_EQ(set.empty(), c.slots.empty()) << c.name;
    }

    // Two full disabled lists hold more ids than the set: it says so, and
    // one that fits stays complete.
    TEAM* triple_a = add_affiliate(2);
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
        top->rosters.set(ROSTER_DL60, slot, 1 + 2 * slot);
        triple_a->rosters.set(ROSTER_DL60, slot, slot < 50 ? 2 + 2 * slot : 0);
    }
    ROSTER_ID_SET fits;
    fits.gather_organisation_dl(*top);
    ASSERT_TRUE(fits.complete());
    for (int32_t id = 0; id <= 2 * TEAM_ROSTER_SLOTS + 1; ++id)
        EXPECT_EQ(fits.contains(id), top->is_on_60_day_dl(id, false)) << "id " << id;
    for (int32_t slot = 50; slot < TEAM_ROSTER_SLOTS; ++slot)
        triple_a->rosters.set(ROSTER_DL60, slot, 2 + 2 * slot);
    ROSTER_ID_SET overflowing;
    overflowing.gather_organisation_dl(*top);
    EXPECT_FALSE(overflowing.complete());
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

    // Empty while it holds no id, whether nothing was gathered or the last
    // id was erased; an overflowing set is never empty.
    std::ranges::fill(top->rosters.edit(ROSTER_DL60), 0);
    ROSTER_ID_SET few;
    few.gather(top->rosters[ROSTER_DL60]);
    EXPECT_TRUE(few.empty());
    few.insert(42);
    EXPECT_FALSE(few.empty());
    few.erase(42);
    EXPECT_TRUE(few.empty());
    EXPECT_FALSE(few.contains(42));
    for (int32_t id = 1; id <= ROSTER_ID_SET::CAPACITY + 1; ++id)
        few.insert(id);
    EXPECT_FALSE(few.empty());
}

// Ids far apart can share the quick answer's bit: each still answers for
// itself after gathers, inserts and erases, and a set gathered anew forgets
// what it held before.
TEST_F(RosterIdSet, IdsThatShareABitAnswerEachForItself)
{
    const int32_t near = 7, far = 7 + 1024, farther = 7 + 4 * 1024;
    std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
    top->rosters.set(ROSTER_ACTIVE, 3, far);
    ROSTER_ID_SET set;
    set.gather(top->rosters[ROSTER_ACTIVE]);
    EXPECT_TRUE(set.contains(far));
    EXPECT_FALSE(set.contains(near));
    EXPECT_FALSE(set.contains(farther));
    EXPECT_FALSE(set.contains(far - 2048));

    set.insert(near);
    EXPECT_TRUE(set.contains(near) && set.contains(far));
    set.erase(far);
    EXPECT_FALSE(set.contains(far));
    EXPECT_TRUE(set.contains(near));
    set.erase(near);
    EXPECT_FALSE(set.contains(near));

    top->rosters.set(ROSTER_ACTIVE, 3, farther);
    set.insert(near);
    set.gather(top->rosters[ROSTER_ACTIVE]);
    EXPECT_TRUE(set.contains(farther));
    EXPECT_FALSE(set.contains(near));
    EXPECT_FALSE(set.contains(far));
}

// A list is empty only with every slot empty: one id in any slot, first,
// last or between the words the test reads together, of any value (a
// negative one, one whose low bytes are zero), makes it not empty.
TEST(RosterListEmpty, AnyIdInAnySlotMakesTheListNotEmpty)
{
    int32_t slots[TEAM_ROSTER_SLOTS] = {};
    EXPECT_TRUE(roster_list_empty(slots));
    for (int32_t slot : {0, 1, 3, 4, 7, 8, 95, 100, 191, 192, 196, TEAM_ROSTER_SLOTS - 1})
        for (int32_t id : {1, -1, 256, 1 << 16, 1 << 24, INT32_MIN, INT32_MAX}) {
            slots[slot] = id;
            EXPECT_FALSE(roster_list_empty(slots)) << "slot " << slot << " id " << id;
            slots[slot] = 0;
        }
    EXPECT_TRUE(roster_list_empty(slots));
}

// With the other lists of the organisation empty, one id in the last slot
// of the lowest affiliate's 60-day list is still gathered and marked, from
// the top team and from the affiliate above it.
TEST_F(RosterIdSet, AnIdOnlyInTheLastSlotOfADeepAffiliateIsFound)
{
    TEAM* triple_a = add_affiliate(2);
    TEAM* double_a = add_affiliate(3);
    triple_a->add_affiliate(double_a->team_id, false);
    constexpr int32_t ID = 77;
    double_a->rosters.set(ROSTER_DL60, TEAM_ROSTER_SLOTS - 1, ID);

    for (const TEAM* team : {static_cast<const TEAM*>(top), static_cast<const TEAM*>(triple_a)}) {
        ROSTER_ID_SET set;
        set.gather_organisation_dl(*team);
        EXPECT_FALSE(set.empty()) << "team " << team->team_id;
        EXPECT_TRUE(set.contains(ID)) << "team " << team->team_id;

        LIST_MARKS marks;
        ASSERT_TRUE(marks.open(100));
        marks.mark_organisation_dl(*team);
        EXPECT_EQ(marks.kinds(ID), LIST_MARKS::DISABLED) << "team " << team->team_id;
        EXPECT_EQ(marks.kinds(ID - 1), 0u) << "team " << team->team_id;
        marks.close();
    }

    double_a->rosters.set(ROSTER_DL60, TEAM_ROSTER_SLOTS - 1, 0);
    ROSTER_ID_SET set;
    set.gather_organisation_dl(*top);
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(ID));
}

// The walk goes below an affiliate only when one of its affiliate slots
// names a club: a club below the affiliate named in any one of them, first,
// last or between the words its test reads together, has its 60-day list
// gathered and marked as the affiliate's own walk finds it; named in none, it
// is not. The damaged tree where two affiliates name each other ends too.
TEST_F(RosterIdSet, AnAffiliateNamedInAnyOfItsSlotsIsWalked)
{
    TEAM* triple_a = add_affiliate(2);
    TEAM* double_a = add_affiliate(3);
    put(double_a, ROSTER_DL60, 13);
    for (int32_t slot : {0, 1, 3, 4, 7, TEAM_AFFILIATE_SLOTS - 1}) {
        std::fill(std::begin(triple_a->affiliates), std::end(triple_a->affiliates), 0);
        triple_a->affiliates[slot] = double_a->team_id;
        ASSERT_TRUE(triple_a->is_on_60_day_dl(13, false)) << "slot " << slot;
        LIST_MARKS marks;
        ASSERT_TRUE(marks.open(100));
        marks.mark_organisation_dl(*triple_a);
        EXPECT_EQ(marks.kinds(13), LIST_MARKS::DISABLED) << "slot " << slot;
        marks.close();
    }
    std::fill(std::begin(triple_a->affiliates), std::end(triple_a->affiliates), 0);
    LIST_MARKS marks;
    ASSERT_TRUE(marks.open(100));
    marks.mark_organisation_dl(*triple_a);
    EXPECT_EQ(marks.kinds(13), 0u);
    EXPECT_FALSE(triple_a->is_on_60_day_dl(13, false));
    marks.close();

    triple_a->add_affiliate(double_a->team_id, false);
    double_a->add_affiliate(triple_a->team_id, false);
    put(triple_a, ROSTER_DL60, 12);
    for (const TEAM* team : {static_cast<const TEAM*>(top), static_cast<const TEAM*>(triple_a),
                             static_cast<const TEAM*>(double_a)}) {
        ASSERT_TRUE(marks.open(100));
        marks.mark_organisation_dl(*team);
        for (int32_t id : {11, 12, 13})
            EXPECT_EQ(marks.kinds(id) == LIST_MARKS::DISABLED, team->is_on_60_day_dl(id, false))
                << "team " << team->team_id << " id " << id;
        marks.close();
    }
}

}  // namespace
