/*
 * Checks the colour lookup at and beyond the ends of its table, and the position and size of the
 * background panels, against the skin that the shared bench loads.
 */
#include "ui/app/starting_pages.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/framework/dialog_test_support.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

using StartingPagesSkin = dialog_test::SKINNED_BENCH;

TEST_F(StartingPagesSkin, TeamColoursOutsideTheTableGiveTheTitleBackground)
{
    const uint32_t fallback = *get_skin_colour("DEFAULT_TITLE_BACKGROUND_COLOUR");
    // A colour the skin lacks reads as zero, so without this check two missing colours would
    // compare equal and the cases below would prove nothing.
    ASSERT_NE(fallback, 0u);
    const struct {
        int32_t number;
        const char* name;
    } cases[] = {{0, "TEAM_COLOR_BLACK"},     {1, "TEAM_COLOR_WHITE"},    {9, "TEAM_COLOR_PURPLE_1"},
                 {18, "TEAM_COLOR_SILVER_1"}, {19, "DEFAULT_TITLE_BACKGROUND_COLOUR"},
                 {-1, "DEFAULT_TITLE_BACKGROUND_COLOUR"}, {INT32_MIN, "DEFAULT_TITLE_BACKGROUND_COLOUR"}};
    // The rows cover both ends of the table (0 and 18), the first number past it (19) and
    // negatives; INT32_MIN turns into 2147483648 as unsigned and falls back too.
    for (const auto& row : cases) {
        const uint32_t* colour = get_team_colour(row.number);
        ASSERT_NE(colour, nullptr) << row.number;
        EXPECT_EQ(*colour, *get_skin_colour(row.name)) << row.number;
        EXPECT_NE(*colour, 0u) << row.name << " is missing from the skin";
    }
    EXPECT_NE(*get_team_colour(0), *get_team_colour(1));
}

TEST_F(StartingPagesSkin, BackgroundPanelsTakeTheirStyleAndRectangle)
{
    // No parent takes these panels, so the test has to free them itself.
    std::unique_ptr<WM_SCRIPT> yellow(create_yellow_background(10, 30, 200, 100));
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(yellow->x, 10);
    EXPECT_EQ(yellow->y, 30);
    EXPECT_EQ(yellow->width, 200);
    EXPECT_EQ(yellow->height, 100);
    // The blue panel always starts below the top strip.
    std::unique_ptr<WM_SCRIPT> blue(create_blue_background(300, 40));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->x, 0);
    EXPECT_EQ(blue->y, 20);
    EXPECT_EQ(blue->width, 300);
    // These four share one signature, so one loop can call them; the blue maker takes only a width
    // and a height.
    for (auto make : {&create_white_background, &create_black_background, &create_grey_background,
                      &create_light_grey_background}) {
        std::unique_ptr<WM_SCRIPT> panel(make(0, 0, 5, 5));
        EXPECT_NE(panel, nullptr);
    }
}

}  // namespace
