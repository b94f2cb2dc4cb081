#pragma once
// The league financials tab: attendance and the gate, the financial system
// with the reserve clause or free agency and arbitration, the teams'
// revenue, their expenses and typical salaries, and a projection of the
// average team's money under these settings. A minor league keeps only
// its attendance; its money follows its parent league. Every row writes
// through set_league_rule or set_league_ticket_price (model/league/
// league_rules.h).

#include <cstdint>
#include <string>

#include "pages/league_settings/league_settings_editor.h"

class DATABASE;
class LEAGUE;

enum LEAGUE_FINANCIALS_ROW : int32_t {
    ROW_FINANCE_ATTENDANCE = 7701,
    ROW_FINANCE_TICKET_PRICE,
    ROW_FINANCE_GATE_SHARE,
    ROW_FINANCE_SYSTEM,
    ROW_FINANCE_RESERVE_CLAUSE,
    ROW_FINANCE_CUT_SALARY_OWED,
    ROW_FINANCE_MULTI_YEAR_CONTRACTS,
    ROW_FINANCE_GUARANTEED_CONTRACTS,
    ROW_FINANCE_FREE_AGENCY_YEARS,
    ROW_FINANCE_FREE_AGENTS_FROM_OTHER_LEAGUES,
    ROW_FINANCE_FREE_AGENTS_LEAVE,
    ROW_FINANCE_FREE_AGENT_COMPENSATION,
    ROW_FINANCE_ARBITRATION_YEARS,
    ROW_FINANCE_MINOR_LEAGUE_FREE_AGENCY_YEARS,
    ROW_FINANCE_NATIONAL_MEDIA,
    ROW_FINANCE_NATIONAL_MEDIA_FIXED,
    ROW_FINANCE_LOCAL_MEDIA,
    ROW_FINANCE_MERCHANDISING,
    ROW_FINANCE_OWNER_DECIDES_BUDGET,
    ROW_FINANCE_REVENUE_SHARING,
    ROW_FINANCE_SOFT_CAP,
    ROW_FINANCE_LUXURY_TAX,
    ROW_FINANCE_SHARED_INCOME,
    ROW_FINANCE_CASH_MAXIMUM,
    ROW_FINANCE_DEVELOPMENT_BUDGET,
    ROW_FINANCE_SCOUTING_BUDGET,
    ROW_FINANCE_COACH_SALARY,
    ROW_FINANCE_SALARY_CAP,
    ROW_FINANCE_MINIMUM_SALARY,
    ROW_FINANCE_PLAYER_SALARY_FIRST,  // + the quality, 0 (poor) to 7 (super star)
    ROW_FINANCE_PLAYER_SALARY_LAST = ROW_FINANCE_PLAYER_SALARY_FIRST + 7,
    ROW_FINANCE_REVENUE,  // the projection's read-only rows
    ROW_FINANCE_EXPENSES,
    ROW_FINANCE_PAYROLL,
    ROW_FINANCE_PROFIT,
    ROW_FINANCE_REFRESH,  // the projection computed again
    // The game setup page's buttons that apply the settings to the running
    // league.
    ROW_FINANCE_ASSIGN_TEAM_FINANCES,
    ROW_FINANCE_ASSIGN_PLAYER_CONTRACTS,
    ROW_FINANCE_ASSIGN_STAFF_CONTRACTS,
};

const SETTINGS_TAB& league_financials_tab();

// The projection's four amounts of an average team (revenue, expenses
// without players, payroll, and revenue less both) as the database formats
// money; "$0" each for a league without teams.
struct FINANCE_PROJECTION {
    std::string revenue, expenses, payroll, profit;
};
FINANCE_PROJECTION project_league_finances(DATABASE* database, const LEAGUE& league);
