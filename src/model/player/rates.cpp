/*
 * Converts between whole-number ratings and a season's rates at 550 at-bats, for batters and
 * pitchers, and puts a ballpark's influence into such lines or takes it out. The rate_scale
 * functions are paired curves, one toward the rating and one back, and the batting and pitching
 * converters are built on them. Going from ratings to rates, the line is first worked out at 550
 * at-bats, then scaled, and the totals and averages are derived last. The park functions change
 * counts in place, so figures derived from those counts must follow. Apart from the player's own
 * seeds, nothing here is random.
 */
#include "model/player/rates.h"

#include <algorithm>
#include <cstdint>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/park.h"
#include "platform/number_texts.h"


namespace {

constexpr double STANDARD_AT_BATS = 550.0;

int32_t clamp_round(double x, int32_t low, int32_t high)
{
    return std::clamp(round_to_int(x), low, high);
}

// Bytes that hold a plain count take it whole; only what the byte cannot
// hold is cut, so an absurd count never wraps round to a small one.
uint8_t count_byte(double x)
{
    return static_cast<uint8_t>(clamp_round(x, 0, 255));
}

// Triples among the extra-base hits e: fast runners stretch more doubles.
double triples_from_extra_base_hits(const PLAYER& player, double e, bool fixed_triples)
{
    // The first match decides: a fixed tenth, then the player's own share, then his speed. Up to
    // 180 the divisor moves in whole steps: speed 100 gives e / 8 and speed 150 gives e / 7. Above
    // 180 it slides, so speed 200 gives e / 5.25.
    if (fixed_triples)
        return e / 10;
    if (player.triples_share > 0)
        return e * player.triples_share;
    const int32_t s = player.internal_running_ratings.speed;
    if (s < 50)
        return e / 25;
    if (s < 90)
        return e / 15;
    if (s <= 180)
        return e / (10 - round_to_int(s / 50.0));
    return e / (6.5 - (s - 180) * 0.0625);
}

// Home runs allowed at a neutral ground/fly tendency, shifted by his.
double ground_fly_home_runs(int32_t gf)
{
    // A higher gf means more ground balls and fewer home runs: 54 gives 18, 75 gives 5.4 and 35
    // gives 29.4.
    return (54 - gf) * 0.6 + 18;
}

bool is_knuckleballer(const PLAYER& player)
{
    const PITCH_RATINGS& p = player.internal_pitching_ratings_pitches;
    return p.knuckleball != 0 && p.fastball == 0;
}

// Innings pitched and earned-run average estimated from the line by linear
// weights: N (outs over three) is kept unrounded for the average.
void estimate_innings_and_era(PITCHING_RATES& r, const PLAYER& player, bool knuckleballer)
{
    double base = knuckleballer ? 0.294396 : 0.304396;
    if (player.throws == 2)
        base += 0.002;
    const double ab = r.at_bats;
    const double k = r.strikeouts;
    const double hr = r.home_runs;
    // These hits are a local estimate from strikeouts and home runs; r.hits and r.babip are not
    // read, so changing a pitcher's BABIP leaves his innings and earned-run average alone. At-bats
    // must exceed strikeouts, since their difference is a divisor.
    const double hits = hr + (ab - k - hr) * (base - 0.04782 * k / ab - 0.08095 * hr / (ab - k));
    const double outs = (k + (ab - k - hits) * 1.048) / 3;
    r.innings = round_to_int(outs);
    const double runs = (hits - hr) * 0.49674 + hr * 1.294375 + r.walks * 0.3325 - k * 0.084691 +
                        r.hit_batsmen * 0.3077 - (ab - k - hits) * 0.082927;
    r.era = 9 * runs / outs;
}

// Innings and earned-run average of a line whose hits a park has moved.
void park_innings_and_era(PITCHING_RATES& r)
{
    // Unlike the estimate above, this reads the line's own hits, so it must run after they are
    // final. The average divides by the rounded innings. 550 at-bats with 145 hits give (405 + 10)
    // / 3, stated as 138.
    r.innings = round_to_int((r.plate_appearances - r.hit_batsmen - r.walks - r.hits + 10) / 3);
    r.era = (((r.hits - r.home_runs) * 1.255 + 4 * r.home_runs) * 0.89 + (r.hit_batsmen + r.walks) * 0.475) *
                (r.hit_batsmen + r.hits + r.walks) / r.plate_appearances * 9 / r.innings -
            0.56;
}

// Half the home park, half the mean of the other seven parks of an
// eight-park league.
double season_factor(double f)
{
    // The eight factors are taken to sum to 8, so a park above 1 pushes the others below it. With
    // f = 1.14 the others average 0.98 and the season factor is 1.06, where half_factor gives
    // 1.07.
    return (f + (8 - f) / 7) * 0.5;
}

// Half the games at home and half in neutral parks of factor 1, so 1.2 becomes 1.1.
double half_factor(double f)
{
    return (f + 1) * 0.5;
}

// A switch hitter faces right-handers two times in three.
double switch_hitter_factor(double right, double left)
{
    return half_factor((2 * right + left) / 3);
}

// The hit and home-run factors a pitcher meets: a left-hander faces four
// right-handed batters in five.
struct PITCHER_PARK_FACTORS {
    double hits;
    double home_runs;
};

// The factors returned already count the away half, so callers divide by them directly. With avg_r
// 1.1 and avg_l 0.9 a left-hander gets 1.03; a right-hander, who meets both sides equally, gets 1.
PITCHER_PARK_FACTORS pitcher_park_factors(const PARK& park, const PLAYER& player)
{
    if (player.throws == 2)
        return {half_factor((4 * park.avg_r + park.avg_l) / 5), half_factor((park.hr_l + 4 * park.hr_r) / 5)};
    return {half_factor((park.avg_r + park.avg_l) / 2), half_factor((park.hr_l + park.hr_r) / 2)};
}

// The limits must fit FIELD: the value is clamped before the cast, which keeps a large count from
// wrapping.
template <typename FIELD>
void store_rounded(FIELD& field, double x, int32_t low, int32_t high)
{
    field = static_cast<FIELD>(clamp_round(x, low, high));
}

}  // namespace

// ---- The scales ------------------------------------------------------------------------

namespace rate_scale {

// Two straight lines meet at .265, which is 100: .165 gives 50 and .300 gives 135. Both halves
// must agree at the joint, here and in avg_from_contact, or a rating would not survive the trip
// there and back.
int32_t contact_from_avg(double x)
{
    return std::clamp(x <= 0.265 ? round_to_int((x - 0.065) * 500) : round_to_int((x - 0.265) * 1000) + 100, 1,
                      250);
}

double avg_from_contact(int32_t r)
{
    return r <= 100 ? r / 500.0 + 0.065 : (r - 100) / 1000.0 + 0.265;
}

// 50 walks are 100. Below that a walk is worth two points, above it one: 25 walks give 50 and 80
// give 130.
int32_t eye_from_walks(double x)
{
    return std::clamp(x <= 50 ? round_to_int(2 * x) : round_to_int(x - 50) + 100, 1, 250);
}

double walks_from_eye(int32_t r)
{
    return r <= 100 ? r * 0.5 : r - 50.0;
}

// A high rating means few strikeouts.
int32_t strikeouts_rating_from_strikeouts(double x)
{
    // Three slopes joined at 100 strikeouts (rating 100) and 200 strikeouts (rating 20). 20
    // strikeouts give 200 and 300 give 10.
    int32_t r;
    if (x <= 100)
        r = round_to_int(100 - (x - 20) / 0.8) + 100;
    else if (x <= 200)
        r = 100 - round_to_int((x - 100) * 0.8);
    else
        r = 20 - round_to_int((x - 200) * 0.1);
    return std::clamp(r, 1, 250);
}

double strikeouts_from_strikeouts_rating(int32_t r)
{
    double x;
    if (r <= 20)
        x = round_to_int((20 - r) / 0.1) + 200.0;
    else if (r <= 100)
        x = round_to_int((100 - r) / 0.8) + 100.0;
    else
        x = (200 - r) * 0.8 + 20;
    // The last slope would fall below zero for the highest ratings, so ratings from 213 up all
    // mean 10 strikeouts.
    return std::max(x, 10.0);
}

// 666.6 toward the rating and 666 back: the two scales differ by design.
int32_t babip_rating_from_babip(double x)
{
    return std::clamp(x <= 0.3 ? round_to_int((x - 0.15) * 666.6) : round_to_int((x - 0.3) * 1000) + 100, 1,
                      250);
}

// Rating 100 gives 0.30015, just over the joint at 0.3, and still converts back to 100.
double babip_from_babip_rating(int32_t r)
{
    return r <= 100 ? r / 666.0 + 0.15 : (r - 100) / 1000.0 + 0.3;
}

// 16 home runs are 100 and 50 are 200. The cap of 350 is more than a byte holds, which is why
// power is stored in 16 bits.
int32_t power_from_home_runs(double x)
{
    return std::clamp(x <= 16 ? round_to_int(x * 6.25) : round_to_int((x - 16) / 34 * 100) + 100, 1, 350);
}

double home_runs_from_power(int32_t r)
{
    // The lowest rating keeps a trace of power instead of the 0.16 the line below would give.
    if (r <= 1)
        return 0.05;
    if (r <= 100)
        return r * 16 / 100.0;
    return (r - 100) * 34 / 100.0 + 16;
}

// Fewer walks rate higher: 50 walks are 100, 30 are 150 and 10 are 200.
int32_t control_from_walks(double w)
{
    return std::clamp(w >= 50 ? 100 - round_to_int(w - 50) : round_to_int(100 - (w - 10) * 2.5) + 100, 1, 250);
}

double walks_from_control(int32_t r)
{
    // The floor takes over from rating 213 up, where the slope would drop under 5 walks and later
    // under zero.
    return std::max(r <= 100 ? 150.0 - r : (200 - r) / 2.5 + 10, 5.0);
}

// The same home runs rate differently by tendency, so ground_fly must be settled first. At gf 54
// the sum is 308 - 12h: 10 home runs give 188 and 18 give 92.
int32_t movement_from_home_runs(double h, int32_t gf)
{
    return clamp_round(ground_fly_home_runs(gf) * 6 + 200 - 12 * h, 1, 255);
}

double home_runs_from_movement(int32_t r, int32_t gf, bool listed)
{
    // A listed rating ignores the ground/fly tendency: 100 means 20 home runs, and 200 or more
    // means none. The internal scale below undoes movement_from_home_runs: 188 at gf 54 gives (18
    // + 2) / 2 = 10.
    if (listed)
        return (200 - std::min(r, 200)) / 5.0;
    return (ground_fly_home_runs(gf) + (200 - std::min(r, 255)) / 6.0) * 0.5;
}

}  // namespace rate_scale

using namespace rate_scale;

// ---- Batting ---------------------------------------------------------------------------

void batting_rates_update_babip(BATTING_RATES& rates)
{
    // The substituted at-bats stay in the caller's rates.
    if (rates.at_bats == 0)
        rates.at_bats = STANDARD_AT_BATS;
    const double in_play = rates.at_bats - rates.strikeouts - rates.home_runs;
    rates.babip = in_play == 0 ? 0.0 : (rates.hits - rates.home_runs) / in_play;
}

// The scales read counts per 550 at-bats and nothing is rescaled here, so a line of another length
// must be converted first. The BABIP in rates is recomputed from hits, while contact comes from
// avg, so the two must agree beforehand.
void batting_rates_to_ratings(BATTING_RATES& rates, BATTING_RATINGS& group)
{
    batting_rates_update_babip(rates);
    group.babip = static_cast<uint8_t>(babip_rating_from_babip(rates.babip));
    group.contact = static_cast<uint8_t>(contact_from_avg(rates.avg));
    // Only the sum of doubles and triples is kept; the way back splits it again by the player's
    // speed or share.
    group.gap = static_cast<uint8_t>(clamp_round(3.5 * (rates.doubles + rates.triples), 1, 250));
    group.power = static_cast<int16_t>(power_from_home_runs(rates.home_runs));
    group.eye = static_cast<uint8_t>(eye_from_walks(rates.walks));
    group.strikeouts = static_cast<uint8_t>(strikeouts_rating_from_strikeouts(rates.strikeouts));
    group.hp = count_byte(rates.hit_by_pitch);
}

// The group is written to as well as read: a babip of 0 is filled in, so a caller who must keep
// his ratings unchanged passes a copy.
void batting_ratings_to_rates(const PLAYER& player, BATTING_RATES& rates, BATTING_RATINGS& group, double at_bats,
                              bool fixed_triples)
{
    rates.avg = avg_from_contact(group.contact);

    const double e = group.gap / 3.5;
    rates.triples = triples_from_extra_base_hits(player, e, fixed_triples);
    rates.doubles = e - rates.triples;

    rates.home_runs = home_runs_from_power(group.power);
    rates.walks = walks_from_eye(group.eye);
    rates.strikeouts = strikeouts_from_strikeouts_rating(group.strikeouts);

    // The only place contact counts: a group without a babip gets the one
    // its contact implies.
    if (group.babip == 0) {
        // These at-bats and hits are provisional and are replaced below. With contact, power and
        // strikeouts all 100, 145.75 hits less 16 home runs over 434 balls in play is 0.299, a
        // babip rating of 99.
        rates.at_bats = STANDARD_AT_BATS;
        rates.hits = rates.avg * STANDARD_AT_BATS;
        batting_rates_update_babip(rates);
        group.babip = static_cast<uint8_t>(babip_rating_from_babip(rates.babip));
    }
    rates.babip = babip_from_babip_rating(group.babip);

    rates.at_bats = std::max(at_bats, 1.0);
    // Must come before the scaling, while home runs and strikeouts are still per 550. This
    // replaces the average taken from contact. With babip, power and strikeouts at 100 it is (16 +
    // 434 x 0.30015) / 550, about .266.
    rates.avg = (rates.home_runs + (STANDARD_AT_BATS - rates.strikeouts - rates.home_runs) * rates.babip) /
                STANDARD_AT_BATS;

    rates.hit_by_pitch = group.hp;
    if (rates.at_bats != STANDARD_AT_BATS) {
        const double scale = rates.at_bats / STANDARD_AT_BATS;
        rates.doubles *= scale;
        rates.triples *= scale;
        rates.home_runs *= scale;
        rates.walks *= scale;
        rates.hit_by_pitch *= scale;
        rates.strikeouts *= scale;
    }

    rates.plate_appearances = rates.at_bats + rates.hit_by_pitch + rates.walks;
    rates.hits = rates.at_bats * rates.avg;
    // Hits already count each extra-base hit once, so a double adds one more base, a triple two
    // and a home run three.
    rates.slg = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / rates.at_bats;
    rates.obp = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
}

// ---- Pitching --------------------------------------------------------------------------

void pitching_rates_to_ratings(PLAYER& player, const PITCHING_RATES& rates, PITCHING_RATINGS& group,
                               PITCH_RATINGS& pitches)
{
    group.control = static_cast<uint8_t>(control_from_walks(rates.walks));
    group.movement = static_cast<uint8_t>(
        movement_from_home_runs(rates.home_runs, player.internal_pitching_ratings_misc.ground_fly));
    // Strikeouts have no scale of their own: they shape the pitches, and stuff is then calculated
    // from those pitches, so this call must come first.
    player.generate_pitch_repertoire(pitches, false, 0, false, false, rates.strikeouts);
    group.stuff = static_cast<uint8_t>(player.calc_pitch_block_stuff(pitches, false));
    group.balk = count_byte(rates.balks);
    group.hp = count_byte(rates.hit_batsmen);
    group.wild_pitch = count_byte(rates.wild_pitches);
}

void pitching_ratings_to_rates(const PITCHING_RATINGS& group, PITCHING_RATES& rates, const PLAYER& player,
                               double at_bats, bool no_adjustments, bool listed_movement, double league_babip)
{
    const int32_t gf = player.internal_pitching_ratings_misc.ground_fly;
    const bool knuckleballer = is_knuckleballer(player);

    rates.walks = walks_from_control(group.control);
    rates.home_runs = home_runs_from_movement(group.movement, gf, listed_movement);
    // Stuff is read directly as strikeouts per 550 at-bats.
    rates.strikeouts = std::clamp<int32_t>(group.stuff, 1, 250);

    const int32_t m = (group.control + group.movement) / 2;
    // Weak pitchers are punished far more than good ones are rewarded: a mean of 45 adds 0.05 to
    // the league's BABIP, while 150 takes off only 0.005.
    rates.babip = league_babip - (m < 100 ? (m - 100) / 1100.0 : (m - 100) / 10000.0);
    if (!no_adjustments) {
        if (knuckleballer)
            rates.babip -= 0.01;
        // Height 183 and ground/fly 54 are neutral. A pitcher of 193 loses 0.002, and a ground/fly
        // of 64 adds 0.005.
        rates.babip += (183 - player.height) * 0.0002;
        rates.babip -= (54 - gf) * 0.0005;
        if (player.throws == 2)
            rates.babip += 0.002;
    }

    rates.balks = group.balk;
    rates.hit_batsmen = group.hp;
    rates.wild_pitches = group.wild_pitch;
    rates.at_bats = at_bats;
    if (at_bats != STANDARD_AT_BATS) {
        const double scale = at_bats / STANDARD_AT_BATS;
        rates.balks *= scale;
        rates.hit_batsmen *= scale;
        rates.wild_pitches *= scale;
        rates.strikeouts *= scale;
        rates.walks *= scale;
        rates.home_runs *= scale;
    }

    rates.plate_appearances = rates.at_bats + rates.walks + rates.hit_batsmen;
    rates.hits = (rates.at_bats - rates.strikeouts - rates.home_runs) * rates.babip + rates.home_runs;
    rates.avg = rates.hits / rates.at_bats;

    // Runs last because it reads the scaled counts; at 550 at-bats or any other length the innings
    // then match the line.
    estimate_innings_and_era(rates, player, knuckleballer);
}

// ---- Ratings computed from rates -------------------------------------------------------

int32_t PLAYER::calc_ground_fly_rating(double rate, double reference) const
{
    // No home runs at all is the strongest ground-ball tendency there is
    // (and would divide by zero below).
    int32_t g = 75;
    if (rate > 0) {
        // Both branches measure how many times one rate exceeds the other: twice the reference
        // gives 44, half of it gives 64.
        if (rate > reference)
            g = 54 + clamp_round(10 * (1 - rate / reference), -100, 100);
        else
            g = 54 - clamp_round(10 * (1 - reference / rate), -100, 100);
    }
    // The shift of up to three either way comes after the clamp, so with a non-negative seed the
    // result runs from 32 to 78. It depends on the seed alone, so repeated calls agree.
    return std::clamp(g, 35, 75) + seed3 % 7 - 3;
}

int32_t PLAYER::calc_velocity_rating(double strikeouts) const
{
    int32_t v = clamp_round(strikeouts / 9, -1000, 1000);
    // From about 140 strikeouts up, the count no longer matters and the seed picks the grade: 60
    // percent of the remainders give 16 and 1.5 percent give 20.
    if (v >= 16) {
        const int32_t s = seed3 % 1000;
        v = s < 15 ? 20 : s < 70 ? 19 : s < 200 ? 18 : s < 400 ? 17 : 16;
    }
    if (throws == 2 && seed1 % 8 != 0)
        v -= 1 + seed2 % 2;
    if (seed2 % 51 < 38)
        v -= 1;
    v += seed3 % 3 - 1;
    if (v > 7)
        v -= seed2 % 2;
    // Stands after the deductions so that they cannot undo it: most players at position 1 who
    // ended below 8 are lifted to 8 or 9.
    if (v < 8 && seed3 % 67 < 63 && position == 1)
        v = 9 - seed1 % 2;
    return std::clamp(v, 2, 20);
}

// ---- Parks -----------------------------------------------------------------------------

void apply_park_to_batting_rates(BATTING_RATES& rates, const PARK& park, bool batter_left)
{
    // The park's full factor applies, not the half used for a season. At-bats and plate
    // appearances stay and must not be zero; rates.babip is not refreshed.
    rates.hits *= batter_left ? park.avg_l : park.avg_r;
    rates.home_runs *= batter_left ? park.hr_l : park.hr_r;
    rates.doubles *= park.d;
    rates.triples *= park.t;
    rates.avg = rates.hits / rates.at_bats;
    rates.slg = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / rates.at_bats;
    rates.obp = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
}

void apply_park_to_pitching_rates(const PARK& park, PITCHING_RATES& rates, bool batter_left, double league_babip)
{
    rates.home_runs *= half_factor(batter_left ? park.hr_l : park.hr_r);
    // Hits are rebuilt from the league's BABIP, so the pitcher's own hits are discarded and the
    // park acts only through home runs.
    rates.hits = rates.home_runs + (rates.at_bats - rates.strikeouts - rates.home_runs) * league_babip;
    rates.avg = rates.hits / rates.at_bats;
    park_innings_and_era(rates);
}

// Switch hitters go through half_factor, the others through season_factor, so the two groups are
// not treated alike. For a left-handed batter and avg_l 1.14, 159 hits become 150.
void remove_park_from_batting_rates(const PARK& park, const PLAYER& player, BATTING_RATES& rates)
{
    if (player.bats == 3) {
        rates.hits /= switch_hitter_factor(park.avg_r, park.avg_l);
        rates.home_runs /= switch_hitter_factor(park.hr_r, park.hr_l);
    } else if (player.bats == 2) {
        rates.hits /= season_factor(park.avg_l);
        rates.home_runs /= season_factor(park.hr_l);
    } else {
        rates.hits /= season_factor(park.avg_r);
        rates.home_runs /= season_factor(park.hr_r);
    }
    rates.doubles /= season_factor(park.d);
    rates.triples /= season_factor(park.t);
    if (rates.at_bats > 0) {
        rates.avg = rates.hits / rates.at_bats;
        rates.slg = (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / rates.at_bats;
    }
    if (rates.plate_appearances > 0)
        rates.obp = (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances;
}

void remove_park_from_pitching_rates(const PARK& park, const PLAYER& player, PITCHING_RATES& rates)
{
    const PITCHER_PARK_FACTORS f = pitcher_park_factors(park, player);
    rates.home_runs /= f.home_runs;
    rates.hits /= f.hits;
    if (rates.at_bats != 0)
        rates.avg = rates.hits / rates.at_bats;
    park_innings_and_era(rates);
    // An empty line has just divided by zero above. Written as a negation, the test also catches
    // values that are not numbers.
    if (!(rates.plate_appearances > 0 && rates.innings > 0))
        rates.era = 0;
}

// The counterpart for stored whole-number lines uses half_factor for every batter, so its results
// can differ slightly from those on rates. Each count is rounded on its own: 21 home runs at hr_r
// 1.1 become 20.
void remove_park_from_batting_line(const PLAYER& player, BASIC_BATTING_STATS& line, const PARK& park)
{
    double hits_factor;
    double home_run_factor;
    if (player.bats == 3) {
        hits_factor = switch_hitter_factor(park.avg_r, park.avg_l);
        home_run_factor = switch_hitter_factor(park.hr_r, park.hr_l);
    } else if (player.bats == 2) {
        hits_factor = half_factor(park.avg_l);
        home_run_factor = half_factor(park.hr_l);
    } else {
        hits_factor = half_factor(park.avg_r);
        home_run_factor = half_factor(park.hr_r);
    }
    store_rounded(line.h, line.h / hits_factor, INT16_MIN, INT16_MAX);
    store_rounded(line.hr, line.hr / home_run_factor, 0, UINT8_MAX);
    store_rounded(line.d, line.d / half_factor(park.d), 0, UINT8_MAX);
    store_rounded(line.t, line.t / half_factor(park.t), 0, UINT8_MAX);
}

// Only home runs, hits and strikeouts change. At a hit factor of 1.05, 100 strikeouts become 105
// for a left-hander and 95 for a right-hander.
void remove_park_from_pitching_line(const PLAYER& player, const PARK& park, BASIC_PITCHING_STATS& line)
{
    const PITCHER_PARK_FACTORS f = pitcher_park_factors(park, player);
    store_rounded(line.hra, line.hra / f.home_runs, 0, UINT8_MAX);
    store_rounded(line.ha, line.ha / f.hits, INT16_MIN, INT16_MAX);
    // A left-hander's strikeouts move with the hit factor, a right-hander's
    // against it.
    store_rounded(line.k, player.throws == 2 ? line.k * f.hits : line.k / f.hits, INT16_MIN, INT16_MAX);
}
