#include "ui/panels/grid_background.h"

#include <gtest/gtest.h>

#include "ui/framework/dialog_test_support.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

class GridBackground : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        dialog_test::SKINNED_BENCH::SetUp();
        parent = new wm_test::BOX(10, 20, 400, 300, 0xFF000000u);
    }
    void TearDown() override
    {
        delete grid;
        delete parent;
        dialog_test::SKINNED_BENCH::TearDown();
    }
    static WM_STYLE_SET* style(const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); }
    WM_SCRIPT* background() const
    {
        return parent->children.count() == 1 ? dynamic_cast<WM_SCRIPT*>(parent->children.at(0)) : nullptr;
    }

    wm_test::BOX* parent = nullptr;
    WM_GRID* grid = nullptr;
};

// The background takes the whole rectangle in the parent; the grid stops 3
// pixels above its bottom and is the caller's to add.
TEST_F(GridBackground, TheGridStandsOnItsBackground)
{
    grid = create_grid_with_background(parent, 0, 0, 99, 99, 0, 1, nullptr, style(STYLE_GRID_DEFAULT_FIXED_TOP),
                                       style(STYLE_TABLE_SCROLLBAR));
    ASSERT_NE(grid, nullptr);
    WM_SCRIPT* back = background();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, parent->x);
    EXPECT_EQ(back->y, parent->y);
    EXPECT_EQ(back->width, 100);
    EXPECT_EQ(back->height, 100);
    EXPECT_EQ(grid->width, 100);
    EXPECT_EQ(grid->height, 97);
    EXPECT_EQ(grid->row_height + grid->style.y_spacing, grid->style.get_row_height(screen_pointer));
    EXPECT_FALSE(parent->children.contains(grid));
}

// Fitted rows: that many rows fill the height, also after a resize.
TEST_F(GridBackground, FittedRowsFillTheHeight)
{
    const int16_t weights[2] = {-27, 1};
    grid = create_styled_grid_with_background(parent, 0, 0, 199, 202, 2, weights, 10,
                                              style(STYLE_GRID_DEFAULT_FIXED_TOP), style(STYLE_TABLE_SCROLLBAR));
    ASSERT_NE(grid, nullptr);
    const auto fitted = [this] {
        const int32_t spacing = grid->style.y_spacing;
        return (grid->height + spacing - grid->style.border_top_gap - grid->style.border_bottom_gap) / 10 - spacing;
    };
    EXPECT_EQ(grid->row_height, fitted());
    EXPECT_EQ(grid->column_weights[0], -27);
    grid->resize(200, 300, true);
    EXPECT_EQ(grid->row_height, fitted());
}

}  // namespace
