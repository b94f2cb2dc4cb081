// The end-of-season retirements of players and coaches.

#include "model/world/world.h"

void WORLD::process_retirements(LEAGUE*)
{
    // Retires players by age and decline and inducts Hall of Famers once
    // career evaluation exists.
}

void WORLD::retire_coaches(LEAGUE*)
{
    // Retires coaches by age (chances from 60 on, certain above 75) once
    // coach careers are kept.
}
