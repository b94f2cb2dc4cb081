#pragma once
// A club's identity in the world: its city and, with it, its names.

#include <cstdint>

class KELM_STRING;
class TEAM;

// Least version: moves the club to another city of its league's region or
// nation: new names, park and finances. False when the league does not
// exist or no city is a candidate; always false until the city tables'
// placement rules come.
bool relocate_team(int32_t league_id, TEAM* team);
// Least version: a new club's identity from a city of the league's nation:
// the city's name and an abbreviation of its words in capitals. False, with
// the three texts as they were, when the league or a city is missing. The
// nickname is left as it is; it comes with the nickname list.
bool pick_new_team_identity(int32_t league_id, KELM_STRING* name, KELM_STRING* abbreviation, KELM_STRING* nickname);
