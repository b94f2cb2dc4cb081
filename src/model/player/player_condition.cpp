/*
 * Reads seeds byte by byte, lowest byte of each entry first, without changing the player.
 */
#include <algorithm>
#include <cstdint>

#include "model/player/player.h"

int32_t PLAYER::seed_value(int index) const
{
    if (index < 0 || index >= PLAYER_SEED_LIST * 4)
        return 0;
    // Index 37 is byte 1 of entry 9.
    const uint32_t seed = static_cast<uint32_t>(seed_list[index / 4]);
    return static_cast<int32_t>((seed >> (8 * (index % 4))) & 0xFF);
}

int32_t PLAYER::personal_seed() const
{
    return seed_value(0) | (seed_value(1) << 8);
}

int32_t PLAYER::form_number() const
{
    return seed4;
}
