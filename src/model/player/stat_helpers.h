#pragma once
// Internal to the statistic lines: bounded field transfers, wrapping and
// rounding arithmetic, and the text copy of the add operations.

#include <climits>
#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

namespace stat_helpers {

// A field the data cannot hold in full fails, and sets the device's error
// flag, instead of being half-read: a record cut short never reads as
// complete.
inline bool fits(DATA_DEVICE* device, int32_t n)
{
    if (device->remaining() >= n)
        return true;
    device->error = 1;
    return false;
}

inline bool get8(DATA_DEVICE* device, uint8_t* value) { return fits(device, 1) && read_char(device, value); }
inline bool get8(DATA_DEVICE* device, int8_t* value) { return fits(device, 1) && read_char(device, value); }
inline bool get16(DATA_DEVICE* device, int16_t* value) { return fits(device, 2) && read_short(device, value); }
inline bool get16(DATA_DEVICE* device, uint16_t* value) { return fits(device, 2) && read_ushort(device, value); }
inline bool get32(DATA_DEVICE* device, int32_t* value) { return fits(device, 4) && read_long(device, value); }
inline bool get_double(DATA_DEVICE* device, double* value) { return fits(device, 8) && read_double(device, value); }

inline bool get_text(DATA_DEVICE* device, KELM_STRING* text)
{
    if (fits(device, 4) && text->get_from_data_device(device))
        return true;
    device->error = 1;
    return false;
}

inline bool put8(DATA_DEVICE* device, uint8_t value) { return write_char(device, value); }
inline bool put8(DATA_DEVICE* device, int8_t value) { return write_char(device, value); }
inline bool put16(DATA_DEVICE* device, int16_t value) { return write_short(device, value); }
inline bool put16(DATA_DEVICE* device, uint16_t value) { return write_ushort(device, value); }
inline bool put32(DATA_DEVICE* device, int32_t value) { return write_long(device, value); }
inline bool put_double(DATA_DEVICE* device, double value) { return write_double(device, value); }

inline bool put_text(DATA_DEVICE* device, KELM_STRING* text)
{
    if (text->put_to_data_device(device))
        return true;
    device->error = 1;
    return false;
}

// Sums of counters wrap instead of overflowing.
inline int32_t wrap(int64_t value) { return static_cast<int32_t>(value); }
inline void add_to(int32_t& total, int64_t value) { total = wrap(total + value); }

// The counters of a compact line stop at the ends of their width: a
// counter that wrapped would turn a long career into a small or negative one.
inline void add_saturating(uint8_t& total, int32_t value)
{
    const int32_t sum = int32_t(total) + value;
    total = static_cast<uint8_t>(sum < 0 ? 0 : (sum > UINT8_MAX ? UINT8_MAX : sum));
}
inline void add_saturating(int16_t& total, int32_t value)
{
    const int32_t sum = int32_t(total) + value;
    total = static_cast<int16_t>(sum < INT16_MIN ? INT16_MIN : (sum > INT16_MAX ? INT16_MAX : sum));
}

// The same for two counters of one width, as the adds of whole lines have:
// one add and an overflow test that is never taken in practice, which
// keeps the engine's per-play recording short.
inline void add_counter(int16_t& total, int16_t value)
{
    if (__builtin_add_overflow(total, value, &total))
        total = value < 0 ? INT16_MIN : INT16_MAX;
}
inline void add_counter(uint8_t& total, uint8_t value)
{
    if (__builtin_add_overflow(total, value, &total))
        total = UINT8_MAX;
}

// Truncation toward zero, limited to the 32-bit range.
inline int32_t truncate_to_int(double x)
{
    if (!(x == x))
        return 0;
    if (x >= 2147483647.0)
        return INT32_MAX;
    if (x <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

// The added line's text becomes the total's. Equal texts, and empty ones,
// cost no allocation, so a total that is fed one line after another of the
// same team does not reallocate.
inline void copy_text(KELM_STRING& to, const KELM_STRING& from)
{
    if (from.is_empty()) {
        if (!to.is_empty())
            to.empty();
    } else if (!to.equals_string(from)) {
        to.set(from.c_str());
    }
}

}  // namespace stat_helpers
