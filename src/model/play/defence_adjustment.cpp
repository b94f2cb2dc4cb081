// The defence's say over a ball in play before its handler runs: good
// fielders take hits away, poor ones let outs through, fielders standing in
// or deep catch or miss balls because of where they stand, a middle
// infielder pulled over by a running runner leaves a hole, a low wall lets a
// home run be caught and the wind knocks fly balls down or carries them out.

#include <algorithm>

#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "model/world/park.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t POSITION_PITCHER = 1;
constexpr int32_t POSITION_FIRST_BASE = 3;
constexpr int32_t POSITION_SECOND_BASE = 4;
constexpr int32_t POSITION_THIRD_BASE = 5;
constexpr int32_t POSITION_SHORTSTOP = 6;
constexpr int32_t POSITION_LEFT_FIELD = 7;
constexpr int32_t POSITION_RIGHT_FIELD = 9;

constexpr int32_t BALL_GROUNDER = 0;
constexpr int32_t BALL_POPUP = 3;

constexpr int32_t INFIELD_IN = 2;
constexpr int32_t CORNERS_IN = 3;
constexpr int32_t THIRD_BASEMAN_IN = 4;
constexpr int32_t FIRST_BASEMAN_IN = 5;
constexpr int32_t GUARD_LINES = 6;
constexpr int32_t OUTFIELD_IN = 2;
constexpr int32_t OUTFIELD_DEEP = 3;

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
        return infield_positioning == INFIELD_IN || infield_positioning == CORNERS_IN
            || infield_positioning == FIRST_BASEMAN_IN;
    case POSITION_THIRD_BASE:
        return infield_positioning == INFIELD_IN || infield_positioning == CORNERS_IN
            || infield_positioning == THIRD_BASEMAN_IN;
    case POSITION_SECOND_BASE:
    case POSITION_SHORTSTOP:
        return infield_positioning == INFIELD_IN;
    case POSITION_RIGHT_FIELD:
        return outfield_positioning == OUTFIELD_IN;
    default:
        return false;
    }
}

bool GAME::apply_defense()
{
    zone_chance = 0;
    original_play_result = play_result;
    if (fielder_position < 1 || fielder_position > 9)
        return false;

    const int32_t d = fielding_difficulty;
    const PLAYER* fielder = get_player_at_position(fielder_position);
    const double modifier = league ? league->mod_position_range[fielder_position] : 1.0;
    int32_t f = round_to_int((fielder ? fielder->calc_position_rating(true, true, fielder_position) : 0) * modifier);
    const int32_t die = defense_influence_die(engine_settings.percent[GAME_DEFENSE_INFLUENCE]);
    if (league && league->historical_league && league->historical_year < MODERN_SEASON)
        f = round_to_int((f + 20) * 1.15);
    const bool in_or_pitcher = fielder_position == POSITION_PITCHER || fielder_playing_in(fielder_position);
    const bool grounder = ball_type == BALL_GROUNDER;

    if (play_result == RESULT_GROUND_OUT) {
        // A middle infielder covering a base, or a corner guarding the line,
        // leaves the hole the ball went through.
        if (runner_going[0] && fielder_position == POSITION_SECOND_BASE
            && (infield_sector == 7 || (infield_sector == 6 && ball_hardness == 2))) {
            play_result = RESULT_SINGLE;
            return true;
        }
        if (runner_going[1] && fielder_position == POSITION_THIRD_BASE && infield_sector == 3 && ball_hardness >= 1) {
            play_result = RESULT_SINGLE;
            return true;
        }
        if (infield_positioning == GUARD_LINES && ball_hardness >= 1
            && ((fielder_position == POSITION_FIRST_BASE && infield_sector == 7)
                || (fielder_position == POSITION_THIRD_BASE && infield_sector == 3))) {
            fielding_difficulty = OUT_OF_REACH;
            play_result = RESULT_SINGLE;
            return true;
        }
    } else if (play_result == RESULT_AIR_OUT) {
        if (is_foul_location())
            return false;
        if (in_or_pitcher && ball_depth > 2) {
            fielding_difficulty = OUT_OF_REACH;
            play_result = RESULT_DOUBLE;
            return true;
        }
        if (outfield_positioning == OUTFIELD_DEEP && ball_depth < 2) {
            fielding_difficulty = OUT_OF_REACH;
            play_result = RESULT_SINGLE;
            return true;
        }
        if (wind_speed > 3) {
            const int32_t power = batter ? batter->internal_batting_ratings_overall.power : 0;
            const int32_t h = std::max(200 - power, 70);
            if (rand_1_to_n(h + 10) <= wind_speed - 3 && wind_blows_out() && ball_depth >= 3) {
                fielding_difficulty = OUT_OF_REACH;
                play_result = RESULT_HOME_RUN;
                wind_changed_result = 1;
                return true;
            }
        }
    } else if (play_result >= RESULT_SINGLE && play_result <= RESULT_TRIPLE) {
        int32_t passed = 0;
        if (infielder_passed >= 1 && infielder_passed <= 6) {
            passed = infielder_passed;
            const PLAYER* infielder = get_player_at_position(passed);
            f = infielder ? infielder->calc_position_rating(true, true, passed) : 0;
        }
        int32_t die_hit = round_to_int(die * 1.3);
        if (!grounder && fielder_position >= POSITION_LEFT_FIELD
            && ((outfield_positioning == OUTFIELD_DEEP && ball_depth > 2)
                || (outfield_positioning == OUTFIELD_IN && ball_depth < 2))) {
            if (rand_coin_flip() || ball_type == BALL_POPUP) {
                play_result = RESULT_AIR_OUT;
                fielding_difficulty = 3;
                return true;
            }
        }
        int32_t v = d;
        if (play_result == RESULT_SINGLE && grounder && in_or_pitcher && infield_depth < 2) {
            v = d - 2;
        } else {
            zone_chance = 1;
        }
        v = std::clamp(v, 0, 4);
        if (f < 100 && v > 2)
            die_hit = round_to_int(((99 - f) / 20.0 + 1) * die_hit);
        static const int32_t divisor[5] = {0, 0, 1, 3, 5};
        const int32_t threshold = v == 0 ? 5 * f : v == 1 ? 3 * f : f / divisor[v];
        if (rand_1_to_n(die_hit) < threshold) {
            play_result = grounder ? RESULT_GROUND_OUT : RESULT_AIR_OUT;
            if (passed) {
                fielder_position = passed;
                infielder_passed = 0;
            }
            return true;
        }
        return false;
    } else if (play_result == RESULT_HOME_RUN) {
        const bool wall_low = park && ball_sector >= 0 && ball_sector < 7
            && park->wall_heights[ball_sector] < CATCHABLE_WALL_FEET;
        if (rand_1_to_n(die) < trunc_int((f - 50) / 20.0) && wall_low) {
            play_result = RESULT_AIR_OUT;
            zone_chance = 1;
            return true;
        }
        if (wind_speed > 3 && rand_1_to_n(50) <= wind_speed - 3 && wind_blows_in()) {
            play_result = RESULT_AIR_OUT;
            wind_changed_result = 1;
            fielding_difficulty = 2;
            return true;
        }
        return false;
    } else {
        return false;
    }

    // An out the fielder could not quite make.
    int32_t c = d;
    if (play_result == RESULT_GROUND_OUT && in_or_pitcher && infield_depth >= 2) {
        c = d + 3;
    } else {
        zone_chance = 1;
    }
    c = std::clamp(c, 0, 4);
    int32_t die_out = die;
    if (f >= 100 && c <= 2)
        die_out = round_to_int(((f - 99) / 20.0 + 1) * die);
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
    const bool along_lines =
        ball_location == 16 || ball_location == 17 || ball_location == 32 || ball_location == 33;
    if ((grounder && along_lines) || (!grounder && ball_depth > 2)) {
        const int32_t speed = batter ? batter->internal_running_ratings.speed : 0;
        if (speed > 100 && rand_1_to_n(grounder ? 3000 : 2000) == 1)
            play_result = RESULT_HOME_RUN;
        else if (rand_1_to_n(1500) < speed)
            play_result = RESULT_TRIPLE;
        else
            play_result = RESULT_DOUBLE;
    } else {
        play_result = RESULT_SINGLE;
    }
    return true;
}
