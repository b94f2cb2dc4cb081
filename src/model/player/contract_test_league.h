#pragma once
// Test fixture for contract talks: the stats test league (id 5, teams 1 and
// 2, 162 games) with a 28-year-old shortstop of team 1 held by the database
// (the market contract looks him up by id), so his market contract is one
// year at the league minimum of 490,000 and every offer counts as even.

#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "model/team/team.h"

class ContractTestLeague : public StatsTestLeague {
protected:
    static constexpr int32_t MINIMUM = 490000;

    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.world->current_date.day = 10;
        database.world->current_date.month = 5;
        database.world->current_date.year = CURRENT_YEAR;
        league->league_level = 1;
        player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->position = 6;
        player->age = 28;
        player->team_id = 1;
        player->league_id = LEAGUE_ID;
        player->organization_id = 1;
        player->personality_greed = 100;
        player->seed1 = 1000;
        player->seed2 = 1000;
        player->seed3 = 1000;
    }
    // A major-league contract of equal salaries.
    static void set_salaries(PLAYER_CONTRACT* c, int32_t years, int32_t amount)
    {
        c->is_major = 1;
        c->years = uint8_t(years);
        for (int32_t i = 0; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
            c->salary[i] = i < years ? amount : 0;
    }
    static int64_t total_salaries(const PLAYER_CONTRACT& c)
    {
        int64_t total = 0;
        for (int32_t s : c.salary)
            total += s;
        return total;
    }

    PLAYER* player = nullptr;  // the database's
};
