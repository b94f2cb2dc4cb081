// Least version: whether a team can take on a contract; every contract is
// affordable until the owner's approval of offers is built.

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/team/team.h"

bool TEAM::can_afford_contract(const PLAYER_CONTRACT* /*contract*/) const
{
    return true;
}

bool TEAM::can_afford_offer(const CONTRACT_OFFER* /*offer*/) const
{
    return true;
}
