#pragma once
// The pitching ability of a new player. As with batting, the roll draws a
// season line per 550 at-bats against from percentile tables by role,
// shifted by the quality asked for, and converts it into his current
// pitching group (after this league's equivalencies, the creation
// modifiers and the targets) and his talent group (against the source
// league). Stamina and hold are rolled apart, since imported players take
// them too.

#include <cstdint>

class PLAYER;
struct CREATION_CONTEXT;
struct CREATION_MODIFIERS;
struct EQUIVALENCIES;
struct RATING_TARGETS;

enum PITCHING_TABLE : int32_t {
    PITCHING_TABLE_STRIKEOUTS,
    PITCHING_TABLE_WALKS,
    PITCHING_TABLE_HOME_RUNS,
};

// The base count of the row a percentile falls in for a role (11 starter,
// 12 reliever, 13 closer; any other role reads the reliever column). A
// home-run percentile below the first row gives -1: no home runs and no
// draw. The counts drawn are base + 1..10 strikeouts, base + 1..7 walks
// and base + 1..2 home runs.
int32_t pitching_table_base(PITCHING_TABLE table, int32_t role, int32_t percentile);

// The three percentiles a line was drawn from.
struct PITCHING_PERCENTILES {
    int32_t strikeouts = 0;
    int32_t walks = 0;
    int32_t home_runs = 0;
};

// The rolled line per 550 at-bats against, before it is shaped.
struct PITCHING_LINE {
    int32_t strikeouts = 0;
    int32_t walks = 0;
    int32_t home_runs = 0;
    int32_t hit_batsmen = 0;
    int32_t balks = 0;
    int32_t wild_pitches = 0;
};

// Draws the line. A player who does not pitch still makes the percentile
// draws (so the draws after them stay in step) and ends with a fixed weak
// line. percentiles, when given, receive the three percentiles.
void roll_pitching_line(bool pitcher, int32_t role, int32_t quality, PITCHING_LINE& line,
                        PITCHING_PERCENTILES* percentiles = nullptr);

// Young arms have not found their full velocity: below 21 the velocity
// loses 21 - age (never below 2; an arm past 18 is spared one time in
// three).
int32_t young_arm_velocity(int32_t age, int32_t velocity);

// Whether the roll treats him as a pitcher: his position is 1, or he is
// being made two-way.
bool creation_pitches(const PLAYER& player, const CREATION_CONTEXT& context);

// Fills the player's current and talent pitching groups and pitches, his
// velocity and ground/fly tendency. primary: this league's equivalencies;
// secondary: the source league's. amateur: he is made for a draft or a
// school, and may get a limited repertoire.
void roll_pitching_ratings(PLAYER& player, const CREATION_CONTEXT& context, const CREATION_MODIFIERS& modifiers,
                           const EQUIVALENCIES& primary, const EQUIVALENCIES& secondary,
                           const RATING_TARGETS& targets, int32_t quality, bool amateur);

// Stamina (only with roll_stamina) and hold, always; a sinkerballer's
// ground/fly tendency rises. A player who does not pitch gets stamina and
// hold 1 with roll_stamina, and nothing without it.
void roll_pitcher_stamina_and_hold(bool roll_stamina, PLAYER& player, const CREATION_CONTEXT& context,
                                   const CREATION_MODIFIERS& modifiers, int32_t quality);
