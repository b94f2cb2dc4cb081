#pragma once
// The clubs of the world's top-level leagues, as the online-league code
// lists and counts them, and the division a club plays in.

#include <cstdint>

class DATABASE;
class DIVISION;
class LEAGUE;
class PTRARRAY;
class SUB_LEAGUE;

// Empties the list, then adds (TEAM references) the clubs of every league
// of the world that is not deleted and has no parent league: the clubs that
// are not deleted, not all-star teams and not affiliates of another
// organisation, and, with computer_only, not run by a human manager. The
// list ends in team name order, A to Z. The clubs are those of the current
// database, as the leagues' team lists name them.
void collect_top_league_teams(const DATABASE* database, PTRARRAY* teams, bool computer_only);
int32_t count_top_league_teams(const DATABASE* database);
int32_t count_ai_top_league_teams(const DATABASE* database);

// The first division (first sub-league first, in list order) of the club's
// league that lists the club, with its sub-league and league; false, with
// the three set to null, when the id names no club of the current database,
// his league is not found or no division lists him.
bool find_team_division(int32_t team_id, DIVISION** division, SUB_LEAGUE** sub_league, LEAGUE** league);
