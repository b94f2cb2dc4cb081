/*
 * Sorts small lists of teams and draft-board entries with the comparators and checks the ids that
 * come out against the expected order. The fixtures contain ties, so the tie-breaks and the effect
 * of the flag on them show up, and two tests add a NaN. The lists hold plain pointers to objects
 * owned elsewhere in the test, so the owners have to outlive the sort and the reading of the ids.
 */
#include "model/team/team_comparators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "model/team/team.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

struct ROW {
    int32_t id;
    int32_t level;
    double sort_value;
    const char* name;
};

// Returns ids and not teams, since the teams are destroyed with the local vector on return. Held
// by unique_ptr they stay at their addresses while the vector grows, which the pointers in the
// list rely on.
std::vector<int32_t> sorted_ids(const std::vector<ROW>& rows, PTRARRAY_COMPARE compare, int32_t flag)
{
    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
    for (const ROW& row : rows) {
        teams.push_back(std::make_unique<TEAM>(row.name, "ABC", "Nicks"));
        teams.back()->team_id = row.id;
        teams.back()->level = row.level;
        teams.back()->team_sort_value = row.sort_value;
        list.add(teams.back().get());
    }
    sort_list(&list, compare, flag);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
    return ids;
}

using IDS = std::vector<int32_t>;

// 2 and 5 share level 3 and a sort value; 4 has level 3 with a lower value.
const std::vector<ROW> rows = {
    {1, 1, 0.9, "Austin"}, {2, 3, 0.5, "Boston"}, {3, 2, 0.1, "Camden"}, {4, 3, 0.2, "Dover"}, {5, 3, 0.5, "Boston"},
};

TEST(TeamComparators, LevelThenSortValueLowestThenIdLowestAllReversedByTheFlag)
{
    // Level 3 comes first with team 4 at 0.2, then 2 and 5, both at 0.5, by id; then level 2 and
    // level 1.
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level, 0), (IDS{4, 2, 5, 3, 1}));
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level, 1), (IDS{1, 3, 5, 2, 4}));
}

TEST(TeamComparators, LevelThenNamesAToZAndTheLowerIdWhateverTheFlag)
{
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level_and_name, 0), (IDS{2, 5, 4, 3, 1}));
    // Only the levels turn round: within level 3 the two Boston teams still precede Dover, and 2
    // precedes 5.
    EXPECT_EQ(sorted_ids(rows, compare_teams_by_level_and_name, 1), (IDS{1, 3, 2, 5, 4}));
}

// The working keys a caller fills before it sorts: the games behind of a
// standings shown for another day (ties by id, reversed with the flag) and
// the two 64-bit keys (ties keep their order).
TEST(TeamComparators, WorkingKeysHighestFirstTheFlagReversingWithTiesAndNaN)
{
    struct KEYS {
        int32_t id;
        double gb;
        int64_t playoff_key;
        int64_t division_key;
    };
    const double nan = std::nan("");
    // Teams 1 and 3 tie on the games behind and the playoff key, 1 and 2 on the division key.
    // 3000000000 does not fit in 32 signed bits, so a comparison that narrowed the key would
    // misplace team 4.
    const std::vector<KEYS> fixture = {
        {1, 1.5, 30, 2}, {2, 3.0, 10, 2}, {3, 1.5, 30, 1}, {4, 0.0, 20, 3000000000LL},
    };
    const std::vector<KEYS> unordered = {{5, nan, 0, 0}, {6, 9.0, 0, 0}};
    struct CASE {
        const std::vector<KEYS>* teams;
        PTRARRAY_COMPARE compare;
        int32_t flag;
        IDS expected;
    };
    const CASE cases[] = {
        {&fixture, compare_teams_by_sort_games_behind, 0, {2, 3, 1, 4}},
        {&fixture, compare_teams_by_sort_games_behind, 1, {4, 1, 3, 2}},
        {&unordered, compare_teams_by_sort_games_behind, 0, {6, 5}},  // a NaN falls to the id
        {&unordered, compare_teams_by_sort_games_behind, 1, {5, 6}},
        {&fixture, compare_teams_by_playoff_sort_key, 0, {1, 3, 4, 2}},
        {&fixture, compare_teams_by_playoff_sort_key, 1, {2, 4, 1, 3}},
        {&fixture, compare_teams_by_division_sort_key, 0, {4, 1, 2, 3}},
        {&fixture, compare_teams_by_division_sort_key, 1, {3, 1, 2, 4}},
    };
    for (const CASE& c : cases) {
        std::vector<std::unique_ptr<TEAM>> teams;
        PTRARRAY list;
        for (const KEYS& keys : *c.teams) {
            teams.push_back(std::make_unique<TEAM>("Same", "ABC", "Nicks"));
            teams.back()->team_id = keys.id;
            teams.back()->alternate_gb = keys.gb;
            teams.back()->playoff_sort_key = keys.playoff_key;
            teams.back()->division_sort_key = keys.division_key;
            list.add(teams.back().get());
        }
        sort_list(&list, c.compare, c.flag);
        IDS ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
        // The pointer difference is the index of the case, which names the failing row.
        EXPECT_EQ(ids, c.expected) << "case " << (&c - cases);
    }
}

// The predicted strength reverses with the flag but its tie does not: the
// higher team id first both ways; a NaN strength is a tie.
TEST(TeamComparators, PredictedStrengthTheFlagReversingTheValueButNotTheHigherIdOfATie)
{
    const std::vector<std::pair<int32_t, double>> fixture = {{1, 0.5}, {2, -1.0}, {3, 0.5}, {4, 2.0}};
    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
    for (const auto& [id, strength] : fixture) {
        teams.push_back(std::make_unique<TEAM>("Same", "ABC", "Nicks"));
        teams.back()->team_id = id;
        teams.back()->predicted_strength = strength;
        list.add(teams.back().get());
    }
    // Sorts the one shared list in place, so the second call starts from the result of the first;
    // ties are settled by id, so this makes no difference.
    const auto order = [&](int32_t flag) {
        sort_list(&list, compare_teams_by_predicted_strength, flag);
        IDS ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<TEAM*>(list.get(i))->team_id);
        return ids;
    };
    EXPECT_EQ(order(0), (IDS{4, 3, 1, 2}));
    EXPECT_EQ(order(1), (IDS{2, 3, 1, 4}));
    teams[0]->predicted_strength = std::nan("");
    for (int32_t flag = 0; flag < 2; ++flag) {
        // Called directly, the comparator takes the address of the flag. Both argument orders are
        // tried: team 4 goes before team 1 by id, though its 2.0 is compared with a NaN.
        EXPECT_EQ(compare_teams_by_predicted_strength(teams[3].get(), teams[0].get(), &flag), -1) << flag;
        EXPECT_EQ(compare_teams_by_predicted_strength(teams[0].get(), teams[3].get(), &flag), 1) << flag;
    }
}

// A team's draft board: the round decides, then the slot; the flag reverses
// both, and the same place is a tie that keeps the list's order.
TEST(TeamComparators, DraftBoardEntriesByRoundThenSlot)
{
    // Player id, round and slot. Entries 12 and 14 share round 1, slot 7.
    const int32_t places[][3] = {{11, 2, 3}, {12, 1, 7}, {13, 2, 1}, {14, 1, 7}, {15, 3, 2}};
    std::vector<std::unique_ptr<DRAFT_LIST>> owned;
    std::vector<DRAFT_LIST*> entries;
    for (const auto& place : places) {
        owned.push_back(std::make_unique<DRAFT_LIST>());
        owned.back()->player_id = place[0];
        owned.back()->round = place[1];
        owned.back()->slot = place[2];
        entries.push_back(owned.back().get());
    }
    const auto order = [&](int32_t flag) {
        sort_list(&entries, compare_draft_list_entries, flag);
        IDS ids;
        for (const DRAFT_LIST* entry : entries)
            ids.push_back(entry->player_id);
        return ids;
    };
    EXPECT_EQ(order(1), (IDS{12, 14, 13, 11, 15}));
    // The flag reverses the places but not the tie: 12 still precedes 14, because equal entries
    // keep the order the first sort left them in.
    EXPECT_EQ(order(0), (IDS{15, 11, 13, 12, 14}));
}

}  // namespace
