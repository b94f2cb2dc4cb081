#pragma once
// Map files for a globe viewer: the teams, players or a ballpark of the
// loaded game as placemarks of one KML file in the report tree's "kml"
// folder, built from the templates kml_header.tpl, kml_footer.tpl and
// kml_placemark_team/player/park.tpl.

#include <cstdint>

class KELM_STRING;
class PARK;

enum : int32_t {
    KML_LEAGUE_TEAMS = 0,         // id: league
    KML_MAJOR_LEAGUE_TEAMS = 1,   // the top leagues that feed no draft
    KML_LEAGUE_TREE_TEAMS = 2,    // id: league, with its child leagues
    KML_ALL_TEAMS = 3,
    KML_TEAM_PLAYERS = 4,         // id: team, its active roster
    KML_ORGANIZATION_PLAYERS = 5, // id: team
    KML_LEAGUE_PLAYERS = 6,       // id: league
    KML_GAME_PLAYERS = 7,
    KML_NATION_PLAYERS = 8,       // id: nation
    KML_PARK = 9,                 // the park given
};

// Writes the file of the kind; file_name holds its name on success and is
// empty otherwise. False for an id that names nothing, a missing template or
// a file that cannot be written whole.
bool export_kml_files(int32_t kind, KELM_STRING* file_name, int32_t id, const PARK* park);
