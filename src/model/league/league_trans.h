#pragma once
// One line of a league's transaction log.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

// First league versions that store the second team and text, and the flag.
constexpr int32_t LEAGUE_TRANS_TEXT_VERSION = 49;
constexpr int32_t LEAGUE_TRANS_FLAG_VERSION = 50;

class LEAGUE_TRANS : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_TRANS() = default;
    ~LEAGUE_TRANS() override = default;
    LEAGUE_TRANS(const LEAGUE_TRANS&) = delete;
    LEAGUE_TRANS& operator=(const LEAGUE_TRANS&) = delete;

    // Stored: player_id, team_id, type, date; from league version 49 on
    // other_team_id and text; from 50 on extra_flag (loaded_league_version).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    CALENDAR_DATE date;
    uint8_t type = 0;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t other_team_id = 0;  // the second team of a trade
    KELM_STRING text;
    uint8_t extra_flag = 0;     // kept and stored; the log's writer leaves it 0
};
