// The contract a player would ask of a league, as the computer's Rule 5
// choice weighs it.

#include "model/contracts/player_contract.h"
#include "model/player/player.h"

// Least version: the contract he asks by his contract status; the demand's own
// terms for this purpose come with the contract rules.
PLAYER_CONTRACT* PLAYER::make_demand_contract(int32_t for_league_id, int32_t for_player_id, PLAYER_CONTRACT* contract,
                                              bool option)
{
    (void)option;
    return get_demanded_contract(for_player_id, contract, for_league_id, false, false);
}
