/*
 * Finishes the ratings rolled for a new player. The overall batting group is scaled into the
 * vs-right and vs-left groups, and the development step then shrinks those two groups in place, so
 * the splits have to be rolled before it: rolled later, they would overwrite the shrunken values.
 * Pitching stuff is tied to the pitches, so a step that lowers it also rebuilds or rescales the
 * repertoire. The random steps draw from the game's shared generator, which makes the number and
 * order of draws part of the result for a given seed.
 */
#include "model/creation/creation_adjustments.h"

#include <algorithm>
#include <cmath>

#include "model/creation/creation_context.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

bool one_in(int32_t n)
{
    return random_1_to_n(n) == 1;
}

bool coin()
{
    return percent_chance(50);
}

// Rounding comes before the clamp, so the result lies within low..high, and callers rely on that
// when they narrow it to uint8_t or int16_t. 120 * 3.0 gives 360 and, with a high of 255, returns
// 255.
int32_t scaled_within(double value, double factor, int32_t low, int32_t high)
{
    return std::clamp(round_to_int(value * factor), low, high);
}

// Factors on the overall group: vs-right and vs-left, the first for contact,
// gap, eye and power, the second for strikeouts and babip.
struct SPLIT_FACTORS {
    // The defaults leave a rating as it is, which is what a player without a roll gets.
    double r1 = 1.0;
    double r2 = 1.0;
    double l1 = 1.0;
    double l2 = 1.0;
};

SPLIT_FACTORS roll_split_factors(const PLAYER& player)
{
    SPLIT_FACTORS f;
    const bool historical = !player.historical_id.is_empty();
    // The coin is tossed only for bats 3; the other values settle the pattern without a draw.
    if (player.bats == 1 || (player.bats == 3 && coin())) {
        // Better against left-handers; vs-right weighted 3 to 1 keeps the
        // overall value nearly where it was.
        int32_t e = 100 + random_1_to_n(14);
        if (coin())
            e -= random_1_to_n(3);
        // The narrower range replaces e after the wider draws were made, so a historical id adds a
        // draw instead of saving one.
        if (historical)
            e = 100 + random_1_to_n(4);
        // Strikeouts and babip take half the advantage. With e = 110, d is 105: l1 is 1.10 and r1
        // about 0.967, and 3 * 0.967 + 1.10 comes to 4.0, the same as four unchanged factors.
        const double d = (e + 100) / 2.0;
        f.l1 = e / 100.0;
        f.l2 = d / 100.0;
        f.r1 = (133.33333333333334 - e * 0.33333) / 100.0;
        f.r2 = (133.33333333333334 - d * 0.33333) / 100.0;
    } else {
        int32_t c = 103 + random_1_to_n(8);
        if (coin())
            c -= random_1_to_n(2);
        if (historical)
            c = 103 + random_1_to_n(3);
        const double b = (c + 100) / 2.0;
        f.r1 = c / 100.0;
        f.r2 = b / 100.0;
        // Vs-left gives up three times what vs-right gains, again for a weighted sum of 4: c = 110
        // gives 1.10 and 0.70, and b = 105 gives 1.05 and 0.85.
        f.l1 = (400 - 3 * c) / 100.0;
        f.l2 = (400 - 3 * b) / 100.0;
    }
    return f;
}

void split_group(const BATTING_RATINGS& overall, BATTING_RATINGS& split, double first, double second)
{
    split.contact = uint8_t(scaled_within(overall.contact, first, 1, 250));
    split.gap = uint8_t(scaled_within(overall.gap, first, 1, 250));
    split.eye = uint8_t(scaled_within(overall.eye, first, 1, 250));
    split.power = int16_t(scaled_within(overall.power, first, 1, 250));
    split.strikeouts = uint8_t(scaled_within(overall.strikeouts, second, 1, 250));
    split.babip = uint8_t(scaled_within(overall.babip, second, 1, 250));
    // hp takes neither factor nor clamp, so both split groups hold the overall value.
    split.hp = overall.hp;
}

// The repertoire is made for a pitcher: a two-way position player counts as
// one while it is made.
void regenerate_repertoire(const CREATION_CONTEXT& context, PLAYER& player, PITCH_RATINGS& pitches, double stuff)
{
    // Saved before the switch and put back after the call; a return added in between would leave
    // him a pitcher for good.
    const uint8_t position = player.position;
    if (context.two_way && position != 1)
        player.position = 1;
    player.generate_pitch_repertoire(pitches, false, 0, false, false, stuff);
    player.position = position;
}

// His age in years with the fraction of the year since his last birthday.
double age_with_fraction(const PLAYER& player)
{
    const WORLD* world = get_game_world();
    if (world == nullptr || !world->current_date.is_set() || !player.date_of_birth.is_set())
        return player.age;
    // Whole years count as 365 days: at age 20 and 7483 days, 183 days are left over and the
    // result is about 20.5.
    const int32_t days = world->current_date.days_since(player.date_of_birth);
    return player.age + (days - player.age * 365.0) / 365.0;
}

// An edited league's equivalency of 0 (or a damaged negative one) would cap
// every rating at 0.
double usable_equivalency(double value)
{
    // Not-a-number fails the comparison and infinity fails isfinite, so both give 1.0 and the
    // result is a positive, finite multiplier.
    return value > 0.0 && std::isfinite(value) ? value : 1.0;
}

// The step does double work in development_share: it is the change per year of age and also the
// width of the noise, so a larger step makes a rating lag further behind in the young and vary
// more.
struct SHARE_ROW {
    double base;
    double step;
};

// In the order the shares are drawn.
constexpr SHARE_ROW movement_share = {0.65, 0.04};
constexpr SHARE_ROW control_share = {0.5, 0.05};
constexpr SHARE_ROW contact_share = {0.67, 0.05};
constexpr SHARE_ROW babip_share = {0.9, 0.03};
constexpr SHARE_ROW strikeouts_share = {0.5, 0.07};
constexpr SHARE_ROW gap_share = {0.75, 0.04};
constexpr SHARE_ROW power_share = {0.56, 0.07};
constexpr SHARE_ROW eye_share = {0.65, 0.05};

// One share for both sides keeps the ratio between the split groups, apart from rounding: 110 and
// 90 at a share of 0.5 become 55 and 45.
template <typename T>
void apply_share(T& vsr, T& vsl, double share)
{
    vsr = T(round_to_int(vsr * share));
    vsl = T(round_to_int(vsl * share));
}

}  // namespace

void roll_platoon_splits(PLAYER& player, bool roll, bool talent)
{
    const SPLIT_FACTORS f = roll ? roll_split_factors(player) : SPLIT_FACTORS{};
    const BATTING_RATINGS& overall = player.internal_batting_ratings_overall;
    split_group(overall, player.internal_batting_ratings_vsr, f.r1, f.r2);
    split_group(overall, player.internal_batting_ratings_vsl, f.l1, f.l2);
    // Equality counts, and the whole talent group is replaced, not just its babip.
    if (talent && round_to_int(overall.babip * 0.9) >= player.internal_batting_ratings_talent.babip)
        player.internal_batting_ratings_talent = overall;
}

double development_share(double a, double base, double step)
{
    const int32_t x = round_to_int(step * 1000);
    // A step of 0.05 draws h from 1 to 50, which makes the noise -0.024 to +0.025.
    const int32_t h = random_1_to_n(x);
    const double g = a - 1;
    double s = base - step * (22 - g) + (h - step * 500) / 1000;
    // Below age 21 each missing year costs a second step. At age 18 with base 0.9 and step 0.03, g
    // is 17 and the share is 0.9 - 0.15 - 0.09 = 0.66 before noise.
    if (g < 20)
        s -= step * (20 - g);
    // A damaged age (not a number) takes the smallest share.
    if (!(s >= 0.15))
        return 0.15;
    return std::min(s, 0.95);
}

// Works in place, so a second call would shrink the split groups again. Each rating draws its own
// share, which lets a player be advanced in one skill and raw in another.
void apply_development_stage(const CREATION_CONTEXT& context, PLAYER& player, const LEAGUE* league)
{
    const double a = age_with_fraction(player);

    // A stuff above 160 takes the lowest base nine times in ten; otherwise it falls through to the
    // last test, with a fresh draw, for 0.65 or, about once in a hundred, the starting 0.72. From
    // 121 to 160 the split is nine to one between 0.65 and 0.72, and up to 120 no draw is made.
    const int32_t stuff = player.internal_pitching_ratings_overall.stuff;
    SHARE_ROW stuff_share = {0.72, 0.03};
    if (stuff > 160 && !one_in(10))
        stuff_share = {0.6, 0.05};
    else if (stuff <= 120)
        stuff_share = {0.72, 0.03};
    else if (!one_in(10))
        stuff_share = {0.65, 0.04};

    int32_t s = round_to_int(development_share(a, stuff_share.base, stuff_share.step) * stuff);
    // A league without averages yet (0) has no average to hold the stuff near:
    // holding it there would leave every raw pitcher throwing 5 to 9.
    if (league != nullptr && league->avg_rating_stuff > 0 && s > league->avg_rating_stuff + 10 && !one_in(4))
        s = league->avg_rating_stuff - random_1_to_n(5) + 10;

    // The order matters: the weakened pitch has to be one of the new repertoire, and the stuff is
    // worked out from the pitches last so that it takes the weakening into account.
    regenerate_repertoire(context, player, player.internal_pitching_ratings_pitches, s);
    weaken_secondary_pitch(player);
    player.calc_stuff_from_pitches();

    PITCHING_RATINGS& pr = player.internal_pitching_ratings_vsr;
    PITCHING_RATINGS& pl = player.internal_pitching_ratings_vsl;
    BATTING_RATINGS& br = player.internal_batting_ratings_vsr;
    BATTING_RATINGS& bl = player.internal_batting_ratings_vsl;
    apply_share(pr.movement, pl.movement, development_share(a, movement_share.base, movement_share.step));
    apply_share(pr.control, pl.control, development_share(a, control_share.base, control_share.step));
    apply_share(br.contact, bl.contact, development_share(a, contact_share.base, contact_share.step));
    apply_share(br.babip, bl.babip, development_share(a, babip_share.base, babip_share.step));
    apply_share(br.strikeouts, bl.strikeouts,
                development_share(a, strikeouts_share.base, strikeouts_share.step));
    apply_share(br.gap, bl.gap, development_share(a, gap_share.base, gap_share.step));
    apply_share(br.power, bl.power, development_share(a, power_share.base, power_share.step));
    apply_share(br.eye, bl.eye, development_share(a, eye_share.base, eye_share.step));
}

// With three or more pitches a college player keeps the pitch one time in four and others one time
// in eight; with two or fewer, a coin toss spares it first.
void weaken_secondary_pitch(PLAYER& player)
{
    uint8_t* pitch = player.pick_secondary_pitch();
    if (pitch == nullptr)
        return;
    if (player.count_pitches(false) <= 2 && !coin())
        return;
    if (one_in(4) && (player.college != 0 || !coin()))
        return;
    // Integer division drops fractions, so 60 becomes 30 and then 7, and 3 ends at 0 before the
    // lower bound lifts it to 1. The second cut depends on seed4 and not on a draw, so it is fixed
    // for a given player.
    int32_t rating = *pitch / 2;
    if (player.seed4 % 100 < (player.college != 0 ? 40 : 70))
        rating /= 4;
    *pitch = uint8_t(std::max(rating, 1));
}

void apply_pitching_creation_modifiers(PITCHING_RATINGS& group, PITCH_RATINGS& pitches,
                                       const CREATION_MODIFIERS& modifiers)
{
    // A rating of 0 marks a pitch he does not throw; without the test the lower bound of 1 would
    // hand him all twelve.
    for (uint8_t* pitch : {&pitches.fastball, &pitches.slider, &pitches.curveball, &pitches.screwball,
                           &pitches.forkball, &pitches.changeup, &pitches.sinker, &pitches.splitter,
                           &pitches.knuckleball, &pitches.cutter, &pitches.circlechange, &pitches.knucklecurve})
        if (*pitch != 0)
            *pitch = uint8_t(scaled_within(*pitch, modifiers.stuff, 1, 255));
    group.stuff = uint8_t(scaled_within(group.stuff, modifiers.stuff, 1, 255));
    group.movement = uint8_t(scaled_within(group.movement, modifiers.movement, 1, 255));
    group.control = uint8_t(scaled_within(group.control, modifiers.control, 1, 255));
}

void cap_pitching_by_targets(const CREATION_CONTEXT& context, PLAYER& player, PITCH_RATINGS& pitches,
                             PITCHING_RATINGS& group, const EQUIVALENCIES& equivalencies,
                             const RATING_TARGETS& targets)
{
    const int32_t stuff_limit = round_to_int(targets.stuff * usable_equivalency(equivalencies.avg));
    const int32_t movement_limit = round_to_int(targets.movement * usable_equivalency(equivalencies.hr));
    const int32_t control_limit = round_to_int(targets.control * usable_equivalency(equivalencies.bb));
    if (group.movement > movement_limit)
        group.movement = uint8_t(movement_limit);
    if (group.control > control_limit)
        group.control = uint8_t(control_limit);
    // Only a lowered stuff touches the repertoire; at or under the limit the pitches stay exactly
    // as they were passed in.
    if (group.stuff > stuff_limit) {
        group.stuff = uint8_t(stuff_limit);
        regenerate_repertoire(context, player, pitches, stuff_limit);
    }
}
