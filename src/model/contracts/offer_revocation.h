#pragma once
// A club's open offers: the one a player's talks list for the club, and
// the club taking them back (the player's are marked as revoked, he takes
// it badly; the staff offers are deleted).

#include <cstdint>

#include "model/codes.h"

class CALENDAR_DATE;
class COACH;
class CONTRACT_OFFER;
class PLAYER;

// The player's answer to an offer that was taken back.
constexpr int16_t OFFER_RESPONSE_REVOKED = RESPONSE_WITHDRAWN;

// Every active offer of the club to the player gets the answer "revoked",
// answered and dated today; one that was his best offer is that no more.
// The number revoked.
int32_t revoke_player_offers(PLAYER& player, int32_t team_id, const CALENDAR_DATE& today);
// Every staff offer the club made to the coach is deleted. The number.
int32_t revoke_staff_offers(COACH& coach, int32_t team_id);

// The club's open offer to the player the pending offers show: the newest
// of his list that is in front of him (active, not dead) and not taken
// back. Null when there is none or without a club.
CONTRACT_OFFER* newest_open_offer(const PLAYER& player, int32_t team_id);
// Whether the player favours the club's side: his best offer is this one,
// or his best offer (by its id) is the club's.
bool favours_club_offer(const PLAYER& player, const CONTRACT_OFFER& offer, int32_t team_id);
