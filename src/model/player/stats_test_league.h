#pragma once
// Test fixture for the statistic lines' league comparisons: a current
// database with one league (id 5, 162 games per team, season 2013) of two
// sub-leagues; team 1 plays in sub-league 0 and team 2 in sub-league 1. The
// league has one finished season, 2010.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/team/team.h"
#include "model/world/world.h"

class StatsTestLeague : public ::testing::Test {
public:
    static constexpr int32_t LEAGUE_ID = 5;
    static constexpr int16_t CURRENT_YEAR = 2013;
    static constexpr int16_t HISTORY_YEAR = 2010;

protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        league = new LEAGUE;
        league->league_id = LEAGUE_ID;
        league->season_year = CURRENT_YEAR;
        league->rules_schedule_games_per_team = 162;
        for (int32_t team_id = 1; team_id <= 2; ++team_id) {
            TEAM* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = team_id;
            team->league_id = LEAGUE_ID;
            database.teams.add(team);
            SUB_LEAGUE* sub_league = new SUB_LEAGUE;
            DIVISION* division = new DIVISION;
            division->add_team_id(team_id);
            sub_league->divisions.add(division);
            league->sub_leagues.add(sub_league);
        }
        database.world->leagues.add(league);
        history = new LEAGUE_HISTORY;
        history->league_id = LEAGUE_ID;
        history->year = HISTORY_YEAR;
        league->histories.add(history);
        current_database = &database;
    }

    void TearDown() override { current_database = nullptr; }

    DATABASE database{"Stats.lg"};
    LEAGUE* league = nullptr;
    LEAGUE_HISTORY* history = nullptr;
};
