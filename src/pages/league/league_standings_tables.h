#pragma once
// The tables the standings views share: a grid per sub-league (or one wide
// grid), header rows, team rows with the logo and the name that opens the
// team's page, and the team lists in the standings orders.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PANEL_FRAME;
class TEAM;
class WM_GRID;

// One value cell of a team row.
struct STANDINGS_CELL {
    std::string text;
    const char* style = nullptr;  // null: right-aligned entry
};

// The ten columns of a sub-league's table, or the first seven.
constexpr int32_t STANDINGS_FULL_COLUMNS = 10;
constexpr int32_t STANDINGS_COMPACT_COLUMNS = 7;

class STANDINGS_TABLE {
public:
    // A grid on its background in the frame's content, from left to right
    // (inclusive), the content's height less one, with the standard columns
    // (or the given ones). grid is null when it could not be made.
    STANDINGS_TABLE(PANEL_FRAME* frame, int32_t left, int32_t right, int32_t column_count);
    STANDINGS_TABLE(PANEL_FRAME* frame, int32_t left, int32_t right, const std::vector<int16_t>& columns);

    // "#", an empty cell, the title, then the right-aligned headers.
    void add_header(const char* title, const std::vector<const char*>& headers);
    // The rank, the logo, the clinch mark and the name, then the values.
    void add_team_row(const std::string& rank, TEAM* team, const std::vector<STANDINGS_CELL>& values);
    // A row holding only a blank in its first column, of the row step or of
    // the given height (the step then goes back to the header's).
    void add_blank_row(const char* text);
    void add_spacer_row(int32_t height);
    // Fits the figures' columns to their texts and adds the grid to the
    // frame.
    void finish();

    WM_GRID* grid = nullptr;
    int32_t row = 0;

private:
    int32_t wanted_width(int32_t column, bool with_headers) const;
    void fit_figure_columns();

    PANEL_FRAME* frame = nullptr;
    std::vector<int32_t> header_rows;
};

// The standard column values for the grid row height R: -20, -(R + 5), 13,
// 2, 2, 3, 3, 4, 3, 4; the compact form the first seven.
std::vector<int16_t> standings_columns(int32_t row_height, int32_t count);

// Team lists of the league, resolved in the current database, sorted.
enum class STANDINGS_ORDER { BY_GAMES_BEHIND, BY_PCT, BY_ALTERNATE_GB };
std::vector<TEAM*> division_teams(const LEAGUE& league, int32_t sub_league_index, int32_t division_index,
                                  STANDINGS_ORDER order);
std::vector<TEAM*> sub_league_teams(const LEAGUE& league, int32_t sub_league_index, STANDINGS_ORDER order);

// The team's record over its last ten regular-season games, "6-4".
std::string last_ten_text(const TEAM* team);

// The title of a division's block: "<sub-league abbr> <division>", the
// division alone when the sub-league has no abbreviation, the sub-league's
// name when the division has none (only where with_sub_league_name).
std::string division_block_title(const LEAGUE& league, int32_t sub_league_index, int32_t division_index,
                                 bool with_sub_league_name);
