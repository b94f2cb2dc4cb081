// The money side of contracts around the offseason start: options whose
// year comes next, the incentive bonuses earned, and the contracts the
// human teams must look at before free agency.

#include "model/codes.h"
#include "model/contracts/contract_options.h"
#include "model/contracts/player_contract.h"
#include "model/league/league.h"
#include "model/mail/option_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t OPTION_NONE = 0;
constexpr int32_t OPTION_PLAYER = 1;
constexpr int32_t OPTION_TEAM = 2;
constexpr int32_t OPTION_VESTING = 3;

// A league with a parent never passes, whatever its financial rule says; the three LEAGUE methods
// below then return at once.
bool runs_contract_money(const LEAGUE& league)
{
    return league.rules_financials && league.parent_league_id == 0;
}

// The organisation players of each team of the league, with their team.
template <typename VISIT>
void for_each_organisation_player(const LEAGUE& league, VISIT visit)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        // player_list is read only after this call has built it for the team.
        team->build_organization_list();
        for (int32_t p = 0; p < team->player_list.count; ++p) {
            auto* player = static_cast<PLAYER*>(team->player_list.get(p));
            if (player)
                visit(team, player);
        }
    }
}

// Fills both sets of totals because vesting_statistic may read a batting or a pitching figure.
void season_totals(PLAYER* player, const LEAGUE& league)
{
    player->calc_batting_stats(league.league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
    player->calc_pitching_stats(league.league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
}

}  // namespace

// current_year counts from 0, so a five-year contract is in its last year at 4. Slot 0 stands for
// the second-last year, slot 1 for the last, and each is due one season ahead: at current_year 2
// and 3 of 5 years. An empty slot or another year gives -1.
int32_t option_slot_due(const PLAYER_CONTRACT& contract)
{
    if (contract.years == contract.current_year + 3 && contract.option_type[0] != OPTION_NONE)
        return 0;
    if (contract.years == contract.current_year + 2 && contract.option_type[1] != OPTION_NONE)
        return 1;
    return -1;
}

// Calculates nothing itself: season_totals must run first, or old totals are read. An unknown code
// counts as 0.
int32_t vesting_statistic(const PLAYER& player, int32_t stat)
{
    switch (stat) {
    case 0:
        return player.batting_totals.pa;
    case 1:
        return player.batting_totals.g;
    case 2:
        return player.pitching_totals.gs;
    case 3:
        return player.pitching_totals.ip;
    case 4:
        return player.pitching_totals.gf;
    default:
        return 0;
    }
}

// The first test that applies decides. At a salary of 1,000,000 and a buyout of 200,000, a demand
// of 1,200,000 keeps the year at once. Above that, an injury_left of 90 or more keeps it, then a
// preference below 60 refuses, and from 60 up the demand may reach 1.3 times the current salary.
bool player_executes_option(int32_t demand, int32_t salary, int32_t buyout, int32_t injury_left,
                            int32_t preference, int32_t current_salary)
{
    // Added in 64 bits, as salary plus buyout could overflow int32_t.
    if (static_cast<int64_t>(demand) <= static_cast<int64_t>(salary) + buyout)
        return true;
    if (injury_left >= 90)
        return true;
    if (preference < 60)
        return false;
    return demand <= round_to_int(1.3 * current_salary);
}

// All three conditions must hold, and equality is not enough for the first: with a salary of
// 1,000,000 and a buyout of 500,000 the demand must be at least 1,500,001.
bool team_executes_option(int32_t demand, int32_t current_salary, int32_t buyout, double performance,
                          int32_t injury_left)
{
    return static_cast<int64_t>(demand) > static_cast<int64_t>(current_salary) + buyout && performance >= 0.0
           && injury_left < 150;
}

// Vesting options are settled by statistics alone, before a demand is worked out. Player options
// are executed or voided for human and computer teams alike. Team options are settled here for
// computer teams; for a human team this method just composes the message that asks for a decision.
void LEAGUE::decide_contract_options()
{
    if (!runs_contract_money(*this))
        return;
    for_each_organisation_player(*this, [this](TEAM* team, PLAYER* player) {
        PLAYER_CONTRACT& contract = player->contract;
        if (player->free_agent || player->retired || !contract.is_major)
            return;
        int32_t slot = option_slot_due(contract);
        if (slot < 0)
            return;
        int32_t kind = contract.option_type[slot];
        if (kind == OPTION_VESTING) {
            season_totals(player, *this);
            bool vested = vesting_statistic(*player, contract.vesting_stat[slot]) >= contract.vesting_needed[slot];
            if (vested) {
                contract.vesting_stat[slot] = 0;
            } else {
                // The option years go; the contract ends with this season
                // and no buyout is owed.
                contract.vesting_stat[0] = 0;
                contract.vesting_stat[1] = 0;
                // Leaves years at current_year + 1: 5 becomes 3 when slot 0 is due at current_year
                // 2, and 4 when slot 1 is due at 3.
                contract.years = static_cast<uint8_t>(contract.years - (slot == 0 ? 2 : 1));
            }
            if (team->human_team)
                compose_vesting_option_result(team, player, vested);
            return;
        }
        if (kind != OPTION_PLAYER && kind != OPTION_TEAM)
            return;
        PLAYER_CONTRACT demanded;
        PLAYER::get_demanded_contract(player->id, &demanded, team->league_id, false, false);
        // The demand is a yearly average, cut to a whole number; the check on years avoids a
        // division by zero.
        int32_t demand = demanded.years > 0 ? demanded.get_total_value() / demanded.years : 0;
        int32_t salary = contract.current_year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[contract.current_year]
                                                                            : 0;
        if (kind == OPTION_PLAYER) {
            bool execute = player_executes_option(demand, salary, contract.option_buyout[slot], player->injury_left,
                                                  player->calc_team_preference(team->team_id, true),
                                                  player->get_current_salary());
            if (execute)
                team->execute_option_year(player, true);
            else
                team->void_option_year(player, true);
            if (team->human_team) {
                if (execute)
                    compose_player_option_exercised(team, player);
                else
                    compose_player_option_declined(team, player);
            }
            return;
        }
        if (team->human_team) {
            compose_team_option_decision(player, team);
            return;
        }
        if (team_executes_option(demand, player->get_current_salary(), contract.option_buyout[slot],
                                 player->calc_season_performance(season_year, 0), player->injury_left))
            team->execute_option_year(player, false);
        else
            team->void_option_year(player, false);
    });
}

// A minimum of 0 means no bonus, and the totals are then not calculated. The two bonuses are
// checked apart, so a player can earn both. Nothing here marks a bonus as paid: a further call in
// the same season adds it again.
void LEAGUE::pay_incentive_bonuses()
{
    if (!runs_contract_money(*this))
        return;
    for_each_organisation_player(*this, [this](TEAM* team, PLAYER* player) {
        const PLAYER_CONTRACT& contract = player->contract;
        if (!contract.is_major)
            return;
        if (contract.minimum_pa > 0) {
            player->calc_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
            if (player->batting_totals.pa >= contract.minimum_pa)
                team->finances.player_expenses += contract.minimum_pa_bonus;
        }
        if (contract.minimum_ip > 0) {
            player->calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, ANY_SUB_LEAGUE);
            if (player->pitching_totals.ip >= contract.minimum_ip)
                team->finances.player_expenses += contract.minimum_ip_bonus;
        }
    });
}

namespace {

// Lets prepare_offseason_contracts consider a player who has no batting line for the season.
bool on_60_day_list(const TEAM& team, int32_t player_id)
{
    for (int32_t id : team.rosters[ROSTER_DL60])
        if (id == player_id)
            return true;
    return false;
}

}  // namespace

// A team_id of 0 runs the league-wide step, with free agent classes and the computer teams'
// extension offers. Another id handles just that team's expiring contracts, and only if it is a
// human team.
void LEAGUE::prepare_offseason_contracts(int32_t team_id)
{
    if (!runs_contract_money(*this))
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count; ++t) {
        auto* team = static_cast<TEAM*>(teams.get(t));
        if (!team)
            continue;
        team->build_organization_list();
        // The classes come first because the offer of arbitration further down reads
        // free_agent_type. A run for one team uses the classes already stored.
        if (team_id == 0 && rules_fa_compensation)
            for (int32_t p = 0; p < team->player_list.count; ++p) {
                auto* player = static_cast<PLAYER*>(team->player_list.get(p));
                if (!player)
                    continue;
                // With a minimum of 6 years, a player with 5 gets class 0 and one with 6 gets the
                // class from get_free_agent_type.
                player->free_agent_type = rules_fa_minimum_years == 0
                                                  || player->mlb_service_years < rules_fa_minimum_years
                                              ? 0
                                              : get_free_agent_type(player->id);
            }
        if (team->human_team) {
            if (team_id != 0 && team_id != team->team_id)
                continue;
            // The expiring contracts the manager must decide on before free
            // agency: a salary for the arbitration case, or an offer of
            // arbitration to a player who may leave.
            for (int32_t p = 0; p < team->player_list.count; ++p) {
                auto* player = static_cast<PLAYER*>(team->player_list.get(p));
                if (!player || player->free_agent || player->retired)
                    continue;
                const PLAYER_CONTRACT& contract = player->contract;
                if (!contract.is_major || contract.years != contract.current_year + 1
                    || player->contract_extension.years != 0)
                    continue;
                if (!player->has_batting_line(season_year, -1, league_id) && !on_60_day_list(*team, player->id))
                    continue;
                // Arbitration is tested first, so an eligible player gets a salary and no offer in
                // the same pass. Only the first-year salary is kept; the renewal itself is
                // dropped.
                if (is_arbitration_eligible(player)) {
                    PLAYER_CONTRACT renewal;
                    create_renewal_contract(player, &renewal, false);
                    player->arbitration_salary = renewal.salary[0];
                } else if (player->free_agent_type != 0 && is_free_agent_eligible(player)) {
                    player->offered_arbitration = 1;
                }
            }
        } else if (team_id == 0) {
            team->ai_offer_contract_extensions(false, true);
        }
    }
}
