#pragma once
// A league's statistics page: for every sub-league the batting and pitching
// leaderboards (five leaders of each of 25 batting and 26 pitching
// categories, four boxes to a line) and the team batting and pitching tables
// with their totals and per-team averages.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;
class TEMPLATES_ENGINE;
struct TEAM_LEADER_STAT;

constexpr int32_t LEAGUE_STATS_BATTING_BOXES = 25;
constexpr int32_t LEAGUE_STATS_PITCHING_BOXES = 26;

// The 25 batting or the 26 pitching boxes, in page order; the history
// section's sub-league season pages show the same boxes.
const TEAM_LEADER_STAT* league_leader_categories(bool batting);

// Writes "league_<id>_stats.html" into the leagues folder and returns that
// name, also when no page could be written (logged); written tells.
KELM_STRING make_league_stats_page(int32_t league_id, bool* written = nullptr);

// A counter summed over the teams, per team, rounded half away from zero;
// 0 over no teams.
int32_t league_stats_team_average(int64_t total, int32_t teams);

// The team tables' placeholders of a line under the prefix ("" a team's
// line, "Total" the sum of the teams): runs per game, the counters, the
// rates; and the per-team averages ("Avg...") of the sum over the teams
// (whole innings only for pitching).
void set_team_batting_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix, const BATTING_STATS& line);
void set_team_pitching_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix, const PITCHING_STATS& line);
void set_team_batting_averages(TEMPLATES_ENGINE* engine, const BATTING_STATS& total, int32_t teams);
void set_team_pitching_averages(TEMPLATES_ENGINE* engine, const PITCHING_STATS& total, int32_t teams);
