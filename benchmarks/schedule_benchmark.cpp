// A 162-game regular season for two sub-leagues of fifteen teams, generated
// into an empty world with every balancing pass. Goal: at most 100 ms.
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_generator2.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"

namespace {

constexpr int SUB_LEAGUES = 2;
constexpr int TEAMS_PER_SUB_LEAGUE = 15;

// The league is built once, outside the timing. Each iteration times both the construction of the
// generator and its run.
void BM_GenerateSeason(benchmark::State& state)
{
    DATABASE database("Schedule.lg");
    database.world = new WORLD(&database);
    DATABASE* saved = current_database;
    // The global points at a local object from here on, so the saved pointer must be put back
    // before this function returns and the database is destroyed.
    current_database = &database;
    WORLD* world = database.world;
    world->current_date.set_date(1, 2014, 1);
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->name.set("Bench League");
    league->allstar_game = 1;
    world->leagues.add(league);
    for (int s = 0; s < SUB_LEAGUES; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        for (int t = 0; t < TEAMS_PER_SUB_LEAGUE; ++t) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            // The count is read before the team is added, so ids start at 1: the first sub-league
            // gets 1 to 15, the second 16 to 30.
            team->team_id = database.teams.count + 1;
            team->league_id = 1;
            team->sub_league_id = s;
            database.teams.add(team);
            division->add_team_id(team->team_id);
        }
    }
    CALENDAR_DATE start;
    start.set_date(4, 2014, 1);
    // Seeded once rather than per iteration, so later iterations do not restart the random
    // sequence.
    duva_srand(1);
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, and needed so that games of earlier iterations do not pile up.
        world->scheduled_games.remove_all();
        state.ResumeTiming();
        SCHEDULE_GENERATOR2 generator(1, 162, start, 3, GAME_TYPE_REGULAR_SEASON);
        benchmark::DoNotOptimize(generator.generate());
    }
    // Counts the last iteration only; a full season is 30 * 162 / 2 = 2430 games.
    state.counters["games"] = world->scheduled_games.count;
    current_database = saved;
}
BENCHMARK(BM_GenerateSeason)->Unit(benchmark::kMillisecond);

}  // namespace
