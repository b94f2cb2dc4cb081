#include "ui/app/toolkit_start_values.h"

#include <gtest/gtest.h>

#include "ui/wm/grid.h"
#include "ui/wm/style_set.h"

namespace {

// A grid made before start-up holds 1024 rows and scrolls half a row a
// wheel step; after start-up 8192 rows and a whole row.
TEST(ToolkitStartValues, StartUpRaisesTheGridRowLimitAndTheWheelFactor)
{
    const int32_t saved_limit = wm_grid_default_row_limit;
    const float saved_factor = wm_wheel_factor;
    EXPECT_EQ(saved_limit, WM_GRID_ROW_LIMIT_BEFORE_START);
    EXPECT_EQ(saved_factor, 1.0f);

    set_toolkit_start_values();
    EXPECT_EQ(wm_wheel_factor, 2.0f);
    WM_STYLE_SET style;
    WM_GRID grid(0, 0, 99, 99, 20, 1, nullptr, &style, &style, nullptr, nullptr);
    EXPECT_EQ(grid.row_limit, 8192);

    wm_grid_default_row_limit = saved_limit;
    wm_wheel_factor = saved_factor;
}

}  // namespace
