// A player's side of contract-extension and signing talks.

#include "model/player/player.h"

// Incomplete: the daily extension and signing talks come with the contract
// negotiation rules; until then no talks move and no contract changes.
void PLAYER::negotiate_extension(int32_t /*team_id*/) {}
