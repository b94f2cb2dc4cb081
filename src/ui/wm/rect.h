#pragma once
// WM_RECT: the toolkit's one rectangle for new interfaces: the left and top
// edges in the parent's pixels, then the width and the height.
//
//   const WM_RECT area{.x = 10, .y = 130, .w = 300, .h = 40};
//   WM_RECT below = area.below(10, 52);  // 10 pixels under it, 52 tall
//
// The widgets' older constructors take inclusive corners or a 16-bit width;
// left(), top(), right() and bottom() give those, clamped to 16 bits, so a
// large or negative sum never wraps around.

#include <algorithm>
#include <cstdint>

#include "platform/clamp16.h"

struct WM_RECT {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    // The rectangle of the inclusive corners of the older interfaces.
    static constexpr WM_RECT from_corners(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        return WM_RECT{left, top, right - left + 1, bottom - top + 1};
    }

    int16_t left() const { return clamp16(x); }
    int16_t top() const { return clamp16(y); }
    // The last pixel column and row inside (x - 1 and y - 1 when empty).
    int16_t right() const { return clamp16(x + w - 1); }
    int16_t bottom() const { return clamp16(y + h - 1); }
    int16_t width() const { return clamp16(w); }
    int16_t height() const { return clamp16(h); }

    // As wide, starting gap pixels under this one, h tall.
    constexpr WM_RECT below(int32_t gap, int32_t height) const { return WM_RECT{x, y + h + gap, w, height}; }
    // Smaller by the margin on each side (never below 0 wide or tall).
    constexpr WM_RECT inset(int32_t margin) const
    {
        return WM_RECT{x + margin, y + margin, std::max(w - 2 * margin, 0), std::max(h - 2 * margin, 0)};
    }

    // The left columns of a layout that splits the width into `parts` equal
    // columns and gives `share` of them to the left (the column width is
    // rounded down first, as the layouts of the game's views count it), and
    // what lies right of them.
    constexpr WM_RECT left_share(int32_t share, int32_t parts) const
    {
        return WM_RECT{x, y, parts > 0 ? std::clamp(w / parts * share, 0, w) : 0, h};
    }
    // The same split of the height, the share from the top.
    constexpr WM_RECT top_share(int32_t share, int32_t parts) const
    {
        return WM_RECT{x, y, w, parts > 0 ? std::clamp(h / parts * share, 0, h) : 0};
    }
    constexpr WM_RECT right_of(const WM_RECT& left) const
    {
        return WM_RECT{left.x + left.w, y, std::max(x + w - left.x - left.w, 0), h};
    }

    constexpr bool operator==(const WM_RECT&) const = default;
};
