// How columns that would cut their text take room from their neighbours.

#include "ui/wm/grid_fit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using wm_test::WM_TEST_BENCH;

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

// What a cell asks, on the test bench with the built-in fonts.
class WantedWidth : public ::testing::Test {
protected:
    void SetUp() override { start_font_system(); }
    void TearDown() override { shutdown_font_system(); }
    WM_TEST_BENCH bench;
};

// A picture in a cell asks its own width, so that a column of marks beside
// a column of long texts is not squeezed away; an empty one asks nothing.
TEST_F(WantedWidth, APictureAsksItsWidth)
{
    const WM_IMAGE mark(0, 0, 17, 17, nullptr, nullptr, 0, 0);
    EXPECT_EQ(wm_wanted_width(&mark), 17);
    const WM_IMAGE empty(0, 0, 0, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(wm_wanted_width(&empty), 0);
}

// A flag drawn beside its caption (a nation cell: "[flag] USA") is part of
// what the cell asks: at the width asked, the caption and the whole flag
// show, however the flag is placed beside it. A flag kept in the widget's
// gap asks nothing more of the line.
TEST_F(WantedWidth, AnIconBesideTheTextIsCounted)
{
    constexpr uint32_t FLAG = 0xFF00C040u, FILL = 0xFFFFFFFFu, INK = 0xFF1B1B1Bu;
    constexpr int32_t FLAG_WIDTH = 18, LINE = 12;
    enum KIND { BUTTON, LABEL };
    struct CASE {
        const char* why;
        KIND kind;
        uint32_t flags;  // the button's or the label's
        int16_t left_gap, right_gap, spacing;
        const char* text;
        bool flagged = true;
    };
    const CASE cases[] = {
        {"a centred caption after its flag", BUTTON, WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH, 4, 3, 6, "USA"},
        {"a wider spacing", BUTTON, WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH, 4, 3, 11, "DOM"},
        {"a flag after a right-justified caption", BUTTON,
         WM_BUTTON_ICON_RIGHT | WM_BUTTON_ICON_ATTACH | WM_BUTTON_RIGHT_JUSTIFY, 3, 3, 4, "Canada"},
        {"a flag that takes the caption's room", BUTTON,
         WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH | WM_BUTTON_ICON_TAKES_TEXT_ROOM | WM_BUTTON_LEFT_JUSTIFY, 2, 2,
         5, "Dominican Republic"},
        {"a label's flag before its text", LABEL,
         WM_SCRIPT_ICON_LEFT | WM_SCRIPT_ICON_ATTACH | WM_SCRIPT_ICON_TAKES_TEXT_ROOM | WM_SCRIPT_LEFT_JUSTIFY, 3, 3,
         6, "Japan"},
        {"a label's flag after its centred text", LABEL, WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH, 2, 2, 6, "USA"},
        {"a flag kept in the left gap", BUTTON, WM_BUTTON_ICON_LEFT | WM_BUTTON_LEFT_JUSTIFY, FLAG_WIDTH + 2, 3, 6,
         "USA"},
        {"no flag", BUTTON, WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_ATTACH, 4, 3, 6, "USA", false},
    };
    IMAGE flag(FLAG_WIDTH, LINE);
    flag.reset_clip();
    flag.clear(FLAG, true);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        const bool flagged = c.flagged;
        WM_SCREEN_OBJECT* widget = nullptr;
        if (c.kind == BUTTON) {
            auto* button = new WM_BUTTON(100, 100, 100, 100 + LINE + 5, FILL, INK, c.text, 255, -1, LINE,
                                         WM_BUTTON_MODE_NORMAL, c.flags, 0, nullptr, nullptr, 0, true, 0);
            button->left_gap = c.left_gap;
            button->right_gap = c.right_gap;
            button->x_spacing = c.spacing;
            button->set_line_icon(flagged ? &flag : nullptr);
            widget = button;
        } else {
            auto* label = new WM_SCRIPT(c.text, 100, 100, 100, 100 + LINE + 5, 255, -1, LINE, INK, FILL, true, c.flags);
            label->left_gap = c.left_gap;
            label->right_gap = c.right_gap;
            label->x_spacing = c.spacing;
            label->set_line_icon(flagged ? &flag : nullptr);
            widget = label;
        }
        const int32_t asked = wm_wanted_width(widget);
        ASSERT_GT(asked, 0);
        widget->resize(int16_t(asked), widget->height, false);
        wm_areas[WM_AREA_CONTENT]->add_child(widget, false);
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            ADD_FAILURE() << "at the width asked, " << asked << ": " << record.line();
        int32_t flag_pixels = 0;
        for (int32_t y = 100; y < 100 + widget->height; ++y)
            for (int32_t x = 100; x < 100 + asked; ++x)
                flag_pixels += WM_TEST_BENCH::pixel(x, y) == FLAG ? 1 : 0;
        EXPECT_EQ(flag_pixels, flagged ? FLAG_WIDTH * LINE : 0) << "the flag drawn whole, at the width asked";
        wm_areas[WM_AREA_CONTENT]->remove_child(widget, true, false);
    }
}

}  // namespace
