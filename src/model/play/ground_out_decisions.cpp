// The ground-ball out: which out the grounder makes (at first, a force at
// second, a play at third or at the plate, a double or the triple play)
// and whether the runner on third holds. The outs themselves are the
// ground-out operations and the double-play attempts.

#include "model/play/ground_out_decisions.h"

#include "model/codes.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t LATE_INNING = 8;
constexpr int32_t CLOSE_RUNS = 3;

constexpr int32_t DOUBLE_PLAY_HOME_TO_FIRST = 17;
constexpr int32_t DOUBLE_PLAY_AT_SECOND = 18;
constexpr int32_t DOUBLE_PLAY_FIRST_BASEMAN_TO_SECOND = 20;
constexpr int32_t DOUBLE_PLAY_FIRST_BASEMAN_STEPS_ON_FIRST = 21;
constexpr int32_t DOUBLE_PLAY_THIRD_BASEMAN_STEPS_ON_THIRD = 22;
constexpr int32_t DOUBLE_PLAY_RUNDOWN = 24;

constexpr int32_t FORCE_SECOND_BASEMAN = 11;
constexpr int32_t FORCE_SHIFTED_THIRD_BASEMAN = 12;
constexpr int32_t FORCE_SHORTSTOP = 13;
constexpr int32_t FORCE_THROW_TO_SECOND_BASEMAN = 14;
constexpr int32_t FORCE_THROW_TO_SHORTSTOP = 15;

GROUND_OUT_CHOICE choice(int32_t play, int32_t kind, bool hold)
{
    GROUND_OUT_CHOICE c;
    c.play = play;
    c.kind = kind;
    c.hold = hold;
    return c;
}

// One grounder in a thousand deflects off the pitcher to a fielder behind
// him. The draw is not capped: its top value, 1001, is simply not 1.
int32_t out_at_first_variant(const GAME& game)
{
    return rand_1_to_n_uncapped(1000) == 1 && game.fielder_position > POSITION_FIRST_BASE ? 4 : 1;
}

int32_t position_rating(const GAME& game, int position)
{
    const PLAYER* fielder = game.get_player_at_position(position);
    return fielder ? fielder->calc_position_rating(false, true, position) : 0;
}

int32_t speed_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.speed : 0;
}

// Two out: one out ends the inning, so only the easiest out is taken.
GROUND_OUT_CHOICE two_out_choice(const GAME& game)
{
    const int f = game.fielder_position;
    const GROUND_OUT_CHOICE at_first = choice(GROUND_OUT_AT_FIRST, 1, false);
    if (!game.runner[0] || game.runner_going[0])
        return at_first;
    if (f != POSITION_SECOND_BASE && f != POSITION_THIRD_BASE && f != POSITION_SHORTSTOP)
        return at_first;
    const int sector = game.infield_sector;
    const int depth = game.infield_depth;
    if (f == POSITION_THIRD_BASE && game.infield_positioning == POSITIONING_SHIFT_RIGHT && sector == 5 && depth >= 2)
        return choice(GROUND_OUT_FORCE, FORCE_SHIFTED_THIRD_BASEMAN, false);
    if ((f == POSITION_SHORTSTOP || f == POSITION_SECOND_BASE) && sector == 5 && depth >= 2
        && game.fielding_difficulty < 4)
        return choice(GROUND_OUT_FORCE, f == POSITION_SHORTSTOP ? FORCE_SHORTSTOP : FORCE_SECOND_BASEMAN, false);
    const bool throw_to_second =
        (f == POSITION_THIRD_BASE && game.ball_hardness == 2 && (sector == 2 || sector == 3))
        || (f == POSITION_SHORTSTOP && game.fielding_difficulty <= 3 && rand_1_to_n(3) == 1)
        || (f == POSITION_SHORTSTOP && sector == 5 && rand_1_to_n(3) != 1)
        || (f == POSITION_SECOND_BASE && sector == 5 && rand_1_to_n(3) != 1 && depth >= 2);
    if (throw_to_second)
        return choice(GROUND_OUT_FORCE,
                      f == POSITION_SECOND_BASE ? FORCE_THROW_TO_SHORTSTOP : FORCE_THROW_TO_SECOND_BASEMAN, false);
    return at_first;
}

// The runner on third with fewer than two out: true when that decides the
// play (the double play home to first or the play at the plate), else
// *hold says whether he stays.
bool runner_on_third_decides(GAME& game, GROUND_OUT_CHOICE* decided, bool* hold)
{
    const int f = game.fielder_position;
    const bool loaded = game.bases_loaded();
    const bool going = game.runner_going[2] != 0;
    const bool infield_in = game.infield_positioning == POSITIONING_INFIELD_IN;
    if (loaded && !going && (infield_in || f == POSITION_PITCHER)) {
        *decided = choice(GROUND_OUT_DOUBLE_PLAY, DOUBLE_PLAY_HOME_TO_FIRST, false);
        return true;
    }
    const GROUND_OUT_CHOICE at_home = choice(GROUND_OUT_AT_HOME, 0, false);
    if ((going || loaded) && (infield_in || f == POSITION_PITCHER || game.tied_late_in_bottom_half())) {
        *decided = at_home;
        return true;
    }
    if (f == POSITION_PITCHER || game.fielder_playing_in(f)) {
        // Late in a close game a hard ball on a loaded base is sometimes
        // sent home all the same.
        const int32_t inning = game.scheduled_game ? game.scheduled_game->innings : 0;
        if (loaded && game.ball_hardness == 2 && game.fielding_difficulty <= 0 && rand_coin_flip()
            && game.is_close_game(CLOSE_RUNS) && inning >= LATE_INNING) {
            *decided = at_home;
            return true;
        }
        *hold = true;
        return false;
    }
    // With first and third the runner's judgement of the ball does not
    // come into it.
    if (!(game.runner[0] && !game.runner[1])) {
        const bool wide = game.infield_sector < 3 || game.infield_sector > 7;
        if (wide && game.fielding_difficulty <= 2) {
            *hold = true;
            return false;
        }
        if (speed_of(game.runner[2]) < 150 && wide && game.ball_hardness == 0) {
            *hold = true;
            return false;
        }
    }
    if (game.tied_late_in_bottom_half()) {
        *decided = at_home;
        return true;
    }
    if (f == POSITION_PITCHER || f == POSITION_CATCHER || game.fielder_playing_in(f))
        *hold = true;
    return false;
}

// A runner on first and fewer than two out: the double play, unless the
// ball or the runner's start gives it up.
GROUND_OUT_CHOICE double_play_choice(GAME& game, bool hold)
{
    const int f = game.fielder_position;
    const int sector = game.infield_sector;
    const int depth = game.infield_depth;
    const int32_t difficulty = game.fielding_difficulty;
    const bool going = game.runner_going[0] != 0;
    const bool give_up = (going && (f == POSITION_CATCHER || game.ball_hardness < 2 || difficulty != 0))
                      || (f > POSITION_CATCHER && game.ball_hardness == 0) || (difficulty > 2 && depth < 2)
                      || (f > POSITION_CATCHER && game.fielder_playing_in(f))
                      || (difficulty > 3 && rand_1_to_n(400) > position_rating(game, f))
                      || (f == POSITION_SECOND_BASE && sector > 6 && difficulty > 2)
                      || (difficulty > 2 && rand_1_to_n(300) > position_rating(game, f)) || going;
    if (give_up)
        return choice(GROUND_OUT_RUNNERS_MOVING, 1, hold);

    if (f == POSITION_SECOND_BASE && sector == 7 && game.count_runners_on_base() == 1 && depth >= 2
        && rand_1_to_n(50) == 1)
        return choice(GROUND_OUT_DOUBLE_PLAY, DOUBLE_PLAY_RUNDOWN, hold);
    if (game.runner[1] && f == POSITION_THIRD_BASE && sector == 1 && depth >= 2) {
        if (game.outs == 0) {
            const PLAYER* third_baseman = game.get_player_at_position(POSITION_THIRD_BASE);
            const int32_t turn = third_baseman ? third_baseman->internal_fielding_ratings.turn_doubleplay : 0;
            if (rand_1_to_n(500) < turn)
                return choice(GROUND_OUT_TRIPLE_PLAY, 0, hold);
        }
        return choice(GROUND_OUT_DOUBLE_PLAY, DOUBLE_PLAY_THIRD_BASEMAN_STEPS_ON_THIRD, hold);
    }
    if (f == POSITION_FIRST_BASE)
        return choice(GROUND_OUT_DOUBLE_PLAY,
                      sector == 9 && depth == 2 ? DOUBLE_PLAY_FIRST_BASEMAN_STEPS_ON_FIRST
                                                : DOUBLE_PLAY_FIRST_BASEMAN_TO_SECOND,
                      hold);
    return choice(GROUND_OUT_DOUBLE_PLAY, DOUBLE_PLAY_AT_SECOND, hold);
}

void ground_out_text(GAME& game, int32_t flag)
{
    if (!game.error_on_play)
        game.get_play_text(RESULT_GROUND_OUT, 0, flag);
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

// After the out at first with nobody on first: the runner on second takes
// third on a ball to the right side, and otherwise by its force and his
// running.
bool runner_on_second_moves(const GAME& game)
{
    const int sector = game.infield_sector;
    if (sector > 4)
        return true;
    if (sector == 4) {
        if (game.ball_hardness > 1)
            return false;
        if (game.blended_running_rating(game.runner[1]) > 120)
            return true;
    }
    return !(game.ball_hardness >= 1 || game.fielder_position == POSITION_PITCHER);
}

// The out at first with the double play given up: everybody moves up
// but a runner on third who holds; then only the runner on first goes,
// pushing whoever he is forced into.
void out_with_runners_moving(GAME& game, bool hold)
{
    game.ground_out(1);
    if (game.error_on_play)
        return;
    if (game.outs < 3) {
        if (game.runner[2] && hold) {
            game.move_runner(0, 1, false);
        } else {
            game.move_runner(2, 1, false);
            game.move_runner(1, 1, false);
            game.move_runner(0, 1, false);
        }
    }
    ground_out_text(game, 0);
}

}  // namespace

GROUND_OUT_CHOICE choose_ground_out_play(GAME& game)
{
    if (game.bases_empty())
        return choice(GROUND_OUT_AT_FIRST, out_at_first_variant(game), false);
    if (game.outs >= 2)
        return two_out_choice(game);

    bool hold = false;
    if (game.runner[2]) {
        GROUND_OUT_CHOICE decided;
        if (runner_on_third_decides(game, &decided, &hold))
            return decided;
    }
    if (game.runner[0])
        return double_play_choice(game, hold);

    const int f = game.fielder_position;
    if (game.runner[1] && !game.runner[2] && game.infield_sector == 3
        && game.blended_running_rating(game.runner[1]) > 100 && f != POSITION_THIRD_BASE && f != POSITION_PITCHER
        && game.infield_depth > 1 && rand_1_to_n(200) == 1)
        return choice(GROUND_OUT_AT_THIRD, 0, hold);
    return choice(GROUND_OUT_NO_FORCE, out_at_first_variant(game), hold);
}

void GAME::play_ground_out()
{
    open_plate_appearance_record(RESULT_GROUND_OUT);
    if (bases_empty() && check_unusual_play(1))
        return;
    const GROUND_OUT_CHOICE c = choose_ground_out_play(*this);
    switch (c.play) {
    case GROUND_OUT_AT_FIRST:
        ground_out(c.kind);
        ground_out_text(*this, 0);
        break;
    case GROUND_OUT_NO_FORCE:
        ground_out(c.kind);
        if (error_on_play)
            return;
        if (!c.hold)
            move_runner(2, 1, false);
        if (runner[1] && !runner[2] && runner_on_second_moves(*this))
            move_runner(1, 1, false);
        ground_out_text(*this, 0);
        break;
    case GROUND_OUT_RUNNERS_MOVING:
        out_with_runners_moving(*this, c.hold);
        break;
    case GROUND_OUT_FORCE:
        force_play(c.kind);
        if (!error_on_play && outs < 3)
            batter_to_first(*this);
        ground_out_text(*this, 1);
        break;
    case GROUND_OUT_AT_THIRD:
        play_at_third();
        ground_out_text(*this, 1);
        break;
    case GROUND_OUT_AT_HOME:
        play_at_home();
        if (!error_on_play && outs < 3) {
            move_runner(1, 1, false);
            move_runner(0, 1, false);
            batter_to_first(*this);
        }
        ground_out_text(*this, 1);
        break;
    case GROUND_OUT_DOUBLE_PLAY:
    case GROUND_OUT_TRIPLE_PLAY: {
        const int16_t outs_before_attempt = outs;
        if (c.play == GROUND_OUT_DOUBLE_PLAY)
            try_ground_double_play(c.kind, c.hold);
        else
            try_ground_triple_play();
        // Every attempt ends in an out or an error; one that settled
        // nothing must not leave the grounder unplayed (and the inning
        // without its out): the batter is out at first after all.
        if (outs == outs_before_attempt && !error_on_play)
            out_with_runners_moving(*this, c.hold);
        break;
    }
    default:
        break;
    }
}
