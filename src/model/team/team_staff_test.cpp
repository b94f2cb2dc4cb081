/*
 * Checks how a team orders its affiliates, where it finds its scouting director and how it
 * collects its staff. The comparison is tested on loose teams first. The other tests share a small
 * database of three leagues, six teams and eight coaches, in which each test links teams and fills
 * posts by id. Ids such as 99 that name nothing are mixed in, and the expected lists show that
 * they are passed over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/affiliate_order.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "model/database/database_test_support.h"

namespace {

// Sets the three values that the cases below vary: level, strength and id, the id being the last
// tie-break.
void place(TEAM* team, int32_t id, int32_t level, double strength)
{
    team->team_id = id;
    team->level = level;
    team->team_sort_value = strength;
}

TEST(TeamAffiliateOrder, LevelThenStrengthThenHigherIdFirst)
{
    // The expected value is the sign of the comparison: -1 puts a before b. Most cases come in
    // mirrored pairs, so an order that holds in one direction but not in the other is noticed. A
    // smaller level number is the higher level.
    struct CASE {
        int32_t a_id, a_level;
        double a_strength;
        int32_t b_id, b_level;
        double b_strength;
        int expected;
    };
    const CASE cases[] = {
        {1, 2, 0.5, 2, 3, 9.0, -1},  // the higher level first, whatever the strength
        {1, 3, 9.0, 2, 2, 0.5, 1},
        {1, 2, 3.3, 2, 2, 3.0, -1},  // the stronger league first
        {1, 2, 3.0, 2, 2, 3.3, 1},
        {7, 2, 3.0, 4, 2, 3.0, -1},  // equal: the higher team id first
        {4, 2, 3.0, 7, 2, 3.0, 1},
        {4, 2, 3.0, 4, 2, 3.0, 0},
    };
    for (const CASE& c : cases) {
        TEAM a;
        TEAM b;
        place(&a, c.a_id, c.a_level, c.a_strength);
        place(&b, c.b_id, c.b_level, c.b_strength);
        EXPECT_EQ(compare_affiliates(&a, &b), c.expected) << c.a_id << " vs " << c.b_id;
    }
}

class TeamOrganisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global database is replaced for the test and the old pointer kept, because the code
        // under test looks teams and leagues up through the global.
        saved_database = current_database;
        database = make_current_test_database("Organisation.lg");
        add_league(10, 1.0, 1.0, 1.0);  // strength 3.0
        add_league(11, 1.1, 1.1, 1.1);  // strength 3.3
        add_league(20, 0.8, 0.8, 0.8);
        for (int32_t id = 1; id <= 6; ++id) {
            TEAM* team = new TEAM("City", "C", "Nick");
            team->team_id = id;
            database->teams.add(team);
        }
        for (int32_t id = 1; id <= 8; ++id)
            database->coaches.add(new COACH);
    }

    void TearDown() override
    {
        // The global pointer is put back before the delete, so it does not go on naming the
        // deleted database.
        current_database = saved_database;
        delete database;
    }

    void add_league(int32_t id, double avg, double hr, double bb)
    {
        LEAGUE* league = new LEAGUE;
        league->league_id = id;
        league->ml_equivalencies_avg = avg;
        league->ml_equivalencies_hr = hr;
        league->ml_equivalencies_bb = bb;
        league->ml_equivalencies_k = 50.0;  // not part of the strength
        database->world->leagues.add(league);
    }

    TEAM* team(int32_t id) { return database->get_team(id); }
    void* coach(int32_t id) { return database->coaches.get(id - 1); }

    static std::vector<int32_t> ids(const PTRARRAY& list)
    {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < list.count; ++i)
            result.push_back(static_cast<const TEAM*>(list.get(i))->team_id);
        return result;
    }

    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
};

TEST_F(TeamOrganisation, AffiliatesAreListedFromTheHighestDown)
{
    TEAM* top = team(1);
    // The slots are filled from index 3 on, out of order and with gaps, so the result cannot come
    // from slot order or rely on the first slot being used.
    const int32_t slots[] = {0, 5, 0, 3, 4, 2, 99};  // 99 names no team
    for (int i = 0; i < 7; ++i)
        top->affiliates[i + 3] = slots[i];
    team(2)->level = 2;
    team(2)->league_id = 10;
    team(3)->level = 3;
    team(3)->league_id = 11;
    team(4)->level = 2;
    team(4)->league_id = 11;
    team(5)->level = 2;
    team(5)->league_id = 10;

    PTRARRAY list;
    list.add(team(6));  // emptied first
    top->get_affiliate_list(&list);
    // Teams 4, 5 and 2 share level 2 and come before team 3. Team 4 leads by its league's 3.3
    // against 3.0, and 5 precedes 2 because the higher id wins a tie.
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 5, 2, 3}));
    // Building the list also leaves each affiliate's strength in its team_sort_value.
    EXPECT_DOUBLE_EQ(team(4)->team_sort_value, 3.3);
    EXPECT_DOUBLE_EQ(team(2)->team_sort_value, 3.0);
    // The walks that build no list find the same order.
    TEAM* teams[TEAM_AFFILIATE_SLOTS];
    ASSERT_EQ(sorted_affiliates(*top, teams), 4);
    EXPECT_EQ((std::vector<TEAM*>(teams, teams + 4)), (std::vector<TEAM*>{team(4), team(5), team(2), team(3)}));
    EXPECT_EQ(top->get_lowest_affiliate(), team(3));

    TEAM* lonely = team(6);
    // The list still holds the four teams from above, so a count of 0 shows that it is emptied
    // even when there is nothing to add.
    lonely->get_affiliate_list(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(sorted_affiliates(*lonely, teams), 0);
    EXPECT_EQ(lonely->get_lowest_affiliate(), nullptr);
    EXPECT_FALSE(lonely->has_affiliates());
    EXPECT_TRUE(top->has_affiliates());
}

TEST_F(TeamOrganisation, TheScoutingDirectorIsTheOrganisations)
{
    team(1)->head_scout = 7;
    team(2)->head_scout = 3;
    EXPECT_EQ(team(1)->get_scouting_director(), 7);
    team(2)->parent_team_id = 1;
    EXPECT_EQ(team(2)->get_scouting_director(), 7);
    // A parent id that names no team gives 0, and the affiliate's own head scout 3 is not used in
    // its place.
    team(2)->parent_team_id = 99;
    EXPECT_EQ(team(2)->get_scouting_director(), 0);
}

TEST_F(TeamOrganisation, StaffIsCollectedInSlotOrderWithoutTheOwner)
{
    TEAM* t = team(1);
    t->head_scout = 1;
    t->manager = 2;
    t->general_manager = 99;  // names no coach
    t->pitching_coach = 3;
    t->hitting_coach = 0;
    t->bench_coach = 4;
    t->doctor = 5;
    t->scouts[0] = 6;
    t->scouts[4] = 7;
    t->owner = 8;
    PTRARRAY list;
    list.add(coach(8));  // kept: the list is appended to
    t->collect_staff(&list);
    // Coach 8 stands first because the caller put him there, not because he is the owner. The
    // missing coach 99 and the empty hitting post leave no gaps, and the two scouts follow the
    // doctor.
    const std::vector<int32_t> expected = {8, 1, 2, 3, 4, 5, 6, 7};
    ASSERT_EQ(list.count, int32_t(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list.get(int32_t(i)), coach(expected[i])) << i;

    // The organisation adds each affiliate's staff in slot order.
    team(2)->manager = 8;
    team(3)->manager = 6;
    // Team 3 sits in an earlier slot than team 2, so its manager is expected first although its id
    // is higher.
    t->affiliates[5] = 3;
    t->affiliates[9] = 2;
    t->affiliates[10] = 99;
    PTRARRAY organisation;
    t->collect_organization_staff(&organisation);
    // Seven of the team's own staff and one manager from each of the two affiliates make 9. Coach
    // 6 is counted twice, as a scout here and as manager of team 3: duplicates are kept.
    ASSERT_EQ(organisation.count, 9);
    EXPECT_EQ(organisation.get(7), coach(6));
    EXPECT_EQ(organisation.get(8), coach(8));
}

}  // namespace
