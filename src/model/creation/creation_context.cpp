/*
 * Picks the position creation rolls use and turns one outside 1..9 into 3.
 */
#include "model/creation/creation_context.h"

#include "model/player/player.h"

int32_t creation_working_position(const PLAYER& player, const CREATION_CONTEXT& context)
{
    const int32_t p = context.two_way ? context.second_position : player.position;
    return p >= 1 && p <= 9 ? p : 3;
}
