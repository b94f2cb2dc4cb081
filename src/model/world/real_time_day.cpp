// Ending the real-time day before the day loop goes on.

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

// Far beyond any game; a game still going after this many pitches is broken.
constexpr int32_t MAX_PITCHES_TO_FINISH = 100000;

}  // namespace

void WORLD::finish_games_in_progress()
{
    // Each running game is played on to its end. One that cannot be (it has
    // no scheduled game or teams, or it does not end) is dropped, and its
    // scheduled game, no longer in progress, is simulated below with the
    // rest of the day.
    for (int32_t i = 0; i < games_in_progress.count; i++) {
        GAME* game = static_cast<GAME*>(games_in_progress.get(i));
        if (!game || !game->scheduled_game || !game->teams[0] || !game->teams[1] || game->scheduled_game->played)
            continue;
        for (int32_t pitch = 0; pitch < MAX_PITCHES_TO_FINISH && !game->game_over; pitch++)
            game->sim_one_pitch(0);
        if (game->game_over)
            game->finish_game();
    }
    games_in_progress.remove_all();
    for (int32_t i = 0; i < scheduled_games.count; i++) {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.get(i));
        if (game && game->in_progress && !game->played)
            game->in_progress = 0;
    }
    rts_running = 0;
    sim_todays_games(false);
    rts_watched_game = nullptr;
}
