#pragma once
// The teams an online league offers to general managers: those of every
// league that is neither deleted nor below another league, without deleted,
// all-star and affiliate teams.

#include <cstdint>

class DATABASE;
class DIVISION;
class LEAGUE;
class PTRARRAY;
class SUB_LEAGUE;

// Fills the list (emptied first, views only) with those teams, sorted by
// name and then id; with only_open, only those without a human manager.
void get_online_league_teams(const DATABASE* database, PTRARRAY* list, bool only_open);
int32_t count_online_league_teams(const DATABASE* database);
int32_t count_online_league_openings(const DATABASE* database);

struct TEAM_STRUCTURE {
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub_league = nullptr;
    DIVISION* division = nullptr;
};
// The league, sub-league and division of a team (each null when missing).
TEAM_STRUCTURE find_team_structure(const DATABASE* database, int32_t team_id);
