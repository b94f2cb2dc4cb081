// A player's worth from his last three seasons, blended with a value from
// his ratings, and the season performance measure that morale, popularity
// and retirements read.

#include <algorithm>
#include <cmath>
#include <new>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/player_statistics.h"
#include "model/player/player_values.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t VALUE_LEVELS = 7;
// Value base by league level 1..7 when a line's league is not in the world.
constexpr int32_t LEVEL_DEFAULT_VALUES[VALUE_LEVELS + 1] = {0, 1400, 1150, 900, 750, 600, 500, 1000};

WORLD* world_of() { return current_database ? current_database->world : nullptr; }

const LEAGUE* main_league() { return current_database ? DATABASE::get_main_league(current_database) : nullptr; }

LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = world_of();
    return world && league_id > 0 ? world->get_league(league_id) : nullptr;
}

// His league, else his last one; a child league answers through its parent.
LEAGUE* value_league(const PLAYER& player)
{
    LEAGUE* league = find_league(player.league_id);
    if (!league)
        league = find_league(player.last_league_id);
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = find_league(league->parent_league_id))
            league = parent;
    return league;
}

// Before the regular season the season that counts is the one just played.
int32_t value_year(const LEAGUE* league)
{
    if (league)
        return league->league_state <= 1 ? league->season_year - 1 : league->season_year;
    const WORLD* world = world_of();
    return world ? world->current_date.year : 0;
}

int32_t games_per_team(const LEAGUE* league) { return league ? league->rules_schedule_games_per_team : 0; }

// Innings of a full season: a league without games or rotation (a damaged
// or unset league) takes the figures of no league rather than dividing by 0.
int32_t full_season_innings(const LEAGUE* league, bool starter)
{
    const int32_t games = games_per_team(league);
    if (starter)
        return games > 0 && league->rotation_size > 0 ? round_to_int(games * 6.5 / league->rotation_size) : 200;
    return games > 0 ? round_to_int(games / 162.0 * 80) : 80;
}

int32_t full_season_plate_appearances(const LEAGUE* league)
{
    const int32_t games = games_per_team(league);
    return games > 0 ? round_to_int(4.0 * games) : 648;
}

const PARK* park_of_team(int32_t team_id)
{
    if (!current_database || team_id == 0)
        return nullptr;
    const TEAM* team = current_database->get_team(team_id);
    return team ? current_database->get_park(team->park_id) : nullptr;
}

struct STATS_PART {
    int32_t season_value[3] = {};
    int32_t weight[4] = {50, 15, 5, 30};

    int32_t stats_sum() const
    {
        int32_t sum = 0;
        for (int32_t k = 0; k < 3; ++k)
            sum += round_to_int(season_value[k] * weight[k] / 100.0);
        return sum;
    }
};

// A pitcher's priced role as update_current_stats_summary gives it, from
// one walk over his pitching lines and without touching his summaries: the
// season performance asks it daily. known_main: the main league as the
// caller looked it up; none, looked up here if the grade is needed.
// talent_bar: his talent bar against that main league as the caller worked
// it out (none: worked out here if the grade is needed). role: the role he
// is read in (his own, or the one his salary demand values him at).
int32_t pitcher_role_code(const PLAYER& player, int32_t role, const LEAGUE* league, const LEAGUE* const* known_main,
                          const STARTER_BAR* talent_bar = nullptr)
{
    if (player.count_pitches(false) < 2)
        return 2;
    int32_t g[2] = {}, gs[2] = {}, saves[2] = {};
    if (league) {
        for (int32_t i = 0; i < player.pitching_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
            const int32_t k = league->season_year - line->year;
            if ((k == 0 || k == 1) && (line->split_id == 0 || line->split_id == 1)) {
                g[k] += line->g;
                gs[k] += line->gs;
                saves[k] += line->s;
            }
        }
    }
    const int32_t k = g[0] == 0 ? 1 : 0;
    if (g[k] > 0) {
        if (gs[k] > g[k] / 2.0)
            return ROLE_STARTER;
        return double(saves[k]) / g[k] > 0.3 ? ROLE_CLOSER : ROLE_RELIEVER;
    }
    const int32_t grade = talent_bar ? player.grade_against_bar(*talent_bar, true)
                                     : player.rate_as_starting_pitcher(0, true, known_main ? *known_main : main_league());
    if (grade >= 3)
        return ROLE_STARTER;
    return role == ROLE_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
}

// The pitcher's role for the season performance, worked out once, read in
// the listed role as pitcher_role_code's role.
int32_t performance_role(PLAYER& player, int32_t listed_role, int32_t* role)
{
    if (*role == 0) {
        const LEAGUE* own = value_league(player);
        // Without a league, or with fewer than two pitches, he is priced at
        // a position code: not as a reliever.
        *role = own ? pitcher_role_code(player, listed_role, own, nullptr) : 1;
    }
    return *role;
}

}  // namespace

double season_performance_dead_zone(double value)
{
    return value > 3 ? value - 3 : value < -3 ? value + 3 : 0.0;
}

static double estimate_runs(double avg, double obp, double slg, int32_t pa, int32_t sb, int32_t cs)
{
    if (avg >= 1)
        return 0.0;
    const double runs = ((((obp + 2.64) / 9) / (6.36 - obp)) * (((1 - obp) * slg) / (1 - avg) + 3.0628571428571427) -
                         0.18857142857142858) *
                            4131 +
                        20.365388352373227;
    return runs * pa / 650 + (sb - 2 * cs) * 0.3;
}

double BATTING_STATS::estimate_runs_value() const { return estimate_runs(avg, obp, slg, pa, sb, cs); }

// One season's figures at one level, the same for both kinds of value.
// Set only where its bit in SEASON_FIGURES::counted is.
struct SEASON_LEVEL {
    double time;     // innings or plate appearances
    double percent;  // runs above replacement per unit of time, scaled
    const LEAGUE* league;
};

struct SEASON_FIGURES {
    uint32_t counted[3] = {};  // bit `level` of a season with figures there
    SEASON_LEVEL level[3][VALUE_LEVELS + 1];
    int32_t best_position = 3;  // a batter's, for his league's value base
};

// The levels whose bits are set, lowest first.
template <typename VISIT>
void for_each_level(uint32_t bits, VISIT visit)
{
    for (; bits != 0; bits &= bits - 1)
        visit(__builtin_ctz(bits));
}

// What one season at one level sums from the lines, in the order the
// season totals add them.
struct LEVEL_SUMS {
    int32_t league_id = 0; // of the last line summed, as a total takes it
    double war = 0.0;
    PITCHING_FIP_COUNTS pitching;
    BATTING_RUN_COUNTS batting;
};

// A season and level's sums, set up only when a line first adds to them:
// most players have lines at one or two of the 21.
union LAZY_LEVEL_SUMS {
    LAZY_LEVEL_SUMS() {}
    LEVEL_SUMS sums;
};

// The figures of one season at one level from the player's whole season
// totals, the way every other statistic sums them; false where the
// season has no innings or plate appearances there.
static bool figure_from_totals(PLAYER& player, int32_t year, int32_t level, SEASON_LEVEL& figure)
{
    if (player.position == 1) {
        const double war = player.calc_pitching_war(year, 0, level, 0, -1);
        player.calc_pitching_stats_for_year(year, 0, 0, -1, level);
        PITCHING_STATS& line = player.totals.write_pitching();
        if (line.ip == 0 && line.ipf == 0)
            return false;
        line.calc_rates();
        figure.time = line.ip + line.ipf * 0.3333;
        double runs = war * 10;
        if (runs == 0)
            runs = (line.ip + line.ipf * 0.333) / 9 * (5.2 - line.fip);
        figure.percent = std::clamp(runs / figure.time * 230, -50.0, 100.0);
        figure.league = find_league(line.league_id);
    } else {
        player.calc_batting_stats_for_year(year, 0, 0, -1, level);
        BATTING_STATS& line = player.totals.write_batting();
        if (line.pa <= 0)
            return false;
        line.calc_rates();
        figure.time = line.pa;
        const double runs = line.vorp != 0 ? line.vorp : line.estimate_runs_value();
        figure.percent = std::clamp(runs / line.pa * 600, -50.0, 100.0);
        figure.league = find_league(line.league_id);
    }
    return true;
}

// The season totals as figure_from_totals leaves them: its calc_rates
// derives again what the last add derived from the same counters.
static void hold_season_totals(PLAYER& player, int32_t year, int32_t level)
{
    if (player.position == 1)
        player.calc_pitching_stats_for_year(year, 0, 0, -1, level);
    else
        player.calc_batting_stats_for_year(year, 0, 0, -1, level);
}

// The same figures from the few sums they read; false where the sums alone
// cannot tell what the totals would hold (rates a total kept from an
// earlier line). *counted as figure_from_totals returns it.
static bool figure_from_sums(bool pitcher, const LEVEL_SUMS& sums, SEASON_LEVEL& figure, bool* counted)
{
    *counted = false;
    if (pitcher) {
        const PITCHING_FIP_COUNTS& line = sums.pitching;
        if (line.ip == 0 && line.ipf == 0)
            return true;
        double fip = 0.0;
        if (!line.fip(&fip))
            return false;
        figure.time = line.ip + line.ipf * 0.3333;
        double runs = sums.war * 10;
        if (runs == 0)
            runs = (line.ip + line.ipf * 0.333) / 9 * (5.2 - fip);
        figure.percent = std::clamp(runs / figure.time * 230, -50.0, 100.0);
    } else {
        const BATTING_RUN_COUNTS& line = sums.batting;
        if (line.pa <= 0)
            return true;
        double runs = line.vorp;
        if (runs == 0) {
            double avg = 0.0, obp = 0.0, slg = 0.0;
            if (!line.rates(&avg, &obp, &slg))
                return false;
            runs = estimate_runs(avg, obp, slg, line.pa, line.sb, line.cs);
        }
        figure.time = line.pa;
        figure.percent = std::clamp(runs / line.pa * 600, -50.0, 100.0);
    }
    figure.league = find_league(sums.league_id);
    *counted = true;
    return true;
}

// Sums each of the last three seasons by level in one walk over the lines;
// both kinds price the same figures, so the day's recompute of both needs
// one pass.
static void gather_season_figures(PLAYER& player, int32_t year, SEASON_FIGURES& figures)
{
    const bool pitcher = player.position == 1;
    // Which seasons and levels have lines at all, of any split: only those
    // are summed, and only their sums are set up.
    uint32_t present[3] = {};
    uint32_t summed[3] = {};
    LAZY_LEVEL_SUMS sums[3][VALUE_LEVELS + 1];
    // Below year 3 a season would be year 0, which to the totals means
    // every year: only they answer that.
    const bool by_walk = year < 0 || year > 2;
    const PTRARRAY& lines = pitcher ? player.pitching_lines : player.batting_lines;
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* pitching = pitcher ? static_cast<const BASIC_PITCHING_STATS*>(lines.get(i)) : nullptr;
        const auto* batting = pitcher ? nullptr : static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        const int32_t k = year - (pitcher ? pitching->year : batting->year);
        const int32_t level = pitcher ? pitching->level_id : batting->level_id;
        if (k < 0 || k >= 3 || level < 1 || level > VALUE_LEVELS)
            continue;
        present[k] |= 1u << level;
        const int32_t split = pitcher ? pitching->split_id : batting->split_id;
        if (!by_walk || (split != 0 && split != 1))
            continue;
        if ((summed[k] & (1u << level)) == 0) {
            new (&sums[k][level].sums) LEVEL_SUMS();
            summed[k] |= 1u << level;
        }
        LEVEL_SUMS& sum = sums[k][level].sums;
        if (pitcher) {
            sum.league_id = pitching->league_id;
            sum.pitching.add(*pitching);
            if (split == 1 && pitching->g > 0)
                sum.war += calc_stored_pitching_line_war(*pitching, -1);
        } else {
            sum.league_id = batting->league_id;
            sum.batting.add(*batting);
        }
    }

    int32_t last_k = -1;
    for (int32_t k = 0; k < 3; ++k)
        if (present[k] != 0)
            last_k = k;
    if (last_k < 0)
        return;
    if (!pitcher) {
        const int32_t position = player.find_best_position(false);
        figures.best_position = position == 10 || position < 1 || position > 10 ? 3 : position;
    }
    static const LEVEL_SUMS no_sums;
    for (int32_t k = 0; k < 3; ++k) {
        for_each_level(present[k], [&](int32_t level) {
            SEASON_LEVEL& figure = figures.level[k][level];
            bool counted = false;
            const LEVEL_SUMS& sum = (summed[k] & (1u << level)) != 0 ? sums[k][level].sums : no_sums;
            if (!by_walk || !figure_from_sums(pitcher, sum, figure, &counted))
                counted = figure_from_totals(player, year - k, level, figure);
            if (counted)
                figures.counted[k] |= 1u << level;
        });
    }
    // Steps later in the day read the season totals the player holds (a
    // retiring pitcher's role): they keep holding the last season and level
    // summed, as when every season went through them.
    if (by_walk)
        hold_season_totals(player, year - last_k, 31 - __builtin_clz(present[last_k]));
}

// The league whose grade as a starter prices a pitcher's value of the
// kind: the main league for the pitching kind, his own (0) otherwise.
static int32_t grade_league_id(int32_t kind)
{
    if (kind == PLAYER::PITCHING_KIND)
        if (const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr)
            return main->league_id;
    return 0;
}

// The stats part of one kind: the three seasons' values and the weights
// left to them after short seasons passed theirs on. league is his value
// league; grade, a pitcher's grade as a starter for the kind.
static void compute_stats_part(const PLAYER& player, int32_t kind, const LEAGUE* league, int32_t grade,
                               const SEASON_FIGURES& figures, STATS_PART& part)
{
    if (const WORLD* world = world_of()) {
        const WORLD_SETTINGS& s = world->settings;
        part.weight[0] = s.current_year_stats_weight;
        part.weight[1] = s.previous_year_stats_weight;
        part.weight[2] = s.two_years_ago_stats_weight;
        part.weight[3] = s.ratings_weight;
    }
    const bool pitcher = player.position == 1;
    const int32_t games = games_per_team(league);
    double threshold = pitcher ? (games > 0 ? games : 150) : (games > 0 ? 3 * games : 500);
    int32_t role = ROLE_STARTER;
    if (pitcher && grade < 3) {
        role = ROLE_RELIEVER;
        threshold = round_to_int(0.75 * threshold);
    }

    for (int32_t k = 0; k < 3; ++k) {
        if (part.weight[k] <= 0)
            continue;
        double level_value[VALUE_LEVELS + 1] = {};
        double level_time[VALUE_LEVELS + 1] = {};
        double season_time = 0.0;
        for_each_level(figures.counted[k], [&](int32_t level) {
            const SEASON_LEVEL& figure = figures.level[k][level];
            int32_t base = 0;
            if (pitcher) {
                if (figure.league)
                    base = figure.league->position_value_avg[kind == PLAYER::PITCHING_KIND ? ROLE_STARTER : role];
                if (base <= 0) {
                    base = LEVEL_DEFAULT_VALUES[level];
                    if (kind == PLAYER::TOTAL_KIND && role == ROLE_RELIEVER)
                        base = round_to_int(0.7 * base);
                }
            } else {
                if (figure.league)
                    base = figure.league->position_value_avg[figures.best_position];
                // A league whose value table was never filled would price
                // every season at 0: the level default stands in.
                if (base <= 0)
                    base = LEVEL_DEFAULT_VALUES[level];
            }
            const int32_t a = round_to_int(0.75 * base);
            level_value[level] += round_to_int(a + figure.percent * a / 100);
            level_time[level] += figure.time;
            season_time += figure.time;
        });
        if (season_time > 0) {
            // A level without figures would add a rounded 0.
            int32_t value = 0;
            for_each_level(figures.counted[k], [&](int32_t level) {
                value += round_to_int(level_value[level] * level_time[level] / season_time);
            });
            part.season_value[k] = value;
        }
        if (season_time < threshold) {
            const int32_t moved = round_to_int((100 - season_time * 100 / threshold) * part.weight[k] / 100);
            part.weight[k] -= moved;
            part.weight[k + 1] += moved;
        }
    }
}

// Stores a freshly computed stats part of the kind; the blend with the
// ratings value is returned.
static int16_t store_stats_part(PLAYER& player, int32_t kind, const STATS_PART& part, int32_t ratings_value)
{
    const bool pitching = kind == PLAYER::PITCHING_KIND;
    (pitching ? player.pitching_stats_value_computed : player.stats_value_computed) = 1;
    const int32_t sum = part.stats_sum();
    player.values.stats_mod = int16_t(part.weight[0] + part.weight[1] + part.weight[2]);
    (pitching ? player.values.pitching_stats_value : player.values.stats_value) =
        int16_t(std::clamp(round_to_int(1.1 * sum), -32768, 32767));
    return int16_t(std::clamp(sum + round_to_int(ratings_value * part.weight[3] / 100.0), -32768, 32767));
}

void PLAYER::recompute_performance_values()
{
    const LEAGUE* league = value_league(*this);
    SEASON_FIGURES figures;
    gather_season_figures(*this, value_year(league), figures);
    const bool pitcher = position == 1;
    const int32_t total_grade = pitcher ? rate_as_starting_pitcher(grade_league_id(TOTAL_KIND), false) : 0;
    STATS_PART total;
    compute_stats_part(*this, TOTAL_KIND, league, total_grade, figures, total);
    store_stats_part(*this, TOTAL_KIND, total, 0);
    // A batter's two kinds are priced alike, and so are a starter's by both
    // grades; league 0 grades him in his own league.
    if (pitcher) {
        const int32_t grade_league = grade_league_id(PITCHING_KIND);
        const int32_t grade = grade_league == 0 || grade_league == league_id
                                  ? total_grade
                                  : rate_as_starting_pitcher(grade_league, false);
        if (grade < 3 || total_grade < 3) {
            STATS_PART pitching;
            compute_stats_part(*this, PITCHING_KIND, league, grade, figures, pitching);
            store_stats_part(*this, PITCHING_KIND, pitching, 0);
            return;
        }
    }
    store_stats_part(*this, PITCHING_KIND, total, 0);
}

// The stats part of the kind computed afresh, stored and blended. Apart
// from the kept part's blend, which every value block asks several times a
// day and which needs none of this.
[[gnu::noinline]] static int16_t recompute_performance_value(PLAYER& player, int32_t ratings_value, int32_t kind)
{
    const LEAGUE* league = value_league(player);
    SEASON_FIGURES figures;
    gather_season_figures(player, value_year(league), figures);
    const int32_t grade = player.position == 1 ? player.rate_as_starting_pitcher(grade_league_id(kind), false) : 0;
    STATS_PART part;
    compute_stats_part(player, kind, league, grade, figures, part);
    return store_stats_part(player, kind, part, ratings_value);
}

int16_t PLAYER::calc_performance_values(int32_t ratings_value, bool recompute, int32_t kind)
{
    const bool pitching = kind == PITCHING_KIND;
    const uint8_t computed = pitching ? pitching_stats_value_computed : stats_value_computed;
    const int16_t stored = pitching ? values.pitching_stats_value : values.stats_value;
    if (!recompute && computed)
        return blend_stats_part(stored, values.stats_mod, ratings_value);
    return recompute_performance_value(*this, ratings_value, kind);
}

double PLAYER::calc_season_performance(int32_t year, int32_t level_id)
{
    int32_t role = 0;
    return season_performance(year, level_id, &role);
}

// The league and park of the line before, kept for the next line: a
// player's lines mostly name one league and team after another.
struct LINE_PLACES {
    int32_t league_id = 0;
    const LEAGUE* league = nullptr;
    int32_t team_id = 0;
    const PARK* park = nullptr;
    bool league_known = false;
    bool park_known = false;

    const LEAGUE* league_of(int32_t id)
    {
        if (!league_known || id != league_id) {
            league_id = id;
            league = find_league(id);
            league_known = true;
        }
        return league;
    }

    const PARK* park_of(int32_t id)
    {
        if (!park_known || id != team_id) {
            team_id = id;
            park = park_of_team(id);
            park_known = true;
        }
        return park;
    }
};

// One regular-season pitching line's share of the season performance, of
// a pitcher read in the listed role; false for a line without innings.
static bool pitching_line_performance(PLAYER& player, const BASIC_PITCHING_STATS& line, int32_t listed_role,
                                      int32_t* role, LINE_PLACES& places, double* share)
{
    if (line.ip <= 0 && line.ipf <= 0)
        return false;
    const LEAGUE* league = places.league_of(line.league_id);
    double reference = 4.4;
    if (league && league->season_pitching && league->season_pitching->bf >= 1000) {
        reference = league->season_pitching->fip + 0.3;
        if (reference < 1)
            reference = 4.4;
    }
    PITCHING_RATES rates;
    rates.at_bats = line.ab;
    rates.plate_appearances = line.bf;
    rates.hits = line.ha;
    rates.home_runs = line.hra;
    rates.walks = line.bb;
    rates.strikeouts = line.k;
    rates.hit_batsmen = line.hp;
    rates.innings = line.ip;
    if (const PARK* park = places.park_of(line.team_id))
        remove_park_from_pitching_rates(*park, player, rates);
    const double innings = rates.innings + line.ipf * 0.333;
    if (innings <= 0)
        return false;
    const double fip =
        ((rates.hit_batsmen + rates.walks - line.iw) * 3 + rates.home_runs * 13 - rates.strikeouts * 2) / innings +
        3.2;
    const bool relief = performance_role(player, listed_role, role) == ROLE_RELIEVER || *role == ROLE_CLOSER;
    if (relief)
        reference -= 0.8;
    const int32_t full = full_season_innings(league, !relief);
    const double line_innings = line.ip + line.ipf * 0.333;
    double g = (int32_t(line.w) - int32_t(line.l)) / 3 + (reference - fip) * 10;
    g = std::clamp(g, -25.0, 25.0);
    if (!relief || line_innings <= full)
        g *= line_innings / full;
    *share = g;
    return true;
}

// The same for a batting line of a hitter read at the position, batting at
// `at` of the league's lines; false for a line without plate appearances.
static bool batting_line_performance(const PLAYER& player, const BASIC_BATTING_STATS& line, int32_t position,
                                     int32_t at, LINE_PLACES& places, double* share)
{
    if (line.pa <= 0)
        return false;
    const LEAGUE* league = places.league_of(line.league_id);
    double reference = 0.74;
    if (league && at >= 0 && at < LEAGUE_BATTING_LINES && league->season_batting[at] &&
        league->season_batting[at]->pa >= 500 && league->season_batting[at]->ops >= 0.3)
        reference = league->season_batting[at]->ops;
    BATTING_RATES rates;
    rates.at_bats = line.ab;
    rates.plate_appearances = line.pa;
    rates.hits = line.h;
    rates.doubles = line.d;
    rates.triples = line.t;
    rates.home_runs = line.hr;
    rates.walks = line.bb;
    rates.strikeouts = line.k;
    rates.hit_by_pitch = line.hp;
    if (const PARK* park = places.park_of(line.team_id))
        remove_park_from_batting_rates(*park, player, rates);
    const double obp =
        rates.plate_appearances > 0 ? (rates.hits + rates.walks + rates.hit_by_pitch) / rates.plate_appearances : 0;
    const double slg =
        rates.at_bats > 0 ? (rates.hits + rates.doubles + 2 * rates.triples + 3 * rates.home_runs) / rates.at_bats
                          : 0;
    const double full = full_season_plate_appearances(league) * (position == 2 ? 0.8 : 1.0);
    *share = std::clamp(line.pa / full * (obp + slg - reference) * 75, -25.0, 25.0);
    return true;
}

static int32_t batting_line_index(int32_t position) { return position > 10 ? 1 : position == 10 ? 3 : position; }

double PLAYER::season_performance(int32_t year, int32_t level_id, int32_t* role_cache)
{
    return season_performance_at(*this, year, level_id, role_cache, position, role);
}

double season_performance_at(PLAYER& player, int32_t year, int32_t level_id, int32_t* role_cache,
                             int32_t as_position, int32_t as_role)
{
    LINE_PLACES places;
    double total = 0.0;
    double share = 0.0;
    if (as_position == 1) {
        for (int32_t i = player.pitching_lines.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
            if (line->year != year || line->split_id != 1 || (level_id != 0 && line->level_id != level_id))
                continue;
            if (pitching_line_performance(player, *line, as_role, role_cache, places, &share))
                total += share;
        }
        return total;
    }
    const int32_t at = batting_line_index(as_position);
    for (int32_t i = player.batting_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player.batting_lines.get(i));
        if (line->year != year || line->split_id != 1 || (level_id != 0 && line->level_id != level_id))
            continue;
        if (batting_line_performance(player, *line, as_position, at, places, &share))
            total += share;
    }
    return total;
}

double PLAYER::calc_season_playing_time(int32_t year, int32_t level_id)
{
    double total = 0.0;
    if (position == 1) {
        int32_t role = 0;
        for (int32_t i = 0; i < pitching_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
            if (line->year != year || line->split_id != 1 || (level_id != 0 && line->level_id != level_id))
                continue;
            const bool relief = performance_role(*this, this->role, &role) == ROLE_RELIEVER || role == ROLE_CLOSER;
            total += 100.0 * (line->ip + line->ipf * 0.333) / full_season_innings(find_league(line->league_id), !relief);
        }
        return total;
    }
    for (int32_t i = 0; i < batting_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (line->year != year || line->split_id != 1 || (level_id != 0 && line->level_id != level_id))
            continue;
        const double full =
            full_season_plate_appearances(find_league(line->league_id)) * (position == 2 ? 0.8 : 1.0);
        total += 100.0 * line->pa / full;
    }
    return total;
}

double PLAYER::calc_current_season_performance()
{
    const LEAGUE* league = value_league(*this);
    if (!league && current_database)
        league = DATABASE::get_main_league(current_database);
    const WORLD* world = world_of();
    const int32_t year = league ? league->season_year : world ? world->current_date.year : 0;
    return calc_season_performance(year, 0);
}

// This season and the last from one walk over the lines, each summed in
// the order season_performance sums it.
void PLAYER::update_season_performance()
{
    const int32_t year = value_year(value_league(*this));
    int32_t role = 0;
    LINE_PLACES places;
    double total[2] = {};
    double share = 0.0;
    if (position == 1) {
        for (int32_t i = pitching_lines.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
            const int32_t k = year - line->year;
            if ((k != 0 && k != 1) || line->split_id != 1)
                continue;
            if (pitching_line_performance(*this, *line, this->role, &role, places, &share))
                total[k] += share;
        }
    } else {
        const int32_t at = batting_line_index(position);
        for (int32_t i = batting_lines.count - 1; i >= 0; --i) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
            const int32_t k = year - line->year;
            if ((k != 0 && k != 1) || line->split_id != 1)
                continue;
            if (batting_line_performance(*this, *line, position, at, places, &share))
                total[k] += share;
        }
    }
    const double v = (2 * total[0] + total[1]) / 3;
    values.season_performance = season_performance_dead_zone(v);
}

void fill_current_stats_totals(PLAYER& player, int32_t year)
{
    // In an open day his lines stand still and any write of the totals
    // forgets the mark: totals that still carry the mark this fill left for
    // the day and year hold what filling them again would give. Outside a
    // day the lines move unseen, and the totals are always filled.
    const uint64_t mark = current_stats_totals_mark(year);
    if (uint32_t(mark >> 32) != 0 && player.totals.summary_mark() == mark)
        return;
    // Without lines of a kind both seasons sum to the same empty totals, so
    // they are cleared without a walk (a new game's players and the amateurs
    // have none; the trade strength summarises whole organisations).
    if (player.pitching_lines.count > 0) {
        player.calc_pitching_stats_for_year(year, 0, 0, -1, 0);
        if (player.pitching_totals.g == 0)
            player.calc_pitching_stats_for_year(year - 1, 0, 0, -1, 0);
    } else {
        player.totals.write_pitching().clear();
    }
    if (player.batting_lines.count > 0) {
        player.calc_batting_stats_for_year(year, 0, 0, -1, 0);
        if (player.batting_totals.g == 0)
            player.calc_batting_stats_for_year(year - 1, 0, 0, -1, 0);
    } else {
        player.totals.write_batting().clear();
    }
    // What was filled reads nothing but his lines and the year; the mark
    // lets a deal kept for the day find it still there.
    player.totals.set_summary_mark(mark);
}

// known_main and talent_bar as for pitcher_role_code.
static int32_t current_stats_summary(PLAYER& player, int32_t for_league_id, const LEAGUE* const* known_main,
                                     const STARTER_BAR* talent_bar)
{
    const int32_t start = player.position == 1 ? 1 : player.find_best_position(false);
    const LEAGUE* league = find_league(for_league_id);
    if (!league)
        return start;
    const int32_t year = league->season_year;
    fill_current_stats_totals(player, year);

    const int32_t pitches = player.count_pitches(false);
    const int32_t g = player.pitching_totals.g;
    int32_t code = start;
    const bool as_pitcher =
        pitches >= 2 &&
        (player.position == 1 || (player.internal_pitching_ratings_misc.stamina >= 151 && g > player.batting_totals.g));
    if (as_pitcher) {
        // The free-agency day asks each free agent's role for every club:
        // his lines and ratings stand still, so the day keeps it.
        if (known_main || talent_bar)
            return pitcher_role_code(player, player.role, league, known_main, talent_bar);
        int32_t role = kept_pitcher_role_in_day(player, for_league_id);
        if (role == 0) {
            role = pitcher_role_code(player, player.role, league, nullptr, nullptr);
            keep_pitcher_role_in_day(player, for_league_id, role);
        }
        return role;
    }
    if (player.position == 1)
        code = 2;

    // The position he played most this season, else last season.
    for (int32_t y = year; y >= year - 1 && player.fielding_lines.count > 0; --y) {
        int32_t games[10] = {};
        for (int32_t i = 0; i < player.fielding_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player.fielding_lines.get(i));
            if (line->year == y && line->position >= 2 && line->position <= 9)
                games[line->position] += line->g;
        }
        int32_t best = 0;
        for (int32_t p = 2; p <= 9; ++p)
            if (games[p] > 0 && (best == 0 || games[p] > games[best]))
                best = p;
        if (best != 0)
            return best;
    }
    return code;
}

int32_t PLAYER::update_current_stats_summary(int32_t for_league_id)
{
    return current_stats_summary(*this, for_league_id, nullptr, nullptr);
}

int32_t PLAYER::update_current_stats_summary(int32_t for_league_id, const LEAGUE* main)
{
    return current_stats_summary(*this, for_league_id, &main, nullptr);
}

int32_t PLAYER::update_current_stats_summary(int32_t for_league_id, const LEAGUE* main, const STARTER_BAR* talent_bar)
{
    return current_stats_summary(*this, for_league_id, &main, talent_bar);
}
