// A league's opening day, and the spring-training event that goes with it.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "platform/log_file.h"

namespace {

// Serves both the search for the old event and the adding of the new one, so a later call finds
// what this one added.
constexpr int32_t SPRING_TRAINING_EVENT = 11;
constexpr int32_t SPRING_TRAINING_DAYS = 30;

}  // namespace

// Starts over from preferred_start_date, which stays unchanged, so calling again does not push the
// opening day further.
void LEAGUE::set_start_date()
{
    start_date = preferred_start_date;
    if (rules_schedule_force_start_day && start_date.is_set()) {
        // Weekdays run 1 (Sunday) to 7; the search would never end on any
        // other value.
        if (rules_schedule_preferred_start_day < 1 || rules_schedule_preferred_start_day > 7) {
            add_to_log_file("LEAGUE::set_start_date", "preferred start weekday outside 1 to 7; preferred date kept");
        } else {
            // Takes at most six steps: from Wednesday 1 April 2015 to a wanted Tuesday (3) gives 7
            // April.
            while (start_date.get_weekday() != rules_schedule_preferred_start_day)
                start_date.add_days(1);
        }
    }

    if (league_state != 0 || creation_database)
        return;
    WORLD* world = get_game_world();
    if (!world)
        return;
    LEAGUE_EVENT* spring = world->find_event(league_id, SPRING_TRAINING_EVENT);
    if (!spring)
        return;
    // Deleted before the date test below: when the new day is not after the current date, the
    // league is left without this event.
    spring->deleted = 1;
    CALENDAR_DATE day = start_date;
    day.subtract_days(SPRING_TRAINING_DAYS);
    if (day.is_later_than(world->current_date)) {
        std::string text = std::to_string(day.year) + " Spring Training Begins";
        world->add_event(day, SPRING_TRAINING_EVENT, league_id, text.c_str());
    }
}
