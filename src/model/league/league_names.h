#pragma once
// The names and affiliations of a league's clubs and sub-leagues as the
// league settings editor changes them: a club's city follows its name and
// nation, a club changes its parent organisation, a sub-league's all-star
// club carries the sub-league's name.

#include <cstdint>

class DATABASE;
class LEAGUE;
class TEAM;

// The club takes the name; with move_city its city becomes the city of that
// name in the club's nation, case aside (0 when the name is empty or the
// nation has no such city), else the city stays. False, nothing changed,
// without a database, a world or a club.
bool rename_team(DATABASE* database, TEAM* team, const char* name, bool move_city = true);

// The nation of a club whose nation is not known.
constexpr int32_t TEAM_NATION_UNKNOWN = -1;
// The club takes the nation; with move_city its city is looked up again by
// its name in that nation, else the city stays. False, nothing changed,
// without a database, a world or a club, or for a nation the world does not
// have (TEAM_NATION_UNKNOWN is taken without move_city).
bool set_team_nation(DATABASE* database, TEAM* team, int32_t nation_id, bool move_city = true);

// The club leaves the affiliate slots of every club that holds it (its
// parent link may already name the new parent) and is left without a
// parent; when the id names another club of the database, it becomes that
// club's affiliate. With people (a running game, the current database) the
// players and coaches follow the organisations; without, only the links
// change. False, nothing changed, without a database or a club.
bool set_team_affiliation(DATABASE* database, TEAM* team, int32_t parent_team_id, bool with_people);

// The name (or, with abbreviation, the abbreviation) of the league's
// sub-league of that index (0 or 1); with the all-star club, the club that
// stands for that sub-league in the all-star game takes the same text as
// its name or abbreviation. False, nothing changed, for a sub-league the
// league does not have or a null text.
bool rename_sub_league(DATABASE* database, LEAGUE* league, int32_t index, const char* text, bool abbreviation,
                       bool with_all_star_team);
