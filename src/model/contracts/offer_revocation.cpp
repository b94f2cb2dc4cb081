/*
 * Takes back a club's offers and finds the one still in play. A player's offer stays in his list
 * with the revoked answer written into it, which is how newest_open_offer knows to pass over it,
 * while a coach's offer is removed and deleted. Team 0 means no club, so nothing is revoked or
 * found for it.
 */
#include "model/contracts/offer_revocation.h"

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "platform/calendar_date.h"

int32_t revoke_player_offers(PLAYER& player, int32_t team_id, const CALENDAR_DATE& today)
{
    if (team_id == 0)
        return 0;
    int32_t revoked = 0;
    for (int32_t i = 0; i < player.contract_offers.count; ++i) {
        auto* offer = static_cast<CONTRACT_OFFER*>(player.contract_offers.get(i));
        if (!offer || offer->withdrawn || !offer->active || offer->contract_team_id != team_id)
            continue;
        offer->response = OFFER_RESPONSE_REVOKED;
        offer->answered = 1;
        offer->offer_date = today;
        // 0 also stands for having no best offer, so an offer without an id must not match it.
        if (offer->offer_id != 0 && int32_t(player.best_contract_offer_id) == offer->offer_id)
            player.best_contract_offer_id = 0;
        ++revoked;
    }
    return revoked;
}

int32_t revoke_staff_offers(COACH& coach, int32_t team_id)
{
    if (team_id == 0)
        return 0;
    int32_t revoked = 0;
    // Going backwards keeps the remaining indexes valid when an item is removed.
    for (int32_t i = coach.offer_list.count - 1; i >= 0; --i) {
        auto* offer = static_cast<COACH_CONTRACT*>(coach.offer_list.get(i));
        if (!offer || offer->offering_team_id != team_id)
            continue;
        // The list deletes its items only when it was given a deleter.
        if (!coach.offer_list.delete_callback)
            delete offer;
        coach.offer_list.remove_at(i);
        ++revoked;
    }
    return revoked;
}

CONTRACT_OFFER* newest_open_offer(const PLAYER& player, int32_t team_id)
{
    if (team_id == 0)
        return nullptr;
    // The search starts at the end, where the latest additions are. A revoked offer is still
    // active and not withdrawn, so its response has to be tested too.
    for (int32_t i = player.contract_offers.count - 1; i >= 0; --i) {
        auto* offer = static_cast<CONTRACT_OFFER*>(player.contract_offers.get(i));
        if (offer && offer->contract_team_id == team_id && offer->active && !offer->withdrawn &&
            offer->response != OFFER_RESPONSE_REVOKED)
            return offer;
    }
    return nullptr;
}

bool favours_club_offer(const PLAYER& player, const CONTRACT_OFFER& offer, int32_t team_id)
{
    const int32_t best_id = player.best_contract_offer_id;
    if (best_id == 0)
        return false;
    if (offer.offer_id == best_id)
        return true;
    // The best offer may be a different one from the same club, so its club is looked up by id; an
    // id that finds nothing favours nobody.
    const CONTRACT_OFFER* best = DATABASE::get_contract_offer(best_id);
    return best && team_id != 0 && best->contract_team_id == team_id;
}
