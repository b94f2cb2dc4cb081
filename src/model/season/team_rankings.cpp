/*
 * Reads a team's value of a statistic code, sorts the teams of a league by it and turns a position
 * in the sorted list into a rank. Sorting and ranking are separate steps: get_team_stat_rank
 * refills team_sort_value but never sorts, so it depends on the order the caller hands it. That
 * field is shared working space, and the next sort or ranking may overwrite it. Only
 * rank_team_by_value needs neither the field nor a sorted list.
 */
#include "model/season/team_rankings.h"

#include "model/league/league.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "platform/list_order.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t CODE_DEFENSIVE_EFFICIENCY = STAT_TEAM_DEFENSIVE_EFFICIENCY;
constexpr int32_t CODE_PLAYER_ZONE_RATING = STAT_FIELDING_ZR;

}  // namespace

bool get_team_stat_value(const TEAM* team, int32_t code, double* value)
{
    if (!team || !value)
        return false;
    const TEAM_SEASON_STATS& lines = team->season_stats;
    if (code >= STAT_BATTING_FIRST && code <= STAT_BATTING_LAST)
        return get_batting_stat_value(lines.batting, code, value);
    // The bullpen code 635 lies inside the pitching range 601-670, so it has to be caught before
    // the range check, which would read it from the whole staff's line.
    if (code == STAT_PITCHING_BULLPEN_ERA) {
        *value = lines.bullpen_pitching.era;
        return true;
    }
    if (code == STAT_PITCHING_STARTERS_ERA) {
        *value = lines.starting_pitching.era;
        return true;
    }
    if (code >= STAT_PITCHING_FIRST && code <= STAT_PITCHING_LAST)
        return get_pitching_stat_value(lines.pitching, code, value);
    // 718 and 720 also fall within the fielding range, and are computed here before that range can
    // claim them.
    if (code == CODE_DEFENSIVE_EFFICIENCY) {
        *value = team->calc_defensive_efficiency();
        return true;
    }
    if (code == CODE_PLAYER_ZONE_RATING) {
        *value = team->sum_player_fielding_value();
        return true;
    }
    if (code >= STAT_FIELDING_FIRST && code <= STAT_FIELDING_LAST)
        return get_fielding_stat_value(lines.fielding, code, value);
    return false;
}

// The same flag gives get_sorted_teams its sort direction, so the two agree on which end is best.
bool team_stat_lowest_first(int32_t code) { return team_stat_flag(code) != 0; }

void LEAGUE::get_sorted_teams(PTRARRAY* list, int32_t code, int32_t sub_league_index) const
{
    if (!list)
        return;
    get_teams_of_sub_league(list, sub_league_index);
    // These two values are computed, not stored in the season lines, so they have to be in
    // team_sort_value before the sort.
    if (code == CODE_DEFENSIVE_EFFICIENCY || code == CODE_PLAYER_ZONE_RATING) {
        for (int32_t i = 0; i < list->count; ++i) {
            TEAM* team = static_cast<TEAM*>(list->get(i));
            get_team_stat_value(team, code, &team->team_sort_value);
        }
    }
    // A code without a totals member orders by the value each team holds.
    PTRARRAY_COMPARE compare = get_team_stat_comparator(code);
    if (!compare)
        compare = compare_teams_by_sort_value;
    sort_list(list, compare, team_stat_flag(code));
}

namespace {

// The walk shared by both rankings over values already in team_sort_value.
// tie_with_next marks the first of equal values tied as well.
int32_t rank_in_sorted_list(const PTRARRAY* list, int32_t team_id, bool tie_with_next, bool* tied)
{
    if (tied)
        *tied = false;
    // The start value never takes part in a comparison, because the first team is excluded by i >
    // 0; a real value of -1 is therefore no problem.
    double previous = -1.0;
    int32_t rank = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(list->get(i));
        bool is_tied = false;
        if (i > 0 && team->team_sort_value == previous) {
            is_tied = true;
        } else {
            // Taking the rank from the position skips places after a tie: 100, 90, 90, 80 give 1,
            // 2, 2, 4.
            rank = i + 1;
            // Looking ahead marks the first 90 as tied too. Only neighbours are compared, so equal
            // values standing apart in the list do not share a rank.
            if (tie_with_next && i + 1 < list->count) {
                const TEAM* next = static_cast<const TEAM*>(list->get(i + 1));
                is_tied = next->team_sort_value == team->team_sort_value;
            }
        }
        previous = team->team_sort_value;
        if (team->team_id == team_id) {
            if (tied)
                *tied = is_tied;
            return rank;
        }
    }
    return 0;
}

}  // namespace

int32_t rank_team_by_value(const PTRARRAY* list, const TEAM& team, int64_t (*value)(const TEAM&), bool* tied)
{
    if (tied)
        *tied = false;
    if (!list || !value)
        return 0;
    const int64_t own = value(team);
    int32_t above = 0;
    bool listed = false, shared = false;
    for (int32_t i = 0; i < list->count; ++i) {
        const auto* other = static_cast<const TEAM*>(list->get(i));
        if (!other)
            continue;
        // The team is recognised by its address, not its id, so a copy of it counts as not listed.
        // Skipping it keeps it from tying with itself.
        if (other == &team) {
            listed = true;
            continue;
        }
        const int64_t v = value(*other);
        above += v > own;
        shared = shared || v == own;
    }
    if (!listed)
        return 0;
    if (tied)
        *tied = shared;
    // Counting the higher values needs no sorting: among 9, 7, 7, 5 each 7 has one above it and
    // ranks 2, and the 5 has three and ranks 4.
    return above + 1;
}

int32_t get_team_stat_rank(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied)
{
    if (tied)
        *tied = false;
    if (!list)
        return 0;
    for (int32_t i = 0; i < list->count; ++i) {
        TEAM* team = static_cast<TEAM*>(list->get(i));
        // The result is ignored on purpose: a code without a team meaning leaves the held value in
        // place, and the teams are ranked by that.
        get_team_stat_value(team, code, &team->team_sort_value);
    }
    return rank_in_sorted_list(list, team_id, true, tied);
}

int32_t LEAGUE::get_team_strength_rank(int32_t team_id, int32_t kind, int32_t selector, bool* tied) const
{
    if (tied)
        *tied = false;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        team->team_sort_value = team->calc_roster_strength(kind, selector);
    }
    // Flag 0 puts the strongest first, and equal teams become neighbours, as the walk requires.
    sort_list(&teams, compare_teams_by_sort_value, 0);
    // Without the look-ahead only the later of two equal teams is reported as tied, though both
    // get the same rank.
    return rank_in_sorted_list(&teams, team_id, false, tied);
}

int32_t get_team_runs_rank(const LEAGUE& league, const TEAM& team, int32_t code, bool allowed, bool* tied)
{
    PTRARRAY teams;
    // Only the team's own sub-league is listed, so the rank is a place within that group.
    league.get_sorted_teams(&teams, code, team.sub_league_id);
    for (int32_t i = 0; i < teams.count; ++i)
        if (auto* listed = static_cast<TEAM*>(teams.get(i)))
            listed->team_sort_value = allowed ? listed->season_stats.pitching.r : listed->season_stats.batting.r;
    return get_team_stat_rank(&teams, team.team_id, code, tied);
}
