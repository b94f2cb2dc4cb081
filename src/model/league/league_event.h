#pragma once
// One dated event of a league's season calendar. The world's list owns the
// events; an event's id is its 1-based slot, and a deleted event keeps its
// slot until a new event reuses it.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

class SQLDB_TABLE;

enum LEAGUE_EVENT_TYPE : int32_t {
    LEAGUE_EVENT_INAUGURAL_DRAFT = 1,
    LEAGUE_EVENT_FIRST_YEAR_DRAFT = 2,
    LEAGUE_EVENT_DRAFT_POOL_PUBLISHED = 3,
    LEAGUE_EVENT_RULE_5_DRAFT = 4,
    LEAGUE_EVENT_TRADING_DEADLINE = 5,
    LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE = 6,
    LEAGUE_EVENT_EXPANSION_DRAFT = 7,
    LEAGUE_EVENT_ARBITRATION_HEARINGS = 8,
    LEAGUE_EVENT_ROSTER_EXPANSION = 9,
    LEAGUE_EVENT_PRESEASON_BEGINS = 10,
    LEAGUE_EVENT_SPRING_TRAINING_BEGINS = 11,
    LEAGUE_EVENT_REGULAR_SEASON_BEGINS = 12,
    LEAGUE_EVENT_REGULAR_SEASON_ENDS = 13,
    LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED = 14,
    LEAGUE_EVENT_PLAYOFFS_BEGIN = 15,
    LEAGUE_EVENT_OFFSEASON_STARTS = 16,
    LEAGUE_EVENT_FREE_AGENCY_FILING = 17,
    LEAGUE_EVENT_WINTER_MEETINGS_START = 18,
    LEAGUE_EVENT_WINTER_MEETINGS_END = 19,
    LEAGUE_EVENT_ALL_STAR_GAME = 20,
    LEAGUE_EVENT_MANAGER_AWARD = 21,
    LEAGUE_EVENT_HITTER_AWARD = 22,
    LEAGUE_EVENT_PITCHER_AWARD = 23,
    LEAGUE_EVENT_ROOKIE_AWARD = 24,
    LEAGUE_EVENT_DEFENSE_AWARD = 25,
    LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE = 26,
    LEAGUE_EVENT_INTL_SIGNING_PERIOD = 27,
    LEAGUE_EVENT_FREE_AGENT_DRAFT = 28,
    LEAGUE_EVENT_BATTER_OF_MONTH = 29,
    LEAGUE_EVENT_PITCHER_OF_MONTH = 30,
    LEAGUE_EVENT_ROOKIE_OF_MONTH = 31,
    LEAGUE_EVENT_PLAYER_OF_WEEK = 32,
};

constexpr int32_t LEAGUE_EVENT_TYPE_COUNT = 32;

class LEAGUE_EVENT : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    LEAGUE_EVENT() = default;
    ~LEAGUE_EVENT() override = default;
    LEAGUE_EVENT(const LEAGUE_EVENT&) = delete;
    LEAGUE_EVENT& operator=(const LEAGUE_EVENT&) = delete;

    // Stored: event_id, league_id, type, start_date, name, event_over,
    // deleted, needs_human_action.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The row of the SQL dump (event_id is not exported); false, with an
    // error box, for a null table. Defined with the league's SQL rows.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table);

    int32_t event_id = 0;   // 1-based slot in the world's event list
    int32_t league_id = 0;
    CALENDAR_DATE start_date;
    int32_t type = 0;       // LEAGUE_EVENT_TYPE
    uint8_t event_over = 0; // the event's action has been carried out
    uint8_t deleted = 0;    // hidden; the slot may be reused
    KELM_STRING name;
    int32_t gender = 0;     // not stored; exported with the event
    uint8_t needs_human_action = 0;
};

// The name the season code gives an event of the type when the league's
// season events are first created; "" for an unknown type and for the types
// whose name is built from league data (22 to 25 and 32, see below).
const char* get_league_event_text(int32_t type);

// The names that types 11, 12 and 16 get instead when the offseason sets up
// the next season, and type 16 in a league whose playoffs are disabled.
extern const char* const LEAGUE_EVENT_TEXT_SPRING_TRAINING_NEXT_SEASON;  // "Spring Training begins"
extern const char* const LEAGUE_EVENT_TEXT_REGULAR_SEASON_NEXT_SEASON;   // "Regular Season begins"
extern const char* const LEAGUE_EVENT_TEXT_OFFSEASON_NO_PLAYOFFS;        // "Offseason starts"

// Types 22 to 25: the league's award name followed by " announced".
KELM_STRING make_award_event_name(const char* award_name);
// Type 32: the fixed text followed by the week number.
KELM_STRING make_player_of_week_event_name(int32_t week);

// The drafts and the expansion protection lists (types 1, 2, 4, 6, 7, 28):
// the user acts on them before the day can pass.
bool league_event_type_needs_human_action(int32_t type);
