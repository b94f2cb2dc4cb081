// The computer's signing of minor-league depth: the ideal roster of the
// players below the major-league roster and the young free agents who
// would take a minor-league deal, judged by talent; the free agents who
// make it are signed at once or get an offer.

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/contract_demands.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/season/foreigner_check.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/market_offers.h"
#include "model/team/team.h"
#include "model/transactions/roster_id_set.h"
#include "model/transactions/team_transactions.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t DEPTH_AGE_LIMIT = 27;     // younger than this
constexpr int32_t DEPTH_INJURY_LIMIT = 30;  // fewer injury days left than this
constexpr int32_t WILLINGNESS_DRAWS = 500;
constexpr int32_t SIGNS_AT_ONCE = 2;        // the minor-league deal he takes from the team at once
constexpr int32_t HISTORY_GENERAL = 0;

constexpr MONEY_BAND TEMPLATE_BANDS[] = {
    {70'000'000, 1.5}, {50'000'000, 1.35}, {40'000'000, 1.25}, {30'000'000, 1.15},
    {20'000'000, 1.1}, {10'000'000, 1.05}, {-1, 1.02},
};
constexpr MONEY_BAND DEMAND_BANDS[] = {
    {70'000'000, 1.2}, {55'000'000, 1.15}, {45'000'000, 1.1}, {35'000'000, 1.07}, {25'000'000, 1.05}, {-1, 1.0},
};

// The league's average talent at a free agent's position code, the entry
// position_table_value gives, laid out for the walk: it asks it of three
// free agents in four for every club every day, so each position (of a
// position player) and each role (of a pitcher) has its entry at hand.
class TALENT_BARS {
public:
    // Filled by ranges: a walk of a small market reads fewer entries than
    // the tables hold.
    explicit TALENT_BARS(const int16_t (&table)[LEAGUE_POSITION_CLASSES])
    {
        std::copy(std::begin(table), std::end(table), by_position);
        std::fill(by_position + LEAGUE_POSITION_CLASSES, std::end(by_position), int16_t(0));
        std::fill(by_role, by_role + 12, table[11]);
        by_role[12] = table[12];
        std::fill(by_role + 13, std::end(by_role), table[13]);
    }
    int32_t of(const PLAYER& p) const { return p.position == 1 ? by_role[p.role] : by_position[p.position]; }

private:
    static_assert(LEAGUE_POSITION_CLASSES > 13, "the pitchers' roles have their entries");
    static_assert(sizeof(PLAYER::position) == 1 && sizeof(PLAYER::role) == 1, "a byte's every value has its entry");
    int16_t by_position[256];
    int16_t by_role[256];
};

// Whether a free agent passes the tests of the depth walk that ask nothing
// of the club: plain reads, cheapest and most selective first. The age and
// the talent bar leave out four in five of the market.
bool passes_plain_tests(const TALENT_BARS& bars, const PLAYER* p)
{
    return p && p->free_agent && p->age < DEPTH_AGE_LIMIT && p->values.talent_value >= bars.of(*p) &&
           p->injury_left < DEPTH_INJURY_LIMIT && !p->international_free_agent;
}

// What the organisation's depth walk knows of the club for the whole
// market.
struct DEPTH_WALK {
    const LEAGUE& league;
    const FOREIGNER_CHECK& foreigner_rules;
    const MINOR_DEAL_CLUB& deal_club;
    const DEPTH_DEAL_QUESTION& deal_question;
    std::vector<PLAYER*>& pool;
};

// A free agent who passed the plain tests joins the pool when the club may
// take him and he would take its minor-league deal, his best position found
// and his own values taken as the scouted ones. Out of the walk's loop: one
// free agent in five gets here.
[[gnu::noinline]] void consider(const DEPTH_WALK& walk, PLAYER* p)
{
    if (!walk.foreigner_rules.allows(p->id, true, false))
        return;
    const int32_t deal = p->minor_league_deal_type(walk.deal_club);
    if (deal != SIGNS_AT_ONCE && walk.deal_question.demands_major_league_deal(*p, deal))
        return;
    p->find_best_position(false);
    p->scouted_values = p->values;
    p->was_on_active = 0;
    walk.pool.push_back(p);
}

// The walk of the league's market, in its order. A loop of plain reads of
// its own: the walk reads most of the market for every club every day.
[[gnu::noinline]] void walk_market(const DEPTH_WALK& walk)
{
    const TALENT_BARS bars(walk.league.position_value_avg);
    const PTRARRAY& market = walk.league.free_agent_players;
    for (int32_t i = 0; i < market.count; ++i) {
        prefetch_market_reads(market, i, MARKET_READS::ALL);
        auto* p = static_cast<PLAYER*>(market.data[i]);
        if (passes_plain_tests(bars, p))
            consider(walk, p);
    }
}

// Signed on the spot to a one-year minor-league contract, with the
// transaction and history lines. False when no list of the organisation
// took him.
bool sign_at_once(TEAM& team, PLAYER* p)
{
    if (!team.sign_player(p))
        return false;
    p->contract.is_major = 0;
    p->contract.years = 1;
    team.add_transaction_line((std::string("Signed free agent ") + player_position_text(*p) + " " + p->get_html_link() +
                               " to a minor league contract.")
                                  .c_str(),
                              false, true);
    p->add_history_line((std::string("Signed a 1-year minor league contract with the ") + team.get_html_link(true) +
                         " organization.")
                            .c_str(),
                        HISTORY_GENERAL);
    return true;
}

// One day in four the team bids for a free agent who asks a minor-league
// deal of it: from a template offer when there is one, else from his
// demand. Nothing changes unless the owner approves the bid.
void bid_for_depth(TEAM& team, const LEAGUE& league, PLAYER* p)
{
    if (rand_1_to_n(4) != 1)
        return;
    const int64_t money = money_for_free_agents(team, league);
    CONTRACT_OFFER* model = choose_offer_template(team, p, money);
    CONTRACT_OFFER terms;
    if (model) {
        take_offer_terms(&terms, *model, team.team_id, p->id);
        terms.is_major = 0;
        terms.signing_bonus = scaled_signing_bonus(terms.signing_bonus, factor_by_money(TEMPLATE_BANDS, money));
    } else {
        if (p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
            return;
        demanded_offer_terms(p, team.team_id, &terms);
        terms.signing_bonus = scaled_signing_bonus(terms.signing_bonus, factor_by_money(DEMAND_BANDS, money));
    }
    if (!team.owner_approves_offer(&terms))
        return;
    CONTRACT_OFFER* offer = nullptr;
    if (model) {
        offer = offer_from_template(p, team.team_id, model);
        offer->is_major = 0;
        offer->signing_bonus = terms.signing_bonus;
    } else {
        offer = p->find_or_create_offer(OFFER_KIND_FREE_AGENT, team.team_id, nullptr);
        offer->copy(terms);
    }
    p->submit_offer(offer);
}

// A free agent who takes the team's minor-league deal but holds other
// offers gets the team's minimum one: a year at the league's minimum.
void offer_minimum_deal(TEAM& team, PLAYER* p)
{
    if (p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
        return;
    CONTRACT_OFFER* offer = p->find_or_create_offer(OFFER_KIND_FREE_AGENT, team.team_id, nullptr);
    offer->prepare(OFFER_KIND_FREE_AGENT, team.team_id, p->id, true);
    offer->is_major = 0;
    p->submit_offer(offer);
}

}  // namespace

bool TEAM::ai_sign_minor_league_free_agents()
{
    // The pool and the selection are reused from call to call; every call
    // starts and ends with both empty.
    static std::vector<PLAYER*> pool;
    static std::vector<PLAYER*> selection;
    struct EMPTIED_AT_END {
        ~EMPTIED_AT_END()
        {
            pool.clear();
            selection.clear();
        }
    } emptied;
    pool.clear();
    selection.clear();
    if (parent_team_id != 0 || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || plays_in_current_playoff_series(*this, *league))
        return false;

    // The daily step collects the league's free agents before its passes.
    // Nobody is signed or moved until the market is walked: the club's
    // foreigners are counted, and its side of the deal question worked out,
    // once for all of it. Signings change neither the club's league nor its
    // parent: the club the minor-league deal is judged for is looked up once
    // for the walk and the signings after it.
    const FOREIGNER_CHECK foreigner_rules(*league, team_id);
    const DEPTH_DEAL_QUESTION deal_question(team_id);
    const MINOR_DEAL_CLUB deal_club = minor_deal_club(team_id, true);
    walk_market(DEPTH_WALK{*league, foreigner_rules, deal_club, deal_question, pool});
    if (pool.empty())
        return false;

    build_organization_list();
    update_scouted_values_for_players(team_viewer_id(*this), &player_list, this);
    ROSTER_ID_SET active;
    active.gather(rosters[ROSTER_ACTIVE]);
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || active.contains(p->id) || p->injury_dl_left != 0)
            continue;
        p->find_best_position(false);
        p->was_on_active = 0;
        pool.push_back(p);
    }

    IDEAL_ROSTER_OPTIONS by_talent;
    by_talent.orders = talent_roster_orders();
    build_ideal_roster(pool, *this, *league, uses_dh(), &selection, by_talent);

    bool signed_any = false;
    for (PLAYER* p : selection) {
        if (!p->free_agent)
            continue;
        const int32_t willingness = rand_1_to_n(WILLINGNESS_DRAWS);
        if (p->calc_team_preference(team_id, false) < willingness)
            continue;
        if (p->minor_league_deal_type(deal_club) != SIGNS_AT_ONCE) {
            if (!demands_major_league_deal(*p, team_id))
                bid_for_depth(*this, *league, p);
        } else if (!best_offer_of(*p)) {
            signed_any = sign_at_once(*this, p) || signed_any;
        } else {
            offer_minimum_deal(*this, p);
        }
    }
    return signed_any;
}
