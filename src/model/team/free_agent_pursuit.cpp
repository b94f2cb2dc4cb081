// The pieces the computer's free-agent signings share.

#include "model/team/free_agent_pursuit.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/best_offer_id.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "platform/number_texts.h"

namespace {

// The league's record type of a signing.
constexpr uint8_t LEAGUE_TRANSACTION_SIGNING = 0;

}  // namespace

// Caps the money twice: a budget of 5 million with cash of -8 million gives 0, and 10 million
// under a cap of 100 million with a payroll of 97 million gives 3 million. A cap of 0 or less sets
// no limit.
int64_t money_for_free_agents(const TEAM& team, const LEAGUE& own_league)
{
    // The budget and the payroll are sums of one moment.
    PAYROLL_MOMENT moment(team);
    // Widened first, so that the addition is made in 64 bits.
    int64_t money = int64_t(moment.free_budget()) + team.finances.cash;
    money = std::max<int64_t>(money, 0);
    if (own_league.rules_salary_cap > 0) {
        const int64_t room = int64_t(own_league.rules_salary_cap) - moment.player_payroll();
        money = std::min(money, std::max<int64_t>(room, 0));
    }
    return money;
}

CONTRACT_OFFER* own_free_agent_offer(PLAYER* player, int32_t team_id)
{
    return player->find_or_create_offer(OFFER_KIND_FREE_AGENT, team_id, nullptr);
}

bool plays_in_current_playoff_series(const TEAM& team, const LEAGUE& own_league)
{
    return own_league.league_state == LEAGUE_STATE_PLAYOFFS && own_league.team_in_playoffs(team.team_id);
}

CONTRACT_OFFER* best_offer_of(const PLAYER& player)
{
    // An id of 0 stands for no offer and is not looked up.
    CONTRACT_OFFER* offer = player.best_contract_offer_id ? DATABASE::get_contract_offer(player.best_contract_offer_id)
                                                          : nullptr;
    return offer && !offer->withdrawn ? offer : nullptr;
}

bool best_offer_is_teams_binding_offer(const PLAYER& player, int32_t team_id)
{
    const CONTRACT_OFFER* best = best_offer_of(player);
    return best && best->contract_team_id == team_id && !best->is_inquiry;
}

bool in_talks_through_offers(const PLAYER& player, int32_t team_id)
{
    // The first test also finds an open offer of the team that is not his best one.
    return player.has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team_id) ||
           best_offer_is_teams_binding_offer(player, team_id);
}

// Once open is set, binding may hold only the places read so far, so callers must test open first.
void CLUB_TALKS_OFFERS::read(const PTRARRAY& offers, const std::vector<int32_t>& places, int32_t team_id)
{
    open = false;
    binding.clear();
    bool rising = true;
    for (int32_t place : places) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(place));
        if (!offer || offer->contract_team_id != team_id)
            continue;
        if (offer->offer_kind == OFFER_KIND_FREE_AGENT && !offer->answered && offer->active) {
            open = true;
            return;
        }
        // The kind is not asked here: a live offer of the club of whatever kind counts as binding.
        if (!offer->withdrawn && !offer->is_inquiry) {
            // A repeated place also ends the rising run: 3, 7, 7 is sorted and cut to 3, 7 below.
            rising = rising && (binding.empty() || uint32_t(place) > binding.back());
            binding.push_back(uint32_t(place));
        }
    }
    // The places mostly come rising: sorted only when they do not.
    if (!rising) {
        std::sort(binding.begin(), binding.end());
        // unique drops only equal neighbours, so the sort has to come first.
        binding.erase(std::unique(binding.begin(), binding.end()), binding.end());
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// A compile-time constant, as it serves as a template argument below.
constexpr size_t BEST_OFFER_ID_AT = offsetof(PLAYER, best_contract_offer_id);
#pragma GCC diagnostic pop

void prefetch_best_offer_id(const void* player)
{
    if (player)
        prefetch_record_lines<BEST_OFFER_ID_AT, BEST_OFFER_ID_AT + sizeof(int32_t)>(static_cast<const char*>(player));
}

bool MARKET_BEST_OFFERS::stands(uint64_t read_under) const
{
    // made_ keeps a fresh reading, whose counts are still 0, from matching counts of 0.
    return made_ && changes_ == BEST_OFFER_ID::changes() && read_under_ == read_under;
}

void MARKET_BEST_OFFERS::make(const PTRARRAY& list, uint64_t read_under)
{
    const int32_t n = std::max(list.count, 0);
    by_place_.clear();
    constexpr int32_t AHEAD = market_walk_ahead(MARKET_READS::UP_TO_OFFERS);
    for (int32_t i = 0; i < n; ++i) {
        if (i + AHEAD < n)
            prefetch_best_offer_id(list.data[i + AHEAD]);
        // The offer's place fills the high half and the list place the low half: best offer id 6
        // at list place 2 gives 5 << 32 | 2. Sorting thus groups the entries by offer.
        if (const auto* p = static_cast<const PLAYER*>(list.data[i]); p && p->best_contract_offer_id != 0)
            by_place_.push_back(uint64_t(uint32_t(p->best_contract_offer_id) - 1) << 32 | uint32_t(i));
    }
    std::sort(by_place_.begin(), by_place_.end());
    changes_ = BEST_OFFER_ID::changes();
    read_under_ = read_under;
    made_ = true;
}

void MARKET_BEST_OFFERS::talks_places(const std::vector<uint32_t>& binding, std::vector<uint32_t>& list_places) const
{
    list_places.clear();
    for (uint32_t place : binding) {
        // With a low half of 0 the search lands on the first entry of that offer's place, whatever
        // its list place.
        auto it = std::lower_bound(by_place_.begin(), by_place_.end(), uint64_t(place) << 32);
        for (; it != by_place_.end() && uint32_t(*it >> 32) == place; ++it)
            list_places.push_back(uint32_t(*it));
    }
    // The places were gathered offer by offer, so list order is restored here. A player listed
    // twice stays in twice.
    std::sort(list_places.begin(), list_places.end());
}

void address_offer_to(CONTRACT_OFFER* offer, int32_t team_id, int32_t player_id)
{
    if (!offer)
        return;
    CONTRACT_OFFER prepared;
    // Prepared on a scratch offer, so that the terms of the real one are not touched.
    prepared.prepare(OFFER_KIND_FREE_AGENT, team_id, player_id, false);
    offer->offer_kind = prepared.offer_kind;
    readdress_offer(*offer, prepared.contract_team_id);
    offer->player_id = prepared.player_id;
    offer->offer_date = prepared.offer_date;
    // Without a league found, the offer keeps the league and season it had.
    if (prepared.contract_league_id != 0) {
        offer->contract_league_id = prepared.contract_league_id;
        offer->season_year = prepared.season_year;
    }
    offer->is_inquiry = 0;
    offer->answered = 0;
    // A template's copied state must not survive: while active is 0, CLUB_TALKS_OFFERS::read does
    // not take the offer as open.
    offer->active = 0;
    offer->withdrawn = 0;
    offer->response = 0;
    offer->response_gap = 0;
    offer->response_reason = 0;
}

bool sign_free_agent_at_once(TEAM* team, TEAM* organization, PLAYER* player, bool is_major)
{
    if (!team || !player || !player->free_agent)
        return false;
    if (!organization)
        organization = team;
    // Asked before anything is recorded, so a refusal leaves no contract terms or news lines from
    // here.
    if (!team->sign_player(player))
        return false;
    player->contract.is_major = is_major ? 1 : 0;
    player->contract.years = 1;
    const std::string line =
        std::string("Signed ") + player_position_text(*player) + " " + player->get_html_link() + ".";
    const bool affiliate = team->parent_team_id != 0;
    team->add_transaction_line(line.c_str(), affiliate, true);
    // When the team stands for its own organization, a second line would repeat the news in the
    // same log.
    if (affiliate && organization != team)
        organization->add_transaction_line(line.c_str(), false, true);
    player->add_history_line(
        (std::string("Signed with the ") + organization->get_html_link(true) + " organization.").c_str(),
        HISTORY_GENERAL);
    DATABASE* database = current_database;
    // Without a database or league only this record is skipped; the signing still counts.
    if (LEAGUE* league = database ? database->get_league(team->league_id) : nullptr)
        add_league_transaction(league, player->id, team->team_id, LEAGUE_TRANSACTION_SIGNING, 0, "");
    return true;
}
