#include "ui/framework/example_page.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/game_random.h"
#include "platform/log_file.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_page.h"
#include "ui/wm/check_box.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using framework_test::BOX_RECORDER;
using wm_test::WM_TEST_BENCH;

class ExamplePage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        duva_srand(5);
        // The page finds its player by id, as a game numbers them: by place.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->id = i + 1;
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
    }
    void TearDown() override
    {
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        CONTENT_PAGE_BENCH::TearDown();
    }
    DEBUG_STREAM* saved_stream = nullptr;
};

// Without players the page still opens, with the player parts left out and
// a line in the log saying so.
TEST_F(ExamplePage, WithoutPlayersThePlayerPartsAreSkippedAndLogged)
{
    database->players.clear();
    database->active_players.remove_all();
    EXAMPLE_PAGE* page = show(new EXAMPLE_PAGE(1));
    EXPECT_EQ(page->player_id, 0);
    EXPECT_EQ(page->test_grid, nullptr);
    EXPECT_EQ(page->player_table, nullptr);
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("EXAMPLE_PAGE::create_page: no game or no players"),
              std::string::npos)
        << gs_startup_log.c_str();
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

// The "Test" button ages the shown player, the edit names him, the list box
// moves him, the check box sets his flag byte, a tab opens the page again on that tab, and F1 opens topic 46 with
// the tab.
TEST_F(ExamplePage, WidgetsChangeTheShownPlayerAndTabsReopenThePage)
{
    EXAMPLE_PAGE* page = show(new EXAMPLE_PAGE(1));
    ASSERT_NE(page->player_id, 0);
    ASSERT_NE(page->test_grid, nullptr);
    PLAYER* player = database->get_player(page->player_id);
    ASSERT_NE(player, nullptr);
    EXPECT_STREQ(upper_area_page->get_main_title(), "Northern League Test");
    EXPECT_STREQ(upper_area_page->get_sub_title(), "Sub Title XYZ");

    const int16_t age = player->age;
    EXPECT_EQ(page->handle(page->test_grid->get_cell_object(0, 3), EXAMPLE_CODE_TEST, player->id), 0);
    EXPECT_EQ(player->age, age + 1);

    auto* flag = dynamic_cast<WM_CHECK_BOX*>(page->test_grid->get_cell_object(1, 3));
    ASSERT_NE(flag, nullptr);
    flag->set_checked(true);
    page->handle(flag, EXAMPLE_CODE_FLAG, player->id);
    EXPECT_EQ(player->career_flag_a, 1);

    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(page->test_grid->get_cell_object(1, 1));
    ASSERT_NE(edit, nullptr);
    edit->set_text("Dubois");
    page->handle(edit, EXAMPLE_CODE_NAME, player->id);
    EXPECT_STREQ(player->get_last_name().c_str(), "Dubois");

    auto* positions = dynamic_cast<WM_LIST_BOX*>(page->test_grid->get_cell_object(1, 2));
    ASSERT_NE(positions, nullptr);
    positions->select_by_value(5, true);
    page->handle(positions, EXAMPLE_CODE_POSITION, player->id);
    EXPECT_EQ(player->position, 5);

    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.topic, EXAMPLE_PAGE_ID);
    EXPECT_EQ(last_help_page_request.value, 1);

    page = static_cast<EXAMPLE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    page->frame->selected_id = 3;
    page->frame->selected_second_id = 4;
    EXPECT_EQ(page->handle(page->frame, EXAMPLE_CODE_TAB, 0), 10);
    wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
    WM_TEST_BENCH::frame();
    auto* again = static_cast<EXAMPLE_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(again->tab_id, 3);
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

}  // namespace
