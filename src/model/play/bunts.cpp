// The bunt: for one pitch the batter pulls the bat back, misses, fouls the
// bunt off, pops it up or puts it on the ground, and a ground bunt is played
// as the situation asks: a squeeze on the runner from third, a play on the
// lead runner, a sacrifice or a bunt for a hit. The bunt records its own
// outs and statistics; a strikeout, walk or single goes through those
// handlers in their quiet form.

#include <algorithm>
#include <cstring>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/bunts.h"
#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t NARRATE_BUNT = 1027;
constexpr int32_t LOG_BUNT = 27;
constexpr int32_t SCORING_CODE_AT_BAT = -2;

constexpr int32_t BUNT_NONE = 0;
constexpr int32_t BUNT_STRIKEOUT = 1;
constexpr int32_t BUNT_WALK = 2;
constexpr int32_t BUNT_GROUND = 4;
constexpr int32_t BUNT_POP_UP = 5;
constexpr int32_t BUNT_SINGLE = 6;

constexpr int32_t WHAT_MISSED = 1;
constexpr int32_t WHAT_FOUL = 2;
constexpr int32_t WHAT_IN_PLAY = 3;

constexpr int32_t LOCATION_AT_THE_PLATE = 86;
constexpr int32_t LOCATION_FIRST_BASE_BAG = 19;

// A chance test that makes no draw for a value of 0 or less.
bool bunt_test(int32_t value, int32_t n, int32_t percent)
{
    return value > 0 && rand_check_scaled(value, n, percent);
}

int32_t setting(int which) { return engine_settings.percent[which]; }

int32_t speed_of(const PLAYER* player) { return player ? player->running_ratings.speed : 0; }

// The base of the miss and foul tests: 7000 scaled down by the league's
// sacrifice-bunt modifier. 0 for a modifier of 0 or less (or not a
// number): the tests it bounds are then not made.
int32_t sac_bunt_base(const LEAGUE* league)
{
    const double modifier = league ? league->mod_sac_bunt : 1.0;
    if (!(modifier > 0.0))
        return 0;
    return round_to_int(std::min(7000.0 / modifier, 1.0e9));
}

// One bunt's scratch values.
struct BUNT {
    int32_t result = BUNT_NONE;
    bool sacrifice = false;
    bool error = false;
    bool double_play = false;
    bool start_bases[3] = {};
    int16_t start_outs = 0;
    // The batter's sacrifice and bunt-for-hit ratings and his speed.
    int32_t b = 0;
    int32_t bh = 0;
    int32_t batter_speed = 0;
    bool introduce = false;  // the pitch is introduced before the bunt
    bool pitch_out = false;
};

void set_pitch_class(GAME& game, int32_t cls)
{
    game.pitch_class = cls;
    game.current_pitch.pitch_class = cls;
}

bool in_front_fielder(int f) { return f == POSITION_PITCHER || f == POSITION_CATCHER; }

}  // namespace

int32_t foul_bunt_location(const char* const* lines, int count)
{
    if (!lines || count <= 0)
        return LOCATION_AT_THE_PLATE;
    bool first = false, third = false, left = false, right = false, line = false, field = false;
    for (int i = 0; i < count; ++i) {
        const char* text = lines[i];
        if (!text)
            continue;
        first = first || std::strstr(text, "first");
        third = third || std::strstr(text, "third");
        left = left || std::strstr(text, "left");
        right = right || std::strstr(text, "right");
        line = line || std::strstr(text, "line");
        field = field || std::strstr(text, "field");
    }
    if (left && line)
        return 54;
    if (right && line)
        return 75;
    if (left && field)
        return 52;
    if (right && field)
        return 73;
    if (third && line)
        return 34;
    if (first && line)
        return 18;
    if (third)
        return 34;
    if (first)
        return 18;
    if (left)
        return 7;
    if (right)
        return 5;
    return LOCATION_AT_THE_PLATE;
}

void GAME::decide_bunt_ball()
{
    const int32_t draw = rand_1_to_n(1936);
    int position = POSITION_SHORTSTOP;
    if (draw <= 1036)
        position = POSITION_PITCHER;
    else if (draw <= 1272)
        position = POSITION_CATCHER;
    else if (draw <= 1526)
        position = POSITION_FIRST_BASE;
    else if (draw <= 1556)
        position = POSITION_SECOND_BASE;
    else if (draw <= 1906)
        position = POSITION_THIRD_BASE;
    fielder_position = position;

    static const int32_t PITCHER[] = {0, 1, 2, 3};
    static const int32_t CATCHER[] = {4, 6, 8, 10};
    static const int32_t FIRST[] = {15, 19, 20};
    static const int32_t SECOND[] = {26, 27, 15};
    static const int32_t THIRD[] = {31, 35, 36};
    static const int32_t SHORT[] = {31, 42, 43};
    switch (position) {
    case POSITION_PITCHER:
        ball_location = PITCHER[rand_1_to_n(4) - 1];
        break;
    case POSITION_CATCHER:
        ball_location = CATCHER[rand_1_to_n(4) - 1];
        break;
    case POSITION_FIRST_BASE:
        ball_location = FIRST[rand_1_to_n(3) - 1];
        break;
    case POSITION_SECOND_BASE:
        ball_location = SECOND[rand_1_to_n(3) - 1];
        break;
    case POSITION_THIRD_BASE:
        ball_location = THIRD[rand_1_to_n(3) - 1];
        break;
    default:
        ball_location = SHORT[rand_1_to_n(3) - 1];
        break;
    }
    ball_hardness = 0;
    ball_type = 0;
    get_location_data(0, 0);
}

namespace {

// The fielder's rating at his position, scaled by his experience there; 0
// when nobody plays it.
int32_t fielder_rating(const GAME& game, int position)
{
    const PLAYER* player = game.get_player_at_position(position);
    return player ? player->calc_position_rating(false, true, position) : 0;
}

// The base the throw goes to on a play at first: the second baseman covers
// when the first baseman fields it, is drawn in, or on one draw in three.
int receiver_at_first(GAME& game, int fielder)
{
    if (fielder == POSITION_SECOND_BASE)
        return POSITION_FIRST_BASE;
    if (fielder == POSITION_FIRST_BASE || game.fielder_playing_in(POSITION_FIRST_BASE) || rand_1_to_n(3) == 1)
        return POSITION_SECOND_BASE;
    return POSITION_FIRST_BASE;
}

void count_double_play(GAME& game)
{
    int16_t& count = game.double_plays[game.fielding_side & 1];
    if (count < INT16_MAX)
        count++;
    if (game.inning_left_on_base > 0)
        game.inning_left_on_base--;
}

// The single of a bunt that got the batter on: the single handler records
// it quietly, moving only the runners the batter forces; the bunt has
// narrated and moved the others itself.
void bunt_single(GAME& game) { game.play_single(true); }

// The plate-appearance record and the statistic lines of a ground bunt or
// pop-up, written after the play with the situation it began in.
void record_bunt_statistics(GAME& game, const BUNT& bunt)
{
    game.get_play_text(bunt.result, 0, bunt.sacrifice ? 1 : 0);
    game.open_plate_appearance_record(bunt.result);
    for (SHORT_BATTING_STATS* rec : {&game.plate_appearance_record, game.batter_plate_appearance}) {
        if (!rec)
            continue;
        rec->base1 = bunt.start_bases[0] ? 1 : 0;
        rec->base2 = bunt.start_bases[1] ? 1 : 0;
        rec->base3 = bunt.start_bases[2] ? 1 : 0;
        rec->outs = static_cast<int8_t>(bunt.start_outs);
        rec->sac = bunt.sacrifice ? 1 : 0;
    }

    BASIC_BATTING_STATS& batting = game.batting_increments;
    BASIC_PITCHING_STATS& pitching = game.pitching_increments;
    clear_play_counters(batting);
    clear_play_counters(pitching);
    // An error already counted the batter's plate appearance.
    if (!bunt.error) {
        if (bunt.sacrifice) {
            batting.sh = 1;
            pitching.sh = 1;
        } else {
            batting.ab = 1;
            pitching.ab = 1;
        }
        batting.pa = 1;
        pitching.bf = 1;
        if (bunt.double_play) {
            batting.gdp = 1;
            pitching.dp = 1;
        }
    }
    pitching.gb = 1;
    game.record_play_increments(batting.ab > 0, SCORING_CODE_AT_BAT, !bunt.sacrifice && !bunt.error, false);
}

// The situation the bunt starts from: the occupied bases and the outs, the
// batter's ratings, and whether the pitch is introduced first.
BUNT start_bunt(GAME& game)
{
    BUNT bunt;
    for (int base = 0; base < 3; ++base)
        bunt.start_bases[base] = game.runner[base] != nullptr;
    bunt.start_outs = game.outs;
    PLAYER* batter = game.batter;
    if (batter)
        batter->game_block.runners_on_at_end = static_cast<uint8_t>(game.count_runners_on_base());
    game.bunt_play = 1;
    game.bunt_attempted = 1;
    bunt.b = batter ? batter->internal_batting_ratings_misc.bunt : 0;
    bunt.bh = batter ? batter->internal_batting_ratings_misc.bunt_for_hit : 0;
    bunt.batter_speed = speed_of(batter);
    bunt.introduce = game.screen_step_human || (game.keep_replay && game.auto_play);
    bunt.pitch_out = game.defence_intent == DEFENCE_PITCH_OUT;
    return bunt;
}

// The batter pulls the bat back on a pitch out, or on a ball when his eye
// wins the draw; a "Squeeze Bunt" is never taken.
bool batter_takes_pitch(GAME& game, const BUNT& bunt)
{
    if (game.offence_intent == OFFENCE_SQUEEZE_BUNT)
        return false;
    const int32_t eye = game.batter ? game.batter->internal_batting_ratings_overall.strikeouts : 0;
    return bunt.pitch_out || (game.current_pitch.pitch_class == PITCH_BALL && rand_1_to_n(400) < eye + 100);
}

enum BUNT_CONTACT { CONTACT_MISSED, CONTACT_FOULED, CONTACT_IN_PLAY };

// Miss, foul or fair: a pitch outside the zone and a bunt for a hit with
// the bases empty are harder to put in play.
BUNT_CONTACT decide_bunt_contact(GAME& game, const BUNT& bunt)
{
    const int32_t c = game.current_pitch.pitch_class == PITCH_BALL ? 1 : 0;
    const int32_t e = game.offence_intent == OFFENCE_BUNT_FOR_HIT && game.bases_empty() ? 1 : 0;
    const int32_t m = (400 - bunt.b) * 2 + 500 * c + 1000 * e;
    const int32_t f = (1500 - bunt.b) * 2 + 1000 * c + 500 * e;
    const int32_t n = sac_bunt_base(game.league);
    if ((n > 0 && bunt_test(m, std::max(n, 2 * m), 100)) || bunt.pitch_out)
        return CONTACT_MISSED;
    if (n > 0 && bunt_test(f, std::max(n, 2 * f), 100))
        return CONTACT_FOULED;
    return CONTACT_IN_PLAY;
}

// A missed bunt; a runner from third going on it is played. True on strike
// three (the bunt goes on to its strikeout); otherwise the plate appearance
// goes on with a new at-bat.
bool play_missed_bunt(GAME& game, BUNT& bunt)
{
    set_pitch_class(game, PITCH_SWINGING_STRIKE);
    bool runner_play = false;
    if (game.runner_going[2] && game.runner[2] && !(game.strikes == 2 && game.outs == 2)) {
        game.resolve_runners_going(false);
        runner_play = true;
    }
    if (game.outs < 3 && game.strikes == 2) {
        bunt.result = BUNT_STRIKEOUT;
        if (game.outs == bunt.start_outs) {
            game.narrate_play(NARRATE_BUNT, runner_play ? 3 : 1, WHAT_MISSED);
        } else {
            // Strike three and the runner thrown out: a double play.
            game.fielder_position = POSITION_CATCHER;
            if (game.write_log)
                game.add_log_line(LOG_BUNT);
            game.add_double_play_text(POSITION_CATCHER, 0, 0);
            game.credit_double_play(POSITION_CATCHER);
            count_double_play(game);
        }
        return true;
    }
    if (!runner_play)
        game.narrate_play(NARRATE_BUNT, 0, WHAT_MISSED);
    game.new_at_bat = 1;
    return false;
}

// A bunt fouled off, placed where the narration says it went. True on
// strike three (the bunt goes on to its strikeout).
bool play_foul_bunt(GAME& game, BUNT& bunt)
{
    set_pitch_class(game, PITCH_FOUL);
    game.ball_type = 0;
    game.ball_location = rand_coin_flip() ? 7 : 5;
    game.get_location_data(0, 0);
    game.recompute_ball_path = 1;
    if (game.outs < 3 && game.strikes == 2) {
        bunt.result = BUNT_STRIKEOUT;
        game.narrate_play(NARRATE_BUNT, 1, WHAT_FOUL);
    } else {
        game.narrate_play(NARRATE_BUNT, 0, WHAT_FOUL);
        game.new_at_bat = 1;
    }
    // The narration keeps no play lines yet, so the ball is placed at the
    // plate.
    game.ball_location =
        (!game.auto_play || game.screen_step) ? foul_bunt_location(nullptr, 0) : LOCATION_AT_THE_PLATE;
    game.get_location_data(0, 0);
    game.recompute_ball_path = 1;
    return bunt.result != BUNT_NONE;
}

// A bunt popped up: on a squeeze with fewer than two out the runner from
// third is doubled off; otherwise the pitcher, catcher or a corner man
// drawn in catches it.
void play_bunt_pop_up(GAME& game, BUNT& bunt)
{
    game.ball_type = 3;
    if (game.offence_intent == OFFENCE_SQUEEZE_BUNT && game.outs < 2 && game.runner[2]) {
        const int fielder = rand_coin_flip() ? POSITION_PITCHER : POSITION_CATCHER;
        const int receiver = POSITION_THIRD_BASE;
        game.fielder_position = fielder;
        game.second_fielder = receiver;
        game.ball_location = fielder == POSITION_PITCHER ? 2 : 6;
        game.get_location_data(0, 0);
        game.narrate_play(NARRATE_BUNT, 5, WHAT_IN_PLAY, 1);
        game.record_out();
        game.credit_putout(receiver);
        game.credit_assist(fielder);
        game.credit_putout(fielder);
        game.add_double_play_text(fielder, receiver, 0);
        game.credit_double_play(fielder);
        game.credit_double_play(receiver);
        count_double_play(game);
        game.runner[2] = nullptr;
    } else {
        int fielder;
        const bool corners_in = game.infield_positioning >= 2 && game.infield_positioning <= 4;
        if (rand_1_to_n(10) == 1 && corners_in)
            fielder = POSITION_THIRD_BASE;
        else if (rand_1_to_n(10) == 1 && game.fielder_playing_in(POSITION_FIRST_BASE))
            fielder = POSITION_FIRST_BASE;
        else
            fielder = rand_coin_flip() ? POSITION_PITCHER : POSITION_CATCHER;
        game.fielder_position = fielder;
        switch (fielder) {
        case POSITION_PITCHER:
            game.ball_location = 2;
            break;
        case POSITION_FIRST_BASE:
            game.ball_location = 20;
            break;
        case POSITION_THIRD_BASE:
            game.ball_location = 36;
            break;
        default:
            game.ball_location = 6;
            break;
        }
        game.get_location_data(0, 0);
        game.narrate_play(NARRATE_BUNT, 5, WHAT_IN_PLAY, 0);
        game.credit_putout(fielder);
    }
    game.record_zone_play(2);
    game.record_out();
    bunt.result = BUNT_POP_UP;
}

// The squeeze: the fielder plays the runner from third at the plate, or
// (false) chooses first, where two out always send the play. A ball to
// the catcher is the pitcher's.
bool play_squeeze(GAME& game, BUNT& bunt, int& fielder)
{
    if (fielder == POSITION_CATCHER)
        fielder = POSITION_PITCHER;
    game.fielder_position = fielder;
    const bool corner = fielder == POSITION_FIRST_BASE || fielder == POSITION_THIRD_BASE;
    int32_t s = speed_of(game.runner[2]) + 100 + bunt.b;
    if (game.outs == 2)
        return false;
    if (game.runner_stealing[2] && fielder != POSITION_PITCHER) {
        if (!game.fielder_playing_in(fielder))
            return false;
        s += corner ? 300 : 500;
    } else if (fielder == POSITION_PITCHER) {
        s += game.runner_stealing[2] ? 200 : -100;
    } else {
        const bool drawn_in = game.fielder_playing_in(fielder);
        if (!drawn_in && rand_coin_flip())
            return false;
        if (!corner)
            s += 300;
        if (!drawn_in)
            s += 200;
    }
    const int receiver = POSITION_CATCHER;
    game.second_fielder = receiver;
    bunt.result = BUNT_GROUND;
    if (bunt_test(s, 1000, setting(GAME_BUNTING_SUCCESS))) {
        game.narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 2);
        bunt.sacrifice = true;
        game.move_runner(2, 1, false);
        game.move_runner(1, 1, false);
        game.move_runner(0, 1, false);
        game.runner[0] = game.batter;
        game.update_responsible_runners(1);
    } else {
        game.narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 3);
        game.credit_assist(fielder);
        game.credit_putout(receiver);
        game.record_out();
        game.runner[2] = nullptr;
        game.move_runner(1, 1, false);
        game.move_runner(0, 1, false);
        game.runner[0] = game.batter;
    }
    return true;
}

// The squeeze played at first: the run scores and the batter is out, or
// beats the throw for a bunt single.
void play_squeeze_at_first(GAME& game, BUNT& bunt, int fielder)
{
    const int receiver = receiver_at_first(game, fielder);
    game.second_fielder = receiver;
    double v = 2 * bunt.bh + 150;
    if (game.get_player_at_position(fielder))
        v += round_to_int(v * (100 - fielder_rating(game, fielder)) / 100.0 / 5.0);
    int32_t value = round_to_int(v * (game.batter_bats_left ? 1.2 : 0.8));
    if (fielder == POSITION_PITCHER || game.fielder_playing_in(fielder))
        value /= 2;
    if (bunt_test(value, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
        game.narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 0);
        bunt.result = BUNT_SINGLE;
        game.move_runner(2, 1, false);
        game.record_zone_play(0);
        bunt_single(game);
        return;
    }
    game.narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 1);
    bunt.result = BUNT_GROUND;
    bunt.sacrifice = game.outs < 2;
    game.record_zone_play(1);
    game.credit_assist(fielder);
    game.credit_putout(receiver);
    game.record_out();
    if (game.outs < 3) {
        game.move_runner(2, 1, false);
        game.move_runner(1, 1, false);
        game.move_runner(0, 1, false);
    }
    if (bunt.sacrifice)
        game.update_responsible_runners(1);
}

// The fielder goes for the lead runner: an error, everybody safe, a double
// play or the lead runner out. False when he does not go for him (the
// bunt is then played as a sacrifice).
bool play_on_lead_runner(GAME& game, BUNT& bunt, int fielder)
{
    const int lead = game.runner[1] ? 1 : 0;
    const int target = lead == 1 ? 3 : 2;
    const int32_t lead_speed = speed_of(game.runner[lead]);
    int32_t t = 400 - bunt.b - lead_speed;
    if (in_front_fielder(fielder) || game.fielder_playing_in(fielder))
        t *= 2;
    if (fielder == POSITION_SECOND_BASE || fielder == POSITION_SHORTSTOP || lead_speed > 150)
        t = 0;
    const double modifier = game.league ? game.league->mod_sac_bunt : 1.0;
    const int32_t p =
        round_to_int((200 - setting(GAME_BUNTING_SUCCESS)) / std::max(modifier > 0.0 ? modifier : 0.5, 0.5));
    if (!bunt_test(t, 2000, p))
        return false;
    const int receiver =
        target == 3 && fielder != POSITION_THIRD_BASE ? POSITION_THIRD_BASE : POSITION_SHORTSTOP;
    game.second_fielder = receiver;
    const int32_t rating = fielder_rating(game, fielder);
    bunt.result = BUNT_GROUND;
    if (game.check_throwing_error(fielder, target - 1, true)) {
        bunt.error = true;
    } else if (bunt_test(200 - rating, 1000, 100)) {
        // Everybody safe.
        game.narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 0);
        bunt.sacrifice = true;
        game.record_zone_play(0);
        game.move_runner(lead, 1, true);
        game.move_runner(0, 1, false);
        game.runner[0] = game.batter;
        game.update_responsible_runners(1);
    } else if (game.outs < 2 && (target == 2 || game.runner[0]) && in_front_fielder(fielder)
               && bunt.batter_speed < 100 && rand_1_to_n(200) <= 100 - bunt.batter_speed) {
        game.narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 2);
        game.record_out();
        game.record_out();
        game.record_zone_play(2);
        game.credit_assist(fielder);
        game.credit_putout(receiver);
        game.credit_assist(receiver);
        game.credit_putout(POSITION_FIRST_BASE);
        game.credit_double_play(fielder);
        game.credit_double_play(receiver);
        if (fielder != POSITION_FIRST_BASE)
            game.credit_double_play(POSITION_FIRST_BASE);
        game.add_double_play_text(fielder, receiver, POSITION_FIRST_BASE);
        count_double_play(game);
        bunt.double_play = true;
        game.runner[lead] = nullptr;
        game.move_runner(0, 1, false);
    } else {
        game.narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 1);
        game.record_zone_play(2);
        game.record_out();
        game.credit_assist(fielder);
        game.credit_putout(receiver);
        game.runner[lead] = nullptr;
        game.move_runner(0, 1, false);
        game.runner[0] = game.batter;
    }
    return true;
}

// The sacrifice: the runners move up and the batter is out at first,
// unless a throwing error or his bunt single gets him on.
void play_sacrifice_bunt(GAME& game, BUNT& bunt, int fielder)
{
    const int32_t rating = fielder_rating(game, fielder);
    int32_t v = (bunt.bh + 2 * (150 - rating)) / 2;
    if (in_front_fielder(fielder) || game.fielder_playing_in(fielder))
        v /= 2;
    else if (bunt.batter_speed >= 100)
        v += 100;
    int receiver = receiver_at_first(game, fielder);
    if (game.ball_location == LOCATION_FIRST_BASE_BAG && fielder == POSITION_FIRST_BASE)
        receiver = POSITION_FIRST_BASE;
    game.second_fielder = receiver;
    if (bunt.batter_speed < 50 && rand_1_to_n(20) != 1)
        v = 0;
    if (fielder != receiver && game.check_throwing_error(fielder, 0, true)) {
        bunt.result = BUNT_GROUND;
        bunt.error = true;
    } else if (bunt_test(v, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
        game.narrate_play(NARRATE_BUNT, 1, WHAT_IN_PLAY, 0);
        game.record_zone_play(0);
        game.move_runner(1, 1, false);
        game.move_runner(0, 1, false);
        bunt.result = BUNT_SINGLE;
        bunt_single(game);
    } else {
        game.narrate_play(NARRATE_BUNT, 1, WHAT_IN_PLAY, 1);
        game.move_runner(1, 1, false);
        game.move_runner(0, 1, false);
        game.record_zone_play(rand_1_to_n(10) == 1 ? 2 : 1);
        bunt.result = BUNT_GROUND;
        bunt.sacrifice = true;
        if (fielder != receiver)
            game.credit_assist(fielder);
        game.credit_putout(receiver);
        game.record_out();
        game.update_responsible_runners(1);
    }
}

// The bunt for a hit: a fielding error, a bunt single, or out at first.
void play_bunt_for_hit(GAME& game, BUNT& bunt, int fielder)
{
    const int receiver = receiver_at_first(game, fielder);
    game.second_fielder = receiver;
    if (game.check_fielding_error(fielder)) {
        bunt.result = BUNT_GROUND;
        bunt.error = true;
        return;
    }
    int32_t v = round_to_int((bunt.bh - 30) * 2.2) + 170;
    if (v < 0)
        v = 5;
    if (in_front_fielder(fielder) || game.fielder_playing_in(fielder))
        v = round_to_int(v * 0.7);
    if (bunt.batter_speed >= 100)
        v += (bunt.batter_speed - 100) / 5;
    if (game.get_player_at_position(fielder))
        v += round_to_int((100 - fielder_rating(game, fielder)) * v / 100.0 / 5.0);
    if (bunt_test(v, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
        game.narrate_play(NARRATE_BUNT, 0, WHAT_IN_PLAY, 0);
        bunt.result = BUNT_SINGLE;
        game.record_zone_play(0);
        bunt_single(game);
    } else {
        game.narrate_play(NARRATE_BUNT, 0, WHAT_IN_PLAY, 1);
        game.move_runner(0, 1, false);
        bunt.result = BUNT_GROUND;
        game.record_zone_play(1);
        game.credit_assist(fielder);
        game.credit_putout(receiver);
        game.record_out();
    }
}

// A bunt on the ground, placed and then played as the situation asks: the
// squeeze (or the squeeze at first), the lead runner (or the sacrifice),
// or the bunt for a hit. A "Safety Squeeze" runner goes only now.
void play_ground_bunt(GAME& game, BUNT& bunt)
{
    game.decide_bunt_ball();
    game.set_infield_sector();
    game.ball_hardness = 0;
    if (game.offence_intent == OFFENCE_SAFETY_SQUEEZE && game.runner[2])
        game.runner_going[2] = 1;

    int fielder = game.fielder_position;
    const bool lead_runner_situation = game.count_runners_on_base() > 0 && game.outs != 2
                                       && !(bunt.start_bases[2] && !bunt.start_bases[0]);
    if (game.runner_going[2] && game.runner[2]) {
        if (!play_squeeze(game, bunt, fielder))
            play_squeeze_at_first(game, bunt, fielder);
    } else if (lead_runner_situation) {
        if (!play_on_lead_runner(game, bunt, fielder))
            play_sacrifice_bunt(game, bunt, fielder);
    } else {
        play_bunt_for_hit(game, bunt, fielder);
    }
}

// The ball in play, popped up or on the ground, and the statistics of an
// out or a fielder's choice.
void play_bunt_in_play(GAME& game, BUNT& bunt)
{
    if (bunt_test(250 - bunt.b, 5000, 100))
        play_bunt_pop_up(game, bunt);
    else
        play_ground_bunt(game, bunt);
    if (bunt.result == BUNT_GROUND || bunt.result == BUNT_POP_UP) {
        game.play_result = bunt.result;
        record_bunt_statistics(game, bunt);
    }
}

// Ball four goes through the walk, strike three through the strikeout,
// each in its quiet form.
void finish_walk_or_strikeout(GAME& game, const BUNT& bunt)
{
    if (bunt.result == BUNT_WALK) {
        game.play_walk(false, true);
    } else if (bunt.result == BUNT_STRIKEOUT) {
        game.play_strikeout(true);
        game.record_out();
        // A foul bunt on strike three is caught by nobody.
        if (game.pitch_class != PITCH_FOUL)
            game.credit_putout(POSITION_CATCHER);
    }
}

// The end of a bunt with a result: the zone chance, the runners the batter
// left on base, and the side's recent results.
void end_bunt(GAME& game, const BUNT& bunt)
{
    game.play_result = bunt.result;
    if (bunt.result == BUNT_GROUND || bunt.result == BUNT_POP_UP)
        game.record_zone_chance(false);
    if (PLAYER* batter = game.batter) {
        PLAYER_GAME_BLOCK& block = batter->game_block;
        for (int i = 0; i < game.scored_runner_count; ++i)
            if (game.scored_runners[i] != batter && block.runners_on_at_end > 0)
                block.runners_on_at_end--;
        block.left_on_base_total =
            static_cast<uint8_t>(std::min(255, block.left_on_base_total + block.runners_on_at_end));
        if (game.outs == 3) {
            const int side = game.batting_side & 1;
            game.left_on_base[side] = static_cast<int16_t>(game.left_on_base[side] + block.runners_on_at_end);
            game.inning_left_on_base = static_cast<int16_t>(game.inning_left_on_base + block.runners_on_at_end);
        }
    }
    int32_t* recent = game.recent_results[game.batting_side & 1];
    std::copy(recent + 1, recent + GAME_RECENT_RESULTS, recent);
    recent[GAME_RECENT_RESULTS - 1] = game.play_result;
    game.at_bat_over = 1;
    game.new_at_bat = 1;
}

}  // namespace

bool GAME::play_bunt()
{
    BUNT bunt = start_bunt(*this);
    if (batter_takes_pitch(*this, bunt)) {
        if (write_log)
            add_log_line(LOG_BUNT);
        if (balls != 3)
            return false;
        bunt.result = BUNT_WALK;
        if (bunt.introduce)
            narrate_before_pitch();
    } else {
        if (bunt.introduce)
            narrate_before_pitch();
        switch (decide_bunt_contact(*this, bunt)) {
        case CONTACT_MISSED:
            if (!play_missed_bunt(*this, bunt))
                return true;
            break;
        case CONTACT_FOULED:
            if (!play_foul_bunt(*this, bunt))
                return false;
            break;
        case CONTACT_IN_PLAY:
            play_bunt_in_play(*this, bunt);
            break;
        }
    }
    finish_walk_or_strikeout(*this, bunt);
    end_bunt(*this, bunt);
    return true;
}
