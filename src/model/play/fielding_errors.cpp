// The fielders' errors: whether a fielder errs at a point of a play and,
// when he does, the play the error makes of it.

#include <algorithm>
#include <cmath>

#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Set after the limits of 600 and 800 have been applied, so they don't cut it back. It lies far
// above the bases 7300 and 7500 it is tested against.
constexpr int32_t FORCED_ERROR_VALUE = 100000;
constexpr int32_t NARRATE_REACHES_ON_ERROR = 1017;
constexpr int32_t NARRATE_RUNNER_SCORES = 1018;
constexpr int32_t LOG_ERROR = 17;
constexpr int32_t RECORD_CODE_AT_BAT = -2;

// Error kinds of the narration.
constexpr int32_t ERROR_KIND_OUTFIELD_FIELDING_OUT = 0;
constexpr int32_t ERROR_KIND_THROW = 1;
constexpr int32_t ERROR_KIND_DROPPED_FOUL = 2;
constexpr int32_t ERROR_KIND_CATCH = 3;
constexpr int32_t ERROR_KIND_OUTFIELD_FIELDING_HIT = 4;
constexpr int32_t ERROR_KIND_OUTFIELD_THROW = 5;
constexpr int32_t ERROR_KIND_CATCHER_STEAL_THROW = 6;

// The fielder's error value from his rating and his experience at the
// position: the less experienced, the more the rating's shortfall counts.
int32_t error_value(int32_t constant, int32_t rating, int32_t experience)
{
    // With a constant of 220 and a rating of 200 the shortfall is 20. Experience 10 then gives
    // 280, 30 gives 210, 60 gives 140 and 100 gives 120. From there each further point takes off
    // one, so the result can fall below zero; the callers put their own floor under it.
    const int32_t e = constant - rating;
    if (experience < 20)
        return 4 * e + 200;
    if (experience < 50)
        return 3 * e + 150;
    if (experience < 100)
        return 2 * e + 100;
    return e + 200 - experience;
}

int32_t experience_at(const PLAYER* player, int position)
{
    // A position without an experience entry counts as 0, which leads to the steepest bracket of
    // error_value.
    return position >= 0 && position < PLAYER_FIELDING_EXPERIENCE ? player->fielding_experience[position] : 0;
}

// The chance test: no draw unless the value is above 0.
bool error_happens(const GAME& game, int32_t value, int32_t base, ENGINE_SETTING setting, int position)
{
    if (value <= 0)
        return false;
    // Without a league, or for a position it has no modifier for, the setting applies unchanged.
    // With a setting of 100 and a modifier of 1.05 the percentage passed on is 105.
    const double modifier =
        game.league && position >= 0 && position < LEAGUE_FIELDING_LINES ? game.league->mod_position_error[position] : 1.0;
    const int32_t p = round_half_away(engine_settings.percent[setting] * modifier);
    return rand_check_scaled(value, base, p);
}

}  // namespace

namespace {

// The handlers' values by kind: v1 the fielder's position; then the
// two-base flag (kind 0), the target base and the throw out of play (1),
// the thrower and target (3), the target base (5, 6).
void narrate_error_step(GAME& game, int32_t kind, int32_t v1 = 0, int32_t v2 = 0, int32_t v3 = 0)
{
    // The log line reads the kind of error and the fielder's position.
    if (game.write_log)
        game.add_log_line(LOG_ERROR, v1, kind);
    // The log line above is written whether or not narration is on, so this test has to stay below
    // it.
    if (!game.narration_on)
        return;
    switch (kind) {
    case ERROR_KIND_OUTFIELD_FIELDING_OUT: game.narrate_error(0, kind, v1, v2); break;
    case ERROR_KIND_THROW: game.narrate_error(v3, kind, v1, 0); break;
    case ERROR_KIND_OUTFIELD_THROW:
    case ERROR_KIND_CATCHER_STEAL_THROW: game.narrate_error(0, kind, v1, v2); break;
    default: game.narrate_error(0, kind, v1, 0); break;
    }
}

// Called once the chance test has succeeded, and before anything is narrated or moved. It leaves
// error_outs alone, since that count rises only for errors that cost the defence an out, and the
// callers know which those are.
void begin_error(GAME& game)
{
    game.error_on_play = 1;
    game.inning_error_count++;
}

// The runner on third crosses the plate, unless the inning is over or the
// home side has already won it.
void runner_on_third_scores(GAME& game)
{
    PLAYER* runner = game.runner[2];
    if (!runner || game.outs >= 3)
        return;
    const int32_t inning = game.scheduled_game ? game.scheduled_game->innings : 0;
    if (inning >= 9 && game.batting_side == 1 && game.scheduled_game) {
        // The runs of this play are still in scored_runner_count, so they are added first. At 4 to
        // 4 with one runner already in, the home side has 5 and this runner stays where he is;
        // with none in, 4 is not above 4 and he scores.
        const int32_t home = game.scheduled_game->runs[1] + game.scored_runner_count;
        if (home > game.scheduled_game->runs[0])
            return;
    }
    game.narrate_play(NARRATE_RUNNER_SCORES);
    game.add_scored_runner(runner);
    game.runner[2] = nullptr;
}

void batter_takes(GAME& game, int base)
{
    // An occupied base is never overwritten, so the runners have to be moved before the batter is
    // placed.
    if (game.batter && !game.runner[base])
        game.runner[base] = game.batter;
}

void batter_reached_on_error(GAME& game)
{
    if (game.batter)
        game.batter->game_block.reached_on_error = 1;
}

// The plate appearance ended with the batter safe on the error: an at-bat
// without a hit, recorded as every plate appearance is, the batter's record
// against the pitcher included.
void reached_on_error_statistics(GAME& game)
{
    game.narrate_play(NARRATE_REACHES_ON_ERROR);
    // Whatever the play had gathered so far is wiped from both sets of increments, so neither a
    // hit nor an out is recorded beside the error.
    clear_play_counters(game.batting_increments);
    clear_play_counters(game.pitching_increments);
    game.batting_increments.ab = 1;
    game.batting_increments.pa = 1;
    game.pitching_increments.ab = 1;
    game.pitching_increments.bf = 1;
    game.record_play_increments(true, RECORD_CODE_AT_BAT, true, false);
}

}  // namespace

bool GAME::check_throwing_error(int position, int target_base, bool batter_reaches)
{
    PLAYER* thrower = get_player_at_position(position);
    if (!thrower || target_base < 0 || target_base > 3)
        return false;
    const FIELDING_RATINGS& ratings = thrower->internal_fielding_ratings;
    int32_t v = error_value(220, ratings.infield_error, experience_at(thrower, position));
    switch (position) {
    case 1:
        if (target_base == 0)
            v = round_half_away(v * 0.6);
        else if (target_base == 1)
            v *= 3;
        v = round_half_away(v * 0.7);
        break;
    case 2:
        // Replaces the value worked out above, so the catcher's infield rating and experience play
        // no part in his throws.
        v = 520 - 2 * ratings.catcher_ability;
        break;
    case 3:
        v /= 2;
        break;
    case 4:
        v = round_half_away(v * 0.55);
        break;
    case 5:
        v = round_half_away(v * 1.6);
        break;
    case 6:
        v = round_half_away(v * 1.05);
        break;
    default:
        break;
    }
    v = round_half_away(v * 1.2);
    if (bunt_play)
        v *= 2;
    v = std::clamp(v, 75, 600);
    if (force_error)
        v = FORCED_ERROR_VALUE;
    if (!error_happens(*this, v, 7300, GAME_THROWING_ERROR_FREQUENCY, position))
        return false;

    begin_error(*this);
    // A throw to first goes out of play on two rolls of three. The roll is taken for the catcher
    // too, although the next step overrides it, so swapping the two would change the sequence of
    // draws.
    bool extra = target_base == 0 ? rand_1_to_n(3) != 1 : false;
    if (position == 2)
        extra = true;
    if (position == 2 && !batter_reaches) {
        narrate_error_step(*this, ERROR_KIND_CATCHER_STEAL_THROW, position, target_base);
        no_rbi_play = 1;
    } else {
        narrate_error_step(*this, ERROR_KIND_THROW, position, target_base, extra ? 1 : 0);
        if (batter_reaches) {
            error_outs++;
            batter_reached_on_error(*this);
            // With two out, the out that was missed would have ended the inning, so the runs that
            // follow aren't driven in.
            if (outs == 2)
                no_rbi_play = 1;
        } else {
            no_rbi_play = 1;
        }
    }
    // Called while the runners still stand on their old bases. The moves after it go from the lead
    // runner backwards, so each man finds the base ahead of him cleared.
    add_runner_bases(int16_t(extra ? 2 : 1));
    if (!extra) {
        runner_on_third_scores(*this);
        move_runner(1, 1, false);
        move_runner(0, 1, false);
        if (batter_reaches)
            batter_takes(*this, 0);
    } else {
        move_runner(2, 1, false);
        move_runner(1, 2, false);
        move_runner(0, 2, false);
        if (batter_reaches) {
            batter_takes(*this, 1);
            no_rbi_play = 1;
        }
    }
    if (batter_reaches) {
        charge_error(position, true);
        reached_on_error_statistics(*this);
    } else {
        charge_error(position, false);
    }
    return true;
}

// A misplayed ball that should have been an out. Balls of difficulty above 2 and air balls in foul
// territory can't be errors here. Positions up to 6 are tested against 7500 and outfielders
// against 19000, with different limits and advances.
bool GAME::check_fielding_error(int position)
{
    PLAYER* fielder = get_player_at_position(position);
    if (!fielder || fielding_difficulty > 2 || (ball_type != 0 && is_foul_location()))
        return false;
    const FIELDING_RATINGS& ratings = fielder->internal_fielding_ratings;
    const int32_t experience = experience_at(fielder, position);
    const bool infield = position <= 6;
    int32_t v = 0;
    if (infield) {
        v = error_value(230, ratings.infield_error, experience);
        switch (position) {
        case 1:
            v = round_half_away((v / 3) * 0.7);
            break;
        case 2:
            v = round_half_away(v * 0.7);
            break;
        case 3:
            v += 10;
            break;
        case 4:
            v = round_half_away(v * 0.9);
            break;
        case 5:
            v = round_half_away(v * 1.55);
            break;
        default:
            v = round_half_away(v * 1.25);
            break;
        }
        if (ball_type != 0)
            v /= 5;
        if (had_precipitation)
            v *= 2;
        // The infield fly: the batter is out whether the ball is caught or not.
        if (ball_type == 3 && runner[0] && runner[1] && outs < 2)
            return false;
        // The floor comes before the factor and the cap after it, so the final value lies between
        // 90 and 800. A shortstop's 130 becomes 163 and then 196 on a grounder; on an air ball 163
        // / 5 = 32 is raised to 75 and ends at 90.
        v = std::max(v, 75);
        v = round_half_away(v * 1.2);
        v = std::min(v, 800);
        if (force_error)
            v = FORCED_ERROR_VALUE;
        if (!error_happens(*this, v, 7500, GAME_FIELDING_ERROR_FREQUENCY, position))
            return false;
    } else {
        v = error_value(220, ratings.outfield_error, experience);
        if (position != 8)
            v += 50;
        v = std::max(v, 50);
        // Divided after the floor was applied, so a pop-up can go below it: 50 becomes 5 and then
        // 6 out of 19000.
        if (ball_type == 3)
            v /= 10;
        v = round_half_away(v * 1.2);
        if (!error_happens(*this, v, 19000, GAME_FIELDING_ERROR_FREQUENCY, position))
            return false;
    }

    begin_error(*this);
    if (infield) {
        error_outs++;
        narrate_play(NARRATE_REACHES_ON_ERROR, position);
        batter_reached_on_error(*this);
        add_runner_bases(1);
        move_runner(2, 1, false);
        move_runner(1, 1, false);
        move_runner(0, 1, false);
        batter_takes(*this, 0);
        if (outs == 2)
            no_rbi_play = 1;
    } else {
        bool extra = false;
        if (ball_type == 3)
            extra = false;
        else if (ball_type == 1 && rand_coin_flip())
            extra = true;
        else
            extra = ball_depth >= 3 && rand_1_to_n(3) != 1;
        // Overrides the rolls above but doesn't save them, so the draws are the same with two out.
        // A liner whose coin fails still gets the depth test, while a ball short of depth 3 takes
        // no roll of 3.
        if (outs == 2)
            extra = true;
        error_outs++;
        narrate_error_step(*this, ERROR_KIND_OUTFIELD_FIELDING_OUT, position, extra ? 1 : 0);
        batter_reached_on_error(*this);
        add_runner_bases(int16_t(extra ? 2 : 1));
        if (extra) {
            // Has to be read before the moves, which take the runner off second. He gains two
            // bases, so his run comes from the error.
            if (runner[1])
                no_rbi_play = 1;
            move_runner(2, 1, false);
            move_runner(1, 2, false);
            move_runner(0, 2, false);
            batter_takes(*this, 1);
        } else {
            runner_on_third_scores(*this);
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            batter_takes(*this, 0);
            if (outs == 2)
                no_rbi_play = 1;
        }
    }
    charge_error(position, true);
    reached_on_error_statistics(*this);
    return true;
}

// The receiver drops a throw from an infielder, the pitcher or the catcher; throws by outfielders
// are turned away at the start. A play at second base needs at least two runners on. All runners
// then move up one base and the batter takes first.
bool GAME::check_catching_error(int target_base, int receiver, int thrower)
{
    PLAYER* fielder = get_player_at_position(receiver);
    if (!fielder || thrower > 6 || (target_base == 1 && count_runners_on_base() < 2))
        return false;
    int32_t v = error_value(220, fielder->internal_fielding_ratings.outfield_error, experience_at(fielder, receiver));
    v = std::max(v, 10);
    switch (receiver) {
    case 1:
        v = round_half_away(v * 3 * 0.7);
        break;
    case 2:
        v = round_half_away(v * 0.7);
        break;
    case 3:
        // The floor of 10 was applied earlier, so the first baseman can end below it: 120 becomes
        // 30 and then 36, while 10 becomes 2 and stays 2 after rounding.
        v /= 4;
        break;
    case 4:
        v = round_half_away(v * 0.8);
        break;
    case 6:
        v = round_half_away(v * 1.3);
        break;
    default:
        break;
    }
    v = round_half_away(v * 1.2);
    if (!error_happens(*this, v, 17000, GAME_FIELDING_ERROR_FREQUENCY, receiver))
        return false;

    begin_error(*this);
    error_outs++;
    batter_reached_on_error(*this);
    add_runner_bases(1);
    narrate_error_step(*this, ERROR_KIND_CATCH, receiver, thrower, target_base);
    runner_on_third_scores(*this);
    move_runner(1, 1, false);
    move_runner(0, 1, false);
    batter_takes(*this, 0);
    charge_error(receiver, true);
    reached_on_error_statistics(*this);
    return true;
}

// Covers throws to third (2) and home (3), the latter with two or more on base. The batter isn't
// placed and error_outs isn't raised, because the error only gives extra bases. A left fielder at
// 120 gets 170 and then 204 out of 4000.
bool GAME::check_outfield_throwing_error(int target_base, int position)
{
    PLAYER* fielder = get_player_at_position(position);
    if (!fielder || (target_base != 2 && target_base != 3) || (target_base == 3 && count_runners_on_base() < 2))
        return false;
    int32_t v = error_value(220, fielder->internal_fielding_ratings.outfield_error, experience_at(fielder, position));
    if (position != 8)
        v += 50;
    v = round_half_away(v * 1.2);
    v = std::max(v, 20);
    if (!error_happens(*this, v, 4000, GAME_THROWING_ERROR_FREQUENCY, position))
        return false;

    begin_error(*this);
    add_runner_bases(1);
    // On a throw home, the runner on third has one of his error-given bases taken back, never
    // going below zero.
    if (target_base == 3 && runner[2] && runner[2]->game_block.error_free_bases > 0)
        runner[2]->game_block.error_free_bases--;
    narrate_error_step(*this, ERROR_KIND_OUTFIELD_THROW, position, target_base, 1);
    if (target_base == 2) {
        runner_on_third_scores(*this);
        move_runner(1, 2, false);
        move_runner(0, 1, false);
    } else {
        move_runner(2, 1, false);
        move_runner(1, 1, false);
        move_runner(0, 1, false);
    }
    charge_error(position, false);
    return true;
}

// A ground ball or liner that is already a hit gets past the outfielder, so the batter goes on to
// second. Flies and pop-ups return false without a draw.
bool GAME::check_outfield_fielding_error(int position)
{
    PLAYER* fielder = get_player_at_position(position);
    if (!fielder || ball_type == 2 || ball_type == 3)
        return false;
    int32_t v = error_value(220, fielder->internal_fielding_ratings.outfield_error, experience_at(fielder, position));
    v = std::max(v, 10);
    v = round_half_away(v * 1.2);
    if (!error_happens(*this, v, 16000, GAME_FIELDING_ERROR_FREQUENCY, position))
        return false;

    begin_error(*this);
    narrate_error_step(*this, ERROR_KIND_OUTFIELD_FIELDING_HIT, position);
    // The man on third is sent home before add_runner_bases, so he is off the bases when it runs.
    runner_on_third_scores(*this);
    add_runner_bases(1);
    move_runner(1, 2, false);
    move_runner(0, 2, false);
    if (batter && !runner[1]) {
        runner[1] = batter;
        // The batter wasn't on base when add_runner_bases ran, so his extra base is noted here by
        // hand.
        batter->game_block.error_free_bases = 1;
    }
    charge_error(position, false);
    return true;
}

bool GAME::check_dropped_foul_ball()
{
    // Lets 20 rolls of 1000 through. Just then is a fielder chosen and his own error chance
    // tested, so most calls use a single draw.
    if (rand_1_to_n_uncapped(1000) > 20)
        return false;
    int fielder = 0;
    int32_t location = 0;
    int32_t depth = 0;
    // One time in three an outfielder in a corner is picked, otherwise the catcher, third baseman
    // or first baseman with equal chances. The location goes with the man and is one that the foul
    // territory test lists, such as 54 for the left fielder.
    if (rand_1_to_n(3) == 1) {
        depth = 1;
        if (percent_chance(50)) {
            fielder = 7;
            location = 54;
        } else {
            fielder = 9;
            location = 75;
        }
    } else {
        const int32_t which = rand_1_to_n(3);
        fielder = which == 1 ? 2 : which == 2 ? 5 : 3;
        location = which == 1 ? 11 : which == 2 ? 34 : 18;
    }
    PLAYER* player = get_player_at_position(fielder);
    if (!player)
        return false;
    const bool outfielder = fielder >= 7;
    const FIELDING_RATINGS& ratings = player->internal_fielding_ratings;
    int32_t v = outfielder ? error_value(220, ratings.outfield_error, experience_at(player, fielder))
                           : error_value(230, ratings.infield_error, experience_at(player, fielder));
    v = std::max(v, 10);
    if (ball_type == 3)
        v /= 10;
    if (outfielder)
        v = round_half_away(v * 1.2);
    if (!error_happens(*this, v, 5000, GAME_FIELDING_ERROR_FREQUENCY, fielder))
        return false;

    begin_error(*this);
    error_outs++;
    // The ball is rewritten as a pop-up at the foul spot only after the error is certain. Up to
    // here a false return leaves the play's own ball data as they were.
    ball_type = 3;
    ball_location = location;
    ball_depth = depth;
    batter_reached_on_error(*this);
    get_location_data(0, 0);
    // The foul's fielder stands in only while the error is narrated; afterwards the game has its
    // former fielder back.
    const int32_t fielder_before = fielder_position;
    fielder_position = fielder;
    narrate_error_step(*this, ERROR_KIND_DROPPED_FOUL, fielder);
    fielder_position = fielder_before;
    charge_error(fielder, false);
    // The batter stays at the plate: no runner moves, no plate appearance is recorded, and the
    // error is charged without the batter reaching.
    new_at_bat = 1;
    return true;
}
