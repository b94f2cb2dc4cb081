#pragma once
// The texts of the yearly retirements: the list of a team's players who
// retire, mailed to its manager, and the sentence on a player's career.

#include <string>

class LEAGUE;
class PERSON;
class PLAYER;
class TEAM;

// "<team> Players Retiring" with the list as it is, to the team's human
// manager, or for an affiliate without one to its parent team's. With
// neither the message is still filed, for nobody.
void compose_players_retiring(const char* list, TEAM* team);

// "<team> Staff Member Retires" naming the staff member, to the team's
// human manager, or for an affiliate without one to its parent team's.
void compose_staff_retires(TEAM* team, PERSON* staff_member);

// One sentence on the player's career in the league (null: his own), from
// the text database: empty without a league or a team of his, or for fewer
// than 100 games (50 innings for a pitcher).
std::string player_career_phrase(PLAYER* player, LEAGUE* league);
