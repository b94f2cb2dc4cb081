/*
 * Draws each shape on a small off-screen image and compares the pixels with literal pictures, with
 * values worked out by hand, or with a slow reference written in the test. The Draw fixture owns
 * that image and points screen_pointer at it, so shapes that take an image and shapes that draw to
 * the screen are read back the same way. Tests repaint the image between cases, because every
 * shape draws on top of what is already there. The last two tests expect no particular picture:
 * they push extreme coordinates and undrawable targets through the shapes and check that nothing
 * is written where it must not be.
 */
#include "platform/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/config_file.h"
#include "platform/image.h"

namespace {

// Opaque black keeps blended results easy to predict: the destination adds nothing, so a channel
// is just the source value scaled by alpha.
constexpr uint32_t background = 0xFF000000;
constexpr uint32_t white = 0xFFFFFFFF;

// One character per pixel: '.' for the background, '#' for anything else.
std::vector<std::string> picture(const IMAGE& image)
{
    // A pixel counts as drawn only if its value differs from the background, so a shape painted in
    // opaque black would look untouched here. Colours are lost as well; tests that care about them
    // read pixel_at directly.
    std::vector<std::string> rows;
    for (int32_t y = 0; y < image.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < image.width; ++x)
            row += *image.pixel_at(x, y) == background ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

using POINTS = std::set<std::pair<int32_t, int32_t>>;

// Returns the same information as picture() in a form that can be compared with a computed set.
// Order and repeated writes do not show, so a pixel drawn twice by overlapping copies counts once.
POINTS drawn(const IMAGE& image)
{
    POINTS points;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            if (*image.pixel_at(x, y) != background)
                points.insert({x, y});
    return points;
}

int sign(int32_t value)
{
    return (value > 0) - (value < 0);
}

// The accumulator walk as written down for the line, point by point,
// unclipped, for small coordinates.
POINTS reference_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness)
{
    // A line counts as steep only when dy is strictly larger, so an exact diagonal walks along x.
    // The choice must match draw_line, or ties would put the minor steps on different pixels.
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool steep = dx < dy;
    // Only the major coordinate decides the swap; the minor one may still fall, which sign()
    // handles in the walk. For (4, 1) to (0, 0) the ends are exchanged and the walk runs from x =
    // 0 to x = 4.
    if (steep ? y2 < y1 : x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    POINTS points;
    auto walk = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
        int32_t accumulator = 0;
        if (steep) {
            int32_t x = ax;
            for (int32_t y = ay; y <= by; ++y) {
                // The test comes before the insert and the addition after it, so the first point
                // never takes a minor step. One subtraction is enough because dx is smaller than
                // dy here.
                if (accumulator >= dy) {
                    accumulator -= dy;
                    x += sign(bx - ax);
                }
                points.insert({x, y});
                accumulator += dx;
            }
        } else {
            int32_t y = ay;
            for (int32_t x = ax; x <= bx; ++x) {
                // For (0, 0) to (4, 1), dx is 4 and dy is 1: the accumulator is 0, 1, 2, 3 at the
                // first four points and 4 at x = 4, where y steps to 1. For a single point dx is
                // 0, so the test passes at once, but it subtracts 0 and sign(0) leaves y alone.
                if (accumulator >= dx) {
                    accumulator -= dx;
                    y += sign(by - ay);
                }
                points.insert({x, y});
                accumulator += dy;
            }
        }
    };
    if (thickness < 2) {
        walk(x1, y1, x2, y2);
        return points;
    }
    for (int32_t k = 0; k < thickness; ++k) {
        // Integer division places the copies: thickness 3 gives offsets -1, 0, 1, while an even
        // thickness leans to the lower side, 2 giving -1, 0 and 6 giving -3 to 2.
        const int32_t offset = k - thickness / 2;
        if (steep)
            walk(x1 + offset, y1, x2 + offset, y2);
        else
            walk(x1, y1 + offset, x2, y2 + offset);
    }
    return points;
}

// Fixture that gives each test a fresh image that is also the screen. The previous screen_pointer
// is put back afterwards, since the image dies with the fixture and the pointer would otherwise
// dangle.
class Draw : public testing::Test {
protected:
    void SetUp() override
    {
        saved_screen = screen_pointer;
        screen_pointer = &image;
        // Default size; tests that compare whole pictures call size() again with something small
        // enough to write out.
        size(32, 32);
    }
    void TearDown() override { screen_pointer = saved_screen; }

    void size(int32_t width, int32_t height)
    {
        image.set_size(width, height);
        image.clear(background, true);
        // Comes last so that a later look at the dirty area sees only what the tested shape
        // marked, not the preparation of the image.
        image.clear_dirty();
    }

    IMAGE image;
    IMAGE* saved_screen = nullptr;
};

}  // namespace

// ---- Lines ------------------------------------------------------------------

TEST_F(Draw, LineGolden)
{
    // One column and one row more than the line needs, so overshooting either end would show.
    size(6, 3);
    draw_line(&image, 0, 0, 4, 1, white, 1, false);
    // The minor step comes only once the accumulator reaches the major length.
    const std::vector<std::string> expected = {
        "####..",
        "....#.",
        "......",
    };
    EXPECT_EQ(picture(image), expected);
    // The dirty area is expected to be the exact inclusive bounding box of the line; column 5 and
    // row 2 stay out of it.
    EXPECT_EQ(image.dirty.x1, 0);
    EXPECT_EQ(image.dirty.x2, 4);
    EXPECT_EQ(image.dirty.y1, 0);
    EXPECT_EQ(image.dirty.y2, 1);
}

TEST_F(Draw, LineDirectionDoesNotMatter)
{
    size(8, 8);
    draw_line(&image, 5, 5, 0, 0, white, 1, false);
    const POINTS backward = drawn(image);
    // Comparing the two directions alone would also pass if both were wrong in the same way, so
    // the first is pinned to literal points. With dx equal to dy the accumulator reaches the limit
    // at each step, which makes y advance with each x.
    EXPECT_EQ(backward, (POINTS{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    image.clear(background, true);
    draw_line(&image, 0, 0, 5, 5, white, 1, false);
    EXPECT_EQ(drawn(image), backward);
}

// Checks that clipping only removes pixels and never moves them. The reference walks the whole
// line and is filtered afterwards, so draw_line must enter the clip with the accumulator it would
// have had after walking from the real endpoint.
TEST_F(Draw, LineMatchesWalkInsideClip)
{
    struct CASE {
        int32_t x1, y1, x2, y2;
    };
    // Covers shallow, steep, exactly diagonal, horizontal and vertical lines, a single point,
    // reversed pairs, and ends outside the image. The line from (30, 30) to (1, 2) has lengths 29
    // and 28, just on the shallow side of the choice.
    const CASE cases[] = {
        {0, 0, 4, 1},    {4, 1, 0, 0},    {2, 20, 27, 3},  {27, 3, 2, 20},  {5, 1, 9, 30},
        {9, 30, 5, 1},   {12, 12, 12, 12}, {1, 7, 30, 7},   {7, 1, 7, 30},   {30, 30, 1, 2},
        {-20, -5, 50, 40}, {40, -9, -3, 33}, {3, 0, 4, 31},  {0, 3, 31, 4},   {16, 2, 2, 16},
    };
    image.set_clip(4, 5, 25, 27);
    for (const CASE& c : cases) {
        // Odd and even thicknesses are both needed because the even ones are not symmetric about
        // the line. The outer copies may also enter the clip when the middle one does not.
        for (int32_t thickness : {1, 2, 3, 6}) {
            SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2
                                            << " thickness " << thickness);
            image.clear(background, true);
            draw_line(&image, c.x1, c.y1, c.x2, c.y2, white, thickness, false);
            POINTS expected;
            for (const auto& p : reference_line(c.x1, c.y1, c.x2, c.y2, thickness))
                if (p.first >= 4 && p.first <= 25 && p.second >= 5 && p.second <= 27)
                    expected.insert(p);
            EXPECT_EQ(drawn(image), expected);
        }
    }
}

TEST_F(Draw, LineBlendOrStore)
{
    size(4, 1);
    draw_line(&image, 0, 0, 1, 0, 0x80FFFFFF, 1, false);
    draw_line(&image, 2, 0, 3, 0, 0x80FFFFFF, 1, true);
    EXPECT_EQ(*image.pixel_at(0, 0), 0x80FFFFFFu);  // stored as given
    // Alpha 0x80 is 128, and 255 * 128 >> 8 is 127, or 0x7F, over black.
    EXPECT_EQ(*image.pixel_at(2, 0), 0xFF7F7F7Fu);  // blended, destination alpha kept
}

// ---- Frames -----------------------------------------------------------------

TEST_F(Draw, ThickFrameGolden)
{
    // Half transparent, so a pixel blended twice would show.
    draw_frame(&image, 10, 10, 20, 20, 0x80FFFFFF, 3, FRAME_ALL);
    for (int32_t y = 0; y < 32; ++y) {
        for (int32_t x = 0; x < 32; ++x) {
            // The larger of the two distances from (15, 15) numbers square rings. The rectangle's
            // own edge is ring 5, since 10 and 20 both lie 5 from 15, and thickness 3 adds one
            // ring on each side, giving 4 to 6. The outermost frame therefore spans 9 to 21, which
            // is also the dirty area.
            const int32_t ring = std::max(std::abs(x - 15), std::abs(y - 15));
            const uint32_t expected = ring >= 4 && ring <= 6 ? 0xFF7F7F7F : background;
            ASSERT_EQ(*image.pixel_at(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(image.dirty.x1, 9);
    EXPECT_EQ(image.dirty.x2, 21);
    EXPECT_EQ(image.dirty.y1, 9);
    EXPECT_EQ(image.dirty.y2, 21);
}

// Shows how the sides depend on each other when some are not requested or are lost to the clip. A
// horizontal side gives up its corner pixel only to a vertical side that is really drawn, so
// corners are neither blended twice nor dropped by mistake.
TEST_F(Draw, FrameSidesAndClip)
{
    struct CASE {
        const char* name;
        int32_t clip_x1, clip_y1, clip_x2, clip_y2;
        uint8_t sides;
        std::vector<std::string> expected;
    };
    const CASE cases[] = {
        {"whole", 0, 0, 9, 7, FRAME_ALL,
         {"..........",
          ".######...",
          ".#....#...",
          ".#....#...",
          ".######...",
          "..........",
          "..........",
          ".........."}},
        // Without vertical sides the horizontal ones leave the corners out.
        {"top and bottom", 0, 0, 9, 7, FRAME_TOP | FRAME_BOTTOM,
         {"..........",
          "..####....",
          "..........",
          "..........",
          "..####....",
          "..........",
          "..........",
          ".........."}},
        // The left side lies left of the clip: no left side at all, and the
        // horizontal sides run to the clip edge.
        {"left clipped", 3, 0, 9, 7, FRAME_ALL,
         {"..........",
          "...####...",
          "......#...",
          "......#...",
          "...####...",
          "..........",
          "..........",
          ".........."}},
        {"top and right clipped", 0, 2, 5, 7, FRAME_ALL,
         {"..........",
          "..........",
          ".#........",
          ".#........",
          ".#####....",
          "..........",
          "..........",
          ".........."}},
        {"clip inside the frame", 2, 2, 5, 3, FRAME_ALL,
         {"..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          ".........."}},
        {"clip outside the frame", 7, 0, 9, 7, FRAME_ALL,
         {"..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          ".........."}},
    };
    size(10, 8);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full clip and a blank image, so neither the clip nor the
        // pixels of the previous case carry over.
        image.reset_clip();
        image.clear(background, true);
        image.set_clip(c.clip_x1, c.clip_y1, c.clip_x2, c.clip_y2);
        // The corners are passed bottom right first, so the cases also rely on the rectangle being
        // put in order. The frame covers x 1 to 6 and y 1 to 4.
        draw_frame(&image, 6, 4, 1, 1, white, 1, c.sides);
        EXPECT_EQ(picture(image), c.expected);
    }
}

TEST_F(Draw, XorFrame)
{
    size(8, 6);
    // Alpha 0x80 lets an untouched pixel be told from a corner: both end with colour 123456, but
    // the corner has been through two XORs and has alpha 255.
    image.clear(0x80123456, true);
    xor_frame(&image, 6, 4, 1, 1, 0xFF00FF00);
    for (int32_t y = 0; y < 6; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const bool corner = (x == 1 || x == 6) && (y == 1 || y == 4);
            const bool side = !corner && (((x == 1 || x == 6) && y >= 1 && y <= 4) ||
                                          ((y == 1 || y == 4) && x >= 1 && x <= 6));
            // Only green changes, since the other channels of the XOR colour are 0: 0x34 ^ 0xFF is
            // 0xCB, and a second XOR brings 0x34 back.
            const uint32_t expected = corner ? 0xFF123456 : side ? 0xFF12CB56 : 0x80123456;
            EXPECT_EQ(*image.pixel_at(x, y), expected) << x << "," << y;
        }
    }

    // A side outside the clip is not drawn; the clamped sides still meet.
    image.clear(0x80123456, true);
    image.set_clip(0, 2, 7, 5);
    xor_frame(&image, 1, 1, 6, 4, 0xFF00FF00);
    EXPECT_EQ(*image.pixel_at(3, 1), 0x80123456u);  // top row outside
    // The top row at y = 1 is dropped, not moved to the clip edge. Had it been moved to y = 2,
    // this pixel would have been changed twice and would show its old green again.
    EXPECT_EQ(*image.pixel_at(1, 2), 0xFF12CB56u);  // left side from the clip edge
    EXPECT_EQ(*image.pixel_at(1, 4), 0xFF123456u);  // bottom corner changed twice
    EXPECT_EQ(*image.pixel_at(3, 4), 0xFF12CB56u);
}

TEST_F(Draw, InvisibleColourIsFatal)
{
    // Alpha 0 is what makes the colour invisible. EXPECT_EXIT runs the call in a child process, so
    // the fatal exit does not end the test program; the text is matched against the child's
    // standard error.
    EXPECT_EXIT(draw_line(&image, 0, 0, 5, 5, 0x00FFFFFF, 1, true),
                testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 0003");
    EXPECT_EXIT(draw_frame(&image, 0, 0, 5, 5, 0x00FFFFFF, 1, FRAME_ALL),
                testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 0003");
    EXPECT_EXIT(xor_frame(&image, 0, 0, 5, 5, 0x00FFFFFF), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: 0003");
}

// ---- Gradients and darkening ------------------------------------------------

TEST_F(Draw, HorizontalGradientGolden)
{
    size(11, 2);
    fill_horizontal_gradient(0, 0, 10, 1, 0xFF000000, 0xFFFFFFFF);
    for (int32_t x = 0; x <= 10; ++x) {
        // The divisor is the distance 10, not the 11 pixels, so the last column reaches 255
        // exactly. Division truncates: x = 1 gives 255 / 10 = 25.
        const uint32_t v = uint32_t(255 * x / 10);
        EXPECT_EQ(*image.pixel_at(x, 1), 0xFF000000u | v << 16 | v << 8 | v) << x;
    }
    EXPECT_EQ(*image.pixel_at(1, 0) & 0xFF, 25u);
    EXPECT_EQ(*image.pixel_at(10, 0) & 0xFF, 255u);
}

TEST_F(Draw, GradientCases)
{
    // One gradient and one pixel to check. The field at counts from the lower coordinate, whatever
    // order the corners are passed in.
    struct CASE {
        const char* name;
        bool horizontal;
        int32_t x1, y1, x2, y2;
        uint32_t from, to;
        int32_t at;  // position along the gradient that is checked
        uint32_t expected;
    };
    // In the alpha middle case alpha is 255 * 5 / 10 = 127 and red is 255 * 127 >> 8 = 126, or
    // 0x7E. In the falling case the change is -255 / 10 = -25, leaving 230, or 0xE6; rounding down
    // would give 229. That case also passes x1 = 10 and x2 = 0, and colour_from still sits at the
    // lower x.
    const CASE cases[] = {
        // Alpha runs too: alpha 127 at the middle blends, 255 at the end copies.
        {"alpha middle", true, 0, 0, 10, 0, 0x00FF0000, 0xFFFF0000, 5, 0xFF7E0000},
        {"alpha end", true, 0, 0, 10, 0, 0x00FF0000, 0xFFFF0000, 10, 0xFFFF0000},
        {"alpha start", true, 0, 0, 10, 0, 0x00FF0000, 0xFFFF0000, 0, background},
        // Falling channels truncate towards zero.
        {"falling", true, 10, 0, 0, 0, 0xFFFFFFFF, 0xFF000000, 1, 0xFFE6E6E6},
        {"vertical", false, 0, 0, 0, 10, 0xFF000000, 0xFF0000FF, 3, 0xFF00004C},
        {"vertical reversed corners", false, 0, 10, 0, 0, 0xFF000000, 0xFF0000FF, 3, 0xFF00004C},
        // One pixel along the gradient: colour_from.
        {"zero length", true, 4, 0, 4, 5, 0xFF112233, 0xFFFFFFFF, 0, 0xFF112233},
        {"zero length vertical", false, 0, 4, 5, 4, 0xFF112233, 0xFFFFFFFF, 0, 0xFF112233},
    };
    size(12, 12);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        image.clear(background, true);
        if (c.horizontal)
            fill_horizontal_gradient(c.x1, c.y1, c.x2, c.y2, c.from, c.to);
        else
            fill_vertical_gradient(c.x1, c.y1, c.x2, c.y2, c.from, c.to);
        const int32_t x = c.horizontal ? std::min(c.x1, c.x2) + c.at : std::min(c.x1, c.x2);
        const int32_t y = c.horizontal ? std::min(c.y1, c.y2) : std::min(c.y1, c.y2) + c.at;
        EXPECT_EQ(*image.pixel_at(x, y), c.expected) << std::hex << *image.pixel_at(x, y);
    }
}

TEST_F(Draw, GradientClippedStartKeepsColours)
{
    size(11, 1);
    fill_horizontal_gradient(0, 0, 10, 0, 0xFF000000, 0xFFFFFFFF);
    // Copied before the image is cleared, as the reference for the clipped run. The steps must be
    // counted from the rectangle's edge, not the clip's: x = 4 keeps 255 * 4 / 10 = 102 instead of
    // restarting at 0.
    std::vector<uint32_t> whole(image.pixels, image.pixels + 11);
    image.clear(background, true);
    image.set_clip(4, 0, 10, 0);
    fill_horizontal_gradient(0, 0, 10, 0, 0xFF000000, 0xFFFFFFFF);
    for (int32_t x = 0; x <= 10; ++x)
        EXPECT_EQ(image.pixels[x], x < 4 ? background : whole[size_t(x)]) << x;
}

TEST_F(Draw, DarkenRectangle)
{
    struct CASE {
        int32_t percent;
        uint32_t expected;
    };
    const CASE cases[] = {{150, 0xFF000000}, {100, 0xFF000000}, {50, 0xFF402010},
                          {0, 0xFF804020},   {-50, 0xFF804020}};
    size(6, 6);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.percent);
        // Repainted for each case because darkening works on the current pixel, and a second pass
        // would darken the result of the first.
        image.clear(0xFF804020, true);
        darken_rectangle(4, 4, 1, 1, c.percent);
        EXPECT_EQ(*image.pixel_at(1, 1), c.expected);
        EXPECT_EQ(*image.pixel_at(4, 4), c.expected);
        // This pixel and the next one lie just outside the rectangle, diagonally and to the right,
        // and catch an edge that is one pixel too wide.
        EXPECT_EQ(*image.pixel_at(0, 0), 0xFF804020u);
        EXPECT_EQ(*image.pixel_at(5, 2), 0xFF804020u);
    }
}

// ---- Rounded shapes ---------------------------------------------------------

TEST_F(Draw, RoundedRectangleGolden)
{
    // One radius and corner choice with its full picture. A radius below 1 draws nothing at all,
    // even where every corner would be square.
    struct CASE {
        const char* name;
        int32_t radius;
        uint8_t corners;
        std::vector<std::string> expected;
    };
    const CASE cases[] = {
        {"all corners", 3, 15,
         {"...####...",
          ".########.",
          ".########.",
          "##########",
          "##########",
          ".########.",
          ".########.",
          "...####..."}},
        {"top left only", 3, CORNER_TOP_LEFT,
         {"...#######",
          ".#########",
          ".#########",
          "##########",
          "##########",
          "##########",
          "##########",
          "##########"}},
        // The default radius of 10 x 8 is 2.
        {"default radius", -1, 15,
         {"..######..",
          ".########.",
          "##########",
          "##########",
          "##########",
          "##########",
          ".########.",
          "..######.."}},
        {"no corners", 3, 0,
         {"##########",
          "##########",
          "##########",
          "##########",
          "##########",
          "##########",
          "##########",
          "##########"}},
        {"radius 0", 0, 15,
         {"..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          "..........",
          ".........."}},
    };
    size(10, 8);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        image.clear(background, true);
        // The arguments are both x values and then both y values, unlike the order used by
        // draw_frame. They are passed high before low, and the corner bits still refer to the
        // corners as seen on the image.
        fill_rounded_rectangle(&image, 9, 0, 7, 0, c.radius, c.corners, white, white, 0,
                               ROUNDED_BLEND);
        EXPECT_EQ(picture(image), c.expected);
    }
}

TEST_F(Draw, RoundedRectangleModes)
{
    size(11, 11);
    // Gradients store opaque colours whatever the colours' alpha.
    fill_rounded_rectangle(&image, 0, 10, 0, 10, 2, 0, 0x00000000, 0x00FF0000, 0,
                           ROUNDED_HORIZONTAL_GRADIENT);
    // Red is 255 * 1 / 10 = 25, or 0x19. Both colours passed have alpha 0, yet the stored pixel is
    // opaque.
    EXPECT_EQ(*image.pixel_at(1, 5), 0xFF190000u);
    EXPECT_EQ(*image.pixel_at(10, 5), 0xFFFF0000u);
    fill_rounded_rectangle(&image, 0, 10, 0, 10, 2, 0, 0x000000FF, 0x00000000, 0,
                           ROUNDED_VERTICAL_GRADIENT);
    // Blue falls from 255 by 255 * 1 / 10 = 25 to 230, or 0xE6.
    EXPECT_EQ(*image.pixel_at(5, 1), 0xFF0000E6u);
    // A gradient one pixel long takes colour_from.
    fill_rounded_rectangle(&image, 3, 3, 0, 10, 1, 0, 0x00123456, 0xFFFFFFFF, 0,
                           ROUNDED_HORIZONTAL_GRADIENT);
    EXPECT_EQ(*image.pixel_at(3, 4), 0xFF123456u);

    image.clear(0xFF808080, true);
    // The radius must be at least 1 even though no corner is rounded, or nothing would be drawn.
    // The colours are 0 because this mode works from the percentage.
    fill_rounded_rectangle(&image, 0, 10, 0, 10, 2, 0, 0, 0, 50, ROUNDED_DARKEN);
    EXPECT_EQ(*image.pixel_at(0, 0), 0xFF404040u);

    image.clear(background, true);
    fill_rounded_rectangle(&image, 0, 10, 0, 10, 2, 0, white, white, 0, 4);  // no such mode
    EXPECT_EQ(drawn(image), POINTS{});
}

// Darkening a rounded shape touches exactly the pixels an opaque fill of
// the same shape covers, each darkened as a single pixel would be, at
// percentages in range and out of it.
TEST_F(Draw, RoundedDarkeningCoversTheFilledShape)
{
    size(23, 17);
    // Gives each pixel its own colour, so a pixel darkened from the wrong place would show. The
    // largest values, 22 * 11 = 242 and 16 * 15 = 240, still fit in a byte; a larger image would
    // spill into the next channel.
    const auto original = [](int32_t x, int32_t y) {
        return 0xFF000000u | uint32_t(x * 11) << 16 | uint32_t(y * 15) << 8 | 0x7Fu;
    };
    // Two rectangles reach beyond the image. Corner masks 9 and 6 round opposite corners, and the
    // percentages go below 0 and above 100 to the lowest int16_t.
    const struct {
        int16_t x1, x2, y1, y2, radius;
        uint8_t corners;
        int16_t percent;
    } cases[] = {
        {1, 21, 1, 15, 6, 15, 50},  {-4, 30, 2, 12, 5, 9, 37},   {3, 17, -3, 20, 7, 6, -40},
        {0, 22, 0, 16, 3, 0, 100},  {2, 20, 2, 14, 8, 15, 101}, {2, 20, 2, 14, 8, 15, -32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        image.clear(0, true);
        // First pass: an opaque white fill over zeroed pixels records which pixels belong to the
        // shape.
        fill_rounded_rectangle(&image, c.x1, c.x2, c.y1, c.y2, c.radius, c.corners, 0xFFFFFFFFu, 0, 0,
                               ROUNDED_BLEND);
        std::vector<bool> covered(size_t(23 * 17));
        for (int32_t y = 0; y < 17; ++y)
            for (int32_t x = 0; x < 23; ++x)
                covered[size_t(y * 23 + x)] = *image.pixel_at(x, y) == 0xFFFFFFFFu;
        for (int32_t y = 0; y < 17; ++y)
            for (int32_t x = 0; x < 23; ++x)
                *image.pixel_at(x, y) = original(x, y);
        // Both the shape call and the pixel-by-pixel loop start from this same value, so they can
        // be compared whether the error code is set or left alone.
        last_error_code = 99;
        fill_rounded_rectangle(&image, c.x1, c.x2, c.y1, c.y2, c.radius, c.corners, 0, 0, c.percent,
                               ROUNDED_DARKEN);
        // Has to be read before the loop below, whose darken_pixel calls may change the same
        // variable.
        const int16_t run_error = last_error_code;
        last_error_code = 99;
        for (int32_t y = 0; y < 17; ++y) {
            for (int32_t x = 0; x < 23; ++x) {
                uint32_t expected = original(x, y);
                if (covered[size_t(y * 23 + x)])
                    darken_pixel(&expected, c.percent);
                EXPECT_EQ(*image.pixel_at(x, y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(run_error, last_error_code);
    }
}

TEST_F(Draw, RoundedFrame)
{
    size(12, 9);
    EXPECT_EQ(default_corner_radius(1, 10, 1, 7), 2);
    draw_rounded_frame(10, 7, 1, 1, white);
    const std::vector<std::string> expected = {
        "............",
        "...######...",
        "..#......#..",
        ".#........#.",
        ".#........#.",
        ".#........#.",
        "..#......#..",
        "...######...",
        "............",
    };
    EXPECT_EQ(picture(image), expected);

    // Any other corner value draws nothing.
    image.clear(background, true);
    // The corner is a single value here, not a mask: 3 is the two top bits together and draws
    // nothing, not two arcs.
    draw_corner_arc(3, 5, 3, &image, 5, white);
    draw_corner_arc(3, 5, 16, &image, 5, white);
    EXPECT_EQ(drawn(image), POINTS{});
}

// ---- Circles ----------------------------------------------------------------

TEST_F(Draw, CircleShapes)
{
    size(61, 61);
    const int32_t c = 30;
    auto distance = [&](int32_t x, int32_t y) { return std::hypot(x - c, y - c); };

    // With thickness 1 the outer radius is 20 + 1 / 2 = 20. The limits 21 and 19.5 leave room for
    // rim pixels that are only partly covered.
    draw_circle(&image, c, c, 20, white, 0, CIRCLE_DISC, 1, false);
    const POINTS disc = drawn(image);
    for (const auto& p : disc) {
        EXPECT_LE(distance(p.first, p.second), 21.0);
        // Symmetric in both axes and the diagonal.
        EXPECT_TRUE(disc.count({2 * c - p.first, p.second}));
        EXPECT_TRUE(disc.count({p.first, 2 * c - p.second}));
        EXPECT_TRUE(disc.count({p.second, p.first}));
    }
    // Symmetry and the outer limit would also hold for a disc with holes, so the inside is checked
    // separately.
    for (int32_t y = 0; y < 61; ++y)
        for (int32_t x = 0; x < 61; ++x)
            if (distance(x, y) < 19.5) {
                EXPECT_TRUE(disc.count({x, y})) << x << "," << y;
            }

    // A ring of thickness 3 inside the outer radius 21.
    image.clear(background, true);
    draw_circle(&image, c, c, 20, white, 0, CIRCLE_RING, 3, false);
    // The outer radius is 20 + 3 / 2 = 21 and the ring is 3 wide, so it runs from about 18 to 21.
    // The checks allow one pixel more on either side.
    for (const auto& p : drawn(image)) {
        EXPECT_LE(distance(p.first, p.second), 22.0);
        EXPECT_GE(distance(p.first, p.second), 17.0);
    }
    EXPECT_TRUE(drawn(image).count({c, c - 20}));
    EXPECT_FALSE(drawn(image).count({c, c - 16}));
    EXPECT_EQ(*image.pixel_at(c, c), background);
}

TEST_F(Draw, CircleSmoothing)
{
    size(41, 41);
    draw_circle(&image, 20, 20, 15, 0xFFFF0000, 0, CIRCLE_DISC, 1, true);
    EXPECT_EQ(*image.pixel_at(20, 20), 0xFFFF0000u);  // 9 of 9 cells: the colour
    // An edge pixel with n of 9 cells set blends the colour at alpha
    // 255 * n / 9: red (255 * alpha) >> 8 over black.
    std::set<uint32_t> allowed = {0, 255}, seen;
    // With n = 8 the alpha is 255 * 8 / 9 = 226, and 255 * 226 >> 8 gives 225, the value looked
    // for below.
    for (uint32_t n = 1; n <= 8; ++n)
        allowed.insert(255 * (255 * n / 9) >> 8);
    for (int32_t y = 0; y < 41; ++y)
        for (int32_t x = 0; x < 41; ++x) {
            const uint32_t p = *image.pixel_at(x, y);
            EXPECT_EQ(p & 0xFF00FFFF, 0xFF000000u);  // only red is blended in
            seen.insert((p >> 16) & 0xFF);
        }
    // std::includes needs both ranges sorted, which std::set guarantees. It rejects any shade that
    // no cell count can produce, while the size check makes sure most of the shades do occur.
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), seen.begin(), seen.end()));
    EXPECT_TRUE(seen.count(225));  // 8 cells
    EXPECT_GE(seen.size(), 8u);

    // The darkened disc mixes the pixel with its darkened self by coverage.
    image.clear(0xFF808080, true);
    draw_circle(&image, 20, 20, 15, white, 50, CIRCLE_DARKENED_DISC, 1, true);
    EXPECT_EQ(*image.pixel_at(20, 20), 0xFF404040u);
    EXPECT_EQ(*image.pixel_at(0, 0), 0xFF808080u);
    bool between = false;
    // The row runs from the left border to the centre and crosses the rim near x = 5, where partly
    // covered pixels must fall strictly between 0x40 and 0x80.
    for (int32_t x = 0; x <= 20; ++x) {
        const uint32_t blue = *image.pixel_at(x, 20) & 0xFF;
        EXPECT_GE(blue, 0x40u);
        EXPECT_LE(blue, 0x80u);
        between |= blue > 0x40 && blue < 0x80;
    }
    EXPECT_TRUE(between);
}

TEST_F(Draw, CircleMaskLimit)
{
    struct CASE {
        int32_t radius, thickness;
        bool drawn;
    };
    // The mask holds 6R + 3 cells a side, fewer than 3,145,728 in all:
    // an outer radius R of 295 fits, 296 does not.
    const CASE cases[] = {
        {295, 1, true}, {294, 2, true}, {296, 1, false}, {300, 1, false},
        {294, 4, false}, {0, 1, false}, {1, -4, false},
    };
    // Large enough for a radius of 300 around (300, 300), so a missing disc is due to the mask and
    // not to the image border. The centre pixel alone then tells whether a disc was drawn.
    size(601, 601);
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.thickness);
        image.clear(background, true);
        draw_circle(&image, 300, 300, c.radius, white, 0, CIRCLE_DISC, c.thickness, false);
        EXPECT_EQ(*image.pixel_at(300, 300) != background, c.drawn);
    }
}

// ---- Every shape stays inside the clip ----------------------------------------

TEST_F(Draw, NothingOutsideTheClip)
{
    // The ends of int16_t, values around the image edge and values inside the clip. Differences
    // reach 32767 + 32768 = 65535, which no longer fits in 16 bits.
    const int32_t values[] = {-32768, -32767, -1, 0, 5, 12, 32767};
    const uint32_t fill = 0xFF102030;
    size(20, 20);
    // A failed ASSERT returns from this lambda only, so the test goes on to its next step.
    auto check = [&](const char* what) {
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 20; ++x)
                if (x < 3 || x > 16 || y < 3 || y > 16) {
                    ASSERT_EQ(*image.pixel_at(x, y), fill) << what << " " << x << "," << y;
                }
        for (int32_t i = 20 * 20; i < image.stride * image.height; ++i)
            ASSERT_EQ(image.pixels[i], 0u);
        // An x1 of -1 means that nothing is marked, so it is accepted next to real coordinates.
        ASSERT_GE(image.dirty.x1, -1);
        ASSERT_LE(image.dirty.x2, 19);
        ASSERT_LE(image.dirty.y2, 19);
    };
    // The fill has to cover the border outside the coming clip, because check() looks for this
    // colour there.
    image.clear(fill, true);
    image.set_clip(3, 3, 16, 16);
    for (int32_t a : values) {
        for (int32_t b : values) {
            for (int32_t c : values) {
                for (int32_t d : values) {
                    draw_line(&image, a, b, c, d, white, 1, false);
                    draw_line(&image, a, b, c, d, 0x80FFFFFF, 4, true);
                    draw_frame(&image, a, b, c, d, white, 3, FRAME_ALL);
                    xor_frame(&image, a, b, c, d, 0xFF0F0F0F);
                    fill_horizontal_gradient(a, b, c, d, white, 0x80000000);
                    fill_vertical_gradient(a, b, c, d, white, 0x80000000);
                    darken_rectangle(a, b, c, d, 10);
                    fill_rounded_rectangle(&image, a, b, c, d, -1, 15, white, 0, 10, 1);
                    fill_rounded_rectangle(&image, a, b, c, d, 7, 9, white, 0, 10, 3);
                    draw_rounded_frame(a, b, c, d, white);
                }
            }
            draw_corner_arc(a, b, CORNER_BOTTOM_RIGHT, &image, b, white);
            draw_circle(&image, a, b, 10, white, 20, CIRCLE_RING, 3, true);
            draw_circle(&image, a, b, 1, white, 20, CIRCLE_RING, 150, false);  // runs past the mask
            draw_circle(&image, b, a, 40, white, 20, CIRCLE_DARKENED_DISC, 1, true);
        }
        // Runs once for each value of a, after 343 combinations of the other three, so a failure
        // narrows the cause down to a and no further.
        check("coordinates");
    }
    // Thicknesses and radii at the ends of their ranges.
    draw_line(&image, 0, 0, 19, 19, white, 32767, true);
    draw_line(&image, -32767, 10, 32767, 11, white, -32768, true);
    draw_frame(&image, 5, 5, 10, 10, white, 32767, FRAME_ALL);
    // The outer radius would be 32767 + 16383 = 49150, beyond int16_t, while the next call gives a
    // negative one, 200 - 16384.
    draw_circle(&image, 10, 10, 32767, white, 0, CIRCLE_DISC, 32767, true);
    draw_circle(&image, 10, 10, 200, white, 0, CIRCLE_RING, -32768, true);
    fill_rounded_rectangle(&image, 0, 19, 0, 19, 32767, 15, white, 0, 10, 0);
    draw_corner_arc(32767, 10, CORNER_TOP_LEFT, &image, 10, white);
    check("sizes");
}

TEST_F(Draw, NothingOnUndrawableImages)
{
    // There is no expectation on this image: the calls pass by returning, since a fatal error
    // would end the process. An image that is not drawable must be turned away before its absent
    // buffer is noticed.
    IMAGE empty;  // no buffer, not drawable
    draw_line(&empty, 0, 0, 5, 5, white, 1, true);
    draw_frame(&empty, 0, 0, 5, 5, white, 1, FRAME_ALL);
    xor_frame(&empty, 0, 0, 5, 5, white);
    fill_rounded_rectangle(&empty, 0, 5, 0, 5, 2, 15, white, white, 0, 0);
    draw_circle(&empty, 3, 3, 3, white, 0, CIRCLE_DISC, 1, true);
    screen_pointer = &empty;
    fill_horizontal_gradient(0, 0, 5, 5, white, white);
    darken_rectangle(0, 0, 5, 5, 50);
    draw_rounded_frame(0, 0, 5, 5, white);
    screen_pointer = nullptr;
    fill_vertical_gradient(0, 0, 5, 5, white, white);
    draw_rounded_frame(0, 0, 5, 5, white);

    // An empty clip stops every shape.
    image.intersect_clip(100, 100, 200, 200);
    screen_pointer = &image;
    draw_line(&image, 0, 0, 5, 5, white, 1, true);
    draw_frame(&image, 0, 0, 5, 5, white, 1, FRAME_ALL);
    fill_horizontal_gradient(0, 0, 5, 5, white, white);
    draw_circle(&image, 3, 3, 3, white, 0, CIRCLE_DISC, 1, true);
    image.reset_clip();
    EXPECT_EQ(drawn(image), POINTS{});
    // Not even the dirty area may be marked, although the image itself is drawable and has a
    // buffer.
    EXPECT_EQ(image.dirty.x1, -1);
}
