#pragma once
// Test fixture for the pricing of value blocks: the stats test league as a
// main league (level 1, average stuff, control and movement 100) with a
// minor league of its own (id 6, level 2), where the bar a pitcher's
// pitches are graded against differs.

#include <cstring>

#include "model/player/player.h"
#include "model/player/stats_test_league.h"

class PricingTestLeagues : public StatsTestLeague {
protected:
    static constexpr int32_t MINOR_ID = 6;

    void SetUp() override
    {
        StatsTestLeague::SetUp();
        league->league_level = 1;
        league->avg_rating_stuff = 100;
        league->avg_rating_control = 100;
        league->avg_rating_movement = 100;
        minor = new LEAGUE;
        minor->league_id = MINOR_ID;
        minor->league_level = 2;
        minor->season_year = CURRENT_YEAR;
        database.world->leagues.add(minor);
    }

    // Every field, as bytes: the block has no padding.
    static bool same(const PLAYER_VALUES& a, const PLAYER_VALUES& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    LEAGUE* minor = nullptr;
};
