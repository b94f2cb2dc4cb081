#pragma once
// A small world for the team tests: one league (id 1), teams and players
// added on demand, the current database set for the test's length.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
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

    // The league's rules the contract tests start from: the 2020 season
    // with financials, a 400,000 minimum salary, free agency after 6 years
    // of service and arbitration after 3.
    void use_contract_rules()
    {
        league->season_year = 2020;
        league->rules_financials = 1;
        league->rules_minimum_salary = 400'000;
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
    }

    // A regular-season batting line of 100 games and the plate appearances
    // for the team in its league's year.
    static void add_batting_line(PLAYER* player, const TEAM* team, int16_t year, int16_t pa = 400)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = team->team_id;
        line->league_id = team->league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->pa = pa;
        line->ab = pa;
        player->batting_lines.add(line);
    }

    // count new players into the first free slots of a roster list.
    void fill(TEAM* team, int roster, int count, int32_t position = 3)
    {
        for (int i = 0; i < count; ++i)
            put(team, roster, add_player(position)->id);
    }

    static void put(TEAM* team, int roster, int32_t player_id)
    {
        for (int32_t& slot : team->rosters.edit(roster))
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
