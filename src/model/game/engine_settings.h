#pragma once
// The engine's tuning percents from engine.cfg: each scales one random test
// of the play model. Read once at start-up; 100 for a key that is absent.

#include <cstdint>

class CONFIG_FILE;
class FOLDER;

enum ENGINE_SETTING : int {
    GAME_GROUNDBALL_FLYBALL_FACTOR,
    GAME_DEFENSE_INFLUENCE,
    GAME_FIELDING_ERROR_FREQUENCY,
    GAME_THROWING_ERROR_FREQUENCY,
    GAME_DOUBLE_PLAY_FREQUENCY,
    GAME_LINE_DOUBLE_PLAY_FREQUENCY,
    GAME_TRIPLE_PLAY_FREQUENCY,
    GAME_STEALING_SUCCESS,
    GAME_BUNTING_SUCCESS,
    GAME_BUNT_FOR_HIT_SUCCESS,
    GAME_HIT_RUN_SUCCESS,
    GAME_TAGUP_FIRST_FREQUENCY,
    GAME_TAGUP_FIRST_SUCCESS,
    GAME_TAGUP_SECOND_FREQUENCY,
    GAME_TAGUP_SECOND_SUCCESS,
    GAME_TAGUP_THIRD_FREQUENCY,
    GAME_TAGUP_THIRD_SUCCESS,
    GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY,
    GAME_EXTRA_BASE_FROM_SECOND_SUCCESS,
    GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY,
    GAME_EXTRA_BASE_FROM_THIRD_SUCCESS,
    GAME_WILD_PITCH_FREQUENCY,
    GAME_PASSED_BALL_FREQUENCY,
    GAME_BALK_FREQUENCY,
    GAME_PICKOFF_SUCCESS,
    GAME_PICKOFF_FREQUENCY,
    ENGINE_SETTING_COUNT,
};

struct ENGINE_SETTINGS {
    int32_t percent[ENGINE_SETTING_COUNT];
    // The weights of innings per start and of complete games when the
    // totals calibration of a historical league tunes starter stamina
    // ("HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT" and "..._CGP_WEIGHT").
    int32_t sp_stamina_ipgs_weight = 100;
    int32_t sp_stamina_cgp_weight = 50;
    ENGINE_SETTINGS();
    // Takes every key the file has: a value that is not a whole number
    // keeps the default, a negative one becomes 0.
    void read(CONFIG_FILE* file);
};

// The key of a setting in engine.cfg; null outside the list.
const char* engine_setting_key(int setting);

extern ENGINE_SETTINGS engine_settings;

// Writes a new engine.cfg into the folder: the comment lines that say how to
// edit it and every key with its default, in the order a user reads them.
// An existing file is never touched; false when none could be written.
bool create_engine_settings_file(const FOLDER* folder);

// Start-up: reads engine.cfg of the folder into engine_settings. A missing
// file is first made by create_engine_settings_file, so that it can be found
// and changed; false when that write fails (the settings then keep their
// defaults). An existing file is only read.
bool read_engine_settings_file(const FOLDER* folder);
