// Moving staff between the jobs of an organisation: within one team, from
// an affiliate up to the organisation, and from a team to another. Every
// move is a swap: the job's holder takes the person's former job, so no
// staff member is left without one.

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/staff_slots.h"
#include "model/world/world.h"

namespace {

COACH* coach_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_coach(id) : nullptr;
}

TEAM* team_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

const WORLD_SETTINGS* world_settings()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? &world->settings : nullptr;
}

// Without a world every staff option counts as on.
bool coaching_on()
{
    const WORLD_SETTINGS* settings = world_settings();
    return !settings || settings->complete_coaching;
}

bool scouting_on()
{
    const WORLD_SETTINGS* settings = world_settings();
    return !settings || settings->complete_scouting;
}

// Asked for a refusal only without the commissioner's rights.
bool commissioner_mode()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->has_commissioner_rights();
}

// The jobs a move fills: the owner is never moved.
bool movable_job(int32_t job)
{
    return job >= STAFF_JOB_GENERAL_MANAGER && job <= STAFF_JOB_TRAINER;
}

// The job the person holds at the team, scouts included; 0 for none.
int32_t job_held(const TEAM& team, int32_t person_id)
{
    if (person_id <= 0)
        return STAFF_JOB_NONE;
    for (int32_t job = STAFF_JOB_GENERAL_MANAGER; job <= STAFF_JOB_TRAINER; ++job)
        if (const int32_t* slot = staff_slot_of(team, job); slot && *slot == person_id)
            return job;
    return STAFF_JOB_NONE;
}

// The person (or nobody, 0) takes the job's slot; a coach coming from
// another team joins this one.
void set_staff_member(TEAM& team, int32_t person_id, int32_t job)
{
    int32_t* slot = staff_slot_of(team, job);
    if (!slot)
        return;
    *slot = person_id;
    COACH* coach = coach_of(person_id);
    if (!coach)
        return;
    coach->occupation = static_cast<uint8_t>(job);
    if (coach->team_id != team.team_id)
        coach->set_team(team.team_id, team.league_id, team.parent_team_id);
    coach->is_changed = 1;
}

// The person leaves his job at `from` for the job at `to`; that job's holder
// (0 for none: the former job is left empty) takes his former one at `from`.
void swap_staff(TEAM& from, int32_t former_job, TEAM& to, int32_t job, int32_t person_id, int32_t holder_id)
{
    set_staff_member(to, person_id, job);
    set_staff_member(from, holder_id, former_job);
}

}  // namespace

bool TEAM::staff_job_allowed(int32_t job) const
{
    const bool top = parent_team_id == 0;
    switch (job) {
    case STAFF_JOB_GENERAL_MANAGER:
        return coaching_on() && top && !human_team;
    case STAFF_JOB_MANAGER:
        return coaching_on() && (top || !human_team);
    case STAFF_JOB_BENCH_COACH:
    case STAFF_JOB_TRAINER:
        return coaching_on() && top;
    case STAFF_JOB_PITCHING_COACH:
    case STAFF_JOB_HITTING_COACH:
        return coaching_on();
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return scouting_on() && top;
    default:
        return false;  // scouts are their director's to place
    }
}

bool TEAM::appoint_staff(int32_t person_id, int32_t job)
{
    COACH* coach = coach_of(person_id);
    const int32_t former = job_held(*this, person_id);
    if (!coach || !movable_job(job) || former == STAFF_JOB_NONE)
        return false;
    if (former != job) {
        const int32_t holder_id = *staff_slot_of(*this, job);
        swap_staff(*this, former, *this, job, person_id, coach_of(holder_id) ? holder_id : 0);
    }
    coach->clear_task_list();
    return true;
}

bool TEAM::promote_staff_from_affiliate(int32_t affiliate_slot, int32_t person_id, int32_t job)
{
    if (affiliate_slot < 0 || affiliate_slot >= TEAM_AFFILIATE_SLOTS || !movable_job(job))
        return false;
    TEAM* affiliate = team_of(affiliates[affiliate_slot]);
    COACH* coach = coach_of(person_id);
    const int32_t former = affiliate ? job_held(*affiliate, person_id) : STAFF_JOB_NONE;
    if (!coach || former == STAFF_JOB_NONE)
        return false;
    const int32_t holder_id = *staff_slot_of(*this, job);
    COACH* holder = coach_of(holder_id);
    // The holder goes down to the affiliate: without the commissioner's
    // rights he is asked first.
    if (holder && !commissioner_mode() && !holder->is_interested_in_team(affiliate->team_id))
        return false;
    swap_staff(*affiliate, former, *this, job, person_id, holder ? holder_id : 0);
    if (holder)
        holder->clear_task_list();
    return true;
}

bool TEAM::assign_staff_to_affiliate(int32_t affiliate_id, int32_t person_id, int32_t job)
{
    TEAM* other = team_of(affiliate_id);
    COACH* coach = coach_of(person_id);
    const int32_t former = job_held(*this, person_id);
    if (!other || !coach || !movable_job(job) || former == STAFF_JOB_NONE)
        return false;
    if (other == this)
        return appoint_staff(person_id, job);
    // A move down (a higher level number) needs his consent, unless the
    // commissioner makes it.
    if (!commissioner_mode() && !coach->is_interested_in_team(other->team_id) && other->level > level)
        return false;
    const int32_t holder_id = *staff_slot_of(*other, job);
    swap_staff(*this, former, *other, job, person_id, coach_of(holder_id) ? holder_id : 0);
    coach->clear_task_list();
    return true;
}
