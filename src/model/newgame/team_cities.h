#pragma once
// Home cities drawn anew for the clubs of a running league, the command
// the game setup page offers; the placement of a league being created is
// DATABASE::assign_team_cities (team_cities.cpp).

#include <cstdint>

class DATABASE;

enum class CITY_DRAW_RESULT : uint8_t {
    PLACED,
    NO_LEAGUE,  // no such league, or a deleted one
    NO_TEAM,    // the team given is not one of the league's
    NO_CITIES,  // the league's region, or else its nation, has no city
};

// Every club of the league (team id 0), or the one club given, moves to a
// city of the league's region, or else of the league's nation, drawn as
// assign_team_cities draws (the biggest cities first, one no club holds
// when there is one); it is named after the city and takes the city's
// nation and position. A club the league generator marked to keep its
// city keeps it. The divisions keep their clubs, so a running schedule and
// its standings stay as they are. Refused, nothing changed, as the result
// says.
CITY_DRAW_RESULT randomize_team_cities(DATABASE* database, int32_t league_id, int32_t team_id);
