#pragma once
// What the computer's free-agent signings share: the money a club can put
// into free agents today, whether it is busy in the playoffs, whether a free agent is already in talks with it,
// the market values it judges him by, and the signing at once where the
// league keeps no finances.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/player/player.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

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

// What a club's own offers tell of who may be in talks with it: with an
// unanswered live free-agent offer of the club on the table (open) anyone
// with an offer may be; without one only a free agent whose best offer lies
// at the place of one of its binding offers (neither withdrawn nor an
// inquiry) is. A best offer's id is its place in the database's list plus
// one.
struct CLUB_TALKS_OFFERS {
    bool open = false;
    std::vector<uint32_t> binding;  // rising, each once; not read once open

    // From the places of the club's offers in the database's list (those
    // of another club are passed over): stops at the first open offer.
    void read(const PTRARRAY& offers, const std::vector<int32_t>& places, int32_t team_id);
};

// For a walk about to reach him: the line of his best offer's id, all that
// a walk for those in talks reads of most of the market.
void prefetch_best_offer_id(const void* player);

// What a walk for those in talks reads of a market list: for each listed
// player with a best offer, that offer's place and his own place in the
// list, in that order. The reader keys it by a count of its own that moves
// whenever the list may hold other players or places; it stands while
// that count is the same and no player's best offer id has changed (each
// change is counted): the list is not compared again.
class MARKET_BEST_OFFERS {
public:
    bool stands(uint64_t read_under) const;
    void make(const PTRARRAY& list, uint64_t read_under);

    // Nobody listed has a best offer.
    bool none() const { return by_place_.empty(); }

    // The list places, rising, of those whose best offer lies at one of the
    // binding places of the club's offers: those it may be in talks with
    // when it has no open offer.
    void talks_places(const std::vector<uint32_t>& binding, std::vector<uint32_t>& list_places) const;

private:
    std::vector<uint64_t> by_place_;
    uint64_t changes_ = 0;
    uint64_t read_under_ = 0;
    bool made_ = false;
};

// The team's free-agent offer to him not yet submitted, found or created.
CONTRACT_OFFER* own_free_agent_offer(PLAYER* player, int32_t team_id);

// Makes the offer, whatever terms it carries, a free-agent offer of the
// team to the player dated today under the team's league (as a prepared
// offer is), not yet submitted: its terms stay.
void address_offer_to(CONTRACT_OFFER* offer, int32_t team_id, int32_t player_id);

// The scouted overall, offensive and pitching values (these three) scaled
// by (1 + f), each rounded half away from zero and held to 16 bits. In
// line, the factor (1 + f) worked out once for the three: the markets scale
// every player a club owns each day, some 400,000 calls a season.
[[gnu::always_inline]] inline void scale_market_values(PLAYER* player, double f)
{
    PLAYER_VALUES& v = player->scouted_values;
    const double factor = 1.0 + f;
    const auto scaled = [factor](int16_t value) {
        return int16_t(std::clamp(round_to_int(value * factor), -32768, 32767));
    };
    v.overall_value = scaled(v.overall_value);
    v.offensive_value = scaled(v.offensive_value);
    v.pitching_value = scaled(v.pitching_value);
}

// Signs the free agent to the team at once, without a contract, on a
// one-year contract (is_major as asked), with the team's transaction line
// "Signed <pos> <link>." (for an affiliate also the organisation's), the
// history line "Signed with the <organisation> organization." and the
// league's record. False, and nothing written, when the signing is refused.
bool sign_free_agent_at_once(TEAM* team, TEAM* organization, PLAYER* player, bool is_major);
