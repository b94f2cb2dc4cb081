// The fixture of the game screen's pictures over a league made through the
// new-game road and played for a few weeks: today's games wait to be
// watched, the installed ballparks, style sheet and win-expectancy table in
// the user's folders, the game screen alone over the bench's window.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/report_styles.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/game/wpa_table.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_test_bench.h"

namespace game_played_test {

namespace fs = std::filesystem;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;


// Every object below the holder, grid cells included.
inline void collect_objects(WM_SCREEN_OBJECT* holder, std::vector<WM_SCREEN_OBJECT*>* out)
{
    WM_OBJECT_LIST::WALK walk(holder->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        out->push_back(child);
        collect_objects(child, out);
    }
    if (auto* grid = dynamic_cast<WM_GRID*>(holder))
        for (int32_t r = 0; r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (WM_SCREEN_OBJECT* cell = grid->rows[r]->cells[c]) {
                    out->push_back(cell);
                    collect_objects(cell, out);
                }
}

// The texts of the labels below the holder that are shown.
inline std::vector<std::string> shown_texts(WM_SCREEN_OBJECT* holder)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    if (holder)
        collect_objects(holder, &all);
    std::vector<std::string> texts;
    for (WM_SCREEN_OBJECT* object : all)
        if (auto* label = dynamic_cast<WM_SCRIPT*>(object); label && label->shown && label->get_text())
            texts.emplace_back(label->get_text());
    return texts;
}

class GameScreenPlayed : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        // The player list's shared state is the test's own, as in the
        // substitutions' own tests: what another test left would change
        // the substitutions tab's picture.
        saved_list_settings = player_list_state().list_settings;
        for (int32_t i = 0; i < 5; ++i)
            saved_view_names[i] = player_list_state().last_view_names[i].c_str();
        player_list_state().keep_list_settings = 0;
        game_data_changed = 0;
        // Twenty days played and the twenty-first scheduled: today's games
        // wait to be watched.
        REPORT_LEAGUE_SHAPE shape;
        shape.scheduled = shape.days + 1;
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape(shape));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        database = current_database;
        ASSERT_NE(database, nullptr);
        // The ballpark pictures in the user's folder, where the installed
        // data puts them.
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        fs::copy(fs::path(installed_data_path()) / "ballparks", fs::path(custom.path) / "ballparks",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The report style sheet of the skin in the league's report tree, as
        // the program's load installs it from the user's templates: the box
        // score's page reads it.
        const fs::path templates = fs::path(custom.path) / "templates";
        fs::create_directories(templates / "images");
        const std::string skin = wm_current_skin_name;
        fs::copy_file(fs::path(installed_data_path()) / "templates" / ("styles_" + skin + ".css"),
                      templates / ("styles_" + skin + ".css"), fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(installed_data_path()) / "templates" / "images" / ("duz_bg_" + skin + ".jpg"),
                      templates / "images" / ("duz_bg_" + skin + ".jpg"), fs::copy_options::overwrite_existing);
        ASSERT_TRUE(install_styles_css(database, wm_current_skin_name));
        // The win-expectancy table as the basic game data install it and
        // the start-up reads it: the header's chances come from it.
        fs::create_directories(fs::path(custom.path) / "misc");
        fs::copy_file(fs::path(installed_data_path()) / "misc" / WPA_TABLE_FILE,
                      fs::path(custom.path) / "misc" / WPA_TABLE_FILE, fs::copy_options::overwrite_existing);
        ASSERT_TRUE(load_wpa_table());
        // The kit's world has no weather records to give its parks a
        // climate: a temperate one, as a city's record would.
        const int16_t climate[12] = {34, 37, 46, 57, 67, 76, 81, 79, 72, 61, 50, 39};
        for (int32_t i = 0; i < database->parks.count; ++i)
            if (auto* park = static_cast<PARK*>(database->parks.get(i)))
                std::copy(std::begin(climate), std::end(climate), park->temperature);
        scheduled = todays_game();
        ASSERT_NE(scheduled, nullptr) << "no game today";
        local_user.pause_after_each_play = 0;
        local_user.pbp_delay_mode = 0;
        local_user.pbp_delay_ms = 10;
        local_user.one_pitch_default = 0;
        duva_srand(5);
        // The game screen alone, over the whole window.
        for (int32_t area = 0; area < wm_area_count; ++area)
            wm_areas[area]->hide(true, true);
        wm_areas[WM_AREA_GAME]->move_to(0, 0);
        wm_areas[WM_AREA_GAME]->resize(WM_TEST_BENCH::width, WM_TEST_BENCH::height, false);
        wm_areas[WM_AREA_GAME]->show(true);
        register_game_pages();
        BENCH_CLOCK::now_ms = 100000;
    }
    void TearDown() override
    {
        // The pages own the game, which reads the league: they go first.
        for (int32_t i = 0; i < wm_area_count; ++i) {
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
            wm_clear_page_slot(true, &wm_areas[i]->current_slot());
        }
        register_game_screen_opener(nullptr);
        local_user.set_local_user_defaults();
        // The other tests of the program run without a table.
        wpa_table = WPA_TABLE{};
        game_data_changed = 0;
        player_list_state().list_settings = saved_list_settings;
        player_list_state().keep_list_settings = 0;
        for (int32_t i = 0; i < 5; ++i)
            player_list_state().last_view_names[i].set(saved_view_names[i].c_str());
        kit.reset();
        SKINNED_BENCH::TearDown();
    }

    // The first of today's games not yet played.
    SCHEDULED_GAME* todays_game() const
    {
        const CALENDAR_DATE& today = database->world->current_date;
        PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (auto* game = static_cast<SCHEDULED_GAME*>(games.get(i));
                game && !game->deleted && !game->played && game->day == today.day && game->month == today.month &&
                game->year == today.year)
                return game;
        return nullptr;
    }

    static int32_t frame_at(uint32_t now)
    {
        BENCH_CLOCK::now_ms = now;
        return WM_TEST_BENCH::frame();
    }

    // Frames 10 ms apart until the test holds for the page of area 3.
    template <class TEST>
    bool frames_until(TEST test, int32_t limit = 40000, uint32_t step_ms = 10)
    {
        for (int32_t i = 0; i < limit; ++i) {
            if (GAME_PAGE* page = current_game_page(); page && test(page))
                return true;
            frame_at(BENCH_CLOCK::now_ms + step_ms);
        }
        return false;
    }

    // The live broadcast of today's game, started.
    GAME_PAGE* open_broadcast()
    {
        GAME* game = start_game_for_human(scheduled);
        EXPECT_NE(game, nullptr);
        if (!game)
            return nullptr;
        game->start_game();
        EXPECT_TRUE(app_open_game_screen(game, GAME_MODE_BROADCAST));
        WM_TEST_BENCH::frame();
        GAME_PAGE* page = current_game_page();
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The broadcast of today's game in the fourth inning or later, a runner
    // on and a count on the batter, the play of the moment shown.
    GAME_PAGE* broadcast_at_the_moment()
    {
        if (!open_broadcast())
            return nullptr;
        const bool reached = frames_until([](GAME_PAGE* p) {
            const GAME* g = p->game;
            return g && g->scheduled_game->innings >= 4 && g->count_runners_on_base() >= 1 &&
                   g->balls + g->strikes >= 2 && p->play_shown;
        });
        EXPECT_TRUE(reached) << "the fourth inning with a runner on and a count";
        return reached ? current_game_page() : nullptr;
    }

    // The screen built again, as a changed setting has it built.
    static GAME_PAGE* rebuilt(GAME_PAGE* page)
    {
        page->request_refresh();
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return current_game_page();
    }

    // The boxes of the broadcast placed by hand: those given open at their
    // places, the field behind them, every other box closed.
    struct PLACE {
        int32_t kind;
        int16_t x, y, step;
    };
    static void place_boxes_by_hand(std::initializer_list<PLACE> places)
    {
        local_user.widget_dialog_flag = 0;
        local_user.reset_widget_layout();
        for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind)
            local_user.widget_state[kind - 1] = -1;
        local_user.widget_state[GAME_BOX_FIELD - 1] = 0;
        for (const PLACE& place : places) {
            local_user.widget_x[place.kind - 1] = place.x;
            local_user.widget_y[place.kind - 1] = place.y;
            local_user.widget_state[place.kind - 1] = place.step;
        }
    }

    // The page a hand-over made, current after its frames.
    static GAME_PAGE* switched_to(GAME_PAGE* page, int32_t mode)
    {
        if (!page->hand_over(mode, 0, false))
            return nullptr;
        wm_apply_area_switch(WM_AREA_GAME, wm_page_manager);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
        return current_game_page();
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    PLAYER_LIST_SETTINGS saved_list_settings;
    std::string saved_view_names[5];
    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
};

}  // namespace game_played_test
