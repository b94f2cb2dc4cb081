#pragma once
// The player columns the spreadsheet files share (the roster file and
// players.csv): the 56 rating, talent and experience columns, the order of
// the twelve pitches, and the statistics line a player's ratings promise
// over 550 at bats.

#include <cstdint>

class CSV_ROW;
class PLAYER;
struct PITCH_RATINGS;

// A rating byte (or the 16-bit power) of the player.
struct PLAYER_RATING_COLUMN {
    uint8_t* (*byte)(PLAYER&);
    int16_t* (*word)(PLAYER&);
    int64_t get(const PLAYER& player) const;
};

// Contact, gap, power, eye, strikeouts and BABIP against left- and
// right-handed pitchers and as talents, then hit by pitch, hitter type,
// running, bunting, pitching splits and talents, hit batters, wild pitches,
// balks, stamina, hold, ground balls, velocity, the fielding ratings and the
// experience at positions 1 to 9.
constexpr int32_t PLAYER_RATING_COLUMN_COUNT = 56;
extern const PLAYER_RATING_COLUMN PLAYER_RATING_COLUMNS[PLAYER_RATING_COLUMN_COUNT];

// Fastball, slider, curveball, changeup, cutter, sinker, splitter,
// forkball, screwball, circle change, knuckle curve, knuckleball.
using PLAYER_PITCH_FIELD = uint8_t PITCH_RATINGS::*;
extern const PLAYER_PITCH_FIELD CSV_PITCH_ORDER[12];

constexpr double EXPECTED_AT_BATS = 550.0;
constexpr double EXPECTED_LEAGUE_BABIP = 0.298;

// The statistics line a player's ratings promise: for a batter over 550 at
// bats, for a pitcher over 550 batters (average against, home runs, walks,
// strikeouts, hit batters; no doubles or triples).
struct EXPECTED_LINE {
    double at_bats = EXPECTED_AT_BATS;
    double avg = 0.0;
    double doubles = 0.0;
    double triples = 0.0;
    double home_runs = 0.0;
    double walks = 0.0;
    double strikeouts = 0.0;
    double hit_by_pitch = 0.0;
};

EXPECTED_LINE expected_line(const PLAYER& player);
// The figures of an expected line from a rate record (pitching: no doubles
// or triples).
struct BATTING_RATES;
struct PITCHING_RATES;
EXPECTED_LINE expected_line_from_rates(const BATTING_RATES& rates);
EXPECTED_LINE expected_line_from_rates(const PITCHING_RATES& rates);

// The vs-left and vs-right stuff from the overall stuff and the player's
// stuff split (vs-right over vs-left), weighed by how many batters of each
// side he meets.
void split_stuff_from_overall(PLAYER* player);

// ---- Reading the columns the roster file and players.csv share (columns
// 18 to 90 by the same numbers in both).
// Bats (1 to 3, else 1), throws (1 to 2, else 1) and the position: a value
// above 10 is a pitcher's role; a pitcher without a role relieves (12).
void read_player_hand_and_position(const CSV_ROW& row, PLAYER* player);
// The service days, and from them the service years when per_year is not 0;
// pro years and options used.
void read_player_service(const CSV_ROW& row, PLAYER* player, int32_t per_year);
// Columns 25 to 80.
void read_player_ratings(const CSV_ROW& row, PLAYER* player);
// The player's own expected line with each non-empty column 83 to 90 in
// place of its figure (a pitcher has no doubles or triples columns).
EXPECTED_LINE read_player_expected_line(const CSV_ROW& row, const PLAYER& player);
