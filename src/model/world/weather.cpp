/*
 * Reads and writes one climate record as a fixed sequence of fields. The two methods mirror each
 * other, so a change of order or width in one must be made in the other, or every later field is
 * misread. Both stop at the first failure and return false.
 */
#include "model/world/weather.h"

int32_t weather_file_version = WEATHER_FILE_VERSION;

namespace {

constexpr int32_t WEATHER_RESERVED_BYTES = 4;

// A text that cannot be read whole also marks the device, like every other
// failed field.
bool read_text(DATA_DEVICE* device, KELM_STRING* text)
{
    if (text->get_from_data_device(device))
        return true;
    device->error = 1;
    return false;
}

}  // namespace

// Fields are filled as they arrive, so a failed read leaves the record partly overwritten.
bool WEATHER::get_from_data_device(DATA_DEVICE* device)
{
    if (!read_long(device, &weather_id) || !read_char(device, &deleted))
        return false;
    // Temperature and rain alternate month by month; they are not stored as two whole arrays.
    for (int month = 0; month < 12; month++) {
        if (!read_short(device, &temperature[month]) || !read_short(device, &rain[month]))
            return false;
    }
    if (!read_short(device, &wind) || !read_long(device, &nation_id) || !read_text(device, &city) ||
        !read_text(device, &region))
        return false;
    // Read only to move the device past them, so that whatever follows starts at the right place.
    uint8_t reserved[WEATHER_RESERVED_BYTES];
    if (device->read(reserved, WEATHER_RESERVED_BYTES) != WEATHER_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    return true;
}

bool WEATHER::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, weather_id) || !write_char(device, deleted))
        return false;
    for (int month = 0; month < 12; month++) {
        if (!write_short(device, temperature[month]) || !write_short(device, rain[month]))
            return false;
    }
    if (!write_short(device, wind) || !write_long(device, nation_id) || !city.put_to_data_device(device) ||
        !region.put_to_data_device(device))
        return false;
    const uint8_t reserved[WEATHER_RESERVED_BYTES] = {};
    if (device->write(reserved, WEATHER_RESERVED_BYTES) != WEATHER_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    return true;
}
