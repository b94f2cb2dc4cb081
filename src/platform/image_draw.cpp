// Copying one image into another.

#include <algorithm>
#include <cstring>

#include "platform/image.h"

namespace {

// Combines one row that draw_image has already clipped; count is at least 1 and nothing is checked
// here.
void copy_row(uint32_t* target, const uint32_t* source, int32_t count, int mode)
{
    switch (mode) {
    case 1:
        // memmove: an image may be copied onto itself.
        std::memmove(target, source, size_t(count) * sizeof(uint32_t));
        break;
    case 2:
        for (int32_t i = 0; i < count; ++i)
            target[i] = (target[i] & 0xFFFFFFu) | ((source[i] >> 24) ? 0xFF000000u : 0u);
        break;
    case 3:
        for (int32_t i = 0; i < count; ++i) {
            // The product is divided by 255, so a source alpha of 255 leaves the target as it was
            // and 0 clears its alpha.
            const uint32_t alpha = (target[i] >> 24) * (source[i] >> 24) / 255;
            target[i] = (target[i] & 0xFFFFFFu) | (alpha << 24);
        }
        break;
    default:
        for (int32_t i = 0; i < count; ++i)
            target[i] = blend_pixel_over(source[i], target[i]);
        break;
    }
}

}  // namespace

// The clipping works on 32-bit values: a 16-bit sum could wrap and put the
// copy outside either buffer.
void IMAGE::draw_image(IMAGE* target, int16_t target_x_in, const IMAGE* source,
                       int16_t source_x_in, int16_t source_y_in, int16_t target_y_in,
                       int16_t width_in, int16_t height_in, int mode)
{
    if (!target || !source)
        return;
    // Missing pixels on either side end the call quietly; require_pixels is not used here.
    if (!target->drawable || target->clip_empty() || !target->pixels || !source->pixels)
        return;
    int32_t target_x = target_x_in, target_y = target_y_in;
    int32_t source_x = source_x_in, source_y = source_y_in;
    int32_t width = width_in, height = height_in;
    if (width <= 0 || height <= 0)
        return;
    const IMAGE_RECT& clip = target->clip;

    // Cutting the left side moves both starts together. With clip.x1 = 10, target_x = 4, source_x
    // = 0 and width = 20, the shift of 6 gives target_x = 10, source_x = 6 and width = 14.
    if (target_x < clip.x1) {
        const int32_t shift = clip.x1 - target_x;
        source_x += shift;
        target_x += shift;
        width -= shift;
        if (target_x >= target->origin_x + target->width)
            width = 0;
    }
    if (target_y < clip.y1) {
        const int32_t shift = clip.y1 - target_y;
        source_y += shift;
        target_y += shift;
        height -= shift;
        if (target_y >= target->origin_y + target->height)
            height = 0;
    }
    // The same cut for a start left of the source: source_x = -3 at origin 0 with width 10 and
    // target_x 5 becomes source_x 0, width 7, target_x 8. Starts only ever move right or down, so
    // the clip cut above still holds.
    if (source_x < source->origin_x) {
        const int32_t shift = source->origin_x - source_x;
        width -= shift;
        target_x += shift;
        source_x = source->origin_x;
    }
    if (source_x >= source->origin_x + source->width)
        width = 0;
    if (source_y < source->origin_y) {
        const int32_t shift = source->origin_y - source_y;
        height -= shift;
        target_y += shift;
        source_y = source->origin_y;
    }
    if (source_y >= source->origin_y + source->height)
        height = 0;
    if (width <= 0 || height <= 0)
        return;

    // The far edges are trimmed last, because they depend on the final start positions.
    width = std::min<int32_t>(width, source->origin_x + source->width - source_x);
    height = std::min<int32_t>(height, source->origin_y + source->height - source_y);
    width = std::min<int32_t>(width, clip.x2 - target_x + 1);
    height = std::min<int32_t>(height, clip.y2 - target_y + 1);
    // Needed a second time: a target start beyond the clip's far edge turns the size to 0 or less
    // only now.
    if (width <= 0 || height <= 0)
        return;

    // Marked after trimming, since mark_dirty would pull an outside rectangle onto the image's
    // edge.
    target->mark_dirty(target_x, target_y, target_x + width - 1, target_y + height - 1);
    // Moving rows 0..9 down by 2 from the top would overwrite row 2 before it is read as a source.
    if (target == source && target_y > source_y) {
        // Copying downwards within one image: bottom row first.
        for (int32_t row = height - 1; row >= 0; --row)
            copy_row(target->pixel_at(target_x, target_y + row),
                     source->pixel_at(source_x, source_y + row), width, mode);
        return;
    }
    for (int32_t row = 0; row < height; ++row)
        copy_row(target->pixel_at(target_x, target_y + row),
                 source->pixel_at(source_x, source_y + row), width, mode);
}

void IMAGE::draw_to(IMAGE* target, int16_t x, int16_t y, int mode) const
{
    if (!target)
        target = &screen_image;
    if (target == this)
        return;
    draw_image(target, x, this, origin_x, origin_y, y, width, height, mode);
}

void IMAGE::draw_strip_to(IMAGE* target, int16_t x, int16_t y, int16_t source_x, int16_t width,
                          int16_t height, int mode) const
{
    if (!target)
        target = &screen_image;
    if (target == this)
        return;
    // The strip always starts at the image's top row. The width and height passed are the
    // parameters, which hide the fields of the same name.
    draw_image(target, x, this, source_x, origin_y, y, width, height, mode);
}

void IMAGE::grab(const IMAGE* from, int16_t source_x, int16_t source_y)
{
    if (!from)
        from = &screen_image;
    if (from == this)
        return;
    // Mode 0 blends, so where the source is fully transparent this image keeps its pixels.
    draw_image(this, origin_x, from, source_x, source_y, origin_y, width, height, 0);
}

void IMAGE::copy_image(const IMAGE* source)
{
    copy_image(this, source);
}

void IMAGE::copy_image(IMAGE* target, const IMAGE* source)
{
    if (!target || !source || target == source)
        return;
    // Must precede the copy: it supplies the buffer and opens the clip to the whole image. A
    // locked target keeps its size and clip, and the copy is cut to them.
    target->set_size(source->width, source->height);
    draw_image(target, target->origin_x, source, source->origin_x, source->origin_y,
               target->origin_y, source->width, source->height, 1);
}
