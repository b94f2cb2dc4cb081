#pragma once
// The short position text a player is listed under: a pitcher by his role
// ("SP", "MR", "CL") when he has one, everyone else by position.

#include "model/player/player.h"
#include "platform/number_texts.h"

inline const char* player_position_text(const PLAYER& player)
{
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return position_text(int32_t(player.role));
    return player.position >= 1 && player.position <= 10 ? position_text(int32_t(player.position)) : "-";
}
