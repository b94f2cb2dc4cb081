// Fielding ratings from historical statistics.

#include "model/historical/historical_fielding.h"

#include <cmath>

#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/league/league.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// Bounds the position code before it is used as an index into the per-position sums.
constexpr int32_t LINE_CODES = 14;  // fielding lines carry codes 0..13

// The columns of an imported fielding record.
constexpr int32_t RANGE_ONE_SEASON = REAL_RANGE_ONE_SEASON;
constexpr int32_t RANGE_THREE_SEASONS = REAL_RANGE_THREE_SEASONS;
constexpr int32_t OUTFIELD_ARM = REAL_OUTFIELD_ARM;
constexpr int32_t CATCHER_ARM = REAL_CATCHER_ARM;
constexpr int32_t CATCHER_ABILITY = REAL_CATCHER_ABILITY;
constexpr int32_t FIELDING_PCT = REAL_FIELDING_PCT;

// Fielding percentages by position 1..9, used where the league totals give none; index 0 is
// filler.
const double default_pct[10] = {0.0, 0.955, 0.99, 0.992, 0.98, 0.955, 0.972, 0.985, 0.985, 0.985};

// How one infield position turns factors into ratings. Each base is the floor a rating starts
// from, scale is the share of the room between base and 200 that an input of 200 fills, and the up
// and down values are the slopes for scale_factor.
struct INFIELD {
    int32_t range_base, arm_base, doubleplay_base, error_base;
    double scale;
    double range_up, range_down, error_up, error_down;
};
// Indexed by position 1..6 (2 unused: the catcher has his own scale).
const INFIELD infield[7] = {
    {}, {10, 0, 0, 0, 0.4, 400, 300, 500, 350}, {}, {0, 0, 0, 0, 0.55, 1500, 1000, 1000, 800},
    {40, 10, 60, 50, 0.8, 650, 400, 800, 600}, {40, 80, 20, 40, 0.8, 550, 350, 666, 350},
    {80, 60, 60, 50, 0.9, 750, 500, 666, 450},
};

// The outfield counterpart of INFIELD. The arm is not scaled, its base being only a lower limit,
// and the slopes missing here are constants in rate_outfield.
struct OUTFIELD {
    int32_t range_base, arm_base, error_base;
    double scale, range_up;
};
// Indexed by position minus 7.
const OUTFIELD outfield[3] = {{30, 30, 30, 0.7, 400}, {90, 40, 40, 0.9, 450}, {40, 60, 40, 0.75, 400}};

int32_t lim(int32_t x, int32_t low, int32_t high)
{
    return x < low ? low : x > high ? high : x;
}

// The fraction dropped; an absurd factor from a damaged record is held
// within reach of the limits applied after.
int32_t trunc_int(double x)
{
    // Only NaN differs from itself; converting it to an integer would be undefined, as would a
    // value beyond the int32_t range.
    if (!(x == x))
        return 0;
    if (x > 1e6)
        return 1000000;
    if (x < -1e6)
        return -1000000;
    return static_cast<int32_t>(x);
}

// Above the average the rating climbs by `up` per unit of factor, below it
// falls by `down`.
int32_t scale_factor(double factor, double base, double up, double down)
{
    // With base 100, up 650 and down 400, a factor of 1.125 gives 181 and 0.875 gives 50. The
    // result may be negative or very large, so callers limit it.
    return trunc_int(factor >= 1 ? base + (factor - 1) * up : base - (1 - factor) * down);
}

// Rates one player position by position, writing straight into his record. The first infield
// position rated sets the four infield ratings and the first outfield position the three outfield
// ones; later positions only lift ratings to their own floor and adjust experience. The caller
// must therefore rate the main position first. The player and the totals are borrowed and must
// outlive the rater.
class FIELDING_RATER {
public:
    // n is the weight at which records count in full: 1400, 2800 or 4200 for basis 0, 1 or 2.
    FIELDING_RATER(PLAYER* player, int32_t year, int32_t basis, FIELDING_STATS* const* totals)
        : player(*player), year(year), basis(basis), totals(totals), n(1400.0 * (basis + 1))
    {
    }

    // The weighted mean of one column over the imported records of the
    // positions [first, last] whose year fits the basis; 1.0 without weight.
    double mean(int32_t value, int32_t first, int32_t last, bool own_year_only, double* weight) const
    {
        double sum = 0.0;
        double w = 0.0;
        for (int32_t i = 0; i < player.real_fielding_ratings.count; ++i) {
            const auto* r = static_cast<const REAL_FIELDING_RATINGS*>(player.real_fielding_ratings.get(i));
            if (!r || r->line_code < first || r->line_code > last || !year_fits(r->year, own_year_only))
                continue;
            // Weighted by the record's count: 300 at 1.2 and 100 at 0.8 give 440 / 400 = 1.1.
            sum += double(r->imported_count) * r->imported_values[value];
            w += r->imported_count;
        }
        *weight = w;
        // The 1.0 only avoids a division by zero; callers see weight 0 and replace it entirely
        // with their target.
        return w > 0 ? sum / w : 1.0;
    }

    // A factor drawn toward the target while its records weigh less than N.
    double regressed(double x, double weight, double target) const
    {
        // With basis 0, a factor of 1.2 at weight 350 and target 1.0 becomes (1050 + 420) / 1400 =
        // 1.05.
        return weight >= n ? x : ((n - weight) * target + weight * x) / n;
    }

    double range_factor(int32_t p) const
    {
        // With basis 1 only the season's own record is weighed, yet n is 2800, so a count of 1400
        // moves the factor just halfway from 1.0.
        double w = 0.0;
        // Over three seasons the imported three-season factor of the season
        // itself serves.
        const double x = basis == 1 ? mean(RANGE_THREE_SEASONS, p, p, true, &w) : mean(RANGE_ONE_SEASON, p, p, false, &w);
        return regressed(x, w, 1.0);
    }

    double factor(int32_t value, int32_t first, int32_t last) const
    {
        double w = 0.0;
        const double x = mean(value, first, last, false, &w);
        return regressed(x, w, 1.0);
    }

    // The error rating before its base and scale: his fielding percentage
    // (drawn toward just below the league's) against the league's.
    int32_t error_rating(int32_t p, double up, double down) const
    {
        double w = 0.0;
        double f = mean(FIELDING_PCT, p, p, false, &w);
        // A percentage of 0 in the totals has been replaced by the default before the rater runs.
        const double league_pct = totals && totals[p] ? totals[p]->pct : default_pct[p];
        if (w < n)
            f = ((n - w) * (league_pct - 0.005) + w * f) / n;
        // Ten points of percentage move the factor by 0.1: .982 against a league .972 gives 1.1.
        // Without records the shortfall of .005 gives 0.95, which at shortstop's slope of 450
        // becomes 77.
        const double a = (f - league_pct) * 10 + 1;
        return lim(scale_factor(a, 100, up, down), 1, 220);
    }

    void rate_catcher()
    {
        // The catcher's two ratings are shared with no other position, so they are set outright
        // and need no first-or-further distinction. A neutral factor gives ability 120 and arm
        // 100; neither falls below 41.
        FIELDING_RATINGS& r = player.internal_fielding_ratings;
        r.catcher_ability =
            static_cast<uint8_t>(lim(scale_factor(factor(CATCHER_ABILITY, 2, 2), 120, 1500, 500), 41, 220));
        r.catcher_arm = static_cast<uint8_t>(lim(scale_factor(factor(CATCHER_ARM, 2, 2), 100, 90, 100), 41, 220));
        player.fielding_experience[2] = 200;
    }

    static uint8_t scaled(int32_t base, int32_t b, double m, int32_t high)
    {
        // Shortstop's range with base 80, scale 0.9 and b 100 is 80 + 100 * 0.9 * 120 / 200 = 134.
        // The lower limit of 1 matters, because a range of 0 means not yet rated.
        return static_cast<uint8_t>(lim(base + round_to_int(b * m * (200 - base) / 200), 1, high));
    }

    static void raise_above_base(uint8_t& rating, int32_t base)
    {
        if (rating <= base)
            rating = static_cast<uint8_t>(base + 1);
    }

    // A further position: no better there than his base says, by lowering
    // his experience of it.
    void limit_experience(int32_t p, int32_t b)
    {
        // Full experience must be in place before the rating is calculated. If that gives 120
        // where b is 90, experience drops to 90 * 200 / 120 = 150. As b is at least 1 and below
        // the rating, the result stays under 200 and fits the byte.
        player.fielding_experience[p] = 200;
        const int32_t rating = player.calc_position_rating(true, true, p);
        if (rating > b)
            player.fielding_experience[p] = static_cast<uint8_t>(trunc_int(double(b) * 200 / rating));
    }

    void rate_infield(int32_t p)
    {
        const INFIELD& k = infield[p];
        FIELDING_RATINGS& r = player.internal_fielding_ratings;
        int32_t b = scale_factor(range_factor(p), 100, k.range_up, k.range_down);
        // No infield position has been rated yet, so this one sets all four ratings from its own
        // row.
        if (r.infield_range == 0) {
            if (p == 3 && player.position == 3) {
                // Tall first basemen reach more throws than their range says.
                double h = 1 + (player.height - 190) * 0.02;
                // The divisor is 1 at height 190 and stops at 0.7 for 175 and at 1.2 for 200. At
                // 195 it is 1.1, which turns 110 into 100. This comes before the limit to 1..220,
                // so an extreme value is divided first.
                h = h < 0.7 ? 0.7 : h > 1.2 ? 1.2 : h;
                b = round_to_int(b / h);
            }
            b = lim(b, 1, 220);
            r.infield_range = scaled(k.range_base, b, k.scale, 220);
            r.infield_arm = scaled(k.arm_base, b, k.scale, 220);
            r.turn_doubleplay = scaled(k.doubleplay_base, b, k.scale, 220);
            r.infield_error = scaled(k.error_base, error_rating(p, k.error_up, k.error_down), k.scale, 220);
            player.fielding_experience[p] = 200;
            return;
        }
        // For a further position b no longer shapes the ratings; it only caps how good he may be
        // there. The floors are raised first because limit_experience calculates from the ratings
        // as they then stand.
        b = lim(b, 1, 220);
        raise_above_base(r.infield_arm, k.arm_base);
        raise_above_base(r.infield_range, k.range_base);
        raise_above_base(r.infield_error, k.error_base);
        raise_above_base(r.turn_doubleplay, k.doubleplay_base);
        limit_experience(p, b);
    }

    void rate_outfield(int32_t p)
    {
        const OUTFIELD& k = outfield[p - 7];
        FIELDING_RATINGS& r = player.internal_fielding_ratings;
        const int32_t b = lim(scale_factor(range_factor(p), 100, k.range_up, 300), 1, 220);
        if (r.outfield_range == 0) {
            r.outfield_range = scaled(k.range_base, b, k.scale, 200);
            // Arm records of all three outfield positions count together, unlike range and errors.
            // A factor of 0.5 gives 60, and right field's floor is also 60.
            const int32_t arm = scale_factor(factor(OUTFIELD_ARM, 7, 9), 100, 100, 80);
            r.outfield_arm = static_cast<uint8_t>(lim(arm, k.arm_base, 220));
            r.outfield_error = scaled(k.error_base, error_rating(p, 1000, 650), k.scale, 220);
            player.fielding_experience[p] = 200;
            return;
        }
        raise_above_base(r.outfield_arm, k.arm_base);
        raise_above_base(r.outfield_range, k.range_base);
        raise_above_base(r.outfield_error, k.error_base);
        limit_experience(p, b);
    }

    // Positions outside 1..9 are ignored.
    void rate(int32_t p)
    {
        if (p == 2)
            rate_catcher();
        else if (p >= 7 && p <= 9)
            rate_outfield(p);
        else if (p == 1 || (p >= 3 && p <= 6))
            rate_infield(p);
    }

private:
    // Basis 0 takes the season, 1 the seasons either side as well, 2 the whole career; any other
    // basis matches nothing unless own_year_only asks for the season itself.
    bool year_fits(int32_t record_year, bool own_year_only) const
    {
        if (own_year_only || basis == 0)
            return record_year == year;
        if (basis == 1)
            return record_year >= year - 1 && record_year <= year + 1;
        return basis == 2;
    }

    PLAYER& player;
    int32_t year;
    int32_t basis;
    FIELDING_STATS* const* totals;
    double n;
};

bool line_selected(int32_t line_year, int32_t year, int32_t basis)
{
    if (basis == 0)
        return line_year == year;
    if (basis == 1)
        return line_year >= year - 1 && line_year <= year + 1;
    return basis == 2;
}

// Adds to the sums without clearing them, each line once to its position and once to the overall
// total; every_line switches off the year test.
void add_lines(const PTRARRAY& lines, int32_t year, int32_t basis, bool every_line, FIELDING_STATS* by_position,
               FIELDING_STATS* all)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (!line || line->position >= LINE_CODES || (!every_line && !line_selected(line->year, year, basis)))
            continue;
        by_position[line->position].add_with_zone_rating(*line);
        all->add_with_zone_rating(*line);
    }
}

}  // namespace

// Sums the fielding lines, settles the main position, then rates that position and the others he
// played enough. A return before the ratings are reset leaves the player as he was.
void calc_fielding_ratings_from_stats(PLAYER* player, int16_t year, int32_t basis, int32_t neutralized,
                                      FIELDING_STATS* const* totals)
{
    if (!player)
        return;
    const PTRARRAY& lines = neutralized ? player->neutralized_fielding_lines : player->real_fielding_lines;
    FIELDING_STATS by_position[LINE_CODES];
    FIELDING_STATS all;
    add_lines(lines, year, basis, false, by_position, &all);
    if (all.g == 0) {
        // A season without fielding: a player who went on to play later is
        // rated from everything he fielded.
        if (year >= player->get_last_season_year())
            return;
        add_lines(lines, year, basis, true, by_position, &all);
        if (all.g == 0)
            return;
    }

    // Written into the caller's own totals, so the defaults remain there afterwards. A league
    // percentage of 0 would make any fielder look far above average in error_rating.
    if (totals)
        for (int32_t p = 1; p <= 9; ++p)
            if (totals[p] && totals[p]->pct == 0)
                totals[p]->pct = default_pct[p];
    // Old ratings must go before the rater runs: a range other than 0 would make even the main
    // position count as a further one.
    player->internal_fielding_ratings = FIELDING_RATINGS();

    // A pitcher keeps his position however many games he played elsewhere.
    if (player->position != 1) {
        // A later position needs more games; centre field takes a tie.
        int32_t best = 0;
        int32_t best_games = 0;
        for (int32_t p = 2; p <= 9; ++p) {
            const int32_t g = by_position[p].g;
            // With 40 games each in left and centre, centre wins; the same tie between second and
            // third base stays with second.
            if (g > best_games || (p == 8 && g > 0 && g == best_games)) {
                best = p;
                best_games = g;
            }
        }
        if (best)
            player->position = static_cast<uint8_t>(best);
    }
    if (player->position >= 1 && player->position <= 9)
        player->fielding_experience[player->position] = 200;
    // Any other player becomes a pitcher when he pitched in more games than he played at his
    // position. The bound check keeps the index inside by_position.
    if (player->position < LINE_CODES && by_position[1].g > by_position[player->position].g)
        player->position = 1;

    // Pitching innings are left out, so they do not raise the share a further position has to
    // reach.
    int32_t field_innings = 0;
    for (int32_t p = 2; p <= 9; ++p)
        field_innings += by_position[p].ip;

    FIELDING_RATER rater(player, year, basis, totals);
    // The order in which further positions are rated. When the main position is not in the same
    // group, the earliest here sets the group's ratings: shortstop before second, third and first
    // base, centre before right and left.
    static const int32_t order[9] = {1, 6, 8, 2, 4, 5, 9, 7, 3};
    for (int32_t p : order)
        if (p == player->position)
            rater.rate(p);
    // More than a twentieth of the field innings is needed: with 1000 innings, 51 will do and 50
    // will not. Below 20 innings the division gives 0, so a single inning is enough.
    for (int32_t p : order)
        if (p != player->position && by_position[p].ip > field_innings / 20)
            rater.rate(p);
    roll_missing_fielding_ratings(player);
}

void roll_missing_fielding_ratings(PLAYER* player)
{
    FIELDING_RATINGS& r = player->internal_fielding_ratings;
    // Testing the range alone is enough after rating, since the first position of a group sets the
    // whole group and leaves its range at 1 or more. The catcher's ratings are not rolled.
    if (r.infield_range == 0) {
        r.infield_range = static_cast<uint8_t>(rand_1_to_n(20));
        r.infield_error = static_cast<uint8_t>(rand_1_to_n(20));
        r.infield_arm = static_cast<uint8_t>(rand_1_to_n(20));
        r.turn_doubleplay = static_cast<uint8_t>(rand_1_to_n(20));
    }
    if (r.outfield_range == 0) {
        r.outfield_range = static_cast<uint8_t>(rand_1_to_n(20));
        r.outfield_arm = static_cast<uint8_t>(rand_1_to_n(20));
        r.outfield_error = static_cast<uint8_t>(rand_1_to_n(20));
    }
}

namespace {

int16_t season_of(const PLAYER& player)
{
    const int32_t y = player.historical_stats_year;
    // Held at the int16_t limits, since a plain cast would wrap 40000 to a negative year.
    return static_cast<int16_t>(y < INT16_MIN ? INT16_MIN : y > INT16_MAX ? INT16_MAX : y);
}

template <typename IMPORTER>
void finish_fielding(IMPORTER* importer, PLAYER* player)
{
    if (!importer || !player || !importer->database)
        return;
    // The database's own choices: the importer's neutralized copy serves
    // the batting and pitching steps only.
    const HISTORICAL_IMPORT_SETTINGS& options = importer->database->historical_import;
    FIELDING_STATS* totals[HISTORICAL_FIELDING_POSITIONS];
    // The rater reads the importer's own totals through these pointers, so percentages filled in
    // for one player serve the next as well.
    for (int32_t p = 0; p < HISTORICAL_FIELDING_POSITIONS; ++p)
        totals[p] = &importer->scratch_fielding[p];
    const int16_t y = season_of(*player);
    calc_fielding_ratings_from_stats(player, y, options.hist_fielding_basis, options.hist_neutralized, totals);

    PTRARRAY& lines = player->fielding_lines;
    // Goes backwards so that a removal does not shift lines still to be visited. Later seasons
    // always go; the season itself goes unless its statistics are kept. The rating above is not
    // affected, as it reads the real or neutralized lines.
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (line && (line->year > y || (line->year == y && !options.hist_keep_season_stats)))
            lines.remove_at(i);
    }
}

}  // namespace

void finish_player_fielding(HISTORICAL_IMPORTER* importer, PLAYER* player)
{
    finish_fielding(importer, player);
}

void finish_player_fielding(DB_HISTORICAL_IMPORTER* importer, PLAYER* player)
{
    finish_fielding(importer, player);
}
