/*
 * Reads and writes a pitch as a record of eight fields. Both directions must keep the same order
 * and widths, or stored pitches no longer read back.
 */
#include "model/play/play_codes.h"

namespace {

constexpr int32_t PITCH_TYPES = 12;

// Both ends count as inside.
bool in_range(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

}  // namespace

bool PITCH::get_from_data_device(DATA_DEVICE* device)
{
    PITCH read;
    bool ok = read_long(device, &read.pitch_type) && read_long(device, &read.zone_x) && read_long(device, &read.zone_y)
              && read_long(device, &read.screen_x) && read_long(device, &read.screen_y)
              && read_char(device, &read.speed) && read_char(device, &read.strike_flag)
              && read_long(device, &read.pitch_class);
    // The type, zone and class pick table entries and texts later: a value
    // outside them is a damaged record, not a pitch.
    ok = ok && in_range(read.pitch_type, 1, PITCH_TYPES) && in_range(read.zone_x, 0, 6) && in_range(read.zone_y, 0, 7)
         && read.strike_flag <= 1 && in_range(read.pitch_class, PITCH_NONE, PITCH_IN_PLAY);
    // A short read and a bad value end alike: the device is marked and this pitch keeps its old
    // values.
    if (!ok) {
        device->error = 1;
        return false;
    }
    *this = read;
    return true;
}

bool PITCH::put_to_data_device(DATA_DEVICE* device)
{
    // Stops at the first failed write, so a false result can leave part of a record behind.
    return write_long(device, pitch_type) && write_long(device, zone_x) && write_long(device, zone_y)
           && write_long(device, screen_x) && write_long(device, screen_y) && write_char(device, speed)
           && write_char(device, strike_flag) && write_long(device, pitch_class);
}
