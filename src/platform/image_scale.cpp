// Changing an image's size with its picture.

#include <cstring>

#include "platform/image.h"
#include "platform/resampler.h"

namespace {

// 16.16 fixed-point steps through the old picture.
void scale_nearest(const uint32_t* old_pixels, int32_t old_width, int32_t old_height,
                   int32_t old_stride, IMAGE* image)
{
    // The division needs a target of at least one pixel each way, which scale checks. Going from 2
    // to 3 columns the step is 43690, the positions are 0, 43690 and 87380, and the source columns
    // are 0, 0 and 1. Rounding the step down keeps the last position inside the old row.
    const uint32_t x_step = (uint32_t(old_width) << 16) / uint32_t(image->width);
    const uint32_t y_step = (uint32_t(old_height) << 16) / uint32_t(image->height);
    size_t source_row = 0;
    uint32_t y_accumulator = 0;
    for (int32_t row = 0; row < image->height; ++row) {
        const uint32_t* source = old_pixels + source_row * size_t(old_stride);
        uint32_t* target = image->pixels + size_t(row) * size_t(image->stride);
        uint32_t x_accumulator = 0;
        for (int32_t column = 0; column < image->width; ++column) {
            target[column] = source[x_accumulator >> 16];
            x_accumulator += x_step;
        }
        y_accumulator += y_step;
        // Whole rows move into source_row and only the fraction stays in the accumulator.
        source_row += y_accumulator >> 16;
        y_accumulator &= 0xFFFF;
    }
}

}  // namespace

void IMAGE::scale(int32_t new_width, int32_t new_height, bool smooth)
{
    // The aspect-kept retry through scale_to settles on the second call; the
    // depth guard only keeps a pathological size from recursing.
    static int depth = 0;
    // A locked image keeps its size and pixels, and the caller gets no sign of it.
    if (locked)
        return;

    // Decided while -1 still means "not given", so it must precede the defaults below. Fitting 200
    // x 100 into 100 x 100 compares 2 with 1: the width governs and the height becomes 50.
    bool width_governs = false;
    if (keep_aspect) {
        if (new_width == -1)
            width_governs = false;
        else if (new_height == -1)
            width_governs = true;
        else
            width_governs = double(width) / new_width > double(height) / new_height;
    }
    if (new_width == -1)
        new_width = width;
    if (new_height == -1)
        new_height = height;
    if (new_width < 0 || new_height < 0)
        return;
    if (max_width > 0 && new_width > max_width)
        new_width = max_width;
    if (max_height > 0 && new_height > max_height)
        new_height = max_height;

    // An empty image has no ratio to keep.
    if (keep_aspect && width > 0 && height > 0) {
        if (width_governs)
            new_height = int32_t(int64_t(height) * new_width / width);
        else
            new_width = int32_t(int64_t(width) * new_height / height);
        // The derived side can exceed its maximum even though both were clamped. For a 100 x 100
        // image with max_height 50, asking for width 80 derives height 80; the retry clamps that
        // to 50 and derives width 50. The retry takes its method from fast_picture_scaling, not
        // from smooth.
        const bool breaks_maximum = (max_width > 0 && new_width > max_width) ||
                                    (max_height > 0 && new_height > max_height);
        if (breaks_maximum && depth < 4) {
            ++depth;
            scale_to(new_width, new_height);
            --depth;
            return;
        }
    }

    // Nothing to resample, but the picture is still marked for redrawing.
    if (new_width == width && new_height == height) {
        mark_all_dirty();
        return;
    }

    uint32_t* old_pixels = pixels;
    const int32_t old_width = width, old_height = height, old_stride = stride;
    // Put back after set_size, so resizing the picture does not change its limits.
    const int16_t saved_max_width = max_width, saved_max_height = max_height;
    pixels = nullptr;  // kept as the source; set_size must not free it
    set_size(new_width, new_height);
    max_width = saved_max_width;
    max_height = saved_max_height;

    if (new_width > 0 && new_height > 0 && old_pixels && old_width > 0 && old_height > 0) {
        if (smooth) {
            scale_pixels_bilinear(old_pixels, old_width, old_height, old_stride, pixels, width,
                                  height, stride);
        } else {
            scale_nearest(old_pixels, old_width, old_height, old_stride, this);
        }
    }
    // The old buffer belongs to this function once pixels is cleared, so it is freed even when
    // nothing was copied from it.
    delete[] old_pixels;
}

// Chooses nearest-pixel scaling when fast_picture_scaling is set and bilinear otherwise.
void IMAGE::scale_to(int32_t new_width, int32_t new_height)
{
    scale(new_width, new_height, !fast_picture_scaling);
}
