#pragma once
// What a commissioner does to a league's market from the transactions
// screen: every free agent or every available person taken out of the
// game, and a fictional coach made for a job. Each reports what it did.

#include <cstdint>

class COACH;
class DATABASE;
class LEAGUE;

// Every free agent of the league is deleted from the game; the number.
int32_t delete_league_free_agents(DATABASE& database, const LEAGUE& league);
// Every coach without a team (neither retired nor deleted) is marked
// deleted and his picture let go; the number.
int32_t delete_available_personnel(DATABASE& database);
// A new fictional coach of the job (1..8, not the scout's 6, whom the
// scouting staff hire) for the league, stored in the database. Null, and
// nothing made, for another job.
COACH* add_fictional_coach(DATABASE& database, int32_t job, int32_t league_id);
