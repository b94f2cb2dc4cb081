// The two-pass scaler behind IMAGE::scale, and the picture forms of the
// filtered resampler (team logos in linear light, rendered faces).

#include "platform/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/image.h"

// ==== Two-pass scaler =========================================================

double CBilinearFilter::filter(double x) const
{
    // A triangle, the same on both sides of 0: the weight equals width at the centre, falls by 1
    // per unit of distance and is 0 from width outwards.
    x = std::fabs(x);
    return x < width ? width - x : 0.0;
}

namespace {

// The source indices left to right and their weights for one target index.
struct CONTRIBUTION {
    // Both ends are included, and weights[0] belongs to left. The pointer leads into the table's
    // shared weight block and is not freed by itself.
    int32_t left, right;
    double* weights;
};

// Owns the two blocks and frees them on every way out, including when only the first could be
// allocated, since free accepts null. Copying is barred because two tables would free the same
// blocks.
struct CONTRIBUTION_TABLE {
    CONTRIBUTION* entries = nullptr;
    double* weights = nullptr;

    CONTRIBUTION_TABLE() = default;
    CONTRIBUTION_TABLE(const CONTRIBUTION_TABLE&) = delete;
    CONTRIBUTION_TABLE& operator=(const CONTRIBUTION_TABLE&) = delete;
    ~CONTRIBUTION_TABLE()
    {
        std::free(entries);
        std::free(weights);
    }
};

// Centres sit at j / scale with no half-pixel offset; when shrinking, the
// filter is widened by 1 / scale and its values scaled down by the same.
bool make_contributions(const CGenericFilter& filter, int32_t target_size, int32_t source_size,
                        CONTRIBUTION_TABLE* table)
{
    const double scale = double(target_size) / source_size;
    double width = filter.width;
    double factor = 1.0;
    // Shrinking has to average more source pixels per target pixel. From 100 to 50 the scale is
    // 0.5, so a filter of width 1 reaches 2 pixels each way and its values are halved.
    if (scale < 1.0) {
        width = filter.width / scale;
        factor = scale;
    }

    table->entries = static_cast<CONTRIBUTION*>(std::malloc(sizeof(CONTRIBUTION) * size_t(target_size)));
    if (table->entries == nullptr)
        return false;
    // The first loop only finds the ranges and adds up their lengths, so that a single block can
    // hold the weights of all entries.
    size_t total = 0;
    for (int32_t j = 0; j < target_size; ++j) {
        const double centre = j / scale;
        // The clamps keep each range inside the source and at least one pixel long. From 100 to
        // 50, target 49 has its centre at 98 and would reach 100; its right end becomes 99.
        const double left = std::clamp(std::floor(centre - width), 0.0, source_size - 1.0);
        const double right = std::clamp(std::ceil(centre + width), left, source_size - 1.0);
        table->entries[j].left = int32_t(left);
        table->entries[j].right = int32_t(right);
        total += size_t(table->entries[j].right - table->entries[j].left + 1);
    }
    table->weights = static_cast<double*>(std::malloc(sizeof(double) * total));
    if (table->weights == nullptr)
        return false;

    double* next = table->weights;
    for (int32_t j = 0; j < target_size; ++j) {
        CONTRIBUTION& entry = table->entries[j];
        const double centre = j / scale;
        entry.weights = next;
        double sum = 0.0;
        for (int32_t k = entry.left; k <= entry.right; ++k) {
            // For centre 6, scale 0.5 and width 1, the pixels 4 to 8 get 0, 0.25, 0.5, 0.25 and 0.
            const double weight = factor * filter.filter(factor * (centre - k));
            entry.weights[k - entry.left] = weight;
            sum += weight;
        }
        // Dividing by the sum keeps the brightness at the edges, where part of the filter is cut
        // off. In the same example target 0 keeps only 0.5 and 0.25, which become 2/3 and 1/3. A
        // sum of 0 is left alone to avoid dividing by it.
        if (sum > 0.0) {
            for (int32_t k = entry.left; k <= entry.right; ++k)
                entry.weights[k - entry.left] /= sum;
        }
        // Advances by the same length that was added to the total above, so the entries fill the
        // block exactly.
        next += entry.right - entry.left + 1;
    }
    return true;
}

// Byte accumulators truncated after every tap: the fraction is lost each
// time, as the pictures have always been scaled.
inline uint32_t weighted_pixel(const CONTRIBUTION& entry, const uint32_t* source, ptrdiff_t step)
{
    uint8_t blue = 0, green = 0, red = 0, alpha = 0;
    // The step is in pixels: 1 walks along a row, and the row length walks down a column, so one
    // function serves both passes.
    const uint32_t* pixel = source + entry.left * step;
    for (int32_t k = entry.left; k <= entry.right; ++k, pixel += step) {
        const double weight = entry.weights[k - entry.left];
        const uint32_t value = *pixel;
        // Two taps of weight 0.5 on 255 give 127 and then 254, not 255. Rounding, or adding up in
        // double and converting once, would change the resulting pictures.
        blue = uint8_t(int32_t(blue + weight * (value & 0xFF)));
        green = uint8_t(int32_t(green + weight * ((value >> 8) & 0xFF)));
        red = uint8_t(int32_t(red + weight * ((value >> 16) & 0xFF)));
        alpha = uint8_t(int32_t(alpha + weight * (value >> 24)));
    }
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

}  // namespace

// Scales the width first, into a temporary picture of target width and source height, then scales
// that picture's height into the target. Null means either no memory or a stop asked for by the
// progress callback; the aborted flag tells them apart. Strides count pixels, and the target's
// stride comes before its height here.
template <class FILTER>
uint32_t* C2PassScale<FILTER>::scale(const uint32_t* source, int32_t source_width,
                                     int32_t source_height, int32_t source_stride,
                                     uint32_t* target, int32_t target_width,
                                     int32_t target_stride, int32_t target_height)
{
    // Cleared on each call so that one scaler can be used again after a stop.
    aborted = false;
    // An empty size counts as success: the target is returned with nothing written to it.
    if (source_width < 1 || source_height < 1 || target_width < 1 || target_height < 1)
        return target;
    const FILTER filter;

    uint32_t* temporary = static_cast<uint32_t*>(
        std::calloc(size_t(target_width) * size_t(source_height), sizeof(uint32_t)));
    if (temporary == nullptr)
        return nullptr;

    {
        // The inner block frees the horizontal table before the vertical one is built, so the two
        // are not held at once.
        CONTRIBUTION_TABLE table;
        if (!make_contributions(filter, target_width, source_width, &table)) {
            std::free(temporary);
            return nullptr;
        }
        for (int32_t y = 0; y < source_height; ++y) {
            // This pass reports 0 up to 49 per cent, row by row, and the second continues from 50.
            // A false answer ends the work; the break leads on to the shared clean-up.
            if (progress != nullptr && !progress(int(double(y) / source_height * 50))) {
                aborted = true;
                break;
            }
            // The row offset is widened before multiplying, so a large picture does not overflow
            // 32 bits.
            const uint32_t* source_row = source + ptrdiff_t(y) * source_stride;
            uint32_t* temporary_row = temporary + ptrdiff_t(y) * target_width;
            for (int32_t x = 0; x < target_width; ++x)
                temporary_row[x] = weighted_pixel(table.entries[x], source_row, 1);
        }
    }

    // After a stop in the first pass the target has not been touched. A stop in the second leaves
    // the columns already done in it.
    if (!aborted) {
        CONTRIBUTION_TABLE table;
        if (!make_contributions(filter, target_height, source_height, &table)) {
            std::free(temporary);
            return nullptr;
        }
        for (int32_t x = 0; x < target_width; ++x) {
            if (progress != nullptr && !progress(50 + int(double(x) / target_width * 50))) {
                aborted = true;
                break;
            }
            // The source is one column of the temporary picture, whose rows are exactly
            // target_width pixels apart; only the target uses its own stride.
            for (int32_t y = 0; y < target_height; ++y)
                target[ptrdiff_t(y) * target_stride + x] =
                    weighted_pixel(table.entries[y], temporary + x, target_width);
        }
    }

    std::free(temporary);
    return aborted ? nullptr : target;
}

// The template's body is in this source file, so other files can link only to the filters
// instantiated here. A further filter needs its own line.
template class C2PassScale<CBilinearFilter>;

// Takes the target's height before its stride, the reverse of the scaler's own order, so the two
// are swapped in the call. False means out of memory, as no progress callback is set here.
bool scale_pixels_bilinear(const uint32_t* source, int32_t source_width, int32_t source_height,
                           int32_t source_stride, uint32_t* target, int32_t target_width,
                           int32_t target_height, int32_t target_stride)
{
    C2PassScale<CBilinearFilter> scaler;
    return scaler.scale(source, source_width, source_height, source_stride, target, target_width,
                        target_stride, target_height) != nullptr;
}

// ==== Picture forms =============================================================

namespace {

// Filtering is done on linear light, so a byte is raised to the power 1.75 on the way in and the
// inverse power is applied on the way out. The way back has 4096 steps, finer than a byte, to
// limit the loss in dark tones.
struct GAMMA_TABLES {
    float to_linear[256];
    uint8_t to_gamma[4096];

    GAMMA_TABLES()
    {
        for (int i = 0; i < 256; ++i)
            to_linear[i] = float(std::pow(i / 255.0, 1.75));
        const double inverse = double(1.0f / 1.75f);
        // Index i stands for i / 4096, so the last entry lies just below full light; rounding
        // still gives it 255, and white comes back as white.
        for (int i = 0; i < 4096; ++i)
            to_gamma[i] = uint8_t(std::clamp(int(255.0 * std::pow(i / 4096.0, inverse) + 0.5), 0, 255));
    }
};

// Built on the first call and shared afterwards; the language makes the initialisation of a local
// static safe across threads.
const GAMMA_TABLES& gamma_tables()
{
    static const GAMMA_TABLES tables;
    return tables;
}

// One row of floats for each of red, green, blue and alpha, in that order. An allocation may fail,
// so ok() must be asked before the rows are used; the destructor frees whichever were obtained.
struct FLOAT_ROWS {
    float* channel[4] = {};
    explicit FLOAT_ROWS(int32_t width)
    {
        for (float*& row : channel)
            row = static_cast<float*>(std::malloc(sizeof(float) * size_t(width)));
    }
    ~FLOAT_ROWS()
    {
        for (float* row : channel)
            std::free(row);
    }
    FLOAT_ROWS(const FLOAT_ROWS&) = delete;
    FLOAT_ROWS& operator=(const FLOAT_ROWS&) = delete;
    bool ok() const { return channel[0] && channel[1] && channel[2] && channel[3]; }
};

// Returns false so that a failing function can report and leave in one statement.
bool out_of_memory()
{
    std::printf("Out of memory!\n");
    return false;
}

// Four resamplers of one filter in linear light: red builds the contributor
// lists, green, blue and alpha share them. read_pixel (x, y) gives a source
// pixel as 0xAARRGGBB; write_pixel (x, y, pixel) stores a target pixel.
template <class READ, class WRITE>
bool resample_channels(int32_t source_width, int32_t source_height, int32_t target_width,
                       int32_t target_height, const char* filter_name, READ read_pixel,
                       WRITE write_pixel)
{
    const GAMMA_TABLES& tables = gamma_tables();
    FILTERED_RESAMPLER red(source_width, source_height, target_width, target_height, 0.0f, 1.0f,
                           filter_name);
    // Red has to be sound before the others are built, because they borrow its contributor lists.
    // It is also declared first and so destroyed last, which keeps the lists alive for as long as
    // they are borrowed.
    if (red.get_status() != FILTERED_RESAMPLER::STATUS_OK)
        return out_of_memory();
    FILTERED_RESAMPLER green(source_width, source_height, target_width, target_height, 0.0f, 1.0f,
                             filter_name, red.get_contributors_x(), red.get_contributors_y());
    FILTERED_RESAMPLER blue(source_width, source_height, target_width, target_height, 0.0f, 1.0f,
                            filter_name, red.get_contributors_x(), red.get_contributors_y());
    FILTERED_RESAMPLER alpha(source_width, source_height, target_width, target_height, 0.0f, 1.0f,
                             filter_name, red.get_contributors_x(), red.get_contributors_y());
    FILTERED_RESAMPLER* channels[4] = {&red, &green, &blue, &alpha};
    for (FILTERED_RESAMPLER* channel : channels)
        if (channel->get_status() != FILTERED_RESAMPLER::STATUS_OK)
            return out_of_memory();
    FLOAT_ROWS rows(source_width);
    if (!rows.ok())
        return out_of_memory();

    // Counts finished target rows separately, because they do not come out in step with the source
    // rows.
    int32_t target_y = 0;
    for (int32_t y = 0; y < source_height; ++y) {
        for (int32_t x = 0; x < source_width; ++x) {
            const uint32_t pixel = read_pixel(x, y);
            rows.channel[0][x] = tables.to_linear[(pixel >> 16) & 0xFF];
            rows.channel[1][x] = tables.to_linear[(pixel >> 8) & 0xFF];
            rows.channel[2][x] = tables.to_linear[pixel & 0xFF];
            // Alpha is a plain fraction and gets no gamma curve. The colours are not multiplied by
            // it, so the colour of a transparent pixel still mixes into its neighbours.
            rows.channel[3][x] = float(pixel >> 24) / 255.0f;
        }
        // All four channels take the row before any output is asked for, which keeps them at the
        // same position.
        for (int c = 0; c < 4; ++c)
            if (!channels[c]->put_line(rows.channel[c]))
                return out_of_memory();

        // One source row may finish no target row, when shrinking, or several, when enlarging, so
        // finished rows are drained until a channel has none left.
        for (;;) {
            const float* out[4];
            bool complete = true;
            // Stops at the first channel without a row. The four share sizes and lists, so red is
            // normally the one to say that more input is needed.
            for (int c = 0; c < 4 && complete; ++c) {
                out[c] = channels[c]->get_line();
                complete = out[c] != nullptr;
            }
            if (!complete)
                break;
            for (int32_t x = 0; x < target_width; ++x) {
                // Half alpha gives int(127.5 + 0.5) = 128. The clamp keeps a value outside 0 to 1
                // from spilling into other bytes.
                uint32_t pixel = uint32_t(std::clamp(int(255.0f * out[3][x] + 0.5f), 0, 255)) << 24;
                for (int c = 0; c < 3; ++c) {
                    // Full light gives index 4096, one past the table, and is clamped to 4095. The
                    // shift is 16, 8 and 0 for red, green and blue.
                    const int index = std::clamp(int(4096.0f * out[c][x] + 0.5f), 0, 4095);
                    pixel |= uint32_t(tables.to_gamma[index]) << (16 - 8 * c);
                }
                write_pixel(x, target_y, pixel);
            }
            ++target_y;
        }
    }
    return true;
}

// Takes coordinates within the image and adds its origin, because the clip rectangle is held in
// the shifted coordinates. The right and bottom edges of the clip are included.
bool inside_clip(const IMAGE* image, int32_t x, int32_t y)
{
    if (image->clip_empty())
        return false;
    const int32_t image_x = image->origin_x + x;
    const int32_t image_y = image->origin_y + y;
    return image_x >= image->clip.x1 && image_x <= image->clip.x2 && image_y >= image->clip.y1 &&
           image_y <= image->clip.y2;
}

// Null until a source is registered; face resampling through it then returns false.
FACE_PICTURE_SOURCE face_picture_source = nullptr;

}  // namespace

// Sizes the target first, then filters the source into it, honouring both clip rectangles. The
// target may already have been resized when a later check returns false.
bool resample_image_mitchell(const IMAGE* source, IMAGE* target, int32_t width, int32_t height)
{
    if (!target->try_set_size(width, height))
        return false;
    // An empty target is complete once it has been resized, so the source is not looked at.
    if (width <= 0 || height <= 0)
        return true;
    // A locked target keeps its old size, which the rows must not overrun.
    if (target->width != width || target->height != height || target->pixels == nullptr)
        return false;
    if (!source->has_pixels())
        return false;
    target->mark_all_dirty();
    return resample_channels(
        source->width, source->height, width, height, "mitchell",
        [source](int32_t x, int32_t y) {
            // Source pixels outside the clip count as transparent black and still take part in the
            // filtering, so they fade the picture along the clip's edge.
            return inside_clip(source, x, y) ? source->pixels[ptrdiff_t(y) * source->stride + x] : 0u;
        },
        [target](int32_t x, int32_t y, uint32_t pixel) {
            // Target pixels outside the clip are skipped and keep what they held.
            if (inside_clip(target, x, y))
                target->pixels[ptrdiff_t(y) * target->stride + x] = pixel;
        });
}

FACE_PICTURE_DATA::~FACE_PICTURE_DATA()
{
    // The pixels come from realloc, so they must be released with free and not delete.
    std::free(pixels);
}

// Replaces any earlier source; passing null removes it.
void register_face_picture_source(FACE_PICTURE_SOURCE source)
{
    face_picture_source = source;
}

bool resample_face_image(FACE_PICTURE_DATA* target, int32_t width, int32_t height)
{
    // The source is asked anew on each call, so the picture may change between calls. A null
    // picture makes the result false and leaves the target alone.
    const FACE_PICTURE_DATA* source = face_picture_source != nullptr ? face_picture_source() : nullptr;
    return source != nullptr && resample_face_picture(source, target, width, height);
}

bool resample_face_picture(const FACE_PICTURE_DATA* source, FACE_PICTURE_DATA* target,
                           int32_t width, int32_t height)
{
    // Refuses empty pictures and target sides beyond the resampler's limit before the target is
    // touched, which also bounds the allocation below.
    if (source->width < 1 || source->height < 1 || source->pixels == nullptr || width < 1 ||
        height < 1 || width > max_resampler_side || height > max_resampler_side)
        return false;
    // A target that already has the right size keeps its block. Source and target must be
    // different pictures, as target rows are written while later source rows are still to be read.
    if (target->width != width || target->height != height || target->pixels == nullptr) {
        auto* pixels = static_cast<uint8_t*>(std::realloc(target->pixels, size_t(width) * size_t(height) * 4));
        // When realloc fails the old block remains valid, and the fields are changed only
        // afterwards, so the target still describes its old picture.
        if (pixels == nullptr)
            return out_of_memory();
        target->pixels = pixels;
        target->width = width;
        target->height = height;
    }
    const uint8_t* from = source->pixels;
    uint8_t* to = target->pixels;
    const int32_t source_width = source->width;
    return resample_channels(
        source->width, source->height, width, height, "blackman",
        [from, source_width](int32_t x, int32_t y) {
            // The bytes lie as red, green, blue, alpha with no padding between rows. They are
            // packed into 0xAARRGGBB, the form the shared resampler works on.
            const uint8_t* p = from + (ptrdiff_t(y) * source_width + x) * 4;
            return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        },
        [to, width](int32_t x, int32_t y, uint32_t pixel) {
            uint8_t* p = to + (ptrdiff_t(y) * width + x) * 4;
            // Undoes that packing, with red first again; each cast keeps only the low byte of the
            // shifted value.
            p[0] = uint8_t(pixel >> 16);
            p[1] = uint8_t(pixel >> 8);
            p[2] = uint8_t(pixel);
            p[3] = uint8_t(pixel >> 24);
        });
}
