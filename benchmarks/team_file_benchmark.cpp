// An online league's team file round trip: the export and the import of a
// human-run organisation of a top team and 5 affiliates with 200 players,
// 30 staff members and a manager (goal: 10 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

constexpr int AFFILIATES = 5;
constexpr int PLAYERS = 200;
// One for each staff field filled below; with the top team and its 5 affiliates that makes 6 x 5 =
// 30 coaches.
constexpr int STAFF_PER_TEAM = 5;

// Each benchmark function builds its own world before its loop, so the set-up is not timed and no
// run sees what another one imported.
struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* top = nullptr;
    std::filesystem::path root;

    BENCH_WORLD()
    {
        // The process id keeps two runs at the same time out of each other's folder, which the
        // destructor deletes with everything in it.
        root = std::filesystem::temp_directory_path() / ("team_file_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(root);
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("TeamFileBench.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2031, 1);
        database->league_folder = new FOLDER();
        database->league_folder->set_path_if_exists(root.c_str());
        current_database = database;

        TEAM* teams[AFFILIATES + 1] = {};
        for (int t = 0; t <= AFFILIATES; ++t) {
            auto* league = new LEAGUE;
            league->league_id = t + 1;
            database->world->leagues.add(league);
            TEAM* team = new TEAM("Springfield", "SPR", "Owls");
            database->teams.add(team);
            // The count is read after the add, so ids start at 1. Team, league and level numbers
            // therefore agree: the entry at t has t + 1 for all three.
            team->team_id = database->teams.count;
            team->league_id = league->league_id;
            team->level = t + 1;
            teams[t] = team;
        }
        top = teams[0];
        for (int t = 1; t <= AFFILIATES; ++t) {
            teams[t]->parent_team_id = top->team_id;
            top->affiliates[t - 1] = teams[t]->team_id;
        }
        for (int i = 0; i < PLAYERS; ++i) {
            auto* player = new PLAYER;
            database->players.add(player);
            player->id = database->players.count;
            player->position = uint8_t(1 + i % 9);
            // The first 40 players go to the top team, the other 160 in turn to the affiliates, 32
            // each: player 40 joins teams[1], player 44 teams[5] and player 45 teams[1] again.
            TEAM* team = teams[i < 40 ? 0 : 1 + (i - 40) % AFFILIATES];
            team->sign_player(player);
        }
        for (TEAM* team : teams) {
            // Pointers to the team's own id fields, so one loop can create a coach and store its
            // id in the right post.
            int32_t* slots[STAFF_PER_TEAM] = {&team->manager, &team->head_scout, &team->pitching_coach,
                                              &team->hitting_coach, &team->bench_coach};
            for (int32_t* slot : slots) {
                auto* coach = new COACH;
                database->set_coach(coach);
                // The last argument is the top team's id for affiliates as well, which places all
                // the staff in one organisation.
                coach->set_team(team->team_id, team->league_id, top->team_id);
                *slot = coach->id;
            }
        }
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        top->human_id = manager->id;
        top->human_team = 1;
    }
    ~BENCH_WORLD()
    {
        // The global pointer is cleared before the database goes, so it never points at a deleted
        // one.
        current_database = nullptr;
        delete database;
        std::filesystem::remove_all(root);
    }
};

void BM_team_file_round_trip(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state) {
        // The export returns true on success, the import 0. The import is not tried after a failed
        // export, so a stale file cannot pass for a round trip.
        if (!export_team_file(world.top) || import_team_file(world.top) != 0) {
            state.SkipWithError("round trip failed");
            break;
        }
    }
}
BENCHMARK(BM_team_file_round_trip)->Unit(benchmark::kMillisecond);

// The two halves apart: the export's time is mostly the wait for the disk
// (the file and its folder are synced before the file counts as written).
void BM_team_file_export(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state) {
        if (!export_team_file(world.top)) {
            state.SkipWithError("export failed");
            break;
        }
    }
}
BENCHMARK(BM_team_file_export)->Unit(benchmark::kMillisecond);

// The file is written once, outside the timed loop, and each iteration reads that same file back
// into the organisation it came from.
void BM_team_file_import(benchmark::State& state)
{
    BENCH_WORLD world;
    if (!export_team_file(world.top)) {
        state.SkipWithError("export failed");
        return;
    }
    for (auto _ : state) {
        if (import_team_file(world.top) != 0) {
            state.SkipWithError("import failed");
            break;
        }
    }
}
BENCHMARK(BM_team_file_import)->Unit(benchmark::kMillisecond);

}  // namespace
