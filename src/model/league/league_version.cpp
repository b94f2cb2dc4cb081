/*
 * Defines the single shared version number that league record readers test.
 */
#include "model/league/league_version.h"

int32_t loaded_league_version = LEAGUE_RECORD_VERSION;
