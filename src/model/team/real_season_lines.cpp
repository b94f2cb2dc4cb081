/*
 * Filters a player's real pitching and batting lines down to one year's regular season and adds
 * them up afresh on each call, keeping no state between calls. Pitching is also narrowed to one
 * club, while the fielding question is handed on to a shared helper.
 */
#include "model/team/real_season_lines.h"

#include "model/codes.h"
#include "model/historical/historical_ratings.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"

namespace {

// The import writes its real lines as regular-season lines.

bool line_of_team(const BASIC_PITCHING_STATS& line, const TEAM& team)
{
    // A nonzero team id settles the match alone; the historical id is not consulted even when the
    // two ids differ.
    if (line.team_id != 0)
        return line.team_id == team.team_id;
    // Both ids must be filled in, so a line and a team that both lack one are not paired.
    return !line.historical_team_id.is_empty() && !team.historical_id.is_empty() &&
           line.historical_team_id.equals(team.historical_id.c_str());
}

}  // namespace

bool reads_real_season_lines(const LEAGUE* league)
{
    return league && league->historical_league && league->historical_totals_switch;
}

int32_t real_season_year(const LEAGUE& league)
{
    // In the offseason after 1998, with season_year still 1998, this gives 1999.
    return league.season_year + (league.league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0);
}

REAL_PITCHING_SEASON real_pitching_season(const PLAYER& player, int32_t year, const TEAM& team)
{
    REAL_PITCHING_SEASON season;
    const PTRARRAY& lines = player.real_pitching_lines;
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
        if (!line || line->year != year || line->split_id != SPLIT_REGULAR_SEASON || !line_of_team(*line, team))
            continue;
        // Counting in outs lets stints add without carrying fractions: 6 innings and 2 thirds give
        // 3 * 6 + 2 = 20.
        season.outs += 3 * line->ip + line->ipf;
        season.games += line->g;
        season.games_started += line->gs;
        season.games_finished += line->gf;
        season.saves += line->s;
    }
    return season;
}

int32_t real_plate_appearances(const PLAYER& player, int32_t year)
{
    int32_t pa = 0;
    const PTRARRAY& lines = player.real_batting_lines;
    for (int32_t i = 0; i < lines.count; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        if (line && line->year == year && line->split_id == SPLIT_REGULAR_SEASON && line->pa > 0)
            pa += line->pa;
    }
    return pa;
}

int32_t real_most_played_position(const PLAYER& player, int32_t year)
{
    return most_played_position(player.real_fielding_lines, year);
}
