#include "model/newgame/random_logos.h"

bool create_random_league_logo(DATABASE* database, LEAGUE* league)
{
    (void)database;
    (void)league;
    return false;
}

bool create_random_team_logo(DATABASE* database, TEAM* team)
{
    (void)database;
    (void)team;
    return false;
}
