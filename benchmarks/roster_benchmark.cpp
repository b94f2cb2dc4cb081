// The computer's roster management of 30 organisations, each a top club and
// six affiliates (Triple A down to an international club) with generated
// players (40 at the top, 30 a level): one day of every club's daily clocks
// and of the daily general managers, every club managed restricted and only
// when needed (goal: 5 ms a day), the days of the first month and of a
// season after the set-up (goal: 5 ms a day on average over the season), and
// one organisation's full set-up (goal: 2 ms). The allocations of a run are
// counted: they must not grow with the players.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "generated_organisations.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

constexpr int ORGANISATIONS = 30;
constexpr int AFFILIATES = 6;
constexpr int TOP_PLAYERS = 40;
constexpr int AFFILIATE_PLAYERS = 30;
constexpr unsigned WORLD_SEED = 4903;

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* tops[ORGANISATIONS] = {};

    BENCH_WORLD()
    {
        database = make_benchmark_database("RosterBench.lg");
        for (int level = 1; level <= 1 + AFFILIATES; ++level) {
            LEAGUE* league = add_benchmark_league(database, level);
            league->rotation_size = 5;
            league->relievers_non_dh = 7;
            league->relievers_dh = 7;
            league->position_players_non_dh = 13;
            league->position_players_dh = 13;
        }
        // Generated players: their values are what the game makes of their
        // ratings, as the lineups' own value refresh finds them. The set-up
        // puts the best at the top.
        add_benchmark_names(database, WORLD_SEED);
        for (int i = 0; i < 50; ++i)
            DATABASE::add_nick_name(database, ("Nick" + std::to_string(i)).c_str());
        add_generated_organisations(database, tops, ORGANISATIONS, AFFILIATES, TOP_PLAYERS, AFFILIATE_PLAYERS);
    }

    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
};

// Kept out of line so that an instruction count can name them
// (valgrind --tool=callgrind --toggle-collect='*run_day*').
__attribute__((noinline)) void run_day(BENCH_WORLD& world)
{
    // The daily league checks run every club's clocks first; affiliates
    // leave at once, their players counted through their top club.
    const PTRARRAY& teams = world.database->teams;
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.get(i))->update_player_roster_days();
    for (TEAM* top : world.tops)
        top->ai_manage_roster(1, true, false);
}

__attribute__((noinline)) void run_setup(TEAM* top)
{
    top->ai_manage_roster(0, false, false);
}

void BM_daily_general_managers(benchmark::State& state)
{
    BENCH_WORLD world;
    for (TEAM* top : world.tops)
        top->ai_manage_roster(0, false, false);
    int64_t allocated = 0;
    for (auto _ : state) {
        const int64_t before = allocations.load();
        run_day(world);
        allocated = allocations.load() - before;
    }
    state.counters["allocations_per_day"] = double(allocated);
    if (world.tops[0]->count_active_roster() != 25)
        state.SkipWithError("a club lost its active roster");
}
BENCHMARK(BM_daily_general_managers)->Unit(benchmark::kMillisecond);

// Days one after another from every organisation's set-up: in the first
// month the waivers the set-up starts run out and clubs make full roster runs
// on the same days, the heaviest stretch; over a season's 180 days the quiet
// days follow.
void BM_days_after_setup(benchmark::State& state)
{
    const int days = int(state.range(0));
    int64_t allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BENCH_WORLD world;
        for (TEAM* top : world.tops)
            top->ai_manage_roster(0, false, false);
        const int64_t before = allocations.load();
        state.ResumeTiming();
        for (int day = 0; day < days; ++day) {
            run_day(world);
            world.database->world->current_date.add_days(1);
        }
        state.PauseTiming();
        allocated = allocations.load() - before;
        if (world.tops[0]->count_active_roster() != 25)
            state.SkipWithError("a club lost its active roster");
        state.ResumeTiming();
    }
    state.counters["time_per_day"] =
        benchmark::Counter(double(state.iterations()) * days, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_day"] = double(allocated) / days;
}
BENCHMARK(BM_days_after_setup)->Arg(30)->Arg(180)->Unit(benchmark::kMillisecond);

void BM_organisation_setup(benchmark::State& state)
{
    BENCH_WORLD world;
    TEAM* top = world.tops[0];
    int64_t allocated = 0;
    for (auto _ : state) {
        const int64_t before = allocations.load();
        run_setup(top);
        allocated = allocations.load() - before;
    }
    state.counters["allocations_per_setup"] = double(allocated);
    if (top->count_active_roster() != 25)
        state.SkipWithError("the set-up left no full active roster");
}
BENCHMARK(BM_organisation_setup)->Unit(benchmark::kMillisecond);

}  // namespace
