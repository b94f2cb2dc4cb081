// What a team's budget leaves: the season's books and their projection to
// the season's end, the budget room, next season's expected budget and the
// money left for one more contract. Products and sums run in 64 bits or
// doubles before they are rounded.

#include <algorithm>
#include <cstdint>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_money.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

// Works out what a team has left to spend, this season and next, from its books, its payroll and
// its open offers. A season's books are netted here; money_owed gathers the salaries once, and
// free_budget_of and season_end_of charge the part of them that the games left still cost.
// project_next_budget joins both results into next season's budget, on which the future room and
// the room for an extension build. The helpers that look up coaches or payroll rely on their
// callers having checked current_database. Sums stay in 64 bits until a public method clamps them.
int64_t books_balance(const TEAM_FINANCES& f)
{
    return static_cast<int64_t>(f.cash) + f.gate_revenue + f.media_revenue + f.merchandising_revenue
           + f.playoff_revenue - f.player_expenses - f.staff_expenses - f.stadium_expenses - f.scouting_budget
           - f.development_budget - f.draft_budget;
}

namespace {

// Stands in for a team whose owner is not set or not found, and is also the value from which an
// owner counts as a spending one in project_next_budget.
constexpr int32_t NEUTRAL_FISCAL = 5;

int32_t owner_fiscal(const TEAM& team)
{
    const COACH* owner = team.owner > 0 ? current_database->get_coach(team.owner) : nullptr;
    return owner ? owner->owner_value_1 : NEUTRAL_FISCAL;
}

// No league counts as not being in the offseason.
bool offseason(const LEAGUE* league)
{
    return league && league->league_state == LEAGUE_STATE_OFFSEASON;
}

// In the offseason the games in the standing are ignored, so that the whole payroll counts as
// still to be paid.
int32_t games_played(const TEAM& team, const LEAGUE* league)
{
    return offseason(league) ? 0 : team.standing.g;
}

// The part of a season's money still to be paid with games left.
int64_t remaining_share(int64_t whole, int32_t played, int32_t games)
{
    // Covers a team without a league, for which callers pass 0 games, and keeps extra games beyond
    // the schedule from giving a negative share.
    if (played >= games || games <= 0)
        return 0;
    // With 81 of 162 games played, 10,000,000 leaves 5,000,000. The product is formed as a double,
    // so the division keeps its fraction until the rounding.
    return round_to_int(static_cast<double>(whole) * (games - played) / games);
}

bool development_budgets(const LEAGUE* league)
{
    return league && league->average_development_budget > 0;
}

bool draft_budgets(const LEAGUE* league)
{
    return league && league->advanced_draftee_signing;
}

// No league means the owner does not decide, which makes the callers add the team's cash to next
// season's money.
bool owner_decides(const LEAGUE* league)
{
    return league && league->rules_owner_decides_budget;
}

// The next season's fixed costs beyond the players: staff (their payroll,
// or this season's staff expenses), scouting, development and draft money.
int64_t next_season_fixed_costs(const TEAM& team, const LEAGUE* league, bool staff_payroll)
{
    const TEAM_FINANCES& f = team.finances;
    int64_t costs = 0;
    if (coaches_are_paid())
        costs += staff_payroll ? team.compute_staff_payroll() : f.staff_expenses;
    if (scouts_are_paid())
        costs += f.scouting_budget;
    if (development_budgets(league))
        costs += f.development_budget;
    // Money already spent on signing draftees is counted on top of the draft budget.
    if (draft_budgets(league))
        costs += static_cast<int64_t>(f.draft_budget) + f.draft_signing_spent;
    return costs;
}

// What the budget sums need of the payroll, from one walk over the players
// and one over the offers.
struct MONEY_OWED {
    int64_t players = 0;  // with count_offers the open offers' salaries too
    int64_t staff = 0;
    int64_t offered_bonuses = 0;
};

// Bonuses are kept apart from salaries because free_budget_of takes them off whole, while salaries
// are charged only for the games left. Without count_offers both parts of the offers stay out.
MONEY_OWED money_owed(const TEAM& team, const PTRARRAY* list, bool count_offers)
{
    MONEY_OWED owed;
    owed.players = sum_player_salaries(team, false, list);
    if (count_offers) {
        const OPEN_OFFER_SUMS offers = sum_open_offers(team);
        owed.players += offers.salaries;
        owed.offered_bonuses = offers.bonuses;
    }
    owed.staff = team.compute_staff_payroll();
    return owed;
}

int64_t free_budget_of(const TEAM& team, const LEAGUE* league, const MONEY_OWED& owed)
{
    const TEAM_FINANCES& f = team.finances;
    // Salaries already paid are in player_expenses and the rest comes off in the return below. A
    // budget of 100 million with 40 million paid and 80 million owed at mid-season leaves 100 - 40
    // - 40 = 20 million before the other costs.
    int64_t room = static_cast<int64_t>(f.budget) - f.player_expenses - owed.offered_bonuses;
    if (coaches_are_paid())
        room -= f.staff_expenses;
    if (scouts_are_paid())
        room -= f.scouting_budget;
    if (development_budgets(league))
        room -= f.development_budget;
    if (draft_budgets(league))
        room -= f.draft_budget;
    const int32_t games = league ? league->rules_schedule_games_per_team : 0;
    return room - remaining_share(owed.players + owed.staff, games_played(team, league), games);
}

// The season's books at its end, from what is still owed (offers counted).
int64_t season_end_of(const TEAM& team, const LEAGUE* league, const MONEY_OWED& owed)
{
    int64_t balance = books_balance(team.finances);
    const int32_t games = league ? league->rules_schedule_games_per_team : 0;
    WIN_LOSS_RECORD home;
    int32_t home_games = 0;
    // The whole payroll is charged here, and home_games stays 0, so the income estimate below
    // falls back on last season.
    if (offseason(league)) {
        balance -= owed.players + owed.staff;
    } else {
        home_games = team.calc_split_record(&home, GAME_TYPE_REGULAR_SEASON, SPLIT_HOME);
        balance -= remaining_share(owed.players + owed.staff, games_played(team, league), games);
    }
    const TEAM_FINANCES& f = team.finances;
    if (home_games > 0 && f.gate_revenue != 0) {
        // Average gate and merchandise income per home date so far, carried over the home dates
        // left. With 162 games, 41 home dates and 41 million taken in, 40 dates remain and add 40
        // million.
        const double per_date = (static_cast<double>(f.gate_revenue) + f.merchandising_revenue) / home_games;
        return balance + round_to_int((games / 2 - home_games) * per_date);
    }
    // Without a home date or gate income there is no average to extend, so last season's gate,
    // merchandise and playoff income stands for what is to come.
    const TEAM_FINANCES& last = team.finances_last_season;
    return balance + last.gate_revenue + last.merchandising_revenue + last.playoff_revenue;
}

// The tighter limit wins, and either one being overdrawn leaves nothing: 12 million of budget and
// 5 million under the cap give 5 million, but a cap overdrawn by 1 gives 0.
int32_t room_of(int64_t budget_room, int64_t cap_room)
{
    if (budget_room < 0 || cap_room < 0)
        return 0;
    return clamp_money(std::min(budget_room, cap_room));
}

}  // namespace

int32_t TEAM::compute_season_balance() const
{
    return clamp_money(books_balance(finances));
}

int32_t TEAM::compute_misc_expenses() const
{
    if (!current_database)
        return 0;
    return clamp_money(next_season_fixed_costs(*this, payroll_league(*this), true));
}

int32_t TEAM::compute_last_season_balance() const
{
    return clamp_money(books_balance(finances_last_season));
}

int32_t TEAM::compute_free_budget(const PTRARRAY* list, bool count_offers) const
{
    if (!current_database)
        return 0;
    return clamp_money(free_budget_of(*this, payroll_league(*this), money_owed(*this, list, count_offers)));
}

PAYROLL_MOMENT::PAYROLL_MOMENT(const TEAM& team) : team_(team)
{
    if (!current_database)
        return;
    // Compares the random draw counter before and after the sum, to learn whether summing the
    // salaries used random numbers.
    const uint64_t draws = duva_draw_count();
    salaries_ = sum_player_salaries(team, false, nullptr);
    drew_ = duva_draw_count() != draws;
    offers_ = sum_open_offers(team);
}

// The first request takes the sum made in the constructor. If that sum drew random numbers, each
// later request sums again, so draws happen once per request; otherwise the stored sum serves them
// all.
int64_t PAYROLL_MOMENT::salaries()
{
    if (taken_ && drew_)
        return sum_player_salaries(team_, false, nullptr);
    taken_ = true;
    return salaries_;
}

int32_t PAYROLL_MOMENT::player_payroll()
{
    if (!current_database)
        return 0;
    return clamp_money(salaries() + offers_.salaries);
}

// Follows the same path as compute_free_budget with offers counted, but reuses the stored offers.
// The staff payroll is still computed on each call.
int32_t PAYROLL_MOMENT::free_budget()
{
    if (!current_database)
        return 0;
    MONEY_OWED owed;
    owed.players = salaries() + offers_.salaries;
    owed.offered_bonuses = offers_.bonuses;
    owed.staff = team_.compute_staff_payroll();
    return clamp_money(free_budget_of(team_, payroll_league(team_), owed));
}

// The flag switches several sources together: projected or present budget, staff payroll or this
// season's staff expenses, and the opposite flag handed to the payroll sum. Cash joins only a
// projected budget that the owner does not decide.
int32_t TEAM::compute_future_budget_room(bool projected) const
{
    if (!current_database)
        return 0;
    const LEAGUE* league = payroll_league(*this);
    int64_t budget = finances.budget;
    if (projected)
        budget = static_cast<int64_t>(project_next_budget()) + (owner_decides(league) ? 0 : finances.cash);
    return clamp_money(budget - compute_next_year_payroll(!projected)
                       - next_season_fixed_costs(*this, league, projected));
}

int32_t TEAM::project_season_end_balance() const
{
    if (!current_database)
        return 0;
    return clamp_money(season_end_of(*this, payroll_league(*this), money_owed(*this, nullptr, true)));
}

int32_t TEAM::project_next_budget() const
{
    // A set override is returned as it is, ahead of the database check and without limits or
    // rounding.
    if (projected_budget_override > 0)
        return projected_budget_override;
    if (!current_database)
        return 0;
    const LEAGUE* league = get_rules_league();
    const int32_t fiscal = owner_fiscal(*this);
    const LEAGUE* own = payroll_league(*this);
    const MONEY_OWED owed = money_owed(*this, nullptr, true);
    const int64_t cash = finances.cash;
    // The books start from cash, so taking it off again leaves the change expected over the
    // season.
    int64_t profit = season_end_of(*this, own, owed) - cash;
    // Half of a debt counts against the profit: cash of -10 million lowers it by 5 million.
    if (cash < 0)
        profit += cash / 2;

    int64_t room = free_budget_of(*this, own, owed);
    // The larger the room, the lower the next budget. An owner value of 5 keeps 90 percent of it
    // and 8 keeps 60 percent; where the owner doesn't decide, a profit wipes a positive room out.
    if (owner_decides(league)) {
        // A spending owner hands part of the unspent room back.
        if (room > 0 && profit > 0 && fiscal >= NEUTRAL_FISCAL)
            room = round_to_int((1.0 - 0.1 * (fiscal - 4)) * static_cast<double>(room));
    } else if (profit > 0 && room > 0) {
        room = 0;
    }
    int64_t sharing = finances.revenue_sharing;
    // Revenue sharing counts only where it works against the result; with the same sign as the
    // profit it is dropped.
    if ((sharing > 0 && profit > 0) || (sharing < 0 && profit < 0))
        sharing = 0;
    if (room > 0)
        room /= 2;
    // With a budget of 100 million, a profit of 12 million, a room of 8 million halved to 4 and no
    // sharing, the target is 100 + (12 - 4) / 2 = 104 million.
    int64_t target = static_cast<int64_t>(finances.budget) + (profit - room + sharing) / 2;

    const TEAM_FINANCES& last = finances_last_season;
    const double income = static_cast<double>(last.gate_revenue) + last.media_revenue + last.merchandising_revenue;
    // Limits the target by last season's income without the playoffs: an owner value of 4 allows
    // exactly that income, 5 allows 102.5 percent of it.
    const int64_t ceiling = round_to_int((1.0 + 0.025 * (fiscal - 4)) * income);
    if (target > ceiling)
        target = ceiling;

    // Runs after the income ceiling, so the floor can lift the target above it again. For an owner
    // value of 5 and a budget of 100 million the band is 92.5 to 115 million, and a target inside
    // it is left alone.
    if (owner_decides(league)) {
        const int64_t floor = round_to_int(finances.budget * (0.9 + 0.005 * fiscal));
        const int64_t top = round_to_int(finances.budget * (1.1 + 0.01 * fiscal));
        if (target < floor)
            target = league_cut_to_steps(*league, floor, 1);
        else if (target > top)
            target = league_cut_to_steps(*league, top, 1);
    }
    return round_up_money_amount(clamp_money(target), true);
}

int32_t TEAM::compute_room_for_contract(bool extension, const PLAYER* player) const
{
    if (!current_database)
        return 0;
    const LEAGUE* league = payroll_league(*this);
    // A cap of 0 means no cap; the budget room is then passed for both limits.
    const int64_t cap = league ? league->rules_salary_cap : 0;
    if (extension) {
        int64_t committed = compute_next_year_payroll(false);
        // His arbitration salary is in the sum already; the extension
        // replaces it.
        if (player && league && league->is_arbitration_eligible(player)) {
            PLAYER_CONTRACT renewal;
            league->create_renewal_contract(player, &renewal, true);
            // Only the first year is taken out, because the committed sum covers next season
            // alone.
            committed -= renewal.salary[0];
        }
        int64_t budget =
            static_cast<int64_t>(project_next_budget()) - committed - next_season_fixed_costs(*this, league, true);
        if (!owner_decides(league))
            budget += finances.cash;
        return room_of(budget, cap > 0 ? cap - committed : budget);
    }
    const MONEY_OWED owed = money_owed(*this, nullptr, true);
    const int64_t budget = free_budget_of(*this, league, owed) + finances.cash;
    // The cap is measured against full salaries, open offers included, while the budget above is
    // charged only for the games left.
    const int64_t cap_room = cap > 0 ? cap - owed.players : budget;
    return room_of(budget, cap_room);
}
