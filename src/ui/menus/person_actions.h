#pragma once
// The player and coach actions of the action menus, run for a person of a
// team from a page.

#include <cstdint>

class COACH;
class LEAGUE;
class TEAM;

struct PLAYER_ACTION_BASE {
    int32_t team_id = 0;
    int32_t player_id = 0;
    int32_t page_id = 0;
    // Runs action 1 to 184 with its value; false when it is not done.
    bool run(int32_t action_id, int32_t action_value);
};

// The context of a coach action: the coach, the club it is run for and that
// club's league and organisation.
struct COACH_ACTION_BASE {
    int32_t team_id = 0;
    int32_t coach_id = 0;
    // The caller's context value (the page the action came from).
    int32_t page_id = 0;
    COACH* coach = nullptr;
    TEAM* team = nullptr;
    // The league of the organisation's top team, so a minor-league club's
    // action shows its parent's league.
    LEAGUE* league = nullptr;
    // The parent team, or the club itself when it has none.
    int32_t organisation_team_id = 0;

    // Fills the context from the current database: team id 0 is the coach's
    // own team; ids outside the lists give null records.
    void init(int32_t coach_id, int32_t team_id, int32_t context_value);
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
