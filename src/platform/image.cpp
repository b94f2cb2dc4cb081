/*
 * Gives a picture its memory, keeps its clip and dirty rectangles in step with its size, and fills
 * or recolours its pixels. Sizing runs from init through set_size to try_set_size, which allocates
 * the buffer and then resets the clip, since the old bounds may no longer fit. Fills and
 * recolouring share one path: check that drawing is allowed, mark the clipped area dirty, then
 * write row by row through pixel_at. Mirroring and the bottom-up copy work on the whole picture
 * and disregard the clip.
 */
#include "platform/image.h"

#include <algorithm>
#include <new>

#include "platform/colour.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"

uint8_t opaque_alpha_threshold = 250;
IMAGE screen_image;
IMAGE* screen_pointer = nullptr;
bool fast_picture_scaling = false;

namespace {

constexpr int FATAL_NO_PIXELS = 2;
constexpr int FATAL_IMAGE_MEMORY = 32;

// Needs low <= high. The callers ensure it by returning early when width or height is 0 or less,
// as right would then lie left of origin_x.
int32_t clamp_to(int32_t value, int32_t low, int32_t high)
{
    return value < low ? low : value > high ? high : value;
}

// The stride for a width, or 0 when it does not fit the 16-bit field.
int32_t stride_for(int32_t width, int16_t row_alignment)
{
    int32_t stride = width;
    // Rounds up to the next multiple: width 101 with alignment 4 gives (101 + 3) / 4 * 4 = 104, so
    // each row ends in 3 unused words.
    if (row_alignment >= 2)
        stride = (width + row_alignment - 1) / row_alignment * row_alignment;
    return stride > 32767 ? 0 : stride;
}

}  // namespace

IMAGE::IMAGE()
{
    init(-1, -1);
}

IMAGE::IMAGE(int32_t width, int32_t height)
{
    init(width, height);
}

IMAGE::~IMAGE()
{
    // The holder's pointer is only dropped, not deleted; the pixel buffer is what the image owns.
    owner = nullptr;
    delete[] pixels;
    pixels = nullptr;
}

void IMAGE::init(int32_t new_width, int32_t new_height)
{
    origin_x = origin_y = 0;
    width = height = 0;
    stride = extra_rows = row_alignment = 0;
    // The constructors come through here too, so this relies on the field initialiser having set
    // pixels to null.
    delete[] pixels;
    pixels = nullptr;
    // Must come before set_size, which returns at once for a locked image; init therefore resizes
    // even a locked one.
    locked = 0;
    keep_aspect = 0;
    max_width = max_height = 0;
    owner = nullptr;
    font_id = 10;
    text_width = text_height = 22;
    clip = {-1, -1, -1, -1};
    dirty = {-1, -1, -1, -1};
    drawable = 0;
    set_size(new_width, new_height);
}

void IMAGE::set_size(int32_t new_width, int32_t new_height)
{
    if (locked)
        return;
    if (!try_set_size(new_width, new_height))
        fatal_error(FATAL_IMAGE_MEMORY);
}

bool image_size_allowed(int64_t width, int64_t height)
{
    // The 64-bit parameters keep the product from overflowing. 8000 x 8000 is exactly 64000000 and
    // passes; 16384 x 16384 passes the side tests but fails on the product. Zero and negative
    // sizes are not refused here, so try_set_size sorts them out first.
    return width <= max_image_side && height <= max_image_side && width * height <= max_image_pixels;
}

bool IMAGE::try_set_size(int32_t new_width, int32_t new_height)
{
    // A locked image reports success only if it already has the wanted size and a buffer, so that
    // a caller can go on to fill it. Clip and dirty rectangle stay as they are.
    if (locked)
        return pixels != nullptr && new_width == width && new_height == height;
    const bool empty = new_width <= 0 || new_height <= 0;
    if (!empty && !image_size_allowed(new_width, new_height)) {
        platform_debug_printf(DEBUG_IMAGE, "Image size %d x %d is too large\n", new_width,
                              new_height);
        return false;
    }
    max_width = max_height = 0;

    // This path does not look at row_alignment or extra_rows: a change to them takes effect with
    // the next new buffer.
    if (new_width == width && new_height == height && pixels) {
        mark_all_dirty();
        reset_clip();
        return true;
    }

    // The new buffer is obtained before the old one is freed, so a failed allocation leaves the
    // old picture in place. Both exist together for a moment.
    uint32_t* new_pixels = nullptr;
    int32_t new_stride = 0;
    if (!empty) {
        new_stride = stride_for(new_width, row_alignment);
        const int32_t rows = new_height + (extra_rows > 0 ? extra_rows : 0);
        // A stride of 0 skips the allocation and ends in the same failure branch as a null from
        // the nothrow new. The trailing () zeroes the words.
        if (new_stride > 0)
            new_pixels = new (std::nothrow) uint32_t[size_t(new_stride) * size_t(rows)]();
        if (!new_pixels) {
            platform_debug_printf(DEBUG_IMAGE, "Unable to allocate an image of %d x %d\n",
                                  new_width, new_height);
            return false;
        }
    }

    delete[] pixels;
    pixels = nullptr;
    if (empty) {
        stride = width = height = 0;
        dirty = {-1, -1, -1, -1};
    } else {
        // Has to run before width and height change, because it marks the area the old picture
        // covered.
        if (width > 0 && height > 0)
            mark_all_dirty();
        // image_size_allowed has capped both sides at 16384, so the narrowing loses nothing.
        width = int16_t(new_width);
        height = int16_t(new_height);
        stride = int16_t(new_stride);
        pixels = new_pixels;
        // The old area may reach beyond a smaller new image; presenting it
        // would read outside the buffer.
        if (dirty.x1 != -1) {
            const int32_t right = origin_x + width - 1, bottom = origin_y + height - 1;
            if (dirty.x1 > right || dirty.y1 > bottom) {
                dirty = {-1, -1, -1, -1};
            } else {
                // Going from 100 x 80 to 60 x 40 at origin 0, the dirty area 0..99 by 0..79
                // shrinks to 0..59 by 0..39.
                dirty.x2 = int16_t(std::min<int32_t>(dirty.x2, right));
                dirty.y2 = int16_t(std::min<int32_t>(dirty.y2, bottom));
            }
        }
    }
    reset_clip();
    drawable = 1;
    return true;
}

// ---- Clip and dirty rectangles ---------------------------------------------

void IMAGE::set_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (width <= 0 || height <= 0) {
        clip = {-1, -1, -1, -1};
        return;
    }
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int32_t right = origin_x + width - 1, bottom = origin_y + height - 1;
    // A rectangle wholly outside collapses onto the nearest edge: with width 100 at origin 0, x
    // from 150 to 200 becomes 99 to 99. The old clip plays no part, so this can widen it as well.
    clip.x1 = int16_t(clamp_to(x1, origin_x, right));
    clip.x2 = int16_t(clamp_to(x2, origin_x, right));
    clip.y1 = int16_t(clamp_to(y1, origin_y, bottom));
    clip.y2 = int16_t(clamp_to(y2, origin_y, bottom));
}

void IMAGE::intersect_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // An empty clip stays empty here; only set_clip or reset_clip opens it again.
    if (clip_empty() || width <= 0 || height <= 0) {
        clip = {-1, -1, -1, -1};
        return;
    }
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const int32_t right = origin_x + width - 1, bottom = origin_y + height - 1;
    // Clamping alone would pull a rectangle outside the image onto its edge.
    if (x2 < origin_x || y2 < origin_y || x1 > right || y1 > bottom) {
        clip = {-1, -1, -1, -1};
        return;
    }
    x1 = std::max<int32_t>(clamp_to(x1, origin_x, right), clip.x1);
    x2 = std::min<int32_t>(clamp_to(x2, origin_x, right), clip.x2);
    y1 = std::max<int32_t>(clamp_to(y1, origin_y, bottom), clip.y1);
    y2 = std::min<int32_t>(clamp_to(y2, origin_y, bottom), clip.y2);
    // Two areas that do not meet come out inverted: a clip of 0..49 with a request of 60..80 gives
    // x1 = 60 and x2 = 49.
    if (x1 > x2 || y1 > y2) {
        clip = {-1, -1, -1, -1};
        return;
    }
    // The members are declared x1, x2, y1, y2, unlike the x1, y1, x2, y2 order of the parameters.
    clip = {int16_t(x1), int16_t(x2), int16_t(y1), int16_t(y2)};
}

void IMAGE::reset_clip()
{
    if (width <= 0 || height <= 0) {
        clip = {-1, -1, -1, -1};
        return;
    }
    clip = {origin_x, int16_t(origin_x + width - 1), origin_y, int16_t(origin_y + height - 1)};
}

void IMAGE::mark_dirty(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (width <= 0 || height <= 0)
        return;
    const int32_t right = origin_x + width - 1, bottom = origin_y + height - 1;
    x1 = clamp_to(x1, origin_x, right);
    x2 = clamp_to(x2, origin_x, right);
    y1 = clamp_to(y1, origin_y, bottom);
    y2 = clamp_to(y2, origin_y, bottom);
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // An edge of -1 means nothing is recorded yet, so it must not enter the minimum. The result is
    // one bounding box: 10..20 joined with 40..50 becomes 10..50, gap included.
    dirty.x1 = int16_t(dirty.x1 == -1 ? x1 : std::min<int32_t>(dirty.x1, x1));
    dirty.y1 = int16_t(dirty.y1 == -1 ? y1 : std::min<int32_t>(dirty.y1, y1));
    dirty.x2 = int16_t(dirty.x2 == -1 ? x2 : std::max<int32_t>(dirty.x2, x2));
    dirty.y2 = int16_t(dirty.y2 == -1 ? y2 : std::max<int32_t>(dirty.y2, y2));
}

void IMAGE::mark_all_dirty()
{
    mark_dirty(origin_x, origin_y, origin_x + width - 1, origin_y + height - 1);
}

void IMAGE::clear_dirty()
{
    dirty = {-1, -1, -1, -1};
}

bool IMAGE::can_draw() const
{
    // Tested before the buffer, so that an empty or switched-off image is skipped quietly instead
    // of ending the program.
    if (!drawable || clip_empty())
        return false;
    require_pixels();
    return true;
}

void IMAGE::require_pixels() const
{
    if (!pixels)
        fatal_error(FATAL_NO_PIXELS);
}

// ---- Filling -----------------------------------------------------------------

void IMAGE::clear(uint32_t colour, bool ignore_clip)
{
    // With ignore_clip the clip and drawable are opened only for this fill and put back below; the
    // dirty area stays marked.
    const IMAGE_RECT saved_clip = clip;
    const uint8_t saved_drawable = drawable;
    if (ignore_clip) {
        reset_clip();
        drawable = 1;
    }
    if (can_draw()) {
        mark_dirty(clip.x1, clip.y1, clip.x2, clip.y2);
        // The clip is inclusive, hence the + 1 for the end pointer. Padding words beyond the width
        // are not touched.
        for (int32_t y = clip.y1; y <= clip.y2; ++y)
            std::fill(pixel_at(clip.x1, y), pixel_at(clip.x2, y) + 1, colour);
    }
    if (ignore_clip) {
        clip = saved_clip;
        drawable = saved_drawable;
    }
}

void IMAGE::fill_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                           bool blend)
{
    if (!can_draw())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Without this test the max and min below would give inverted corners, which mark_dirty would
    // swap into a real area.
    if (x2 < clip.x1 || x1 > clip.x2 || y2 < clip.y1 || y1 > clip.y2)
        return;
    x1 = std::max<int32_t>(x1, clip.x1);
    x2 = std::min<int32_t>(x2, clip.x2);
    y1 = std::max<int32_t>(y1, clip.y1);
    y2 = std::min<int32_t>(y2, clip.y2);
    mark_dirty(x1, y1, x2, y2);
    for (int32_t y = y1; y <= y2; ++y) {
        uint32_t* row = pixel_at(x1, y);
        const int32_t count = x2 - x1 + 1;
        if (!blend) {
            std::fill(row, row + count, colour);
        } else {
            // The colour's own alpha decides: 0x80FF0000 over 0xFF000000 gives 0xFF7F0000 at the
            // default threshold, keeping the destination's alpha.
            for (int32_t i = 0; i < count; ++i)
                row[i] = blend_pixel_over(colour, row[i]);
        }
    }
}

// ---- Pixel operations on the clip area ---------------------------------------

namespace {

// Calls the operation with a pointer to each pixel word in the clip, to be changed in place. A
// missing buffer is skipped quietly, without the fatal error of can_draw.
template <typename OPERATION>
void for_each_clipped_pixel(IMAGE* image, OPERATION operation)
{
    if (!image->has_pixels() || !image->drawable || image->clip_empty())
        return;
    const IMAGE_RECT& clip = image->clip;
    image->mark_dirty(clip.x1, clip.y1, clip.x2, clip.y2);
    for (int32_t y = clip.y1; y <= clip.y2; ++y) {
        uint32_t* row = image->pixel_at(clip.x1, y);
        for (int32_t i = 0, count = clip.x2 - clip.x1 + 1; i < count; ++i)
            operation(row + i);
    }
}

}  // namespace

void IMAGE::make_greyscale()
{
    for_each_clipped_pixel(this, [](uint32_t* pixel) {
        // Saved and put back, so the result does not depend on what greyscale_pixel does to the
        // alpha byte.
        const uint32_t alpha = *pixel & 0xFF000000u;
        greyscale_pixel(pixel);
        *pixel = (*pixel & 0xFFFFFFu) | alpha;
    });
}

void IMAGE::tint(uint32_t colour)
{
    for_each_clipped_pixel(this, [colour](uint32_t* pixel) {
        const uint32_t alpha = *pixel & 0xFF000000u;
        tint_color(pixel, colour);
        *pixel = (*pixel & 0xFFFFFFu) | alpha;
    });
}

void IMAGE::adjust_colors(uint32_t red_colour, uint32_t green_colour, uint32_t blue_colour,
                          bool keep_alpha)
{
    for_each_clipped_pixel(this, [=](uint32_t* pixel) {
        const uint32_t former_alpha = *pixel >> 24;
        colour_map_pixel(pixel, red_colour, green_colour, blue_colour);
        if (keep_alpha) {
            // The mapped alpha is scaled by the former one: 128 and 128 give 128 * 128 / 255 = 64,
            // and a fully transparent pixel stays so.
            const uint32_t alpha = (*pixel >> 24) * former_alpha / 255;
            *pixel = (*pixel & 0xFFFFFFu) | (alpha << 24);
        }
    });
}

void IMAGE::set_alpha(uint8_t value, bool multiply)
{
    for_each_clipped_pixel(this, [=](uint32_t* pixel) {
        // Multiplying 200 by a value of 128 gives 200 * 128 / 255 = 100; a value of 255 changes
        // nothing.
        const uint32_t alpha = multiply ? (*pixel >> 24) * value / 255 : value;
        *pixel = (*pixel & 0xFFFFFFu) | (alpha << 24);
    });
}

// ---- Whole-image operations --------------------------------------------------

void IMAGE::mirror()
{
    if (!has_pixels())
        return;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = pixels + size_t(y) * size_t(stride);
        // Reverses width words, not stride, or the padding would move to the left edge.
        std::reverse(row, row + width);
    }
    // A locked image keeps its clip, drawable flag and size limits.
    if (locked) {
        mark_all_dirty();
        return;
    }
    // As if the picture had been copied into a freshly sized buffer.
    max_width = max_height = 0;
    mark_all_dirty();
    reset_clip();
    drawable = 1;
}

void IMAGE::copy_bottom_up(uint32_t* buffer) const
{
    if (!has_pixels() || !buffer)
        return;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* row = pixels + size_t(y) * size_t(stride);
        // The target has no padding, so its rows are width words apart: of 3 rows, row 0 lands at
        // 2 * width. The buffer must hold width * height words.
        std::copy(row, row + width, buffer + size_t(height - 1 - y) * size_t(width));
    }
}
