#pragma once
// A club's minor league offer to a player, made by hand from the player menu.

#include <cstdint>

class PLAYER;

// An offer of the kind (OFFER_KIND_FREE_AGENT for a contract,
// OFFER_KIND_EXTENSION for an extension) from the club to the player, on
// fresh terms. One built on the club's latest answered offer of the kind
// goes in as the club's open offer; otherwise a new offer joins the
// database's and the player's lists. False when there is no club or the
// kind is neither, or when no offer could be made.
bool offer_minor_league_terms(PLAYER& player, int32_t kind, int32_t team_id);
