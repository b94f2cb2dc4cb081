#pragma once
// A player's statistics season by season as the statistics tables show
// them: one row per stored line (oldest year first, then stint, then the
// higher level and league), a "Total YYYY" row after neighbouring lines of
// one year and level (a season with several clubs), then a blank row, the
// career total, for batting the career scaled to 162 games, and the best
// single-season values.
//
// The career total takes over the identity of each line added, so its
// Team cell names the club and level of the last line; so does a season
// total unless the choice says it names no club; the 162-game line and
// the highs carry none. A season total gets no OPS+ or ERA+. The first
// line of a season group is merged into the highs on its own, before the
// group is known; the others only through the season's sum.

#include <cstdint>
#include <string>
#include <vector>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"

class PLAYER;

enum SEASON_ROW_KIND : uint8_t {
    SEASON_ROW_LINE = 0,          // one stored line, no label
    SEASON_ROW_SEASON_TOTAL = 1,  // "Total YYYY"
    SEASON_ROW_BLANK = 2,
    SEASON_ROW_TOTAL = 3,         // "TOTAL"
    SEASON_ROW_162_GAMES = 4,     // "162 Game AVG", batting only
    SEASON_ROW_HIGHS = 5,         // "Career Highs"
};

template <class STATS>
struct SEASON_ROW {
    SEASON_ROW_KIND kind = SEASON_ROW_LINE;
    std::string label;  // empty for a line: its year and split stand first
    STATS line;
};

struct SEASON_TABLE_CHOICE {
    bool real_life = false;   // the imported real-life lines instead of his own
    bool neutralized = false; // with real_life: their neutralized form
    int32_t level_id = 0;     // 0 every level
    int32_t split_id = 1;     // the stored lines' split
    // Wins above replacement for each line (the batting table's expanded
    // view, every pitching view) and for a season total (the expanded
    // batting view and the second expanded pitching view).
    bool line_war = false;
    bool season_total_war = false;
    // A season total names no club (the player page's tables): its Team
    // cell shows the text the last line stores instead of the last club.
    bool season_total_without_team = false;
};

void build_batting_season_table(PLAYER& player, const SEASON_TABLE_CHOICE& choice,
                                std::vector<SEASON_ROW<BATTING_STATS>>* rows);
void build_pitching_season_table(PLAYER& player, const SEASON_TABLE_CHOICE& choice,
                                 std::vector<SEASON_ROW<PITCHING_STATS>>* rows);
