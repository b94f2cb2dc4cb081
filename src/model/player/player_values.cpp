// The value block: a player's ratings priced on the common scale of about
// 0 to 2500 (1000 an average regular) that every computer decision
// compares. Runs daily for every player, so nothing here allocates.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/rates.h"
#include "model/player/starter_bar_leagues.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/prefetch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double VALUE_AT_BATS = 550;
constexpr double VALUE_LEAGUE_BABIP = 0.298;
constexpr int32_t VALUE_MAX = 2500;

// Keys are compared as bytes: a padding byte would make equal keys differ.
static_assert(std::has_unique_object_representations_v<VALUE_PRICE_KEY>);
static_assert(std::has_unique_object_representations_v<VALUE_PRICE_TILTS>);
static_assert(std::has_unique_object_representations_v<LISTED_PRICE_KEY>);

int16_t to_i16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }

int32_t veteran_tilt(const PLAYER& player, const COACH& coach)
{
    return round_to_int(-(player.age - 27) * coach.favor_veterans_to_prospects / 5.0);
}

// At 29, whether the day of the year has passed his birthday (without a
// date to go by, not).
[[gnu::noinline]] bool birthday_passed_at_29(const PLAYER& player)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->current_date.is_set() || !player.date_of_birth.is_set())
        return false;
    int32_t days = world->current_date.get_day_of_year() - player.date_of_birth.get_day_of_year();
    if (days < 0)
        days += 365;
    return days > 0;
}

// Whether the career value discounts his talent for age: past 29, and at
// 29 only once the day of the year has passed his birthday. Asked on every
// kept block's key: only at 29 is there a date to look at.
bool past_29_today(const PLAYER& player)
{
    return player.age == 29 ? birthday_passed_at_29(player) : player.age > 29;
}

// The talent value discounted for age past 29, averaged with the overall
// value. x is the talent total before rounding.
int16_t career_value_of(const PLAYER& player, int32_t talent_value, double x, int32_t overall_value)
{
    const int32_t n = player.age;
    int32_t reduced = talent_value;
    if (past_29_today(player))
        reduced = std::max(0, talent_value - round_to_int(x * (n - 29) / 7.0));
    return to_i16(std::clamp(round_to_int(0.5 * (reduced + overall_value)), 0, VALUE_MAX));
}

}  // namespace

double pitch_value_of_era(double era)
{
    if (era < 1)
        return 2400;
    if (era < 4.5)
        return 1000 + (4.5 - era) * 280;
    return 1000 - (era - 4.5) * 280;
}

double batting_value_of_rate(double rate)
{
    double v = (rate - 0.13) * 5000;
    if (rate > 0.35)
        v += (rate - 0.35) * 1500;
    return std::clamp(v, 0.0, double(VALUE_MAX));
}

namespace {

// The ratings side of the block: everything but the blends with the stats
// part, which the caller adds. Reads only what daily_price_key puts in the
// key for his side (a pitcher's or a batter's) when coach is null, use_listed
// and by_role false; with a coach, besides, only what VALUE_PRICE_TILTS
// holds.
void price_values(const PLAYER& player, const COACH* coach, bool use_listed, bool by_role,
                  const STARTER_BAR (&bars)[2], VALUE_PRICES& prices)
{
    prices = VALUE_PRICES();
    PLAYER_VALUES& out = prices.block;
    if (player.position == 1) {
        const PITCHING_MISC_RATINGS& misc = player.internal_pitching_ratings_misc;
        const PITCH_RATINGS& pitches =
            use_listed ? player.pitching_ratings_pitches : player.internal_pitching_ratings_pitches;
        const PITCH_RATINGS& talent_pitches =
            use_listed ? player.pitching_ratings_pitches_talent : player.internal_pitching_ratings_pitches_talent;
        const PITCHING_RATINGS* groups[6] = {
            use_listed ? &player.pitching_ratings_overall : &player.internal_pitching_ratings_overall,
            use_listed ? &player.pitching_ratings_vsl : &player.internal_pitching_ratings_vsl,
            use_listed ? &player.pitching_ratings_vsr : &player.internal_pitching_ratings_vsr,
            use_listed ? &player.pitching_ratings_talent : &player.internal_pitching_ratings_talent,
            nullptr,
            nullptr};
        for (int32_t step = 1; step <= 6; ++step) {
            PITCHING_RATINGS group;
            if (step <= 4) {
                group = *groups[step - 1];
            } else {
                group = step == 5 ? *groups[0] : *groups[3];
                const int32_t stuff = player.calc_pitch_block_stuff(step == 5 ? pitches : talent_pitches, true);
                group.stuff = uint8_t(std::clamp(stuff, 0, 255));
            }
            PITCHING_RATES rates;
            pitching_ratings_to_rates(group, rates, player, VALUE_AT_BATS, false, false, VALUE_LEAGUE_BABIP);
            const double d = pitch_value_of_era(rates.era);
            switch (step) {
            case 1:
                out.pitching_value_ratings = to_i16(round_to_int(std::max(d, 0.0)));
                prices.blend_inputs[0] = round_to_int(std::max(d, 0.0));
                break;
            case 2: out.pitching_value_vsl = to_i16(round_to_int(d)); break;
            case 3: out.pitching_value_vsr = to_i16(round_to_int(d)); break;
            case 4: out.pitching_value_talent = to_i16(round_to_int(d)); break;
            case 5: prices.blend_inputs[2] = round_to_int(std::max(d, 0.0)); break;
            default: out.relief_value_talent = to_i16(round_to_int(d)); break;
            }
            if (step >= 5)
                continue;

            double f = d;
            if (coach) {
                f = round_to_int(f * (1 - coach->favor_pitching_to_hitting / 100.0));
                if (step == 1)
                    f = round_to_int(f * (1 + veteran_tilt(player, *coach) / 100.0));
                if (f < 0)
                    f = 0;
            }
            if (step == 1 || step == 4) {
                const STARTER_BAR& bar = bars[step == 4 ? 1 : 0];
                const int32_t grade = player.grade_against_bar(bar, step == 4);
                const bool starter = by_role ? player.role == 11 : grade >= 3;
                if (starter) {
                    f += misc.stamina * 0.25;
                    if (grade == 3)
                        f *= 0.95;
                    if (rates.era < 4.5)
                        f += (4.5 - rates.era) * 75;
                } else {
                    const int32_t k = std::clamp(int32_t(misc.stamina) - 50, 0, 60);
                    f = (k * 0.001 + 0.6) * f;
                    if (k == 0)
                        f = std::min(f, 1300.0);
                }
                f += misc.hold / 20.0 + misc.velocity;
                if (misc.velocity >= 15)
                    f += 5 * misc.velocity - 70;
                else if (misc.velocity >= 10)
                    f += 3 * misc.velocity - 27;
            }
            switch (step) {
            case 1:
                prices.blend_inputs[1] = round_to_int(f);
                out.ratings_value = to_i16(round_to_int(f));
                break;
            case 2: out.overall_value_vsl = to_i16(round_to_int(f)); break;
            case 3: out.overall_value_vsr = to_i16(round_to_int(f)); break;
            default:
                out.talent_value = to_i16(round_to_int(f));
                prices.career_total = f;
                break;
            }
        }
        return;
    }

    // Defence: the best of infield, catcher and outfield; ties go in that order.
    const FIELDING_RATINGS& fr = use_listed ? player.fielding_ratings : player.internal_fielding_ratings;
    const double infield =
        fr.infield_error * 0.1 + fr.infield_range * 0.7 + fr.infield_arm * 0.1 + fr.turn_doubleplay * 0.1;
    const double catcher = fr.catcher_ability * 0.7 + fr.catcher_arm * 0.3;
    const double outfield = fr.outfield_error * 0.12 + fr.outfield_range * 0.8 + fr.outfield_arm * 0.08;
    int32_t defence;
    if (infield >= catcher && infield >= outfield)
        defence = round_to_int(infield * 1.7);
    else if (catcher >= outfield)
        defence = round_to_int(catcher * 2 + 5);
    else
        defence = round_to_int(outfield * 1.3);

    // Running, always from the internal ratings.
    const int32_t s = player.internal_running_ratings.speed;
    const int32_t t = player.internal_running_ratings.stealing;
    const int32_t b = player.internal_running_ratings.baserunning;
    const int32_t base = s < 100 ? round_to_int(s * 0.12) : round_to_int((s - 100) / 1.7 + 12);
    int32_t caught = round_to_int(base * (100 - ((t - 100) * 0.3 + 66)) / 100);
    int32_t stolen = base;
    if (t < 120) {
        stolen = round_to_int(base * (t / 1.2) / 100);
        caught = round_to_int(caught * (t / 1.2) / 100);
    }
    out.running_value = to_i16((b + 2 * s) / 3);
    out.stealing_value = to_i16(std::max(0, round_to_int(stolen - 0.5 * caught)));
    if (coach)
        stolen += round_to_int(stolen * (-10.0 * coach->favor_speed_to_power) / 100);
    const double leadoff_bonus = (stolen - caught) / 250.0;

    const BATTING_RATINGS* groups[4] = {
        use_listed ? &player.batting_ratings_overall : &player.internal_batting_ratings_overall,
        use_listed ? &player.batting_ratings_vsl : &player.internal_batting_ratings_vsl,
        use_listed ? &player.batting_ratings_vsr : &player.internal_batting_ratings_vsr,
        use_listed ? &player.batting_ratings_talent : &player.internal_batting_ratings_talent};
    for (int32_t step = 0; step < 4; ++step) {
        BATTING_RATINGS group = *groups[step];
        if (coach) {
            auto tilt = [](auto& rating, double percent) {
                const int32_t v = rating + round_to_int(round_to_int(percent) * rating / 100.0);
                rating = decltype(+rating)(std::clamp(v, 0, 250));
            };
            int32_t power = group.power;
            tilt(power, 1.25 * coach->favor_speed_to_power);
            group.power = int16_t(power);
            int32_t contact = group.contact, eye = group.eye;
            tilt(contact, -1.25 * coach->favor_avg_to_obp);
            tilt(eye, 1.25 * coach->favor_avg_to_obp);
            group.contact = uint8_t(contact);
            group.eye = uint8_t(eye);
        }
        BATTING_RATES rates;
        batting_ratings_to_rates(player, rates, group, VALUE_AT_BATS, false);
        const double w = rates.walks * 0.72 + rates.hit_by_pitch * 0.75 +
                         (rates.hits - rates.doubles - rates.triples - rates.home_runs - stolen - caught) * 0.9 +
                         (rates.doubles + stolen) * 1.24 + rates.triples * 1.56 + rates.home_runs * 1.95;
        const double r = rates.plate_appearances > 0 ? w / rates.plate_appearances : 0.0;
        const double v = batting_value_of_rate(r);
        const int16_t leadoff = to_i16(round_to_int((rates.obp + leadoff_bonus) * 1000));

        int32_t total;
        if (!coach) {
            total = round_to_int(v + defence);
        } else {
            const int32_t hitting = round_to_int(v * (1 + coach->favor_pitching_to_hitting / 100.0));
            const int32_t fielding =
                round_to_int(defence * (1 + round_to_int(-5.0 * coach->favor_defense_to_offense) / 100.0));
            total = round_to_int((hitting + fielding) * (1 + veteran_tilt(player, *coach) / 100.0));
        }
        total = std::clamp(total, 0, VALUE_MAX);

        switch (step) {
        case 0:
            prices.blend_inputs[0] = round_to_int(v);
            prices.blend_inputs[1] = total;
            out.ratings_value = to_i16(total);
            break;
        case 1:
            out.offensive_value_vsl = to_i16(round_to_int(v));
            out.leadoff_value_vsl = leadoff;
            out.overall_value_vsl = to_i16(total);
            break;
        case 2:
            out.offensive_value_vsr = to_i16(round_to_int(v));
            out.leadoff_value_vsr = leadoff;
            out.overall_value_vsr = to_i16(total);
            break;
        default:
            out.offensive_value_talent = to_i16(round_to_int(v));
            out.talent_value = to_i16(total);
            prices.career_total = total;
            break;
        }
    }
}

// Everything the daily form of the pricing reads; listed: the same form
// priced from the listed groups (running and the pitchers' misc ratings
// are always the internal ones).
VALUE_PRICE_KEY daily_price_key(const PLAYER& p, const STARTER_BAR (&bars)[2], bool listed = false)
{
    VALUE_PRICE_KEY key;
    key.position = p.position;
    // Each side of the pricing reads only its own groups (see price_values):
    // the other side's are left 0, so that a change there keeps the price.
    if (p.position == 1) {
        key.bars[0] = bars[0];
        key.bars[1] = bars[1];
        key.pitching[0] = listed ? p.pitching_ratings_overall : p.internal_pitching_ratings_overall;
        key.pitching[1] = listed ? p.pitching_ratings_vsl : p.internal_pitching_ratings_vsl;
        key.pitching[2] = listed ? p.pitching_ratings_vsr : p.internal_pitching_ratings_vsr;
        key.pitching[3] = listed ? p.pitching_ratings_talent : p.internal_pitching_ratings_talent;
        key.pitches[0] = listed ? p.pitching_ratings_pitches : p.internal_pitching_ratings_pitches;
        key.pitches[1] = listed ? p.pitching_ratings_pitches_talent : p.internal_pitching_ratings_pitches_talent;
        key.height = p.height;
        key.misc = p.internal_pitching_ratings_misc;
        key.throws = p.throws;
    } else {
        key.triples_share_bits = std::bit_cast<uint64_t>(p.triples_share);
        key.batting[0] = listed ? p.batting_ratings_overall : p.internal_batting_ratings_overall;
        key.batting[1] = listed ? p.batting_ratings_vsl : p.internal_batting_ratings_vsl;
        key.batting[2] = listed ? p.batting_ratings_vsr : p.internal_batting_ratings_vsr;
        key.batting[3] = listed ? p.batting_ratings_talent : p.internal_batting_ratings_talent;
        key.fielding = listed ? p.fielding_ratings : p.internal_fielding_ratings;
        key.running = p.internal_running_ratings;
    }
    return key;
}

// Everything a staff member's pricing reads besides the daily key.
VALUE_PRICE_TILTS staff_price_tilts(const PLAYER& p, const COACH& coach)
{
    VALUE_PRICE_TILTS tilts;
    tilts.speed_to_power = coach.favor_speed_to_power;
    tilts.avg_to_obp = coach.favor_avg_to_obp;
    tilts.defense_to_offense = coach.favor_defense_to_offense;
    tilts.pitching_to_hitting = coach.favor_pitching_to_hitting;
    tilts.veterans_to_prospects = coach.favor_veterans_to_prospects;
    tilts.age = p.age;
    return tilts;
}

// Everything a block priced for another use than his own reads (a club's
// view of him, a scratch block), as bytes: the daily key with the facts of
// the leagues his starter bars are worked out from instead of the bars, the
// judgement of the staff member pricing it (none: all 0 and not coached),
// his age, the stats parts the blends take and whether the career value
// discounts him for age. Only a block whose stats parts are worked out is
// kept: another one blends with parts worked out afresh from his lines.
//
// The groups are held as their bytes, which leaves the key with nothing to
// set when made: a key is made on every ask and mostly only compared.
template <typename T>
using BYTES_OF = unsigned char[sizeof(T)];

// On lines of 16 bytes, so that the part before the leagues is compared a
// line at a time. A pitcher's pricing and a batter's read different groups
// (see daily_price_key), so each side's groups share one run of the key,
// laid out as the side's own, and the position tells the sides apart.
struct PITCHER_SIDE {
    // Overall, against right and against left, as his record keeps them.
    unsigned char pitching_run[3 * sizeof(PITCHING_RATINGS)];
    BYTES_OF<PITCHING_RATINGS> pitching_talent;
    unsigned char pitches_run[2 * sizeof(PITCH_RATINGS)];  // now and as talent
    BYTES_OF<PITCHING_MISC_RATINGS> misc;
    int16_t height;
    uint8_t throws;
};
struct BATTER_SIDE {
    uint64_t triples_share_bits;
    unsigned char batting_run[3 * sizeof(BATTING_RATINGS)];  // the same three
    BYTES_OF<BATTING_RATINGS> batting_talent;
    BYTES_OF<FIELDING_RATINGS> fielding;
    BYTES_OF<RUNNING_RATINGS> running;
};
struct alignas(16) KEPT_BLOCK_KEY {
    BYTES_OF<VALUE_PRICE_TILTS> tilts;
    int16_t stats_value;
    int16_t pitching_stats_value;  // a pitcher's only
    int16_t stats_mod;
    uint8_t coached;
    uint8_t past_29;
    uint8_t position;
    // His side's groups, the rest of the run 0.
    unsigned char side[63];
    // Last, so that the rest is compared in one run before the leagues are
    // looked at.
    BYTES_OF<STARTER_BAR_LEAGUES> leagues;  // a pitcher's only
    uint64_t line_spare;  // never read: fills the last line
};
static_assert(std::has_unique_object_representations_v<KEPT_BLOCK_KEY>);
static_assert(offsetof(KEPT_BLOCK_KEY, leagues) % 16 == 0);
// A pitcher's three stats words are copied at once from his block.
static_assert(offsetof(KEPT_BLOCK_KEY, pitching_stats_value) == offsetof(KEPT_BLOCK_KEY, stats_value) + 2 &&
              offsetof(KEPT_BLOCK_KEY, stats_mod) == offsetof(KEPT_BLOCK_KEY, stats_value) + 4 &&
              offsetof(PLAYER_VALUES, pitching_stats_value) == offsetof(PLAYER_VALUES, stats_value) + 2 &&
              offsetof(PLAYER_VALUES, stats_mod) == offsetof(PLAYER_VALUES, stats_value) + 4);
// Each side is written field by field at its own offsets: no side may
// outgrow the run.
static_assert(offsetof(PITCHER_SIDE, throws) + 1 <= sizeof(KEPT_BLOCK_KEY::side));
static_assert(offsetof(BATTER_SIDE, running) + sizeof(RUNNING_RATINGS) <= sizeof(KEPT_BLOCK_KEY::side));

// Whether the two keys are the same before the leagues' facts: asked of
// every kept block, so in line and a line of 16 bytes at a time, the lines'
// differences or-ed together and tested once.
[[gnu::always_inline]] inline bool same_but_leagues(const KEPT_BLOCK_KEY& a, const KEPT_BLOCK_KEY& b)
{
    constexpr size_t SIZE = offsetof(KEPT_BLOCK_KEY, leagues);
#if defined(__SSE2__)
    const auto* x = reinterpret_cast<const __m128i*>(&a);
    const auto* y = reinterpret_cast<const __m128i*>(&b);
    // Unrolled: a loop of nine lines costs as much again as the lines.
    const __m128i differ = [&]<size_t... I>(std::index_sequence<I...>) {
        return (_mm_xor_si128(_mm_load_si128(x + I), _mm_load_si128(y + I)) | ...);
    }(std::make_index_sequence<SIZE / 16>{});
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
#else
    return std::memcmp(&a, &b, SIZE) == 0;
#endif
}

// The runs of groups the key copies at once: a group moved away from its
// run would be left out of the key.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, internal_batting_ratings_vsr) ==
                  offsetof(PLAYER, internal_batting_ratings_overall) + sizeof(BATTING_RATINGS) &&
              offsetof(PLAYER, internal_batting_ratings_vsl) ==
                  offsetof(PLAYER, internal_batting_ratings_overall) + 2 * sizeof(BATTING_RATINGS));
static_assert(offsetof(PLAYER, internal_pitching_ratings_vsr) ==
                  offsetof(PLAYER, internal_pitching_ratings_overall) + sizeof(PITCHING_RATINGS) &&
              offsetof(PLAYER, internal_pitching_ratings_vsl) ==
                  offsetof(PLAYER, internal_pitching_ratings_overall) + 2 * sizeof(PITCHING_RATINGS));
static_assert(offsetof(PLAYER, internal_pitching_ratings_pitches_talent) ==
              offsetof(PLAYER, internal_pitching_ratings_pitches) + sizeof(PITCH_RATINGS));
#pragma GCC diagnostic pop

template <typename T>
void put_bytes(BYTES_OF<T>& to, const T& from)
{
    std::memcpy(to, &from, sizeof from);
}

// The key of the pricing the player would get now, all but the leagues'
// facts (left as they are): built on every ask, so built in place.
[[gnu::always_inline]] inline void fill_kept_key_but_leagues(KEPT_BLOCK_KEY& key, const PLAYER& p,
                                                              const COACH* coach)
{
    const bool pitcher = p.position == 1;
    // The groups his record keeps side by side are copied as one run each.
    unsigned char* side = key.side;
    if (pitcher) {
        constexpr size_t END = offsetof(PITCHER_SIDE, throws) + 1;
        std::memset(side + END, 0, sizeof key.side - END);
        std::memcpy(side + offsetof(PITCHER_SIDE, pitching_run), &p.internal_pitching_ratings_overall,
                    sizeof(PITCHER_SIDE::pitching_run));
        std::memcpy(side + offsetof(PITCHER_SIDE, pitching_talent), &p.internal_pitching_ratings_talent,
                    sizeof(PITCHING_RATINGS));
        std::memcpy(side + offsetof(PITCHER_SIDE, pitches_run), &p.internal_pitching_ratings_pitches,
                    sizeof(PITCHER_SIDE::pitches_run));
        std::memcpy(side + offsetof(PITCHER_SIDE, misc), &p.internal_pitching_ratings_misc,
                    sizeof(PITCHING_MISC_RATINGS));
        std::memcpy(side + offsetof(PITCHER_SIDE, height), &p.height, sizeof p.height);
        std::memcpy(side + offsetof(PITCHER_SIDE, throws), &p.throws, sizeof p.throws);
        // His three stats words, side by side in his block as in the key.
        std::memcpy(&key.stats_value, &p.values.stats_value, 3 * sizeof(int16_t));
    } else {
        constexpr size_t END = offsetof(BATTER_SIDE, running) + sizeof(RUNNING_RATINGS);
        std::memset(side + END, 0, sizeof key.side - END);
        std::memcpy(side + offsetof(BATTER_SIDE, triples_share_bits), &p.triples_share, sizeof p.triples_share);
        std::memcpy(side + offsetof(BATTER_SIDE, batting_run), &p.internal_batting_ratings_overall,
                    sizeof(BATTER_SIDE::batting_run));
        std::memcpy(side + offsetof(BATTER_SIDE, batting_talent), &p.internal_batting_ratings_talent,
                    sizeof(BATTING_RATINGS));
        std::memcpy(side + offsetof(BATTER_SIDE, fielding), &p.internal_fielding_ratings, sizeof(FIELDING_RATINGS));
        std::memcpy(side + offsetof(BATTER_SIDE, running), &p.internal_running_ratings, sizeof(RUNNING_RATINGS));
        key.stats_value = p.values.stats_value;
        key.pitching_stats_value = 0;
        key.stats_mod = p.values.stats_mod;
    }
    key.position = p.position;
    key.line_spare = 0;
    VALUE_PRICE_TILTS tilts;
    if (coach)
        tilts = staff_price_tilts(p, *coach);
    else
        tilts.age = p.age;
    put_bytes(key.tilts, tilts);
    key.coached = coach != nullptr;
    key.past_29 = past_29_today(p);
}

// Whether the kept key is the one the pricing the player would get now has,
// given the key built but for the leagues' facts. Those take a look-up and,
// built afresh, a count of his pitches: the rest is compared first, and only
// once his ratings are found the same are the facts asked of the leagues in
// place. A batter's key holds no facts (fill_kept_key_but_leagues' caller
// leaves them all 0 for him), and his position is in the rest.
bool kept_key_holds(const KEPT_BLOCK_KEY& kept, const KEPT_BLOCK_KEY& key, const PLAYER& p, const LEAGUE* main)
{
    if (!same_but_leagues(kept, key))
        return false;
    if (p.position != 1)
        return true;
    STARTER_BAR_LEAGUES facts;
    std::memcpy(&facts, kept.leagues, sizeof facts);
    return starter_bar_leagues_hold(facts, p, main);
}

// The clubs price the same players' views pass after pass and day after
// day, though what the views read changes on a few days a season: the last
// such block of each player is kept with its key. Equal keys price equal
// blocks whoever the player is, so a kept block can never be taken for the
// wrong one. Not stored.
struct KEPT_BLOCK {
    KEPT_BLOCK_KEY key;
    PLAYER_VALUES block;
    // The starter bars it was priced with: they read only his ratings and
    // the leagues' facts, which the key holds, so a caller that grades him
    // by them takes them with the view instead of working them out again.
    STARTER_BAR bars[2];
    bool valid = false;
};

// A staff member's view and the plain one (the scouting grades' scratch
// block, a club without staff) are asked of the same player in turn: each
// is kept apart, the plain one first.
struct KEPT_BLOCKS {
    KEPT_BLOCK by_judgement[2];
};

// By player id, the place of his kept blocks (0: none yet); the blocks in
// the order first asked for, so that an organisation's sit together.
std::vector<uint32_t> kept_block_place;
std::vector<KEPT_BLOCKS> kept_blocks;

// The place of the player's kept block (0: none can be kept), given one
// when he has none yet.
uint32_t kept_block_of(const PLAYER& p)
{
    if (p.id <= 0 || p.id >= KEPT_BY_ID_LIMIT)
        return 0;
    const size_t id = size_t(p.id);
    if (id >= kept_block_place.size())
        kept_block_place.resize(id + 1, 0);
    uint32_t& place = kept_block_place[id];
    if (place == 0) {
        kept_blocks.emplace_back();
        place = uint32_t(kept_blocks.size());
    }
    return place;
}

}  // namespace

void prefetch_kept_block_place(const PLAYER& player)
{
    if (player.id > 0 && size_t(player.id) < kept_block_place.size())
        prefetch_bytes(&kept_block_place[size_t(player.id)], sizeof(uint32_t));
}

void prefetch_kept_block(const PLAYER& player, bool coached)
{
    if (player.id <= 0 || size_t(player.id) >= kept_block_place.size())
        return;
    if (const uint32_t place = kept_block_place[size_t(player.id)])
        prefetch_fixed_span<sizeof(KEPT_BLOCK)>(&kept_blocks[place - 1].by_judgement[coached ? 1 : 0]);
}

void forget_kept_blocks()
{
    for (KEPT_BLOCKS& kept : kept_blocks)
        for (KEPT_BLOCK& block : kept.by_judgement)
            block.valid = false;
}

void PLAYER::calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role)
{
    // Only a pitcher's starter grades read the main league.
    const LEAGUE* main =
        position == 1 && current_database ? DATABASE::get_main_league(current_database) : nullptr;
    calc_values(coach, block, use_listed, by_role, main);
}

void PLAYER::calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role, const LEAGUE* main)
{
    calc_values(coach, block, use_listed, by_role, main, nullptr);
}

void PLAYER::calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role, const LEAGUE* main,
                         PRICED_STARTER_BARS* priced_bars)
{
    const bool own = block == nullptr || block == &values;

    // Another block than his own, priced from his internal groups with the
    // starters judged by grade and blended with worked-out stats parts: the
    // last one kept serves while its key is unchanged.
    uint32_t kept_place = 0;
    KEPT_BLOCK_KEY kept_key;
    if (!own && !use_listed && !by_role && stats_value_computed &&
        (position != 1 || pitching_stats_value_computed)) {
        kept_place = kept_block_of(*this);
        if (kept_place != 0) {
            const KEPT_BLOCK& kept = kept_blocks[kept_place - 1].by_judgement[coach ? 1 : 0];
            fill_kept_key_but_leagues(kept_key, *this, coach);
            if (kept.valid && kept_key_holds(kept.key, kept_key, *this, main)) {
                *block = kept.block;
                // The bars only for a caller that grades him by them.
                if (priced_bars) {
                    priced_bars->bars[0] = kept.bars[0];
                    priced_bars->bars[1] = kept.bars[1];
                    priced_bars->known = position == 1;
                }
                return;
            }
            put_bytes(kept_key.leagues, position == 1 ? starter_bar_leagues(*this, main) : STARTER_BAR_LEAGUES());
        }
    }
    STARTER_BAR bars[2];
    if (position == 1)
        starter_bars(main, bars);
    if (priced_bars) {
        priced_bars->bars[0] = bars[0];
        priced_bars->bars[1] = bars[1];
        priced_bars->known = position == 1;
    }

    // Built only when neither kept pricing serves: the block is large.
    std::optional<VALUE_PRICES> fresh;
    const VALUE_PRICES* prices = nullptr;
    // The prices do not hang on the block they go to: another block priced
    // with nobody's preferences takes the daily pricing too.
    if (!coach && !use_listed && !by_role) {
        const VALUE_PRICE_KEY key = daily_price_key(*this, bars);
        VALUE_PRICE_CACHE& cache = value_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0) {
            price_values(*this, nullptr, false, false, bars, cache.prices);
            cache.key = key;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else if (coach && !use_listed && !by_role) {
        const VALUE_PRICE_KEY key = daily_price_key(*this, bars);
        const VALUE_PRICE_TILTS tilts = staff_price_tilts(*this, *coach);
        STAFF_PRICE_CACHE& cache = staff_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0 ||
            std::memcmp(&cache.tilts, &tilts, sizeof tilts) != 0) {
            price_values(*this, coach, false, false, bars, cache.prices);
            cache.key = key;
            cache.tilts = tilts;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else if (!coach && use_listed && !by_role) {
        LISTED_PRICE_KEY key;
        key.listed = daily_price_key(*this, bars, true);
        if (position == 1) {
            key.graded_pitches[0] = internal_pitching_ratings_pitches;
            key.graded_pitches[1] = internal_pitching_ratings_pitches_talent;
        }
        LISTED_PRICE_CACHE& cache = listed_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0) {
            price_values(*this, nullptr, true, false, bars, cache.prices);
            cache.key = key;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else {
        fresh.emplace();
        price_values(*this, coach, use_listed, by_role, bars, *fresh);
        prices = &*fresh;
    }

    PLAYER_VALUES& out = own ? values : *block;
    if (own) {
        const int16_t stats_value = values.stats_value;
        const int16_t pitching_stats_value = values.pitching_stats_value;
        const int16_t stats_mod = values.stats_mod;
        const double season_performance = values.season_performance;
        out = prices->block;
        out.stats_value = stats_value;
        out.pitching_stats_value = pitching_stats_value;
        out.stats_mod = stats_mod;
        out.season_performance = season_performance;
    } else {
        out = prices->block;
    }
    // Another block takes the blend without leaving its traces in his own
    // stats part; a kept part blends without touching it.
    auto blend = [&](int32_t ratings_value, int32_t kind) -> int16_t {
        const bool pitching = kind == PITCHING_KIND;
        if (pitching ? pitching_stats_value_computed : stats_value_computed)
            return blend_stats_part(pitching ? values.pitching_stats_value : values.stats_value, values.stats_mod,
                                    ratings_value);
        if (own)
            return calc_performance_values(ratings_value, false, kind);
        const uint8_t flags[2] = {stats_value_computed, pitching_stats_value_computed};
        const PLAYER_VALUES before = values;
        const int16_t result = calc_performance_values(ratings_value, false, kind);
        stats_value_computed = flags[0];
        pitching_stats_value_computed = flags[1];
        values = before;
        return result;
    };
    // In this order: the first blend of a kind may compute and store that
    // kind's stats part, which the later ones read.
    const int32_t* inputs = prices->blend_inputs;
    if (position == 1) {
        out.pitching_value = blend(inputs[0], PITCHING_KIND);
        out.overall_value = blend(inputs[1], TOTAL_KIND);
        out.relief_value = blend(inputs[2], PITCHING_KIND);
    } else {
        out.offensive_value = blend(inputs[0], TOTAL_KIND);
        out.overall_value = blend(inputs[1], TOTAL_KIND);
    }
    out.career_value = career_value_of(*this, out.talent_value, prices->career_total, out.overall_value);
    // Found again by its place: the blocks move when one is added, and the
    // pricing above is not relied on never to add one.
    if (kept_place != 0) {
        KEPT_BLOCK& kept = kept_blocks[kept_place - 1].by_judgement[coach ? 1 : 0];
        kept.key = kept_key;
        kept.block = out;
        kept.bars[0] = bars[0];
        kept.bars[1] = bars[1];
        kept.valid = true;
    }
}
