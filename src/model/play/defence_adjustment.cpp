// The defence's say over a ball in play before its handler runs: good
// fielders take hits away, poor ones let outs through, fielders standing in
// or deep catch or miss balls because of where they stand, a middle
// infielder pulled over by a running runner leaves a hole, a low wall lets a
// home run be caught and the wind knocks fly balls down or carries them out.

#include <algorithm>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "model/world/park.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t CORNERS_IN = 3;
constexpr int32_t THIRD_BASEMAN_IN = 4;
constexpr int32_t FIRST_BASEMAN_IN = 5;
constexpr int32_t GUARD_LINES = 6;

constexpr int32_t OUT_OF_REACH = 4;
// Leagues replaying a season before this one play with the weaker gloves
// of their time, which the engine's ratings undervalue.
constexpr int32_t MODERN_SEASON = 2013;
// A wall this high is beyond any leap.
constexpr int32_t CATCHABLE_WALL_FEET = 9;

int32_t trunc_int(double x) { return static_cast<int32_t>(x); }

}  // namespace

bool GAME::fielder_playing_in(int position)
{
    switch (position) {
    case POSITION_FIRST_BASE:
        return infield_positioning == POSITIONING_INFIELD_IN || infield_positioning == CORNERS_IN
            || infield_positioning == FIRST_BASEMAN_IN;
    case POSITION_THIRD_BASE:
        return infield_positioning == POSITIONING_INFIELD_IN || infield_positioning == CORNERS_IN
            || infield_positioning == THIRD_BASEMAN_IN;
    case POSITION_SECOND_BASE:
    case POSITION_SHORTSTOP:
        return infield_positioning == POSITIONING_INFIELD_IN;
    case POSITION_RIGHT_FIELD:
        return outfield_positioning == OUTFIELD_IN;
    default:
        return false;
    }
}

namespace {

// What the defence's say reads of the fielder and the ball.
struct DEFENCE_PLAY {
    int32_t d = 0;      // the fielding difficulty as the ball came
    int32_t f = 0;      // the fielder's rating, scaled
    int32_t die = 0;
    bool in_or_pitcher = false;  // the pitcher, or a fielder playing in
    bool grounder = false;
};

enum DEFENCE_SAY { SAY_CHANGED, SAY_UNCHANGED, SAY_OUT_MAY_BECOME_HIT };

// A ground out through a hole: a middle infielder covering a base, or a
// corner guarding the line, leaves the hole the ball went through.
DEFENCE_SAY ground_out_through_a_hole(GAME& game)
{
    const int32_t sector = game.infield_sector;
    if (game.runner_going[0] && game.fielder_position == POSITION_SECOND_BASE
        && (sector == 7 || (sector == 6 && game.ball_hardness == 2))) {
        game.play_result = RESULT_SINGLE;
        return SAY_CHANGED;
    }
    if (game.runner_going[1] && game.fielder_position == POSITION_THIRD_BASE && sector == 3
        && game.ball_hardness >= 1) {
        game.play_result = RESULT_SINGLE;
        return SAY_CHANGED;
    }
    if (game.infield_positioning == GUARD_LINES && game.ball_hardness >= 1
        && ((game.fielder_position == POSITION_FIRST_BASE && sector == 7)
            || (game.fielder_position == POSITION_THIRD_BASE && sector == 3))) {
        game.fielding_difficulty = OUT_OF_REACH;
        game.play_result = RESULT_SINGLE;
        return SAY_CHANGED;
    }
    return SAY_OUT_MAY_BECOME_HIT;
}

// An air out over a fielder playing in, in front of a deep outfield, or
// carried out by the wind.
DEFENCE_SAY air_out_out_of_position(GAME& game, const DEFENCE_PLAY& play)
{
    if (game.is_foul_location())
        return SAY_UNCHANGED;
    if (play.in_or_pitcher && game.ball_depth > 2) {
        game.fielding_difficulty = OUT_OF_REACH;
        game.play_result = RESULT_DOUBLE;
        return SAY_CHANGED;
    }
    if (game.outfield_positioning == OUTFIELD_DEEP && game.ball_depth < 2) {
        game.fielding_difficulty = OUT_OF_REACH;
        game.play_result = RESULT_SINGLE;
        return SAY_CHANGED;
    }
    if (game.wind_speed > 3) {
        const int32_t power = game.batter ? game.batter->internal_batting_ratings_overall.power : 0;
        const int32_t h = std::max(200 - power, 70);
        if (rand_1_to_n(h + 10) <= game.wind_speed - 3 && game.wind_blows_out() && game.ball_depth >= 3) {
            game.fielding_difficulty = OUT_OF_REACH;
            game.play_result = RESULT_HOME_RUN;
            game.wind_changed_result = 1;
            return SAY_CHANGED;
        }
    }
    return SAY_OUT_MAY_BECOME_HIT;
}

// A single, double or triple taken away: by an outfielder standing where
// it went, or by the fielder's glove (the infielder it passed, if any).
bool hit_taken_away(GAME& game, DEFENCE_PLAY& play)
{
    int32_t passed = 0;
    if (game.infielder_passed >= 1 && game.infielder_passed <= 6) {
        passed = game.infielder_passed;
        const PLAYER* infielder = game.get_player_at_position(passed);
        play.f = infielder ? infielder->calc_position_rating(true, true, passed) : 0;
    }
    int32_t die_hit = round_to_int(play.die * 1.3);
    if (!play.grounder && game.fielder_position >= POSITION_LEFT_FIELD
        && ((game.outfield_positioning == OUTFIELD_DEEP && game.ball_depth > 2)
            || (game.outfield_positioning == OUTFIELD_IN && game.ball_depth < 2))) {
        if (rand_coin_flip() || game.ball_type == BALL_POPUP) {
            game.play_result = RESULT_AIR_OUT;
            game.fielding_difficulty = 3;
            return true;
        }
    }
    int32_t v = play.d;
    if (game.play_result == RESULT_SINGLE && play.grounder && play.in_or_pitcher && game.infield_depth < 2) {
        v = play.d - 2;
    } else {
        game.zone_chance = 1;
    }
    v = std::clamp(v, 0, 4);
    const int32_t f = play.f;
    if (f < 100 && v > 2)
        die_hit = round_to_int(((99 - f) / 20.0 + 1) * die_hit);
    static const int32_t divisor[5] = {0, 0, 1, 3, 5};
    const int32_t threshold = v == 0 ? 5 * f : v == 1 ? 3 * f : f / divisor[v];
    if (rand_1_to_n(die_hit) >= threshold)
        return false;
    game.play_result = play.grounder ? RESULT_GROUND_OUT : RESULT_AIR_OUT;
    if (passed) {
        game.fielder_position = passed;
        game.infielder_passed = 0;
    }
    return true;
}

// A home run caught over a low wall, or knocked down by the wind.
bool home_run_taken_away(GAME& game, const DEFENCE_PLAY& play)
{
    const PARK* park = game.park;
    const int32_t sector = game.ball_sector;
    const bool wall_low = park && sector >= 0 && sector < 7 && park->wall_heights[sector] < CATCHABLE_WALL_FEET;
    if (rand_1_to_n(play.die) < trunc_int((play.f - 50) / 20.0) && wall_low) {
        game.play_result = RESULT_AIR_OUT;
        game.zone_chance = 1;
        return true;
    }
    if (game.wind_speed > 3 && rand_1_to_n(50) <= game.wind_speed - 3 && game.wind_blows_in()) {
        game.play_result = RESULT_AIR_OUT;
        game.wind_changed_result = 1;
        game.fielding_difficulty = 2;
        return true;
    }
    return false;
}

// An out the fielder could not quite make: a single, or down the lines
// and deep an extra-base hit for a fast batter.
bool out_becomes_hit(GAME& game, const DEFENCE_PLAY& play)
{
    const int32_t d = play.d;
    int32_t c = d;
    if (game.play_result == RESULT_GROUND_OUT && play.in_or_pitcher && game.infield_depth >= 2) {
        c = d + 3;
    } else {
        game.zone_chance = 1;
    }
    c = std::clamp(c, 0, 4);
    int32_t f = play.f;
    int32_t die_out = play.die;
    if (f >= 100 && c <= 2)
        die_out = round_to_int(((f - 99) / 20.0 + 1) * play.die);
    f = std::min(f, 199);
    const int32_t room = 200 - f;
    int32_t threshold = 0;
    switch (c) {
    case 0: threshold = room / 10; break;
    case 1: threshold = room / 5; break;
    case 2: threshold = room / 2; break;
    case 3: threshold = round_to_int(room * 1.25); break;
    default: threshold = round_to_int(room * 2.5); break;
    }
    if (rand_1_to_n(die_out) >= threshold)
        return false;
    const int32_t location = game.ball_location;
    const bool along_lines = location == 16 || location == 17 || location == 32 || location == 33;
    if ((play.grounder && along_lines) || (!play.grounder && game.ball_depth > 2)) {
        const int32_t speed = game.batter ? game.batter->internal_running_ratings.speed : 0;
        if (speed > 100 && rand_1_to_n(play.grounder ? 3000 : 2000) == 1)
            game.play_result = RESULT_HOME_RUN;
        else if (rand_1_to_n(1500) < speed)
            game.play_result = RESULT_TRIPLE;
        else
            game.play_result = RESULT_DOUBLE;
    } else {
        game.play_result = RESULT_SINGLE;
    }
    return true;
}

}  // namespace

bool GAME::apply_defense()
{
    zone_chance = 0;
    original_play_result = play_result;
    if (fielder_position < 1 || fielder_position > 9)
        return false;

    DEFENCE_PLAY play;
    play.d = fielding_difficulty;
    const PLAYER* fielder = get_player_at_position(fielder_position);
    const double modifier = league ? league->mod_position_range[fielder_position] : 1.0;
    play.f = round_to_int((fielder ? fielder->calc_position_rating(true, true, fielder_position) : 0) * modifier);
    play.die = defense_influence_die(engine_settings.percent[GAME_DEFENSE_INFLUENCE]);
    if (league && league->historical_league && league->historical_year < MODERN_SEASON)
        play.f = round_to_int((play.f + 20) * 1.15);
    play.in_or_pitcher = fielder_position == POSITION_PITCHER || fielder_playing_in(fielder_position);
    play.grounder = ball_type == BALL_GROUNDBALL;

    DEFENCE_SAY say;
    if (play_result == RESULT_GROUND_OUT)
        say = ground_out_through_a_hole(*this);
    else if (play_result == RESULT_AIR_OUT)
        say = air_out_out_of_position(*this, play);
    else if (play_result >= RESULT_SINGLE && play_result <= RESULT_TRIPLE)
        return hit_taken_away(*this, play);
    else if (play_result == RESULT_HOME_RUN)
        return home_run_taken_away(*this, play);
    else
        return false;
    if (say != SAY_OUT_MAY_BECOME_HIT)
        return say == SAY_CHANGED;
    return out_becomes_hit(*this, play);
}
