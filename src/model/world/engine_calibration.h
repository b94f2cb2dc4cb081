#pragma once
// The engine's calibration: a generated league of one level whose average
// player is the level's reference season, a round-robin regular season of
// it played through the day loop, and the league's batting and pitching
// rates beside the rates the reference totals stand for.

#include <cstdint>
#include <string>

class BATTING_STATS;
class DATABASE;
class LEAGUE;
class PITCHING_STATS;
class WORLD;
struct BATTING_RATES;
struct PITCHING_RATES;

constexpr int32_t CALIBRATION_ROSTER_SIZE = 26;
constexpr int32_t CALIBRATION_STARTERS = 5;
constexpr int32_t CALIBRATION_RELIEVERS = 8;
constexpr int32_t CALIBRATION_MAX_TEAMS = 60;
constexpr int32_t CALIBRATION_MAX_GAMES = 200;

struct CALIBRATION_OPTIONS {
    uint32_t seed = 1;
    int32_t level = 1;   // 1 Major League .. 6 Rookie League
    int32_t teams = 30;  // even, 2..60
    int32_t games = 162; // per team, 1..200
};

// Reads the options after the program name: "--seed N" (0..2147483647),
// "--level L" (1..6), "--teams T" (even, 2..60), "--games G" (1..200). False
// with the reason in error on an unknown option, a missing or malformed
// value or one out of its range; options is then left as it was.
bool parse_calibration_options(int count, const char* const* args, CALIBRATION_OPTIONS& options,
                               std::string& error);
// The usage text, one option a line.
const char* calibration_usage();

// The rates of the table.
struct CALIBRATION_FIGURES {
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double era = 0.0;
    double runs_per_team_game = 0.0;
    double k_percent = 0.0;  // 0..100
    double bb_percent = 0.0; // 0..100
    double hr_per_team_game = 0.0;
};

// The rates the league's reference totals stand for: the counting rates
// from the totals, ERA and runs per team-game from the run estimate per
// nine innings, home runs per team-game as the totals of one 30-team,
// 162-game season.
CALIBRATION_FIGURES calibrated_figures(const LEAGUE& league);
// The rates of a season's league totals over the games played.
CALIBRATION_FIGURES measured_figures(const BATTING_STATS& batting, const PITCHING_STATS& pitching, int64_t runs,
                                     int64_t games);

// The league's reference counts per 550 at-bats, as batting rates.
BATTING_RATES reference_batting_rates(const LEAGUE& league);

// A database with a world whose one league is generated for the options:
// the level's default totals, two sub-leagues with the designated hitter,
// neutral parks, teams of 26 generated players (five starters, eight
// relievers, thirteen position players with two catchers and every
// position) whose batting and pitching ratings come from the totals with a
// seeded spread, whose fielding, running and bunting ratings are player
// creation's rolls for their positions, and a seeded round-robin season
// from 1 April. Nothing is kept of the games but the statistics. The
// league's folders lie under root.
class CALIBRATION_LEAGUE {
public:
    CALIBRATION_LEAGUE(const std::string& root, const CALIBRATION_OPTIONS& options);
    ~CALIBRATION_LEAGUE();
    CALIBRATION_LEAGUE(const CALIBRATION_LEAGUE&) = delete;
    CALIBRATION_LEAGUE& operator=(const CALIBRATION_LEAGUE&) = delete;

    // Passes the days until every game of the season is played; false when
    // a day stopped (stop_reason tells why) or the season did not end in
    // time.
    bool play_season();

    // The mean of the position players' batting rates and of the pitchers'
    // pitching rates per 550 at-bats (with the pitchers' hit rate on balls
    // in play), read back from their ratings.
    void mean_player_rates(BATTING_RATES& batting, PITCHING_RATES& pitching) const;

    // Played games, and the runs of their line scores and of their results.
    int64_t games_played() const;
    int64_t line_score_runs() const;
    int64_t result_runs() const;

    // The players' regular-season lines of the league, summed.
    void sum_player_lines(BATTING_STATS& batting, PITCHING_STATS& pitching) const;

    CALIBRATION_OPTIONS options;
    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    std::string stop_reason;
};

// The table: every figure of the engine beside the calibrated one, with
// the seed, games, plate appearances and seconds.
std::string calibration_table(const CALIBRATION_OPTIONS& options, const CALIBRATION_FIGURES& engine,
                              const CALIBRATION_FIGURES& calibrated, int64_t games, int64_t plate_appearances,
                              double seconds);
