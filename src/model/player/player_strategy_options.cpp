/*
 * Writes and reads a player's settings by option number. The setter converts or checks a 64-bit
 * value before narrowing it into the player's field, and the getter widens the field back. Options
 * with a rule of their own are handled in each function's switch; the rest fall through to one
 * lookup shared by both, which finds the tendency field or reports that there is none.
 */
#include "model/player/player_strategy_options.h"

#include <algorithm>
#include <limits>

#include "model/player/player.h"
#include "model/team/team_player_roles.h"

namespace {

// Compared at full width: 257 gives 0, while a cast to uint8_t would have made it 1.
uint8_t flag_of(int64_t value) { return value == 1 ? 1 : 0; }

// The tendency field of the option; null for an option that is none.
int32_t* tendency_of(PLAYER* player, PLAYER_STRATEGY_OPTION option)
{
    switch (option) {
    case PLAYER_OPTION_STEALING: return &player->strategy_stealing;
    case PLAYER_OPTION_RUNNING: return &player->strategy_running;
    case PLAYER_OPTION_HIT_AND_RUN: return &player->strategy_hit_run;
    case PLAYER_OPTION_SACRIFICE_BUNT: return &player->strategy_sac_bunt;
    case PLAYER_OPTION_BUNT_FOR_HIT: return &player->strategy_bunt_for_hit;
    case PLAYER_OPTION_HOOK_AS_STARTER: return &player->strategy_hook_start;
    case PLAYER_OPTION_HOOK_AS_RELIEVER: return &player->strategy_hook_relief;
    default: return nullptr;
    }
}

}  // namespace

bool set_player_strategy_option(PLAYER* player, PLAYER_STRATEGY_OPTION option, int64_t value)
{
    if (!player)
        return false;
    switch (option) {
    case PLAYER_OPTION_OVERRIDE_TEAM: player->strategy_override_team = flag_of(value); return true;
    case PLAYER_OPTION_NO_PINCH_IF_RESTED: player->strategy_no_pinch_if_rested = flag_of(value); return true;
    case PLAYER_OPTION_NEVER_PINCH_HIT: player->strategy_never_pinch_hit = flag_of(value); return true;
    case PLAYER_OPTION_PITCH_COUNT:
        // Clamped before the cast, so 3000000000 is stored as 2147483647 and a negative value as
        // 0, with no wrapping.
        player->strategy_pitch_count =
            int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
        return true;
    case PLAYER_OPTION_FORCED_POSITION:
        // Checked before narrowing, as 256 would otherwise become 0 and clear the position.
        if (value < 0 || value > PLAYER_LAST_FORCED_POSITION)
            return false;
        assigned_position(player) = uint8_t(value);
        return true;
    case PLAYER_OPTION_LOCKED_TO_MINOR_TEAM: player->set_locked_to_minor_team(value == 1); return true;
    case PLAYER_OPTION_BENCH_DAYS:
        player->unavailable_days = int16_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int16_t>::max()));
        return true;
    default: break;
    }
    int32_t* tendency = tendency_of(player, option);
    // An option unknown to both lookups and a tendency out of range end here alike, before
    // anything is written.
    if (!tendency || value < PLAYER_TENDENCY_LOWEST || value > PLAYER_TENDENCY_HIGHEST)
        return false;
    *tendency = int32_t(value);
    return true;
}

int64_t get_player_strategy_option(const PLAYER* player, PLAYER_STRATEGY_OPTION option)
{
    if (!player)
        return 0;
    switch (option) {
    case PLAYER_OPTION_OVERRIDE_TEAM: return player->strategy_override_team ? 1 : 0;
    case PLAYER_OPTION_NO_PINCH_IF_RESTED: return player->strategy_no_pinch_if_rested ? 1 : 0;
    case PLAYER_OPTION_NEVER_PINCH_HIT: return player->strategy_never_pinch_hit ? 1 : 0;
    case PLAYER_OPTION_PITCH_COUNT: return player->strategy_pitch_count;
    case PLAYER_OPTION_FORCED_POSITION: return assigned_position(player);
    case PLAYER_OPTION_LOCKED_TO_MINOR_TEAM: return player->locked_to_minor_team ? 1 : 0;
    case PLAYER_OPTION_BENCH_DAYS: return player->unavailable_days;
    default: break;
    }
    // The cast lets one lookup serve the setter too; the field is only read here.
    const int32_t* tendency = tendency_of(const_cast<PLAYER*>(player), option);
    return tendency ? *tendency : 0;
}
