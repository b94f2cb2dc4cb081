/*
 * Three-way comparisons for sorting leagues and league events, with -1 placing a first. The two
 * league orders share the level comparison through highest_first and reach their tie-break only
 * when the levels are equal. A null on either side gives 0 before anything is dereferenced.
 */
#include "model/league/league_order.h"

#include <cstring>

#include "model/league/league.h"
#include "model/league/league_event.h"

namespace {

// +1 when a's key is the smaller: flag 0 puts the higher value first.
template <typename VALUE>
int highest_first(VALUE a, VALUE b, int flag)
{
    if (a == b)
        return 0;
    int result = a < b ? 1 : -1;
    return flag ? -result : result;
}

}  // namespace

int compare_leagues_by_level(const LEAGUE* a, const LEAGUE* b, int flag)
{
    if (!a || !b)
        return 0;
    int result = highest_first(a->league_level, b->league_level, flag);
    if (result != 0)
        return result;
    const char* name_a = a->name.text;
    const char* name_b = b->name.text;
    int names;
    // With a name absent, presence alone decides: if only a has one, 1 - 0 = 1 makes a the greater
    // name, which turns into -1 for flag 0 and 1 otherwise. Two absent names give 0.
    if (!name_a || !name_b)
        names = (name_a ? 1 : 0) - (name_b ? 1 : 0);
    else
        names = std::strcmp(name_a, name_b);
    if (names == 0)
        return 0;
    // Names Z to A for flag 0.
    names = names < 0 ? 1 : -1;
    return flag ? -names : names;
}

int compare_leagues_by_level_and_rating(const LEAGUE* a, const LEAGUE* b, int flag)
{
    if (!a || !b)
        return 0;
    int result = highest_first(a->league_level, b->league_level, flag);
    if (result != 0)
        return result;
    return highest_first(a->avg_rating_overall, b->avg_rating_overall, flag);
}

int compare_league_events_by_date(const LEAGUE_EVENT* a, const LEAGUE_EVENT* b, int flag)
{
    if (!a || !b)
        return 0;
    int result = 0;
    if (a->start_date.is_later_than(b->start_date))
        result = -1;
    else if (a->start_date.is_earlier_than(b->start_date))
        result = 1;
    return flag ? -result : result;
}
