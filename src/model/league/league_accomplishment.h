#pragma once
// A career milestone or feat of a player, kept by his league.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"

class LEAGUE_ACCOMPLISHMENT : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_ACCOMPLISHMENT() = default;
    ~LEAGUE_ACCOMPLISHMENT() override = default;
    LEAGUE_ACCOMPLISHMENT(const LEAGUE_ACCOMPLISHMENT&) = delete;
    LEAGUE_ACCOMPLISHMENT& operator=(const LEAGUE_ACCOMPLISHMENT&) = delete;

    // Stored in member order.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t player_id = 0;
    int32_t team_id = 0;  // his team at the time
    CALENDAR_DATE date;
    uint8_t type = 0;     // 1 to 17
    int16_t season_year = 0;
    // The milestone number or main value, then further values of the feat;
    // 0 when not used.
    int16_t value = 0;
    int16_t value_2 = 0;
    int16_t value_3 = 0;
    int16_t value_4 = 0;
    int16_t value_5 = 0;
};
