// How fresh a player is: a pitcher's pitches left from his last six days of
// pitch counts, a position player's wear from his fatigue points, and the
// availability and status questions the game core and the player lists ask.

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// The league whose stamina and rotation settings a pitcher lives by: his
// team's, or its parent's.
const LEAGUE* fatigue_league(const PLAYER& player)
{
    // A null result is a normal answer: the caller then keeps its own default settings for a
    // pitcher without a loaded game, team or league.
    if (!current_database || player.team_id == 0)
        return nullptr;
    const TEAM* team = current_database->get_team(player.team_id);
    if (!team)
        return nullptr;
    const LEAGUE* league = current_database->get_league(team->league_id);
    // Goes up one level, and the team's own league stays in use when the parent id finds nothing.
    if (league && league->parent_league_id > 0)
        if (const LEAGUE* parent = current_database->get_league(league->parent_league_id))
            league = parent;
    return league;
}

// The doctor's rest rating of his organisation when the complete coaching
// system runs; 100 otherwise.
int32_t rest_rating(const PLAYER& player)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->settings.complete_coaching)
        return 100;
    const TEAM* team = current_database->get_team(player.organization_id);
    // A missing team, doctor or coach record rates 0, not 100: the final scaling is then 0.9
    // instead of 1.0.
    if (!team || team->doctor == 0)
        return 0;
    const COACH* doctor = current_database->get_coach(team->doctor);
    return doctor ? doctor->heal_rest : 0;
}

}  // namespace

// Slot 5 of fatigue_pitches is the latest day and slot 0 the oldest. Pitchers go through one of
// two formulas that yield a capacity h and an estimate e, which the end of the method clamps into
// pitches_left. Everyone else leaves early, with the pitch fields at FATIGUE_STATE's defaults.
void PLAYER::calc_fatigue_state(FATIGUE_STATE* state, bool as_starter) const
{
    if (!state)
        return;
    *state = FATIGUE_STATE();
    if (position != 1) {
        const int32_t limit = 3 * age - personality_work_ethic / 10 + 130;
        if (fatigue_points > limit) {
            // Two points over the limit cost one percent. At age 25 and work ethic 100 the limit
            // is 75 - 10 + 130 = 195, so 215 points give 90. One point over already counts as
            // tired while the percentage still reads 100.
            state->percent_ready = std::max(0, 100 - (fatigue_points - limit) / 2);
            state->is_tired = 1;
        }
        return;
    }

    const uint16_t* p = fatigue_pitches;
    // After the loop, last and rest describe the latest outing, since later slots overwrite
    // earlier ones. rest is 4 for slot 0, 3 for slot 1 and -1 for slot 5; it stays 5 when he has
    // not pitched at all.
    int32_t sum = 0, run = 0, current = 0, last = 0, rest = 5;
    bool heavy = false;
    for (int32_t i = 0; i < PLAYER_FATIGUE_DAYS; ++i) {
        sum += p[i];
        heavy = heavy || p[i] > 70;
        current = p[i] > 0 ? current + 1 : 0;
        run = std::max(run, current);
        if (p[i] > 0) {
            last = p[i];
            rest = 4 - i;
        }
    }
    auto pitched = [&](int32_t i) { return p[i] > 0; };
    // The streaks may end in slot 5 or slot 4, so one day off does not yet clear them.
    const bool four_straight = pitched(4) && pitched(3) && pitched(2) && (pitched(5) || pitched(1));
    const bool three_straight = (pitched(5) && pitched(4) && pitched(3)) || (pitched(4) && pitched(3) && pitched(2));
    const bool two_straight = (pitched(5) && pitched(4)) || (pitched(4) && pitched(3));

    const int32_t q = internal_pitching_ratings_misc.stamina;
    // These defaults are not the same as a league setting of -1: without a league t stays 0.9,
    // while -1 computes to 1.0.
    int32_t u = -1, w = 5;
    double t = 0.9;
    if (const LEAGUE* league = fatigue_league(*this)) {
        // Settings outside their lists read as the defaults.
        u = league->strategy_stamina >= -2 && league->strategy_stamina <= 2 ? league->strategy_stamina : -1;
        w = league->rotation_size >= 1 && league->rotation_size <= 6 ? league->rotation_size : 5;
        t = 0.15 * u + 1.15 + (u == 2 ? 0.2 : 0.0);
    }
    const int32_t v = rest_rating(*this);
    const bool knuckleballer = internal_pitching_ratings_pitches.knuckleball != 0;

    int32_t h, e;
    // One outing above 70 pitches puts even a low-stamina reliever on this formula for as long as
    // it stays in the six slots.
    if ((q >= 50 && role <= 11) || heavy || as_starter) {
        const int32_t big_v = u + 1 + (u > 0 ? 1 : 0) + (w < 3 ? 1 : 0);
        const int32_t big_w = 10 * big_v + 110;
        // With stamina 60 and setting 0, t is 1.15 and h = round(3.45) + 90 = 93.
        h = std::max(80, round_to_int(t * 0.3 * (q - 50)) + 90);
        if (knuckleballer)
            h = round_to_int(1.2 * h);
        if (u < 0 && h > 100)
            h = 100 + round_to_int(0.65 * (h - 100));
        // g is a pitch budget for the six days together. With h 93 and big_v 1 it is 186, so 100
        // pitches thrown leave 96, which the next line caps at 93.
        const int32_t g = big_v < 0 ? round_to_int(h * (2 + 0.2 * big_v)) : round_to_int(h * (1.9 + 0.1 * big_v));
        int32_t d = std::min(g + 10 - sum, h);
        if (rest + big_v < 4 && last > big_w)
            d -= last - big_w;
        // A light last outing counts as extra rest: one day at half of h or less, two at a quarter
        // or less.
        int32_t v2 = big_v + (last <= h / 2 ? 1 : 0) + (last <= h / 4 ? 1 : 0);
        if (v2 >= 1)
            v2 -= 1;
        const int32_t y = rest + v2;
        // The fewer the rest days, the smaller the share of d. Stamina 60 with y 3 gives 93 x
        // 0.86, rounded to 80; from y 6 on he is full whatever d says.
        if (y < 3)
            e = d - round_to_int(0.3 * (3 - y) * d);
        else if (y == 3)
            e = round_to_int(d * (0.8 + q / 1000.0));
        else if (y == 4)
            e = d;
        else if (y == 5)
            e = round_to_int(1.3 * d);
        else
            e = h;
    } else {
        // The cap of 80 comes before the knuckleball factor, so a knuckleballer can exceed it.
        // Stamina 40 at t 1.15 gives 18 + 30 = 48.
        h = std::min(80, round_to_int(t * 0.4 * std::min(q, 50)) + 30);
        if (knuckleballer)
            h = round_to_int(1.3 * h);
        const int32_t a = u < 0 ? u + 1 : u;
        const int32_t d = std::min(round_to_int(h * (2.5 + 0.5 * a)) - sum, h);
        const int32_t y = a + rest + (last <= h / 2 ? 1 : 0);
        e = round_to_int(d * (1 + 0.2 * y));
        // The longest streak must be tested first, because four straight days also satisfy the
        // shorter conditions.
        if (four_straight)
            e = round_to_int(0.4 * e);
        else if (three_straight)
            e = round_to_int(0.5 * e);
        else if (two_straight)
            e = round_to_int(0.7 * e);
        // This comes on top of the streak factor and uses the longest run in the six slots, even
        // one that has ended. A run of five leaves nothing.
        e = round_to_int(e * (1 - 0.2 * run));
    }

    // The doctor's rating acts only between the two bounds: a fully rested pitcher gets h even
    // with rating 0. An estimate of 80 becomes 72 at rating 0 and 76 at 50.
    if (e < 0)
        state->pitches_left = 0;
    else if (e >= h)
        state->pitches_left = h;
    else
        state->pitches_left = std::min(h, round_to_int(e * (0.9 + v / 1000.0)));
    state->pitch_capacity = h;
    state->is_tired = state->pitches_left < round_to_int(h / 2.0) ? 1 : 0;
    state->percent_ready = h > 0 ? 100.0 * state->pitches_left / h : 100.0;
}

bool PLAYER::is_available(bool check_fatigue) const
{
    if (game_block.game_has_played)
        return false;
    if (check_fatigue) {
        FATIGUE_STATE state;
        // Judged as a non-starter, though role, stamina or a heavy outing can still select the
        // starter formula.
        calc_fatigue_state(&state, false);
        if (state.is_tired)
            return false;
    }
    if (injury_is_injured && !(injury_dtd_injury && dtd_injury_effect <= 20))
        return false;
    // A suspended player passes only while his league is found and its league_state is 1.
    if (suspended) {
        const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
        if (!league || league->league_state != 1)
            return false;
    }
    return unavailable_days <= 0;
}

void PLAYER::update_status_code()
{
    // An injury hides fatigue and form, and fatigue in turn hides form: is_hot and is_cold count
    // only from 80 percent up, with hot winning over cold.
    if (injury_is_injured) {
        status_code = injury_dtd_injury ? 6 : 5;
        return;
    }
    FATIGUE_STATE state;
    calc_fatigue_state(&state, false);
    if (state.percent_ready < 40)
        status_code = 4;
    else if (state.percent_ready < 80)
        status_code = 3;
    else
        status_code = is_hot ? 1 : is_cold ? 2 : 0;
}

int32_t PLAYER::days_since_last_pitched() const
{
    // Walks back from the latest slot, so 0 means he pitched on the latest recorded day and 6
    // means no pitches in any slot.
    for (int32_t days = 0; days < PLAYER_FATIGUE_DAYS; ++days)
        if (fatigue_pitches[PLAYER_FATIGUE_DAYS - 1 - days] > 0)
            return days;
    return PLAYER_FATIGUE_DAYS;
}

bool PLAYER::is_in_international_complex() const
{
    const TEAM* team = current_database && team_id != 0 ? current_database->get_team(team_id) : nullptr;
    return team && team->is_in_international_complex(id);
}
