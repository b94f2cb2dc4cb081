#pragma once
// The letters of the team's owner and office to its human manager: the
// budget, the season's goal, market size and fan loyalty, the day's
// historical transactions, the playoff roster reminder, the fans' reaction
// to a popular player, and the summary of a simulated stretch. "%m" is the
// manager's first name and "%o" the owner's name ("The Owner" without one),
// each filled once when the letter is complete.

#include <cstdint>

class CALENDAR_DATE;
class PLAYER;
class TEAM;

// To the team's human manager (filed for nobody without one).
void compose_owner_budget(TEAM* team);
void compose_owner_expectation(TEAM* team);
void compose_market_size_change(bool drop, TEAM* team);
void compose_fan_loyalty_change(TEAM* team, bool drop);
// Only when the team's human manager exists; both lists of players
// received and lost are emptied.
void compose_historical_transaction_news(TEAM* team);
// Only when the team's human manager exists; the association's name for
// an association's playoffs, null or empty for the league's own. The
// lists of players received and lost are emptied.
void compose_playoff_roster_reminder(TEAM* team, const char* association_name);
// The fans' reaction at level 3 to 6 to the extension, loss or acquisition
// of the player.
void compose_fan_reaction(TEAM* team, PLAYER* player, int32_t level, bool loss, bool extension);
// "Simulation Results, <first day> to <today>" with the team's summary.
void compose_simulation_results(TEAM* team, const CALENDAR_DATE& first_day);
