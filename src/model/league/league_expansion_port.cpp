// Least version of the expansion draft's scheduling; it comes with the
// league expansion.

#include "model/league/league.h"

// Least version: schedules nothing and changes nothing.
void LEAGUE::run_expansion_draft() {}
