// The rate conversions the game engine runs before every pitch: the
// batter's and the pitcher's rating groups become season rates at 550
// at-bats, and the park adjusts both. One iteration is one plate
// appearance of a pool of 100 batter/pitcher pairs; the goal is 200 ns,
// with no allocation. The stuff of a pitch block, computed wherever a
// repertoire changes, is measured alone. Recording a plate appearance into
// the batter's and the pitcher's opened lines (goal 100 ns, no allocation)
// runs once per plate appearance of every simulated game.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"


namespace {

constexpr int PAIRS = 100;

// A fixed spread of ratings, so the branches of the scales vary from one
// plate appearance to the next without drawing random numbers.
int spread(int i, int low, int high)
{
    return low + (i * 37 + 11) % (high - low + 1);
}

struct POOL {
    std::vector<std::unique_ptr<PLAYER>> batters;
    std::vector<std::unique_ptr<PLAYER>> pitchers;
    std::vector<BATTING_RATINGS> batting;
    std::vector<PITCHING_RATINGS> pitching;
    PARK park;

    POOL()
    {
        park.avg = 1.0;
        park.avg_l = 1.04;
        park.avg_r = 0.98;
        park.d = 1.1;
        park.t = 0.8;
        park.hr = 1.0;
        park.hr_l = 1.15;
        park.hr_r = 0.95;
        for (int i = 0; i < PAIRS; ++i) {
            auto batter = std::make_unique<PLAYER>();
            batter->bats = static_cast<uint8_t>(1 + i % 3);
            batter->internal_running_ratings.speed = static_cast<uint8_t>(spread(i, 20, 220));
            batter->triples_share = i % 4 == 0 ? 0.12 : 0.0;
            BATTING_RATINGS b;
            b.contact = static_cast<uint8_t>(spread(i, 40, 200));
            b.gap = static_cast<uint8_t>(spread(i + 3, 20, 180));
            b.eye = static_cast<uint8_t>(spread(i + 5, 10, 200));
            b.strikeouts = static_cast<uint8_t>(spread(i + 7, 10, 220));
            b.hp = static_cast<uint8_t>(spread(i, 0, 15));
            b.babip = static_cast<uint8_t>(spread(i + 9, 40, 180));
            b.power = static_cast<int16_t>(spread(i + 2, 1, 300));
            batters.push_back(std::move(batter));
            batting.push_back(b);

            auto pitcher = std::make_unique<PLAYER>();
            pitcher->throws = static_cast<uint8_t>(1 + i % 2);
            pitcher->height = static_cast<int16_t>(spread(i, 170, 205));
            pitcher->internal_pitching_ratings_misc.ground_fly = static_cast<uint8_t>(spread(i, 35, 75));
            pitcher->internal_pitching_ratings_pitches.fastball = static_cast<uint8_t>(i % 10 == 0 ? 0 : 120);
            pitcher->internal_pitching_ratings_pitches.knuckleball = static_cast<uint8_t>(i % 10 == 0 ? 150 : 0);
            PITCHING_RATINGS p;
            p.stuff = static_cast<uint8_t>(spread(i, 40, 220));
            p.control = static_cast<uint8_t>(spread(i + 4, 40, 220));
            p.movement = static_cast<uint8_t>(spread(i + 8, 40, 220));
            p.balk = static_cast<uint8_t>(spread(i, 0, 3));
            p.hp = static_cast<uint8_t>(spread(i, 0, 12));
            p.wild_pitch = static_cast<uint8_t>(spread(i, 0, 10));
            pitchers.push_back(std::move(pitcher));
            pitching.push_back(p);
        }
    }
};

void BM_RatesPerPlateAppearance(benchmark::State& state)
{
    POOL pool;
    BATTING_RATES batting;
    PITCHING_RATES pitching;
    int i = 0;
    for (auto _ : state) {
        const PLAYER& batter = *pool.batters[i];
        const bool left = batter.bats == 2 || (batter.bats == 3 && pool.pitchers[i]->throws == 1);
        batting_ratings_to_rates(batter, batting, pool.batting[i], 550, false);
        pitching_ratings_to_rates(pool.pitching[i], pitching, *pool.pitchers[i], 550, false, false, 0.298);
        apply_park_to_batting_rates(batting, pool.park, left);
        apply_park_to_pitching_rates(pool.park, pitching, left, 0.298);
        benchmark::DoNotOptimize(batting);
        benchmark::DoNotOptimize(pitching);
        if (++i == PAIRS)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RatesPerPlateAppearance);

void BM_PitchBlockStuff(benchmark::State& state)
{
    PLAYER pitcher;
    pitcher.internal_pitching_ratings_misc.velocity = 13;
    std::vector<PITCH_RATINGS> blocks(PAIRS);
    for (int i = 0; i < PAIRS; ++i) {
        PITCH_RATINGS& b = blocks[i];
        b.fastball = static_cast<uint8_t>(spread(i, 60, 220));
        b.slider = static_cast<uint8_t>(i % 2 ? spread(i + 1, 40, 200) : 0);
        b.curveball = static_cast<uint8_t>(i % 3 ? spread(i + 2, 40, 200) : 0);
        b.changeup = static_cast<uint8_t>(spread(i + 3, 40, 190));
        b.cutter = static_cast<uint8_t>(i % 5 == 0 ? spread(i + 4, 40, 180) : 0);
        b.splitter = static_cast<uint8_t>(i % 7 == 0 ? spread(i + 5, 40, 180) : 0);
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pitcher.calc_pitch_block_stuff(blocks[i], i % 4 == 0));
        if (++i == PAIRS)
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PitchBlockStuff);

// A regular-season game between lineups already opened by the game core:
// nine batters facing the pool's pitchers in turn, each plate appearance
// recorded into the batter's season, split and game lines, his record
// against the pitcher, and the pitcher's lines.
void BM_RecordPlateAppearance(benchmark::State& state)
{
    POOL pool;
    SCHEDULED_GAME game;
    game.game_id = 1;
    game.league_id = 1;
    game.game_type = GAME_TYPE_REGULAR_SEASON;
    for (int i = 0; i < PAIRS; ++i) {
        pool.batters[i]->id = i + 1;
        pool.pitchers[i]->id = PAIRS + i + 1;
        for (PLAYER* p : {pool.batters[i].get(), pool.pitchers[i].get()}) {
            p->set_game_position(p == pool.pitchers[i].get() ? 1 : 6);
            p->open_game_fielding_line(&game, true);
        }
        pool.batters[i]->open_game_batting_lines(&game, true);
        pool.pitchers[i]->open_game_pitching_lines(&game, true);
    }
    BASIC_BATTING_STATS batting;
    batting.pa = 1;
    batting.ab = 1;
    batting.h = 1;
    BASIC_PITCHING_STATS pitching;
    pitching.bf = 1;
    pitching.ab = 1;
    pitching.ha = 1;
    // Every batter meets every pitcher once before timing, as over a season.
    for (int b = 0; b < PAIRS; ++b) {
        for (int p = 0; p < PAIRS; ++p)
            pool.batters[b]->record_batting_vs_opponent(pool.pitchers[p]->id, 2, false);
    }

    // Games of nine batters against one pitcher, three times through the
    // order; the lap before timing creates the split lines each game opens.
    auto record = [&](int64_t n) {
        PLAYER& pitcher = *pool.pitchers[(n / 27) % PAIRS];
        PLAYER& batter = *pool.batters[(n / 27 * 9 + n % 9) % PAIRS];
        batter.game_block.game_opposing_pitcher = &pitcher;
        const bool left = batter.bats == 2 || (batter.bats == 3 && pitcher.throws == 1);
        batter.record_batting_event(&game, batting);
        pitcher.record_pitching_event(&game, pitching, left);
        batter.record_batting_vs_opponent(pitcher.id, 6, false);
    };
    for (int64_t n = 0; n < 27 * PAIRS * 2; ++n)
        record(n);
    int64_t n = 0;
    const int64_t before = allocations.load();
    for (auto _ : state)
        record(n++);
    state.counters["allocs"] = double(allocations.load() - before);
    state.SetItemsProcessed(state.iterations());
    for (int k = 0; k < PAIRS; ++k) {
        pool.batters[k]->clear_game_block();
        pool.pitchers[k]->clear_game_block();
    }
}
BENCHMARK(BM_RecordPlateAppearance);

}  // namespace

// ---- The day loop's player pass: WORLD::update_players_daily over a world
// of 10,000 created players (40 on each of 250 teams with parks, each with three
// seasons of regular-season lines), on an ordinary day and on the 1st of a
// month, when both stats parts are recomputed. Development is off. The
// goal is the whole pass well under 10 ms.
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/stat_records.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"
#include "scratch_folder.h"

#include <cstdlib>
#include <string>

namespace {

constexpr int DAILY_TEAMS = 250;
constexpr int DAILY_PLAYERS_PER_TEAM = 40;

std::string daily_bench_root()
{
    return scratch_folder("duva_player_bench");
}

// A names database of a few hundred names in group 0, as a new game has
// its thousands.
void add_bench_names(DATABASE* database)
{
    for (int i = 0; i < 400; ++i) {
        const std::string n = std::to_string(i);
        DATABASE::add_first_name(database, ("First" + n).c_str());
        DATABASE::add_last_name(database, ("Last" + n).c_str());
    }
    for (int i = 0; i < 50; ++i)
        DATABASE::add_nick_name(database, ("Nick" + std::to_string(i)).c_str());
}

void add_daily_lines(PLAYER& p, int32_t league_id, int32_t team_id, int32_t year, int i)
{
    for (int32_t y = year - 2; y <= year; ++y) {
        if (p.position == 1) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = static_cast<int16_t>(y);
            line->league_id = league_id;
            line->team_id = team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = static_cast<uint8_t>(spread(i + y, 10, 33));
            line->gs = static_cast<uint8_t>(p.role == 11 ? line->g : 0);
            line->ip = static_cast<int16_t>(spread(i + y, 30, 200));
            line->ab = static_cast<int16_t>(line->ip * 3 + 60);
            line->bf = static_cast<int16_t>(line->ab + 70);
            line->ha = static_cast<int16_t>(line->ip);
            line->hra = static_cast<uint8_t>(line->ip / 9);
            line->bb = static_cast<int16_t>(line->ip / 3);
            line->k = static_cast<int16_t>(line->ip * 8 / 9);
            line->hp = 4;
            line->er = static_cast<int16_t>(line->ip * 4 / 9);
            line->r = line->er;
            line->w = static_cast<uint8_t>(line->g / 3);
            line->l = static_cast<uint8_t>(line->g / 4);
            p.pitching_lines.add(line);
        } else {
            auto* line = new BASIC_BATTING_STATS;
            line->year = static_cast<int16_t>(y);
            line->league_id = league_id;
            line->team_id = team_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = static_cast<int16_t>(spread(i + y, 40, 160));
            line->pa = static_cast<int16_t>(line->g * 4);
            line->ab = static_cast<int16_t>(line->pa - line->pa / 10);
            line->h = static_cast<int16_t>(line->ab * spread(i + y, 220, 320) / 1000);
            line->d = static_cast<uint8_t>(line->h / 5);
            line->t = static_cast<uint8_t>(line->h / 40);
            line->hr = static_cast<uint8_t>(line->h / 8);
            line->bb = static_cast<int16_t>(line->pa / 10);
            line->k = static_cast<int16_t>(line->ab / 5);
            line->sb = static_cast<int16_t>(spread(i, 0, 20));
            line->cs = static_cast<uint8_t>(spread(i, 0, 6));
            p.batting_lines.add(line);
        }
    }
}

struct DAILY_WORLD {
    SEASON_TEST_WORLD game{daily_bench_root(), 2013};

    DAILY_WORLD()
    {
        LEAGUE* league = game.add_league(DAILY_TEAMS, false);
        league->rules_schedule_games_per_team = 162;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        for (int32_t c = 1; c < LEAGUE_POSITION_CLASSES; ++c)
            league->position_value_avg[c] = static_cast<int16_t>(c == 12 ? 700 : 1000);
        game.world->settings.development_disabled = 1;
        DATABASE* database = game.database;
        add_bench_names(database);
        duva_srand(4901);
        int n = 0;
        for (int32_t t = 0; t < database->teams.count; ++t) {
            auto* team = static_cast<TEAM*>(database->teams.get(t));
            auto* park = new PARK;
            park->avg = park->avg_l = park->avg_r = 1.0 + (t % 5) * 0.01;
            park->d = park->t = 1.0;
            park->hr = park->hr_l = park->hr_r = 0.95 + (t % 7) * 0.02;
            park->park_id = t + 1;
            database->set_park(park);
            team->park_id = park->park_id;
            for (int i = 0; i < DAILY_PLAYERS_PER_TEAM; ++i, ++n) {
                PLAYER* player = create_random_player(0, database, league, CREATED_DEFAULT, 0, 0, 0, false, false);
                database->players.add(player);
                player->id = database->players.count;
                player->set_team(team->team_id, team->league_id, team->team_id);
                player->copy_ratings_to_listed();
                add_daily_lines(*player, league->league_id, team->team_id, league->season_year, n);
                player->calc_values();
            }
        }
    }
};

DAILY_WORLD& daily_world()
{
    static DAILY_WORLD* world = new DAILY_WORLD;  // kept for the program's life
    current_database = world->game.database;
    return *world;
}

void daily_pass(benchmark::State& state, int day)
{
    DAILY_WORLD& w = daily_world();
    w.game.world->current_date.set_date(6, 2013, day);
    for (auto _ : state)
        w.game.world->update_players_daily();
    state.counters["per_player"] =
        benchmark::Counter(static_cast<double>(w.game.database->players.count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdatePlayersDaily(benchmark::State& state) { daily_pass(state, static_cast<int>(state.range(0))); }

// An ordinary day with development on: the day's seventh of the players
// develops besides the whole pass. Against the ordinary day of
// BM_UpdatePlayersDaily it gives the cost of the day's development.
void BM_UpdatePlayersDailyDevelopment(benchmark::State& state)
{
    DAILY_WORLD& w = daily_world();
    w.game.world->current_date.set_date(6, 2013, 10);
    w.game.world->settings.development_disabled = 0;
    for (auto _ : state)
        w.game.world->update_players_daily();
    w.game.world->settings.development_disabled = 1;
    state.counters["per_player"] =
        benchmark::Counter(static_cast<double>(w.game.database->players.count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The two heaviest steps of the pass alone, over the same players. The
// values step reuses a player's pricing while his ratings and leagues stand,
// as on most days; Arg 1 forgets it first, as on a day his ratings moved.
void BM_UpdatePlayersDailyCalcValues(benchmark::State& state)
{
    DAILY_WORLD& w = daily_world();
    const PTRARRAY& players = w.game.database->players;
    const bool reprice = state.range(0) != 0;
    for (auto _ : state)
        for (int32_t i = 0; i < players.count; ++i) {
            auto* player = static_cast<PLAYER*>(players.get(i));
            if (reprice)
                player->value_price_cache.valid = false;
            player->calc_values();
        }
    state.counters["per_player"] = benchmark::Counter(
        static_cast<double>(players.count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_UpdatePlayersDailySeasonPerformance(benchmark::State& state)
{
    DAILY_WORLD& w = daily_world();
    const PTRARRAY& players = w.game.database->players;
    for (auto _ : state)
        for (int32_t i = 0; i < players.count; ++i)
            static_cast<PLAYER*>(players.get(i))->update_season_performance();
    state.counters["per_player"] = benchmark::Counter(
        static_cast<double>(players.count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// Argument: the day of June (10 an ordinary day, 1 the monthly recompute).
BENCHMARK(BM_UpdatePlayersDaily)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdatePlayersDailyDevelopment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdatePlayersDailyCalcValues)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdatePlayersDailySeasonPerformance)
    ->Unit(benchmark::kMillisecond);

// ---- Random player creation: create_random_player for a league's
// position mix (position code 0) at quality 0 in a top league with a
// names database; the player is freed again. New games make tens of
// thousands: the goal is at most 50 us a player.
namespace {

struct CREATION_WORLD {
    SEASON_TEST_WORLD game{scratch_folder("duva_player_bench_creation"), 2013};
    LEAGUE* league = nullptr;

    CREATION_WORLD()
    {
        league = game.add_league(2, false);
        add_bench_names(game.database);
        game.world->current_date.set_date(3, 2013, 15);
    }
};

void BM_CreateRandomPlayer(benchmark::State& state)
{
    static CREATION_WORLD* world = new CREATION_WORLD;  // kept for the program's life
    current_database = world->game.database;
    duva_srand(4902);
    for (auto _ : state) {
        PLAYER* player =
            create_random_player(0, world->game.database, world->league, CREATED_DEFAULT, 0, 0, 0, false, false);
        benchmark::DoNotOptimize(player);
        delete player;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CreateRandomPlayer)->Unit(benchmark::kMicrosecond);
