#pragma once
// A club's own offers of one kind in front of a player, found in one walk
// over his list: a club about to make him an offer asks whether one of its
// offers is open, which of them he answered and which is its draft, a
// club's market pass whether he turned the club away, and each question
// alone walks every offer he holds.

#include <cstdint>

class CONTRACT_OFFER;
class PLAYER;

struct CLUB_OFFERS {
    bool open = false;                   // PLAYER::has_open_offer_from_team
    CONTRACT_OFFER* answered = nullptr;  // PLAYER::find_answered_offer
    CONTRACT_OFFER* draft = nullptr;     // what PLAYER::find_or_create_offer finds; null where it would create one
    // He answered an offer of the club, of any kind, "not interested":
    // PLAYER::offer_marks_of_team's SAID_NOT_INTERESTED.
    bool said_not_interested = false;
};

// The three answers for the club's offers of the kind, as his list stands.
CLUB_OFFERS club_offers_of(const PLAYER& player, int32_t kind, int32_t team_id);
