// Benchmark of the simulation page, over a league as a new game makes it
// (30 clubs in two sub-leagues of three divisions, with their generated
// players, started and played through the day loop until every club has
// played half its schedule, on a day with games left to play):
// - BM_SimPanelRebuild: one rebuild of the simulation page's panel (leaders,
//   standings, news) at 1024 x 768 without a window. Goal: at most 20 ms
//   (median); the counters give the median and the 99th percentile in
//   milliseconds.
// - BM_SimPageGameFrame: one auto-play frame that plays one game of the
//   day, with a stand-in game that only marks it played. Goal: at most 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "game_data_home.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/newgame/headless_new_game.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "pages/league/sim_page.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "wm_bench_scene.h"

namespace {

// Stands in for sim_a_game through the sim_page_play_game hook, so a timed frame carries the
// page's work without a game simulation. The mark stays on the shared league's games until a
// refill or the scene's destructor takes it off.
void mark_played(SCHEDULED_GAME* game)
{
    game->played = 1;
}

// The generated league, made once for both benchmarks (its season takes
// far longer than either).
class GENERATED_LEAGUE {
public:
    // Never reports by return value or exception of its own: each early return leaves a text in
    // failure, and database or league may then still be null.
    GENERATED_LEAGUE()
    {
        if (!home.failure.empty()) {
            failure = home.failure;
            return;
        }
        HEADLESS_NEW_GAME_OPTIONS options;
        options.name = "League Pages Benchmark";
        options.sub_leagues = 2;
        options.divisions = 3;
        options.teams = 5;
        options.inaugural_draft = false;
        options.seeded = true;
        options.seed = 2027;
        // The random generator gets the same fixed seed as the options, so runs start from the
        // same state.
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
        // The day's games are looked up only once half the schedule is played; a day without open
        // games then just advances the world again. At most 400 days are advanced before the loop
        // gives up.
        for (int32_t day = 0; !(half_played() && load_todays_games()); ++day) {
            status_notice.mode = 0;
            if (day == 400 || !advance_world(world, false)) {
                failure = "the season stopped before mid-season: " + std::string(status_notice.text.c_str());
                return;
            }
        }
        clubs = int32_t(clubs_of_league().size());
    }
    GENERATED_LEAGUE(const GENERATED_LEAGUE&) = delete;
    GENERATED_LEAGUE& operator=(const GENERATED_LEAGUE&) = delete;

    GAME_DATA_HOME home{"league_pages_bench"};
    // Empty means the league is ready; test it before using database or league.
    std::string failure;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    // Pointers to the world's own games, not copies, so a change to played shows in the world's
    // schedule.
    std::vector<SCHEDULED_GAME*> todays_games;
    int32_t clubs = 0;

private:
    std::vector<TEAM*> clubs_of_league() const
    {
        PTRARRAY list;
        league->get_teams(&list, true);
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.count; ++i)
            teams.push_back(static_cast<TEAM*>(list.get(i)));
        return teams;
    }
    bool half_played() const
    {
        const std::vector<TEAM*> teams = clubs_of_league();
        // The empty test matters because all_of is true for no clubs. The halving rounds down: 162
        // games need 81 from each club, 81 games need 40.
        return !teams.empty() && std::all_of(teams.begin(), teams.end(), [this](const TEAM* team) {
            return team->standing.g >= league->rules_schedule_games_per_team / 2;
        });
    }
    bool load_todays_games()
    {
        // Starts afresh on each call, so games of an earlier day never remain in the list.
        todays_games.clear();
        const WORLD* world = database->world;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
            if (is_open_game_of_day(game, world->current_date))
                todays_games.push_back(game);
        }
        return !todays_games.empty();
    }
};

GENERATED_LEAGUE& generated_league()
{
    // Built on the first call and kept, a failed attempt included: later callers see the same
    // failure text and no second season is played.
    static GENERATED_LEAGUE made;
    return made;
}

// Puts the simulation page on a windowless screen for one run of a benchmark function and takes it
// down again. The library may call that function several times with growing iteration counts, so
// scenes come and go while the league stays; the destructor must therefore undo what a scene
// changed in it.
class SIM_PAGE_SCENE {
public:
    SIM_PAGE_SCENE()
    {
        // An early return leaves ready false and games empty; the destructor still runs and has to
        // cope with both.
        if (!made.failure.empty() || !wm_bench::start_skinned_screen(skins))
            return;
        // The shared globals and the game hook are set before the page is made.
        current_database = made.database;
        current_league_id = made.league->league_id;
        games = made.todays_games;
        sim_page_play_game = &mark_played;
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        wm_areas[WM_AREA_CONTENT]->move_to(0, 0);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 768, false);
        page = new SIM_PAGE(LINK_PLAY_YEAR_CODE, 0, made.database->world->current_date);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        // The page counts as built only if it has content after the area switch.
        ready = page->content != nullptr;
    }
    ~SIM_PAGE_SCENE()
    {
        // A scene that stopped early may have no areas, so the slots are touched only if the
        // content area exists. They are emptied before the window manager shuts down.
        if (wm_area_count > WM_AREA_CONTENT) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        // Reopens the day's games, so the next scene starts with the same unplayed day.
        for (SCHEDULED_GAME* game : games)
            game->played = 0;
        sim_page_play_game = &sim_a_game;
        wm_shutdown();
        wm_destroy_page_manager();
    }
    SIM_PAGE_SCENE(const SIM_PAGE_SCENE&) = delete;
    SIM_PAGE_SCENE& operator=(const SIM_PAGE_SCENE&) = delete;

    // Why the scene could not be built.
    static const char* failure()
    {
        // The league's own failure takes precedence over the general text. The returned pointer
        // stays valid after the scene is gone, since the league is static.
        const GENERATED_LEAGUE& made = generated_league();
        return made.failure.empty() ? "the simulation page could not be built" : made.failure.c_str();
    }

    static constexpr int32_t LINK_PLAY_YEAR_CODE = -1020;
    // Made before the skin's copy, which then takes the custom-data folder
    // over from the game's home.
    GENERATED_LEAGUE& made = generated_league();
    wm_bench::SKIN_COPY skins;
    SIM_PAGE* page = nullptr;
    std::vector<SCHEDULED_GAME*> games;
    bool ready = false;
};

void report(benchmark::State& state, std::vector<double>* ms)
{
    // Without samples there is no median, and size() - 1 below would wrap around.
    if (ms->empty())
        return;
    std::sort(ms->begin(), ms->end());
    // For an even number of samples this is the upper of the two middle ones: index 2 of 4. The
    // 99th percentile of 200 samples is index 198.
    state.counters["median_ms"] = (*ms)[ms->size() / 2];
    state.counters["p99_ms"] = (*ms)[std::min(ms->size() - 1, ms->size() * 99 / 100)];
}

void BM_SimPanelRebuild(benchmark::State& state)
{
    // Built outside the measured loop, so neither the league's season nor the page's construction
    // enters the times.
    SIM_PAGE_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError(SIM_PAGE_SCENE::failure());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.page->update_leaders_and_news();
        // Each pass is timed separately because the median and percentile need single samples,
        // while the library reports an average. The clock is read before push_back runs, so growth
        // of the vector stays out of the sample.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
    state.counters["clubs"] = generated_league().clubs;
    state.counters["news"] = double(generated_league().database->messages.count);
}
BENCHMARK(BM_SimPanelRebuild)->Unit(benchmark::kMillisecond);

void BM_SimPageGameFrame(benchmark::State& state)
{
    SIM_PAGE_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError(SIM_PAGE_SCENE::failure());
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        // A frame needs a game left to play. When the page's list runs out, the same day is dealt
        // again: marks off first, then the list, with total and done count reset to match it. This
        // happens while the library's timer is paused.
        if (scene.page->games.empty()) {
            for (SCHEDULED_GAME* game : scene.games)
                game->played = 0;
            scene.page->games = scene.games;
            scene.page->games_total = int32_t(scene.games.size());
            scene.page->games_done = 0;
        }
        state.ResumeTiming();
        // Starts after ResumeTiming, so the cost of pausing and resuming stays out of the samples,
        // though it can show in the library's own time.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene.page->monitor());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
}
// The library's time is shown in microseconds, but the counters from report stay in milliseconds.
BENCHMARK(BM_SimPageGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
