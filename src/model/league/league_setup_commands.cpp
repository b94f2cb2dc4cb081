// The game setup page's league switches and the year's money settings.

#include "model/league/league_setup_commands.h"

#include <cstdint>
#include <limits>

#include "model/league/league.h"
#include "model/transactions/draft.h"

void set_league_evolution(LEAGUE* league, bool on)
{
    if (!league)
        return;
    if (on)
        league->enable_league_evolution();
    else
        league->evolution_enabled = 0;
}

bool set_league_evolution_kind(LEAGUE* league, int32_t kind, bool on)
{
    if (!league || kind < 0 || kind >= LEAGUE_EVOLUTION_KINDS)
        return false;
    league->evolution_kinds[kind] = on ? 1 : 0;
    return true;
}

void import_league_financials_of_year(LEAGUE* league, int32_t year)
{
    if (!league || year <= 0 || year > std::numeric_limits<int16_t>::max())
        return;
    const int16_t kept = league->historical_year;
    league->historical_year = int16_t(year);
    league->import_financials(true);
    league->historical_year = kept;
}

bool may_auto_calculate_league_modifiers(const LEAGUE& league)
{
    return (league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_SPRING_TRAINING) &&
           league.next_draft_type != DRAFT_TYPE_INAUGURAL;
}

bool auto_calculate_league_modifiers(LEAGUE* league)
{
    if (!league || !may_auto_calculate_league_modifiers(*league))
        return false;
    league->adjust_total_modifiers(true);
    league->control_engine = 0;
    return true;
}

void import_league_totals_of_year(LEAGUE* league, int32_t year)
{
    if (!league || year <= 0 || year > std::numeric_limits<int16_t>::max())
        return;
    const int16_t kept = league->historical_year;
    league->historical_year = int16_t(year);
    league->import_historical_totals();
    if (may_auto_calculate_league_modifiers(*league)) {
        league->control_engine = 0;
        league->adjust_total_modifiers(true);
    }
    league->historical_year = kept;
}
