// The bunt: for one pitch the batter pulls the bat back, misses, fouls the
// bunt off, pops it up or puts it on the ground, and a ground bunt is played
// as the situation asks: a squeeze on the runner from third, a play on the
// lead runner, a sacrifice or a bunt for a hit. The bunt records its own
// outs and statistics; a strikeout, walk or single goes through those
// handlers in their quiet form.

#include <algorithm>
#include <cstring>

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

constexpr int POSITION_PITCHER = 1;
constexpr int POSITION_CATCHER = 2;
constexpr int POSITION_FIRST_BASE = 3;
constexpr int POSITION_SECOND_BASE = 4;
constexpr int POSITION_THIRD_BASE = 5;
constexpr int POSITION_SHORTSTOP = 6;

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

}  // namespace

bool GAME::play_bunt()
{
    // 1. The situation the bunt starts from.
    BUNT bunt;
    for (int base = 0; base < 3; ++base)
        bunt.start_bases[base] = runner[base] != nullptr;
    bunt.start_outs = outs;
    if (batter)
        batter->game_block.runners_on_at_end = static_cast<uint8_t>(count_runners_on_base());
    bunt_play = 1;
    bunt_attempted = 1;

    const int32_t b = batter ? batter->internal_batting_ratings_misc.bunt : 0;
    const int32_t bh = batter ? batter->internal_batting_ratings_misc.bunt_for_hit : 0;
    const int32_t batter_speed = speed_of(batter);
    const bool introduce = screen_step_human || (keep_replay && auto_play);
    const bool pitch_out = defence_intent == DEFENCE_PITCH_OUT;

    bool finished = false;  // the bunt has its result and goes to the end

    // 2. The take: a "Squeeze Bunt" is never taken.
    if (offence_intent != OFFENCE_SQUEEZE_BUNT) {
        const int32_t eye = batter ? batter->internal_batting_ratings_overall.strikeouts : 0;
        const bool take = pitch_out || (current_pitch.pitch_class == PITCH_BALL && rand_1_to_n(400) < eye + 100);
        if (take) {
            if (write_log)
                add_log_line(LOG_BUNT);
            if (balls != 3)
                return false;
            bunt.result = BUNT_WALK;
            if (introduce)
                narrate_before_pitch();
            finished = true;
        }
    }

    if (!finished) {
        // 3.
        if (introduce)
            narrate_before_pitch();

        // 4. Miss, foul or fair.
        const int32_t c = current_pitch.pitch_class == PITCH_BALL ? 1 : 0;
        const int32_t e = offence_intent == OFFENCE_BUNT_FOR_HIT && bases_empty() ? 1 : 0;
        const int32_t m = (400 - b) * 2 + 500 * c + 1000 * e;
        const int32_t f = (1500 - b) * 2 + 1000 * c + 500 * e;
        const int32_t n = sac_bunt_base(league);
        const bool missed = (n > 0 && bunt_test(m, std::max(n, 2 * m), 100)) || pitch_out;
        const bool fouled = !missed && n > 0 && bunt_test(f, std::max(n, 2 * f), 100);

        if (missed) {
            // 5.
            set_pitch_class(*this, PITCH_SWINGING_STRIKE);
            bool runner_play = false;
            if (runner_going[2] && runner[2] && !(strikes == 2 && outs == 2)) {
                resolve_runners_going(false);
                runner_play = true;
            }
            if (outs < 3 && strikes == 2) {
                bunt.result = BUNT_STRIKEOUT;
                if (outs == bunt.start_outs) {
                    narrate_play(NARRATE_BUNT, runner_play ? 3 : 1, WHAT_MISSED);
                } else {
                    // Strike three and the runner thrown out: a double play.
                    fielder_position = POSITION_CATCHER;
                    if (write_log)
                        add_log_line(LOG_BUNT);
                    add_double_play_text(POSITION_CATCHER, 0, 0);
                    credit_double_play(POSITION_CATCHER);
                    count_double_play(*this);
                }
                finished = true;
            } else {
                if (!runner_play)
                    narrate_play(NARRATE_BUNT, 0, WHAT_MISSED);
                new_at_bat = 1;
                return true;
            }
        } else if (fouled) {
            // 6.
            set_pitch_class(*this, PITCH_FOUL);
            ball_type = 0;
            ball_location = rand_coin_flip() ? 7 : 5;
            get_location_data(0, 0);
            recompute_ball_path = 1;
            if (outs < 3 && strikes == 2) {
                bunt.result = BUNT_STRIKEOUT;
                narrate_play(NARRATE_BUNT, 1, WHAT_FOUL);
            } else {
                narrate_play(NARRATE_BUNT, 0, WHAT_FOUL);
                new_at_bat = 1;
            }
            // The narration keeps no play lines yet, so the ball is placed
            // at the plate.
            ball_location = (!auto_play || screen_step) ? foul_bunt_location(nullptr, 0) : LOCATION_AT_THE_PLATE;
            get_location_data(0, 0);
            recompute_ball_path = 1;
            if (bunt.result == BUNT_NONE)
                return false;
            finished = true;
        }
    }

    if (!finished) {
        // 7. The ball is in play.
        if (bunt_test(250 - b, 5000, 100)) {
            ball_type = 3;
            if (offence_intent == OFFENCE_SQUEEZE_BUNT && outs < 2 && runner[2]) {
                // The runner from third is doubled off.
                const int fielder = rand_coin_flip() ? POSITION_PITCHER : POSITION_CATCHER;
                const int receiver = POSITION_THIRD_BASE;
                fielder_position = fielder;
                second_fielder = receiver;
                ball_location = fielder == POSITION_PITCHER ? 2 : 6;
                get_location_data(0, 0);
                narrate_play(NARRATE_BUNT, 5, WHAT_IN_PLAY, 1);
                record_out();
                credit_putout(receiver);
                credit_assist(fielder);
                credit_putout(fielder);
                add_double_play_text(fielder, receiver, 0);
                credit_double_play(fielder);
                credit_double_play(receiver);
                count_double_play(*this);
                runner[2] = nullptr;
            } else {
                int fielder;
                const bool corners_in = infield_positioning >= 2 && infield_positioning <= 4;
                if (rand_1_to_n(10) == 1 && corners_in)
                    fielder = POSITION_THIRD_BASE;
                else if (rand_1_to_n(10) == 1 && fielder_playing_in(POSITION_FIRST_BASE))
                    fielder = POSITION_FIRST_BASE;
                else
                    fielder = rand_coin_flip() ? POSITION_PITCHER : POSITION_CATCHER;
                fielder_position = fielder;
                switch (fielder) {
                case POSITION_PITCHER:
                    ball_location = 2;
                    break;
                case POSITION_FIRST_BASE:
                    ball_location = 20;
                    break;
                case POSITION_THIRD_BASE:
                    ball_location = 36;
                    break;
                default:
                    ball_location = 6;
                    break;
                }
                get_location_data(0, 0);
                narrate_play(NARRATE_BUNT, 5, WHAT_IN_PLAY, 0);
                credit_putout(fielder);
            }
            record_zone_play(2);
            record_out();
            bunt.result = BUNT_POP_UP;
        } else {
            decide_bunt_ball();
            set_infield_sector();
            ball_hardness = 0;
            if (offence_intent == OFFENCE_SAFETY_SQUEEZE && runner[2])
                runner_going[2] = 1;

            int fielder = fielder_position;
            const bool lead_runner_situation =
                count_runners_on_base() > 0 && outs != 2 && !(bunt.start_bases[2] && !bunt.start_bases[0]);
            enum { PLAY_SQUEEZE, PLAY_AT_FIRST, PLAY_LEAD_RUNNER, PLAY_SACRIFICE, PLAY_FOR_HIT } play;
            if (runner_going[2] && runner[2])
                play = PLAY_SQUEEZE;
            else if (lead_runner_situation)
                play = PLAY_LEAD_RUNNER;
            else
                play = PLAY_FOR_HIT;

            if (play == PLAY_SQUEEZE) {
                // 7a. A ball to the catcher is the pitcher's.
                if (fielder == POSITION_CATCHER)
                    fielder = POSITION_PITCHER;
                fielder_position = fielder;
                const bool corner = fielder == POSITION_FIRST_BASE || fielder == POSITION_THIRD_BASE;
                int32_t s = speed_of(runner[2]) + 100 + b;
                if (outs == 2) {
                    play = PLAY_AT_FIRST;
                } else if (runner_stealing[2] && fielder != POSITION_PITCHER) {
                    if (!fielder_playing_in(fielder))
                        play = PLAY_AT_FIRST;
                    else
                        s += corner ? 300 : 500;
                } else if (fielder == POSITION_PITCHER) {
                    s += runner_stealing[2] ? 200 : -100;
                } else {
                    const bool drawn_in = fielder_playing_in(fielder);
                    if (!drawn_in && rand_coin_flip()) {
                        play = PLAY_AT_FIRST;
                    } else {
                        if (!corner)
                            s += 300;
                        if (!drawn_in)
                            s += 200;
                    }
                }
                if (play == PLAY_SQUEEZE) {
                    const int receiver = POSITION_CATCHER;
                    second_fielder = receiver;
                    bunt.result = BUNT_GROUND;
                    if (bunt_test(s, 1000, setting(GAME_BUNTING_SUCCESS))) {
                        narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 2);
                        bunt.sacrifice = true;
                        move_runner(2, 1, false);
                        move_runner(1, 1, false);
                        move_runner(0, 1, false);
                        runner[0] = batter;
                        update_responsible_runners(1);
                    } else {
                        narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 3);
                        credit_assist(fielder);
                        credit_putout(receiver);
                        record_out();
                        runner[2] = nullptr;
                        move_runner(1, 1, false);
                        move_runner(0, 1, false);
                        runner[0] = batter;
                    }
                }
            }

            if (play == PLAY_AT_FIRST) {
                // 7b. The squeeze played at first.
                const int receiver = receiver_at_first(*this, fielder);
                second_fielder = receiver;
                double v = 2 * bh + 150;
                if (get_player_at_position(fielder))
                    v += round_to_int(v * (100 - fielder_rating(*this, fielder)) / 100.0 / 5.0);
                int32_t value = round_to_int(v * (batter_bats_left ? 1.2 : 0.8));
                if (fielder == POSITION_PITCHER || fielder_playing_in(fielder))
                    value /= 2;
                if (bunt_test(value, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
                    narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 0);
                    bunt.result = BUNT_SINGLE;
                    move_runner(2, 1, false);
                    record_zone_play(0);
                    bunt_single(*this);
                } else {
                    narrate_play(NARRATE_BUNT, 4, WHAT_IN_PLAY, 1);
                    bunt.result = BUNT_GROUND;
                    bunt.sacrifice = outs < 2;
                    record_zone_play(1);
                    credit_assist(fielder);
                    credit_putout(receiver);
                    record_out();
                    if (outs < 3) {
                        move_runner(2, 1, false);
                        move_runner(1, 1, false);
                        move_runner(0, 1, false);
                    }
                    if (bunt.sacrifice)
                        update_responsible_runners(1);
                }
            }

            if (play == PLAY_LEAD_RUNNER) {
                // 7c. The fielder may go for the lead runner.
                const int lead = runner[1] ? 1 : 0;
                const int target = lead == 1 ? 3 : 2;
                const int32_t lead_speed = speed_of(runner[lead]);
                int32_t t = 400 - b - lead_speed;
                if (in_front_fielder(fielder) || fielder_playing_in(fielder))
                    t *= 2;
                if (fielder == POSITION_SECOND_BASE || fielder == POSITION_SHORTSTOP || lead_speed > 150)
                    t = 0;
                const double modifier = league ? league->mod_sac_bunt : 1.0;
                const int32_t p =
                    round_to_int((200 - setting(GAME_BUNTING_SUCCESS)) / std::max(modifier > 0.0 ? modifier : 0.5, 0.5));
                if (!bunt_test(t, 2000, p)) {
                    play = PLAY_SACRIFICE;
                } else {
                    const int receiver = target == 3 && fielder != POSITION_THIRD_BASE ? POSITION_THIRD_BASE
                                                                                         : POSITION_SHORTSTOP;
                    second_fielder = receiver;
                    const int32_t rating = fielder_rating(*this, fielder);
                    bunt.result = BUNT_GROUND;
                    if (check_throwing_error(fielder, target - 1, true)) {
                        bunt.error = true;
                    } else if (bunt_test(200 - rating, 1000, 100)) {
                        // Everybody safe.
                        narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 0);
                        bunt.sacrifice = true;
                        record_zone_play(0);
                        move_runner(lead, 1, true);
                        move_runner(0, 1, false);
                        runner[0] = batter;
                        update_responsible_runners(1);
                    } else if (outs < 2 && (target == 2 || runner[0]) && in_front_fielder(fielder)
                               && batter_speed < 100 && rand_1_to_n(200) <= 100 - batter_speed) {
                        narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 2);
                        record_out();
                        record_out();
                        record_zone_play(2);
                        credit_assist(fielder);
                        credit_putout(receiver);
                        credit_assist(receiver);
                        credit_putout(POSITION_FIRST_BASE);
                        credit_double_play(fielder);
                        credit_double_play(receiver);
                        if (fielder != POSITION_FIRST_BASE)
                            credit_double_play(POSITION_FIRST_BASE);
                        add_double_play_text(fielder, receiver, POSITION_FIRST_BASE);
                        count_double_play(*this);
                        bunt.double_play = true;
                        runner[lead] = nullptr;
                        move_runner(0, 1, false);
                    } else {
                        narrate_play(NARRATE_BUNT, target, WHAT_IN_PLAY, 1);
                        record_zone_play(2);
                        record_out();
                        credit_assist(fielder);
                        credit_putout(receiver);
                        runner[lead] = nullptr;
                        move_runner(0, 1, false);
                        runner[0] = batter;
                    }
                }
            }

            if (play == PLAY_SACRIFICE) {
                // 7d.
                const int32_t rating = fielder_rating(*this, fielder);
                int32_t v = (bh + 2 * (150 - rating)) / 2;
                if (in_front_fielder(fielder) || fielder_playing_in(fielder))
                    v /= 2;
                else if (batter_speed >= 100)
                    v += 100;
                int receiver = receiver_at_first(*this, fielder);
                if (ball_location == LOCATION_FIRST_BASE_BAG && fielder == POSITION_FIRST_BASE)
                    receiver = POSITION_FIRST_BASE;
                second_fielder = receiver;
                if (batter_speed < 50 && rand_1_to_n(20) != 1)
                    v = 0;
                if (fielder != receiver && check_throwing_error(fielder, 0, true)) {
                    bunt.result = BUNT_GROUND;
                    bunt.error = true;
                } else if (bunt_test(v, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
                    narrate_play(NARRATE_BUNT, 1, WHAT_IN_PLAY, 0);
                    record_zone_play(0);
                    move_runner(1, 1, false);
                    move_runner(0, 1, false);
                    bunt.result = BUNT_SINGLE;
                    bunt_single(*this);
                } else {
                    narrate_play(NARRATE_BUNT, 1, WHAT_IN_PLAY, 1);
                    move_runner(1, 1, false);
                    move_runner(0, 1, false);
                    record_zone_play(rand_1_to_n(10) == 1 ? 2 : 1);
                    bunt.result = BUNT_GROUND;
                    bunt.sacrifice = true;
                    if (fielder != receiver)
                        credit_assist(fielder);
                    credit_putout(receiver);
                    record_out();
                    update_responsible_runners(1);
                }
            }

            if (play == PLAY_FOR_HIT) {
                // 7e.
                const int receiver = receiver_at_first(*this, fielder);
                second_fielder = receiver;
                if (check_fielding_error(fielder)) {
                    bunt.result = BUNT_GROUND;
                    bunt.error = true;
                } else {
                    int32_t v = round_to_int((bh - 30) * 2.2) + 170;
                    if (v < 0)
                        v = 5;
                    if (in_front_fielder(fielder) || fielder_playing_in(fielder))
                        v = round_to_int(v * 0.7);
                    if (batter_speed >= 100)
                        v += (batter_speed - 100) / 5;
                    if (get_player_at_position(fielder))
                        v += round_to_int((100 - fielder_rating(*this, fielder)) * v / 100.0 / 5.0);
                    if (bunt_test(v, 1000, setting(GAME_BUNT_FOR_HIT_SUCCESS))) {
                        narrate_play(NARRATE_BUNT, 0, WHAT_IN_PLAY, 0);
                        bunt.result = BUNT_SINGLE;
                        record_zone_play(0);
                        bunt_single(*this);
                    } else {
                        narrate_play(NARRATE_BUNT, 0, WHAT_IN_PLAY, 1);
                        move_runner(0, 1, false);
                        bunt.result = BUNT_GROUND;
                        record_zone_play(1);
                        credit_assist(fielder);
                        credit_putout(receiver);
                        record_out();
                    }
                }
            }
        }
        // 8.
        if (bunt.result == BUNT_GROUND || bunt.result == BUNT_POP_UP) {
            play_result = bunt.result;
            record_bunt_statistics(*this, bunt);
        }
    }

    // 9.
    if (bunt.result == BUNT_WALK) {
        play_walk(false, true);
    } else if (bunt.result == BUNT_STRIKEOUT) {
        play_strikeout(true);
        record_out();
        // A foul bunt on strike three is caught by nobody.
        if (pitch_class != PITCH_FOUL)
            credit_putout(POSITION_CATCHER);
    }

    // 10.
    play_result = bunt.result;
    if (bunt.result == BUNT_GROUND || bunt.result == BUNT_POP_UP)
        record_zone_chance(false);
    if (batter) {
        PLAYER_GAME_BLOCK& block = batter->game_block;
        for (int i = 0; i < scored_runner_count; ++i)
            if (scored_runners[i] != batter && block.runners_on_at_end > 0)
                block.runners_on_at_end--;
        block.left_on_base_total =
            static_cast<uint8_t>(std::min(255, block.left_on_base_total + block.runners_on_at_end));
        if (outs == 3) {
            const int side = batting_side & 1;
            left_on_base[side] = static_cast<int16_t>(left_on_base[side] + block.runners_on_at_end);
            inning_left_on_base = static_cast<int16_t>(inning_left_on_base + block.runners_on_at_end);
        }
    }
    int32_t* recent = recent_results[batting_side & 1];
    std::copy(recent + 1, recent + GAME_RECENT_RESULTS, recent);
    recent[GAME_RECENT_RESULTS - 1] = play_result;
    at_bat_over = 1;
    new_at_bat = 1;
    return true;
}
