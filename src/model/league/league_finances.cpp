// The money model of a league's teams: the initial finances from the
// league's settings, the season-start budget adjustments and the averages
// the financial settings suggest.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/season_turn_news.h"
#include "model/mail/owner_letters.h"
#include "model/league/league_money.h"
#include "model/league/standings.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr double MARKET_FACTORS[] = {0.1, 0.3, 0.5, 0.65, 0.75, 0.9, 1.0, 1.1, 1.25, 1.4,
                                     1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.2, 2.4, 2.6, 3.0};
constexpr int32_t MARKET_BANDS = 20;
constexpr double MARKET_LAST_UPPER = 4.0;

// Saturates at the int32 limits, so sums built in 64 bits can be stored in the 32-bit money fields
// without wrapping.
int32_t clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t round32(double value)
{
    return round_to_int(value);
}

TEAM* team_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<TEAM*>(list.get(index));
}

// Without a world the switch counts as on; staff_switch_on() follows the same rule.
bool budgets_switch_on()
{
    WORLD* world = get_game_world();
    return !world || world->settings.scouting_budgets;
}

bool staff_switch_on()
{
    WORLD* world = get_game_world();
    return !world || world->settings.complete_coaching;
}

}  // namespace

// Cuts toward zero to a multiple of steps * budget_step, with a budget_step of 0 or less counting
// as 1. With budget_step 10000 and steps 10, 1234567 becomes 1200000. steps must not be 0, since
// it is part of the divisor.
int32_t league_cut_to_steps(const LEAGUE& league, int64_t value, int32_t steps)
{
    const int64_t unit = static_cast<int64_t>(steps) * (league.budget_step > 0 ? league.budget_step : 1);
    return clamp32(value / unit * unit);
}

// Market 6 receives the average and each market away from it moves the sum by 15 percent of the
// average. With an average of 20 million the step is 3 million, so market 1 gets 5 million and
// market 10 gets 32 million. A fixed contract ignores the market.
int32_t league_national_media_contract(const LEAGUE& league, int32_t market)
{
    const int64_t average = league.rules_average_national_media_contract;
    if (league.rules_national_media_contract_fixed)
        return clamp32(average);
    const int64_t step = round32((average - average / 4) / 5.0);
    return clamp32(average + step * (market - 6));
}

int32_t league_local_media_contract(const LEAGUE& league, int32_t market, int32_t interest)
{
    const int64_t average = league.average_local_media_contract;
    const int64_t step = round32((average - average / 4) / 5.0);
    int64_t amount = average + step * (market - 6);
    // Above market 10 each step counts twice. With an average of 1000000 the step is 150000, so
    // market 12 gives 1000000 + 900000 + 300000 = 2200000.
    if (market > 10)
        amount += step * (market - 10);
    // Interest moves the amount by -25 to +25 percent, with 50 as the neutral point. At interest
    // 80 the factor is (40 - 25) / 100, which adds 330000 to 2200000. The halving is an integer
    // division, so 80 and 81 give the same result.
    amount += round32(((interest / 2) - 25) / 100.0 * static_cast<double>(amount));
    return round_up_money_amount(clamp32(amount), false);
}

// The steps compound: above 95 the price is 1.21 times the average, below 20 it is 0.81 times.
// Interest from 40 to 80 keeps the average.
double league_ticket_price_for_interest(const LEAGUE& league, int32_t interest)
{
    double price = league.rules_average_ticket_price;
    if (interest > 80)
        price *= 1.1;
    if (interest > 95)
        price *= 1.1;
    if (interest < 40)
        price *= 0.9;
    if (interest < 20)
        price *= 0.9;
    return price;
}

// Market and loyalty shape the base, interest the share of it. Market 6, loyalty 7 and interest 70
// give 5.785 * 0.079 * 2.5, about 1.14 times the league average, before the result is scaled from
// 162 games to the schedule length.
int32_t league_merchandising_revenue(const LEAGUE& league, int32_t market, int32_t loyalty, int32_t interest)
{
    const double base = ((market - 5) / 50.0 + 1.0) * (loyalty / 10.0) * 2.5 + 4.0;
    const double share = interest / 100.0 * 0.07 + 0.03;
    int32_t amount = round32(base * share * league.average_merchandising_revenue * 2.5);
    // A league without a schedule length keeps the unscaled amount.
    if (league.rules_schedule_games_per_team != 0)
        amount = round32(amount * 162.0 / league.rules_schedule_games_per_team);
    return amount;
}

// A straight line from 20 percent of the average at interest 0 to the full average at interest 60,
// and on beyond it. With an average of 30000 the base is 6000 and each point adds 400, so interest
// 100 gives 46000.
int32_t LEAGUE::attendance_for_interest(int32_t interest) const
{
    const int32_t base = round32(rules_average_attendance * 0.2);
    const int32_t per_point = round32((static_cast<double>(rules_average_attendance) - base) / 60.0);
    return clamp32(static_cast<int64_t>(base) + static_cast<int64_t>(interest) * per_point);
}

// Returns the first band whose rounded limits contain the amount. Both ends are inclusive, so an
// amount on a shared limit goes to the lower band. With reference 100, 95 falls in band 6 (90 to
// 100), and anything above 400 gets the last band.
int32_t LEAGUE::market_bracket(int32_t reference, int32_t amount)
{
    for (int32_t i = 0; i <= MARKET_BANDS; ++i) {
        const double lower = i == 0 ? 0.0 : MARKET_FACTORS[i - 1];
        const double upper = i == MARKET_BANDS ? MARKET_LAST_UPPER : MARKET_FACTORS[i];
        if (round32(reference * lower) <= amount && amount <= round32(reference * upper))
            return i;
    }
    return MARKET_BANDS;
}

// Invents a finished last season from payroll, market and fan interest, then derives this season's
// budget and cash from it. Only a top-level league with financials on is handled. With only_team
// set, just that team is written, but its market is still measured against all teams.
void LEAGUE::set_initial_team_finances(TEAM* only_team, bool fixed_budget, bool new_team)
{
    if (parent_league_id != 0 || !rules_financials)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    if (teams.count == 0)
        return;

    int64_t money = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* t = team_at(teams, i);
        const int64_t players =
            fixed_budget ? round32(0.95 * t->fixed_draft_budget) : t->compute_player_payroll();
        money += players + t->compute_staff_payroll();
    }
    // The reference is 105 percent of the average spending on players and staff, so a team at the
    // plain average falls slightly below it.
    const int32_t reference = round32(static_cast<double>(money) * 1.05 / teams.count);
    const int32_t games = rules_schedule_games_per_team;
    const bool draft_budgets = rules_amateur_draft && advanced_draftee_signing;

    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = team_at(teams, i);
        if (only_team && team != only_team)
            continue;
        TEAM_FINANCES& now = team->finances;
        TEAM_FINANCES& last = team->finances_last_season;
        const bool expansion = team->expansion_flag != 0;
        const int32_t payroll = team->compute_player_payroll();
        const int32_t staff = team->compute_staff_payroll();
        const int32_t player_money = fixed_budget ? team->fixed_draft_budget : payroll;

        // An established team never starts below market 3 here. An expansion team is put at 3
        // whatever it spends, and a single new team without the expansion flag gets at least 6.
        int32_t market = std::max(3, market_bracket(reference, clamp32(static_cast<int64_t>(player_money) + staff)));
        if (expansion)
            market = 3;
        else if (new_team && only_team)
            market = std::max(market, 6);
        now.market = static_cast<int16_t>(market);

        now.national_media_contract = league_national_media_contract(*this, market);
        now.national_media_contract_expires = historical_league ? 1 : rand_1_to_n(3);

        // Market 6 starts at interest 72, and from market 10 on the value reaches the cap of 100.
        // Expansion teams start high on novelty interest but with low loyalty, independent of
        // their market.
        int32_t interest = expansion ? 80 + rand_1_to_n(10) : market * 7 + 30;
        interest = std::min(interest, 100);
        int32_t loyalty = expansion ? 3 : round32(interest / 10.0) + rand_1_to_n(5) - 3;
        loyalty = std::clamp(loyalty, 2, 10);
        now.fan_interest = static_cast<int16_t>(interest);
        now.fan_loyalty = static_cast<int16_t>(loyalty);
        now.ticket_price = league_ticket_price_for_interest(*this, interest);

        now.local_media_contract = league_local_media_contract(*this, market, interest);
        now.local_media_contract_expires = historical_league ? 1 : rand_1_to_n(3);

        int32_t per_game = attendance_for_interest(interest);
        const PARK* park = current_database ? current_database->get_park(team->park_id) : nullptr;
        // A park smaller than the expected crowd limits it to 99 percent of capacity, which lowers
        // both the gate revenue and the attendance of last season.
        if (park && park->capacity < per_game)
            per_game = round32(park->capacity * 0.99);
        last.gate_revenue = clamp32(static_cast<int64_t>(static_cast<double>(per_game) * (games / 2) * now.ticket_price));
        last.attendance = round32(0.5 * games * per_game);

        // This figure only feeds the expenses that bound the budget; last.player_expenses keeps
        // the real player_money. A team without players is counted at 80 percent of the reference,
        // so its budget leaves space to sign some, and a new non-expansion team gets half as much
        // again.
        int64_t player_expenses = player_money;
        if (player_expenses == 0)
            player_expenses = round32(reference * 0.8);
        if (new_team && !expansion)
            player_expenses += round32(player_expenses * 0.5);

        now.development_budget = static_cast<int32_t>(average_development_budget);
        now.draft_budget = draft_budgets ? clamp32(5LL * slot_bonus_baseline) : 0;
        if (budgets_switch_on()) {
            now.scouting_budget = static_cast<int32_t>(average_scouting_budget);
            // The three shares are percentages and add up to 100.
            now.scouting_amateur = 35;
            now.scouting_major = 40;
            now.scouting_minor = 25;
        }
        const int64_t expenses = static_cast<int64_t>(staff) + now.draft_budget + now.development_budget +
                                 now.scouting_budget + player_expenses;

        now.media_revenue = clamp32(static_cast<int64_t>(now.national_media_contract) + now.local_media_contract);
        last.media_revenue = now.media_revenue;
        last.player_expenses = player_money;
        last.staff_expenses = staff;
        last.scouting_budget = now.scouting_budget;
        last.development_budget = now.development_budget;
        last.draft_budget = now.draft_budget;
        last.cash_from_owner = 0;
        last.cash_from_trades = 0;
        last.merchandising_revenue = league_merchandising_revenue(*this, market, loyalty, interest);

        int32_t budget = 0;
        if (fixed_budget) {
            // A fixed budget skips the revenue and owner logic: it is 1.35 times the draft budget,
            // cut to coarser steps than the other budgets.
            budget = league_cut_to_steps(*this, round32(team->fixed_draft_budget * 1.35), 100);
        } else {
            int64_t b = league_cut_to_steps(
                *this, static_cast<int64_t>(last.merchandising_revenue) + last.gate_revenue + last.media_revenue, 10);
            if (expansion)
                b = round32(b * 0.8);
            const COACH* owner = rules_owner_decides_budget && current_database && team->owner > 0
                                     ? current_database->get_coach(team->owner)
                                     : nullptr;
            // The owner's value f widens the limits. With f = 6, revenue of 100 million and
            // expenses of 80 million, the wish is 103 million, but the ceiling of 1.11 times the
            // expenses cuts it to 88.8 million. The floor comes last, so a team with weak revenue
            // is raised to 1.03 times its expenses.
            if (owner) {
                const int32_t f = owner->owner_value_1;
                b = league_cut_to_steps(*this, round32((f * 0.005 + 1.0) * b), 10);
                const int64_t ceiling = round32(expenses * (f * 0.01 + 1.05));
                if (ceiling < b)
                    b = league_cut_to_steps(*this, ceiling, 10);
                if (b < expenses)
                    b = league_cut_to_steps(*this, round32(expenses * (f * 0.005 + 1.0)), 10);
            } else {
                // When the rule is on but no owner is found, neutral limits apply: at most 105
                // percent of the expenses. With the rule off there is no ceiling, only the floor
                // of 102 percent.
                if (rules_owner_decides_budget) {
                    const int64_t ceiling = league_cut_to_steps(*this, round32(expenses * 1.05), 10);
                    if (ceiling < b)
                        b = ceiling;
                }
                if (b < expenses)
                    b = league_cut_to_steps(*this, round32(expenses * 1.02), 10);
            }
            budget = clamp32(b);
        }
        now.budget = budget;
        last.budget = budget;

        // Last season's result without the cash carried into it; that is added separately for the
        // cash and the balance below. Playoff revenue, stadium expenses and the old cash are not
        // set here and enter with the values the team already holds.
        const int64_t last_balance = static_cast<int64_t>(last.media_revenue) + last.playoff_revenue +
                                     last.gate_revenue + last.merchandising_revenue - last.scouting_budget -
                                     last.development_budget - last.draft_budget - last.stadium_expenses -
                                     last.staff_expenses - last.player_expenses;
        int64_t cash = last_balance + last.cash;
        now.cash_from_owner = 0;
        // The owner fills a deficit up to 0 and takes what exceeds the maximum, the latter booked
        // as a negative amount. With a maximum of 10 million, 12 million leaves cash 10 million
        // and cash_from_owner -2 million.
        if (cash < 0) {
            now.cash_from_owner = clamp32(-cash);
            cash = 0;
        } else if (cash > rules_cash_maximum) {
            now.cash_from_owner = clamp32(static_cast<int64_t>(rules_cash_maximum) - cash);
            cash = rules_cash_maximum;
        }
        now.cash = clamp32(cash);
        now.cash_from_trades = 0;
        now.revenue_sharing = 0;

        last.previous_balance = clamp32(static_cast<int64_t>(last.cash) - last.revenue_sharing);
        team->init_budget();
        now.previous_balance = clamp32(last_balance + last.cash);
    }
}

// kind selects the sum to average: 0 is income, 1 is staff, scouting, draft and development, 2 is
// player payroll. Other kinds, and a league without teams, give 0. Nothing is stored in the teams.
int32_t LEAGUE::estimate_team_finance_average(int32_t kind) const
{
    PTRARRAY teams;
    bool creation = false;
    // Teams in a creation database take precedence; the league's own teams are used only when
    // there are none.
    if (creation_database) {
        get_teams_from_creation_database(&teams);
        creation = teams.count > 0;
    }
    if (!creation)
        get_teams(&teams, true);
    if (teams.count == 0)
        return 0;
    const int32_t games = rules_schedule_games_per_team;
    int64_t sum = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = team_at(teams, i);
        int64_t value = 0;
        if (kind == 0) {
            // Teams from the creation database all count with these middle values, so their own
            // finances do not influence the result.
            int32_t market = 6, interest = 70, loyalty = 7;
            if (!creation) {
                market = team->finances.market;
                interest = std::clamp(team->finances.fan_interest + team->finances.fan_modifier, 1, 100);
                loyalty = team->finances.fan_loyalty;
            }
            // Unlike the initial finances, this estimate does not limit the crowd to the capacity
            // of the park.
            const int64_t gate = round32(static_cast<double>(attendance_for_interest(interest)) * (games / 2) *
                                         league_ticket_price_for_interest(*this, interest));
            value = static_cast<int64_t>(league_national_media_contract(*this, market)) +
                    league_local_media_contract(*this, market, interest) + gate +
                    league_merchandising_revenue(*this, market, loyalty, interest);
        } else if (kind == 1) {
            // Staff is counted in average coach salaries: 5 for the team, 3 for each affiliate and
            // 1 more with scouting budgets on. A team with 4 affiliates and both switches on pays
            // for 18.
            const int64_t coach = rules_average_coach_salary;
            if (budgets_switch_on())
                value += static_cast<int64_t>(average_scouting_budget) + coach;
            if (staff_switch_on())
                value += 5 * coach + coach * team->count_affiliates() * 3;
            if (rules_amateur_draft && advanced_draftee_signing)
                value += 5LL * slot_bonus_baseline;
            value += average_development_budget;
        } else if (kind == 2) {
            const uint32_t* s = rules_player_salary;
            // A model roster weighted over the eight salary levels plus nine players at the
            // minimum, with 25 percent added on top.
            value = round32(1.25 * (0.7 * s[7] + 0.7 * s[6] + 1.5 * s[5] + 2.5 * s[4] + 2.0 * s[3] + 2.0 * s[2] +
                                    3.0 * s[1] + 3.0 * s[0] + 9.0 * rules_minimum_salary));
            const int32_t active = rules_active_roster_limit ? rules_active_roster_limit : 25;
            // Places beyond 25 are paid the minimum salary, and the larger of the two roster
            // limits counts. Limits of 26 and 28 add three minimum salaries.
            value += static_cast<int64_t>(rules_minimum_salary) *
                     (std::max<int32_t>(active, rules_secondary_roster_limit) - 25);
        }
        sum += value;
    }
    return league_cut_to_steps(*this, round32(static_cast<double>(sum) / teams.count), 10);
}

void LEAGUE::adjust_scouting_budgets()
{
    if (!rules_financials)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    const int32_t half = static_cast<int32_t>(average_scouting_budget / 2u);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = team_at(teams, i);
        TEAM_FINANCES& now = team->finances;
        if (!budgets_switch_on()) {
            now.scouting_budget = 0;
        } else {
            if (!team->human_team)
                team->init_budget();
            // Negative cash counts as 0, so debt does not enlarge the shortfall. Human teams skip
            // init_budget() but are cut like the others.
            const int64_t room = static_cast<int64_t>(std::max(now.cash, 0)) + team->compute_free_budget();
            if (room < 0 && now.scouting_budget > half) {
                // The cut covers the shortfall but stops at half the average. With an average of
                // 10 million and a budget of 9 million, a room of -2 million leaves 7 million and
                // -6 million leaves 5 million.
                now.scouting_budget = clamp32(std::max<int64_t>(room + now.scouting_budget, half));
                team->clear_nation_list();
            }
        }
        if (!(rules_amateur_draft && advanced_draftee_signing))
            now.draft_budget = 0;
    }
}

void LEAGUE::adjust_development_budgets()
{
    if (!rules_financials)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    const int64_t average = average_development_budget;
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = team_at(teams, i);
        // An average of 0 turns development off for human teams too; otherwise their budgets are
        // left alone.
        if (average == 0) {
            team->finances.development_budget = 0;
            continue;
        }
        if (team->human_team)
            continue;
        const int64_t free_budget = team->compute_free_budget();
        // Starts from the mean of free and current budget and pulls low values up while money is
        // free. With an average of 10 million, free 6 and current 8 give 7 million, then (6 + 7) /
        // 4 * 3 = 9.75 million. After the focus factor the result is held between half and three
        // times the average.
        int64_t d = (free_budget + team->finances.development_budget) / 2;
        if (d < average && free_budget > 0)
            d = (free_budget + d) / 4 * 3;
        if (team->team_focus == 2)
            d = round32(d * 1.25);
        else if (team->team_focus == 1)
            d = round32(d * 0.75);
        d = std::max<int64_t>(d, average / 2);
        d = std::min<int64_t>(d, 3 * average);
        team->finances.development_budget = league_cut_to_steps(*this, d, 1);
    }
}

namespace {

// Adds n - j to the score of the team at place j (from 0, highest value
// first) when its value is above 0.
void score_ranking(const std::vector<int64_t>& values, std::vector<int32_t>* scores)
{
    const size_t n = values.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    // Sorting indices leaves values in team order, so scores can be addressed by team. Equal
    // values keep their list order, and the earlier team gets the higher score. Values 50, 0, 80
    // add 2, 0 and 3.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] > values[b]; });
    for (size_t j = 0; j < n; ++j)
        if (values[order[j]] > 0)
            (*scores)[order[j]] += static_cast<int32_t>(n - j);
}

}  // namespace

namespace {

// A human team whose manager has the computer assist him: the computer
// sets its ticket price as for its own teams.
bool manager_lets_computer_price(const TEAM& team)
{
    const HUMAN_MANAGER* manager =
        current_database && team.human_id > 0 ? current_database->get_human_manager(team.human_id) : nullptr;
    return manager && manager->computer_assist;
}

}  // namespace

// Ranks each sub-league by last season, payroll and active roster value with equal weight, and
// turns the place into an expectation from 0 to 5. The owner's patience and last season's result
// then shift it.
void LEAGUE::set_owner_expectations()
{
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        PTRARRAY list;
        get_teams_of_sub_league(&list, s);
        const size_t n = static_cast<size_t>(list.count);
        if (n == 0)
            continue;
        std::vector<TEAM*> teams(n);
        std::vector<int32_t> scores(n, 0);
        std::vector<int64_t> values(n);
        for (size_t i = 0; i < n; ++i) {
            teams[i] = team_at(list, static_cast<int32_t>(i));
            teams[i]->update_last_season_pct();
            // The key is read after update_last_season_pct() and before delete_game_results();
            // check what both calls write before moving it.
            values[i] = teams[i]->playoff_sort_key;
            teams[i]->delete_game_results();
        }
        score_ranking(values, &scores);
        for (size_t i = 0; i < n; ++i)
            values[i] = teams[i]->compute_player_payroll();
        score_ranking(values, &scores);
        for (size_t i = 0; i < n; ++i)
            values[i] = teams[i]->calc_active_roster_value();
        score_ranking(values, &scores);

        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (scores[a] != scores[b])
                return scores[a] > scores[b];
            // Equal scores are settled by the higher team_id, so the order does not depend on the
            // list.
            return teams[a]->team_id > teams[b]->team_id;
        });
        for (size_t k = 0; k < n; ++k) {
            TEAM* team = teams[order[k]];
            // x is the percentage of teams ranked ahead. Among 15 teams the first two get 5, the
            // next three get 4 and the last one, at 93.3, gets 1.
            const double x = static_cast<double>(k) / static_cast<double>(n) * 100.0;
            int32_t expectation = x < 10 ? 5 : x < 30 ? 4 : x < 60 ? 3 : x < 90 ? 2 : 1;
            const COACH* owner = current_database && team->owner > 0 ? current_database->get_coach(team->owner) : nullptr;
            // Patience is 0 without an owner, which would read as very impatient, so the tests
            // below also check for the owner.
            const int32_t patience = owner ? owner->owner_value_2 : 0;
            if (owner) {
                if (expectation < 5 && patience < 3)
                    ++expectation;
                else if (patience > 7)
                    expectation = std::max(expectation - 1, 0);
            }
            const int32_t last_result = team->get_last_season_result();
            if (expectation < 4 && last_result == 1 && owner && patience < 5)
                ++expectation;
            // Starting below 4, even a raise of 2 stays within 5.
            if (expectation < 4 && last_result == 2)
                expectation += owner && patience < 5 ? 2 : 1;
            if (playoffs_disabled || parent_league_id != 0)
                expectation = std::min(expectation, 3);
            // The expectation is stored before the letter is composed, because the letter function
            // receives only the team.
            team->finances.owner_expectation = static_cast<int16_t>(expectation);
            if (team->human_team)
                compose_owner_expectation(team);
        }
    }
}

// Moves each team's fan interest by small random steps from its record, its race and its loyalty,
// then fades the temporary modifier. Teams with 20 games or fewer only count toward the league
// average and the focus update.
void LEAGUE::update_fan_interest()
{
    PTRARRAY list;
    get_teams(&list, true);
    const int32_t n = list.count;
    if (n == 0)
        return;
    const bool wild_cards = playoff_wildcards > 0;
    std::vector<uint8_t> contender(static_cast<size_t>(n), 0);
    if (wild_cards) {
        // Both calculations write to the same standing, so the contender flags and games behind
        // are copied out before calculate_standings() replaces the wild-card values.
        calculate_wildcard_standings(this);
        for (int32_t i = 0; i < n; ++i) {
            const TEAM_STANDING& st = team_at(list, i)->standing;
            contender[static_cast<size_t>(i)] = st.gb <= 5.0 || st.pos == 0;
            // The focus review below reads the wild-card race of the day.
            team_at(list, i)->wild_card_games_behind = st.gb;
        }
        calculate_standings(this);
    }
    int64_t interest_sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        const TEAM_FINANCES& f = team_at(list, i)->finances;
        interest_sum += std::clamp(f.fan_interest + f.fan_modifier, 1, 100);
    }
    const int32_t reference = round32(static_cast<double>(interest_sum) / n);
    for (int32_t i = 0; i < n; ++i)
        team_at(list, i)->update_team_focus(false);

    for (int32_t i = 0; i < n; ++i) {
        TEAM* team = team_at(list, i);
        const TEAM_STANDING& st = team->standing;
        if (st.g <= 20)
            continue;
        TEAM_FINANCES& f = team->finances;
        const bool is_contender = contender[static_cast<size_t>(i)] != 0;
        int32_t k = f.fan_interest;
        const int32_t j = f.fan_loyalty;
        const double pct = st.pct;
        const double gb = st.gb;
        const int32_t t = round32(pct * 100.0);

        if (!wild_cards || !is_contender) {
            // Above 60 interest a losing team more than 5 games back is always examined; below
            // that, lower interest makes it less likely. With wild cards in play, contenders skip
            // both losses.
            if ((rand_1_to_n(150) < k || k > 60) && pct < 0.5 && k > 0 && gb > 5.0) {
                // Loyalty and a decent record can spare a team that is not too far back. Loyalty
                // 7, a pct of .480 and interest 70 give 50 without wild cards, above the limit,
                // but 45 with them, which is not enough.
                const int32_t s = j + t - k / 20 - 2 - (wild_cards ? 5 : 0);
                if (!(s > 45 && rand_1_to_n(5) + 7 >= gb)) {
                    // A wider range makes a loss rarer for loyal fans: at interest 70 about 8
                    // percent with loyalty 7, about 20 percent with loyalty 2. The check on j
                    // keeps the range above 0.
                    const int32_t c = j < -1 ? 0 : rand_1_to_n(j * 100 + 150);
                    if (c < k)
                        --k;
                }
            }
            const int32_t games_left = rules_schedule_games_per_team - st.g;
            // A team further behind than it has games left can lose a second point in the same
            // run, but only while interest is above 50 and above what its loyalty supports.
            if ((rand_1_to_n(150) < k || k > 60) && j * 5 + 20 < k && gb > games_left && k > 50) {
                if (j < -3 || rand_1_to_n(j * 6 + 20) < 5)
                    --k;
            }
        }

        int32_t m = round32(pct * 100.0);
        double lead = 5.0;
        // Low interest makes growth easier. At interest 12 a team with a pct of .430 reaches m =
        // 51 and may be up to 12 games back, so even a losing team can recover.
        if (k <= 9) {
            lead = 15.0;
            m += 11;
        } else if (k < 15) {
            lead = 12.0;
            m += 8;
        } else if (k < 20) {
            lead = 9.0;
            m += 5;
        }
        const bool skip = k > 84 && static_cast<int32_t>(duva_rand() / 32767.0 * 100.0) > 49;
        if (!skip) {
            const int32_t h = k < 80 ? 1 : k < 90 ? 4 : 8;
            bool grew = false;
            if (k < 100 && (gb < lead || pct > 0.5) && (m > 50 || gb < 2.0)) {
                // Growth slows as interest rises: each draw succeeds in about 4 percent of cases
                // at 50 and about 0.3 percent at 92. Interest 0 always grows once the conditions
                // hold, which also avoids a draw with range 0.
                if (k == 0 || rand_1_to_n(h * k * 10) <= 20 || rand_1_to_n(h * k * 10) <= 20) {
                    ++k;
                    grew = true;
                }
            }
            // Contenders get one more, easier draw, but only when the first step failed, so these
            // draws add at most one point.
            if (!grew && is_contender && (k == 0 || rand_1_to_n(h * k * 10) <= 40))
                ++k;
        }
        // Lifts a league whose average, taken before this run's changes, is below 75. At an
        // average of 70 every team handled here gains 5 points.
        if (reference < 75)
            k += 75 - reference;
        k = std::min(k, 100);
        f.fan_interest = static_cast<int16_t>(k);

        if (rules_financials && (!team->human_team || manager_lets_computer_price(*team)))
            f.ticket_price = league_ticket_price_for_interest(*this, k);

        // The modifier drifts toward 0, faster the larger it is: from 26 up it drops in most runs,
        // from 11 to 25 in about a quarter of those, and at 10 or less only on the rare draw.
        // Negative values rise on a separate draw.
        if (rand_1_to_n(13) != 1) {
            if (f.fan_modifier >= 26)
                --f.fan_modifier;
            else if (f.fan_modifier >= 11 && rand_1_to_n(4) == 1)
                --f.fan_modifier;
        } else if (f.fan_modifier > 0) {
            --f.fan_modifier;
        }
        if (rand_1_to_n(13) == 1 && f.fan_modifier < 0)
            ++f.fan_modifier;
    }
}
