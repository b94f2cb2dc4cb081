/*
 * Scores a league's teams, sorts them and labels each team's move since the last stored ranking.
 * rank_teams_by_power writes points and tendency into the TEAM objects themselves, taking recent
 * games from the current database's world. It reads power_rank_last_week but leaves it alone;
 * store_power_places overwrites it. So rank first and store afterwards: ranking again after a
 * store compares against the new places.
 */
#include "model/season/power_rankings.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

void count_last_ten_games(const TEAM& team, int32_t* wins, int32_t* losses)
{
    *wins = 0;
    *losses = 0;
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    // The walk starts at the list's end, where the newest games are taken to be, and stops once
    // ten have counted; skipped games use up none of the ten.
    for (int32_t i = world->scheduled_games.count - 1; i >= 0 && *wins + *losses < 10; --i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game || !game->played || game->deleted || game->league_id != team.league_id ||
            game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        const bool home = game->home_team == team.team_id;
        if (!home && game->away_team != team.team_id)
            continue;
        const int own = home ? game->runs[1] : game->runs[0];
        const int other = home ? game->runs[0] : game->runs[1];
        if (own > other)
            ++*wins;
        else
            ++*losses;
    }
}

double team_power_points(const TEAM& team)
{
    int32_t wins = 0, losses = 0;
    count_last_ten_games(team, &wins, &losses);
    // A streak of 3 at .600 with 7-3 in the last ten gives 3 + 108 + 4 = 115.
    return team.standing.streak + 180.0 * team.standing.pct + (wins - losses);
}

const char* power_tendency_text(int32_t last_week, int32_t place)
{
    if (last_week == 0)
        return " ";
    // Positive means up, since place 1 is best: from 5th to 2nd is 5 - 2 = 3, shown as "++".
    const int32_t d = last_week - place;
    if (d == 0)
        return "o";
    if (d >= 3)
        return "++";
    if (d > 0)
        return "+";
    return d <= -3 ? "--" : "-";
}

std::vector<TEAM*> rank_teams_by_power(const LEAGUE& league)
{
    PTRARRAY list;  // the teams are not owned
    league.get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i))) {
            team->power_points = team_power_points(*team);
            teams.push_back(team);
        }
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->power_points != b->power_points)
            return a->power_points > b->power_points;
        return a->team_id > b->team_id;
    });
    for (size_t i = 0; i < teams.size(); ++i)
        teams[i]->power_tendency.set(power_tendency_text(teams[i]->power_rank_last_week, int32_t(i) + 1));
    return teams;
}

void store_power_places(const std::vector<TEAM*>& ranking)
{
    for (size_t i = 0; i < ranking.size(); ++i)
        ranking[i]->power_rank_last_week = uint16_t(i + 1);
}
