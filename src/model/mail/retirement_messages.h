#pragma once
// The letters of the yearly retirements: the list of a team's players who
// retire and a retiring staff member, mailed to its manager.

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
