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

// Incomplete: the manager's pitching change comes with his model; until
// then the pitcher stays in.
void GAME::replace_pitcher(int) {}

PLAYER* GAME::lineup_player(int side, int spot) const
{
    const TEAM* team = teams[side];
    if (!team || !current_database || spot < 0 || spot >= TEAM_LINEUP_SPOTS)
        return nullptr;
    return current_database->get_player(team->game_lineup[spot].player_id);
}
