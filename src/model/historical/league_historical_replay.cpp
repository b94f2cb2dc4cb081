// The replay of a historical league's real transactions and line-ups.

#include "model/league/league.h"

void LEAGUE::apply_historical_transactions()
{
    // Least version: does nothing; executes today's loaded historical
    // transactions once the historical database can be read.
}

int32_t LEAGUE::load_historical_transactions()
{
    // Least version: loads none; reads the transactions of historical_year
    // from the historical database once it can be read.
    return 0;
}

int32_t LEAGUE::load_historical_lineups()
{
    // Least version: loads none; reads the line-ups of historical_year from
    // the historical database once it can be read.
    return 0;
}
