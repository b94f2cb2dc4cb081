// The replay of a historical league's real transactions and line-ups.

#include "model/league/league.h"

void LEAGUE::apply_historical_transactions()
{
    // Executes today's loaded historical transactions once the historical
    // database can be read.
}

int32_t LEAGUE::load_historical_transactions()
{
    // Reads the transactions of historical_year from the historical database
    // once it can be read; none are loaded before.
    return 0;
}

int32_t LEAGUE::load_historical_lineups()
{
    // Reads the line-ups of historical_year from the historical database once
    // it can be read; none are loaded before.
    return 0;
}
