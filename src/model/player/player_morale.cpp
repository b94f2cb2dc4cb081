// Morale events of a player.
// Incomplete: an event is recorded with the day it happened and no points;
// what each kind does to his morale components comes with the morale step.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/world/world.h"

void PLAYER::add_morale_event(int32_t kind)
{
    if (kind < 1 || kind > 35)
        return;
    auto* event = new PLAYER_EVENT;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world)
        event->date = world->current_date;
    event->kind = static_cast<uint8_t>(kind);
    events.add(event);
}
