// A player's injuries and suspensions day by day.

#include <cstdio>

#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/player/player.h"

// Incomplete: the injury countdown, rehab and return come with the injury
// rules; until then an injury stays as it is.
void PLAYER::progress_injury() {}

// Incomplete: the daily chance of an illness or injury comes with the
// injury rules; until then nobody gets hurt off the field.
void PLAYER::roll_daily_injury() {}

// Incomplete: the daily drug-suspension chance comes with the suspension
// rules; until then nobody is suspended for it.
void PLAYER::check_drug_suspension() {}

const char* PLAYER::get_injury_name() const
{
    static char buffers[3][128];
    static int next = 0;
    char* out = buffers[next];
    next = (next + 1) % 3;
    const INJURY* injury = current_database && injury_id > 0 ? current_database->get_injury(injury_id) : nullptr;
    const char* name = injury ? injury->diagnosis.c_str() : injury_text.c_str();
    std::snprintf(out, sizeof buffers[0], "%s", name && name[0] ? name : " ");
    return out;
}
