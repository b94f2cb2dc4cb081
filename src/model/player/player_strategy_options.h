#pragma once
// The settings a user gives one player for the computer manager of his
// games: whether his own tendencies override the team's, pinch-hitting,
// his pitch count, a position he is forced to, the lock to his minor league
// team, the days he sits on the bench, and his own tendencies at the plate,
// on the bases and on the mound.

#include <cstdint>

class PLAYER;

enum PLAYER_STRATEGY_OPTION : int32_t {
    PLAYER_OPTION_OVERRIDE_TEAM,
    PLAYER_OPTION_NO_PINCH_IF_RESTED,
    PLAYER_OPTION_NEVER_PINCH_HIT,
    PLAYER_OPTION_PITCH_COUNT,      // 0 no limit
    PLAYER_OPTION_FORCED_POSITION,  // 0 none, 2..10 a field position, 11..13 a pitching role
    PLAYER_OPTION_LOCKED_TO_MINOR_TEAM,
    PLAYER_OPTION_BENCH_DAYS,
    // Tendencies, each from PLAYER_TENDENCY_LOWEST (never, conservative,
    // a quick hook) to PLAYER_TENDENCY_HIGHEST (frequently, aggressive, a
    // slow hook).
    PLAYER_OPTION_STEALING,
    PLAYER_OPTION_RUNNING,
    PLAYER_OPTION_HIT_AND_RUN,
    PLAYER_OPTION_SACRIFICE_BUNT,
    PLAYER_OPTION_BUNT_FOR_HIT,
    PLAYER_OPTION_HOOK_AS_STARTER,
    PLAYER_OPTION_HOOK_AS_RELIEVER,
};
constexpr int32_t PLAYER_TENDENCY_LOWEST = -5;
constexpr int32_t PLAYER_TENDENCY_HIGHEST = 5;
constexpr int32_t PLAYER_LAST_FORCED_POSITION = 13;  // 11 starter, 12 reliever, 13 closer

// Flags take 1 as on and anything else as off. Typed numbers are held to
// what the field holds (pitch count 0..2147483647, bench days 0..32767)
// rather than cut to its low bits; a forced position outside 0..13 and a
// tendency outside its range are refused. False, and nothing changed,
// without a player or for a refused value.
bool set_player_strategy_option(PLAYER* player, PLAYER_STRATEGY_OPTION option, int64_t value);
// The option's value as the setter takes it (a flag 0 or 1); 0 without a
// player.
int64_t get_player_strategy_option(const PLAYER* player, PLAYER_STRATEGY_OPTION option);
