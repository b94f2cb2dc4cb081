// The context of a coach action: the coach, the club, the organisation and
// the league shown for it.

#include "ui/menus/person_actions.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// Builds a small game in place of the global one. Ids follow the order of the add calls in SetUp:
// teams 1 to 3 and coaches 1 and 2, the numbers the case table relies on. Reordering the calls
// changes what each case means.
class CoachActionContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_database;
        database = new DATABASE("CoachActions.lg");
        database->world = new WORLD(database);
        current_database = database;
        major = add_league(1);
        minor = add_league(2);
        parent = add_team(1, 0);   // team 1, the organisation's top team
        farm = add_team(2, 1);     // team 2, its minor-league club
        orphan = add_team(2, 99);  // team 3, a parent that does not exist
        manager = add_coach(farm->team_id);
        free_agent = add_coach(0);
    }
    void TearDown() override
    {
        // The global goes back first, so that it never points at the deleted database.
        current_database = saved;
        delete database;
    }
    LEAGUE* add_league(int32_t id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        database->world->leagues.add(league);
        return league;
    }
    TEAM* add_team(int32_t league_id, int32_t parent_id)
    {
        auto* team = new TEAM("Springfield", "SPR", "Owls");
        database->teams.add(team);
        // The id is the count after the add, so the first team gets 1; coaches are numbered the
        // same way.
        team->team_id = database->teams.count;
        team->league_id = league_id;
        team->parent_team_id = parent_id;
        return team;
    }
    COACH* add_coach(int32_t team_id)
    {
        auto* coach = new COACH;
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->team_id = team_id;
        return coach;
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* farm = nullptr;
    TEAM* orphan = nullptr;
    COACH* manager = nullptr;
    COACH* free_agent = nullptr;
};

TEST_F(CoachActionContext, FilledFromTheCoachAndClub)
{
    struct CASE {
        const char* what;
        int32_t coach_id;
        int32_t team_id;
        COACH* coach;
        int32_t club;
        TEAM* team;
        int32_t organisation;
        LEAGUE* league;
    };
    // Team 0 asks for the coach's own club: coach 1 gives club 2, whose parent is team 1, and the
    // league comes from team 1, hence league 1 and not 2. An id with no team behind it is kept
    // beside a null pointer: club 4 stays 4 but has no organisation, and parent 99 stays 99 while
    // the league is null.
    const CASE cases[] = {
        {"no coach, no team", 0, 0, nullptr, 0, nullptr, 0, nullptr},
        {"a minor-league coach: the organisation's league", 1, 0, manager, 2, farm, 1, major},
        {"the coach for the top team", 1, 1, manager, 1, parent, 1, major},
        {"a free agent without a club", 2, 0, free_agent, 0, nullptr, 0, nullptr},
        {"a free agent for a club", 2, 2, free_agent, 2, farm, 1, major},
        {"a club whose parent is missing", 2, 3, free_agent, 3, orphan, 99, nullptr},
        {"a coach id past the list", 3, 0, nullptr, 0, nullptr, 0, nullptr},
        {"a negative coach and a club past the list", -1, 4, nullptr, 4, nullptr, 0, nullptr},
    };
    for (const CASE& c : cases) {
        COACH_ACTION_BASE context;
        context.league = minor;  // whatever was there before goes
        context.init(c.coach_id, c.team_id, 77);
        EXPECT_EQ(context.coach_id, c.coach_id) << c.what;
        EXPECT_EQ(context.coach, c.coach) << c.what;
        EXPECT_EQ(context.team_id, c.club) << c.what;
        EXPECT_EQ(context.team, c.team) << c.what;
        EXPECT_EQ(context.organisation_team_id, c.organisation) << c.what;
        EXPECT_EQ(context.league, c.league) << c.what;
        EXPECT_EQ(context.page_id, 77) << c.what;
    }
}

TEST_F(CoachActionContext, WithoutAGameOnlyTheIdsAreKept)
{
    // TearDown deletes through the member and not through the global, so clearing the global here
    // loses nothing.
    current_database = nullptr;
    COACH_ACTION_BASE context;
    context.init(1, 0, 5);
    EXPECT_EQ(context.coach, nullptr);
    // Coach 1 would give club 2 in a loaded game; here there is no coach to read it from, so the 0
    // passed in stays.
    EXPECT_EQ(context.team_id, 0);
    EXPECT_EQ(context.team, nullptr);
    EXPECT_EQ(context.league, nullptr);
    EXPECT_EQ(context.page_id, 5);
}

}  // namespace
