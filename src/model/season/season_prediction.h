#pragma once
// The off-the-record seasons: the league's open regular-season games played
// as throw-away exhibition copies, day by day, through the game engine, for
// the preseason prediction and for the calibration of the league's totals
// modifiers. The copies carry negative game ids, so the lines they leave
// name no game of the world's schedule and count in no regular-season total
// (their totals land in the teams' exhibition lines and the league's
// exhibition fielding); the restoring mode takes those lines out again and
// gives every rostered player his injury and fatigue state and every team
// its next starter back.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"

class LEAGUE;
class PLAYER;
class TEAM;

enum PREDICTION_PREPARE_MODE : int32_t {
    // Empties the teams' predicted records and lines, saves each team's next
    // starter and each rostered player's injury and fatigue state, then
    // clears the players' state.
    PREDICTION_SAVE = 0,
    // Clears the injury and fatigue state again between runs.
    PREDICTION_CLEAR = 1,
    // Puts back what the save mode kept and takes the prediction games' lines
    // out of the players' lists; the teams' exhibition lines stay for the
    // caller to read. Nothing when nothing is saved.
    PREDICTION_RESTORE = 2,
};

// What the save mode kept, for the restoring mode.
struct PREDICTION_PLAYER_STATE;
class PREDICTION_STATE {
public:
    PREDICTION_STATE();
    ~PREDICTION_STATE();
    PREDICTION_STATE(const PREDICTION_STATE&) = delete;
    PREDICTION_STATE& operator=(const PREDICTION_STATE&) = delete;

    bool saved() const { return is_saved; }
    // The rostered players the save mode found, in roster order of the
    // league's teams.
    std::vector<PLAYER*> players() const;

private:
    friend bool prepare_teams_for_prediction(const std::vector<TEAM*>& teams, int32_t mode, PREDICTION_STATE* state);
    friend bool play_league_season_off_the_record(LEAGUE* league, PREDICTION_STATE* state, int32_t stats_detail,
                                                  int32_t* games);
    std::vector<PREDICTION_PLAYER_STATE>* kept;
    std::vector<TEAM*> teams;
    std::vector<int16_t> exhibition_games_played;
    std::vector<uint8_t> next_starter_slots;
    CALENDAR_DATE today;
    bool is_saved = false;
};

// False for a null league or state, or a restoring mode with nothing saved.
bool prepare_league_for_prediction(LEAGUE* league, int32_t mode, PREDICTION_STATE* state);
// The same over the given clubs (the simulation module's two); the
// restoring mode also takes out the lines of the world's exhibition games
// played since the save.
bool prepare_teams_for_prediction(const std::vector<TEAM*>& teams, int32_t mode, PREDICTION_STATE* state);

// Plays, day by day from the league's start date to its last scheduled game
// date, every regular-season game of the league that is not yet played, as
// an exhibition copy from first pitch to final out, each game keeping its
// lines at stats_detail (0 none: only the teams' exhibition lines and the
// league's exhibition fielding grow); between the days the league's rostered
// players rest as on a day of the season, and the progress bar moves on by a
// step. A league whose last game lies before its start date plays the start
// date only. The world's date is the game's day while it is played and is
// put back at the end. games (may be null) gets the games played. False
// when a game could not be set up (the run stops there) or the state was
// not saved first.
bool play_league_season_off_the_record(LEAGUE* league, PREDICTION_STATE* state, int32_t stats_detail,
                                       int32_t* games = nullptr);

// The prediction's pass: the season above at detail 1, which keeps the
// players' game lines the report ranks.
bool simulate_league_season_for_prediction(LEAGUE* league, PREDICTION_STATE* state, int32_t* games = nullptr);

// The totals calibration's test season (registered as the test season
// simulator): with storylines off and the league's statistics detail at 0,
// the teams' exhibition lines and the league's exhibition fielding emptied,
// the season above at detail 0; then every player's and team's state is put
// back, so the standings, the season lines, the schedule and the players'
// fatigue are as before, and only the exhibition totals hold the run. False
// for a null league, without a loaded world, or when a game could not be
// set up.
bool sim_league_season_for_calibration(LEAGUE* league);

// A prediction game's line: its game id is a copy's.
inline bool is_prediction_game_id(int32_t game_id) { return game_id < 0; }
