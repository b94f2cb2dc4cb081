// The runners' chances that do not depend on the batter: before the pitch
// the pitcher may balk or throw over on the manager's order; after a pitch
// that was not put in play it may get away from the catcher, or the
// catcher may throw behind the runner on first.

#include <algorithm>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/league_totals.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t NARRATE_RUNNER_SCORES = 1018;
constexpr int32_t NARRATE_BALK = 1022;
constexpr int32_t NARRATE_WILD_PITCH = 1023;
constexpr int32_t NARRATE_PASSED_BALL = 1024;
constexpr int32_t NARRATE_PICKOFF = 1025;
constexpr int32_t NARRATE_CATCHER_PICKOFF = 1026;
constexpr int32_t SAFE = 0;
constexpr int32_t OUT = 1;
constexpr int32_t THROWN_AWAY = 2;
constexpr int LATE_INNING = 9;
// The largest draw a modifier near zero may ask for; beyond it the chance
// is nil anyway.
constexpr double LARGEST_DRAW = 1.0e9;

double league_modifier(const GAME& game, double LEAGUE::*member)
{
    return game.league ? game.league->*member : 1.0;
}

int32_t frequency(const GAME& game, int setting, double LEAGUE::*member)
{
    return round_to_int(engine_settings.percent[setting] * league_modifier(game, member));
}

// A balk or wild pitch brings the runner from third home, unless the home
// side has already won the game on this play.
void runner_from_third_scores(GAME& game)
{
    PLAYER* runner = game.runner[2];
    if (game.outs == 3 || !runner)
        return;
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (scheduled && scheduled->innings >= LATE_INNING && game.batting_side == 1
        && scheduled->runs[0] - scheduled->runs[1] - game.scored_runner_count < 0)
        return;
    game.narrate_play(NARRATE_RUNNER_SCORES, 0, 2);
    game.add_scored_runner(runner);
    game.runner[2] = nullptr;
}

// The pitcher's line for a balk or a wild pitch, which no plate appearance
// carries.
void record_pitcher_event(GAME& game, uint8_t BASIC_PITCHING_STATS::*counter)
{
    if (!game.pitcher)
        return;
    clear_play_counters(game.pitching_increments);
    game.pitching_increments.*counter = 1;
    game.pitcher->record_pitching_event(game.scheduled_game, game.pitching_increments, game.batter_bats_left != 0);
    if (game.league && game.scheduled_game && game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON)
        add_to_league_pitching(*game.league, game.pitching_increments);
}

void every_runner_moves_up(GAME& game)
{
    game.move_runner(2, 1, false);
    game.move_runner(1, 1, false);
    game.move_runner(0, 1, false);
}

void add_passed_ball(PLAYER* catcher)
{
    if (!catcher)
        return;
    for (BASIC_FIELDING_STATS* line :
         {catcher->game_block.game_fielding_record, catcher->game_block.game_season_fielding_line})
        if (line && line->pb < INT16_MAX)
            line->pb++;
}

// A fast runner takes a lead the pitcher can rarely beat.
int32_t scale_for_speed(int32_t v, int32_t speed)
{
    if (speed > 180)
        return round_to_int(v / 10.0);
    if (speed > 160)
        return round_to_int(v / 9.0);
    if (speed > 140)
        return round_to_int(v / 7.0);
    if (speed > 120)
        return round_to_int(v / 5.5);
    if (speed > 100)
        return round_to_int(v / 3.5);
    if (speed > 80)
        return round_to_int(v / 1.5);
    return v;
}

}  // namespace

bool GAME::try_balk_or_pickoff()
{
    // The balk.
    if (!bases_empty()) {
        int32_t b = pitcher ? pitcher->internal_pitching_ratings_overall.balk : 0;
        if (rand_coin_flip())
            b++;
        if (b > 0 && rand_check_scaled(b, 2200, frequency(*this, GAME_BALK_FREQUENCY, &LEAGUE::mod_balk))) {
            narrate_play(NARRATE_BALK);
            runner_from_third_scores(*this);
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            get_play_text(NARRATE_BALK);
            record_pitcher_event(*this, &BASIC_PITCHING_STATS::bk);
            game_seconds += 45;
            return true;
        }
    }

    // The pickoff throw the defence ordered.
    if (defence_intent < DEFENCE_THROW_TO_FIRST || defence_intent > DEFENCE_THROW_TO_THIRD)
        return false;
    const int base = defence_intent - DEFENCE_THROW_TO_FIRST;
    PLAYER* target = runner[base];
    if (!target)
        return false;
    const int32_t hold = pitcher ? pitcher->internal_pitching_ratings_misc.hold : 0;
    int32_t v = hold - target->internal_running_ratings.stealing + 500;
    v = scale_for_speed(v, target->internal_running_ratings.speed);
    // A runner with a runner behind him hardly leads off at all.
    if ((base == 0 && runner[1]) || (base == 1 && runner[2]))
        v = 5;
    if (base == 1)
        v /= 3;
    else if (base == 2)
        v /= 5;

    const int32_t infield_error = pitcher ? pitcher->internal_fielding_ratings.infield_error : 0;
    if (rand_check_scaled(30, (infield_error + 400) * 10, 100)) {
        narrate_play(NARRATE_PICKOFF, THROWN_AWAY, base);
        every_runner_moves_up(*this);
        charge_error(POSITION_PITCHER, false);
        inning_error_count++;
        game_seconds += 45;
        get_play_text(NARRATE_PICKOFF, 1);
        return true;
    }
    if (v > 0 && rand_check_scaled(v, 12000, engine_settings.percent[GAME_PICKOFF_SUCCESS])) {
        narrate_play(NARRATE_PICKOFF, OUT, base);
        runner[base] = nullptr;
        record_out();
        credit_assist(POSITION_PITCHER);
        static const int RECEIVER[3] = {POSITION_FIRST_BASE, POSITION_SHORTSTOP, POSITION_THIRD_BASE};
        credit_putout(RECEIVER[base]);
        get_play_text(NARRATE_PICKOFF, 0);
        game_seconds += 45;
        return true;
    }
    if (screen_step) {
        // On the game screen the pitch follows in the same step, the
        // runner held.
        defence_intent = DEFENCE_HOLD_RUNNERS;
        return false;
    }
    narrate_play(NARRATE_PICKOFF, SAFE, base);
    game_seconds += 25;
    return true;
}

bool GAME::check_wild_pitch_or_passed_ball()
{
    // Nobody can move up on a foul, with three out or the bases empty.
    const int32_t cls = current_pitch.pitch_class;
    if (outs >= 3 || cls == PITCH_FOUL || bases_empty())
        return false;

    // The pitcher's wildness and the catcher's blocking.
    int32_t w = pitcher ? pitcher->internal_pitching_ratings_overall.wild_pitch : 0;
    if (w < 5 && rand_coin_flip())
        w += 1;
    if (w < 3 && rand_coin_flip())
        w += 2;
    PLAYER* catcher = get_player_at_position(POSITION_CATCHER);
    const int32_t ability = catcher ? catcher->internal_fielding_ratings.catcher_ability : 0;
    const int32_t arm = catcher ? catcher->internal_fielding_ratings.catcher_arm : 0;
    int32_t c = 300 - ability;
    if (ability < 10)
        c *= 5;

    // The wild pitch.
    if (cls == PITCH_BALL) {
        const int32_t m = frequency(*this, GAME_WILD_PITCH_FREQUENCY, &LEAGUE::mod_wild_pitch);
        if ((w > 0 && rand_check_scaled(w, 430, m)) || rand_check_scaled(2, 700, m)) {
            choose_pitch_location(0);
            narrate_play(NARRATE_WILD_PITCH);
            runner_from_third_scores(*this);
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            get_play_text(NARRATE_WILD_PITCH);
            record_pitcher_event(*this, &BASIC_PITCHING_STATS::wp);
            game_seconds += 45;
            return true;
        }
    }

    // The passed ball.
    if (defence_intent != DEFENCE_PITCH_OUT
        && (cls == PITCH_BALL || cls == PITCH_SWINGING_STRIKE
            || (cls == PITCH_CALLED_STRIKE && rand_1_to_n(20) == 1))) {
        const double modifier = league_modifier(*this, &LEAGUE::mod_passed_ball);
        const int32_t m = frequency(*this, GAME_PASSED_BALL_FREQUENCY, &LEAGUE::mod_passed_ball);
        bool passed = c > 0 && rand_check_scaled(c, 95000, m);
        // A league that turned passed balls off (or a damaged modifier)
        // gets no chance from this term instead of a division by zero.
        if (!passed && modifier > 0.0)
            passed = rand_1_to_n(round_to_int(std::min(3000.0 / modifier, LARGEST_DRAW))) == 1;
        if (passed) {
            choose_pitch_location(cls == PITCH_CALLED_STRIKE ? 3 : 1);
            narrate_play(NARRATE_PASSED_BALL);
            add_runner_bases(1);
            every_runner_moves_up(*this);
            get_play_text(NARRATE_PASSED_BALL);
            add_passed_ball(catcher);
            game_seconds += 45;
            return true;
        }
    }

    // The catcher's throw behind the runner on first.
    PLAYER* target = runner[0];
    if (!target || runner_going[0] || runner[1] || rand_1_to_n(200) >= target->internal_running_ratings.speed)
        return false;
    const int32_t t = (ability + 2 * arm) / 3;
    int32_t k = t * t / 10;
    if (arm < 10)
        k /= 10;
    if (!(k > 0 && rand_check_scaled(k, 250000, 100)))
        return false;
    if (200 - ability > 0 && rand_check_scaled(200 - ability, 1000, 100)) {
        narrate_play(NARRATE_CATCHER_PICKOFF, THROWN_AWAY, 0);
        every_runner_moves_up(*this);
        charge_error(POSITION_CATCHER, false);
        get_play_text(NARRATE_CATCHER_PICKOFF, 1);
        inning_error_count++;
        game_seconds += 45;
        return true;
    }
    const int32_t baserunning = target->internal_running_ratings.baserunning;
    if (200 - baserunning > 0 && rand_check_scaled(200 - baserunning, 500, 100)) {
        narrate_play(NARRATE_CATCHER_PICKOFF, OUT, 0);
        record_steal_attempt(target, true);
        runner[0] = nullptr;
        get_play_text(NARRATE_CATCHER_PICKOFF, 0);
        record_out();
        credit_assist(POSITION_CATCHER);
        credit_putout(POSITION_FIRST_BASE);
        game_seconds += 45;
        return true;
    }
    narrate_play(NARRATE_CATCHER_PICKOFF, SAFE, 0);
    game_seconds += 30;
    return true;
}
