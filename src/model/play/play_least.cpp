// The least play resolution: the plate appearance's result drawn from the
// league's per-PA rates, decided on its first pitch, and runners moved by
// force or by the hit's bases. The count tables, batted-ball model,
// fielding, baserunning and narration replace these parts as they come.

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t CHANCE_SCALE = 100000;
constexpr int LATE_INNING = 9;

// Per-PA counts of a typical league, for a league without totals.
struct PA_COUNTS {
    double pa, k, bb, hp, hr, t, d, h;
};
constexpr PA_COUNTS DEFAULT_COUNTS = {6200, 1350, 530, 60, 180, 25, 280, 1400};

int32_t scaled(double count, double pa)
{
    return static_cast<int32_t>(count / pa * CHANCE_SCALE);
}

}  // namespace

// Incomplete: the batter's and pitcher's rates and the intents come with
// the plate-appearance model; this draws from the league's rates alone.
int32_t GAME::decide_pitch_result()
{
    PA_COUNTS counts = DEFAULT_COUNTS;
    if (league && league->league_totals_pa > 0 && league->league_totals_h >= 0) {
        counts = {static_cast<double>(league->league_totals_pa), static_cast<double>(league->league_totals_k),
                  static_cast<double>(league->league_totals_bb), static_cast<double>(league->league_totals_hp),
                  static_cast<double>(league->league_totals_hr), static_cast<double>(league->league_totals_t),
                  static_cast<double>(league->league_totals_d), static_cast<double>(league->league_totals_h)};
    }
    const int32_t singles = std::max(0.0, counts.h - counts.d - counts.t - counts.hr) > 0
                                ? scaled(counts.h - counts.d - counts.t - counts.hr, counts.pa)
                                : 0;
    const int32_t bands[] = {scaled(counts.k, counts.pa),  scaled(counts.bb, counts.pa), scaled(counts.hp, counts.pa),
                             scaled(counts.hr, counts.pa), scaled(counts.t, counts.pa),  scaled(counts.d, counts.pa),
                             singles};
    const int32_t results[] = {RESULT_STRIKEOUT, RESULT_WALK,   RESULT_HIT_BY_PITCH, RESULT_HOME_RUN,
                               RESULT_TRIPLE,    RESULT_DOUBLE, RESULT_SINGLE};
    int32_t draw = rand_1_to_n(CHANCE_SCALE);
    int32_t upper = 0;
    for (int i = 0; i < 7; i++) {
        upper += std::max(bands[i], 0);
        if (draw <= upper)
            return results[i];
    }
    return RESULT_IN_PLAY_OUT;
}

// Incomplete: the batted-ball model settles the kind of out by the ball.
void GAME::decide_batted_ball()
{
    if (play_result == RESULT_IN_PLAY_OUT)
        play_result = rand_coin_flip() ? RESULT_GROUND_OUT : RESULT_AIR_OUT;
    ball_type = play_result == RESULT_GROUND_OUT ? 0 : 2;
}

void GAME::choose_fielder() {}
void GAME::decide_ball_hardness() {}
void GAME::set_fielding_difficulty() {}
void GAME::choose_support_fielders() {}
bool GAME::try_balk_or_pickoff() { return false; }
bool GAME::update_weather() { return false; }
void GAME::get_location_data(int, int) {}

// Incomplete: the count tables draw pitch after pitch; here the deciding
// pitch comes at once.
void GAME::resolve_pitch_by_count()
{
    switch (play_result) {
    case RESULT_STRIKEOUT:
        pitch_class = PITCH_SWINGING_STRIKE;
        break;
    case RESULT_WALK:
        pitch_class = PITCH_BALL;
        break;
    default:
        pitch_class = PITCH_IN_PLAY;
        break;
    }
    current_pitch = PITCH{};
    current_pitch.pitch_class = pitch_class;
    current_pitch.strike_flag = pitch_class >= PITCH_SWINGING_STRIKE && pitch_class <= PITCH_FOUL ? 1 : 0;
    pitches_thrown++;
}

void GAME::count_pitch()
{
    if (pitch_class == PITCH_BALL)
        balls++;
    else if (pitch_class == PITCH_SWINGING_STRIKE || pitch_class == PITCH_CALLED_STRIKE
             || (pitch_class == PITCH_FOUL && strikes < 2))
        strikes++;
}

void GAME::add_scored_runner(PLAYER* player)
{
    if (scored_runner_count < GAME_MAX_SCORED_RUNNERS)
        scored_runners[scored_runner_count++] = player;
}

void GAME::advance_forced_runners()
{
    // Only the runners the batter forces move: the chain from first stops
    // at the first empty base.
    move_runner(0, 1, false);
    if (!runner[0])
        runner[0] = batter;
}

void GAME::advance_all_runners(int bases)
{
    if (bases >= 4) {
        // Every run of a home run counts, the game won or not.
        for (int base = 2; base >= 0; base--) {
            if (runner[base])
                add_scored_runner(runner[base]);
            runner[base] = nullptr;
        }
        add_scored_runner(batter);
        return;
    }
    for (int base = 2; base >= 0; base--)
        move_runner(base, std::min(bases, 3 - base), false);
    if (!runner[bases - 1])
        runner[bases - 1] = batter;
}

// Incomplete: the result handlers with fielding, errors, statistics and
// narration come with the play resolution.
bool GAME::process_play()
{
    switch (play_result) {
    case RESULT_STRIKEOUT:
    case RESULT_GROUND_OUT:
    case RESULT_AIR_OUT:
    case RESULT_IN_PLAY_OUT:
        outs++;
        break;
    case RESULT_WALK:
    case RESULT_HIT_BY_PITCH:
    case RESULT_CATCHER_INTERFERENCE:
        advance_forced_runners();
        break;
    case RESULT_SINGLE:
    case RESULT_DOUBLE:
    case RESULT_TRIPLE:
    case RESULT_HOME_RUN:
        advance_all_runners(play_result - RESULT_SINGLE + 1);
        if (scheduled_game && scheduled_game->hits[batting_side] < 255)
            scheduled_game->hits[batting_side]++;
        break;
    default:
        return false;
    }
    at_bat_over = 1;
    return true;
}

PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    if (!team || !current_database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return current_database->get_player(team->game_lineup[spot].player_id);
}
