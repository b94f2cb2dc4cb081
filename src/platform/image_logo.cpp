// The platform credit picture compiled into the program. It is kept in the
// stored form of built-in pictures: one byte 1, width and height as 16-bit
// big-endian values, then width * height little-endian 0xAARRGGBB words in
// row order. The picture itself (a ball on a rounded badge) is drawn here at
// compile time, so the program carries no binary blob in its sources.

#include <array>
#include <cstddef>

#include "platform/image.h"

namespace {

constexpr int LOGO_WIDTH = 226;
constexpr int LOGO_HEIGHT = 100;
constexpr size_t LOGO_BYTES = 5 + size_t(LOGO_WIDTH) * LOGO_HEIGHT * 4;

constexpr int square(int value)
{
    return value * value;
}

constexpr uint32_t logo_pixel(int x, int y)
{
    // Badge: a rounded rectangle with a vertical gradient from deep to
    // lighter navy and a light rim.
    constexpr int radius = 18;
    const int cx = x < radius ? radius : x > LOGO_WIDTH - 1 - radius ? LOGO_WIDTH - 1 - radius : x;
    const int cy = y < radius ? radius : y > LOGO_HEIGHT - 1 - radius ? LOGO_HEIGHT - 1 - radius : y;
    const int corner = square(x - cx) + square(y - cy);
    if (corner > square(radius))
        return 0;
    if (corner > square(radius - 3) || (cx == x && (x < 3 || x > LOGO_WIDTH - 4)) ||
        (cy == y && (y < 3 || y > LOGO_HEIGHT - 4)))
        return 0xFFC8D2E6u;

    // Ball: a white disc with two red seams (arcs of circles centred
    // outside the ball).
    constexpr int ball_x = 50, ball_y = 50, ball_radius = 34;
    const int ball = square(x - ball_x) + square(y - ball_y);
    if (ball <= square(ball_radius)) {
        const int left_seam = square(x - (ball_x - 52)) + square(y - ball_y);
        const int right_seam = square(x - (ball_x + 52)) + square(y - ball_y);
        if ((left_seam >= square(40) && left_seam <= square(43)) ||
            (right_seam >= square(40) && right_seam <= square(43)))
            return 0xFFC0202Au;
        const uint32_t shade = uint32_t(255 - ball / 60);
        return 0xFF000000u | (shade << 16) | (shade << 8) | shade;
    }

    // Three bars to the right of the ball.
    if (x >= 104 && x <= 206) {
        for (int bar = 0; bar < 3; ++bar) {
            const int top = 28 + bar * 18;
            if (y >= top && y < top + 8 && x <= 206 - bar * 24)
                return bar == 1 ? 0xFFC0202Au : 0xFFF0F0F0u;
        }
    }
    const uint32_t blue = uint32_t(70 + y);
    const uint32_t green = uint32_t(25 + y / 3);
    return 0xFF000000u | (10u << 16) | (green << 8) | blue;
}

constexpr std::array<uint8_t, LOGO_BYTES> make_logo()
{
    std::array<uint8_t, LOGO_BYTES> bytes{};
    bytes[0] = 1;
    bytes[1] = uint8_t(LOGO_WIDTH >> 8);
    bytes[2] = uint8_t(LOGO_WIDTH & 0xFF);
    bytes[3] = uint8_t(LOGO_HEIGHT >> 8);
    bytes[4] = uint8_t(LOGO_HEIGHT & 0xFF);
    size_t at = 5;
    for (int y = 0; y < LOGO_HEIGHT; ++y) {
        for (int x = 0; x < LOGO_WIDTH; ++x) {
            const uint32_t pixel = logo_pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                bytes[at++] = uint8_t(pixel >> shift);
        }
    }
    return bytes;
}

constexpr std::array<uint8_t, LOGO_BYTES> builtin_logo = make_logo();

}  // namespace

void IMAGE::load_builtin_logo()
{
    const uint8_t* data = builtin_logo.data();
    const int32_t logo_width = (data[1] << 8) | data[2];
    const int32_t logo_height = (data[3] << 8) | data[4];
    set_size(logo_width, logo_height);
    if (!pixels || width != logo_width || height != logo_height)
        return;
    const uint8_t* source = data + 5;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = pixels + size_t(y) * size_t(stride);
        for (int32_t x = 0; x < width; ++x, source += 4)
            row[x] = uint32_t(source[0]) | uint32_t(source[1]) << 8 | uint32_t(source[2]) << 16 |
                     uint32_t(source[3]) << 24;
    }
    mark_all_dirty();
}
