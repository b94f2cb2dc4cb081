#include "model/league/league_comparators.h"

#include "model/league/league.h"
#include "model/league/league_order.h"
#include "platform/list_order.h"

int compare_leagues_by_level(const void* a, const void* b, void* flag)
{
    return compare_leagues_by_level(static_cast<const LEAGUE*>(a), static_cast<const LEAGUE*>(b), list_flag(flag));
}

int compare_leagues_by_rating(const void* a, const void* b, void* flag)
{
    return compare_by_field<&LEAGUE::avg_rating_overall>(a, b, flag);
}

int compare_origins_by_percent(const void* a, const void* b, void* flag)
{
    const int result = compare_by_field<&PLAYER_ORIGIN::percent>(a, b, flag);
    return result != 0 ? result : compare_by_field<&PLAYER_ORIGIN::nation_id>(a, b, flag);
}
