/*
 * The line and streak comparators cast both list entries to their record type and compare one key
 * after another, moving to the next key only while the result is still 0. The caller's flag
 * reaches just the keys whose direction may turn. The comparator for faced pitchers holds ids
 * alone, so it looks both players up in the current database before it can compare names.
 */
#include "model/player/stat_line_comparators.h"

#include "model/database/database.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "platform/list_order.h"

namespace {

// Batting and pitching lines name these four keys alike, so one body serves both.
template <typename LINE>
int by_year_and_stint(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const LINE*>(pa);
    const auto* b = static_cast<const LINE*>(pb);
    const int32_t f = list_flag(flag);
    int result = order_by_value(a->year, b->year, f);
    if (result == 0)
        result = order_by_value(a->stint, b->stint, f);
    // The constant 0 instead of f keeps this order when the years are turned: of two 2023 lines
    // with stint 1, level 2 precedes level 1 under either flag.
    if (result == 0)
        result = order_by_value(a->level_id, b->level_id, 0);
    return result != 0 ? result : order_by_value(a->league_id, b->league_id, 0);
}

}  // namespace

int compare_batting_lines_by_year(const void* a, const void* b, void* flag)
{
    return by_year_and_stint<BASIC_BATTING_STATS>(a, b, flag);
}

int compare_pitching_lines_by_year(const void* a, const void* b, void* flag)
{
    return by_year_and_stint<BASIC_PITCHING_STATS>(a, b, flag);
}

int compare_fielding_lines_by_year(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const BASIC_FIELDING_STATS*>(pa);
    const auto* b = static_cast<const BASIC_FIELDING_STATS*>(pb);
    int result = order_by_value(a->year, b->year, list_flag(flag));
    if (result == 0)
        result = order_ascending(a->position, b->position);
    if (result == 0)
        result = order_ascending(a->level_id, b->level_id);
    return result != 0 ? result : order_ascending(a->league_id, b->league_id);
}

int compare_player_streaks(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const PLAYER_STREAK*>(pa);
    const auto* b = static_cast<const PLAYER_STREAK*>(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->league_id, b->league_id, f);
    return result != 0 ? result : order_by_value(a->streak_id, b->streak_id, f);
}

int compare_batting_vs_pitchers_by_name(const void* pa, const void* pb, void* /*flag*/)
{
    const auto* a = static_cast<const INDIVIDUAL_BATTING_STATS*>(pa);
    const auto* b = static_cast<const INDIVIDUAL_BATTING_STATS*>(pb);
    const PLAYER* x = current_database ? current_database->get_player(a->opponent_id) : nullptr;
    const PLAYER* y = current_database ? current_database->get_player(b->opponent_id) : nullptr;
    // A deleted player that the lookup still finds counts as missing.
    x = x && !x->deleted ? x : nullptr;
    y = y && !y->deleted ? y : nullptr;
    // Past this test both pointers are set. Two missing pitchers tie, and swapping a and b swaps
    // the sign, which a sort relies on.
    if (!x || !y)
        return x ? -1 : y ? 1 : 0;
    return compare_persons_by_name_in_list(x, y, 0);
}
