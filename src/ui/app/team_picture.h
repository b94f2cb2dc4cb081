#pragma once
// A group picture of a team: the faces of its active players in staggered
// rows of overlapping cells, with a line of names per row below them.

#include <cstdint>
#include <vector>

class FOLDER;
class KELM_STRING;
class TEAM;

constexpr int32_t TEAM_PICTURE_CELL_WIDTH = 170;
constexpr int32_t TEAM_PICTURE_CELL_HEIGHT = 154;
constexpr int32_t TEAM_PICTURE_LINE_HEIGHT = 14;

// The four settings of app.cfg, each replaced by its default when stored
// outside its range: per row 4..20 (5), overlaps 0..200 (40 and 80), zoom
// 0..3 (2).
struct TEAM_PICTURE_SETTINGS {
    int32_t per_row = 5;
    int32_t x_diff = 40;
    int32_t y_diff = 80;
    int32_t zoom = 2;
};
TEAM_PICTURE_SETTINGS read_team_picture_settings();

struct TEAM_PICTURE_CELL {
    int32_t x = 0;
    int32_t y = 0;
    int32_t row = 0;
};

// Where each of count faces goes: the first row holds the leftover
// count % per_row faces (a whole row when none), each row starts at
// indent + 10 and 10 alternately; the picture's size leaves room for a
// name line per row.
struct TEAM_PICTURE_LAYOUT {
    int32_t width = 0;
    int32_t height = 0;
    int32_t rows = 0;
    int32_t indent = 0;
    std::vector<TEAM_PICTURE_CELL> cells;
};
TEAM_PICTURE_LAYOUT team_picture_layout(int32_t count, const TEAM_PICTURE_SETTINGS& settings);

// Renders the team's active players into file_name (PNG) of the folder on
// the background colour; true when the file was written. Otherwise the
// error text says why.
bool create_team_picture(KELM_STRING* error, TEAM* team, const FOLDER* folder, const char* file_name,
                         uint32_t background);
