#pragma once
// The team test world with one sub-league of one division that holds every
// team added through add_league_team, so the league's team lists see them.

#include "model/team/team_test_world.h"
#include "platform/game_random.h"

class LeagueMoneyTestWorld : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        auto* sub_league = new SUB_LEAGUE;
        division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    TEAM* add_league_team()
    {
        TEAM* team = add_team();
        division->add_team_id(team->team_id);
        return team;
    }

    DIVISION* division = nullptr;
};
