#pragma once
// A contract that a team has put in front of a player, with the state of the
// talks. The database's offer list owns every offer (stored in offers.dat);
// a player's list of the offers in front of him only points into it.

#include <cstdint>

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

// Which offers of the database's list are each club's, as a mark per club
// that moves with every change of it: an offer of the club put in the list
// or put out of its slot there, an offer of the list addressed anew to or
// from the club, the list loaded, cleared or its ids remapped. What is kept
// of where a club's offers stand in the list stands while the club's mark
// does. Offers outside the list (drafts being worked out, copies) move no
// mark.
uint64_t club_offers_mark(int32_t team_id);
void mark_club_offers(int32_t team_id);
void mark_every_club_offers();
// Addresses the offer to the club; the clubs' marks move when it is one of
// the list's and its club changes.
void readdress_offer(CONTRACT_OFFER& offer, int32_t team_id);

// The offers' member of the list comparators (platform/list_order.h):
// offer_round, highest first for flag 0 and lowest first otherwise; equal
// rounds give 0.
int compare_offers_by_round(const void* a, const void* b, void* flag);
