#pragma once
// The slot rules of the database's lists, the finders over them, the trade
// bookkeeping and the registry of scouting reports (DATABASE members declared
// in database.h; defined in database_records.cpp).

#include <cstdint>

// The coach id of the scouting director of the user's organisation, -1 when
// there is none; set by DATABASE::init_current_league_and_team.
extern int32_t current_scouting_director_id;
