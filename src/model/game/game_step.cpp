/*
 * Advances a game by one pitch, whole (phase 0) or a single phase, 1 to 6, per call. Computer
 * decisions come first, then the planned result of the plate appearance, the pitch itself, and the
 * bookkeeping that scores runners and changes batter and sides. The planned result stays in
 * play_result while further pitches run out the count. Phases called singly pass state on through
 * the game's fields, since locals last for one call.
 */
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"

namespace {

// Which side's decisions the computer makes in each part of the pitch.
bool computer_runs_between_pitches(const GAME& game, const uint8_t* human_bytes, int side)
{
    // A side with a zero byte is always the computer's; a human side is managed for him only in
    // auto play that is neither stepped on screen nor a quick sim.
    return !human_bytes[side] || (game.auto_play && !game.screen_step && !game.quick_sim);
}

bool computer_runs_orders(const GAME& game, const uint8_t* human_bytes, int side)
{
    return !human_bytes[side] || ((game.screen_step || game.auto_play) && !game.screen_step_human);
}

}  // namespace

// Returns true when something ended the step's play, such as a finished plate appearance, a balk
// or pickoff, a weather change or an injury; an ordinary ball or strike returns false.
bool GAME::sim_one_pitch(int phase)
{
    half_inning_changed = 0;
    // Phase 6 puts both intents back to their defaults, so standing orders are laid on again here;
    // -1 means none was chosen.
    if (keep_orders) {
        if (chosen_defence_intent != -1)
            defence_intent = chosen_defence_intent;
        if (chosen_offence_intent != -1)
            offence_intent = chosen_offence_intent;
    }
    bool result = false;
    const bool all = phase == 0;

    if (all || phase == 1) {
        if (computer_runs_between_pitches(*this, human_substitutions, fielding_side))
            ai_manage_fielding_side();
        if (computer_runs_between_pitches(*this, human_substitutions, batting_side))
            ai_manage_batting_side();
    }

    bool run_phase_3 = all || phase == 3;
    if (all || phase == 2) {
        // The state before the pitch has to be copied before phase 5 changes it.
        outs_before = outs;
        for (int base = 0; base < 3; base++)
            runner_before[base] = runner[base];
        balls_before = balls;
        strikes_before = strikes;
        if (scheduled_game) {
            for (int side = 0; side < 2; side++) {
                hits_before[side] = scheduled_game->hits[side];
                errors_before[side] = scheduled_game->errors[side];
            }
        }
        if (phase == 2) {
            if (!auto_play && (!human_positioning[fielding_side] || (screen_step && !screen_step_human)))
                ai_choose_positioning();
            run_phase_3 = false;
        }
    }
    if (run_phase_3) {
        // The defence's intent must be settled before the deciding block below compares it with
        // the previous one.
        if (computer_runs_orders(*this, human_defence_intents, fielding_side))
            ai_choose_defence_intent();
        if (computer_runs_orders(*this, human_positioning, fielding_side))
            ai_choose_positioning();
        // A pitcher or batter put in place without a substitution (the game
        // screen's changes) opens his lines on his first pitch.
        if (pitcher && !pitcher->game_block.game_pitching_line)
            enter_pitcher(pitcher);
        if (batter && !batter->game_block.game_batting_line)
            enter_batter(batter);
    }

    clear_pitch_text = 0;

    bool decided = false;
    // This block runs whatever the phase, so even a call for phase 1 alone decides a new batter's
    // result.
    if (new_at_bat) {
        // A delay shows on the scoreboards until the next batter is up.
        delay_happened = 0;
        play_result = decide_pitch_result();
        new_at_bat = 0;
        decided = true;
    } else if (defence_intent != previous_defence_intent && intent_redecides_result(defence_intent)) {
        play_result = decide_pitch_result();
        decided = true;
    }
    if (decided && !result_without_ball_in_play(play_result)) {
        decide_batted_ball();
        choose_fielder();
        decide_ball_hardness();
        set_fielding_difficulty();
        choose_support_fielders();
    }
    // Remembering the intent keeps a repeated one from deciding again: pitching around twice
    // running redecides on the first step only.
    previous_defence_intent = defence_intent;

    if ((all || phase == 4) && computer_runs_orders(*this, human_offence_intents, batting_side))
        ai_choose_offence_intent();

    if (all || phase == 5) {
        if (!screen_step_human && (!keep_replay || !auto_play))
            narrate_before_pitch();
        announce_new_players();
        if (!try_balk_or_pickoff()) {
            resolve_pitch_by_count();
            if (process_play())
                result = true;
            if (!game_over && update_weather())
                result = true;
            if (injury_on_play) {
                injury_on_play = 0;
                result = true;
            }
            count_pitch();
        } else {
            // No pitch is counted here and process_play is skipped, so a third out made this way
            // has to close the half inning itself.
            result = true;
            no_rbi_play = 1;
            if (outs == 3) {
                inning_runs = static_cast<int16_t>(inning_runs + scored_runner_count);
                if (write_log)
                    add_log_line(LOG_INNING_SUMMARY);
                narrate_step(&GAME::narrate_end_of_half_inning_or_game);
            }
        }
        // Carries the outcome to phase 6, which may come in a later call where result starts out
        // false again.
        play_happened = result ? 1 : 0;
    }

    if (all || phase == 6) {
        if (keep_replay && play_happened)
            add_replay_entry();
        if (play_happened && error_on_play)
            update_responsible_runners(0);
        score_runners();
        if (play_happened && !error_on_play)
            update_responsible_runners(0);
        // Checked before the batter and sides move on, so that a finished game keeps them as they
        // stood.
        check_game_over();
        if (!game_over) {
            if (at_bat_over)
                next_batter();
            // Follows next_batter: when the ninth man makes the third out, his side's order index
            // goes from 8 to 0 and then the sides change.
            if (outs >= 3)
                switch_sides();
        }
        if (game_over) {
            // Meant for endings short of three outs, such as a walk-off single with two out.
            if (outs != 3) {
                if (write_log)
                    add_log_line(LOG_GAME_OVER);
                narrate_step(&GAME::narrate_game_over);
            }
            if (keep_replay)
                add_replay_entry();
        }
        check_game_over();
        sync_day_clock();
        defence_intent = DEFENCE_PITCH;
        offence_intent = OFFENCE_SWING_AWAY;
        error_on_play = 0;
        if (use_warmup_rule)
            advance_warmups(0);
        if (!auto_play)
            update_crowd_mood();
        if (recompute_ball_path) {
            recompute_ball_path = 0;
            get_location_data(0, 0);
        }
        ball_in_foul_territory = 0;
        play_happened = 0;
    }

    // At two strikes a chosen bunt for a hit lapses: the step returns true, and under keep_orders
    // both standing orders are dropped below.
    if (!result && chosen_offence_intent == OFFENCE_BUNT_FOR_HIT && strikes == 2)
        result = true;
    if (game_over && !post_game_done) {
        // Set at once, so further steps on a finished game leave streaks and news alone.
        post_game_done = 1;
        // The league's season lines took every play's counters alone; the
        // steps after the game read their rates.
        if (league)
            league->derive_due_season_rates();
        update_streaks();
        write_game_news();
    }
    if (result && keep_orders) {
        chosen_defence_intent = -1;
        chosen_offence_intent = -1;
    }
    if (keep_replay && auto_play)
        end_current_play();
    return result;
}
