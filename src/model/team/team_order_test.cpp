/*
 * Checks the name order of teams in two ways: a table of pairs goes straight to the comparison
 * with flag 0 and with non-zero flags, and a list of five teams is sorted through it. Both tests
 * build their teams with one helper that sets the id and the name, the two fields the comparison
 * reads. The expected results are written out by hand, so a change to the order has to be made
 * here as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/team/team.h"
#include "model/team/team_order.h"
#include "platform/ptrarray.h"

namespace {

void name_team(TEAM* team, int32_t id, const char* name)
{
    team->team_id = id;
    // Null and "" must end up different: null frees the text, and the table has a row that
    // compares the two.
    if (name)
        team->name.set(name);
    else
        team->name.free_buffer();
}

TEST(TeamNameOrder, NamesByteWiseThenIdsEachDirection)
{
    struct CASE {
        const char* a_name;
        int32_t a_id;
        const char* b_name;
        int32_t b_id;
        int flag0;  // expected with flag 0
        int flag1;  // expected with a non-zero flag
    };
    const CASE cases[] = {
        {"Boston", 1, "Albany", 2, -1, 1},     // flag 0 is Z to A
        {"Albany", 1, "Boston", 2, 1, -1},
        {"albany", 1, "Boston", 2, -1, 1},     // byte-wise: lower case after upper
        {"Boston", 3, "Boston", 5, 1, -1},     // equal names: the higher id first for flag 0
        {"Boston", 5, "Boston", 3, -1, 1},
        {"Boston", 5, "Boston", 5, 0, 0},
        {nullptr, 1, "Albany", 2, 1, -1},      // no name is below every name
        {nullptr, 1, "", 2, 1, -1},            // ... even an empty one
        {nullptr, 4, nullptr, 2, -1, 1},       // two without names: by id
    };
    for (const CASE& c : cases) {
        TEAM a;
        TEAM b;
        name_team(&a, c.a_id, c.a_name);
        name_team(&b, c.b_id, c.b_name);
        std::string label = std::string(c.a_name ? c.a_name : "(none)") + "/" + std::to_string(c.a_id) + " vs "
            + (c.b_name ? c.b_name : "(none)") + "/" + std::to_string(c.b_id);
        EXPECT_EQ(compare_teams_by_name(&a, &b, 0), c.flag0) << label;
        EXPECT_EQ(compare_teams_by_name(&a, &b, 1), c.flag1) << label;
        EXPECT_EQ(compare_teams_by_name(&a, &b, 7), c.flag1) << label << " (any non-zero flag)";
    }
}

int a_to_z(const void* a, const void* b, void*)
{
    // The flag is fixed at 1, as the sort's callback has no flag of its own to pass on.
    return compare_teams_by_name(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b), 1);
}

TEST(TeamNameOrder, SortsAToZWithTheLowerIdFirstForFlagOne)
{
    TEAM teams[5];
    name_team(&teams[0], 4, "Toledo");
    name_team(&teams[1], 9, "Akron");
    name_team(&teams[2], 2, "Toledo");
    name_team(&teams[3], 7, nullptr);
    name_team(&teams[4], 1, "Dayton");
    PTRARRAY list;
    for (TEAM& team : teams)
        list.add(&team);
    list.sort(a_to_z);
    // Team 7 has no name and leads, then Akron and Dayton; the two Toledos tie, so 2 comes before
    // 4.
    const int32_t expected[] = {7, 9, 1, 2, 4};
    ASSERT_EQ(list.count, 5);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(static_cast<TEAM*>(list.get(i))->team_id, expected[i]) << "place " << i;
}

}  // namespace
