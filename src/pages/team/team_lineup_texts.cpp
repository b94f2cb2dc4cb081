/*
 * Holds the label tables for the lineup kinds and the start frequencies. The two lookup functions
 * index their own table by kind after a range check, while the frequency tables are shared as
 * whole arrays.
 */
#include "pages/team/team_lineup_texts.h"

#include "model/team/team.h"

namespace {

constexpr const char* KIND_TEXTS[TEAM_LINEUP_KINDS] = {"versus RHP", "versus LHP", "versus RHP + DH",
                                                       "versus LHP + DH"};
constexpr const char* KIND_HEADERS[TEAM_LINEUP_KINDS] = {"versus RHP", "versus LHP", "vs. RHP+DH", "vs. LHP+DH"};

}  // namespace

// The number in each pair is the frequency code, not the row's index. The two part after 7: index
// 8 holds code 10, and index 10 holds code 20.
const WM_LIST_ITEM START_FREQUENCY_ITEMS[START_FREQUENCY_COUNT] = {
    {"Never", 0},          {"If Starter tired", 1}, {"Ev. 2nd Game", 2},  {"Ev. 3rd Game", 3},
    {"Ev. 4th Game", 4},   {"Ev. 5th Game", 5},     {"Ev. 6th Game", 6},  {"Ev. 7th Game", 7},
    {"Ev. 10th Game", 10}, {"Ev. 15th Game", 15},   {"Ev. 20th Game", 20},
};

const WM_LIST_ITEM START_FREQUENCY_SHORT_ITEMS[START_FREQUENCY_COUNT] = {
    {"Never", 0},          {"If tired", 1},       {"Ev. 2nd Game", 2}, {"Ev. 3rd Game", 3},
    {"Ev. 4th Game", 4},   {"Ev. 5th Game", 5},   {"Ev. 6th Game", 6}, {"Ev. 7th Game", 7},
    {"Ev. 10th Game", 10}, {"Ev. 15th Game", 15}, {"Ev. 20th Game", 20},
};

const char* lineup_kind_text(int32_t kind)
{
    return kind >= 0 && kind < TEAM_LINEUP_KINDS ? KIND_TEXTS[kind] : "";
}

const char* lineup_kind_header_text(int32_t kind)
{
    return kind >= 0 && kind < TEAM_LINEUP_KINDS ? KIND_HEADERS[kind] : "";
}
