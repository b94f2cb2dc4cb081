#include "model/player/pitch_repertoire.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>

#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"


namespace {

constexpr uint8_t PITCH_RATINGS::*KIND_FIELDS[PITCH_KINDS + 1] = {
    nullptr,
    &PITCH_RATINGS::fastball,
    &PITCH_RATINGS::slider,
    &PITCH_RATINGS::curveball,
    &PITCH_RATINGS::screwball,
    &PITCH_RATINGS::forkball,
    &PITCH_RATINGS::changeup,
    &PITCH_RATINGS::sinker,
    &PITCH_RATINGS::splitter,
    &PITCH_RATINGS::knuckleball,
    &PITCH_RATINGS::cutter,
    &PITCH_RATINGS::circlechange,
    &PITCH_RATINGS::knucklecurve,
};

// The order in which a block's pitches enter the pitch list (not the kind
// order): equal ratings keep it after sorting.
constexpr int32_t LIST_ORDER[PITCH_KINDS] = {
    PITCH_FASTBALL, PITCH_SLIDER, PITCH_CURVEBALL, PITCH_CHANGEUP,     PITCH_SINKER,       PITCH_SPLITTER,
    PITCH_FORKBALL, PITCH_CUTTER, PITCH_SCREWBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE, PITCH_KNUCKLEBALL,
};

// By kind: the share of the pitch's own rating in its blend with ten times
// the velocity; the rest is velocity.
constexpr double RATING_SHARE[PITCH_KINDS + 1] = {
    0.0,
    0.4,  // fastball
    0.7,  // slider
    0.8,  // curveball
    0.8,  // screwball
    0.8,  // forkball
    1.0,  // changeup
    0.5,  // sinker
    0.6,  // splitter
    1.0,  // knuckleball
    0.5,  // cutter
    1.0,  // circle change
    0.8,  // knucklecurve
};

// By kind: fastball 3; slider, sinker, cutter 2; splitter 1.
constexpr int32_t PITCH_CLASS[PITCH_KINDS + 1] = {0, 3, 2, 0, 0, 0, 0, 2, 1, 0, 2, 0, 0};

constexpr const char* PITCH_NAMES[PITCH_KINDS + 1] = {
    "",          "fastball",    "slider", "curveball", "screwball",     "forkball",    "change up",
    "sinker",    "splitter",    "knuckleball",         "cutter",        "circle change", "knucklecurve",
};

constexpr double STARTER_RANK_WEIGHTS[] = {1.0, 0.8, 0.4, 0.2, 0.15};
constexpr double RELIEVER_RANK_WEIGHTS[] = {1.0, 0.9, 0.1, 0.1};
constexpr int32_t RELIEVER_PITCHES = 4;

struct PITCH_LIST_ENTRY {
    int32_t kind = PITCH_NONE;
    double rating = -1.0;
    double weight = 0.0;
    double scale = 0.0;
    int32_t pitch_class = 0;
};

// Local to every call: nothing is shared between calls.
struct PITCH_LIST {
    PITCH_LIST_ENTRY entries[PITCH_KINDS];
    int32_t count = 0;

    void add(int32_t kind, double rating)
    {
        PITCH_LIST_ENTRY& e = entries[count++];
        e.kind = kind;
        e.rating = rating;
        e.pitch_class = PITCH_CLASS[kind];
    }
};

void fill_pitch_list(PITCH_LIST& list, const PITCH_RATINGS& block)
{
    for (int32_t kind : LIST_ORDER) {
        const uint8_t rating = block.*KIND_FIELDS[kind];
        if (rating != 0)
            list.add(kind, rating);
    }
}

// Best first (the pitch entries' list comparator); a stable insertion sort
// of a dozen entries at most keeps equal ratings in list order.
void sort_pitch_list(PITCH_LIST& list)
{
    for (int32_t i = 1; i < list.count; ++i) {
        const PITCH_LIST_ENTRY e = list.entries[i];
        int32_t j = i;
        for (; j > 0 && compare_by_field<&PITCH_LIST_ENTRY::rating>(&list.entries[j - 1], &e, nullptr) > 0; --j)
            list.entries[j] = list.entries[j - 1];
        list.entries[j] = e;
    }
}

double boosted_rating(double r)
{
    if (r > 200)
        return r + (r - 200) * 2.5 + 50;
    if (r > 180)
        return r + (r - 180) * 1.5 + 20;
    if (r > 160)
        return r + (r - 160);
    return r;
}

bool is_odd(int64_t x)
{
    return x % 2 != 0;
}

// The kinds a generated repertoire holds, in kind order.
struct CHOSEN_KINDS {
    bool kinds[PITCH_KINDS + 1] = {};

    bool has(int32_t kind) const { return kinds[kind]; }
    void add(int32_t kind) { kinds[kind] = true; }
};

void fill_repertoire_list(PITCH_LIST& list, const CHOSEN_KINDS& chosen)
{
    for (int32_t kind : LIST_ORDER)
        if (chosen.has(kind))
            list.add(kind, 0.0);
}

// The first pitch not yet thrown whose condition holds; the last one is
// taken even when thrown, so a repertoire may hold fewer pitches than asked.
struct SEED_OPTION {
    bool holds;
    int32_t kind;
};

template <size_t N>
void add_first_open_pitch(CHOSEN_KINDS& chosen, const SEED_OPTION (&options)[N], int32_t last_kind)
{
    for (const SEED_OPTION& option : options) {
        if (option.holds && !chosen.has(option.kind)) {
            chosen.add(option.kind);
            return;
        }
    }
    chosen.add(last_kind);
}

void add_breaking_pitch_by_seed(CHOSEN_KINDS& chosen, int64_t x, int32_t gf)
{
    const int64_t r = x % 166;
    const SEED_OPTION options[] = {
        {r < gf - 58 || gf > 65, PITCH_SINKER}, {r < 85, PITCH_SLIDER},   {r < 150, PITCH_CURVEBALL},
        {r < 162, PITCH_SPLITTER},              {r < 165, PITCH_KNUCKLECURVE},
    };
    add_first_open_pitch(chosen, options, PITCH_SCREWBALL);
}

void add_offspeed_pitch_by_seed(CHOSEN_KINDS& chosen, int64_t x, int32_t gf)
{
    const int64_t r = x % 156;
    const SEED_OPTION options[] = {
        {r < 20 && gf > 50, PITCH_SPLITTER},
        {r < 150, PITCH_CHANGEUP},
        {r < 153, PITCH_FORKBALL},
    };
    add_first_open_pitch(chosen, options, PITCH_CIRCLECHANGE);
}

void write_repertoire_ratings(const PITCH_LIST& list, PITCH_RATINGS& block, bool& any_below_256)
{
    block = PITCH_RATINGS{};
    any_below_256 = false;
    for (int32_t i = 0; i < list.count; ++i) {
        const PITCH_LIST_ENTRY& e = list.entries[i];
        const int32_t raw = round_to_int(e.scale * e.weight);
        if (raw < 256)
            any_below_256 = true;
        block.*KIND_FIELDS[e.kind] = static_cast<uint8_t>(std::clamp(raw, 1, 255));
    }
}

}  // namespace

uint8_t& pitch_rating_of(PITCH_RATINGS& block, int32_t kind)
{
    return block.*KIND_FIELDS[kind];
}

uint8_t pitch_rating_of(const PITCH_RATINGS& block, int32_t kind)
{
    return block.*KIND_FIELDS[kind];
}

// ---- Stuff -----------------------------------------------------------------------------

namespace {

// A pitch as the stuff reads it: its kind and rating.
struct RATED_PITCH {
    double rating;
    int32_t kind;
};

// Best first, as sort_pitch_list.
void sort_rated_pitches(RATED_PITCH* pitches, int32_t count)
{
    for (int32_t i = 1; i < count; ++i) {
        const RATED_PITCH e = pitches[i];
        int32_t j = i;
        for (; j > 0 && compare_by_field<&RATED_PITCH::rating>(&pitches[j - 1], &e, nullptr) > 0; --j)
            pitches[j] = pitches[j - 1];
        pitches[j] = e;
    }
}

// A pitch's rating blended with ten times the velocity, by its kind's share.
double blended_pitch(int32_t kind, double rating, double ten_v)
{
    const double share = RATING_SHARE[kind];
    return share * boosted_rating(rating) + (1.0 - share) * ten_v;
}

// The blended pitches, best ranked first, each weighed by its rank.
double ranked_pitches_sum(const double* blended, int32_t used, bool as_reliever)
{
    const double role_share = as_reliever ? 0.46 : 0.38;
    double sum = 0.0;
    for (int32_t i = 0; i < used; ++i) {
        const double rank_weight = as_reliever ? RELIEVER_RANK_WEIGHTS[i]
                                   : i < 5     ? STARTER_RANK_WEIGHTS[i]
                                               : 0.1;
        sum += blended[i] * rank_weight * role_share;
    }
    return sum;
}

// What the ranked sum of the pitches used is multiplied by: more pitches
// count more, a low velocity less and a high one more.
double stuff_factor(int32_t used, int32_t v, bool as_reliever, bool knuckleball)
{
    // A knuckleball counts even where a reliever's four best leave it out.
    double c;
    if (used == 0)
        c = 0.0;
    else if (used == 1)
        c = knuckleball ? 1.0 : 0.7;
    else if (used == 2 || as_reliever)
        c = 1.0;
    else
        c = used == 3 ? 1.02 : used == 4 ? 1.04 : used == 5 ? 1.05 : 1.06;
    if (v <= 5 && !knuckleball)
        c -= (6 - v) * 0.1;
    if (v >= 16)
        c += (v - 15) * 0.05;
    return c;
}

int32_t thrown_velocity(int32_t velocity, bool as_reliever)
{
    return velocity + (as_reliever ? 1 : 0);
}

// The stuff of pitches sorted best first, thrown at the velocity.
int32_t sorted_pitches_stuff(const RATED_PITCH* pitches, int32_t count, int32_t velocity, bool as_reliever,
                             bool knuckleball)
{
    const int32_t v = thrown_velocity(velocity, as_reliever);
    const double ten_v = 10.0 * v;
    const int32_t used = as_reliever ? std::min(count, RELIEVER_PITCHES) : count;
    double blended[PITCH_KINDS];
    for (int32_t i = 0; i < used; ++i)
        blended[i] = blended_pitch(pitches[i].kind, pitches[i].rating, ten_v);
    const double sum = ranked_pitches_sum(blended, used, as_reliever);
    return std::clamp(round_to_int(sum * stuff_factor(used, v, as_reliever, knuckleball)), 1, 255);
}

// The rounds in which a generated repertoire's ratings grow together: each
// round adds 0.5 to every pitch's scale (a random repertoire's change up
// stops growing once 0.15 of its scale passes the limit), and the rating is
// the scale times the pitch's weight. The growth ends at the first round
// whose block reaches the target stuff, reaches 255, or has no rating left
// below 256 before clamping; else after the last round.
//
// A round's ratings follow from its number alone, so rounds that cannot end
// the growth are passed over unworked: a rating never falls from one round
// to the next, and the stuff of any block whose ratings are each at most
// those of a later round is at most the stuff of that round's pitches had
// their blends been ranked best first (a rank's weight never exceeds the
// one before it). Where even that bound stays half a point short of the
// target, no round up to the later one can end the growth.
constexpr int32_t GROWTH_ROUNDS = 1000;

struct REPERTOIRE_GROWTH {
    PITCH_LIST& list;
    int32_t growing_rounds[PITCH_KINDS];
    int32_t velocity;
    bool knuckleball = false;

    REPERTOIRE_GROWTH(PITCH_LIST& growing, int32_t block_velocity, bool capped_changeup, int32_t changeup_limit)
        : list(growing), velocity(block_velocity)
    {
        for (int32_t i = 0; i < list.count; ++i) {
            const int32_t kind = list.entries[i].kind;
            knuckleball = knuckleball || kind == PITCH_KNUCKLEBALL;
            growing_rounds[i] = capped_changeup && kind == PITCH_CHANGEUP ? rounds_below(changeup_limit)
                                                                            : GROWTH_ROUNDS;
        }
    }

    // The rounds after which 0.15 of the scale is past the limit.
    static int32_t rounds_below(int32_t limit)
    {
        int32_t j = std::max(0, static_cast<int32_t>(limit / 0.075) - 2);
        while (j < GROWTH_ROUNDS && !(0.5 * j * 0.15 > limit))
            ++j;
        return j;
    }

    double scale_after(int32_t i, int32_t round) const { return 0.5 * std::min(round + 1, growing_rounds[i]); }

    // The round's ratings in list order; false where none is below 256 before
    // clamping.
    bool rate(int32_t round, RATED_PITCH* rated) const
    {
        bool any_below_256 = false;
        for (int32_t i = 0; i < list.count; ++i) {
            const PITCH_LIST_ENTRY& e = list.entries[i];
            const int32_t raw = round_to_int(scale_after(i, round) * e.weight);
            any_below_256 = any_below_256 || raw < 256;
            rated[i] = {double(std::clamp(raw, 1, 255)), e.kind};
        }
        return any_below_256;
    }

    bool ends(int32_t round, double target_stuff) const
    {
        RATED_PITCH rated[PITCH_KINDS];
        const bool any_below_256 = rate(round, rated);
        sort_rated_pitches(rated, list.count);
        const int32_t stuff = sorted_pitches_stuff(rated, list.count, velocity, false, knuckleball);
        return stuff >= target_stuff || stuff == 255 || !any_below_256;
    }

    // True only where no round up to this one can end the growth.
    bool surely_short(int32_t round, double target_stuff) const
    {
        // The stuff a block can end on: the target, or 255 whatever the
        // target; at most 1 every block reaches.
        const double needed = std::min(target_stuff, 255.0);
        RATED_PITCH rated[PITCH_KINDS];
        if (!(needed > 1.0) || !rate(round, rated))
            return false;
        const int32_t v = thrown_velocity(velocity, false);
        double blended[PITCH_KINDS];
        for (int32_t i = 0; i < list.count; ++i)
            blended[i] = blended_pitch(rated[i].kind, rated[i].rating, 10.0 * v);
        // Best first; a dozen values at most, so an insertion sort.
        for (int32_t i = 1; i < list.count; ++i)
            for (int32_t j = i; j > 0 && blended[j - 1] < blended[j]; --j)
                std::swap(blended[j - 1], blended[j]);
        const double bound = ranked_pitches_sum(blended, list.count, false) *
                             stuff_factor(list.count, v, false, knuckleball);
        // The margin covers the rounding of sums taken in another order.
        return bound + 0.5 + 1e-6 < needed;
    }

    // Passing rounds over needs ratings that never fall and a factor that
    // keeps the order of sums.
    bool may_pass_rounds() const
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (!(list.entries[i].weight >= 0.0))
                return false;
        return stuff_factor(list.count, thrown_velocity(velocity, false), false, knuckleball) > 0.0;
    }

    // The round the growth ends on.
    int32_t last_round(double target_stuff) const
    {
        // Halving the rounds not yet known to be short: rounds through
        // `short_through` cannot end the growth.
        int32_t short_through = -1;
        if (may_pass_rounds()) {
            int32_t unknown = GROWTH_ROUNDS;
            while (unknown - short_through > 1) {
                const int32_t mid = short_through + (unknown - short_through) / 2;
                if (surely_short(mid, target_stuff))
                    short_through = mid;
                else
                    unknown = mid;
            }
        }
        for (int32_t round = short_through + 1; round < GROWTH_ROUNDS; ++round)
            if (ends(round, target_stuff))
                return round;
        return GROWTH_ROUNDS - 1;
    }

    void grow(double target_stuff)
    {
        const int32_t last = last_round(target_stuff);
        for (int32_t i = 0; i < list.count; ++i)
            list.entries[i].scale = scale_after(i, last);
    }
};

}  // namespace

int32_t PLAYER::calc_pitch_block_stuff(const PITCH_RATINGS& block, bool as_reliever) const
{
    RATED_PITCH pitches[PITCH_KINDS];
    int32_t count = 0;
    for (int32_t kind : LIST_ORDER) {
        const uint8_t rating = block.*KIND_FIELDS[kind];
        if (rating != 0)
            pitches[count++] = {double(rating), kind};
    }
    sort_rated_pitches(pitches, count);
    return sorted_pitches_stuff(pitches, count, internal_pitching_ratings_misc.velocity, as_reliever,
                                block.knuckleball != 0);
}

int16_t PLAYER::calc_repertoire_stuff() const
{
    // The game reads 0 as no repertoire worked out: it leaves his stuff.
    if (count_pitches(false) == 0)
        return 0;
    return static_cast<int16_t>(calc_pitch_block_stuff(internal_pitching_ratings_pitches, true));
}

// ---- Generation ------------------------------------------------------------------------

void PLAYER::generate_pitch_repertoire(PITCH_RATINGS& block, bool choose_kinds, int32_t for_role,
                                       bool short_repertoire, bool random_kinds, double target_stuff)
{
    // Seeds may come from any file: the derived numbers are worked out in
    // 64 bits so that no sum of them overflows.
    const int64_t g = seed1;
    const int64_t h = seed2;
    const int64_t l = seed3;
    const int64_t y = date_of_birth.year;
    const int32_t gf = internal_pitching_ratings_misc.ground_fly;
    const int64_t t = g + l;
    const int64_t v = h + l;
    const int64_t m = std::llabs(l - y);
    const int64_t u = std::llabs(g - h + l);
    const int64_t w = std::llabs(h - g + l);

    const bool knuckleballer = v % 321 == 1 && !random_kinds;
    if (knuckleballer && choose_kinds)
        internal_pitching_ratings_misc.velocity = static_cast<uint8_t>(h % 3 + 2);

    if (fielding_experience[1] <= 50 && internal_pitching_ratings_misc.stamina <= 10) {
        block = PITCH_RATINGS{};
        block.fastball = 1;
        return;
    }

    const int32_t velocity = internal_pitching_ratings_misc.velocity;
    const int32_t role_used = for_role == 0 ? role : for_role;
    bool use_random = random_kinds;
    PITCH_LIST list;

    if (choose_kinds) {
        const bool starter = role_used == 11;
        const int64_t lp = l % 100;
        int32_t n;
        if (starter)
            n = (random_kinds || knuckleballer || lp < 35) ? 3 : lp < 85 ? 4 : lp < 95 ? 5 : 6;
        else
            n = short_repertoire ? 2 : lp < 40 ? 3 : lp < 55 ? 4 : 2;

        const int32_t draw = random_1_to_n(100);
        const bool cutter_first = velocity >= 15 && (starter ? !short_repertoire && draw <= 2 : draw <= 20);

        CHOSEN_KINDS chosen;
        int32_t primary;
        if (knuckleballer)
            primary = PITCH_KNUCKLEBALL;
        else if (m % 13 < gf - 57 && velocity < 17)
            primary = PITCH_SINKER;
        else if (v % 5 == 1 && velocity < 17 && gf >= 50)
            primary = PITCH_CUTTER;
        else if (cutter_first && rand_coin_flip())
            primary = PITCH_CUTTER;
        else
            primary = PITCH_FASTBALL;
        chosen.add(primary);

        if (n == 2) {
            use_random = false;
            if (primary != PITCH_CUTTER && primary != PITCH_SINKER &&
                (t % 81 < 10 || gf >= 70 || (gf >= 60 && t % 3 == 0))) {
                chosen.add(v % 3 == 2 ? PITCH_SLIDER : PITCH_SPLITTER);
            } else {
                const int64_t f = t % 81;
                if (f < 40)
                    chosen.add(PITCH_CURVEBALL);
                else if (f == 40 || f == 41)
                    chosen.add(v % 8 == 7 ? PITCH_SCREWBALL : is_odd(v) ? PITCH_KNUCKLECURVE : PITCH_FORKBALL);
                else if (f < 55)
                    chosen.add(v % 6 == 0 ? PITCH_CIRCLECHANGE : PITCH_CHANGEUP);
                else
                    chosen.add(PITCH_SLIDER);
            }
        } else if (use_random) {
            int32_t breaking = PITCH_NONE;
            for (int32_t kind : {PITCH_CURVEBALL, PITCH_SLIDER, PITCH_SINKER, PITCH_SPLITTER, PITCH_KNUCKLECURVE}) {
                if (rand_coin_flip()) {
                    breaking = kind;
                    break;
                }
            }
            if (breaking == PITCH_NONE)
                breaking = random_1_to_n(10) == 1 ? PITCH_SCREWBALL : PITCH_FORKBALL;
            chosen.add(breaking);
            if (random_1_to_n(4) > 1)
                chosen.add(PITCH_CHANGEUP);
            else if (!chosen.has(PITCH_CURVEBALL) && random_1_to_n(3) != 1)
                chosen.add(PITCH_CURVEBALL);
            else if (!chosen.has(PITCH_SPLITTER) && random_1_to_n(3) != 1)
                chosen.add(PITCH_SLIDER);
            else
                chosen.add(PITCH_CIRCLECHANGE);
        } else {
            if (primary == PITCH_FASTBALL && std::llabs(y - l + g) % 15 < 2)
                chosen.add(PITCH_CUTTER);
            else
                add_breaking_pitch_by_seed(chosen, t, gf);
            add_offspeed_pitch_by_seed(chosen, v, gf);
            if (n >= 4) {
                if (is_odd(l))
                    add_breaking_pitch_by_seed(chosen, m, gf);
                else
                    add_offspeed_pitch_by_seed(chosen, m, gf);
            }
            if (n >= 5) {
                if (is_odd(l))
                    add_offspeed_pitch_by_seed(chosen, u, gf);
                else
                    add_breaking_pitch_by_seed(chosen, u, gf);
            }
            if (n == 6) {
                if (is_odd(t))
                    add_breaking_pitch_by_seed(chosen, w, gf);
                else
                    add_offspeed_pitch_by_seed(chosen, w, gf);
            }
        }

        // How good each chosen pitch is, from the seeds.
        fill_repertoire_list(list, chosen);
        const int32_t b = list.count;
        const int64_t seeds[PITCH_KINDS] = {
            l, t, v, m, u, w, h, g, std::llabs(h - g), h + m, std::llabs(y - l + g), std::llabs(y - l + h),
        };
        double q;
        bool only_one_primary = false;
        if (cutter_first) {
            q = (t % 15) * 0.01 + 0.2;
        } else if ((velocity >= 10 && l % 22 < 2 * velocity - 20) || knuckleballer) {
            q = (t % 15) * 0.01 + 0.1;
        } else {
            const int64_t el = l % 76;
            if (el < 35 && velocity >= 8) {
                q = (t % 10) * 0.01 - 0.05;
            } else if (el < 55) {
                q = -0.05 - (t % 10) * 0.01;
            } else {
                q = (t % 15) * 0.01 + 0.1;
                only_one_primary = true;
            }
        }
        const double d = q + 1;
        bool weighted[PITCH_KINDS] = {};
        auto weigh_primary = [&](int32_t j) {
            list.entries[j].weight = (seeds[j] % 200) * 0.001 - 0.1 + d;
            weighted[j] = true;
        };
        if (only_one_primary) {
            weigh_primary(static_cast<int32_t>(w % b));
        } else {
            for (int32_t j = 0; j < b; ++j) {
                const int32_t kind = list.entries[j].kind;
                if (kind == PITCH_FASTBALL || kind == PITCH_KNUCKLEBALL || kind == PITCH_CUTTER)
                    weigh_primary(j);
            }
        }
        const bool weak_pitch =
            b >= 3 && (role_used > 11 || (h % (10 * b) <= 24 && !(short_repertoire && b == 3)));
        for (int32_t j = b - 1; j >= 0; --j) {
            if (weighted[j])
                continue;
            PITCH_LIST_ENTRY& e = list.entries[j];
            if (use_random) {
                e.weight = e.kind == PITCH_CHANGEUP ? 0.15 : 1.0;
                continue;
            }
            const int64_t counter = g + j;
            const int64_t s = seeds[j];
            double strength;
            if (weak_pitch && counter % (b - 1) == 0)
                strength = (s % 150) * 0.001 + 0.1;
            else if (s % 19 == 1)
                strength = d;
            else
                strength = (s % 19 == 9 ? 0.8 : 1.0) - q;
            e.weight = std::max(strength + (s % 200) * 0.001 - 0.1, 0.05);
        }
    } else {
        fill_pitch_list(list, block);
        if (list.count == 0)
            return;
        double sum = 0.0;
        for (int32_t i = 0; i < list.count; ++i) {
            list.entries[i].rating = std::max(list.entries[i].rating, 1.0);
            sum += list.entries[i].rating;
        }
        for (int32_t i = 0; i < list.count; ++i)
            list.entries[i].weight = 2 * list.entries[i].rating / sum;
    }

    // The ratings grow together until the block's stuff reaches the target.
    const int32_t changeup_limit = seed2 % 17 < 14 ? development_seed1 % 20 + 10 : development_seed1 % 50 + 10;
    REPERTOIRE_GROWTH(list, internal_pitching_ratings_misc.velocity, use_random, changeup_limit).grow(target_stuff);
    PITCH_RATINGS trial;
    bool any_below_256;
    write_repertoire_ratings(list, trial, any_below_256);
    block = trial;
}

// ---- Counts and picks ------------------------------------------------------------------

uint8_t* PLAYER::pick_secondary_pitch()
{
    PITCH_RATINGS& p = internal_pitching_ratings_pitches;
    if ((p.changeup == 0 && p.circlechange == 0) || seed4 % 104 <= 30) {
        uint8_t* thrown[7];
        int32_t n = 0;
        for (uint8_t* rating : {&p.curveball, &p.slider, &p.screwball, &p.splitter, &p.sinker, &p.cutter,
                                &p.knucklecurve})
            if (*rating != 0)
                thrown[n++] = rating;
        if (n == 0)
            return nullptr;
        // A negative seed from a damaged file still picks within the list.
        return thrown[std::abs(seed4 % n)];
    }
    if (p.circlechange != 0)
        return is_odd(seed2) ? &p.circlechange : &p.changeup;
    return nullptr;
}

int32_t PLAYER::average_pitch_rating(const PLAYER& player, bool true_potential)
{
    const PITCH_RATINGS& block =
        true_potential ? player.true_potential_pitches : player.internal_pitching_ratings_pitches;
    int32_t sum = 0;
    int32_t n = 0;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
        const int32_t r = pitch_rating_of(block, kind);
        if (r != 0) {
            sum += r;
            ++n;
        }
    }
    return n == 0 ? 0 : round_to_int(static_cast<double>(sum) / n);
}

// ---- Text ------------------------------------------------------------------------------

KELM_STRING pitch_list_text(const PLAYER& player, bool best_only)
{
    PITCH_LIST list;
    fill_pitch_list(list, player.internal_pitching_ratings_pitches);
    sort_pitch_list(list);
    KELM_STRING text;
    const int32_t n = best_only ? std::min(list.count, 1) : list.count;
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0)
            text.append(i == n - 1 ? " and " : " ");
        text.append(PITCH_NAMES[list.entries[i].kind]);
    }
    return text;
}
