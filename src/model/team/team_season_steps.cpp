// Team steps of the season calendar.

#include "model/team/team.h"

void TEAM::delete_game_results()
{
    game_results.remove_all();
}

// Least version: does nothing; the playoff roster is dissolved once playoff
// rosters are kept apart from the active roster.
void TEAM::clear_playoff_roster() {}

// Least version: releases nobody; foreign players' visas come with the
// international rules.
void TEAM::release_foreign_players() {}
