#pragma once
// One entry of a league's current or potential value list.

#include <cstdint>

#include "platform/data_device.h"

class LEAGUE_VALUE : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_VALUE() = default;
    ~LEAGUE_VALUE() override = default;

    // Stored: position_class byte, value int32.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    uint8_t position_class = 0;
    int32_t value = 0;
};
