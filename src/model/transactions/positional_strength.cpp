// How well a team is stocked at a position, now and in its farm system, and
// the player who leads the position.

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/league_farm_rankings.h"
#include "model/season/player_rankings.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t MODE_CURRENT = 0;
constexpr int32_t MODE_PROSPECTS = 1;
constexpr int32_t MODE_BOTH = 2;
constexpr int32_t PROSPECT_AGE = 25;

// Days of injury left that still count for the current strength: the
// sooner the season's end, the sooner he must be back.
int32_t return_threshold(const LEAGUE* league)
{
    switch (league ? int32_t(league->league_state) : int32_t(LEAGUE_STATE_PRESEASON)) {
    case LEAGUE_STATE_PLAYOFFS:
        return 0;
    case LEAGUE_STATE_REGULAR_SEASON:
        return 30;
    case LEAGUE_STATE_SPRING_TRAINING:
        return 15;
    default:
        return 90;
    }
}

// Codes 2..9 a fielding position (a pitcher by his role), 10 any
// non-pitcher, 11 a pitcher graded a starter, 12 and 13 a pitcher by role.
bool matches_code(const PLAYER& p, int32_t code, int32_t league_id)
{
    if (code == 10)
        return p.position != 1;
    if (code == ROLE_STARTER)
        return p.position == 1 && p.rate_as_starting_pitcher(league_id, false) >= STARTER_GRADE;
    if (code == ROLE_RELIEVER || code == ROLE_CLOSER)
        return p.position == 1 && p.role == code;
    return p.position == 1 ? p.role == code : p.position == code;
}

struct SORT_FIELD {
    bool pitching;
    bool talent;
};

int16_t sort_field(const PLAYER& p, SORT_FIELD f)
{
    if (f.pitching)
        return f.talent ? p.values.pitching_value_talent : p.values.pitching_value;
    return f.talent ? p.values.talent_value : p.values.overall_value;
}

int compare_by_field(const void* a, const void* b, void* user)
{
    const SORT_FIELD f = *static_cast<const SORT_FIELD*>(user);
    const auto* pa = static_cast<const PLAYER*>(a);
    const auto* pb = static_cast<const PLAYER*>(b);
    const int16_t va = sort_field(*pa, f);
    const int16_t vb = sort_field(*pb, f);
    if (va != vb)
        return va > vb ? -1 : 1;
    if (pa->id != pb->id)
        return pa->id > pb->id ? -1 : 1;
    return 0;
}

void remove_where(PTRARRAY& list, bool (*test)(const PLAYER&, int32_t), int32_t team_id)
{
    for (int32_t i = list.count - 1; i >= 0; --i) {
        const auto* p = static_cast<const PLAYER*>(list.get(i));
        if (!p || test(*p, team_id))
            list.remove_at(i);
    }
}

// The working list for the mode, ranked and sorted; the strength keeps the
// affiliates' older players among the prospects, the best-player search
// does not.
void build_position_list(TEAM& team, int32_t mode, int32_t code, bool keep_older_affiliates)
{
    LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    const int32_t year = league ? league->season_year : 0;
    PTRARRAY& list = team.player_list;
    if (mode == MODE_PROSPECTS) {
        team.build_organization_list();
        if (keep_older_affiliates)
            remove_where(list, [](const PLAYER& p, int32_t id) { return p.age > PROSPECT_AGE && p.team_id == id; },
                         team.team_id);
        else
            remove_where(list, [](const PLAYER& p, int32_t) { return p.age > PROSPECT_AGE; }, team.team_id);
        rank_prospects(&list, year, code);
    } else {
        team.build_active_list(false);
        const int32_t threshold = return_threshold(league);
        for (int32_t id : team.rosters[ROSTER_DL60]) {
            PLAYER* p = id > 0 && current_database ? current_database->get_player(id) : nullptr;
            if (p && p->injury_left <= threshold)
                list.add(p);
        }
        rank_players(&list, year, code);
    }
    SORT_FIELD field{code == ROLE_RELIEVER || code == ROLE_CLOSER, mode == MODE_PROSPECTS};
    list.sort(compare_by_field, &field);
}

// Codes that rank and sort the working list alike share one list: the
// ranking knows batters from pitchers (0 deciding each player by his
// position), the sort the relief roles from the rest.
int32_t list_kind(int32_t code)
{
    if (code == 0)
        return 0;
    if (code < ROLE_RELIEVER)
        return 1;
    return code <= ROLE_CLOSER ? 2 : 3;
}

// The strength at the code from the mode's list as built for it. A short
// bullpen is filled from the other pitchers who are not starters; a
// reliever already counted counts again unless relievers_once is set.
double strength_in_list(const TEAM& team, int32_t mode, int32_t code, bool relievers_once)
{
    const PTRARRAY& list = team.player_list;
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    const int32_t rotation = league ? league->rotation_size : 0;
    int32_t n = 1;
    if (code == ROLE_STARTER)
        n = rotation - 1;
    else if (code == ROLE_RELIEVER)
        n = 10 - rotation;
    if (mode == MODE_PROSPECTS)
        ++n;
    if (n <= 0)
        return 0.0;

    int64_t sum = 0;
    int32_t added = 0;
    int32_t counted_up_to = -1;  // the last index the first walk counted
    for (int32_t i = 0; i < list.count && added < n; ++i) {
        const auto* p = static_cast<const PLAYER*>(list.get(i));
        if (p && matches_code(*p, code, team.league_id)) {
            sum += p->rank_value;
            ++added;
            counted_up_to = i;
        }
    }
    // The bullpen is short: any pitcher who is not a starter fills in.
    if (added < n && (code == ROLE_RELIEVER || code == ROLE_CLOSER))
        for (int32_t i = 0; i < list.count && added < n; ++i) {
            const auto* p = static_cast<const PLAYER*>(list.get(i));
            if (!p)
                continue;
            const bool counted = i <= counted_up_to && matches_code(*p, code, team.league_id);
            if (p->position == 1 && p->role != ROLE_STARTER && !(relievers_once && counted)) {
                sum += p->rank_value;
                ++added;
            }
        }
    return added < n ? 0.0 : double(sum);
}

// The leader at the code in the list as built for it; with prospects_only
// the players past the prospect age are passed over (the strength's list
// of prospects keeps the affiliates' older players, the search does not,
// and the order of the others is the same in both).
PLAYER* best_in_list(const TEAM& team, int32_t code, bool prospects_only)
{
    const PTRARRAY& list = team.player_list;
    auto counts = [&](const PLAYER* p) { return p && !(prospects_only && p->age > PROSPECT_AGE); };
    for (int32_t i = 0; i < list.count; ++i) {
        auto* p = static_cast<PLAYER*>(list.get(i));
        if (counts(p) && matches_code(*p, code, team.league_id))
            return p;
    }
    if (code == ROLE_RELIEVER || code == ROLE_CLOSER)
        for (int32_t i = 0; i < list.count; ++i) {
            auto* p = static_cast<PLAYER*>(list.get(i));
            if (counts(p) && p->position == 1 && (p->role == ROLE_RELIEVER || p->role == ROLE_CLOSER))
                return p;
        }
    return nullptr;
}

}  // namespace

double TEAM::calc_positional_strength(int32_t mode, int32_t code)
{
    if (mode == MODE_BOTH)
        return calc_positional_strength(MODE_PROSPECTS, code) * 0.5 + calc_positional_strength(MODE_CURRENT, code);
    if (mode != MODE_PROSPECTS)
        mode = MODE_CURRENT;
    build_position_list(*this, mode, code, true);
    return strength_in_list(*this, mode, code, false);
}

PLAYER* TEAM::find_best_at_position(int32_t mode, int32_t code)
{
    build_position_list(*this, mode == MODE_PROSPECTS ? MODE_PROSPECTS : MODE_CURRENT, code, false);
    return best_in_list(*this, code, false);
}

void TEAM::calc_positional_strengths(int32_t mode, const int32_t* codes, int32_t count, double* strengths,
                                     PLAYER** best, bool relievers_once)
{
    if (mode != MODE_PROSPECTS)
        mode = MODE_CURRENT;
    int32_t built = -1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t code = codes[i];
        if (list_kind(code) != built) {
            build_position_list(*this, mode, code, true);
            built = list_kind(code);
        }
        strengths[i] = strength_in_list(*this, mode, code, relievers_once);
        if (best)
            best[i] = best_in_list(*this, code, mode == MODE_PROSPECTS);
    }
}
