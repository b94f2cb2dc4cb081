/*
 * Keeps one process-wide choice, range-checked in 64 bits before it is narrowed, so 4294967297
 * gives 0 and not 1.
 */
#include "model/newgame/new_game_options.h"

int32_t world_database_complexity = 0;

void set_world_database_complexity(int64_t complexity)
{
    world_database_complexity = complexity >= 0 && complexity <= 2 ? static_cast<int32_t>(complexity) : 0;
}
