// Moving runners forward. Every play moves a runner through move_runner so
// that the path ahead is cleared first and, once the home side has won in
// the last inning, nobody but the winning run comes home.

#include "model/game/game.h"
#include "model/season/scheduled_game.h"

namespace {

constexpr int32_t EVENT_RUNNER_ADVANCES = 1018;
constexpr int LATE_INNING = 9;

}  // namespace

void GAME::move_runner(int from_base, int bases, bool quiet)
{
    if (outs >= 3 || from_base < 0 || from_base > 2 || bases < 1 || bases > 3)
        return;
    if (!quiet && scheduled_game && scheduled_game->innings >= LATE_INNING && batting_side == 1
        && scheduled_game->runs[0] - scheduled_game->runs[1] - scored_runner_count < 0)
        return;
    PLAYER* moving = runner[from_base];
    if (!moving)
        return;

    // The runners ahead are moved narrated whatever this call's flag, so
    // each of them tests the walk-off again.
    int target = from_base + bases;  // 3 = home
    switch (from_base) {
    case 0:
        if (bases == 1) {
            move_runner(1, 1, false);
        } else {
            move_runner(2, 1, false);
            move_runner(1, 2, false);
        }
        break;
    case 1:
        if (bases > 2)
            return;
        move_runner(2, 1, false);
        break;
    default:
        target = 3;
        break;
    }
    // A runner ahead who stayed (the game was already won) blocks the path:
    // this one stays too rather than share a base with him.
    for (int base = from_base + 1; base < 3 && base <= target; base++) {
        if (runner[base])
            return;
    }
    if (!quiet)
        narrate_play(EVENT_RUNNER_ADVANCES, from_base == 2 ? 0 : bases, from_base);
    runner[from_base] = nullptr;
    if (target >= 3)
        add_scored_runner(moving);
    else
        runner[target] = moving;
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
