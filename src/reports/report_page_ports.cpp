// Least version: see report_page_ports.h. Nothing is written; the empty
// name tells the caller that no page was produced.

#include "reports/report_page_ports.h"

// The parameters are unnamed because nothing reads them; their names and order stand in the
// header. A real writer must take this definition's place, since two definitions of one function
// do not link.
KELM_STRING make_team_batting_stats_report(int32_t, int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_pitching_stats_report(int32_t, int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_fielding_stats_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_potential_ratings_report(int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_ratings_report(int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_schedule_page(int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_financial_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_personnel_page(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_top_prospects_page(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_minor_league_system_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_player_salary_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_team_positional_strength_overview(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_batting_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_pitching_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_fielding_report(int32_t)
{
    return KELM_STRING();
}

// Despite its name this follows the same contract as the make_ functions: the result is a page
// name, not a verdict on the schedule.
KELM_STRING evaluate_schedule(int32_t)
{
    return KELM_STRING();
}

// Neither id is looked up, so an unknown league or article gives the same empty name as a known
// one.
KELM_STRING make_league_news_article_page(int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_injuries_report(int32_t)
{
    return KELM_STRING();
}

// The opening-day hook set in register_report_services calls write_opening_day_prediction, not
// this function.
KELM_STRING make_league_preseason_prediction_report(int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_free_agents_report(int32_t, bool, int32_t)
{
    return KELM_STRING();
}

// The flag comes first here but second in make_league_free_agents_report. Since bool and int32_t
// convert into each other silently, swapped arguments would still compile.
KELM_STRING make_league_rookie_draft_pool_report(bool, int32_t, int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_available_coaches_page(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_team_vs_team_page(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_top_game_performances_page(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_league_financial_report(int32_t)
{
    return KELM_STRING();
}

KELM_STRING make_duz_home_page()
{
    return KELM_STRING();
}
