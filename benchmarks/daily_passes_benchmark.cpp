// The league's daily passes: one day of WORLD::process_daily_transactions
// (waivers, free agency, staff moves, draft-pick signings) for a league of
// 30 teams and 6,000 players, 1,000 of them free agents and 50 on waivers
// (goal: at most 1 ms per league-day), and the league's value pass alone
// (goal: at most 5 ms).
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

constexpr int TEAMS = 30;
constexpr int PLAYERS = 6000;
constexpr int FREE_AGENTS = 1000;
constexpr int ON_WAIVERS = 50;

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    BENCH_WORLD()
    {
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("DailyPassesBench.lg");
        database->world = new WORLD(database);
        current_database = database;
        database->world->current_date.set_date(6, 2014, 11);
        league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int t = 0; t < TEAMS; ++t) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            database->teams.add(team);
            team->team_id = database->teams.count;
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);

        const int on_teams = PLAYERS - FREE_AGENTS;
        for (int i = 0; i < PLAYERS; ++i) {
            auto* p = new PLAYER;
            database->players.add(p);
            p->id = database->players.count;
            p->league_id = 1;
            p->age = int16_t(20 + i % 17);
            p->position = uint8_t(1 + i % 10);
            p->role = p->position == 1 ? uint8_t(11 + i % 2) : 0;
            p->batting_ratings_overall.contact = uint8_t(20 + i % 60);
            p->pitching_ratings_overall.stuff = uint8_t(20 + i % 60);
            if (i < on_teams) {
                const int32_t team_id = 1 + i % TEAMS;
                p->team_id = team_id;
                p->organization_id = team_id;
                p->is_on_waivers = i < ON_WAIVERS ? 1 : 0;
            } else {
                p->free_agent = 1;
            }
        }
    }

    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }
};

void BM_daily_transactions(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state)
        world.database->world->process_daily_transactions();
}
BENCHMARK(BM_daily_transactions)->Unit(benchmark::kMicrosecond);

void BM_calculate_league_values(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state)
        world.league->calculate_league_values();
    if (world.league->league_values_current.count == 0)
        state.SkipWithError("the value pass counted nobody");
}
BENCHMARK(BM_calculate_league_values)->Unit(benchmark::kMicrosecond);

}  // namespace
