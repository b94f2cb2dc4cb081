// The factor tables and offers the computer's general managers
// use on the free-agent and international markets.

#include "model/team/market_offers.h"

#include <algorithm>
#include <climits>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int64_t ALWAYS_TEMPLATE_ABOVE = 20'000'000;

}  // namespace

double factor_by_money(const MONEY_BAND* rows, int64_t money)
{
    // Only a negative amount ends the loop, so a table without such a row would be read past its
    // end. The comparison is strict: with rows at 30,000,000 and 20,000,000, money of exactly
    // 30,000,000 takes the second row's factor.
    for (;; ++rows)
        if (rows->above < 0 || money > rows->above)
            return rows->factor;
}

int32_t scaled_signing_bonus(int32_t bonus, double b)
{
    // Clamped before it becomes an int32_t: 2,000,000,000 times 1.5 is 3,000,000,000, which would
    // not fit and is cut to 2,147,483,647. A negative product becomes 0.
    const double scaled = std::clamp(double(bonus) * b, 0.0, double(INT32_MAX));
    return round_up_money_amount(round_to_int(scaled), true);
}

void take_offer_terms(CONTRACT_OFFER* offer, const PLAYER_CONTRACT& terms, int32_t team_id, int32_t player_id)
{
    // Preparing wipes the terms: the prepared ids, league and season are
    // kept and the terms laid over them.
    offer->prepare(OFFER_KIND_FREE_AGENT, team_id, player_id, false);
    const PLAYER_CONTRACT prepared = *offer;
    // The cast assigns the PLAYER_CONTRACT part alone; what CONTRACT_OFFER adds to it stays as
    // prepare left it.
    static_cast<PLAYER_CONTRACT&>(*offer) = terms;
    offer->contract_team_id = prepared.contract_team_id;
    offer->player_id = prepared.player_id;
    offer->contract_league_id = prepared.contract_league_id;
    offer->season_year = prepared.season_year;
    offer->current_year = 0;
}

CONTRACT_OFFER* offer_from_template(PLAYER* player, int32_t team_id, CONTRACT_OFFER* model)
{
    // Copied first, because for the team's own offer model and offer are one object, and preparing
    // it would wipe the terms still to be laid over it.
    const PLAYER_CONTRACT terms = *model;
    CONTRACT_OFFER* offer = model;
    if (model->contract_team_id != team_id)
        offer = player->find_or_create_offer(OFFER_KIND_FREE_AGENT, team_id, nullptr);
    offer->answered = 0;
    offer->active = 0;
    take_offer_terms(offer, terms, team_id, player->id);
    return offer;
}

CONTRACT_OFFER* choose_offer_template(const TEAM& team, PLAYER* player, int64_t money)
{
    CONTRACT_OFFER* best = best_offer_of(*player);
    // The draw comes last, so a random number is used only when there is a best offer and neither
    // money nor focus has settled the choice. Another order would shift the later draws.
    if (best && (money > ALWAYS_TEMPLATE_ABOVE || team.team_focus == FOCUS_REBUILDING || rand_1_to_n(3) == 1))
        return best;
    return player->find_answered_offer(OFFER_KIND_FREE_AGENT, team.team_id);
}

void demanded_offer_terms(PLAYER* player, int32_t team_id, CONTRACT_OFFER* terms)
{
    player->get_demanded_offer(terms, team_id, OFFER_KIND_FREE_AGENT, false, false);
    terms->offer_round = 1;
}
