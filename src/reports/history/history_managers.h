#pragma once
// What the managers leaders' boxes print of a record (history_managers.cpp).

#include <cstdint>
#include <string>

struct WIN_LOSS_RECORD;

// Box 1 wins (percentage), 2 percentage (wins-losses), 3 losses
// (percentage), 4 wins minus losses (wins-losses).
std::string manager_box_value(int32_t box, const WIN_LOSS_RECORD& record);
