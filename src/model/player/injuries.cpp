// A player's injuries and suspensions day by day.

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
