#pragma once
// The shared vocabulary of the play resolution: plate-appearance results,
// pitch classes, the managers' intents before a pitch and the pitch record.

#include <cstdint>

#include "platform/data_device.h"

enum PLAY_RESULT : int32_t {
    RESULT_NONE = -1,
    RESULT_STRIKEOUT = 1,
    RESULT_WALK = 2,
    RESULT_IN_PLAY_OUT = 3,
    RESULT_GROUND_OUT = 4,
    RESULT_AIR_OUT = 5,
    RESULT_SINGLE = 6,
    RESULT_DOUBLE = 7,
    RESULT_TRIPLE = 8,
    RESULT_HOME_RUN = 9,
    RESULT_HIT_BY_PITCH = 10,
    RESULT_CATCHER_INTERFERENCE = 11,
};

// Results that put no ball in play.
inline bool result_without_ball_in_play(int32_t result)
{
    return result == RESULT_STRIKEOUT || result == RESULT_WALK || result == RESULT_HIT_BY_PITCH
        || result == RESULT_CATCHER_INTERFERENCE;
}

enum PITCH_CLASS : int32_t {
    PITCH_NONE = -1,
    PITCH_BALL = 0,
    PITCH_SWINGING_STRIKE = 1,
    PITCH_CALLED_STRIKE = 2,
    PITCH_FOUL = 3,
    PITCH_IN_PLAY = 4,
};

enum DEFENCE_INTENT : int32_t {
    DEFENCE_PITCH = 1,
    DEFENCE_PITCH_AROUND = 2,
    DEFENCE_PITCH_TO_CONTACT = 3,
    DEFENCE_HOLD_RUNNERS = 4,
    DEFENCE_THROW_TO_FIRST = 5,
    DEFENCE_THROW_TO_SECOND = 6,
    DEFENCE_THROW_TO_THIRD = 7,
    DEFENCE_INTENTIONAL_WALK = 8,
    DEFENCE_HIT_BATTER = 9,
    DEFENCE_PITCH_OUT = 10,
};

// Only these intents change the plate appearance's result once it is decided.
inline bool intent_redecides_result(int32_t intent)
{
    return intent == DEFENCE_PITCH_AROUND || intent == DEFENCE_PITCH_TO_CONTACT || intent == DEFENCE_HOLD_RUNNERS
        || intent == DEFENCE_HIT_BATTER;
}

enum OFFENCE_INTENT : int32_t {
    OFFENCE_SWING_AWAY = 1,
    OFFENCE_TAKE_PITCH = 2,
    OFFENCE_BUNT_FOR_HIT = 3,
    OFFENCE_SQUEEZE_BUNT = 4,
    OFFENCE_SAFETY_SQUEEZE = 5,
    OFFENCE_STEAL_SECOND = 6,
    OFFENCE_STEAL_THIRD = 7,
    OFFENCE_STEAL_HOME = 8,
    OFFENCE_DOUBLE_STEAL = 9,
    OFFENCE_TAKE = 10,
    OFFENCE_SEND_FORCED = 11,
    OFFENCE_HIT_AND_RUN = 12,
    OFFENCE_RUN_AND_HIT = 13,
};

// Game-log event kinds written by the engine itself.
enum GAME_LOG_KIND : int32_t {
    LOG_GAME_OVER = 32,
    LOG_INNING_SUMMARY = 33,
    LOG_HALF_INNING_START = 34,
};

// One pitch of the current plate appearance; stored with a game in progress.
class PITCH : public DATA_DEVICE_CLIENT {
public:
    // Reads the fields in their stored order and takes them only when all
    // were there and each is in its range; otherwise false, the pitch as
    // it was and the device's error flag set.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The point in the strike-zone picture (x to the side, y down) drawn
    // within the pitch's zones; now and then a pitch in or next to the
    // strike zone lands on its border. True when it was moved there.
    bool set_location_point();

    int32_t pitch_type = 1;  // 1 fastball .. 12 knuckle curve
    int32_t zone_x = 3;      // 0..6 from the catcher's left
    int32_t zone_y = 4;      // 0..7 from low to high
    int32_t screen_x = 0;
    int32_t screen_y = 0;
    uint8_t speed = 0;
    uint8_t strike_flag = 0;
    int32_t pitch_class = 0;
};
