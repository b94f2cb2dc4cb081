#pragma once
// League pages of the report set that later work writes, and the person
// pictures it may refresh first. Each page generator returns the name its
// page will have; none writes anything yet (written, when given, is false).

#include <cstdint>

#include "platform/kelm_string.h"

// index.html of the report tree.
KELM_STRING make_duz_home_page(bool* written = nullptr);
KELM_STRING make_league_injuries_report(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_batting_report(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_pitching_report(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_fielding_report(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_available_coaches_page(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_team_vs_team_page(int32_t league_id, bool* written = nullptr);
// upcoming: the players whose contracts end; kind 0 batting, 1 pitching, 2
// fielding ratings, other values fielding by position (-1 counts as 0).
KELM_STRING make_league_free_agents_report(int32_t league_id, bool upcoming, int16_t kind, bool* written = nullptr);
// The slice of 1000 candidates from first_entry; empty when it holds none.
KELM_STRING make_league_rookie_draft_pool_report(bool batters, int32_t league_id, int32_t first_entry,
                                                 bool* written = nullptr);
KELM_STRING make_league_news_article_page(int32_t league_id, int32_t message_id, bool* written = nullptr);

// Updates or makes the pictures of every player, coach or human manager who
// needs one; false when the user cancelled.
bool generate_player_pictures(int32_t id, int32_t mode);
bool generate_coach_pictures(int32_t id, int32_t mode);
bool generate_manager_pictures(int32_t id, int32_t mode);
