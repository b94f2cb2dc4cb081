// The computer's team work before each game: the depth chart of one lineup
// kind for a 26-man roster whose hitters play several positions (the
// redistribution searches thousands of assignments), and the game roster
// with the day's starting pitcher; the ghost players a minor-league club
// whose parent league allows incomplete rosters gets for a game, on an empty
// game roster (player creation dominates; goal: 200 us) and on a full one
// (nobody is made).
#include <benchmark/benchmark.h>

#include "generated_organisations.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* team = nullptr;

    BENCH_WORLD()
    {
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("TeamAiBench.lg");
        database->world = new WORLD(database);
        current_database = database;
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        database->world->leagues.add(league);
        team = new TEAM("Springfield", "SPR", "Owls");
        database->teams.add(team);
        team->team_id = 1;
        team->league_id = 1;
        team->standing.g = 150;
        team->standing.pos = 1;
        team->standing.magic_number = 9;
        for (int i = 0; i < 26; ++i) {
            auto* p = new PLAYER;
            database->players.add(p);
            p->id = database->players.count;
            team->rosters.set(ROSTER_ALL, i, p->id);
            team->rosters.set(ROSTER_ACTIVE, i, p->id);
            if (i < 13) {
                p->position = 1;
                p->internal_pitching_ratings_misc.stamina = 100;
                p->fatigue_pitches[i % 6] = uint16_t(20 + 10 * i);
                if (i < 5)
                    team->pitching_slots[i] = p->id;
                continue;
            }
            const int h = i - 13;
            p->position = uint8_t(2 + h % 8);
            for (int pos = 2; pos <= 10; ++pos)
                p->values.position_values[pos - 1] = int16_t(30 + (h * 7 + pos * 13) % 60);
            const int16_t value = int16_t(120 - 3 * h);
            p->values.overall_value = p->values.overall_value_vsl = p->values.overall_value_vsr = value;
            p->values.offensive_value = p->values.offensive_value_vsl = p->values.offensive_value_vsr = value;
            p->values.running_value = int16_t(80 + 5 * h);
        }
        team->rotation_size = 5;
        team->rotation_mode = 0;
        team->build_active_list(true);
    }
    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
};

void BM_auto_set_lineups(benchmark::State& state)
{
    BENCH_WORLD world;
    const int32_t kind = int32_t(state.range(0));
    for (auto _ : state) {
        world.team->auto_set_lineups(kind, false);
        benchmark::DoNotOptimize(world.team->depth_charts[kind][2].starter);
    }
}
BENCHMARK(BM_auto_set_lineups)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_game_roster_and_starter(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state) {
        world.team->build_game_roster();
        world.team->pick_starting_pitcher(-1);
        benchmark::DoNotOptimize(world.team->next_starter_slot);
    }
}
BENCHMARK(BM_game_roster_and_starter)->Unit(benchmark::kMicrosecond);

// A top league that allows ghost players and its minor league (25 places
// with the designated hitter), one organisation with an affiliate there.
struct GHOST_WORLD {
    DATABASE* database = nullptr;
    TEAM* club = nullptr;

    GHOST_WORLD()
    {
        database = make_benchmark_database("GhostBench.lg");
        for (int level = 1; level <= 2; ++level) {
            LEAGUE* league = add_benchmark_league(database, level);
            league->allow_ghost_players = level == 1 ? 1 : 0;
            league->rotation_size = 5;
            league->relievers_dh = 7;
            league->position_players_dh = 13;
            static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->designated_hitter = 1;
        }
        add_benchmark_names(database, 4911);
        auto* parent = new TEAM("Springfield", "SPR", "Owls");
        database->teams.add(parent);
        parent->team_id = 1;
        parent->league_id = 1;
        club = new TEAM("Shelbyville", "SHE", "Owlets");
        database->teams.add(club);
        club->team_id = 2;
        club->league_id = 2;
        club->parent_team_id = 1;
        club->level = 2;
        parent->add_affiliate(club->team_id, false);
        club->rotation_size = 5;
    }
    ~GHOST_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
};

void BM_add_ghost_players_empty_roster(benchmark::State& state)
{
    GHOST_WORLD world;
    int64_t made = 0;
    for (auto _ : state) {
        world.club->add_ghost_players();
        made += world.club->game_roster_list.count;
        state.PauseTiming();
        world.club->remove_ghost_players();
        state.ResumeTiming();
    }
    if (made != 25 * state.iterations())
        state.SkipWithError("the empty roster did not get its 25 ghosts");
    state.counters["ghosts"] = benchmark::Counter(double(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_add_ghost_players_empty_roster)->Unit(benchmark::kMicrosecond);

void BM_add_ghost_players_full_roster(benchmark::State& state)
{
    GHOST_WORLD world;
    // The ghosts made become real players until the roster counts full: a
    // starter made who does not grade as one takes no starter's place.
    int32_t players = -1;
    for (int round = 0; round < 20 && players != world.database->players.count; ++round) {
        players = world.database->players.count;
        world.club->add_ghost_players();
        for (int32_t i = 0; i < world.club->game_roster_list.count; ++i)
            static_cast<PLAYER*>(world.club->game_roster_list.get(i))->is_ghost_player = 0;
    }
    for (auto _ : state) {
        world.club->add_ghost_players();
        benchmark::DoNotOptimize(world.club->game_roster_list.count);
    }
    if (world.database->players.count != players)
        state.SkipWithError("a full roster made ghosts");
}
BENCHMARK(BM_add_ghost_players_full_roster)->Unit(benchmark::kMicrosecond);

}  // namespace
