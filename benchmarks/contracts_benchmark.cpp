// The contract questions the general managers and the contract pages ask
// for many players at once.
//
// BM_compute_contract_demand: one player's value-based demand in a world of
// three top leagues open to each other's free agents, each with 750 value
// samples (goal: at most 5 us a call).
// BM_is_arbitration_eligible_10000: the arbitration question for every
// player of a 10,000-player world in the offseason before the free-agency
// filing, 2,000 of them one year short of arbitration and ranked (goal: at
// most 20 ms for all of them).
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_value.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

constexpr int32_t SEASON = 2013;

struct BENCH_WORLD {
    BENCH_WORLD()
    {
        saved = current_database;
        current_database = &database;
        database.world = new WORLD(&database);
        database.world->current_date.year = SEASON;
        database.world->current_date.month = 10;
        database.world->current_date.day = 10;
    }
    ~BENCH_WORLD() { current_database = saved; }

    LEAGUE* add_league(int32_t id)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->season_year = SEASON;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        league->rules_minimum_salary = 500000;
        for (int32_t i = 0; i < LEAGUE_PLAYER_SALARIES; ++i)
            league->rules_player_salary[i] = uint32_t(500000 * (i + 1) * (i + 1));
        for (int32_t code = 0; code < LEAGUE_POSITION_CLASSES; ++code)
            league->position_value_avg[code] = 100;
        for (int32_t i = 0; i < 750; ++i) {
            auto* sample = new LEAGUE_VALUE;
            sample->position_class = uint8_t(2 + i % 12);
            sample->value = 40 + (i * 37) % 160;
            league->league_values_current.add(sample);
        }
        database.world->leagues.add(league);
        auto* team = new TEAM("City", "CTY", "Nicks");
        team->team_id = database.teams.count + 1;
        team->league_id = id;
        database.teams.add(team);
        return league;
    }

    PLAYER* add_player(int32_t league_id)
    {
        auto* p = new PLAYER;
        database.players.add(p);
        database.active_players.add(p);
        p->id = database.players.count;
        p->league_id = league_id;
        p->team_id = league_id;
        p->position = uint8_t(2 + p->id % 8);
        p->age = int16_t(24 + p->id % 12);
        p->seed1 = p->id * 7919;
        p->seed2 = p->id * 104729;
        return p;
    }

    static void add_season(PLAYER* p, int32_t league_id, int32_t year)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = int16_t(year);
        line->league_id = league_id;
        line->team_id = league_id;
        line->split_id = 1;
        line->g = 120;
        line->pa = 480;
        line->ab = 430;
        line->h = 120;
        line->bb = 40;
        p->batting_lines.add(line);
    }

    DATABASE database{"Bench.lg"};
    DATABASE* saved = nullptr;
};

void BM_compute_contract_demand(benchmark::State& state)
{
    BENCH_WORLD world;
    world.add_league(1);
    world.add_league(2);
    world.add_league(3);
    PLAYER* player = world.add_player(1);
    player->free_agent = 1;
    player->mlb_service_years = 8;
    player->values.overall_value = 160;
    player->values.talent_value = 170;
    for (int32_t year = SEASON - 2; year <= SEASON; ++year)
        BENCH_WORLD::add_season(player, 1, year);

    int32_t salary = 0;
    int32_t years = 0;
    for (auto _ : state) {
        player->compute_contract_demand(1, false, &salary, &years);
        benchmark::DoNotOptimize(salary);
        benchmark::DoNotOptimize(years);
    }
    if (salary < 500000 || years < 1)
        state.SkipWithError("no demand");
    state.counters["salary"] = salary;
    state.counters["years"] = years;
}
BENCHMARK(BM_compute_contract_demand)->Unit(benchmark::kMicrosecond);

void BM_is_arbitration_eligible_10000(benchmark::State& state)
{
    BENCH_WORLD world;
    LEAGUE* league = world.add_league(1);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    CALENDAR_DATE filing = world.database.world->current_date;
    filing.month = 11;
    world.database.world->add_event(filing, LEAGUE_EVENT_FREE_AGENCY_FILING, 1, "Filing");
    for (int32_t i = 0; i < 10000; ++i) {
        PLAYER* p = world.add_player(1);
        p->mlb_service_years = uint8_t(i % 5 == 0 ? 2 : i % 9);
        p->mlb_service_days = int16_t((i * 31) % 172);
        p->mlb_service_days_this_year = int16_t(i % 7 == 0 ? 0 : 40);
        BENCH_WORLD::add_season(p, 1, SEASON);
    }
    const PTRARRAY& players = world.database.players;
    int64_t eligible = 0;
    for (auto _ : state) {
        // A new day: the ranking is built once for the whole pass.
        note_service_time_changed();
        eligible = 0;
        for (int32_t i = 0; i < players.count; ++i)
            eligible += league->is_arbitration_eligible(static_cast<const PLAYER*>(players.get(i))) ? 1 : 0;
        benchmark::DoNotOptimize(eligible);
    }
    if (eligible == 0)
        state.SkipWithError("nobody eligible");
    state.counters["eligible"] = static_cast<double>(eligible);
}
BENCHMARK(BM_is_arbitration_eligible_10000)->Unit(benchmark::kMillisecond);

}  // namespace
