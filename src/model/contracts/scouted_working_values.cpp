// The working copy of the players' values the general managers judge by.

#include "model/contracts/scouted_working_values.h"

#include "model/player/player.h"
#include "platform/ptrarray.h"

void update_scouted_ratings_for_players(int32_t evaluator_id, const PTRARRAY* list)
{
    (void)evaluator_id;
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i)
        if (auto* player = static_cast<PLAYER*>(list->get(i)))
            player->scouted_values = player->values;
}
