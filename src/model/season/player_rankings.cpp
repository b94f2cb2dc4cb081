// The ranking of established players by their current value.

#include "model/season/player_rankings.h"

#include "model/player/player.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t PITCHER_KINDS = 12;

int compare_ranked(const void* a, const void* b, void*)
{
    const auto* pa = static_cast<const PLAYER*>(a);
    const auto* pb = static_cast<const PLAYER*>(b);
    if (pa->rank_value != pb->rank_value)
        return pa->rank_value > pb->rank_value ? -1 : 1;
    if (pa->rank_level != pb->rank_level)
        return pa->rank_level > pb->rank_level ? -1 : 1;
    if (pa->values.talent_value != pb->values.talent_value)
        return pa->values.talent_value > pb->values.talent_value ? -1 : 1;
    if (pa->id != pb->id)
        return pa->id > pb->id ? -1 : 1;
    return 0;
}

}  // namespace

void rank_players(PTRARRAY* list, int32_t year, int32_t kind)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; ++i) {
        auto* p = static_cast<PLAYER*>(list->get(i));
        if (!p)
            continue;
        p->rank_value = kind >= PITCHER_KINDS ? p->values.pitching_value : p->values.overall_value;
        p->rank_level = p->get_main_level_in_year(year);
    }
    // Empty entries of a damaged list are dropped before the sort.
    for (int32_t i = list->count - 1; i >= 0; --i)
        if (!list->get(i))
            list->remove_at(i);
    list->sort(compare_ranked);
}
