// Team steps of the season calendar.

#include "model/team/team.h"

#include <algorithm>

#include "model/player/player.h"

void TEAM::delete_game_results()
{
    game_results.remove_all();
}

// Computer-run clubs choose their playoff roster again in their roster runs
// and human-run ones get theirs built when the playoffs begin.
void TEAM::reset_playoff_eligibility()
{
    std::fill(std::begin(rosters[ROSTER_PLAYOFF]), std::end(rosters[ROSTER_PLAYOFF]), 0);
    playoff_additions = 0;
    build_organization_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(player_list.get(i)))
            player->playoff_eligible = 0;
}

// Least version: releases nobody; foreign players' visas come with the
// international rules.
void TEAM::release_foreign_players() {}

// Least version: converts nobody.
void convert_player_position(TEAM*) {}
