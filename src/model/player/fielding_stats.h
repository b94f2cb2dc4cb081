#pragma once
// The aggregated fielding line of one position: a player's totals at a
// position for a season, career or period, and a league's totals per
// position and sub-league. Besides the counts it carries a zone rating and
// an efficiency measured against the whole league at that position in that
// year.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class SQLDB_TABLE;

class BASIC_FIELDING_STATS;

class FIELDING_STATS : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    // Gated by fielding_stats_record_version; the text is not stored.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Sets eff and zr from plays, plays_base, roe (and for catchers pb, sba,
    // rto) against the league's totals of the line's year and position.
    // Without league data the league ratio is 1. Nothing changes when no
    // game is loaded.
    void calc_league_relative_values();
    // Add a stored line, or another aggregated line, into this total: the
    // added line's zr is added, eff becomes the plays_base-weighted mean,
    // the counters are summed with one carry of thirds into an inning, the
    // four plain rates are recomputed, and identity and text are taken from
    // the added line.
    void add_with_zone_rating(const BASIC_FIELDING_STATS& line);
    // Every identity field, counter and rate 0; the text freed.
    void clear();
    void add(const FIELDING_STATS& line);

    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;   // 1 pitcher .. 9 right field
    int32_t g = 0;
    int32_t gs = 0;
    int32_t tc = 0;         // total chances
    int32_t a = 0;
    int32_t po = 0;
    int32_t e = 0;
    int32_t dp = 0;
    int32_t tp = 0;
    int32_t pb = 0;         // passed balls (catchers)
    int32_t sba = 0;        // stolen-base attempts against (catchers)
    int32_t rto = 0;        // runners thrown out (catchers)
    int32_t er = 0;         // earned runs while he played the position
    int32_t ip = 0;
    int32_t ipf = 0;        // thirds beyond ip, 0..2 after an add
    int32_t plays = 0;      // outs made on balls in play
    int32_t plays_base = 0; // balls in play hit into his zone
    int32_t roe = 0;        // batters reached on his errors
    double pct = 0.0;       // (tc - e) / tc
    double range = 0.0;     // (po + a) x 9 / (ip + ipf / 3)
    double rtop = 0.0;      // rto / sba
    double cera = 0.0;      // er x 9 / (ip + 0.333 x ipf)
    double zr = 0.0;        // runs above the league at the position
    double eff = 0.0;       // 1.0 = league average
    KELM_STRING historical_team_id;
};
