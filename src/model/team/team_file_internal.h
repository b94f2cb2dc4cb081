#pragma once
// The pieces the team-file reader and writer share (team_file_part.cpp,
// team_file.cpp); not for other callers.

#include <cstdint>
#include <vector>

#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class DATA_DEVICE;

// A team part read aside: the team's own field names and types, so one walk
// serves the team and the scratch copy.
struct TEAM_FILE_PART {
    DEPTH_CHART_ENTRY depth_charts[TEAM_LINEUP_KINDS][TEAM_DEPTH_CHART_POSITIONS];
    LINEUP_SPOT lineups[TEAM_LINEUP_KINDS][TEAM_LINEUP_SPOTS];
    LINEUP_SPOT seven_day_lineups[TEAM_SEVEN_DAYS][TEAM_LINEUP_SPOTS];
    int32_t pitching_slots[TEAM_PITCHING_SLOTS] = {};
    PAIRED_RELIEF_SLOT paired_relief_slots[TEAM_PAIRED_RELIEF_SLOTS];
    uint8_t next_starter_slot = 0;
    uint8_t rotation_mode = 0;
    uint8_t rotation_size = 0;
    int32_t strategy[STRATEGY_PHASES][STRATEGY_SITUATIONS][STRATEGY_SETTINGS] = {};
    int32_t favor_avg_obp = 0;
    int32_t favor_defense_offense = 0;
    int32_t favor_speed_power = 0;
    int32_t favor_veterans_prospects = 0;
    int32_t favor_pitching_hitting = 0;
    uint8_t roster_strategy_reserve[2] = {};
    int32_t rosters[TEAM_ROSTER_LISTS][TEAM_ROSTER_SLOTS] = {};
    int32_t head_scout = 0;
    int32_t scouts[TEAM_SCOUT_SLOTS] = {};
    int32_t manager = 0;
    int32_t general_manager = 0;
    int32_t pitching_coach = 0;
    int32_t hitting_coach = 0;
    int32_t bench_coach = 0;
    int32_t doctor = 0;
    uint8_t staff_change_flags[TEAM_STAFF_CHANGE_FLAGS] = {};
    uint8_t draft_page_flag = 0;
    uint8_t team_focus = 0;
    uint8_t use_seven_day_lineups = 0;
    uint8_t allow_alternative_lineup = 0;
    uint8_t allow_depth_chart_subs = 0;
    uint8_t clear_lineup_after_use = 0;
    uint8_t seven_day_vs_rhp[TEAM_SEVEN_DAYS] = {};
    TEAM_FINANCES finances;  // ticket price and budgets only
    CALENDAR_DATE team_file_date;
    KELM_STRING major_transactions_text;
    KELM_STRING transactions_text;
    KELM_STRING league_news_text;
    KELM_STRING major_league_news_text;
    int32_t seven_day_starters[TEAM_SEVEN_DAYS] = {};
    uint8_t sit_tired_starter = 0;
    std::vector<int32_t> nation_list;
    int32_t playoff_additions = 0;
    uint8_t allow_sp_in_relief = 0;
    std::vector<int32_t> not_interested_list;
};

// What a file for the organisation may name: the players of every roster
// list of the team and its affiliates and its unsigned draft picks, and the
// coaches of their staff slots, as the game holds them before the import.
// Sorted, unique.
struct TEAM_FILE_SCOPE {
    std::vector<int32_t> players;
    std::vector<int32_t> staff;
};

TEAM_FILE_SCOPE make_team_file_scope(const TEAM* team);
bool write_team_file_part(TEAM* team, DATA_DEVICE* device);
// Reads a whole part; false with the device's error flag set when it is cut
// short.
bool read_team_file_part(TEAM_FILE_PART* part, DATA_DEVICE* device);
// Why the part may not reach the organisation; null when it may.
const char* check_team_file_part(const TEAM_FILE_PART& part, const TEAM_FILE_SCOPE& scope);
void apply_team_file_part(TEAM* team, const TEAM_FILE_PART& part);
