// The least play resolution: the plate appearance's decided result comes on
// its first pitch, and runners move by force or by the hit's bases. The
// count tables, batted-ball model, fielding, baserunning and narration
// replace these parts as they come.

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

constexpr int LATE_INNING = 9;

}  // namespace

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
void GAME::update_responsible_runners(int) {}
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
    if (runner[0]) {
        if (runner[1]) {
            if (runner[2])
                add_scored_runner(runner[2]);
            runner[2] = runner[1];
        }
        runner[1] = runner[0];
    }
    runner[0] = batter;
}

void GAME::advance_all_runners(int bases)
{
    for (int base = 2; base >= 0; base--) {
        if (!runner[base])
            continue;
        if (base + bases >= 3)
            add_scored_runner(runner[base]);
        else
            runner[base + bases] = runner[base];
        runner[base] = nullptr;
    }
    if (bases >= 4)
        add_scored_runner(batter);
    else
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

void GAME::score_runners()
{
    if (scored_runner_count > 0 && scheduled_game) {
        const int inning = std::clamp<int>(scheduled_game->innings, 1, SCHEDULED_GAME_INNINGS) - 1;
        uint8_t& runs = scheduled_game->runs[batting_side];
        uint8_t& line = scheduled_game->line_score[batting_side][inning];
        runs = static_cast<uint8_t>(std::min(runs + scored_runner_count, 255));
        line = static_cast<uint8_t>(std::min(line + scored_runner_count, 255));
        inning_runs = static_cast<int16_t>(inning_runs + scored_runner_count);
        const int margin = scheduled_game->runs[1] - scheduled_game->runs[0];
        leading_side = static_cast<int16_t>(margin > 0 ? 1 : margin < 0 ? 0 : 2);
    }
    scored_runner_count = 0;
}

void GAME::check_game_over()
{
    if (scheduled_game && scheduled_game->innings >= LATE_INNING && game_would_end())
        game_over = 1;
    // The inning counter is a byte: a game still level when it runs out is
    // ended there rather than played forever.
    if (scheduled_game && scheduled_game->innings == 255 && outs >= 3 && batting_side == 1)
        game_over = 1;
}

PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    if (!team || !current_database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return current_database->get_player(team->game_lineup[spot].player_id);
}

void GAME::next_batter()
{
    order_index[batting_side] = static_cast<int16_t>((order_index[batting_side] + 1) % 9);
    batter = lineup_player(batting_side, order_index[batting_side]);
    new_at_bat = 1;
    at_bat_over = 0;
    balls = strikes = 0;
    leadoff_at_bat = 0;
    inning_batters++;
}

void GAME::switch_sides()
{
    if (batting_side == 1 && scheduled_game && scheduled_game->innings < 255)
        scheduled_game->innings++;
    outs = 0;
    inning_runs = 0;
    inning_batters = 1;
    runner[0] = runner[1] = runner[2] = nullptr;
    batting_side = static_cast<int16_t>(1 - batting_side);
    fielding_side = static_cast<int16_t>(1 - fielding_side);
    pitcher = side_pitcher[fielding_side];
    batter = lineup_player(batting_side, order_index[batting_side]);
    balls = strikes = 0;
    new_at_bat = 1;
    leadoff_at_bat = 1;
    half_inning_changed = 1;
    game_seconds += 150;
}
