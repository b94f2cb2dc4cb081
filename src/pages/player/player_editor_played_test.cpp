// The commissioner's player editor on a league played for its days: a
// starter's grids at their top, a regular's roster status and contract at
// the left grid's end, and the ratings editor of each, the starter's pitches
// and the regular's defence scrolled into view.

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_page.h"
#include "pages/player/player_played_test_support.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/grid.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using player_played_test::PLAYED_PLAYER_BENCH;
using wm_test::WM_TEST_BENCH;

class PlayedPlayerEditor : public PLAYED_PLAYER_BENCH {
protected:
    void SetUp() override
    {
        PLAYED_PLAYER_BENCH::SetUp();
        keep_before = player_editor_keep();
        picture_before = player_picture_player_id;
        player_editor_keep() = PLAYER_EDITOR_KEEP();
        if (HasFatalFailure())
            return;
        kit->database->active_human_manager->set_commissioner_mode(true);
    }
    void TearDown() override
    {
        player_editor_keep() = keep_before;
        player_picture_player_id = picture_before;
        PLAYED_PLAYER_BENCH::TearDown();
    }
    // The row of the ratings editor's field that sends the code; -1 when
    // there is none.
    static int32_t right_row_of(const PLAYER_PAGE* page, int32_t code)
    {
        const WM_GRID* grid = page->editor.right_grid;
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}));
                    field && field->user_data == widget_code(code))
                    return r;
        return -1;
    }

    PLAYER_EDITOR_KEEP keep_before;
    int32_t picture_before = -1;
};

}  // namespace

TEST_F(PlayedPlayerEditor, AStartersEditorAndHisRatingsAndPitches)
{
    const PLAYER_PAGE* page = open(pitcher, PLAYER_TAB_EDITOR);
    ASSERT_NE(page->editor.left_grid, nullptr);
    ASSERT_NE(page->editor.right_grid, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_editor_pitcher"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_ratings_editor_pitcher", 512, 160, 1023, 719));
    // The pitches, the stuff and the suggested role: from the pitch block's
    // heading, three rows over the fastball.
    const int32_t fastball_row = right_row_of(page, PLAYER_EDITOR_PITCH_FIRST);
    ASSERT_GE(fastball_row, 3);
    scroll_row_to_top(page->editor.right_grid, fastball_row - 3);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_ratings_editor_pitches", 512, 160, 1023, 719));
}

TEST_F(PlayedPlayerEditor, ARegularsContractAndHisDefence)
{
    // The left grid at its end: roster status and the contract.
    player_editor_keep().left_scroll = 100000;
    const PLAYER_PAGE* page = open(batter, PLAYER_TAB_EDITOR);
    ASSERT_NE(page->editor.left_grid, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_page_editor_fielder"));
    // His defence from its heading on: the ratings and the experience of
    // every position.
    const int32_t range_row = right_row_of(page, PLAYER_EDITOR_INFIELD_RANGE);
    ASSERT_GE(range_row, 1);
    scroll_row_to_top(page->editor.right_grid, range_row - 1);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("player_ratings_editor_fielder", 512, 160, 1023, 719));
}
