#include "model/creation/player_creation.h"

#include <algorithm>

#include "model/player/player.h"

PLAYER* create_random_player(int32_t position, int32_t league_level)
{
    auto* player = new PLAYER;
    player->position = static_cast<uint8_t>(std::clamp<int32_t>(position, 1, 9));
    player->playing_level = static_cast<uint8_t>(std::clamp<int32_t>(league_level, 0, 255));
    player->bats = 1;
    player->throws = 1;
    if (player->position == 1) {
        player->internal_pitching_ratings_misc.stamina = 50;
        player->role = 12;
    }
    if (player->position >= 2 && player->position <= 9)
        player->fielding_experience[player->position] = 200;
    return player;
}
