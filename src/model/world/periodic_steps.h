#pragma once
// The services of the layers above the model that the periodic world steps
// call (pages and pictures); the application registers them at start-up.
// A null hook is skipped.

#include <cstdint>

struct PERIODIC_STEP_SERVICES {
    // Writes the league's team power rankings page; flag set: the places
    // become last week's places of the next run.
    void (*make_league_team_power_rankings_page)(int32_t league_id, bool flag) = nullptr;
    // Updates or generates the pictures of all players.
    void (*generate_player_pictures)() = nullptr;
};
void set_periodic_step_services(const PERIODIC_STEP_SERVICES& services);
