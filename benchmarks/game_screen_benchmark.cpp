// Benchmark of the game screen watching a game:
// - BM_GameScreenFrame/broadcast: one wm_monitor frame of the game screen
//   (area 3) in its broadcast view with all twelve boxes open, and the
//   redraw of the whole area at 1024 x 768, without a window, while a
//   regular-season game of a new fictional league (made by the new-game
//   code, seeded) that nobody manages plays at "Instant" speed with the
//   pause off; /broadcast_1600 the same at 1600 x 1200, /broadcast_1920
//   at 1920 x 1080 for reference. /webcast and /webcast_1600 the same in the
//   webcast view (mode 1, the matchup overlay) at 1024 x 768 and
//   1600 x 1200; same goal. The clock moves 50 ms a frame, so
//   pitches, written plays and the 700 ms waits all come in. A finished
//   game is followed by a new one outside the timing. Goal: at most 4 ms a
//   frame (median); the counters give the median and the 99th percentile
//   in milliseconds, and spared_px the label background pixels a frame
//   leaves unfilled under labels drawn over them later. Run pinned to one
//   core (taskset -c N).
// - BM_QuickPlayGame: "GAME" (quick play to the end) from the first pitch
//   of a fresh game of the same clubs, in one call, and the rebuild of the
//   area it asks for. Goal: at most 25 ms a game.
// - BM_GameScreenFrame/network: one frame of the network view (mode 9) and
//   the redraw of the whole area at 1024 x 768 while a real-time day of 15
//   games of 30 generated clubs is an hour under way. Goal: at most 4 ms a
//   frame (median).
// - BM_StatisticsOverlayBuild: one build of the webcast view's statistics
//   overlay on the same day, its players given as many plate appearances
//   as 1,200 players' three seasons (160 a season) against a hundred
//   pitchers. Goal: at
//   most 50 ms.
// - BM_OutOfTownRefresh: one rebuild of the broadcast view's out-of-town box
//   in its single-game form (the page turn of every four seconds) on the
//   same day. Reported, no goal.
// - BM_ReplayFrame: one frame of the replay screen at 1024 x 768 (monitor
//   and the redraw of the whole area) playing a recorded game of the same
//   league at "Normal" speed with the pause off, the clock 50 ms a frame,
//   each at bat started once the last one is gone. Goal: at most 4 ms a
//   frame (median).
// - BM_ReplayOpen: reading a 300-entry .rpl from the replay folder and
//   building the replay screen on its first entry. Goal: at most 50 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/team/generated_roster.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/score_update.h"
#include "model/game/replays.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "pages/game/replay_page.h"
#include "platform/data_file.h"
#include "platform/sys/input.h"
#include "platform/tools.h"
#include "platform/game_random.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/local_user.h"
#include "platform/sys/presentation.h"
#include "ui/skin_names.h"
#include "ui/wm/skin.h"
#include "platform/sys/pump.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/script.h"
#include "game_data_home.h"
#include "wm_bench_scene.h"

namespace {

uint32_t bench_now = 100000;
uint32_t bench_tick() { return bench_now; }
uint32_t bench_seconds() { return 1700000000u + bench_now / 1000u; }

// The skins the build made, found before the game's home takes the data
// folders over.
std::filesystem::path built_skins()
{
    start_font_system();
    FOLDER fonts;
    return fonts.set_path("$FONTDATA") ? std::filesystem::path(fonts.path).parent_path() / "skins"
                                       : std::filesystem::path();
}

// Two sub-leagues of one division of four clubs each.
NEW_GAME_COUNTS eight_clubs()
{
    NEW_GAME_COUNTS counts;
    counts.counts[0] = 2;
    for (int32_t s = 0; s < 2; ++s) {
        counts.counts[1 + s] = 1;
        counts.teams(s, 0) = 4;
    }
    return counts;
}

class GAME_SCREEN_SCENE {
public:
    // A new game of a fictional league as the new-game code makes it, its
    // regular-season games watched one after another.
    GAME_SCREEN_SCENE(int16_t width, int16_t height, int32_t view = GAME_MODE_BROADCAST)
        : skins(built_skins()), home("game_screen_bench"), mode(view)
    {
        if (!home.failure.empty() || skins.empty())
            return;
        std::error_code failed;
        std::filesystem::copy(skins, home.root / "custdata" / "skins", std::filesystem::copy_options::recursive, failed);
        if (failed)
            return;
        screen_image.set_size(width, height);
        screen_image.reset_clip();
        screen_pointer = &screen_image;
        wm_init_page_manager();
        if (!load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0))
            return;
        // Every box open where the user put it by hand (overlapping on the
        // smaller screen): the most the view ever builds and draws.
        local_user.widget_dialog_flag = 0;
        local_user.reset_widget_layout();
        for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
            local_user.widget_state[kind - 1] = kind <= GAME_BOX_CONTROLS ? 1 : 0;
        duva_srand(2024);
        create_new_game();
        creation_database->world->settings.auto_save_frequency = 0;
        const NEW_GAME_COUNTS counts = eight_clubs();
        LEAGUE* league = creation_database->get_league(create_fictional_league(creation_database, &counts, 0, 1, 0, nullptr));
        if (!league)
            return;
        // The clubs get their players at once rather than in a first draft.
        league->start_fantasy_draft = 0;
        creation_database->add_human_manager(new HUMAN_MANAGER());
        const char* refusal = nullptr;
        if (!start_new_game(nullptr, 0, &refusal))
            return;
        database = current_database;
        set_clock_source({&bench_tick, &bench_seconds});
        local_user.pbp_speed = 6;
        local_user.update_game_speed_delay();
        local_user.pause_after_each_play = 0;
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(width, height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
        register_replay_pages();
        ready = start_game();
    }
    ~GAME_SCREEN_SCENE()
    {
        if (wm_area_count > WM_AREA_GAME) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        }
        register_game_screen_opener(nullptr);
        register_replay_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        if (database) {
            database->close_database();
            delete database;
        }
        current_database = nullptr;
        delete creation_database;
        creation_database = nullptr;
        set_clock_source({});
        wm_skin.reset();
        wm_shutdown();
        wm_destroy_page_manager();
    }
    GAME_SCREEN_SCENE(const GAME_SCREEN_SCENE&) = delete;
    GAME_SCREEN_SCENE& operator=(const GAME_SCREEN_SCENE&) = delete;

    // The next regular-season game of the schedule on the screen, started.
    bool start_game()
    {
        const PTRARRAY& games = database->world->scheduled_games;
        for (; next_game < games.count; ++next_game) {
            auto* scheduled = static_cast<SCHEDULED_GAME*>(games.get(next_game));
            if (!scheduled || scheduled->game_type != GAME_TYPE_REGULAR_SEASON || scheduled->played)
                continue;
            ++next_game;
            GAME* game = start_game_for_human(scheduled);
            if (!game)
                return false;
            game->start_game();
            if (!open_game_screen(game, mode))
                return false;
            wm_monitor(wm_page_manager);
            return current_game_page() != nullptr;
        }
        return false;
    }

    // The replay of the next regular-season game, played through unseen,
    // its entries repeated up to the count; the screen is left empty.
    std::unique_ptr<GAME_REPLAY> recorded_replay(size_t entries)
    {
        // The game on the screen, not yet pitched to, is taken off it.
        GAME_PAGE* page = current_game_page();
        GAME* game = page ? page->game : nullptr;
        if (!game)
            return nullptr;
        page->game = nullptr;
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        {
            game->keep_replay = 1;
            for (int32_t i = 0; i < 200000 && !game->game_over; ++i)
                if (game->sim_one_pitch(0))
                    game->end_current_play();
            std::unique_ptr<GAME_REPLAY> replay(game->replay);
            game->replay = nullptr;
            release_screen_game(game);
            if (!replay || replay->entries.empty())
                return nullptr;
            const size_t played = replay->entries.size();
            for (size_t i = 0; replay->entries.size() < entries; ++i) {
                MEMORY_DEVICE bytes;
                if (!replay->entries[i % played]->put_to_data_device(&bytes))
                    return nullptr;
                bytes.seek(0, false);
                auto copy = std::make_unique<GAME_REPLAY_ENTRY>();
                if (!copy->get_from_data_device(&bytes))
                    return nullptr;
                replay->entries.push_back(std::move(copy));
            }
            return replay;
        }
    }

    bool live() const
    {
        const GAME_PAGE* page = current_game_page();
        return page && page->game && page->mode == mode;
    }

    std::filesystem::path skins;
    GAME_DATA_HOME home;
    DATABASE* database = nullptr;
    int32_t mode = GAME_MODE_BROADCAST;
    int32_t next_game = 0;
    bool ready = false;
};

// One frame as the window runs it, 50 ms of game clock on: the monitor,
// then the whole screen drawn again. Its time in milliseconds.
double timed_frame()
{
    bench_now += 50;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(wm_monitor(wm_page_manager));
    wm_invalidate_all(nullptr);
    wm_redraw_dirty(wm_page_manager);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The median and the 99th percentile of the frames timed, as counters.
void report_frame_times(benchmark::State& state, std::vector<double>* frame_ms)
{
    if (frame_ms->empty())
        return;
    std::sort(frame_ms->begin(), frame_ms->end());
    state.counters["median_ms"] = (*frame_ms)[frame_ms->size() / 2];
    state.counters["p99_ms"] = (*frame_ms)[std::min(frame_ms->size() - 1, frame_ms->size() * 99 / 100)];
}

void BM_GameScreenFrame(benchmark::State& state, int16_t width, int16_t height, int32_t mode)
{
    webcast_overlay_choice = GAME_WEBCAST_MATCHUP;
    GAME_SCREEN_SCENE scene(width, height, mode);
    if (!scene.ready) {
        state.SkipWithError("the game screen could not be opened");
        return;
    }
    std::vector<double> frame_ms;
    frame_ms.reserve(1 << 16);
    const int64_t spared_before = wm_label_fill_pixels_spared();
    for (auto _ : state) {
        if (!scene.live()) {
            state.PauseTiming();
            if (!scene.start_game()) {
                state.ResumeTiming();
                state.SkipWithError("no next game");
                break;
            }
            state.ResumeTiming();
        }
        frame_ms.push_back(timed_frame());
    }
    report_frame_times(state, &frame_ms);
    // What the redraw's plan of covered label backgrounds earns: the pixels
    // a frame leaves unfilled because a label drawn later paints over them.
    if (!frame_ms.empty())
        state.counters["spared_px"] = double(wm_label_fill_pixels_spared() - spared_before) / double(frame_ms.size());
}
BENCHMARK_CAPTURE(BM_GameScreenFrame, broadcast, int16_t(1024), int16_t(768), GAME_MODE_BROADCAST)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenFrame, broadcast_1600, int16_t(1600), int16_t(1200), GAME_MODE_BROADCAST)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenFrame, broadcast_1920, int16_t(1920), int16_t(1080), GAME_MODE_BROADCAST)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenFrame, webcast, int16_t(1024), int16_t(768), GAME_MODE_WEBCAST)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameScreenFrame, webcast_1600, int16_t(1600), int16_t(1200), GAME_MODE_WEBCAST)
    ->Unit(benchmark::kMillisecond);

void BM_QuickPlayGame(benchmark::State& state)
{
    GAME_SCREEN_SCENE scene(1024, 768);
    if (!scene.ready) {
        state.SkipWithError("the game screen could not be opened");
        return;
    }
    for (auto _ : state) {
        if (!scene.live()) {
            state.PauseTiming();
            const bool opened = scene.start_game();
            state.ResumeTiming();
            if (!opened) {
                state.SkipWithError("no next game");
                break;
            }
        }
        GAME_PAGE* page = current_game_page();
        benchmark::DoNotOptimize(page->handle(nullptr, GAME_CODE_QUICK_GAME, 0));
        // The rebuild alone: the end of the game's own display (the box
        // score and log files) is not quick play's.
        page->monitor_off = 1;
        page->request_refresh();
        wm_monitor(wm_page_manager);
        page->monitor_off = 0;
        state.PauseTiming();
        // The finished game leaves the screen outside the timing.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickPlayGame)->Unit(benchmark::kMillisecond);

// A real-time day of 15 games an hour under way, the screen open on the
// first of them in the view asked for.
class LIVE_DAY_SCENE {
public:
    explicit LIVE_DAY_SCENE(int32_t mode)
    {
        if (!wm_bench::start_skinned_screen(skins))
            return;
        set_clock_source({&bench_tick, &bench_seconds});
        database = make_current_test_database("LiveDayBenchmark.lg");
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_schedule_games_per_team = 162;
        league->season_year = 2015;
        database->world->leagues.add(league);
        for (int32_t i = 0; i < 30; ++i) {
            const std::string name = "Club " + std::to_string(i + 1);
            TEAM* team = new TEAM(name.c_str(), ("C" + std::to_string(i + 1)).c_str(), "Nine");
            team->league_id = 1;
            database->add_team(team);
            give_generated_roster(database, team);
        }
        WORLD* world = database->world;
        world->current_date.set_date(6, 2015, 10);
        world->latest_date_simulated = world->current_date;
        current_league_id = 1;
        for (int32_t i = 0; i < 15; ++i) {
            auto* scheduled = new SCHEDULED_GAME;
            scheduled->league_id = 1;
            scheduled->away_team = 2 * i + 1;
            scheduled->home_team = 2 * i + 2;
            scheduled->day = 10;
            scheduled->month = 6;
            scheduled->year = 2015;
            scheduled->time = 1905;
            world->add_scheduled_game(scheduled);
        }
        local_user.pause_after_each_play = 0;
        // Box 12 by hand where the arrangement of a 1024 x 768 area has
        // no room for it.
        local_user.widget_dialog_flag = 0;
        local_user.widget_state[GAME_BOX_OUT_OF_TOWN - 1] = 0;
        local_user.widget_x[GAME_BOX_OUT_OF_TOWN - 1] = 620;
        local_user.widget_y[GAME_BOX_OUT_OF_TOWN - 1] = 100;
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(1024, 768, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
        duva_srand(2027);
        if (!world->start_real_time_day(nullptr) || world->games_in_progress.count == 0)
            return;
        world->advance_real_time_games_to(world->rts_clock + 3600);
        if (world->games_in_progress.count == 0)
            return;
        // The screen follows the first game; the world keeps it.
        auto* followed = static_cast<GAME*>(world->games_in_progress.get(0));
        if (!open_game_screen(followed, mode))
            return;
        wm_monitor(wm_page_manager);
        ready = current_game_page() != nullptr;
    }
    ~LIVE_DAY_SCENE()
    {
        if (wm_area_count > WM_AREA_GAME) {
            wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        }
        register_game_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        current_database = nullptr;
        delete database;
        set_clock_source({});
        wm_shutdown();
        wm_destroy_page_manager();
    }
    LIVE_DAY_SCENE(const LIVE_DAY_SCENE&) = delete;
    LIVE_DAY_SCENE& operator=(const LIVE_DAY_SCENE&) = delete;

    wm_bench::SKIN_COPY skins;
    DATABASE* database = nullptr;
    bool ready = false;
};

void BM_GameScreenFrameNetwork(benchmark::State& state)
{
    LIVE_DAY_SCENE scene(GAME_MODE_NETWORK);
    if (!scene.ready) {
        state.SkipWithError("the real-time day could not be opened");
        return;
    }
    std::vector<double> frame_ms;
    frame_ms.reserve(1 << 16);
    for (auto _ : state) {
        frame_ms.push_back(timed_frame());
    }
    report_frame_times(state, &frame_ms);
    state.counters["games"] = double(scene.database->world->games_in_progress.count);
}
BENCHMARK(BM_GameScreenFrameNetwork)->Name("BM_GameScreenFrame/network")->Unit(benchmark::kMillisecond);

void BM_OutOfTownRefresh(benchmark::State& state)
{
    LIVE_DAY_SCENE scene(GAME_MODE_BROADCAST);
    GAME_PAGE* page = scene.ready ? current_game_page() : nullptr;
    if (!page || !page->out_of_town_panel) {
        state.SkipWithError("the out-of-town box could not be built");
        return;
    }
    for (auto _ : state) {
        ++scores_page;
        page->refresh_out_of_town_scores();
    }
    state.counters["pages"] = double(page->score_pages.count);
}
BENCHMARK(BM_OutOfTownRefresh)->Unit(benchmark::kMicrosecond);

void BM_ReplayFrame(benchmark::State& state)
{
    GAME_SCREEN_SCENE scene(1024, 768);
    std::unique_ptr<GAME_REPLAY> replay = scene.ready ? scene.recorded_replay(0) : nullptr;
    local_user.pbp_speed = 2;
    local_user.update_game_speed_delay();
    if (!replay || !open_replay_screen(replay.release())) {
        state.SkipWithError("the replay screen could not be opened");
        return;
    }
    wm_monitor(wm_page_manager);
    std::vector<double> frame_ms;
    frame_ms.reserve(1 << 16);
    for (auto _ : state) {
        REPLAY_PAGE* page = current_replay_page();
        if (!page) {
            state.SkipWithError("the replay screen went");
            break;
        }
        // Idle: the next at bat starts as a Space would start it.
        if (!page->playing)
            last_key = VK_SPACE;
        frame_ms.push_back(timed_frame());
    }
    report_frame_times(state, &frame_ms);
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMillisecond);

void BM_ReplayOpen(benchmark::State& state)
{
    GAME_SCREEN_SCENE scene(1024, 768);
    std::unique_ptr<GAME_REPLAY> recorded = scene.ready ? scene.recorded_replay(300) : nullptr;
    const FOLDER* folder = current_database ? current_database->replays_folder : nullptr;
    if (!recorded || !folder || !save_replay_file(*recorded, "bench.rpl", true)) {
        state.SkipWithError("no replay file to open");
        return;
    }
    for (auto _ : state) {
        auto replay = std::make_unique<GAME_REPLAY>();
        DATA_FILE* file = open_data_file_savely(0, folder, "bench.rpl", true);
        const bool read = file && replay->get_from_data_device(file) && !file->error;
        if (file)
            close_data_file(&file);
        if (!read || !open_replay_screen(replay.release())) {
            state.SkipWithError("the replay could not be opened");
            break;
        }
        benchmark::DoNotOptimize(wm_monitor(wm_page_manager));
        state.PauseTiming();
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->pending_slot());
        wm_clear_page_slot(true, &wm_areas[WM_AREA_GAME]->current_slot());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplayOpen)->Unit(benchmark::kMillisecond);

void BM_StatisticsOverlayBuild(benchmark::State& state)
{
    LIVE_DAY_SCENE scene(GAME_MODE_WEBCAST);
    GAME_PAGE* page = scene.ready ? current_game_page() : nullptr;
    if (!page || !page->game || !page->game->pitcher || !page->frame) {
        state.SkipWithError("the webcast view could not be built");
        return;
    }
    // As many plate appearances as 1,200 players' three seasons, spread
    // over the day's players, a hundred pitchers faced in turn, the current
    // one among them.
    constexpr int32_t SEASONS = 3;
    constexpr int32_t PER_SEASON = 160;
    constexpr int32_t LEAGUE_PLAYERS = 1200;
    // The generated rosters are listed as the loaded ones are.
    DATABASE& database = *scene.database;
    if (database.active_players.count == 0)
        for (int32_t i = 0; i < database.players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database.players.get(i)); player && !player->retired && !player->deleted)
                database.active_players.add(player);
    const PTRARRAY& players = database.active_players;
    const int32_t pitcher_id = page->game->pitcher->id;
    int64_t records = 0;
    const int32_t each = players.count > 0 ? SEASONS * PER_SEASON * LEAGUE_PLAYERS / players.count : 0;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        for (int32_t k = 0; player && k < each; ++k) {
            auto* pa = new SHORT_BATTING_STATS;
            pa->opponent_player_id = k % 100 == i % 100 ? pitcher_id : 100000 + k % 100;
            pa->balls = uint8_t(k % 4);
            pa->strikes = uint8_t(k % 3);
            pa->base1 = int8_t(k % 2);
            player->plate_appearances.add(pa);
            ++records;
        }
    }
    auto* panel = make_widget<WM_SCRIPT>(page->frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(602, 130, 1023, 602),
                                                                    .style = "WIDGET_BACKGROUND"});
    if (!panel) {
        state.SkipWithError("no overlay panel");
        return;
    }
    for (auto _ : state) {
        page->create_statistics_overlay(panel);
        state.PauseTiming();
        WM_SCREEN_OBJECT::unlink(panel, true, true);
        state.ResumeTiming();
    }
    state.counters["players"] = double(players.count);
    state.counters["records"] = double(records);
}
BENCHMARK(BM_StatisticsOverlayBuild)->Unit(benchmark::kMillisecond);

}  // namespace
