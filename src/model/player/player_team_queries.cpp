// What the team's roster, pitching and lineup code asks of a player: the
// position ratings, the best position, the starter grade, how rested he is
// and his projected line against one hand.

#include <algorithm>
#include <cmath>

#include "model/player/player.h"

int16_t PLAYER::calc_position_rating(bool, bool, int32_t position) const
{
    if (position < 1 || position > PLAYER_POSITION_VALUES)
        return 0;
    return values.position_values[position - 1];
}

int32_t PLAYER::find_best_position(bool experienced_only)
{
    if (position == 1)
        return 1;
    if (best_position_cache > 0)
        return best_position_cache;
    if (position == 0)
        position = 3;
    int32_t rating[10] = {};
    int32_t best = 0;
    int32_t best_rating = 0;
    for (int32_t p = 2; p <= 9; ++p) {
        if (experienced_only)
            rating[p] = fielding_experience[p] > 0 ? calc_position_rating(false, false, p) : 0;
        else
            rating[p] = calc_position_rating(false, true, p);
        if (rating[p] > best_rating) {
            best_rating = rating[p];
            best = p;
        }
    }
    if (best == 0)
        return position;
    // Scarce positions first: a good catcher or shortstop plays there even
    // when he rates a little higher elsewhere.
    static const int32_t scarcity[8] = {2, 6, 4, 8, 5, 9, 7, 3};
    int32_t scarce = 0;
    for (int32_t p : scarcity) {
        if (rating[p] > 50) {
            scarce = p;
            break;
        }
    }
    if (scarce == 0)
        return position;
    auto score = [&](int32_t p, bool first_base_last) {
        int32_t index = 8;
        for (int32_t i = 0; i < 8; ++i)
            if (scarcity[i] == p)
                index = i;
        if (first_base_last && p == 3)
            index = 8;
        const int32_t r = (p >= 2 && p <= 9) ? rating[p] : 0;
        return r + 20 * (8 - index);
    };
    int32_t result;
    if (score(scarce, false) > score(best, true))
        result = scarce;
    else if (score(best, true) > score(position, false))
        result = best;
    else
        result = position;
    best_position_cache = result;
    return result;
}

int32_t PLAYER::rate_as_starting_pitcher(int32_t, bool potential) const
{
    const int32_t stamina = internal_pitching_ratings_misc.stamina;
    const int32_t pitches = count_pitches(potential);
    if (stamina < 25 || pitches < 2)
        return 0;
    if (stamina < 50)
        return 1;
    return pitches >= 3 ? 4 : 2;
}

void PLAYER::calc_fatigue_state(FATIGUE_STATE* state, bool) const
{
    if (!state)
        return;
    *state = FATIGUE_STATE();
    const int32_t capacity = std::max<int32_t>(1, internal_pitching_ratings_misc.stamina);
    // The most recent outing tires him by its share of his capacity; each
    // full day of rest since gives back a quarter.
    int32_t last = 0;
    int32_t rest = PLAYER_FATIGUE_DAYS - 1;
    for (int i = PLAYER_FATIGUE_DAYS - 1; i >= 0; --i) {
        if (fatigue_pitches[i] > 0) {
            last = fatigue_pitches[i];
            rest = PLAYER_FATIGUE_DAYS - 2 - i;
            break;
        }
    }
    const double tiredness = std::max(0.0, 100.0 * last / capacity - 25.0 * std::max(0, rest));
    state->percent_ready = std::clamp(100.0 - tiredness, 0.0, 100.0);
    state->pitch_capacity = capacity;
    state->pitches_left = int32_t(std::lround(capacity * state->percent_ready / 100.0));
    state->is_tired = state->percent_ready < 50.0;
}

PROJECTED_BATTING_LINE PLAYER::calc_projected_stats_vs_hand(int32_t hand, bool blend) const
{
    auto line_of = [](const BATTING_RATINGS& r) {
        PROJECTED_BATTING_LINE line;
        line.avg = 0.180 + r.contact * 0.0008;
        line.slg = line.avg + r.gap * 0.0006 + r.power * 0.0016;
        line.hr = r.power / 5;
        return line;
    };
    const BATTING_RATINGS& own = hand == 2 ? internal_batting_ratings_vsl : internal_batting_ratings_vsr;
    PROJECTED_BATTING_LINE line = line_of(own);
    if (blend) {
        const PROJECTED_BATTING_LINE other =
            line_of(hand == 2 ? internal_batting_ratings_vsr : internal_batting_ratings_vsl);
        line.avg = (3 * line.avg + other.avg) / 4;
        line.slg = (3 * line.slg + other.slg) / 4;
        line.hr = (3 * line.hr + other.hr) / 4;
    }
    return line;
}
