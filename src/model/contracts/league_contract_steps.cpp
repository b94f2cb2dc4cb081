// The league's contract steps of the offseason.

#include "model/league/league.h"

// Least version: does nothing; the arbitration hearings come with the
// contract negotiations.
void LEAGUE::run_salary_arbitration() {}

// Least version: renews nothing; automatic renewals of expiring contracts
// come with the contract rules. The offseason knows they have run. Players
// from abroad enter the market once the renewals are done.
void LEAGUE::renew_contracts_automatically()
{
    contracts_renewed = 1;
    if (rules_financials)
        create_international_free_agents();
}

// Least version: does nothing; releasing minor leaguers to minor-league free
// agency comes with the contract rules.
void LEAGUE::release_to_minor_league_free_agency() {}

// Least version: does nothing; the offseason's contract expiries and
// free-agent filings come with the contract rules.
void LEAGUE::offseason_contract_step(const char*) {}
