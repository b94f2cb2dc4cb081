#pragma once
// One line of the ethnicity table: the ethnic mix of the persons of one
// language, in per-mille weights of the ethnic groups 1 to 5. Random person
// creation draws from it; the world keeps the table.

#include <cstdint>

#include "platform/data_device.h"

constexpr int PERSON_ETHNICITY_GROUPS = 5;

class PERSON_ETHNICITY : public DATA_DEVICE_CLIENT {
public:
    PERSON_ETHNICITY() = default;
    ~PERSON_ETHNICITY() override = default;

    // language_id, then the five weights.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t language_id = 0;
    int16_t weights[PERSON_ETHNICITY_GROUPS] = {};
};
