// Benchmark of the simulation page:
// - BM_SimPanelRebuild: one rebuild of the simulation page's panel (leaders,
//   standings, news) at 1024 x 768 without a window, for a 30-club league
//   in mid-season with 300 news items. Goal: at most 20 ms (median); the
//   counters give the median and the 99th percentile in milliseconds.
// - BM_SimPageGameFrame: one auto-play frame that plays one game, with a
//   stand-in game that only marks it played. Goal: at most 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/game/sim_a_game.h"
#include "model/mail/mail_message.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/sim_page.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "wm_bench_scene.h"

namespace {

void mark_played(SCHEDULED_GAME* game)
{
    game->played = 1;
}

class SIM_PAGE_SCENE {
public:
    SIM_PAGE_SCENE()
    {
        if (!wm_bench::start_skinned_screen(skins))
            return;
        database = make_current_test_database("LeaguePagesBenchmark.lg");
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        league->abbr.set("DBA");
        database->world->leagues.add(league);
        int32_t n = 0;
        for (int32_t s = 0; s < 2; ++s) {
            auto* sub_league = new SUB_LEAGUE();
            sub_league->abbr.set(s ? "PAC" : "ATL");
            for (int32_t d = 0; d < 3; ++d) {
                auto* division = new DIVISION();
                division->name.set("Division");
                for (int32_t t = 0; t < 5; ++t, ++n) {
                    TEAM* team = new TEAM("Club", "CLB", "Nick");
                    team->league_id = 1;
                    team->sub_league_id = s;
                    database->add_team(team);
                    team->standing.w = int16_t(40 + n % 7);
                    team->standing.l = int16_t(40 - n % 5);
                    team->standing.g = int16_t(team->standing.w + team->standing.l);
                    division->add_team_id(team->team_id);
                    teams.push_back(team);
                }
                sub_league->divisions.add(division);
            }
            league->sub_leagues.add(sub_league);
        }
        league->playoff_wildcards = 1;
        calculate_standings(league);
        database->world->current_date.set_date(7, 2027, 1);
        for (int32_t i = 0; i < 300; ++i) {
            auto* message = new MAIL_MESSAGE();
            message->message_id = i + 1;
            message->importance = 1;
            message->league_id[0] = 1;
            message->date.set_date(6, 2027, 1 + i % 30);
            message->text_loaded = 1;
            message->set_subject("A headline of the day");
            database->messages.add(message);
        }
        for (int32_t i = 0; i < 15; ++i) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 1;
            game->away_team = teams[size_t(2 * i)]->team_id;
            game->home_team = teams[size_t(2 * i + 1)]->team_id;
            game->day = 1;
            game->month = 7;
            game->year = 2027;
            database->world->add_scheduled_game(game);
            games.push_back(game);
        }
        current_league_id = 1;
        sim_page_play_game = &mark_played;
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        wm_areas[WM_AREA_CONTENT]->move_to(0, 0);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 768, false);
        page = new SIM_PAGE(LINK_PLAY_YEAR_CODE, 0, database->world->current_date);
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        ready = page->content != nullptr;
    }
    ~SIM_PAGE_SCENE()
    {
        if (wm_area_count > WM_AREA_CONTENT) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->current_slot());
            for (int32_t area : {int32_t(WM_AREA_TOP_BAR), int32_t(WM_AREA_ICON_BAR)})
                wm_clear_page_slot(true, &wm_areas[area]->pending_slot());
        }
        sim_page_play_game = &sim_a_game;
        current_database = nullptr;
        delete database;
        wm_shutdown();
        wm_destroy_page_manager();
    }
    SIM_PAGE_SCENE(const SIM_PAGE_SCENE&) = delete;
    SIM_PAGE_SCENE& operator=(const SIM_PAGE_SCENE&) = delete;

    static constexpr int32_t LINK_PLAY_YEAR_CODE = -1020;
    wm_bench::SKIN_COPY skins;
    DATABASE* database = nullptr;
    SIM_PAGE* page = nullptr;
    std::vector<TEAM*> teams;
    std::vector<SCHEDULED_GAME*> games;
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

void BM_SimPanelRebuild(benchmark::State& state)
{
    SIM_PAGE_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the simulation page could not be built");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.page->update_leaders_and_news();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
}
BENCHMARK(BM_SimPanelRebuild)->Unit(benchmark::kMillisecond);

void BM_SimPageGameFrame(benchmark::State& state)
{
    SIM_PAGE_SCENE scene;
    if (!scene.ready) {
        state.SkipWithError("the simulation page could not be built");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        if (scene.page->games.empty()) {
            for (SCHEDULED_GAME* game : scene.games)
                game->played = 0;
            scene.page->games = scene.games;
            scene.page->games_total = int32_t(scene.games.size());
            scene.page->games_done = 0;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scene.page->monitor());
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    report(state, &ms);
}
BENCHMARK(BM_SimPageGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
