#pragma once
// The league office's letters on the people who leave a team: the list of
// its players who retire, a retiring staff member and the staff whose
// contracts ran out, mailed to its manager.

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

// "<team> Personnel Leaving" with the list of the staff whose contracts ran
// out (one line each, as it is), addressed as the two above.
void compose_personnel_leaving(const char* list, TEAM* team);
