/*
 * Moves a hitter's ratings by small random steps, with one routine each for the growing years, the
 * prime and the decline. All three take the player and the staff and age settings from the shared
 * development_context, which must be filled before the call; without a player they do nothing.
 * They judge a rating by its overall value but write the vs-left and vs-right values, then call
 * refresh_platoon_splits once if something moved. The chance of a step is a roll from 1 to n
 * falling below a threshold, so a larger n means slower change. Growth and decline end with a
 * fielding pass.
 */
#include "model/creation/batting_development.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// These values index the scale tables below, so the order here and the row order must change
// together. STRIKEOUTS must also stay last, because the growth loop alters its threshold on
// reaching it and does not change it back.
enum BATTING_RATING { BABIP, GAP, POWER, EYE, STRIKEOUTS, RATING_COUNT };

// Falls back to default settings when there is no database or no world, so callers always get a
// usable reference.
const WORLD_SETTINGS& settings()
{
    static const WORLD_SETTINGS defaults;
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->settings : defaults;
}

int32_t round_to_int(double value)
{
    // Only NaN differs from itself; it becomes 0. The clamp below then keeps the value inside the
    // int32_t range, since converting a double beyond it is undefined.
    if (!(value == value))
        return 0;
    return static_cast<int32_t>(std::round(std::clamp(value, -2e9, 2e9)));
}

// A world speed as a threshold out of its scale; an absurd speed (negative,
// not a number, huge) is kept within 0..1000 times the base.
int32_t speed_threshold(double speed, double base)
{
    // Written as a negation so that NaN is caught along with zero and negatives. A threshold of 0
    // stops all change, because rolls start at 1 and cannot fall below it.
    if (!(speed > 0.0))
        return 0;
    return round_to_int(std::min(speed, 1000.0) * base);
}

// The four copies of one batting rating the routines read and move.
struct RATING_VIEW {
    int32_t current;    // internal overall
    int32_t talent;     // internal talent
    int32_t potential;  // true potential
};

int32_t get(const BATTING_RATINGS& group, int rating)
{
    switch (rating) {
    case BABIP: return group.babip;
    case GAP: return group.gap;
    case POWER: return group.power;
    case EYE: return group.eye;
    default: return group.strikeouts;
    }
}

// Clamps to the width of each field before narrowing, so 260 is stored as 255 and does not wrap to
// 4. Power is the one field with a signed 16-bit range.
void set(BATTING_RATINGS& group, int rating, int32_t value)
{
    switch (rating) {
    case BABIP: group.babip = static_cast<uint8_t>(std::clamp(value, 0, 255)); break;
    case GAP: group.gap = static_cast<uint8_t>(std::clamp(value, 0, 255)); break;
    case POWER: group.power = static_cast<int16_t>(std::clamp(value, -32768, 32767)); break;
    case EYE: group.eye = static_cast<uint8_t>(std::clamp(value, 0, 255)); break;
    default: group.strikeouts = static_cast<uint8_t>(std::clamp(value, 0, 255)); break;
    }
}

// Copies the values as they stand, so writes made later in the same pass do not show in the view.
RATING_VIEW view(const PLAYER& p, int rating)
{
    return {get(p.internal_batting_ratings_overall, rating), get(p.internal_batting_ratings_talent, rating),
            get(p.true_potential_batting, rating)};
}

// Moves the vs-left and vs-right values by the same step, each kept within
// low..high.
void move_splits(PLAYER& p, int rating, int32_t step, int32_t low, int32_t high)
{
    set(p.internal_batting_ratings_vsl, rating, std::clamp(get(p.internal_batting_ratings_vsl, rating) + step, low, high));
    set(p.internal_batting_ratings_vsr, rating, std::clamp(get(p.internal_batting_ratings_vsr, rating) + step, low, high));
}

// Lowers both splits by the step with a floor of 1: a 4 losing 6 becomes 1. Unlike move_splits it
// sets no upper limit.
void lose(PLAYER& p, int rating, int32_t step)
{
    for (BATTING_RATINGS* group : {&p.internal_batting_ratings_vsl, &p.internal_batting_ratings_vsr}) {
        const int32_t value = get(*group, rating);
        set(*group, rating, value - step < 1 ? 1 : value - step);
    }
}

// ---- Fielding.

uint8_t capped_gain(uint8_t value, int32_t step)
{
    // The sum is formed as an int, so it cannot wrap before the cap of 200 is applied. A value
    // already above 200 comes back as 200.
    return static_cast<uint8_t>(std::min(value + step, 200));
}

uint8_t floored_loss(uint8_t value, int32_t step)
{
    return static_cast<uint8_t>(std::max(value - step, 1));
}

// Usually 1 or 2, with a 1 in 100 chance of 10 and a 1 in 1000 chance of the caller's big step.
// The rarest case is tested last and so wins over the others.
int32_t fielding_step(int32_t big)
{
    int32_t step = rand_1_to_n(2);
    if (rand_1_to_n(100) == 1)
        step = 10;
    if (rand_1_to_n(1000) == 1)
        step = big;
    return step;
}

void grow_fielding(PLAYER& p, int32_t fielding_coaching)
{
    if (p.position < 2)
        return;
    // With a coaching value of 100 the rolls 1 to 199 of 10000 pass, just under 2 percent. One
    // pass then raises all ratings of the player's position group.
    if (rand_1_to_n(10000) >= fielding_coaching + 100)
        return;
    FIELDING_RATINGS& f = p.internal_fielding_ratings;
    if (p.position == 2) {
        f.catcher_arm = capped_gain(f.catcher_arm, rand_1_to_n(2));
        f.catcher_ability = capped_gain(f.catcher_ability, fielding_step(50));
    } else if (p.position <= 6) {
        f.infield_arm = capped_gain(f.infield_arm, rand_1_to_n(2));
        f.infield_range = capped_gain(f.infield_range, fielding_step(20));
        f.infield_error = capped_gain(f.infield_error, fielding_step(50));
        f.turn_doubleplay = capped_gain(f.turn_doubleplay, fielding_step(50));
    } else {
        f.outfield_arm = capped_gain(f.outfield_arm, rand_1_to_n(2));
        f.outfield_range = capped_gain(f.outfield_range, fielding_step(20));
        f.outfield_error = capped_gain(f.outfield_error, fielding_step(50));
    }
}

void lose_fielding(PLAYER& p, int32_t fielding_coaching)
{
    if (p.position < 2)
        return;
    // Here better coaching lowers the chance: a value of 100 lets the rolls 1 to 899 of 5000
    // through, about 18 percent, and from 999 up no roll passes.
    if (rand_1_to_n(5000) >= 1000 - fielding_coaching)
        return;
    FIELDING_RATINGS& f = p.internal_fielding_ratings;
    if (p.position == 2) {
        // A catcher loses the same amount from both ratings, while the other groups roll for each
        // rating separately.
        const int32_t loss = rand_1_to_n(5);
        f.catcher_arm = floored_loss(f.catcher_arm, loss);
        f.catcher_ability = floored_loss(f.catcher_ability, loss);
    } else if (p.position <= 6) {
        f.infield_arm = floored_loss(f.infield_arm, rand_1_to_n(5));
        f.infield_range = floored_loss(f.infield_range, rand_1_to_n(5));
        f.infield_error = floored_loss(f.infield_error, rand_1_to_n(5));
        f.turn_doubleplay = floored_loss(f.turn_doubleplay, rand_1_to_n(5));
    } else {
        f.outfield_arm = floored_loss(f.outfield_arm, rand_1_to_n(5));
        f.outfield_range = floored_loss(f.outfield_range, rand_1_to_n(5));
        f.outfield_error = floored_loss(f.outfield_error, rand_1_to_n(5));
    }
}

// ---- Young band.

struct YOUNG_SCALE {
    // Base roll ranges for one rating. Accelerated development takes the first whatever the age;
    // otherwise age 20 divides the other two.
    int32_t accelerated, adult, younger;
    int32_t double_above1, double_above2;  // 0: no such doubling
    int32_t second_factor;
    int32_t boost_cap;  // 0: none
};

constexpr YOUNG_SCALE young_scales[RATING_COUNT] = {
    {7500, 27500, 42500, 160, 175, 2, 180},   // babip
    {7500, 27500, 47500, 150, 175, 3, 170},   // gap
    {10000, 30000, 50000, 160, 180, 2, 180},  // power
    {15000, 35000, 55000, 0, 0, 1, 0},        // eye
    {12000, 32000, 52000, 0, 0, 1, 0},        // strikeouts
};

// Builds the n of the growth roll from the base range, making growth rarer for ratings that are
// already high and likelier with a good growth rate, coaching and performance.
int32_t young_chance_scale(const PLAYER& p, const DEVELOPMENT_CONTEXT& c, int rating, int32_t current)
{
    const YOUNG_SCALE& t = young_scales[rating];
    int64_t n = c.accelerated_development ? t.accelerated : p.age >= 20 ? t.adult : t.younger;
    const int32_t g = c.growth_rate;
    // Both steps can apply. A gap rating of 180 is above 150 and 175, so n grows by 2 * 3 = 6
    // times.
    auto doublings = [&] {
        if (t.double_above1 > 0 && current > t.double_above1)
            n *= 2;
        if (t.double_above2 > 0 && current > t.double_above2)
            n *= t.second_factor;
    };
    if (rating == POWER) {
        // Makes early power rarer for most seeds: at age 18 this adds 6 * 2500 = 15000 to n.
        if (p.age <= 23 && p.seed1 % 11 != 1)
            n += static_cast<int64_t>(24 - p.age) * 2500;
        // Power is scaled before the growth and coaching deductions, the other ratings after them.
        // The deductions therefore count once for power, but are multiplied along with the base
        // for the rest.
        doublings();
    }
    // Each growth point takes off 300, and each point above 7 another 200, so a rate of 10 removes
    // 3600.
    n -= 300LL * g;
    if (g > 7)
        n -= 200LL * (g - 7);
    // The floor applies before coaching and performance are taken off, so those two can still
    // bring n below 2000.
    n = std::max<int64_t>(n, 2000);
    n -= 3LL * c.coaching_quality + 50LL * c.development_performance;
    if (rating != POWER)
        doublings();
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

}  // namespace

// Growth works towards the true potential, not the talent rating. With from_boost set, a rating
// that fails its roll may still grow on a coin flip.
void develop_batting_young(bool from_boost)
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    // Under the slowdown four calls in five end here, before the fielding pass as well.
    if (c.amateur_slowdown && rand_1_to_n(5) != 1)
        return;
    int32_t b = speed_threshold(settings().batter_development_speed, 570.0);
    if (p.age <= 22)
        b = round_to_int(b * 1.5);

    bool changed = false;
    for (int rating = BABIP; rating < RATING_COUNT; ++rating) {
        // At speed 1 a player of 22 or younger has 570 * 1.5 = 855 so far, and 713 for strikeouts.
        // An older player gets 15 percent more instead.
        if (rating == STRIKEOUTS)
            b = p.age <= 22 ? round_to_int(b / 1.2) : round_to_int(b * 1.15);
        const RATING_VIEW r = view(p, rating);
        const int32_t ceiling = std::min(r.potential + 5, 255);
        if (r.current < ceiling) {
            const int32_t n = young_chance_scale(p, c, rating, r.current);
            // A potential of 95 gives a ceiling of 100 and a step of 5, which then becomes 4 or 6
            // about half the time.
            int32_t step = round_to_int(ceiling / 20.0);
            // The doubling is allowed only while the doubled step still ends short of the ceiling.
            if (rating == EYE && p.age > 23 && r.current + 2 * step < ceiling && rand_1_to_n(3) == 1)
                step *= 2;
            if (step < 1)
                step = 1;
            else if (percent_chance(50))
                step += rand_coin_flip() ? 1 : -1;
            const int32_t x = rand_1_to_n(n);
            bool grows = x < b;
            if (!grows && from_boost) {
                // A cap of 0 means the boost has no upper limit, as for eye and strikeouts.
                const int32_t cap = young_scales[rating].boost_cap;
                grows = (cap == 0 || r.current < cap) && rand_coin_flip();
            }
            if (grows) {
                // Each split is held to the ceiling on its own, since one may stand well above the
                // overall value that passed the test.
                for (BATTING_RATINGS* group : {&p.internal_batting_ratings_vsl, &p.internal_batting_ratings_vsr})
                    set(*group, rating, std::min(get(*group, rating) + step, ceiling));
                changed = true;
            }
        } else if (r.current > ceiling + 5 && c.development_performance < 1) {
            // Reached only when the rating is more than 5 over the ceiling; the band between is
            // left alone. About 21 percent of these rolls cost 2 points.
            if (rand_1_to_n(20000) < 4200) {
                lose(p, rating, 2);
                changed = true;
            }
        }
    }
    if (changed)
        refresh_platoon_splits(p);
    grow_fielding(p, c.fielding_coaching);
}

namespace {

struct PRIME_ROW {
    // The true potential can erode only while talent exceeds the current rating by more than k.
    // Inactive batters lose the larger amount.
    int32_t k;
    int32_t erosion_active, erosion_inactive;
    int32_t scale;
};

constexpr PRIME_ROW prime_rows[RATING_COUNT] = {
    {2, 2, 4, 30000},  // babip
    {5, 1, 3, 20000},  // gap
    {5, 2, 4, 30000},  // power
    {5, 2, 4, 40000},  // eye
    {5, 2, 4, 40000},  // strikeouts
};

int32_t far_below_gain(int rating)
{
    switch (rating) {
    case BABIP: return rand_1_to_n(30) == 1 ? 1 : 0;
    case GAP: return rand_1_to_n(20) == 1 ? 2 : 0;
    case POWER: return 0;
    case EYE: return rand_1_to_n(15) == 1 ? 1 : 0;
    default: return rand_1_to_n(20) == 1 ? 2 : 0;
    }
}

// Small weekly noise around the present level, with a downward pull for older players. The seed
// tests are fixed per player, so some are spared that pull and others meet it at a lower rating.
int32_t normal_drift(const PLAYER& p, int rating, int32_t current)
{
    int32_t d = 0;
    switch (rating) {
    case BABIP:
        d = rand_1_to_n(5) - 3;
        if (rand_1_to_n(20) == 1 && (p.age > 28 || p.seed1 % 4 == 3))
            d -= 1;
        break;
    case GAP:
        d = rand_1_to_n(3) - 2;
        // The rating limit is 130, 140 or 150 depending on the seed. At age 35 the roll then
        // forces a loss in 5 of 20 cases.
        if (p.age > 30 && p.development_seed1 % 8 != 1 && current > 10 * (15 - p.seed1 % 3) &&
            rand_1_to_n(20) <= p.age - 30)
            d = -1;
        break;
    case POWER:
        if (percent_chance(50))
            d = rand_1_to_n(3) - 2;
        if (p.age > 32 && p.development_seed2 % 8 != 1 && current > 10 * (16 - p.seed2 % 3) &&
            rand_1_to_n(15) < p.age - 30)
            d = -1;
        break;
    case EYE:
        d = rand_1_to_n(5) - 3;
        // One roll in five is a sure gain of 1, which outweighs the trimming of the 2s below and
        // tilts eye slightly upwards.
        if (rand_1_to_n(5) == 1)
            d = 1;
        else if (d > 1 && percent_chance(50))
            d -= 1;
        break;
    default:
        d = rand_1_to_n(3) - 2;
        break;
    }
    return d;
}

}  // namespace

// Pulls ratings back towards talent when they stray and otherwise lets them drift. Apart from that
// it can wear down the true potential of a player who stays below his talent.
void develop_batting_prime()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    bool changed = false;
    for (int rating = BABIP; rating < RATING_COUNT; ++rating) {
        const RATING_VIEW r = view(p, rating);
        int32_t d = 0;
        if (r.current > r.talent + 5) {
            d = -1 - rand_1_to_n(2);
        } else if (r.current < r.talent - 10 && c.growth_age < p.age && p.age < c.decline_age && !c.amateur_slowdown) {
            d = far_below_gain(rating);
            // The gain is rolled first and then dropped, so an inactive batter uses the same
            // number of draws here as an active one.
            if (!c.batting_active)
                d = 0;
        } else {
            d = normal_drift(p, rating, r.current);
        }
        // Only about 40 percent of nonzero moves are carried out; the roll is skipped when there
        // is nothing to move.
        if (d != 0 && rand_1_to_n(5000) < 2000) {
            move_splits(p, rating, d, 1, 255);
            changed = true;
        }
        const PRIME_ROW& row = prime_rows[rating];
        if (r.talent > r.current + row.k && p.age > c.growth_age && c.development_performance < 1 &&
            rand_1_to_n(row.scale) < 4000) {
            const int32_t e = c.batting_active ? row.erosion_active : row.erosion_inactive;
            set(p.true_potential_batting, rating, std::max(r.potential - e, 1));
        }
        // Reads the potential afresh because the erosion above may just have lowered it. The test
        // keeps the raised value at 199 or less.
        if (rating == EYE && p.age > c.growth_age && rand_1_to_n(70000) < 2000 &&
            p.true_potential_batting.eye + 2 < 200)
            p.true_potential_batting.eye = static_cast<uint8_t>(p.true_potential_batting.eye + 2);
    }
    if (changed)
        refresh_platoon_splits(p);
}

namespace {

struct DECLINE_ROW {
    int32_t accelerated, otherwise;
    int32_t w;
    int32_t divisor;
    int32_t aging;  // 0: no aging factor
};

constexpr DECLINE_ROW decline_rows[RATING_COUNT] = {
    {25000, 30000, 60, 40, 20},  // babip
    {16000, 21000, 60, 20, 0},   // gap
    {10000, 17500, 80, 20, 10},  // power
    {12000, 19500, 60, 20, 10},  // eye (no doctor term)
    {9500, 14500, 80, 20, 10},   // strikeouts
};

// Good coaching, performance and doctors widen the range and make a loss rarer; the decline rate
// narrows it. For babip without acceleration, coaching and doctor at 100, performance 0 and a rate
// of 10 give 30000 + 5 * (100 + 200 - 600) = 28500.
int32_t loss_scale(const DEVELOPMENT_CONTEXT& c, int rating)
{
    const DECLINE_ROW& row = decline_rows[rating];
    const int64_t doctor = rating == EYE ? 0 : 2LL * c.doctor_quality;
    const int64_t n = (c.accelerated_development ? row.accelerated : row.otherwise) +
                      5 * (static_cast<int64_t>(c.coaching_quality) + 10LL * c.development_performance + doctor -
                           static_cast<int64_t>(row.w) * c.decline_rate);
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

int32_t aged_step(int32_t step, const PLAYER& p, const DEVELOPMENT_CONTEXT& c, int32_t aging)
{
    // Testing aging first avoids a division by zero for the row without a factor. Five years past
    // the decline age with a factor of 10, a step of 6 becomes 9.
    if (aging > 0 && p.age > c.decline_age)
        return round_to_int((static_cast<double>(p.age - c.decline_age) / aging + 1.0) * step);
    return step;
}

}  // namespace

void develop_batting_decline()
{
    const DEVELOPMENT_CONTEXT& c = development_context;
    PLAYER* player = c.development_player;
    if (player == nullptr)
        return;
    PLAYER& p = *player;
    const int32_t b = speed_threshold(settings().batter_aging_speed, 800.0);
    // Some players are spared a whole week of decline, a different week as
    // they age.
    if ((static_cast<int64_t>(p.seed2) + p.seed1 + p.age) % 17 == 1)
        return;

    bool changed = false;
    // Eye is left out because a player's intelligence decides whether it falls or may even rise;
    // it is handled after the loop.
    for (int rating : {BABIP, GAP, POWER, STRIKEOUTS}) {
        const int32_t current = get(p.internal_batting_ratings_overall, rating);
        if (current <= 2)
            continue;
        const DECLINE_ROW& row = decline_rows[rating];
        int32_t step = aged_step(round_to_int(static_cast<double>(current) / row.divisor), p, c, row.aging);
        // The least step is 2, but a larger or equal one may still shift by 1, so a computed 2 can
        // end as 1 or 3.
        if (step < 2)
            step = 2;
        else if (rand_coin_flip())
            step += rand_coin_flip() ? 1 : -1;
        if (rand_1_to_n(loss_scale(c, rating)) < b) {
            lose(p, rating, step);
            changed = true;
        }
    }

    const int32_t eye = p.internal_batting_ratings_overall.eye;
    // The remainder is at most 199, so an intelligence of 199 or more keeps a player off the
    // losing side altogether. The seed does not change here, so the side depends on the player and
    // not on the week.
    if (p.seed2 % 200 > p.personality_intelligence) {
        if (eye > 20) {
            const int32_t step = std::max(aged_step(round_to_int(eye / 20.0), p, c, 10), 2);
            if (rand_1_to_n(loss_scale(c, EYE)) < b) {
                lose(p, EYE, step);
                changed = true;
            }
        }
    } else if (eye < 200 && c.accelerated_development) {
        // A smart player may still sharpen his eye.
        int32_t n = 20 * (1000 - p.personality_intelligence);
        // With an intelligence of 100, n starts at 18000, doubles to 36000 above 130 and reaches
        // 72000 above 160.
        if (eye > 130)
            n *= 2;
        if (eye > 160)
            n *= 2;
        int32_t step = 2;
        if (rand_coin_flip())
            step = rand_coin_flip() ? 3 : 1;
        // For these seeds the steps 1, 2 and 3 become -1, 0 and 1, so the gain on average
        // disappears.
        if (p.seed2 % 3 == 1)
            step -= 2;
        if (rand_1_to_n(n) < b) {
            move_splits(p, EYE, step, 1, 200);
            changed = true;
        }
    }
    if (changed)
        refresh_platoon_splits(p);
    // Runs whether or not a batting rating fell, but not in a spared week, which returns before
    // this point.
    lose_fielding(p, c.fielding_coaching);
}
