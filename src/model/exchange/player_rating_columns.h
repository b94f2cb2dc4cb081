#pragma once
// The player columns the spreadsheet files share (the roster file and
// players.csv): the 56 rating, talent and experience columns, the order of
// the twelve pitches, and the statistics line a player's ratings promise
// over 550 at bats.

#include <cstdint>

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

// The vs-left and vs-right stuff from the overall stuff and the player's
// stuff split (vs-right over vs-left), weighed by how many batters of each
// side he meets.
void split_stuff_from_overall(PLAYER* player);
