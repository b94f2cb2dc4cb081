#pragma once
// Days played one after another with nobody at the screen (the
// commissioner's Automator, the online league server): the active manager's
// auto-play exits are switched off for the run, so no event stops it, and
// given back at its end however it ends; after each day the players whose
// DFA time runs out can be released, the cut-off keeping pace with the days.

#include <cstdint>

class DATABASE;
class WORLD;

// Which exits a run switches off: the six events, or the six and the two
// limits (days out, performance drop).
enum SIMULATED_DAYS_EXITS : int32_t {
    SIMULATED_DAYS_EXIT_EVENTS = 6,
    SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS = 8,
};

struct SIMULATED_DAYS {
    int32_t days = 0;
    SIMULATED_DAYS_EXITS exits = SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS;
    // After day i (from 0) players with dfa_days - i days of DFA left or
    // fewer are released.
    bool release_dfa = false;
    int32_t dfa_days = 0;
    // Told after each day played (1 for the first); may be null.
    void (*after_day)(int32_t day, void* context) = nullptr;
    void* context = nullptr;
    // The day's step and the release; the game's own unless a test gives
    // its own.
    bool (*advance)(WORLD* world, bool show_progress) = nullptr;
    void (*release)(int32_t day) = nullptr;
};

// False as soon as a day could not be played (the exits are given back
// then too), or without a world.
bool simulate_days(DATABASE& database, const SIMULATED_DAYS& run);
