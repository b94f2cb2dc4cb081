/*
 * Turns random draws into the personal traits of a player or person and writes them straight into
 * the object passed in. Small helpers in the unnamed namespace hold the tables and single draws,
 * and the public functions combine them. The functions read fields that must be filled beforehand:
 * position, age and ratings for the body, position and role for the hands, and the throwing hand
 * for the pitching splits. They share one random stream, so adding, dropping or reordering a draw
 * changes what follows for the same seed.
 */
#include "model/creation/personal_rolls.h"

#include <algorithm>
#include <cmath>

#include "model/creation/creation_context.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Takes one draw whatever the outcome, so its place in a condition decides whether that draw
// happens at all.
bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// (low..high): low - 1 + a draw from 1 to high - low + 1.
int32_t between(int32_t low, int32_t high)
{
    return low - 1 + rand_1_to_n(high - low + 1);
}

// ---- Pitching splits

constexpr double RIGHT_SHARE = 0.55;
constexpr double LEFT_SHARE = 0.45;

// The factor is a percentage: 230 at 107 gives 246, which a high of 200 then cuts to 200. The
// floor of 1 keeps a rating from becoming 0, and high must not pass 255 or the cast would wrap.
uint8_t split_rating(int32_t overall, double factor, int32_t high)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(overall * factor / 100.0), 1, high));
}

// Scales the three rated values and carries the other three over unscaled, so balk, hp and
// wild_pitch are equal on both sides.
void write_split(PITCHING_RATINGS& split, const PITCHING_RATINGS& overall, double stuff, double control,
                 double movement)
{
    split.stuff = split_rating(overall.stuff, stuff, 250);
    split.control = split_rating(overall.control, control, 200);
    split.movement = split_rating(overall.movement, movement, 255);
    split.balk = overall.balk;
    split.hp = overall.hp;
    split.wild_pitch = overall.wild_pitch;
}

// A missing world or an unset date counts as modern, so movement is then split. The year 1920
// itself is already modern.
bool before_1920()
{
    const WORLD* world = get_game_world();
    return world != nullptr && world->current_date.is_set() && world->current_date.year < 1920;
}

// ---- Height and weight

// A row of the height table: h below the bound gives feet-inches.
struct HEIGHT_ROW {
    // Exclusive: an h equal to the bound belongs to the next row. Rows must stand in rising order
    // because the first match wins.
    int32_t bound;
    int32_t feet;
    int32_t inches;
};

constexpr int32_t OPEN = 1 << 30;  // the last row takes every h above

// Draws 1 to 4 give 5-8, and a draw of exactly 250 already gives 6-1. A draw of 1000 passes the
// bound of 1000 and reaches the open row, 6-11.
constexpr HEIGHT_ROW PITCHER_HEIGHTS[] = {
    {5, 5, 8},    {30, 5, 9},   {80, 5, 10},  {150, 5, 11}, {250, 6, 0},   {450, 6, 1},
    {650, 6, 2},  {750, 6, 3},  {850, 6, 4},  {900, 6, 5},  {940, 6, 6},   {995, 6, 7},
    {997, 6, 8},  {999, 6, 9},  {1000, 6, 10}, {OPEN, 6, 11},
};
constexpr HEIGHT_ROW CATCHER_HEIGHTS[] = {
    {30, 5, 9},  {80, 5, 10}, {150, 5, 11}, {450, 6, 0}, {650, 6, 1},
    {750, 6, 2}, {850, 6, 3}, {950, 6, 4},  {999, 6, 5}, {OPEN, 6, 6},
};
constexpr HEIGHT_ROW FIRST_BASE_HEIGHTS[] = {
    {20, 5, 11}, {150, 6, 0}, {250, 6, 1}, {650, 6, 2}, {750, 6, 3},
    {850, 6, 4}, {930, 6, 5}, {970, 6, 6}, {995, 6, 7}, {OPEN, 6, 8},
};
constexpr HEIGHT_ROW SECOND_BASE_HEIGHTS[] = {
    {50, 5, 9}, {150, 5, 10}, {250, 5, 11}, {550, 6, 0}, {750, 6, 1}, {900, 6, 2}, {980, 6, 3}, {OPEN, 6, 4},
};
constexpr HEIGHT_ROW MIDDLE_HEIGHTS[] = {  // 3B, SS, CF
    {30, 5, 9}, {80, 5, 10}, {120, 5, 11}, {350, 6, 0}, {650, 6, 1}, {850, 6, 2}, {950, 6, 3}, {OPEN, 6, 4},
};
constexpr HEIGHT_ROW CORNER_OUTFIELD_HEIGHTS[] = {  // LF, RF
    {80, 5, 10}, {130, 5, 11}, {200, 6, 0}, {450, 6, 1}, {650, 6, 2},
    {750, 6, 3}, {900, 6, 4},  {980, 6, 5}, {OPEN, 6, 6},
};

// N comes from the array itself, so tables of different lengths need no separate count. With an
// OPEN last row the loop finds a match for the h values rolled here, and the final return covers a
// table without one.
template <int32_t N>
const HEIGHT_ROW& height_row(const HEIGHT_ROW (&rows)[N], int32_t h)
{
    for (const HEIGHT_ROW& row : rows)
        if (h < row.bound)
            return row;
    return rows[N - 1];
}

// The height table row for h at a position; a designated hitter (and any
// position outside 1..10) stands as a first baseman.
const HEIGHT_ROW& height_for(int32_t position, int32_t h)
{
    switch (position) {
    case 1: return height_row(PITCHER_HEIGHTS, h);
    case 2: return height_row(CATCHER_HEIGHTS, h);
    case 4: return height_row(SECOND_BASE_HEIGHTS, h);
    case 5:
    case 6:
    case 8: return height_row(MIDDLE_HEIGHTS, h);
    case 7:
    case 9: return height_row(CORNER_OUTFIELD_HEIGHTS, h);
    // First base, position 3, has no case of its own and lands here as well.
    default: return height_row(FIRST_BASE_HEIGHTS, h);
    }
}

// Body-mass base by position 2..9; pitchers, designated hitters and
// anyone else 26.75.
constexpr double BODY_MASS_BASE[10] = {26.75, 26.75, 28.66, 28.94, 26.34, 27.26, 25.77, 27.42, 26.5, 27.02};

// While the player is made two-way, his height, weight and hands follow the second position; his
// stored position is not changed.
int32_t body_position(const PLAYER& player, const CREATION_CONTEXT& context)
{
    return context.two_way ? context.second_position : player.position;
}

// ---- Injury proneness

int32_t prone_value(int32_t x, bool protected_roll)
{
    // Picks a band from x, then draws inside it: x of 50 gives 61 to 90. Callers may pass x above
    // 100 after their additions, and everything from 98 up shares the top band. A protected roll
    // also takes exactly one draw, so protection does not shift later draws.
    if (x < 5 || protected_roll)
        return between(1, 5);
    if (x < 10)
        return between(1, 10);
    if (x < 20)
        return between(11, 30);
    if (x < 50)
        return between(31, 60);
    if (x < 85)
        return between(61, 90);
    if (x < 98)
        return between(91, 150);
    return between(151, 200);
}

// ---- Personality

uint8_t standard_personality()
{
    // A third of the time the value comes from the middle, 71 to 130, otherwise from the wide
    // range. Each trait therefore costs two draws.
    return static_cast<uint8_t>(one_in(3) ? between(71, 130) : between(11, 200));
}

// Half the time the trait keeps the value it had, and then the range draw is not made.
void maybe_set(uint8_t& trait, int32_t low, int32_t high)
{
    if (percent_chance(50))
        trait = static_cast<uint8_t>(between(low, high));
}

// ---- Bats and throws

struct HAND_ROW {
    int32_t n;
    // The left-handed share is (n - t + 1) / n. For the row {3003, 2192} that is 812 of 3003,
    // about 27 percent.
    int32_t t;  // a draw of t or more from 1 to n makes a left-hander; n 0: never
};

// Role matters only at position 1, and a pitcher in a role other than 11, 12 or 13 gets a row that
// never makes a left-hander. The same holds for positions without a case.
HAND_ROW hand_row(int32_t position, int32_t role)
{
    switch (position) {
    case 1:
        return role == 11 ? HAND_ROW{3003, 2192}
             : role == 12 ? HAND_ROW{4043, 2732}
             : role == 13 ? HAND_ROW{452, 388}
                          : HAND_ROW{0, 0};
    case 2: return {1351, 1348};
    case 3: return {1032, 652};
    case 7: return {1215, 899};
    case 8: return {866, 627};
    // Right fielders are mostly left-handed: 233, not 833.
    case 9: return {1043, 233};
    default: return {0, 0};
    }
}

// ---- Origin

// A draw from 1 to the total weight picks the first entry whose running
// sum reaches it; entries of no weight never win. 0 without weight.
int32_t weighted_language(const LANGUAGE_MIX& mix)
{
    // Summed in 64 bits so that large weights cannot overflow; negative weights count as nothing.
    int64_t total = 0;
    for (const LANGUAGE_ENTRY& entry : mix.items)
        total += std::max(entry.weight, 0);
    if (total <= 0)
        return 0;
    // With weights 3 and 1 the point runs from 1 to 4: 1 to 3 pick the first entry, 4 the second.
    const int32_t point = rand_1_to_n(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (const LANGUAGE_ENTRY& entry : mix.items) {
        sum += std::max(entry.weight, 0);
        if (entry.weight > 0 && sum >= point)
            return entry.language_id;
    }
    // Not reached once there is weight, since the last weighted entry brings the sum up to the
    // total, which is at least the point.
    return 0;
}

// The son is recognised by address, so he may already be in the database's list. The age test
// comes before the stats lookup, which then runs only for players of a fitting age.
bool is_candidate_father(const PLAYER& candidate, const PLAYER& son, int32_t league_id)
{
    if (candidate.deleted || &candidate == &son)
        return false;
    const int32_t gap = candidate.age - son.age;
    return gap >= 18 && gap <= 43 && candidate.has_stats_in_league(league_id);
}

// The city whose population range (running sum, largest cities first)
// holds a point drawn from the nation's population; the largest city when
// none does. 0 without cities.
int32_t draw_city_by_population(NATION& nation)
{
    if (nation.cities.count <= 0)
        return 0;
    // Sorting changes the nation's own list, which is why the parameter is not const. It must come
    // first, since the fallback below takes entry 0 as the largest city.
    nation.sort_cities_by_population_if_needed();
    const int64_t point = nation.random_population_draw();
    int64_t sum = 0;
    for (int32_t i = 0; i < nation.cities.count; ++i) {
        const CITY* city = static_cast<const CITY*>(nation.cities.get(i));
        if (city == nullptr)
            continue;
        // Cities of 900 and 100 people cover 1 to 900 and 901 to 1000. A city without people gets
        // a low above its sum, an empty range that no point can hit.
        const int64_t low = sum + 1;
        sum += std::max(city->population, 0);
        if (point >= low && point <= sum)
            return city->id;
    }
    const CITY* first = static_cast<const CITY*>(nation.cities.get(0));
    return first != nullptr ? first->id : 0;
}

}  // namespace

PITCHING_SPLIT_FACTORS complement_split_factors(bool left_handed, double stuff, double control)
{
    PITCHING_SPLIT_FACTORS f;
    if (left_handed) {
        f.left_stuff = stuff;
        f.left_control = control;
        // This solves 0.55 * right + 0.45 * left = 100 for the right side, with 181.82 standing
        // for 100 / 0.55. A left factor of 140 gives 181.82 - 114.55 = 67.27.
        f.right_stuff = 181.82 - LEFT_SHARE * stuff / RIGHT_SHARE;
        f.right_control = 181.82 - LEFT_SHARE * control / RIGHT_SHARE;
    } else {
        f.right_stuff = stuff;
        f.right_control = control;
        // The mirror case, with 222.22 for 100 / 0.45: a right factor of 120 leaves 75.55 for the
        // left side. Both constants are rounded, so a factor of 100 gives a complement a hair off
        // 100.
        f.left_stuff = 222.22 - RIGHT_SHARE * stuff / LEFT_SHARE;
        f.left_control = 222.22 - RIGHT_SHARE * control / LEFT_SHARE;
    }
    return f;
}

// The throwing hand, age, role, overall and talent groups must be set before this runs. Without
// roll the factors keep their default of 100.
void roll_pitching_splits(PLAYER& player, bool roll, bool creation)
{
    PITCHING_SPLIT_FACTORS f;
    if (roll) {
        // Sets how rare the wide split is: from age 23 it is 1 in 18 for right-handers and 1 in 6
        // for left-handers, below that 1 in 12 and 1 in 4.
        const int32_t a = player.age >= 23 ? 6 : 4;
        const bool historical = !player.historical_id.is_empty();
        const bool left = player.throws == 2;
        int32_t s = 100;
        int32_t c;
        if (!left) {
            c = 99 + rand_1_to_n(4);
            // The draw sits in the middle of the condition, so it is spent only when creation, the
            // arsenal factor and the role have passed. Moving it would shift the random stream for
            // other players.
            if (creation && player.calc_pitch_arsenal_factor() > 1.05 && player.role != 11 &&
                rand_1_to_n(3 * a) == 1 && player.internal_pitching_ratings_pitches.slider > 0 &&
                player.internal_pitching_ratings_talent.stuff < 120) {
                // The wide split replaces the narrow one: control 106 to 115 and stuff 116 to 125
                // against his own side.
                c = 105 + rand_1_to_n(10);
                s = 115 + rand_1_to_n(10);
            }
            // Stuff and control are cut independently here, whereas a left-hander loses on both or
            // on neither.
            if (one_in(5))
                c -= rand_1_to_n(2);
            if (one_in(5))
                s -= rand_1_to_n(2);
            // Overrides whatever was drawn above, wide split and cuts included; those draws are
            // spent all the same.
            if (historical) {
                c = 100 + rand_1_to_n(2);
                s = 100 + rand_1_to_n(2);
            }
        } else {
            c = 99 + rand_1_to_n(8);
            if (creation && player.calc_pitch_arsenal_factor() < 0.95 && player.role != 11 &&
                rand_1_to_n(a) == 1 && player.internal_pitching_ratings_pitches.slider > 0 &&
                player.internal_pitching_ratings_talent.stuff < 130) {
                c = 110 + rand_1_to_n(10);
                s = 120 + rand_1_to_n(20);
            }
            if (one_in(5)) {
                c -= rand_1_to_n(3);
                s -= rand_1_to_n(3);
            }
            if (historical) {
                c = 100 + rand_1_to_n(3);
                s = 101 + rand_1_to_n(2);
            }
        }
        f = complement_split_factors(left, s, c);
    }
    // Movement has no factor of its own and follows control. Before 1920 both sides use 100, which
    // leaves movement equal to the overall value.
    double right_movement = f.right_control;
    double left_movement = f.left_control;
    if (before_1920())
        right_movement = left_movement = 100.0;

    // A reference is enough because only the two split groups are written, so the overall group is
    // still intact when the talent is replaced below.
    const PITCHING_RATINGS& overall = player.internal_pitching_ratings_overall;
    write_split(player.internal_pitching_ratings_vsr, overall, f.right_stuff, f.right_control, right_movement);
    write_split(player.internal_pitching_ratings_vsl, overall, f.left_stuff, f.left_control, left_movement);

    // Only stuff is compared, but the whole group is copied. With current stuff of 100 the limit
    // is 90: a talent of 90 is replaced, control and movement with it, while 91 stays.
    if (creation && round_to_int(0.9 * overall.stuff) >= player.internal_pitching_ratings_talent.stuff)
        player.internal_pitching_ratings_talent = overall;
}

// Age, date of birth and the batting, fielding, running and pitching ratings must be in place
// before this call. Height is settled first because the weight is computed from it.
void roll_height_and_weight(PLAYER& player, const CREATION_CONTEXT& context)
{
    const int32_t position = body_position(player, context);
    const bool pitcher = position == 1;

    int32_t h = rand_1_to_n(1000);
    // Strong hitters move up the table: a first baseman's 640 gives 6-2, but 740 gives 6-3. h can
    // reach 1100, which the open last rows take.
    if (player.internal_batting_ratings_overall.power >= 130)
        h += 100;
    const HEIGHT_ROW& row = height_for(position, h);
    // The last two terms add -1, 0 or +1 cm, so 6-1, or 185.42 cm, becomes 184, 185 or 186.
    int32_t height = round_to_int(row.feet * 12 * 2.54 + row.inches * 2.54 + rand_1_to_n(3) - 2);
    if (player.age < 18)
        height += player.age + rand_1_to_n(2) - 17;
    height = std::clamp(height, 1, 32767);
    player.height = static_cast<int16_t>(height);

    // The table has ten entries, so positions outside 2 to 9 are sent to entry 0 rather than read
    // past the end.
    double index = BODY_MASS_BASE[(position >= 2 && position <= 9) ? position : 0];
    // Adds between -0.5 and +0.4.
    index += (rand_1_to_n(10) - 6) * 0.1;

    const double e = player.age + player.date_of_birth.get_day_of_year() / 365.0;
    // Each year short of 24 takes off 2 percent and each year past 28 adds half a percent: 20
    // gives a factor of 0.92, 38 gives 1.05.
    if (e < 24)
        index *= 1 - (24 - e) * 0.02;
    else if (e > 28)
        index *= 1 + (e - 28) * 0.005;

    const int32_t v = player.internal_running_ratings.speed;
    // Speeds from 90 to 120 change nothing. Slow pitchers are exempt from the gain, but fast ones
    // still lose weight.
    if (v < 90 && !pitcher)
        index += (90 - v) * 0.01;
    else if (v > 120)
        index -= (v - 120) * 0.007;

    const FIELDING_RATINGS& fielding = player.internal_fielding_ratings;
    // A third of the players skip this step. A range of 100 is neutral, while catcher ability can
    // only lower the index. Positions above 9 are judged by outfield range, and pitchers spend the
    // draw without effect.
    if (!one_in(3)) {
        if (position >= 7)
            index += (100 - fielding.outfield_range) * 0.01;
        else if (position >= 3 && position <= 6)
            index += (100 - fielding.infield_range) * 0.01;
        else if (position == 2)
            index -= fielding.catcher_ability * 0.01;
    }

    // A velocity of 10 is neutral for pitchers: 4 takes off 0.42 and 18 adds 0.56.
    if (pitcher)
        index -= (10 - player.internal_pitching_ratings_misc.velocity) * 0.07;
    else
        index += (100 - player.internal_batting_ratings_talent.power) * 0.01;

    const double metres = height / 100.0;
    // Index times height squared gives kilograms, and 0.45359237 kg is one pound. At 185 cm and
    // 26.75 that is 201.8 pounds, stored as 201 because the cast drops the fraction.
    const double pounds = index * metres * metres / 0.45359237;
    player.weight = static_cast<int16_t>(std::clamp(pounds, 1.0, 32767.0));
}

void roll_injury_proneness(PLAYER& player, bool boost)
{
    // One protection for the whole roll; both draws are made.
    const bool first = one_in(10);
    const bool second = one_in(5);
    // Either draw protects, which makes 1 - 0.9 * 0.8, or 28 percent.
    const bool protected_roll = first || second;
    const bool pitcher = player.position == 1;

    int32_t values[3];  // leg, back, arm
    for (int32_t part = 0; part < 3; ++part) {
        int32_t x = rand_1_to_n(100);
        // The leg is exempt, and back and arm each get their own draw. A pitcher's 60 raised to 85
        // moves from the 61 to 90 band into 91 to 150.
        if (part > 0 && pitcher && percent_chance(50))
            x += 25;
        if (boost)
            x += 15;
        values[part] = prone_value(x, protected_roll);
    }

    // Four in five players past 28 gain 5 points a year, protected ones too: at 40 that is 60 on
    // each part. The cap at 200 is applied to full integers, before the narrowing to a byte.
    if (player.age > 28 && !one_in(5)) {
        const int32_t extra = 5 * (player.age - 28);
        for (int32_t& value : values)
            value = std::min(value + extra, 200);
    }

    player.prone_leg = static_cast<uint8_t>(values[0]);
    player.prone_back = static_cast<uint8_t>(values[1]);
    player.prone_arm = static_cast<uint8_t>(values[2]);
    player.prone_overall = static_cast<uint8_t>((values[0] + values[2] + values[1]) / 3);

    // Comes last so that it also wipes out the age step. With boost neither draw is made.
    if (!boost && (pitcher ? one_in(40) : one_in(25)))
        player.prone_overall = player.prone_leg = player.prone_back = player.prone_arm = 1;
}

// Gives broad base values first and then lets quality overwrite some of them. personality_trait_c
// has no base roll, so it keeps its old value unless one of the qualities below sets it.
void roll_personality(PERSON& person, int32_t quality)
{
    person.personality_trait_a = static_cast<uint8_t>(between(21, 200));
    // The order of this list is the order of the draws, so moving an entry changes the values a
    // given seed produces.
    for (uint8_t* trait :
         {&person.personality_intelligence, &person.personality_trait_d, &person.personality_greed,
          &person.personality_trait_h, &person.personality_trait_f, &person.personality_trait_g,
          &person.personality_leader, &person.personality_loyalty, &person.personality_trait_b,
          &person.personality_play_for_winner, &person.personality_trait_e, &person.personality_work_ethic})
        *trait = standard_personality();

    switch (quality) {
    case QUALITY_SCRUB:
        maybe_set(person.personality_work_ethic, 6, 55);
        maybe_set(person.personality_trait_c, 6, 55);
        break;
    case QUALITY_GOOD:
        maybe_set(person.personality_work_ethic, 101, 150);
        maybe_set(person.personality_trait_c, 101, 150);
        maybe_set(person.personality_intelligence, 101, 150);
        break;
    case QUALITY_STAR:
        maybe_set(person.personality_work_ethic, 121, 170);
        maybe_set(person.personality_trait_c, 121, 170);
        maybe_set(person.personality_intelligence, 121, 190);
        break;
    case QUALITY_SPEED_SPECIALIST:
        maybe_set(person.personality_work_ethic, 161, 200);
        maybe_set(person.personality_trait_c, 161, 200);
        maybe_set(person.personality_intelligence, 161, 200);
        break;
    default:
        break;
    }

    const bool driven = quality == QUALITY_GOOD || quality == QUALITY_STAR || quality == QUALITY_SPEED_SPECIALIST;
    if (driven) {
        // In full integers: the two bytes together pass 255.
        const int32_t leader =
            person.personality_intelligence + person.personality_work_ethic + rand_1_to_n(20) - 10;
        // Replaces the base roll and must follow the switch, which may just have changed both
        // inputs. Values of 161 and 161 give at least 313, cut to 200.
        person.personality_leader = static_cast<uint8_t>(std::clamp(leader, 1, 200));
    }

    // The one_in draw stands before the loyalty test, so each driven person spends it, even when
    // high loyalty then leaves the base value alone.
    if (quality == QUALITY_SCRUB) {
        maybe_set(person.personality_play_for_winner, 6, 55);
    } else if (driven && !one_in(3) && person.personality_loyalty < 100) {
        person.personality_play_for_winner = static_cast<uint8_t>(quality == QUALITY_GOOD   ? between(101, 150)
                                                                  : quality == QUALITY_STAR ? between(121, 170)
                                                                                            : between(161, 200));
    }
}

void roll_bats_and_throws(PLAYER& player, const CREATION_CONTEXT& context)
{
    const HAND_ROW row = hand_row(body_position(player, context), player.role);
    player.throws = 1;
    if (row.n > 0 && rand_1_to_n(row.n) >= row.t)
        player.throws = 2;

    // Right-handed throwers get 1, 2 and 3 in about 76, 12 and 12 percent of cases; left-handed
    // throwers in about 15, 81 and 4 percent.
    if (player.throws == 1) {
        const int32_t d = rand_1_to_n(12500);
        player.bats = d < 9500 ? 1 : d < 11000 ? 2 : 3;
    } else {
        const int32_t d = rand_1_to_n(3400);
        player.bats = d < 500 ? 1 : d < 3250 ? 2 : 3;
    }
}

void pick_languages_from_nation(const NATION* nation, int32_t& language, int32_t& name_language)
{
    // Both outputs are cleared first, so the early return leaves no old values behind.
    language = 0;
    name_language = 0;
    if (nation == nullptr || nation->languages == nullptr || nation->languages->items.empty())
        return;
    const LANGUAGE_MIX& mix = *nation->languages;
    language = weighted_language(mix);
    // A fifth of the names take the main language, or the drawn one if the main id is negative. Of
    // the rest, 1 in 50 is drawn afresh and may differ from the language.
    if (one_in(5)) {
        const int32_t main = nation->get_main_language();
        name_language = main >= 0 ? main : language;
    } else if (!one_in(50)) {
        name_language = language;
    } else {
        name_language = weighted_language(mix);
    }
}

bool make_son_of_former_player(DATABASE* database, PLAYER* player, const LEAGUE* league)
{
    if (database == nullptr || player == nullptr || league == nullptr)
        return false;
    const PTRARRAY& players = database->players;
    int32_t count = 0;
    for (int32_t i = 0; i < players.count; ++i) {
        const PLAYER* candidate = static_cast<const PLAYER*>(players.get(i));
        if (candidate != nullptr && is_candidate_father(*candidate, *player, league->league_id))
            ++count;
    }
    // Nothing has been written to the player up to here, so a refusal leaves him as he was.
    if (count <= 10)
        return false;

    // Counted again rather than listed: creation runs this for many players.
    const int32_t pick = rand_1_to_n(count) - 1;
    const PLAYER* father = nullptr;
    for (int32_t i = 0, seen = 0; i < players.count && father == nullptr; ++i) {
        const PLAYER* candidate = static_cast<const PLAYER*>(players.get(i));
        // seen rises only for candidates, because && stops before it for others. Both passes must
        // use the same test on an unchanged son, or pick would no longer match the count.
        if (candidate != nullptr && is_candidate_father(*candidate, *player, league->league_id) && seen++ == pick)
            father = candidate;
    }
    if (father == nullptr)
        return false;

    // Copied before the names change: the father's texts live in the
    // database's name list, which adding a name may grow.
    KELM_STRING last;
    last.set(father->get_last_name().c_str());
    last.append(" Jr.");
    KELM_STRING first;
    first.set(father->get_first_name().c_str());
    player->set_last_name(database, last.c_str());
    player->set_first_name(database, first.c_str());
    player->ethnicity = father->ethnicity;
    player->nation_id = league->nation_id;

    // The father's language is added before the nation's. A negative id means he has none.
    if (father->language_ids0 >= 0)
        player->add_language(father->language_ids0);
    const WORLD* world = database->world != nullptr ? database->world : get_game_world();
    NATION* nation = world != nullptr ? world->get_nation(league->nation_id) : nullptr;
    int32_t language = 0, name_language = 0;
    // name_language is not used, as the names come from the father, but its draws are still spent.
    pick_languages_from_nation(nation, language, name_language);
    // 0 is also what a nation without languages gives: only a real pick counts.
    if (nation != nullptr && nation->languages != nullptr && !nation->languages->items.empty())
        player->add_language(language);
    if (nation != nullptr) {
        const int32_t city = draw_city_by_population(*nation);
        // Without a city the birthplace he already had stays.
        if (city != 0)
            player->city_of_birth_id = city;
    }
    return true;
}
