// Benchmark of the game screen's opponents batting tab: how every batter
// did against one pitcher, split by split (74 kinds), gathered from every
// player's plate-appearance list of a 2,000-player league (1,000 batters
// of 600 plate appearances each, a season of 2,430 games, 300 pitchers
// faced). One iteration is one build of the tab's lines for a pitcher who
// faced some 2,000 batters; the goal is at most 100 ms. The grid the tab
// lays out from them, 74 rows at most, is not part of the figure. Run
// pinned to one core (taskset -c N).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/opponent_splits.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

constexpr int32_t TEAMS = 30;
constexpr int32_t BATTERS = 1000;
constexpr int32_t PITCHERS = 1000;
constexpr int32_t FACED_PITCHERS = 300;
constexpr int32_t PLATE_APPEARANCES = 600;
constexpr int32_t GAMES = 2430;

class BENCH_LEAGUE {
public:
    BENCH_LEAGUE()
    {
        database.world = new WORLD(&database);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->season_year = 2015;
        database.world->leagues.add(league);
        for (int32_t t = 1; t <= TEAMS; ++t) {
            TEAM* team = new TEAM("Club", "CLB", "Nicks");
            team->team_id = t;
            team->league_id = 1;
            database.teams.add(team);
        }
        for (int32_t g = 0; g < GAMES; ++g) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 1;
            game->home_team = 1 + g % TEAMS;
            game->away_team = 1 + (g + 1 + g / TEAMS) % TEAMS;
            if (game->away_team == game->home_team)
                game->away_team = 1 + game->home_team % TEAMS;
            game->month = uint8_t(4 + g / 450);
            game->day = uint8_t(1 + g % 28);
            game->year = 2015;
            game->played = 1;
            database.world->add_scheduled_game(game);
        }
        for (int32_t i = 0; i < BATTERS + PITCHERS; ++i) {
            auto* player = new PLAYER;
            player->id = i + 1;
            player->league_id = 1;
            player->team_id = 1 + i % TEAMS;
            player->bats = uint8_t(1 + i % 3);
            player->throws = uint8_t(1 + i % 2);
            player->position = uint8_t(i < BATTERS ? 2 + i % 8 : 1);
            database.players.add(player);
        }
        current_database = &database;
        for (int32_t b = 0; b < BATTERS; ++b) {
            auto* batter = static_cast<PLAYER*>(database.players.get(b));
            for (int32_t k = 0; k < PLATE_APPEARANCES; ++k) {
                const int32_t n = b * PLATE_APPEARANCES + k;
                auto* pa = new SHORT_BATTING_STATS;
                pa->game_id = 1 + (b % TEAMS + TEAMS * (k / 4)) % GAMES;
                pa->opponent_player_id = BATTERS + 1 + (k * 7 + b) % FACED_PITCHERS;
                pa->team_id = uint16_t(batter->team_id);
                pa->spot = uint8_t(1 + b % 9);
                pa->balls = uint8_t(n % 4);
                pa->strikes = uint8_t(n % 3);
                pa->result = int8_t(1 + n % 12);
                pa->base1 = int8_t(n % 3 == 0);
                pa->base2 = int8_t(n % 5 == 0);
                pa->base3 = int8_t(n % 7 == 0);
                pa->close = int8_t(n % 4 == 0);
                pa->inning = uint8_t(1 + n % 9);
                pa->outs = int8_t(n % 3);
                pa->rbi = uint8_t(n % 11 == 0);
                batter->plate_appearances.add(pa);
            }
        }
    }
    ~BENCH_LEAGUE() { current_database = nullptr; }

    DATABASE database{"PlayerPages.lg"};
};

void BM_OpponentsBattingTab(benchmark::State& state)
{
    static BENCH_LEAGUE league;
    PLAYER* pitcher = league.database.get_player(BATTERS + 1);
    if (!pitcher) {
        state.SkipWithError("no pitcher");
        return;
    }
    std::vector<OPPONENT_SPLIT_LINE> lines;
    for (auto _ : state) {
        opponents_batting_splits(league.database, *pitcher, {}, &lines);
        benchmark::DoNotOptimize(lines.data());
    }
    if (lines.empty())
        state.SkipWithError("the pitcher faced nobody");
    state.counters["splits"] = double(lines.size());
}
BENCHMARK(BM_OpponentsBattingTab)->Unit(benchmark::kMillisecond);

}  // namespace
