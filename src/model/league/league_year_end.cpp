// The year end of a league at the offseason start: the money year of every
// team, the season close, retirements, the Hall of Fame, staff reviews and
// automatic renewals.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_money.h"
#include "model/mail/season_turn_news.h"
#include "model/mail/owner_letters.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t SEED_MAX = 10000000;
// Stands in for the owner's value when a team has no owner, and marks the level below which an
// owner also takes cash that is under the maximum.
constexpr int32_t NEUTRAL_FISCAL = 5;

// Money is summed in 64 bits and stored in 32, so a sum out of range stops at the nearest limit
// instead of wrapping.
int32_t clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t owner_fiscal(const TEAM& team)
{
    // Owner id 0, a missing database or an id without a coach all give the neutral 5, so teams
    // without owners still get usable factors.
    const COACH* owner = current_database && team.owner > 0 ? current_database->get_coach(team.owner) : nullptr;
    return owner ? owner->owner_value_1 : NEUTRAL_FISCAL;
}

bool budgets_switch_on()
{
    WORLD* world = get_game_world();
    // Without a world the switch counts as on, as in staff_switch_on.
    return !world || world->settings.scouting_budgets;
}

bool staff_switch_on()
{
    WORLD* world = get_game_world();
    return !world || world->settings.complete_coaching;
}

void add_money_news(TEAM* team, const char* before, int64_t amount, const char* after)
{
    std::string line = before;
    line += DATABASE::format_money(current_database, clamp32(amount));
    line += after;
    team->add_news_line(line.c_str(), true);
}

int64_t season_balance(const TEAM_FINANCES& f)
{
    // The cast on the first term makes the whole left-to-right chain 64-bit. Revenue sharing and
    // owner cash are not in the balance; close_cash adds the sharing itself.
    return static_cast<int64_t>(f.gate_revenue) + f.media_revenue + f.merchandising_revenue + f.playoff_revenue -
           f.player_expenses - f.staff_expenses - f.stadium_expenses - f.scouting_budget - f.development_budget -
           f.draft_budget;
}

// The net revenue-sharing amounts, one per team in the order given. What
// payers give goes into a pool as positive money and is handed out whole,
// so the amounts sum to zero up to rounding.
std::vector<int64_t> share_revenues(const LEAGUE& league, const std::vector<TEAM*>& teams)
{
    const size_t n = teams.size();
    std::vector<int64_t> net(n, 0);
    const double rate = league.tax_percent;
    // Rule 1 charges teams by payroll and rule 2 by revenue. With any other value every amount
    // stays 0.
    if (league.rules_revenue_sharing == 1) {
        // Too few teams to split into payers and receivers: nothing moves.
        if (n < 2)
            return net;
        std::vector<int64_t> payroll(n);
        int64_t sum = 0;
        for (size_t i = 0; i < n; ++i) {
            payroll[i] = static_cast<int64_t>(teams[i]->finances.staff_expenses) + teams[i]->finances.player_expenses;
            sum += payroll[i];
        }
        const int64_t average = round_to_int(static_cast<double>(sum) / static_cast<double>(n));
        const double limit = league.soft_cap_percent * static_cast<double>(average) / 100.0;
        int64_t pool = 0;
        for (size_t i = 0; i < n; ++i) {
            if (payroll[i] > round_to_int(limit)) {
                // The amount is negative because the payroll is above the limit. Payrolls of 160,
                // 100, 80 and 60 average 100; with a soft cap of 120 percent and a rate of 50,
                // only the first team pays: (120 - 160) * 50 / 100 = -20, which puts 20 into the
                // pool.
                const int64_t pays = round_to_int((limit - static_cast<double>(payroll[i])) * rate / 100.0);
                net[i] += pays;
                pool -= pays;
            }
        }
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = i;
        // Sorts indexes from the highest payroll down, so net keeps the order of the caller's
        // list. Equal payrolls stay in list order.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return payroll[a] > payroll[b]; });
        const size_t half = n / 2;
        const int64_t share = round_to_int(static_cast<double>(pool) / static_cast<double>(half));
        for (size_t k = half; k < n; ++k)
            net[order[k]] += share;
    } else if (league.rules_revenue_sharing == 2 && n > 0) {
        int64_t sum = 0;
        std::vector<int64_t> revenue(n);
        for (size_t i = 0; i < n; ++i) {
            const TEAM_FINANCES& f = teams[i]->finances;
            revenue[i] = static_cast<int64_t>(f.gate_revenue) + f.playoff_revenue + f.merchandising_revenue +
                         f.media_revenue;
            sum += revenue[i];
        }
        // Every team gets the same part of the average and gives the same percentage of its own
        // revenue. With revenues of 300 and 100 and a rate of 20, each receives 40 and they give
        // 60 and 20, so the net amounts are -20 and +20.
        const int64_t receives = round_to_int(static_cast<double>(sum) / static_cast<double>(n) * rate / 100.0);
        for (size_t i = 0; i < n; ++i)
            net[i] = receives - round_to_int(static_cast<double>(revenue[i]) / 100.0 * rate);
    }
    return net;
}

void close_cash(const LEAGUE& league, TEAM* team, int64_t shared)
{
    TEAM_FINANCES& now = team->finances;
    const int32_t old_sharing = now.revenue_sharing;
    now.revenue_sharing = clamp32(shared);
    // The copy must be taken before cash changes: it keeps the opening cash, and set_next_budget
    // reads the season's revenues and expenses from it.
    team->finances_last_season = now;
    // The live record already holds the new amount, so the copy gets the earlier one back, or 0 in
    // a league without sharing.
    team->finances_last_season.revenue_sharing = league.rules_revenue_sharing ? old_sharing : 0;

    int64_t cash = static_cast<int64_t>(now.cash) + season_balance(now) + shared;
    now.cash_from_owner = 0;
    now.cash_from_trades = 0;
    const int32_t f = owner_fiscal(*team);
    const int64_t maximum = league.rules_cash_maximum;
    if (cash < 0 && league.rules_owner_decides_budget) {
        // The owner covers f tenths of the debt, and more if the rest would still be deeper than
        // the maximum. With cash -1,000,000 and f = 5 the help is 500,000; a maximum of 300,000
        // raises it to 700,000 and leaves -300,000. A maximum of 0 sets no such limit on the debt.
        int64_t help = (-cash / 10) * f;
        if (maximum != 0 && cash + help < -maximum)
            help = -cash - maximum;
        cash += help;
        now.cash_from_owner = clamp32(help);
        add_money_news(team, "Received ", help, " in cash from the owner.");
    }
    if (cash > 0) {
        // Cash over the maximum goes to the owner first, then an owner below 5 leaves only f
        // fifths of the rest. With cash 10,000,000, maximum 4,000,000 and f = 3, he takes
        // 6,000,000, then 1,600,000 more, and 2,400,000 stays. The owner's field goes down by both
        // parts, so a negative value means money taken out.
        int64_t taken = cash > maximum ? cash - maximum : 0;
        cash -= taken;
        now.cash_from_owner = clamp32(now.cash_from_owner - taken);
        if (f < NEUTRAL_FISCAL && league.rules_owner_decides_budget) {
            const int64_t kept = f * (cash / 5);
            const int64_t cut = cash - kept;
            taken += cut;
            now.cash_from_owner = clamp32(now.cash_from_owner - cut);
            cash = kept;
        }
        if (taken > 0)
            add_money_news(team, "The owner took ", taken, " in cash as profit for this year.");
    }
    now.cash = clamp32(cash);
    const TEAM_FINANCES& last = team->finances_last_season;
    // Built from the copy, so it is the opening cash plus the season's balance, without this
    // year's sharing or the owner's moves.
    now.previous_balance = clamp32(static_cast<int64_t>(last.cash) + season_balance(last));
}

// A 1-in-c chance: the integer part of r / 32767 x -c is 0.
bool one_in(int32_t c)
{
    // The cast drops the fraction toward zero. With c = 15, r from 0 to 2184 lands above -1 and
    // becomes 0.
    return static_cast<int32_t>(duva_rand() / 32767.0 * -c) == 0;
}

// The market and the fans' loyalty move a step with the fans' interest.
void move_market_and_fans(LEAGUE& league, TEAM* team)
{
    TEAM_FINANCES& now = team->finances;
    const bool wild_cards = league.playoff_wildcards > 0;
    const int32_t x = std::clamp(now.fan_interest + now.fan_modifier, 1, 100);
    // The cap stops the thresholds from rising beyond market 11. With wild cards, 3 * 11 + 68 =
    // 101 is more than x can reach, so a market of 11 or higher can't grow.
    const int32_t m = std::min<int32_t>(now.market, 11);
    bool grew = false;
    bool shrank = false;
    // At market 5 without wild cards the interest must be at least 80 to grow and below 60 to
    // shrink. The roll comes last and is drawn only when the thresholds hold, so reordering the
    // tests changes how many random numbers are used.
    if (now.market < 20 && x >= 3 * m + (wild_cards ? 68 : 65) && one_in(wild_cards ? 17 : 15)) {
        ++now.market;
        grew = true;
    }
    if (!grew && m > 1 && x < 5 * m + (wild_cards ? 32 : 35) && one_in(wild_cards ? 17 : 20)) {
        --now.market;
        shrank = true;
    }
    // m still holds the size before the move, capped at 11, so a drop from 11 to 10 sends no
    // letter.
    if ((grew || shrank) && team->human_team && m <= 10)
        compose_market_size_change(!grew, team);

    const int32_t l = now.fan_loyalty;
    const bool in_playoffs = league.team_in_playoffs(team->team_id);
    bool loyal = false;
    // Here the roll comes first and is drawn for every team. At loyalty 5 without wild cards,
    // interest of 80 is enough, and a playoff place does it at any interest while loyalty is below
    // 6.
    if (one_in(wild_cards ? 6 : 5) && l < 10 && (x >= 4 * l + (wild_cards ? 63 : 60) || (l < 6 && in_playoffs))) {
        ++now.fan_loyalty;
        loyal = true;
    }
    bool disloyal = false;
    // A playoff team never loses loyalty, and the test on l keeps a loss from going below 1. At
    // loyalty 5 without wild cards, interest of 50 or less is needed.
    if (!loyal && one_in(wild_cards ? 10 : 15) && l >= 2 && 4 * l + (wild_cards ? 35 : 30) >= x && !in_playoffs) {
        --now.fan_loyalty;
        disloyal = true;
    }
    if ((loyal || disloyal) && team->human_team)
        compose_fan_loyalty_change(team, !loyal);
    // Every change may start a storyline about the club.
    const int32_t triggers[] = {grew ? TRIGGER_TEAM_MARKET_SIZE_INCREASES : 0,
                                shrank ? TRIGGER_TEAM_MARKET_SIZE_DECREASES : 0,
                                loyal ? TRIGGER_TEAM_FAN_LOYALTY_INCREASES : 0,
                                disloyal ? TRIGGER_TEAM_FAN_LOYALTY_DECREASES : 0};
    // A 0 marks a change that did not happen. At most one market event and one loyalty event
    // remain for a team.
    for (int32_t event : triggers)
        if (event != 0)
            trigger_storyline_event(event, current_database, &league, team, DATA_OBJECT_TEAM);
}

void renew_media_contracts(const LEAGUE& league, TEAM* team)
{
    TEAM_FINANCES& now = team->finances;
    // The count drops before the test, so a term of 1 runs out at the next year end. Historical
    // leagues therefore renew every year. The new amount uses the market as move_market_and_fans
    // left it.
    if (--now.national_media_contract_expires <= 0) {
        now.national_media_contract_expires = league.historical_league ? 1 : rand_1_to_n(3);
        now.national_media_contract = league_national_media_contract(league, now.market);
    }
    if (--now.local_media_contract_expires <= 0) {
        now.local_media_contract_expires = league.historical_league ? 1 : rand_1_to_n(3);
        now.local_media_contract = league_local_media_contract(league, now.market, now.fan_interest);
    }
    // This is already the coming season's revenue, which is why set_next_budget does not clear it
    // with the others. The season just played stays in finances_last_season.
    now.media_revenue = clamp32(static_cast<int64_t>(now.local_media_contract) + now.national_media_contract);
}

void set_next_budget(const LEAGUE& league, TEAM* team)
{
    TEAM_FINANCES& now = team->finances;
    const TEAM_FINANCES& last = team->finances_last_season;
    const int32_t f = owner_fiscal(*team);
    const bool owner_decides = league.rules_owner_decides_budget != 0;

    if (league.rules_amateur_draft && league.advanced_draftee_signing) {
        // Must be set before the room in the budget is worked out, because computer teams subtract
        // it there. A baseline of 1,000,000 gives 5,000,000, or 3,750,000 with focus 1 and
        // 6,250,000 with focus 2.
        double unit = 5.0 * league.slot_bonus_baseline;
        if (team->team_focus == 1)
            unit *= 0.75;
        else if (team->team_focus == 2)
            unit *= 1.25;
        now.draft_budget = round_to_int(unit);
    } else {
        now.draft_budget = 0;
    }

    // Playoff revenue is left out of the income that caps the budget below, though it does count
    // in the profit.
    const int64_t income = static_cast<int64_t>(last.gate_revenue) + last.media_revenue + last.merchandising_revenue;
    int64_t profit = season_balance(last);
    // Opening cash below zero lowers the profit by half of the debt.
    if (last.cash < 0)
        profit += last.cash / 2;

    const int64_t old_budget = now.budget;
    int64_t q = 0;
    int64_t l = 0;
    if (team->human_team) {
        // q is the room left in the old budget, negative when it was overspent. A human team is
        // measured by last season's actual costs, a computer team by its payroll for next year and
        // the live record's costs.
        q = l = old_budget - last.draft_budget - last.development_budget - last.scouting_budget -
                last.stadium_expenses - last.staff_expenses - last.player_expenses;
    } else {
        q = old_budget - team->compute_next_year_payroll(true);
        if (staff_switch_on())
            q -= now.staff_expenses;
        if (budgets_switch_on())
            q -= now.scouting_budget;
        if (league.average_development_budget != 0)
            q -= now.development_budget;
        if (league.advanced_draftee_signing)
            q -= static_cast<int64_t>(now.draft_signing_spent) + now.draft_budget;
        l = q;
        if (f < NEUTRAL_FISCAL && q < 0)
            l = round_to_int((1.0 - (NEUTRAL_FISCAL - f) * 0.2) * static_cast<double>(q));
    }
    if (!owner_decides) {
        if (profit > 0 && q > 0)
            q = 0;
        else if (q > 0)
            q /= 2;
    } else if (q >= 1) {
        // A profitable team's owner above 4 counts less of the unused room against the budget.
        // With f = 8 and room of 1,000, q becomes 600 and is then halved to 300.
        if (profit > 0 && f > 4)
            q = round_to_int((1.0 - (f - 4) * 0.1) * static_cast<double>(l));
        if (q > 0)
            q /= 2;
    }
    // Half of the profit and sharing goes into the new budget, while unused room pulls it down and
    // overspending pushes it up.
    int64_t budget = old_budget + (profit + now.revenue_sharing - q) / 2;
    // The cap follows the owner: 100 percent of income at f = 4, 110 percent at 8 and 95 percent
    // at 2.
    budget = std::min<int64_t>(budget, round_to_int((1.0 + (f - 4) * 0.025) * static_cast<double>(income)));

    // The season's counters are cleared only now, because the computer team's room above still
    // reads staff_expenses and draft_signing_spent from the live record.
    now.attendance = 0;
    now.playoff_revenue = 0;
    now.gate_revenue = 0;
    now.merchandising_revenue = 0;
    now.player_expenses = 0;
    now.staff_expenses = 0;
    now.stadium_expenses = 0;
    now.draft_signing_spent = 0;
    if (!budgets_switch_on())
        now.scouting_budget = 0;

    if (owner_decides) {
        // Limits the yearly change when the owner decides. With f = 5 the new budget is held
        // between 92.5 and 115 percent of the old one before the cut to steps.
        const int64_t floor = round_to_int(static_cast<double>(old_budget) * (0.9 + f * 0.005));
        const int64_t ceiling = round_to_int(static_cast<double>(old_budget) * (1.1 + f * 0.01));
        if (budget < floor)
            budget = league_cut_to_steps(league, floor, 1);
        else if (budget > ceiling)
            budget = league_cut_to_steps(league, ceiling, 1);
    }
    // The league's average national media contract is the lower bound, applied after the owner's
    // limits, so it can lift a budget above the ceiling.
    int32_t result = clamp32(std::max<int64_t>(round_up_money_amount(clamp32(budget), true),
                                               league.rules_average_national_media_contract));
    // A positive override replaces the result outright, including the limits and the lower bound.
    if (team->projected_budget_override > 0)
        result = team->projected_budget_override;
    now.budget = result;
    if (team->human_team)
        compose_owner_budget(team);
}

}  // namespace

// Runs the money year in passes over all teams. Sharing needs the season's revenues, which
// set_next_budget clears, and the new budget needs the closed cash, the moved markets and the
// renewed media contracts, so the passes must keep this order.
void LEAGUE::roll_over_team_finances()
{
    PTRARRAY listed;
    get_teams(&listed, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < listed.count; ++i) {
        TEAM* team = static_cast<TEAM*>(listed.get(i));
        team->seed_a = random_1_to_n(SEED_MAX);
        team->seed_b = random_1_to_n(SEED_MAX);
        // Teams of a feeder league or with a parent team have no owner and so use the neutral
        // value. Any other team that is not deleted gets a new owner if its id leads to no coach.
        if (feeding_league_id != 0 || team->parent_team_id != 0)
            team->owner = 0;
        else if (!team->deleted && (!current_database || !current_database->get_coach(team->owner)))
            team->create_new_owner();
        if (!team->deleted && team->league_id == league_id)
            teams.push_back(team);
    }

    const bool money = rules_financials && parent_league_id == 0;
    // Without its own money year a league only moves attendance to last season's record; every
    // other finance field stays as it is.
    if (!money) {
        for (TEAM* team : teams) {
            team->finances_last_season.attendance = team->finances.attendance;
            team->finances.attendance = 0;
        }
        return;
    }
    const std::vector<int64_t> shared = share_revenues(*this, teams);
    // shared and teams have the same order, so the index ties each amount to its team.
    for (size_t i = 0; i < teams.size(); ++i)
        close_cash(*this, teams[i], shared[i]);
    for (TEAM* team : teams)
        move_market_and_fans(*this, team);
    for (TEAM* team : teams)
        renew_media_contracts(*this, team);
    for (TEAM* team : teams)
        set_next_budget(*this, team);
}

void LEAGUE::close_team_seasons()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (team && !team->deleted)
            team->close_season();
    }
}

void LEAGUE::review_team_staffs()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        if (team && !team->deleted)
            team->review_staff();
    }
    if (!current_database)
        return;

    // The pool of free-agent coaches is kept at more than half a coach per
    // team for every job but the scouting director's.
    PTRARRAY free_agents;
    get_free_agent_coaches(&free_agents);
    // With 30 teams half is 15: a job with 14 free coaches gets two more, up to 16, while one with
    // 15 gets none. With fewer than two teams nothing is created.
    const int32_t half = teams.count / 2;
    for (int32_t job = COACH_ROLE_MANAGER; job <= COACH_ROLE_TRAINER; ++job) {
        if (job == COACH_ROLE_SCOUTING_DIRECTOR)
            continue;
        int32_t have = 0;
        for (int32_t i = 0; i < free_agents.count; ++i) {
            const auto* coach = static_cast<const COACH*>(free_agents.get(i));
            if (coach && coach->position == job)
                ++have;
        }
        if (have >= half)
            continue;
        for (; have < half + 1; ++have) {
            COACH* coach = create_random_coach(current_database, job, league_id, job != COACH_ROLE_TRAINER, false);
            // A failed creation ends the filling for this job only; the loop goes on with the next
            // one.
            if (!coach)
                break;
            current_database->set_coach(coach);
        }
    }
}

void LEAGUE::do_year_end()
{
    // The money settings of the new historical year: before the rollover
    // for the books, after it with the attendance of the coming season.
    const bool import_money = rules_financials && import_financial_settings;
    if (import_money)
        import_financials(false);
    roll_over_team_finances();
    if (import_money)
        import_financials(true);
    close_team_seasons();
    // Without a world the retirements are skipped and the remaining steps still run.
    if (WORLD* world = get_game_world()) {
        world->process_retirements(this);
        world->process_coach_retirements(this);
    }
    induct_hall_of_famers();
    // Comes after the coach retirements, so the free-agent pool is counted and refilled once they
    // are done.
    review_team_staffs();
    // Automatic renewal needs a free-agency minimum of 0 years and the same conditions as the
    // money year: financials on and no parent league.
    if (rules_fa_minimum_years == 0 && rules_financials && parent_league_id == 0)
        renew_contracts_automatically();
}
