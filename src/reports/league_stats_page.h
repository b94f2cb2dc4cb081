#pragma once
// A league's statistics page: for every sub-league the batting and pitching
// leaderboards (five leaders of each of 25 batting and 26 pitching
// categories, four boxes to a line) and the team batting and pitching tables
// with their totals and per-team averages.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;

constexpr int32_t LEAGUE_STATS_BATTING_BOXES = 25;
constexpr int32_t LEAGUE_STATS_PITCHING_BOXES = 26;

// Writes "league_<id>_stats.html" into the leagues folder and returns that
// name, also when no page could be written (logged); written tells.
KELM_STRING make_league_stats_page(int32_t league_id, bool* written = nullptr);

// A counter summed over the teams, per team, rounded half away from zero;
// 0 over no teams.
int32_t league_stats_team_average(int64_t total, int32_t teams);
