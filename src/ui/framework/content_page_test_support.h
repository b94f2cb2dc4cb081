#pragma once
// Test code: content pages shown on the skinned bench, with the top and
// bottom bars, the boxes recorded, and a small game world: one league, two
// clubs of it, an all-star club and a deleted one, players and coaches with
// accented names, ids picked for the id searches, and three human managers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/lower_area_page.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/browser_history.h"
#include "ui/html/browser.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"

namespace content_page_test {

class CONTENT_PAGE_BENCH : public dialog_test::SKINNED_BENCH {
    PAGE_DIALOG_HOOKS saved_dialog_hooks;
    PLAYER_LIST_SETTINGS saved_list_settings;

protected:
    void SetUp() override
    {
        dialog_test::SKINNED_BENCH::SetUp();
        // A test that registers the program's dialogs (register_pages) hands
        // them back at its end: the next test opens none it did not ask for.
        saved_dialog_hooks = page_dialog_hooks();
        clear_frame_requests();
        // A notice an earlier test raised (a mail to the manager, say) would
        // show its box and open its page in the middle of this one.
        status_notice = STATUS_NOTICE();
        // The league and team the top bar shows are chosen from this test's
        // world, not kept from another test's (whose ids mean other clubs).
        current_league_id = 0;
        current_team_id = 0;
        // The ratings show on the scales of the world last read or written:
        // this test's new world has the default ones, whatever world an
        // earlier test read.
        set_rating_display_scales(RATING_DISPLAY_SCALES());
        // The player lists share their view, filter and position settings
        // for the program's run: each test's lists start from the plain ones.
        saved_list_settings = player_list_state().list_settings;
        player_list_state().list_settings = PLAYER_LIST_SETTINGS();
        app_clear_recent_page_links();
        app_reset_page_link_slots();
        reset_page_tracking();
        BROWSER_HISTORY::main_history().clear();
        // The bars and the content each in their own part of the screen, as
        // in the program, so the top bar's widgets do not lie over the page.
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
        wm_areas[WM_AREA_CONTENT]->move_to(0, 160);
        wm_areas[WM_AREA_CONTENT]->resize(1024, 560, false);
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        name_screen_check_pages();
        make_world();
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < wm_area_count; ++i)
            wm_clear_page_slot(true, &wm_areas[i]->pending_slot());
        current_database = nullptr;
        delete database;
        clear_frame_requests();
        status_notice = STATUS_NOTICE();
        current_league_id = 0;
        current_team_id = 0;
        // The next test's bench names its pages itself.
        set_screen_check_page_namer(nullptr);
        set_page_dialog_hooks(saved_dialog_hooks);
        // A style sheet a test's report pages read is kept for the process;
        // the next test's pages must not be drawn with it.
        clear_browser_cache();
        player_list_state().list_settings = saved_list_settings;
        dialog_test::SKINNED_BENCH::TearDown();
    }

    // The page after one frame has made it current.
    template <class PAGE>
    PAGE* show(PAGE* page)
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_test::WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        return page;
    }

    TEAM* add_team(const char* name, const char* nickname, int32_t level)
    {
        auto* team = new TEAM(name, name, nickname);
        database->add_team(team);
        team->league_id = 1;
        team->level = level;
        return team;
    }
    void name(PERSON* person, const char* first, const char* last)
    {
        person->set_first_name(database, first);
        person->set_last_name(database, last);
    }
    PLAYER* add_player(int32_t id, const char* first, const char* last, const TEAM* team, uint8_t position)
    {
        auto* player = new PLAYER();
        database->players.add(player);
        player->id = id;
        name(player, first, last);
        player->position = position;
        if (team) {
            player->team_id = team->team_id;
            player->league_id = team->league_id;
        }
        return player;
    }
    COACH* add_coach(int32_t id, const char* first, const char* last, const TEAM* team, uint8_t role)
    {
        auto* coach = new COACH();
        database->coaches.add(coach);
        coach->id = id;
        name(coach, first, last);
        coach->position = role;
        if (team) {
            coach->team_id = team->team_id;
            coach->league_id = team->league_id;
        }
        return coach;
    }
    HUMAN_MANAGER* add_manager(const char* first, const char* last, TEAM* team, int16_t wins, int16_t losses)
    {
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        manager->id = database->human_managers.count;
        name(manager, first, last);
        manager->age = 44;
        manager->nation_id = nation_id;
        if (team) {
            manager->team_id = team->team_id;
            manager->league_id = team->league_id;
            team->human_team = 1;
            team->human_id = manager->id;
        }
        if (wins + losses > 0) {
            auto* season = new TEAM_HISTORY(team ? team->team_id : 0);
            season->g = int16_t(wins + losses);
            season->w = wins;
            season->l = losses;
            season->pct = double(wins) / double(wins + losses);
            manager->job_history.add(season);
        }
        return manager;
    }

    void make_world()
    {
        database = new DATABASE("Find.lg");
        database->world = new WORLD(database);
        current_database = database;
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Northern League");
        league->abbr.set("NL");
        database->world->leagues.add(league);
        auto* nation = new NATION();
        nation->demonym.set("Canadian");
        database->world->add_nation(nation);
        nation_id = nation->id;

        montreal = add_team("Montr\xE9" "al", "Lynx", 1);
        denver = add_team("Denver", "Peaks", 2);
        TEAM* stars = add_team("All-Stars", "East", 1);
        stars->allstar_team = 1;
        TEAM* gone = add_team("Montreal", "Ghosts", 1);
        gone->deleted = 1;

        add_player(1, "Jos\xE9", "Ortega", montreal, 6);
        PLAYER* reliever = add_player(123, "Mike", "Lee", denver, 1);
        reliever->role = 12;
        add_player(3, "Rene", "Lavoie", nullptr, 8)->retired = 1;
        add_player(4, "Ted", "Free", nullptr, 3);
        add_player(5, "Sam", "Hidden", montreal, 2)->hidden = 1;
        add_player(6, "Jos\xE9", "Gone", montreal, 2)->deleted = 1;

        add_coach(123, "Ann", "Baxter", montreal, COACH_ROLE_MANAGER);
        add_coach(2, "\xC9lise", "Dupr\xE9", nullptr, COACH_ROLE_SCOUT)->retired = 1;
        add_coach(7, "Otto", "Kranz", nullptr, COACH_ROLE_PITCHING_COACH);
    }

    // The texts of a grid's cells, a row a line, cells joined by "|".
    static std::vector<std::string> rows_of(const WM_GRID* grid)
    {
        std::vector<std::string> rows;
        for (int32_t r = 0; grid && r < grid->row_count; ++r) {
            std::string line;
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                if (c > 0)
                    line += "|";
                if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
                    line += button->get_text();
                else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
                    line += label->get_text();
            }
            rows.push_back(line);
        }
        return rows;
    }

    framework_test::BOX_RECORDER boxes;
    DATABASE* database = nullptr;
    TEAM* montreal = nullptr;
    TEAM* denver = nullptr;
    int32_t nation_id = 0;
};

}  // namespace content_page_test
