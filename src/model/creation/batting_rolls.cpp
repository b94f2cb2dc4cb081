/*
 * Rolls a player's batting as a line over 550 at-bats and turns it into current and talent
 * ratings. Except for pitchers, percentiles drawn from the quality tier are looked up in band
 * tables, and later ones lean on earlier ones, so average and power come first. The line is then
 * shaped by age, batting side and speed. A first reading of it gives the talent through the
 * secondary equivalencies, and the line itself gives the current group through the primary ones.
 * The draws come from one random sequence, so adding or moving one changes the results after it.
 */
#include "model/creation/batting_rolls.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// ---- The percentile tables. Each row of the first three lists, for the
// positions C, 1B, 2B, 3B, SS, LF, CF, RF, the lowest percentile of one
// band; a band runs to the next present band's lowest percentile minus 1.
// NO marks a band the position does not have.

constexpr int32_t NO = INT32_MAX;
constexpr int32_t ANY = INT32_MIN;  // the first band also takes everything below it

// A catcher with percentile 5000 is past 4822 but not 6035, so he falls in the .250-.259 row. A
// first baseman with the same 5000 is past 4575 and lands in .270-.279.
constexpr int32_t AVERAGE_LOWEST[16][8] = {
    {    1,     1,     1,     1,     1,     1,     1,     1},  // .200-.209
    {  856,   301,   337,   487,   515,   358,   333,   420},  // .210-.219
    { 1556,   569,   875,   889,  1157,   777,   665,   653},  // .220-.229
    { 2551,   884,  1329,  1542,  1818,  1196,  1067,   979},  // .230-.239
    { 3531,  1499,  1984,  2195,  2515,  1957,  1626,  1599},  // .240-.249
    { 4822,  2272,  3194,  3435,  3965,  3091,  2762,  2638},  // .250-.259
    { 6035,  3345,  4438,  4641,  5415,  4069,  4178,  3801},  // .260-.269
    { 7186,  4575,  5665,  5897,  6809,  5094,  5454,  5088},  // .270-.279
    { 8088,  5916,  6976,  7103,  7763,  6352,  6608,  6266},  // .280-.289
    { 8881,  6910,  8001,  8091,  8552,  7299,  7657,  7243},  // .290-.299
    { 9254,  7856,  8707,  8912,  9158,  8339,  8619,  8096},  // .300-.309
    { 9612,  8724,  9278,  9431,  9543,  9146,  9248,  8918},  // .310-.319
    { 9736,  9181,  9631,  9649,  9708,  9534,  9615,  9445},  // .320-.329
    { 9860,  9607,  9849,  9850,  9873,  9751,  9877,  9693},  // .330-.339
    { 9938,  9875,  9967,  9951,  9928,  9906,  9912,  9786},  // .340-.349
    {10000, 10000, 10000, 10000, 10000,  9999,  9999, 10000},  // .350-.359
};

// Second base has no 39-44 home runs: percentiles 9984 to 9999 stay in 36-38 and 10000 alone gives
// 45-47.
constexpr int32_t HOME_RUN_LOWEST[16][8] = {
    {    1,     1,     1,     1,     1,     1,     1,     1},  // 0-2
    {  390,    48,   976,   152,  1267,   312,   753,   156},  // 3-5
    { 1354,   253,  3094,  1090,  3432,  1182,  2117,   745},  // 6-8
    { 2489,   758,  5077,  1928,  5120,  1958,  3376,  1396},  // 9-11
    { 3904,  1468,  6539,  3050,  6606,  2905,  4495,  2109},  // 12-14
    { 5210,  2336,  7665,  4038,  7689,  3945,  5701,  2853},  // 15-17
    { 6454,  3377,  8539,  5160,  8625,  5079,  6575,  3752},  // 18-20
    { 7512,  4592,  9110,  6232,  9047,  5949,  7606,  4977},  // 21-23
    { 8119,  5822,  9429,  7354,  9377,  7005,  8165,  5969},  // 24-26
    { 8632,  6690,  9664,  8058,  9579,  7657,  8602,  7163},  // 27-29
    { 9067,  7337,  9748,  8778,  9689,  8309,  9022,  7892},  // 30-32
    { 9394,  8047,  9866,  9214,  9762,  8635,  9354,  8466},  // 33-35
    { 9627,  8631,  9984,  9532,  9872,  8977,  9564,  9040},  // 36-38
    { 9783,  9136,    NO,  9817,  9909,  9272,  9686,  9381},  // 39-41
    { 9892,  9420,    NO,  9851,  9927,  9520,  9791,  9521},  // 42-44
    {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},  // 45-47
};

constexpr int32_t DOUBLES_LOWEST[16][8] = {
    {    1,     1,     1,     1,     1,     1,     1,     1},  // 10-12
    {   94,    96,    51,    18,   129,    63,    36,    17},  // 13-15
    {  281,   159,   253,   102,   257,   125,    88,   110},  // 16-18
    {  701,   285,   371,   370,   587,   296,   298,   265},  // 19-21
    { 1152,   585,   774,   839,  1064,   871,   735,   699},  // 22-24
    { 2163,  1247,  1598,  1425,  1981,  1554,  1364,  1211},  // 25-27
    { 3578,  2241,  2774,  2531,  3174,  2470,  2326,  2281},  // 28-30
    { 5024,  3424,  4135,  3905,  4550,  3836,  3987,  3413},  // 31-33
    { 6408,  4828,  5513,  5630,  6110,  5156,  5246,  4979},  // 34-36
    { 7761,  6169,  6975,  7121,  7468,  6414,  6819,  6204},  // 37-39
    { 8585,  7557,  7983,  8294,  8477,  7656,  8008,  7661},  // 40-42
    { 9145,  8693,  8739,  9115,  9211,  8541,  8882,  8591},  // 43-45
    { 9565,  9214,  9344,  9417,  9670,  9116,  9511,  9227},  // 46-48
    { 9829,  9593,  9697,  9719,  9762,  9535,  9721,  9522},  // 49-51
    { 9907,  9767,  9848,  9836,  9890,  9737,  9826,  9879},  // 52-54
    {10000, 10000,  9999, 10000, 10000, 10000, 10000, 10000},  // 55-57
};

// The three tables every position shares.
constexpr int32_t WALKS_LOWEST[15] = {ANY,  85,   633,  1925, 3631, 5391, 6851, 7954,
                                      8791, 9318, 9607, 9779, 9867, 9929, 10000};
// Fourteen bands of ten from 20 upwards, so the last is 150-159. The number of entries must agree
// with the band count given in table_view, or the lookup reads past the array.
constexpr int32_t STRIKEOUTS_LOWEST[14] = {ANY,  32,   137,  416,  871,  1620, 2537,
                                           3712, 5016, 6160, 7157, 8006, 8607, 10000};
constexpr int32_t HIT_BY_PITCH_LOWEST[15] = {ANY,  1109, 2260, 4566, 5585, 6411, 7215, 7832,
                                             8269, 8648, 8931, 9165, 9317, 9459, 10000};

constexpr int32_t FIRST_BASE_COLUMN = 1;

// One table as the lookup reads it: a column of a by-position table or a
// table every position shares.
struct TABLE_VIEW {
    const int32_t (*by_position)[8];
    const int32_t* shared;
    int32_t column;
    int32_t bands;
    int32_t first_low;  // the lowest value of the first band
    int32_t width;
    // Walk and strikeout percentiles may run past the top: they then fall
    // into the band below the top one, which holds exactly 10000 alone.
    bool above_top_below_top_band;

    int32_t lowest(int32_t band) const { return by_position != nullptr ? by_position[band][column] : shared[band]; }
};

TABLE_VIEW table_view(BATTING_TABLE table, int32_t position)
{
    // Positions 2 to 9 map to columns 0 to 7. Another number, such as 10, reads first base's
    // column instead of running outside the row.
    const int32_t column = position >= 2 && position <= 9 ? position - 2 : FIRST_BASE_COLUMN;
    switch (table) {
    case BATTING_TABLE_AVERAGE:
        return {AVERAGE_LOWEST, nullptr, column, 16, 200, 10, false};
    case BATTING_TABLE_HOME_RUNS:
        return {HOME_RUN_LOWEST, nullptr, column, 16, 0, 3, false};
    case BATTING_TABLE_DOUBLES:
        return {DOUBLES_LOWEST, nullptr, column, 16, 10, 3, false};
    case BATTING_TABLE_WALKS:
        return {nullptr, WALKS_LOWEST, 0, 15, 10, 10, true};
    case BATTING_TABLE_STRIKEOUTS:
        return {nullptr, STRIKEOUTS_LOWEST, 0, 14, 20, 10, true};
    case BATTING_TABLE_HIT_BY_PITCH:
        break;
    }
    return {nullptr, HIT_BY_PITCH_LOWEST, 0, 15, 1, 1, false};
}

}  // namespace

BATTING_BAND batting_table_band(BATTING_TABLE table, int32_t position, int32_t percentile)
{
    const TABLE_VIEW view = table_view(table, position);
    // 10000 itself still reaches the top band, but 10001 or more becomes 9999; for walks that
    // means 140-149 instead of 150-159.
    if (view.above_top_below_top_band && percentile > 10000)
        percentile = 9999;
    // Starting at band 0 catches percentiles below the first limit, including negative ones. The
    // loop runs to the end rather than stopping at the first band that is too high, because a NO
    // can stand in front of a band that is present.
    int32_t chosen = 0;
    for (int32_t band = 1; band < view.bands; ++band)
        if (view.lowest(band) <= percentile)
            chosen = band;
    return {view.first_low + chosen * view.width, view.width};
}

int32_t draw_from_batting_table(BATTING_TABLE table, int32_t position, int32_t percentile)
{
    const BATTING_BAND band = batting_table_band(table, position, percentile);
    // The -1 fits the draw's start at 1: low 250 and width 10 give 250 to 259. A band one wide
    // gives its value without spending a draw.
    return band.width > 1 ? band.low - 1 + rand_1_to_n(band.width) : band.low;
}

// ---- The rolled line

namespace {

constexpr double AT_BATS = 550.0;

bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// The average percentile of a quality tier; a higher tier starts higher.
int32_t average_percentile(int32_t quality)
{
    switch (quality) {
    case QUALITY_LEGEND:
        return 9800 + rand_1_to_n(200);
    case QUALITY_STAR:
    case QUALITY_SPEED_SPECIALIST:
        return 9500 + rand_1_to_n(500);
    case QUALITY_GOOD:
        return 8000 + rand_1_to_n(2000);
    case QUALITY_AVERAGE:
        return 6000 + rand_1_to_n(3000);
    case QUALITY_BENCH:
        return 3000 + rand_1_to_n(3000);
    case QUALITY_SCRUB:
        return rand_1_to_n(3000);
    default:
        return rand_1_to_n(10000);
    }
}

// A weak hitter for average is not also without power: below .240 the
// power percentile starts at 3001 whatever the tier below Average.
int32_t power_percentile(int32_t quality, int32_t avg_thousandths)
{
    if (quality == QUALITY_LEGEND)
        return 9800 + rand_1_to_n(200);
    if (quality == QUALITY_STAR)
        return 9500 + rand_1_to_n(500);
    if (quality == QUALITY_GOOD)
        return 8000 + rand_1_to_n(2000);
    if (quality == QUALITY_AVERAGE)
        return 6000 + rand_1_to_n(3000);
    // Tested before the Scrub tier, so a weak average takes precedence. A Scrub catcher tops out
    // at percentile 3000, below the 3531 where .240 begins, and so draws 3001 to 6000; a Scrub
    // first baseman at 2500 hits .250 or better and goes on to 1 to 3000.
    if (quality == QUALITY_BENCH || avg_thousandths < 240)
        return 3000 + rand_1_to_n(3000);
    if (quality == QUALITY_SPEED_SPECIALIST)
        return rand_1_to_n(6000);
    if (quality == QUALITY_SCRUB)
        return rand_1_to_n(3000);
    return rand_1_to_n(10000);
}

// A percentile drawn again within low..high, ends kept within 0..9999; an
// empty span gives its low end.
int32_t redraw_between(int32_t low, int32_t high)
{
    const int32_t l = std::max(low, 0);
    const int32_t u = std::min(high, 9999);
    return l + rand_1_to_n(u - l);
}

int32_t doubles_percentile(int32_t quality, int32_t a, int32_t h)
{
    int32_t g;
    if (quality >= QUALITY_STAR && quality <= QUALITY_SPEED_SPECIALIST)
        g = 7000 + rand_1_to_n(3000);
    else if (quality == QUALITY_SCRUB)
        g = rand_1_to_n(3000);
    else
        g = rand_1_to_n(10000);
    // Gap power follows home-run power, and a good hitter for average hits
    // his share of doubles.
    if ((g < h - 2000 || g > h + 2000) && !one_in(5))
        g = redraw_between(h - 2000, h + 2000);
    // Runs last so that average has the final word, and only pulls upward. With a at 9800 and h at
    // 3000 the first step may leave g between 1001 and 5000; this one then redraws it in 8301 to
    // 9300, except one time in 50.
    if (g < a - 1500 && !one_in(50))
        g = redraw_between(a - 1500, a - 500);
    return g;
}

int32_t walks_percentile(int32_t quality, int32_t a, int32_t h)
{
    // The specialist's walks follow his average, the others' half their power, each within about
    // 1000 either way. The result may leave 1 to 10000: h of 1000 can give -500, which the lookup
    // puts in the lowest band.
    int32_t w = quality == QUALITY_SPEED_SPECIALIST ? a - rand_1_to_n(2000) + 1000 : h / 2 - rand_1_to_n(2000) + 1000;
    if (rand_coin_flip() && (w < h - 2000 || w > h + 2000) && !one_in(10))
        w = redraw_between(h - 2000, h + 2000);
    return w;
}

// A good hitter for average strikes out less; power hitters and patient
// hitters strike out more.
int32_t strikeouts_percentile(int32_t a, int32_t home_runs, int32_t walks)
{
    // At first a high k goes with a high average; the subtraction below turns it round, since a
    // high percentile in the table means more strikeouts. An a of 9000 gives k from 8000 to 10999,
    // cut to 9999 when above 10000, and so ends between 0 and 2000.
    int32_t k = a < 8000 ? a - rand_1_to_n(5000) + 2500 : 11000 - rand_1_to_n(3000);
    if (k < 1)
        k = 1;
    else if (k > 10000)
        k = 9999;
    k = 10000 - k;
    // Thirty home runs add 3000. The sum is not limited here, since the lookup accepts values past
    // both ends.
    if (home_runs > 18 && !one_in(4))
        k += (home_runs - 18) * 250;
    if (home_runs < 18 && rand_coin_flip())
        k += (home_runs - 18) * 180;
    if (walks > 55 && rand_coin_flip() && k < 7000)
        k += (walks - 55) * 100;
    if (walks < 55 && rand_coin_flip())
        k += (walks * 5 - 275) * 8;
    return k;
}

// The stats pass on different things: doubles and walks build on the average and power
// percentiles, strikeouts on the average percentile and the home runs and walks actually drawn.
// Hit by pitch depends on none of them.
void roll_position_player_line(int32_t position, int32_t quality, BATTING_RATES& line, BATTING_PERCENTILES& pct)
{
    pct.average = average_percentile(quality);
    const int32_t avg = draw_from_batting_table(BATTING_TABLE_AVERAGE, position, pct.average);
    line.avg = avg / 1000.0;

    pct.power = power_percentile(quality, avg);
    const int32_t home_runs = draw_from_batting_table(BATTING_TABLE_HOME_RUNS, position, pct.power);
    line.home_runs = home_runs;

    pct.doubles = doubles_percentile(quality, pct.average, pct.power);
    line.doubles = std::clamp(draw_from_batting_table(BATTING_TABLE_DOUBLES, position, pct.doubles), 17, 45);

    pct.walks = walks_percentile(quality, pct.average, pct.power);
    const int32_t walks = draw_from_batting_table(BATTING_TABLE_WALKS, position, pct.walks);
    line.walks = walks;

    pct.strikeouts = strikeouts_percentile(pct.average, home_runs, walks);
    const int32_t strikeouts = draw_from_batting_table(BATTING_TABLE_STRIKEOUTS, position, pct.strikeouts);
    line.strikeouts = strikeouts < 130 ? round_to_int(strikeouts * 1.1) : strikeouts;

    // Uncapped: the top random value reaches the last band on its own.
    pct.hit_by_pitch = rand_1_to_n_uncapped(10000);
    line.hit_by_pitch = draw_from_batting_table(BATTING_TABLE_HIT_BY_PITCH, position, pct.hit_by_pitch);
}

void roll_pitcher_line(BATTING_RATES& line)
{
    line.avg = one_in(10) ? (25 + rand_1_to_n(75)) / 1000.0 : (100 + rand_1_to_n(80)) / 1000.0;
    // Two chances in a row come to 40 percent (1/3 plus 2/3 of 1/10) for a gain of .031 to .080.
    // Of the rest, half gain .050.
    if (one_in(3) || one_in(10))
        line.avg += (30 + rand_1_to_n(50)) / 1000.0;
    else if (rand_coin_flip())
        line.avg += 0.05;
    if (line.avg > 0.26 && !one_in(4))
        line.avg = (180 + rand_1_to_n(80)) / 1000.0;
    line.doubles = 12 + rand_1_to_n(10);
    line.home_runs = rand_1_to_n(3) - 1;
    if (one_in(5))
        line.home_runs += rand_1_to_n(5);
    line.walks = 10 + rand_1_to_n(10);
    if (one_in(5))
        line.walks += rand_1_to_n(30);
    line.strikeouts = std::trunc(200 - (line.avg - 0.1) * 600 + rand_1_to_n(10));
    line.hit_by_pitch = rand_1_to_n(3);
}

}  // namespace

void roll_batting_line(int32_t position, int32_t quality, BATTING_RATES& line, BATTING_PERCENTILES* percentiles)
{
    line = BATTING_RATES{};
    line.at_bats = AT_BATS;
    // Pitchers use no percentiles, so a caller's percentiles object stays as it was for position
    // 1.
    if (position == 1) {
        roll_pitcher_line(line);
        return;
    }
    BATTING_PERCENTILES drawn;
    roll_position_player_line(position, quality, line, drawn);
    if (percentiles != nullptr)
        *percentiles = drawn;
}

// Adjusts the rolled line in place. Order matters, because later steps test values that earlier
// ones changed, such as home runs against 18 or walks against strikeouts. A second call on the
// same line would apply the factors again.
void shape_batting_line(const PLAYER& player, int32_t quality, BATTING_RATES& line)
{
    const int32_t age = player.age;
    if (player.bats == 3) {
        if (rand_coin_flip())
            line.avg -= 0.022;
        if (rand_coin_flip())
            line.home_runs *= 0.9;
    }
    if (player.bats == 2 && rand_coin_flip())
        line.avg += 0.005;
    line.strikeouts *= 0.9;
    if (!one_in(6))
        line.walks *= 0.9;
    if (age > 25 && rand_coin_flip())
        line.walks += age - 25;
    // Only lines below 18 home runs draw the one in three; the two thirds that fail it lose a
    // fifth, so 10 become 8. From 18 up a player over 26 usually gains a tenth, 20 becoming 22.
    if (line.home_runs >= 18 || one_in(3)) {
        if (age > 26 && !one_in(3))
            line.home_runs *= 1.1;
        else
            line.home_runs *= 0.96;
    } else {
        line.home_runs *= 0.8;
    }
    line.hit_by_pitch *= 0.85;
    line.walks *= 1.03;
    if (age < 25 && !one_in(4))
        line.walks *= 1 - (25 - age) * 0.04;
    const int32_t speed = player.internal_running_ratings.speed;
    if (line.doubles + line.triples < 25 && speed > 100 && line.home_runs >= 18)
        line.doubles = (rand_1_to_n(20) + speed - 10) / 3.5;
    // The draw comes first and is spent for a Legend too. An average of .300 becomes .270 here and
    // about .262 after the next factor.
    if (!one_in(20) && quality < QUALITY_LEGEND)
        line.avg *= 0.9;
    line.avg *= 0.97;
    if (line.doubles > 20 && !one_in(10))
        line.doubles *= 0.8;
    line.doubles *= 0.94;
    line.hits = line.avg * AT_BATS;
    // On the flip, strikeouts move half way to the 100 to 110 range and then rise a tenth: 130
    // gives 132, 80 gives 99.
    if (rand_coin_flip()) {
        const double k = line.strikeouts;
        if (k > 110)
            line.strikeouts = (k - (k - 110) * 0.5) * 1.1;
        else if (k < 100)
            line.strikeouts = ((100 - k) * 0.5 + k) * 1.1;
        else
            line.strikeouts = k * 1.1;
    }
    // A line without strikeouts counts as walking more than 1.5 times as
    // often rather than dividing by nothing.
    const bool walks_dominate = line.strikeouts > 0 ? line.walks / line.strikeouts > 1.5 : line.walks > 0;
    if (walks_dominate && !one_in(10))
        line.strikeouts = line.walks / 1.5 + rand_1_to_n(5);
    // The test for home runs above 0 also guards the division. Strikeouts of 50 against 40 home
    // runs are raised to 61 to 70.
    if (line.home_runs > 0 && line.strikeouts / line.home_runs < 1.5 && !one_in(10))
        line.strikeouts = line.home_runs * 1.5 + rand_1_to_n(10);
    // The .370 test needs a current babip, since average, home runs and strikeouts have all
    // changed. The strikeout cut changes it again, hence the second call.
    batting_rates_update_babip(line);
    if (line.babip > 0.37)
        line.strikeouts *= 0.7;
    batting_rates_update_babip(line);
    line.strikeouts *= 1.05;
}

// ---- Conversion into ratings

namespace {

// An edited league may hold 0 (or garbage) where an equivalency belongs:
// 0 would divide strikeouts by nothing and cap every rating at 0, and a
// factor far from any real level's would run the counts past what the
// rating scales can take.
double usable_equivalency(double x)
{
    if (x == 0.0 || !std::isfinite(x))
        return 1.0;
    // The limits apply to the size and the sign is put back: 5000 becomes 1000, -0.0002 becomes
    // -0.001.
    return std::copysign(std::clamp(std::fabs(x), 0.001, 1000.0), x);
}

uint8_t scaled_byte(int32_t rating, double modifier)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(rating * modifier), 1, 255));
}

template <typename FIELD>
void lower_to_limit(FIELD& rating, int32_t target, double equivalency)
{
    // Can only lower. Target 150 at 0.9 gives 135: a 140 drops to it, a 120 stays. As the limit is
    // at least 1 and below the rating when stored, the cast cannot overflow.
    const int32_t limit = std::max(round_to_int(target * equivalency), 1);
    if (limit < rating)
        rating = static_cast<FIELD>(limit);
}

}  // namespace

BATTING_RATES& apply_equivalencies_to_batting_rates(BATTING_RATES& rates, const EQUIVALENCIES& equivalencies)
{
    const double avg = usable_equivalency(equivalencies.avg);
    const double eb = usable_equivalency(equivalencies.eb);
    rates.avg *= avg;
    rates.hits *= avg;
    rates.babip *= avg;
    rates.doubles *= eb;
    rates.triples *= eb;
    rates.home_runs *= usable_equivalency(equivalencies.hr);
    rates.walks *= usable_equivalency(equivalencies.bb);
    rates.hit_by_pitch *= usable_equivalency(equivalencies.hp);
    // Divided, so a factor of 1.25 turns 100 strikeouts into 80. The same factor raises the
    // strikeouts limit in cap_batting_by_targets, where it multiplies.
    rates.strikeouts /= usable_equivalency(equivalencies.k);
    return rates;
}

void scale_batting_by_creation_modifiers(BATTING_RATINGS& group, const CREATION_MODIFIERS& modifiers)
{
    group.contact = scaled_byte(group.contact, modifiers.contact);
    group.babip = scaled_byte(group.babip, modifiers.contact);
    group.gap = scaled_byte(group.gap, modifiers.gap);
    group.power = scaled_byte(group.power, modifiers.power);
    group.eye = scaled_byte(group.eye, modifiers.eye);
    group.strikeouts = scaled_byte(group.strikeouts, modifiers.strikeouts);
}

void cap_batting_by_targets(BATTING_RATINGS& group, const EQUIVALENCIES& equivalencies,
                            const RATING_TARGETS& targets)
{
    const double avg = usable_equivalency(equivalencies.avg);
    lower_to_limit(group.contact, targets.contact, avg);
    lower_to_limit(group.babip, targets.babip, avg);
    lower_to_limit(group.gap, targets.gap, usable_equivalency(equivalencies.eb));
    lower_to_limit(group.power, targets.power, usable_equivalency(equivalencies.hr));
    lower_to_limit(group.eye, targets.eye, usable_equivalency(equivalencies.bb));
    lower_to_limit(group.strikeouts, targets.strikeouts, usable_equivalency(equivalencies.k));
}

void limit_speed_of_power_hitters(PLAYER& player)
{
    RUNNING_RATINGS& running = player.internal_running_ratings;
    if (running.speed <= 120 || player.internal_batting_ratings_overall.power <= 130 || one_in(5))
        return;
    const int32_t position = player.position;
    if (position == 4 || position == 6 || position == 8)
        return;
    // Power 140 gives 50 and 200 gives 20; from 230 on the floor of 5 holds. As power is above 130
    // here, the result is at most 55 and so slower than before.
    const int32_t s = std::clamp(120 - player.internal_batting_ratings_overall.power / 2, 5, 200);
    running.speed = static_cast<uint8_t>(s);
    if (running.stealing > s + 40)
        running.stealing = static_cast<uint8_t>(s + 40);
    uint8_t& range = player.internal_fielding_ratings.outfield_range;
    // Position 7 takes s + 50 whatever the range was, position 9 only when it was higher.
    if (position == 7 || (position == 9 && range > s + 50))
        range = static_cast<uint8_t>(s + 50);
}

void roll_batting_ratings(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                          const EQUIVALENCIES& primary, const EQUIVALENCIES& secondary,
                          const RATING_TARGETS& targets, int32_t quality)
{
    BATTING_RATES line;
    roll_batting_line(creation_working_position(player, context), quality, line);
    shape_batting_line(player, quality, line);

    BATTING_RATINGS& current = player.internal_batting_ratings_overall;
    // The conversion gets a copy, so the line used again further down keeps its values whatever
    // happens to this one.
    BATTING_RATES provisional = line;
    batting_rates_to_ratings(provisional, current);
    // Needs the power just written to current, and must come before speed is read below, so that a
    // slowed hitter is judged by his new speed.
    limit_speed_of_power_hitters(player);

    const int32_t speed = player.internal_running_ratings.speed;
    // At speed 160 both speed draws apply, giving 28 percent (0.1 plus 0.9 times 0.2). The share
    // then lies between .251 and .300.
    if ((quality == QUALITY_SPEED_SPECIALIST && rand_coin_flip()) || (speed > 120 && one_in(10)) ||
        (speed > 150 && one_in(5)))
        player.triples_share = rand_1_to_n(50) / 1000.0 + 0.25;

    scale_batting_by_creation_modifiers(current, modifiers);

    // The talent: the ability he can reach, measured against the source
    // league, from the scaled first reading of his line.
    BATTING_RATINGS reading = current;
    BATTING_RATES talent_rates;
    batting_ratings_to_rates(player, talent_rates, reading, AT_BATS, false);
    apply_equivalencies_to_batting_rates(talent_rates, secondary);
    batting_rates_to_ratings(talent_rates, player.internal_batting_ratings_talent);

    // Changes line in place, so it follows the last use of the plain line. The conversion then
    // writes current anew, so the modifiers have to be applied a second time.
    apply_equivalencies_to_batting_rates(line, primary);
    batting_rates_to_ratings(line, current);
    scale_batting_by_creation_modifiers(current, modifiers);
    // Comes last because scaling could lift a rating back over its target. The talent is not
    // capped here.
    cap_batting_by_targets(current, primary, targets);
}
