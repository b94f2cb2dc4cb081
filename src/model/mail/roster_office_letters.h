#pragma once
// The letters of the league office and the scouts about roster moves a team
// did not make itself: executed waiver claims, waiver trades, lost draft
// picks and players found outside the league.

class COACH;
class PLAYER;
class SCOUTING_REPORT;
class TEAM;

// "<claiming team> claim of <player> executed" to the waiving team.
void compose_waiver_claim_executed(TEAM* waiving, TEAM* claiming, PLAYER* player);
// "<player> waiver claim finished and executed successfully" to the
// claiming team.
void compose_waiver_claim_approved(TEAM* waiving, TEAM* claiming, PLAYER* player);
// "<claiming team> has claimed <player>" to the waiving team's manager,
// with how long he can still take the player off waivers.
void compose_waiver_claim_notice(TEAM* waiving, TEAM* claiming, PLAYER* player);
// "<player> waiver claim no longer valid" to the claiming team: the waiving
// team took him back.
void compose_waiver_claim_withdrawn(TEAM* waiving, TEAM* claiming, PLAYER* player);
// "<player> waiver claim invalid" to the claiming team, with the reason
// read from the player's waiver state.
void compose_waiver_claim_invalid(TEAM* claiming, PLAYER* player);
// "Waiver Trade with <other> Cancelled!" / "... COMPLETED!" to the team.
void compose_waiver_trade_cancelled(TEAM* team, TEAM* other);
void compose_waiver_trade_completed(TEAM* team, TEAM* other);
// "Compensation Picks Received": the team's unsigned picks as they stand.
void compose_compensation_picks(TEAM* team);
// "Interesting Independent League Player Discovered" from the head scout;
// the player joins the addressee's shortlist. The report may be null.
void compose_independent_player_found(PLAYER* player, TEAM* team, SCOUTING_REPORT* report);
// A prospect placed in the team's international complex: without a scout
// "Amateur Player Added To International Complex", with one the scout's
// letter from the text database.
void compose_international_prospect(TEAM* team, PLAYER* player, COACH* scout, SCOUTING_REPORT* report);
