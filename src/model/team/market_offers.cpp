// The money room, factor tables and offers the computer's general managers
// use on the free-agent and international markets.

#include "model/team/market_offers.h"

#include <algorithm>
#include <climits>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int64_t ALWAYS_TEMPLATE_ABOVE = 20'000'000;
constexpr uint8_t FOCUS_REBUILDING = 2;

}  // namespace

int64_t market_money_room(const TEAM& team)
{
    int64_t money = int64_t(team.compute_free_budget(nullptr, true)) + team.finances.cash;
    money = std::max<int64_t>(money, 0);
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    if (league && league->rules_salary_cap > 0) {
        const int64_t cap_room = int64_t(league->rules_salary_cap) - team.compute_player_payroll(true);
        money = std::min(money, std::max<int64_t>(cap_room, 0));
    }
    return money;
}

double factor_by_money(const MONEY_BAND* rows, int64_t money)
{
    for (;; ++rows)
        if (rows->above < 0 || money > rows->above)
            return rows->factor;
}

bool plays_in_current_playoff_series(const TEAM& team)
{
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    return league && league->league_state == LEAGUE_STATE_PLAYOFFS && league->team_in_playoffs(team.team_id);
}

CONTRACT_OFFER* best_offer_of(const PLAYER& player)
{
    CONTRACT_OFFER* offer = player.best_contract_offer_id ? DATABASE::get_contract_offer(player.best_contract_offer_id)
                                                          : nullptr;
    return offer && !offer->withdrawn ? offer : nullptr;
}

int32_t scaled_signing_bonus(int32_t bonus, double b)
{
    const double scaled = std::clamp(double(bonus) * b, 0.0, double(INT32_MAX));
    return round_up_money_amount(round_to_int(scaled), true);
}

void take_offer_terms(CONTRACT_OFFER* offer, const PLAYER_CONTRACT& terms, int32_t team_id, int32_t player_id)
{
    // Preparing wipes the terms: the prepared ids, league and season are
    // kept and the terms laid over them.
    offer->prepare(OFFER_KIND_FREE_AGENT, team_id, player_id, false);
    const PLAYER_CONTRACT prepared = *offer;
    static_cast<PLAYER_CONTRACT&>(*offer) = terms;
    offer->contract_team_id = prepared.contract_team_id;
    offer->player_id = prepared.player_id;
    offer->contract_league_id = prepared.contract_league_id;
    offer->season_year = prepared.season_year;
    offer->current_year = 0;
}

CONTRACT_OFFER* offer_from_template(PLAYER* player, int32_t team_id, CONTRACT_OFFER* model)
{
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
    if (best && (money > ALWAYS_TEMPLATE_ABOVE || team.team_focus == FOCUS_REBUILDING || rand_1_to_n(3) == 1))
        return best;
    return player->find_answered_offer(OFFER_KIND_FREE_AGENT, team.team_id);
}

void demanded_offer_terms(PLAYER* player, int32_t team_id, CONTRACT_OFFER* terms)
{
    player->get_demanded_offer(terms, team_id, OFFER_KIND_FREE_AGENT, false, false);
    terms->offer_round = 1;
}
