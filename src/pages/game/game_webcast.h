#pragma once
// The webcast view's parts that read the game and nothing else: the
// places by the frame's size, the weather lines, the batter's and
// pitcher's lines of the game, the last play and the pitcher's status, so
// that every screen that shows a webcast writes the same texts.

#include <cstddef>
#include <cstdint>

#include <vector>

#include "model/player/stat_records.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class HYPER_TEXT_BASE;
class WM_GRID;

class GAME;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

// The overlays of the panel beside the field, by the selector's value.
enum : int32_t {
    GAME_WEBCAST_MATCHUP = 0,
    GAME_WEBCAST_STATS = 1,
    GAME_WEBCAST_BOX_SCORES = 2,
    GAME_WEBCAST_SCORING_PLAYS = 3,
    GAME_WEBCAST_TEAM_INFO = 4,
    GAME_WEBCAST_BALLPARK_INFO = 5,
    GAME_WEBCAST_OVERLAYS = 6,
};
// The overlay last chosen on any webcast view (the game screen's and the
// schedule page's share it); it lasts while the program runs and is not
// stored.
extern int32_t webcast_overlay_choice;

// The list that picks the overlay, across the top of its box: the six
// sections, the one of that value selected, sending the code on a pick.
WM_LIST_BOX* create_webcast_section_list(WM_SCREEN_OBJECT* box, int32_t selected, int32_t code);

// The stadium board's widgets that follow the game: the half inning's
// label, each side's nine inning cells (side * 10 + column), and the totals
// (runs 0-1, hits 2-3, errors 4-5, the clubs' abbreviations 6-7).
struct GAME_SCOREBOARD_CELLS {
    WM_SCRIPT* inning_label = nullptr;
    WM_SCREEN_OBJECT* inning_cells[20] = {};
    WM_SCREEN_OBJECT* total_cells[8] = {};
};
// The board in its inner box: the inning label (empty), the nine inning
// columns with R, H and E over the clubs' rows of empty cells, while the
// game is on the batter's and pitcher's lines, and the last play.
void game_webcast_scoreboard(const GAME& game, WM_SCREEN_OBJECT* board, GAME_SCOREBOARD_CELLS* cells);
// The rows' cells as the game stands: an earlier inning's runs, the
// batting side's current inning only once it scored (then bright), the
// home side's "X" of an unneeded last half, and the totals; an inning past
// the kept line score stays blank.
void game_fill_line_score(const GAME& game, WM_SCREEN_OBJECT* const* inning_cells, WM_SCREEN_OBJECT* const* total_cells);

// The park's seven fence distances on the webcast's 600-pixel field, in
// the places of its diagram; each label into labels[k] when given.
void game_webcast_fence_distances(const GAME& game, WM_SCREEN_OBJECT* field, WM_SCREEN_OBJECT** labels);

// The count box's rows of lights (outs, balls, strikes of the game) in the
// panel, which the caller places and empties.
void game_count_lights(const GAME& game, WM_SCREEN_OBJECT* panel);
// The pitch sequence of the plate appearance in the panel: the strike zone
// with a numbered mark at each pitch and, when the panel is tall enough
// (227 pixels), the table of the pitches below it.
void game_pitch_sequence(const GAME& game, WM_SCREEN_OBJECT* panel);

constexpr int32_t GAME_WEBCAST_PANEL_MAX = 460;
// For a content area of that size: the scoreboard and overlay panel's
// width, the overlay panel's bottom row, and the area right of the panel
// (its left edge and width) with whether it holds the other games' scores.
struct GAME_WEBCAST_GEOMETRY {
    int32_t panel_width = 0;
    int32_t overlay_bottom = 0;
    int32_t right_left = 0;
    int32_t right_width = 0;
    bool out_of_town = false;
};
GAME_WEBCAST_GEOMETRY game_webcast_geometry(int32_t width, int32_t height);

// The weather lines (the second empty under a closed roof) and the skin
// picture of the sky (null under a closed roof). Texts are Latin-1: the
// degree sign is the byte 0xB0.
void game_webcast_weather(const GAME& game, KELM_STRING* first, KELM_STRING* second, const char** icon);
// "ABR BATTING: name - pos (2-3, 2B)" and "ABR PITCHING: name (5.1 IP, ...)"
// from the players' lines of this game; empty without the player.
void game_webcast_batting_line(const GAME& game, KELM_STRING* out);
void game_webcast_pitching_line(const GAME& game, KELM_STRING* out);
// The last finished play's text and whether it brought a run in.
void game_webcast_last_play(const GAME& game, KELM_STRING* out, bool* scored);

// A pitcher's status by his pitch limit for the game and the pitches he
// has thrown: "OK (100 Pitches)", "Tired(101 Pitches)", "Exhausted(...)".
void game_pitcher_status_text(int32_t limit, int32_t pitches, char* out, size_t size);

// The period row of the matchup's cards by the league's season phase: its
// label and the statistics period (0 the league's current season).
struct GAME_MATCHUP_PERIOD {
    const char* label;
    int32_t period;
};
GAME_MATCHUP_PERIOD game_matchup_period(int32_t league_state);

// The scoring plays' four column weights: made from the overlay panel's
// width the first time they are asked for, and kept for the program run
// (a later, wider panel keeps the text column of the first).
const int16_t* game_scoring_plays_columns(int32_t panel_width);
// A fence of the ballpark overlay: "330 ft, 37 ft".
void game_park_fence_text(int32_t distance, int32_t wall_height, char* out, size_t size);

// The statistics overlay's rows that depend on the game: the third row of
// both tables (the regular season during the playoffs, a historical
// league's real figures up to 2012, else the season before), and the
// split codes and labels of the base and count situations (the pitcher's
// count labels are the batter's turned round).
enum : int32_t { GAME_THIRD_ROW_SEASON = 0, GAME_THIRD_ROW_REAL = 1, GAME_THIRD_ROW_LAST_SEASON = 2 };
struct GAME_STATS_ROW {
    int32_t code;
    const char* label;
};
GAME_STATS_ROW game_stats_third_row(int32_t game_type, bool historical, int32_t season_year);
GAME_STATS_ROW game_base_split(bool first, bool second, bool third);
GAME_STATS_ROW game_count_split(int32_t balls, int32_t strikes, bool pitcher);

// The text in the box on one line: a text that would wrap ends, after the
// words that fit, in "..." (the scoreboard's last play has one line between
// the pitcher's and the overlay panel).
void game_keep_to_one_line(HYPER_TEXT_BASE& box, const char* text);

// The column shares of a statistics table `room` pixels wide (its width
// within its borders and scroll bar), each cell taking `overhead` pixels
// beside its text: the given weights while every column holds what its
// cells ask (`wanted`, text pixels); else every column gets what it asks
// but the `giver`, whose texts take the rest and end in dots where it is
// too little, and what is left over is shared by the weights; these sum to
// `room`. Empty when the weights need no change, or when even the other
// columns alone would not fit (nothing better than the weights).
std::vector<int32_t> game_stat_table_shares(int32_t room, int32_t overhead, const std::vector<int16_t>& weights,
                                            const std::vector<int32_t>& wanted, size_t giver = 0);
// The grid's rows of its current column count laid out by those shares for
// the texts its cells hold now (a scroll bar it will need counted); the
// giver's labels end in dots rather than at their cell's edge.
void game_fit_stat_table(WM_GRID& grid, const int16_t* weights, int32_t giver = 0);

// The plate appearances of the players against the pitcher, as copies
// each carrying its batter's id in place of the pitcher's, so that the
// players' own stored records keep theirs. out is cleared first.
void game_opponent_plate_appearances(const PTRARRAY& players, int32_t pitcher_id, std::vector<SHORT_BATTING_STATS>* out);

// The batter's line against one pitcher: the last of his lines against
// single pitchers that names him (none: zeros).
struct GAME_VERSUS_LINE {
    int32_t ab = 0, h = 0, hr = 0;
    double avg = 0.0;
};
GAME_VERSUS_LINE game_versus_line(const PTRARRAY& lines, int32_t pitcher_id);
