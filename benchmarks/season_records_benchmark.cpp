// LEAGUE::get_teams runs inside per-day and per-game loops: the figure is
// the cost of listing a 30-team league (2 sub-leagues of 3 divisions of 5)
// into an array the caller reuses. "regrowths" counts the times the array's
// block moved after its first growth; it must stay 0.
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

constexpr int SUB_LEAGUES = 2;
constexpr int DIVISIONS = 3;
constexpr int TEAMS_PER_DIVISION = 5;

void BM_get_teams_30(benchmark::State& state)
{
    DATABASE database("Bench.lg");
    DATABASE* saved = current_database;
    current_database = &database;
    LEAGUE league;
    league.league_id = 1;
    for (int s = 0; s < SUB_LEAGUES; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        for (int d = 0; d < DIVISIONS; ++d) {
            auto* division = new DIVISION;
            for (int t = 0; t < TEAMS_PER_DIVISION; ++t) {
                auto* team = new TEAM("City", "CTY", "Nicks");
                team->team_id = database.teams.count + 1;
                team->league_id = 1;
                team->sub_league_id = s;
                database.teams.add(team);
                division->add_team_id(team->team_id);
            }
            sub_league->divisions.add(division);
        }
        league.sub_leagues.add(sub_league);
    }

    PTRARRAY teams;
    league.get_teams(&teams, true);
    void** block = teams.data;
    int64_t regrowths = 0;
    for (auto _ : state) {
        league.get_teams(&teams, true);
        benchmark::DoNotOptimize(teams.data);
        if (teams.data != block) {
            ++regrowths;
            block = teams.data;
        }
    }
    if (teams.count != SUB_LEAGUES * DIVISIONS * TEAMS_PER_DIVISION)
        state.SkipWithError("get_teams did not list the 30 teams");
    state.counters["regrowths"] = static_cast<double>(regrowths);
    current_database = saved;
}
BENCHMARK(BM_get_teams_30);

}  // namespace
