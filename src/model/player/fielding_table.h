#pragma once
// A player's fielding as the fielding tables show it: one row per stored
// line (a season at one position, level and club), oldest year first, then
// by position, level and league; after them (on the game screen behind one
// empty row) a total per position from "P" to "DH" that he played. The
// pitcher roles (starter, reliever, closer) get rows of their own but no
// total, as their games are already counted under "P". Without lines the
// table is the empty row alone, or nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "model/player/fielding_stats.h"

class PLAYER;

enum FIELDING_ROW_KIND : uint8_t {
    FIELDING_ROW_LINE = 0,            // one stored line, no label
    FIELDING_ROW_BLANK = 1,
    FIELDING_ROW_POSITION_TOTAL = 2,  // "Total SS"
};

struct FIELDING_ROW {
    FIELDING_ROW_KIND kind = FIELDING_ROW_LINE;
    std::string label;
    FIELDING_STATS line;
};

struct FIELDING_TABLE_CHOICE {
    bool career = false;      // every season, not only the current one
    bool real_life = false;   // his imported real-life lines (career only)
    bool neutralized = false; // those lines neutralized (real life only)
    int32_t level_id = 0;     // 0 every level
    bool blank_before_totals = true;
};

// The season a one-season table shows: his league's, else his last
// league's (a free agent), else the main league's; the world's year when
// there is no league at all.
int32_t fielding_table_season(const PLAYER& player);

// Each line's rates come from the player's fielding work line
// (fielding_totals), which is left cleared.
void build_fielding_table(PLAYER& player, const FIELDING_TABLE_CHOICE& choice, std::vector<FIELDING_ROW>* rows);
