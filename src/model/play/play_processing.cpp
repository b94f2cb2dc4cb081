// What a pitch does: it ends the plate appearance and goes to the handler
// of its result, or it is a ball, strike or foul and the runners get their
// chance. Intentional walks and bunts bypass the pitch.

#include <algorithm>

#include "model/game/game.h"
#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr int32_t NARRATE_CALLED_STRIKE = 1000;
constexpr int32_t NARRATE_BALL = 1002;
constexpr int32_t NARRATE_SIDE_RETIRED = 1033;
constexpr int32_t LOG_SWINGING_STRIKE = 1;

// The seconds a finished plate appearance takes, by its result.
int32_t seconds_of_result(int32_t result)
{
    switch (result) {
    case RESULT_STRIKEOUT:
        return 30;
    case RESULT_HOME_RUN:
        return 60;
    case RESULT_WALK:
    case RESULT_GROUND_OUT:
    case RESULT_AIR_OUT:
    case RESULT_SINGLE:
    case RESULT_DOUBLE:
    case RESULT_TRIPLE:
    case RESULT_HIT_BY_PITCH:
    case RESULT_CATCHER_INTERFERENCE:
        return 40;
    default:
        return 0;
    }
}

}  // namespace

bool GAME::process_play()
{
    // 1.
    if (!has_current_pitch) {
        static const char MESSAGE[] = "NO CURRENT PITCH IN PROCESS PLAY!";
        if (auto_play)
            silent_error_msg(MESSAGE);
        else
            error_msgbox(MESSAGE);
        return false;
    }
    // 2.
    for (int base = 0; base < 3; base++) {
        runner_going[base] = 0;
        runner_stealing[base] = 0;
    }
    bunt_play = 0;
    steal_called_off = 0;
    no_rbi_note_told = 0;
    const bool introduce = screen_step_human || (keep_replay && auto_play);

    bool bookkeeping = false;
    if (defence_intent == DEFENCE_INTENTIONAL_WALK) {
        // 3.
        if (introduce)
            narrate_before_pitch();
        game_seconds += 45;
        play_walk(true);
        bookkeeping = true;
    } else if (offence_intent == OFFENCE_BUNT_FOR_HIT || offence_intent == OFFENCE_SQUEEZE_BUNT
               || offence_intent == OFFENCE_SAFETY_SQUEEZE) {
        // 4.
        if (offence_intent == OFFENCE_SQUEEZE_BUNT)
            runner_stealing[2] = runner_going[2] = 1;
        const bool played = play_bunt();
        game_seconds += 45;
        if (outs == 3) {
            inning_runs = static_cast<int16_t>(inning_runs + scored_runner_count);
            if (write_log)
                add_log_line(LOG_INNING_SUMMARY);
            narrate_end_of_half_inning_or_game();
        }
        return played;
    } else if ((play_result == RESULT_HIT_BY_PITCH || play_result == RESULT_CATCHER_INTERFERENCE)
               && pitch_class == PITCH_IN_PLAY) {
        // 5.
        if (introduce)
            narrate_before_pitch();
        game_seconds += 45;
        if (play_result == RESULT_HIT_BY_PITCH)
            play_hit_by_pitch();
        else
            play_catcher_interference();
        bookkeeping = true;
    }

    if (!bookkeeping) {
        // 6. Runners going with the pitch.
        switch (offence_intent) {
        case OFFENCE_STEAL_SECOND:
            runner_stealing[0] = runner_going[0] = 1;
            break;
        case OFFENCE_STEAL_THIRD:
            runner_stealing[1] = runner_going[1] = 1;
            break;
        case OFFENCE_DOUBLE_STEAL:
            runner_stealing[0] = runner_going[0] = 1;
            runner_stealing[1] = runner_going[1] = 1;
            break;
        case OFFENCE_STEAL_HOME:
            runner_stealing[2] = runner_going[2] = 1;
            break;
        case OFFENCE_HIT_AND_RUN:
        case OFFENCE_RUN_AND_HIT:
            runner_going[0] = runner_going[1] = runner_going[2] = 1;
            if (!runner[1] && runner[0])
                runner_going[2] = 0;
            break;
        default:
            if (offence_intent == OFFENCE_SEND_FORCED || (balls == 3 && strikes == 2 && outs == 2)) {
                if (runner[0]) {
                    runner_going[0] = 1;
                    if (runner[1]) {
                        runner_going[1] = 1;
                        if (runner[2])
                            runner_going[2] = 1;
                    }
                }
            }
            break;
        }
        bool any_going = false;
        for (int base = 0; base < 3; base++) {
            if (!runner[base])
                runner_going[base] = runner_stealing[base] = 0;
            any_going = any_going || runner_going[base];
        }
        if (any_going)
            close_pitch = 0;

        // 7. Not the last pitch of the plate appearance. A count beyond the
        // full one (a damaged game) counts as full, so it still ends.
        const bool last = (play_result == RESULT_STRIKEOUT && strikes >= 2
                           && (pitch_class == PITCH_SWINGING_STRIKE || pitch_class == PITCH_CALLED_STRIKE))
                       || (play_result == RESULT_WALK && balls >= 3 && pitch_class == PITCH_BALL)
                       || (play_result > RESULT_WALK && pitch_class == PITCH_IN_PLAY);
        if (!last) {
            if (pitch_class == PITCH_SWINGING_STRIKE) {
                if (write_log)
                    add_log_line(LOG_SWINGING_STRIKE);
                narrate_swinging_strike();
            } else if (pitch_class == PITCH_CALLED_STRIKE) {
                narrate_play(NARRATE_CALLED_STRIKE);
            } else if (pitch_class == PITCH_BALL) {
                narrate_play(NARRATE_BALL);
            } else if (pitch_class == PITCH_FOUL) {
                if (!check_dropped_foul_ball())
                    play_foul_ball();
            }
            if (resolve_runners_going(false)) {
                game_seconds += 25 + rand_1_to_n(10);
                no_rbi_play = 1;
            } else if (check_wild_pitch_or_passed_ball()) {
                no_rbi_play = 1;
            } else {
                game_seconds += 17 + rand_1_to_n(5);
                return false;
            }
            if (outs == 3)
                narrate_play(NARRATE_SIDE_RETIRED);
            return true;
        }

        // 8. The last pitch.
        if (introduce)
            narrate_before_pitch();
        if (play_result >= RESULT_IN_PLAY_OUT && play_result <= RESULT_HOME_RUN) {
            defense_changed_result = apply_defense() ? 1 : 0;
            if (wind_changed_result)
                defense_changed_result = 0;
            if (defense_changed_result)
                get_location_data(0, 0);
            if (zone_chance
                && (play_result == RESULT_GROUND_OUT || play_result == RESULT_AIR_OUT
                    || (play_result >= RESULT_SINGLE && defense_changed_result)))
                record_zone_chance();
            if (defense_changed_result && play_result > RESULT_AIR_OUT)
                choose_support_fielders();
        }
        // 9.
        if (batter)
            batter->game_block.runners_on_at_end = static_cast<uint8_t>(count_runners_on_base());
        // 10.
        switch (play_result) {
        case RESULT_STRIKEOUT:
            play_strikeout();
            break;
        case RESULT_WALK:
            play_walk(false);
            break;
        case RESULT_GROUND_OUT:
            play_ground_out();
            break;
        case RESULT_AIR_OUT:
            play_air_out();
            break;
        case RESULT_SINGLE:
            play_single();
            break;
        case RESULT_DOUBLE:
            play_double();
            break;
        case RESULT_TRIPLE:
            play_triple();
            break;
        case RESULT_HOME_RUN:
            play_home_run();
            break;
        case RESULT_HIT_BY_PITCH:
            play_hit_by_pitch();
            break;
        case RESULT_CATCHER_INTERFERENCE:
            play_catcher_interference();
            break;
        default:
            break;
        }
        game_seconds += seconds_of_result(play_result);
        if (pitcher && check_injury_on_play(pitcher, 0))
            replace_pitcher(fielding_side);
    }

    // 11. The plate appearance's bookkeeping.
    if (batter) {
        uint8_t& on_at_end = batter->game_block.runners_on_at_end;
        for (int i = 0; i < scored_runner_count; i++)
            if (scored_runners[i] != batter && on_at_end > 0)
                on_at_end--;
        if (play_result == RESULT_STRIKEOUT || play_result == RESULT_GROUND_OUT || play_result == RESULT_AIR_OUT)
            batter->game_block.left_on_base_total =
                static_cast<uint8_t>(std::min(batter->game_block.left_on_base_total + on_at_end, 255));
        if (outs == 3) {
            left_on_base[batting_side] = static_cast<int16_t>(left_on_base[batting_side] + on_at_end);
            inning_left_on_base = on_at_end;
        }
    }
    int32_t* recent = recent_results[batting_side & 1];
    std::copy(recent + 1, recent + GAME_RECENT_RESULTS, recent);
    recent[GAME_RECENT_RESULTS - 1] = play_result;
    at_bat_over = 1;
    wind_changed_result = 0;

    // 12.
    if (outs == 3)
        narrate_play(NARRATE_SIDE_RETIRED);
    return true;
}

void GAME::narrate_end_of_half_inning_or_game()
{
    if (game_would_end()) {
        narrate_game_over();
        narrate_championship();
    } else {
        narrate_end_of_half_inning();
    }
}
