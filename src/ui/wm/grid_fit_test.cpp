// How columns that would cut their text take room from their neighbours.

#include "ui/wm/grid_fit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ui/wm/image_widget.h"

namespace {

TEST(FittedColumnWidths, ShortColumnsTakeFromSpareRoom)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> widths, wanted, fitted;
    };
    const CASE cases[] = {
        {"all fit: nothing moves", {30, 30, 40}, {20, 25, 10}, {30, 30, 40}},
        {"one short, one spare", {20, 60}, {30, 20}, {30, 50}},
        {"the spare room is taken by how much each has", {10, 40, 70}, {30, 20, 30}, {30, 34, 56}},
        // The pixel rounding leaves goes to a short column, not back to the
        // column that gave all it could.
        {"too little spare: each short column gets its share", {10, 10, 30}, {30, 20, 20}, {17, 13, 20}},
        {"no spare room at all", {10, 10}, {20, 20}, {10, 10}},
        {"a column that asks nothing keeps a pixel", {20, 5}, {40, 0}, {24, 1}},
        // Rounding once evened the whole on the widest column, here the one
        // that had just been given its want.
        {"the widest column is the short one", {50, 10, 10, 10}, {60, 5, 5, 5}, {60, 6, 7, 7}},
        // ... or a giving column already at its want.
        {"the givers have a pixel each left after rounding", {33, 33, 33, 10}, {30, 30, 30, 18}, {30, 30, 31, 18}},
    };
    for (const CASE& c : cases) {
        const std::vector<int32_t> fitted = fitted_column_widths(c.widths, c.wanted);
        EXPECT_EQ(fitted, c.fitted) << c.why;
        EXPECT_EQ(std::accumulate(fitted.begin(), fitted.end(), 0), std::accumulate(c.widths.begin(), c.widths.end(), 0))
            << c.why << ": the whole keeps its width";
        const int32_t asked = std::accumulate(c.wanted.begin(), c.wanted.end(), 0);
        for (size_t i = 0; i < fitted.size(); ++i) {
            if (c.wanted[i] > c.widths[i]) {
                EXPECT_LE(fitted[i], c.wanted[i]) << c.why << ": column " << i << " gets no more than it asks";
            }
            if (asked <= std::accumulate(c.widths.begin(), c.widths.end(), 0)) {
                EXPECT_GE(fitted[i], c.wanted[i]) << c.why << ": column " << i << " holds its want in a row wide enough";
            }
        }
    }
}

TEST(FittedColumnWidths, AGivingColumnKeepsItsMargin)
{
    // Without the margin the second column would give all 10 pixels.
    EXPECT_EQ(fitted_column_widths({20, 30}, {30, 20}, 3), (std::vector<int32_t>{27, 23}));
    EXPECT_EQ(fitted_column_widths({20, 30}, {30, 20}, 0), (std::vector<int32_t>{30, 20}));
}

// A picture in a cell asks its own width, so that a column of marks beside
// a column of long texts is not squeezed away; an empty one asks nothing.
TEST(WantedWidth, APictureAsksItsWidth)
{
    const WM_IMAGE mark(0, 0, 17, 17, nullptr, nullptr, 0, 0);
    EXPECT_EQ(wm_wanted_width(&mark), 17);
    const WM_IMAGE empty(0, 0, 0, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(wm_wanted_width(&empty), 0);
}

}  // namespace
