#pragma once
// The pieces the computer's general managers share when they go after a
// player of the market: the factors their money room (money_for_free_agents)
// buys, and offers made from a template or from his demand.

#include <cstdint>

class CONTRACT_OFFER;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;

// One row of a factor table by money room: the factor applies when M is
// above the amount (the rows from the highest amount down).
struct MONEY_BAND {
    int64_t above;
    double factor;
};
// The factor of the first row whose amount M exceeds; otherwise the last
// row's factor (a row with amount -1 closes every table).
double factor_by_money(const MONEY_BAND* rows, int64_t money);

// The bonus scaled by b, rounded and then money-rounded (fine); 64 bits on
// the way, capped at the largest amount.
int32_t scaled_signing_bonus(int32_t bonus, double b);

// The offer becomes a free-agent offer of the team to the player, dated
// today under the team's league, with the terms of the contract given.
void take_offer_terms(CONTRACT_OFFER* offer, const PLAYER_CONTRACT& terms, int32_t team_id, int32_t player_id);

// The team's offer made from a template: another team's offer is copied
// into the team's own composing (found or created) offer; the team's own
// offer is reused with its answered and active marks cleared. Either way
// it is prepared as the team's free-agent offer with the template's terms.
CONTRACT_OFFER* offer_from_template(PLAYER* player, int32_t team_id, CONTRACT_OFFER* model);

// The offer a bid for him starts from: his best offer on one draw in three,
// and always when the money room is above 20,000,000 or the team is
// rebuilding; otherwise the team's latest offer he has answered. Null
// without either.
CONTRACT_OFFER* choose_offer_template(const TEAM& team, PLAYER* player, int64_t money);

// The terms he asks of the team as its free-agent offer, offer round 1.
void demanded_offer_terms(PLAYER* player, int32_t team_id, CONTRACT_OFFER* terms);
