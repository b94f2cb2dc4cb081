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

// Every pitch starts with nobody going and no bunt.
void clear_pitch_marks(GAME& game)
{
    for (int base = 0; base < 3; base++) {
        game.runner_going[base] = 0;
        game.runner_stealing[base] = 0;
    }
    game.bunt_play = 0;
    game.steal_called_off = 0;
    game.no_rbi_note_told = 0;
}

// The bunt takes the pitch; a squeeze sends the runner from third. The
// half inning may end with it.
bool play_bunt_pitch(GAME& game)
{
    if (game.offence_intent == OFFENCE_SQUEEZE_BUNT)
        game.runner_stealing[2] = game.runner_going[2] = 1;
    const bool played = game.play_bunt();
    game.game_seconds += 45;
    if (game.outs == 3) {
        game.inning_runs = static_cast<int16_t>(game.inning_runs + game.scored_runner_count);
        if (game.write_log)
            game.add_log_line(LOG_INNING_SUMMARY);
        game.narrate_step(&GAME::narrate_end_of_half_inning_or_game);
    }
    return played;
}

// The runners who go with the pitch: the offence's steal or hit and run,
// or the forced runners with two out and a full count. Nobody goes from
// an empty base.
void send_runners_with_pitch(GAME& game)
{
    uint8_t* going = game.runner_going;
    uint8_t* stealing = game.runner_stealing;
    switch (game.offence_intent) {
    case OFFENCE_STEAL_SECOND:
        stealing[0] = going[0] = 1;
        break;
    case OFFENCE_STEAL_THIRD:
        stealing[1] = going[1] = 1;
        break;
    case OFFENCE_DOUBLE_STEAL:
        stealing[0] = going[0] = 1;
        stealing[1] = going[1] = 1;
        break;
    case OFFENCE_STEAL_HOME:
        stealing[2] = going[2] = 1;
        break;
    case OFFENCE_HIT_AND_RUN:
    case OFFENCE_RUN_AND_HIT:
        going[0] = going[1] = going[2] = 1;
        if (!game.runner[1] && game.runner[0])
            going[2] = 0;
        break;
    default:
        if (game.offence_intent == OFFENCE_SEND_FORCED || (game.balls == 3 && game.strikes == 2 && game.outs == 2)) {
            if (game.runner[0]) {
                going[0] = 1;
                if (game.runner[1]) {
                    going[1] = 1;
                    if (game.runner[2])
                        going[2] = 1;
                }
            }
        }
        break;
    }
    bool any_going = false;
    for (int base = 0; base < 3; base++) {
        if (!game.runner[base])
            going[base] = stealing[base] = 0;
        any_going = any_going || going[base];
    }
    if (any_going)
        game.close_pitch = 0;
}

// The pitch ends the plate appearance. A count beyond the full one (a
// damaged game) counts as full, so it still ends.
bool is_last_pitch(const GAME& game)
{
    const int32_t result = game.play_result;
    const int32_t pitch = game.pitch_class;
    return (result == RESULT_STRIKEOUT && game.strikes >= 2
            && (pitch == PITCH_SWINGING_STRIKE || pitch == PITCH_CALLED_STRIKE))
           || (result == RESULT_WALK && game.balls >= 3 && pitch == PITCH_BALL)
           || (result > RESULT_WALK && pitch == PITCH_IN_PLAY);
}

// A ball, strike or foul within the plate appearance, and the runners'
// chance on it: a steal, a wild pitch or a passed ball. False when nothing
// more happened on the pitch.
bool play_pitch_within_plate_appearance(GAME& game)
{
    switch (game.pitch_class) {
    case PITCH_SWINGING_STRIKE:
        if (game.write_log)
            game.add_log_line(LOG_SWINGING_STRIKE);
        game.narrate_step(&GAME::narrate_swinging_strike);
        break;
    case PITCH_CALLED_STRIKE:
        game.narrate_play(NARRATE_CALLED_STRIKE);
        break;
    case PITCH_BALL:
        game.narrate_play(NARRATE_BALL);
        break;
    case PITCH_FOUL:
        if (!game.check_dropped_foul_ball())
            game.play_foul_ball();
        break;
    default:
        break;
    }
    if (game.resolve_runners_going(false)) {
        game.game_seconds += 25 + rand_1_to_n(10);
        game.no_rbi_play = 1;
    } else if (game.check_wild_pitch_or_passed_ball()) {
        game.no_rbi_play = 1;
    } else {
        game.game_seconds += 17 + rand_1_to_n(5);
        return false;
    }
    if (game.outs == 3)
        game.narrate_play(NARRATE_SIDE_RETIRED);
    return true;
}

// A ball in play: the defence may change the result, and the zone chance
// and support fielders follow what it became.
void let_defence_change_result(GAME& game)
{
    if (game.play_result < RESULT_IN_PLAY_OUT || game.play_result > RESULT_HOME_RUN)
        return;
    game.defense_changed_result = game.apply_defense() ? 1 : 0;
    if (game.wind_changed_result)
        game.defense_changed_result = 0;
    if (game.defense_changed_result)
        game.get_location_data(0, 0);
    if (game.zone_chance
        && (game.play_result == RESULT_GROUND_OUT || game.play_result == RESULT_AIR_OUT
            || (game.play_result >= RESULT_SINGLE && game.defense_changed_result)))
        game.record_zone_chance();
    if (game.defense_changed_result && game.play_result > RESULT_AIR_OUT)
        game.choose_support_fielders();
}

// The handler of the plate appearance's result.
void play_result_handler(GAME& game)
{
    switch (game.play_result) {
    case RESULT_STRIKEOUT:
        game.play_strikeout();
        break;
    case RESULT_WALK:
        game.play_walk(false);
        break;
    case RESULT_GROUND_OUT:
        game.play_ground_out();
        break;
    case RESULT_AIR_OUT:
        game.play_air_out();
        break;
    case RESULT_SINGLE:
        game.play_single();
        break;
    case RESULT_DOUBLE:
        game.play_double();
        break;
    case RESULT_TRIPLE:
        game.play_triple();
        break;
    case RESULT_HOME_RUN:
        game.play_home_run();
        break;
    case RESULT_HIT_BY_PITCH:
        game.play_hit_by_pitch();
        break;
    case RESULT_CATCHER_INTERFERENCE:
        game.play_catcher_interference();
        break;
    default:
        break;
    }
}

// The last pitch of the plate appearance: introduced, perhaps changed by
// the defence, played by its handler, and the pitcher's injury check.
void play_last_pitch(GAME& game, bool introduce)
{
    if (introduce)
        game.narrate_before_pitch();
    let_defence_change_result(game);
    if (game.batter)
        game.batter->game_block.runners_on_at_end = static_cast<uint8_t>(game.count_runners_on_base());
    play_result_handler(game);
    game.game_seconds += seconds_of_result(game.play_result);
    if (game.pitcher && game.check_injury_on_play(game.pitcher, 0))
        game.replace_pitcher(game.fielding_side);
}

// The plate appearance's bookkeeping: the runners the batter left on
// base, the side's recent results.
void close_plate_appearance(GAME& game)
{
    if (PLAYER* batter = game.batter) {
        uint8_t& on_at_end = batter->game_block.runners_on_at_end;
        for (int i = 0; i < game.scored_runner_count; i++)
            if (game.scored_runners[i] != batter && on_at_end > 0)
                on_at_end--;
        if (game.play_result == RESULT_STRIKEOUT || game.play_result == RESULT_GROUND_OUT
            || game.play_result == RESULT_AIR_OUT)
            batter->game_block.left_on_base_total =
                static_cast<uint8_t>(std::min(batter->game_block.left_on_base_total + on_at_end, 255));
        if (game.outs == 3) {
            game.left_on_base[game.batting_side] = static_cast<int16_t>(game.left_on_base[game.batting_side] + on_at_end);
            game.inning_left_on_base = on_at_end;
        }
    }
    int32_t* recent = game.recent_results[game.batting_side & 1];
    std::copy(recent + 1, recent + GAME_RECENT_RESULTS, recent);
    recent[GAME_RECENT_RESULTS - 1] = game.play_result;
    game.at_bat_over = 1;
    game.wind_changed_result = 0;
}

}  // namespace

bool GAME::process_play()
{
    if (!has_current_pitch) {
        static const char MESSAGE[] = "NO CURRENT PITCH IN PROCESS PLAY!";
        if (auto_play)
            silent_error_msg(MESSAGE);
        else
            error_msgbox(MESSAGE);
        return false;
    }
    clear_pitch_marks(*this);
    const bool introduce = screen_step_human || (keep_replay && auto_play);

    if (defence_intent == DEFENCE_INTENTIONAL_WALK) {
        if (introduce)
            narrate_before_pitch();
        game_seconds += 45;
        play_walk(true);
    } else if (offence_intent == OFFENCE_BUNT_FOR_HIT || offence_intent == OFFENCE_SQUEEZE_BUNT
               || offence_intent == OFFENCE_SAFETY_SQUEEZE) {
        return play_bunt_pitch(*this);
    } else if ((play_result == RESULT_HIT_BY_PITCH || play_result == RESULT_CATCHER_INTERFERENCE)
               && pitch_class == PITCH_IN_PLAY) {
        // A hit batter or catcher's interference ends the plate appearance
        // before the runners can go.
        if (introduce)
            narrate_before_pitch();
        game_seconds += 45;
        if (play_result == RESULT_HIT_BY_PITCH)
            play_hit_by_pitch();
        else
            play_catcher_interference();
    } else {
        send_runners_with_pitch(*this);
        if (!is_last_pitch(*this))
            return play_pitch_within_plate_appearance(*this);
        play_last_pitch(*this, introduce);
    }

    close_plate_appearance(*this);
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
