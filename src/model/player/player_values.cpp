// The value block: a player's ratings priced on the common scale of about
// 0 to 2500 (1000 an average regular) that every computer decision
// compares. Runs daily for every player, so nothing here allocates.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/player/free_agency_day.h"
#include "model/player/kept_views.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/rates.h"
#include "model/player/starter_bar_leagues.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/number_texts.h"
#include "platform/prefetch.h"

using kept_views::judgement_of;
using kept_views::KEPT_BLOCK;
using kept_views::KEPT_BLOCK_KEY;
using kept_views::kept_block_place;
using kept_views::KEPT_BLOCKS;
using kept_views::kept_blocks;
using kept_views::KEPT_KEY_LINES;
using kept_views::KEY_LINE;
using kept_views::live_key_lines;
using kept_views::holding_view;
using kept_views::kept_serial;
using kept_views::place_for_view;
using kept_views::past_29_today;
using kept_views::put_line;

// Out of line: only at 29 is there a date to look at.
[[gnu::noinline]] bool kept_views::birthday_passed_at_29(const PLAYER& player)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world || !world->current_date.is_set() || !player.date_of_birth.is_set())
        return false;
    int32_t days = world->current_date.get_day_of_year() - player.date_of_birth.get_day_of_year();
    if (days < 0)
        days += 365;
    return days > 0;
}

namespace {

constexpr double VALUE_AT_BATS = 550;
constexpr double VALUE_LEAGUE_BABIP = 0.298;
constexpr int32_t VALUE_MAX = 2500;

// Keys are compared as bytes: a padding byte would make equal keys differ.
static_assert(std::has_unique_object_representations_v<VALUE_PRICE_KEY>);
static_assert(std::has_unique_object_representations_v<VALUE_PRICE_TILTS>);
static_assert(std::has_unique_object_representations_v<LISTED_PRICE_KEY>);

int32_t veteran_tilt(const PLAYER& player, const COACH& coach)
{
    return round_to_int(-(player.age - 27) * coach.favor_veterans_to_prospects / 5.0);
}

// The talent value discounted for age past 29, averaged with the overall
// value. x is the talent total before rounding.
int16_t career_value_of(const PLAYER& player, int32_t talent_value, double x, int32_t overall_value)
{
    const int32_t n = player.age;
    int32_t reduced = talent_value;
    if (past_29_today(player))
        reduced = std::max(0, talent_value - round_to_int(x * (n - 29) / 7.0));
    return clamp16(std::clamp(round_to_int(0.5 * (reduced + overall_value)), 0, VALUE_MAX));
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
// holds. graded_only: only the steps a 20-80 grade reads (a pitcher's
// current and talent groups, a batter's overall and talent ones), the other
// fields left as they start.
void price_values(const PLAYER& player, const COACH* coach, bool use_listed, bool by_role,
                  const STARTER_BAR (&bars)[2], VALUE_PRICES& prices, bool graded_only = false)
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
            if (graded_only && step != 1 && step != 4)
                continue;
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
                out.pitching_value_ratings = clamp16(round_to_int(std::max(d, 0.0)));
                prices.blend_inputs[0] = round_to_int(std::max(d, 0.0));
                break;
            case 2: out.pitching_value_vsl = clamp16(round_to_int(d)); break;
            case 3: out.pitching_value_vsr = clamp16(round_to_int(d)); break;
            case 4: out.pitching_value_talent = clamp16(round_to_int(d)); break;
            case 5: prices.blend_inputs[2] = round_to_int(std::max(d, 0.0)); break;
            default: out.relief_value_talent = clamp16(round_to_int(d)); break;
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
                out.ratings_value = clamp16(round_to_int(f));
                break;
            case 2: out.overall_value_vsl = clamp16(round_to_int(f)); break;
            case 3: out.overall_value_vsr = clamp16(round_to_int(f)); break;
            default:
                out.talent_value = clamp16(round_to_int(f));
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
    out.running_value = clamp16((b + 2 * s) / 3);
    out.stealing_value = clamp16(std::max(0, round_to_int(stolen - 0.5 * caught)));
    if (coach)
        stolen += round_to_int(stolen * (-10.0 * coach->favor_speed_to_power) / 100);
    const double leadoff_bonus = (stolen - caught) / 250.0;

    const BATTING_RATINGS* groups[4] = {
        use_listed ? &player.batting_ratings_overall : &player.internal_batting_ratings_overall,
        use_listed ? &player.batting_ratings_vsl : &player.internal_batting_ratings_vsl,
        use_listed ? &player.batting_ratings_vsr : &player.internal_batting_ratings_vsr,
        use_listed ? &player.batting_ratings_talent : &player.internal_batting_ratings_talent};
    for (int32_t step = 0; step < 4; ++step) {
        if (graded_only && step != 0 && step != 3)
            continue;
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
        const int16_t leadoff = clamp16(round_to_int((rates.obp + leadoff_bonus) * 1000));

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
            out.ratings_value = clamp16(total);
            break;
        case 1:
            out.offensive_value_vsl = clamp16(round_to_int(v));
            out.leadoff_value_vsl = leadoff;
            out.overall_value_vsl = clamp16(total);
            break;
        case 2:
            out.offensive_value_vsr = clamp16(round_to_int(v));
            out.leadoff_value_vsr = leadoff;
            out.overall_value_vsr = clamp16(total);
            break;
        default:
            out.offensive_value_talent = clamp16(round_to_int(v));
            out.talent_value = clamp16(total);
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

// The key of the pricing the player would get now: made when a block is
// priced afresh, to be kept with it.
void fill_kept_key(KEPT_BLOCK_KEY& key, const PLAYER& p, const COACH* coach, const LEAGUE* main)
{
    KEY_LINE lines[KEPT_KEY_LINES];
    live_key_lines(lines, p, judgement_of(coach));
    for (size_t i = 0; i < KEPT_KEY_LINES; ++i)
        put_line(key.lines[i], lines[i]);
    key.leagues = p.position == 1 ? starter_bar_leagues(p, main) : STARTER_BAR_LEAGUES();
}

// The place in kept of what is kept for the player by his id (0: nothing
// can be kept), given one when he has none yet. Kept things sit in the
// order first asked for, and a damaged large id costs a word of places.
template <typename KEPT>
uint32_t kept_place_of(const PLAYER& p, std::vector<uint32_t>& places, std::vector<KEPT>& kept)
{
    if (p.id <= 0 || p.id >= KEPT_BY_ID_LIMIT)
        return 0;
    const size_t id = size_t(p.id);
    if (id >= places.size())
        places.resize(id + 1, 0);
    uint32_t& place = places[id];
    if (place == 0) {
        kept.emplace_back();
        place = uint32_t(kept.size());
    }
    return place;
}

// The place of the player's kept block (0: none can be kept), given one
// when he has none yet.
uint32_t kept_block_of(const PLAYER& p)
{
    return kept_place_of(p, kept_block_place, kept_blocks);
}

}  // namespace

void prefetch_kept_block_place(const PLAYER& player)
{
    if (player.id > 0 && size_t(player.id) < kept_block_place.size())
        prefetch_bytes(&kept_block_place[size_t(player.id)], sizeof(uint32_t));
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

namespace {

// What a market sheet reads of his own block: the two blocks of four values
// and the overall value; and the talent value, which the depth walk's
// talent bars read.
struct SHEET_VALUES {
    uint64_t blocks[2];
    int16_t overall;
    int16_t talent;
};
static_assert(offsetof(PLAYER_VALUES, offensive_value) == 0 && offsetof(PLAYER_VALUES, pitching_value) == 8,
              "the two blocks lead the values");

SHEET_VALUES sheet_values_of(const PLAYER_VALUES& v)
{
    SHEET_VALUES s;
    std::memcpy(s.blocks, &v, sizeof s.blocks);
    s.overall = v.overall_value;
    s.talent = v.talent_value;
    return s;
}

// His own block priced: counted as a change of what the sheets read only
// when it changed.
void count_sheet_values(const SHEET_VALUES& was, const PLAYER_VALUES& now)
{
    const SHEET_VALUES is = sheet_values_of(now);
    if (((was.blocks[0] ^ is.blocks[0]) | (was.blocks[1] ^ is.blocks[1])) != 0 || was.overall != is.overall ||
        was.talent != is.talent)
        SHEET_READS::changed();
}

// The block with the stats parts, their weights and the season performance
// of `from`: his own pricing keeps those of his block and takes the rest of
// the priced one.
PLAYER_VALUES with_stats_of(const PLAYER_VALUES& block, const PLAYER_VALUES& from)
{
    PLAYER_VALUES result = block;
    result.stats_value = from.stats_value;
    result.pitching_stats_value = from.pitching_stats_value;
    result.stats_mod = from.stats_mod;
    result.season_performance = from.season_performance;
    return result;
}

// The pricing of calc_values when no kept view serves: kept_place, the
// place of his kept views when this one is to be kept (0: not kept).
[[gnu::noinline]] void price_afresh(PLAYER& p, COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role,
                                    const LEAGUE* main, PRICED_STARTER_BARS* priced_bars, uint32_t kept_place)
{
    const bool own = block == nullptr || block == &p.values;
    KEPT_BLOCK_KEY kept_key;
    if (kept_place != 0)
        fill_kept_key(kept_key, p, coach, main);
    STARTER_BAR bars[2];
    if (p.position == 1)
        p.starter_bars(main, bars);
    if (priced_bars) {
        priced_bars->bars[0] = bars[0];
        priced_bars->bars[1] = bars[1];
        priced_bars->known = p.position == 1;
    }

    const VALUE_PRICES* prices = nullptr;
    // The prices do not hang on the block they go to: another block priced
    // with nobody's preferences takes the daily pricing too.
    if (!coach && !use_listed && !by_role) {
        const VALUE_PRICE_KEY key = daily_price_key(p, bars);
        VALUE_PRICE_CACHE& cache = p.value_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0) {
            price_values(p, nullptr, false, false, bars, cache.prices);
            cache.key = key;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else if (coach && !use_listed && !by_role) {
        const VALUE_PRICE_KEY key = daily_price_key(p, bars);
        const VALUE_PRICE_TILTS tilts = staff_price_tilts(p, *coach);
        STAFF_PRICE_CACHE& cache = p.staff_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0 ||
            std::memcmp(&cache.tilts, &tilts, sizeof tilts) != 0) {
            price_values(p, coach, false, false, bars, cache.prices);
            cache.key = key;
            cache.tilts = tilts;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else if (!coach && use_listed && !by_role) {
        LISTED_PRICE_KEY key;
        key.listed = daily_price_key(p, bars, true);
        if (p.position == 1) {
            key.graded_pitches[0] = p.internal_pitching_ratings_pitches;
            key.graded_pitches[1] = p.internal_pitching_ratings_pitches_talent;
        }
        LISTED_PRICE_CACHE& cache = p.listed_price_cache;
        if (!cache.valid || std::memcmp(&cache.key, &key, sizeof key) != 0) {
            price_values(p, nullptr, true, false, bars, cache.prices);
            cache.key = key;
            cache.valid = true;
        }
        prices = &cache.prices;
    } else {
        // Priced afresh on every ask (the rare views no kept pricing
        // covers): into a scratch block that outlives the call, so that the
        // kept pricings clear no block they do not use. The pricing and the
        // blends below price nobody else meanwhile.
        static VALUE_PRICES fresh;
        price_values(p, coach, use_listed, by_role, bars, fresh);
        prices = &fresh;
    }

    PLAYER_VALUES& out = own ? p.values : *block;
    const SHEET_VALUES was = sheet_values_of(p.values);
    out = own ? with_stats_of(prices->block, p.values) : prices->block;
    // Another block takes the blend without leaving its traces in his own
    // stats part; a kept part blends without touching it.
    auto blend = [&](int32_t ratings_value, int32_t kind) -> int16_t {
        const bool pitching = kind == PLAYER::PITCHING_KIND;
        if (pitching ? p.pitching_stats_value_computed : p.stats_value_computed)
            return blend_stats_part(pitching ? p.values.pitching_stats_value : p.values.stats_value, p.values.stats_mod,
                                    ratings_value);
        if (own)
            return p.calc_performance_values(ratings_value, false, kind);
        const uint8_t flags[2] = {p.stats_value_computed, p.pitching_stats_value_computed};
        const PLAYER_VALUES before = p.values;
        const int16_t result = p.calc_performance_values(ratings_value, false, kind);
        p.stats_value_computed = flags[0];
        p.pitching_stats_value_computed = flags[1];
        p.values = before;
        return result;
    };
    // In this order: the first blend of a kind may compute and store that
    // kind's stats part, which the later ones read.
    const int32_t* inputs = prices->blend_inputs;
    if (p.position == 1) {
        out.pitching_value = blend(inputs[0], PLAYER::PITCHING_KIND);
        out.overall_value = blend(inputs[1], PLAYER::TOTAL_KIND);
        out.relief_value = blend(inputs[2], PLAYER::PITCHING_KIND);
    } else {
        out.offensive_value = blend(inputs[0], PLAYER::TOTAL_KIND);
        out.overall_value = blend(inputs[1], PLAYER::TOTAL_KIND);
    }
    out.career_value = career_value_of(p, out.talent_value, prices->career_total, out.overall_value);
    if (own)
        count_sheet_values(was, p.values);
    // Found again by its place: the blocks move when one is added, and the
    // pricing above is not relied on never to add one.
    if (kept_place != 0) {
        KEPT_BLOCK& kept = place_for_view(kept_blocks[kept_place - 1], judgement_of(coach));
        kept.key = kept_key;
        if (coach)
            kept.kept_at = ++kept_serial;
        // His own block is kept as another block would have been priced.
        kept.block = own ? with_stats_of(out, prices->block) : out;
        kept.bars[0] = bars[0];
        kept.bars[1] = bars[1];
        kept.valid = true;
    }
}

}  // namespace

void PLAYER::calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role, const LEAGUE* main,
                         PRICED_STARTER_BARS* priced_bars)
{
    const bool own = block == nullptr || block == &values;

    // A block priced from his internal groups with the starters judged by
    // grade and blended with worked-out stats parts: the last one kept
    // serves while its key is unchanged. His own block is the same pricing
    // but for the stats parts and season performance it keeps (see
    // price_afresh), so one kept pricing serves both.
    uint32_t kept_place = 0;
    if (!use_listed && !by_role && stats_value_computed && (position != 1 || pitching_stats_value_computed)) {
        kept_place = kept_block_of(*this);
        if (kept_place != 0) {
            if (const KEPT_BLOCK* held = holding_view(kept_blocks[kept_place - 1], *this, judgement_of(coach), main)) {
                const KEPT_BLOCK& kept = *held;
                if (own) {
                    const SHEET_VALUES was = sheet_values_of(values);
                    values = with_stats_of(kept.block, values);
                    count_sheet_values(was, values);
                } else {
                    *block = kept.block;
                }
                // The bars only for a caller that grades him by them.
                if (priced_bars) {
                    priced_bars->bars[0] = kept.bars[0];
                    priced_bars->bars[1] = kept.bars[1];
                    priced_bars->known = position == 1;
                }
                return;
            }
        }
    }
    // Most asks are served above: the pricing afresh is out of line, so that
    // a served ask sets up nothing of what it needs.
    price_afresh(*this, coach, block, use_listed, by_role, main, priced_bars, kept_place);
}

VIEW_JUDGEMENT view_judgement_of(const COACH* coach)
{
    return judgement_of(coach);
}

void kept_views::price_view_afresh(PLAYER& p, COACH* coach, PLAYER_VALUES& block, const LEAGUE* main,
                                   PRICED_STARTER_BARS* bars)
{
    const bool keepable = p.stats_value_computed && (p.position != 1 || p.pitching_stats_value_computed);
    price_afresh(p, coach, &block, false, false, main, bars, keepable ? kept_block_of(p) : 0);
}

// ---- The grades' pricing of the listed groups ----------------------------------------------

namespace {

// What a grade reads of a pricing of the listed groups, with the inputs of
// its blends: worked out as price_values works them out with nobody's
// preferences, the listed groups and the starters judged by grade.
struct GRADE_PARTS {
    int16_t ratings_value = 0;
    int16_t talent_value = 0;
    int16_t pitching_value_ratings = 0;
    int16_t pitching_value_talent = 0;
    int32_t blend_inputs[2] = {};  // pitcher: pitching, overall; batter: offensive, overall
};

// The steps of price_values whose fields a grade reads, priced as a
// listed pricing with nobody's preferences.
void price_grade_parts(const PLAYER& player, const STARTER_BAR (&bars)[2], GRADE_PARTS& out)
{
    VALUE_PRICES prices;
    price_values(player, nullptr, true, false, bars, prices, true);
    out.ratings_value = prices.block.ratings_value;
    out.talent_value = prices.block.talent_value;
    out.pitching_value_ratings = prices.block.pitching_value_ratings;
    out.pitching_value_talent = prices.block.pitching_value_talent;
    out.blend_inputs[0] = prices.blend_inputs[0];
    out.blend_inputs[1] = prices.blend_inputs[1];
}

// The last grade parts of each player by id, with the key of the listed
// pricing they were worked out for: equal keys price equal parts whoever
// the player is. Not stored.
struct KEPT_GRADE_PARTS {
    LISTED_PRICE_KEY key;
    GRADE_PARTS parts;
    bool valid = false;
};
// By player id, the place of his kept parts (0: none yet).
std::vector<uint32_t> kept_grade_parts_place;
std::vector<KEPT_GRADE_PARTS> kept_grade_parts;

}  // namespace

bool price_listed_grade(PLAYER& p, const LEAGUE* main, PLAYER_VALUES& block, PRICED_STARTER_BARS& priced_bars)
{
    // A stats part not worked out yet is worked out by the blend: that
    // pricing stays with calc_values.
    const bool pitcher = p.position == 1;
    if (!p.stats_value_computed || (pitcher && !p.pitching_stats_value_computed))
        return false;
    STARTER_BAR bars[2];
    if (pitcher)
        p.starter_bars(main, bars);
    priced_bars.bars[0] = bars[0];
    priced_bars.bars[1] = bars[1];
    priced_bars.known = pitcher;

    LISTED_PRICE_KEY key;
    key.listed = daily_price_key(p, bars, true);
    if (pitcher) {
        key.graded_pitches[0] = p.internal_pitching_ratings_pitches;
        key.graded_pitches[1] = p.internal_pitching_ratings_pitches_talent;
    }
    GRADE_PARTS fresh;
    const GRADE_PARTS* parts = &fresh;
    if (const uint32_t place = kept_place_of(p, kept_grade_parts_place, kept_grade_parts)) {
        KEPT_GRADE_PARTS& kept = kept_grade_parts[place - 1];
        if (!kept.valid || std::memcmp(&kept.key, &key, sizeof key) != 0) {
            kept.parts = GRADE_PARTS();
            price_grade_parts(p, bars, kept.parts);
            kept.key = key;
            kept.valid = true;
        }
        parts = &kept.parts;
    } else {
        price_grade_parts(p, bars, fresh);
    }

    block = PLAYER_VALUES();
    block.ratings_value = parts->ratings_value;
    block.talent_value = parts->talent_value;
    block.pitching_value_ratings = parts->pitching_value_ratings;
    block.pitching_value_talent = parts->pitching_value_talent;
    block.overall_value = blend_stats_part(p.values.stats_value, p.values.stats_mod, parts->blend_inputs[1]);
    if (pitcher)
        block.pitching_value =
            blend_stats_part(p.values.pitching_stats_value, p.values.stats_mod, parts->blend_inputs[0]);
    return true;
}
