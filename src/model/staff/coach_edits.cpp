// The commissioner's edits of a coach and the scout's task list changes.

#include "model/staff/coach_edits.h"

#include <cstdint>

#include "model/database/database.h"
#include "model/player/person_pictures.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/transactions/staff_slots.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Bounds the values that are stored in 16-bit fields.
constexpr int64_t SHORT_HIGHEST = 32767;
constexpr int64_t MONEY_HIGHEST = INT32_MAX;
// Wider than the 5 years the contract dialog allows.
constexpr int32_t CONTRACT_YEARS_HIGHEST = 10;
constexpr int32_t AMATEUR_PREFERENCE_HIGHEST = 4;
constexpr int32_t FACIAL_TYPE_HIGHEST = 5;

// Both ends are allowed. It compares in 64 bits so that callers can check before they narrow:
// 4294967301 would become 5 years if cast first, but is refused here.
bool within(int64_t value, int64_t lowest, int64_t highest)
{
    return value >= lowest && value <= highest;
}

// Ties a preference number to its field and range, so the getter, the setter and the range query
// share one table. The row's position is the number: moving a row changes what existing numbers
// mean, and a missing one would leave a null field pointer at the end.
struct PREFERENCE_FIELD {
    int32_t COACH::*field;
    int32_t lowest, highest;
};
// The general manager's five, then the manager's tendencies.
constexpr PREFERENCE_FIELD PREFERENCE_FIELDS[COACH_PREFERENCES] = {
    {&COACH::favor_veterans_to_prospects, -10, 10},
    {&COACH::favor_pitching_to_hitting, -10, 10},
    {&COACH::favor_defense_to_offense, -10, 10},
    {&COACH::favor_speed_to_power, -10, 10},
    {&COACH::favor_avg_to_obp, -10, 10},
    {&COACH::stealing, -5, 5},
    {&COACH::running, -5, 5},
    {&COACH::hit_run, -5, 5},
    {&COACH::run_hit, -5, 5},
    {&COACH::bunt, -5, 5},
    {&COACH::bunt_hit, -5, 5},
    {&COACH::squeeze, -5, 5},
    {&COACH::pitch_around, -5, 5},
    {&COACH::intentional_walk, -5, 5},
    {&COACH::hold_runner, -5, 5},
    {&COACH::guard_lines, -5, 5},
    {&COACH::infield_in, -5, 5},
    {&COACH::corners_in, -5, 5},
    {&COACH::shift_if, -5, 5},
    {&COACH::pinchrun, -5, 5},
    {&COACH::pinchhit_pos, -5, 5},
    {&COACH::pinchhit_pitch, -5, 5},
    {&COACH::hook_start, -5, 5},
    {&COACH::hook_relief, -5, 5},
    {&COACH::lr_matchup, -5, 5},
};

// The abilities; the experience (a byte) is the table's last row, apart.
constexpr int16_t COACH::*RATING_FIELDS[COACH_RATING_EXPERIENCE] = {
    &COACH::handle_players, &COACH::handle_veterans,     &COACH::handle_rookies, &COACH::teach_hitting,
    &COACH::teach_pitching, &COACH::teach_fielding,      &COACH::scout_major,    &COACH::scout_minor,
    &COACH::scout_international, &COACH::scout_amateur, &COACH::heal_arms,      &COACH::heal_legs,
    &COACH::heal_back,      &COACH::heal_other,          &COACH::heal_rest,
};

bool known_preference(int32_t preference)
{
    return preference >= 0 && preference < COACH_PREFERENCES;
}

// Finds a team a coach may be moved to; id 0, negative ids, deleted teams and all-star teams all
// give null.
TEAM* movable_team(const DATABASE& database, int32_t team_id)
{
    TEAM* team = team_id > 0 ? database.get_team(team_id) : nullptr;
    return team && !team->deleted && !team->allstar_team ? team : nullptr;
}

// Ids count from 1 and list positions from 0: id 1 is at position 0, and the highest valid id
// equals the count.
COACH* coach_in_list(const DATABASE& database, int32_t id)
{
    return id > 0 && id <= database.coaches.count ? static_cast<COACH*>(database.coaches.get(id - 1)) : nullptr;
}

// Off his club's staff without payout; a free agent holding no job.
void release(DATABASE& database, COACH& coach)
{
    // The team is null for a coach without a club, and the steps below run all the same.
    // move_coach_to_job uses this both for the coach it moves and for the one he displaces.
    TEAM* team = coach.team_id > 0 ? database.get_team(coach.team_id) : nullptr;
    coach.remove_from_team(team, false);
    coach.make_free_agent();
    coach.occupation = STAFF_JOB_NONE;
}

}  // namespace

// An unknown preference gives a default range, not an error.
COACH_PREFERENCE_RANGE coach_preference_range(int32_t preference)
{
    if (!known_preference(preference))
        return {};
    return {PREFERENCE_FIELDS[preference].lowest, PREFERENCE_FIELDS[preference].highest};
}

// An unknown preference reads as 0, which is also a valid value in each row, so the result alone
// cannot tell them apart.
int32_t get_coach_preference(const COACH& coach, int32_t preference)
{
    return known_preference(preference) ? coach.*(PREFERENCE_FIELDS[preference].field) : 0;
}

bool set_coach_preference(COACH& coach, int32_t preference, int32_t value)
{
    if (!known_preference(preference))
        return false;
    const PREFERENCE_FIELD& row = PREFERENCE_FIELDS[preference];
    // Values are refused, not cut to fit: 6 for bunt returns false and leaves the old value and
    // the changed mark alone.
    if (!within(value, row.lowest, row.highest))
        return false;
    coach.*(row.field) = value;
    coach.is_changed = 1;
    return true;
}

int32_t get_coach_rating(const COACH& coach, int32_t rating)
{
    // Experience has to be caught first. Its number equals the length of RATING_FIELDS, one past
    // the last row, and its field is a byte those 16-bit member pointers cannot name.
    if (rating == COACH_RATING_EXPERIENCE)
        return coach.experience;
    return rating >= 0 && rating < COACH_RATING_EXPERIENCE ? coach.*(RATING_FIELDS[rating]) : 0;
}

bool set_coach_rating(COACH& coach, int32_t rating, int32_t value)
{
    // This bound lets experience through, unlike the one for the table. The value is checked
    // before either cast narrows it.
    if (rating < 0 || rating >= COACH_RATINGS || !within(value, COACH_RATING_LOWEST, COACH_RATING_HIGHEST))
        return false;
    if (rating == COACH_RATING_EXPERIENCE)
        coach.experience = uint8_t(value);
    else
        coach.*(RATING_FIELDS[rating]) = int16_t(value);
    coach.is_changed = 1;
    return true;
}

// A null text is refused for each field. First and last names also need at least one character,
// while the nickname may be emptied.
bool set_coach_name_text(DATABASE& database, COACH& coach, int32_t field, const char* text)
{
    if (!text)
        return false;
    switch (field) {
    case COACH_NAME_FIRST:
    case COACH_NAME_LAST:
        if (!*text)
            return false;
        if (field == COACH_NAME_FIRST)
            coach.set_first_name(&database, text);
        else
            coach.set_last_name(&database, text);
        break;
    case COACH_NAME_NICK: coach.set_nick_name(text); break;
    default: return false;
    }
    mark_changed(coach);
    return true;
}

// Each case checks its value and returns false before writing, so only an accepted edit reaches
// the changed mark at the end. The value comes in 64 bits and is narrowed after its check.
bool set_coach_detail(DATABASE& database, COACH& coach, int32_t detail, int64_t value)
{
    const WORLD* world = database.world;
    switch (detail) {
    case COACH_DETAIL_HEIGHT:
    case COACH_DETAIL_WEIGHT:
        if (!within(value, 1, SHORT_HIGHEST))
            return false;
        (detail == COACH_DETAIL_HEIGHT ? coach.height : coach.weight) = int16_t(value);
        break;
    case COACH_DETAIL_NATION:
        // -1 is stored without a lookup; any other nation must exist in the world, so without a
        // world only -1 passes.
        if (value != -1 && !(world && within(value, 1, INT32_MAX) && world->get_nation(int32_t(value))))
            return false;
        coach.nation_id = int32_t(value);
        break;
    case COACH_DETAIL_BIRTH_CITY:
        // The city is looked up in the coach's present nation, so when both change the nation has
        // to be set first. 0 is taken without a lookup.
        if (value != 0 && !(world && within(value, 1, INT32_MAX) && world->get_city(coach.nation_id, int32_t(value))))
            return false;
        coach.city_of_birth_id = int32_t(value);
        break;
    case COACH_DETAIL_FACIAL_TYPE:
        // The type he already has is refused too, since going on would delete his picture files
        // for no change.
        if (!within(value, 1, FACIAL_TYPE_HIGHEST) || value == coach.ethnicity)
            return false;
        coach.delete_picture_files(database.profile_picture_folder, database.standard_picture_folder, false);
        set_facial_type(coach, int32_t(value));
        break;
    case COACH_DETAIL_PREFERRED_OCCUPATION:
        if (!within(value, COACH_ROLE_MANAGER, COACH_ROLE_TRAINER))
            return false;
        coach.position = uint8_t(value);
        break;
    case COACH_DETAIL_AMATEUR_PREFERENCE:
        if (!within(value, 0, AMATEUR_PREFERENCE_HIGHEST))
            return false;
        coach.scout_amateur_preference = int16_t(value);
        break;
    case COACH_DETAIL_CONTRACT_YEARS:
    case COACH_DETAIL_EXTENSION_YEARS:
        if (!within(value, 1, CONTRACT_YEARS_HIGHEST))
            return false;
        (detail == COACH_DETAIL_CONTRACT_YEARS ? coach.contract_years : coach.contract_extension_years) =
            int32_t(value);
        break;
    case COACH_DETAIL_CONTRACT_SALARY:
    case COACH_DETAIL_EXTENSION_SALARY:
        // A salary of 0 is allowed, while contract years start at 1.
        if (!within(value, 0, MONEY_HIGHEST))
            return false;
        (detail == COACH_DETAIL_CONTRACT_SALARY ? coach.contract_salary : coach.contract_extension_salary) =
            int32_t(value);
        break;
    default: return false;
    }
    mark_changed(coach);
    return true;
}

bool set_coach_birth_date(COACH& coach, const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    // A birth date equal to today passes; only an unset or later one is refused.
    if (!birth.is_set() || birth.is_later_than(today))
        return false;
    coach.date_of_birth = birth;
    // The age is stored beside the date, so both have to change together.
    coach.age = int16_t(birth.years_between(today));
    mark_changed(coach);
    return true;
}

// The trainer is tested apart from the run of jobs from general manager to scouting director. The
// team has the last word on whether it allows the post.
bool coach_job_available(const DATABASE& database, int32_t team_id, int32_t job)
{
    const TEAM* team = movable_team(database, team_id);
    const bool offered = (job >= STAFF_JOB_GENERAL_MANAGER && job <= STAFF_JOB_SCOUTING_DIRECTOR) ||
                         job == STAFF_JOB_TRAINER;
    return team && offered && team->staff_job_allowed(job);
}

// Team 0 means release only, and the job is then not looked at. Otherwise he leaves his old post,
// the holder of the new one is released, and he is hired on his own demand.
COACH_MOVE_RESULT move_coach_to_job(DATABASE& database, COACH& coach, int32_t team_id, int32_t job)
{
    // Everything is checked before anything changes: a refused move leaves
    // him where he was.
    TEAM* team = nullptr;
    if (team_id != 0) {
        team = movable_team(database, team_id);
        if (!team)
            return COACH_MOVE_NO_TEAM;
        if (!coach_job_available(database, team_id, job))
            return COACH_MOVE_NO_JOB;
    }
    // Runs even for a move inside the same club, so he does not keep his old post beside the new
    // one. A free agent without a club has nothing to give up.
    if (coach.team_id > 0 || !coach.free_agent)
        release(database, coach);
    if (!team)
        return COACH_MOVE_RELEASED;
    int32_t* slot = staff_slot_of(*team, job);
    // The slot holds a coach id. A job without a slot or an id outside the list gives no holder,
    // and the coach himself is skipped because he was released above.
    if (COACH* holder = slot ? coach_in_list(database, *slot) : nullptr; holder && holder != &coach)
        release(database, *holder);
    // Emptied in any case, so an id that names no coach does not stay behind when he is hired.
    if (slot)
        *slot = 0;
    COACH_DEMAND demand;
    // Worked out after the release, for a new contract and not an extension; salary and years come
    // from here and not from the caller.
    coach.compute_contract_demand(&demand, team->team_id, false);
    team->hire_coach(&coach, job, demand.salary, demand.years);
    return COACH_MOVE_HIRED;
}

// Copies the entry and leaves it in the queue. The index remembers where the queue goes on, and
// process_day later finds the entry again by type and data.
bool make_queued_task_current(COACH& coach, int32_t index)
{
    const COACH_TASK* task = index >= 0 && index < coach.task_list.count ? coach.get_task(index) : nullptr;
    if (!task)
        return false;
    coach.task_list_index = int16_t(index);
    coach.current_task.type = task->type;
    coach.current_task.data = task->data;
    coach.current_task.days_left = task->days_left;
    coach.current_task.task_flag = task->task_flag;
    coach.is_changed = 1;
    return true;
}

// Takes the entry off the list before freeing it. With index 3, deleting entry 1 lowers it to 2,
// while deleting entry 3 leaves it at 3, now naming the follower. The current task is a copy and
// carries on.
bool delete_queued_task(COACH& coach, int32_t index)
{
    COACH_TASK* task = index >= 0 && index < coach.task_list.count ? coach.get_task(index) : nullptr;
    if (!task)
        return false;
    coach.task_list.remove_at(index);
    delete task;
    // The index of the task last made current still names the same entry.
    if (coach.task_list_index > index)
        --coach.task_list_index;
    coach.is_changed = 1;
    return true;
}

// Leaves the queue and its index alone.
void clear_current_task(COACH& coach)
{
    coach.reset_current_task();
    coach.is_changed = 1;
}
