#pragma once
// The colours of the real clubs. A team that stands for a real club (a
// preset league's, an imported real one) takes them from this table by its
// full name; any other team keeps its own.

#include <cstdint>

// One row: the club's full name (name, one blank, nickname) and its eight
// colours, each "#RRGGBB" followed by a comma, in the order text,
// background, third, cap main, cap visor, jersey main, jersey secondary,
// pin stripes.
struct KNOWN_TEAM_COLORS {
    const char* club_name;
    const char* colors;
};

// The table in its order, its number of rows in *count.
const KNOWN_TEAM_COLORS* known_team_color_table(int32_t* count);
