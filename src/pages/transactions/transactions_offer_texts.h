#pragma once
// The texts of the Pending Offers tabs: how the player or the staff member
// took the user's offer, and a minor league offer's terms.

#include <cstdint>
#include <string>

class CONTRACT_OFFER;
class COACH_CONTRACT;

// The Reaction cell of a player offer: "Pending" before he answered,
// "Favors Offer" when he favours the club's side, else his answer's text
// ("-" for an answer that has none).
const char* player_offer_reaction_text(const CONTRACT_OFFER& offer, bool favoured);
// The Reaction cell of a staff offer: "Pending" before he considered it,
// "Favors Offer" for his best offer, else liked, wants more money or broke
// off.
const char* staff_offer_reaction_text(const COACH_CONTRACT& offer, bool favoured);
// "Minor League Contract", with ", <bonus> Signing Bonus" when there is a
// bonus.
std::string minor_league_offer_text(int32_t signing_bonus);
