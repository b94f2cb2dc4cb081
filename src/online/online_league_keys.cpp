#include "online/online_league_keys.h"

#include "model/world/world.h"

// The world's two access texts hold the keys: world.dat stores them empty
// and the accounts files keep them scrambled.
LEAGUE_KEYS::LEAGUE_KEYS(const WORLD* world)
{
    if (world == nullptr)
        return;
    world_id = std::to_string(world->settings.online_world_id);
    world_key = world->settings.online_access_text_1.c_str();
    server_key = world->settings.online_access_text_2.c_str();
}

void set_league_keys(WORLD* world, const char* world_key, const char* server_key)
{
    world->settings.online_access_text_1.set(world_key ? world_key : "");
    world->settings.online_access_text_2.set(server_key ? server_key : "");
}
