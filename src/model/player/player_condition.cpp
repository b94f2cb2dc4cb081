#include <algorithm>
#include <cstdint>

#include "model/player/player.h"

int32_t PLAYER::compute_morale() const
{
    const int32_t transactions = std::clamp<int32_t>(morale_team_transactions, -500, 500);
    const int32_t team_performance = std::clamp<int32_t>(morale_team_performance, -500, 500);
    const int32_t player_performance = std::clamp<int32_t>(morale_player_performance, -500, 500);
    const int32_t role = std::clamp<int32_t>(morale_player_role, -5000, 5000);
    const double m = (500.0 + morale + transactions + team_performance + player_performance + role / 10.0) / 10.0;
    return static_cast<int32_t>(std::clamp(m, 1.0, 100.0));
}

int32_t PLAYER::seed_value(int index) const
{
    if (index < 0 || index >= PLAYER_SEED_LIST * 4)
        return 0;
    const uint32_t seed = static_cast<uint32_t>(seed_list[index / 4]);
    return static_cast<int32_t>((seed >> (8 * (index % 4))) & 0xFF);
}

int32_t PLAYER::form_number() const
{
    return seed4;
}
