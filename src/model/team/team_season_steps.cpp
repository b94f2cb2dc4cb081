// Team steps of the season calendar that are not methods of the team.

#include "model/team/team_season_steps.h"

#include "model/team/team.h"

void empty_team_day_records(TEAM* team)
{
    if (team)
        team->game_results.remove_all();
}
