// Team steps of the season calendar.

#include "model/team/team.h"

void TEAM::delete_game_results()
{
    game_results.remove_all();
}
