#include "model/league/league_comparators.h"

#include "model/league/league.h"
#include "model/league/league_order.h"
#include "platform/list_order.h"

int compare_leagues_by_level(const void* a, const void* b, void* flag)
{
    return compare_leagues_by_level(static_cast<const LEAGUE*>(a), static_cast<const LEAGUE*>(b), list_flag(flag));
}
