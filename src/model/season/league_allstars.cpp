#include "model/season/league_allstars.h"

// Least version: the all-star teams, game and events come with the all-star
// code; until then a season has none of them.
void make_allstar_game_events(LEAGUE*) {}
