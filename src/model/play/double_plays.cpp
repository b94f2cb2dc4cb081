// The ground-ball double plays (six routes, by kind) and the 5-4-3 triple
// play: the throws and their error checks, the chance of turning it, the
// credits, the runners, and the statistics of the plate appearance. Only a
// play that is turned builds text (the box-score line of its fielders).

#include <cmath>
#include <cstdint>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t NARRATE_DOUBLE_PLAY = 1015;
constexpr int32_t NARRATE_TRIPLE_PLAY = 1016;
constexpr int32_t TRIPLE_PLAY_KIND = 23;
constexpr int32_t INJURY_COLLISION_AT_BASE = 5;
constexpr int LATE_INNING = 9;

// Bases of the narration: 1 first .. 4 home, 0 a tag away from a base.
constexpr int32_t AT_TAG = 0;
constexpr int32_t AT_FIRST = 1;
constexpr int32_t AT_SECOND = 2;
constexpr int32_t AT_THIRD = 3;
constexpr int32_t AT_HOME = 4;

int32_t speed_of(const PLAYER* player)
{
    return player ? player->internal_running_ratings.speed : 0;
}

// The turn value of the fielder at a position; nobody there turns nothing.
int32_t turn(const GAME& game, int position)
{
    const PLAYER* player = game.get_player_at_position(position);
    return player ? player->calc_game_doubleplay_rating() : 0;
}

int32_t raw_turn(const GAME& game, int position)
{
    const PLAYER* player = game.get_player_at_position(position);
    return player ? player->internal_fielding_ratings.turn_doubleplay : 0;
}

int32_t catcher_arm(const GAME& game)
{
    const PLAYER* player = game.get_player_at_position(POSITION_CATCHER);
    return player ? player->internal_fielding_ratings.catcher_arm : 0;
}

// The chance test of every route: no draw unless the score is above 0.
bool turned(int32_t score, int32_t n, int32_t percent)
{
    return score > 0 && rand_check_scaled(score, n, percent);
}

void raise(int16_t& counter)
{
    if (counter < INT16_MAX)
        counter++;
}

void lower_left_on_base(GAME& game)
{
    if (game.inning_left_on_base > 0)
        game.inning_left_on_base--;
}

int side_index(int16_t side)
{
    return side & 1;
}

// Each fielder who took part is credited once, however often he handled
// the ball.
void credit_double_play_once(GAME& game, int a, int b, int c)
{
    if (a)
        game.credit_double_play(a);
    if (b && b != a)
        game.credit_double_play(b);
    if (c && c != a && c != b)
        game.credit_double_play(c);
}

void credit_triple_play_once(GAME& game, int a, int b, int c)
{
    if (a)
        game.credit_triple_play(a);
    if (b && b != a)
        game.credit_triple_play(b);
    if (c && c != a && c != b)
        game.credit_triple_play(c);
}

void batter_takes_first(GAME& game)
{
    if (game.batter && !game.runner[0])
        game.runner[0] = game.batter;
}

// The runner on second goes to third only into an empty base: a runner on
// third who holds is not pushed home by him.
void second_to_third(GAME& game)
{
    if (!game.runner[2])
        game.move_runner(1, 1, false);
}

// The same for the runner on first, behind a runner on second who stayed.
void first_to_second(GAME& game)
{
    if (!game.runner[1])
        game.move_runner(0, 1, false);
}

void third_scores_unless(GAME& game, bool hold)
{
    if (!hold)
        game.move_runner(2, 1, false);
}

int kind_18_pivot(GAME& game)
{
    const int f = game.fielder_position;
    const bool shift_right = game.infield_positioning == POSITIONING_SHIFT_RIGHT;
    const int32_t sector = game.infield_sector;
    const int32_t d = game.fielding_difficulty;
    if (shift_right && f == POSITION_THIRD_BASE && sector == 5)
        return POSITION_THIRD_BASE;
    switch (f) {
    case POSITION_PITCHER:
    case POSITION_CATCHER:
        if (shift_right)
            return POSITION_THIRD_BASE;
        if (rand_1_to_n(4) == 1 || game.infield_positioning == POSITIONING_SHIFT_LEFT)
            return POSITION_SECOND_BASE;
        return POSITION_SHORTSTOP;
    case POSITION_SHORTSTOP:
        if (sector > 5 && shift_right)
            return POSITION_THIRD_BASE;
        if (sector == 5 && d < 4 && rand_1_to_n(12) <= 3)
            return POSITION_SHORTSTOP;
        if (sector == 4 && game.ball_hardness == 2 && rand_1_to_n(13) <= 2)
            return POSITION_SHORTSTOP;
        return POSITION_SECOND_BASE;
    case POSITION_SECOND_BASE:
        if (sector > 6 && shift_right)
            return POSITION_THIRD_BASE;
        if (sector == 5 && d < 4 && rand_coin_flip() && !shift_right)
            return POSITION_SECOND_BASE;
        if (sector == 6 && d <= 1 && game.ball_hardness == 2 && rand_1_to_n(3) == 1 && !shift_right)
            return POSITION_SECOND_BASE;
        return POSITION_SHORTSTOP;
    case POSITION_THIRD_BASE:
        return shift_right ? POSITION_SHORTSTOP : POSITION_SECOND_BASE;
    default:
        // The first baseman and the outfielders have routes of their own;
        // should a ball reach here with them, the shortstop covers second.
        return POSITION_SHORTSTOP;
    }
}

// The route of one double-play attempt: who takes part and how it ends.
struct ATTEMPT {
    int pivot = 0;
    int last = 0;
    bool made = false;
    bool close = false;
    bool ended_by_error = false;
    bool known = true;  // the kind has a route
    int fielder = 0;    // who picked up the ball
};

}  // namespace

void GAME::add_triple_play_text(int first, int second, int third)
{
    KELM_STRING& text = triple_play_text[side_index(fielding_side)];
    const int positions[3] = {first, second, third};
    for (int i = 0; i < 3; i++) {
        if (positions[i] == 0)
            continue;
        if (i > 0)
            text.append("-");
        if (const PLAYER* player = get_player_at_position(positions[i]))
            text.append(player->get_last_name().c_str());
    }
}

namespace {

// The route of the kind and its chance test (a route that begins with an
// error check may end there). known is false for a kind without a route.
ATTEMPT attempt_double_play(GAME& game, int kind, int f)
{
    const double m = game.league ? game.league->mod_grounder_dp : 1.0;
    const int32_t frequency = engine_settings.percent[GAME_DOUBLE_PLAY_FREQUENCY];
    const int32_t d = game.fielding_difficulty;
    const bool infield_in = game.infield_positioning == POSITIONING_INFIELD_IN;
    const bool shift_right = game.infield_positioning == POSITIONING_SHIFT_RIGHT;
    const int32_t bats_left = game.batter_bats_left ? 100 : 0;
    const int32_t hard = game.ball_hardness == 2 ? 150 : 0;
    const int32_t slow_fielding = d > 2 ? (2 - d) * 200 : 0;
    ATTEMPT a;
    a.fielder = f;

    switch (kind) {
    case 17: {
        a.pivot = POSITION_CATCHER;
        a.last = POSITION_FIRST_BASE;
        const int32_t s = (f == POSITION_SECOND_BASE || f == POSITION_SHORTSTOP ? 100 : 200) + catcher_arm(game) + raw_turn(game, f)
                          - speed_of(game.batter);
        a.made = turned(s, 1200, round_half_away(frequency * m));
        break;
    }
    case 18: {
        a.pivot = kind_18_pivot(game);
        a.last = POSITION_FIRST_BASE;
        const int32_t speed = speed_of(game.batter);
        int32_t s = round_half_away(500 * m) + hard + (2 - d) * 150;
        if (f == POSITION_CATCHER)
            s -= 300;
        if (f == POSITION_PITCHER)
            s -= 180;
        if (f == POSITION_THIRD_BASE && game.infield_sector == 3 && d <= 2)
            s += 100;
        if ((f == POSITION_SECOND_BASE || f == POSITION_SHORTSTOP) && d > 1)
            s -= 30;
        s -= bats_left + 3 * speed;
        if (speed < 100)
            s += 5 * (100 - speed);
        s += turn(game, f);
        if (infield_in)
            s -= 200;
        if (a.pivot != f) {
            // The pivot may drop the throw, then the throw may go wild.
            if (game.check_catching_error(1, a.pivot, f) || game.check_throwing_error(f, 1, true)) {
                a.ended_by_error = true;
                break;
            }
            s += turn(game, a.pivot) / 2;
        } else {
            s += 300;
        }
        a.made = turned(s, 1200, frequency);
        break;
    }
    case 20: {
        a.pivot = shift_right ? POSITION_THIRD_BASE : POSITION_SHORTSTOP;
        int32_t s = round_half_away(450 * m) + hard + slow_fielding - bats_left + turn(game, f) / 2
                    - 2 * speed_of(game.batter);
        if (game.check_throwing_error(f, 1, true)) {
            a.ended_by_error = true;
            break;
        }
        s += turn(game, a.pivot) / 2;
        a.made = turned(s, 1000, frequency);
        if (a.made) {
            if (game.infield_sector < 8 && d >= 2)
                a.last = rand_coin_flip() ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
            else
                a.last = rand_1_to_n(10) > 3 ? POSITION_FIRST_BASE : POSITION_PITCHER;
        }
        break;
    }
    case 21: {
        a.pivot = shift_right ? POSITION_THIRD_BASE : POSITION_SHORTSTOP;
        const int32_t s =
            round_half_away(350 * m) + slow_fielding - bats_left + turn(game, f) - 2 * speed_of(game.runner[0]);
        a.made = turned(s, 1000, frequency);
        break;
    }
    case 22: {
        a.pivot = POSITION_FIRST_BASE;
        const int32_t s = round_half_away(650 * m) + slow_fielding - bats_left + turn(game, f)
                          - 2 * speed_of(game.batter) - (infield_in ? 100 : 0);
        a.made = turned(s, 1100, frequency);
        break;
    }
    case 24:
        a.pivot = POSITION_FIRST_BASE;
        a.last = POSITION_SHORTSTOP;
        if (game.check_throwing_error(f, 0, true)) {
            a.ended_by_error = true;
            break;
        }
        a.made = true;
        break;
    default:
        a.known = false;
        break;
    }
    return a;
}

// The made double play's putouts and assists, by route.
void credit_double_play_route(GAME& game, int kind, const ATTEMPT& a)
{
    const int f = a.fielder;
    switch (kind) {
    case 17:
    case 18:
        if (f != a.pivot)
            game.credit_assist(f);
        game.credit_putout(a.pivot);
        game.credit_assist(a.pivot);
        game.credit_putout(POSITION_FIRST_BASE);
        break;
    case 20:
        game.credit_assist(f);
        game.credit_putout(a.pivot);
        game.credit_assist(a.pivot);
        game.credit_putout(a.last);
        break;
    case 21:
        game.credit_putout(f);
        game.credit_assist(f);
        game.credit_putout(a.pivot);
        break;
    case 22:
        game.credit_putout(f);
        game.credit_assist(f);
        game.credit_putout(POSITION_FIRST_BASE);
        break;
    default:  // 24
        game.credit_assist(f);
        game.credit_putout(POSITION_FIRST_BASE);
        game.credit_assist(POSITION_FIRST_BASE);
        game.credit_putout(POSITION_SHORTSTOP);
        break;
    }
}

// The lead runner's out of a made double play, as the narration tells it.
void put_out_lead_runner(GAME& game, int kind, const ATTEMPT& a)
{
    switch (kind) {
    case 17:
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_HOME, 17, AT_FIRST, 0, 0);
        game.runner[2] = nullptr;
        break;
    case 18:
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_SECOND, a.fielder == a.pivot ? 19 : 18, AT_FIRST, 0,
                          0);
        game.runner[0] = nullptr;
        break;
    case 20:
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_SECOND, 20, AT_FIRST, 0, 0);
        game.runner[0] = nullptr;
        break;
    case 21:
        // The batter is the first out; the runner from first, tagged at
        // second, the second whatever else happens.
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_FIRST, 21, AT_SECOND, 0, 0);
        game.runner[0] = nullptr;
        break;
    case 22:
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_THIRD, 22, AT_FIRST, 0, 0);
        game.runner[1] = nullptr;
        break;
    default:
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_TAG, 24, AT_TAG, 0, 0);
        game.runner[0] = nullptr;
        break;
    }
    game.record_out();
}

// The other runners move when the double play leaves the inning open.
void move_runners_after_double_play(GAME& game, int kind, bool hold)
{
    if (game.outs >= 2)
        return;
    switch (kind) {
    case 17: {
        const SCHEDULED_GAME* scheduled = game.scheduled_game;
        const bool home_leads_late = game.batting_side == 1 && scheduled && scheduled->innings >= LATE_INNING
                                     && scheduled->runs[1] > scheduled->runs[0];
        if (!home_leads_late) {
            game.move_runner(1, 1, false);
            game.move_runner(0, 1, false);
        }
        break;
    }
    case 18:
        third_scores_unless(game, hold);
        second_to_third(game);
        break;
    case 22:
        game.move_runner(2, 1, false);
        game.move_runner(0, 1, false);
        break;
    default:  // 20, 21, 24: the run scores, hold or not
        game.move_runner(2, 1, false);
        second_to_third(game);
        break;
    }
}

// The double play made: credits, the box-score text and the side's count,
// the lead runner's out and the other runners' moves.
void play_made_double_play(GAME& game, int kind, bool hold, const ATTEMPT& a)
{
    const int f = a.fielder;
    credit_double_play_route(game, kind, a);
    credit_double_play_once(game, f, a.pivot, a.last);
    game.add_double_play_text(f, a.pivot != f ? a.pivot : 0, a.last);
    raise(game.double_plays[side_index(game.fielding_side)]);
    lower_left_on_base(game);
    put_out_lead_runner(game, kind, a);
    move_runners_after_double_play(game, kind, hold);
}

// The double play missed: only the first out is made, the close flag
// drawn for the narration, and the others move up when fewer than two
// stood before the play. A missed force at second may hurt the pivot or
// the runner in the collision.
void play_missed_double_play(GAME& game, int kind, bool hold, ATTEMPT& a, int16_t outs_at_start)
{
    const int f = a.fielder;
    const int32_t d = game.fielding_difficulty;
    const bool room = outs_at_start < 2;
    switch (kind) {
    case 17:
        a.close = rand_1_to_n(3) == 1;
        a.last = f == POSITION_FIRST_BASE ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
        if (f != POSITION_CATCHER)
            game.credit_assist(f);
        game.credit_putout(POSITION_CATCHER);
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_HOME, 17, AT_FIRST, 1, a.close);
        game.runner[2] = nullptr;
        if (room) {
            game.move_runner(1, 1, false);
            game.move_runner(0, 1, false);
        }
        batter_takes_first(game);
        break;
    case 18:
        a.close = rand_1_to_n(500) < speed_of(game.runner[0]) + speed_of(game.batter);
        if (f != a.pivot)
            game.credit_assist(f);
        game.credit_putout(a.pivot);
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_SECOND, f == a.pivot ? 19 : 18, AT_FIRST, 1, a.close);
        break;
    case 20:
        a.close = rand_1_to_n(3) != 1;
        game.credit_assist(f);
        game.credit_putout(a.pivot);
        if (game.infield_sector >= 8 && d > 2)
            a.last = rand_coin_flip() && rand_coin_flip() ? POSITION_PITCHER : POSITION_FIRST_BASE;
        else if (game.infield_sector < 8 && d >= 2)
            a.last = rand_coin_flip() ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
        else
            a.last = POSITION_FIRST_BASE;
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_SECOND, 20, AT_FIRST, 1, a.close);
        break;
    case 21:
        a.close = rand_1_to_n(5) == 1;
        game.credit_putout(f);
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_FIRST, 21, AT_SECOND, 1, a.close);
        if (room) {
            third_scores_unless(game, hold);
            second_to_third(game);
            first_to_second(game);
        }
        break;
    case 22:
        a.close = rand_1_to_n(4) == 1;
        game.credit_putout(f);
        game.narrate_play(NARRATE_DOUBLE_PLAY, AT_THIRD, 22, AT_FIRST, 1, a.close);
        game.runner[1] = nullptr;
        if (room) {
            game.move_runner(2, 1, false);
            game.move_runner(0, 1, false);
        }
        batter_takes_first(game);
        break;
    default:
        break;
    }
    if (kind == 18 || kind == 20) {
        // The runner from first is forced at second; the batter is safe.
        PLAYER* forced = game.runner[0];
        game.runner[0] = nullptr;
        if (room) {
            third_scores_unless(game, hold);
            second_to_third(game);
        }
        batter_takes_first(game);
        if (kind == 18) {
            PLAYER* pivot = game.get_player_at_position(a.pivot);
            if (pivot && game.check_injury_on_play(pivot, INJURY_COLLISION_AT_BASE))
                game.replace_injured_player(game.fielding_side, pivot);
            else if (forced && game.check_injury_on_play(forced, INJURY_COLLISION_AT_BASE))
                game.replace_injured_player(game.batting_side, forced);
        }
    }
    game.third_fielder = a.last;
}

}  // namespace

bool GAME::try_ground_double_play(int kind, bool hold)
{
    second_fielder = 0;
    third_fielder = 0;
    third_runner_holds = hold ? 1 : 0;
    const int f = fielder_position;
    if (check_fielding_error(f))
        return false;

    const int16_t outs_at_start = outs;
    ATTEMPT a = attempt_double_play(*this, kind, f);
    if (a.ended_by_error)
        return false;
    second_fielder = a.pivot;
    third_fielder = a.last;

    if (!a.known) {
        // A route nobody wrote: the play is a plain out, and a game nobody
        // watches must not wait for a user.
        if (auto_play)
            silent_error_msg("Missing DP!");
        else
            error_msgbox("Missing DP!");
    } else if (a.made) {
        play_made_double_play(*this, kind, hold, a);
    } else {
        play_missed_double_play(*this, kind, hold, a, outs_at_start);
    }

    // The end of every attempt: the batter's out (the only one when it was
    // missed) and the statistics.
    record_out();
    const bool missed = a.known && !a.made;
    get_play_text(RESULT_GROUND_OUT, a.made ? 1 : 0, missed ? 1 : 0);
    no_rbi_play = 1;
    record_play_statistics(a.made ? PLAY_STAT_GROUND_DOUBLE_PLAY : PLAY_STAT_GROUND_OUT);
    return a.made;
}

void GAME::try_ground_triple_play()
{
    const int f = fielder_position;
    if (check_fielding_error(f))
        return;
    second_fielder = POSITION_SECOND_BASE;
    third_fielder = POSITION_FIRST_BASE;
    const int side = side_index(fielding_side);
    const int32_t s = turn(*this, POSITION_SECOND_BASE) + turn(*this, f);
    if (turned(s, 1000, engine_settings.percent[GAME_TRIPLE_PLAY_FREQUENCY])) {
        add_triple_play_text(f, POSITION_SECOND_BASE, POSITION_FIRST_BASE);
        credit_putout(f);
        credit_assist(f);
        record_out();
        credit_putout(POSITION_SECOND_BASE);
        credit_assist(POSITION_SECOND_BASE);
        record_out();
        credit_putout(POSITION_FIRST_BASE);
        record_out();
        credit_triple_play_once(*this, f, POSITION_SECOND_BASE, POSITION_FIRST_BASE);
        raise(triple_plays[side]);
        narrate_play(NARRATE_TRIPLE_PLAY, 0, TRIPLE_PLAY_KIND, 0, 0, 0);
        runner[0] = nullptr;
        runner[1] = nullptr;
        get_play_text(RESULT_GROUND_OUT, 2);
    } else {
        // The 5-4 double play: both forces, the batter safe at first.
        credit_putout(f);
        credit_assist(f);
        record_out();
        credit_putout(POSITION_SECOND_BASE);
        record_out();
        credit_double_play_once(*this, f, POSITION_SECOND_BASE, 0);
        // The text first: its separator depends on the double plays before
        // this one.
        add_double_play_text(f, POSITION_SECOND_BASE, 0);
        raise(double_plays[side]);
        lower_left_on_base(*this);
        narrate_play(NARRATE_TRIPLE_PLAY, 1, TRIPLE_PLAY_KIND, rand_coin_flip() ? 0 : 1, 0, 0);
        runner[1] = nullptr;
        runner[0] = batter;
        get_play_text(RESULT_GROUND_OUT, 1);
    }
    record_play_statistics(PLAY_STAT_GROUND_DOUBLE_PLAY);
}
