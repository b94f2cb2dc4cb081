#pragma once
// The preseason prediction's season runs: the league's open regular-season
// games played as throw-away exhibition copies, day by day, through the game
// engine. The copies carry negative game ids, so the lines they leave name
// no game of the world's schedule and count in no regular-season total; the
// restoring mode takes those lines out again and gives every rostered player
// his injury and fatigue state back.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"

class LEAGUE;
class PLAYER;
class TEAM;

enum PREDICTION_PREPARE_MODE : int32_t {
    // Empties the teams' predicted records and lines, saves each rostered
    // player's injury and fatigue state, then clears it.
    PREDICTION_SAVE = 0,
    // Clears the injury and fatigue state again between runs.
    PREDICTION_CLEAR = 1,
    // Puts back what the save mode kept and takes the prediction games' lines
    // out of the players' lists. Nothing when nothing is saved.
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
    friend bool prepare_league_for_prediction(LEAGUE* league, int32_t mode, PREDICTION_STATE* state);
    friend bool simulate_league_season_for_prediction(LEAGUE* league, PREDICTION_STATE* state, int32_t* games);
    std::vector<PREDICTION_PLAYER_STATE>* kept;
    std::vector<TEAM*> teams;
    std::vector<int16_t> exhibition_games_played;
    CALENDAR_DATE today;
    bool is_saved = false;
};

// False for a null league or state, or a restoring mode with nothing saved.
bool prepare_league_for_prediction(LEAGUE* league, int32_t mode, PREDICTION_STATE* state);

// Plays, day by day from the league's start date to its last scheduled game
// date, every regular-season game of the league that is not yet played, as
// an exhibition copy from first pitch to final out; between the days the
// league's rostered players rest as on a day of the season, and the progress
// bar moves on by a step. The world's date is the game's day while it is
// played and is put back at the end. games (may be null) gets the games
// played. False when a game could not be set up (the run stops there) or
// the state was not saved first.
bool simulate_league_season_for_prediction(LEAGUE* league, PREDICTION_STATE* state, int32_t* games = nullptr);

// A prediction game's line: its game id is a copy's.
inline bool is_prediction_game_id(int32_t game_id) { return game_id < 0; }
