/*
 * Runs one scheduled game, either straight through to its last out or handed to a caller that
 * steps it. The four functions that make games refuse a null, played or deleted game and a missing
 * current_database, build GAME_OPTIONS from the schedule entry and let that entry create the GAME.
 * Then a stored game is read back or setup_game is called; start_game comes only after setup_game
 * succeeds. A game that fails either way gets drop_ghost_players before it is deleted. The last
 * two functions tie a screen's game to the open world and settle who frees it.
 */
#include "model/game/sim_a_game.h"

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/profiler.h"

namespace {

// Collects plain facts about the game and leaves the choices to GAME_OPTIONS::fill. It uses
// current_database unchecked, so callers test that pointer first.
void fill_options(GAME_OPTIONS* options, const SCHEDULED_GAME* game, GAME_START start = START_IN_BACKGROUND)
{
    DATABASE* database = current_database;
    GAME_FACTS facts;
    facts.game_type = game->game_type;
    facts.league = database->get_league(game->league_id);
    const TEAM* home = database->get_team(game->home_team);
    if (home) {
        facts.home_sub_league_id = home->sub_league_id;
        facts.home_park_id = home->park_id;
    }
    facts.spring_ballpark_id = DATABASE::find_spring_ballpark();
    const TEAM* away = database->get_team(game->away_team);
    // Side 0 is the away club and side 1 the home club. An id that finds no club counts as not
    // human.
    facts.human_team[0] = away && away->human_team;
    facts.human_team[1] = home && home->human_team;
    options->fill(start, facts);
}

// The game must already be started or read back. finish_game comes after the loop, once game_over
// is set.
void play_to_end(GAME* game)
{
    while (!game->game_over)
        game->sim_one_pitch(0);
    game->finish_game();
}

}  // namespace

void sim_a_game(SCHEDULED_GAME* scheduled)
{
    if (!scheduled || scheduled->played || scheduled->deleted || !current_database)
        return;
    start_performance_timer("sim_a_game");
    GAME_OPTIONS* options = new GAME_OPTIONS();
    fill_options(options, scheduled);
    GAME* game = scheduled->create_game(options);
    if (game && scheduled->in_progress) {
        // A stored game goes on where it stopped, in the background even
        // when it was stored from the game screen: nobody is there to ask.
        // One that cannot be read back is played again from its start.
        if (game->load_game_in_progress()) {
            options->background_game = 1;
            game->auto_play = 1;
            play_to_end(game);
            delete game;
            delete options;
            stop_performance_timer("sim_a_game", 1.0);
            return;
        }
        // The retry needs a new GAME but reuses the same options, so only the game is freed here.
        scheduled->in_progress = 0;
        game->drop_ghost_players();
        delete game;
        game = scheduled->create_game(options);
    }
    if (game && game->setup_game()) {
        game->start_game();
        play_to_end(game);
    } else if (game) {
        game->drop_ghost_players();
    }
    // The game goes before the options because it refers to them through its options member.
    // Deleting a null game does nothing.
    delete game;
    delete options;
    stop_performance_timer("sim_a_game", 1.0);
}

// Unlike sim_a_game, this ignores in_progress, so a copy starts from its first pitch. The options
// can live on the stack because the game is freed before the function returns.
bool sim_a_game_copy(SCHEDULED_GAME* copy, int32_t stats_detail)
{
    if (!copy || copy->played || copy->deleted || !current_database)
        return false;
    GAME_OPTIONS options;
    fill_options(&options, copy, START_AS_COPY);
    GAME* game = copy->create_game(&options);
    if (!game)
        return false;
    game->no_reports = 1;
    if (stats_detail >= 0)
        game->stats_detail = stats_detail;
    const bool set_up = game->setup_game();
    if (set_up) {
        game->start_game();
        play_to_end(game);
    } else {
        game->drop_ghost_players();
    }
    delete game;
    return set_up;
}

// Takes the same path as sim_a_game but stops before the first pitch. The options are on the heap
// because they must outlive this call along with the game.
GAME* start_game_for_real_time_sim(SCHEDULED_GAME* scheduled)
{
    if (!scheduled || scheduled->played || scheduled->deleted || !current_database)
        return nullptr;
    GAME_OPTIONS* options = new GAME_OPTIONS();
    fill_options(options, scheduled);
    GAME* game = scheduled->create_game(options);
    if (game && scheduled->in_progress) {
        if (game->load_game_in_progress()) {
            options->background_game = 1;
            game->auto_play = 1;
            return game;
        }
        scheduled->in_progress = 0;
        game->drop_ghost_players();
        delete game;
        game = scheduled->create_game(options);
    }
    if (!game || !game->setup_game()) {
        if (game)
            game->drop_ghost_players();
        delete game;
        delete options;
        return nullptr;
    }
    game->start_game();
    return game;
}

GAME* start_game_for_human(SCHEDULED_GAME* scheduled)
{
    if (!scheduled || scheduled->played || scheduled->deleted || !current_database)
        return nullptr;
    GAME_OPTIONS* options = new GAME_OPTIONS();
    fill_options(options, scheduled, START_ON_GAME_SCREEN);
    GAME* game = scheduled->create_game(options);
    if (game && scheduled->in_progress) {
        if (game->load_game_in_progress()) {
            game->init_crowd_mood();
            return game;
        }
        // The user asked for the stored game; he gets no fresh one in its
        // place now, but the next attempt builds one.
        scheduled->in_progress = 0;
        // The mark is already cleared, so a second call skips this branch and goes to setup_game.
        game->drop_ghost_players();
        delete game;
        delete options;
        return nullptr;
    }
    if (!game || !game->setup_game()) {
        if (game)
            game->drop_ghost_players();
        delete game;
        delete options;
        return nullptr;
    }
    return game;
}

namespace {

// The open database's world, as the rest of the screen's game handling
// takes it: a page that outlives its database reads nothing through the
// game's own pointer.
WORLD* open_world()
{
    return current_database ? current_database->world : nullptr;
}

}  // namespace

void hold_screen_game(GAME* game)
{
    if (WORLD* world = game ? open_world() : nullptr)
        world->hold_screen_game(game);
}

void release_screen_game(GAME* game)
{
    if (!game)
        return;
    WORLD* world = open_world();
    // Letting go comes before the search, so the screen's mark goes even when the world keeps the
    // game.
    if (world)
        world->let_go_screen_game(game);
    for (int32_t i = 0; world && i < world->games_in_progress.count; ++i)
        if (world->games_in_progress.get(i) == game)
            return;
    // The pointer is read first because the game that holds it is about to be deleted.
    GAME_OPTIONS* options = game->options;
    delete game;
    delete options;
}
