#pragma once
// The compact statistic lines a player keeps: one per season, league, level,
// team and split, one per game, one per fielding position and season, one
// per plate appearance and one per opposing pitcher. The aggregated lines
// (batting_stats.h, pitching_stats.h, fielding_stats.h) are built by adding
// these up.
//
// Counters are unsigned when 8-bit and signed when 16-bit; a season line of
// a player stays far below those widths in play, and sums that would pass
// them stop at the width's end instead of wrapping.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class SQLDB_TABLE;

// Newest record-class versions; the writers always write these forms.
constexpr int32_t BATTING_STATS_RECORD_VERSION = 4;
constexpr int32_t PITCHING_STATS_RECORD_VERSION = 4;
constexpr int32_t FIELDING_STATS_RECORD_VERSION = 5;

// The versions under which the readers take the compact batting and
// pitching lines, and the compact and aggregated fielding lines. The world
// file's table of record versions sets them when it is read, and to the
// newest values when it is written; 1 before any world file is read or
// written, and for a world file that has no table.
extern int32_t batting_stats_record_version;
extern int32_t pitching_stats_record_version;
extern int32_t fielding_stats_record_version;

// Result codes of a plate appearance.
enum PLATE_APPEARANCE_RESULT : int8_t {
    PA_RESULT_NONE = 0,
    PA_RESULT_STRIKEOUT = 1,
    PA_RESULT_WALK = 2,
    PA_RESULT_OUT = 3,            // counts as an at-bat
    PA_RESULT_OUT_BUNT = 4,       // a sacrifice hit when sac is set, else an at-bat
    PA_RESULT_OUT_FLY = 5,        // a sacrifice fly when sac is set, else an at-bat
    PA_RESULT_SINGLE = 6,
    PA_RESULT_DOUBLE = 7,
    PA_RESULT_TRIPLE = 8,
    PA_RESULT_HOME_RUN = 9,
    PA_RESULT_HIT_BY_PITCH = 10,
    PA_RESULT_INTERFERENCE = 11,
};

// A batting season, split or game line.
class BASIC_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Adds the counters and vorp of the increments, each stopping at the end
    // of its width;
    // identity, position, stint and text stay. Game recording calls it for
    // every play, so it never allocates.
    void add(const BASIC_BATTING_STATS& increments) { add(increments, increments.has_rare_counts()); }
    // The same, told whether the increments move any of the rare counters:
    // a play is added to three lines, and the test is made once.
    void add(const BASIC_BATTING_STATS& increments, bool rare);
    bool has_rare_counts() const;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;   // 0 on season lines
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    uint8_t position = 0;  // position held on entering the batting order (game lines)
    uint8_t stint = 0;     // numbers a player's lines of one year and split
    int16_t ab = 0;
    int16_t h = 0;
    int16_t k = 0;
    int16_t pa = 0;
    int16_t pitches_seen = 0;
    int16_t r = 0;
    int16_t rbi = 0;
    int16_t bb = 0;
    int16_t sb = 0;
    int16_t g = 0;
    int16_t gs = 0;
    uint8_t d = 0;
    uint8_t t = 0;
    uint8_t hr = 0;
    uint8_t cs = 0;
    uint8_t ibb = 0;
    uint8_t gdp = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t hp = 0;
    uint8_t ci = 0;
    double vorp = 0.0;
    KELM_STRING historical_team_id;
};

// A pitching season, split or game line.
class BASIC_PITCHING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Adds the increments' counters and vorp, each stopping at the end of
    // its width, carrying three thirds into an inning once; identity,
    // stint and text stay: they are the line's own from when it was made.
    // Game recording calls it for every play, so it never allocates.
    void add(const BASIC_PITCHING_STATS& increments) { add(increments, increments.has_rare_counts()); }
    // The same, told whether the increments move any of the rare counters
    // (as for batting lines).
    void add(const BASIC_PITCHING_STATS& increments, bool rare);
    bool has_rare_counts() const;

    KELM_STRING historical_team_id;
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    uint8_t stint = 0;
    int16_t ip = 0;
    int16_t ab = 0;
    int16_t tb = 0;
    int16_t ha = 0;
    int16_t k = 0;
    int16_t bf = 0;
    int16_t rs = 0;
    int16_t bb = 0;
    int16_t r = 0;
    int16_t er = 0;
    int16_t gb = 0;
    int16_t fb = 0;
    int16_t pi = 0;
    uint8_t ipf = 0;
    uint8_t g = 0;
    uint8_t gs = 0;
    uint8_t w = 0;
    uint8_t l = 0;
    uint8_t s = 0;
    uint8_t sa = 0;
    uint8_t da = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t ta = 0;
    uint8_t hra = 0;
    uint8_t bk = 0;
    uint8_t ci = 0;
    uint8_t iw = 0;
    uint8_t wp = 0;
    uint8_t hp = 0;
    uint8_t gf = 0;
    uint8_t dp = 0;
    uint8_t qs = 0;
    uint8_t svo = 0;
    uint8_t bs = 0;
    uint8_t ra = 0;
    uint8_t cg = 0;
    uint8_t sho = 0;
    uint8_t sb = 0;
    uint8_t cs = 0;
    uint8_t hld = 0;
    double vorp = 0.0;
};

// A fielding line of one position.
class BASIC_FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;  // 1..9
    int16_t tc = 0;
    int16_t a = 0;
    int16_t po = 0;
    int16_t er = 0;
    int16_t ip = 0;
    int16_t g = 0;
    int16_t gs = 0;
    int16_t e = 0;
    int16_t dp = 0;
    int16_t tp = 0;
    int16_t pb = 0;
    int16_t sba = 0;
    int16_t rto = 0;
    int16_t ipf = 0;
    int16_t plays = 0;
    int16_t plays_base = 0;
    int16_t roe = 0;
    KELM_STRING historical_team_id;
};

// One plate appearance.
class SHORT_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    SHORT_BATTING_STATS() = default;

    // Always 26 bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t game_id = 0;
    int32_t opponent_player_id = 0;  // the pitcher faced
    uint16_t team_id = 0;            // the batter's team
    int8_t sac = 0;
    uint8_t spot = 0;                // lineup spot
    uint8_t balls = 0;               // the count when the plate appearance ended
    uint8_t strikes = 0;
    int8_t result = 0;               // PLATE_APPEARANCE_RESULT
    int8_t base1 = 0;                // non-zero: a runner was on that base
    int8_t base2 = 0;
    int8_t base3 = 0;
    int8_t close = 0;                // close-game situation
    int8_t pinch = 0;                // pinch-hitting
    uint8_t inning = 0;
    int8_t outs = 0;
    uint8_t sb = 0;
    uint8_t cs = 0;
    uint8_t rbi = 0;
    uint8_t r = 0;
    // Not stored: the record was not kept, so the game's list owns it.
    uint8_t owned_by_game = 0;
};

// A batter against one pitcher.
class INDIVIDUAL_BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Always 7 bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Counts at-bats, hits and home runs against the pitcher; each counter
    // stops at 255.
    void add(int32_t at_bats, int32_t hits, int32_t home_runs);

    int32_t opponent_id = 0;  // the pitcher
    uint8_t ab = 0;
    uint8_t h = 0;
    uint8_t hr = 0;
};
