// Team steps of the season calendar.

#include "model/team/team.h"

#include "model/player/player.h"

void TEAM::delete_game_results()
{
    game_results.remove_all();
}

// Incomplete: the playoff roster list itself is kept. Computer-run teams do
// not fill theirs at the playoffs yet (only human teams are filled there),
// so an emptied list would leave them without a playoff roster next season.
void TEAM::clear_playoff_roster()
{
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
