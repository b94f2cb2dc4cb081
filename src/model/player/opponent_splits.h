#pragma once
// How every batter did against one pitcher, split by split: the plate
// appearances of every player of the database whose pitcher was he,
// summed per split kind (1 "Overall" .. 74) at a league level or against
// one club, optionally crossed with a second split. Only splits with a
// plate appearance give a line; there are no totals.

#include <cstdint>
#include <vector>

#include "model/player/batting_stats.h"

class DATABASE;
class PLAYER;

constexpr int32_t OPPONENT_SPLIT_COUNT = 74;

struct OPPONENT_SPLIT_CHOICE {
    int32_t level_id = 0;      // 0 every level
    int32_t versus_team = 0;   // 0 every club
    int32_t double_split = 0;  // above 1: a second split every record must pass
};

struct OPPONENT_SPLIT_LINE {
    uint8_t split = 0;
    BATTING_STATS line;
};

// The batters' plate appearances are read, never changed: the pitcher's
// own summing takes the batter from each record's opponent, so it sums
// copies that name the batter there.
void opponents_batting_splits(const DATABASE& database, PLAYER& pitcher, const OPPONENT_SPLIT_CHOICE& choice,
                              std::vector<OPPONENT_SPLIT_LINE>* lines);
