/*
 * Turns one batting, pitching or fielding line into one row of grid text cells. Each builder
 * checks its pointers, makes a ROW_WRITER on the caller's row and column counters and sends it the
 * values in column order; when the writer goes out of scope, the counters move to the start of the
 * next row. Batting and pitching rows begin through write_head(), while the fielding row writes
 * its own year, position and team. Number formats are settled in the writer's methods, so a format
 * changed there changes in all rows that use it.
 */
#include "ui/panels/stat_split_rows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Level 1 is shown without a suffix; the batting and pitching rows give one to any other level, 0
// included.
constexpr uint8_t MAJOR_LEAGUE_LEVEL = 1;

// The fielding row's position codes, 1 to 13.
constexpr const char* POSITION_CODES[14] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                            "LF", "CF", "RF", "DH", "SP", "MR", "CL"};

// The value at that many places, halves away from zero (the C library
// rounds an exact half to even: .3125 would read .312); with three places
// the leading "0" goes as in every average (".313", "-0.312" keeps it).
std::string fixed_text(int32_t places, double x)
{
    // Example with three places: .3125 times 1000 is exactly 312.5, std::round makes it 313, and
    // 313 / 1000 prints as ".313".
    const double scale = std::pow(10.0, places);
    const double scaled = x * scale;
    // From 2 to the 52nd on a double has no fraction left to round. The comparison is also false
    // for NaN and infinity, so these pass through unchanged.
    const double rounded = std::fabs(scaled) < 0x1p52 ? std::round(scaled) / scale : x;
    return decimal_to_text(places, rounded);
}

// Writes one row from the caller's counters on; a refused cell (beyond the
// grid's columns) is deleted by the grid and the column still moves on.
class ROW_WRITER {
public:
    // Keeps pointers to the counters, not copies, so both must be non-null and outlive the writer;
    // its destructor writes to them.
    ROW_WRITER(WM_GRID* grid, uint16_t* row, uint16_t* column) : grid(grid), row(row), column(column)
    {
        text_style = skin_style(STYLE_GRID_ENTRY_SMALL);
        value_style = skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT);
    }
    ~ROW_WRITER()
    {
        *column = 0;
        *row = uint16_t(*row + 1);
    }
    void text(const char* shown) { put(text_style, shown); }
    void value(const char* shown) { put(value_style, shown); }
    void value(const std::string& shown) { put(value_style, shown.c_str()); }
    void count(int32_t n) { value(int_to_text(n)); }
    void count_or_blank(int32_t n) { value(n == 0 ? " " : int_to_text(n)); }
    void decimal(int32_t places, double x) { value(fixed_text(places, x)); }
    // Only an exact 0 becomes a dash; 0.3 rounds to "0". Halves go away from zero: 104.5 reads
    // "105" and -2.5 reads "-3".
    void rounded(double x) { value(x == 0.0 ? "-" : int_to_text(round_to_int(x))); }
    void cut(double x)
    {
        // Toward zero, held in the 32-bit range (a damaged line may hold
        // anything).
        const double whole = std::isnan(x) ? 0.0 : std::trunc(x);
        // The range is tested before the cast, since converting a double outside int32_t is
        // undefined in C++. 95.9 reads "95".
        value(int_to_text(whole >= 2147483647.0    ? INT32_MAX
                          : whole <= -2147483648.0 ? INT32_MIN
                                                   : int32_t(whole)));
    }
    void innings(int32_t ip, int32_t ipf) { value(std::string(int_to_text(ip)) + "." + int_to_text(ipf)); }
    // Moves on without making a cell, so the places passed over stay empty in the grid.
    void skip(int32_t columns) { *column = uint16_t(*column + columns); }

private:
    void put(const WM_STYLE_SET* style, const char* shown)
    {
        // Without a grid nothing is written, but the column still advances and the row still ends,
        // so the caller's counters come out the same with or without one.
        if (grid)
            grid->add_text_cell(*column, *row, style, shown ? shown : "");
        *column = uint16_t(*column + 1);
    }
    WM_GRID* grid;
    uint16_t* row;
    uint16_t* column;
    const WM_STYLE_SET* text_style;
    const WM_STYLE_SET* value_style;
};

// The split's name after the year; other_split is what a split that is not
// the season or a hand gives.
std::string split_label(int16_t year, uint8_t split, const char* other_split)
{
    // The year and its blank come before any name, even an empty one: split 21 of 2013 reads "2013
    // " in the basic batting row and "2013 -" in the others.
    const char* name = split == SPLIT_REGULAR_SEASON ? "Season"
                       : split == SPLIT_VS_LEFT      ? "vs. Left"
                       : split == SPLIT_VS_RIGHT     ? "vs. Right"
                                                     : other_split;
    return year > 0 ? std::string(int_to_text(year)) + " " + name : std::string(name);
}

// Uses "-" as the mark for "no name found", which the line's own text then replaces. Team 0 at
// level 3 with own text "NYA" gives "-" and then "NYA"; team 0 at level 0 stays empty and never
// reaches the own text.
std::string team_label(int32_t team_id, int16_t year, uint8_t level, const KELM_STRING& own_text)
{
    std::string shown;
    if (team_id != 0) {
        shown = DATABASE::get_team_abbreviation_in_year(team_id, year);
        if (level != MAJOR_LEAGUE_LEVEL)
            shown += std::string(" (") + league_level_text(level, false) + ")";
    } else if (level != 0) {
        shown = "-";
    }
    if (shown == "-")
        shown = own_text.c_str();
    return shown;
}

// A template because batting and pitching lines are separate types with the same field names. A
// set team flag adds a cell and so shifts all later columns by one. The strings made here live
// only until the call to text() ends.
template <class LINE>
void write_head(ROW_WRITER& out, const char* label, const LINE& line, uint8_t team_flag, const char* other_split)
{
    out.text(label ? label : split_label(line.year, line.split_id, other_split).c_str());
    if (team_flag)
        out.text(team_label(line.team_id, line.year, line.level_id, line.historical_team_id).c_str());
}

}  // namespace

void add_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                           const BATTING_STATS* line, uint8_t team_flag, uint8_t war_flag)
{
    if (!line || !row || !column)
        return;
    // Must stay below the null check: the destructor dereferences both counters, and the early
    // return leaves them untouched, so a missing line uses up no row.
    ROW_WRITER out(grid, row, column);
    const BATTING_STATS& b = *line;
    write_head(out, label, b, team_flag, "");
    out.count_or_blank(b.g);
    // The order in the braces is the order of the columns, and the members must share one type or
    // the list does not compile.
    for (int32_t n : {b.ab, b.r, b.h, b.d, b.t, b.hr, b.rbi, b.bb, b.k, b.sb, b.cs})
        out.count(n);
    for (double rate : {b.avg, b.obp, b.slg, b.ops})
        out.decimal(3, rate);
    out.rounded(b.ops_plus);
    if (war_flag) {
        // Tests for exactly 0, so a WAR of 0.04 still reads "0.0". The expanded row has no such
        // case and prints "0.0" for 0 as well.
        if (b.war == 0.0)
            out.value("-");
        else
            out.decimal(1, b.war);
    }
}

void add_expanded_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                    const BATTING_STATS* line, uint8_t team_flag)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    const BATTING_STATS& b = *line;
    write_head(out, label, b, team_flag, "-");
    out.count_or_blank(b.gs);
    for (int32_t n : {b.sf, b.sh, b.hp, b.ibb, b.gdp, b.pa, b.pitches_seen, b.tb, b.ebh})
        out.count(n);
    out.decimal(1, b.sbp);
    out.decimal(3, b.woba);
    out.decimal(3, b.iso);
    out.decimal(2, b.rc27);
    out.decimal(1, b.vorp);
    out.decimal(1, b.war);
}

void add_pitching_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                            const PITCHING_STATS* line, uint8_t team_flag)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    const PITCHING_STATS& p = *line;
    write_head(out, label, p, team_flag, "-");
    for (int32_t n : {p.w, p.l, p.s})
        out.count(n);
    out.decimal(2, p.era);
    out.count(p.g);
    out.count(p.gs);
    out.innings(p.ip, p.ipf);
    for (int32_t n : {p.ha, p.er, p.hra, p.bb, p.k})
        out.count(n);
    out.decimal(2, p.whip);
    out.decimal(3, p.babip);
    out.rounded(p.era_plus);
    out.decimal(1, p.war);
}

void add_opponent_batting_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                    const PITCHING_STATS* line, uint8_t team_flag)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    // The counts and rates come from the pitcher's own line, which holds what batters did against
    // him; no batting line is involved.
    const PITCHING_STATS& p = *line;
    write_head(out, label, p, team_flag, "-");
    for (int32_t n : {p.bf, p.ab, p.r, p.ha, p.da, p.ta, p.hra, p.bb, p.hp, p.k, p.sb, p.cs})
        out.count(n);
    for (double rate : {p.avg, p.obp, p.slg, p.ops})
        out.decimal(3, rate);
}

void add_expanded_pitching_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                     const PITCHING_STATS* line, uint8_t team_flag)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    const PITCHING_STATS& p = *line;
    write_head(out, label, p, team_flag, "-");
    for (int32_t n : {p.g, p.gs, p.qs})
        out.count(n);
    out.decimal(3, p.qsp);
    out.count(p.cg);
    out.decimal(3, p.cgp);
    for (int32_t n : {p.sho, p.ra, p.gf, p.hld, p.svo, p.s, p.bs})
        out.count(n);
    out.decimal(3, p.svp);
    out.decimal(3, p.winp);
    out.decimal(2, p.rsg);
}

void add_expanded_pitching_stats_2_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                                       const PITCHING_STATS* line, uint8_t team_flag)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    const PITCHING_STATS& p = *line;
    write_head(out, label, p, team_flag, "-");
    for (int32_t n : {p.sh, p.sf, p.dp, p.wp, p.bk, p.iw})
        out.count(n);
    out.decimal(2, p.gbfbp);
    // The one value in these rows that is cut instead of rounded.
    out.cut(p.pig);
    for (double rate : {p.kbb, p.r9, p.h9, p.hr9, p.bb9, p.k9, p.fip})
        out.decimal(2, rate);
    out.decimal(1, p.vorp);
    out.decimal(1, p.war);
}

void add_fielding_stats_row(const char* label, WM_GRID* grid, uint16_t* row, uint16_t* column,
                            const FIELDING_STATS* line)
{
    if (!line || !row || !column)
        return;
    ROW_WRITER out(grid, row, column);
    const FIELDING_STATS& f = *line;
    if (label) {
        // The label lands in column 2, under the team, so the figures after it start at column 3
        // with or without a label.
        out.skip(2);
        out.text(label);
    } else {
        out.text(int_to_text(f.year));
        // The range check keeps a position such as 14 from reading past the table; it falls back
        // to entry 0, "-".
        out.text(POSITION_CODES[f.position >= 1 && f.position <= 13 ? f.position : 0]);
        std::string team;
        if (f.team_id != 0) {
            team = DATABASE::get_team_abbreviation_in_year(f.team_id, f.year);
            // Differs from team_label(): only levels above 1 get a suffix, so a club at level 0
            // reads "MTL" here and "MTL (All)" in the other rows.
            if (f.level_id > MAJOR_LEAGUE_LEVEL)
                team += std::string(" (") + league_level_text(f.level_id, false) + ")";
        }
        if (team.empty())
            team = f.historical_team_id.c_str();
        out.text(team.c_str());
    }
    out.count(f.g);
    out.count(f.gs);
    out.innings(f.ip, f.ipf);
    for (int32_t n : {f.tc, f.po, f.a, f.e, f.dp})
        out.count(n);
    out.decimal(3, f.pct);
    out.decimal(2, f.range);
    char zone[32];
    // The format adds a plus only above 0: 3.04 reads "+3.0", 0 reads "0.0", and a negative value
    // brings its own sign. snprintf cuts what does not fit the buffer.
    std::snprintf(zone, sizeof zone, f.zr > 0.0 ? "+%.1f" : "%.1f", f.zr);
    out.value(zone);
    out.decimal(3, f.eff);
    // The position decides this even in a labelled row, so a total needs its position set to show
    // the catcher's figures.
    if (f.position == POSITION_CATCHER) {
        out.count(f.pb);
        out.count(f.rto);
        // The share is stored as a fraction: 0.25 reads "25.0".
        out.decimal(1, f.rtop * 100.0);
        out.decimal(2, f.cera);
    } else {
        // Four blanks stand in for the catcher's cells, so the row has 19 columns for any
        // position.
        for (int32_t i = 0; i < 4; ++i)
            out.value(" ");
    }
}
