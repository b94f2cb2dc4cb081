#pragma once
// An organisation for the roster-move tests: a top team (level 1) in league
// 1 during its regular season, affiliates in league 2 added on demand, and
// players placed on a team's lists.

#include <algorithm>

#include "model/team/team_test_world.h"

constexpr int32_t MINIMUM_SALARY = 500000;

class OrganisationTestWorld : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_active_roster_limit = 25;
        league->rules_expanded_roster_limit = 40;
        league->rules_secondary_roster_limit = 40;
        league->rules_minimum_salary = MINIMUM_SALARY;
        league->season_year = 2014;
        league->start_date.set_date(4, 2014, 1);
        database->world->current_date.set_date(4, 2014, 10);
        minors = add_league(2);
        minors->parent_league_id = 1;
        top = add_team(1);
        top->level = 1;
    }

    TEAM* add_affiliate(int32_t level)
    {
        TEAM* affiliate = add_team(2);
        affiliate->level = level;
        affiliate->parent_team_id = top->team_id;
        top->add_affiliate(affiliate->team_id, false);
        return affiliate;
    }

    // A player of the team, on its roster list and, when asked, its active
    // roster.
    PLAYER* player_of(TEAM* team, bool active)
    {
        PLAYER* player = add_player(6);
        put(team, ROSTER_ALL, player->id);
        if (active)
            put(team, ROSTER_ACTIVE, player->id);
        player->set_team(team->team_id, team->league_id, team->parent_team_id ? team->parent_team_id : team->team_id);
        return player;
    }

    static int32_t slots_holding(const TEAM& team, int list, int32_t id)
    {
        return int32_t(std::count(std::begin(team.rosters[list]), std::end(team.rosters[list]), id));
    }

    LEAGUE* minors = nullptr;
    TEAM* top = nullptr;
};
