#include "model/player/player_strategy_options.h"

#include <algorithm>
#include <limits>

#include "model/player/player.h"
#include "model/team/team_player_roles.h"

namespace {

constexpr int64_t kLastPosition = 13;  // 11 starter, 12 reliever, 13 closer

uint8_t flag_of(int64_t value) { return value == 1 ? 1 : 0; }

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
        player->strategy_pitch_count =
            int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
        return true;
    case PLAYER_OPTION_FORCED_POSITION:
        if (value < 0 || value > kLastPosition)
            return false;
        assigned_position(player) = uint8_t(value);
        return true;
    case PLAYER_OPTION_LOCKED_TO_MINOR_TEAM: player->set_locked_to_minor_team(value == 1); return true;
    case PLAYER_OPTION_BENCH_DAYS:
        player->unavailable_days = int16_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int16_t>::max()));
        return true;
    }
    return false;
}
