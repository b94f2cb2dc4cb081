#pragma once
// The one picture type: a rectangle of 0xAARRGGBB pixels in memory with a
// clip rectangle that bounds every drawing operation and a dirty rectangle
// that collects what changed since the screen was last presented.
//
// Drawing rules every operation on an IMAGE follows (the primitives, text and
// picture files too):
// - nothing happens while `drawable` is 0 or the clip is empty (all -1);
// - an operation that writes pixels stops the program with fatal_error(2)
//   when the image has no buffer (call require_pixels());
// - the area an operation may touch is passed to mark_dirty before writing;
// - every pixel written lies inside the clip rectangle.

#include <cstdint>

#include "platform/data_device.h"

// Inclusive rectangle; any member -1 means empty.
struct IMAGE_RECT {
    int16_t x1, x2, y1, y2;
};

// The largest side accepted from outside data (picture files, records).
constexpr int32_t max_image_side = 16384;
// The most pixels of one picture: two sides within the limit would still
// ask for a gigabyte.
constexpr int64_t max_image_pixels = 64000000;
// True when a picture of this size may be allocated: no side above
// max_image_side and no more than max_image_pixels pixels.
bool image_size_allowed(int64_t width, int64_t height);

// A source alpha at or above this counts as opaque when blending; 250 at
// load. A caller may change it around one operation and restore it.
extern uint8_t opaque_alpha_threshold;

class IMAGE : public DATA_DEVICE_CLIENT {
public:
    IMAGE();                                  // empty: no pixels
    IMAGE(int32_t width, int32_t height);
    ~IMAGE() override;
    IMAGE(const IMAGE&) = delete;
    IMAGE& operator=(const IMAGE&) = delete;

    // The raw picture record; defined with the picture files.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- Sizing ------------------------------------------------------------
    void init(int32_t width, int32_t height);
    // Same size with a buffer: pixels kept, whole image dirty, clip reset.
    // Another size: a new all-zero buffer. 0 or negative: empty. Nothing while
    // locked. A size not image_size_allowed or a failed allocation is fatal
    // error 32.
    void set_size(int32_t width, int32_t height);
    // For sizes from outside data: false (image unchanged) when the size is
    // not image_size_allowed or the buffer cannot be allocated, instead of
    // the fatal error; otherwise set_size.
    bool try_set_size(int32_t width, int32_t height);
    // -1 keeps a side (or follows the other with keep_aspect); honours
    // max_width / max_height when positive. smooth: bilinear two-pass
    // scaler, else nearest neighbour.
    void scale(int32_t width, int32_t height, bool smooth);
    // scale, smoothing unless fast_picture_scaling is set.
    void scale_to(int32_t width, int32_t height);
    // Sizes this image to the source's size and copies it in with mode 1.
    void copy_image(const IMAGE* source);
    static void copy_image(IMAGE* target, const IMAGE* source);

    // ---- Clip and dirty rectangles ----------------------------------------
    // Corners in any order, each clamped into the image.
    void set_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Clamped and ordered like set_clip, then intersected with the clip; an
    // empty result makes the clip all -1.
    void intersect_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void reset_clip();
    // Grows the dirty rectangle to include the (clamped, ordered) rectangle.
    void mark_dirty(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void mark_all_dirty();
    void clear_dirty();  // nothing dirty

    // ---- Copying ------------------------------------------------------------
    // Copies the source rectangle (source x, source y, width, height) to
    // (target x, target y). Modes: 0 blend_pixel_over; 1 copy words; 2 alpha
    // mask (target alpha 255 where the source alpha is non-zero, else 0,
    // colour kept); 3 target alpha *= source alpha / 255. Others act as 0.
    static void draw_image(IMAGE* target, int16_t target_x, const IMAGE* source,
                           int16_t source_x, int16_t source_y, int16_t target_y,
                           int16_t width, int16_t height, int mode);
    // A null target is the screen image; nothing when target is this image.
    void draw_to(IMAGE* target, int16_t x, int16_t y, int mode) const;
    void draw_strip_to(IMAGE* target, int16_t x, int16_t y, int16_t source_x,
                       int16_t width, int16_t height, int mode) const;
    // Blends this image's size of `from`, taken at (source x, source y), in.
    void grab(const IMAGE* from, int16_t source_x, int16_t source_y);

    // ---- Filling and pixel operations ----------------------------------------
    void clear(uint32_t colour, bool ignore_clip);
    void fill_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                        bool blend);
    void make_greyscale();
    void tint(uint32_t colour);
    void adjust_colors(uint32_t red_colour, uint32_t green_colour, uint32_t blue_colour,
                       bool keep_alpha);
    void set_alpha(uint8_t value, bool multiply);
    void mirror();
    // Rows last first, packed width * height words.
    void copy_bottom_up(uint32_t* buffer) const;
    void load_builtin_logo();

    // ---- Helpers for drawing code ---------------------------------------------
    bool has_pixels() const { return pixels != nullptr && width > 0 && height > 0; }
    bool clip_empty() const { return clip.x1 == -1 || clip.x2 == -1 || clip.y1 == -1 || clip.y2 == -1; }
    // Drawable, a clip, and pixels (without pixels: fatal error 2).
    bool can_draw() const;
    // fatal_error(2) when there is no buffer.
    void require_pixels() const;
    // The pixel at image coordinates (x, y); no bounds check.
    uint32_t* pixel_at(int32_t x, int32_t y) const
    {
        return pixels + (y - origin_y) * stride + (x - origin_x);
    }
    // True when (x, y) lies inside the clip rectangle and the buffer. An
    // empty clip holds nothing, though its bounds are all -1.
    bool pixel_visible(int32_t x, int32_t y) const
    {
        return pixels != nullptr && !clip_empty() && x >= clip.x1 && x <= clip.x2 && y >= clip.y1 &&
               y <= clip.y2 && x >= origin_x && x < origin_x + width && y >= origin_y && y < origin_y + height;
    }
    // The pixel at (x, y), 0 outside the clip rectangle or without pixels.
    uint32_t get_pixel(int16_t x, int16_t y) const { return pixel_visible(x, y) ? *pixel_at(x, y) : 0; }
    // Replaces all four channels of the pixel at (x, y); nothing outside the
    // clip rectangle or without pixels.
    void set_pixel(int16_t x, int16_t y, uint32_t pixel)
    {
        if (pixel_visible(x, y))
            *pixel_at(x, y) = pixel;
    }

    // ---- Fields (declared order matters to no file format) --------------------
    int16_t origin_x = 0, origin_y = 0;
    int16_t height = 0, width = 0;
    int16_t stride = 0;
    int16_t extra_rows = 0;     // rows allocated beyond the height
    int16_t row_alignment = 0;  // 2 or more: stride rounded up to a multiple
    uint32_t* pixels = nullptr; // owned; stride * (height + extra_rows) words
    uint8_t locked = 0;         // set_size and scale do nothing
    IMAGE_RECT clip{-1, -1, -1, -1};
    uint8_t drawable = 0;
    uint8_t keep_aspect = 0;
    uint8_t font_id = 10;
    int16_t text_width = 22, text_height = 22;
    IMAGE_RECT dirty{-1, -1, -1, -1};
    int16_t max_width = 0, max_height = 0;
    void* owner = nullptr;      // for the holder; never read here
};

// The window's picture; sized with the window.
extern IMAGE screen_image;
// Target of the screen drawing operations; the first screen object of the
// toolkit points it at the screen image.
extern IMAGE* screen_pointer;
// The application's fast-picture setting: scale_to does not smooth.
extern bool fast_picture_scaling;

// One 0xAARRGGBB pixel from its four channels.
constexpr uint32_t pack_argb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

// ---- Blending --------------------------------------------------------------
// (source * alpha + destination * (255 - alpha)) >> 8 per colour channel on
// the 0xFF00FF and 0xFF00 lanes; the destination keeps its alpha byte.
inline uint32_t blend_pixel(uint32_t source, uint32_t destination, uint32_t alpha)
{
    const uint32_t inverse = 255 - alpha;
    const uint32_t red_blue =
        (((source & 0xFF00FFu) * alpha + (destination & 0xFF00FFu) * inverse) >> 8) & 0xFF00FFu;
    const uint32_t green =
        (((source & 0xFF00u) * alpha + (destination & 0xFF00u) * inverse) >> 8) & 0xFF00u;
    return (destination & 0xFF000000u) | red_blue | green;
}

// With an explicit alpha: 0 keeps the destination, at or above the
// threshold copies the whole source word, else blend_pixel.
inline uint32_t blend_pixel_with(uint32_t source, uint32_t destination, uint32_t alpha)
{
    if (alpha == 0)
        return destination;
    if (alpha >= opaque_alpha_threshold)
        return source;
    return blend_pixel(source, destination, alpha);
}

// With the source's own alpha.
inline uint32_t blend_pixel_over(uint32_t source, uint32_t destination)
{
    return blend_pixel_with(source, destination, source >> 24);
}
