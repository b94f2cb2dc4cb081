#include "model/newgame/new_game_options.h"

int32_t world_database_complexity = 0;
