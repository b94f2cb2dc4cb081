// The home view, the Player Dev. view and the Minor League Overview over a
// league made through the new-game road with a farm system and played for
// a month: every view builds from real records, lays its texts out without
// cutting them, and looks as its golden picture.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/image.h"
#include "platform/text_draw.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TeamFarmViewsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        saved_selections = team_screen_selections;
        saved_choices = depth_chart_choices;
        register_team_pages();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.affiliates = 2, .days = 30}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        const HUMAN_MANAGER* user = current_database->active_human_manager;
        club = current_database->get_team(user && user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        current_league_id = club->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the views.
        clear_frame_requests();
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
    void TearDown() override
    {
        kit.reset();
        team_screen_selections = saved_selections;
        depth_chart_choices = saved_choices;
        CONTENT_PAGE_BENCH::TearDown();
    }
    ::testing::AssertionResult looks_as(int32_t tab, const char* golden, int32_t width, int32_t height)
    {
        TEAM_PAGE* page = show(new TEAM_PAGE(club->team_id, tab, 0));
        if (!page->frame || page->frame->content->children.empty())
            return ::testing::AssertionFailure() << golden << ": the view built nothing";
        WM_TEST_BENCH::frame();
        return WM_TEST_BENCH::snapshot(golden, 0, 160, width - 1, height - 1 - 48);
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    TEAM* club = nullptr;
    TEAM_SCREEN_SELECTIONS saved_selections;
    DEPTH_CHART_CHOICES saved_choices;
};

TEST_F(TeamFarmViewsPlayed, EveryViewLooksAsItsGolden)
{
    ASSERT_TRUE(club->has_affiliates());
    EXPECT_TRUE(looks_as(TEAM_TAB_HOME, "team_home_played", 1024, 768));
    EXPECT_TRUE(looks_as(TEAM_TAB_PLAYER_DEVELOPMENT, "team_player_development_farm_played", 1024, 768));
    EXPECT_TRUE(looks_as(TEAM_TAB_MINOR_LEAGUE_OVERVIEW, "team_minor_league_played", 1024, 768));
    depth_chart_choices.selection = DEPTH_CHART_ENTIRE_ORGANISATION;
    EXPECT_TRUE(looks_as(TEAM_TAB_PLAYER_DEVELOPMENT, "team_player_development_organisation_played", 1024, 768));

    // A wide screen adds the farm system's column to the home view.
    WM_TEST_BENCH::set_screen_size(1400, 900);
    wm_areas[WM_AREA_TOP_BAR]->resize(1400, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1400, 692, false);
    EXPECT_TRUE(looks_as(TEAM_TAB_HOME, "team_home_wide_played", 1400, 900));
}

// At 1024 x 768 the lineup, rotation and bullpen blocks are narrow: their
// slot, arm, position and figure columns give the names the room their
// texts do not need, so an ordinary short name ("T. Rockgrove") is drawn
// whole in its cell, not shortened to "T. R...".
TEST_F(TeamFarmViewsPlayed, TheRosterBlocksShowTheirNamesWhole)
{
    TEAM_PAGE* page = show(new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0));
    ASSERT_TRUE(page->frame);
    WM_TEST_BENCH::frame();
    std::vector<WM_GRID*> grids;
    const std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            grids.push_back(grid);
        for (int32_t i = 0; i < object->children.count(); ++i)
            walk(object->children.at(i));
    };
    walk(page->frame->content);
    int32_t blocks = 0, names = 0;
    for (WM_GRID* grid : grids) {
        const auto* title = dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
        const std::string heading = title ? title->get_text() : "";
        if (heading != "PRIMARY LINEUP" && heading != "STARTING ROTATION" && heading != "BULLPEN")
            continue;
        ++blocks;
        for (int32_t row = 1; row < grid->row_count; ++row) {
            const auto* name = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{row}));
            if (name == nullptr)
                continue;
            ++names;
            // Its caption and side gaps inside the cell: nothing for the
            // button to shorten.
            const int32_t text = text_width(&screen_image, name->get_text(), name->font_id == 255 ? -1 : name->font_id,
                                            name->font_x_size, name->font_y_size);
            EXPECT_LE(text + name->left_gap + name->right_gap, name->width)
                << heading << ": \"" << name->get_text() << "\"";
        }
    }
    EXPECT_EQ(blocks, 3);
    EXPECT_GE(names, 15) << "eight batters, five starters and the relievers";
}

}  // namespace
