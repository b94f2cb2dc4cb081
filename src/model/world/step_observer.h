#pragma once
// Watching the services that the world's day steps hand their items to.
// The periodic steps, the season events and their helpers name each
// service they call, with the item (a player, team or league id) and one
// detail of the call, so that tools and tests can follow which items are
// touched, in which order and on which days, also while a service does
// nothing visible yet. Null: nothing is called.

#include <cstdint>

using WORLD_STEP_OBSERVER = void (*)(const char* service, int32_t id, int32_t detail);
extern WORLD_STEP_OBSERVER world_step_observer;

inline void observe_world_step(const char* service, int32_t id, int32_t detail = 0)
{
    if (world_step_observer != nullptr)
        world_step_observer(service, id, detail);
}
