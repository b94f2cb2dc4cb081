/*
 * Works out a team's defensive efficiency from its season totals, and its fielding value as the
 * sum of its players' zr for the current year.
 */
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/defensive_efficiency.h"
#include "model/world/world.h"

double defensive_efficiency(const PITCHING_STATS& p, const FIELDING_STATS& fielding)
{
    const double in_play = static_cast<double>(p.bf) - p.hp - p.bb - p.k - p.hra;
    // Below one ball in play the division has no meaning, so the result is 0.0.
    if (in_play < 1.0)
        return 0.0;
    const double reached = static_cast<double>(fielding.roe) + p.ha - p.hra;
    // With in_play 4000, roe 80, ha 1400 and hra 200, reached is 1280 and the result 0.68.
    return 1.0 - reached / in_play;
}

double TEAM::calc_defensive_efficiency() const
{
    return defensive_efficiency(season_stats.pitching, season_stats.fielding);
}

double TEAM::sum_player_fielding_value() const
{
    if (!current_database || !current_database->world)
        return 0.0;
    const int32_t year = current_database->world->current_date.year;
    double sum = 0.0;
    for (int32_t i = 0; i < current_database->players.count; ++i) {
        PLAYER* player = static_cast<PLAYER*>(current_database->players.get(i));
        if (!player || !player->played_for_team_in_year(year, team_id))
            continue;
        player->calc_fielding_stats_for_year(year, league_id, team_id, 0, -1);
        // Read straight after the call that works the totals out for this year, league and team.
        sum += player->fielding_totals.zr;
    }
    return sum;
}
