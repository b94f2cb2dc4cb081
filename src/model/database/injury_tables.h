#pragma once
// The two installed tables behind the simulation's injuries: injuries.txt,
// every kind of injury with its length, causes and how common it is, and
// off_field_injuries.txt, the events that explain an injury suffered away
// from the field. Both are text tables of comma-separated fields; a league
// may carry its own copy of either.

#include <cstdint>

#include "platform/kelm_string.h"

class DATABASE;

// How an injury came about: the kind given to pick_random_injury.
enum : int32_t {
    INJURY_WHILE_THROWING = 1,
    INJURY_WHILE_RUNNING = 2,
    INJURY_IN_COLLISION = 3,
    INJURY_HIT_OR_FIGHT = 4,
    INJURY_ILLNESS = 5,
};

// Stands for a missing body part code in the table.
constexpr int32_t INJURY_DEFAULT_BODY_PART = 4;

// One row of injuries.txt; its id is its 1-based position in the list.
class INJURY {
public:
    int32_t id = 0;
    int32_t min_days = 0;
    int32_t max_days = 0;
    int32_t day_to_day_percent = 0;
    uint8_t career_ending_possible = 0;
    // The causes it can follow.
    uint8_t while_throwing = 0;
    uint8_t while_running = 0;
    uint8_t in_collision = 0;
    uint8_t hit_or_fight = 0;
    uint8_t illness = 0;
    int32_t body_part = 0;
    KELM_STRING diagnosis;  // the injury's name
    KELM_STRING phrase;     // how news texts describe it
    int32_t frequency = 0;  // relative weight, 1 rare to 5 common
};

// The kinds of event an off-field entry tells of.
enum : uint8_t {
    OFF_FIELD_THROWING = 1,
    OFF_FIELD_RUNNING = 2,
    OFF_FIELD_COLLISION = 3,
    OFF_FIELD_FIGHT = 4,
    OFF_FIELD_ILLNESS = 5,
    OFF_FIELD_UNDISCLOSED = 6,
};

// One row of off_field_injuries.txt.
class OFF_FIELD_INJURY {
public:
    uint8_t type = 0;
    uint8_t light = 0;
    int16_t minimum_year = 0;  // 0: any year
    KELM_STRING event;         // a clause telling how it happened
};

// Each table is looked for in the league folder, then the database's custom
// database folder, then $MYCUSTDATA/database. False when none holds the file
// or it does not open; the list is replaced only once the file is open.
// Damaged lines are dropped and the load still succeeds.
bool load_injuries(DATABASE* database);
bool load_off_field_injuries(DATABASE* database);

// A random injury of current_database that the cause can produce: with the
// career-ending flag among those that can end a career, else among those
// whose length spans the days. Weighted by frequency; null when none fits.
INJURY* pick_random_injury(int32_t kind, int32_t days, bool career_ending);
// A random off-field entry of current_database already possible in the game
// year, light ones only when allowed; null when none fits.
OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_light);
