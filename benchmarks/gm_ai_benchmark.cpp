// The computer general managers over one 30-team league whose clubs each
// have four affiliates, about 5,000 generated players and 300 free agents,
// the clubs with the owners, contracts and budgets a new game gives them:
// (a) one season day of the daily general managers (goal: 3 ms), (b) one
// trade evaluation, two players for one (goal: 150 us), and (c) one team
// strength of an organisation per mode (goal: 25 us), alone and within an
// evaluation step that has priced the scouted values once, (d) one round of
// the computer's trade proposals, the seven patterns at Average frequency
// (goal: 5 ms), and (e) the daily trade step on the deadline's eve, 25
// rounds (goal: 100 ms), and the league's daily free-agent step: (f) a
// season day (goal: 2 ms) and (g) an off-season day with the 300 free
// agents (goal: 20 ms). The proposals trade and the clubs sign for real: the
// world drifts from one iteration to the next as a season's would. Last, an
// off-season day's international and minor-league step of the 30 clubs:
// bids for 100 international amateurs and the minor-league depth signings
// from the 300 free agents, the league's finances off.
#include <benchmark/benchmark.h>

#include <string>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/creation/player_creation.h"
#include "generated_organisations.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_teams.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

constexpr int ORGANISATIONS = 30;
constexpr int AFFILIATES = 4;
constexpr int TOP_PLAYERS = 40;
constexpr int AFFILIATE_PLAYERS = 32;
constexpr int FREE_AGENTS = 300;
constexpr unsigned WORLD_SEED = 4903;

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* tops[ORGANISATIONS] = {};

    BENCH_WORLD()
    {
        database = make_benchmark_database("GmAiBench.lg");
        for (int level = 1; level <= 1 + AFFILIATES; ++level) {
            LEAGUE* league = add_benchmark_league(database, level);
            league->rules_schedule_games_per_team = 162;
            league->rules_amateur_draft_rounds = 20;
            league->rules_draft_pick_trading = 1;
            league->set_roster_composition_targets();
            for (int16_t& r : league->position_value_avg)
                r = 900;
            for (int16_t& r : league->position_potential_avg)
                r = 1000;
        }
        add_benchmark_names(database, WORLD_SEED);
        add_generated_organisations(database, tops, ORGANISATIONS, AFFILIATES, TOP_PLAYERS, AFFILIATE_PLAYERS);
        for (TEAM* top : tops) {
            top->standing.g = 60;
            top->standing.pct = 0.5;
        }
        LEAGUE* league = static_cast<LEAGUE*>(database->world->leagues.get(0));
        for (int i = 0; i < FREE_AGENTS; ++i) {
            PLAYER* p = create_random_player(i % 2 ? 12 : 2 + i % 8, database, league, CREATED_DEFAULT, 0, 0, 0,
                                             false, false);
            database->players.add(p);
            p->id = database->players.count;
            league->free_agent_players.edit().add(p);
        }
        for (TEAM* top : tops)
            top->ai_manage_roster(0, false, false);
        // Without a budget an owner refuses nearly every major-league
        // offer: the clubs get their money as a new game gives it.
        create_team_owners();
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            give_new_game_contracts_and_finances(static_cast<LEAGUE*>(database->world->leagues.get(i)));
    }

    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }

    // The organisation of the club as a pool.
    void organisation(TEAM* top, PTRARRAY* pool)
    {
        top->build_organization_list();
        pool->remove_all();
        for (int32_t i = 0; i < top->player_list.count; ++i)
            pool->add(top->player_list.get(i));
    }
};

BENCH_WORLD& world()
{
    static BENCH_WORLD shared;
    current_database = shared.database;
    return shared;
}

__attribute__((noinline)) void run_general_managers(BENCH_WORLD& w)
{
    w.database->world->run_ai_general_managers();
}

void BM_daily_general_managers(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    for (auto _ : state)
        run_general_managers(w);
}
BENCHMARK(BM_daily_general_managers)->Unit(benchmark::kMillisecond);

void BM_evaluate_trade_two_for_one(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    TRADE trade;
    trade.team_id[0] = w.tops[0]->team_id;
    trade.team_id[1] = w.tops[1]->team_id;
    trade.add_player(0, w.tops[0]->rosters[ROSTER_ACTIVE][13]);
    trade.add_player(0, w.tops[0]->rosters[ROSTER_ACTIVE][14]);
    trade.add_player(1, w.tops[1]->rosters[ROSTER_ACTIVE][15]);
    int32_t code = 0;
    for (auto _ : state) {
        code = trade.evaluate_trade(1);
        benchmark::DoNotOptimize(code);
    }
    state.counters["code"] = code;
}
BENCHMARK(BM_evaluate_trade_two_for_one)->Unit(benchmark::kMicrosecond);

// Each call prices the organisation's scouted values itself.
void BM_team_strength(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    PTRARRAY pool;
    w.organisation(w.tops[2], &pool);
    const int32_t mode = int32_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(w.tops[2]->calc_team_strength(&pool, mode));
    state.counters["players"] = pool.count;
}
BENCHMARK(BM_team_strength)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Within one evaluation step, as the trade evaluation calls it: the scouted
// values were priced once.
void BM_team_strength_in_step(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    PTRARRAY pool;
    w.organisation(w.tops[2], &pool);
    const int32_t mode = int32_t(state.range(0));
    SCOUTED_VALUES_STEP step;
    w.tops[2]->calc_team_strength(&pool, mode);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.tops[2]->calc_team_strength(&pool, mode));
}
BENCHMARK(BM_team_strength_in_step)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_trade_proposal_round(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    w.database->world->settings.ai_trading_frequency = 0;
    LEAGUE* league = static_cast<LEAGUE*>(w.database->world->leagues.get(0));
    AI_TRADE_CONTEXT context;
    context.prepare(league);
    int32_t made = 0;
    for (auto _ : state)
        for (int32_t pattern = 1; pattern <= AI_TRADE_PATTERNS; ++pattern)
            made += context.propose(pattern) ? 1 : 0;
    state.counters["trades"] = made;
    state.counters["partners"] = context.partners.count;
}
BENCHMARK(BM_trade_proposal_round)->Unit(benchmark::kMillisecond);

void BM_trade_deadline_eve(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    w.database->world->settings.ai_trading_frequency = 0;
    LEAGUE* league = static_cast<LEAGUE*>(w.database->world->leagues.get(0));
    league->trading_deadline = 0;
    for (auto _ : state) {
        league->trade_deadline_date = w.database->world->current_date;
        league->trade_deadline_date.add_days(1);
        league->run_ai_trades();
    }
    state.counters["logs"] = w.database->trade_history.count;
}
BENCHMARK(BM_trade_deadline_eve)->Unit(benchmark::kMillisecond);

// Every league of the world in the state for the length of a benchmark.
class LEAGUE_STATES {
public:
    LEAGUE_STATES(BENCH_WORLD& w, uint8_t state) : world(w)
    {
        for (int32_t i = 0; i < w.database->world->leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(w.database->world->leagues.get(i));
            saved[i] = league->league_state;
            league->league_state = state;
        }
    }
    ~LEAGUE_STATES()
    {
        for (int32_t i = 0; i < world.database->world->leagues.count; ++i)
            static_cast<LEAGUE*>(world.database->world->leagues.get(i))->league_state = saved[i];
    }
    LEAGUE_STATES(const LEAGUE_STATES&) = delete;
    LEAGUE_STATES& operator=(const LEAGUE_STATES&) = delete;

private:
    BENCH_WORLD& world;
    uint8_t saved[1 + AFFILIATES] = {};
};

// Every day of a benchmark thins the market the next one walks, and the
// first day asks every free agent afresh: a fixed number of days makes the
// mean of one run the mean of another.
constexpr benchmark::IterationCount FREE_AGENCY_DAYS = 100;

void daily_free_agency(benchmark::State& state, uint8_t league_state)
{
    BENCH_WORLD& w = world();
    LEAGUE_STATES states(w, league_state);
    LEAGUE* league = static_cast<LEAGUE*>(w.database->world->leagues.get(0));
    league->get_free_agents(&league->free_agent_players.edit());
    const int32_t market = league->free_agent_players.count();
    for (auto _ : state)
        league->run_daily_free_agency();
    state.counters["free_agents"] = market;
    state.counters["left"] = league->free_agent_players.count();
    state.counters["offers"] = w.database->contract_offers.count;
}

// The off-season first: its offers leave the market whole for the
// season day, whose minor-league deals sign at once.
void BM_daily_free_agency_offseason_day(benchmark::State& state)
{
    daily_free_agency(state, LEAGUE_STATE_OFFSEASON);
}
BENCHMARK(BM_daily_free_agency_offseason_day)->Iterations(FREE_AGENCY_DAYS)->Unit(benchmark::kMillisecond);

void BM_daily_free_agency_season_day(benchmark::State& state)
{
    daily_free_agency(state, LEAGUE_STATE_REGULAR_SEASON);
}
BENCHMARK(BM_daily_free_agency_season_day)->Iterations(FREE_AGENCY_DAYS)->Unit(benchmark::kMillisecond);

// The league's two markets as the daily free-agency step collects them
// into its free-agent list before each pass.
struct OFFSEASON_MARKETS {
    PTRARRAY international{128};
    PTRARRAY regular{512};

    explicit OFFSEASON_MARKETS(BENCH_WORLD& w, LEAGUE* league)
    {
        for (int32_t i = 0; i < league->free_agent_players.count(); ++i)
            regular.add(league->free_agent_players.get(i));
        for (int i = 0; i < 100; ++i) {
            PLAYER* p = create_random_player(i % 2 ? 1 : 2 + i % 8, w.database, league, CREATED_INTERNATIONAL_AMATEUR,
                                             0, 0, 0, false, false);
            w.database->players.add(p);
            p->id = w.database->players.count;
            p->free_agent = 1;
            p->international_free_agent = 1;
            international.add(p);
        }
    }

    static void collect(LEAGUE* league, const PTRARRAY& market)
    {
        league->free_agent_players.edit().remove_all();
        for (int32_t i = 0; i < market.count; ++i)
            league->free_agent_players.edit().add(market.get(i));
    }
};

void BM_offseason_amateurs_and_depth(benchmark::State& state)
{
    BENCH_WORLD& w = world();
    LEAGUE* league = static_cast<LEAGUE*>(w.database->world->leagues.get(0));
    static OFFSEASON_MARKETS markets(w, league);
    // With the league's finances off every bid the rules allow is made: the
    // step's whole work, whatever the clubs can afford.
    const uint8_t state_before = league->league_state;
    const uint8_t financials_before = league->rules_financials;
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_financials = 0;
    int32_t bids = 0;
    int32_t signed_up = 0;
    for (auto _ : state) {
        OFFSEASON_MARKETS::collect(league, markets.international);
        for (TEAM* top : w.tops)
            bids += top->ai_bid_for_international_amateurs() ? 1 : 0;
        OFFSEASON_MARKETS::collect(league, markets.regular);
        for (TEAM* top : w.tops)
            signed_up += top->ai_sign_minor_league_free_agents() ? 1 : 0;
    }
    league->league_state = state_before;
    league->rules_financials = financials_before;
    OFFSEASON_MARKETS::collect(league, markets.regular);
    state.counters["bidding_clubs"] = bids;
    state.counters["signing_clubs"] = signed_up;
    state.counters["offers"] = w.database->contract_offers.count;
}
BENCHMARK(BM_offseason_amateurs_and_depth)->Unit(benchmark::kMillisecond);

}  // namespace
