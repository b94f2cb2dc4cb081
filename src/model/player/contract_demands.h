#pragma once
// Whether a free agent's demand of a team is a major-league deal, without
// working out the money: the clubs scan the whole market for minor-league
// depth every day and read only that of each demand.

#include <cstdint>

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;

// The is_major of the free-agent demand the player makes of the team
// (PLAYER::get_demanded_offer without personality, any league): the
// demand's own reading of his market contract, prospect grades and
// minor-league deal type, nothing else.
bool demands_major_league_deal(PLAYER& player, int32_t for_team_id);

// What a free agent's demand asks of the club beside its league: his
// preference for it (calc_team_preference without league quality) and the
// deal it would give him (minor_league_deal_type, not flagged). Neither
// answer moves while the demand is worked out, so a caller that has just
// asked both hands them on rather than have them asked again.
struct CLUB_DEMAND_ANSWERS {
    int32_t preference = 0;
    int32_t deal = 0;
};

// Both answers for the club, the deal asked once: working out his
// preference asks the club's deal on the way.
CLUB_DEMAND_ANSWERS club_demand_answers(PLAYER& player, int32_t for_team_id);

// Whether the player's preference for the team (calc_team_preference
// without league quality) falls short of the draw. A draw above any
// preference he could have for any club answers without working his out;
// the team's last-season mark and his deal for it, which working it out
// leaves behind, are still brought up to date.
bool team_preference_short_of(PLAYER& player, int32_t for_team_id, int32_t draw);

// calc_offer_value_ratio of a demand's working contract to the market
// contract it was shaped from, where both hold the same terms (the working
// one under the club's ids): 1 without weighing either where nothing the
// two values read differs.
double demand_value_ratio(const PLAYER_CONTRACT& work, const PLAYER_CONTRACT& market);

// PLAYER::calc_contract_demand of a free agent (not re-signing) with the
// club's answers given.
void calc_free_agent_demand(PLAYER& player, CONTRACT_OFFER* offer, int32_t for_team_id, bool personality,
                            int32_t mode, const CLUB_DEMAND_ANSWERS& answers);

// What the team's side of the question is worked out from where two teams
// get the same answer of every free agent: the league, its state, the
// day, the rating options and whether the organisation has affiliates.
struct DEPTH_DEAL_SIDE {
    const LEAGUE* league = nullptr;
    uint32_t day = 0;
    uint32_t rating_options = 0;
    uint8_t league_state = 0;
    bool organisation_has_affiliates = false;
    bool operator==(const DEPTH_DEAL_SIDE&) const = default;
};

// The same question with the team's side worked out once, for a scan that
// asks it of the whole market: the team's top league, whether any league of
// the world draws for market contracts, whether its organisation has
// affiliates, the rating options the prospect grades read. Valid while no
// league, league rule, affiliation or rating option changes, as in a scan
// that signs and moves nobody (the passes that set the rating options for
// a while put them back before they return), and no free-agency day opens
// or closes.
class DEPTH_DEAL_QUESTION {
public:
    explicit DEPTH_DEAL_QUESTION(int32_t for_team_id);
    // The team's side, when an answer may be kept for another team of the
    // same side: in a free-agency day of a world without market-contract
    // draws (a market contract reads far more of him than the answers'
    // keepers can tell). False otherwise.
    bool shareable_side(DEPTH_DEAL_SIDE* side) const;
    // flagged_deal: player.minor_league_deal_type(for_team_id, true) when the
    // caller has just asked it and changed nothing since, else -1. The deal
    // type is then not asked again where nothing could have changed it.
    bool demands_major_league_deal(PLAYER& player, int32_t flagged_deal) const;

private:
    bool asked_in_full(PLAYER& player, int32_t flagged_deal) const;
    // Whether the flagged deal type leaves the demand a major-league one.
    bool major_by_deal(int32_t flagged_deal) const;

    int32_t team_id;
    const TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    bool draws_anywhere = true;
    bool organisation_has_affiliates = false;
    uint32_t rating_options = 0;
    uint32_t day = 0;  // the free-agency day open at the question, 0: none
};

// Whether some demand may draw a random value: a demand of a reserve-clause
// league may draw its guarantee and its years, and no other step of a demand
// draws. True when any league of the world keeps the reserve clause, or
// without a world.
bool world_demands_may_draw();
