#pragma once
// The daily free-agency step's memory of each free agent's scouting grades:
// his ratings stand still while the clubs shop, and every club's scan asks
// the deal each free agent would take.

#include <cstdint>

class PLAYER;

// While one lives, rating_20_80_in_day keeps each player's grades for his
// league, position and role; outside it every request works them out.
// Nested scopes share the outermost one.
class FREE_AGENCY_DAY {
public:
    FREE_AGENCY_DAY();
    ~FREE_AGENCY_DAY();
    FREE_AGENCY_DAY(const FREE_AGENCY_DAY&) = delete;
    FREE_AGENCY_DAY& operator=(const FREE_AGENCY_DAY&) = delete;

private:
    bool outermost = false;
};

// The open free-agency day, a number no earlier day had; 0 when none is open.
uint32_t open_free_agency_day_number();

// PLAYER::get_rating_20_80, worked out once per open FREE_AGENCY_DAY.
int32_t rating_20_80_in_day(PLAYER* player, int32_t for_league_id, bool overall);

// The role a pitcher's current stats summary gives him for the league
// (his lines and ratings stand still as well): the one kept for the open
// day, or 0 when none is kept or no day is open; keep stores it (nothing
// outside a day).
int32_t kept_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id);
void keep_pitcher_role_in_day(const PLAYER& player, int32_t for_league_id, int32_t role);
