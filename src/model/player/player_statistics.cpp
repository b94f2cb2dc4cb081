// A player's statistic totals over his stored lines: season, year, the
// wins above replacement. Nothing here changes a stored line; the results go
// into the player's aggregate caches.

#include "model/player/player_statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/player/stat_fields.h"
#include "model/player/stat_helpers.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// Sums chosen stat lines of one player into three shared caches: the batting and pitching totals
// behind totals, and fielding_totals. Each method that fills a cache empties it first, so a result
// lasts only until the next fill of the same cache. The WAR methods return a number instead, but
// calc_batting_war refills fielding_totals on its way, and so do the batting projection and the
// career batting sum that call it. Projections start from the season sum and stretch it to a full
// schedule. The line getters leave the caches alone and hand out pointers to the stored lines
// themselves.
constexpr double FALLBACK_RUNS_PER_GAME = 4.8;
// A projection waits for a tenth of the schedule.
constexpr int32_t PROJECTION_SCHEDULE_SHARE = 10;

TEAM* find_team(int32_t team_id)
{
    return current_database ? current_database->get_team(team_id) : nullptr;
}

LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

// A league 0 asked together with a team means the team's league.
int32_t league_of(int32_t league_id, int32_t team_id)
{
    // A team that cannot be found leaves the league at 0, which matches() reads as any league; the
    // team test there still narrows the lines.
    if (league_id == 0 && team_id != 0)
        if (const TEAM* team = find_team(team_id))
            return team->league_id;
    return league_id;
}

// The sub-league test reads the line's team, so it comes after the cheap
// field tests; a line naming a missing team fails it.
bool in_sub_league(int32_t team_id, int32_t sub_league_id, int32_t year, bool by_year)
{
    // With -1 no team is looked up, so lines of missing teams count; they drop out as soon as a
    // sub-league is named.
    if (sub_league_id == -1)
        return true;
    const TEAM* team = find_team(team_id);
    if (!team)
        return false;
    // by_year asks for the team's sub-league in the line's year, otherwise its present one is
    // used. A club that has moved between sub-leagues can therefore pass one form of the test and
    // fail the other.
    return (by_year ? team->get_sub_league_in_year(year) : team->sub_league_id) == sub_league_id;
}

// A filter of 0 means no filter, and all filters given must hold together. Year 2005 and level 1
// with league 0 and team 0 take the level 1 lines of 2005 for whatever league and team. A caller
// for whom year 0 must not mean all years has to compare the year itself, as
// calc_fielding_stats_for_year does.
template <typename LINE>
bool matches(const LINE& line, int32_t year, int32_t league_id, int32_t level_id, int32_t team_id)
{
    return (year == 0 || line.year == year) && (league_id == 0 || line.league_id == league_id) &&
           (level_id == 0 || line.level_id == level_id) && (team_id == 0 || line.team_id == team_id);
}

// Lines at position 10 are left out whatever is wanted, so asking for 10 gives nothing. A wanted
// value of 1 to 9 takes just that position; zero, negative values and values above 10 take all
// positions but 10.
bool position_taken(int32_t line_position, int32_t wanted)
{
    if (line_position == 10)
        return false;
    return wanted <= 0 || wanted > 10 || line_position == wanted;
}

bool regular_or_unsplit(int32_t split_id) { return split_id == 1 || split_id == 0; }

// Runs per game of the league in the year, with the designated-hitter
// correction for the current season; 4.8 where nothing better is known.
double runs_per_game(int32_t league_id, int32_t year, int32_t team_id, int32_t sub_league_id)
{
    const LEAGUE* league = find_league(league_id);
    if (!league)
        return FALLBACK_RUNS_PER_GAME;
    // Zero stands for "not known" until the end, where it becomes the fallback. A year after the
    // league's season, a season with no earned runs and a past year without history all end there.
    double c = 0.0;
    if (year == league->season_year) {
        const PITCHING_STATS* totals = league->season_pitching;
        // ERA times runs over earned runs turns the earned run average into all runs per nine
        // innings: an ERA of 4.00 with 110 runs, 100 of them earned, gives 4.4. The test on er
        // keeps the division from running on zero.
        if (totals && totals->er != 0)
            c = totals->era * totals->r / totals->er;
        // The designated-hitter correction moves a league figure; without
        // one (no earned runs yet) the fallback stands.
        const TEAM* team = find_team(team_id);
        // The season figure mixes both sub-leagues, so it is moved only when sub-leagues 0 and 1
        // differ in the rule: 4.4 becomes 4.65 for a team whose sub-league uses the designated
        // hitter and 4.15 for one whose does not.
        if (c != 0.0 && team && league->sub_leagues.count >= 2 &&
            league->sub_league_uses_dh(0) != league->sub_league_uses_dh(1))
            c += league->sub_league_uses_dh(team->sub_league_id) ? 0.25 : -0.25;
    } else if (year < league->season_year) {
        const LEAGUE_HISTORY* history = league->find_history(year);
        if (history) {
            int64_t runs = 0, starts = 0;
            for (int32_t i = 0; i < LEAGUE_HISTORY_SUB_LEAGUES; ++i) {
                // Past years can be narrowed to one sub-league, while -1 adds them all up. The
                // current season above does not look at sub_league_id.
                if (sub_league_id != -1 && sub_league_id != i)
                    continue;
                runs += history->pitching[i].r;
                // A team has one starting pitcher in a game, so the starts serve as the count of
                // team games: 1500 runs over 324 starts give about 4.63. Summing both before
                // dividing weights each sub-league by its games.
                starts += history->pitching[i].gs;
            }
            if (starts > 0)
                c = double(runs) / double(starts);
        }
    }
    // The comparison of c with itself fails only for NaN. With zero and infinity caught too,
    // callers may divide by the result.
    if (!(c == c) || c == 0.0 || std::isinf(c))
        return FALLBACK_RUNS_PER_GAME;
    return c;
}

// The mean of the home run and average factors, so 1.10 and 1.00 give 1.05. Without a team or park
// the answer is the neutral 1.0, which leaves the FIP it divides unchanged.
double park_factor(int32_t team_id)
{
    const TEAM* team = find_team(team_id);
    const PARK* park = team && current_database ? current_database->get_park(team->park_id) : nullptr;
    return park ? (park->hr + park->avg) * 0.5 : 1.0;
}

}  // namespace

// Stored lines do not tell starting from relief innings, so a mixed line is split by assuming one
// inning for each relief game. With 60 innings, 20 games and 8 starts, relief gets 12 and starting
// 48. The two parts add up to the innings given in all cases.
void split_starter_relief_innings(double innings, int32_t g, int32_t gs, double* starter, double* relief)
{
    if (gs >= g) {
        *starter = innings;
        *relief = 0.0;
    } else if (gs <= 0) {
        *starter = 0.0;
        *relief = innings;
    } else {
        *relief = double(g - gs);
        *starter = innings - *relief;
        // More relief games than innings would leave a negative starting share. With 5 innings, 10
        // games and 2 starts it would be -3, so all 5 innings go to relief instead.
        if (*starter < 0.0) {
            *starter = 0.0;
            *relief = innings;
        }
    }
}

double calc_pitching_line_war(double innings, int32_t g, int32_t gs, double fip, double c, double pf)
{
    if (g <= 0)
        return 0.0;
    double starter = 0.0, relief = 0.0;
    split_starter_relief_innings(innings, g, gs, &starter, &relief);
    if (pf == 0.0)
        pf = 1.0;
    // Rescales FIP from a level of 4.4 runs to the league's c and takes the park out. A zero park
    // factor was made 1.0 above because it is a divisor here.
    const double f = fip / (4.4 / c) / pf;
    const double per_game = innings / g;
    // Of the 18 innings both sides pitch in a game, this pitcher covers per_game at his own rate f
    // and the rest run at the league's c. A pitcher who allows little lowers the scoring around
    // him, and with it the runs that a win costs.
    const double runs_per_win = ((c * (18.0 - per_game) + f * per_game) / 18.0 + 2.0) * 1.5;
    const double p = (c - f) / runs_per_win + 0.5;
    // Starting innings are measured against 0.38 and relief innings against 0.47, so the same p
    // earns more per inning in a start. Below its base level a part turns negative and pulls the
    // total down. The ninths turn innings into full games.
    return starter * (p - 0.38) / 9.0 + relief * (p - 0.47) / 9.0;
}

// Sums the lines of the league's current season. The split must match exactly, so lines with split
// 0 count only when 0 is asked for; calc_pitching_stats also takes them for other splits.
// Sub-league membership is the team's present one. With no matching line the cache stays empty
// rather than keeping an older result.
void PLAYER::calc_batting_stats(int32_t for_league_id, int32_t level_id, int32_t for_team_id, int32_t split_id,
                                int32_t sub_league_id)
{
    BATTING_STATS& batting = totals.write_batting();
    batting.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    const int32_t year = get_league_season_year(league);
    // Walks from the newest line back, so the line added last is the earliest stored one that
    // matches. The sum takes its club from that line, which is why the projections set team_id
    // again.
    for (int32_t i = batting_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (matches(*line, year, league, level_id, for_team_id) && line->split_id == split_id &&
            in_sub_league(line->team_id, sub_league_id, line->year, false))
            batting.add_game_stats(*line);
    }
}

// Works as calc_batting_stats does, except that lines with split 0 are added whichever split is
// asked for.
void PLAYER::calc_pitching_stats(int32_t for_league_id, int32_t level_id, int32_t for_team_id, int32_t split_id,
                                 int32_t sub_league_id)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    pitching.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    const int32_t year = get_league_season_year(league);
    for (int32_t i = pitching_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (matches(*line, year, league, level_id, for_team_id) &&
            (line->split_id == split_id || line->split_id == 0) &&
            in_sub_league(line->team_id, sub_league_id, line->year, false))
            pitching.add_game_stats(*line);
    }
}

// Sums split 1 over all levels, teams and sub-leagues of the league, then derives OPS+ from the
// finished sum. The order matters, since calc_batting_stats clears the cache and would wipe an
// OPS+ worked out earlier.
void PLAYER::calc_season_batting_line(int32_t for_league_id)
{
    calc_batting_stats(for_league_id, 0, 0, 1, -1);
    totals.write_batting().calc_ops_plus();
}

void PLAYER::calc_season_pitching_line(int32_t for_league_id)
{
    calc_pitching_stats(for_league_id, 0, 0, 1, -1);
    totals.write_pitching().calc_era_plus();
}

// Fielding lines are filtered by position where the other two kinds have a split. The result goes
// into fielding_totals, which the next calc_batting_war call may overwrite.
void PLAYER::calc_fielding_stats(int32_t for_league_id, int32_t level_id, int32_t for_team_id, int32_t position,
                                 int32_t sub_league_id)
{
    fielding_totals.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    const int32_t year = get_league_season_year(league);
    for (int32_t i = fielding_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (matches(*line, year, league, level_id, for_team_id) && position_taken(line->position, position) &&
            in_sub_league(line->team_id, sub_league_id, line->year, false))
            fielding_totals.add_with_zone_rating(*line);
    }
}

// Takes the year from the caller instead of the league's calendar, and year 0 sums all years.
// Lines of split 1 and split 0 both count, and the sub-league test uses the line's own year, so an
// old season is placed by where the club played then.
void PLAYER::calc_batting_stats_for_year(int32_t year, int32_t for_league_id, int32_t for_team_id,
                                         int32_t sub_league_id, int32_t level_id)
{
    BATTING_STATS& batting = totals.write_batting();
    batting.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    for (int32_t i = batting_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (matches(*line, year, league, level_id, for_team_id) && regular_or_unsplit(line->split_id) &&
            in_sub_league(line->team_id, sub_league_id, line->year, true))
            batting.add_game_stats(*line);
    }
}

void PLAYER::calc_pitching_stats_for_year(int32_t year, int32_t for_league_id, int32_t for_team_id,
                                          int32_t sub_league_id, int32_t level_id)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    pitching.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    for (int32_t i = pitching_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (matches(*line, year, league, level_id, for_team_id) && regular_or_unsplit(line->split_id) &&
            in_sub_league(line->team_id, sub_league_id, line->year, true))
            pitching.add_game_stats(*line);
    }
}

void PLAYER::calc_fielding_stats_for_year(int32_t year, int32_t for_league_id, int32_t for_team_id, int32_t position,
                                          int32_t sub_league_id)
{
    fielding_totals.clear();
    const int32_t league = league_of(for_league_id, for_team_id);
    for (int32_t i = 0; i < fielding_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        // The year is compared here and matches() gets 0 for it, so year 0 finds lines of year 0
        // only and does not mean all years, unlike in the batting and pitching versions.
        if (line->year == year && matches(*line, 0, league, 0, for_team_id) &&
            position_taken(line->position, position) &&
            in_sub_league(line->team_id, sub_league_id, line->year, true))
            fielding_totals.add_with_zone_rating(*line);
    }
}

// Adds fielding and batting runs for each matching split 1 line; with year 0 it runs over all
// years. It leaves the batting totals alone, so callers can hold a reference to them across the
// call, but fielding_totals ends up with the last line's fielding and must be refilled before it
// is read.
double PLAYER::calc_batting_war(int32_t year, int32_t for_league_id, int32_t level_id, int32_t for_team_id,
                                int32_t sub_league_id)
{
    const int32_t league = league_of(for_league_id, for_team_id);
    double war = 0.0;
    for (int32_t i = batting_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (!matches(*line, year, league, level_id, for_team_id) || line->split_id != 1 ||
            !in_sub_league(line->team_id, sub_league_id, line->year, false))
            continue;
        // Fielding is fetched for the year and team of this batting line, at all positions but 10,
        // so each stint gets its own zone rating. A zr of 5 and a vorp of 25 make 3.0 wins.
        calc_fielding_stats_for_year(line->year, league, line->team_id, 0, sub_league_id);
        // Ten runs make a win.
        war += (fielding_totals.zr + line->vorp) / 10.0;
    }
    return war;
}

// Rates each split 1 line by itself and adds the wins, because league scoring and park belong to
// the line's own year and team. It writes to no cache.
double PLAYER::calc_pitching_war(int32_t year, int32_t for_league_id, int32_t level_id, int32_t for_team_id,
                                 int32_t sub_league_id)
{
    const int32_t league = league_of(for_league_id, for_team_id);
    double war = 0.0;
    for (int32_t i = pitching_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (!matches(*line, year, league, level_id, for_team_id) || line->split_id != 1 ||
            !in_sub_league(line->team_id, sub_league_id, line->year, false))
            continue;
        if (line->g <= 0)
            continue;
        war += calc_stored_pitching_line_war(*line, sub_league_id);
    }
    return war;
}

// Values one line against the scoring of its own league and year and its team's park. A line
// without games is worth 0, which also keeps innings per game from dividing by zero.
double calc_stored_pitching_line_war(const BASIC_PITCHING_STATS& line, int32_t sub_league_id)
{
    if (line.g <= 0)
        return 0.0;
    const double fip = PITCHING_FIP_COUNTS::line_fip(line);
    const double c = runs_per_game(line.league_id, line.year, line.team_id, sub_league_id);
    // ipf counts thirds of an inning: 6 full innings and 2 thirds become 6.666.
    const double innings = line.ipf * 0.333 + line.ip;
    return calc_pitching_line_war(innings, line.g, line.gs, fip, c, park_factor(line.team_id));
}

namespace {

// The player's team when it is in the league and has played; null otherwise.
const TEAM* projecting_team(const PLAYER& player, const LEAGUE* league)
{
    // The test for games played is what lets both projections divide by standing.g. A player whose
    // team is in another league gets no projection, even if he has lines in this one.
    const TEAM* team = player.team_id > 0 ? find_team(player.team_id) : nullptr;
    if (!league || !team || team->league_id != league->league_id || team->standing.g <= 0)
        return nullptr;
    return team;
}

// Counts the filled slots among the first six of the pitching staff; an empty slot holds 0.
int32_t count_rotation_starters(const TEAM& team)
{
    int32_t n = 0;
    for (int32_t i = 0; i < 6; ++i)
        n += team.pitching_slots[i] != 0 ? 1 : 0;
    return n;
}

}  // namespace

// Stretches the season sum by scheduled games over games the team has played: after 54 of 162
// games the factor is 3, and 10 home runs become 30. If he has no games or no projecting team, the
// method returns early and the cache holds the plain season sum, not an empty one.
void PLAYER::calc_batting_projection(int32_t for_league_id)
{
    calc_batting_stats(for_league_id, 0, 0, 1, -1);
    // Taken after the fill: the projection is a write of its own.
    BATTING_STATS& batting = totals.write_batting();
    if (batting.g <= 0)
        return;
    const LEAGUE* league = find_league(for_league_id);
    const TEAM* team = projecting_team(*this, league);
    if (!team)
        return;
    // The sum holds the club of the line summed last: the projection is of
    // his season with the club he plays for now.
    batting.team_id = team->team_id;
    // WAR has to be worked out from the stored lines before it is scaled with the other values
    // below. The call also overwrites fielding_totals.
    batting.war = calc_batting_war(league->season_year, for_league_id, 0, 0, -1);
    const double f = double(league->rules_schedule_games_per_team) / team->standing.g;
    // Each counter is rounded by itself, so the rates are computed afterwards from the rounded
    // counts. OPS+ comes last, once the rates and the team are set.
    stat_fields::for_each_count<BATTING_STATS>(
        [&](int32_t BATTING_STATS::*counter) { batting.*counter = round_to_int(batting.*counter * f); });
    batting.rc *= f;
    batting.vorp *= f;
    batting.war *= f;
    batting.calc_rates();
    batting.calc_ops_plus();
}

// Follows the batting projection, with two additions: a ceiling on starts and separate handling of
// innings. On an early return the plain season sum stays in the cache here too.
void PLAYER::calc_pitching_projection(int32_t for_league_id)
{
    calc_pitching_stats(for_league_id, 0, 0, 1, -1);
    // Taken after the fill: the projection is a write of its own.
    PITCHING_STATS& pitching = totals.write_pitching();
    if (pitching.g <= 0)
        return;
    const LEAGUE* league = find_league(for_league_id);
    const TEAM* team = projecting_team(*this, league);
    if (!team)
        return;
    pitching.team_id = team->team_id;
    pitching.war = calc_pitching_war(league->season_year, for_league_id, 0, 0, -1);
    const double games = league->rules_schedule_games_per_team;
    double f = games / team->standing.g;
    // A rotation of r gives one pitcher at most one start in r - 0.5 games.
    const int32_t starters = count_rotation_starters(*team);
    // Without a filled rotation slot the divisor would be -0.5, and without starts the new factor
    // would divide by zero, so the ceiling needs both.
    if (starters >= 1 && pitching.gs > 0) {
        const double most_starts = games / (starters - 0.5);
        // Five starters in 162 games allow 162 / 4.5 = 36 starts. A man with 10 starts after 30
        // team games would reach 54 at a factor of 5.4, so f drops to 3.6. The lower factor then
        // applies to all his numbers, not to the starts alone.
        if (round_to_int(pitching.gs * f) > round_to_int(most_starts))
            f = most_starts / pitching.gs;
    }
    // Innings are scaled as one number and split again, since scaling full innings and thirds
    // apart could give more than two thirds. 50 and 1 third at a factor of 2 make 100.6666, stored
    // as 100 and 2.
    const double innings = (pitching.ipf * 0.3333 + pitching.ip) * f;
    pitching.ip = stat_helpers::truncate_to_int(innings);
    pitching.ipf = round_to_int((innings - pitching.ip) * 3);
    // Rounding can fill up a whole inning: 33 and 2 thirds times 3 give 100.9998, which splits
    // into 100 and 3 thirds and is carried over to 101 and 0.
    if (pitching.ipf == 3) {
        pitching.ip += 1;
        pitching.ipf = 0;
    }
    // Every other count scales alike: at-bats against with the hits, so the
    // average against stays.
    stat_fields::for_each_pitching_count_but_innings(
        [&](int32_t PITCHING_STATS::*counter) { pitching.*counter = round_to_int(pitching.*counter * f); });
    pitching.ws *= f;
    pitching.vorp *= f;
    pitching.war *= f;
    pitching.calc_rates();
    pitching.calc_era_plus();
}

// Tells whether enough of the schedule has been played for a projection. The projection methods do
// not ask this themselves; they need just one team game.
bool projection_has_basis(const PLAYER& player, int32_t for_league_id)
{
    const LEAGUE* league = find_league(for_league_id);
    const TEAM* team = projecting_team(player, league);
    if (!team)
        return false;
    // Rounds the tenth up, so 162 games ask for 17 and not 16. The lower bound of 1 covers a
    // schedule of zero games.
    const int32_t minimum =
        std::max(1, (league->rules_schedule_games_per_team + PROJECTION_SCHEDULE_SHARE - 1) / PROJECTION_SCHEDULE_SHARE);
    return team->standing.g >= minimum;
}

namespace {

// Zero marks a bound not set yet, so callers must reset both years to 0 before the first line.
void note_career_year(PLAYER& player, int32_t year)
{
    if (player.career_first_year == 0 || year < player.career_first_year)
        player.career_first_year = year;
    if (player.career_last_year == 0 || year > player.career_last_year)
        player.career_last_year = year;
}

}  // namespace

// Builds each line into a full season with its own rates, OPS+ and WAR before adding it, because
// the last two depend on that line's year and team. Zero for league, level, position or max_age
// drops that test. The career years are reset as well and cover just the lines that passed, so an
// age limit also shortens the span.
void PLAYER::calc_career_batting_stats(int32_t for_league_id, int32_t split_id, int32_t position, int32_t level_id,
                                       int32_t max_age)
{
    BATTING_STATS& batting = totals.write_batting();
    batting.clear();
    career_first_year = career_last_year = 0;
    BATTING_STATS one;
    for (int32_t i = 0; i < batting_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        if (!matches(*line, 0, for_league_id, level_id, 0) ||
            (line->split_id != split_id && line->split_id != 0))
            continue;
        if (position != 0 && !is_most_played_position(line->year, for_league_id, 0, position))
            continue;
        if (max_age != 0 && get_age_in_season(line->year) > max_age)
            continue;
        note_career_year(*this, line->year);
        one.clear();
        one.add_game_stats(*line);
        one.calc_rates();
        one.calc_ops_plus();
        // The keys come from the line itself, so a career over all leagues still gets each line's
        // own wins. calc_batting_war reads split 1 lines whichever split is summed here, and it
        // overwrites fielding_totals, so career fielding must be computed after this method.
        one.war = calc_batting_war(line->year, line->league_id, line->level_id, line->team_id, -1);
        batting.add_stats(one);
    }
}

// The pitching counterpart works line by line in the same way but has no position test. It resets
// the same career years as the batting and fielding versions, so those fields describe whichever
// career sum ran last.
void PLAYER::calc_career_pitching_stats(int32_t for_league_id, int32_t split_id, int32_t level_id, int32_t max_age)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    pitching.clear();
    career_first_year = career_last_year = 0;
    PITCHING_STATS one;
    for (int32_t i = 0; i < pitching_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (!matches(*line, 0, for_league_id, level_id, 0) ||
            (line->split_id != split_id && line->split_id != 0))
            continue;
        if (max_age != 0 && get_age_in_season(line->year) > max_age)
            continue;
        note_career_year(*this, line->year);
        one.clear();
        one.add_game_stats(*line);
        one.calc_rates();
        one.calc_era_plus();
        one.war = calc_pitching_war(line->year, line->league_id, line->level_id, line->team_id, -1);
        pitching.add_stats(one);
    }
}

// Fielding lines have no split test, and position follows position_taken(), so 0 takes all
// positions but 10. The lines go straight into the sum, with no per-season figures in between.
void PLAYER::calc_career_fielding_stats(int32_t for_league_id, int32_t position, int32_t max_age)
{
    fielding_totals.clear();
    career_first_year = career_last_year = 0;
    for (int32_t i = 0; i < fielding_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (!matches(*line, 0, for_league_id, 0, 0) || !position_taken(line->position, position))
            continue;
        if (max_age != 0 && get_age_in_season(line->year) > max_age)
            continue;
        note_career_year(*this, line->year);
        fielding_totals.add_with_zone_rating(*line);
    }
}

namespace {

// Years summed into a team total, for the count of distinct seasons.
void note_team_year(PLAYER& player, int32_t year, int32_t* last_counted)
{
    if (player.career_first_year == 0 || year < player.career_first_year)
        player.career_first_year = year;
    if (player.career_last_year == 0 || year > player.career_last_year)
        player.career_last_year = year;
    // Counts a season each time the year changes from the last line taken: 2001, 2001, 2002 count
    // as 2. This is right only while lines of the same year follow one another.
    if (year != *last_counted) {
        ++player.career_seasons;
        *last_counted = year;
    }
}

// Levels 1 and 7 are major and 2 to 6 minor. Other levels belong to neither, so code that tests
// for "not major" takes more than code that tests for minor.
bool minor_level(int32_t level_id) { return level_id >= 2 && level_id <= 6; }
bool major_level(int32_t level_id) { return level_id == 1 || level_id == 7; }

// The list receives pointers to the player's own lines, not copies, so a change made through it
// changes the stored line, and it must not be used after those lines are gone. Earlier contents
// are dropped first. Without a compare function the stored order stays.
template <typename LINE, typename PICK>
void fill_lines(PTRARRAY* list, const PTRARRAY& lines, PICK pick, PTRARRAY_COMPARE compare)
{
    list->remove_all();
    for (int32_t i = 0; i < lines.count; ++i) {
        auto* line = static_cast<LINE*>(lines.get(i));
        if (pick(*line))
            list->add(line);
    }
    if (compare)
        list->sort(compare);
}

// Names the teams of one year and league, newest line first, separated by commas. A name already
// in the text is not added again, so several splits for the same club show it once. Lines whose
// team is missing or has no name are passed over.
template <typename LINE>
void teams_text(KELM_STRING* text, const PTRARRAY& lines, int32_t year, int32_t league_id)
{
    text->empty();
    for (int32_t i = lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (line->year != year || line->league_id != league_id)
            continue;
        const TEAM* team = find_team(line->team_id);
        if (!team || team->name.is_empty() || text->find(team->name.c_str()) >= 0)
            continue;
        if (!text->is_empty())
            text->append(", ");
        text->append(team->name.c_str());
    }
}

}  // namespace

namespace {

// Empties the totals, then adds every line of the list the test takes,
// walking from the first line or from the newest.
template <typename LINE, typename TOTAL, typename TEST>
void sum_lines(TOTAL& total, const PTRARRAY& lines, bool newest_first, TEST takes)
{
    total.clear();
    for (int32_t n = 0; n < lines.count; ++n) {
        const auto* line = static_cast<const LINE*>(lines.get(newest_first ? lines.count - 1 - n : n));
        // The test runs exactly once per line and in walking order. The team sums depend on that,
        // since their test also records the years it accepts.
        if (takes(*line))
            total.add_game_stats(*line);
    }
}

}  // namespace

// Covers all years with one club and records the first year, last year and number of seasons in
// the career fields.
void PLAYER::calc_batting_stats_for_team(int32_t for_team_id)
{
    BATTING_STATS& batting = totals.write_batting();
    career_first_year = career_last_year = career_seasons = 0;
    // No real year equals this start value, so the first accepted line is counted as a season. The
    // forward walk requested below keeps the years in stored order for that count.
    int32_t last_counted = INT32_MIN;
    sum_lines<BASIC_BATTING_STATS>(batting, batting_lines, false, [&](const BASIC_BATTING_STATS& line) {
        if (line.team_id != for_team_id || !regular_or_unsplit(line.split_id))
            return false;
        note_team_year(*this, line.year, &last_counted);
        return true;
    });
}

void PLAYER::calc_pitching_stats_for_team(int32_t for_team_id)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    career_first_year = career_last_year = career_seasons = 0;
    int32_t last_counted = INT32_MIN;
    sum_lines<BASIC_PITCHING_STATS>(pitching, pitching_lines, false, [&](const BASIC_PITCHING_STATS& line) {
        if (line.team_id != for_team_id || !regular_or_unsplit(line.split_id))
            return false;
        note_team_year(*this, line.year, &last_counted);
        return true;
    });
}

// Sums all positions, including 10, which the other fielding sums leave out. It does not touch the
// career years or the season count, so those keep what the batting or pitching sum for a team set.
void PLAYER::calc_fielding_stats_for_team(int32_t for_team_id)
{
    fielding_totals.clear();
    for (int32_t i = fielding_lines.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        if (line->team_id == for_team_id)
            fielding_totals.add_with_zone_rating(*line);
    }
}

// Adds up all minor league years and leagues into one total. Only split 1 counts here, so lines
// with split 0 stay out, unlike in the team and year sums.
void PLAYER::calc_minor_league_batting_stats()
{
    BATTING_STATS& batting = totals.write_batting();
    sum_lines<BASIC_BATTING_STATS>(batting, batting_lines, false, [](const BASIC_BATTING_STATS& line) {
        return minor_level(line.level_id) && line.split_id == 1;
    });
}

void PLAYER::calc_minor_league_pitching_stats()
{
    PITCHING_STATS& pitching = totals.write_pitching();
    sum_lines<BASIC_PITCHING_STATS>(pitching, pitching_lines, false, [](const BASIC_PITCHING_STATS& line) {
        return minor_level(line.level_id) && line.split_id == 1;
    });
}

// Reads the separate list of real lines but fills the same batting cache as the other sums. Year 0
// means the league's current season, and league 0 is no wildcard here: it matches only lines with
// league 0.
void PLAYER::calc_real_batting_stats_for_year(int32_t for_league_id, int32_t year)
{
    BATTING_STATS& batting = totals.write_batting();
    if (year == 0)
        year = get_league_season_year(for_league_id);
    sum_lines<BASIC_BATTING_STATS>(batting, real_batting_lines, true, [&](const BASIC_BATTING_STATS& line) {
        return line.year == year && line.league_id == for_league_id && regular_or_unsplit(line.split_id);
    });
}

void PLAYER::calc_real_pitching_stats_for_year(int32_t for_league_id, int32_t year)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    if (year == 0)
        year = get_league_season_year(for_league_id);
    sum_lines<BASIC_PITCHING_STATS>(pitching, real_pitching_lines, true, [&](const BASIC_PITCHING_STATS& line) {
        return line.year == year && line.league_id == for_league_id && regular_or_unsplit(line.split_id);
    });
}

void PLAYER::get_batting_teams_text(KELM_STRING* text, int32_t year, int32_t for_league_id) const
{
    teams_text<BASIC_BATTING_STATS>(text, batting_lines, year, for_league_id);
}

void PLAYER::get_pitching_teams_text(KELM_STRING* text, int32_t year, int32_t for_league_id) const
{
    teams_text<BASIC_PITCHING_STATS>(text, pitching_lines, year, for_league_id);
}

// Year 0 and level 0 take all years and levels, but the split has to match exactly, so split 0
// returns just the unsplit lines.
void PLAYER::get_batting_lines(PTRARRAY* list, int32_t year, int32_t level_id, int32_t split_id) const
{
    fill_lines<BASIC_BATTING_STATS>(
        list, batting_lines,
        [&](const BASIC_BATTING_STATS& l) {
            return l.split_id == split_id && (year == 0 || l.year == year) && (level_id == 0 ||
                   l.level_id == level_id);
        },
        compare_batting_lines);
}

void PLAYER::get_pitching_lines(PTRARRAY* list, int32_t year, int32_t level_id, int32_t split_id) const
{
    fill_lines<BASIC_PITCHING_STATS>(
        list, pitching_lines,
        [&](const BASIC_PITCHING_STATS& l) {
            return l.split_id == split_id && (year == 0 || l.year == year) && (level_id == 0 ||
                   l.level_id == level_id);
        },
        compare_pitching_lines);
}

void PLAYER::get_major_batting_lines(PTRARRAY* list) const
{
    fill_lines<BASIC_BATTING_STATS>(
        list, batting_lines, [](const BASIC_BATTING_STATS& l) { return major_level(l.level_id) && l.split_id == 1; },
        compare_batting_lines);
}

void PLAYER::get_major_pitching_lines(PTRARRAY* list) const
{
    fill_lines<BASIC_PITCHING_STATS>(
        list, pitching_lines,
        [](const BASIC_PITCHING_STATS& l) { return major_level(l.level_id) && l.split_id == 1; },
        compare_pitching_lines);
}

// Takes all that is not major, so levels outside 1 to 7 appear here although
// calc_minor_league_batting_stats leaves them out of its sum.
void PLAYER::get_minor_batting_lines(PTRARRAY* list) const
{
    fill_lines<BASIC_BATTING_STATS>(
        list, batting_lines, [](const BASIC_BATTING_STATS& l) { return !major_level(l.level_id) && l.split_id == 1; },
        compare_batting_lines);
}

void PLAYER::get_minor_pitching_lines(PTRARRAY* list) const
{
    fill_lines<BASIC_PITCHING_STATS>(
        list, pitching_lines,
        [](const BASIC_PITCHING_STATS& l) { return !major_level(l.level_id) && l.split_id == 1; },
        compare_pitching_lines);
}

// Keeps the stored order, as no compare function is given, and applies no position test, so lines
// at position 10 are included.
void PLAYER::get_fielding_lines(PTRARRAY* list, int32_t year, int32_t level_id) const
{
    fill_lines<BASIC_FIELDING_STATS>(
        list, fielding_lines,
        [&](const BASIC_FIELDING_STATS& l) {
            return (year == 0 || l.year == year) && (level_id == 0 || l.level_id == level_id);
        },
        nullptr);
}

namespace {

// A deleted game is gone: its lines count no more than those of a game id
// that names nothing, as the game logs leave both out.
const SCHEDULED_GAME* find_game(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_scheduled_game(game_id) : nullptr;
}

// The game lines of the league up to and including the day of the given
// game, of its type, optionally only the meetings with one opponent.
template <typename LINE, typename TOTAL>
void sum_to_game(TOTAL& total, const PTRARRAY& logs, int32_t game_id, int32_t league_id, int32_t opponent)
{
    // Cleared before the checks, so an unknown game or league leaves an empty total and not the
    // result of an earlier call.
    total.clear();
    const SCHEDULED_GAME* until = find_game(game_id);
    if (!until || league_id == 0 || !find_league(league_id))
        return;
    const int64_t last_day = until->get_date().day_key();
    for (int32_t i = logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        const SCHEDULED_GAME* game = find_game(line->game_id);
        // The limit is a day and not a game id, so both games of a doubleheader count whichever of
        // them is given. Later games are skipped without ending the walk, so the result does not
        // depend on the order of the logs.
        if (!game || line->league_id != league_id || !regular_or_unsplit(line->split_id) ||
            game->game_type != until->game_type || game->get_date().day_key() > last_day)
            continue;
        // The player's side comes from the line's team, not his present club, so games from before
        // a trade are matched correctly. Home and away meetings both count.
        if (opponent != 0 && !((game->home_team == opponent && game->away_team == line->team_id) ||
                               (game->away_team == opponent && game->home_team == line->team_id)))
            continue;
        total.add_game_stats(*line);
    }
}

// Sums from the given day onward, that day included, and takes lines of all splits and game types.
// League 0 takes all leagues, whereas sum_to_game gives an empty total for it.
template <typename LINE, typename TOTAL>
void sum_since(TOTAL& total, const PTRARRAY& logs, const CALENDAR_DATE& date, int32_t league_id)
{
    total.clear();
    const int64_t first_day = date.day_key();
    for (int32_t i = logs.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        const SCHEDULED_GAME* game = find_game(line->game_id);
        if (!game)
            continue;
        // Stops at the first game before the day, which relies on the logs being stored in date
        // order, oldest first. A line without a game has no date to judge by, so it is skipped
        // above and does not end the walk.
        if (game->get_date().day_key() < first_day)
            break;
        if (league_id == 0 || line->league_id == league_id)
            total.add_game_stats(*line);
    }
}

}  // namespace

void PLAYER::calc_batting_stats_to_game(int32_t game_id, int32_t for_league_id, int32_t opponent_team_id)
{
    BATTING_STATS& batting = totals.write_batting();
    sum_to_game<BASIC_BATTING_STATS>(batting, batting_game_logs, game_id, for_league_id, opponent_team_id);
}

void PLAYER::calc_pitching_stats_to_game(int32_t game_id, int32_t for_league_id, int32_t opponent_team_id)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    sum_to_game<BASIC_PITCHING_STATS>(pitching, pitching_game_logs, game_id, for_league_id, opponent_team_id);
}

void PLAYER::calc_batting_stats_since(const CALENDAR_DATE& date, int32_t for_league_id)
{
    BATTING_STATS& batting = totals.write_batting();
    sum_since<BASIC_BATTING_STATS>(batting, batting_game_logs, date, for_league_id);
}

void PLAYER::calc_pitching_stats_since(const CALENDAR_DATE& date, int32_t for_league_id)
{
    PITCHING_STATS& pitching = totals.write_pitching();
    sum_since<BASIC_PITCHING_STATS>(pitching, pitching_game_logs, date, for_league_id);
}

namespace {

// Shared by the real and neutralized lists, which have no year filter: level 0 takes all levels,
// while the split must match exactly.
template <typename LINE>
void fill_level_split(PTRARRAY* list, const PTRARRAY& lines, int32_t level_id, int32_t split_id,
                      PTRARRAY_COMPARE compare)
{
    fill_lines<LINE>(
        list, lines,
        [&](const LINE& l) { return (level_id == 0 || l.level_id == level_id) && l.split_id == split_id; },
        compare);
}

void fill_level(PTRARRAY* list, const PTRARRAY& lines, int32_t level_id)
{
    fill_lines<BASIC_FIELDING_STATS>(
        list, lines, [&](const BASIC_FIELDING_STATS& l) { return level_id == 0 || l.level_id == level_id; },
        nullptr);
}

}  // namespace

void PLAYER::get_real_batting_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const
{
    fill_level_split<BASIC_BATTING_STATS>(list, real_batting_lines, level_id, split_id, compare_batting_lines);
}

void PLAYER::get_real_pitching_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const
{
    fill_level_split<BASIC_PITCHING_STATS>(list, real_pitching_lines, level_id, split_id, compare_pitching_lines);
}

void PLAYER::get_real_fielding_lines(PTRARRAY* list, int32_t level_id) const
{
    fill_level(list, real_fielding_lines, level_id);
}

void PLAYER::get_neutralized_batting_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const
{
    fill_level_split<BASIC_BATTING_STATS>(list, neutralized_batting_lines, level_id, split_id, compare_batting_lines);
}

void PLAYER::get_neutralized_pitching_lines(PTRARRAY* list, int32_t level_id, int32_t split_id) const
{
    fill_level_split<BASIC_PITCHING_STATS>(list, neutralized_pitching_lines, level_id, split_id,
                                           compare_pitching_lines);
}

void PLAYER::get_neutralized_fielding_lines(PTRARRAY* list, int32_t level_id) const
{
    fill_level(list, neutralized_fielding_lines, level_id);
}

namespace {

// The other side of a game line's game when it counts for the opponent's
// current season; 0 otherwise.
int32_t opponent_this_season(int32_t game_id, int32_t team_id)
{
    const SCHEDULED_GAME* game = find_game(game_id);
    if (!game)
        return 0;
    int32_t opponent = 0;
    if (game->home_team == team_id)
        opponent = game->away_team;
    else if (game->away_team == team_id)
        opponent = game->home_team;
    const TEAM* team = opponent > 0 ? find_team(opponent) : nullptr;
    // The season is that of the opponent's league, which may differ from the league of the
    // player's own team. A game from an earlier year gives 0, as does one in which the line's team
    // did not play.
    if (!team || game->year != get_league_season_year(team->league_id))
        return 0;
    return opponent;
}

// Adds to the list without clearing it, so that one list can collect from several logs. Each
// opponent is entered once, in the order of first meeting; the search through the list is linear.
template <typename LINE>
void note_opponents(std::vector<int32_t>* team_ids, const PTRARRAY& logs)
{
    for (int32_t i = 0; i < logs.count; ++i) {
        const auto* line = static_cast<const LINE*>(logs.get(i));
        const int32_t opponent = line ? opponent_this_season(line->game_id, line->team_id) : 0;
        if (opponent == 0)
            continue;
        bool known = false;
        for (int32_t id : *team_ids)
            known = known || id == opponent;
        if (!known)
            team_ids->push_back(opponent);
    }
}

}  // namespace

void PLAYER::get_opponent_teams(std::vector<int32_t>* team_ids) const
{
    // Cleared once here, before both passes. The pitching pass sees what the batting pass found,
    // so a player with both kinds of log does not get the same opponent twice.
    team_ids->clear();
    note_opponents<BASIC_BATTING_STATS>(team_ids, batting_game_logs);
    note_opponents<BASIC_PITCHING_STATS>(team_ids, pitching_game_logs);
}
