/*
 * Checks IMAGE and the pixel helpers around it by drawing into small pictures and comparing the
 * stored values. A typical test fills a picture through pixel_at, calls an operation, then
 * compares a snapshot, the clip or the dirty rectangle with values worked out by hand or by a slow
 * reference. Rectangles have inclusive corners, and -1 in all four places stands for an empty one.
 * The tests build their own pictures; the state they share is the global opaque_alpha_threshold,
 * which the one test that moves it puts back to 250.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The blending rule worked out channel by channel, as a check on the lane
// arithmetic.
uint32_t reference_blend(uint32_t source, uint32_t destination, uint32_t alpha)
{
    uint32_t result = destination & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (source >> shift) & 0xFF, d = (destination >> shift) & 0xFF;
        // The two weights add up to 255, so the sum is at most 255 * 255 = 65025 and the shift
        // gives at most 254. A channel therefore cannot carry into its neighbour, and white over
        // white comes out as 0xFE.
        result |= (((s * alpha + d * (255 - alpha)) >> 8) & 0xFF) << shift;
    }
    return result;
}

// Gives a pixel the value base + y * 16 + x, so a wrong pixel tells where it came from: with base
// 0xFF000000, 0xFF000012 is column 2 of row 1. The values stay distinct only while the picture is
// at most 16 pixels wide.
void fill_pattern(IMAGE* image, uint32_t base)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            *image->pixel_at(x, y) = base + uint32_t(y * 16 + x);
}

// Copies the visible pixels row by row through pixel_at, which leaves out any padding between
// width and stride. Pixel (x, y) ends up at index y * width + x.
std::vector<uint32_t> snapshot(const IMAGE& image)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            pixels.push_back(*image.pixel_at(x, y));
    return pixels;
}

void expect_rect(const IMAGE_RECT& rect, int x1, int y1, int x2, int y2)
{
    EXPECT_EQ(rect.x1, x1);
    EXPECT_EQ(rect.y1, y1);
    EXPECT_EQ(rect.x2, x2);
    EXPECT_EQ(rect.y2, y2);
}

}  // namespace

TEST(ImageSizing, EmptyImageIgnoresEveryDrawingCall)
{
    IMAGE empty;
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_EQ(empty.pixels, nullptr);
    EXPECT_EQ(empty.font_id, 10);
    EXPECT_EQ(empty.text_width, 22);
    expect_rect(empty.clip, -1, -1, -1, -1);

    IMAGE other(4, 4);
    fill_pattern(&other, 0xFF000000u);
    empty.clear(0xFFFFFFFFu, true);
    empty.clear(0xFFFFFFFFu, false);
    empty.fill_rectangle(0, 0, 3, 3, 0xFFFFFFFFu, true);
    empty.set_alpha(10, true);
    empty.make_greyscale();
    empty.mirror();
    empty.mark_dirty(0, 0, 5, 5);
    // The horizontal target position comes before the source and the vertical one after the source
    // position: target, target x, source, source x, source y, target y, width, height, mode. The
    // empty picture is tried as target and then as source.
    IMAGE::draw_image(&empty, 0, &other, 0, 0, 0, 4, 4, 1);
    IMAGE::draw_image(&other, 0, &empty, 0, 0, 0, 4, 4, 1);
    empty.scale(8, 8, false);  // an empty picture grows to an all-zero one
    EXPECT_EQ(empty.width, 8);
    EXPECT_EQ(*empty.pixel_at(7, 7), 0u);
    EXPECT_EQ(snapshot(other)[5], 0xFF000000u + 16 + 1);
}

TEST(ImageSizing, SameSizeKeepsPixelsOtherSizeClears)
{
    IMAGE image(5, 3);
    fill_pattern(&image, 0xFF000000u);
    const std::vector<uint32_t> before = snapshot(image);
    image.clear_dirty();
    image.set_clip(1, 1, 2, 2);
    image.max_width = 50;

    // Asking for the size it already has keeps the pixels, yet still marks the whole picture
    // dirty, widens the clip to all of it and drops max_width to 0.
    image.set_size(5, 3);
    EXPECT_EQ(snapshot(image), before);
    expect_rect(image.dirty, 0, 0, 4, 2);
    expect_rect(image.clip, 0, 0, 4, 2);
    EXPECT_EQ(image.max_width, 0);

    image.set_size(6, 3);
    EXPECT_EQ(snapshot(image), std::vector<uint32_t>(18, 0u));

    image.locked = 1;
    image.set_size(9, 9);
    EXPECT_EQ(image.width, 6);
    image.locked = 0;

    image.set_size(0, 7);
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.stride, 0);
    expect_rect(image.dirty, -1, -1, -1, -1);
}

TEST(ImageSizing, RowAlignmentAndExtraRows)
{
    IMAGE image;
    // Both settings take effect at the next set_size: 10 pixels round up to a stride of 12, the
    // next multiple of 4, and 3 + 2 rows are allocated. The buffer thus holds 12 * 5 = 60 pixels,
    // and index 59 is its last.
    image.row_alignment = 4;
    image.extra_rows = 2;
    image.set_size(10, 3);
    EXPECT_EQ(image.stride, 12);
    EXPECT_EQ(image.pixel_at(7, 2), image.pixels + 12 * 2 + 7);
    // The extra rows are allocated and zeroed.
    EXPECT_EQ(image.pixels[12 * 5 - 1], 0u);
}

TEST(ImageSizing, ShrinkingKeepsTheDirtyRectangleInside)
{
    IMAGE image(100, 80);
    image.set_size(40, 30);
    expect_rect(image.dirty, 0, 0, 39, 29);
}

TEST(ImageSizing, SizesFromOutsideAreCheckedNotFatal)
{
    IMAGE image(3, 3);
    fill_pattern(&image, 0xFF000000u);
    const std::vector<uint32_t> before = snapshot(image);
    // For a side over the limit try_set_size answers false, where set_size ends the process (see
    // the death test). A refusal has to leave size and pixels alone.
    EXPECT_FALSE(image.try_set_size(max_image_side + 1, 10));
    EXPECT_FALSE(image.try_set_size(10, 40000));
    EXPECT_FALSE(image.try_set_size(max_image_side, max_image_side));  // over 64 million pixels
    // 8001 * 8000 = 64,008,000 pixels, only 8000 over the limit, so this pins the check of the
    // product close to its edge.
    EXPECT_FALSE(image.try_set_size(8001, 8000));
    EXPECT_EQ(snapshot(image), before);
    EXPECT_TRUE(image.try_set_size(max_image_side, 1));
    EXPECT_EQ(image.width, max_image_side);
    // Negative sides count as a request for no picture, not as an error: the answer is true and
    // the buffer goes.
    EXPECT_TRUE(image.try_set_size(-1, -1));
    EXPECT_EQ(image.pixels, nullptr);

    IMAGE locked(2, 2);
    locked.locked = 1;
    EXPECT_TRUE(locked.try_set_size(2, 2));
    EXPECT_FALSE(locked.try_set_size(3, 3));
}

TEST(ImageBlending, AlphaTableOverSeveralDestinations)
{
    const uint32_t destinations[] = {0xFF000000u, 0x00000000u, 0x80FFFFFFu, 0xFF123456u,
                                     0x7F80FF01u};
    const uint32_t colours[] = {0xFFFFFF, 0x000000, 0xA1B2C3};
    // The values sit on the edges of the three cases: 0 keeps the destination, 1 to 249 mix, and
    // 250 upwards takes the source unmixed.
    const uint32_t alphas[] = {0, 1, 128, 249, 250, 255};
    for (uint32_t destination : destinations) {
        for (uint32_t colour : colours) {
            for (uint32_t alpha : alphas) {
                const uint32_t source = (alpha << 24) | colour;
                // From 250 up the whole source replaces the destination, its top byte included,
                // while a mixed pixel keeps the destination's top byte.
                uint32_t expected = alpha == 0     ? destination
                                    : alpha >= 250 ? source
                                                   : reference_blend(source, destination, alpha);
                EXPECT_EQ(blend_pixel_over(source, destination), expected)
                    << std::hex << source << " over " << destination;
                EXPECT_EQ(blend_pixel_with(colour, destination, alpha),
                          alpha == 0 ? destination : alpha >= 250 ? colour
                                                   : reference_blend(colour, destination, alpha));
            }
        }
    }
    // The sum is shifted by 8, not divided by 255.
    EXPECT_EQ(blend_pixel(0xFFFFFFFFu, 0xFF000000u, 128), 0xFF7F7F7Fu);
    // The raw blend has no shortcut for full alpha: 255 * 255 >> 8 = 254 gives 0xFE in the colour
    // channels, and 0x12 stays from the destination.
    EXPECT_EQ(blend_pixel(0x00FFFFFFu, 0x12000000u, 255), 0x12FEFEFEu);
}

TEST(ImageBlending, ThresholdCanBeMovedAroundOneOperation)
{
    // 0xDC is 220 and meets the moved threshold, so the source is taken as it is; 0xDB is 219 and
    // is still mixed.
    opaque_alpha_threshold = 220;
    EXPECT_EQ(blend_pixel_over(0xDCFF0000u, 0xFF0000FFu), 0xDCFF0000u);
    EXPECT_EQ(blend_pixel_over(0xDBFF0000u, 0xFF0000FFu),
              reference_blend(0xDBFF0000u, 0xFF0000FFu, 0xDB));
    // The threshold is global, and other tests here count on 250, so it has to go back before this
    // one ends.
    opaque_alpha_threshold = 250;
}

TEST(ImageClip, SetIntersectAndDrawingOutsideTheClip)
{
    IMAGE image(10, 8);
    image.set_clip(12, 6, -3, 2);  // corners in any order, clamped
    expect_rect(image.clip, 0, 2, 9, 6);

    image.intersect_clip(5, 0, 20, 4);
    expect_rect(image.clip, 5, 2, 9, 4);

    // The clip starts at column 5 and this rectangle ends at column 3. With no column shared, the
    // clip becomes the empty -1 form rather than a rectangle with swapped corners.
    image.intersect_clip(0, 0, 3, 3);  // beside the clip
    expect_rect(image.clip, -1, -1, -1, -1);
    image.intersect_clip(0, 0, 9, 7);  // an empty clip stays empty
    expect_rect(image.clip, -1, -1, -1, -1);

    image.clear_dirty();
    image.fill_rectangle(0, 0, 9, 7, 0xFFFFFFFFu, false);
    image.clear(0xFFFFFFFFu, false);
    EXPECT_EQ(snapshot(image), std::vector<uint32_t>(80, 0u));
    expect_rect(image.dirty, -1, -1, -1, -1);

    image.reset_clip();
    expect_rect(image.clip, 0, 0, 9, 7);

    IMAGE outside(10, 8);
    outside.intersect_clip(20, 20, 30, 30);  // wholly outside the image
    expect_rect(outside.clip, -1, -1, -1, -1);
}

TEST(ImageClip, DirtyRectangleGrowsAndIsClamped)
{
    IMAGE image(20, 10);
    image.clear_dirty();
    image.mark_dirty(5, 6, 3, 2);
    expect_rect(image.dirty, 3, 2, 5, 6);
    // The dirty rectangle grows to hold both marks: joined they span columns -4 to 8 and rows 2 to
    // 30, which the 20 by 10 picture cuts to columns 0 to 8 and rows 2 to 9.
    image.mark_dirty(-4, 4, 8, 30);
    expect_rect(image.dirty, 0, 2, 8, 9);
}

TEST(ImageFill, ClearAndFillRespectTheClip)
{
    IMAGE image(6, 4);
    image.set_clip(1, 1, 3, 2);
    image.clear(0xFF00FF00u, false);
    EXPECT_EQ(*image.pixel_at(0, 0), 0u);
    EXPECT_EQ(*image.pixel_at(1, 1), 0xFF00FF00u);
    EXPECT_EQ(*image.pixel_at(4, 2), 0u);

    image.clear(0x80000000u, true);  // every pixel, clip restored
    EXPECT_EQ(*image.pixel_at(5, 3), 0x80000000u);
    expect_rect(image.clip, 1, 1, 3, 2);

    image.reset_clip();
    image.clear_dirty();
    image.fill_rectangle(4, 3, 2, 10, 0x80FFFFFFu, true);  // corners swapped, clipped
    expect_rect(image.dirty, 2, 3, 4, 3);
    EXPECT_EQ(*image.pixel_at(3, 3), reference_blend(0x80FFFFFFu, 0x80000000u, 0x80));
    EXPECT_EQ(*image.pixel_at(3, 2), 0x80000000u);
    // Equal corners mean one pixel, since both ends count. With false the value is stored as
    // given, although its alpha of 0x12 would otherwise mix.
    image.fill_rectangle(0, 0, 0, 0, 0x12345678u, false);
    EXPECT_EQ(*image.pixel_at(0, 0), 0x12345678u);
    image.fill_rectangle(10, 10, 20, 20, 0xFFFFFFFFu, false);  // misses the clip
}

// draw_image against the per-pixel meaning of its clipping: source pixel
// (sx + i, sy + j) lands on (tx + i, ty + j) when it exists in the source and
// the target point lies in the target's clip.
TEST(ImageDraw, ModesAndClippingAgainstPerPixelReference)
{
    struct PLACEMENT {
        int16_t target_x, target_y, source_x, source_y, width, height;
    };
    // Beside plain placements these cover targets left of or above the picture, source starts
    // outside the source, sizes larger than the source and a width of 0. For {3, 1, -2, -1, 4, 3},
    // step i = 2 is the first with a source column, 0, and lands on column 3 + 2 = 5; i = 3 would
    // land on 6, past the target.
    const PLACEMENT placements[] = {
        {0, 0, 0, 0, 4, 3},    {-2, -1, 0, 0, 4, 3},  {5, 4, 0, 0, 4, 3},  {3, 1, -2, -1, 4, 3},
        {1, 1, 2, 1, 9, 9},    {-3, 2, -1, 0, 6, 6},  {6, 0, 0, 0, 4, 3},  {0, 5, 0, 0, 4, 3},
        {2, 2, 4, 0, 2, 2},    {2, 2, 0, 3, 2, 2},    {-10, -10, 0, 0, 4, 3}, {1, 1, 1, 1, 0, 3},
    };
    const IMAGE_RECT clips[] = {{0, 5, 0, 4}, {1, 4, 1, 3}};
    for (int mode = 0; mode <= 4; ++mode) {
        for (const IMAGE_RECT& clip : clips) {
            for (const PLACEMENT& p : placements) {
                IMAGE source(4, 3);
                // The source alphas run from 0 at the top left to 3 * 80 + 2 * 7 = 254 at the
                // bottom right, so one small picture holds a skipped, a replaced and several mixed
                // pixels for the blending modes.
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 4; ++x)
                        *source.pixel_at(x, y) =
                            (uint32_t((x * 80 + y * 7) & 0xFF) << 24) | uint32_t(0x102030 * (x + 1) + y);
                IMAGE target(6, 5);
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 6; ++x)
                        *target.pixel_at(x, y) = 0xC8000000u | uint32_t(x * 0x0A0B0C + y);
                target.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
                target.clear_dirty();

                std::vector<uint32_t> expected = snapshot(target);
                int min_x = 99, min_y = 99, max_x = -1, max_y = -1;
                for (int j = 0; j < p.height; ++j) {
                    for (int i = 0; i < p.width; ++i) {
                        const int sx = p.source_x + i, sy = p.source_y + j;
                        const int tx = p.target_x + i, ty = p.target_y + j;
                        if (sx < 0 || sy < 0 || sx >= 4 || sy >= 3)
                            continue;
                        if (tx < clip.x1 || tx > clip.x2 || ty < clip.y1 || ty > clip.y2)
                            continue;
                        const uint32_t s = *source.pixel_at(sx, sy);
                        uint32_t& d = expected[size_t(ty * 6 + tx)];
                        switch (mode) {
                        case 1: d = s; break;
                        // Mode 2 makes the target's alpha a plain on or off mask: a source alpha
                        // of 1 already gives 255. The target's colour stays.
                        case 2: d = (d & 0xFFFFFF) | ((s >> 24) ? 0xFF000000u : 0); break;
                        case 3: d = (d & 0xFFFFFF) | (((d >> 24) * (s >> 24) / 255) << 24); break;
                        default: d = blend_pixel_over(s, d); break;
                        }
                        // The bounds follow the overlap, not the changed values: a source pixel
                        // with alpha 0 leaves its target as it was when blending, but still
                        // belongs to the dirty rectangle.
                        min_x = std::min(min_x, tx);
                        min_y = std::min(min_y, ty);
                        max_x = std::max(max_x, tx);
                        max_y = std::max(max_y, ty);
                    }
                }
                IMAGE::draw_image(&target, p.target_x, &source, p.source_x, p.source_y,
                                  p.target_y, p.width, p.height, mode);
                SCOPED_TRACE(testing::Message() << "mode " << mode << " at " << p.target_x
                                                << "," << p.target_y << " from " << p.source_x
                                                << "," << p.source_y << " clip " << clip.x1);
                EXPECT_EQ(snapshot(target), expected);
                if (max_x < 0)
                    expect_rect(target.dirty, -1, -1, -1, -1);
                else
                    expect_rect(target.dirty, min_x, min_y, max_x, max_y);
            }
        }
    }
}

TEST(ImageDraw, AlphaMaskAndMultiplyValues)
{
    IMAGE source(2, 1), target(2, 1);
    *source.pixel_at(0, 0) = 0x01000000u;
    *source.pixel_at(1, 0) = 0x00FFFFFFu;
    *target.pixel_at(0, 0) = 0x00123456u;
    *target.pixel_at(1, 0) = 0xFF123456u;
    IMAGE::draw_image(&target, 0, &source, 0, 0, 0, 2, 1, 2);
    EXPECT_EQ(*target.pixel_at(0, 0), 0xFF123456u);
    EXPECT_EQ(*target.pixel_at(1, 0), 0x00123456u);

    *source.pixel_at(0, 0) = 0x64000000u;  // 100
    *target.pixel_at(0, 0) = 0xC8ABCDEFu;  // 200 -> 200 * 100 / 255 = 78
    IMAGE::draw_image(&target, 0, &source, 0, 0, 0, 1, 1, 3);
    EXPECT_EQ(*target.pixel_at(0, 0), 0x4EABCDEFu);
}

TEST(ImageDraw, ConvenienceFormsAndCopies)
{
    IMAGE source(3, 2);
    fill_pattern(&source, 0x80000000u);
    IMAGE target(5, 5);
    source.draw_to(&target, 2, 3, 1);
    EXPECT_EQ(*target.pixel_at(2, 3), 0x80000000u);
    EXPECT_EQ(*target.pixel_at(4, 4), 0x80000000u + 16 + 2);
    source.draw_to(&source, 1, 0, 1);  // onto itself: nothing
    EXPECT_EQ(*source.pixel_at(1, 0), 0x80000001u);

    IMAGE strip_target(4, 4);
    source.draw_strip_to(&strip_target, 0, 0, 1, 2, 2, 1);
    EXPECT_EQ(*strip_target.pixel_at(0, 0), 0x80000001u);
    EXPECT_EQ(*strip_target.pixel_at(1, 1), 0x80000000u + 16 + 2);
    EXPECT_EQ(*strip_target.pixel_at(2, 0), 0u);

    IMAGE grabbed(2, 2);
    grabbed.grab(&target, 3, 3);
    // The expected pixel is a blend over a zeroed one, not a plain copy: target (3, 3) holds
    // 0x80000001, 1 * 128 >> 8 is 0, and the top byte stays the destination's 0.
    EXPECT_EQ(blend_pixel_over(0x80000000u + 1, 0), *grabbed.pixel_at(0, 0));

    IMAGE copy;
    copy.copy_image(&source);
    EXPECT_EQ(copy.width, 3);
    EXPECT_EQ(snapshot(copy), snapshot(source));
    IMAGE copy2(9, 9);
    IMAGE::copy_image(&copy2, &source);
    EXPECT_EQ(snapshot(copy2), snapshot(source));
}

TEST(ImageScale, KeepAspectAndMaxima)
{
    IMAGE image(200, 100);
    image.keep_aspect = 1;
    image.scale(-1, 50, false);
    EXPECT_EQ(image.width, 100);
    EXPECT_EQ(image.height, 50);

    IMAGE limited(200, 100);
    limited.keep_aspect = 1;
    limited.max_width = 80;
    limited.scale(160, -1, false);
    EXPECT_EQ(limited.width, 80);
    EXPECT_EQ(limited.height, 40);
    EXPECT_EQ(limited.max_width, 80);  // kept across the resize

    // The width governs and the height it gives breaks its maximum: the
    // retry settles on the side that fits.
    IMAGE both(200, 100);
    both.keep_aspect = 1;
    both.max_width = 80;
    both.max_height = 30;
    // 160 is cut to 80, which asks for 40 rows; that is over 30, so the height becomes 30 and the
    // width 30 * 200 / 100 = 60.
    both.scale(160, -1, false);
    EXPECT_EQ(both.width, 60);
    EXPECT_EQ(both.height, 30);

    IMAGE unchanged(4, 4);
    unchanged.clear_dirty();
    unchanged.scale(-1, -1, false);
    expect_rect(unchanged.dirty, 0, 0, 3, 3);
    unchanged.scale(-5, 2, false);
    EXPECT_EQ(unchanged.height, 4);
    unchanged.scale(0, 3, false);
    EXPECT_EQ(unchanged.pixels, nullptr);
}

TEST(ImageScale, NearestNeighbourGoldenPixels)
{
    IMAGE row(3, 1);
    fill_pattern(&row, 0xFF000000u);
    // Positions are 16.16 fixed point: 3 * 65536 / 2 = 98304, so the second pixel reads column
    // 98304 >> 16 = 1 and column 2 is left out.
    row.scale(2, 1, false);  // x step 98304
    EXPECT_EQ(snapshot(row), (std::vector<uint32_t>{0xFF000000u, 0xFF000001u}));

    IMAGE image(5, 4);
    fill_pattern(&image, 0xFF000000u);
    image.scale(3, 3, false);  // columns 0, 1, 3; rows 0, 1, 2
    const std::vector<uint32_t> expected = {
        0xFF000000u, 0xFF000001u, 0xFF000003u, 0xFF000010u, 0xFF000011u,
        0xFF000013u, 0xFF000020u, 0xFF000021u, 0xFF000023u,
    };
    EXPECT_EQ(snapshot(image), expected);

    IMAGE up(2, 2);
    fill_pattern(&up, 0xFF000000u);
    up.scale(4, 3, false);
    EXPECT_EQ(snapshot(up), (std::vector<uint32_t>{0xFF000000u, 0xFF000000u, 0xFF000001u,
                                                   0xFF000001u, 0xFF000000u, 0xFF000000u,
                                                   0xFF000001u, 0xFF000001u, 0xFF000010u,
                                                   0xFF000010u, 0xFF000011u, 0xFF000011u}));
}

TEST(ImageScale, SmoothScalingFillsTheNewSize)
{
    IMAGE image(40, 20);
    image.clear(0xFF808080u, true);
    image.row_alignment = 8;
    image.scale(15, 7, true);
    EXPECT_EQ(image.width, 15);
    EXPECT_EQ(image.stride, 16);
    // A flat picture stays about flat and visible after filtering.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint32_t pixel = *image.pixel_at(x, y);
            EXPECT_GT(pixel >> 24, 0xF0u);
            EXPECT_NEAR(int((pixel >> 8) & 0xFF), 0x80, 8);
        }
    }
}

TEST(ImagePixels, AlphaMirrorAndBottomUpCopy)
{
    IMAGE image(3, 2);
    *image.pixel_at(0, 0) = 0xC8010101u;
    *image.pixel_at(1, 0) = 0x64020202u;
    *image.pixel_at(2, 0) = 0xFF030303u;
    image.set_clip(0, 0, 2, 0);
    image.set_alpha(100, true);  // 200*100/255 = 78, 100*100/255 = 39, 100
    EXPECT_EQ(*image.pixel_at(0, 0), 0x4E010101u);
    EXPECT_EQ(*image.pixel_at(1, 0), 0x27020202u);
    EXPECT_EQ(*image.pixel_at(2, 0), 0x64030303u);
    EXPECT_EQ(*image.pixel_at(0, 1), 0u);  // outside the clip
    image.set_alpha(255, false);
    EXPECT_EQ(*image.pixel_at(0, 0), 0xFF010101u);

    image.max_width = 10;
    // Besides reversing the columns, mirror drops max_width to 0 and widens the clip from row 0 to
    // the whole picture.
    image.mirror();
    EXPECT_EQ(*image.pixel_at(0, 0), 0xFF030303u);
    EXPECT_EQ(*image.pixel_at(1, 0), 0xFF020202u);
    EXPECT_EQ(*image.pixel_at(2, 0), 0xFF010101u);
    EXPECT_EQ(image.max_width, 0);
    expect_rect(image.clip, 0, 0, 2, 1);

    *image.pixel_at(1, 1) = 7;
    uint32_t buffer[6] = {};
    // The last row goes first into the buffer, so image pixel (1, 1) becomes entry 1 and row 0
    // fills entries 3 to 5.
    image.copy_bottom_up(buffer);
    EXPECT_EQ(buffer[1], 7u);
    EXPECT_EQ(buffer[3], 0xFF030303u);
    EXPECT_EQ(buffer[5], 0xFF010101u);
}

TEST(ImagePixels, ColourOperationsKeepAlpha)
{
    IMAGE image(2, 1);
    *image.pixel_at(0, 0) = 0x40FF0000u;
    *image.pixel_at(1, 0) = 0x80000000u;
    image.make_greyscale();
    EXPECT_EQ(*image.pixel_at(0, 0) >> 24, 0x40u);
    const uint32_t grey = *image.pixel_at(0, 0);
    EXPECT_EQ((grey >> 16) & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    image.tint(0xFF0000FFu);
    EXPECT_EQ(*image.pixel_at(1, 0) >> 24, 0x80u);
}

TEST(ImagePixels, PackArgbPutsAlphaHighestAndBlueLowest)
{
    EXPECT_EQ(pack_argb(255, 1, 2, 3), 0xFF010203u);
    EXPECT_EQ(pack_argb(0, 0, 0, 0xFF), 0x000000FFu);
    EXPECT_EQ(pack_argb(0x80, 0xFF, 0, 0), 0x80FF0000u);
}

struct PIXEL_CASE {
    int16_t x, y;
    bool inside;
    const char* why;
};

// The picture is 10 by 8, its clip 2..6 across and 1..5 down.
constexpr PIXEL_CASE PIXEL_CASES[] = {
    {2, 1, true, "the clip's top left corner"},
    {6, 5, true, "the clip's bottom right corner"},
    {7, 3, false, "right + 1, still inside the buffer"},
    {1, 3, false, "left - 1"},
    {4, 0, false, "top - 1"},
    {4, 6, false, "bottom + 1"},
    {-1, -1, false, "before the buffer"},
    {100, 3, false, "far past the buffer"},
};

TEST(ImagePixels, GetAndSetPixelStayInsideTheClip)
{
    for (const PIXEL_CASE& c : PIXEL_CASES) {
        SCOPED_TRACE(c.why);
        IMAGE image(10, 8);
        fill_pattern(&image, 0xAA000000u);
        image.set_clip(2, 1, 6, 5);
        const std::vector<uint32_t> before = snapshot(image);
        // pixel_at is used only for places inside the clip, because the table also names places
        // beyond the buffer. Outside, the answer must be 0, a value the pattern does not contain,
        // as its top byte is 0xAA.
        const uint32_t stored = c.inside ? *image.pixel_at(c.x, c.y) : 0u;
        EXPECT_EQ(image.get_pixel(c.x, c.y), stored);
        image.set_pixel(c.x, c.y, 0x12345678u);
        if (c.inside) {
            EXPECT_EQ(image.get_pixel(c.x, c.y), 0x12345678u);
            continue;
        }
        EXPECT_EQ(snapshot(image), before);
    }
}

TEST(ImagePixels, NoBufferOrAnEmptyClipHoldsNoPixel)
{
    IMAGE empty;
    EXPECT_EQ(empty.get_pixel(0, 0), 0u);
    empty.set_pixel(0, 0, 1u);  // no buffer: nothing, not a crash
    EXPECT_EQ(empty.pixels, nullptr);

    IMAGE image(4, 4);
    fill_pattern(&image, 0xFF000000u);
    image.intersect_clip(10, 10, 20, 20);  // the clip becomes all -1
    const std::vector<uint32_t> before = snapshot(image);
    // The point -1, -1 equals both corners of the empty clip, so a bare comparison with the bounds
    // would let it through.
    for (const int16_t at : {int16_t(-1), int16_t(0)}) {
        EXPECT_EQ(image.get_pixel(at, at), 0u);
        image.set_pixel(at, at, 7u);
    }
    EXPECT_EQ(snapshot(image), before);
}

TEST(ImagePixels, BuiltinLogo)
{
    IMAGE logo;
    logo.load_builtin_logo();
    EXPECT_EQ(logo.width, 226);
    EXPECT_EQ(logo.height, 100);
    EXPECT_EQ(*logo.pixel_at(113, 50) >> 24, 0xFFu);
    EXPECT_EQ(*logo.pixel_at(0, 0), 0u);  // rounded corner
}

TEST(ImageDeathTest, MissingBufferAndImpossibleSizeAreFatal)
{
    IMAGE image(4, 4);
    // A holder that took the buffer away but left the clip: drawing cannot go on.
    uint32_t* taken = image.pixels;
    image.pixels = nullptr;
    // EXPECT_EXIT runs the call in a child process, so the exit does not end this one and the
    // parent's picture stays as set up.
    EXPECT_EXIT(image.fill_rectangle(0, 0, 1, 1, 0xFFFFFFFFu, false),
                testing::ExitedWithCode(EXIT_FAILURE), "ERROR: 0002");
    image.pixels = taken;
    EXPECT_EXIT(image.set_size(max_image_side + 1, 2), testing::ExitedWithCode(EXIT_FAILURE),
                "ERROR: 0020");
}
