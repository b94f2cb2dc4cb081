#pragma once
// A contract that a team has put in front of a player, with the state of the
// talks. The database's offer list owns every offer (stored in offers.dat);
// a player's list of the offers in front of him only points into it.

#include <cstdint>
#include <vector>

#include "model/contracts/player_contract.h"
#include "platform/calendar_date.h"

// The version under which offers.dat is read; its header sets it. Writers
// always write CONTRACT_OFFERS_FILE_VERSION.
constexpr int32_t CONTRACT_OFFERS_FILE_VERSION = 5;
extern int32_t offers_file_version;

// offer_kind values.
enum : uint8_t {
    OFFER_KIND_FREE_AGENT = 0,
    OFFER_KIND_EXTENSION = 1,
};

class CONTRACT_OFFER : public PLAYER_CONTRACT {
public:
    CONTRACT_OFFER() = default;  // the default contract, every offer field 0
    CONTRACT_OFFER(const CONTRACT_OFFER&) = default;  // offer_id included
    CONTRACT_OFFER& operator=(const CONTRACT_OFFER&) = default;
    ~CONTRACT_OFFER() override = default;

    // The contract record, then the offer's fields, under offers_file_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Everything but offer_id.
    void copy(const CONTRACT_OFFER& other);
    // Back to the default contract with every state field 0; offer_id and
    // offer_date stay.
    void clear();
    // offer_date = the world's current date (unchanged without a world).
    void set_offer_date_today();
    // An offer of the kind from the team to the player, dated today, under
    // the team's league (its parent when it has one) from that league's
    // season (kind 0 once the league is past the playoffs: the next one).
    // With minimum_terms one year at the league's minimum salary, else no
    // terms at all. Without the team only the kind and the ids are set.
    void prepare(int32_t kind, int32_t team_id, int32_t for_player_id, bool minimum_terms);

    // What the offer is worth to its player by his ability tier and age:
    // the guaranteed money, the options and incentives he can count on, the
    // signing bonus once more. Without the player or a league its total.
    int32_t get_value_to_player() const;
    // A one-season offer while the team's league is more than 19 % into its
    // regular season or playoffs.
    bool season_under_way() const;
    // The player's answer to this offer against the reference (the best
    // offer he holds, or his own demand of the team; none: acceptable):
    // stores response, response_gap and response_reason and returns the
    // code (1 acceptable, 2 too low, 3 refused, 7 too low for want of a
    // no-trade clause, 12 a promised role he cannot fill).
    int32_t evaluate(const CONTRACT_OFFER* reference);

    uint8_t is_inquiry = 0;  // asks for the player's response only
    uint8_t answered = 0;
    uint8_t active = 0;      // submitted and in front of the player
    int16_t offer_round = 0;
    int16_t response = 0;    // the player's answer code; 0 while unanswered
    int16_t response_gap = 0;
    int16_t response_reason = 0;
    CALENDAR_DATE offer_date;
    uint8_t offer_kind = 0;  // OFFER_KIND_
    int32_t offer_id = 0;    // 1-based slot in the database's offer list
    uint8_t withdrawn = 0;   // dead; its slot is reused
};

// Where a club's offers stand in the database's list (their places,
// rising), for the questions that read only the club's offers. Once found
// by a walk of the whole list they are kept right by the offers' writers:
// an offer put in the list or out of its slot there, an offer of the list
// addressed anew to or from the club. Loading, clearing or remapping the
// list forgets every club's. Offers outside the list (drafts being worked
// out, copies) change none. The writers tell an offer of the list by the
// place its id names: a walk that finds an id naming another place (a
// damaged file) must keep nothing.
// Most of a club's offers are drafts never put to the player (or long
// withdrawn): the live places, of offers submitted and not withdrawn, are
// kept beside them for the questions that read only those. They hold every
// place whose offer went live since it was found (an offer goes live only
// through its writers: submitted, copied over, or put in the list or
// addressed to the club live); a walk of them drops the places it meets
// no longer live.
class CLUB_OFFER_PLACES {
public:
    bool known() const;
    const std::vector<int32_t>& places() const { return places_; }
    // Emptied for a walk that adds each place it finds (and each live one
    // to the live places), then says so.
    std::vector<int32_t>& finding();
    void found();
    // Rising; a walk may drop those whose offer it finds not live.
    std::vector<int32_t>& live_places() { return live_; }

    // By the writers of the list.
    void came(int32_t place, bool live);
    void left(int32_t place);
    void went_live(int32_t place);

private:
    const class DATABASE* database_ = nullptr;
    uint64_t generation_ = 0;
    std::vector<int32_t> places_;
    std::vector<int32_t> live_;
};
// The club's places; null for an id out of any world's range, which keeps
// none.
CLUB_OFFER_PLACES* club_offer_places(int32_t team_id);
void forget_every_club_offer_places();
// Addresses the offer to the club; when it is one of the list's and its
// club changes the two clubs' places follow.
void readdress_offer(CONTRACT_OFFER& offer, int32_t team_id);
// Submitted and not withdrawn.
inline bool offer_is_live(const CONTRACT_OFFER& offer)
{
    return offer.active && !offer.withdrawn;
}
// By a writer that may have made the offer live: when it is one of the
// list's, its club's live places take its place.
void note_offer_live(const CONTRACT_OFFER& offer);

// The offers' member of the list comparators (platform/list_order.h):
// offer_round, highest first for flag 0 and lowest first otherwise; equal
// rounds give 0.
int compare_offers_by_round(const void* a, const void* b, void* flag);
