// The strength of a team's active roster as the rankings see it, and the
// grade of each of its positions against the league.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/contracts/ai_trade_context.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

constexpr int32_t STARTER_STAMINA = 100;  // internal stamina that makes a starter
constexpr int32_t BULLPEN_PLACES = 4;
constexpr int32_t GRADED_BULLPEN = 5;

// The roster's players with their values computed anew.
std::vector<PLAYER*> priced_roster(const int32_t (&ids)[TEAM_ROSTER_SLOTS])
{
    std::vector<PLAYER*> roster;
    for (const int32_t id : ids)
        if (PLAYER* p = id != 0 ? current_database->get_player(id) : nullptr) {
            p->calc_values();
            roster.push_back(p);
        }
    return roster;
}

// The players by one of their values, highest first, ties the higher id
// first: the order the comparators' stable sort of a list gives
// (compare_players_by_overall_value, compare_players_by_pitching_value),
// a player listed twice keeping his places' order. As one number per
// player and his place, so that the sort compares numbers and reads no
// player, in a buffer kept between calls: the trade talks grade every
// club's positions on each of their days.
template <int16_t PLAYER_VALUES::*VALUE>
void sort_by(std::vector<PLAYER*>* players)
{
    struct KEYED {
        uint64_t key;
        uint32_t place;
        PLAYER* player;
    };
    static std::vector<KEYED> keyed;
    keyed.clear();
    bool in_order = true;
    for (PLAYER* p : *players) {
        const uint64_t key = uint64_t(uint16_t(p->values.*VALUE) ^ 0x8000u) << 32 | (uint32_t(p->id) ^ 0x80000000u);
        in_order = in_order && (keyed.empty() || keyed.back().key >= key);
        keyed.push_back({key, uint32_t(keyed.size()), p});
    }
    if (in_order)
        return;
    std::sort(keyed.begin(), keyed.end(),
              [](const KEYED& a, const KEYED& b) { return a.key != b.key ? a.key > b.key : a.place < b.place; });
    for (size_t i = 0; i < keyed.size(); ++i)
        (*players)[i] = keyed[i].player;
}

int32_t roster_score(std::vector<PLAYER*> roster, int32_t rotation_size)
{
    int32_t places[LEAGUE_POSITION_CLASSES] = {};
    for (int32_t position = 1; position <= 10; ++position)
        places[position] = 1;
    places[ROLE_STARTER] = rotation_size > 1 ? rotation_size - 1 : 1;
    places[ROLE_RELIEVER] = BULLPEN_PLACES;
    places[ROLE_CLOSER] = 1;
    int32_t score = 0;
    const auto take = [&](int32_t slot, int32_t value) {
        if (slot >= 1 && slot < LEAGUE_POSITION_CLASSES && places[slot] > 0) {
            --places[slot];
            score += value;
        } else {
            score += value / 2;
        }
    };
    sort_by<&PLAYER_VALUES::overall_value>(&roster);
    for (const PLAYER* p : roster)
        if (p->position != 1)
            take(p->position, p->values.overall_value);
    sort_by<&PLAYER_VALUES::pitching_value>(&roster);
    for (const PLAYER* p : roster) {
        if (p->position != 1)
            continue;
        const int32_t slot = p->internal_pitching_ratings_misc.stamina >= STARTER_STAMINA ? ROLE_STARTER : p->role;
        take(slot, p->values.pitching_value);
    }
    return score;
}

// The bounds of a graded place's bands for the reference they were worked
// out from: the trade talks grade every club's places against the same
// league's references each day.
struct BAND_BOUNDS {
    bool known = false;
    int32_t reference = 0;
    long below[3] = {};
    long above[3] = {};
};

// -3 (far below the league) to 3 (far above) by the bands of the group;
// bounds: the place's, always of this group.
int32_t grade(int32_t mean, int32_t reference, const double (&below)[3], const double (&above)[3],
              BAND_BOUNDS& bounds)
{
    if (!bounds.known || bounds.reference != reference) {
        for (int32_t i = 0; i < 3; ++i) {
            bounds.below[i] = std::lround(below[i] * reference);
            bounds.above[i] = std::lround(above[i] * reference);
        }
        bounds.reference = reference;
        bounds.known = true;
    }
    for (int32_t i = 0; i < 3; ++i)
        if (mean < bounds.below[i])
            return -3 + i;
    for (int32_t i = 0; i < 3; ++i)
        if (mean > bounds.above[i])
            return 3 - i;
    return 0;
}

}  // namespace

double TEAM::calc_roster_strength(int32_t kind, int32_t /*selector*/) const
{
    if (!current_database)
        return 0.0;
    const double own = roster_score(priced_roster(rosters[ROSTER_ACTIVE]), rotation_size);
    if (kind == 0)
        return own;
    double farm = 0.0;
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id ? current_database->get_team(affiliate_id) : nullptr;
        if (affiliate)
            farm += roster_score(priced_roster(affiliate->rosters[ROSTER_ACTIVE]), affiliate->rotation_size);
    }
    return kind == 1 ? farm : own + farm / 2.0;
}

void TEAM::grade_positions(int32_t (&grades)[TEAM_POSITION_GRADES], TRADE_TALK_GRADES* kept)
{
    grade_fielding_positions(*this, grades);
    grade_staff_positions(*this, grades, kept);
}

static_assert(GRADED_POSITION_CODES == TEAM_POSITION_GRADES);

namespace {

const double field_below[3] = {0.7, 0.85, 0.95};
const double field_above[3] = {1.25, 1.15, 1.05};
// By graded place, each of one group.
BAND_BOUNDS bounds[TEAM_POSITION_GRADES];

}  // namespace

void grade_fielding_positions(TEAM& team, int32_t (&grades)[GRADED_POSITION_CODES])
{
    std::fill(std::begin(grades), std::end(grades), 0);
    if (!current_database)
        return;
    const LEAGUE* league = current_database->get_league(team.league_id);
    team.build_active_list(true);
    PTRARRAY& active = team.player_list;
    for (int32_t i = 0; i < active.count; ++i)
        static_cast<PLAYER*>(active.get(i))->calc_values();
    // A fielding position's figure is its best overall value, whatever the
    // order.
    int32_t best[LEAGUE_POSITION_CLASSES] = {};
    bool filled[LEAGUE_POSITION_CLASSES] = {};
    for (int32_t i = 0; i < active.count; ++i) {
        const auto* p = static_cast<const PLAYER*>(active.get(i));
        if (p->position >= 2 && p->position <= 10 &&
            (!filled[p->position] || p->values.overall_value > best[p->position])) {
            filled[p->position] = true;
            best[p->position] = p->values.overall_value;
        }
    }
    if (league == nullptr)
        return;
    for (int32_t position = 2; position <= 9; ++position)
        grades[position] =
            grade(best[position], league->position_value_avg[position], field_below, field_above, bounds[position]);
}

void grade_staff_positions(TEAM& team, int32_t (&grades)[GRADED_POSITION_CODES], TRADE_TALK_GRADES* kept)
{
    if (!current_database)
        return;
    const LEAGUE* league = current_database->get_league(team.league_id);
    // The staff is read best pitching value first (ties: the higher id).
    // Kept between calls, as the sort's keys.
    static std::vector<PLAYER*> staff;
    staff.clear();
    const PTRARRAY& active = team.player_list;
    for (int32_t i = 0; i < active.count; ++i)
        if (auto* p = static_cast<PLAYER*>(active.get(i)); p->position == 1)
            staff.push_back(p);
    sort_by<&PLAYER_VALUES::pitching_value>(&staff);
    int32_t sums[LEAGUE_POSITION_CLASSES] = {};
    int32_t starters = 0;
    int32_t relievers = 0;
    bool closer = false;
    for (const PLAYER* p : staff) {
        const int32_t starter_grade =
            kept ? kept->starter_grade(p, team.league_id, false) : p->rate_as_starting_pitcher(team.league_id, false);
        if (starter_grade >= STARTER_GRADE && starters < team.rotation_size) {
            ++starters;
            sums[ROLE_STARTER] += p->values.overall_value;
        } else if (!closer) {
            closer = true;
            sums[ROLE_CLOSER] = p->values.pitching_value;
        } else if (relievers < GRADED_BULLPEN) {
            ++relievers;
            sums[ROLE_RELIEVER] += p->values.pitching_value;
        }
    }
    if (league == nullptr)
        return;
    static const double staff_below[3] = {0.9, 0.93, 0.98};
    static const double staff_above[3] = {1.15, 1.08, 1.03};
    grades[ROLE_CLOSER] =
        grade(sums[ROLE_CLOSER], league->position_value_avg[1], field_below, field_above, bounds[ROLE_CLOSER]);
    // The rotation's mean is over its full size, whoever is missing.
    const int32_t rotation_size = team.rotation_size;
    const int32_t rotation_mean =
        rotation_size > 0 ? int32_t(std::lround(double(sums[ROLE_STARTER]) / rotation_size)) : 0;
    grades[ROLE_STARTER] =
        grade(rotation_mean, league->position_value_avg[ROLE_STARTER], staff_below, staff_above, bounds[ROLE_STARTER]);
    const int32_t bullpen_mean = int32_t(std::lround(double(sums[ROLE_RELIEVER]) / GRADED_BULLPEN));
    grades[ROLE_RELIEVER] =
        grade(bullpen_mean, league->position_value_avg[1], staff_below, staff_above, bounds[ROLE_RELIEVER]);
}
