// Team schedule questions over the world's list of scheduled games.

#include "model/world/team_schedule.h"

#include "model/database/database.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

namespace {

// Counted back from yesterday: with today 10 June the search covers 9 June down to 31 May.
constexpr int32_t LAST_OPPONENT_DAYS = 10;
// Counted from tomorrow: with today 10 June the scan covers 11 to 21 June.
constexpr int32_t SERIES_SCAN_DAYS = 11;

// Gives null for an empty slot as well as for a deleted game, so callers need a single test.
const SCHEDULED_GAME* live_game_at(const WORLD& world, int32_t index)
{
    const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(index));
    return game && !game->deleted ? game : nullptr;
}

bool involves(const SCHEDULED_GAME& game, int32_t team_id)
{
    return game.home_team == team_id || game.away_team == team_id;
}

// A broken game date is on no day, and nothing is on an unset day.
bool is_on(const SCHEDULED_GAME& game, const CALENDAR_DATE& date)
{
    // Both dates must be set, or two blank dates would match on their zeros. The hour plays no
    // part.
    return date.is_set() && game.get_date().is_set() && game.day == date.day && game.month == date.month &&
           game.year == date.year;
}

}  // namespace

void get_league_first_game_date(CALENDAR_DATE* date, const WORLD& world, int32_t league_id)
{
    if (!date)
        return;
    *date = CALENDAR_DATE();
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = live_game_at(world, i);
        if (!game || game->league_id != league_id)
            continue;
        const CALENDAR_DATE game_date = game->get_date();
        if (!game_date.is_set())
            continue;
        // The output doubles as the running minimum, which is why it is cleared first: 12 April,
        // then 5 April, then 9 April leaves 5 April.
        if (!date->is_set() || date->is_later_than(game_date))
            *date = game_date;
    }
}

int32_t get_opponent_on_date(const WORLD& world, const CALENDAR_DATE& date, int32_t team_id, uint8_t* home)
{
    // Cleared before the search, so the away and no-game returns need not touch it. Callers who
    // don't care about the side may pass null.
    if (home)
        *home = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = live_game_at(world, i);
        if (!game || !involves(*game, team_id) || !is_on(*game, date))
            continue;
        if (game->home_team == team_id) {
            if (home)
                *home = 1;
            return game->away_team;
        }
        return game->home_team;
    }
    return 0;
}

// Asks day by day backwards, so the first hit is the latest game. Each question rewrites home,
// which therefore belongs to the day of the opponent returned.
int32_t find_last_opponent(const WORLD& world, int32_t team_id, uint8_t* home)
{
    if (home)
        *home = 0;
    CALENDAR_DATE day = world.current_date;
    if (!day.is_set())
        return 0;
    for (int32_t i = 0; i < LAST_OPPONENT_DAYS; ++i) {
        // Stepping before asking keeps today's own games out of the answer.
        day.subtract_days(1);
        const int32_t opponent = get_opponent_on_date(world, day, team_id, home);
        if (opponent != 0)
            return opponent;
    }
    return 0;
}

int32_t count_games_played_on_date(const WORLD& world, const CALENDAR_DATE& date, int32_t team_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = live_game_at(world, i);
        if (game && game->played && involves(*game, team_id) && is_on(*game, date))
            ++count;
    }
    return count;
}

void find_next_series(int32_t team_id, WORLD& world, TEAM_SERIES* series)
{
    if (!series)
        return;
    // Kept from the last game because a series is told apart by its side as well as its opponent.
    uint8_t was_home = 0;
    const int32_t last_opponent = find_last_opponent(world, team_id, &was_home);
    *series = TEAM_SERIES();

    const TEAM* team = world.database ? world.database->get_team(team_id) : nullptr;
    if (!team || !world.current_date.is_set())
        return;
    const int32_t league_id = team->league_id;

    PTRARRAY games;
    world.get_games_on_date(&games, league_id, world.current_date);
    for (int32_t i = 0; i < games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
        if (!game || game->game_type == GAME_TYPE_SPRING_TRAINING || !involves(*game, team_id))
            continue;
        // After a game away at team 3, another game at 3 goes on with that series, while hosting 3
        // starts a new one.
        const bool continues_at_home = was_home && game->home_team == team_id && game->away_team == last_opponent;
        const bool continues_away = !was_home && game->away_team == team_id && game->home_team == last_opponent;
        // Without a last opponent the two tests would compare against team id 0, so they count
        // only when one was found.
        if (last_opponent != 0 && (continues_at_home || continues_away))
            continue;
        series->home_team_id = game->home_team;
        series->away_team_id = game->away_team;
        series->games = 1;
        break;
    }
    // Zero games means the loop above found no starting game, and the cleared series is returned.
    if (series->games == 0)
        return;

    CALENDAR_DATE day = world.current_date;
    for (int32_t d = 0; d < SERIES_SCAN_DAYS; ++d) {
        day.add_days(1);
        world.get_games_on_date(&games, league_id, day);
        for (int32_t i = 0; i < games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
            if (!game)
                continue;
            // Both teams must match in their own roles. When just one does, the rest of that day
            // is dropped, but the scan goes on with the next day. A game with the sides swapped
            // matches neither test and is passed over.
            if (game->home_team == series->home_team_id && game->away_team == series->away_team_id)
                ++series->games;
            else if (game->home_team == series->home_team_id || game->away_team == series->away_team_id)
                break;
        }
    }
}

uint16_t count_team_games(const WORLD& world, int32_t team_id, int32_t game_type, int32_t side)
{
    uint16_t count = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = live_game_at(world, i);
        if (!game || (game_type != -1 && game->game_type != game_type))
            continue;
        const bool at_home = game->home_team == team_id;
        const bool away = game->away_team == team_id;
        // One condition covers the three sides, so a game adds at most one; a side other than 1, 0
        // or -1 counts nothing.
        if ((side == 1 && at_home) || (side == 0 && away) || (side == -1 && (at_home || away)))
            ++count;
    }
    return count;
}
