#pragma once
// The average climate of one place month by month: a city, a state or
// region, or (city and region empty) a whole nation. The database keeps the
// list; a park copies its climate from the best-matching record.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

// The format version of weather.dat: set from the file's header when it is
// read, to the written value when it is saved.
constexpr int32_t WEATHER_FILE_VERSION = 2;
extern int32_t weather_file_version;

class WEATHER : public DATA_DEVICE_CLIENT {
public:
    WEATHER() = default;
    ~WEATHER() override = default;

    // The record ends with four reserved bytes: written 0, skipped on reading
    // whatever they hold.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int16_t temperature[12] = {};  // degrees Fahrenheit, January first
    int16_t rain[12] = {};         // chance of rain in percent
    int16_t wind = 0;              // miles per hour
    int32_t nation_id = 0;
    uint8_t deleted = 0;  // the slot stays in the list and is reused
    KELM_STRING city;     // empty for a state or nation record
    KELM_STRING region;   // empty for a nation record
    int32_t weather_id = 0;  // 1-based slot in the database's list
};
