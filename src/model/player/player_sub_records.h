#pragma once
// The small records a player keeps in lists and stores inside his own record:
// awards, dated morale and history events, streaks, and fielding ratings
// imported with historical data. None has a version of its own: the player
// record's version decides whether a list is in the file at all.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"

class SQLDB_TABLE;

// Reads a 7-byte date record. An all-zero record stays all zero (the
// calendar's own reader turns its day into 1), so that an unset date, such as
// the end of an open streak, is stored as zeros again after a load.
bool read_stored_date(DATA_DEVICE* device, CALENDAR_DATE* date);

class PLAYER_AWARD : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Stored: league_id, team_id, season, sub_league_id, award_id, year,
    // day, month, position (season comes before sub_league_id on disk).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t league_id = 0;
    int32_t team_id = 0;        // the player's team then
    uint8_t sub_league_id = 0;
    uint8_t award_id = 0;       // 0 player of the week ... 9 all-star selection
    int16_t year = 0;           // year of the date it was given
    int16_t season = 0;         // the league's season year
    uint8_t position = 0;       // for position awards
    uint8_t day = 0;
    uint8_t month = 0;
};

class PLAYER_EVENT : public DATA_DEVICE_CLIENT {
public:
    // Stored: date (7 bytes), points, kind.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    CALENDAR_DATE date;
    int16_t points = 0;  // morale points
    uint8_t kind = 0;
};

class PLAYER_STREAK : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Stored: league_id, streak_id, value, has_ended, started, ended.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t league_id = 0;
    uint8_t streak_id = 0;  // 0 hitting streak
    uint8_t value = 0;      // length
    uint8_t has_ended = 0;
    CALENDAR_DATE started;
    CALENDAR_DATE ended;    // all zero while the streak is open
};

constexpr int REAL_FIELDING_VALUES = 6;

// The values of an imported fielding record, in their stored order; each
// factor is relative to the league (1.0 average).
enum REAL_FIELDING_VALUE {
    REAL_RANGE_ONE_SEASON = 0,
    REAL_RANGE_THREE_SEASONS = 1,
    REAL_OUTFIELD_ARM = 2,
    REAL_CATCHER_ARM = 3,
    REAL_CATCHER_ABILITY = 4,
    REAL_FIELDING_PCT = 5,  // (chances - errors) / chances
};

class REAL_FIELDING_RATINGS : public DATA_DEVICE_CLIENT {
public:
    // Stored: year, line_code, imported_count, the six values.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int16_t year = 0;
    uint8_t line_code = 0;       // fielding position 1..9 of the imported line
    int16_t imported_count = 0;  // games of that line, the weight of the values
    double imported_values[REAL_FIELDING_VALUES] = {};
};

// Fixed stored sizes; a list count is checked against them before reading.
constexpr int32_t PLAYER_AWARD_STORED_SIZE = 17;
constexpr int32_t PLAYER_EVENT_STORED_SIZE = 10;
constexpr int32_t PLAYER_STREAK_STORED_SIZE = 21;
constexpr int32_t REAL_FIELDING_RATINGS_STORED_SIZE = 5 + 8 * REAL_FIELDING_VALUES;
