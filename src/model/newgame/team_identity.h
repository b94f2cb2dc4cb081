#pragma once
// A club's identity in the world: its home city and, with it, its names.
// The league-wide placement and the nicknames are DATABASE operations
// (team_cities.cpp, team_nick_names.cpp); this header has what places one
// club and the rules they share.

#include <cstdint>
#include <string>

class CITY;
class DATABASE;
class KELM_STRING;
class LEAGUE;
class PTRARRAY;
class TEAM;
class WORLD;

// The league's clubs as the database knows them: the creation database's
// when it is the one, else the current one's. The list is emptied first.
void list_league_teams(const DATABASE* database, const LEAGUE& league, PTRARRAY* teams);
// The mark of a club the league generator took over: it keeps its name,
// city and nickname (city_placement 100, 0).
bool keeps_name_and_city(const TEAM& team);

// The abbreviation of a club named after its city, upper case: a name of
// more than 2 characters with a blank gives its first character and the one
// after the first blank ("New York" NY), a longer one without a blank its
// first three ("Boston" BOS), a shorter one itself ("LA").
std::string team_abbreviation_from_name(const char* name);

// The cities a club of the league may move to or start in, largest first:
// the league's region when it has one, else the nation given. The list is
// emptied first.
void list_candidate_cities(const WORLD& world, const LEAGUE& league, int32_t nation_id, PTRARRAY* candidates);

// One city of the candidates, spread away from the league's clubs: with
// more than 50 candidates one within 75 miles of a club's home city is
// passed over; of the first five kept (the first five of all when none is
// kept) one is drawn. Null without candidates.
CITY* pick_spread_city(const WORLD& world, const LEAGUE& league, const PTRARRAY& candidates);

// Moves the club to another city of its league's region or its nation: new
// nickname, names, nation, city, colours, park and finances. False, with the
// club as it was, when the league does not exist or no city is a candidate.
bool relocate_team(int32_t league_id, TEAM* team);

// A new club's identity from a city of the league's region or nation: the
// city's name, its abbreviation and a nickname from the nickname file.
// False, with the three texts as they were, when the league or a candidate
// city is missing (the nickname also stays without a nickname file).
bool generate_new_team_identity(int32_t league_id, KELM_STRING* name, KELM_STRING* abbreviation,
                                KELM_STRING* nickname);
