// The batted ball of a result in play: whether an out was on the ground or
// in the air, the ball's type and square from the calibrated tables, the
// batter's tendencies, and the values that follow from the square.

#include <cmath>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/batted_ball_tables.h"
#include "model/play/hit_locations.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t SPRAY_HITTER = 1;
constexpr int32_t PULL_HITTER = 2;

// Upper bounds out of 100000 of the ball types of a hit: ground ball, fly
// ball, line drive, pop-up in that order.
constexpr int32_t HIT_TYPE_ORDER[4] = {BALL_GROUNDBALL, BALL_FLYBALL, BALL_LINE_DRIVE, BALL_POPUP};
constexpr int32_t HIT_TYPE_BOUNDS[3][4] = {
    {41852, 55159, 98989, 100000},  // single
    {14612, 40561, 98431, 100000},  // double
    {8994, 48757, 99171, 100000},   // triple
};

int32_t draw_hit_type(int32_t result)
{
    const int32_t draw = rand_1_to_n(BATTED_BALL_TABLE_TOTAL);
    const int32_t* bounds = HIT_TYPE_BOUNDS[result - RESULT_SINGLE];
    for (int i = 0; i < 3; i++)
        if (draw <= bounds[i])
            return HIT_TYPE_ORDER[i];
    return HIT_TYPE_ORDER[3];
}

int32_t draw_air_out_type()
{
    const int32_t draw = rand_1_to_n(BATTED_BALL_TABLE_TOTAL);
    if (draw <= 58450)
        return BALL_FLYBALL;
    return draw <= 74766 ? BALL_LINE_DRIVE : BALL_POPUP;
}

// The pitcher's share of ground-ball outs in percent, scaled by the
// league and the engine's setting.
int32_t ground_out_share(const GAME& game)
{
    const double rating = game.pitcher ? game.pitcher->internal_pitching_ratings_misc.ground_fly : 0;
    const double league = game.league ? game.league->mod_groundball : 1.0;
    const double factor = engine_settings.percent[GAME_GROUNDBALL_FLYBALL_FACTOR];
    return static_cast<int32_t>(std::lround(rating * league * factor / 100.0));
}

// The type and square of a result in play; false, nothing drawn, for any
// other result.
bool draw_type_and_location(GAME& game)
{
    switch (game.play_result) {
    case RESULT_IN_PLAY_OUT:
    case RESULT_GROUND_OUT:
    case RESULT_AIR_OUT: {
        // With a runner on third the batter tries to lift the ball.
        const int32_t n = game.runner[2] ? 125 : 100;
        if (rand_1_to_n(n) <= ground_out_share(game)) {
            game.play_result = RESULT_GROUND_OUT;
            game.ball_type = BALL_GROUNDBALL;
        } else {
            game.play_result = RESULT_AIR_OUT;
            game.ball_type = draw_air_out_type();
        }
        break;
    }
    case RESULT_SINGLE:
    case RESULT_DOUBLE:
    case RESULT_TRIPLE:
        game.ball_type = draw_hit_type(game.play_result);
        break;
    case RESULT_HOME_RUN:
        game.ball_type = rand_1_to_n(BATTED_BALL_TABLE_TOTAL) <= 83608 ? BALL_FLYBALL : BALL_LINE_DRIVE;
        break;
    default:
        return false;
    }
    const BATTED_BALL_TABLE table =
        batted_ball_location_table(game.play_result, game.ball_type, game.batter_bats_left != 0);
    game.ball_location = pick_location(table, rand_1_to_n(BATTED_BALL_TABLE_TOTAL));
    return true;
}

// A spray hitter sometimes takes the ball the other way, a pull hitter
// turns on it; a batter without power often falls short of the deep
// squares.
void apply_batter_tendencies(GAME& game)
{
    const PLAYER* batter = game.batter;
    if (!batter)
        return;
    const int32_t hitter_type = batter->internal_batting_ratings_misc.hitter_type;
    if (hitter_type == SPRAY_HITTER) {
        if (rand_1_to_n(100) < 30)
            game.push_location();
    } else if (hitter_type == PULL_HITTER) {
        if (rand_1_to_n(100) < 30)
            game.pull_location();
    }
    const int32_t power = batter->internal_batting_ratings_overall.power;
    if (power < 70) {
        const int32_t p = rand_1_to_n(80);
        if (p >= power && game.play_result != RESULT_HOME_RUN)
            game.ball_location = game.shorten_location(game.ball_location);
    }
}

}  // namespace

void GAME::decide_batted_ball(int32_t location, bool skip_landing_point)
{
    infield_hit = 0;
    if (location != 0) {
        ball_location = location;
    } else {
        if (draw_type_and_location(*this) && play_result == RESULT_SINGLE && ball_type == BALL_GROUNDBALL &&
            !check_infield_hit())
            move_ball_through_infield();
        apply_batter_tendencies(*this);
    }
    ball_sector = location_sector(ball_location);
    ball_depth = ball_depth_from_location();
    // A pop-up that carries that far is a fly ball.
    if (ball_depth >= 3 && ball_type == BALL_POPUP)
        ball_type = BALL_FLYBALL;
    set_infield_sector();
    if (!skip_landing_point)
        get_location_data(0, 0);
}
