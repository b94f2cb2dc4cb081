#pragma once
// The league office's letters about contract options and salary
// arbitration: what the player decided, whether an option vested, the team
// option the manager must decide, and the arbitrator's award.

class PLAYER;
class TEAM;

// Each to the team's human manager (filed for nobody without one), with
// the player linked; the manager is asked to answer.
void compose_player_option_declined(TEAM* team, PLAYER* player);
void compose_player_option_exercised(TEAM* team, PLAYER* player);
void compose_vesting_option_result(TEAM* team, PLAYER* player, bool met);
// The team option of the coming year: executed or voided through the
// letter's answer controls; names the buyout it would cost.
void compose_team_option_decision(PLAYER* player, TEAM* team);

// The outcome of the player's salary arbitration: a hearing won by either
// side, or (no hearing) arbitration declined or accepted.
void compose_arbitration_result(TEAM* team, bool player_won, bool no_hearing, bool declined, PLAYER* player);
