#pragma once
// The player and coach actions of the action menus, run for a person of a
// team from a page.

#include <cstdint>

struct PLAYER_ACTION_BASE {
    int32_t team_id = 0;
    int32_t player_id = 0;
    int32_t page_id = 0;
    // Runs action 1 to 184 with its value; false when it is not done.
    bool run(int32_t action_id, int32_t action_value);
};

struct COACH_ACTION_BASE {
    int32_t team_id = 0;
    int32_t coach_id = 0;
    int32_t page_id = 0;
    // Runs action 201 to 301 with its value; false when it is not done.
    bool run(int32_t action_id, int32_t action_value);
};

// The last action asked for, until the action handlers are built.
struct PERSON_ACTION_RECORD {
    int32_t count = 0;
    bool coach = false;
    int32_t team_id = 0;
    int32_t person_id = 0;
    int32_t page_id = 0;
    int32_t action_id = 0;
    int32_t action_value = 0;
};
extern PERSON_ACTION_RECORD last_person_action;
