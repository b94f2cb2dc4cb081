#pragma once
// The batting ability of a new player. Rather than rolling ratings, the
// roll draws a season line per 550 at-bats from percentile tables by
// position, shifting the percentiles by the quality asked for and by the
// counts already drawn so the line hangs together; the line is shaped by
// the player's side and age and then converted into his current group
// (after this league's equivalencies, the creation modifiers and the
// targets) and his talent group (against the source league).

#include <cstdint>

class PLAYER;
struct BATTING_RATES;
struct BATTING_RATINGS;
struct CREATION_CONTEXT;
struct CREATION_MODIFIERS;
struct EQUIVALENCIES;
struct RATING_TARGETS;

// ---- The percentile tables

enum BATTING_TABLE : int32_t {
    BATTING_TABLE_AVERAGE,       // thousandths, by position
    BATTING_TABLE_HOME_RUNS,     // by position
    BATTING_TABLE_DOUBLES,       // by position, before the clamp to 17..45
    BATTING_TABLE_WALKS,         // every position
    BATTING_TABLE_STRIKEOUTS,    // every position
    BATTING_TABLE_HIT_BY_PITCH,  // every position; one value per band
};

// The values a percentile reaches: low .. low + width - 1.
struct BATTING_BAND {
    int32_t low = 0;
    int32_t width = 0;
};

// The band of the table that the percentile falls in for a position 2..9
// (any other position reads first base's column). A percentile below the
// first band takes the first band; bands a position lacks are skipped.
BATTING_BAND batting_table_band(BATTING_TABLE table, int32_t position, int32_t percentile);

// A count drawn within the percentile's band (no draw for a one-value band).
int32_t draw_from_batting_table(BATTING_TABLE table, int32_t position, int32_t percentile);

// ---- The line and its conversion

// The six percentiles a position player's line was drawn from, in the
// order drawn (the last one is the uncapped hit-by-pitch draw).
struct BATTING_PERCENTILES {
    int32_t average = 0;
    int32_t power = 0;
    int32_t doubles = 0;
    int32_t walks = 0;
    int32_t strikeouts = 0;
    int32_t hit_by_pitch = 0;
};

// The rolled line before shaping: avg, doubles, home runs, walks,
// strikeouts and hit by pitch per 550 at-bats (no triples). Position 1 is
// a pitcher's weak line; every other position draws from the tables
// (positions outside 2..9 as first base). percentiles, when given, receive
// a position player's percentiles.
void roll_batting_line(int32_t position, int32_t quality, BATTING_RATES& line,
                       BATTING_PERCENTILES* percentiles = nullptr);

// Shapes the rolled line by the player's side, age and speed and balances
// walks, strikeouts and home runs; sets hits and babip.
void shape_batting_line(const PLAYER& player, int32_t quality, BATTING_RATES& line);

// Fills the player's current and talent batting groups (and may move his
// triples share, speed, stealing and outfield range). primary: this
// league's equivalencies; secondary: the source league's.
void roll_batting_ratings(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                          const EQUIVALENCIES& primary, const EQUIVALENCIES& secondary,
                          const RATING_TARGETS& targets, int32_t quality);

// Counts brought to a league's level: avg, hits and babip times avg,
// doubles and triples times eb, home runs times hr, walks times bb, hit by
// pitch times hp, strikeouts divided by k. Nothing is recomputed. An
// equivalency of 0 (an edited league's) or not a number counts as 1.0, and
// one is kept within 0.001..1000 in size.
BATTING_RATES& apply_equivalencies_to_batting_rates(BATTING_RATES& rates, const EQUIVALENCIES& equivalencies);

// Each rating times its creation modifier (babip follows contact),
// rounded and kept within 1..255, power too; hp is untouched.
void scale_batting_by_creation_modifiers(BATTING_RATINGS& group, const CREATION_MODIFIERS& modifiers);

// Lowers each rating above its target times the equivalency to that limit
// (hp never). A limit is at least 1, so no rating leaves its range.
void cap_batting_by_targets(BATTING_RATINGS& group, const EQUIVALENCIES& equivalencies,
                            const RATING_TARGETS& targets);

// A fast runner whose current power is high loses speed (and with it some
// stealing and outfield range), unless he plays second, short or centre.
void limit_speed_of_power_hitters(PLAYER& player);
