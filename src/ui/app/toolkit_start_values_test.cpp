#include "ui/app/toolkit_start_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/folder.h"

#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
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

// MENU_MODE 2 makes menus open on hovering; every other value, a missing
// key and a missing file leave the click mode 1, the default.
TEST(ToolkitStartValues, MenuModeComesFromTheSettingsFile)
{
    const int32_t saved_limit = wm_grid_default_row_limit;
    const float saved_factor = wm_wheel_factor;
    const int32_t saved_mode = wm_menu_mode;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_menu_mode_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    FOLDER prefs;
    ASSERT_TRUE(prefs.set_path_if_exists(root.c_str()));
    add_path_macro("$MYPREFDATA", &prefs);

    struct CASE {
        const char* file;  // null: no app.cfg
        int32_t expected;
    };
    const CASE cases[] = {
        {nullptr, 1},
        {"MENU_MODE\n\t2\n", 2},
        {"MENU_MODE\n\t1\n", 1},
        {"MENU_MODE\n\t0\n", 1},
        {"MENU_MODE\n\t7\n", 1},
        {"MENU_MODE\n\tsoon\n", 1},
        {"FULL_SCREEN\n\t0\n", 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        std::filesystem::remove(root / "app.cfg");
        if (c.file)
            std::ofstream(root / "app.cfg") << c.file;
        wm_menu_mode = 5;
        set_toolkit_start_values();
        EXPECT_EQ(wm_menu_mode, c.expected);
    }
    std::filesystem::remove_all(root);
    wm_grid_default_row_limit = saved_limit;
    wm_wheel_factor = saved_factor;
    wm_menu_mode = saved_mode;
}

}  // namespace
