// Benchmark of the spring page's batting leaders, over a league as a new
// game makes it (30 clubs in two sub-leagues of three divisions, with their
// generated players, started and played through the day loop for 30 days,
// whose games are then taken as spring games):
// - BM_SpringBattingLeaders: one create_page of the Spring Batting Leaders
//   tab (eighteen boards, each asking for its own list) at 1024 x 768
//   without a window. Goal: at most 40 ms (median); the counters give the
//   median and the 99th percentile in milliseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game_data_home.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/newgame/headless_new_game.h"
#include "model/season/scheduled_game.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/league_stats/spring_page.h"
#include "platform/game_random.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "wm_bench_scene.h"

namespace {

constexpr int32_t SPRING_DAYS = 30;
constexpr int32_t CLUBS = 30;

int32_t played_games(const WORLD& world)
{
    int32_t played = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i)); game && game->played)
            ++played;
    return played;
}

class SPRING_LEAGUE {
public:
    SPRING_LEAGUE()
    {
        if (!home.failure.empty()) {
            failure = home.failure;
            return;
        }
        HEADLESS_NEW_GAME_OPTIONS options;
        options.name = "Spring Page Benchmark";
        options.sub_leagues = 2;
        options.divisions = 3;
        options.teams = 5;
        options.inaugural_draft = false;
        options.seeded = true;
        options.seed = 2027;
        duva_srand(2027);
        if (!start_headless_new_game(options, &failure))
            return;
        database = current_database;
        WORLD* world = database ? database->world : nullptr;
        league = world && world->leagues.count > 0 ? static_cast<LEAGUE*>(world->leagues.get(0)) : nullptr;
        if (!league) {
            failure = "the new game has no league";
            return;
        }
        // Thirty days of games: each club plays about one a day.
        const int32_t wanted = SPRING_DAYS * CLUBS / 2;
        for (int32_t day = 0; played_games(*world) < wanted; ++day) {
            status_notice.mode = 0;
            if (day == 400 || !advance_world(world, false)) {
                failure = "the days stopped: " + std::string(status_notice.text.c_str());
                return;
            }
        }
        // The days played stand for the spring: their games and game lines
        // are the spring's.
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (!game || !game->played)
                continue;
            if (game->game_type == GAME_TYPE_REGULAR_SEASON)
                game->game_type = GAME_TYPE_SPRING_TRAINING;
            spring_games += game->game_type == GAME_TYPE_SPRING_TRAINING ? 1 : 0;
        }
        if (spring_games == 0)
            failure = "no game was played";
    }
    SPRING_LEAGUE(const SPRING_LEAGUE&) = delete;
    SPRING_LEAGUE& operator=(const SPRING_LEAGUE&) = delete;

    GAME_DATA_HOME home{"spring_page_bench"};
    std::string failure;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    int32_t spring_games = 0;
};

SPRING_LEAGUE& spring_league()
{
    static SPRING_LEAGUE made;
    return made;
}

class SPRING_SCENE {
public:
    SPRING_SCENE()
    {
        if (!made.failure.empty() || !wm_bench::start_skinned_screen(skins))
            return;
        current_database = made.database;
        current_league_id = made.league->league_id;
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        wm_areas[WM_AREA_CONTENT]->move_to(0, 0);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 768, false);
        page = new SPRING_PAGE(SPRING_TAB_BATTING_LEADERS);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
        rebuild();
        ready = page->panel_frame != nullptr && page->player_filter_menu != nullptr;
    }
    ~SPRING_SCENE()
    {
        if (wm_area_count > WM_AREA_CONTENT) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        wm_shutdown();
        wm_destroy_page_manager();
    }
    SPRING_SCENE(const SPRING_SCENE&) = delete;
    SPRING_SCENE& operator=(const SPRING_SCENE&) = delete;

    // The last build's frame leaves the area, as a rebuild clears it.
    void clear()
    {
        if (page->panel_frame)
            page->remove_from_area(page->panel_frame, true, true);
        page->panel_frame = nullptr;
    }
    void rebuild()
    {
        clear();
        page->create_page();
    }
    static const char* failure()
    {
        const SPRING_LEAGUE& made = spring_league();
        return made.failure.empty() ? "the spring page could not be built" : made.failure.c_str();
    }

    // Made before the skin's copy, which then takes the custom-data folder
    // over from the game's home.
    SPRING_LEAGUE& made = spring_league();
    wm_bench::SKIN_COPY skins;
    SPRING_PAGE* page = nullptr;
    bool ready = false;
};

void report(benchmark::State& state, std::vector<double>* ms)
{
    if (ms->empty())
        return;
    std::sort(ms->begin(), ms->end());
    state.counters["median_ms"] = (*ms)[ms->size() / 2];
    state.counters["p99_ms"] = (*ms)[std::min(ms->size() - 1, ms->size() * 99 / 100)];
}

void BM_SpringBattingLeaders(benchmark::State& state)
{
    SPRING_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError(SPRING_SCENE::failure());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene.page->create_page();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
    state.counters["spring_games"] = spring_league().spring_games;
}
BENCHMARK(BM_SpringBattingLeaders)->Unit(benchmark::kMillisecond);

}  // namespace
