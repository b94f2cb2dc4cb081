// The runners who went with a pitch that was not put in play: a single
// steal may be called off before the pitch; otherwise the runner steals
// home, or the catcher throws to third or to second (or lets him go), and
// the other runners who were going move up behind the play.

#include <algorithm>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t NARRATE_STEAL = 1021;
constexpr int32_t CLOSE_AFTER_STEAL = 12;
constexpr int32_t LOG_STEAL = 21;
constexpr int32_t STEAL_HOME_SAFE = 3;
constexpr int32_t STEAL_CALLED_OFF = 4;
constexpr int32_t INJURY_STEALING = 2;
constexpr int32_t SAFE = 0;
constexpr int32_t OUT = 1;
constexpr int LATE_INNING = 9;
constexpr int BASE_FIRST = 0;
constexpr int BASE_SECOND = 1;
constexpr int BASE_THIRD = 2;

int32_t speed_of(const PLAYER* player) { return player ? player->internal_running_ratings.speed : 0; }
int32_t stealing_of(const PLAYER* player) { return player ? player->internal_running_ratings.stealing : 0; }
int32_t hold_of(const PLAYER* player) { return player ? player->internal_pitching_ratings_misc.hold : 0; }

bool throws_left(const GAME& game) { return game.pitcher && game.pitcher->throws == THROWS_LEFT; }

int32_t tendency_stealing(const GAME& game) { return game.league ? game.league->strategy_stealing : 0; }

int32_t success_percent(const GAME& game)
{
    const double modifier = game.league ? game.league->mod_sb_success : 1.0;
    return round_to_int(engine_settings.percent[GAME_STEALING_SUCCESS] * modifier);
}

// A poor arm makes even a slow runner a likely thief.
int32_t scale_for_weak_arm(int32_t v, int32_t arm)
{
    if (arm < 5)
        return v * 3;
    if (arm < 10)
        return v * 2;
    return v;
}

// Breaking and off-speed pitches give the runner the time a fastball or a
// slider does not.
int32_t scale_for_pitch(int32_t v, int32_t pitch_type)
{
    if (pitch_type == 1 || pitch_type == 7)
        return round_to_int(v * 0.9);
    if (pitch_type == 2)
        return v;
    return round_to_int(v * 1.2);
}

// The league's taste for running shows in the jumps its runners get.
int32_t scale_for_tendency(const GAME& game, int32_t v)
{
    v = round_to_int(v * 0.9);
    const int32_t tendency = tendency_stealing(game);
    if (tendency == 2)
        return round_to_int(v * 0.7);
    if (tendency == 1)
        return round_to_int(v * 0.85);
    return v;
}

// The log line and broadcast line of a steal event.
void steal_event_texts(GAME& game, int32_t value)
{
    // The log line of a stolen base: safe, at the base stolen; a steal
    // called off has none.
    if (game.write_log)
        game.add_log_line(LOG_STEAL, 0, value == STEAL_CALLED_OFF ? 0 : value);
    // A steal called off drops the pending steal in every game; the
    // broadcast of it says nothing in a game nobody reads, and in one
    // dumped is framed as a step's texts are.
    game.narrate_steal_step(value);
}

// Strike 'em out, throw 'em out: the strikeout was the first out.
void credit_strike_out_throw_out(GAME& game, int receiver)
{
    game.credit_double_play(receiver);
    game.credit_double_play(POSITION_CATCHER);
    game.add_double_play_text(POSITION_CATCHER, receiver, 0);
    const int side = game.fielding_side & 1;
    if (game.double_plays[side] < INT16_MAX)
        game.double_plays[side]++;
    if (game.league && game.scheduled_game && game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON)
        game.league->double_plays_total++;
    if (game.inning_left_on_base > 0)
        game.inning_left_on_base--;
}

void check_stealer_injury(GAME& game, PLAYER* stealer)
{
    if (stealer && game.check_injury_on_play(stealer, INJURY_STEALING))
        game.replace_injured_player(game.batting_side, stealer);
}

// A runner marked to go or to steal.
bool anyone_going(const GAME& game)
{
    for (int base = 0; base < 3; base++)
        if (game.runner_going[base] || game.runner_stealing[base])
            return true;
    return false;
}

enum STEAL_JUMP { JUMP_MADE, JUMP_NO_STEALER, JUMP_CALLED_OFF };

// The jump of a single steal: a runner who reads the pitcher badly, or
// one time in five, stays; every runner's mark is then dropped.
STEAL_JUMP jump_of_single_steal(GAME& game)
{
    const int32_t intent = game.offence_intent;
    if (intent != OFFENCE_STEAL_SECOND && intent != OFFENCE_STEAL_THIRD && intent != OFFENCE_STEAL_HOME)
        return JUMP_MADE;
    PLAYER* stealer = game.runner[intent - OFFENCE_STEAL_SECOND];
    if (!stealer)
        return JUMP_NO_STEALER;
    int32_t b = game.defence_intent == DEFENCE_HOLD_RUNNERS ? 320 : 220;
    if (intent == OFFENCE_STEAL_SECOND && throws_left(game))
        b += 50;
    const int32_t tendency = tendency_stealing(game);
    const int32_t f = tendency == 1 ? 40 : tendency == 2 ? 80 : 0;
    const int32_t h = round_to_int(speed_of(stealer) * 1.1 - hold_of(game.pitcher) / 2);
    bool called_off = rand_1_to_n(b) >= f + h + 30;
    if (!called_off)
        called_off = rand_1_to_n_uncapped(5) == 1;
    if (!called_off)
        return JUMP_MADE;
    game.steal_called_off_runner = stealer;
    for (int base = 0; base < 3; base++)
        game.runner_going[base] = game.runner_stealing[base] = 0;
    game.steal_called_off = 1;
    steal_event_texts(game, STEAL_CALLED_OFF);
    return JUMP_CALLED_OFF;
}

// The runner from third steals home; a runner going from second moves up
// behind him, safe or out.
void play_steal_of_home(GAME& game)
{
    PLAYER* stealer = game.runner[BASE_THIRD];
    const int32_t speed = speed_of(stealer);
    int32_t v = speed >= 150 ? speed + stealing_of(stealer) : stealing_of(stealer) / 5;
    if (throws_left(game))
        v *= 2;
    v -= hold_of(game.pitcher);
    if (v >= 1 && rand_check_scaled(v, 1000, success_percent(game))) {
        steal_event_texts(game, STEAL_HOME_SAFE);
        game.get_play_text(NARRATE_STEAL, 3, SAFE);
        game.record_steal_attempt(stealer, false);
        game.move_runner(BASE_THIRD, 1, true);
    } else {
        game.narrate_play(NARRATE_STEAL, OUT, 3);
        game.get_play_text(NARRATE_STEAL, 3, OUT);
        game.record_out();
        game.credit_putout(POSITION_CATCHER);
        game.record_steal_attempt(stealer, true);
        game.runner[BASE_THIRD] = nullptr;
    }
    if (game.runner_going[BASE_SECOND])
        game.move_runner(BASE_SECOND, 1, false);
}

enum CATCHER_THROW { THROW_NONE, THROW_TO_SECOND, THROW_TO_THIRD };

// Where the catcher throws: on a double steal to second only for a slow
// trailing runner.
CATCHER_THROW catcher_throw(const GAME& game)
{
    if (game.runner_going[BASE_SECOND] && game.runner[BASE_SECOND]) {
        const PLAYER* trailing = game.runner[BASE_FIRST];
        if (game.runner_going[BASE_FIRST] && trailing) {
            const int32_t lead_speed = speed_of(game.runner[BASE_SECOND]);
            const int32_t speed = speed_of(trailing);
            if ((speed + stealing_of(trailing) < 2 * lead_speed && game.outs == 2)
                || (speed < lead_speed / 2 && rand_coin_flip()))
                return THROW_TO_SECOND;
        }
        return THROW_TO_THIRD;
    }
    if (game.runner_going[BASE_FIRST] && game.runner[BASE_FIRST])
        return THROW_TO_SECOND;
    return THROW_NONE;
}

// The runner from first steals second against the catcher's arm, with m
// the success percent of the league's steals.
void play_steal_of_second(GAME& game, bool strike_three, int32_t arm, int32_t m)
{
    PLAYER* stealer = game.runner[BASE_FIRST];
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    // With the winning run on third late in a tie game the defence will
    // not throw and let him score.
    const bool tie_rule = game.runner[BASE_THIRD] && scheduled && scheduled->runs[0] == scheduled->runs[1]
                          && scheduled->innings >= LATE_INNING;
    int32_t v = round_to_int(stealing_of(stealer) * 3.5) + 410 - hold_of(game.pitcher) / 2 - arm;
    v = scale_for_weak_arm(v, arm);
    v = scale_for_pitch(v, game.current_pitch.pitch_type);
    if (!game.runner_stealing[BASE_FIRST])
        v = round_to_int(v * (game.offence_intent == OFFENCE_RUN_AND_HIT ? 0.95 : 0.8));
    if (game.defence_intent == DEFENCE_HOLD_RUNNERS)
        v = round_to_int(v * 0.9);
    else if (game.defence_intent == DEFENCE_PITCH_OUT)
        v = std::min(round_to_int(v * 0.3), 400);
    if (throws_left(game))
        v -= 50;
    v = std::min(v, 950);
    if (!tie_rule && game.check_throwing_error(POSITION_CATCHER, BASE_SECOND, false)) {
        game.record_steal_attempt(stealer, false);
        return;
    }
    if (game.infield_positioning == POSITIONING_SHIFT_LEFT)
        game.second_fielder = POSITION_SECOND_BASE;
    else if (game.infield_positioning == POSITIONING_SHIFT_RIGHT)
        game.second_fielder = POSITION_SHORTSTOP;
    else
        game.second_fielder = game.batter_bats_left ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
    v = scale_for_tendency(game, v);
    if (tie_rule || (v >= 1 && rand_check_scaled(v, 1000, m))) {
        bool no_throw = tie_rule;
        if (!no_throw && speed_of(stealer) + stealing_of(stealer) > 300)
            no_throw = rand_1_to_n(4) == 1 && game.defence_intent != DEFENCE_PITCH_OUT;
        game.narrate_play(NARRATE_STEAL, SAFE, 1, no_throw ? 1 : 0, strike_three ? 1 : 0);
        game.get_play_text(NARRATE_STEAL, 1, SAFE);
        game.record_steal_attempt(stealer, false);
        if (game.runner_going[BASE_SECOND] && game.runner[BASE_SECOND])
            game.record_steal_attempt(game.runner[BASE_SECOND], false);
        game.move_runner(BASE_FIRST, 1, true);
        game.narrate_play(NARRATE_AT_BAT_CLOSE, CLOSE_AFTER_STEAL);
    } else {
        game.narrate_play(NARRATE_STEAL, OUT, 1, 0, strike_three ? 1 : 0);
        game.get_play_text(NARRATE_STEAL, 1, OUT);
        game.record_out();
        game.credit_assist(POSITION_CATCHER);
        game.credit_putout(game.second_fielder);
        game.record_steal_attempt(stealer, true);
        if (strike_three)
            credit_strike_out_throw_out(game, game.second_fielder);
        if (game.outs < 3 && game.runner_going[BASE_SECOND])
            game.move_runner(BASE_SECOND, 1, true);
        game.runner[BASE_FIRST] = nullptr;
    }
    check_stealer_injury(game, stealer);
}

// The runner from second steals third; a runner going from first moves
// up behind him.
void play_steal_of_third(GAME& game, bool strike_three, int32_t arm, int32_t m)
{
    PLAYER* stealer = game.runner[BASE_SECOND];
    int32_t v = round_to_int(stealing_of(stealer) * 4.0) + 440 - arm;
    v = scale_for_weak_arm(v, arm);
    v = scale_for_pitch(v, game.current_pitch.pitch_type);
    v = round_to_int(v * (game.batter_bats_left ? 0.9 : 1.1));
    // The first-base runner's mark decides here as well: a lone steal of
    // third counts as running with the pitch.
    if (!game.runner_stealing[BASE_FIRST])
        v = round_to_int(v * (game.offence_intent == OFFENCE_RUN_AND_HIT ? 0.85 : 0.7));
    if (game.defence_intent == DEFENCE_PITCH_OUT)
        v = round_to_int(v * 0.3);
    if (game.pitcher && game.pitcher->throws == THROWS_RIGHT)
        v -= 50;
    v = std::min(v, 950);
    if (game.check_throwing_error(POSITION_CATCHER, BASE_THIRD, false)) {
        game.record_steal_attempt(stealer, false);
        return;
    }
    game.second_fielder = POSITION_THIRD_BASE;
    v = scale_for_tendency(game, v);
    const bool safe = v >= 1 && rand_check_scaled(v, 1000, m);
    if (safe) {
        bool no_throw = false;
        if (speed_of(stealer) + stealing_of(stealer) > 300)
            no_throw = rand_1_to_n(6) == 1 && game.defence_intent != DEFENCE_PITCH_OUT;
        game.narrate_play(NARRATE_STEAL, SAFE, 2, no_throw ? 1 : 0, strike_three ? 1 : 0);
        game.get_play_text(NARRATE_STEAL, 2, SAFE);
        game.record_steal_attempt(stealer, false);
        game.move_runner(BASE_SECOND, 1, true);
        game.narrate_play(NARRATE_AT_BAT_CLOSE, CLOSE_AFTER_STEAL);
    } else {
        game.narrate_play(NARRATE_STEAL, OUT, 2, 0, strike_three ? 1 : 0);
        game.get_play_text(NARRATE_STEAL, 2, OUT);
        game.record_out();
        game.credit_assist(POSITION_CATCHER);
        game.credit_putout(POSITION_THIRD_BASE);
        game.record_steal_attempt(stealer, true);
        if (strike_three)
            credit_strike_out_throw_out(game, POSITION_THIRD_BASE);
        game.runner[BASE_SECOND] = nullptr;
    }
    if (game.runner_going[BASE_FIRST] && game.outs < 3 && game.runner[BASE_FIRST]) {
        if (safe)
            game.record_steal_attempt(game.runner[BASE_FIRST], false);
        game.move_runner(BASE_FIRST, 1, false);
    }
    check_stealer_injury(game, stealer);
}

}  // namespace

bool GAME::resolve_runners_going(bool strike_three)
{
    if (outs >= 3 || current_pitch.pitch_class == PITCH_FOUL || !anyone_going(*this))
        return false;
    switch (jump_of_single_steal(*this)) {
    case JUMP_NO_STEALER:
        return false;
    case JUMP_CALLED_OFF:
        return human_offence_intents[batting_side & 1] != 0;
    case JUMP_MADE:
        break;
    }
    if (runner_going[BASE_THIRD] && runner[BASE_THIRD]) {
        play_steal_of_home(*this);
        return true;
    }
    const CATCHER_THROW throw_to = catcher_throw(*this);
    if (throw_to == THROW_NONE)
        return true;
    PLAYER* catcher = get_player_at_position(POSITION_CATCHER);
    const int32_t arm = catcher ? catcher->internal_fielding_ratings.catcher_arm : 0;
    const int32_t m = success_percent(*this);
    if (throw_to == THROW_TO_SECOND)
        play_steal_of_second(*this, strike_three, arm, m);
    else
        play_steal_of_third(*this, strike_three, arm, m);
    return true;
}
