#pragma once
// The one 16-bit clamp: the toolkit's coordinates and many stored counts are
// 16 bits wide, and a sum that overflows them must stop at the edge rather
// than wrap around to the other side.

#include <algorithm>
#include <cstdint>

constexpr int16_t clamp16(int64_t value)
{
    return int16_t(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}
