// A league statistics player list (kind 6) built over 20,000 players: the
// panel's construction, each player's preparation (scouted ratings, status,
// hot and cold state, listed grades) included, and its table with the
// page selector the long list needs (goal: at most 250 ms); the display
// statistics of the "Batting Stats 1" view summed for every player (goal:
// at most 100 ms); and one row build of that view sorted by AVG with a
// filter of one condition: the list filtered, sorted and a 50-row page of
// cells made (goal: at most 40 ms).

#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/database/database_lookups.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_filter.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "wm_bench_scene.h"

namespace {

constexpr int32_t player_count = 20000;

class LIST_SCENE {
public:
    LIST_SCENE()
    {
        skin_ready = wm_bench::start_skinned_screen(skin);
        if (!skin_ready)
            return;
        database = new DATABASE("Bench.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(6, 2027, 15);
        current_database = database;
        auto* league = new LEAGUE();
        league->league_id = 1;
        database->world->leagues.add(league);
        current_league_id = 1;
        for (int32_t i = 0; i < player_count; ++i) {
            auto* player = new PLAYER();
            player->id = i + 1;
            player->league_id = 1;
            player->position = uint8_t(1 + i % 9);
            player->date_of_birth.set_date(1 + i % 12, 1985 + i % 20, 1 + i % 28);
            // A season at two levels and a split line: what a statistics
            // scope sums and leaves out.
            const int16_t year = int16_t(get_league_season_year(1));
            for (int16_t level : {1, 2, 1}) {
                auto* line = new BASIC_BATTING_STATS;
                line->year = year;
                line->league_id = 1;
                line->level_id = level;
                line->split_id = player->batting_lines.count == 2 ? 2 : 1;
                line->ab = 100 + i % 400;
                line->h = 20 + (i * 7) % 150;
                line->d = i % 30;
                line->hr = i % 40;
                line->bb = i % 60;
                line->pa = line->ab + line->bb;
                line->g = 10 + i % 150;
                player->batting_lines.add(line);
            }
            database->players.add(player);
            players.add(player);
        }
        frame = new PANEL_FRAME(&wm_skin, 0, 160, 1023, 719, "League Statistics", nullptr, 0, 0, PANEL_FRAME_HOLDER,
                                nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(frame, false);
        wm_current_area = WM_AREA_CONTENT;
    }
    ~LIST_SCENE()
    {
        if (frame)
            wm_areas[WM_AREA_CONTENT]->remove_child(frame, true, false);
        current_database = nullptr;
        delete database;
        wm_shutdown();
        wm_destroy_page_manager();
        shutdown_font_system();
    }
    LIST_SCENE(const LIST_SCENE&) = delete;
    LIST_SCENE& operator=(const LIST_SCENE&) = delete;

    wm_bench::SKIN_COPY skin;
    bool skin_ready = false;
    DATABASE* database = nullptr;
    PANEL_FRAME* frame = nullptr;
    PTRARRAY players{1000};
};

void BM_player_list_panel_20000(benchmark::State& state)
{
    LIST_SCENE scene;
    if (!scene.skin_ready) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    for (auto _ : state) {
        auto* panel = new PLAYER_LIST_PANEL(0, 200, 1000, 700, PLAYER_LIST_LEAGUE_STATS, scene.players, scene.frame,
                                            0, 0);
        scene.frame->add_child(panel, false);
        state.PauseTiming();
        if (panel->table == nullptr || panel->table->page_selector == nullptr ||
            player_list_state().source_players.count != player_count)
            state.SkipWithError("the list was not built over every player");
        scene.frame->remove_child(panel, true, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_player_list_panel_20000)->Unit(benchmark::kMillisecond);

// The panel of the league statistics list showing "Batting Stats 1", the
// majors as its scope; null (with the error given) when it was not built.
PLAYER_LIST_PANEL* batting_stats_panel(LIST_SCENE& scene, benchmark::State& state)
{
    if (!scene.skin_ready) {
        state.SkipWithError("the default skin did not load");
        return nullptr;
    }
    player_list_state().list_settings.level = 1;
    auto* panel = new PLAYER_LIST_PANEL(0, 200, 1000, 700, PLAYER_LIST_LEAGUE_STATS, scene.players, scene.frame, 0, 0);
    scene.frame->add_child(panel, false);
    if (panel->table == nullptr) {
        state.SkipWithError("the list has no table");
        return nullptr;
    }
    panel->table->select_view_by_name("Batting Stats 1");
    if (!panel->table->current_view.name.equals("Batting Stats 1")) {
        state.SkipWithError("the view \"Batting Stats 1\" is missing");
        return nullptr;
    }
    return panel;
}

void BM_populate_player_stats_20000(benchmark::State& state)
{
    LIST_SCENE scene;
    PLAYER_LIST_PANEL* panel = batting_stats_panel(scene, state);
    if (panel == nullptr)
        return;
    for (auto _ : state) {
        panel->stats_dirty = 1;
        panel->populate_player_stats();
    }
    const auto* first = static_cast<const PLAYER*>(scene.players.get(0));
    if (first->batting_totals.ab != 100)
        state.SkipWithError("the majors' lines were not summed");
    scene.frame->remove_child(panel, true, false);
}
BENCHMARK(BM_populate_player_stats_20000)->Unit(benchmark::kMillisecond);

void BM_filter_sort_by_avg_one_page_20000(benchmark::State& state)
{
    LIST_SCENE scene;
    PLAYER_LIST_PANEL* panel = batting_stats_panel(scene, state);
    if (panel == nullptr)
        return;
    TABLE* table = panel->table;
    for (int32_t n = 0; n < table->current_view.shown_count(); ++n)
        if (table->current_view.get_shown_column(n)->id == 526)
            table->current_view.toggle_sort(n, false);
    TABLE_FILTER filter;
    auto* at_least = new TABLE_FILTER_CONDITION();
    at_least->field_id = 504;  // AB
    at_least->type = TABLE_OPERATOR_IS_AT_LEAST;
    at_least->first_value = 300;
    at_least->enabled = 1;
    filter.conditions.add(at_least);
    table->current_filter.copy_from(filter);
    panel->populate_player_stats();
    for (auto _ : state)
        panel->create_player_list(table, 0, 49);
    const PTRARRAY& shown = player_list_state().shown_players;
    if (table->current_view.get_sort_column(0) == nullptr || table->current_view.get_sort_column(0)->id != 526 ||
        shown.count == 0 || shown.count == scene.players.count)
        state.SkipWithError("the list was not filtered and sorted by AVG");
    state.counters["shown"] = shown.count;
    scene.frame->remove_child(panel, true, false);
}
BENCHMARK(BM_filter_sort_by_avg_one_page_20000)->Unit(benchmark::kMillisecond);

}  // namespace
