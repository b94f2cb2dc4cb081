#pragma once
// The league's playoff bracket: one grid per round, the first round on the
// left, each round's team rows twice as tall as the previous round's so that
// a series sits level with the two series that feed it. The simulation
// panel and the standings page's tree draw it at their own sizes.

#include <cstdint>

class LEAGUE;
class WM_SCREEN_OBJECT;

// A bracket of more rounds would overflow its row heights; none is drawn.
constexpr int32_t PLAYOFF_BRACKET_MOST_ROUNDS = 8;

struct PLAYOFF_BRACKET_SHAPE {
    int32_t left = 0;          // of the first round's column, in the parent
    int32_t column_width = 0;  // each round's; the columns stand 4 pixels apart
    int32_t height = 0;        // of every round's grid
    int32_t rounds = 0;
    int32_t title_row_height = 20;
    int32_t row_unit = 20;      // the first round's team rows; doubled for each later round
    int16_t logo_column = -20;  // column weights: fixed pixels when negative
    int16_t wins_column = 1;
    const char* title_style = nullptr;
    bool nicknames = true;
    // A square logo of logo_size in the middle of its tall row; else the logo
    // fills its cell.
    bool logo_centred = false;
    int32_t logo_size = 25;
};

// The team rows of round r: 2^(rounds - r), two per series. 0 outside the
// bracket or for a bracket of more rounds than it can draw.
int32_t playoff_bracket_team_rows(int32_t rounds, int32_t round);

// One grid per round into the parent; nothing for a bracket of no rounds or
// of more than PLAYOFF_BRACKET_MOST_ROUNDS. A round's series beyond its
// slots are left out; a side naming no team is an empty row; the winner's
// side is bold once the series is decided.
void build_playoff_bracket(WM_SCREEN_OBJECT* parent, const LEAGUE& league, const PLAYOFF_BRACKET_SHAPE& shape);
