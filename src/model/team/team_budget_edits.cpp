// The front office's budget edits. The limits are the league's: a maximum
// of a few times the league's average, and half the average for a club
// whose books run into the red, so that a club cannot scout or develop its
// way past its money.

#include "model/team/team_budget_edits.h"

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_money.h"

namespace {

constexpr int64_t SCOUTING_MAXIMUM_TIMES_AVERAGE = 3;
constexpr int64_t DEVELOPMENT_MAXIMUM_TIMES_AVERAGE = 5;

int32_t TEAM_FINANCES::*const SCOUTING_SHARES[SCOUTING_AREAS] = {
    &TEAM_FINANCES::scouting_major,
    &TEAM_FINANCES::scouting_minor,
    &TEAM_FINANCES::scouting_amateur,
    &TEAM_FINANCES::scouting_international,
};

bool editable_state(const LEAGUE& league)
{
    return league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_OFFSEASON;
}

// The steps every budget shares: the amount (not below 0) within the
// maximum, stored, and then halved while the books with it run negative.
BUDGET_EDIT set_budget(TEAM& team, int32_t TEAM_FINANCES::*budget, int32_t amount, uint32_t average,
                       int64_t times_average)
{
    BUDGET_EDIT edit;
    const LEAGUE* league = payroll_league(team);
    if (!league) {
        edit.result = BUDGET_EDIT_NO_LEAGUE;
        edit.stored = team.finances.*budget;
        return edit;
    }
    if (!editable_state(*league)) {
        edit.result = BUDGET_EDIT_NOT_NOW;
        edit.stored = team.finances.*budget;
        return edit;
    }
    edit.maximum = clamp_money(times_average * int64_t(average));
    int32_t stored = std::max(amount, 0);
    if (stored > edit.maximum) {
        stored = edit.maximum;
        edit.result |= BUDGET_EDIT_AT_MAXIMUM;
    }
    team.finances.*budget = stored;
    const int32_t half = clamp_money(int64_t(average / 2u));
    if (stored > half && projected_balance_with_cash(team) < 0) {
        stored = half;
        team.finances.*budget = stored;
        edit.result |= BUDGET_EDIT_HALVED;
    }
    edit.stored = stored;
    return edit;
}

}  // namespace

bool budgets_editable_now(const TEAM& team)
{
    const LEAGUE* league = payroll_league(team);
    return league && editable_state(*league);
}

int64_t projected_balance_with_cash(const TEAM& team)
{
    const int64_t cash = team.finances.cash;
    return int64_t(team.compute_free_budget(nullptr, true)) + std::max<int64_t>(cash, 0);
}

BUDGET_EDIT set_scouting_budget(TEAM& team, int32_t amount)
{
    const LEAGUE* league = payroll_league(team);
    return set_budget(team, &TEAM_FINANCES::scouting_budget, amount, league ? league->average_scouting_budget : 0,
                      SCOUTING_MAXIMUM_TIMES_AVERAGE);
}

BUDGET_EDIT set_development_budget(TEAM& team, int32_t amount)
{
    const LEAGUE* league = payroll_league(team);
    if (league && league->average_development_budget == 0) {
        BUDGET_EDIT edit;
        edit.result = BUDGET_EDIT_NO_LEAGUE;
        edit.stored = team.finances.development_budget;
        return edit;
    }
    return set_budget(team, &TEAM_FINANCES::development_budget, amount,
                      league ? league->average_development_budget : 0, DEVELOPMENT_MAXIMUM_TIMES_AVERAGE);
}

int32_t scouting_share(const TEAM& team, int32_t area)
{
    if (area < 0 || area >= SCOUTING_AREAS)
        return 0;
    return team.finances.*SCOUTING_SHARES[area];
}

int32_t set_scouting_share(TEAM& team, int32_t area, int32_t percent)
{
    if (area < 0 || area >= SCOUTING_AREAS || !budgets_editable_now(team))
        return -1;
    int64_t others = 0;
    for (int32_t a = 0; a < SCOUTING_AREAS; ++a)
        if (a != area)
            others += team.finances.*SCOUTING_SHARES[a];
    int64_t share = std::clamp<int64_t>(percent, 0, SCOUTING_SHARES_TOTAL);
    // Shares read from a damaged file may already fill more than the whole:
    // the area then gets nothing rather than a negative share.
    if (share + others > SCOUTING_SHARES_TOTAL)
        share = std::clamp<int64_t>(SCOUTING_SHARES_TOTAL - others, 0, SCOUTING_SHARES_TOTAL);
    team.finances.*SCOUTING_SHARES[area] = int32_t(share);
    return int32_t(share);
}

bool set_director_opponent_reports(TEAM& team, bool send)
{
    COACH* director = current_database ? current_database->get_coach(team.get_scouting_director()) : nullptr;
    if (!director)
        return false;
    director->send_opponent_reports = send ? 1 : 0;
    return true;
}
