// The player lists behind the team leader views: a season's players, the
// all-time players and the best single seasons for one statistic code.
// Rate statistics list only players with enough playing time to mean it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_filter.h"
#include "model/player/player_involvement_caches.h"
#include "model/player/player_comparators.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {


// The test rests on the numeric order of the codes: two closed runs count as rates and are held to
// a plate-appearance minimum by the callers. A constant added inside either run takes on that
// minimum with no change here.
bool is_batting_rate_code(int32_t code)
{
    return (code >= STAT_BATTING_AVG && code <= STAT_BATTING_SLG) ||
           (code >= STAT_BATTING_RC27 && code <= STAT_BATTING_OPS);
}

// Codes that pass are held to an innings minimum by the callers; other pitching codes are ranked
// with no such minimum.
bool is_pitching_rate_code(int32_t code)
{
    return code == STAT_PITCHING_WINP || code == STAT_PITCHING_ERA ||
           (code >= STAT_PITCHING_AVG && code <= STAT_PITCHING_FIP);
}

// round() rounds half away from zero, as the playing-time thresholds do.
int32_t rounded(double value) { return int32_t(std::lround(value)); }

// Null without a database or its world, so the three list methods can end early with an emptied
// list instead of reading through a null pointer.
LEAGUE* league_of(const TEAM* team)
{
    if (!current_database || !current_database->world)
        return nullptr;
    return current_database->world->get_league(team->league_id);
}

// The list stores bare void pointers, so the cast must name the type that list_best_seasons
// allocates, or the wrong destructor would run.
void delete_leader(void* item) { delete static_cast<PLAYER_LEAGUE_LEADER*>(item); }

// Orders by amount, then lower player id, then earlier year. The last two keys ignore the
// direction of the statistic and give equal amounts a fixed order, also between two seasons of one
// player.
int compare_leaders(const void* pa, const void* pb, void* user)
{
    const PLAYER_LEAGUE_LEADER* a = static_cast<const PLAYER_LEAGUE_LEADER*>(pa);
    const PLAYER_LEAGUE_LEADER* b = static_cast<const PLAYER_LEAGUE_LEADER*>(pb);
    const bool lowest_first = static_cast<const STAT_COMPARATOR*>(user)->lowest_first;
    // One expression serves both directions. With lowest_first, 2.00 against 3.00 gives true ==
    // true and so -1; without it, .400 against .300 gives false == false and also -1.
    if (a->amount != b->amount)
        return (a->amount < b->amount) == lowest_first ? -1 : 1;
    if (a->player_id != b->player_id)
        return a->player_id < b->player_id ? -1 : 1;
    if (a->year != b->year)
        return a->year < b->year ? -1 : 1;
    return 0;
}

}  // namespace

// Year 0 means the current season. Mode depends on the kind of statistic: 1 keeps rookies for
// batting and fielding but relievers for pitching; the rate minimum is dropped by 2 for batting
// and fielding and by 3 for pitching, where 2 keeps rookies. The filter is consulted for batting
// codes alone, and position matters for fielding codes alone. The list receives the players
// themselves, and their totals are overwritten on the way.
void TEAM::list_players_with_stats(PTRARRAY* list, int32_t code, const PLAYER_FILTER* filter, int32_t position,
                                   int32_t mode, int32_t year)
{
    if (!list)
        return;
    list->remove_all();
    LEAGUE* league = league_of(this);
    if (!league || !current_database)
        return;
    // Decided on the year as passed, before 0 is replaced below. Naming the current season
    // outright therefore reads the full player list, while 0 reads the active players.
    const PTRARRAY& candidates = year != 0 ? current_database->players : current_database->active_players;
    // With the involvement lists built, a past season's candidates are the
    // players the team's list holds for the year: in id order, the order of
    // the database's list, so the sort meets its ties as before. Each still
    // answers from his own lines below.
    std::vector<PLAYER*> listed;
    const bool from_list = year != 0 && list_involved_players(player_involvement_cache, year, &listed);
    if (year == 0)
        year = league->season_year;
    // A season in progress is measured by the games the team has played so far, another year by
    // the schedule length, since the standing says nothing about that year.
    const int32_t games = year == league->season_year ? standing.g : league->rules_schedule_games_per_team;

    const int32_t count = from_list ? int32_t(listed.size()) : candidates.count;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER* player = from_list ? listed[size_t(i)] : static_cast<PLAYER*>(candidates.get(i));
        if (!player || !player->played_for_team_in_year_cached(this, year))
            continue;
        if (is_batting_stat_code(code)) {
            if (mode == 1 && !player->is_rookie(league_id))
                continue;
            if (filter && !filter->passes(player))
                continue;
            // Computed before the line: the war walk refills the caches.
            const double war =
                code == STAT_BATTING_WAR ? player->calc_batting_war(year, league_id, 0, team_id, -1) : 0.0;
            player->calc_batting_stats_for_year(year, league_id, team_id, -1, 0);
            if (player->batting_totals.g < 1)
                continue;
            if (code == STAT_BATTING_WAR)
                player->totals.write_batting().war = war;
            // Reaching the minimum exactly is enough: after 10 games it is 31, so 31 plate
            // appearances stay and 30 go.
            if (mode != 2 && is_batting_rate_code(code) && player->batting_totals.pa < rounded(3.1 * games))
                continue;
        } else if (is_pitching_stat_code(code)) {
            if (mode == 2 && !player->is_rookie(league_id))
                continue;
            const double war =
                code == STAT_PITCHING_WAR ? player->calc_pitching_war(year, league_id, 0, team_id, -1) : 0.0;
            player->calc_pitching_stats_for_year(year, league_id, team_id, -1, 0);
            const PITCHING_STATS& line = player->pitching_totals;
            if (line.g < 1)
                continue;
            // A reliever started fewer than half his games (the half
            // rounded down), in every statistic: a swingman who started
            // one game of three is a starter here.
            if (mode == 1 && line.gs >= line.g / 2)
                continue;
            if (code == STAT_PITCHING_WAR)
                player->totals.write_pitching().war = war;
            if (mode != 3 && is_pitching_rate_code(code)) {
                // Relievers need about a third of an inning per team game: 30 games give 9.9,
                // rounded to 10, where the other modes with a minimum ask for 30.
                const double share = mode == 1 ? 0.33 : 1.0;
                if (line.ip < rounded(share * games))
                    continue;
            }
        } else if (is_fielding_stat_code(code)) {
            if (mode == 1 && !player->is_rookie(league_id))
                continue;
            player->calc_fielding_stats_for_year(year, league_id, team_id, position, -1);
            const FIELDING_STATS& line = player->fielding_totals;
            if (line.g < 1)
                continue;
            const bool rate = code == STAT_FIELDING_PCT || code == STAT_FIELDING_RANGE ||
                code == STAT_FIELDING_RTOP || code == STAT_FIELDING_CERA || code == STAT_FIELDING_EFF;
            // Position 1 has a lower bar: 20 team games ask for 3 games there and 10 at another
            // position.
            const double share = position == 1 ? 0.15 : 0.5;
            if (mode != 2 && rate && line.g < rounded(share * games))
                continue;
        } else {
            continue;
        }
        list->add(player);
    }
    // The sort is told the code but neither year nor team, so it has to go by the totals that the
    // loop left in the players.
    sort_players_by_stat_code(list, code);
}

// Ranks players on their combined time with this team, active or not. There is no mode or filter
// here, and a code outside the three families leaves the list empty.
void TEAM::list_all_time_players_with_stats(PTRARRAY* list, int32_t code)
{
    if (!list)
        return;
    list->remove_all();
    LEAGUE* league = league_of(this);
    if (!league || !current_database)
        return;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t seasons = history.count;
    // Thresholds grow with the franchise's age, capped so old franchises
    // still list their regulars.
    const int32_t quarter_span = games * (seasons + 1) / 4;
    // The one added to the seasons counts the current one, and the division drops the remainder:
    // 10 games and 7 past seasons give 80 / 3 = 26, and 80 / 4 = 20 for the quarter.
    const int32_t third_span = games * (seasons + 1) / 3;
    // One full season's minimum is the floor and 2000 the ceiling. With 10 games, no history gives
    // max(31, 6) = 31 and 7 past seasons give 62; with 162 games the ceiling is reached in the
    // 16th season.
    const int32_t min_pa = std::max(rounded(3.1 * games), std::min(rounded(3.1 * quarter_span), 2000));
    const int32_t min_ip = std::max(games, std::min(quarter_span, 500));
    // Unlike the other two this has no single-season floor, and it stops growing at 250 games.
    const int32_t min_fielding_games = rounded(0.5 * std::min(third_span, 500));

    for (PLAYER* player : involved_or_every_player(player_involvement_cache, INVOLVEMENT_ANY_YEAR)) {
        if (!player->played_for_team(team_id))
            continue;
        if (is_batting_stat_code(code)) {
            player->calc_batting_stats_for_team(team_id);
            if (player->batting_totals.g < 1)
                continue;
            if (is_batting_rate_code(code) && player->batting_totals.pa < min_pa)
                continue;
        } else if (is_pitching_stat_code(code)) {
            player->calc_pitching_stats_for_team(team_id);
            if (player->pitching_totals.g < 1)
                continue;
            if (is_pitching_rate_code(code) && player->pitching_totals.ip < min_ip)
                continue;
        } else if (is_fielding_stat_code(code)) {
            player->calc_fielding_stats_for_team(team_id);
            if (player->fielding_totals.g < 1)
                continue;
            const bool rate = code == STAT_FIELDING_PCT || code == STAT_FIELDING_RANGE ||
                code == STAT_FIELDING_RTOP || code == STAT_FIELDING_CERA;
            if (rate && player->fielding_totals.g < min_fielding_games)
                continue;
        } else {
            continue;
        }
        list->add(player);
    }
    sort_players_by_stat_code(list, code);
}

// Ranks single seasons, so one player can appear several times. Entries are allocated here and
// belong to the list; fielding codes give an empty list.
void TEAM::list_best_seasons(PTRARRAY* list, int32_t code)
{
    if (!list)
        return;
    list->remove_all();
    // Set after the clearing, so whatever the list held before is released under its former
    // callback and not deleted as a leader entry.
    list->delete_callback = delete_leader;
    LEAGUE* league = league_of(this);
    if (!league || !current_database)
        return;
    const bool batting = is_batting_stat_code(code);
    if (!batting && !is_pitching_stat_code(code))
        return;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t min_pa = rounded(3.1 * games);

    PTRARRAY lines;
    for (const PLAYER* player : involved_or_every_player(player_involvement_cache, INVOLVEMENT_ANY_YEAR)) {
        if (!player->played_for_team(team_id))
            continue;
        // The team is not part of the request, so each line is checked for it below; seasons spent
        // elsewhere drop out there.
        if (batting)
            player->get_batting_lines(&lines, 0, 0, 1);
        else
            player->get_pitching_lines(&lines, 0, 0, 1);
        for (int32_t j = 0; j < lines.count; ++j) {
            double value = 0.0;
            int32_t year = 0;
            if (batting) {
                const BASIC_BATTING_STATS* stored = static_cast<const BASIC_BATTING_STATS*>(lines.get(j));
                if (stored->team_id != team_id)
                    continue;
                // Rates are worked out on a local copy, which leaves the stored line and the
                // player's totals as they were.
                BATTING_STATS line;
                line.add_game_stats(*stored);
                line.calc_rates();
                // A season of exactly the threshold is not a qualified one.
                if (is_batting_rate_code(code) && line.pa <= min_pa)
                    continue;
                if (!get_player_line_value(line, code, &value))
                    continue;
                year = line.year;
            } else {
                const BASIC_PITCHING_STATS* stored = static_cast<const BASIC_PITCHING_STATS*>(lines.get(j));
                if (stored->team_id != team_id)
                    continue;
                PITCHING_STATS line;
                line.add_game_stats(*stored);
                line.calc_rates();
                // Innings equal to the schedule length are enough, unlike the batting minimum
                // above: with 10 games, 10 innings stay and 9 go.
                if (is_pitching_rate_code(code) && line.ip < games)
                    continue;
                if (!get_player_line_value(line, code, &value))
                    continue;
                year = line.year;
            }
            auto* entry = new PLAYER_LEAGUE_LEADER;
            entry->player_id = player->id;
            entry->league_id = league_id;
            entry->year = int16_t(year);
            entry->amount = value;
            list->add(entry);
        }
    }
    lines.remove_all();
    // The comparator carries the sort direction to compare_leaders through the user pointer, so it
    // has to live until the sort returns.
    STAT_COMPARATOR comparator = compare_statistic(code);
    list->sort(compare_leaders, &comparator);
}
