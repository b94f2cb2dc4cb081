/*
 * Checks the message catalogues through a real table on a test bench: how the widths are shared
 * out, and that neither a click on a heading nor a stored view can change the sort keys. The
 * fixture builds the table from a view and runs a few frames, after which the tests read the grid
 * cells and the table's current view.
 */
#include "ui/columns/message_columns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/framework/dialog_test_support.h"
#include "ui/tables/table.h"
#include "ui/tables/table_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

std::vector<int16_t> sort_ids(const TABLE_VIEW& view)
{
    std::vector<int16_t> ids;
    for (int32_t n = 0; n < view.sort_count(); ++n)
        ids.push_back(view.get_sort_column(n)->id);
    return ids;
}

class MessageColumns : public dialog_test::SKINNED_BENCH {
protected:
    void TearDown() override
    {
        // A test that never called make has no table to take out. The table leaves the content
        // area before the base fixture is torn down.
        if (table != nullptr)
            wm_areas[WM_AREA_CONTENT]->remove_child(table, true, false);
        SKINNED_BENCH::TearDown();
    }
    void make(const TABLE_VIEW& view)
    {
        // The owner is handed to the table as an integer for its callback, so it has to be a
        // fixture member that outlives this call.
        owner.records = 3;
        table = new TABLE(20, 20, 619, 319, view, &table_test::TEST_OWNER::callback,
                          reinterpret_cast<intptr_t>(&owner), TABLE_HEADING_TOOLTIPS, nullptr, nullptr, nullptr);
        wm_areas[WM_AREA_CONTENT]->add_child(table, false);
        for (int32_t i = 0; i < 3; ++i)
            wm_test::WM_TEST_BENCH::frame();
    }

    table_test::TEST_OWNER owner;
    TABLE* table = nullptr;
};

}  // namespace

TEST_F(MessageColumns, StatusIsFixedAndSubjectTakesFiveSixthsOfTheRest)
{
    const TABLE_VIEW messages("Default", message_columns(), nullptr);
    make(messages);
    ASSERT_NE(table->grid, nullptr);
    ASSERT_EQ(table->grid->column_count, 3);
    const WM_SCREEN_OBJECT* status = table->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0});
    const WM_SCREEN_OBJECT* subject = table->grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{0});
    const WM_SCREEN_OBJECT* date = table->grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{0});
    ASSERT_TRUE(status && subject && date);
    EXPECT_EQ(status->width, 18);
    EXPECT_GT(subject->width, 0);
    // The weights are 10 and 2, so subject should be five times as wide as date. The slack of 5
    // pixels absorbs rounding: with a date of 100, a subject from 495 to 505 passes.
    EXPECT_LE(std::abs(subject->width - 5 * date->width), 5) << subject->width << " " << date->width;
}

TEST_F(MessageColumns, HeadingsAreLabelsThatNeverMoveTheSort)
{
    const TABLE_VIEW messages("Default", message_columns(), nullptr);
    make(messages);
    const std::vector<int16_t> keys = {0, 2, 1};
    EXPECT_EQ(sort_ids(table->current_view), keys);
    // For each of the two columns a label must stand where a sortable column would have a button,
    // and clicking it must leave the keys as they were.
    for (int16_t id : {2, 1}) {
        const TABLE_VIEW_COLUMN* column = table->current_view.find_column(id);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->heading_button, nullptr);
        ASSERT_NE(column->heading_label, nullptr);
        click_centre(column->heading_label);
        wm_test::WM_TEST_BENCH::frame();
        EXPECT_EQ(sort_ids(table->current_view), keys) << id;
    }
    // A stored view sorted by the date alone keeps every column a key.
    TABLE_VIEW stored;
    stored.copy_from(messages);
    for (int32_t i = 0; i < stored.column_count(); ++i)
        stored.get_column(i)->sort_priority = stored.get_column(i)->id == 1 ? 0 : -1;
    stored.rebuild_orders();
    // Normalising brings back all three keys in catalogue order, unlike a coach view, where a
    // stored sort on one sortable column is kept.
    stored.normalise(messages);
    EXPECT_EQ(sort_ids(stored), keys);
    // The league list reads its two columns, no status.
    const TABLE_VIEW league("Default", league_message_columns(), nullptr);
    EXPECT_EQ(league.column_count(), 2);
    EXPECT_EQ(sort_ids(league), (std::vector<int16_t>{2, 1}));
}
