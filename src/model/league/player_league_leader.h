#pragma once
// A player's placing in one league-leader list; the player keeps them.

#include <cstdint>

#include "platform/data_device.h"

class SQLDB_TABLE;

constexpr uint8_t LEADER_WHOLE_LEAGUE = 255;  // sub_league_id of a league-wide list

class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    PLAYER_LEAGUE_LEADER() = default;
    ~PLAYER_LEAGUE_LEADER() override = default;

    // Stored: league_id, sub_league_id, category, year, place, amount.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t league_id = 0;
    uint8_t sub_league_id = 0;  // LEADER_WHOLE_LEAGUE for the whole league
    int16_t year = 0;
    uint8_t category = 0;       // index of the statistic
    uint8_t place = 0;          // from 1
    double amount = 0.0;
    // Not stored: the owner, for lists that gather entries of many players.
    int32_t player_id = 0;
};
