#pragma once
// A playable roster for tests and benchmarks, within the default active
// limit: twelve pitchers (five in the rotation) and thirteen position
// players (nine in the batting order), added to the database's players and
// to the team's full, active and playoff rosters. Test support only; real rosters come from player creation.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

constexpr int GENERATED_ROSTER_SIZE = 25;
constexpr int GENERATED_ROSTER_PITCHERS = 12;

inline void give_generated_roster(DATABASE* database, TEAM* team)
{
    for (int i = 0; i < GENERATED_ROSTER_SIZE; ++i) {
        auto* player = new PLAYER;
        database->players.add(player);
        player->id = database->players.count;
        player->team_id = team->team_id;
        team->rosters[ROSTER_ALL][i] = player->id;
        team->rosters[ROSTER_ACTIVE][i] = player->id;
        team->rosters[ROSTER_PLAYOFF][i] = player->id;
        if (i < GENERATED_ROSTER_PITCHERS) {
            player->position = 1;
            player->internal_pitching_ratings_misc.stamina = 100;
            if (i < 5)
                team->pitching_slots[i] = player->id;
            continue;
        }
        const int hitter = i - GENERATED_ROSTER_PITCHERS;
        player->position = static_cast<uint8_t>(2 + hitter % 8);
        if (hitter < TEAM_LINEUP_SPOTS)
            team->lineups[0][hitter] = LINEUP_SPOT{player->id, player->position};
    }
    team->rotation_size = 5;
    if (team->next_starter_slot == 0)
        team->next_starter_slot = 1;
    team->build_active_list(true);
}
