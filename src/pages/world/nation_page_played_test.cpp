// The nation page over a league made through the new-game road and played
// for a few weeks: its tabs build from the real world (nations, states and
// cities of the installed world file), lay their texts out without cutting
// them and look as their golden pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/testing/page_test_league.h"
#include "pages/world/nation_page.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class NationPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_nation_page();
    }
    void TearDown() override
    {
        FOLDER folder;
        if (folder.set_to_macro("$MYCUSTDATA", false) && folder.enter_sub_folder("database", false))
            delete_folder_tree(folder, true, "nation_flags_large");
        register_page_class(NATION_PAGE_ID, nullptr);
        register_page_constructor(NATION_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The value of the profile row with the label; "" when there is none.
    static std::string profile_value(const NATION_PAGE* page, const char* label)
    {
        const auto* profile = dynamic_cast<const DUVA_PROFILE_PANEL_GRID*>(page->profile_grid);
        for (int32_t r = 1; profile && r < profile->grid->row_count; ++r) {
            const WM_SCREEN_OBJECT* cell = profile->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r});
            bool labelled = false;
            for (int32_t i = 0; cell && i < cell->children.count(); ++i)
                if (const auto* text = dynamic_cast<const WM_SCRIPT*>(cell->children.at(i)))
                    labelled = labelled || std::string(text->get_text()) == label;
            if (const auto* value = dynamic_cast<const WM_SCRIPT*>(cell); labelled && value)
                return value->get_text();
        }
        return "";
    }
    // A large flag of three bands, made here, for the title.
    static void make_large_flag(const char* name)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_to_macro("$MYCUSTDATA", true));
        ASSERT_TRUE(folder.enter_sub_folder("database", true));
        ASSERT_TRUE(folder.enter_sub_folder("nation_flags_large", true));
        IMAGE flag(120, 80);
        flag.clear(0xFFFFFFFF, true);
        flag.fill_rectangle(0, 0, 119, 25, 0xFF1F3F8F, true);
        flag.fill_rectangle(0, 54, 119, 79, 0xFFB0202A, true);
        ASSERT_TRUE(save_png_image_file(&flag, &folder, name));
    }
};

TEST_F(NationPagePlayed, EveryTabLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    ASSERT_NE(played->active_human_manager, nullptr);
    played->active_human_manager->set_commissioner_mode(true);
    // The small league is made without a world file: its world takes the
    // installed one, as a game started from the installed data has it.
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false));
    const std::filesystem::path database_folder = std::filesystem::path(custom.get_file_path("database"));
    std::filesystem::copy(std::filesystem::path(installed_data_path()) / "database", database_folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    ASSERT_TRUE(reload_world_xml(played->world, true));
    load_nation_flags(played->world);
    make_large_flag("usa.png");
    const int32_t usa = played->world->get_usa_nation_id();
    ASSERT_GT(usa, 0);
    clear_frame_requests();
    new NATION_PAGE(usa, NATION_TAB_PROFILE);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        int32_t tab;
        const char* golden;
    };
    const CASE cases[] = {
        {NATION_TAB_PROFILE, "nation_profile_played"},
        {NATION_TAB_EDITOR, "nation_editor_played"},
    };
    for (const CASE& c : cases) {
        NATION_PAGE* page = show(new NATION_PAGE(usa, c.tab));
        ASSERT_NE(page->frame, nullptr) << c.golden;
        WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page) << c.golden;
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 160 + 559)) << c.golden;
    }

    // Every league and club of the kit is in the USA (its all-star sides
    // belong to no nation): the figures count them all, which the picture's
    // tolerance alone would let a changed digit pass.
    int32_t clubs = 0;
    for (int32_t i = 0; i < played->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(played->teams.get(i)); team && !team->deleted && !team->allstar_team)
            ++clubs;
    ASSERT_GT(clubs, 0);
    const NATION_PAGE* profile = show(new NATION_PAGE(usa, NATION_TAB_PROFILE));
    EXPECT_EQ(profile_value(profile, "Number of Leagues"), std::to_string(played->world->leagues.count));
    EXPECT_EQ(profile_value(profile, "Number of Teams"), std::to_string(clubs));
    // Each club carries 25 players of the league's nation.
    std::string players = profile_value(profile, "Active Professional Players");
    std::erase(players, ',');
    EXPECT_GE(std::atoi(players.c_str()), 25 * clubs) << players;

    // "View Players on a Map" writes the map of the nation's players.
    ASSERT_NE(played->kml_folder, nullptr);
    EXPECT_EQ(show(new NATION_PAGE(usa, NATION_TAB_PROFILE))->handle_page(nullptr, NATION_CODE_PLAYERS_MAP, 0),
              WM_RESULT_NONE);
    EXPECT_TRUE(played->kml_folder->file_exists("Players of United States of America.kml"));
}

}  // namespace
