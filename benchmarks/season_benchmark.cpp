// A season of days through the day loop, with games drawn at random: the
// figure tells what the loop itself costs around the games.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"

namespace {

std::string bench_root()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && tmp[0] ? tmp : "/tmp") + "/duva_season_bench_" + std::to_string(getpid());
}

// Two leagues of 16 teams (16 games a day in season), 162 games from April.
void season_of_days(benchmark::State& state, bool with_games)
{
    int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new SEASON_TEST_WORLD(bench_root(), 2013);
        for (int i = 0; i < 2; ++i) {
            LEAGUE* league = game->add_league(16, true);
            CALENDAR_DATE first;
            first.set_date(4, 2013, 1);
            if (with_games)
                game->schedule_season(league, first, 162);
        }
        games += game->world->scheduled_games.count;
        state.ResumeTiming();
        for (int day = 0; day < 365; ++day)
            advance_world(game->world, false);
        state.PauseTiming();
        delete game;
        state.ResumeTiming();
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
}

void BM_SeasonOfDays(benchmark::State& state) { season_of_days(state, true); }
void BM_SeasonOfDaysWithoutGames(benchmark::State& state) { season_of_days(state, false); }

}  // namespace

BENCHMARK(BM_SeasonOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDaysWithoutGames)->Unit(benchmark::kMillisecond);
