// Looking games of the world's schedule up by id and by team and day.

#include "model/season/scheduled_game.h"
#include "model/world/world.h"

// Answers questions about the world's schedule array, where the game with id N sits in slot N - 1,
// so a lookup by id goes straight to its slot while both counts walk the whole array. Empty slots
// and games flagged deleted are treated as absent throughout.
SCHEDULED_GAME* WORLD::get_scheduled_game(int32_t game_id) const
{
    if (game_id < 1 || game_id > scheduled_games.count)
        return nullptr;
    SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(scheduled_games.data[game_id - 1]);
    return game && !game->deleted ? game : nullptr;
}

int32_t WORLD::count_team_games(int32_t team_id, int32_t game_type, int32_t where) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.data[i]);
        // A game_type of -1 accepts every type.
        if (!game || game->deleted || (game_type != -1 && game->game_type != game_type))
            continue;
        const bool home = game->home_team == team_id;
        const bool away = game->away_team == team_id;
        // With where at 1 only home games count, with 2 only away games, and with other values
        // both.
        if ((where != 2 && home) || (where != 1 && away))
            ++count;
    }
    return count;
}

int32_t WORLD::count_team_games_on_date(int32_t team_id, const CALENDAR_DATE& date) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(scheduled_games.data[i]);
        // Unlike count_team_games, this one also requires that the game has been played.
        if (game && !game->deleted && game->played && (game->home_team == team_id || game->away_team == team_id)
            && game->day == date.day && game->month == date.month && game->year == date.year)
            ++count;
    }
    return count;
}
