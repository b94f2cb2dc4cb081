/*
 * Takes a league's schedule back to an earlier moment. The constructor notes which slots held a
 * live game and stores a serialized copy of each live game of the league; restore marks the games
 * that were not live then as deleted and rebuilds the saved ones that changed. Unchanged games
 * keep their object.
 */
#include "model/world/saved_schedule.h"

#include <cstring>

#include "model/season/scheduled_game.h"
#include "model/world/world.h"

namespace {

SCHEDULED_GAME* game_at(const WORLD& world, int32_t index)
{
    return static_cast<SCHEDULED_GAME*>(world.scheduled_games.get(index));
}

bool same_bytes(const MEMORY_DEVICE& a, const MEMORY_DEVICE& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
}

}  // namespace

SAVED_SCHEDULE::SAVED_SCHEDULE(const WORLD& world, int32_t league_id)
{
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        SCHEDULED_GAME* game = game_at(world, i);
        bool live = game && !game->deleted;
        // Noted for every league, so restore also deletes other leagues' later additions.
        was_live.push_back(live);
        if (!live || game->league_id != league_id)
            continue;
        SAVED_GAME& saved = games.emplace_back();
        saved.slot = i;
        saved.original = game;
        game->put_to_data_device(&saved.copy);
    }
}

void SAVED_SCHEDULE::restore(WORLD& world)
{
    PTRARRAY& list = world.scheduled_games;
    for (int32_t i = 0; i < list.count; ++i) {
        SCHEDULED_GAME* game = game_at(world, i);
        if (game && (i >= static_cast<int32_t>(was_live.size()) || !was_live[static_cast<size_t>(i)]))
            game->deleted = 1;
    }
    for (SAVED_GAME& saved : games) {
        if (saved.slot >= list.count)
            continue;
        SCHEDULED_GAME* game = game_at(world, saved.slot);
        if (game == saved.original) {
            MEMORY_DEVICE now;
            uint8_t mark = game->deleted;
            // The copy was taken from a live game, so the mark must be 0 for the bytes to match.
            game->deleted = 0;
            if (game->put_to_data_device(&now) && same_bytes(now, saved.copy))
                continue;
            game->deleted = mark;
        }
        auto* copy = new SCHEDULED_GAME;
        saved.copy.seek(0, false);
        if (!copy->get_from_data_device(&saved.copy)) {
            delete copy;
            continue;
        }
        list.free_item(saved.slot);
        // The same slot is refilled, so the positions of the other games do not move.
        list.data[saved.slot] = copy;
    }
}
