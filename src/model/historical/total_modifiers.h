#pragma once
// The totals modifiers of a league that replays real seasons: the file of
// calibrated factors per year, and the calibration that compares simulated
// totals with the real ones of "era_stats.txt" and "era_fielding.txt".

#include <cstdint>

class ERA_LINE;
class LEAGUE;

// A record: the year and 40 factors ("%.3f"), each field followed by ",".
constexpr int32_t TOTAL_MODIFIER_FIELDS = 41;
constexpr int32_t TOTAL_MODIFIER_LINE_SIZE = 4096;

// The file name of the league's kind of ratings base.
const char* get_total_modifiers_file_name(const LEAGUE* league);
// The record of the league's factors for its historical_year, "\n" ended.
void format_total_modifiers_record(const LEAGUE* league, char* out, int32_t size);
// Sets the factors from one split record (field 0 the year).
void apply_total_modifiers_record(LEAGUE* league, const class PTRARRAY* fields);

// What a simulated stretch of games produced, summed over the league.
struct SIMULATED_TOTALS {
    // Batting.
    int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
    int64_t sh = 0, sf = 0, sb = 0, cs = 0, gidp = 0;
    int64_t ground_balls = 0, fly_balls = 0, line_drive_dps = 0;
    // Pitching: all pitchers, and the starters alone.
    int64_t pitching_ab = 0, innings = 0, extra_outs = 0, pitching_k = 0;
    int64_t wild_pitches = 0, balks = 0, passed_balls = 0;
    int64_t starts = 0, complete_games = 0, starter_innings = 0, starter_extra_outs = 0;
    // Fielding: the whole league and position by position (1 pitcher .. 9
    // right field); a percentage of 0 means no chances.
    int64_t outfield_assists = 0;
    double fielding_pct = 0.0;
    double position_fielding_pct[10] = {};
};

struct TOTALS_CALIBRATION_OPTIONS {
    bool from_season = false;       // the one-pass calibration against a played season
    bool use_league_totals = false;  // the league's own totals for the real batting counts
    bool calibrate_stamina = true;
    bool position_errors = true;     // false under a parent that allows ghost players
    double ratings_factor = 1.0;     // the home-run factor of the recalculated ratings
    int32_t ipgs_weight = 100;
    int32_t cgp_weight = 50;
};

// One calibration pass: every factor scaled by real / simulated rate (a
// simulated rate of 0 leaves it), then clamped. stats is the era_stats row;
// fielding the era_fielding row or null.
void apply_total_modifiers_pass(LEAGUE* league, const ERA_LINE& stats, const ERA_LINE* fielding,
                                const SIMULATED_TOTALS& sim, const TOTALS_CALIBRATION_OPTIONS& options);

// The closing tweaks of the test-season calibration.
void apply_era_tweaks(LEAGUE* league);

// The totals of a test season played off the record: the teams' exhibition
// lines and the league's per-position exhibition fielding totals.
void gather_test_season_totals(const LEAGUE* league, SIMULATED_TOTALS* sim);
// The totals of the season just played: the league's season lines, the
// teams' starters and the players' fielding lines of historical_year - 1.
void gather_played_season_totals(const LEAGUE* league, SIMULATED_TOTALS* sim);
// The home-run factor of ratings recalculated since the last calibration.
double get_ratings_home_run_factor(const LEAGUE* league);

// Plays the league's open regular-season games off the record in the
// background (the program registers sim_league_season_for_calibration);
// false when none is registered, or it cannot run or was cancelled.
using TEST_SEASON_SIMULATOR = bool (*)(LEAGUE* league);
void set_test_season_simulator(TEST_SEASON_SIMULATOR simulator);
bool simulate_test_season(LEAGUE* league);
