// The least play resolution: runners moved by force or by the hit's bases.
// The batted-ball model, fielding, baserunning and the result handlers
// replace these parts as they come.

#include <algorithm>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/play/runner_advancement.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

constexpr int LATE_INNING = 9;
constexpr int POSITION_FIRST_BASE = 3;

}  // namespace

bool GAME::try_balk_or_pickoff() { return false; }
bool GAME::update_weather() { return false; }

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

// Incomplete: the defence's say over a ball in play, the zone chances, the
// injuries of a play, the dropped foul fly, the runners going with the
// pitch and the wild pitch come with the fielding, injury and baserunning
// models; until then none of them happens.
bool GAME::apply_defense() { return false; }
bool GAME::check_injury_on_play(PLAYER*, int32_t) { return false; }
bool GAME::resolve_runners_going(bool) { return false; }
bool GAME::check_wild_pitch_or_passed_ball() { return false; }

// Incomplete: the defence playing in and the wind come with their models;
// until then neither changes a play.
bool GAME::fielder_playing_in(int) { return false; }
bool GAME::wind_blows_in() const { return false; }
bool GAME::wind_blows_out() const { return false; }

// Incomplete: the bunt plays come with their own model; here every bunt is
// a sacrifice: the batter is out at first and each runner moves up a base.
bool GAME::play_bunt()
{
    open_plate_appearance_record(RESULT_GROUND_OUT);
    if (runner[2])
        add_scored_runner(runner[2]);
    runner[2] = runner[1];
    runner[1] = runner[0];
    runner[0] = nullptr;
    record_out();
    credit_putout(POSITION_FIRST_BASE);
    play_result = RESULT_GROUND_OUT;
    record_play_statistics(PLAY_STAT_GROUND_OUT);
    at_bat_over = 1;
    return true;
}

// Incomplete: the result handlers of balls in play with fielding, errors,
// runners' decisions and narration come with the play resolution; these
// make the out or move the runners by the hit's bases, inside the
// handlers' frame.
PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    if (!team || !current_database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return current_database->get_player(team->game_lineup[spot].player_id);
}
