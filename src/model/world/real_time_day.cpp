// Ending the real-time day before the day loop goes on.

#include "model/season/scheduled_game.h"
#include "model/world/world.h"

void WORLD::finish_games_in_progress()
{
    // A running game cannot be played on pitch by pitch yet: it is dropped,
    // and its scheduled game, no longer in progress, is simulated below with
    // the rest of the day.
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
