// A new league's season dates for a year, by its level.

#include "model/league/league.h"
#include "model/transactions/draft.h"

// set_date takes month, year and day in that order. Levels outside 2 to 6 keep the dates set first
// and their existing schedule rules.
void LEAGUE::set_default_season_dates(int16_t year)
{
    // A negative year is stored as year 0, so -5 opens on 1 April of year 0.
    const int y = year < 0 ? 0 : year;
    roster_expand_date.set_date(9, y, 1);
    if (historical_league)
        draft_date.set_date(11, y, 1);
    else
        draft_date.set_date(6, y, 5);
    trade_deadline_date.set_date(7, y, 31);
    intl_fa_reveal_date.set_date(7, y, 1);
    start_date.set_date(4, y, 1);
    preferred_start_date.set_date(4, y, 1);
    rule_5_draft_date.set_date(12, y, 1);
    allstar_date.set_date(7, y, 1);

    // The minor leagues open on a Tuesday and move their dates with an
    // imported schedule.
    const bool short_season = league_level == 5 || league_level == 6;
    const bool full_season_minor = league_level >= 2 && league_level <= 4;
    if (short_season || full_season_minor) {
        if (short_season)
            start_date.set_date(6, y, 20);
        else
            start_date.set_date(4, y, 8);
        // Copies the adjusted opening day, so both dates start out equal: for level 4 in 2014,
        // both are 8 April.
        preferred_start_date = start_date;
        rules_schedule_auto_adjust_dates = 1;
        rules_schedule_preferred_start_day = 3;
        rules_schedule_force_start_day = 1;
        if (short_season)
            allstar_date.set_date(8, y, 10);
        else
            allstar_date.set_date(7, y, 7);
    }

    // A league may lack either draft, so each is linked only if present.
    if (inaugural_draft)
        inaugural_draft->league_id = league_id;
    if (amateur_draft)
        amateur_draft->league_id = league_id;
}
