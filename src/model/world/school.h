#pragma once
// One college or high school with its place and standing. The world keeps
// the list; players created as school prospects get a school near home.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class CITY;

// Miles reported when the school or the city has no coordinates.
constexpr int32_t SCHOOL_UNKNOWN_DISTANCE = 1099;

class SCHOOL : public DATA_DEVICE_CLIENT {
public:
    SCHOOL() = default;
    ~SCHOOL() override = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Great-circle miles to the city; a missing city has no coordinates.
    int32_t get_distance(const CITY* city) const;

    KELM_STRING school_name;
    KELM_STRING city_name;
    KELM_STRING region_name;
    KELM_STRING nickname;
    double latitude = 0.0;   // 0 with longitude 0: no coordinates
    double longitude = 0.0;
    uint8_t competition_level = 0;  // 1..5
    uint8_t frequency = 0;          // weight of the school in random picks
    int32_t nation_ID = 0;
    int32_t reserved = 0;
    KELM_STRING association;
    KELM_STRING conference;
    uint8_t college = 0;    // 1 college, 0 high school
    uint32_t distance = 0;  // working value, never stored
    int32_t school_id = 0;  // 1-based position in the world's list
};
