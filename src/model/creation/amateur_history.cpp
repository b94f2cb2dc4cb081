/*
 * Passes a player's id to the step observer, skipping a null player.
 */
#include "model/creation/amateur_history.h"

#include "model/player/player.h"
#include "model/world/step_observer.h"

void create_amateur_history(PLAYER* player)
{
    if (player)
        observe_world_step("create_amateur_history", player->id);
}
