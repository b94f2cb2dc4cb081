// The league's contract steps of the offseason: the yearly rollover of the
// running contracts with its renewals, the minor leagues' expiries, the
// salary arbitration hearings and the free-agent market factor.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/option_letters.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/release_and_waivers.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// League transaction types of these steps.
constexpr uint8_t TRANSACTION_FREE_AGENT = 8;
// Only a contract renewed under the reserve clause is logged with this type; one-year renewals
// without that rule leave no transaction.
constexpr uint8_t TRANSACTION_CONTRACT = 9;
// fa_compensation classes (LEAGUE::get_free_agent_type).
constexpr int32_t COMPENSATION_TYPE_B = 2;
// A computer club keeps its arbitration offer to a player of this class only from ability tier 4
// up.
constexpr int32_t COMPENSATION_2012 = 4;
// Free agents per team whose demands the market factor weighs.
constexpr int32_t MARKET_FREE_AGENTS_PER_TEAM = 10;

// The league's teams, for steps that change their lists as they go.
std::vector<TEAM*> league_teams(const LEAGUE& league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    std::vector<TEAM*> found;
    for (int32_t t = 0; t < teams.count; ++t)
        if (auto* team = static_cast<TEAM*>(teams.get(t)))
            found.push_back(team);
    // Null entries are left out, so callers can use the pointers without a check.
    return found;
}

// The organisation's players the step visits, as a copy: a player who leaves
// drops out of the team's lists while the step goes on.
std::vector<PLAYER*> organization_players(TEAM* team)
{
    // The list is rebuilt first because the loop below reads player_list, which may be out of date
    // after earlier moves.
    team->build_organization_list();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        if (player && !player->free_agent && !player->retired)
            players.push_back(player);
    }
    // Free agents and retired players are left out, so a second run in the same offseason does not
    // settle someone who has already left.
    return players;
}

// No contract: a minor league contract of no seasons.
PLAYER_CONTRACT no_contract(const PLAYER& player, int32_t league_id, int32_t team_id)
{
    // Years and salaries stay as the constructor leaves them; zero years is what marks the
    // contract as empty.
    PLAYER_CONTRACT contract;
    contract.is_major = 0;
    contract.player_id = player.id;
    contract.contract_team_id = team_id;
    contract.contract_league_id = league_id;
    return contract;
}

// Replaces an extension once it has become the running contract. Years above zero means a pending
// extension, so without this reset the next rollover would apply the same extension again.
PLAYER_CONTRACT default_contract(const PLAYER& player)
{
    PLAYER_CONTRACT contract;
    contract.player_id = player.id;
    return contract;
}

// The team's transaction line and the player's history line of a contract he
// received without talks: "automatic renewal" or "arbitration".
void write_renewal_texts(TEAM* team, PLAYER* player, const char* how)
{
    // The texts read the player's current contract, so callers must assign the new one before they
    // call this.
    const PLAYER_CONTRACT& contract = player->contract;
    const std::string seasons = std::to_string(contract.years);
    const std::string total = DATABASE::format_money(current_database, contract.get_total_value());
    const std::string line = std::string(player_position_text(*player)) + " " + player->get_html_link() +
                             " received a " + seasons + "-year contract through " + how + " worth a total of " +
                             total + ".";
    team->add_transaction_line(line.c_str(), true, true);
    const std::string history =
        "Received a " + seasons + "-year contract worth a total of " + total + " through " + how + ".";
    player->add_history_line(history.c_str(), HISTORY_GENERAL);
}

// Tier 6 and up raises the event for good players, tiers 3 to 5 the ordinary one, and lower tiers
// none. The caller passes the tier in because it reads it before the player leaves.
void fire_files_for_free_agency(LEAGUE* league, PLAYER* player, int32_t tier)
{
    if (tier >= 6)
        trigger_storyline_event(TRIGGER_GOOD_PLAYER_FILES_FOR_FA, current_database, league, player,
                                DATA_OBJECT_PLAYER);
    else if (tier >= 3)
        trigger_storyline_event(TRIGGER_PLAYER_FILES_FOR_FA, current_database, league, player, DATA_OBJECT_PLAYER);
}

// Salary of the contract's final season, such as salary[2] for three years. The year count is
// capped so that a larger value cannot index past the salary table, and a contract without seasons
// gives 0.
int32_t last_salary(const PLAYER_CONTRACT& contract)
{
    const int32_t years = std::min<int32_t>(contract.years, PLAYER_CONTRACT_MAX_YEARS);
    return years > 0 ? contract.salary[years - 1] : 0;
}

// A free-agency-eligible player at the end of his contract: he leaves, or he
// takes the arbitration his club offered.
void settle_free_agency_eligible(LEAGUE* league, TEAM* team, PLAYER* player)
{
    // Stays false only when he accepts arbitration; the storyline event and the transaction at the
    // end depend on it.
    bool free = false;
    int32_t tier = 0;
    // Without compensation rules there is no arbitration offer to weigh, so he leaves at once.
    if (!league->rules_fa_compensation) {
        tier = player->get_ability_tier();
        become_free_agent(team, player, false);
        free = true;
    } else {
        tier = player->get_ability_tier();
        const int32_t age = player->age;
        if (!player->offered_arbitration && team->human_team) {
            // A human club that made no offer gets no compensation class for him, so the class is
            // cleared before he leaves.
            player->free_agent_type = 0;
            become_free_agent(team, player, false);
            free = true;
        } else {
            // From here on the offer counts as made: a human club has made it already, and a
            // computer club makes it by default. The next check withdraws it for a computer club's
            // type B player over 29 and below tier 4.
            player->offered_arbitration = 1;
            if (!team->human_team && player->free_agent_type == COMPENSATION_TYPE_B && tier < 4 && age > 29)
                player->offered_arbitration = 0;
            // The draws short-circuit: none for a player who is no case.
            bool accepts = false;
            // Only a classed player of 34 or older below tier 6 can accept. One draw in ten
            // accepts; failing that, a coin decides for those of 35 or older below tier 4. At 36
            // and tier 3 that makes about 55 in 100: 10 from the first draw and half of the other
            // 90.
            if (player->free_agent_type > 0 && player->offered_arbitration && tier < 6 && age > 33)
                accepts = random_1_to_n(10) == 1 || (tier < 4 && age > 34 && rand_coin_flip());
            if (accepts) {
                PLAYER_CONTRACT renewal;
                league->create_renewal_contract(player, &renewal, false);
                renewal.is_major = 1;
                renewal.contract_team_id = team->team_id;
                // Assigned before the texts are written, since they describe the player's current
                // contract.
                player->contract = renewal;
                player->arbitration_salary = 0;
                player->arbitration_amount_b = 0;
                player->offered_arbitration = 0;
                write_renewal_texts(team, player, "arbitration");
                if (team->human_team)
                    compose_arbitration_result(team, false, true, false, player);
                player->has_received_arbitration = 1;
            } else {
                if (!team->human_team) {
                    const int32_t type = player->free_agent_type;
                    // The computer club now decides whether its offer stands as he leaves. Classes
                    // 1 and 3 keep it, type B loses it on a coin flip below tier 5, and class 4
                    // keeps it from tier 4. Any other class loses it. A type B player of tier 5
                    // keeps it without a draw.
                    bool keep = false;
                    if (type == 1 || type == 3)
                        keep = true;
                    else if (type == COMPENSATION_TYPE_B)
                        keep = !(tier < 5 && rand_coin_flip());
                    else if (type == COMPENSATION_2012)
                        keep = tier >= 4;
                    player->offered_arbitration = keep ? 1 : 0;
                } else {
                    // The human club's letter is composed while he still belongs to the team.
                    compose_arbitration_result(team, false, true, true, player);
                }
                become_free_agent(team, player, false);
                free = true;
            }
        }
    }
    if (free) {
        fire_files_for_free_agency(league, player, tier);
        add_league_transaction(league, player->id, team->team_id, TRANSACTION_FREE_AGENT, 0, "");
    }
}

// A contract no free-agency rule settles, as in a league without free
// agency.
void replace_without_free_agency(LEAGUE* league, TEAM* team, PLAYER* player)
{
    // A reference into the player, so the assignment further down replaces his running contract
    // directly.
    PLAYER_CONTRACT& contract = player->contract;
    if (league->rules_fa_minimum_years != 0) {
        // The league has free agency but he does not qualify yet. Stepping back undoes the
        // increment made by roll_over_major_contract: a one-year contract goes from 0 to 1 and
        // back to 0, so it stays in its final season.
        if (contract.current_year > 0)
            --contract.current_year;
        return;
    }
    PLAYER_CONTRACT renewed;
    if (league->reserve_clause_era) {
        // Under the reserve clause he gets the whole contract he demands, with its own length.
        PLAYER::get_demanded_contract(player->id, &renewed, league->league_id, true, false);
    } else {
        int32_t salary = 0;
        int32_t years = 0;
        player->compute_contract_demand(league->league_id, true, &salary, &years);
        renewed = PLAYER_CONTRACT(league->league_id);
        // The demanded length is ignored here: he gets one season at the demanded salary, and a
        // negative demand counts as 0.
        renewed.years = 1;
        renewed.salary[0] = std::max(salary, 0);
        for (int32_t y = 1; y < PLAYER_CONTRACT_MAX_YEARS; ++y)
            renewed.salary[y] = 0;
    }
    renewed.player_id = player->id;
    renewed.contract_team_id = team->team_id;
    renewed.contract_league_id = league->league_id;
    renewed.current_year = 0;
    // Starting next season protects the new contract: roll_over_major_contract returns early for
    // it if the rollover runs again this year.
    renewed.season_year = league->season_year + 1;
    contract = renewed;
    if (league->reserve_clause_era)
        add_league_transaction(league, player->id, team->team_id, TRANSACTION_CONTRACT, 0, "");
}

// The running major league contract at the rollover.
void roll_over_major_contract(LEAGUE* league, TEAM* team, PLAYER* player)
{
    PLAYER_CONTRACT& contract = player->contract;
    // A contract that starts next season, such as one from a hearing, must not lose a year before
    // it begins. With the league in 2020, one dated 2021 is left as it is.
    if (contract.season_year > league->season_year)
        return;
    // The year index starts at 0. A two-year contract moves from 0 to 1 and runs on, while a
    // one-year contract reaches 1 and has expired. The cases below handle only expired contracts,
    // and the first that matches wins.
    ++contract.current_year;
    if (contract.current_year < contract.years)
        return;
    if (player->contract_extension.years > 0) {
        contract = player->contract_extension;
        // The extension's own start year is overwritten, because it takes effect now whenever it
        // was signed.
        contract.season_year = league->season_year + 1;
        contract.current_year = 0;
        player->contract_extension = default_contract(*player);
        return;
    }
    if (league->is_pre_arbitration(player)) {
        // He counts as having played only with both a batting line in this league this season and
        // a place on the active roster. Failing that, a place on the 60-day list still earns him a
        // renewal.
        const bool played = player->has_batting_line(league->season_year, -1, league->league_id) &&
                            team->is_on_active_roster(player->id);
        if (!played && !team->is_on_60_day_dl(player->id, true)) {
            // He loses the contract but is not made a free agent.
            contract = no_contract(*player, league->league_id, team->team_id);
            return;
        }
        PLAYER_CONTRACT renewed;
        renewed.is_major = 1;
        renewed.years = 1;
        renewed.player_id = player->id;
        renewed.contract_team_id = team->team_id;
        renewed.contract_league_id = league->league_id;
        renewed.season_year = league->season_year + 1;
        // The old contract is read here, before it is replaced below. He keeps his last salary
        // unless the league minimum is higher: 450,000 rises to 500,000 under a minimum of
        // 500,000.
        const int64_t salary = std::max<int64_t>(league->rules_minimum_salary, last_salary(contract));
        renewed.salary[0] = static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
        contract = renewed;
        write_renewal_texts(team, player, "automatic renewal");
        return;
    }
    if (league->is_arbitration_eligible(player)) {
        // Arbitration cases are not renewed here; run_salary_arbitration decides them. If the mark
        // shows that he already had his ruling, the increment is undone so that his contract stays
        // in its present season.
        if (player->has_received_arbitration && contract.current_year > 0)
            --contract.current_year;
        return;
    }
    if (league->is_free_agent_eligible(player)) {
        settle_free_agency_eligible(league, team, player);
        return;
    }
    replace_without_free_agency(league, team, player);
}

// A running minor league contract at the rollover.
void roll_over_minor_contract(LEAGUE* league, TEAM* team, PLAYER* player)
{
    // An extension comes before any service-time check, so an extended player cannot leave through
    // the rule below.
    if (player->contract_extension.years > 0) {
        player->contract = player->contract_extension;
        player->contract_extension = default_contract(*player);
        PLAYER_CONTRACT& contract = player->contract;
        contract.current_year = 0;
        contract.season_year = league->season_year + 1;
        contract.contract_league_id = league->league_id;
        contract.player_id = player->id;
        contract.contract_team_id = team->team_id;
        // The first salary decides the kind of contract, whatever the extension says: zero makes
        // it a minor league deal, and any other amount a major league one.
        if (contract.salary[0] == 0) {
            contract.is_major = 0;
        } else {
            contract.is_major = 1;
            // A major league contract needs a place on the 40-man roster. He is added if he is not
            // there yet, and designated for assignment if that fails.
            if (!team->is_on_40_man_roster(player->id) && !team->place_on_40_man_roster(player))
                team->designate_for_assignment(player);
        }
        return;
    }
    const int32_t m = league->rules_minor_league_fa_minimum_years;
    // A limit of 0 switches this kind of free agency off, and a place on the 40-man roster holds a
    // player back from it.
    if (m == 0 || team->is_on_40_man_roster(player->id))
        return;
    const int32_t pro = player->pro_service_years;
    // Either difference may reach the limit. With a limit of 6, 8 professional years, 3 secondary
    // and 2 major league years, the first gives 5 and the second 6, so he leaves.
    if (pro - player->secondary_service_years >= m || pro - player->mlb_service_years >= m)
        become_free_agent(team, player, false);
}

// The major contract steps run only in a league without a parent and with the financial rules on.
bool runs_major_contract_steps(const LEAGUE& league)
{
    return league.parent_league_id == 0 && league.rules_financials;
}

}  // namespace

// Belongs after run_salary_arbitration, which looks for contracts still in their last season and
// marks the players it ruled on. This pass reads those marks and then clears them.
void LEAGUE::renew_contracts_automatically()
{
    // Set before the early return, so a league that skips these steps still counts as done.
    contracts_renewed = 1;
    if (!runs_major_contract_steps(*this) || current_database == nullptr)
        return;
    for (TEAM* team : league_teams(*this)) {
        for (PLAYER* player : organization_players(team)) {
            if (player->contract.is_major)
                roll_over_major_contract(this, team, player);
            else
                roll_over_minor_contract(this, team, player);
            // Cleared once the rollover has read it, so a ruling counts for a single offseason.
            player->has_received_arbitration = 0;
        }
    }
    create_international_free_agents();
    // Comes last so that the players released above are already on the market it measures.
    update_fa_market_factor();
}

// Handles minor league contracts only, for clubs that are not themselves affiliates. The service
// limit comes from the parent league, or is 6 when there is none.
void LEAGUE::renew_minor_league_contracts()
{
    const LEAGUE* parent = parent_league_id != 0 && current_database ? current_database->get_league(parent_league_id)
                                                                      : nullptr;
    const int32_t m = parent ? parent->rules_minor_league_fa_minimum_years : 6;
    // With the limit at 0 nothing expires and contracts_renewed stays as it was, unlike in
    // renew_contracts_automatically.
    if (m == 0 || current_database == nullptr)
        return;
    contracts_renewed = 1;
    for (TEAM* team : league_teams(*this)) {
        if (team->parent_team_id != 0)
            continue;
        for (PLAYER* player : organization_players(team)) {
            if (player->contract.is_major)
                continue;
            if (player->contract_extension.years > 0) {
                player->contract = player->contract_extension;
                // The extension stays a minor league contract here even if it was signed as a
                // major league one.
                player->contract.is_major = 0;
                player->contract.current_year = 0;
                player->contract.season_year = season_year + 1;
                player->contract_extension = default_contract(*player);
            } else if (player->pro_service_years - player->secondary_service_years >= m) {
                become_free_agent(team, player, false);
            }
        }
    }
}

// Sums what the teams could spend and what the better free agents ask, then lets
// set_fa_market_factor turn the two into the new factor.
void LEAGUE::update_fa_market_factor()
{
    if (current_database == nullptr)
        return;
    const std::vector<TEAM*> teams = league_teams(*this);
    double revenue = 0.0;
    double expenses = 0.0;
    double room = 0.0;
    for (const TEAM* team : teams) {
        const TEAM_FINANCES& last = team->finances_last_season;
        // The cast of the first term makes the whole sum floating point, so large amounts cannot
        // overflow an integer.
        revenue += double(last.gate_revenue) + last.media_revenue + last.merchandising_revenue + last.playoff_revenue;
        expenses += double(last.player_expenses) + last.staff_expenses + last.scouting_budget +
                    last.development_budget + last.draft_budget;
        const int64_t cash = team->finances.cash;
        const int64_t free = int64_t(team->compute_free_budget(nullptr, true)) + cash;
        int64_t money = 0;
        if (free >= 0) {
            money = free;
            // Under a salary cap a team can spend no more than its room below the cap: a cap of
            // 100 million, a payroll of 80 and free money of 30 leave 20. The clamp needs free to
            // be at least 0, which the check above ensures.
            if (rules_salary_cap > 0)
                money = std::clamp<int64_t>(int64_t(rules_salary_cap) - team->compute_player_payroll(), 0, free);
        }
        // Seven percent is held back and positive cash is taken off again. With 50 million of
        // money and 10 million of cash the team adds 36.5 million; a team without free money but
        // with cash lowers the sum.
        room += double(round_to_int(double(money) * 0.93)) - double(cash > 0 ? cash : 0);
    }
    // Without expenses the ratio is set to 1, which avoids a division by zero.
    const double r0 = expenses > 0.0 ? revenue / expenses : 1.0;

    PTRARRAY free_agents;
    get_free_agents(&free_agents);
    std::vector<PLAYER*> market;
    for (int32_t i = 0; i < free_agents.count; ++i)
        if (auto* player = static_cast<PLAYER*>(free_agents.get(i)))
            market.push_back(player);
    // Best players first, because the limit below cuts off the rest. Equal values keep their list
    // order, so the result does not vary between runs.
    std::stable_sort(market.begin(), market.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    const int32_t limit = MARKET_FREE_AGENTS_PER_TEAM * static_cast<int32_t>(teams.size());
    int32_t counted = 0;
    double demanded = 0.0;
    for (PLAYER* player : market) {
        if (counted >= limit)
            break;
        int32_t code = player->position == 1 ? player->role : player->position;
        // Players at position 1 are compared by role; a role outside 11 to 13 is treated as 11.
        if (player->position == 1 && (code < 11 || code > 13))
            code = 11;
        // The range check guards the table. A code outside it gets a reference of 0, so any
        // positive value passes the next test.
        const int32_t reference = code >= 0 && code < LEAGUE_POSITION_CLASSES ? position_value_avg[code] : 0;
        // He must be worth more than 80 percent of his position's average: with an average of 100,
        // a value of 80 is skipped and 81 goes on.
        if (player->values.overall_value <= round_to_int(0.8 * reference))
            continue;
        PLAYER_CONTRACT demand;
        PLAYER::get_demanded_contract(player->id, &demand, league_id, true, false);
        // A demand without seasons must be skipped, since the sum below divides by the years. One
        // no higher than the first salary level does not weigh on the market either.
        if (demand.years == 0 || int64_t(demand.salary[0]) <= int64_t(rules_player_salary[0]))
            continue;
        // Counted only here, so players skipped above do not use up the limit.
        ++counted;
        demanded += double(round_to_int(double(demand.get_average_salary()) * 1.2 / demand.years));
    }
    set_fa_market_factor(room, demanded, revenue, expenses, r0);
}

void LEAGUE::set_fa_market_factor(double room, double demanded, double revenue, double expenses, double r0)
{
    // Without demands there is nothing to compare, so the old factor stays and the division below
    // never sees 0.
    if (demanded <= 0.0)
        return;
    double f = room / demanded;
    // Surplus money counts only half, or not at all when expenses exceed revenue. Room of 130
    // against demands of 100 gives 1.3 and then 1.15; a revenue ratio of 1.1 next caps it at
    // 1.045.
    if (f > 1.0)
        f = expenses > revenue ? 1.0 : (f + 1.0) / 2.0;
    f = std::min(f, r0 * 0.95);
    // The clamp comes after the revenue cap, so neither a poor league nor negative room takes the
    // value below 0.7.
    f = std::clamp(f, 0.7, 1.1);
    // The factor moves only halfway each time: 1.045 with an old factor of 0.9 gives 0.9725. An
    // old factor below 0.7 counts as 0.7.
    double factor = (f + std::max(fa_market_factor, 0.7)) / 2.0;
    if (historical_league)
        factor = std::min(factor, 1.1);
    fa_market_factor = factor;
}

void LEAGUE::run_salary_arbitration()
{
    if (!runs_major_contract_steps(*this) || current_database == nullptr)
        return;
    // The hearings judge ratings as the computer does, whatever the user's
    // display options.
    WORLD* world = current_database->world;
    // Must stay a named local, because the rating switch has to last through all the hearings
    // below.
    const COMPUTER_RATING_OPTIONS ratings(world ? &world->settings : nullptr, false);
    for (TEAM* team : league_teams(*this)) {
        for (PLAYER* player : organization_players(team)) {
            const PLAYER_CONTRACT& running = player->contract;
            // Only a major league contract in its last season qualifies, such as a three-year one
            // at index 2, and only without a signed extension.
            if (!running.is_major || running.current_year + 1 != running.years ||
                player->contract_extension.years != 0 || !is_arbitration_eligible(player))
                continue;
            hold_arbitration_hearing(team, player);
        }
    }
}

void LEAGUE::hold_arbitration_hearing(TEAM* team, PLAYER* player)
{
    // He loses his contract only if all three hold: no batting line this season, no place on the
    // 60-day list and no figure from the team. He does not become a free agent.
    if (!player->has_batting_line(season_year, -1, league_id) && !team->is_on_60_day_dl(player->id, true) &&
        player->arbitration_salary <= 0) {
        player->contract = no_contract(*player, league_id, team->team_id);
        player->arbitration_salary = 0;
        player->arbitration_amount_b = 0;
        return;
    }
    PLAYER_CONTRACT base;
    create_renewal_contract(player, &base, false);
    base.is_major = 1;
    base.contract_team_id = team->team_id;
    // Zero means that no demand has been set, so one is computed. A demand already on record is
    // kept.
    if (player->arbitration_amount_b == 0) {
        PLAYER_CONTRACT asked;
        create_renewal_contract(player, &asked, true);
        player->arbitration_amount_b = asked.salary[0];
    }
    // The two contracts differ from the base only in their first salary.
    PLAYER_CONTRACT team_contract = base;
    team_contract.salary[0] = player->arbitration_salary;
    PLAYER_CONTRACT player_contract = base;
    player_contract.salary[0] = player->arbitration_amount_b;

    const double performance = player->values.season_performance;
    const PLAYER_CONTRACT* chosen = &base;
    bool release = false;
    bool team_won = false;
    // A computer club's case ends in release, the player's figure or the base renewal; the team's
    // figure is used only for human teams.
    if (!team->human_team) {
        const int32_t overall = player->get_rating_20_80(league_id, true);
        const int32_t potential = player->get_rating_20_80(league_id, false);
        if (overall < 40 && potential < 40 && performance <= 0.0) {
            const int64_t b = base.get_average_salary();
            int32_t salary = 0;
            int32_t years = 0;
            player->compute_contract_demand(league_id, true, &salary, &years);
            // A weak player is released when the renewal costs more than he would ask on the
            // market and more than the second salary level. With potential below 30, exceeding the
            // first level is enough.
            release = (b > salary && b > int64_t(rules_player_salary[1])) ||
                      (b > salary && potential < 30 && b > int64_t(rules_player_salary[0]));
        } else if (performance > 15.0 || (performance > 5.0 && rand_coin_flip())) {
            // Performance above 15 wins him his figure outright. Above 5 and up to 15 a coin
            // decides, and otherwise the base renewal stands.
            chosen = &player_contract;
        }
    } else {
        const double offer = player->arbitration_salary;
        const double demand = player->arbitration_amount_b;
        const double b = base.salary[0];
        if (offer <= 0.0) {
            // A human club that named no figure gives him up.
            release = true;
        } else if (offer >= demand) {
            // The offer meets or exceeds the demand, so he gets the offer and team_won stays
            // false.
            chosen = &team_contract;
        } else if (b <= 0.0) {
            // Without a salary to compare against, the team's figure stands.
            chosen = &team_contract;
            team_won = true;
        } else {
            // Both figures become shares of the base, and each performance point takes 3 percent
            // off the demand. With a base of 1,000,000, an offer of 900,000, a demand of 1,300,000
            // and performance 5, t is 0.8 and v is 1.15. The offer is then 0.2 short and the
            // demand 0.15 over, so the player wins; at performance 0 v is 1.3 and the team wins.
            const double t = offer / b - 0.1;
            const double v = demand / b - performance * 3.0 / 100.0;
            if (v < 1.0 || 1.0 - t > v - 1.0) {
                chosen = &player_contract;
            } else {
                // An exact tie between the two distances also goes to the team.
                chosen = &team_contract;
                team_won = true;
            }
        }
    }
    if (release) {
        // Cleared before he leaves, so a released player carries no compensation class.
        player->free_agent_type = 0;
        become_free_agent(team, player, true);
        add_league_transaction(this, player->id, team->team_id, TRANSACTION_FREE_AGENT, 0, "");
        return;
    }
    PLAYER_CONTRACT awarded = *chosen;
    awarded.is_major = 1;
    // No award falls below one and a half times the minimum salary: with a minimum of 500,000, the
    // floor is 750,000. The limits are applied in 64 bits before the value is narrowed.
    awarded.salary[0] = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(awarded.salary[0], round_to_int(1.5 * rules_minimum_salary)), INT32_MAX));
    player->contract = awarded;
    write_renewal_texts(team, player, "arbitration");
    if (team->human_team)
        compose_arbitration_result(team, !team_won, false, false, player);
    // Both figures return to 0 so that the next hearing computes a fresh demand instead of reusing
    // this one.
    player->arbitration_salary = 0;
    player->arbitration_amount_b = 0;
    player->has_received_arbitration = 1;
    player->clear_contract_offers();
}
