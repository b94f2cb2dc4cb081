// The player list's sorts over 10,000 generated players: by Last Name
// (goal: 20 ms), by AVG with the statistics caches filled before (goal:
// 5 ms, the daily leader boards) and by Contact on the 20-80 scale (goal:
// 5 ms). Each sort starts from the same shuffled order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"
#include "scratch_folder.h"

namespace {

constexpr int32_t PLAYERS = 10000;

std::string bench_root()
{
    return scratch_folder("duva_list_bench");
}

std::string made_up_name(std::mt19937& random, int syllables)
{
    static const char* const onsets[] = {"B", "C", "D", "F", "G", "H", "J", "K", "L",
                                         "M", "N", "P", "R", "S", "T", "V", "W"};
    static const char* const vowels[] = {"a", "e", "i", "o", "u", "ay", "ee", "oo"};
    static const char* const codas[] = {"", "n", "r", "s", "l", "ck", "t"};
    std::string name;
    for (int s = 0; s < syllables; ++s) {
        std::string onset = onsets[random() % std::size(onsets)];
        if (s > 0)
            onset[0] = char(onset[0] + 32);
        name += onset + vowels[random() % std::size(vowels)] + codas[random() % std::size(codas)];
    }
    return name;
}

struct LIST_WORLD {
    SEASON_TEST_WORLD game{bench_root(), 2013};
    std::vector<void*> shuffled;

    LIST_WORLD()
    {
        LEAGUE* league = game.add_league(2, false);
        DATABASE* database = game.database;
        // Names of two or three syllables, as varied as real ones: 1,500
        // last and 400 first names, so namesakes are common too.
        std::mt19937 names(1861);
        for (int i = 0; i < 1500; ++i) {
            DATABASE::add_last_name(database, made_up_name(names, 2 + i % 2).c_str());
            if (i < 400)
                DATABASE::add_first_name(database, made_up_name(names, 2).c_str());
        }
        game.world->settings.actual_ratings_scale = SCALE_20_TO_80;
        duva_srand(4711);
        std::mt19937 random(4711);
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER* player = create_random_player(0, database, league, CREATED_DEFAULT, 0, 0, 0, false, false);
            database->players.add(player);
            player->id = database->players.count;
            player->copy_ratings_to_listed();
            // A season's line as the leader boards find it in the cache.
            BATTING_STATS& line = player->totals.write_batting();
            line.ab = int32_t(random() % 600);
            line.h = line.ab ? int32_t(random() % (line.ab / 3 + 1)) : 0;
            line.avg = line.ab ? double(line.h) / line.ab : 0.0;
            shuffled.push_back(player);
        }
        std::shuffle(shuffled.begin(), shuffled.end(), random);
    }
};

LIST_WORLD& list_world()
{
    static LIST_WORLD* world = new LIST_WORLD;  // kept for the program's life
    current_database = world->game.database;
    return *world;
}

void sort_by_column(benchmark::State& state, int32_t column, uint8_t direction)
{
    LIST_WORLD& w = list_world();
    PTRARRAY list(10, PLAYERS);
    for (void* player : w.shuffled)
        list.add(player);
    for (auto _ : state) {
        std::memcpy(list.data, w.shuffled.data(), w.shuffled.size() * sizeof(void*));
        if (!sort_players_by_column(&list, direction, column))
            state.SkipWithError("the column has no comparator");
        benchmark::DoNotOptimize(list.data[0]);
    }
    list.remove_all();
}

void BM_SortByLastName(benchmark::State& state) { sort_by_column(state, 2, 1); }
BENCHMARK(BM_SortByLastName)->Unit(benchmark::kMillisecond);

void BM_SortByBattingAverage(benchmark::State& state) { sort_by_column(state, 526, 0); }
BENCHMARK(BM_SortByBattingAverage)->Unit(benchmark::kMillisecond);

void BM_SortByContact20To80(benchmark::State& state) { sort_by_column(state, 101, 0); }
BENCHMARK(BM_SortByContact20To80)->Unit(benchmark::kMillisecond);

}  // namespace
