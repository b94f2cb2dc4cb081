#pragma once
// What the managers leaders' boxes print of a record (history_managers.cpp).

#include <cstdint>
#include <string>

#include "model/team/team.h"

class COACH;
class HUMAN_MANAGER;
class PERSON;

// A line of the league's managers index and leaders boxes: a human manager
// or a coach (one of the two is set) with his record in the league, and the
// value a leaders box ranks him by.
struct MANAGER_LEADER_LINE {
    PERSON* person = nullptr;
    const COACH* coach = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    WIN_LOSS_RECORD record;
    double value = 0.0;
};

// The box value, highest first for flag 0 and lowest first otherwise; equal
// values (a NaN among them) give 0 and keep the name order.
int compare_manager_leader_lines(const void* a, const void* b, void* flag);

// Box 1 wins (percentage), 2 percentage (wins-losses), 3 losses
// (percentage), 4 wins minus losses (wins-losses).
std::string manager_box_value(int32_t box, const WIN_LOSS_RECORD& record);
