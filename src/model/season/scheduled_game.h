#pragma once
// One game of a league's schedule: who plays whom, at whose park, when, of
// which kind and, once played, its result. The world's list owns the games; a
// game's id is its 1-based slot, and a deleted game keeps its slot until a new
// game reuses it. Side 0 of every two-element field is the visiting team,
// side 1 the home team.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

enum SCHEDULED_GAME_TYPE : int16_t {
    GAME_TYPE_REGULAR_SEASON = 0,
    GAME_TYPE_EXHIBITION = 1,
    GAME_TYPE_SPRING_TRAINING = 2,
    GAME_TYPE_PLAYOFF = 3,
    GAME_TYPE_ALL_STAR = 4,
};

class SQLDB_TABLE;

constexpr int SCHEDULED_GAME_INNINGS = 40;  // line-score bytes per side

// The start time given to games the season adds later (playoffs, tie-breaks).
constexpr uint16_t SCHEDULED_GAME_EXTRA_TIME = 1905;

class GAME;
class GAME_OPTIONS;

class SCHEDULED_GAME : public DATA_DEVICE_CLIENT {
public:
    // The columns of the table type's dump table (game_id first); a type outside
    // 0..1 shows an error box. False then, or without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    SCHEDULED_GAME() = default;
    ~SCHEDULED_GAME() override = default;
    SCHEDULED_GAME(const SCHEDULED_GAME&) = delete;
    SCHEDULED_GAME& operator=(const SCHEDULED_GAME&) = delete;

    // 155 bytes plus the recap text's length, whatever the file's version.
    // After a complete read a game without a home or away team is marked
    // deleted. Both stop with false at the first failed element.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Builds the game to be played with these options (not owned by the
    // game): teams, park, weather, crowd and each player's game values.
    // Draws the temperature, then the attendance. Null when either team is
    // missing from current_database.
    GAME* create_game(GAME_OPTIONS* options);

    // The game's day at 00:00:00; the empty date when day, month or year is
    // 0. A day the month does not have becomes 0.
    CALENDAR_DATE get_date() const;

    // A start time from the weekday of the game's date: 1305 to 1605 on
    // weekend afternoons, now and then 1305 or 1405 on other days, else 1905.
    void set_random_start_time();

    // The start time (HHMM) on the clock of the given zone, in hours east of
    // the common clock, moved from the home city's zone (its nation's when
    // the city is unknown). Not wrapped past midnight: 2305 in a zone five
    // hours behind gives 2805 on the common clock.
    int32_t get_universal_start_time(float zone_offset) const;

    // Fills one row of the dump's games table (type 0). False, with a
    // message box, without a table or for another table type.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type) const;

    // Empties the result; teams, date, time, type, dh, deleted, extra_game,
    // box_score_saved, in_progress and attendance stay.
    void clear_result();

    // The sub-league of the home club in current_database; -1 without one.
    int32_t home_sub_league() const;

    int32_t game_id = 0;    // 1-based slot in the world's game list
    int32_t league_id = 0;
    int32_t home_team = 0;  // 0: none
    int32_t away_team = 0;  // 0: none
    int32_t attendance = 0;
    uint8_t day = 0;        // 0: no date
    uint8_t month = 0;      // 0: no date
    int16_t year = 0;       // 0: no date
    uint16_t time = 0;      // local start at the home park, HHMM
    int16_t game_type = GAME_TYPE_REGULAR_SEASON;
    uint8_t played = 0;
    uint8_t flag_a = 0;     // started from the exhibition dialog
    uint8_t flag_b = 0;     // set and cleared with flag_a
    uint8_t dh = 0;
    uint8_t deleted = 0;    // hidden; the slot may be reused
    uint8_t extra_game = 0; // added after the schedule was made
    uint8_t innings = 0;
    uint8_t line_score[2][SCHEDULED_GAME_INNINGS] = {};
    uint8_t runs[2] = {};
    uint8_t hits[2] = {};
    uint8_t errors[2] = {};
    uint8_t side_count_a[2] = {};
    uint8_t side_count_b[2] = {};
    int32_t winning_pitcher = 0;
    int32_t losing_pitcher = 0;
    int32_t save_pitcher = 0;
    int32_t starter[2] = {};
    uint8_t box_score_saved = 0;
    uint8_t in_progress = 0;  // an unfinished game is saved
    KELM_STRING recap_text;
};

// Game day, then the start time on the common clock (zone 0); earliest
// first with a non-null flag, latest first without. A game without a valid
// date compares equal to any other.
int compare_games_by_start_time(const void* a, const void* b, void* flag);
