// Least version: the views of the team screen's tabs. Each builds nothing
// yet: the frame, its tab menu, header menus, player lists and title come
// from the page's build; each view fills its builder in its own file as it
// is made.

#include "pages/team/team_page.h"

void TEAM_PAGE::create_transactions_view() {}

void TEAM_PAGE::create_transactions_log_view() {}

void TEAM_PAGE::create_7_day_lineups_view() {}



void TEAM_PAGE::create_salaries_view() {}

void TEAM_PAGE::create_schedule_view() {}

void TEAM_PAGE::create_batting_leaders_view() {}

void TEAM_PAGE::create_pitching_leaders_view() {}

void TEAM_PAGE::create_fielding_leaders_view() {}

void TEAM_PAGE::create_team_record_view() {}

void TEAM_PAGE::create_reports_view() {}

void TEAM_PAGE::create_team_history_view() {}



void TEAM_PAGE::create_international_complex_view() {}
