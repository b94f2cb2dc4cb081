// Ratings from real statistics: the per-player steps of a historical
// league's ratings rebuild.

#include "model/historical/historical_ratings.h"

#include <algorithm>
#include <cmath>

#include "model/creation/creation_adjustments.h"
#include "model/creation/creation_context.h"
#include "model/creation/personal_rolls.h"
#include "model/creation/pitching_rolls.h"
#include "model/creation/running_rolls.h"
#include "model/database/database.h"
#include "model/historical/historical_conversions.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

int32_t clamp_int(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

// Saturates instead of wrapping: 300 is stored as 255 and -4 as 0, where a bare cast would give 44
// and 252.
uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(clamp_int(value, 0, 255));
}

// The lines of the seasons from..to (inclusive) summed; season `twice`
// counts a second time (0: none).
void sum_batting(BATTING_STATS* total, const PTRARRAY& lines, int32_t from, int32_t to, int32_t twice)
{
    total->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const BASIC_BATTING_STATS* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        // The range test comes before the doubling, so a `twice` season outside from..to is not
        // counted even once.
        if (!line || line->year < from || line->year > to)
            continue;
        total->add_game_stats(*line);
        if (twice && line->year == twice)
            total->add_game_stats(*line);
    }
}

void sum_pitching(PITCHING_STATS* total, const PTRARRAY& lines, int32_t from, int32_t to)
{
    // Clearing first lets callers reuse one total for a second attempt, as the fallbacks of the
    // potential sums do.
    total->clear();
    for (int32_t i = 0; i < lines.count; ++i) {
        const BASIC_PITCHING_STATS* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
        if (line && line->year >= from && line->year <= to)
            total->add_game_stats(*line);
    }
}

// The primary position from the real fielding lines of the season;
// unchanged without games.
void set_primary_position(PLAYER* player, int32_t year)
{
    // A result of 0 means that no games were found, and the old position then stays.
    if (const int32_t best = most_played_position(player->real_fielding_lines, year))
        player->position = static_cast<uint8_t>(best);
}

// The peak-season test of a batting line: its (hits + doubles + 2 x triples
// + 4 x home runs) per at-bat against the OPS of the sum.
double batting_peak_value(const BASIC_BATTING_STATS& line)
{
    // Hits already include the extra-base hits, so a triple weighs 3 and a home run 5. With 500
    // at-bats, 150 hits, 30 doubles, 5 triples and 20 home runs the value is 270 / 500 = 0.54.
    return line.ab > 0 ? double(line.h + line.d + 2 * line.t + 4 * line.hr) / line.ab : 0.0;
}

// Runs allowed per nine innings; a season without a whole inning counts
// 10 (its few outs say nothing), and so does a sum without outs.
double runs_per_nine(double runs, double innings, double thirds, bool single_season)
{
    // Thirds are the outs beyond whole innings. 60 runs in 180 innings give 3.0; the test below
    // also keeps the division away from zero.
    const double played = innings + thirds * 0.3333;
    if ((single_season && innings < 1) || !(played > 0))
        return 10.0;
    return runs * 9.0 / played;
}

}  // namespace

// The team id decides; the abbreviation is tried only when the id finds no team. Null comes back
// without a database, so callers must test the result or hand it to find_team_park, which accepts
// null.
const TEAM* find_line_team(const DATABASE* database, int32_t team_id, const KELM_STRING& abbreviation)
{
    if (!database)
        return nullptr;
    if (const TEAM* team = database->get_team(team_id))
        return team;
    return database->find_team_by_abbreviation(abbreviation.c_str());
}

const PARK* find_team_park(const DATABASE* database, const TEAM* team)
{
    return team && database ? database->get_park(team->park_id) : nullptr;
}

int32_t most_played_position(const PTRARRAY& fielding_lines, int32_t year)
{
    // Indexed directly by position 1 to 10, slot 0 staying empty. The position test in the loop
    // also keeps the index inside the array.
    int64_t games[11] = {};
    for (int32_t i = 0; i < fielding_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (line && line->year == year && line->position >= 1 && line->position <= 10)
            games[line->position] += line->g;
    }
    int32_t best = 0;
    // The comparison is strict, so a tie goes to the lower position number: 40 games each at 4 and
    // 6 give 4. Without any games the result is 0.
    for (int32_t p = 1; p <= 10; ++p)
        if (games[p] > 0 && (best == 0 || games[p] > games[best]))
            best = p;
    return best;
}

// The base picks the seasons: 0 the window y - w to y + w, 1 everything from y on, 2 the peak
// seasons of the whole career, 3 the peak seasons from y on. Any other base, or fewer than three
// lines, takes the whole career. INT16_MIN and INT16_MAX stand for an open end.
void sum_potential_batting_lines(const PTRARRAY& lines, int32_t y, int32_t w, int32_t base, BATTING_STATS* total)
{
    const int32_t count = lines.count;
    if (base == 0) {
        // With one or two lines a window could come out empty, so everything there is gets used.
        if (count <= 2)
            sum_batting(total, lines, INT16_MIN, INT16_MAX, 0);
        else
            sum_batting(total, lines, y - w, y + w, 0);
        return;
    }
    if (count < 3 || base < 0 || base > 3) {
        sum_batting(total, lines, INT16_MIN, INT16_MAX, 0);
        return;
    }
    if (base == 1) {
        sum_batting(total, lines, y, INT16_MAX, 0);
        return;
    }
    const int32_t from = base == 2 ? INT16_MIN : y;
    // This sum is only the yardstick for the peak search: it supplies the average at-bats and the
    // OPS that a line has to reach.
    sum_batting(total, lines, from, INT16_MAX, 0);
    // Counts lines, not distinct years, so two lines of the same year lower the average as two
    // entries.
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i)
        if (static_cast<const BASIC_BATTING_STATS*>(lines.get(i))->year >= from)
            ++n;
    if (n >= 1) {
        // Average at-bats per line. Lines of 600, 500 and 400 give 500, so only the first two can
        // count as peaks. An average under 250 skips the search and ends in the career sum at the
        // bottom.
        const int32_t m = round_to_int(double(total->ab) / n);
        if (m >= 250) {
            const double ops = total->calc_rates().ops;
            BATTING_STATS peak;
            for (int32_t i = 0; i < count; ++i) {
                const BASIC_BATTING_STATS* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
                if (line->year >= from && line->ab >= m && batting_peak_value(*line) >= ops)
                    peak.add_game_stats(*line);
            }
            // A chosen line has at least m, and so at least 250, at-bats. The test therefore fails
            // only when no line was chosen.
            if (peak.ab >= 10) {
                total->assign(peak);
                return;
            }
        }
    }
    // Reached when no peak was found. It replaces the yardstick sum and covers the whole career,
    // for base 3 as well.
    sum_batting(total, lines, INT16_MIN, INT16_MAX, 0);
}

// Follows the same base rules as sum_potential_batting_lines. The peak test differs: a line needs
// at least the average at-bats and no more runs per nine innings than the sum. The caller sets the
// average at which the search starts, since starters and relievers face different numbers of
// batters.
void sum_potential_pitching_lines(const PTRARRAY& lines, int32_t y, int32_t w, int32_t base,
                                  int32_t peak_at_bats, PITCHING_STATS* total)
{
    const int32_t count = lines.count;
    if (base == 0) {
        if (count <= 2)
            sum_pitching(total, lines, INT16_MIN, INT16_MAX);
        else
            sum_pitching(total, lines, y - w, y + w);
        return;
    }
    if (count < 3 || base < 0 || base > 3) {
        sum_pitching(total, lines, INT16_MIN, INT16_MAX);
        return;
    }
    if (base == 1) {
        sum_pitching(total, lines, y, INT16_MAX);
        return;
    }
    const int32_t from = base == 2 ? INT16_MIN : y;
    sum_pitching(total, lines, from, INT16_MAX);
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i)
        if (static_cast<const BASIC_PITCHING_STATS*>(lines.get(i))->year >= from)
            ++n;
    if (n >= 1) {
        const int32_t m = round_to_int(double(total->ab) / n);
        if (m >= peak_at_bats) {
            // The sum is judged with the single-season rule off, while each line below is judged
            // with it on. A line without a whole inning thus counts 10 and passes only if the sum
            // is at least that bad.
            const double limit = runs_per_nine(total->r, total->ip, total->ipf, false);
            PITCHING_STATS peak;
            for (int32_t i = 0; i < count; ++i) {
                const BASIC_PITCHING_STATS* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
                if (line->year >= from && line->ab >= m && runs_per_nine(line->r, line->ip, line->ipf, true) <= limit)
                    peak.add_game_stats(*line);
            }
            if (peak.ab > 0) {
                total->assign(peak);
                return;
            }
        }
    }
    sum_pitching(total, lines, INT16_MIN, INT16_MAX);
}

// The multiplier for the per-season thresholds and targets: a window of 2 gives 3, or 4 when the
// current year counts double.
int32_t get_seasons_factor(int32_t window, bool double_weight)
{
    return window + 1 + (double_weight ? 1 : 0);
}

// Picks how far a batting record is topped up, and in which mode, by comparing its at-bats with
// two limits. With thresholds of 50 and 250 and one season, 40 at-bats give mode 2 and a target of
// 150, 120 give mode 1 and 250, and 400 give mode 0 and 550. A record exactly at a limit falls
// into the next case.
RATING_TARGET choose_batting_target(double at_bats, int32_t seasons, int32_t weaken, int32_t adjust,
                                    bool pitcher_batting, bool whole_halves)
{
    // Only the limits are halved for a pitcher's batting; the targets stay. Whole halves round
    // down: a threshold of 25 over 3 seasons gives 37 instead of 37.5, so 37 at-bats are under the
    // limit only in the fractional form.
    const auto limit = [&](int32_t threshold) {
        const double full = double(threshold) * seasons;
        if (!pitcher_batting)
            return full;
        return whole_halves ? double((int64_t(threshold) * seasons) / 2) : full / 2.0;
    };
    if (at_bats < limit(weaken))
        return {2, 3 * weaken * seasons};
    if (at_bats < limit(adjust))
        return {1, adjust * seasons};
    return {0, 550 * seasons};
}

RATING_TARGET choose_pitching_target(double innings, int32_t seasons, int32_t weaken, int32_t adjust, bool starter,
                                     bool talents_step)
{
    // A starter must have four times the innings to count as well documented. With thresholds of
    // 10 and 25 and one season his limits are 40 and 100 innings, a reliever's 10 and 25.
    const int32_t k = starter ? 4 : 1;
    // The talents step raises only the target, not the limit. A starter with 30 innings gets 40
    // from the potential step and 320 from the talents step; with 60 innings it is 100 and 500.
    if (innings < double(weaken) * seasons * k)
        return {2, weaken * seasons * k * (talents_step ? 8 : 1)};
    if (innings < double(adjust) * seasons * k)
        return {1, adjust * seasons * k * (talents_step ? 5 : 1)};
    return {0, 550 * seasons};
}

// Expects rates already scaled to 550 at-bats, because the average is taken as hits / 550. The
// last flag decides whether BABIP is worked out from the home runs before or after their
// reduction.
void correct_batting_rates(BATTING_RATES* rates, int32_t year, bool talents_step, bool babip_before_home_runs)
{
    const auto set_babip = [rates] {
        if (rates->at_bats == 0)
            rates->at_bats = 550;
        // Hits on balls in play over balls in play. The zero test covers a line made up only of
        // strikeouts and home runs.
        const double in_play = rates->at_bats - rates->strikeouts - rates->home_runs;
        rates->babip = in_play != 0 ? (rates->hits - rates->home_runs) / in_play : 0.0;
    };
    if (babip_before_home_runs)
        set_babip();
    // Only the part above 35 shrinks: 45 home runs become 43. Hits are left alone, so the average
    // does not move with them.
    if (rates->home_runs > 35 && year > 1993)
        rates->home_runs = 35 + (rates->home_runs - 35) * 0.8;
    rates->avg = rates->hits / 550.0;
    if (!babip_before_home_runs)
        set_babip();
    // Again only the excess is trimmed: 90 walks become 90 - 20 x 0.25 = 85.
    if (year < 1955 && rates->home_runs > 20 && rates->walks > 70)
        rates->walks -= (rates->walks - 70) * 0.25;
    if (talents_step && year < 1887)
        rates->hit_by_pitch = 6;
}

// The floor goes in before the ceiling, so 25 wins even if the league's floor should lie above it.
// The floor follows the league: 16 home runs with a divisor of 4 give 4.
void limit_pitching_home_runs(PITCHING_RATES* rates, double league_home_runs, double floor_divisor)
{
    const double floor = league_home_runs / floor_divisor;
    if (rates->home_runs < floor)
        rates->home_runs = floor;
    if (rates->home_runs > 25)
        rates->home_runs = 25;
}

void correct_pitching_rates(PITCHING_RATES* rates, const PITCHING_COUNTS& counts, int32_t year,
                            bool designated_hitter)
{
    // Brings the raw counts to the plate appearances of the finished rates: rates over 600
    // appearances from 300 batters faced double each count. Without batters faced the counts are
    // used as they are.
    const double f = counts.batters_faced > 0 ? rates->plate_appearances / counts.batters_faced : 1.0;
    rates->hit_batsmen = std::min(10, round_to_int(f * counts.hit_batsmen));
    rates->balks = std::min(5, round_to_int(f * counts.balks));
    int32_t wild = round_to_int(f * counts.wild_pitches);
    if (wild > 8)
        wild -= 3;
    rates->wild_pitches = std::min(6, wild);
    // From 1973 on the factors depend on whether he faced designated hitters. 100 strikeouts
    // become 104 if he did and 97 if not, while home runs and walks move the other way.
    if (year >= 1973) {
        rates->strikeouts *= designated_hitter ? 1.04 : 0.97;
        rates->home_runs *= designated_hitter ? 0.97 : 1.03;
        rates->walks *= designated_hitter ? 0.98 : 1.07;
    }
    // Comes last because it replaces the scaled count from above.
    if (year < 1887)
        rates->hit_batsmen = 6;
}

void correct_imported_pitching_rates(PITCHING_RATES* rates, const PITCHING_COUNTS& counts, int32_t year,
                                     bool designated_hitter, bool pitcher)
{
    // Pitchers get their own counts, scaled to the plate appearances of the rates and limited;
    // anyone else gets fixed, high values whatever his record says.
    if (pitcher) {
        const double s = counts.batters_faced > 0 ? rates->plate_appearances / counts.batters_faced : 1.0;
        const int32_t hit_batsmen = round_to_int(counts.hit_batsmen * s);
        rates->hit_batsmen = hit_batsmen > 10 ? 12 : hit_batsmen;
        rates->wild_pitches = std::min(6, round_to_int(counts.wild_pitches * s));
        rates->balks = std::min(5, round_to_int(counts.balks * s));
    } else {
        rates->hit_batsmen = 15;
        rates->balks = 10;
        rates->wild_pitches = 30;
    }
    if (designated_hitter) {
        rates->strikeouts *= 0.97;
        rates->home_runs *= 1.03;
        rates->walks *= 1.07;
    }
    if (year < 1887)
        rates->hit_batsmen = 6;
}

void apply_starter_factor(PITCHING_RATES* rates, int32_t games, int32_t starts, bool closer,
                          double league_home_runs)
{
    // A start weighs five times a relief game. All starts give a factor of 1.0 and all relief
    // 0.75; 10 starts in 30 games give 50 / 70 x 0.25 + 0.75, about 0.93. No games at all leave
    // the strikeouts unchanged.
    const int32_t s = 5 * starts + (games - starts);
    double factor = s != 0 ? 5.0 * starts / s * 0.25 + 0.75 : 1.0;
    if (closer && factor < 1.0)
        factor += 0.05;
    rates->strikeouts *= factor;
    // Limits the home runs again, since the corrections made after the first limit may have scaled
    // them past a bound.
    limit_pitching_home_runs(rates, league_home_runs);
}

// Role 11 is the starter, 12 the reliever and 13 the closer. Stamina comes from the outs per game
// in the chosen role, after a flat allowance for his games in the other one.
PITCHER_ROLE choose_pitcher_role(int32_t games, int32_t starts, int32_t outs, int32_t saves, int32_t stamina_base)
{
    // Starts needed to count as a starter, growing with the seasons summed: one season for base 0,
    // three for base 1, the career for base 2.
    static const int32_t extents[3] = {5, 25, 100};
    const int32_t e = extents[clamp_int(stamina_base, 0, 2)];
    const double share = games > 0 ? double(starts) / games : 0.0;
    PITCHER_ROLE result;
    // Full-time starter: enough starts and at least half of his games, or half the starts when
    // they make up three quarters of his games. With an extent of 25, 12 starts in 14 games
    // qualify.
    if (starts > 0 && ((starts >= e && share >= 0.5) || (starts >= e / 2 && share >= 0.75))) {
        result.role = 11;
        // Relief games are taken at 9 outs each and the rest is spread over the starts. 33 games,
        // 32 starts and 650 outs leave 641 / 32, about 20 outs a start, and a stamina of 185.
        result.stamina = clamp_int(round_to_int(double(outs - (games - starts) * 9) / starts * 9.25), 100, 220);
    } else if (starts > 0 && (starts >= e || (share >= 0.33 && starts >= e / 2))) {
        result.role = 11;
        // A part-time starter gets half the stamina per out, in a range below that of full-time
        // starters. 20 games, 6 starts and 180 outs leave 9 outs a start, which gives 42.
        result.stamina = clamp_int(round_to_int(double(outs - (games - starts) * 9) / starts * 4.625), 25, 80);
    } else {
        result.role = 12;
        // A reliever's games are all in relief; none at all leaves the least.
        const int32_t relief = games - starts;
        // Here the starts are taken at 21 outs each. 60 relief games with 210 outs give 3.5 x 3.5,
        // rounded to 12.
        const int32_t stamina = relief > 0 ? round_to_int(double(outs - starts * 21) / relief * 3.5) : 0;
        result.stamina = clamp_int(stamina, 1, 24);
        if (saves >= games && saves > 9)
            result.role = 13;
    }
    return result;
}

// Turns steal attempts, as a rate per 140 times on first base, into a speed value. Rates below 35
// draw from a band, so equal rates can give different speeds; higher ones follow a straight line
// per stretch.
int32_t speed_from_attempts(double a, int32_t at_bats)
{
    // Few at-bats prove little: the rate is held at 30, which lands in the band that starts from
    // 145.
    if (at_bats < 300 && a > 30)
        a = 30;
    struct BAND {
        double below;
        int32_t base;
    };
    // The first row whose bound lies above the rate wins, so the rows must stay in ascending
    // order. A rate of 10 takes the row {12, 60} and adds a roll to 60.
    static const BAND drawn[] = {
        {2, 5},    {3, 10},   {5, 20},   {7, 30},   {9, 40},   {12, 60},  {15, 80},
        {18, 100}, {22, 110}, {25, 120}, {30, 135}, {32, 145}, {35, 155},
    };
    int32_t speed = 0;
    bool found = false;
    for (int32_t i = 0; i < int32_t(sizeof drawn / sizeof drawn[0]); ++i) {
        if (a < drawn[i].below) {
            speed = drawn[i].base + rand_1_to_n(i == 0 ? 5 : 10);
            found = true;
            break;
        }
    }
    // Rates of 35 and more are computed, not drawn: 37 gives 165 + 2 x 2 = 169. The test against
    // 1000 keeps a huge rate from being converted to an integer it may not fit.
    if (!found) {
        if (a < 40)
            speed = int32_t(165 + 2 * (a - 35));
        else if (a < 45)
            speed = int32_t(175 + 2 * (a - 40));
        else if (a < 50)
            speed = int32_t(185 + 2 * (a - 45));
        else if (a < 55)
            speed = int32_t(195 + 2 * (a - 50));
        else if (a < 60)
            speed = int32_t(200 + 2 * (a - 55));
        else if (a < 70)
            speed = int32_t(210 + (a - 60));
        else if (a < 80)
            speed = int32_t(220 + (a - 70));
        else
            speed = a < 1000 ? int32_t(230 + (a - 80)) : 250;
    }
    if (speed > 250)
        speed = 250;
    // Flattens the top end: 220 becomes 209. Because this follows the cap of 250, no result
    // exceeds 238.
    if (speed > 180)
        speed = round_to_int(speed * 0.95);
    return speed;
}

// Maps the success share p to a stealing value, trusting it more as the attempt rate a grows. With
// p at 0.72, a rate of 2 gives 25, 10 gives 139, 40 gives 158 and 70 gives 180.
int32_t stealing_from_success(double p, double a, double middle_bonus)
{
    if (a <= 3)
        return int32_t((p + 0.55) * 20);
    if (a < 15)
        return int32_t((p + 0.55) * 110);
    if (a < 30)
        return int32_t((p + middle_bonus) * 110);
    if (a < 60)
        return round_to_int(p * 220);
    return round_to_int(p * 250);
}

// Fewer games mean a higher proneness. In a season of 162 games, 160 games give 1, 156 give 15,
// 146 give 35, and 100 give 180 - 111.1, rounded to 69.
int32_t batter_proneness(int32_t g, int32_t season_games)
{
    const int32_t n = season_games;
    // Tested first, so a man with at most 20 games gets 160 even in a very short season. With a
    // season length of 0 the next test returns before the division below.
    if (g <= 20)
        return 160;
    if (g >= n - 2)
        return 1;
    if (g >= round_to_int(0.96 * n))
        return 15;
    if (g >= round_to_int(0.9 * n))
        return 35;
    return clamp_int(round_to_int(180.0 - double(g) * 180.0 / n), 35, 160);
}

// Measures starts against a full turn in the rotation. With 162 games and a rotation of 5, 34
// starts give 1 and 31 give 20; 81 games in any mix give 25.
int32_t pitcher_proneness(int32_t g, int32_t gs, int32_t season_games, int32_t rotation)
{
    const int32_t n = season_games;
    // A rotation of zero or less counts as 1 to keep the divisions below valid.
    const int32_t r = rotation > 0 ? rotation : 1;
    if (g <= 10)
        return 160;
    if (gs - 1 > n / r)
        return 1;
    if (gs - 1 > round_to_int(0.9 * n / r))
        return 20;
    if (g >= n / 2)
        return 25;
    // Here n is above 0: a season of no games returned above.
    const double value = gs > g / 2 ? 180.0 - gs * 180.0 / (0.9 * n / r) : 180.0 - g * 180.0 / (0.5 * n);
    return clamp_int(round_to_int(value), 35, 160);
}

// Sets the role and stamina that the later steps read: the role scales the innings limits and
// picks the peak threshold and the repertoire rules. It should therefore run before the potential
// and talents steps.
void LEAGUE::calc_pitcher_role_from_stats(PLAYER* player)
{
    const int32_t y = player->historical_stats_year;
    const PTRARRAY& lines =
        ratings_base_neutralized ? player->neutralized_pitching_lines : player->real_pitching_lines;
    PITCHING_STATS total;
    // The seasons summed must match the starts that choose_pitcher_role expects for the same base:
    // one, three or all of them.
    if (pitcher_stamina_base == 0)
        sum_pitching(&total, lines, y, y);
    else if (pitcher_stamina_base == 1)
        sum_pitching(&total, lines, y - 1, y + 1);
    else
        sum_pitching(&total, lines, INT16_MIN, INT16_MAX);
    // Without games in that span the role and stamina stay as they were.
    if (total.g > 0) {
        const PITCHER_ROLE role =
            choose_pitcher_role(total.g, total.gs, total.ip * 3 + total.ipf, total.s, pitcher_stamina_base);
        player->role = static_cast<uint8_t>(role.role);
        player->internal_pitching_ratings_misc.stamina = to_byte(role.stamina);
    }
    // Ground and fly balls come from the real lines of the one season, even when the ratings use
    // neutralized ones.
    PITCHING_STATS season;
    sum_pitching(&season, player->real_pitching_lines, y, y);
    const int32_t batted = season.gb + season.fb;
    // The share of ground balls in percent: 120 against 80 fly balls give 60. A later
    // convert_historical_pitching overwrites it with a rating derived from home runs.
    if (batted > 0 && season.gb > 0)
        player->internal_pitching_ratings_misc.ground_fly = to_byte(round_to_int(100.0 * season.gb / batted));
}

namespace {

// The choices of the world's historical import: the at-bat and innings
// thresholds below which a record is adjusted or weakened, and whether
// platoon splits are drawn. The defaults stand without a world.
struct IMPORT_THRESHOLDS {
    // At-bats per season; the season factor multiplies it, and the talents step halves the limit
    // for pitchers.
    int32_t adjust_hitters = 250;
    int32_t weaken_hitters = 50;
    // Innings per season; multiplied by the season factor and, for starters, by four.
    int32_t adjust_pitchers = 25;
    int32_t weaken_pitchers = 10;
    bool random_splits = true;
};

IMPORT_THRESHOLDS get_import_thresholds()
{
    IMPORT_THRESHOLDS t;
    if (const WORLD* world = get_game_world()) {
        t.adjust_hitters = world->settings.stat_threshold_1;
        t.weaken_hitters = world->settings.stat_threshold_2;
        t.adjust_pitchers = world->settings.stat_threshold_3;
        t.weaken_pitchers = world->settings.stat_threshold_4;
        t.random_splits = world->settings.historical_import_option != 0;
    }
    return t;
}

// Asks the league in which the database holds the team, whatever the year of the line. A missing
// team, database or league counts as no designated hitter.
bool team_uses_dh(const TEAM* team)
{
    const LEAGUE* league = team && current_database ? current_database->get_league(team->league_id) : nullptr;
    return league && league->sub_league_uses_dh(team->sub_league_id);
}

// The home runs per 550 at-bats of the league's baseline (already scaled to
// 550 at-bats; a league without one counts none).
double baseline_home_runs(const LEAGUE& league)
{
    // With 0 the floor in limit_pitching_home_runs drops to zero and only its ceiling acts.
    return league.stats_baseline_batting ? league.stats_baseline_batting->hr : 0.0;
}

BATTING_STATS baseline_copy(const LEAGUE& league)
{
    BATTING_STATS copy;
    if (league.stats_baseline_batting)
        copy.assign(*league.stats_baseline_batting);
    return copy;
}

}  // namespace

// Shared by the potential and talents steps. The total is taken by value because it is altered
// here. False means there were no games: `out` is untouched and the caller must leave the ratings
// alone.
bool convert_historical_batting(const LEAGUE& league, const PLAYER& player, BATTING_STATS total, bool talents_step,
                                BATTING_RATES* out)
{
    if (total.g < 1)
        return false;
    const int32_t y = player.historical_stats_year;
    const IMPORT_THRESHOLDS t = get_import_thresholds();
    // A damaged line may claim more intentional walks than walks.
    total.bb = std::max(0, total.bb - total.ibb);
    // Done before the thresholds are applied, so the at-bats compared are those of the normalized
    // line.
    if (league.random_rookies_all_eras)
        normalize_batting_to_era(&total, y);
    const bool pitcher = player.position == 1;
    const int32_t seasons = get_seasons_factor(league.ratings_recalc_base, league.double_weight_current_year != 0);
    const RATING_TARGET target =
        choose_batting_target(total.ab, seasons, t.weaken_hitters, t.adjust_hitters, talents_step && pitcher);
    *out = BATTING_RATES();
    top_up_batting_line(target.target, target.mode, total, baseline_copy(league), out, pitcher);
    // Must follow the top-up, because the corrections work on rates scaled to 550 at-bats.
    correct_batting_rates(out, y, talents_step);
    return true;
}

// Besides filling `out` it writes the ground/fly and velocity ratings into the player, so the step
// that runs last decides them. Like its batting counterpart it returns false without games, before
// changing anything.
bool convert_historical_pitching(const LEAGUE& league, PLAYER* player, PITCHING_STATS total, bool talents_step,
                                 bool designated_hitter, PITCHING_RATES* out)
{
    if (total.g < 1)
        return false;
    const int32_t y = player->historical_stats_year;
    const IMPORT_THRESHOLDS t = get_import_thresholds();
    total.bb = std::max(0, total.bb - total.iw);
    if (league.random_rookies_all_eras)
        normalize_pitching_to_era(&total, y);
    const int32_t seasons = get_seasons_factor(league.ratings_recalc_base, league.double_weight_current_year != 0);
    const RATING_TARGET target = choose_pitching_target(total.ip, seasons, t.weaken_pitchers, t.adjust_pitchers,
                                                        player->role == 11, talents_step);
    *out = PITCHING_RATES();
    top_up_pitching_line(target.target, target.mode, total, baseline_copy(league), out, player->position != 1);
    const double h = baseline_home_runs(league);
    limit_pitching_home_runs(out, h);
    if (talents_step)
        correct_pitching_rates(out, {total.bf, total.hp, total.bk, total.wp}, y, designated_hitter);
    // The ratings below read the strikeouts and home runs, so this last change to the rates has to
    // come first.
    apply_starter_factor(out, total.g, total.gs, player->role == 13, h);
    player->internal_pitching_ratings_misc.ground_fly = to_byte(player->calc_ground_fly_rating(out->home_runs, h));
    player->internal_pitching_ratings_misc.velocity = to_byte(player->calc_velocity_rating(out->strikeouts));
    return true;
}

void LEAGUE::calc_potential_from_stats(PLAYER* player)
{
    const int32_t y = player->historical_stats_year;
    // Comes first because the conversions ask whether he is a pitcher.
    set_primary_position(player, y);
    const int32_t w = ratings_recalc_base;

    const PTRARRAY& batting = ratings_base_neutralized ? player->neutralized_batting_lines : player->real_batting_lines;
    BATTING_STATS batting_total;
    sum_potential_batting_lines(batting, y, w, potential_base, &batting_total);
    BATTING_RATES b;
    if (convert_historical_batting(*this, *player, batting_total, false, &b))
        batting_rates_to_ratings(b, player->internal_batting_ratings_talent);

    const PTRARRAY& pitching =
        ratings_base_neutralized ? player->neutralized_pitching_lines : player->real_pitching_lines;
    // Not limited to pitchers: anyone with pitching lines gets potential ratings from them.
    if (pitching.count > 0) {
        PITCHING_STATS pitching_total;
        sum_potential_pitching_lines(pitching, y, w, potential_base, player->role == 11 ? 250 : 100,
                                     &pitching_total);
        PITCHING_RATES q;
        if (convert_historical_pitching(*this, player, pitching_total, false, false, &q)) {
            PITCHING_MISC_RATINGS& misc = player->internal_pitching_ratings_misc;
            if (misc.velocity < 19)
                ++misc.velocity;
            const bool short_repertoire = misc.stamina < 50 || misc.stamina > 99;
            // A new repertoire for anyone who does not pitch or throws too
            // few pitches for his role.
            const int32_t pitches = player->count_pitches(true);
            const bool new_kinds = player->position != 1 || pitches < 2 || (player->role == 11 && pitches < 3);
            // The repertoire has to be ready before the rates are turned into ratings, since that
            // call takes the pitches as well.
            player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches_talent, new_kinds,
                                              player->role, short_repertoire, false, q.strikeouts);
            pitching_rates_to_ratings(*player, q, player->internal_pitching_ratings_talent,
                                      player->internal_pitching_ratings_pitches_talent);
        }
    }

    // Copied last, so they match the ratings just computed, or the old ones where there were no
    // statistics.
    player->true_potential_batting = player->internal_batting_ratings_talent;
    player->true_potential_pitching = player->internal_pitching_ratings_talent;
    player->true_potential_pitches = player->internal_pitching_ratings_pitches_talent;
}

// Fills the current ratings from the seasons y - w to y + w. It should follow
// calc_potential_from_stats, because the current pitches start as a copy of the potential ones.
void LEAGUE::calc_talents_from_stats(PLAYER* player)
{
    const int32_t y = player->historical_stats_year;
    set_primary_position(player, y);
    if (player->position != 1) {
        // A pitcher's hold is rolled only while it is 0, so a value he already has survives a
        // repeated rebuild.
        player->internal_pitching_ratings_misc.hold = 0;
    } else if (player->internal_pitching_ratings_misc.hold == 0) {
        roll_pitcher_stamina_and_hold(false, *player, CREATION_CONTEXT(), CREATION_MODIFIERS(), 0);
    }
    const IMPORT_THRESHOLDS t = get_import_thresholds();
    const int32_t w = ratings_recalc_base;
    // Without double weight this is a year that no line carries, so the comparison in the loops
    // never matches.
    const int32_t twice = double_weight_current_year ? y : INT32_MIN;
    const bool neutral = ratings_base_neutralized != 0;

    // Real lines are first taken out of their club's park; neutralized
    // lines already are.
    const PTRARRAY& batting = neutral ? player->neutralized_batting_lines : player->real_batting_lines;
    BATTING_STATS batting_total;
    for (int32_t i = 0; i < batting.count; ++i) {
        const BASIC_BATTING_STATS* line = static_cast<const BASIC_BATTING_STATS*>(batting.get(i));
        if (!line || line->year < y - w || line->year > y + w)
            continue;
        // Worked on as a copy: the player's stored line must stay as it is, or the park would be
        // taken out again at the next rebuild.
        BASIC_BATTING_STATS adjusted = *line;
        if (!neutral) {
            // Looked up line by line, since each season may belong to another club. A line whose
            // park is not found counts unadjusted.
            const TEAM* team = find_line_team(current_database, line->team_id, line->historical_team_id);
            if (const PARK* park = find_team_park(current_database, team))
                remove_park_from_batting_line(*player, adjusted, *park);
        }
        batting_total.add_game_stats(adjusted);
        if (line->year == twice)
            batting_total.add_game_stats(adjusted);
    }
    BATTING_RATES b;
    if (convert_historical_batting(*this, *player, batting_total, true, &b)) {
        batting_rates_to_ratings(b, player->internal_batting_ratings_overall);
        player->set_triples_share(b);
        roll_platoon_splits(*player, t.random_splits, false);
        player->derive_platoon_splits(false);
        player->apply_platoon_splits();
    }

    if (player->position != 1)
        return;
    PITCHING_STATS real_window;
    // Checks the real lines even when the neutralized ones are used: without a real game in the
    // window, no pitching ratings are made.
    sum_pitching(&real_window, player->real_pitching_lines, y - w, y + w);
    if (real_window.g < 1)
        return;
    const PTRARRAY& pitching = neutral ? player->neutralized_pitching_lines : player->real_pitching_lines;
    PITCHING_STATS pitching_total;
    // One club with a designated hitter in the window is enough to set it for the whole sum. With
    // neutralized lines no club is looked up and it stays false.
    bool designated_hitter = false;
    for (int32_t i = 0; i < pitching.count; ++i) {
        const BASIC_PITCHING_STATS* line = static_cast<const BASIC_PITCHING_STATS*>(pitching.get(i));
        if (!line || line->year < y - w || line->year > y + w)
            continue;
        BASIC_PITCHING_STATS adjusted = *line;
        if (!neutral) {
            const TEAM* team = find_line_team(current_database, line->team_id, line->historical_team_id);
            if (const PARK* park = find_team_park(current_database, team))
                remove_park_from_pitching_line(*player, *park, adjusted);
            if (team_uses_dh(team))
                designated_hitter = true;
        }
        pitching_total.add_game_stats(adjusted);
        if (line->year == twice)
            pitching_total.add_game_stats(adjusted);
    }
    PITCHING_RATES q;
    if (!convert_historical_pitching(*this, player, pitching_total, true, designated_hitter, &q))
        return;
    player->internal_pitching_ratings_pitches = player->internal_pitching_ratings_pitches_talent;
    player->generate_pitch_repertoire(player->internal_pitching_ratings_pitches, false, 0, false, false,
                                      q.strikeouts);
    pitching_rates_to_ratings(*player, q, player->internal_pitching_ratings_overall,
                              player->internal_pitching_ratings_pitches);
    roll_pitching_splits(*player, t.random_splits, false);
    // Repeated after the batting part because the pitching splits have only now been rolled.
    player->derive_platoon_splits(false);
    player->apply_platoon_splits();
}

void LEAGUE::calc_running_from_stats(PLAYER* player)
{
    const int32_t y = player->historical_stats_year;
    const int32_t w = ratings_recalc_base;
    const PTRARRAY& lines = ratings_base_neutralized ? player->neutralized_batting_lines : player->real_batting_lines;
    BATTING_STATS total;
    // The current season counts double here, and the estimate below has to follow the same weight.
    sum_batting(&total, lines, y - w, y + w, double_weight_current_year ? y : 0);
    // Old seasons kept no caught stealing: estimated from how often the
    // runner reached and scored.
    int64_t extra_caught = 0;
    for (int32_t i = 0; i < lines.count; ++i) {
        const BASIC_BATTING_STATS* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (!line || line->year < y - w || line->year > y + w || line->year > 1950 || line->cs != 0)
            continue;
        const int32_t times = double_weight_current_year && line->year == y ? 2 : 1;
        // Times on base other than by home run, each a possible chance to steal.
        const double f = double(line->h + line->bb - line->hr);
        if (f <= 0 || line->r <= 0)
            continue;
        double caught = 0.0;
        // With 200 times on base and 30 steals, the assumed success is 1.5 x 0.15 + 0.4 = 0.625,
        // which gives 11 caught. Smaller samples use the share of runs scored instead: 20 runs in
        // 50 times on base and 10 steals give 6.
        if (f > 100) {
            caught = std::trunc(line->sb * (1.0 - (1.5 * line->sb / f + 0.4)));
        } else {
            const double r = line->r / f;
            caught = round_to_int((1.0 / (r / 0.34 * 0.57) - 1.0) * line->sb * 1.2);
        }
        extra_caught += int64_t(caught) * times;
    }
    total.cs += static_cast<int32_t>(extra_caught);

    const bool pitcher = player->position == 1;
    if (y >= 1895 && (total.sh > 0 || total.pa > 200) && total.pa > 0) {
        // The share of sacrifices in plate appearances, with pitchers on a lower scale since
        // bunting is expected of them. 10 in 500 give 80 for a hitter and 60 for a pitcher.
        const double bunt = double(total.sh) / total.pa * 6 * (pitcher ? 500 : 666);
        player->internal_batting_ratings_misc.bunt = to_byte(clamp_int(round_to_int(bunt), 10, 200));
    } else {
        // Sacrifices were not counted then, or he batted too little: both
        // bunting talents are rolled; his hitter type stays.
        const uint8_t hitter_type = player->internal_batting_ratings_misc.hitter_type;
        roll_bunt_and_hitter_type(*player, CREATION_CONTEXT());
        player->internal_batting_ratings_misc.hitter_type = hitter_type;
    }
    if (total.ab > 0) {
        // Singles, walks and hit batsmen: the times he stood on first. 25 attempts in 175 such
        // times give a rate of 20.
        const double f = double(total.h - total.d - total.t - total.hr + total.bb + total.hp);
        double a = f > 0 ? double(total.sb + total.cs) / f * 140.0 : 0.0;
        double p = total.sb + total.cs > 0 ? double(total.sb) / (total.sb + total.cs) : 0.0;
        // A pitcher with a handful of steals is no runner: the rate of 0 puts him in the slowest
        // band, and a perfect record counts as one half.
        if (pitcher && total.sb < 5) {
            a = 0;
            if (p == 1.0)
                p = 0.5;
        }
        int32_t speed = speed_from_attempts(a, total.ab);
        // speed_from_attempts limits only its own copy of the rate, so the same limit for few
        // at-bats is repeated here.
        int32_t stealing = stealing_from_success(p, total.ab < 300 && a > 30 ? 30 : a);
        // Up to 1920 a fast runner whose stealing falls short of his speed is lifted above it: a
        // speed of 160 gives 184.
        if (y <= 1920 && speed > 120 && stealing < speed)
            stealing = std::min(230, round_to_int(speed * 1.15));
        // In any era a fast runner's stealing stays at most 20 below his speed.
        if (speed > 120 && stealing < speed - 20)
            stealing = speed - 20;
        stealing = std::min(stealing, 230);
        // High speed from few at-bats is drawn anew in a middle range. Stealing keeps the value
        // worked out from the first speed.
        if (total.ab < 300 && speed > 150)
            speed = 120 + rand_1_to_n(40);
        // The mean of speed and stealing, shifted at random by up to 50 either way. 140 and 160
        // give 100 to 199.
        int32_t baserunning = clamp_int((speed + stealing) / 2 - rand_1_to_n(100) + 50, 10, 200);
        // Replaces the value outright in about one case in five. The roll stands first in the test
        // and is therefore made for everyone; moving it would change the random numbers that
        // follow.
        if (rand_1_to_n(5) == 1 && speed > 30 && !pitcher)
            baserunning = 50 + rand_1_to_n(150);
        player->internal_running_ratings.speed = to_byte(speed);
        player->internal_running_ratings.stealing = to_byte(clamp_int(stealing, 0, 255));
        player->internal_running_ratings.baserunning = to_byte(baserunning);
    }

    roll_injury_proneness(*player, true);
    const int32_t season_games = rules_schedule_games_per_team;
    int32_t prone = 0;
    // Proneness looks at the single season y, not at the window. Without a line for that year the
    // games are 0 and the result is 160.
    if (!pitcher) {
        BATTING_STATS season;
        sum_batting(&season, lines, y, y, 0);
        prone = batter_proneness(season.g, season_games);
    } else {
        const PTRARRAY& pitching =
            ratings_base_neutralized ? player->neutralized_pitching_lines : player->real_pitching_lines;
        PITCHING_STATS season;
        sum_pitching(&season, pitching, y, y);
        prone = pitcher_proneness(season.g, season.gs, season_games, rotation_size);
    }
    // All three take the same value from games played, over whatever the roll above left in them.
    player->prone_overall = player->prone_back = player->prone_arm = to_byte(prone);
}
