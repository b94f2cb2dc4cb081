#pragma once
// The options one game is played with: which sides a human manages and what
// the computer takes over for them, the designated hitter, whether the game
// runs without the game screen, the pitcher warm-up rule and the park. Made
// for each game by whoever starts it and handed to the GAME.

#include <cstdint>

#include "platform/data_device.h"

class LEAGUE;

// Side 0 is the away team, side 1 the home team.
constexpr int GAME_SIDES = 2;

// The game screen's five per-side switches ("Offense Strategy" ...
// "Baserunning"): 1 lets the computer decide for a human side, 0 leaves it
// to the human.
enum GAME_SWITCH {
    SWITCH_OFFENSE = 0,
    SWITCH_DEFENSE = 1,
    SWITCH_PITCHING = 2,
    SWITCH_SUBSTITUTIONS = 3,
    SWITCH_BASERUNNING = 4,
    GAME_SWITCHES = 5,
};

// The last choices of the game screen's menus, one per menu and shared by
// both sides, live in the user's profile (saved with it): a game opened on
// the game screen starts with them. The profile keeps whether the user
// manages that part; these read and write the computer's flag.
uint8_t remembered_computer_switch(int which);
void remember_computer_switch(int which, uint8_t value);

// How the game is started, which decides how its options are filled.
enum GAME_START {
    // Simulated without display, or started for the real-time day.
    START_IN_BACKGROUND,
    // Opened on the game screen.
    START_ON_GAME_SCREEN,
    // A copy of a scheduled game played in the background (series
    // simulation, preseason predictions, league totals calibration): always
    // in the home park, spring training or not.
    START_AS_COPY,
};

// What the options are filled from, gathered by the caller from the
// scheduled game, its league, its teams and the database.
struct GAME_FACTS {
    int16_t game_type = 0;           // of the scheduled game; 2 is spring training
    const LEAGUE* league = nullptr;  // the scheduled game's league; null when it has none
    int32_t home_sub_league_id = 0;
    int32_t home_park_id = 0;
    int32_t spring_ballpark_id = 0;  // the park named "Spring Ballpark", 0 when none
    bool human_team[GAME_SIDES] = {};  // each side's team is run by a human
};

class GAME_OPTIONS : public DATA_DEVICE_CLIENT {
public:
    GAME_OPTIONS() = default;
    ~GAME_OPTIONS() override = default;

    // Never stored as a whole: the real-time state keeps the park and the
    // designated hitter itself. Both do nothing and succeed.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    uint8_t human_control[GAME_SIDES] = {};
    uint8_t computer_offense[GAME_SIDES] = {};
    uint8_t computer_defense[GAME_SIDES] = {};
    uint8_t computer_pitching[GAME_SIDES] = {};
    uint8_t computer_substitutions[GAME_SIDES] = {};
    uint8_t computer_baserunning[GAME_SIDES] = {};
    uint8_t use_dh = 0;
    uint8_t background_game = 1;
    uint8_t pitcher_warmup = 0;  // 0 no warm-up required, 1 use the warm-up rule
    int32_t park_id = 0;         // the GAME falls back to the first park when no park has it

    // Every field is set; nothing of an earlier game is kept.
    void fill(GAME_START start, const GAME_FACTS& facts);
    // A game of the real-time day rebuilt from its stored state.
    void fill_from_real_time_state(int32_t stored_park_id, uint8_t stored_use_dh);

    // The switch of one side, by GAME_SWITCH; null for a bad side or switch.
    uint8_t* get_switch(int side, int which);
    // A change from the game screen during the game: the record changes at
    // once and the game screen's remembered choice with it. False for a bad
    // side or switch.
    bool choose_switch(int side, int which, uint8_t value);
    void choose_pitcher_warmup(uint8_t value);
};
