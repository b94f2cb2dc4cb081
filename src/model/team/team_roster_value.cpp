// The worth of the roster a team takes into the season, for the owner's
// expectations: what a club fields every day counts in full, its depth at
// half.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int32_t FIRST_FIELDER = 2;  // catcher
constexpr int32_t LAST_FIELDER = 10;  // designated hitter
constexpr int32_t RELIEVERS_IN_FULL = 4;
constexpr int32_t CLOSERS_IN_FULL = 1;

// The first `in_full` values in full, the rest at half; highest first.
int64_t sum_with_depth(std::vector<int32_t>* values, int32_t in_full)
{
    std::sort(values->begin(), values->end(), [](int32_t a, int32_t b) { return a > b; });
    int64_t sum = 0;
    for (size_t i = 0; i < values->size(); ++i)
        sum += static_cast<int32_t>(i) < in_full ? (*values)[i] : (*values)[i] / 2;
    return sum;
}

}  // namespace

int32_t TEAM::calc_active_roster_value()
{
    build_active_list(false);
    std::vector<int32_t> by_position[LAST_FIELDER + 1];
    std::vector<int32_t> starters;
    std::vector<int32_t> relievers;
    std::vector<int32_t> closers;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(player_list.get(i));
        if (!player)
            continue;
        player->calc_values();
        const int32_t value = player->values.overall_value;
        if (player->position != 1) {
            if (player->position >= FIRST_FIELDER && player->position <= LAST_FIELDER)
                by_position[player->position].push_back(value);
            continue;
        }
        (player->role == ROLE_STARTER ? starters : player->role == ROLE_CLOSER ? closers : relievers).push_back(value);
    }
    int64_t sum = 0;
    for (int32_t p = FIRST_FIELDER; p <= LAST_FIELDER; ++p)
        sum += sum_with_depth(&by_position[p], 1);
    sum += sum_with_depth(&starters, std::max(rotation_size - 1, 1));
    sum += sum_with_depth(&relievers, RELIEVERS_IN_FULL);
    sum += sum_with_depth(&closers, CLOSERS_IN_FULL);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
