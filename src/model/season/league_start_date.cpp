#include "model/league/league.h"
#include "platform/log_file.h"

// Least version: opening day only; the league's spring-training event is not
// moved with it yet.
void LEAGUE::set_start_date()
{
    start_date = preferred_start_date;
    if (!rules_schedule_force_start_day || !start_date.is_set())
        return;
    // Weekdays run 1 (Sunday) to 7; any other value would never be reached.
    if (rules_schedule_preferred_start_day < 1 || rules_schedule_preferred_start_day > 7) {
        add_to_log_file("LEAGUE::set_start_date", "preferred start weekday outside 1 to 7; preferred date kept");
        return;
    }
    while (start_date.get_weekday() != rules_schedule_preferred_start_day)
        start_date.add_days(1);
}
