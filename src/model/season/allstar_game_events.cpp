#include "model/season/season_schedule.h"

// Least version: the all-star teams, game and events are made by the
// all-star code; until it exists a season has none of them.
void make_allstar_game_events(LEAGUE*) {}
