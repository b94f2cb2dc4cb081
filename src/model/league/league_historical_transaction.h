/*
 * Declares a plain record that streams itself through a DATA_DEVICE; its fields are public, and it
 * cannot be copied.
 */
#pragma once
// A real transaction of a historical league, loaded for replay.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

class LEAGUE_HISTORICAL_TRANSACTION : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_HISTORICAL_TRANSACTION() = default;
    ~LEAGUE_HISTORICAL_TRANSACTION() override = default;
    LEAGUE_HISTORICAL_TRANSACTION(const LEAGUE_HISTORICAL_TRANSACTION&) = delete;
    LEAGUE_HISTORICAL_TRANSACTION& operator=(const LEAGUE_HISTORICAL_TRANSACTION&) = delete;

    // Stored in member order.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The two stream methods name these members one by one, so a new member is not stored until it
    // is added to both.
    KELM_STRING player_hist_id;
    KELM_STRING from_team;
    KELM_STRING to_team;
    uint8_t type = 0;
    CALENDAR_DATE date;
    uint8_t status = 0;
};
