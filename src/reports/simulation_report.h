#pragma once
// The simulation module's report, simulation_report.html in the database's
// temporary report folder: the two clubs compared, their batting and
// pitching lines of the run, the 25 best single-game batting and pitching
// performances and the games played (the first 500), each part from its
// simulation_report_*.tpl template.

#include <cstddef>
#include <cstdint>
#include <string>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
struct SIMULATION_SERIES;

// The lines the top-performance tables and the games table list at most.
constexpr int32_t SIMULATION_TOP_LINES = 25;
constexpr int32_t SIMULATION_REPORT_GAMES = 500;

// Writes the report of the run; called while its games and their lines
// exist. Nothing is written without both clubs, their leagues or the
// folder; a failed write is logged.
void write_simulation_report(const SIMULATION_SERIES& series);
// Where the report lies ("" without a loaded game's report folder).
std::string simulation_report_path();

// A game's batting line is a top performance with two hits or more; its
// score: 5 (H - AB) + 5 R + 6 H + 4 HR + 5 RBI + 5 BB.
bool is_top_batting_candidate(const BASIC_BATTING_STATS& line);
int16_t batting_performance_score(const BASIC_BATTING_STATS& line);
// A pitching line is one with five whole innings or more; its score:
// 2 (IP - ER - R - H) + 3 IP + 42 + the extra outs + K - BB.
bool is_top_pitching_candidate(const BASIC_PITCHING_STATS& line);
int16_t pitching_performance_score(const BASIC_PITCHING_STATS& line);
// "Simulated games", or "First 500 games out of N simulated games" beyond
// 500.
std::string simulated_games_title(size_t games);
