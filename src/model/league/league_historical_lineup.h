#pragma once
// The real line-ups of one game of a historical league, loaded for replay.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

constexpr int32_t HISTORICAL_LINEUP_SPOTS = 9;

class LEAGUE_HISTORICAL_LINEUP : public DATA_DEVICE_CLIENT {
public:
    LEAGUE_HISTORICAL_LINEUP() = default;
    ~LEAGUE_HISTORICAL_LINEUP() override = default;
    LEAGUE_HISTORICAL_LINEUP(const LEAGUE_HISTORICAL_LINEUP&) = delete;
    LEAGUE_HISTORICAL_LINEUP& operator=(const LEAGUE_HISTORICAL_LINEUP&) = delete;

    // Stored: date, lineup_flag, game_number, first_starter, first_club,
    // second_starter, second_club, then per spot the first order's position
    // and player and the second order's position and player.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    CALENDAR_DATE date;
    uint8_t game_number = 0;  // 0: a single game; else its number in a doubleheader
    KELM_STRING first_club;   // historical ids or names
    KELM_STRING second_club;
    KELM_STRING first_starter;  // starting pitchers' historical ids
    KELM_STRING second_starter;
    KELM_STRING first_order_players[HISTORICAL_LINEUP_SPOTS];
    uint8_t first_order_positions[HISTORICAL_LINEUP_SPOTS] = {};
    KELM_STRING second_order_players[HISTORICAL_LINEUP_SPOTS];
    uint8_t second_order_positions[HISTORICAL_LINEUP_SPOTS] = {};
    uint8_t lineup_flag = 0;  // kept and stored; the loader leaves it 0
};
