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
// BM_process_contract_offers_day: one day of the players' offer step for 300
// free agents with three offers each and 200 players in extension talks,
// the offers put back as they were before every day (goal: at most 1 ms a
// day; the heap allocations of a day are counted).
// BM_project_next_budget, BM_compute_free_budget: one team's expected
// budget and budget room for an organisation of 180 players, with 2,000
// offers in the database (goal: at most 50 us a call).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "model/database/database.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_value.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"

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

// Offers of a team to a player, each with its player's list.
CONTRACT_OFFER* add_offer(PLAYER* p, int32_t team_id, uint8_t kind, int32_t days_ago, int32_t salary)
{
    auto* offer = new CONTRACT_OFFER;
    offer->player_id = p->id;
    offer->contract_team_id = team_id;
    offer->contract_league_id = 1;
    offer->active = 1;
    offer->offer_kind = kind;
    offer->offer_round = 1;
    offer->years = 2;
    offer->salary[0] = offer->salary[1] = salary;
    offer->offer_date = current_database->world->current_date;
    offer->offer_date.subtract_days(days_ago);
    DATABASE::add_contract_offer(offer);
    p->contract_offers.add(offer);
    return offer;
}

// The players' offers as they stood before the day, to be put back.
struct OFFER_SNAPSHOT {
    explicit OFFER_SNAPSHOT(const std::vector<PLAYER*>& players) : players(players)
    {
        const PTRARRAY& offers = current_database->contract_offers;
        for (int32_t i = 0; i < offers.count; ++i)
            states.push_back(*static_cast<CONTRACT_OFFER*>(offers.get(i)));
        for (PLAYER* p : players) {
            std::vector<CONTRACT_OFFER*> list;
            for (int32_t i = 0; i < p->contract_offers.count; ++i)
                list.push_back(static_cast<CONTRACT_OFFER*>(p->contract_offers.get(i)));
            lists.push_back(list);
            events.push_back(p->events.count);
        }
    }

    void restore() const
    {
        const PTRARRAY& offers = current_database->contract_offers;
        for (int32_t i = 0; i < offers.count; ++i)
            *static_cast<CONTRACT_OFFER*>(offers.get(i)) = states[size_t(i)];
        for (size_t i = 0; i < players.size(); ++i) {
            PLAYER* p = players[i];
            p->contract_offers.remove_all();
            for (CONTRACT_OFFER* offer : lists[i])
                p->contract_offers.add(offer);
            p->best_contract_offer_id = 0;
            while (p->events.count > events[i])
                p->events.remove_at(p->events.count - 1);
        }
    }

    std::vector<PLAYER*> players;
    std::vector<CONTRACT_OFFER> states;
    std::vector<std::vector<CONTRACT_OFFER*>> lists;
    std::vector<int32_t> events;
};

void BM_process_contract_offers_day(benchmark::State& state)
{
    BENCH_WORLD world;
    LEAGUE* league = world.add_league(1);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    for (int32_t i = 0; i < 29; ++i) {
        auto* team = new TEAM("Town", "TWN", "Nicks");
        team->team_id = world.database.teams.count + 1;
        team->league_id = 1;
        world.database.teams.add(team);
    }
    std::vector<PLAYER*> players;
    // Free agents: three teams each, the newest offer 0 to 14 days old, so
    // that some are ready to answer and none is due to sign.
    for (int32_t i = 0; i < 300; ++i) {
        PLAYER* p = world.add_player(1);
        p->team_id = 0;
        p->free_agent = 1;
        p->mlb_service_years = 7;
        p->personality_greed = uint8_t(i % 120);
        BENCH_WORLD::add_season(p, 1, SEASON);
        for (int32_t k = 0; k < 3; ++k)
            add_offer(p, 1 + (i + 7 * k) % 30, OFFER_KIND_FREE_AGENT, (i % 15) + 2 * k, 800000 + 100000 * k);
        players.push_back(p);
    }
    // Extension talks: an offer of his own club, at most two days old, so
    // that nobody reaches the signing.
    for (int32_t i = 0; i < 200; ++i) {
        PLAYER* p = world.add_player(1);
        p->team_id = 1 + i % 30;
        p->mlb_service_years = 4;
        p->personality_greed = uint8_t(i % 120);
        p->contract.years = 3;
        p->contract.current_year = 2;
        p->contract.salary[2] = 2000000;
        BENCH_WORLD::add_season(p, 1, SEASON);
        add_offer(p, p->team_id, OFFER_KIND_EXTENSION, i % 3, 2500000);
        players.push_back(p);
    }
    const OFFER_SNAPSHOT snapshot(players);
    int64_t answered = 0;
    int64_t days = 0;
    int64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.restore();
        duva_srand(7);
        const int64_t before = allocations.load();
        state.ResumeTiming();
        for (PLAYER* p : players)
            p->process_contract_offers(0);
        state.PauseTiming();
        allocs += allocations.load() - before;
        ++days;
        answered = 0;
        const PTRARRAY& offers = world.database.contract_offers;
        for (int32_t i = 0; i < offers.count; ++i)
            answered += static_cast<const CONTRACT_OFFER*>(offers.get(i))->answered;
        state.ResumeTiming();
    }
    if (answered == 0)
        state.SkipWithError("nobody answered");
    state.counters["answered"] = static_cast<double>(answered);
    state.counters["allocs/day"] = days ? static_cast<double>(allocs) / static_cast<double>(days) : 0.0;
}
BENCHMARK(BM_process_contract_offers_day)->Unit(benchmark::kMillisecond);

// A club of four affiliates, 180 players under major league contracts in
// all, and 2,000 offers in the database, 60 of them the club's.
struct BUDGET_WORLD {
    BUDGET_WORLD()
    {
        LEAGUE* league = world.add_league(1);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        team = world.database.get_team(1);
        team->finances.budget = 90000000;
        team->finances.player_expenses = 30000000;
        team->finances_last_season.gate_revenue = 50000000;
        team->finances_last_season.media_revenue = 40000000;
        team->standing.g = 60;
        for (int32_t a = 0; a < 5; ++a) {
            TEAM* club = team;
            if (a > 0) {
                club = new TEAM("Farm", "FRM", "Nicks");
                club->team_id = world.database.teams.count + 1;
                club->league_id = 1;
                club->parent_team_id = team->team_id;
                world.database.teams.add(club);
                team->affiliates[a - 1] = club->team_id;
            }
            for (int32_t i = 0; i < (a == 0 ? 40 : 35); ++i) {
                PLAYER* p = world.add_player(1);
                p->team_id = club->team_id;
                p->contract.years = 3;
                p->contract.current_year = uint8_t(i % 3);
                p->contract.salary[0] = p->contract.salary[1] = p->contract.salary[2] = 500000 + 10000 * i;
                club->rosters.set(ROSTER_ALL, i, p->id);
                if (a == 0 && i < 26)
                    club->rosters.set(ROSTER_ACTIVE, i, p->id);
            }
        }
        for (int32_t i = 0; i < 2000; ++i) {
            if (i % 3 == 0) {
                free_agent = world.add_player(1);
                free_agent->team_id = 0;
                free_agent->free_agent = 1;
            }
            CONTRACT_OFFER* offer = add_offer(free_agent, i % 33 == 0 ? 1 : 2 + i % 20, OFFER_KIND_FREE_AGENT,
                                              i % 20, 600000 + i);
            offer->signing_bonus = i % 7 == 0 ? 50000 : 0;
        }
    }

    BENCH_WORLD world;
    TEAM* team = nullptr;
    PLAYER* free_agent = nullptr;
};

void BM_project_next_budget(benchmark::State& state)
{
    BUDGET_WORLD world;
    int32_t budget = 0;
    for (auto _ : state) {
        budget = world.team->project_next_budget();
        benchmark::DoNotOptimize(budget);
    }
    state.counters["budget"] = budget;
}
BENCHMARK(BM_project_next_budget)->Unit(benchmark::kMicrosecond);

void BM_compute_free_budget(benchmark::State& state)
{
    BUDGET_WORLD world;
    int32_t room = 0;
    for (auto _ : state) {
        room = world.team->compute_free_budget(nullptr, true);
        benchmark::DoNotOptimize(room);
    }
    state.counters["room"] = room;
}
BENCHMARK(BM_compute_free_budget)->Unit(benchmark::kMicrosecond);

}  // namespace
