/*
 * Turns a requested quality and role into a pitcher's ratings in three stages: percentile draws, a
 * season line read from the tables, and conversion of that line into current and talent ratings.
 * The home-run percentile also steers hit batsmen and wild pitches, so these counts tend to rise
 * together. Stamina and hold are a separate step that reads the pitches and ground/fly value
 * already on the player, so for a newly rolled pitcher it has to follow the ratings roll. Results
 * depend on the sequence of random draws, so moving or skipping one changes those after it.
 */
#include "model/creation/pitching_rolls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "model/creation/creation_adjustments.h"
#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr double AT_BATS = 550.0;
constexpr double LEAGUE_BABIP = 0.298;

// One row of a percentile table: a percentile below the bound (at most the
// bound where at_most is set) takes the base. The columns are starter,
// reliever and closer; the last row of each takes everything up to 10000.
struct PITCHING_ROW {
    // Rows are scanned from the top and the first match wins, so bounds must ascend within a
    // column.
    int32_t bound;
    int32_t base;
    bool at_most;
};

struct PITCHING_COLUMN {
    const PITCHING_ROW* rows;
    int32_t count;
    int32_t zero_below;  // home runs: a percentile below it gives none
};

// No percentile is below this value, so a column that uses it never reports the no-home-runs
// result.
constexpr int32_t ANY = INT32_MIN;

// A percentile of 3000 passes 2318 and stops at 3934, giving base 89 and so 90 to 99 strikeouts.
constexpr PITCHING_ROW K_STARTER[] = {
    {127, 49, false},  {559, 59, false},  {1260, 69, false}, {2318, 79, false},
    {3934, 89, false}, {5722, 99, false}, {7489, 109, false}, {8530, 119, false},
    {9143, 129, false}, {9416, 139, false}, {9685, 149, false}, {9807, 159, false},
    {9853, 169, false}, {9900, 179, false}, {9970, 189, true},  {10000, 199, true},
};
constexpr PITCHING_ROW K_RELIEVER[] = {
    {145, 49, false},  {422, 59, false},  {970, 69, false},   {1756, 79, false},
    {2885, 89, false}, {4163, 99, false}, {5447, 109, false}, {6681, 119, false},
    {7539, 129, false}, {8336, 139, false}, {8939, 149, false}, {9288, 159, false},
    {9570, 169, false}, {9697, 179, false}, {9950, 189, true},  {10000, 199, true},
};
constexpr PITCHING_ROW K_CLOSER[] = {
    {71, 59, false},   {141, 69, false},   {467, 79, false},   {932, 89, false},
    {1374, 99, false}, {2095, 109, false}, {3235, 119, false}, {4398, 129, false},
    {5305, 139, false}, {6375, 149, false}, {7166, 159, false}, {8050, 169, false},
    {9500, 179, false}, {9900, 189, true},  {10000, 199, true},
};

constexpr PITCHING_ROW BB_STARTER[] = {
    {9, 6, false},     {127, 13, false},  {400, 20, false},  {1210, 27, false},
    {2415, 34, false}, {4065, 41, false}, {5497, 48, false}, {6727, 55, false},
    {7986, 62, false}, {9090, 69, false}, {9766, 76, false}, {9892, 83, false},
    {9947, 90, false}, {10000, 97, true},
};
constexpr PITCHING_ROW BB_RELIEVER[] = {
    {12, 6, false},    {134, 13, false},  {510, 20, false},  {1180, 27, false},
    {2320, 34, false}, {3908, 41, false}, {5419, 48, false}, {6803, 55, false},
    {7921, 62, false}, {8679, 69, false}, {9238, 76, false}, {9531, 83, false},
    {9747, 90, false}, {10000, 97, true},
};
// The -1 in the first row is an ordinary base, not the home-run marker: adding 1..7 gives 0 to 6
// walks.
constexpr PITCHING_ROW BB_CLOSER[] = {
    {24, -1, false},   {71, 6, false},    {397, 13, false},  {1025, 20, false},
    {2118, 27, false}, {3490, 34, false}, {5048, 41, false}, {6536, 48, false},
    {7606, 55, false}, {8304, 62, false}, {9071, 69, false}, {9559, 76, false},
    {9699, 83, false}, {9792, 90, false}, {10000, 97, true},
};

constexpr PITCHING_ROW HR_STARTER[] = {
    {203, 5, false},   {727, 7, false},   {1390, 9, false},  {2377, 11, false},
    {3603, 13, false}, {4930, 15, false}, {6240, 17, false}, {7600, 19, false},
    {8477, 21, false}, {9228, 23, false}, {9572, 25, false}, {10000, 27, true},
};
constexpr PITCHING_ROW HR_RELIEVER[] = {
    {367, 3, false},   {848, 5, false},   {1623, 7, false},  {2686, 9, false},
    {3854, 11, false}, {4961, 13, false}, {6095, 15, false}, {7191, 17, false},
    {8071, 19, false}, {8774, 21, false}, {9206, 23, false}, {9444, 25, false},
    {10000, 27, true},
};
constexpr PITCHING_ROW HR_CLOSER[] = {
    {698, 3, false},   {1419, 5, false},  {2675, 7, false},  {3722, 9, false},
    {4908, 11, false}, {6280, 13, false}, {7559, 15, false}, {8164, 17, false},
    {8652, 19, false}, {9047, 21, false}, {9349, 23, false}, {9442, 25, false},
    {10000, 27, true},
};

// The row count is deduced from the array, so adding or removing a row needs no second edit.
template <int32_t N>
constexpr PITCHING_COLUMN column(const PITCHING_ROW (&rows)[N], int32_t zero_below = ANY)
{
    return {rows, N, zero_below};
}

// The first index is the PITCHING_TABLE value and the second is what column_index returns; both
// orders must match this layout.
constexpr PITCHING_COLUMN COLUMNS[3][3] = {
    {column(K_STARTER), column(K_RELIEVER), column(K_CLOSER)},
    {column(BB_STARTER), column(BB_RELIEVER), column(BB_CLOSER)},
    {column(HR_STARTER, 40), column(HR_RELIEVER, 101), column(HR_CLOSER, 210)},
};

// Percentile shifts by quality 0..7: offset + a draw from 1 to span.
struct PERCENTILE_DRAW {
    int32_t offset;
    int32_t span;
};

// Higher quality up to 6 moves strikeouts to higher percentiles, and 7 repeats 5. Quality 2 draws
// 1501..6500. Offset plus span must not pass 10000, the last bound of the tables.
constexpr PERCENTILE_DRAW K_STARTER_DRAW[8] = {{0, 10000}, {0, 2500},    {1500, 5000}, {6000, 3000},
                                               {7000, 3000}, {9500, 500}, {9800, 200},  {9500, 500}};
constexpr PERCENTILE_DRAW K_RELIEF_DRAW[8] = {{0, 10000}, {0, 2500},     {1500, 5000}, {5000, 3000},
                                              {7000, 2000}, {7000, 3000}, {9000, 1000}, {7000, 3000}};
// Walks and home runs run the other way from strikeouts: good quality draws low percentiles,
// because the tables give smaller counts there.
constexpr PERCENTILE_DRAW BB_DRAW[8] = {{0, 10000}, {8000, 2000}, {6000, 3000}, {1000, 4000},
                                        {0, 3000},  {0, 1500},    {0, 800},     {0, 1500}};
constexpr PERCENTILE_DRAW HR_DRAW[8] = {{0, 10000}, {8000, 2000}, {6000, 3000}, {1000, 4000},
                                        {0, 3000},  {0, 1000},    {0, 300},     {0, 1000}};

// Hit batsmen by the draw Q: the first bound above Q gives the count.
constexpr int32_t HBP_BOUNDS[9] = {1109, 2260, 3066, 4585, 6411, 7215, 7832, 8269, 9048};

// Stamina band weights, twenty bands of ten.
constexpr double STARTER_STAMINA[RAND_TABLE_BANDS] = {0,  0,  0,  0,  20, 30, 30, 30, 30, 30,
                                                      30, 38, 20, 30, 40, 30, 30, 20, 10, 10};
constexpr double RELIEVER_STAMINA[RAND_TABLE_BANDS] = {10, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                                       10, 10, 10, 10, 10, 10, 5,  5,  5,  5};

bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// A quality outside 0..7 reads entry 0, which spans the whole 1..10000 range, so the index never
// leaves the eight entries.
int32_t draw_percentile(const PERCENTILE_DRAW* draws, int32_t quality)
{
    const PERCENTILE_DRAW& d = draws[(quality >= 0 && quality <= 7) ? quality : 0];
    return d.offset + rand_1_to_n(d.span);
}

int32_t column_index(int32_t role)
{
    return role == 11 ? 0 : role == 13 ? 2 : 1;
}

// The band pick scales the weights it is given, so it gets a fresh copy.
int32_t pick_band(const double* weights)
{
    double copy[RAND_TABLE_BANDS];
    std::memcpy(copy, weights, sizeof copy);
    return rand_pick_from_table(copy);
}

// An equivalency of 0 (an edited league's) or not a number counts as 1.0,
// and one is kept within 0.001..1000 in size, so no count is divided by
// nothing or run past what the rating scales take.
double usable_equivalency(double x)
{
    // Zero has to be caught before the clamp, which would otherwise turn it into 0.001 and
    // multiply a divided count by 1000.
    if (x == 0.0 || !std::isfinite(x))
        return 1.0;
    return std::copysign(std::clamp(std::fabs(x), 0.001, 1000.0), x);
}

// Strikeouts are multiplied while the other three are divided, so an equivalency below 1 worsens
// the line throughout: at 0.8, 20 home runs become 25 and 100 strikeouts become 80. Balks and wild
// pitches are left alone. The rates change in place, so a second call would compound.
void apply_equivalencies(PITCHING_RATES& rates, const EQUIVALENCIES& e)
{
    rates.home_runs /= usable_equivalency(e.hr);
    rates.walks /= usable_equivalency(e.bb);
    rates.hit_batsmen /= usable_equivalency(e.hp);
    rates.strikeouts *= usable_equivalency(e.k);
}

// Clamping comes before the narrowing cast, since 300 cast directly to a byte would wrap to 44.
uint8_t byte_within(int32_t x, int32_t low, int32_t high)
{
    return static_cast<uint8_t>(std::clamp(x, low, high));
}

// Each adjustment works on the result of the one before, so their order matters. With p3 3000 and
// a draw of 500, q is 4500, the first bound above it is 4585 and the count is 4; it may become 9,
// then 8. The result lies within 1..12.
int32_t draw_hit_batsmen(int32_t p3)
{
    const int32_t q = p3 - rand_1_to_n(1000) + 2000;
    // Stands when q is at or above the last bound, 9048.
    int32_t hbp = 10;
    for (int32_t i = 0; i < 9; ++i)
        if (q < HBP_BOUNDS[i]) {
            hbp = i + 1;
            break;
        }
    if (hbp <= 7 && !one_in(3))
        hbp += 5;
    if (hbp > 2 && percent_chance(50))
        hbp -= 1;
    if (hbp > 8 && percent_chance(50))
        hbp = 8;
    return hbp;
}

// Shifts the percentile to w, picks a range by w, then halves, bumps and caps the count. A drawn 8
// that is not halved may become 9, then ends at 5 nine times in ten and at 7 otherwise. The result
// lies within 0..7.
int32_t draw_wild_pitches(int32_t p3)
{
    const int32_t w = p3 - rand_1_to_n(2000) + 4000;
    int32_t wp;
    if (w < 4000)
        wp = rand_1_to_n(3) - 1;
    else if (w < 8800)
        wp = rand_1_to_n(3) + 2;
    else if (w < 9950)
        wp = rand_1_to_n(3) + 4;
    else
        wp = rand_1_to_n(3) + 5;
    // The chance is tested first, so it is called whatever the count is; swapping the operands
    // would change how many calls are made.
    if (percent_chance(50) && wp > 3)
        wp /= 2;
    if (percent_chance(50))
        wp += 1;
    if (wp > 5) {
        if (!one_in(10))
            wp = 5;
        else if (wp > 7)
            wp = 7;
    }
    return wp;
}

}  // namespace

int32_t pitching_table_base(PITCHING_TABLE table, int32_t role, int32_t percentile)
{
    const PITCHING_COLUMN& c = COLUMNS[std::clamp<int32_t>(table, 0, 2)][column_index(role)];
    // For a starter's home runs, 39 returns -1 while 40 goes on to the first row and returns 5.
    if (percentile < c.zero_below)
        return -1;
    for (int32_t i = 0; i < c.count; ++i) {
        const PITCHING_ROW& row = c.rows[i];
        // The inclusive flag decides ties: for starter strikeouts, 9970 still takes 189, while
        // 9900 equals an exclusive bound and moves on to that same row.
        if (percentile < row.bound || (row.at_most && percentile <= row.bound))
            return row.base;
    }
    // Reached only by a percentile above the last bound, which then takes the top row.
    return c.rows[c.count - 1].base;
}

void roll_pitching_line(bool pitcher, int32_t role, int32_t quality, PITCHING_LINE& line,
                        PITCHING_PERCENTILES* percentiles)
{
    line = PITCHING_LINE{};
    // The percentile is drawn for everyone, but the count within the row only for a pitcher.
    const int32_t p1 = draw_percentile(role == 11 ? K_STARTER_DRAW : K_RELIEF_DRAW, quality);
    if (pitcher)
        line.strikeouts = pitching_table_base(PITCHING_TABLE_STRIKEOUTS, role, p1) + rand_1_to_n(10);

    const int32_t p2 = draw_percentile(BB_DRAW, quality);
    if (pitcher)
        line.walks = pitching_table_base(PITCHING_TABLE_WALKS, role, p2) + rand_1_to_n(7);

    const int32_t p3 = draw_percentile(HR_DRAW, quality);
    if (pitcher) {
        const int32_t base = pitching_table_base(PITCHING_TABLE_HOME_RUNS, role, p3);
        // Low counts are then lifted in steps, each seeing the last result. A base of -1 gives 0,
        // is raised to 4, perhaps to 6, nine times in ten to 9, and half the time gains 3 more.
        // The line therefore never has fewer than 4 home runs or more than 32.
        int32_t hr = base < 0 ? 0 : base + rand_1_to_n(2);
        if (hr < 4)
            hr = 4;
        if (hr < 6 && percent_chance(50))
            hr = 6;
        if (hr < 9 && !one_in(10))
            hr = 9;
        if (percent_chance(50))
            hr += 3;
        line.home_runs = hr;
    }
    if (percentiles != nullptr)
        *percentiles = PITCHING_PERCENTILES{p1, p2, p3};

    line.hit_batsmen = draw_hit_batsmen(p3);
    line.balks = percent_chance(50) ? rand_1_to_n(2) - 1 : rand_1_to_n(3) - 1;
    line.wild_pitches = draw_wild_pitches(p3);

    // This must stay last, because it overwrites the hit batsmen, balks and wild pitches just
    // drawn.
    if (!pitcher) {
        line.strikeouts = 0;
        line.home_runs = 30 + rand_1_to_n(5);
        line.hit_batsmen = 15;
        line.wild_pitches = 15;
        line.walks = 140 + rand_1_to_n(60);
        line.balks = 30;
    }
}

// At 19 a velocity of 10 becomes 8 unless spared. When the loss would leave less than 2, the
// velocity is returned unchanged rather than set to 2: at 17, a 5 stays 5.
int32_t young_arm_velocity(int32_t age, int32_t velocity)
{
    if (age >= 21)
        return velocity;
    const bool spared = age > 18 && one_in(3);
    const int32_t v = velocity + age - 21;
    return !spared && v >= 2 ? v : velocity;
}

bool creation_pitches(const PLAYER& player, const CREATION_CONTEXT& context)
{
    return player.position == 1 || context.two_way;
}

void roll_pitching_ratings(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                           const EQUIVALENCIES& primary, const EQUIVALENCIES& secondary,
                           const RATING_TARGETS& targets, int32_t quality, bool amateur)
{
    const bool pitcher = creation_pitches(player, context);
    const int32_t role = player.role;
    PITCHING_LINE line;
    roll_pitching_line(pitcher, role, quality, line);
    if (!pitcher)
        player.internal_pitching_ratings_pitches.fastball = 1;

    PITCHING_RATES a;
    a.at_bats = AT_BATS;
    a.strikeouts = line.strikeouts;
    a.walks = line.walks;
    a.home_runs = line.home_runs;
    a.hit_batsmen = line.hit_batsmen;
    a.balks = line.balks;
    a.wild_pitches = line.wild_pitches;

    // The one-in-four draw is made before the nickname is looked at, so both kinds of player use
    // it up.
    const bool trim = !one_in(4);
    if (trim && !context.nickname)
        a.strikeouts *= 0.9;
    // The cuts stack and each threshold sees the count already trimmed: a reliever's 150 can fall
    // to 135 and then 94.5, and a starter's 185 trimmed to 166.5 no longer meets the 170 test
    // below.
    if (role != 11 && percent_chance(50) && a.strikeouts > 100)
        a.strikeouts *= 0.7;
    if (role == 11 && a.strikeouts > 170 && rand_coin_flip())
        a.strikeouts = 160 + rand_1_to_n(10);
    a.home_runs *= 1.1;
    a.hit_batsmen *= 0.85;

    PITCHING_MISC_RATINGS& misc = player.internal_pitching_ratings_misc;
    misc.ground_fly = byte_within(player.calc_ground_fly_rating(a.home_runs * modifiers.movement, 18), 0, 255);
    // Velocity comes from strikeouts before any equivalency is applied, as do ground/fly and the
    // repertoire.
    int32_t velocity = player.calc_velocity_rating(modifiers.stuff * a.strikeouts);
    if ((role == 12 || role == 13) && velocity < 17)
        velocity += 1;
    misc.velocity = byte_within(velocity, 0, 255);

    bool limited = false;
    // The remainder of a negative seed is negative, so it is shifted into 0..99: -30 becomes 70.
    // Using the player's seed keeps this test the same for him each time.
    const int32_t seed = ((player.seed4 % 100) + 100) % 100;
    if (amateur && seed < (player.college != 0 ? 20 : 60)) {
        if (quality == QUALITY_GOOD)
            limited = percent_chance(50);
        else if (quality == QUALITY_STAR)
            limited = one_in(3);
        else
            limited = quality != QUALITY_LEGEND;
    }

    // A starter, or a reliever who strikes out more than 140, gets his full
    // repertoire; other relievers are kept to two pitches.
    const bool full_repertoire = a.strikeouts > 140 || role == 11;
    PITCH_RATINGS& pitches = player.internal_pitching_ratings_pitches;
    player.generate_pitch_repertoire(pitches, pitcher, role, !full_repertoire, limited, a.strikeouts);
    // Copied before the creation modifiers receive the current pitches, so the talent pitches
    // start from the repertoire as generated.
    player.internal_pitching_ratings_pitches_talent = pitches;

    // This first reading exists to feed the talent conversion below; the current group is
    // converted again after the primary equivalencies.
    PITCHING_RATINGS& current = player.internal_pitching_ratings_overall;
    pitching_rates_to_ratings(player, a, current, pitches);
    apply_pitching_creation_modifiers(current, pitches, modifiers);

    // The talent: the ability he can reach, measured against the source
    // league, from the scaled first reading of his line.
    PITCHING_RATES b;
    // The rates are read back from ratings that already had the creation modifiers, which is why
    // the modifiers are not applied again to the talent group.
    pitching_ratings_to_rates(current, b, player, AT_BATS, true, false, LEAGUE_BABIP);
    apply_equivalencies(b, secondary);
    pitching_rates_to_ratings(player, b, player.internal_pitching_ratings_talent,
                              player.internal_pitching_ratings_pitches_talent);

    // Changes the line itself, so it must follow everything that needs the unadjusted counts.
    apply_equivalencies(a, primary);
    pitching_rates_to_ratings(player, a, current, pitches);
    apply_pitching_creation_modifiers(current, pitches, modifiers);
    cap_pitching_by_targets(context, player, pitches, current, primary, targets);

    // Done last, so the conversions and the target cap above receive the player with his velocity
    // not yet reduced.
    misc.velocity = byte_within(young_arm_velocity(player.age, misc.velocity), 0, 255);
}

void roll_pitcher_stamina_and_hold(bool roll_stamina, PLAYER& player, const CREATION_CONTEXT& context,
                                   const CREATION_MODIFIERS& modifiers, int32_t quality)
{
    PITCHING_MISC_RATINGS& misc = player.internal_pitching_ratings_misc;
    if (!creation_pitches(player, context)) {
        if (roll_stamina) {
            misc.stamina = 1;
            misc.hold = 1;
        }
        return;
    }

    const int32_t role = player.role;
    const bool knuckleballer = player.internal_pitching_ratings_pitches.knuckleball > 0;
    // Any other role keeps the stamina he had but still gets a hold rating below.
    if (roll_stamina && (role == 11 || role == 12 || role == 13)) {
        int32_t s;
        if (role == 11) {
            s = pick_band(STARTER_STAMINA);
            // Lifts him to 151..170, which also takes a starter past the quality boost that
            // follows.
            if (knuckleballer && s < 150)
                s = 150 + rand_1_to_n(20);
            if (s < 100 && quality >= QUALITY_GOOD && rand_coin_flip())
                s = 100 + rand_1_to_n(20);
            s = std::clamp(round_to_int(s * modifiers.stamina), 1, 255);
        } else {
            s = pick_band(RELIEVER_STAMINA);
            if (knuckleballer && s < 150)
                s = 150 + rand_1_to_n(20);
            s = round_to_int(s * modifiers.stamina);
            s = s <= 0 ? 5 : std::clamp(s, 5, 200);
        }

        // Short pitchers tire sooner.
        bool reduced = false;
        // A player under 172 who escapes the first test still faces the second, so he is reduced
        // seven times in eight; from 172 to under 178 it is one in two.
        if (player.height < 172 && !one_in(4))
            reduced = true;
        else if (player.height < 178 && rand_1_to_n(2) == 2)
            reduced = true;
        if (reduced) {
            // 100 becomes 75 and stays, while 120 becomes 90, passes 80 and is redrawn within
            // 71..90.
            s = round_to_int(0.75 * s);
            if (s > 80)
                s = 70 + rand_1_to_n(20);
        } else if (s < 150 && rand_coin_flip()) {
            s += 5;
        }
        misc.stamina = byte_within(s, 1, 255);
    }

    int32_t hold;
    // With throws 2 the range is 101..200, or 51..150 for a closer. Otherwise it starts at 1, and
    // half the time up to 50 is added.
    if (player.throws == 2) {
        hold = role == 13 ? 50 + rand_1_to_n(100) : 100 + rand_1_to_n(100);
    } else {
        hold = role == 13 ? rand_1_to_n(50) : rand_1_to_n(150);
        if (percent_chance(50))
            hold += rand_1_to_n(50);
    }
    misc.hold = byte_within(hold, 1, 255);

    // Adds to the value already stored, so a later ratings roll would overwrite the bonus and a
    // repeated call would add it again, up to 255.
    if (player.internal_pitching_ratings_pitches.sinker > 0)
        misc.ground_fly = byte_within(misc.ground_fly + 5, 0, 255);
}
