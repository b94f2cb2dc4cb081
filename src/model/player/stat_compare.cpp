/*
 * Turns a numeric statistic code into the value of one field of a batting, pitching or fielding
 * line. The line getters all go through read_code, which finds the code's table entry and checks
 * that this kind of lookup may read it. The player getter picks the line by the code's range and
 * hands over to those getters, while compare_statistic pairs a code with its sort direction.
 */
#include "model/player/stat_compare.h"

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_fields.h"

namespace {

using BATTING_CODES = stat_fields::CODE_INDEX<BATTING_STATS, STAT_BATTING_FIRST, STAT_BATTING_LAST>;
using PITCHING_CODES = stat_fields::CODE_INDEX<PITCHING_STATS, STAT_PITCHING_FIRST, STAT_PITCHING_LAST>;
using FIELDING_CODES = stat_fields::CODE_INDEX<FIELDING_STATS, STAT_FIELDING_FIRST, STAT_FIELDING_LAST>;

// The field the code names, when a lookup of this kind reads it.
template <typename CODES, typename LINE>
bool read_code(const LINE& line, int32_t code, bool player_line, double* value)
{
    const auto* entry = CODES::find(code);
    // A code can be in the table and still be refused: 538 is PLAYER_LINE, so it reads war when
    // player_line is true and fails when it is false. The null test must come first, as find
    // returns null for a code out of range or without a field.
    if (!entry || entry->scope == STAT_CODE_READ::SORT_ONLY ||
        (entry->scope == STAT_CODE_READ::PLAYER_LINE && !player_line))
        return false;
    *value = entry->read(line);
    return true;
}

}  // namespace

bool is_batting_stat_code(int32_t code) { return code >= STAT_BATTING_FIRST && code <= STAT_BATTING_LAST; }
bool is_pitching_stat_code(int32_t code) { return code >= STAT_PITCHING_FIRST && code <= STAT_PITCHING_LAST; }
bool is_fielding_stat_code(int32_t code) { return code >= STAT_FIELDING_FIRST && code <= STAT_FIELDING_LAST; }

bool get_batting_stat_value(const BATTING_STATS& line, int32_t code, double* value)
{
    return read_code<BATTING_CODES>(line, code, false, value);
}

bool get_pitching_stat_value(const PITCHING_STATS& line, int32_t code, double* value)
{
    return read_code<PITCHING_CODES>(line, code, false, value);
}

bool get_fielding_stat_value(const FIELDING_STATS& line, int32_t code, double* value)
{
    return read_code<FIELDING_CODES>(line, code, false, value);
}

bool get_player_line_value(const BATTING_STATS& line, int32_t code, double* value)
{
    return read_code<BATTING_CODES>(line, code, true, value);
}

bool get_player_line_value(const PITCHING_STATS& line, int32_t code, double* value)
{
    return read_code<PITCHING_CODES>(line, code, true, value);
}

STAT_COMPARATOR compare_statistic(int32_t code)
{
    STAT_COMPARATOR comparator;
    comparator.code = code;
    comparator.lowest_first = stat_code_lowest_first(code);
    return comparator;
}

double get_player_cached_stat_value(const PLAYER* player, int32_t code)
{
    // The value over replacement is only sorted by in the code tables: the
    // totals hold it.
    if (code == STAT_BATTING_VORP)
        return player->batting_totals.vorp;
    if (code == STAT_PITCHING_VORP)
        return player->pitching_totals.vorp;
    double value = 0.0;
    // The ranges do not overlap, so at most one line is read. The results can be ignored because a
    // refused lookup leaves value at 0.0, which is also what a sort-only code such as
    // STAT_BATTING_OPS_PLUS gives.
    if (is_batting_stat_code(code))
        get_player_line_value(player->batting_totals, code, &value);
    else if (is_pitching_stat_code(code))
        get_player_line_value(player->pitching_totals, code, &value);
    else if (is_fielding_stat_code(code))
        get_fielding_stat_value(player->fielding_totals, code, &value);
    return value;
}
