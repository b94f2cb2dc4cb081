#pragma once
// The simulation module's series: two clubs of any leagues play a number of
// games, or a best-of series, outside the season. The games are exhibitions
// of the world's schedule played in the background with the computer on
// both sides, so their lines go to the players' and teams' exhibition
// lines; storylines and suspensions are off for the run, and afterwards
// every player's fatigue, each club's rotation and the schedule are as
// before.

#include <cstdint>
#include <vector>

class SCHEDULED_GAME;
class TEAM;

enum SIMULATION_MODE : int32_t {
    SIMULATION_NUMBER_OF_GAMES = 0,
    SIMULATION_BEST_OF_3 = 1,
    SIMULATION_BEST_OF_5 = 2,
    SIMULATION_BEST_OF_7 = 3,
    SIMULATION_BEST_OF_9 = 4,
};

enum SIMULATION_BALLPARK : int32_t {
    SIMULATION_PARK_AUTOMATIC = 0,
    SIMULATION_PARK_FIRST_TEAM = 1,
    SIMULATION_PARK_SECOND_TEAM = 2,
};

enum SIMULATION_OFF_DAYS : int32_t {
    SIMULATION_OFF_DAYS_NONE = 0,
    SIMULATION_OFF_DAYS_AUTOMATIC = 1,
    SIMULATION_OFF_DAYS_AFTER_2 = 2,
    SIMULATION_OFF_DAYS_AFTER_5 = 3,
    SIMULATION_OFF_DAYS_AFTER_7 = 4,
};

// The most games a run of the number-of-games mode plays.
constexpr int32_t SIMULATION_MAX_GAMES = 1000;

// The simulation module's settings kept in the database.
enum SIMULATION_SETTING : int32_t {
    SIMULATION_SETTING_FIRST_LEAGUE = 0,
    SIMULATION_SETTING_SECOND_LEAGUE = 1,
    SIMULATION_SETTING_FIRST_TEAM = 2,
    SIMULATION_SETTING_SECOND_TEAM = 3,
    SIMULATION_SETTING_MODE = 4,
    SIMULATION_SETTING_GAMES = 5,
    SIMULATION_SETTING_BALLPARK = 6,
    SIMULATION_SETTING_OFF_DAYS = 7,
};

// Sets one of the current database's settings; false, and nothing changed,
// without a database, for an unknown setting or a value out of its range
// (a league or club id that names none, other than 0; a count outside 0 to
// SIMULATION_MAX_GAMES).
bool set_simulation_setting(int32_t setting, int32_t value);

// The result of a run: the clubs' records and every game in play order
// (the games are deleted from the schedule when the run ends; the record
// keeps their results for the report written before that).
struct SIMULATION_SERIES {
    TEAM* teams[2] = {};
    int32_t wins[2] = {};
    int32_t losses[2] = {};
    int32_t runs_scored[2] = {};
    int32_t runs_allowed[2] = {};
    std::vector<SCHEDULED_GAME*> games;  // not owned
};

enum SIMULATION_RESULT : int32_t {
    SIMULATION_PLAYED = 0,        // every game of the run was played
    SIMULATION_STOPPED = 1,       // a game could not be set up; the run ends there
    SIMULATION_NO_TEAMS = 2,      // a club is missing, or both are the same
    SIMULATION_BAD_SETTINGS = 3,  // a mode, park, off-day rule or count out of range
};

// Called with the run's games still on the schedule and their lines still
// with the players, before anything is restored.
using SIMULATION_REPORT_WRITER = void (*)(const SIMULATION_SERIES& series);

// Plays the run of the database's simulation-module settings (clubs,
// mode, number of games 0..SIMULATION_MAX_GAMES, ballpark, off-days) into
// series and hands it to the writer (may be null). Nothing is played or
// changed unless the result is SIMULATION_PLAYED or SIMULATION_STOPPED.
SIMULATION_RESULT run_simulation_series(SIMULATION_SERIES* series, SIMULATION_REPORT_WRITER writer);

// The rules of a run, one function each.
// Games of the run: the number in mode 0, else 3, 5, 7 or 9.
int32_t simulation_series_length(int32_t mode, int32_t games);
// Whether the second club is at home in game g (0-based).
bool simulation_second_team_at_home(int32_t mode, int32_t ballpark, int32_t g);
// Whether a day off follows game g (0-based); draw is a number 1..10 that
// decides the automatic days off of mode 0 (1 = a day off).
bool simulation_off_day_after(int32_t mode, int32_t off_days, int32_t g, int32_t draw);
// Whether a best-of series is decided by these wins.
bool simulation_series_decided(int32_t mode, int32_t length, const int32_t wins[2]);
