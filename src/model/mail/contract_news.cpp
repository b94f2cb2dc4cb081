// Incomplete: the contract news and the player's comments come with the
// contract and signing messages; until then nothing is written.

#include "model/mail/contract_news.h"

void compose_contract_news(const CONTRACT_OFFER* /*offer*/, PLAYER* /*player*/, TEAM* /*team*/, LEAGUE* /*league*/,
                           int /*comment*/)
{
}
