#pragma once
// The commissioner's direct edits of one coach, and the user's changes to
// a scout's task list: each operation checks its value against what the
// field holds and reports whether it stored it; a refused value changes
// nothing.

#include <cstdint>

class CALENDAR_DATE;
class COACH;
class DATABASE;

// ---- Strategy preferences: the general manager's philosophy (-10..10)
// and the manager's in-game tendencies (-5..5), in the order the coach
// page lists them.
enum COACH_PREFERENCE : int32_t {
    COACH_PREFERENCE_VETERANS_TO_PROSPECTS,
    COACH_PREFERENCE_PITCHING_TO_HITTING,
    COACH_PREFERENCE_DEFENSE_TO_OFFENSE,
    COACH_PREFERENCE_SPEED_TO_POWER,
    COACH_PREFERENCE_AVG_TO_OBP,
    COACH_PREFERENCE_STEALING,
    COACH_PREFERENCE_RUNNING,
    COACH_PREFERENCE_HIT_RUN,
    COACH_PREFERENCE_RUN_HIT,
    COACH_PREFERENCE_BUNT,
    COACH_PREFERENCE_BUNT_HIT,
    COACH_PREFERENCE_SQUEEZE,
    COACH_PREFERENCE_PITCH_AROUND,
    COACH_PREFERENCE_INTENTIONAL_WALK,
    COACH_PREFERENCE_HOLD_RUNNER,
    COACH_PREFERENCE_GUARD_LINES,
    COACH_PREFERENCE_INFIELD_IN,
    COACH_PREFERENCE_CORNERS_IN,
    COACH_PREFERENCE_SHIFT_IF,
    COACH_PREFERENCE_PINCH_RUN,
    COACH_PREFERENCE_PINCH_HIT_POSITION,
    COACH_PREFERENCE_PINCH_HIT_PITCHER,
    COACH_PREFERENCE_HOOK_START,
    COACH_PREFERENCE_HOOK_RELIEF,
    COACH_PREFERENCE_LR_MATCHUP,
    COACH_PREFERENCES
};
struct COACH_PREFERENCE_RANGE {
    int32_t lowest = 0;
    int32_t highest = 0;
};
// An unknown preference has the empty range 0..0.
COACH_PREFERENCE_RANGE coach_preference_range(int32_t preference);
int32_t get_coach_preference(const COACH& coach, int32_t preference);
bool set_coach_preference(COACH& coach, int32_t preference, int32_t value);

// ---- Abilities, each on the scale 1..200, and his years of experience.
enum COACH_RATING : int32_t {
    COACH_RATING_HANDLE_PLAYERS,
    COACH_RATING_HANDLE_VETERANS,
    COACH_RATING_HANDLE_ROOKIES,
    COACH_RATING_TEACH_HITTING,
    COACH_RATING_TEACH_PITCHING,
    COACH_RATING_TEACH_FIELDING,
    COACH_RATING_SCOUT_MAJOR,
    COACH_RATING_SCOUT_MINOR,
    COACH_RATING_SCOUT_INTERNATIONAL,
    COACH_RATING_SCOUT_AMATEUR,
    COACH_RATING_HEAL_ARMS,
    COACH_RATING_HEAL_LEGS,
    COACH_RATING_HEAL_BACK,
    COACH_RATING_HEAL_OTHER,
    COACH_RATING_HEAL_REST,
    COACH_RATING_EXPERIENCE,
    COACH_RATINGS
};
constexpr int32_t COACH_RATING_LOWEST = 1;
constexpr int32_t COACH_RATING_HIGHEST = 200;
int32_t get_coach_rating(const COACH& coach, int32_t rating);
bool set_coach_rating(COACH& coach, int32_t rating, int32_t value);

// ---- Who he is and his contract.
enum COACH_NAME_FIELD : int32_t {
    COACH_NAME_FIRST,
    COACH_NAME_LAST,
    COACH_NAME_NICK,  // an empty text clears the nickname
};
// First and last names must not be empty; they are found in the names
// database or added to it.
bool set_coach_name_text(DATABASE& database, COACH& coach, int32_t field, const char* text);

enum COACH_DETAIL : int32_t {
    COACH_DETAIL_HEIGHT,               // centimetres, 1..32767
    COACH_DETAIL_WEIGHT,               // pounds, 1..32767
    COACH_DETAIL_NATION,               // a nation of the world, or -1 unknown
    COACH_DETAIL_BIRTH_CITY,           // a city of his nation, or 0 none
    COACH_DETAIL_FACIAL_TYPE,          // 1..5; his picture files go with the old one
    COACH_DETAIL_PREFERRED_OCCUPATION, // coach role 1..8
    COACH_DETAIL_AMATEUR_PREFERENCE,   // 0..4
    COACH_DETAIL_CONTRACT_YEARS,       // 1..10
    COACH_DETAIL_CONTRACT_SALARY,      // money, 0 up
    COACH_DETAIL_EXTENSION_YEARS,      // 1..10
    COACH_DETAIL_EXTENSION_SALARY,     // money, 0 up
};
bool set_coach_detail(DATABASE& database, COACH& coach, int32_t detail, int64_t value);
// The birth date and the age it gives on the day; false for a date not
// set or after the day.
bool set_coach_birth_date(COACH& coach, const CALENDAR_DATE& birth, const CALENDAR_DATE& today);

// ---- A move to another club and job, as one step: he leaves his club
// without payout, the job's holder at the new club leaves it the same way,
// and he signs there for what he asks.
enum COACH_MOVE_RESULT : int32_t {
    COACH_MOVE_HIRED = 0,      // he holds the job at the team
    COACH_MOVE_RELEASED = 1,   // team 0: he is a free agent
    COACH_MOVE_NO_TEAM = 2,    // no such team (deleted, all-star): nothing changed
    COACH_MOVE_NO_JOB = 3,     // the job does not exist at that team: nothing changed
};
// Jobs a coach may be moved into at a club: 1..6 and 12, as the club has
// them.
bool coach_job_available(const DATABASE& database, int32_t team_id, int32_t job);
COACH_MOVE_RESULT move_coach_to_job(DATABASE& database, COACH& coach, int32_t team_id, int32_t job);

// ---- A scout's task list. An index at or past the list's end changes
// nothing.
// The queued task becomes his current one (its kind, subject, days and
// flag; whether he is busy stays), the queue keeps it.
bool make_queued_task_current(COACH& coach, int32_t index);
bool delete_queued_task(COACH& coach, int32_t index);
// Back to idle, the queue kept.
void clear_current_task(COACH& coach);
