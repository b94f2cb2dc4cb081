#include "model/season/team_rankings.h"

#include <cstring>

#include "model/league/league.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t CODE_WINNING_PCT = 605;
constexpr int32_t CODE_DEFENSIVE_EFFICIENCY = 718;
constexpr int32_t CODE_PLAYER_ZONE_RATING = 720;

// The value the sort orders by: the winning percentage is a ranking-only
// meaning of its code, so the sort leaves that code to team_sort_value.
bool sort_value(const TEAM* team, int32_t code, double* value)
{
    if (code == CODE_WINNING_PCT)
        return false;
    return get_team_stat_value(team, code, value);
}

struct SORT_KEY {
    int32_t code;
    bool lowest_first;
};

int compare_names_then_ids(const TEAM* a, const TEAM* b)
{
    const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
    if (by_name != 0)
        return by_name < 0 ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id < b->team_id ? -1 : 1;
    return 0;
}

int compare_by_statistic(const void* pa, const void* pb, void* user)
{
    const TEAM* a = static_cast<const TEAM*>(pa);
    const TEAM* b = static_cast<const TEAM*>(pb);
    const SORT_KEY* key = static_cast<const SORT_KEY*>(user);
    double va = a->team_sort_value;
    double vb = b->team_sort_value;
    bool lowest_first = false;
    if (sort_value(a, key->code, &va)) {
        sort_value(b, key->code, &vb);
        lowest_first = key->lowest_first;
    }
    if (va != vb)
        return (va < vb) == lowest_first ? -1 : 1;
    return compare_names_then_ids(a, b);
}

// Highest team_sort_value first, then the higher team id.
int compare_by_held_value(const void* pa, const void* pb, void*)
{
    const TEAM* a = static_cast<const TEAM*>(pa);
    const TEAM* b = static_cast<const TEAM*>(pb);
    if (a->team_sort_value != b->team_sort_value)
        return a->team_sort_value > b->team_sort_value ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id > b->team_id ? -1 : 1;
    return 0;
}

}  // namespace

bool get_team_stat_value(const TEAM* team, int32_t code, double* value)
{
    if (!team || !value)
        return false;
    const TEAM_SEASON_STATS& lines = team->season_stats;
    if (code >= 501 && code <= 538)
        return get_batting_stat_value(lines.batting, code, value);
    if (code == 635) {
        *value = lines.bullpen_pitching.era;
        return true;
    }
    if (code == 636) {
        *value = lines.starting_pitching.era;
        return true;
    }
    if (code >= 601 && code <= 670)
        return get_pitching_stat_value(lines.pitching, code, value);
    if (code == CODE_DEFENSIVE_EFFICIENCY) {
        *value = team->calc_defensive_efficiency();
        return true;
    }
    if (code == CODE_PLAYER_ZONE_RATING) {
        *value = team->sum_player_fielding_value();
        return true;
    }
    if (code >= 701 && code <= 720)
        return get_fielding_stat_value(lines.fielding, code, value);
    return false;
}

bool team_stat_lowest_first(int32_t code)
{
    switch (code) {
    case 506:
    case 615: case 616: case 617: case 618: case 619: case 620: case 622: case 623: case 624:
    case 634: case 635: case 636: case 637: case 638: case 639: case 640: case 641: case 642:
    case 644: case 645: case 646: case 647: case 649:
    case 717:
        return true;
    default:
        return false;
    }
}

void LEAGUE::get_sorted_teams(PTRARRAY* list, int32_t code, int32_t sub_league_index) const
{
    if (!list)
        return;
    get_teams_of_sub_league(list, sub_league_index);
    if (code == CODE_DEFENSIVE_EFFICIENCY || code == CODE_PLAYER_ZONE_RATING) {
        for (int32_t i = 0; i < list->count; ++i) {
            TEAM* team = static_cast<TEAM*>(list->get(i));
            get_team_stat_value(team, code, &team->team_sort_value);
        }
        list->sort(compare_by_held_value);
        return;
    }
    SORT_KEY key{code, team_stat_lowest_first(code)};
    list->sort(compare_by_statistic, &key);
}

namespace {

// The walk shared by both rankings over values already in team_sort_value.
// tie_with_next marks the first of equal values tied as well.
int32_t rank_in_sorted_list(const PTRARRAY* list, int32_t team_id, bool tie_with_next, bool* tied)
{
    if (tied)
        *tied = false;
    double previous = -1.0;
    int32_t rank = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(list->get(i));
        bool is_tied = false;
        if (i > 0 && team->team_sort_value == previous) {
            is_tied = true;
        } else {
            rank = i + 1;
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

int32_t get_team_stat_rank(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied)
{
    if (tied)
        *tied = false;
    if (!list)
        return 0;
    for (int32_t i = 0; i < list->count; ++i) {
        TEAM* team = static_cast<TEAM*>(list->get(i));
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
    teams.sort(compare_by_held_value);
    return rank_in_sorted_list(&teams, team_id, false, tied);
}
