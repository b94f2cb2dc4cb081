// Hiring and firing a team's staff, the human manager's takeover and his
// dismissal by the owner, and the succession of a team's owner.

#include <cstring>
#include <string>

#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/mail/staff_letters.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/staff_slots.h"
#include "model/world/world.h"

namespace {

COACH* coach_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_coach(id) : nullptr;
}

LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

// A missing world counts as the option being on, while online_mode below answers false without
// one.
bool coaching_on()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return !world || world->settings.complete_coaching;
}

// A post is vacant when its slot names no coach.
bool vacant(int32_t id)
{
    return id <= 0 || coach_of(id) == nullptr;
}

bool online_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode;
}

// The post a person holds, tested in this order; a scout's is 0.
int32_t staff_role_of(const TEAM& team, int32_t person_id)
{
    // An empty post holds 0, so without this check person 0 would be found in the first vacant
    // one. The order below matters for someone in two slots: manager wins over general manager.
    if (person_id <= 0)
        return 0;
    if (team.manager == person_id)
        return STAFF_JOB_MANAGER;
    if (team.general_manager == person_id)
        return STAFF_JOB_GENERAL_MANAGER;
    if (team.bench_coach == person_id)
        return STAFF_JOB_BENCH_COACH;
    if (team.pitching_coach == person_id)
        return STAFF_JOB_PITCHING_COACH;
    if (team.hitting_coach == person_id)
        return STAFF_JOB_HITTING_COACH;
    if (team.head_scout == person_id)
        return STAFF_JOB_SCOUTING_DIRECTOR;
    if (team.doctor == person_id)
        return STAFF_JOB_TRAINER;
    if (team.owner == person_id)
        return STAFF_JOB_OWNER;
    return 0;
}

const char* hiring_opening(int32_t job)
{
    switch (job) {
    case STAFF_JOB_GENERAL_MANAGER:
        return "Signed general manager ";
    case STAFF_JOB_MANAGER:
        return "Signed manager ";
    case STAFF_JOB_BENCH_COACH:
        return "Signed bench coach ";
    case STAFF_JOB_PITCHING_COACH:
        return "Signed pitching coach ";
    case STAFF_JOB_HITTING_COACH:
        return "Signed hitting coach ";
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return "Signed scouting director ";
    case STAFF_JOB_TRAINER:
        return "Signed team doctor ";
    default:
        return "Signed scout ";
    }
}

// The manager's 23 tendencies, declared together in the coach, into every
// cell of the team's strategy table.
void copy_manager_strategy(TEAM& team, const COACH& coach)
{
    // The copy starts at stealing and takes STRATEGY_SETTINGS consecutive 32-bit values, so the
    // tendencies in COACH must stay next to each other, in the order the team's table uses. A
    // field moved or inserted among them would shift the settings after it without any error.
    int32_t cell[STRATEGY_SETTINGS];
    std::memcpy(cell, &coach.stealing, sizeof cell);
    for (auto& phase : team.strategy)
        for (auto& situation : phase)
            std::memcpy(situation, cell, sizeof cell);
}

// Storyline triggers of the staff moves; the team takes part as kind 12.
constexpr int32_t ACTOR_TEAM = 12;

// The coach's kind in a staff storyline by his post; 0 for none.
int32_t actor_kind(int32_t job)
{
    // General manager, owner and scouts have no kind and get 0; fire_coach then raises no
    // storyline.
    switch (job) {
    case STAFF_JOB_MANAGER:
        return 6;
    case STAFF_JOB_PITCHING_COACH:
        return 7;
    case STAFF_JOB_HITTING_COACH:
        return 8;
    case STAFF_JOB_BENCH_COACH:
        return 9;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return 10;
    case STAFF_JOB_TRAINER:
        return 11;
    default:
        return 0;
    }
}

// The organisation passed on is the parent for an affiliate and the team itself for a top club:
// team 12 with parent 3 gives 3, without a parent it gives 12. Joining also clears his free agent
// mark.
void join_team(COACH& coach, const TEAM& team)
{
    coach.set_team(team.team_id, team.league_id, team.parent_team_id > 0 ? team.parent_team_id : team.team_id);
    coach.free_agent = 0;
    coach.is_changed = 1;
}

}  // namespace

// Gives the address of the field that holds the job's coach id, so callers can both test and fill
// the post. Null means a job without a slot, so check it first. STAFF_JOB_SCOUT_1 + 2 leads to
// scouts[2].
int32_t* staff_slot_of(TEAM& team, int32_t job)
{
    switch (job) {
    case STAFF_JOB_GENERAL_MANAGER:
        return &team.general_manager;
    case STAFF_JOB_MANAGER:
        return &team.manager;
    case STAFF_JOB_BENCH_COACH:
        return &team.bench_coach;
    case STAFF_JOB_PITCHING_COACH:
        return &team.pitching_coach;
    case STAFF_JOB_HITTING_COACH:
        return &team.hitting_coach;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return &team.head_scout;
    case STAFF_JOB_TRAINER:
        return &team.doctor;
    case STAFF_JOB_OWNER:
        return &team.owner;
    default:
        if (job >= STAFF_JOB_SCOUT_1 && job <= STAFF_JOB_SCOUT_5)
            return &team.scouts[job - STAFF_JOB_SCOUT_1];
        return nullptr;
    }
}

const int32_t* staff_slot_of(const TEAM& team, int32_t job)
{
    return staff_slot_of(const_cast<TEAM&>(team), job);
}

// A scout also yields 0, so 0 does not prove that the person is off the staff.
int32_t TEAM::get_staff_role(int32_t person_id) const
{
    return staff_role_of(*this, person_id);
}

// Open means vacant and not already promised: an offer for this job at this team that has not been
// declined closes it, on whatever day it was made. has_unconsidered_offer_today is narrower and
// looks at today's new offers only.
bool TEAM::is_job_open(int32_t job) const
{
    const bool offered_job = (job >= STAFF_JOB_GENERAL_MANAGER && job <= STAFF_JOB_SCOUTING_DIRECTOR) ||
                             job == STAFF_JOB_TRAINER;
    const int32_t* slot = offered_job ? staff_slot_of(*this, job) : nullptr;
    if (!slot || !vacant(*slot))
        return false;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (job == STAFF_JOB_SCOUTING_DIRECTOR && world && !world->settings.complete_scouting)
        return false;
    for (int32_t i = 0; current_database && i < current_database->coaches.count; ++i) {
        const auto* coach = static_cast<const COACH*>(current_database->coaches.get(i));
        for (int32_t k = 0; coach && k < coach->offer_list.count; ++k) {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach->offer_list.get(k));
            if (offer && offer->job_team_id == team_id && offer->job == job && offer->declined == 0)
                return false;
        }
    }
    return true;
}

// Fills a vacant post in this order: slot, effects of the post on the team, membership and
// contract, then the transaction line. False means no coach, a job without a slot or a post
// already held, and the team is unchanged.
bool TEAM::hire_coach(COACH* coach, int32_t job, int32_t salary, int32_t years)
{
    if (!coach)
        return false;
    // Runs before the post is checked, so his offers are gone even when the hiring is refused.
    coach->clear_offers();
    int32_t* slot = staff_slot_of(*this, job);
    if (!slot || !vacant(*slot))
        return false;
    *slot = coach->id;
    LEAGUE* league = league_of(*this);
    if (job == STAFF_JOB_OWNER) {
        // An owner joins without contract terms, storyline or transaction line, hence the early
        // return.
        join_team(*coach, *this);
        coach->occupation = STAFF_JOB_OWNER;
        return true;
    }
    if (job == STAFF_JOB_GENERAL_MANAGER) {
        // The team keeps copies of his preferences; fire_general_manager sets the same fields back
        // to 0.
        favor_speed_power = coach->favor_speed_to_power;
        favor_avg_obp = coach->favor_avg_to_obp;
        favor_defense_offense = coach->favor_defense_to_offense;
        favor_pitching_hitting = coach->favor_pitching_to_hitting;
        favor_veterans_prospects = coach->favor_veterans_to_prospects;
        roster_strategy_reserve[0] = coach->num_pitchers;
        roster_strategy_reserve[1] = coach->num_hitters;
    } else if (job == STAFF_JOB_MANAGER) {
        const WORLD* world = current_database ? current_database->world : nullptr;
        const bool development_off = world && world->settings.development_disabled;
        // A historical league with development switched off keeps the team's present strategy
        // table; so does a team without a league or with the coaching option off.
        if (coaching_on() && league && (!league->historical_league || !development_off))
            copy_manager_strategy(*this, *coach);
        coach->position = COACH_ROLE_MANAGER;
        // Raised before join_team, so the coach has not yet been moved to this team at this point.
        if (league)
            trigger_storyline_event(TRIGGER_MANAGER_HIRED, current_database, league, coach, actor_kind(job), this,
                                    ACTOR_TEAM);
    } else if (job == STAFF_JOB_PITCHING_COACH || job == STAFF_JOB_HITTING_COACH) {
        if (league)
            trigger_storyline_event(TRIGGER_COACH_HIRED, current_database, league, coach, actor_kind(job), this,
                                    ACTOR_TEAM);
    } else if (job == STAFF_JOB_SCOUTING_DIRECTOR) {
        // Under a new director the old reports count half: times_scouted is halved in whole
        // numbers, 7 to 3 and 1 to 0.
        for (int32_t i = 0; i < scouting_reports.count; ++i)
            if (auto* report = static_cast<SCOUTING_REPORT*>(scouting_reports.get(i)))
                report->times_scouted /= 2;
    }
    join_team(*coach, *this);
    coach->contract_salary = salary;
    coach->contract_years = years;
    coach->occupation = static_cast<uint8_t>(job);
    if (job == STAFF_JOB_SCOUTING_DIRECTOR && human_team)
        refresh_director_scouting_reports();

    std::string line = hiring_opening(job);
    line += coach->make_html_anchor();
    // Without a league the terms are written as if finances were on. Three years read as "to a
    // 3-year", followed by the yearly salary; with finances off the line ends after the name.
    if (!league || league->rules_financials) {
        line += " to a " + std::to_string(years) + "-year, ";
        line += DATABASE::format_money(current_database, salary);
        line += " per year contract.";
    } else {
        line += ".";
    }
    add_transaction_line(line.c_str(), true, true);
    return true;
}

// Works through role, flags and counters, history, texts and storyline, and leaves the removal for
// last, because the steps before it deal with him as the holder of the post. The announce flag
// governs only the transaction line and the news.
void TEAM::fire_coach(int32_t person_id, bool announce)
{
    const int32_t role = staff_role_of(*this, person_id);
    const char* opening = "Fired ";
    switch (role) {
    case STAFF_JOB_GENERAL_MANAGER:
        opening = "Fired general manager ";
        break;
    case STAFF_JOB_MANAGER:
        opening = "Fired manager ";
        break;
    case STAFF_JOB_BENCH_COACH:
        opening = "Fired bench coach ";
        break;
    case STAFF_JOB_PITCHING_COACH:
        opening = "Fired Pitching coach ";
        break;
    case STAFF_JOB_HITTING_COACH:
        opening = "Fired hitting coach ";
        break;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        opening = "Fired scouting director ";
        break;
    case STAFF_JOB_TRAINER:
        opening = "Fired team doctor ";
        break;
    default:
        break;
    }
    // An id that names nobody ends here, before any flag or counter changes.
    COACH* coach = coach_of(person_id);
    if (!coach)
        return;
    // The flags: 0 manager, 1 general manager, 2 pitching coach, 3 hitting
    // coach fired this season.
    if (role == STAFF_JOB_GENERAL_MANAGER) {
        staff_change_flags[1] = 1;
    } else if (role == STAFF_JOB_MANAGER) {
        staff_change_flags[0] = 1;
    } else if (role == STAFF_JOB_PITCHING_COACH) {
        staff_change_flags[2] = 1;
    } else if (role == STAFF_JOB_HITTING_COACH) {
        staff_change_flags[3] = 1;
    }
    if (current_database)
        ++current_database->staff_fired_count[parent_team_id != 0 ? 1 : 0];
    LEAGUE* league = league_of(*this);
    if (league)
        if (TEAM_HISTORY* entry = coach->get_team_history(league->season_year, team_id, false))
            entry->fired = 1;
    if (announce) {
        std::string line = opening;
        line += coach->make_html_anchor();
        line += ".";
        add_transaction_line(line.c_str(), true, true);
        if (role == STAFF_JOB_GENERAL_MANAGER || role == STAFF_JOB_MANAGER)
            compose_staff_fired_news(this, coach, role == STAFF_JOB_GENERAL_MANAGER);
    }
    if (league && actor_kind(role) != 0)
        trigger_storyline_event(TRIGGER_COACH_FIRED, current_database, league, coach, actor_kind(role), this,
                                ACTOR_TEAM);
    // remove_from_team clears the general manager's philosophy and the
    // manager's strategy table with his post. A fired coach is paid out and
    // joins the free agents whether or not the firing is announced: left
    // without a team or the pool, nobody could ever hire him again.
    coach->remove_from_team(this, true);
}

// Clears the team's strategy and philosophy first, then ends the human manager's time here. At a
// top club that is the general manager's post and flag 1, at an affiliate the manager's post and
// flag 0.
void TEAM::fire_general_manager()
{
    std::memset(strategy, 0, sizeof strategy);
    favor_speed_power = 0;
    favor_avg_obp = 0;
    favor_defense_offense = 0;
    favor_pitching_hitting = 0;
    favor_veterans_prospects = 0;
    std::memset(roster_strategy_reserve, 0, sizeof roster_strategy_reserve);
    clear_player_strategy_overrides();
    // In online mode only the settings above are cleared; the human stays attached to the team and
    // no text is written.
    if (online_mode())
        return;
    HUMAN_MANAGER* human = current_database && human_id > 0 ? current_database->get_human_manager(human_id) : nullptr;
    // No such human is on record: the team just loses its human marks, with nobody to write about
    // or set free.
    if (!human) {
        human_team = 0;
        human_id = 0;
        return;
    }
    std::string line = "Fired General Manager ";
    line += human->get_full_name(false).c_str();
    line += ".";
    add_transaction_line(line.c_str(), true, true);
    compose_gm_fired_news(this, human);
    human->make_free_agent();
    if (parent_team_id != 0) {
        staff_change_flags[0] = 1;
        manager = 0;
    } else {
        staff_change_flags[1] = 1;
        general_manager = 0;
    }
    std::string notice = get_team_name(false);
    notice += " has just announced the firing of ";
    notice += human->get_full_name(false).c_str();
    notice += ".";
    if (const LEAGUE* league = league_of(*this))
        if (TEAM_HISTORY* entry = human->get_team_history(team_id, league->season_year, false))
            entry->fired = 1;
    // A notice already pending is not overwritten.
    if (status_notice.mode == 0)
        set_status_notice(1, notice.c_str(), 12, 0);
    clear_scouting_reports();
    human_team = 0;
    human_id = 0;
}

bool TEAM::is_staff_post_open(int32_t job) const
{
    // Scouts have no open post: their director hires them.
    const int32_t* slot = staff_slot_of(*this, job);
    // The tests run from cheap to costly: && stops at the first failure, so the walk over the
    // coaches happens only for an allowed and vacant post. Owner and scouts are turned away by
    // staff_job_allowed.
    return slot && staff_job_allowed(job) && vacant(*slot) && !has_unconsidered_offer_today(job);
}

bool TEAM::has_unconsidered_offer_today(int32_t job) const
{
    const DATABASE* database = current_database;
    // Without a world there is no current date to compare with, so no offer counts as today's.
    if (!database || !database->world)
        return false;
    const CALENDAR_DATE& today = database->world->current_date;
    // Scanned only for a post that is otherwise open: an empty slot is rare,
    // so the daily offers do not walk every coach for every team.
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        const auto* coach = static_cast<const COACH*>(database->coaches.get(i));
        if (!coach)
            continue;
        for (int32_t k = 0; k < coach->offer_list.count; ++k) {
            const COACH_CONTRACT* offer = coach->get_offer(k);
            // An offer already considered no longer blocks the post, nor does an extension or an
            // offer from another day.
            if (offer && !offer->considered && !offer->is_extension && offer->job == job
                && offer->job_team_id == team_id && offer->offer_date.equals(today))
                return true;
        }
    }
    return false;
}

// Replaces the owner by a newly made coach. If none can be made the present owner stays, because
// the team is not changed before that check.
void TEAM::create_new_owner()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    // Looked up before owner is overwritten; afterwards his id would be lost.
    COACH* old_owner = coach_of(owner);
    COACH* fresh = create_random_coach(database, COACH_ROLE_OWNER, league_id, false, false);
    if (!fresh)
        return;
    // The id stored in owner must be the one the database knows him by, so he is entered first.
    database->set_coach(fresh);
    owner = fresh->id;
    fresh->set_team(team_id, league_id, team_id);
    fresh->is_changed = 1;
    fresh->free_agent = 0;
    fresh->occupation = STAFF_JOB_OWNER;
    if (old_owner && old_owner != fresh) {
        old_owner->retired = 1;
        old_owner->deleted = 1;
        old_owner->release_picture();
        old_owner->make_free_agent();
    }
}
