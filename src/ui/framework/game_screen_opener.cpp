#include "ui/framework/game_screen_opener.h"

#include "model/database/database.h"
#include "model/game/replays.h"
#include "model/game/sim_a_game.h"
#include "model/world/world.h"

namespace {
GAME_SCREEN_OPENER game_screen_opener = nullptr;
}

void register_game_screen_opener(GAME_SCREEN_OPENER opener) { game_screen_opener = opener; }

GAME_SCREEN_OPENER registered_game_screen_opener() { return game_screen_opener; }

bool open_game_screen(GAME* game, int32_t mode)
{
    // Marked before the screen is built, so that the pages it brings up
    // already count the game as running.
    hold_screen_game(game);
    WORLD* world = current_database ? current_database->world : nullptr;
    if (game_screen_opener && game_screen_opener(game, mode))
        return true;
    if (!game_screen_opener)
        release_screen_game(game);
    // A failed opener freed the game: the mark is only compared, never read.
    if (world)
        world->let_go_screen_game(game);
    return false;
}

namespace {
REPLAY_SCREEN_OPENER replay_screen_opener = nullptr;
}

void register_replay_screen_opener(REPLAY_SCREEN_OPENER opener) { replay_screen_opener = opener; }

bool open_replay_screen(GAME_REPLAY* replay)
{
    if (replay_screen_opener)
        return replay_screen_opener(replay);
    delete replay;
    return false;
}
