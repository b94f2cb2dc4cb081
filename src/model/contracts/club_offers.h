#pragma once
// A club's own offers of one kind in front of a player, found in one walk
// over his list: a club about to make him an offer asks whether one of its
// offers is open, which of them he answered and which is its draft, a
// club's market pass whether he turned the club away, and each question
// alone walks every offer he holds.

#include <cstdint>
#include <vector>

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

// Which players an offer of one club open of a kind, or one they answered
// "not interested", names: read from the club's places in the database's
// list, for a pass that asks those two answers of club_offers_of for many
// players while no list of offers moves. An offer in a player's list is one
// of the database's (each is put in his list as it is put in the
// database's, and leaves the database's only withdrawn, after it left his
// list, or with every list) and names him (made for him; loading puts each
// in the list of the player it names): for a player none of them names,
// club_offers_of's open and said_not_interested are false, without a walk
// of his list. Where the club's places are not known, or such an offer
// names no player id a world has, every player is taken for named.
class CLUB_OFFER_HOLDERS {
public:
    // As the club's offers stand now; an offer made, answered or
    // readdressed after it is not seen until the next read.
    void read(int32_t team_id, int32_t kind);
    bool named(const PLAYER& player) const;

private:
    std::vector<uint32_t> named_;  // by player id: the read's serial where such an offer names him
    uint32_t serial_ = 0;
    bool sure_ = false;
};
