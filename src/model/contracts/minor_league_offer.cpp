/*
 * Puts a club's offer with cleared terms before a player. His answered offer of that kind decides
 * the route: its contents are copied into an offer that is then submitted, while without one a new
 * object joins the database's and the player's lists.
 */
#include "model/contracts/minor_league_offer.h"

#include <new>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/player/player.h"

bool offer_minor_league_terms(PLAYER& player, int32_t kind, int32_t team_id)
{
    if (team_id <= 0 || (kind != OFFER_KIND_FREE_AGENT && kind != OFFER_KIND_EXTENSION))
        return false;
    const CONTRACT_OFFER* answered = player.find_answered_offer(kind, team_id);
    CONTRACT_OFFER* offer = nullptr;
    if (answered) {
        bool created = false;
        offer = player.find_or_create_offer(kind, team_id, &created);
        if (!offer)
            return false;
        offer->copy(*answered);
    } else {
        offer = new (std::nothrow) CONTRACT_OFFER();
        if (!offer)
            return false;
    }
    offer->clear();
    offer->prepare(kind, team_id, player.id, false);
    offer->active = 1;
    offer->answered = 0;
    if (answered) {
        player.submit_offer(offer);
    } else {
        // Both lists get this same object, so it must not be freed here.
        DATABASE::add_contract_offer(offer);
        player.contract_offers.add(offer);
    }
    return true;
}
