#pragma once
// An organisation on the players' market for the signing tests: the
// league's average values by position set, offers from any club at hand,
// and the texts the signings queue for the history and transaction files.

#include <string>

#include "model/contracts/contract_offer.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/txt_file_cache.h"

class MarketTestWorld : public OrganisationTestWorld {
protected:
    static constexpr int16_t AVERAGE = 100;

    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        for (LEAGUE* l : {league, minors}) {
            for (int16_t& v : l->position_value_avg)
                v = AVERAGE;
            for (int16_t& v : l->position_potential_avg)
                v = AVERAGE;
        }
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    // An active one-year minor-league offer of the club in front of the
    // player; with best, his best offer.
    CONTRACT_OFFER* offer_from(PLAYER* p, const TEAM* from, bool best)
    {
        auto* o = new CONTRACT_OFFER;
        o->player_id = p->id;
        o->contract_team_id = from->team_id;
        o->is_major = 0;
        o->years = 1;
        o->active = 1;
        DATABASE::add_contract_offer(o);
        p->contract_offers.add(o);
        if (best)
            p->best_contract_offer_id = o->offer_id;
        return o;
    }

    // The latest offer in front of the player.
    static const CONTRACT_OFFER* latest_offer(const PLAYER* p)
    {
        const PTRARRAY& offers = p->contract_offers;
        return offers.count ? static_cast<const CONTRACT_OFFER*>(offers.get(offers.count - 1)) : nullptr;
    }

    // The queued lines of the kind, one after the other.
    std::string lines_of(int kind) const
    {
        std::string found;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind)
                found += std::string(item.buffer, size_t(item.length)) + "\n";
        }
        return found;
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};
