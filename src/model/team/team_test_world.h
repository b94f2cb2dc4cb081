#pragma once
// A small world for the team tests: one league (id 1), teams and players
// added on demand, the current database set for the test's length.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "model/database/database_test_support.h"

class TeamTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test that starts its world over calls SetUp again: the world it
        // had goes first, so the program's database is restored to the one
        // before the test, not to the test's own.
        if (database)
            TearDown();
        saved_database = current_database;
        database = make_current_test_database("TeamTests.lg");
        league = add_league(1);
    }

    void TearDown() override
    {
        // A letter to a human manager sets the program's pending notice; it
        // belongs to this world and goes with it.
        status_notice = STATUS_NOTICE();
        current_database = saved_database;
        delete database;
        database = nullptr;
    }

    LEAGUE* add_league(int32_t id)
    {
        LEAGUE* added = new LEAGUE;
        added->league_id = id;
        database->world->leagues.add(added);
        return added;
    }

    TEAM* add_team(int32_t league_id = 1)
    {
        TEAM* team = new TEAM("Springfield", "SPR", "Owls");
        database->teams.add(team);
        team->team_id = database->teams.count;
        team->league_id = league_id;
        return team;
    }

    PLAYER* add_player(int32_t position = 3)
    {
        PLAYER* player = new PLAYER;
        database->players.add(player);
        player->id = database->players.count;
        player->position = uint8_t(position);
        return player;
    }

    // count new players into the first free slots of a roster list.
    void fill(TEAM* team, int roster, int count, int32_t position = 3)
    {
        for (int i = 0; i < count; ++i)
            put(team, roster, add_player(position)->id);
    }

    static void put(TEAM* team, int roster, int32_t player_id)
    {
        for (int32_t& slot : team->rosters[roster])
            if (slot == 0) {
                slot = player_id;
                return;
            }
    }

    void start_series(TEAM* a, TEAM* b)
    {
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = a->team_id;
        series->team_id1 = b ? b->team_id : 0;
        league->playoff_series.add(series);
    }

    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    LEAGUE* league = nullptr;
};
