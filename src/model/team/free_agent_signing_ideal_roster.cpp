// The computer general manager's signing of free agents outside the regular
// season: the ideal active roster of its own players and the whole market,
// and offers (or signings at once without finances) for the free agents who
// make it.

#include <algorithm>
#include <optional>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/season/foreigner_check.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/transactions/roster_value_adjustments.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t POSITIONS = 11;  // 1 pitcher, 2..9 the fielders, 10 designated hitter
constexpr int32_t DEFAULT_ROSTER = 25;
constexpr int32_t OUT_BEYOND_START_DAYS = 90;
constexpr int32_t PENDING_DIAGNOSIS = 1000;
constexpr int32_t MARKET_INJURY_DAYS = 30;
constexpr int32_t REBUILDING = 2;
constexpr int32_t TOO_OLD_TO_REBUILD_WITH = 34;
constexpr int32_t MINOR_DEAL_AT_ONCE = 2;
constexpr double ROSTER_BONUS = 0.12;
constexpr int64_t TEMPLATE_MONEY = 40'000'000;
constexpr double DEMAND_MULTIPLE = 2.5;
constexpr int32_t LINEUP_PLAIN = 0;
constexpr int32_t LINEUP_DH = 2;

// The raise of an offer by the money the club has: the first band above
// which it has more.
struct RAISE_BAND {
    int64_t above;
    double factor;
};
constexpr RAISE_BAND MAJOR_RAISES[] = {
    {70'000'000, 1.25}, {55'000'000, 1.15}, {45'000'000, 1.1}, {35'000'000, 1.05}, {INT64_MIN, 1.02}};
constexpr RAISE_BAND OPTION_RAISES[] = {
    {70'000'000, 1.25}, {55'000'000, 1.15}, {45'000'000, 1.1}, {INT64_MIN, 1.05}};
constexpr RAISE_BAND DEMAND_RAISES[] = {{70'000'000, 1.2},  {55'000'000, 1.15}, {45'000'000, 1.1},
                                        {35'000'000, 1.07}, {25'000'000, 1.05}, {INT64_MIN, 1.0}};

template <size_t N>
double raise_for(const RAISE_BAND (&bands)[N], int64_t money)
{
    for (const RAISE_BAND& band : bands)
        if (money > band.above)
            return band.factor;
    return 1.0;
}

// Each of the ten salaries raised by the factor, halved toward 1 for a
// first salary above the sixth salary level, and rounded up to the money
// step.
void raise_offer(CONTRACT_OFFER* offer, double factor, const LEAGUE& league)
{
    if (int64_t(offer->salary[0]) > int64_t(league.rules_player_salary[6]))
        factor = (factor + 1.0) / 2.0;
    for (int32_t& salary : offer->salary) {
        const int64_t raised = std::clamp<int64_t>(round_to_int(factor * salary), 0, INT32_MAX);
        salary = round_up_money_amount(int32_t(raised), true);
    }
}

// The bonus and the salaries of its years over its years, rounded; 0
// without years.
int32_t average_salary(const CONTRACT_OFFER& offer)
{
    const int32_t years = std::clamp<int32_t>(offer.years, 0, PLAYER_CONTRACT_MAX_YEARS);
    if (years == 0)
        return 0;
    int64_t total = offer.signing_bonus;
    for (int32_t y = 0; y < years; ++y)
        total += offer.salary[y];
    return int32_t(std::clamp<int64_t>(round_to_int(double(total) / years), INT32_MIN, INT32_MAX));
}

bool out_too_long(const PLAYER& p, int32_t days_to_start)
{
    return p.injury_is_injured && p.injury_left != PENDING_DIAGNOSIS && p.injury_left - days_to_start > OUT_BEYOND_START_DAYS;
}

struct ROSTER_MARKET {
    TEAM& team;
    LEAGUE& league;
    std::vector<PLAYER*>& pool;
    std::vector<PLAYER*>& selection;
    std::vector<PLAYER*>& talks_list;
    std::vector<PLAYER*>& market_list;
    bool designated_hitter = false;
    int32_t viewer = 0;
    int32_t days_to_start = 0;
    int32_t at_position[POSITIONS] = {};
    PLAYER* weakest[POSITIONS] = {};
    int32_t starters = 0;
    int32_t pitchers = 0;
    int32_t hitters = 0;
    PAYROLL_HOLD* money_hold = nullptr;  // while the offers are made

    static int32_t judged(const PLAYER* p)
    {
        return p->position == 1 ? p->scouted_values.pitching_value : p->scouted_values.overall_value;
    }

    void count(PLAYER* p)
    {
        const int32_t best = p->find_best_position(false);
        if (best >= 1 && best < POSITIONS)
            ++at_position[best];
        if (p->position == 1) {
            ++pitchers;
            if (p->rate_as_starting_pitcher(team.league_id, false) >= IDEAL_STARTER_GRADE)
                ++starters;
        } else {
            ++hitters;
        }
    }

    void join(PLAYER* p)
    {
        p->ideal_roster_mark = 1;
        pool.push_back(p);
        const int32_t best = p->find_best_position(false);
        if (best < 1 || best >= POSITIONS)
            return;
        if (!weakest[best] || judged(p) < judged(weakest[best]))
            weakest[best] = p;
    }

    void own_players()
    {
        team.build_roster_list();
        update_scouted_values_for_players(viewer, &team.player_list, &team);
        for (int32_t i = 0; i < team.player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(team.player_list.get(i));
            if (!p)
                continue;
            count(p);
            p->scouted_overall_before = p->scouted_values.overall_value;
            scale_market_values(
                p, contract_cost_adjustment(&league, p) + ROSTER_BONUS + team_focus_adjustment(&team, p));
            if (!out_too_long(*p, days_to_start))
                join(p);
        }
    }

    bool may_play_here(const PLAYER& p) const { return p.position != 10 || designated_hitter; }

    // In talks with the club and fit to play for it by the start of the
    // season: he joins the pool with the club's own scouting.
    bool joins_from_talks(const PLAYER& p, const FOREIGNER_CHECK& foreigner_rules) const
    {
        if (!p.free_agent || !may_play_here(p) ||
            (p.injury_is_injured && p.injury_left - days_to_start >= OUT_BEYOND_START_DAYS) ||
            !in_talks_with_team(p, team.team_id) || !foreigner_rules.allows(p.id, false, false))
            return false;
        return p.age < TOO_OLD_TO_REBUILD_WITH || team.team_focus != REBUILDING;
    }

    // Allowed here and not refusing the club.
    bool may_judge(PLAYER& p, const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league) const
    {
        return foreigner_rules.allows(p.id, false, false) && !p.refuses_team(team.team_id, refusal_league);
    }

    // One walk over the market sorts it for the two steps that follow: the
    // free agents in talks with the club (in list order, a free agent
    // listed twice twice) wait in talks_list, those the club may judge from
    // the market in market_list. Every question it asks only reads, and
    // what the talks then change (those free agents' scouted values and
    // marks, a mended position) is nothing these answers read; a free agent
    // in talks is never one of the market's, so the mark the market's test
    // reads is already the one it would read after the talks.
    void sort_market(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        for (int32_t i = 0; i < league.free_agent_players.count; ++i) {
            prefetch_market_reads(league.free_agent_players, i, MARKET_READS::ALL);
            auto* p = static_cast<PLAYER*>(league.free_agent_players.get(i));
            if (!p)
                continue;
            if (joins_from_talks(*p, foreigner_rules))
                talks_list.push_back(p);
            else if (!p->ideal_roster_mark && p->free_agent && p->injury_left < MARKET_INJURY_DAYS &&
                     may_judge(*p, foreigner_rules, refusal_league))
                market_list.push_back(p);
        }
    }

    void free_agents_in_talks()
    {
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        for (PLAYER* p : talks_list) {
            count(p);
            update_scouted_values_for_player(viewer, p, main);
            p->scouted_overall_before = p->scouted_values.overall_value;
            scale_market_values(p, ROSTER_BONUS + team_focus_adjustment(&team, p));
            join(p);
        }
    }

    // The roster is thin or has a hole: the market helps whoever is on it.
    bool roster_needs_help() const
    {
        const int32_t size = league.rules_active_roster_limit > 0 ? league.rules_active_roster_limit : DEFAULT_ROSTER;
        if (pitchers < size / 2 - 4 || hitters < size / 2 - 3 || int32_t(pool.size()) <= size - 3)
            return true;
        if (at_position[2] < 2 || starters < 3)
            return true;
        for (int32_t position = 3; position <= 9; ++position)
            if (at_position[position] == 0)
                return true;
        return false;
    }

    // He joins the pool from the market; in a minor league only when he
    // takes the club's minor-league deal at once. A free agent listed twice
    // joins once.
    void take(PLAYER* p, const MINOR_DEAL_CLUB& deal_club)
    {
        if (p->ideal_roster_mark)
            return;
        if (league.parent_league_id > 0 && p->minor_league_deal_type(deal_club) != MINOR_DEAL_AT_ONCE)
            return;
        p->scouted_values = p->values;
        p->ideal_roster_mark = 1;
        pool.push_back(p);
    }

    // A roster with no thin spot nor hole is helped when some free agent
    // beats the weakest player of his position, or when a player of the
    // market plays a position nobody of the pool plays best. The walk stops
    // at the first upgrade: the best positions (which may mend a player's
    // position) are asked of the same players, in list order.
    bool market_beats_roster(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        bool need = false;
        for (int32_t i = 0; i < league.free_agent_players.count; ++i) {
            auto* p = static_cast<PLAYER*>(league.free_agent_players.get(i));
            if (!p)
                continue;
            const int32_t best = p->find_best_position(false);
            const PLAYER* w = best >= 1 && best < POSITIONS ? weakest[best] : nullptr;
            if (!w) {
                need = need || may_play_here(*p);
            } else if (p->free_agent && may_judge(*p, foreigner_rules, refusal_league) &&
                       !in_talks_with_team(*p, team.team_id) &&
                       (best == 1 ? p->values.pitching_value > w->scouted_values.pitching_value
                                  : (may_play_here(*p) &&
                                     p->values.overall_value > w->scouted_values.overall_value))) {
                return true;
            }
        }
        return need;
    }

    // Whether the market may help (the roster is thin, has a hole, or the
    // market beats it); when it may, the free agents of the market the club
    // may judge join the pool in list order. All best positions are asked
    // before any deal type (which fills the player's totals).
    bool shop_market(const FOREIGNER_CHECK& foreigner_rules, const LEAGUE* refusal_league)
    {
        if (!roster_needs_help() && !market_beats_roster(foreigner_rules, refusal_league))
            return false;
        const MINOR_DEAL_CLUB deal_club =
            league.parent_league_id > 0 ? minor_deal_club(team.team_id, true) : MINOR_DEAL_CLUB{};
        for (PLAYER* p : market_list)
            take(p, deal_club);
        return true;
    }

    // Puts the offer before him when the owner approves it and it buys more
    // than a comparable star.
    void submit_if_approved(PLAYER* p, CONTRACT_OFFER* offer)
    {
        if (team.owner_approves_offer(offer) && team.signing_improves_lineup(p, average_salary(*offer)))
            p->submit_offer(offer);
    }

    CONTRACT_OFFER* own_offer_to(PLAYER* p) { return own_free_agent_offer(p, team.team_id, money_hold); }

    void offer_from_template(PLAYER* p, CONTRACT_OFFER* model, int64_t money)
    {
        CONTRACT_OFFER* offer = model;
        if (model->contract_team_id != team.team_id) {
            offer = own_offer_to(p);
            if (!offer)
                return;
            const CONTRACT_OFFER terms = *model;
            offer->copy(terms);
        }
        address_offer_to(offer, team.team_id, p->id);
        if (offer->is_major) {
            raise_offer(offer, raise_for(MAJOR_RAISES, money), league);
            int32_t demand = 0;
            int32_t years = 0;
            p->compute_contract_demand(league.league_id, false, &demand, &years);
            if (int64_t(demand) > int64_t(league.rules_player_salary[4]) &&
                int64_t(offer->salary[0]) > round_to_int(DEMAND_MULTIPLE * demand))
                return;
            submit_if_approved(p, offer);
        } else if (offer->major_league_option) {
            raise_offer(offer, raise_for(OPTION_RAISES, money), league);
            p->submit_offer(offer);
        } else {
            p->submit_offer(offer);
        }
    }

    void offer_demand(PLAYER* p, int64_t money)
    {
        CONTRACT_OFFER* offer = own_offer_to(p);
        if (!offer)
            return;
        CONTRACT_OFFER demand;
        p->get_demanded_offer(&demand, team.team_id, OFFER_KIND_FREE_AGENT, true, false);
        offer->copy(demand);
        address_offer_to(offer, team.team_id, p->id);
        offer->offer_round = 1;
        raise_offer(offer, raise_for(DEMAND_RAISES, money), league);
        const int32_t minimum = int32_t(std::min<uint32_t>(league.rules_minimum_salary, INT32_MAX));
        for (int32_t y = 0; y < std::clamp<int32_t>(offer->years, 0, PLAYER_CONTRACT_MAX_YEARS); ++y)
            offer->salary[y] = std::max(offer->salary[y], minimum);
        submit_if_approved(p, offer);
    }

    void make_offer(PLAYER* p)
    {
        if (rand_1_to_n(3) != 1 || p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
            return;
        const int64_t money = money_for_free_agents(team, league);
        CONTRACT_OFFER* model = nullptr;
        CONTRACT_OFFER* best = best_offer_of(*p);
        if (best && best->is_major) {
            const int32_t k = rand_1_to_n(20);
            if (k < team.finances.market || money > TEMPLATE_MONEY)
                model = best;
        }
        if (!model)
            model = p->find_answered_offer(OFFER_KIND_FREE_AGENT, team.team_id);
        if (model)
            offer_from_template(p, model, money);
        else
            offer_demand(p, money);
    }

    bool pursue()
    {
        // Offers move no player and no contract: the club's payroll sums
        // stand while they are made. Signings at once do move them.
        std::optional<PAYROLL_HOLD> hold;
        if (league.rules_financials) {
            hold.emplace(team);
            money_hold = &*hold;
        }
        bool signed_any = false;
        for (PLAYER* p : selection) {
            if (!p->free_agent || best_offer_is_teams_binding_offer(*p, team.team_id))
                continue;
            if (!league.rules_financials)
                signed_any = sign_free_agent_at_once(&team, &team, p, league.parent_league_id == 0) || signed_any;
            else
                make_offer(p);
        }
        money_hold = nullptr;
        return signed_any;
    }
};

// The pass's lists, their room kept: the computer shops every day of the
// off-season for every club, and the pool holds the whole market.
struct ROSTER_LISTS {
    std::vector<PLAYER*> pool;
    std::vector<PLAYER*> selection;
    std::vector<PLAYER*> talks;
    std::vector<PLAYER*> market;

    void clear()
    {
        // The whole pool, not the picks alone: the roster tests a signing
        // may reach mark players too, and a mark left behind would keep a
        // free agent out of the next club's market.
        for (PLAYER* p : pool)
            p->ideal_roster_mark = 0;
        for (PLAYER* p : selection)
            p->ideal_roster_mark = 0;
        pool.clear();
        selection.clear();
        talks.clear();
        market.clear();
    }
};

ROSTER_LISTS& roster_lists()
{
    static ROSTER_LISTS lists;
    return lists;
}

PLAYER* database_player(int32_t id)
{
    return current_database ? current_database->get_player(id) : nullptr;
}

// One of the lineup's starters at positions catcher to designated hitter.
bool starts_in(const DEPTH_CHART_ENTRY* chart, int32_t player_id)
{
    for (int32_t position = 2; position <= 10; ++position)
        if (chart[position].starter == player_id)
            return true;
    return false;
}

}  // namespace

bool TEAM::ai_sign_roster_free_agents()
{
    ROSTER_LISTS& lists = roster_lists();
    lists.clear();

    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league || parent_team_id != 0 || deleted || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    if (plays_in_current_playoff_series(*this, *league))
        return false;
    if (league->free_agent_players.count == 0)
        return false;

    ROSTER_MARKET m{*this, *league, lists.pool, lists.selection, lists.talks, lists.market};
    m.designated_hitter = uses_dh();
    m.viewer = team_viewer_id(*this);
    if (database->world)
        m.days_to_start = std::max(0, league->start_date.days_since(database->world->current_date));

    SCOUTED_VALUES_STEP step;
    m.own_players();
    // The pass signs and moves nobody before its offers and changes no
    // league setting nor the club's leagues: the foreigner rules and the
    // league the refusal reads are looked up once for all its walks.
    const FOREIGNER_CHECK foreigner_rules(*league, team_id);
    const TEAM* club = team_by_id(team_id);
    const LEAGUE* refusal_league = club ? top_league(league_by_id(club->league_id)) : nullptr;
    m.sort_market(foreigner_rules, refusal_league);
    m.free_agents_in_talks();
    bool signed_any = false;
    if (m.shop_market(foreigner_rules, refusal_league)) {
        build_ideal_roster(lists.pool, *this, *league, m.designated_hitter, &lists.selection);
        signed_any = m.pursue();
    }
    lists.clear();
    return signed_any;
}

bool TEAM::signing_improves_lineup(PLAYER* player, int32_t average_salary)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!player || !league || player->position == 1)
        return true;
    int64_t salary = average_salary != 0 ? average_salary : player->get_current_salary();
    if (salary > 0 && salary <= int64_t(league->rules_player_salary[3]))
        return true;
    double stars_bar = 3.5;
    if (finances.market < 4)
        stars_bar = 3.0;
    else if (finances.market > 8)
        stars_bar = 4.0;

    const bool dh = uses_dh();
    DEPTH_CHART_ENTRY present[TEAM_DEPTH_CHART_POSITIONS];
    DEPTH_CHART_ENTRY with_him[TEAM_DEPTH_CHART_POSITIONS];
    build_active_list(true);
    auto_set_lineups(dh ? LINEUP_DH : LINEUP_PLAIN, false, present);
    auto_set_lineups(LINEUP_PLAIN, false, with_him, player);
    const double stars = player->get_ability_stars();
    if (!starts_in(with_him, player->id))
        return stars < stars_bar && salary <= int64_t(league->rules_player_salary[4]);
    const int32_t whole_stars = int32_t(stars);
    for (int32_t position = 2; position <= (dh ? 10 : 9); ++position) {
        PLAYER* x = present[position].starter ? database_player(present[position].starter) : nullptr;
        if (!x || x == player || starts_in(with_him, x->id) || with_him[position].starter != player->id)
            continue;
        const int32_t x_stars = int32_t(x->get_ability_stars());
        if (x_stars >= stars_bar && whole_stars - x_stars < 1)
            return false;
    }
    return true;
}
