#pragma once
// Least version: the report pages whose writers are not built yet. Each
// writes nothing and returns an empty name, so a link to such a page leaves
// the browser where it was; every existing page file stays as it is. Each
// writer replaces its entry here when it is built.

#include <cstdint>

#include "platform/kelm_string.h"

// Team pages (teams folder).
KELM_STRING make_team_batting_stats_report(int32_t team_id, int32_t split, int32_t sort);
KELM_STRING make_team_pitching_stats_report(int32_t team_id, int32_t split, int32_t sort);
KELM_STRING make_team_fielding_stats_report(int32_t team_id);
KELM_STRING make_team_potential_ratings_report(int32_t team_id, int32_t scout_id);
KELM_STRING make_team_ratings_report(int32_t team_id, int32_t scout_id);
KELM_STRING make_team_schedule_page(int32_t team_id, int32_t month);
KELM_STRING make_team_financial_report(int32_t team_id);
KELM_STRING make_team_personnel_page(int32_t team_id);
KELM_STRING make_team_top_prospects_page(int32_t team_id);
KELM_STRING make_team_minor_league_system_report(int32_t team_id);
KELM_STRING make_team_player_salary_report(int32_t team_id);
KELM_STRING make_team_positional_strength_overview(int32_t team_id);

// League pages (leagues folder).
KELM_STRING make_league_batting_report(int32_t league_id);
KELM_STRING make_league_pitching_report(int32_t league_id);
KELM_STRING make_league_fielding_report(int32_t league_id);
KELM_STRING evaluate_schedule(int32_t league_id);
KELM_STRING make_league_news_article_page(int32_t league_id, int32_t article_id);
KELM_STRING make_league_injuries_report(int32_t league_id);
KELM_STRING make_league_preseason_prediction_report(int32_t league_id, int32_t mode);
KELM_STRING make_league_free_agents_report(int32_t league_id, bool upcoming, int32_t page);
KELM_STRING make_league_rookie_draft_pool_report(bool pitchers, int32_t league_id, int32_t page);
KELM_STRING make_league_available_coaches_page(int32_t league_id);
KELM_STRING make_league_team_vs_team_page(int32_t league_id);
KELM_STRING make_league_top_game_performances_page(int32_t league_id);
KELM_STRING make_league_financial_report(int32_t league_id);

// The report set's start page (report root).
KELM_STRING make_duz_home_page();
