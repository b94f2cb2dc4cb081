/*
 * Draws lines, frames, gradients, rounded shapes and circles straight into an image's 32-bit
 * pixels, with alpha in the top byte. Rectangles and circles are tested against the clip and cut
 * to it before their pixel loops run, as those loops do no bounds check of their own; lines test
 * each pixel they visit. Changed areas are reported to the image through mark_dirty. The
 * gradients, darken_rectangle and draw_rounded_frame draw into screen_pointer, the others into the
 * image they are given. Rounded frames build on the line code, and circles go through a shared
 * cell mask that is filled first and then read back per pixel.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/colour.h"
#include "platform/fatal_error.h"
#include "platform/image.h"

namespace {

constexpr int FATAL_INVISIBLE_COLOUR = 3;

// An alpha byte of 0 is reported through fatal_error: 0x00FFFFFF is refused, 0x01FFFFFF passes.
// Gradients, rounded fills and circles do not make this test.
void require_visible(uint32_t colour)
{
    if ((colour >> 24) == 0)
        fatal_error(FATAL_INVISIBLE_COLOUR);
}

// Both corners belong to the rectangle, so its width is x2 - x1 + 1 and a single pixel has x1 ==
// x2.
struct RECT {
    int32_t x1, y1, x2, y2;
};

RECT ordered(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Has to come before clipped, which would return crossed corners for a rectangle wholly outside:
// 10..20 against a clip of 30..40 would give 30..20. Expects r in order.
bool misses_clip(const IMAGE* image, const RECT& r)
{
    return r.x2 < image->clip.x1 || r.x1 > image->clip.x2 || r.y2 < image->clip.y1 ||
           r.y1 > image->clip.y2;
}

RECT clipped(const IMAGE* image, const RECT& r)
{
    return {std::max<int32_t>(r.x1, image->clip.x1), std::max<int32_t>(r.y1, image->clip.y1),
            std::min<int32_t>(r.x2, image->clip.x2), std::min<int32_t>(r.y2, image->clip.y2)};
}

bool inside_clip(const IMAGE* image, int32_t x, int32_t y)
{
    return x >= image->clip.x1 && x <= image->clip.x2 && y >= image->clip.y1 && y <= image->clip.y2;
}

uint32_t channel(uint32_t colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

// ---- Lines -------------------------------------------------------------------

// One pixel wide, endpoints already in walking order. The accumulator walk
// steps the minor axis on the i-th point exactly floor(i * minor / major)
// times, so the points are computed directly and only the stretch of the
// major axis that lies in the clip is visited, whatever the coordinates.
void thin_line(IMAGE* image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool steep,
               uint32_t colour, bool blend)
{
    image->mark_dirty(x1, y1, x2, y2);
    if (misses_clip(image, ordered(x1, y1, x2, y2)))
        return;
    // 64-bit, because the difference of two 32-bit coordinates and the product i * minor further
    // down can exceed 32 bits.
    const int64_t dx = std::abs(int64_t(x2) - x1), dy = std::abs(int64_t(y2) - y1);
    const int64_t major = steep ? dy : dx, minor = steep ? dx : dy;
    const int32_t major_start = steep ? y1 : x1, minor_start = steep ? x1 : y1;
    const int32_t minor_end = steep ? x2 : y2;
    const int32_t step = minor_end > minor_start ? 1 : minor_end < minor_start ? -1 : 0;
    const int32_t clip_low = steep ? image->clip.y1 : image->clip.x1;
    const int32_t clip_high = steep ? image->clip.y2 : image->clip.x2;

    // Limits the walk to points whose major coordinate lies in the clip. A line from x1 = -1000
    // with the clip starting at 0 begins at i = 1000.
    const int64_t first = std::max<int64_t>(0, int64_t(clip_low) - major_start);
    const int64_t last = std::min<int64_t>(major, int64_t(clip_high) - major_start);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t along = major_start + i;
        // With major 5 and minor 2 the points 0 to 5 get the offsets 0, 0, 0, 1, 1, 2. A line of
        // one point has major 0, which the test keeps out of the division.
        const int64_t across = minor_start + step * (major > 0 ? i * minor / major : 0);
        const int32_t x = int32_t(steep ? across : along), y = int32_t(steep ? along : across);
        // The major axis is already in range; this catches points whose minor coordinate lies
        // outside the clip.
        if (!inside_clip(image, x, y))
            continue;
        uint32_t* pixel = image->pixel_at(x, y);
        *pixel = blend ? blend_pixel_over(colour, *pixel) : colour;
    }
}

// The arcs of rounded frames reach beyond 16-bit coordinates, so the line
// itself works on 32-bit ones.
void line(IMAGE* image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
          int32_t thickness, bool blend)
{
    if (!image->can_draw())
        return;
    require_visible(colour);
    const int64_t dx = std::abs(int64_t(x2) - x1), dy = std::abs(int64_t(y2) - y1);
    const bool steep = dx < dy;
    // thin_line counts upwards along the major axis, so the ends are swapped where that axis runs
    // down. A line thus covers the same pixels whichever end is given first.
    if (steep ? y2 < y1 : x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (thickness < 2) {
        thin_line(image, x1, y1, x2, y2, steep, colour, blend);
        return;
    }
    image->mark_dirty(x1, y1, x2, y2);
    for (int32_t k = 0; k < thickness; ++k) {
        // Copies of the thin line lie side by side across the minor axis: offsets -1, 0, 1 for a
        // thickness of 3 and -1, 0 for 2.
        const int32_t offset = k - thickness / 2;
        if (steep)
            thin_line(image, x1 + offset, y1, x2 + offset, y2, steep, colour, blend);
        else
            thin_line(image, x1, y1 + offset, x2, y2 + offset, steep, colour, blend);
    }
}

// ---- Frames ------------------------------------------------------------------

void blend_row(IMAGE* image, int32_t y, int32_t from_x, int32_t to_x, uint32_t colour)
{
    // Writes without a clip test, so the caller passes a row and range already cut to the clip. A
    // range with from_x above to_x draws nothing.
    for (int32_t x = from_x; x <= to_x; ++x) {
        uint32_t* pixel = image->pixel_at(x, y);
        *pixel = blend_pixel_over(colour, *pixel);
    }
}

void blend_column(IMAGE* image, int32_t x, int32_t from_y, int32_t to_y, uint32_t colour)
{
    for (int32_t y = from_y; y <= to_y; ++y) {
        uint32_t* pixel = image->pixel_at(x, y);
        *pixel = blend_pixel_over(colour, *pixel);
    }
}

void thin_frame(IMAGE* image, RECT r, uint32_t colour, uint8_t sides)
{
    // A thick frame is built from nested copies. In a small one the inner copies can shrink until
    // their corners cross, so they are ordered again here.
    r = ordered(r.x1, r.y1, r.x2, r.y2);
    if (misses_clip(image, r))
        return;
    // A side beyond the clip is dropped whole rather than drawn clipped.
    const bool left_out = r.x1 < image->clip.x1, right_out = r.x2 > image->clip.x2;
    const bool top_out = r.y1 < image->clip.y1, bottom_out = r.y2 > image->clip.y2;
    if (left_out)
        sides &= uint8_t(~FRAME_LEFT);
    if (right_out)
        sides &= uint8_t(~FRAME_RIGHT);
    if (top_out)
        sides &= uint8_t(~FRAME_TOP);
    if (bottom_out)
        sides &= uint8_t(~FRAME_BOTTOM);
    const RECT c = clipped(image, r);
    image->mark_dirty(c.x1, c.y1, c.x2, c.y2);

    // The vertical sides own the corners. Where a vertical side was dropped
    // by the clip, the clip edge is no corner: the horizontal side runs up
    // to it, so a frame scrolled past a clip edge keeps its whole top line.
    const int32_t from_x = left_out ? c.x1 : c.x1 + 1;
    const int32_t to_x = right_out ? c.x2 : c.x2 - 1;
    if (sides & FRAME_TOP)
        blend_row(image, c.y1, from_x, to_x, colour);
    if (sides & FRAME_BOTTOM)
        blend_row(image, c.y2, from_x, to_x, colour);
    if (sides & FRAME_LEFT)
        blend_column(image, c.x1, c.y1, c.y2, colour);
    if (sides & FRAME_RIGHT)
        blend_column(image, c.x2, c.y1, c.y2, colour);
}

// XOR undoes itself: the same colour applied again gives back red, green and blue. The alpha byte
// does not take part and is set to opaque.
void xor_pixel(IMAGE* image, int32_t x, int32_t y, uint32_t colour)
{
    uint32_t* pixel = image->pixel_at(x, y);
    *pixel = (*pixel ^ colour) | 0xFF000000u;
}

// ---- Fills -------------------------------------------------------------------

uint32_t interpolate(uint32_t from, uint32_t to, int64_t t, int64_t length)
{
    // A span of one pixel has length 0, which must not reach the division below.
    if (length == 0)
        return from;
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed, so that a falling channel works: from 200 to 100 at t = 1 of 3 gives 200 - 33 =
        // 167. With t between 0 and length the value stays between a and b and can't spill into
        // the next byte.
        const int64_t a = channel(from, shift), b = channel(to, shift);
        result |= uint32_t(a + (b - a) * t / length) << shift;
    }
    return result;
}

void fill_gradient(bool horizontal, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint32_t colour_from, uint32_t colour_to)
{
    IMAGE* image = screen_pointer;
    if (!image || !image->can_draw())
        return;
    // Ordering also fixes the direction: colour_from is at the left or top even if the corners
    // come the other way round.
    const RECT r = ordered(x1, y1, x2, y2);
    if (misses_clip(image, r))
        return;
    const int64_t length = horizontal ? int64_t(r.x2) - r.x1 : int64_t(r.y2) - r.y1;
    const RECT c = clipped(image, r);
    image->mark_dirty(c.x1, c.y1, c.x2, c.y2);
    for (int32_t y = c.y1; y <= c.y2; ++y) {
        for (int32_t x = c.x1; x <= c.x2; ++x) {
            // Measured from the uncut rectangle, so the clip hides part of the gradient without
            // shifting or stretching the rest.
            const int64_t t = horizontal ? int64_t(x) - r.x1 : int64_t(y) - r.y1;
            uint32_t* pixel = image->pixel_at(x, y);
            *pixel = blend_pixel_over(interpolate(colour_from, colour_to, t, length), *pixel);
        }
    }
}

// Red, green and blue from one colour to the other, opaque.
uint32_t opaque_gradient(uint32_t from, uint32_t to, int64_t t, int64_t length)
{
    return interpolate(from | 0xFF000000u, to | 0xFF000000u, t, length);
}

// ---- Circles -----------------------------------------------------------------

constexpr int32_t CIRCLE_MASK_SIZE = 0x300000;
// One byte per cell, for one circle at a time: draw_circle clears as much as it needs, fills it
// and reads it back before it returns. Two circles must not be drawn at once, as they would share
// these cells.
uint8_t circle_mask[CIRCLE_MASK_SIZE];

// A square grid in circle_mask, three by three cells for each pixel of the circle's box. For an
// outer radius of 10 it has 63 cells per side and its centre is cell 31, the middle one of the
// centre pixel's cells 30 to 32.
struct MASK {
    int32_t size;    // cells per side
    int32_t centre;  // index of the centre cell on both axes

    void set_row(int32_t row, int32_t from, int32_t to) const
    {
        // Cuts the run to the grid; otherwise memset could write into a neighbouring row or
        // outside the array.
        from = std::max(from, 0);
        to = std::min(to, size - 1);
        if (row < 0 || row >= size || from > to)
            return;
        std::memset(circle_mask + row * size + from, 1, size_t(to - from + 1));
    }
    void set_column(int32_t column, int32_t from, int32_t to) const
    {
        from = std::max(from, 0);
        to = std::min(to, size - 1);
        if (column < 0 || column >= size)
            return;
        for (int32_t row = from; row <= to; ++row)
            circle_mask[row * size + column] = 1;
    }
    int count(int32_t column, int32_t row) const
    {
        // Takes the top left cell of a pixel and returns 0 to 9, the number of its cells the shape
        // covers. Nothing is checked here: column and row may be at most size - 3.
        int n = 0;
        for (int32_t j = 0; j < 3; ++j)
            for (int32_t i = 0; i < 3; ++i)
                n += circle_mask[(row + j) * size + column + i];
        return n;
    }
};

// One point of the walk (half-cell units), mirrored into all octants. The
// ring's runs run 3 * thickness cells inwards; runs that a thick ring on a
// small radius would carry past the mask stop at its edge.
void set_octants(const MASK& m, int32_t x, int32_t y, uint8_t mode, int32_t thickness)
{
    const int32_t c = m.centre, hx = x / 2, hy = y / 2;
    if (mode == CIRCLE_RING) {
        // Three cells make a pixel, so the ring grows thickness pixels inwards from the outer
        // radius. A thickness of 0 or less leaves the mask empty, and nothing is drawn.
        const int32_t run = 3 * thickness;
        if (run <= 0)
            return;
        // Runs may overlap: a cell set twice is still 1, so no pixel gets the colour blended
        // twice.
        for (int32_t across : {c - hx, c + hx}) {
            m.set_column(across, c - hy, c - hy + run - 1);  // top octants, downwards
            m.set_column(across, c + hy - run + 1, c + hy);  // bottom octants, upwards
            m.set_row(across, c - hy, c - hy + run - 1);     // left octants, rightwards
            m.set_row(across, c + hy - run + 1, c + hy);     // right octants, leftwards
        }
        return;
    }
    // A disc needs just the rows between mirrored points: the pair at hy fills the caps, the pair
    // at hx the middle band.
    m.set_row(c - hy, c - hx, c + hx);
    m.set_row(c + hy, c - hx, c + hx);
    m.set_row(c - hx, c - hy, c + hy);
    m.set_row(c + hx, c - hy, c + hy);
}

// Turns the cell count of one pixel into its new value. percent matters only for a smooth
// CIRCLE_DARKENED_DISC; every other combination blends the colour.
void shade_circle_pixel(uint32_t* pixel, int count, uint32_t colour, int32_t percent, uint8_t mode,
                        bool smooth)
{
    if (count == 0)
        return;
    if (mode != CIRCLE_DARKENED_DISC || !smooth) {
        if (!smooth) {
            // Without smoothing a pixel is painted in full from 4 of its 9 cells on, and otherwise
            // not at all.
            if (count >= 4)
                *pixel = blend_pixel_over(colour, *pixel);
            return;
        }
        uint32_t alpha = colour >> 24;
        // An edge pixel gets its share of the alpha: 255 with 3 cells covered gives 255 * 3 / 9 =
        // 85.
        if (count <= 8)
            alpha = alpha * uint32_t(count) / 9;
        *pixel = blend_pixel_over((colour & 0xFFFFFFu) | alpha << 24, *pixel);
        return;
    }
    if (count == 9) {
        darken_pixel(pixel, percent);
        return;
    }
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int64_t value = channel(*pixel, shift);
        const int64_t darkened = std::clamp<int64_t>(value * (100 - int64_t(percent)) / 100, 0, 255);
        // Edge pixels mix the old and the darkened value by coverage: 90 darkened by 50 percent is
        // 45, and with 3 cells covered the result is (6 * 90 + 3 * 45) / 9 = 75.
        result |= uint32_t(((9 - count) * value + count * darkened) / 9) << shift;
    }
    *pixel = result;
}

}  // namespace

void draw_line(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
               int16_t thickness, bool blend)
{
    line(image, x1, y1, x2, y2, colour, thickness, blend);
}

void draw_frame(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour,
                int16_t thickness, uint8_t sides)
{
    if (!image->can_draw())
        return;
    require_visible(colour);
    const RECT r = ordered(x1, y1, x2, y2);
    if (thickness < 2) {
        thin_frame(image, r, colour, sides);
        return;
    }
    // The copies go from the outside in: thickness 4 gives k = -2 to 1, so two lie outside the
    // given rectangle, one on it and one inside.
    for (int32_t k = -(thickness / 2); k <= thickness - thickness / 2 - 1; ++k)
        thin_frame(image, {r.x1 + k, r.y1 + k, r.x2 - k, r.y2 - k}, colour, sides);
}

void xor_frame(IMAGE* image, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour)
{
    if (!image->can_draw())
        return;
    require_visible(colour);
    const RECT r = ordered(x1, y1, x2, y2);
    if (misses_clip(image, r))
        return;
    const RECT c = clipped(image, r);
    image->mark_dirty(c.x1, c.y1, c.x2, c.y2);
    // An edge that the clip moved no longer equals that of r, so a side outside the clip is left
    // out, while the others are drawn up to the clip edge.
    if (r.y1 == c.y1)
        for (int32_t x = c.x1; x <= c.x2; ++x)
            xor_pixel(image, x, r.y1, colour);
    if (r.y2 == c.y2)
        for (int32_t x = c.x1; x <= c.x2; ++x)
            xor_pixel(image, x, r.y2, colour);
    if (r.x1 == c.x1)
        for (int32_t y = c.y1; y <= c.y2; ++y)
            xor_pixel(image, r.x1, y, colour);
    if (r.x2 == c.x2)
        for (int32_t y = c.y1; y <= c.y2; ++y)
            xor_pixel(image, r.x2, y, colour);
}

void fill_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour_from,
                              uint32_t colour_to)
{
    fill_gradient(true, x1, y1, x2, y2, colour_from, colour_to);
}

void fill_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour_from,
                            uint32_t colour_to)
{
    fill_gradient(false, x1, y1, x2, y2, colour_from, colour_to);
}

void darken_rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t percent)
{
    IMAGE* image = screen_pointer;
    if (percent <= 0 || !image || !image->can_draw())
        return;
    const int32_t capped = std::min<int32_t>(percent, 100);
    const RECT r = ordered(x1, y1, x2, y2);
    if (misses_clip(image, r))
        return;
    const RECT c = clipped(image, r);
    image->mark_dirty(c.x1, c.y1, c.x2, c.y2);
    for (int32_t y = c.y1; y <= c.y2; ++y)
        darken_pixels(image->pixel_at(c.x1, y), c.x2 - c.x1 + 1, capped);
}

// A third of the shorter side: 100 by 40 pixels gives min(33, 13) = 13, and a side under three
// pixels gives 0. The corners have to be in order already. Both x values come before the y values
// here, unlike in draw_frame.
int32_t default_corner_radius(int16_t x1, int16_t x2, int16_t y1, int16_t y2)
{
    return std::min((x2 - x1 + 1) / 3, (y2 - y1 + 1) / 3);
}

void draw_rounded_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t colour)
{
    IMAGE* screen = screen_pointer;
    if (!screen)
        return;
    const RECT b = ordered(x1, y1, x2, y2);
    const int32_t r = default_corner_radius(b.x1, b.x2, b.y1, b.y2);
    // The straight sides stop r pixels short of each corner, where the arcs take over. With r = 0
    // the lines meet in the corners and the arcs add nothing.
    draw_line(screen, b.x1 + r, b.y1, b.x2 - r, b.y1, colour, 1, true);
    draw_line(screen, b.x2, b.y1 + r, b.x2, b.y2 - r, colour, 1, true);
    draw_line(screen, b.x2 - r, b.y2, b.x1 + r, b.y2, colour, 1, true);
    draw_line(screen, b.x1, b.y2 - r, b.x1, b.y1 + r, colour, 1, true);
    draw_corner_arc(r, b.y1, CORNER_TOP_LEFT, screen, b.x1, colour);
    draw_corner_arc(r, b.y1, CORNER_TOP_RIGHT, screen, b.x2, colour);
    draw_corner_arc(r, b.y2, CORNER_BOTTOM_LEFT, screen, b.x1, colour);
    draw_corner_arc(r, b.y2, CORNER_BOTTOM_RIGHT, screen, b.x2, colour);
}

void draw_corner_arc(int16_t radius, int16_t y, uint8_t corner, IMAGE* target, int16_t x,
                     uint32_t colour)
{
    if (!target || !target->can_draw())
        return;
    if (corner != CORNER_TOP_LEFT && corner != CORNER_TOP_RIGHT && corner != CORNER_BOTTOM_LEFT &&
        corner != CORNER_BOTTOM_RIGHT)
        return;
    const bool left = corner == CORNER_TOP_LEFT || corner == CORNER_BOTTOM_LEFT;
    const bool top = corner == CORNER_TOP_LEFT || corner == CORNER_TOP_RIGHT;
    const int32_t cx = left ? x + radius : x - radius;
    const int32_t cy = top ? y + radius - 1 : y - radius + 1;
    const int32_t s = top ? -1 : 1;
    // Segment i joins the points i - 1 and i and covers the columns
    // cx + i - 1 to cx + i; only segments that reach the clip's columns are
    // walked, so a huge radius costs no more than the clip is wide.
    const int32_t first = std::max<int32_t>(left ? -radius : 0, target->clip.x1 - cx - 1);
    // Both limits stay within the radius, so the root below is not taken of a negative number. A
    // negative radius leaves the loop empty.
    const int32_t last = std::min<int32_t>(left ? 0 : radius, target->clip.x2 - cx + 1);
    const double r2 = double(radius) * radius;
    int32_t previous_x = 0, previous_y = 0;
    for (int32_t i = first; i <= last; ++i) {
        const int32_t px = cx + i;
        // For radius 10 at y = 0 in a top corner cy is 9: i = 0 gives row 0, i = 6 gives 9 - 7 =
        // 2, and i = 10 gives 9 + 1 = 10, the row where the straight side of the frame begins.
        const int32_t py = cy + s * int32_t(std::trunc(std::sqrt(r2 - double(i) * i) - 1));
        if (i != first)
            line(target, previous_x, previous_y, px, py, colour, 1, true);
        previous_x = px;
        previous_y = py;
    }
}

void fill_rounded_rectangle(IMAGE* image, int16_t x1, int16_t x2, int16_t y1, int16_t y2,
                            int16_t radius, uint8_t corners, uint32_t colour_from,
                            uint32_t colour_to, int16_t percent, uint8_t mode)
{
    if (mode > ROUNDED_DARKEN || !image->can_draw())
        return;
    const RECT b = ordered(x1, y1, x2, y2);
    if (radius == -1)
        radius = default_corner_radius(b.x1, b.x2, b.y1, b.y2);
    // The default radius is 0 for a rectangle less than three pixels wide or high, and then
    // nothing is drawn.
    if (radius < 1)
        return;
    image->mark_dirty(b.x1, b.y1, b.x2, b.y2);
    if (misses_clip(image, b))
        return;
    const RECT c = clipped(image, b);
    const int64_t r = radius;
    for (int32_t y = c.y1; y <= c.y2; ++y) {
        // Darkening gathers the pixels inside the shape into runs along the
        // row and darkens each run in one go.
        int32_t run_start = -1;
        auto darken_run = [&](int32_t end) {
            // end is the first column after the run: a run from 5 closed at 9 darkens the 4 pixels
            // 5 to 8. With no run open the call does nothing.
            if (run_start >= 0)
                darken_pixels(image->pixel_at(run_start, y), end - run_start, percent);
            run_start = -1;
        };
        for (int32_t x = c.x1; x <= c.x2; ++x) {
            const bool near_left = x < b.x1 + r, near_right = x > b.x2 - r;
            const bool near_top = y < b.y1 + r, near_bottom = y > b.y2 - r;
            uint8_t zone = 0;
            if (near_left && near_top)
                zone = CORNER_TOP_LEFT;
            else if (near_right && near_top)
                zone = CORNER_TOP_RIGHT;
            else if (near_left && near_bottom)
                zone = CORNER_BOTTOM_LEFT;
            else if (near_right && near_bottom)
                zone = CORNER_BOTTOM_RIGHT;
            // A corner not selected in corners stays square, as its pixels skip the distance test.
            if (zone & corners) {
                const bool left = zone == CORNER_TOP_LEFT || zone == CORNER_BOTTOM_LEFT;
                const bool top = zone == CORNER_TOP_LEFT || zone == CORNER_TOP_RIGHT;
                const double dx = double(left ? r - (x - b.x1) : r - (b.x2 - x));
                const double dy = double(top ? r - (y - b.y1) : r - (b.y2 - y));
                // Leaves out pixels beyond the arc. With r = 10 the pixel 2 columns and 2 rows in
                // from the corner has the distance sqrt(128), cut to 11, and is skipped; at 3 and
                // 3 it is sqrt(98), cut to 9, and belongs to the shape.
                if (std::trunc(std::sqrt(dx * dx + dy * dy)) >= double(r)) {
                    darken_run(x);
                    continue;
                }
            }
            if (mode == ROUNDED_DARKEN) {
                if (run_start < 0)
                    run_start = x;
                continue;
            }
            uint32_t* pixel = image->pixel_at(x, y);
            switch (mode) {
            case ROUNDED_BLEND:
                *pixel = blend_pixel_over(colour_from, *pixel);
                break;
            // Both gradients replace the pixel, whatever alpha the colours have; only
            // ROUNDED_BLEND mixes with what is there.
            case ROUNDED_HORIZONTAL_GRADIENT:
                *pixel = opaque_gradient(colour_from, colour_to, int64_t(x) - b.x1, int64_t(b.x2) - b.x1);
                break;
            case ROUNDED_VERTICAL_GRADIENT:
                *pixel = opaque_gradient(colour_from, colour_to, int64_t(y) - b.y1, int64_t(b.y2) - b.y1);
                break;
            default:
                break;
            }
        }
        // Closes a run that reaches the right end of the row.
        darken_run(c.x2 + 1);
    }
}

void draw_circle(IMAGE* image, int16_t centre_x, int16_t centre_y, int16_t radius, uint32_t colour,
                 int16_t percent, uint8_t mode, int16_t thickness, bool smooth)
{
    if (radius < 1 || mode > CIRCLE_DARKENED_DISC || !image->can_draw())
        return;
    const int64_t outer = int64_t(radius) + thickness / 2;
    const int64_t size = 6 * outer + 3;
    // The grid has to fit circle_mask. It does up to an outer radius of 295, with 1773 cells per
    // side; larger circles are not drawn.
    if (outer < 1 || size * size >= CIRCLE_MASK_SIZE)
        return;
    const int32_t R = int32_t(outer);
    const RECT box = {centre_x - R, centre_y - R, centre_x + R, centre_y + R};
    if (misses_clip(image, box))
        return;
    const RECT c = clipped(image, box);
    image->mark_dirty(c.x1, c.y1, c.x2, c.y2);

    const MASK mask = {int32_t(size), 3 * R + 1};
    std::memset(circle_mask, 0, size_t(size * size));
    // The circle of radius 3R cells, walked on a grid of half cells.
    int32_t x = 0, y = 6 * R, error = -6 * R;
    // Walks one eighth of the circle, x rising and y falling until they meet; set_octants mirrors
    // it. For R = 1 the points are (0,6), (1,6), (2,6), (3,6), (4,5) and (5,5).
    while (x <= y) {
        set_octants(mask, x, y, mode, thickness);
        error += x;
        ++x;
        if (int16_t(error) >= 0) {
            error -= y;
            --y;
        }
    }

    for (int32_t py = c.y1; py <= c.y2; ++py) {
        for (int32_t px = c.x1; px <= c.x2; ++px) {
            // Counts from the uncut box, three cells to the pixel, so a circle partly outside the
            // clip still reads the right cells.
            const int count = mask.count((px - box.x1) * 3, (py - box.y1) * 3);
            shade_circle_pixel(image->pixel_at(px, py), count, colour, percent, mode, smooth);
        }
    }
}
