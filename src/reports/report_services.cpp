/*
 * Fills the tables of function pointers through which the model calls report code, and hands each
 * table over. register_report_services is the one entry point; the two local functions adapt page
 * and picture calls to the signatures the periodic table expects.
 */
#include "reports/report_services.h"

#include "model/database/database_load.h"
#include "model/pictures/picture_runs.h"
#include "model/world/periodic_steps.h"
#include "model/world/real_time_day.h"
#include "model/world/season_events.h"
#include "reports/game_page_services.h"
#include "reports/league_power_rankings_page.h"
#include "reports/league_preseason_prediction_page.h"
#include "reports/reports_set.h"
#include "reports/template_services.h"

namespace {

// The weekly rankings step stores each team's place for next week's marks.
void write_power_rankings_page(int32_t league_id, bool store)
{
    make_league_team_power_rankings_page(league_id, store);
}

// The new year's picture update: every league, only who needs one.
void update_person_pictures_for_new_year()
{
    generate_player_pictures(-1, false);
}

}  // namespace

// The table comes by value, so the page writers are added to a copy and the caller's own table
// stays as it was.
void register_report_services(REAL_TIME_SERVICES real_time)
{
    register_game_page_writers(&real_time);
    set_real_time_services(real_time);
    register_report_set_services();
    // The braces zero the table, so a hook not set here is null rather than random.
    PERIODIC_STEP_SERVICES periodic{};
    periodic.make_league_team_power_rankings_page = &write_power_rankings_page;
    periodic.generate_player_pictures = &update_person_pictures_for_new_year;
    set_periodic_step_services(periodic);
    SEASON_EVENT_SERVICES season_events{};
    season_events.make_league_preseason_prediction_report = &write_opening_day_prediction;
    set_season_event_services(season_events);
    // This table starts from what is already registered, so load hooks set earlier by others
    // survive when the template ones are added.
    DATABASE_LOAD_SERVICES loading = registered_database_load_services();
    fill_database_load_template_services(&loading);
    set_database_load_services(loading);
}
