// The neutral season's arithmetic. The constants of the pitching estimates
// were fitted to modern major-league seasons; they are kept exactly, since
// a commissioner compares the figures with the ones he typed.

#include "model/player/neutral_season.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/codes.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_helpers.h"
#include "platform/number_texts.h"

namespace {

using stat_helpers::truncate_to_int;

constexpr double RATES_AT_BATS = 550.0;
// The lines from ratings take the league's hit rate as 0.3.
constexpr double NEUTRAL_LEAGUE_BABIP = 0.3;

// Balls in play turn into outs a little more often than one per at-bat
// spent on them: errors and double plays.
constexpr double OUTS_PER_BALL_IN_PLAY = 1.048;
// At-bats per hit-or-out: sacrifices and the like take the rest.
constexpr double HITS_AND_OUTS_PER_AT_BAT = 1.0298;

// The second hit estimate behind the earned runs.
constexpr double RUNS_BABIP = 0.304396;
constexpr double RUNS_BABIP_KNUCKLEBALL = 0.294396;
constexpr double RUNS_BABIP_PER_STRIKEOUT_RATE = 0.04782;
constexpr double RUNS_BABIP_PER_HOME_RUN_SHARE = 0.08095;
// Linear weights of the runs a line allows.
constexpr double RUNS_PER_HIT_IN_PLAY = 0.49674;
constexpr double RUNS_PER_HOME_RUN = 1.294375;
constexpr double RUNS_PER_WALK = 0.3325;
constexpr double RUNS_PER_STRIKEOUT = -0.084691;
constexpr double RUNS_PER_HIT_BATSMAN = 0.3077;
constexpr double RUNS_PER_OUT_IN_PLAY = -0.082927;

bool throws_knuckleball_without_fastball(const PLAYER& player)
{
    const PITCH_RATINGS& p = player.internal_pitching_ratings_pitches;
    return p.knuckleball != 0 && p.fastball == 0;
}

// Sums are made in 64 bits and clamped here, so three counts near the 32-bit limit neither wrap
// nor turn negative.
int32_t saturated(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Whole innings and the outs of the last, as a line keeps them; a rounding
// up to three outs is the next inning.
void split_innings(double innings, int32_t* whole, int32_t* extra)
{
    *whole = truncate_to_int(innings);
    *extra = round_to_int((innings - *whole) * 3);
    // 6.9 innings leave 0.9 x 3 = 2.7 outs, which round to 3 and would break the 0..2 range, so
    // they become 7 innings and no outs.
    if (*extra >= 3) {
        *extra = 0;
        *whole = saturated(int64_t(*whole) + 1);
    }
}

// Needs at-bats other than 0, since the strikeout rate is divided by them;
// derive_neutral_pitching_line turns such lines away first. The unrounded hits go back through
// second_hits, because the ERA's innings are built on them.
double earned_runs_estimate(const PLAYER& player, const PITCHING_STATS& line, double* second_hits)
{
    const double ab = line.ab, k = line.k, hra = line.hra;
    const double in_play = ab - k;
    // With no balls in play the share is 0, which avoids the division and also makes home_runs 0
    // below, so the typed home runs then add no runs.
    const double share = in_play > 0 ? hra / in_play : 0.0;
    const double home_runs = share * in_play;
    double babip = throws_knuckleball_without_fastball(player) ? RUNS_BABIP_KNUCKLEBALL : RUNS_BABIP;
    if (player.throws == 2)
        babip += 0.002;
    // For 600 at-bats, 150 strikeouts and 20 home runs this takes off 0.25 x 0.04782 + 20 / 450 x
    // 0.08095 = 0.01555, which brings 0.304396 down to 0.28884.
    babip -= k / ab * RUNS_BABIP_PER_STRIKEOUT_RATE + share * RUNS_BABIP_PER_HOME_RUN_SHARE;
    const double hits = (in_play - home_runs) * babip + home_runs;
    *second_hits = hits;
    // Home runs are taken out of the hits so that they are not weighed twice.
    return (hits - home_runs) * RUNS_PER_HIT_IN_PLAY + home_runs * RUNS_PER_HOME_RUN + line.bb * RUNS_PER_WALK +
           k * RUNS_PER_STRIKEOUT + line.hp * RUNS_PER_HIT_BATSMAN + (in_play - hits) * RUNS_PER_OUT_IN_PLAY;
}

}  // namespace

int32_t neutral_line_count(int64_t typed)
{
    return saturated(typed);
}

void fill_neutral_batting_line(PLAYER& player, BATTING_STATS& line)
{
    BATTING_RATES rates;
    // The at-bats are read before the line is cleared; the other way round the rates would be
    // asked for an emptied line.
    batting_ratings_to_rates(player, rates, player.internal_batting_ratings_overall, line.ab, false);
    line.clear();
    line.add_rates(rates);
}

void fill_neutral_pitching_line(const PLAYER& player, PITCHING_STATS& line)
{
    PITCHING_RATES rates;
    // Hits come from the fixed league rate here, not from neutral_pitching_babip, so they need not
    // agree with those derive_neutral_pitching_line gives for the same pitcher.
    pitching_ratings_to_rates(player.internal_pitching_ratings_overall, rates, player, line.ab, false, false,
                              NEUTRAL_LEAGUE_BABIP);
    line.clear();
    line.add_rates(rates);
}

void derive_neutral_batting_line(BATTING_STATS& line)
{
    line.pa = saturated(int64_t(line.ab) + line.bb + line.hp);
    line.calc_rates();
}

double neutral_pitching_babip(const PLAYER& player)
{
    double babip = throws_knuckleball_without_fastball(player) ? 0.288 : 0.298;
    babip += (player.height - 183) * 0.0002;
    // A ground-ball percentage of 64 gives 54 - 64 = -10, and subtracting -10 x 0.0005 raises the
    // rate by 0.005.
    babip -= (54 - player.internal_pitching_ratings_misc.ground_fly) * 0.0005;
    if (player.throws == 2)
        babip += 0.002;
    return babip;
}

// The figures are worked out in a local copy and stored only once the at-bats have passed, so a
// false return leaves both line and figures as they were. Hits and innings use one hit rate,
// earned runs and ERA the second estimate.
bool derive_neutral_pitching_line(const PLAYER& player, PITCHING_STATS& line, NEUTRAL_PITCHING_FIGURES* figures)
{
    if (line.ab <= 0)
        return false;
    NEUTRAL_PITCHING_FIGURES f;
    f.babip = neutral_pitching_babip(player);
    f.batters_faced = saturated(int64_t(line.ab) + line.bb + line.hp);
    const double ab = line.ab, k = line.k;
    // The rate applies only to balls that stayed in the park: 300 at-bats, 80 strikeouts and 8
    // home runs give 8 + 212 x 0.298 = 71.18, cut to 71.
    f.hits_allowed = truncate_to_int(line.hra + (ab - k - line.hra) * f.babip);
    f.opponents_average = f.hits_allowed / ab;
    split_innings((k + (ab - k - f.hits_allowed) * OUTS_PER_BALL_IN_PLAY) / 3, &f.innings, &f.extra_outs);

    double second_hits = 0.0;
    f.earned_runs = round_to_int(earned_runs_estimate(player, line, &second_hits));
    // The ERA's innings are the second estimate's, unrounded; typed counts
    // can bring them to nothing.
    const double era_innings = (k + (ab - k - second_hits) * OUTS_PER_BALL_IN_PLAY) / 3;
    f.era_known = era_innings > 0 && std::isfinite(era_innings);
    f.era = f.era_known ? f.earned_runs * 9.0 / era_innings : 0.0;

    line.bf = f.batters_faced;
    line.ha = f.hits_allowed;
    line.avg = f.opponents_average;
    line.ip = f.innings;
    line.ipf = f.extra_outs;
    line.er = f.earned_runs;
    line.era = f.era_known ? f.era : std::numeric_limits<double>::quiet_NaN();
    // A caller that only needs the line may pass null.
    if (figures)
        *figures = f;
    return true;
}

bool read_typed_innings(double typed, TYPED_INNINGS* innings)
{
    if (!std::isfinite(typed))
        return false;
    TYPED_INNINGS t;
    const double whole = std::trunc(typed);
    t.innings = truncate_to_int(whole);
    // The fraction of 200.1 is not exact in binary and times 10 comes out just under 1; rounding,
    // not cutting, recovers the out.
    t.extra_outs = round_to_int((typed - whole) * 10);
    if (t.extra_outs >= 3) {
        t.extra_outs = 0;
        t.innings = saturated(int64_t(t.innings) + 1);
    }
    // Three times the saturated innings would not fit 32 bits, hence the 64-bit product.
    t.outs = 3 * int64_t(t.innings) + t.extra_outs;
    *innings = t;
    return true;
}

bool at_bats_for_typed_innings(const PLAYER& player, const PITCHING_STATS& line, double typed, int32_t* at_bats)
{
    TYPED_INNINGS innings;
    if (!read_typed_innings(typed, &innings))
        return false;
    const double babip = neutral_pitching_babip(player);
    const double outs = double(innings.outs);
    // Works backwards from outs to hits: the outs that are not strikeouts, times B / (1 - B), give
    // the hits that go with them, once the 1.048 outs per ball are divided out. The line's own
    // at-bats are not read.
    const int64_t hits_in_play = round_to_int((outs - line.k) * babip / (1 - babip) / OUTS_PER_BALL_IN_PLAY);
    const int64_t hits = hits_in_play + line.hra;
    *at_bats = round_to_int((double(hits) + outs) / HITS_AND_OUTS_PER_AT_BAT);
    return true;
}

bool make_batting_ratings_from_line(PLAYER& player, const BATTING_STATS& line, bool potential)
{
    if (line.ab <= 0)
        return false;
    const double scale = RATES_AT_BATS / line.ab;
    BATTING_RATES rates;
    rates.hits = line.h * scale;
    rates.doubles = line.d * scale;
    rates.triples = line.t * scale;
    rates.home_runs = line.hr * scale;
    rates.walks = line.bb * scale;
    rates.strikeouts = line.k * scale;
    rates.hit_by_pitch = line.hp * scale;
    rates.at_bats = RATES_AT_BATS;
    batting_rates_update_babip(rates);
    // Potential ratings leave triples_share alone; only the current branch sets it. That branch
    // also rebuilds the split groups from the new overall ratings, so those have to be written
    // first.
    if (potential) {
        batting_rates_to_ratings(rates, player.internal_batting_ratings_talent);
        player.calc_overall_ratings_from_splits();
    } else {
        batting_rates_to_ratings(rates, player.internal_batting_ratings_overall);
        player.set_triples_share(rates);
        player.derive_split_ratings_from_overall();
    }
    player.calc_values();
    return true;
}

bool make_pitching_ratings_from_line(PLAYER& player, const PITCHING_STATS& line, bool potential)
{
    if (line.ab <= 0)
        return false;
    const double scale = RATES_AT_BATS / line.ab;
    PITCHING_RATES rates;
    rates.at_bats = RATES_AT_BATS;
    rates.home_runs = line.hra * scale;
    rates.walks = line.bb * scale;
    rates.strikeouts = line.k * scale;
    rates.hit_batsmen = line.hp * scale;
    // His own counts are per 550 batters faced; they are scaled as the
    // line's counts are.
    rates.balks = player.internal_pitching_ratings_overall.balk * scale;
    rates.wild_pitches = player.internal_pitching_ratings_overall.wild_pitch * scale;

    // A reference into the player, so a generated repertoire lands in his own record.
    PITCH_RATINGS& pitches =
        potential ? player.internal_pitching_ratings_pitches_talent : player.internal_pitching_ratings_pitches;
    const int32_t thrown = player.count_pitches(potential);
    // The check comes before the conversion because that takes the pitches as well. A role below
    // ROLE_STARTER is never given a repertoire, however few he throws.
    if ((player.role > ROLE_STARTER && thrown < 2) || (player.role == ROLE_STARTER && thrown < 3))
        player.generate_pitch_repertoire(pitches, true, player.role, true, false, rates.strikeouts);

    if (potential) {
        pitching_rates_to_ratings(player, rates, player.internal_pitching_ratings_talent, pitches);
        // Copied after the conversion, so that the true potential holds the finished ratings and
        // not those from before.
        player.true_potential_pitching = player.internal_pitching_ratings_talent;
        player.true_potential_pitches = pitches;
    } else {
        pitching_rates_to_ratings(player, rates, player.internal_pitching_ratings_overall, pitches);
        player.derive_split_ratings_from_overall();
    }
    player.calc_values();
    return true;
}
