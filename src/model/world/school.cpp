/*
 * Stores a school as one flat record and measures its distance from a city. The record carries no
 * field names, so the reader and the writer must keep the same fields in the same order and
 * widths. The distance method needs only the coordinates and changes nothing.
 */
#include "model/world/school.h"

#include <cmath>

#include "model/world/geography.h"

bool SCHOOL::get_from_data_device(DATA_DEVICE* device)
{
    // The chain stops at the first read that fails, so after false the earlier fields are already
    // overwritten and the later ones are untouched.
    return read_long(device, &school_id) && school_name.get_from_data_device(device) &&
           city_name.get_from_data_device(device) && region_name.get_from_data_device(device) &&
           nickname.get_from_data_device(device) && read_char(device, &college) &&
           read_double(device, &latitude) && read_double(device, &longitude) &&
           read_char(device, &competition_level) && read_char(device, &frequency) &&
           read_long(device, &nation_ID) && read_long(device, &reserved) &&
           association.get_from_data_device(device) && conference.get_from_data_device(device);
}

bool SCHOOL::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, school_id) && school_name.put_to_data_device(device) &&
           city_name.put_to_data_device(device) && region_name.put_to_data_device(device) &&
           nickname.put_to_data_device(device) && write_char(device, college) &&
           write_double(device, latitude) && write_double(device, longitude) &&
           write_char(device, competition_level) && write_char(device, frequency) &&
           write_long(device, nation_ID) && write_long(device, reserved) &&
           association.put_to_data_device(device) && conference.put_to_data_device(device);
}

int32_t SCHOOL::get_distance(const CITY* city) const
{
    if ((latitude == 0.0 && longitude == 0.0) || !city || (city->latitude == 0.0 && city->longitude == 0.0))
        return SCHOOL_UNKNOWN_DISTANCE;
    // Single precision and the rounded pi are how distances have always been
    // measured; the results are whole miles.
    const float to_radians = 3.142f / 180.0f;
    float school_lat = float(latitude) * to_radians;
    float school_long = float(longitude) * to_radians;
    float city_lat = float(city->latitude) * to_radians;
    float city_long = float(city->longitude) * to_radians;
    float sin_lat = std::sin((city_lat - school_lat) / 2.0f);
    float sin_long = std::sin((city_long - school_long) / 2.0f);
    // Haversine formula. One degree due north gives sin_long 0 and c about 0.01746, times 3956 is
    // 69.05, cut to 69.
    float a = sin_lat * sin_lat + std::cos(school_lat) * std::cos(city_lat) * sin_long * sin_long;
    // Rounding can lift the root just above 1 for opposite points, where asin would give NaN.
    float c = 2.0f * std::asin(std::fmin(1.0f, std::sqrt(a)));
    return int32_t(c * 3956.0f);
}
