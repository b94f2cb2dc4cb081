// A running league's structure changed by the user: the move target's
// number, who may change the structure when, and the changes that report
// what they did and mark the structure as changed.

#include "model/league/league_configuration.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/team/team_test_world.h"

namespace {

TEST(TeamMoveValue, PacksAndReadsTheTargetAndRefusesPlacesOutOfRange)
{
    EXPECT_EQ(team_move_value({3, 1, 2}), 31002);
    struct CASE {
        int32_t value;
        bool read;
        int32_t league, sub_league, division;
    };
    const CASE cases[] = {
        {31002, true, 3, 1, 2}, {10000, true, 1, 0, 0}, {120999, true, 12, 0, 999},
        {-31002, false, 0, 0, 0}, {999, false, 0, 0, 0},  {32000, false, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.value);
        TEAM_MOVE_TARGET target;
        EXPECT_EQ(read_team_move_value(c.value, &target), c.read);
        if (c.read) {
            EXPECT_EQ(target.league_id, c.league);
            EXPECT_EQ(target.sub_league_index, c.sub_league);
            EXPECT_EQ(target.division_index, c.division);
        }
    }
}

class LeagueConfiguration : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        add_first_sub_league(league);
        league->add_sub_league();
        ASSERT_EQ(league->sub_leagues.count, 2);
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t i = 0; i < 2; ++i) {
                TEAM* team = add_team();
                team->sub_league_id = uint8_t(s);
                league->get_division(s, 0)->add_team_id(team->team_id);
            }
        league->structure_changed = 0;
    }
    // Sub-league 0 with its first division, as a new league has it.
    static void add_first_sub_league(LEAGUE* target)
    {
        auto* first = new SUB_LEAGUE;
        first->id = 0;
        first->name.set("Sub League 1");
        target->sub_leagues.add(first);
        target->add_division(0);
    }
};

TEST_F(LeagueConfiguration, TheStructureChangesOnlyInPreseasonAndOffseasonOrWithTheDeveloperTools)
{
    const bool saved = gs_developer_tools;
    for (const bool tools : {false, true})
        for (uint8_t state = LEAGUE_STATE_PRESEASON; state <= LEAGUE_STATE_OFFSEASON; ++state) {
            SCOPED_TRACE(state * 10 + tools);
            gs_developer_tools = tools;
            league->league_state = state;
            EXPECT_EQ(league_structure_editable_now(*league),
                      tools || state == LEAGUE_STATE_PRESEASON || state == LEAGUE_STATE_OFFSEASON);
        }
    gs_developer_tools = saved;
}

// Deleting the first of two sub-leagues leaves the second as number 0,
// its clubs with it; the first's clubs are gone from the league.
TEST_F(LeagueConfiguration, DeletingTheFirstOfTwoSubLeaguesRenumbersTheOther)
{
    const int32_t kept = league->get_division(1, 0)->get_team_id(0);
    ASSERT_TRUE(configure_delete_sub_league(league, 0));
    ASSERT_EQ(league->sub_leagues.count, 1);
    EXPECT_EQ(league->get_sub_league(0)->id, 0);
    EXPECT_EQ(database->get_team(kept)->sub_league_id, 0);
    EXPECT_TRUE(database->get_team(1)->deleted);
    EXPECT_EQ(league->structure_changed, 1);
}

// Places and clubs the league has not change nothing and leave the
// structure unchanged.
TEST_F(LeagueConfiguration, ChangesToPlacesTheLeagueHasNotChangeNothing)
{
    LEAGUE* other = add_league(2);
    TEAM* stranger = add_team(2);
    EXPECT_FALSE(configure_add_division(league, 2));
    EXPECT_FALSE(configure_add_sub_league(league));  // it has two
    EXPECT_EQ(configure_add_team(league, 0, 5), nullptr);
    EXPECT_FALSE(configure_remove_team(league, stranger->team_id));
    EXPECT_FALSE(configure_remove_team(league, 999));
    EXPECT_FALSE(configure_delete_division(league, 1, 3));
    EXPECT_FALSE(configure_delete_sub_league(league, -1));
    EXPECT_FALSE(configure_move_team(league, 1, team_move_value({2, 0, 0})));  // league 2 has no division
    EXPECT_FALSE(configure_move_team(league, 1, team_move_value({7, 0, 0})));  // no such league
    EXPECT_FALSE(configure_move_team(league, stranger->team_id, team_move_value({1, 0, 0})));
    EXPECT_FALSE(configure_move_team(league, 1, -5));
    EXPECT_EQ(league->structure_changed, 0);
    EXPECT_EQ(other->structure_changed, 0);
    EXPECT_FALSE(stranger->deleted);
    EXPECT_EQ(league->get_division(0, 0)->team_ids.count, 2);
}

TEST_F(LeagueConfiguration, AMovedClubMarksBothLeagues)
{
    LEAGUE* other = add_league(2);
    add_first_sub_league(other);
    ASSERT_TRUE(configure_move_team(league, 1, team_move_value({2, 0, 0})));
    EXPECT_EQ(database->get_team(1)->league_id, 2);
    EXPECT_EQ(other->get_division(0, 0)->team_ids.count, 1);
    EXPECT_EQ(league->structure_changed, 1);
    EXPECT_EQ(other->structure_changed, 1);
}

}  // namespace
