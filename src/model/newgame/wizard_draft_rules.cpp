/*
 * Stores the season and draft choices of the new league wizard in a LEAGUE. Every function accepts
 * a null league, and those that return a bool refuse bad input before they change the league.
 */
#include "model/newgame/wizard_draft_rules.h"

#include "model/league/league.h"
#include "model/transactions/draft.h"
#include "platform/calendar_date.h"

void prepare_wizard_standard_season(LEAGUE* league)
{
    // Fills in a season only where none is set, so a year already chosen stays.
    if (league && !league->historical_league && league->historical_year == 0)
        league->historical_year = WIZARD_NEWEST_STANDARD_SEASON;
}

bool set_wizard_standard_season(LEAGUE* league, int32_t year)
{
    if (!league || league->historical_league || year < WIZARD_OLDEST_STANDARD_SEASON ||
        year > WIZARD_NEWEST_STANDARD_SEASON)
        return false;
    // The year is stored first because none of the calls below is given it.
    league->historical_year = int16_t(year);
    league->set_default_era_settings();
    league->set_roster_composition_targets();
    league->import_historical_creation_modifiers(0);
    league->import_financials(true);
    league->import_historical_totals();
    league->auto_adjust_totals_modifiers = 1;
    return true;
}

void set_wizard_inaugural_draft(LEAGUE* league, bool held)
{
    if (!league)
        return;
    league->start_fantasy_draft = held ? 1 : 0;
    league->next_draft_type = held ? DRAFT_TYPE_INAUGURAL : 0;
    if (league->inaugural_draft)
        league->inaugural_draft->draft_type = DRAFT_TYPE_INAUGURAL;
}

void set_wizard_amateur_draft(LEAGUE* league, bool held)
{
    if (league)
        league->rules_amateur_draft = held ? 1 : 0;
}

void set_wizard_historical_rookies(LEAGUE* league, bool imported)
{
    if (league)
        league->rules_historical_import_rookies = imported ? 1 : 0;
}

bool set_wizard_draft_date(LEAGUE* league, const CALENDAR_DATE& date, bool* moved)
{
    // Cleared before the checks, so the caller reads false after a refusal as well.
    if (moved)
        *moved = false;
    if (!league || !date.is_set())
        return false;
    CALENDAR_DATE taken = date;
    // A date in January or February goes to the same day in March: 31 January becomes 31 March. A
    // day that March does not have becomes the 1st, and a negative year becomes 0.
    if (date.month == 1 || date.month == 2) {
        const int year = date.year < 0 ? 0 : date.year;
        const int day = date.day < 1 || date.day > get_days_in_month(year, 3) ? 1 : date.day;
        taken.set_date(3, year, day);
        if (moved)
            *moved = true;
    }
    league->draft_date = taken;
    return true;
}

bool set_wizard_draft_rounds(LEAGUE* league, int32_t rounds)
{
    if (!league || rounds < 1 || rounds > WIZARD_MOST_DRAFT_ROUNDS)
        return false;
    league->rules_amateur_draft_rounds = uint16_t(rounds);
    // One round more is generated than is drafted: 20 rounds give 21.
    league->draft_generate_rounds = uint8_t(rounds + 1);
    if (league->amateur_draft)
        league->amateur_draft->rounds = int16_t(rounds);
    return true;
}
