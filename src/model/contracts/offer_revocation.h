#pragma once
// A club takes back its open offers: the player's are marked as revoked
// (he takes it badly), the staff offers are deleted.

#include <cstdint>

class CALENDAR_DATE;
class COACH;
class PLAYER;

// The player's answer to an offer that was taken back.
constexpr int16_t OFFER_RESPONSE_REVOKED = 8;

// Every active offer of the club to the player gets the answer "revoked",
// answered and dated today; one that was his best offer is that no more.
// The number revoked.
int32_t revoke_player_offers(PLAYER& player, int32_t team_id, const CALENDAR_DATE& today);
// Every staff offer the club made to the coach is deleted. The number.
int32_t revoke_staff_offers(COACH& coach, int32_t team_id);
