/*
 * Moves one player's pitching ratings by random draws, with the shared development_context
 * supplying the player, the age bounds and the staff and season terms. In the young and decline
 * routines a draw from 1 to a scale must fall below a threshold: the speed setting feeds the
 * threshold, the context shapes the scale, and a larger scale makes the change rarer. The prime
 * routine uses fixed odds instead. Pitches and the two platoon sides are written directly, while
 * decisions read the overall group, which nothing here writes, so its values date from before the
 * call until refresh_platoon_splits runs at the end.
 */
#include "model/creation/pitching_development.h"

#include <algorithm>
#include <cstdint>

#include "model/creation/development.h"
#include "model/creation/development_common.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "platform/game_random.h"

using namespace development_detail;

// The extern declaration in the header gives this const external linkage; without that include it
// would be private to this file. The order matters as well: the loops draw random numbers for the
// pitches in turn, so reordering changes the results for a given seed.
const int PITCH_DEVELOPMENT_ORDER[12] = {PITCH_FASTBALL, PITCH_SLIDER,   PITCH_CURVEBALL,    PITCH_CHANGEUP,
                                         PITCH_SINKER,   PITCH_SPLITTER, PITCH_CUTTER,       PITCH_SCREWBALL,
                                         PITCH_FORKBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE, PITCH_KNUCKLEBALL};

namespace {

bool is_change_of_pace(int kind)
{
    return kind == PITCH_CHANGEUP || kind == PITCH_CIRCLECHANGE;
}

// The rate and staff terms every young chance scale shares.
int64_t young_scale_terms(int64_t n, const DEVELOPMENT_CONTEXT& c)
{
    // A higher growth rate shrinks the scale and so makes growth likelier. Each point takes off
    // 300, and each point above 7 another 200: a rate of 9 takes off 2700 + 400 = 3100.
    const int32_t g = c.growth_rate;
    n -= 300LL * g;
    if (g > 7)
        n -= 200LL * (g - 7);
    // The floor guards against the growth rate alone. Coaching and performance come off
    // afterwards, so the result can end below 2000.
    n = std::max<int64_t>(n, 2000);
    return n - (3LL * c.coaching_quality + 50LL * c.development_performance);
}

// s = round(ceiling / 20), at least 1, changed by one on half the weeks.
int32_t young_step(int32_t ceiling, bool second_is_percent)
{
    // A ceiling of 105 gives 5.25, rounded to 5; half the calls keep 5 and the others return 4 or
    // 6.
    int32_t step = round_to_int(ceiling / 20.0);
    if (step < 1)
        return 1;
    if (percent_chance(50))
        step += (second_is_percent ? percent_chance(50) : rand_coin_flip()) ? 1 : -1;
    return step;
}

// Each side is clamped on its own, so one side can sit at a limit while the other still moves. The
// sum is an int, so it cannot wrap before the clamp.
void move_control(PLAYER& p, int32_t step, int32_t low, int32_t high)
{
    p.internal_pitching_ratings_vsl.control = to_byte(std::clamp(p.internal_pitching_ratings_vsl.control + step, low, high));
    p.internal_pitching_ratings_vsr.control = to_byte(std::clamp(p.internal_pitching_ratings_vsr.control + step, low, high));
}

void move_movement(PLAYER& p, int32_t step, int32_t low, int32_t high)
{
    p.internal_pitching_ratings_vsl.movement = to_byte(std::clamp(p.internal_pitching_ratings_vsl.movement + step, low, high));
    p.internal_pitching_ratings_vsr.movement = to_byte(std::clamp(p.internal_pitching_ratings_vsr.movement + step, low, high));
}

// Growth towards a ceiling never lowers a value already above it.
uint8_t grown(uint8_t value, int32_t step, int32_t ceiling)
{
    // With a ceiling of 105 and a step of 6, 100 becomes 105 and 110 stays 110.
    return value >= ceiling ? value : to_byte(std::min(value + step, ceiling));
}

// The floor of 1 matters for pitches: the loops read 0 as a pitch he does not throw, so a pitch
// worn down to 0 would be lost for good.
uint8_t lowered(uint8_t value, int32_t step)
{
    return to_byte(std::max(value - step, 1));
}

// Runs one time in 20 and keeps the value drifting in a band. From 75 up it can just fall and from
// 35 down it can just rise; with steps of 1 or 2, a value that starts inside stays between 34 and
// 76.
void drift_ground_fly(PITCHING_MISC_RATINGS& misc)
{
    if (rand_1_to_n(20) != 1)
        return;
    if (percent_chance(50) && misc.ground_fly < 75)
        misc.ground_fly = to_byte(misc.ground_fly + rand_1_to_n(2));
    else if (misc.ground_fly > 35)
        misc.ground_fly = to_byte(misc.ground_fly - rand_1_to_n(2));
}

}  // namespace

// Grows pitches, control and movement towards true potential + 5. The player check comes before
// the first draw, so a call without a player leaves the random sequence untouched.
void develop_pitching_young(bool from_boost)
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    // A slowed amateur or an inactive pitcher gets through one week in five; in the other weeks
    // nothing below runs, not even the hold and ground/fly drift.
    if ((c.amateur_slowdown || !c.pitching_active) && rand_1_to_n(5) != 1)
        return;
    // The age factors stack. A threshold of 100 stays 100 at 23, is 130 from 18 to 22, 65 at 17
    // and 37 at 16 or younger.
    int32_t b = speed_threshold(settings().pitcher_development_speed, 550.0);
    if (p.age <= 22)
        b = round_to_int(b * 1.3);
    if (p.age <= 16)
        b = round_to_int(b / 3.5);
    else if (p.age == 17)
        b = round_to_int(b * 0.5);

    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    if (p.age < 21 && c.pitching_active) {
        // The first chance shrinks as velocity rises: 15 in 600 at 10, 7 in 600 at 18. Those under
        // 18 get a second draw at a flat 25 in 600 when the first fails, so a call adds at most 1.
        if (rand_1_to_n(600) <= 25 - misc.velocity && misc.velocity < 19)
            misc.velocity = to_byte(misc.velocity + 1);
        else if (p.age < 18 && rand_1_to_n(600) <= 25 && misc.velocity < 19)
            misc.velocity = to_byte(misc.velocity + 1);
    }

    bool changed = false;
    // Points into the same pitch ratings the loop writes, which is why the address comparison
    // below works. It is fetched once, so growth during the loop cannot change which pitch counts
    // as the signature.
    const uint8_t* signature = p.pick_secondary_pitch();
    for (int kind : PITCH_DEVELOPMENT_ORDER) {
        uint8_t& x = pitch_rating_of(p.internal_pitching_ratings_pitches, kind);
        if (x == 0)
            continue;
        // Growth may overshoot the potential by 5, but the ceiling must fit a byte: a potential of
        // 254 gives 255, not 259.
        const int32_t ceiling = std::min(pitch_rating_of(p.true_potential_pitches, kind) + 5, 255);
        if (x < ceiling) {
            int64_t n = c.accelerated_development ? 12000 : p.age >= 20 ? 32000 : 37000;
            if (&x == signature) {
                // The seed tests run in order, so a development_seed1 of 21, which passes both
                // remainder tests, adds 10000 and not 25000.
                const int32_t d2 = p.development_seed2 % 100;
                if (p.development_seed1 % 4 == 1)
                    n += 10000;
                else if (p.development_seed1 % 5 == 1)
                    n += 25000;
                else if (d2 > 60 || (p.college == 0 && d2 > 30))
                    n = 100000000;  // his signature pitch does not grow by itself
            }
            if (misc.ground_fly > 65)
                n -= 1000;
            if (misc.velocity > 17)
                n -= 1000;
            n = young_scale_terms(n, c);
            const int32_t step = young_step(ceiling, false);
            // For two of the three remainders of seed2 a changeup or circle change gets a doubled
            // threshold and so grows about twice as often.
            const int32_t threshold = is_change_of_pace(kind) && p.seed2 % 3 != 2 ? 2 * b : b;
            // The boost is tried after the normal draw fails and ignores the scale, so it can grow
            // even a signature pitch held back by the huge scale above.
            if (rand_1_to_n(clamp_to_int(n)) < threshold || (from_boost && rand_coin_flip())) {
                x = grown(x, step, ceiling);
                changed = true;
            }
        } else if (x > ceiling + 5 && c.development_performance < 1 && rand_1_to_n(20000) < 4000) {
            // Reached from more than 5 above the ceiling: with a potential of 100 the ceiling is
            // 105, so 111 can drop to 109 and then rests. The odds are about one in five, and just
            // when performance is below 1.
            x = lowered(x, 2);
            changed = true;
        }
    }

    // One row per skill: cap limits the ceiling, the next three are the base scales by development
    // speed and age, and boost_cap is the rating from which a boost no longer helps.
    struct YOUNG_SKILL {
        bool control;
        int32_t cap;
        int32_t accelerated, adult, younger;
        int32_t boost_cap;
    };
    for (const YOUNG_SKILL& skill : {YOUNG_SKILL{true, 200, 15000, 35000, 45000, 180},
                                     YOUNG_SKILL{false, 250, 10000, 30000, 50000, 170}}) {
        const int32_t current = skill.control ? p.internal_pitching_ratings_overall.control
                                              : p.internal_pitching_ratings_overall.movement;
        const int32_t potential =
            skill.control ? p.true_potential_pitching.control : p.true_potential_pitching.movement;
        const int32_t ceiling = std::min(potential + 5, skill.cap);
        auto move = skill.control ? move_control : move_movement;
        if (current < ceiling) {
            int64_t n = young_scale_terms(
                c.accelerated_development ? skill.accelerated : p.age >= 20 ? skill.adult : skill.younger, c);
            // High ratings grow more slowly, after the rate and staff terms are applied. A scale
            // of 30000 becomes 60000 for control above 150 and 120000 above 175; movement goes to
            // 50000 and 70000.
            if (skill.control) {
                if (current > 150)
                    n *= 2;
                if (current > 175)
                    n *= 2;
            } else {
                if (current > 150)
                    n += 20000;
                if (current > 175)
                    n += 20000;
            }
            const int32_t step = young_step(ceiling, true);
            if (rand_1_to_n(clamp_to_int(n)) < b ||
                (from_boost && current < skill.boost_cap && percent_chance(50))) {
                // The test above used the overall rating, but the sides grow separately, so a side
                // already over the ceiling keeps its value while the other catches up.
                uint8_t& l = skill.control ? p.internal_pitching_ratings_vsl.control
                                           : p.internal_pitching_ratings_vsl.movement;
                uint8_t& v = skill.control ? p.internal_pitching_ratings_vsr.control
                                           : p.internal_pitching_ratings_vsr.movement;
                l = grown(l, step, ceiling);
                v = grown(v, step, ceiling);
                changed = true;
            }
        } else if (current > ceiling + 5 && c.development_performance < 1 && rand_1_to_n(20000) < 4000) {
            move(p, -2, 1, 255);
            changed = true;
        }
    }

    if (rand_1_to_n(100) == 1 && misc.hold < 200)
        misc.hold = to_byte(misc.hold + rand_1_to_n(10));
    drift_ground_fly(misc);
    if (changed)
        refresh_platoon_splits(p);
}

// Holds a mature pitcher near his level: ratings well above target sink, those well below may
// climb, and the rest wander by small steps. Potential erodes where a gap stays open.
void develop_pitching_prime()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    // Both bounds are exclusive: a growth age of 23 and a decline age of 33 give 24 to 32.
    const bool prime_band = c.growth_age < p.age && p.age < c.decline_age && !c.amateur_slowdown;
    const bool poor_season = c.development_performance < 1;
    bool changed = false;

    for (int kind : PITCH_DEVELOPMENT_ORDER) {
        uint8_t& x = pitch_rating_of(p.internal_pitching_ratings_pitches, kind);
        if (x == 0)
            continue;
        uint8_t& t = pitch_rating_of(p.true_potential_pitches, kind);
        int32_t d = 0;
        if (x > t + 5) {
            // Gives -2 or -3.
            d = -1 - rand_1_to_n(2);
        } else if (x < t - 15 && prime_band) {
            d = rand_1_to_n(20) == 1 ? 2 : 0;
            if (is_change_of_pace(kind)) {
                // Gives 1 or 0 with even odds and replaces the one-in-20 chance of 2 drawn above.
                if (p.development_seed1 % 4 == 1)
                    d = 2 - rand_1_to_n(2);
                else if (p.development_seed1 % 5 == 1)
                    d = 0;
            }
            if (!c.pitching_active)
                d = 0;
        } else {
            // Also takes pitches far below potential when the player is outside the prime band.
            // The wander is -1, 0 or 1, with one draw in 30 forced to -1.
            d = rand_1_to_n(3) - 2;
            if (rand_1_to_n(30) == 1)
                d = -1;
        }
        // About two in five chosen moves happen, so a far-below pitch gains 2 in roughly one week
        // in 50.
        if (d != 0 && rand_1_to_n(5000) < 2000) {
            x = to_byte(std::clamp(x + d, 1, 255));
            changed = true;
        }
        // Tests x after its move. Closing the gap from above lowers the potential for good, three
        // times as fast for an inactive pitcher.
        if (t > x + 5 && p.age > c.growth_age && poor_season && rand_1_to_n(20000) < 4000)
            t = lowered(t, c.pitching_active ? 1 : 3);
    }

    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    // The odds fall with velocity, from 7 in 150 at 18 to 2 in 150 at 13, and 12 is the floor.
    if (misc.velocity > 12 && p.age > 34 && rand_1_to_n(150) < misc.velocity - 10)
        misc.velocity = to_byte(misc.velocity - 1);

    {
        // Control is steered by the talent group, whereas the pitches above use true potential;
        // erosion still lands on the true potential.
        const int32_t cur = p.internal_pitching_ratings_overall.control;
        const int32_t talent = p.internal_pitching_ratings_talent.control;
        uint8_t& potential = p.true_potential_pitching.control;
        int32_t d = 0;
        if (cur > talent + 5) {
            d = -1 - rand_1_to_n(2);
        } else if (cur < talent && prime_band) {
            d = rand_1_to_n(15) == 1 ? 2 : 0;
            if (!c.pitching_active)
                d = 0;
        } else {
            d = rand_1_to_n(5) - 3;
            if (rand_1_to_n(5) == 1)
                d = 1;
        }
        if (d != 0 && rand_1_to_n(5000) < 2000) {
            move_control(p, d, 1, 255);
            changed = true;
        }
        // Uses the gap from before this week's move. Unlike pitches and movement, control
        // potential erodes after good seasons too.
        if (talent > cur + 5 && p.age > c.growth_age) {
            if (rand_1_to_n(5000) < 4000)
                potential = lowered(potential, c.pitching_active ? 2 : 4);
        } else if (rand_1_to_n(5000) < 200 && p.seed2 % 10 < 6 && potential < 180) {
            // A settled pitcher can still sharpen his control a little.
            potential = to_byte(potential + 1);
            uint8_t& l = p.internal_pitching_ratings_vsl.control;
            if (l < 180)
                l = to_byte(l + 1);
            if (l < 180)
                p.internal_pitching_ratings_vsr.control = to_byte(p.internal_pitching_ratings_vsr.control + 1);
            changed = true;
        }
    }

    {
        const int32_t cur = p.internal_pitching_ratings_overall.movement;
        const int32_t talent = p.internal_pitching_ratings_talent.movement;
        int32_t d = 0;
        if (cur > talent + 5) {
            d = -1 - rand_1_to_n(2);
        } else if (cur < talent - 15 && prime_band) {
            d = rand_1_to_n(20) == 1 ? 2 : 0;
            if (!c.pitching_active)
                d = 0;
        } else {
            // Half the weeks start with no move at all, then one week in 20 overrides that with a
            // loss of 1.
            if (percent_chance(50))
                d = rand_1_to_n(3) - 2;
            if (rand_1_to_n(20) == 1)
                d = -1;
        }
        if (d != 0 && rand_1_to_n(5000) < 2000) {
            move_movement(p, d, 1, 255);
            changed = true;
        }
        if (talent > cur + 5 && p.age > c.growth_age && poor_season && rand_1_to_n(15000) < 4000)
            p.true_potential_pitching.movement =
                lowered(p.true_potential_pitching.movement, c.pitching_active ? 1 : 3);
    }

    if (c.pitching_active) {
        drift_ground_fly(misc);
        // Steps of 1 or 2 inside these bounds keep stamina between 1 and 199 for values that start
        // there.
        if (rand_1_to_n(20) == 1) {
            if (percent_chance(50) && misc.stamina < 198)
                misc.stamina = to_byte(misc.stamina + rand_1_to_n(2));
            else if (misc.stamina > 2)
                misc.stamina = to_byte(misc.stamina - rand_1_to_n(2));
        }
    }
    if (changed)
        refresh_platoon_splits(p);
}

// Wears ratings down in proportion to their size. The skip test below depends on age and the two
// seeds alone, so its answer holds until one of them changes; it adds in 64 bits to avoid
// overflow.
void develop_pitching_decline()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    const int32_t b = speed_threshold(settings().pitcher_aging_speed, 1000.0);
    // Some pitchers are spared a whole week of decline, a different week as
    // they age.
    if ((static_cast<int64_t>(p.seed2) + p.age + p.seed1) % 19 == 1)
        return;

    const int64_t q = c.coaching_quality;
    const int64_t perf = 10LL * c.development_performance;
    const int64_t doctor = 2LL * c.doctor_quality;
    const int64_t rate = 60LL * c.decline_rate;
    // A larger n means slower decline. Coaching 100, performance 2, doctor 50 and rate 5 give 100
    // + 20 + 100 - 300 = -80, so 14000 becomes 13600. The terms are 64-bit so that extreme inputs
    // reach the clamp without overflowing.
    const int32_t n = clamp_to_int((c.accelerated_development ? 9000 : 14000) + 5 * (q + perf + doctor - rate));
    const LEAGUE* league = c.development_league;
    PITCHING_MISC_RATINGS& misc = p.internal_pitching_ratings_misc;
    bool changed = false;

    for (int kind : PITCH_DEVELOPMENT_ORDER) {
        uint8_t& x = pitch_rating_of(p.internal_pitching_ratings_pitches, kind);
        if (x <= 2)
            continue;
        // A pitch at 110 loses 5, or 4 or 6 on half the draws; one at 30 rounds to 1 and is raised
        // to a fixed 2.
        int32_t step = round_to_int(x / 22.0);
        if (step < 2)
            step = 2;
        else if (percent_chance(50))
            step += rand_coin_flip() ? 1 : -1;
        // Stuff far below the league's keeps its pitches; only stamina wears.
        if (league != nullptr && p.internal_pitching_ratings_overall.stuff < league->avg_rating_stuff / 3)
            step = 0;
        if (rand_1_to_n(n) < b) {
            // Tested for each pitch whose decline draw hits, so a wider repertoire tires sooner.
            // With work ethic 100 and stamina 150 the odds are 149 in 1500; the last loss is from
            // 31 to 29.
            if (rand_1_to_n((p.personality_work_ethic + 50) * 10) < misc.stamina && misc.stamina > 30)
                misc.stamina = to_byte(misc.stamina - 2);
            if (step > 0) {
                x = lowered(x, step);
                changed = true;
            }
        }
    }

    // Each year past the decline age takes 1 off the bound: velocity 15 at 38 with a decline age
    // of 33 gives 11, a 10 in 100 chance.
    if (rand_1_to_n(100) < misc.velocity + c.decline_age - p.age + 1 && misc.velocity > 5)
        misc.velocity = to_byte(misc.velocity - 1);

    const int32_t control = p.internal_pitching_ratings_overall.control;
    const int32_t control_talent = p.internal_pitching_ratings_talent.control;
    // Entering this branch replaces the week's control loss, even when the gain draw misses. With
    // a talent of 105, control 100 qualifies and 101 does not.
    if (p.seed2 % 10 < 7 && control <= control_talent - 5 && control > 2) {
        // A pitcher short of his control talent may still gain some.
        const int32_t scale = clamp_to_int((c.accelerated_development ? 35000 : 85000) + 5 * q);
        if (rand_1_to_n(scale) < b) {
            // Talent rises along with the sides, so a gain does not by itself close the gap that
            // allows the next one.
            for (uint8_t* value : {&p.internal_pitching_ratings_vsl.control, &p.internal_pitching_ratings_vsr.control,
                                   &p.internal_pitching_ratings_talent.control})
                *value = grown(*value, 2, 180);
            changed = true;
        }
    } else if (control > 2) {
        // A pitcher more than 10 short of talent gets here when seed2 fails the test above, and
        // the smaller base makes his loss more frequent.
        const int32_t base = control < control_talent - 10 ? 5000 : c.accelerated_development ? 10000 : 20000;
        const int32_t scale = clamp_to_int(base + 5 * (q + perf - rate));
        int32_t step = round_to_int(control / 20.0);
        if (step < 2)
            step = 2;
        else if (percent_chance(50))
            step += percent_chance(50) ? 1 : -1;
        if (rand_1_to_n(scale) < b) {
            move_control(p, -step, 1, 255);
            changed = true;
        }
    }

    const int32_t movement = p.internal_pitching_ratings_overall.movement;
    if (movement > 2) {
        int32_t step = round_to_int(movement / 20.0);
        // Halving comes before the minimum, so 60 gives 3, then 1, then 2.
        if (percent_chance(50))
            step /= 2;
        if (step < 2)
            step = 2;
        else if (percent_chance(50))
            step += percent_chance(50) ? 1 : -1;
        // Integer division can bring the step to 0, as with 2 / 3, which spares a weak pitcher
        // that week; the step > 0 test below relies on it.
        if (league != nullptr && movement < league->avg_rating_movement / 2 && rand_1_to_n(3) != 1)
            step /= 3;
        if (rand_1_to_n(n) < b && step > 0) {
            move_movement(p, -step, 1, 255);
            changed = true;
        }
    }

    // The extra one-in-five refusal falls through to the decrease, so inside the band about 40
    // percent of these moves go up and 60 percent down.
    if (rand_1_to_n(15) == 1) {
        if (percent_chance(50) && misc.ground_fly < 75 && rand_1_to_n(5) != 1)
            misc.ground_fly = to_byte(misc.ground_fly + rand_1_to_n(2));
        else if (misc.ground_fly > 35)
            misc.ground_fly = to_byte(misc.ground_fly - rand_1_to_n(2));
    }
    if (changed)
        refresh_platoon_splits(p);
}
