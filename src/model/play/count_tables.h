#pragma once
// The count tables: for each group of planned results and each count, the
// draw bounds of the pitch classes. They are tuned so that plate
// appearances of each result end after realistic counts.

#include <cstdint>

// One count of one group. A class applies when the draw is at most its
// bound; a class that cannot occur at that count repeats the bound before
// it. A draw above every bound is the decisive pitch (class 4); the
// strikeout and walk groups have no decisive pitch, so their foul bound
// takes the rest.
struct COUNT_TABLE_ROW {
    int32_t n;  // the draw is out of n; 0 where it depends on the batter (3-0)
    int32_t bound[4];
};

enum COUNT_TABLE_GROUP : int32_t {
    COUNT_GROUP_OUT,           // results 4 and 5
    COUNT_GROUP_STRIKEOUT,     // 1
    COUNT_GROUP_WALK,          // 2
    COUNT_GROUP_HIT_BATTER,    // 10 and 11
    COUNT_GROUP_HIT,           // 6 to 9
    COUNT_GROUPS,
};
constexpr int32_t COUNT_TABLE_REST = 0x7fffffff;

// The group of a planned result; -1 for a result no table serves.
int32_t count_table_group(int32_t play_result);
// The row of a group at balls-strikes (0..3, 0..2); null outside.
const COUNT_TABLE_ROW* count_table_row(int32_t group, int32_t balls, int32_t strikes);
// The class (0..4) a draw d falls in.
int32_t count_table_class(const COUNT_TABLE_ROW& row, int32_t d);
// The 3-0 draw range of the out and hit groups for the batter's internal
// overall power and contact.
int32_t three_oh_range(int32_t group, int32_t power, int32_t contact);
