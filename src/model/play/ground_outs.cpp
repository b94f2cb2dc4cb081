// The ground-ball outs: the throw to first, the force at second and the
// plays on the lead runner at third and at the plate. Each runs the error
// checks of its throw in a fixed order; an error there has already played
// the ball out and written its own statistics, so the out ends at once.
// Outs are the commonest balls in play: nothing here allocates but the
// double-play text, built once per double play.

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t NARRATE_GROUND_OUT = 1013;
constexpr int32_t INJURY_THROWING = 7;

// Target bases of a throw.
constexpr int TO_FIRST = 0;
constexpr int TO_SECOND = 1;
constexpr int TO_THIRD = 2;
constexpr int TO_HOME = 3;

constexpr int FORCE_SECOND_BASEMAN = 11;
constexpr int FORCE_SHIFTED_THIRD_BASEMAN = 12;
constexpr int FORCE_SHORTSTOP = 13;
constexpr int FORCE_THROW_TO_SHORTSTOP = 15;

// An empty position (after an ejection or an injury nobody could fill)
// rates 0 rather than reading a player who is not there.
int32_t position_rating(const GAME& game, int position)
{
    const PLAYER* fielder = game.get_player_at_position(position);
    return fielder ? fielder->calc_position_rating(false, true, position) : 0;
}

// The batter takes first; a runner still standing there moves up ahead of
// him rather than vanish under him.
void batter_to_first(GAME& game)
{
    if (game.runner[0])
        game.move_runner(0, 1, false);
    if (!game.runner[0])
        game.runner[0] = game.batter;
}

void throwing_injury_check(GAME& game, int position)
{
    PLAYER* fielder = game.get_player_at_position(position);
    if (fielder && game.check_injury_on_play(fielder, INJURY_THROWING))
        game.replace_injured_player(game.fielding_side, fielder);
}

// The first baseman gives the ball to the pitcher covering unless he is
// near the bag: the eight-way draw is made only at normal depth and is
// not capped, so its top value counts as a miss.
bool pitcher_covers(const GAME& game)
{
    return game.infield_sector < 8 || game.infield_depth >= 3
        || (game.infield_depth == 2 && rand_1_to_n_uncapped(8) == 1) || game.fielding_difficulty > 3;
}

}  // namespace

void GAME::ground_out(int variant)
{
    const int fielder = fielder_position;
    if (variant == 4) {
        // Off the pitcher to a fielder: the ball's path changes and nobody
        // can err on a ball already played.
        ball_location = 3;
        infield_sector = 5;
        ball_hardness = 2;
        get_location_data(0, 0);
        second_fielder = POSITION_FIRST_BASE;
        infielder_passed = 1;
        credit_assist(POSITION_PITCHER);
        credit_assist(fielder);
        credit_putout(POSITION_FIRST_BASE);
        narrate_play(NARRATE_GROUND_OUT, 4, 1, 0, 0, 0);
    } else if (fielder != POSITION_FIRST_BASE) {
        second_fielder = POSITION_FIRST_BASE;
        if (check_fielding_error(fielder) || check_throwing_error(fielder, TO_FIRST, true)
            || check_catching_error(TO_FIRST, POSITION_FIRST_BASE, fielder))
            return;
        credit_assist(fielder);
        credit_putout(POSITION_FIRST_BASE);
        narrate_play(NARRATE_GROUND_OUT, 1, 1, 0, 0, 0);
        throwing_injury_check(*this, fielder);
    } else if (pitcher_covers(*this)) {
        second_fielder = POSITION_PITCHER;
        if (check_fielding_error(POSITION_FIRST_BASE) || check_throwing_error(POSITION_FIRST_BASE, TO_FIRST, true)
            || check_catching_error(TO_FIRST, POSITION_PITCHER, POSITION_FIRST_BASE))
            return;
        credit_assist(POSITION_FIRST_BASE);
        credit_putout(POSITION_PITCHER);
        narrate_play(NARRATE_GROUND_OUT, 2, 1, 0, 0, 0);
    } else {
        if (check_fielding_error(POSITION_FIRST_BASE))
            return;
        credit_putout(POSITION_FIRST_BASE);
        narrate_play(NARRATE_GROUND_OUT, 5, 1, 0, infield_sector == 9 && infield_depth < 2 ? 1 : 0, 0);
    }
    record_out();
    record_play_statistics(PLAY_STAT_GROUND_OUT);
}

void GAME::force_play(int kind)
{
    const int fielder = fielder_position;
    if (kind >= FORCE_SECOND_BASEMAN && kind <= FORCE_SHORTSTOP) {
        if (check_fielding_error(fielder))
            return;
        credit_putout(fielder);
        narrate_play(NARRATE_GROUND_OUT, 5, kind == FORCE_SHIFTED_THIRD_BASEMAN ? 3 : 2, 0, 0, 0);
    } else {
        // Any other kind is taken as the throw to the second baseman.
        const int receiver = kind == FORCE_THROW_TO_SHORTSTOP ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
        second_fielder = receiver;
        if (check_fielding_error(fielder) || check_throwing_error(fielder, TO_SECOND, true)
            || check_catching_error(TO_SECOND, receiver, fielder))
            return;
        credit_assist(fielder);
        credit_putout(receiver);
        narrate_play(NARRATE_GROUND_OUT, 6, 2, 0, 0, 0);
    }
    // The forced runner is out whoever made the out, so first is free for
    // the batter.
    runner[0] = nullptr;
    record_out();
    record_play_statistics(PLAY_STAT_GROUND_OUT);
}

void GAME::play_at_third()
{
    const int fielder = fielder_position;
    second_fielder = POSITION_THIRD_BASE;
    if (check_fielding_error(fielder) || check_throwing_error(fielder, TO_THIRD, true)
        || check_catching_error(TO_THIRD, POSITION_THIRD_BASE, fielder))
        return;
    const int32_t chance = 2 * blended_running_rating(runner[1]) + 200 - position_rating(*this, fielder);
    const int32_t first_open = runner[0] ? 0 : 1;
    if (rand_1_to_n(1000) < chance) {
        narrate_play(NARRATE_GROUND_OUT, 6, 3, 1, first_open, 0);
        move_runner(1, 1, true);
        batter_to_first(*this);
    } else {
        credit_assist(fielder);
        credit_putout(POSITION_THIRD_BASE);
        narrate_play(NARRATE_GROUND_OUT, 6, 3, 0, first_open, 0);
        runner[1] = nullptr;
        batter_to_first(*this);
        record_out();
    }
    record_play_statistics(PLAY_STAT_GROUND_OUT);
}

void GAME::play_at_home()
{
    const int fielder = fielder_position;
    second_fielder = POSITION_CATCHER;
    if (check_fielding_error(fielder))
        return;
    if (count_runners_on_base() >= 2 && check_throwing_error(fielder, TO_HOME, true))
        return;
    if (check_catching_error(TO_HOME, POSITION_CATCHER, fielder))
        return;

    const bool loaded = bases_loaded();
    const bool going = runner_going[2] != 0;
    const int32_t r = blended_running_rating(runner[2]);
    const int32_t f = position_rating(*this, fielder);
    // With the infield in, or the ball with the pitcher or the catcher, the
    // ball is at the plate at once.
    const bool ball_close =
        infield_positioning == POSITIONING_INFIELD_IN || fielder == POSITION_PITCHER || fielder == POSITION_CATCHER;
    int32_t chance = 0;
    if (loaded) {
        if (ball_close) {
            chance = going ? r - f : 0;
        } else {
            chance = 2 * r - f + 200;
            if (ball_hardness == 1)
                chance -= 100;
            else if (ball_hardness == 2)
                chance -= 150;
            if (going)
                chance += 400;
        }
    } else if (ball_close) {
        chance = going ? r - f + 100 : 10;
    } else {
        chance = 2 * r - f + 500;
        if (ball_hardness == 1)
            chance -= 50;
        else if (ball_hardness == 2)
            chance -= 300;
        if (going)
            chance += 400;
    }

    const int32_t tag_play = loaded ? 0 : 1;
    if (rand_1_to_n(1000) < chance) {
        narrate_play(NARRATE_GROUND_OUT, 6, 4, 1, tag_play, 0);
        if (runner[2])
            add_scored_runner(runner[2]);
        runner[2] = nullptr;
    } else {
        if (fielder != POSITION_CATCHER)
            credit_assist(fielder);
        credit_putout(POSITION_CATCHER);
        narrate_play(NARRATE_GROUND_OUT, fielder == POSITION_CATCHER ? 5 : 6, 4, 0, tag_play, 0);
        runner[2] = nullptr;
        record_out();
    }
    record_play_statistics(PLAY_STAT_GROUND_OUT);
}

void GAME::add_double_play_text(int first, int second, int third)
{
    if (fielding_side < 0 || fielding_side > 1)
        return;
    KELM_STRING& text = double_play_text[fielding_side];
    auto last_name = [this](int position) {
        const PLAYER* player = get_player_at_position(position);
        return player ? player->get_last_name().c_str() : "";
    };
    if (double_plays[fielding_side] > 0)
        text.append(", ");
    if (first != 0)
        text.append(last_name(first));
    for (int position : {second, third}) {
        if (position == 0)
            continue;
        text.append("-");
        text.append(last_name(position));
    }
}
