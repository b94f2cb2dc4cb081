#include "ui/wm/rect.h"

#include <gtest/gtest.h>

namespace {

TEST(WmRect, TheOlderFormsComeBackExactlyAndClampedTo16Bits)
{
    struct CASE {
        WM_RECT rect;
        int16_t left, top, right, bottom, width, height;
    };
    const CASE cases[] = {
        {{10, 130, 300, 40}, 10, 130, 309, 169, 300, 40},
        // Empty: the last pixel sits before the first.
        {{5, 6, 0, 0}, 5, 6, 4, 5, 0, 0},
        // Sums past 16 bits stop at the limit instead of wrapping negative.
        {{32000, -40000, 5000, 100}, 32000, INT16_MIN, INT16_MAX, INT16_MIN, 5000, 100},
        {{0, 0, 70000, -70000}, 0, 0, INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.w << "x" << c.rect.h);
        EXPECT_EQ(c.rect.left(), c.left);
        EXPECT_EQ(c.rect.top(), c.top);
        EXPECT_EQ(c.rect.right(), c.right);
        EXPECT_EQ(c.rect.bottom(), c.bottom);
        EXPECT_EQ(c.rect.width(), c.width);
        EXPECT_EQ(c.rect.height(), c.height);
    }
    // The inclusive corners of the older constructors name the same pixels.
    EXPECT_EQ(WM_RECT::from_corners(10, 130, 309, 169), (WM_RECT{10, 130, 300, 40}));
    EXPECT_EQ(WM_RECT::from_corners(7, 7, 7, 7), (WM_RECT{7, 7, 1, 1}));
}

TEST(WmRect, PlacesBelowAndInsideKeepTheirSizesSound)
{
    const WM_RECT area{.x = 10, .y = 130, .w = 300, .h = 40};
    EXPECT_EQ(area.below(10, 52), (WM_RECT{10, 180, 300, 52}));
    EXPECT_EQ(area.inset(5), (WM_RECT{15, 135, 290, 30}));
    // A margin wider than half the rectangle leaves it empty, not negative.
    EXPECT_EQ(area.inset(25), (WM_RECT{35, 155, 250, 0}));
    EXPECT_EQ(area.inset(200).w, 0);
}

// Two thirds of 1008 columns and the rest: the third is counted first, in
// whole pixels, and the two parts meet without a gap or an overlap.
TEST(WmRect, ASharedWidthSplitsIntoTwoPartsThatMeet)
{
    const WM_RECT view{.x = 0, .y = 0, .w = 1008, .h = 600};
    const struct {
        int32_t width, share, parts, left;
    } cases[] = {
        {1008, 2, 3, 672},
        {1000, 2, 3, 666},  // 333 a third, twice
        {10, 5, 3, 10},     // never wider than the whole
        {300, 1, 0, 0},     // no parts: nothing to the left
    };
    for (const auto& c : cases) {
        const WM_RECT whole{.x = 4, .y = 9, .w = c.width, .h = 50};
        const WM_RECT left = whole.left_share(c.share, c.parts);
        const WM_RECT right = whole.right_of(left);
        EXPECT_EQ(left, (WM_RECT{4, 9, c.left, 50})) << c.width;
        EXPECT_EQ(right.x, 4 + c.left);
        EXPECT_EQ(left.w + right.w, c.width);
    }
    EXPECT_EQ(view.left_share(2, 3).right(), 671);
    EXPECT_EQ(view.top_share(2, 3), (WM_RECT{0, 0, 1008, 400}));
}

}  // namespace
