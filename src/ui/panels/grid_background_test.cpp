/*
 * Calls the four grid makers with real skin styles and checks the place, size and colour of the
 * background, the height of the grid above it and the height of its rows. A test builds into the
 * fixture's parent and keeps the grid in the fixture, so TearDown frees it even when an assertion
 * ends the test early. The background is looked up as the parent's single child, so a maker that
 * also added the grid would fail the lookup.
 */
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
        // The grid was never added to the parent, so it has to be deleted by itself. Deleting null
        // does nothing, which covers a test that ended before it had a grid.
        delete grid;
        delete parent;
        dialog_test::SKINNED_BENCH::TearDown();
    }
    static WM_STYLE_SET* style(const char* name) { return get_style_set(nullptr, name, &wm_skin, nullptr); }
    WM_SCRIPT* background() const
    {
        // Null when the parent has no child, more than one, or one that is no label.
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
    // The corner passed as (0, 0) is expected at the parent's own position, so a child's x and y
    // count from the same origin as its parent's.
    EXPECT_EQ(back->x, parent->x);
    EXPECT_EQ(back->y, parent->y);
    // The corners are inclusive: 0 to 99 makes 100 pixels, and the grid keeps 100 - 3 = 97 of the
    // height.
    EXPECT_EQ(back->width, 100);
    EXPECT_EQ(back->height, 100);
    EXPECT_EQ(grid->width, 100);
    EXPECT_EQ(grid->height, 97);
    // The row height passed was 0. The style's row height includes the spacing, the grid's own
    // does not, so the spacing is added before comparing.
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
        // Ten rows have nine gaps between them; adding one more spacing makes ten equal steps. The
        // grid here is 203 - 3 = 200 high: with a spacing of 1 and no border gaps, that would give
        // 201 / 10 - 1 = 19.
        return (grid->height + spacing - grid->style.border_top_gap - grid->style.border_bottom_gap) / 10 - spacing;
    };
    EXPECT_EQ(grid->row_height, fitted());
    EXPECT_EQ(grid->column_weights[0], -27);
    grid->resize(200, 300, true);
    // The lambda reads the grid when called, so this second call reckons with the new height.
    EXPECT_EQ(grid->row_height, fitted());
}

// Each of the four stands on its own background, gives the grid the rows
// it asks for and stops it 3 pixels above the background's bottom.
TEST_F(GridBackground, EachHelperTakesItsBackground)
{
    using MAKE_ROWS = WM_GRID* (*)(WM_SCREEN_OBJECT*, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t,
                                   const int16_t*, const WM_STYLE_SET*, const WM_STYLE_SET*);
    using MAKE_FITTED = WM_GRID* (*)(WM_SCREEN_OBJECT*, int16_t, int16_t, int16_t, int16_t, int16_t,
                                     const int16_t*, int16_t, const WM_STYLE_SET*, const WM_STYLE_SET*);
    // Just one of the two pointers is set in a case, and it decides which argument list is used
    // below.
    struct CASE {
        MAKE_ROWS rows;
        MAKE_FITTED fitted;
        const char* background;
    };
    const CASE cases[] = {
        {&create_grid_with_background, nullptr, STYLE_GRID_BACKGROUND},
        {nullptr, &create_styled_grid_with_background, STYLE_GRID_BACKGROUND},
        {&create_grid_with_beige_background, nullptr, STYLE_GRID_BEIGE_BACKGROUND},
        {nullptr, &create_styled_grid_with_beige_background, STYLE_GRID_BEIGE_BACKGROUND},
    };
    // With equal colours the comparison in the loop could not tell the two backgrounds apart.
    ASSERT_NE(style(STYLE_GRID_BACKGROUND)->bg_colour, style(STYLE_GRID_BEIGE_BACKGROUND)->bg_colour);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.background);
        // A fresh parent for each case, since background() answers only for a parent with a single
        // child.
        delete parent;
        parent = new wm_test::BOX(10, 20, 400, 300, 0xFF000000u);
        grid = c.rows ? c.rows(parent, 5, 6, 154, 205, 18, 2, nullptr, style(STYLE_GRID_BEIGE_FIXED_TOP),
                               style(STYLE_TABLE_SCROLLBAR))
                      : c.fitted(parent, 5, 6, 154, 205, 2, nullptr, 8, style(STYLE_GRID_BEIGE_FIXED_TOP),
                                 style(STYLE_TABLE_SCROLLBAR));
        ASSERT_NE(grid, nullptr);
        WM_SCRIPT* back = background();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->background_colour, style(c.background)->bg_colour);
        // From 6 to 205 is 200 pixels, which leaves 197 for the grid.
        EXPECT_EQ(back->height, 200);
        EXPECT_EQ(grid->height, 197);
        EXPECT_EQ(grid->column_count, 2);
        if (c.rows)
            EXPECT_EQ(grid->row_height, 18);
        else
            EXPECT_EQ(grid->rows_per_page, 8);
        EXPECT_FALSE(parent->children.contains(grid));
        delete grid;
        // Cleared so that neither TearDown nor a failed assertion in the next round leads to a
        // second delete.
        grid = nullptr;
    }
}

}  // namespace
