/*
 * Creates one random player from a league's settings, from position and birth date through ratings
 * to values and draft data. The numbered steps run in a fixed order because later rolls read what
 * earlier ones stored: the birth limits need the college flag, the ratings need age and seeds, and
 * service time needs experience. Quality, the nickname flag and the two-way choice travel in one
 * context shared by the file, so two creations must not overlap. The helpers for names, service
 * time, talents and two-way players can also be called on their own.
 */
#include "model/creation/player_creation.h"

#include <algorithm>
#include <cmath>

#include "model/creation/amateur_lines.h"
#include "model/creation/batting_rolls.h"
#include "model/creation/creation_adjustments.h"
#include "model/creation/creation_context.h"
#include "model/creation/fielding_rolls.h"
#include "model/creation/personal_rolls.h"
#include "model/creation/pitching_rolls.h"
#include "model/creation/running_rolls.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/names_database.h"
#include "model/player/batting_stats.h"
#include "model/player/person_name.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// What the rolls of the creation under way share; the next creation
// overwrites it.
CREATION_CONTEXT creation_state;

// The age and date loops of a damaged world (no current date, say) could
// otherwise run for ever.
constexpr int MAX_AGE_STEPS = 200;

bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// The database's own world comes first; the running game's world is used when there is no database
// or it has none.
WORLD* world_of(DATABASE* database)
{
    return database && database->world ? database->world : get_game_world();
}

// Ids of 0 or less mean that no league is set, so callers can pass a league's link fields
// unchecked and test the result.
LEAGUE* league_by_id(WORLD* world, int32_t id)
{
    return world && id > 0 ? world->get_league(id) : nullptr;
}

// The league whose settings and averages the player is measured against:
// the parent, else the league whose draft pool this one feeds, else itself.
LEAGUE* resolve_source_league(WORLD* world, LEAGUE* league)
{
    // A link whose league cannot be found counts as no link and the next choice is tried, so the
    // result is never null for a given league.
    if (LEAGUE* parent = league_by_id(world, league->parent_league_id))
        return parent;
    if (LEAGUE* fed = league_by_id(world, league->feeding_league_id))
        return fed;
    return league;
}

EQUIVALENCIES equivalencies_of(const LEAGUE& league)
{
    EQUIVALENCIES e;
    e.avg = league.ml_equivalencies_avg;
    e.hr = league.ml_equivalencies_hr;
    e.eb = league.ml_equivalencies_eb;
    e.bb = league.ml_equivalencies_bb;
    e.k = league.ml_equivalencies_k;
    e.hp = league.ml_equivalencies_hp;
    return e;
}


// avg, hr, eb, bb and k times the factor; hit by pitch stays.
void scale_equivalencies(EQUIVALENCIES& e, double factor)
{
    // Works in place, so two calls multiply: 0.9 followed by 0.8 leaves 0.72 of the value. Start
    // from a fresh copy of the league's equivalencies when that is not wanted.
    e.avg *= factor;
    e.hr *= factor;
    e.eb *= factor;
    e.bb *= factor;
    e.k *= factor;
}

// A target from an average rating; an average of 0 means the league has
// none worked out yet, which gives `none_value`.
uint8_t target_byte(double value, uint8_t none_value, int32_t average)
{
    // The average is tested and not the product, since 0 times a factor would otherwise become a
    // real target of 0.
    if (average == 0)
        return none_value;
    // Clamped before the cast: 0.7 times an average of 400 is 280, which as a byte would wrap to
    // 24 instead of stopping at 255.
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 0, 255));
}

// The targets from the source league's averages times the factor.
void targets_from_averages(RATING_TARGETS& t, const LEAGUE& source, double f, uint8_t none_value)
{
    t.contact = target_byte(f * source.avg_rating_contact, none_value, source.avg_rating_contact);
    t.gap = target_byte(f * source.avg_rating_gap, none_value, source.avg_rating_gap);
    t.power = target_byte(f * source.avg_rating_power, none_value, source.avg_rating_power);
    t.eye = target_byte(f * source.avg_rating_eye, none_value, source.avg_rating_eye);
    t.strikeouts = target_byte(f * source.avg_rating_strikeouts, none_value, source.avg_rating_strikeouts);
    t.babip = target_byte(f * source.avg_rating_babip, none_value, source.avg_rating_babip);
    t.stuff = target_byte(f * source.avg_rating_stuff, none_value, source.avg_rating_stuff);
    t.movement = target_byte(f * source.avg_rating_movement, none_value, source.avg_rating_movement);
    t.control = target_byte(f * source.avg_rating_control, none_value, source.avg_rating_control);
}

// ---- Position, role and quality

int32_t random_role_by_table_b()
{
    // Of 120 values, 54 give a starter (11), 59 a reliever (12) and 7 a closer (13).
    const int32_t r = rand_1_to_n_uncapped(120);
    return r < 55 ? 11 : r < 114 ? 12 : 13;
}

// Code 1 asks for a pitcher of drawn role, 11 to 13 for a pitcher of that role, and 2 to 10 for
// that position. The table decides the rest. The college flag must be set before the call, because
// the first table's bullpen roles depend on it.
void roll_position(PLAYER& player, int32_t code, bool table_a)
{
    if (code == 1) {
        player.position = 1;
        player.role = static_cast<uint8_t>(random_role_by_table_b());
        return;
    }
    if (code >= 11 && code <= 13) {
        player.position = 1;
        player.role = static_cast<uint8_t>(code);
        return;
    }
    if (code >= 2 && code <= 10) {
        player.position = static_cast<uint8_t>(code);
        return;
    }
    // Code 0 (and any code out of range): a position by the table; never a
    // designated hitter.
    static constexpr int32_t TABLE_A[8] = {125, 165, 207, 235, 400, 430, 570, 600};
    // Running upper bounds out of 1100, matched by index with the positions below. Position 6, for
    // example, takes 236 to 400 in the first table but 326 to 400 in this one.
    static constexpr int32_t TABLE_B[8] = {105, 165, 257, 325, 400, 467, 533, 600};
    static constexpr uint8_t POSITIONS[8] = {2, 3, 4, 5, 6, 7, 8, 9};
    const int32_t* bounds = table_a ? TABLE_A : TABLE_B;
    const int32_t value = rand_1_to_n(1100);
    for (int i = 0; i < 8; ++i) {
        if (value <= bounds[i]) {
            player.position = POSITIONS[i];
            return;
        }
    }
    // Reached when the draw was above 600, so 500 in 1100 players, about 45 percent, become
    // pitchers.
    player.position = 1;
    const int32_t r = rand_1_to_n(120);
    // In the first table a player without college is always a starter. For a college player 100 to
    // 109 gives a reliever and 110 to 120 a closer; the other 99 values give a starter.
    if (table_a)
        player.role = static_cast<uint8_t>(r >= 100 && player.college ? (r < 110 ? 12 : 13) : 11);
    else
        player.role = static_cast<uint8_t>(r < 55 ? 11 : r < 114 ? 12 : 13);
}

// A tier by thresholds on a draw from 1 to 1000; `bounds` pairs a bound
// with its tier, the speed specialist's row only counting at positions 4
// and up; `above` is the tier past the last bound.
struct TIER_ROW {
    // Bounds are inclusive and cumulative: a row's share is its bound less the one before, so 10
    // followed by 30 means 1 percent and then 2 percent.
    int32_t bound;
    int32_t tier;
};

template <size_t N>
int32_t tier_by_table(const TIER_ROW (&rows)[N], int32_t above, int32_t position)
{
    const int32_t value = rand_1_to_n(1000);
    for (const TIER_ROW& row : rows) {
        // The skipped row's share goes to the next one. In the usual table of position players a
        // draw of 100 gives tier 7 at position 6, but at position 2 it passes on to the bound 300
        // and gives tier 1.
        if (row.tier == QUALITY_SPEED_SPECIALIST && position < 4)
            continue;
        if (value <= row.bound)
            return row.tier;
    }
    return above;
}

// A first tier is drawn whatever the type, and some types then replace it. Position must be
// settled before the call, as pitchers have tables of their own and the speed specialist's row
// depends on it.
int32_t roll_quality(const PLAYER& player, int32_t player_type, const LEAGUE& source)
{
    const bool pitcher = player.position == 1;
    const int32_t position = player.position;
    int32_t quality;
    if (pitcher)
        quality = tier_by_table({TIER_ROW{10, 6}, {30, 5}, {150, 4}, {350, 1}, {500, 2}}, 0, position);
    else
        quality = tier_by_table({TIER_ROW{5, 6}, {15, 5}, {75, 4}, {110, 7}, {300, 1}, {500, 2}}, 0, position);

    switch (player_type) {
    case CREATED_INDEPENDENT:
        // Nineteen in twenty get tier 2 or 3; the twentieth keeps the tier drawn above.
        if (!one_in(20))
            quality = 1 + rand_1_to_n(2);
        break;
    case CREATED_INTERNATIONAL_ESTABLISHED:
        if (pitcher)
            quality = tier_by_table({TIER_ROW{5, 6}, {15, 5}, {50, 4}, {300, 3}}, 2, position);
        else
            quality = tier_by_table({TIER_ROW{3, 6}, {10, 5}, {35, 4}, {55, 7}, {250, 3}}, 2, position);
        break;
    case CREATED_AMATEUR: {
        if (pitcher)
            quality = tier_by_table({TIER_ROW{8, 6}, {40, 5}, {120, 4}, {350, 1}, {500, 2}}, 0, position);
        else
            quality = tier_by_table({TIER_ROW{3, 6}, {10, 5}, {60, 4}, {75, 7}, {200, 1}, {400, 2}}, 0, position);
        // The chance that the tier just drawn is thrown away, even a high one, for tier 1, 2 or 3.
        // The comparison is strict: a pitcher's 65 means 64 in 100, and with no international
        // discoveries the 55 left means 54.
        int32_t threshold = pitcher ? 65 : 70;
        if (source.intl_amateur_fa_amount >= 2)
            threshold = pitcher ? 70 : 80;
        if (source.intl_discoveries_amount == 0)
            threshold -= 10;
        if (rand_1_to_n(100) < threshold) {
            // Of those replaced, 69 percent of pitchers and 79 percent of the others get tier 1; a
            // coin decides between 2 and 3 for the rest.
            if (rand_1_to_n(100) < (pitcher ? 70 : 80))
                quality = 1;
            else
                quality = rand_coin_flip() ? 2 : 3;
        }
        break;
    }
    case CREATED_INTERNATIONAL_AMATEUR:
        if (pitcher)
            quality = tier_by_table({TIER_ROW{8, 6}, {40, 5}, {400, 4}}, 3, position);
        else
            quality = tier_by_table({TIER_ROW{10, 6}, {30, 5}, {150, 4}, {180, 7}, {400, 3}}, 2, position);
        break;
    default:
        break;
    }
    return quality;
}

// A good player who misses his one in five still gets the general one in thirty, which makes about
// 23 percent in all.
bool roll_nickname_flag(int32_t quality)
{
    if (quality == QUALITY_STAR || quality == QUALITY_LEGEND || quality == QUALITY_SPEED_SPECIALIST)
        return true;
    if (quality == QUALITY_GOOD && one_in(5))
        return true;
    return one_in(30);
}

// ---- Birth date and age

struct BIRTH {
    // Holds references, so a change of date goes straight into the player. Both the player and the
    // date of today must outlive it.
    PLAYER& player;
    const CALENDAR_DATE& today;
    // The current year, from which the birth years are counted back.
    int32_t cur;

    // Year and month; a day the new month lacks becomes 1.
    void set(int32_t year) { player.date_of_birth.set_month_and_year(rand_1_to_n(12), year); }
    // Only the year; a day the month lacks in that year becomes 0.
    void move(int32_t year) { player.date_of_birth.set_year(year); }
    // Worked out anew at each call. A caller that moves the birth year must ask again, or it goes
    // on with the old age.
    int32_t age() const { return player.date_of_birth.years_between(today); }
};

// Weight by age, starting at 18. The first is 0, so 18 itself is never picked; the peak of 110
// stands at index 8, age 26. The weights add up to 1191.
constexpr int32_t AGE_WEIGHTS[25] = {0,  1,  1,  5,  25, 41, 70, 100, 110, 100, 100, 90, 95,
                                     75, 70, 55, 55, 48, 45, 30, 25, 20, 15,  10,  5};

void roll_default_birth(BIRTH& b, int32_t level, int32_t minimum, int32_t maximum)
{
    const int32_t cur = b.cur;
    if (minimum > 0 && maximum > 0) {
        // For limits of 20 and 30 this gives birth years 21 to 31 years back. Someone who comes
        // out too old or too young is brought within the limits once his day of birth is known.
        b.set(cur - maximum - 2 + rand_1_to_n(maximum - minimum + 1));
        return;
    }
    int32_t total = 0;
    for (int32_t w : AGE_WEIGHTS)
        total += w;
    // The first running sum that reaches the pick decides. A pick of 300 lies above 243 and within
    // 353, which is index 8 and a birth year 26 years back.
    const int32_t pick = rand_1_to_n(total);
    int32_t i = 0;
    for (int32_t sum = 0; i < 25; ++i) {
        sum += AGE_WEIGHTS[i];
        if (sum >= pick)
            break;
    }
    i = std::min(i, 24);
    int32_t year = cur - i - 18;
    b.set(year);
    // Two in three of those below 37 are made one or two years older, and half of these one year
    // more. Each call also draws a new month.
    if (!one_in(3) && 18 + i < 37) {
        year -= rand_1_to_n(2);
        b.set(year);
        if (percent_chance(50)) {
            year -= 1;
            b.set(year);
        }
    }
    // The higher the level number, the lower the age it tolerates. Someone too old for level 4,
    // above 24, gets a birth year 21 to 24 years back with his month kept.
    const int32_t age = b.age();
    if (level == 2 && age > 34)
        b.move(cur - rand_1_to_n(4) - 26);
    else if (level == 3 && age > 26)
        b.move(cur - rand_1_to_n(4) - 22);
    else if (level == 4 && age > 24)
        b.move(cur - rand_1_to_n(4) - 20);
    else if (level == 5 && age > 22)
        b.move(cur - rand_1_to_n(3) - 19);
    else if (level == 6 && age > 21)
        b.move(cur - rand_1_to_n(2) - 18);
    // Uses the age from before the moves above. The two cannot both apply, since those need an age
    // above 21 at least and this one an age below 18.
    if (minimum == 0 && age < 18)
        b.move(cur - rand_1_to_n(3) - 18);
}

// Chooses a first birth year by type. The limits are references: what is set here also binds the
// age band and the final correction of the age.
void roll_birth_by_type(BIRTH& b, PLAYER& player, int32_t player_type, int32_t level, int32_t& minimum,
                        int32_t& maximum)
{
    const int32_t cur = b.cur;
    switch (player_type) {
    case CREATED_AMATEUR:
        player.experience = 0;
        if (minimum > 0) {
            b.set(cur - minimum);
        } else if (player.college) {
            // College players are born 20 to 23 years back. The minimum of 20 then keeps those
            // whose birthday is still to come from counting as 19.
            b.set(rand_coin_flip() ? cur - rand_1_to_n(3) - 19 : cur - rand_1_to_n(4) - 19);
            minimum = 20;
        } else {
            b.set(!one_in(3) ? cur - rand_1_to_n(2) - 17 : cur - 19);
            if (rand_coin_flip())
                minimum = 18;
        }
        player.draft_eligible = 1;
        break;
    case CREATED_INTERNATIONAL_AMATEUR:
        // The type's own limits replace the league's: at least 16, and a maximum of 0, which means
        // no upper limit.
        minimum = 16;
        maximum = 0;
        b.set(!one_in(4) ? cur - 16 : cur - rand_1_to_n(2) - 16);
        break;
    case CREATED_INTERNATIONAL_ESTABLISHED:
        // Three in four are born 26 to 30 years back, the rest 21 to 35.
        b.set(!one_in(4) ? cur - rand_1_to_n(5) - 25 : cur - rand_1_to_n(15) - 20);
        break;
    case CREATED_INDEPENDENT:
        b.set(!one_in(4) ? cur - rand_1_to_n(4) - 23 : cur - rand_1_to_n(15) - 20);
        break;
    default:
        roll_default_birth(b, level, minimum, maximum);
        break;
    }
}

// Runs after the choice by type and replaces its birth year. A band of 0 or less leaves that
// choice alone.
void apply_age_band(BIRTH& b, int32_t band, int32_t& minimum, int32_t maximum)
{
    const int32_t cur = b.cur;
    if (band <= 0)
        return;
    // With both limits set the bands in between change nothing; the first takes the minimum age
    // and the last the maximum.
    if (minimum > 0 && maximum > 0) {
        if (band == 1)
            b.set(cur - minimum);
        else if (band == 6)
            b.set(cur - maximum);
        return;
    }
    // The bands join without gaps, in years back: 16 to 17, 18 to 21, 22 to 25, 26 to 29, 30 to 33
    // and 34 to 41.
    switch (band) {
    case 1:
        if (minimum == 0)
            minimum = 16;
        b.set(cur - rand_1_to_n(2) - 15);
        break;
    case 2:
        b.set(cur - rand_1_to_n(4) - 17);
        break;
    case 3:
        b.set(cur - rand_1_to_n(4) - 21);
        break;
    case 4:
        b.set(cur - rand_1_to_n(4) - 25);
        break;
    case 5:
        b.set(cur - rand_1_to_n(4) - 29);
        break;
    case 6:
        b.set(cur - rand_1_to_n(8) - 33);
        break;
    default:
        break;
    }
}

// Must come last of the birth steps, as the day depends on the final month and year, and the age
// on all three. Later steps read the age stored here.
void roll_birth_day_and_age(BIRTH& b, int32_t minimum, int32_t maximum)
{
    CALENDAR_DATE& birth = b.player.date_of_birth;
    const int32_t days = get_days_in_month(birth.year, birth.month);
    int32_t day = rand_1_to_n(days);
    // A birthday only every fourth year is not wanted.
    if (birth.month == 2 && day == 29)
        day = 27;
    birth.day = static_cast<uint8_t>(std::clamp(day, 1, 31));
    int32_t age = b.age();
    // Moves the birth year back until the minimum age is met. A day that does not exist in the new
    // year comes back as 0 and is made 1 before the age is counted again.
    for (int step = 0; minimum > 0 && age < minimum && step < MAX_AGE_STEPS; ++step) {
        b.move(birth.year - 1);
        if (birth.day == 0)
            birth.day = 1;
        age = b.age();
    }
    // Runs second, so the maximum wins if the two limits cannot both be met.
    for (int step = 0; maximum > 0 && age > maximum && step < MAX_AGE_STEPS; ++step) {
        b.move(birth.year + 1);
        if (birth.day == 0)
            birth.day = 1;
        age = b.age();
    }
    if (birth.day == 0)
        birth.day = 1;
    b.player.age = static_cast<int16_t>(std::clamp(age, 0, 32767));
}

// ---- Birthplace

// The city of a draw by population over the list; 0 when nothing is hit.
int32_t draw_city_from_list(const PTRARRAY& cities)
{
    // Summed in 64 bits because the populations of many cities together can pass the 32-bit range.
    // Negative populations count as 0.
    int64_t total = 0;
    for (int32_t i = 0; i < cities.count; ++i)
        if (const CITY* city = static_cast<const CITY*>(cities.get(i)))
            total += std::max(city->population, 0);
    if (total <= 0)
        return 0;
    // The draw takes a 32-bit bound, so the total is capped for it.
    const int64_t point = rand_1_to_n(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (int32_t i = 0; i < cities.count; ++i) {
        const CITY* city = static_cast<const CITY*>(cities.get(i));
        if (!city)
            continue;
        // With populations 300, 0 and 700, a point of 300 picks the first city and 301 the third.
        // A city without people is never hit, because the sum does not grow there.
        sum += std::max(city->population, 0);
        if (sum >= point)
            return city->id;
    }
    return 0;
}


// Two places, with a negative number meaning empty. A language already known is not added twice,
// and a third is dropped silently.
void add_language_once(PERSON& player, int32_t language)
{
    if (language < 0 || player.language_ids0 == language || player.language_ids1 == language)
        return;
    if (player.language_ids0 < 0)
        player.language_ids0 = language;
    else if (player.language_ids1 < 0)
        player.language_ids1 = language;
}

// ---- Service

// His games of the league's year for any of its teams, whatever their sub-league.
int32_t service_days_of_last_season(PLAYER& player, const LEAGUE& league)
{
    // Turns games into days of service. A pitcher with 40 games, 10 of them starts, gets 2.5 * 30
    // + 5 * 10 = 125 days; a position player with 150 games gets 180. The result can exceed a
    // season, so the caller caps it.
    if (player.position == 1) {
        // Fills the totals read on the next line, so it has to come first.
        player.calc_pitching_stats_for_year(league.historical_year, league.league_id, 0, -1, 0);
        const PITCHING_STATS& p = player.pitching_totals;
        return round_to_int(2.5 * (p.g - p.gs)) + 5 * p.gs;
    }
    player.calc_batting_stats_for_year(league.historical_year, league.league_id, 0, -1, 0);
    return round_to_int(1.2 * player.batting_totals.g);
}

// ---- Values

void calc_values_of_two_way(PLAYER& player, const CREATION_CONTEXT& context)
{
    // A player without a valid second position is valued once, as he stands.
    if (!context.two_way || context.second_position < 2 || context.second_position > 10) {
        player.calc_values();
        return;
    }
    // Values him as a pitcher, then at his second position, and leaves him where his talent value
    // is higher. On a tie he stays at the second position.
    player.position = 1;
    player.calc_values();
    const int32_t as_pitcher = player.values.talent_value;
    player.position = static_cast<uint8_t>(context.second_position);
    player.calc_values();
    if (player.values.talent_value < as_pitcher) {
        player.position = 1;
        // The stored values are those of the other position by now, so they are worked out again
        // for the one he ends at.
        player.calc_values();
    }
}

}  // namespace

CREATION_MODIFIERS modifiers_of(const LEAGUE& league)
{
    CREATION_MODIFIERS m;
    m.contact = league.player_creation_modifier_contact;
    m.gap = league.player_creation_modifier_gap;
    m.power = league.player_creation_modifier_power;
    m.eye = league.player_creation_modifier_eye;
    m.strikeouts = league.player_creation_modifier_strikeouts;
    m.stuff = league.player_creation_modifier_stuff;
    m.movement = league.player_creation_modifier_movement;
    m.control = league.player_creation_modifier_control;
    m.speed = league.player_creation_modifier_speed;
    m.fielding = league.player_creation_modifier_fielding;
    m.stamina = league.player_creation_modifier_stamina;
    return m;
}

int32_t draw_city_of_nation(NATION& nation)
{
    if (nation.cities.count <= 0)
        return 0;
    // Sorted before the walk, as the order decides which city a point falls on and which is first
    // in the list.
    nation.sort_cities_by_population_if_needed();
    const int64_t point = nation.random_population_draw();
    int64_t sum = 0;
    for (int32_t i = 0; i < nation.cities.count; ++i) {
        const CITY* city = static_cast<const CITY*>(nation.cities.get(i));
        if (!city)
            continue;
        sum += std::max(city->population, 0);
        if (sum >= point)
            return city->id;
    }
    // The point comes from the nation and not from the sum of its cities, so it may lie beyond the
    // last one. The first city in the list is then taken, or 0 if that place is empty.
    const CITY* first = static_cast<const CITY*>(nation.cities.get(0));
    return first ? first->id : 0;
}

// Returns a reference to the shared state, not a copy. A caller that needs the values beyond the
// next creation must copy them.
const CREATION_CONTEXT& last_creation_context()
{
    return creation_state;
}

// Writes into the shared context, so it acts on the creation under way. The player's position must
// be known; the position itself is not changed.
void make_two_way_player(PLAYER& player)
{
    creation_state.two_way = true;
    if (player.position == 1) {
        const int32_t r = rand_1_to_n_uncapped(100);
        static constexpr int32_t BOUNDS[7] = {10, 15, 25, 30, 35, 40, 70};
        static constexpr int32_t SECOND[8] = {2, 3, 5, 4, 7, 9, 6, 8};
        int i = 0;
        // Counts the bounds that the draw reaches: 9 gives index 0 and position 2, 10 gives
        // position 3, and 70 or more passes all seven bounds and gives the eighth entry, position
        // 8.
        while (i < 7 && r >= BOUNDS[i])
            ++i;
        creation_state.second_position = SECOND[i];
    } else {
        // A position player keeps his position as the second one and gets a pitching role beside
        // it.
        creation_state.second_position = player.position;
        player.role = static_cast<uint8_t>(random_role_by_table_b());
    }
}

namespace {

// The nation a new person of the league is born in: drawn by the league's
// origins, else the league's own.
int32_t draw_birth_nation(WORLD* world, const LEAGUE* league, int32_t player_type)
{
    int32_t nation_id = 0;
    if (world && league)
        nation_id = world->pick_birth_nation(player_type, league->league_id);
    // Covers both a missing world and a draw that finds no nation. Without a league the result
    // stays 0.
    if (nation_id <= 0 && league)
        nation_id = league->nation_id;
    return nation_id;
}

}  // namespace

// Draws a nation just to choose the language of the names. Neither nation nor birthplace is stored
// here, unlike in the function below.
void draw_names_for_league(DATABASE* database, PERSON* person, const LEAGUE* league)
{
    if (!person)
        return;
    WORLD* world = world_of(database);
    const NATION* nation = world ? world->get_nation(draw_birth_nation(world, league, 0)) : nullptr;
    int32_t language = 0, name_language = 0;
    pick_languages_from_nation(nation, language, name_language);
    pick_random_names(name_language, database, person, language);
}

void assign_birthplace_and_name(DATABASE* database, PERSON* player, const LEAGUE* league, int32_t player_type)
{
    if (!player)
        return;
    WORLD* world = world_of(database);
    // Reset first, so that it stays 0 when there is no current database and no face is chosen
    // below.
    player->ethnicity = 0;
    const int32_t nation_id = draw_birth_nation(world, league, player_type);
    player->nation_id = nation_id;
    NATION* nation = world ? world->get_nation(nation_id) : nullptr;

    int32_t language = 0, name_language = 0;
    pick_languages_from_nation(nation, language, name_language);
    add_language_once(*player, language);
    // The chance is drawn before the nation is tested, so a missing nation does not change how
    // many draws are used.
    if (percent_chance(50) && nation)
        add_language_once(*player, nation->get_main_language());

    // A league tied to a region looks there first. The 0 left by an unknown region, or by one
    // without people, sends the search on to the whole nation.
    player->city_of_birth_id = 0;
    if (world && league && league->region_id > 0) {
        if (const REGION* region = world->get_region(league->region_id)) {
            PTRARRAY cities;
            world->get_cities_of_region(&cities, region);
            player->city_of_birth_id = draw_city_from_list(cities);
        }
    }
    if (player->city_of_birth_id == 0 && nation)
        player->city_of_birth_id = draw_city_of_nation(*nation);

    pick_random_names(name_language, database, player, language);
    // The face follows the ethnic mix of his language.
    if (current_database)
        player->ethnicity = pick_facial_type(language, nation_id, world);
}

// Derives days, years and options from experience and age, so both must be set before. A feeder
// league's players are left as they are.
void roll_service_time(const LEAGUE* league, PLAYER& player)
{
    if (!league || league->feeding_league_id != 0)
        return;
    if (player.experience < 0)
        player.experience = 0;
    // Days that make one season. The fallback of 172 also keeps the divisions by it below from
    // dividing by zero.
    const int32_t y = league->rules_min_service_days != 0 ? league->rules_min_service_days : 172;
    if (league->parent_league_id != 0 && league->league_level > 2)
        player.experience = 0;
    const int32_t e = player.experience;
    const int32_t age = player.age;
    int32_t major_days = player.mlb_service_days;
    int32_t secondary_days = player.secondary_service_days;
    int32_t pro_years = player.pro_service_years;
    if (e > 0) {
        // In a historical league, 3 years of experience and 125 days in the last season make 2 *
        // 172 + 125 = 469 days. In other leagues it is 3 * 172 plus 1 to 50.
        if (league->historical_league)
            // Full seasons for all but the last, which counts what he played, up to a season.
            major_days = (e - 1) * y + std::min(service_days_of_last_season(player, *league), y);
        else
            major_days = e * y + rand_1_to_n(50);
        // The extra secondary days grow with age, up to 100 from 20 to 22 and up to 350 from 23
        // on. One in four players gets the same days in both counts instead.
        const int32_t c = age < 20 ? 0 : age < 23 ? 100 : 350;
        if (!one_in(4))
            secondary_days = e * y + rand_1_to_n(c);
        else
            secondary_days = major_days;
        pro_years = secondary_days / y + rand_1_to_n(2);
    } else if (age < 19 || (age <= 22 && rand_coin_flip())) {
        // Without experience the professional years come from age alone. Up to 22 a coin sends
        // half of the players here; the others go on to the branch of their age.
        pro_years = 0;
    } else if (age == 19) {
        pro_years = rand_1_to_n(2) - 1;
    } else if (age == 20) {
        pro_years = rand_1_to_n(2);
    } else if (age == 21) {
        pro_years = rand_1_to_n(3);
    } else if (age == 22) {
        // Odd or even seeds decide here in place of a draw, so the answer is the same however
        // often it is asked. The seeds must have been set by now.
        pro_years = (player.seed1 & 1) ? 1 + rand_1_to_n(2) : 0;
    } else if (age == 23) {
        pro_years = (player.seed2 & 1) ? 2 + rand_1_to_n(2) : 1;
    } else if (age == 24) {
        pro_years = ((player.date_of_birth.day + player.seed1) & 1) ? 3 + rand_1_to_n(2) : 2;
    } else {
        pro_years = age + rand_1_to_n(3) - 23;
    }
    // A floor for the older ones: at 30 anything below 6 years becomes 6 or 7. The branch just
    // above always meets it, so this mainly lifts players with experience.
    if (age > 24 && pro_years < age - 24)
        pro_years = age + rand_1_to_n(2) - 25;

    // Clamped to what the 16-bit fields hold. The years below are worked out from the clamped
    // days, so days and years agree.
    major_days = std::clamp(major_days, 0, 32767);
    secondary_days = std::clamp(secondary_days, 0, 32767);
    player.mlb_service_days = static_cast<int16_t>(major_days);
    player.secondary_service_days = static_cast<int16_t>(secondary_days);
    player.mlb_service_years = static_cast<uint8_t>(std::clamp(major_days / y, 0, 255));
    player.secondary_service_years = static_cast<uint8_t>(std::clamp(secondary_days / y, 0, 255));
    player.pro_service_years = static_cast<uint8_t>(std::clamp(pro_years, 0, 255));
    // Seasons spent outside the major count: 800 secondary and 450 major days differ by 350, which
    // is 2 seasons of 172. A negative result is possible and ends at 0 in the clamp below.
    int32_t options = round_to_int(static_cast<double>(secondary_days - major_days) / y);
    if (secondary_days > major_days && rand_coin_flip() && age > 23)
        ++options;
    if (player.secondary_service_years > 3 && rand_coin_flip() && rand_coin_flip() && age > 23)
        ++options;
    player.options_used = static_cast<int16_t>(std::clamp(options, 0, 3));
    player.years_protected_from_rule_5 = 4;
}

// Keeps the rule that a talent is never below the current rating, for the ratings treated here.
// Call it after the last change to the current ratings, or the rule may no longer hold.
void raise_talents_to_current(PLAYER& player, bool copy_first)
{
    BATTING_RATINGS& bt = player.internal_batting_ratings_talent;
    const BATTING_RATINGS& bc = player.internal_batting_ratings_overall;
    PITCHING_RATINGS& pt = player.internal_pitching_ratings_talent;
    const PITCHING_RATINGS& pc = player.internal_pitching_ratings_overall;
    PITCH_RATINGS& kt = player.internal_pitching_ratings_pitches_talent;
    const PITCH_RATINGS& kc = player.internal_pitching_ratings_pitches;
    // This list and the next must name the twelve pitches in the same order, since they are paired
    // by index. A pitch put in one list alone would be compared with a different pitch.
    uint8_t* talent_pitches[] = {&kt.fastball, &kt.slider,   &kt.curveball,   &kt.screwball,
                                 &kt.forkball, &kt.changeup, &kt.sinker,      &kt.splitter,
                                 &kt.knuckleball, &kt.cutter, &kt.circlechange, &kt.knucklecurve};
    const uint8_t current_pitches[] = {kc.fastball, kc.slider,   kc.curveball,   kc.screwball,
                                       kc.forkball, kc.changeup, kc.sinker,      kc.splitter,
                                       kc.knuckleball, kc.cutter, kc.circlechange, kc.knucklecurve};
    // Drops the room to grow: the talents start again from the current ratings, even where they
    // were higher. Stuff only goes through the maximum below.
    if (copy_first) {
        bt.contact = bc.contact;
        bt.gap = bc.gap;
        bt.eye = bc.eye;
        bt.strikeouts = bc.strikeouts;
        bt.power = bc.power;
        pt.control = pc.control;
        pt.movement = pc.movement;
        for (int i = 0; i < 12; ++i)
            *talent_pitches[i] = current_pitches[i];
    }
    bt.contact = std::max(bt.contact, bc.contact);
    bt.gap = std::max(bt.gap, bc.gap);
    bt.power = std::max(bt.power, bc.power);
    bt.eye = std::max(bt.eye, bc.eye);
    bt.strikeouts = std::max(bt.strikeouts, bc.strikeouts);
    pt.stuff = std::max(pt.stuff, pc.stuff);
    pt.control = std::max(pt.control, pc.control);
    pt.movement = std::max(pt.movement, pc.movement);
    for (int i = 0; i < 12; ++i)
        *talent_pitches[i] = std::max(*talent_pitches[i], current_pitches[i]);

    // Copied after the raise, so that the true potential also holds the raised talents.
    player.true_potential_batting = bt;
    player.true_potential_pitching.stuff = pt.stuff;
    player.true_potential_pitching.control = pt.control;
    player.true_potential_pitching.movement = pt.movement;
    player.true_potential_pitches = kt;
}

// Returns a new player that the caller owns, or null when neither the caller nor the database
// supplies a league. An unknown type or quality falls back to the default instead of failing.
PLAYER* create_random_player(int32_t position, DATABASE* database, LEAGUE* league, int32_t player_type,
                             int32_t age_band, int32_t development_stage, int32_t quality, bool placeholder,
                             bool with_amateur_line)
{
    // 1. The league, its source and their settings.
    if (!league)
        league = DATABASE::get_main_league(database);
    if (!league)
        return nullptr;
    WORLD* world = world_of(database);
    if (player_type < CREATED_DEFAULT || player_type > CREATED_INDEPENDENT)
        player_type = CREATED_DEFAULT;
    if (quality < QUALITY_ORDINARY || quality > QUALITY_SPEED_SPECIALIST)
        quality = QUALITY_ORDINARY;

    auto* player = new PLAYER;
    PLAYER& p = *player;
    // Another name for the shared state, cleared here so that nothing of the last player, such as
    // his second position, reaches this one.
    CREATION_CONTEXT& context = creation_state;
    context = CREATION_CONTEXT{};

    LEAGUE* source = resolve_source_league(world, league);
    // First values for the equivalencies. Step 11 replaces them by type, but the international
    // types keep the secondary ones set here.
    EQUIVALENCIES primary = equivalencies_of(*league);
    EQUIVALENCIES secondary = equivalencies_of(*source);
    CREATION_MODIFIERS modifiers = modifiers_of(*source);
    RATING_TARGETS targets;
    const bool feeds_draft = league->feeding_league_id != 0;

    // 2. College.
    if (player_type == CREATED_AMATEUR)
        p.college = percent_chance(50) ? 1 : 0;

    // 3. Position and role.
    const bool table_a = player_type == CREATED_AMATEUR || player_type == CREATED_INTERNATIONAL_AMATEUR || feeds_draft;
    roll_position(p, position, table_a);

    // 4. Quality.
    if (quality == QUALITY_ORDINARY)
        quality = roll_quality(p, player_type, *source);
    // The tier tables already skip the speed specialist below position 4; this also covers a
    // quality that the caller asked for.
    if (quality == QUALITY_SPEED_SPECIALIST && p.position < 4)
        quality = QUALITY_GOOD;

    context.quality = quality;

    // 5. Nickname flag.
    context.nickname = roll_nickname_flag(quality);

    // 6. Age limits.
    int32_t minimum = league->created_age_minimum != 0 ? league->created_age_minimum : source->created_age_minimum;
    // The league's own limit counts first, and 0 means that the source's is taken. Limits given
    // the wrong way round are swapped below.
    int32_t maximum = league->created_age_maximum != 0 ? league->created_age_maximum : source->created_age_maximum;
    if (minimum > 0 && maximum > 0 && minimum > maximum)
        std::swap(minimum, maximum);
    CALENDAR_DATE today;
    if (world)
        today = world->current_date;
    BIRTH birth{p, today, today.year};

    // 7 to 9. Birth date and age.
    roll_birth_by_type(birth, p, player_type, league->league_level, minimum, maximum);
    // The order matters: the band may replace the year chosen by type, and the day and final age
    // follow from the result. The minimum may have been changed by the call above.
    apply_age_band(birth, age_band, minimum, maximum);
    roll_birth_day_and_age(birth, minimum, maximum);

    // 10. Identity.
    if (placeholder) {
        DATABASE::get_default_names(database, player);
    } else {
        bool son = false;
        // Ten in 10000 amateurs are tried as sons of former players. If none can be made, he gets
        // his birthplace and name in the usual way.
        if (player_type == CREATED_AMATEUR && rand_1_to_n(10000) <= 10)
            son = make_son_of_former_player(database, player, league);
        if (!son)
            assign_birthplace_and_name(database, player, league, player_type);
    }
    if (context.nickname) {
        if (PERSON_NAME* nick = pick_random_nick_name(database)) {
            p.nick_name = nick;
            p.nick_name_id = nick->name_id;
        }
    }

    // 11. Equivalencies and targets.
    if (feeds_draft) {
        LEAGUE* fed = league_by_id(world, league->feeding_league_id);
        source = fed ? fed : league;
        // In a feeder league the level decides about college, replacing any earlier value; the
        // factor below depends on it.
        p.college = league->league_level == 9 ? 1 : 0;
        modifiers = modifiers_of(*source);
        primary = equivalencies_of(*league);
        secondary = equivalencies_of(*source);
        // Targets are set at 70 percent of the source league's averages for college and 55 percent
        // otherwise, so an average of 100 gives 70 or 55.
        const double f = p.college ? 0.7 : 0.55;
        if (p.position == 1)
            primary.avg += 0.05;
        // A league whose averages are not worked out yet sets no target
        // rather than holding every rating to 1.
        targets_from_averages(targets, *source, f, 255);
    } else if (player_type == CREATED_DEFAULT || player_type == CREATED_AMATEUR || player_type == CREATED_INDEPENDENT) {
        modifiers = modifiers_of(*source);
        primary = equivalencies_of(*league);
        // The draw is made only when the source is another league. One in three then takes the
        // source's equivalencies as secondary; the rest use their own league's for both.
        if (source != league && one_in(3))
            secondary = equivalencies_of(*source);
        else
            secondary = equivalencies_of(*league);
        if (source != league)
            targets_from_averages(targets, *source, 1.0, 100);
    } else {
        // Needs the nation stored in step 10. A baseball quality of 5 gives an international
        // amateur 5 * 0.04 + 0.7 = 0.9 and an established player 5 * 0.02 + 0.85 = 0.95.
        const NATION* nation = world ? world->get_nation(p.nation_id) : nullptr;
        const int32_t baseball_quality = nation ? nation->baseball_quality : 0;
        double m = player_type == CREATED_INTERNATIONAL_AMATEUR ? baseball_quality * 0.04 + 0.7
                                                                : baseball_quality * 0.02 + 0.85;
        if (quality >= QUALITY_GOOD && percent_chance(50))
            m += 0.05;
        primary = equivalencies_of(*league);
        scale_equivalencies(primary, m);
    }

    // 12. Development stage.
    if (development_stage == 2 || development_stage == 1) {
        // Starts again from the league's values, so a factor from step 11 is replaced and not
        // multiplied. Stage 2 gives 0.751 to 0.8, stage 1 gives 0.551 to 0.6.
        primary = equivalencies_of(*league);
        scale_equivalencies(primary, rand_1_to_n(50) / 1000.0 + (development_stage == 2 ? 0.75 : 0.55));
    }

    // 13. Uniform number.
    int32_t number;
    // Favours low numbers: half the players draw from 1 to 25, a quarter from 1 to 35, and one in
    // sixteen from the full range to 99.
    if (percent_chance(50))
        number = rand_1_to_n(25);
    else if (percent_chance(50))
        number = rand_1_to_n(35);
    else if (percent_chance(50))
        number = rand_1_to_n(50);
    else if (percent_chance(50))
        number = rand_1_to_n(60);
    else
        number = rand_1_to_n(99);
    p.uniform_number = static_cast<uint8_t>(number);

    // 14. Seeds.
    constexpr int32_t SEED_RANGE = 10000000;
    // Drawn before the ratings and service time, which read them: the size of a pitcher's
    // repertoire depends on seed3 and seed4, the years of some young players on seed1 and seed2.
    p.seed1 = rand_1_to_n(SEED_RANGE);
    p.seed2 = rand_1_to_n(SEED_RANGE);
    p.development_seed1 = rand_1_to_n(SEED_RANGE);
    p.development_seed2 = rand_1_to_n(SEED_RANGE);
    p.seed3 = rand_1_to_n(SEED_RANGE);
    p.seed4 = rand_1_to_n(SEED_RANGE);
    for (int32_t& seed : p.seed_list)
        seed = rand_1_to_n(SEED_RANGE);
    p.no_history = placeholder ? 1 : 0;

    // 15. Two-way.
    bool two_way;
    // One in twenty amateurs. Other types need to be under 23 as well, and then the chance is one
    // in a hundred.
    if (player_type == CREATED_AMATEUR)
        two_way = one_in(20);
    else
        two_way = one_in(5) && p.age < 23 && one_in(20);
    if (two_way)
        make_two_way_player(p);
    else
        context.two_way = false;

    // 16. Ratings. The position experience comes before the pitching roll:
    // a pitcher without it would get only a fastball.
    const bool amateur = player_type == CREATED_AMATEUR || player_type == CREATED_INTERNATIONAL_AMATEUR || feeds_draft;
    // Must follow the two-way choice, because these rolls are handed the context that holds it and
    // the second position.
    roll_bats_and_throws(p, context);
    roll_fielding_ratings(context, p, modifiers);
    roll_position_experience(context, p);
    roll_speed_rating(p, context, modifiers, quality == QUALITY_SPEED_SPECIALIST);
    roll_batting_ratings(p, context, modifiers, primary, secondary, targets, quality);
    roll_bunt_and_hitter_type(p, context);
    roll_pitching_ratings(p, context, modifiers, primary, secondary, targets, quality, amateur);
    roll_height_and_weight(p, context);

    // 17. Stamina and hold.
    roll_pitcher_stamina_and_hold(true, p, context, modifiers, quality);

    // 18. Splits and the share of the potential he starts with.
    roll_platoon_splits(p, true, true);
    roll_pitching_splits(p, true, true);
    p.derive_platoon_splits(true);
    if (player_type == CREATED_AMATEUR || development_stage == 0) {
        apply_development_stage(context, p, source);
    } else if (player_type == CREATED_INTERNATIONAL_AMATEUR && p.position == 1 && percent_chance(50)) {
        // The pitches have changed, so stuff is worked out again from them right after.
        weaken_secondary_pitch(p);
        p.calc_stuff_from_pitches();
    }
    p.apply_platoon_splits();
    // Stands after the last change to the ratings in this step. Stage 3 outside a feeder league
    // means a finished player, whose talents are first set back to his current ratings.
    raise_talents_to_current(p, development_stage == 3 && !feeds_draft);

    // 19. Proneness and personality.
    roll_injury_proneness(p, false);
    if (!placeholder)
        roll_personality(p, quality);

    // 20. Experience.
    if (player_type == CREATED_DEFAULT || player_type == CREATED_INTERNATIONAL_ESTABLISHED) {
        const int32_t age = p.age;
        // Years since a debut in his early twenties: at 28 this gives 3 to 6. The best tiers,
        // drawn again below, get 5 to 7.
        int32_t k = age - rand_1_to_n(4) - 21;
        if (quality > QUALITY_STAR)
            k = age - rand_1_to_n(3) - 20;
        else if (quality == QUALITY_GOOD || quality == QUALITY_STAR)
            k = age - rand_1_to_n(4) - 21;
        // In a league with a parent the figure above is dropped: 1 to 3 years from 27 on and for
        // half of those aged 23 to 26, otherwise 0.
        if (league->parent_league_id != 0) {
            if (age >= 27)
                k = rand_1_to_n(3);
            else if (!percent_chance(50) && age >= 23)
                k = rand_1_to_n(3);
            else
                k = 0;
        } else {
            // Lifts older players with little experience: at 30 a result of 5 becomes 8, while a 6
            // stays.
            if (age >= 30 && k < 6)
                k += 3;
            if (k < 0)
                k = 0;
        }
        // Set before service time, which is worked out from it.
        p.experience = static_cast<int16_t>(league->league_level > 2 ? 0 : k);
    }

    // 21. Service time.
    if (!placeholder && player_type == CREATED_DEFAULT)
        roll_service_time(league, p);

    // 22. Amateur pitchers' roles by their grade as starters.
    if ((player_type == CREATED_AMATEUR || player_type == CREATED_INTERNATIONAL_AMATEUR) && p.position == 1
        && database != creation_database) {
        // A starter keeps his role whatever the grade, and a closer keeps his below grade 3. With
        // 3 or more, a reliever or closer becomes a starter. The values below are worked out after
        // this change.
        const int32_t grade = p.rate_as_starting_pitcher(league->league_id, false);
        const bool keeps = p.role == 11 || (p.role == 13 && grade < 3);
        if (!keeps)
            p.role = static_cast<uint8_t>(grade >= 3 ? 11 : 12);
    }

    // 23. Values.
    calc_values_of_two_way(p, context);

    // 24. Draft data and league.
    p.free_agent = 1;
    // Replaces the 4 that the service roll may have stored; players up to 18 get a year more.
    p.years_protected_from_rule_5 = static_cast<int16_t>(p.age <= 18 ? 5 : 4);
    p.draft_league_id = league->parent_league_id != 0 ? league->parent_league_id : league->league_id;
    if (league->start_fantasy_draft || (source->start_fantasy_draft && !feeds_draft))
        p.draft_eligible = 1;
    if (player_type == CREATED_AMATEUR) {
        p.draft_eligible = 1;
        if (with_amateur_line) {
            // Needs birth city, nation and college flag from the earlier steps. Without a world or
            // a fitting school the school id is left alone, and the stat lines are still made.
            SCHOOL* school = world ? world->pick_school(p.city_of_birth_id, p.college != 0, source->league_id,
                                                        p.nation_id)
                                   : nullptr;
            if (school)
                p.school_id = school->school_id;
            create_amateur_stat_lines(p, context);
        }
    }
    // Set last, after the values and stat lines. Calls above that need the league are handed it or
    // its id instead.
    p.league_id = league->league_id;
    return player;
}
