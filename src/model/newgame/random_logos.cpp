#include "model/newgame/random_logos.h"

bool create_random_league_logo(DATABASE* database, LEAGUE* league)
{
    (void)database;
    (void)league;
    return false;
}
