#pragma once
// The breaking news of a league's changes between seasons: the league's
// yearly evolution announces each change it makes to every human manager of
// the league and writes it into the league's change log.

#include <cstdint>

class LEAGUE;

// Kinds of change: -1 the fixed realignment, 0 expansion by two teams, 1 a
// relocation, 2 a new nickname, 3 the schedule length, 4 to 6 the active,
// expanded and secondary roster limits, 7 the disabled list's minimum stay,
// 8 the designated hitter of a sub-league, 9 the veterans' right to refuse
// an assignment, 10 minor league options, 11 the DFA period, 12 the waiver
// period, 13 and 14 the service time for free agency and arbitration, 15
// and 16 the mound lowered and raised. The league's rules already hold the
// new values. increased: a number went up (kind 8: the sub-league now uses
// the designated hitter). value: the team id for kinds 1 and 2, the games
// added for kind 3, the sub-league's index for kind 8. A team or sub-league
// that cannot be found is logged and nothing is sent or written.
void send_breaking_news(int32_t kind, LEAGUE* league, bool increased, int32_t value);
