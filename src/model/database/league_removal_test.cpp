// Removing a league: its games, events, players, coaches, teams and the
// links of other clubs and leagues to it.

#include <gtest/gtest.h>

#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team_test_world.h"

namespace {

// Builds a small world around league 1, the one that gets removed. League 2 has it as parent and
// league 3 as feeding league. The teams top and second are in league 1, affiliate is in league 2
// under top, and outsider in league 3 lists top among its affiliates. Beside the objects of league
// 1 stand others that only refer to it or belong elsewhere, so the tests see what goes, what is
// merely unlinked and what stays.
class LeagueRemoval : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        child = add_league(2);
        child->parent_league_id = 1;
        feeder = add_league(3);
        feeder->feeding_league_id = 1;

        top = add_team(1);
        top->level = 1;
        second = add_team(1);
        affiliate = add_team(2);
        affiliate->level = 2;
        affiliate->parent_team_id = top->team_id;
        top->affiliates[0] = affiliate->team_id;
        outsider = add_team(3);
        // Slot 3 with the slots before it left alone: the link is cut only if the whole affiliates
        // array is searched, not just its start.
        outsider->affiliates[3] = top->team_id;

        star = member(top, top);
        // A league-1 player whose organisation is another club of the league:
        // that club's lists give him up.
        loaned = member(second, top);
        // The roster lists of an organisation are cleaned only when it differs from the player's
        // team. That holds for loaned, with second as team and top as organisation, but not for
        // star, who has top for both.
        put(top, ROSTER_40_MAN, loaned->id);
        // His league is 2, so the removal does not free him; he is reached through the affiliate's
        // roster when its link to top is cut.
        prospect = member(affiliate, top);
        former = add_player();
        former->last_league_id = 1;

        coach = new COACH;
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->set_team(top->team_id, 1, top->team_id);
        old_coach = new COACH;
        database->coaches.add(old_coach);
        old_coach->id = database->coaches.count;
        old_coach->last_league_id = 1;

        top_game = add_game(1);
        child_game = add_game(2);
        top_event = add_event(1);
        child_event = add_event(2);
    }

    // Writes both sides of the membership, as the removal uses both: it finds the league's players
    // by their own league id, but an affiliate's players through ROSTER_ALL.
    PLAYER* member(TEAM* team, TEAM* organization)
    {
        PLAYER* player = add_player();
        put(team, ROSTER_ALL, player->id);
        player->set_team(team->team_id, team->league_id, organization->team_id);
        return player;
    }

    SCHEDULED_GAME* add_game(int32_t league_id)
    {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game;
    }

    LEAGUE_EVENT* add_event(int32_t league_id)
    {
        auto* event = new LEAGUE_EVENT;
        event->league_id = league_id;
        database->world->league_events.add(event);
        event->event_id = database->world->league_events.count;
        return event;
    }

    static bool in_list(const TEAM& team, int list, int32_t id)
    {
        for (int32_t slot : team.rosters[list])
            if (slot == id)
                return true;
        return false;
    }

    // Holds for either value of the remove argument, since teams, players, coaches, games and
    // events are only marked or changed, so their pointers stay readable. It must not read league,
    // which has already been freed when the league was taken out of the list.
    void expect_freed_and_cut()
    {
        EXPECT_TRUE(top_game->deleted);
        EXPECT_FALSE(child_game->deleted);
        EXPECT_TRUE(top_event->deleted);
        EXPECT_FALSE(child_event->deleted);

        for (PLAYER* player : {star, loaned}) {
            EXPECT_EQ(player->team_id, 0);
            EXPECT_EQ(player->league_id, 0);
            EXPECT_EQ(player->organization_id, 0);
            EXPECT_EQ(player->free_agent, 1);
        }
        EXPECT_FALSE(in_list(*top, ROSTER_40_MAN, loaned->id)) << "his organisation gave him up";
        EXPECT_EQ(former->last_league_id, 0);
        EXPECT_EQ(coach->team_id, 0);
        EXPECT_EQ(coach->league_id, 0);
        EXPECT_EQ(coach->free_agent, 1);
        EXPECT_EQ(old_coach->last_league_id, 0);

        EXPECT_TRUE(top->deleted);
        EXPECT_TRUE(second->deleted);
        EXPECT_FALSE(affiliate->deleted);
        EXPECT_EQ(affiliate->parent_team_id, 0);
        EXPECT_EQ(prospect->team_id, affiliate->team_id) << "an affiliate's player stays";
        EXPECT_EQ(prospect->organization_id, affiliate->team_id) << "the affiliate is its own organisation";
        EXPECT_EQ(outsider->affiliates[3], 0);

        EXPECT_EQ(child->parent_league_id, 0);
        EXPECT_EQ(feeder->feeding_league_id, 0);
        EXPECT_FALSE(child->deleted);
    }

    LEAGUE* child = nullptr;
    LEAGUE* feeder = nullptr;
    TEAM* top = nullptr;
    TEAM* second = nullptr;
    TEAM* affiliate = nullptr;
    TEAM* outsider = nullptr;
    PLAYER* star = nullptr;
    PLAYER* loaned = nullptr;
    PLAYER* prospect = nullptr;
    PLAYER* former = nullptr;
    COACH* coach = nullptr;
    COACH* old_coach = nullptr;
    SCHEDULED_GAME* top_game = nullptr;
    SCHEDULED_GAME* child_game = nullptr;
    LEAGUE_EVENT* top_event = nullptr;
    LEAGUE_EVENT* child_event = nullptr;
};

TEST_F(LeagueRemoval, RemovedLeagueLeavesTheListAndItsCache)
{
    // This lookup has to come first: it fills the cache, so the null result after the removal also
    // proves that no cached pointer to the freed league was left.
    ASSERT_EQ(database->world->get_league(1), league) << "the lookup caches the league";
    database->delete_league(1, true);
    expect_freed_and_cut();
    EXPECT_EQ(database->world->get_league(1), nullptr);
    EXPECT_EQ(database->world->leagues.count, 2);
    EXPECT_FALSE(star->deleted) << "outside the creation database players stay";
    // The removal has freed the league, so the fixture's pointer is cleared before anything can
    // use it again.
    league = nullptr;
}

TEST_F(LeagueRemoval, WithoutRemoveTheLeagueStaysMarked)
{
    database->delete_league(1, false);
    expect_freed_and_cut();
    EXPECT_EQ(database->world->get_league(1), league);
    EXPECT_TRUE(league->deleted);
    // Leagues 1, 2 and 3 are all still listed; only the mark tells the removed one apart.
    EXPECT_EQ(database->world->leagues.count, 3);
}

// The page removes leagues of the game being created while another game is
// loaded: the created game's players go, the loaded game's clubs and
// players of the same ids are not touched.
TEST_F(LeagueRemoval, InTheCreationDatabaseThePlayersAreDeleted)
{
    // The second game repeats id 1 for its league, team and player. Work that looked an id up in
    // the wrong database would therefore find a real object here and change it, which the checks
    // at the end would show.
    DATABASE* loaded = new DATABASE("Loaded.lg");
    loaded->world = new WORLD(loaded);
    auto* loaded_league = new LEAGUE;
    loaded_league->league_id = 1;
    loaded->world->leagues.add(loaded_league);
    auto* loaded_team = new TEAM("Shelbyville", "SHE", "Sharks");
    loaded->teams.add(loaded_team);
    loaded_team->team_id = 1;
    loaded_team->league_id = 1;
    auto* loaded_player = new PLAYER;
    loaded->players.add(loaded_player);
    loaded_player->id = 1;
    loaded_player->set_team(1, 1, 1);
    loaded_team->rosters.set(ROSTER_ALL, 0, 1);

    DATABASE* earlier_creation = creation_database;
    creation_database = database;
    // The loaded game is current when the call starts, so the removal itself has to switch to the
    // database it was called on. Being the creation database as well, that one also gets its freed
    // players marked as deleted.
    current_database = loaded;
    database->delete_league(1, false);
    // Both globals are put back before the checks and before the loaded game is deleted, so that
    // current_database does not point at a freed object afterwards.
    current_database = database;
    creation_database = earlier_creation;

    EXPECT_TRUE(star->deleted);
    EXPECT_TRUE(loaned->deleted);
    // He plays in league 2, and the creation database deletes only the players it frees from the
    // removed league.
    EXPECT_FALSE(prospect->deleted);
    EXPECT_EQ(star->free_agent, 1);
    EXPECT_FALSE(loaded_team->deleted);
    EXPECT_EQ(loaded_player->team_id, 1);
    EXPECT_EQ(loaded_team->rosters[ROSTER_ALL][0], 1);
    delete loaded;
}

}  // namespace
