#pragma once
// A fictional game created, started and played with no window: the options
// of the duva_new_game tool, their checks, and the road from an empty
// creation database to a saved game a number of days on.

#include <cstdint>
#include <string>
#include <vector>

struct HEADLESS_NEW_GAME_OPTIONS {
    std::string name;  // empty: the first free "New Game" name
    int32_t sub_leagues = 2;
    int32_t divisions = 2;  // per sub-league
    int32_t teams = 4;      // per division
    std::vector<int32_t> minor_levels;  // 2..6, 9, 10, each below the top league
    // The real leagues of the United States instead of the fictional ones.
    bool preset_united_states = false;
    bool inaugural_draft = true;
    bool seeded = false;
    uint32_t seed = 0;
    int32_t days = 0;
    // After the save the whole report set is written (the tool's work).
    bool reports = false;
    // --help: the usage is printed and nothing else done.
    bool help = false;
    // On the 1st and the 15th of each month every top-level club's roster
    // is held to its league's rules; each broken one is told in the summary.
    // The starting pitchers of every regular-season game are kept as the
    // days are played (the next season's schedule replaces the games).
    bool audit_rosters = false;
    // The game keeps the auto-save a new game has (the tool turns it off).
    bool keep_auto_save = false;
    // Hears each start step as it ends (a progress bar); may be null.
    void (*step_observer)(int32_t index, const char* name) = nullptr;
};

// Reads the options (argv[0] is the program). False with the reason in
// *error for an unknown option, a missing or malformed value (one that
// starts with "--" is taken for a forgotten value), an empty name, a shape
// outside 1..2 sub-leagues, 1..50 divisions and 1..50 teams, a level not in
// 2..6, 9, 10, days outside 0..5000, a preset other than "us", or a preset
// given with a shape or minor leagues.
bool parse_headless_new_game_options(int argc, char** argv, HEADLESS_NEW_GAME_OPTIONS* options, std::string* error);
const char* headless_new_game_usage();

// What the game holds once played and saved.
struct HEADLESS_NEW_GAME_SUMMARY {
    std::string folder;  // the saved game's folder
    int32_t leagues = 0;
    int32_t teams = 0;  // clubs, without the all-star teams
    int32_t players = 0;
    int32_t games_played = 0;
    std::string date;  // the game date reached, "YYYY-MM-DD"
    // The day loop stopped before the days asked were played: the game is
    // saved as it stands on that day.
    bool stopped = false;
    // The audit's findings, "YYYY-MM-DD club: rule", and the days audited.
    std::vector<std::string> roster_faults;
    int32_t audited_days = 0;
    // With the audit: each regular-season game's two starters, on the day
    // it was played.
    struct START {
        int32_t league_id = 0;
        int32_t player_id = 0;
        std::string date;  // "YYYY-MM-DD"
    };
    std::vector<START> starts;
};

// Creates the game in the creation database (the top league and its minor
// leagues, or the real leagues of the United States, and one human manager
// without a club: the computer runs every club), starts it, advances it the
// given days and saves it. False with the reason in *refusal when the start
// refuses (a name that cannot be a folder, a saved game of that name
// already there, ...), when the day loop stops or a save fails. A game the
// start refused writes nothing; one whose start failed (a full disk) leaves
// no folder behind (only a folder this run made is removed); one whose day
// loop stopped is saved as it stands that day, with the summary filled and
// the stop's notice in *refusal.
bool run_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, HEADLESS_NEW_GAME_SUMMARY* summary,
                           std::string* refusal);

// The two halves of run_headless_new_game, without its removal of a failed
// game's folder: the game composed and started, then its days played and
// the game saved.
bool start_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, std::string* refusal);
bool play_headless_new_game(const HEADLESS_NEW_GAME_OPTIONS& options, HEADLESS_NEW_GAME_SUMMARY* summary,
                            std::string* refusal);

// The games of the world played so far.
int32_t count_played_games();
