#include "model/game/sim_a_game.h"

#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t MAX_RUNS = 9;
constexpr uint8_t REGULATION_INNINGS = 9;

// 0 to high, from one draw.
int32_t draw_runs(int32_t high)
{
    return duva_rand() * (high + 1) / (DUVA_RAND_MAX + 1);
}

void record_game(TEAM* team, const SCHEDULED_GAME* game, int32_t opponent_id, int32_t runs_for,
                 int32_t runs_against, bool at_home)
{
    if (!team)
        return;
    GAME_RESULT* result = new GAME_RESULT();
    result->day = game->day;
    result->month = game->month;
    result->opponent_id = opponent_id;
    result->runs_for = static_cast<uint8_t>(runs_for);
    result->runs_against = static_cast<uint8_t>(runs_against);
    result->at_home = at_home ? 1 : 0;
    if (!team->game_results.add(result))
        delete result;

    if (game->game_type != GAME_TYPE_REGULAR_SEASON)
        return;
    TEAM_STANDING& line = team->standing;
    line.g++;
    if (runs_for > runs_against) {
        line.w++;
        line.streak = line.streak > 0 ? static_cast<int16_t>(line.streak + 1) : int16_t(1);
    } else {
        line.l++;
        line.streak = line.streak < 0 ? static_cast<int16_t>(line.streak - 1) : int16_t(-1);
    }
}

// The association whose playoffs the game belongs to: while its league's
// association plays its playoffs, the game is one of theirs and counts only
// there, since the same two teams may have met in the league's own final
// before. Null when the game is the league's own.
ASSOCIATION* association_playing(DATABASE* database, const LEAGUE* league)
{
    ASSOCIATION* association = league->association_id > 0 ? database->get_association(league->association_id) : nullptr;
    return association && !association->deleted && association->playoffs_running ? association : nullptr;
}

void record_playoff_game(const SCHEDULED_GAME* game, int32_t winner_id)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(game->league_id) : nullptr;
    if (!league)
        return;
    ASSOCIATION* association = association_playing(database, league);
    PLAYOFF_SERIES* series = association ? association->find_playoff_series(game->home_team, game->away_team)
                                         : find_series_between(league->playoff_series, game->home_team, game->away_team);
    // A decided series takes no more games.
    if (!series || series->finished)
        return;
    series->played++;
    if (winner_id == series->team_id0)
        series->result0++;
    else if (winner_id == series->team_id1)
        series->result1++;
    // A league's series cancels only its own league's games: the same two
    // teams may meet in another league's schedule.
    if (association)
        series->check_decided();
    else
        league->check_series_decided(series);
}

}  // namespace

void sim_a_game(SCHEDULED_GAME* game)
{
    if (!game || game->played || game->deleted)
        return;
    // The away score skips the home score, so the two never tie.
    int32_t home_runs = draw_runs(MAX_RUNS);
    int32_t away_runs = draw_runs(MAX_RUNS - 1);
    if (away_runs >= home_runs)
        away_runs++;

    game->played = 1;
    game->in_progress = 0;
    game->innings = REGULATION_INNINGS;
    game->runs[0] = static_cast<uint8_t>(away_runs);
    game->runs[1] = static_cast<uint8_t>(home_runs);

    DATABASE* database = current_database;
    TEAM* home = database ? database->get_team(game->home_team) : nullptr;
    TEAM* away = database ? database->get_team(game->away_team) : nullptr;
    record_game(home, game, game->away_team, home_runs, away_runs, true);
    record_game(away, game, game->home_team, away_runs, home_runs, false);

    if (game->game_type == GAME_TYPE_PLAYOFF)
        record_playoff_game(game, home_runs > away_runs ? game->home_team : game->away_team);
}
