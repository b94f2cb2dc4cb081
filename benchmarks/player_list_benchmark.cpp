// A league statistics player list (kind 6) built over 20,000 players: the
// panel's construction, each player's preparation (scouted ratings, status,
// hot and cold state, listed grades) included, and its table with the
// page selector the long list needs (goal: at most 250 ms).

#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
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
        screen_image.set_size(1024, 768);
        screen_image.reset_clip();
        screen_pointer = &screen_image;
        wm_init_page_manager();
        skin_ready = skin.ready && load_skin(SKIN_DUVA_DEFAULT, 0, false, nullptr, 0);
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

}  // namespace
