#pragma once
// The three values that name a registered league to the service: its world
// id, its world key (made here at registration) and its server key (given by
// the service). The keys are secrets: they go to the service as confidential
// form fields and are never logged.

#include <string>

class WORLD;

struct LEAGUE_KEYS {
    explicit LEAGUE_KEYS(const WORLD* world);
    std::string world_id, world_key, server_key;
};

void set_league_keys(WORLD* world, const char* world_key, const char* server_key);
