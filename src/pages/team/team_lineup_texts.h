#pragma once
// The texts of the lineup and depth-chart views: the four lineup kinds as
// the menus and as the lineup column's header name them, and the start
// frequencies of a depth chart's utility players.

#include <cstdint>

#include "ui/framework/widget_layouts.h"

// "versus RHP", "versus LHP", "versus RHP + DH", "versus LHP + DH"; "" for
// a kind out of range.
const char* lineup_kind_text(int32_t kind);
// The lineup column's header: "versus RHP", "versus LHP", "vs. RHP+DH",
// "vs. LHP+DH"; "" for a kind out of range.
const char* lineup_kind_header_text(int32_t kind);

// The start frequency codes a utility player may have, with their texts:
// "Never", "If Starter tired", "Ev. 2nd Game" .. "Ev. 7th Game", "Ev. 10th
// Game", "Ev. 15th Game", "Ev. 20th Game".
constexpr int32_t START_FREQUENCY_COUNT = 11;
extern const WM_LIST_ITEM START_FREQUENCY_ITEMS[START_FREQUENCY_COUNT];
// The same codes in the field picture's narrow boxes, where code 1 reads
// "If tired".
extern const WM_LIST_ITEM START_FREQUENCY_SHORT_ITEMS[START_FREQUENCY_COUNT];
