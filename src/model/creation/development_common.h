#pragma once
// Small helpers the weekly development routines share: the world's settings
// (defaults without a world), rounding and the world speeds as thresholds.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/database/database.h"
#include "model/world/world.h"

namespace development_detail {

inline const WORLD_SETTINGS& settings()
{
    static const WORLD_SETTINGS defaults;
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->settings : defaults;
}

// Half away from zero; not a number gives 0 and huge values are held within
// the 32-bit range.
inline int32_t round_to_int(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<int32_t>(std::round(std::clamp(value, -2e9, 2e9)));
}

// A world speed as a threshold out of its scale; an absurd speed (negative,
// not a number, huge) is kept within 0..1000 times the base.
inline int32_t speed_threshold(double speed, double base)
{
    if (!(speed > 0.0))
        return 0;
    return round_to_int(std::min(speed, 1000.0) * base);
}

inline int32_t clamp_to_int(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

inline uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace development_detail
