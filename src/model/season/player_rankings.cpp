// The ranking of established players by their current value.

#include "model/season/player_rankings.h"

#include <cmath>

#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t PITCHER_KINDS = 12;

}  // namespace

double season_performance_term(PLAYER& player, int32_t year, int32_t first, int32_t last)
{
    double sum = 0.0;
    for (int32_t level = first; level <= last; ++level)
        sum += player.calc_season_performance(year, level);
    return std::trunc(sum);
}

int32_t rank_rounded(double value) { return static_cast<int32_t>(std::lround(value)); }

void rank_players(PTRARRAY* list, int32_t year, int32_t kind)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* p = static_cast<PLAYER*>(list->get(i));
        if (!p)
            continue;
        const double base = kind >= PITCHER_KINDS ? p->values.pitching_value : p->values.overall_value;
        p->rank_level = p->get_main_level_in_year(year);
        p->rank_value = rank_rounded(base + season_performance_term(*p, year, 1, 2) / 100.0 * base);
    }
    // Empty entries of a damaged list are dropped before the sort.
    for (int32_t i = list->count - 1; i >= 0; --i)
        if (!list->get(i))
            list->remove_at(i);
    // Value, then level, then talent, then the higher id: highest first.
    sort_list(list, compare_players_by_rank_value, 0);
}
