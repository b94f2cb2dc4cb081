/*
 * Orders leagues, player origins and playoff slots through callbacks for sort_list. Entries arrive
 * untyped and are cast unchecked, so a list must hold only the type its comparator expects.
 */
#include "model/league/league_comparators.h"

#include "model/league/league.h"
#include "model/league/league_order.h"
#include "platform/list_order.h"

int compare_leagues_by_level(const void* a, const void* b, void* flag)
{
    // The typed pointers and integer flag select a different overload, so this does not call
    // itself.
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

int compare_leagues_by_id(const void* a, const void* b, void* flag)
{
    return compare_by_field<&LEAGUE::league_id>(a, b, flag);
}

int compare_playoff_slots_by_seed(const void* a, const void* b, void* flag)
{
    const int result = compare_by_field<&PLAYOFF_SLOT::sub_league>(a, b, flag);
    return result != 0 ? result : compare_by_field<&PLAYOFF_SLOT::seed>(a, b, flag);
}

int compare_playoff_slots_by_place(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const PLAYOFF_SLOT*>(pa);
    const auto* b = static_cast<const PLAYOFF_SLOT*>(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->sub_league, b->sub_league, f);
    if (result != 0)
        return result;
    if (a->wildcard && b->wildcard)
        return order_by_value(a->wildcard, b->wildcard, f);
    if (a->wildcard || b->wildcard) {
        // Exactly one entry is a wild card here. The sign is set by hand, so the flag must be
        // applied by hand too: wild card against place 1 gives -1 for flag 0 and 1 otherwise.
        const int wild_card_first = a->wildcard ? -1 : 1;
        return f ? -wild_card_first : wild_card_first;
    }
    // Division is not compared, so two division winners, both place 1, tie.
    return order_by_value(a->position, b->position, f);
}
