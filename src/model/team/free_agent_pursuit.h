#pragma once
// What the computer's free-agent signings share: the money a club can put
// into free agents today, whether it is busy in the playoffs, whether a free agent is already in talks with it,
// the market values it judges him by, and the signing at once where the
// league keeps no finances.

#include <cstdint>

#include "model/player/player.h"

class CONTRACT_OFFER;
class LEAGUE;
class TEAM;

// The free budget (open offers counted) plus the cash, 0 when negative;
// with a salary cap in the team's own league no more than the room under
// it (0 when the payroll with the open offers is above the cap).
int64_t money_for_free_agents(const TEAM& team, const LEAGUE& own_league);

// The team plays in a current playoff series of its league or of its
// association while the league is in its playoffs.
bool plays_in_current_playoff_series(const TEAM& team, const LEAGUE& own_league);

// His best offer; null when he has none or it is gone.
CONTRACT_OFFER* best_offer_of(const PLAYER& player);
// His best offer is the team's live offer and not an inquiry.
bool best_offer_is_teams_binding_offer(const PLAYER& player, int32_t team_id);
// in_talks_with_team for a free agent with an offer.
bool in_talks_through_offers(const PLAYER& player, int32_t team_id);
// An unanswered free-agent offer of the team lies in front of him, or his
// best offer is the team's binding one. Inline: most of the market has no
// offer at all, and every club's walks ask it of every free agent.
inline bool in_talks_with_team(const PLAYER& player, int32_t team_id)
{
    if (player.contract_offers.count == 0 && player.best_contract_offer_id == 0)
        return false;
    return in_talks_through_offers(player, team_id);
}

// The team's free-agent offer to him not yet submitted, found or created.
CONTRACT_OFFER* own_free_agent_offer(PLAYER* player, int32_t team_id);

// Makes the offer, whatever terms it carries, a free-agent offer of the
// team to the player dated today under the team's league (as a prepared
// offer is), not yet submitted: its terms stay.
void address_offer_to(CONTRACT_OFFER* offer, int32_t team_id, int32_t player_id);

// The scouted overall, offensive and pitching values (these three) scaled
// by (1 + f), each rounded half away from zero and held to 16 bits.
void scale_market_values(PLAYER* player, double f);

// Signs the free agent to the team at once, without a contract, on a
// one-year contract (is_major as asked), with the team's transaction line
// "Signed <pos> <link>." (for an affiliate also the organisation's), the
// history line "Signed with the <organisation> organization." and the
// league's record. False, and nothing written, when the signing is refused.
bool sign_free_agent_at_once(TEAM* team, TEAM* organization, PLAYER* player, bool is_major);
