#pragma once
// The aggregated batting line: every batting total that is shown, ranked,
// compared or exported (a player's season, career, split or game totals, a
// team's or league's totals, a projection) is built by adding stored lines
// into one of these and deriving the rates from the counters.
//
// A rate whose divisor is 0 keeps the value it had (0 on a cleared line).
// The add operations give the total the identity and text of the last line
// added. None of them allocates except to copy a non-empty text.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class SQLDB_TABLE;

class BASIC_BATTING_STATS;
class SHORT_BATTING_STATS;
struct BATTING_RATES;

// The counters the run estimate reads, summed line by line exactly as
// add_game_stats sums them, for a caller that wants pa, vorp and the three
// rates without a whole total.
struct BATTING_RUN_COUNTS {
    void add(const BASIC_BATTING_STATS& line);
    // avg, obp and slg as a total of the same lines derives them. False
    // when ab or the on-base chances are not above 0: a total's rates then
    // are whatever an earlier add left.
    bool rates(double* avg, double* obp, double* slg) const;

    int32_t pa = 0;
    int32_t ab = 0;
    int32_t h = 0;
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t sf = 0;
    double vorp = 0.0;
};

class BATTING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Not stored: tb, s, ebh, ops_plus, war and the text. A loaded line gets
    // ebh, and pa when it is 0, back at load; tb and s only from the next
    // operation that derives them.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Zeroes every counter and double and frees the text buffer.
    void clear();
    // Makes this line a copy of another: every member and the text.
    void assign(const BATTING_STATS& from);
    // Each returns the total (this line).
    BATTING_STATS& add_game_stats(const BASIC_BATTING_STATS& line);
    // add_game_stats without its last step: the counters (tb, s and ebh
    // too) and the identity, the rates left as they were. A total that
    // takes many lines in a row derives them once after the last
    // (derive_added_rates) and then reads as if every add had.
    BATTING_STATS& add_game_counts(const BASIC_BATTING_STATS& line);
    // The rates add_game_stats derives, from the counters as they stand.
    void derive_added_rates();
    BATTING_STATS& add_stats(const BATTING_STATS& line);
    BATTING_STATS& add_plate_appearance(const SHORT_BATTING_STATS& record);
    // Adds a projected rate record as rounded counts.
    BATTING_STATS& add_rates(const BATTING_RATES& rates);
    // Recomputes tb and the rates in place; s and ebh are taken as they are.
    BATTING_STATS& calc_rates();
    // OPS+ against the league's totals of the line's year; 100 when no
    // league or league values are at hand.
    void calc_ops_plus();
    // Runs above average of the line from its rates, pa, sb and cs
    // (performance_values.cpp); 0 when avg is 1 or more.
    double estimate_runs_value() const;
    // Raises highs to every value of this line that beats it. A rate high
    // needs more than round(3.1 x games per team) plate appearances. A line
    // whose league is unknown takes the world's first league.
    void merge_season_highs(BATTING_STATS& highs);
    // Writes the counters scaled to 162 games into result, and its rates;
    // result's identity and text are not written. Nothing when g < 1.
    void scale_to_162_games(BATTING_STATS& result) const;

    int16_t year = 0;
    int32_t team_id = 0;    // 0 = none
    int32_t game_id = 0;    // game lines only
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int32_t pa = 0;
    int32_t ab = 0;
    int32_t h = 0;
    int32_t k = 0;
    int32_t tb = 0;         // derived: h + d + 2t + 3hr
    int32_t s = 0;          // derived: h - d - t - hr
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t rbi = 0;
    int32_t r = 0;
    int32_t bb = 0;         // intentional walks included
    int32_t ibb = 0;
    int32_t hp = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ci = 0;
    int32_t gdp = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t ebh = 0;        // derived: d + t + hr
    int32_t pitches_seen = 0;
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double rc = 0.0;        // runs created
    double rc27 = 0.0;      // runs created per 27 outs
    double iso = 0.0;       // slg - avg
    double woba = 0.0;
    double ops = 0.0;
    double sbp = 0.0;       // stolen-base percentage, 0..100
    double ws = 0.0;        // stored, compared and exported; never derived here
    double vorp = 0.0;
    double ops_plus = 0.0;  // 100 = league average
    double war = 0.0;
    KELM_STRING historical_team_id;  // empty for simulated lines
};
