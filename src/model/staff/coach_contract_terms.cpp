/*
 * Works out what a coach asks for, which jobs a team can offer him and how he answers, and carries
 * out the offer or the signing. Submitting and signing both pass through check_offer first, which
 * relies on the same job list and the same coach's comment that other callers can ask for.
 * Submitting stores an offer record on the coach, with terms chosen by the caller. Signing takes
 * effect at once, on the terms the coach demands.
 */
#include "model/staff/coach_contract_terms.h"

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/label_texts.h"

// The order here is the order in which coach_offer_jobs returns the jobs. A job missing from this
// table can be neither offered nor signed.
const COACH_JOB_TEXT COACH_JOB_TEXTS[12] = {
    {STAFF_JOB_GENERAL_MANAGER, "General Manager"}, {STAFF_JOB_MANAGER, "Manager"},
    {STAFF_JOB_BENCH_COACH, "Bench Coach"},         {STAFF_JOB_PITCHING_COACH, "Pitching Coach "},
    {STAFF_JOB_HITTING_COACH, "Hitting Coach "},    {STAFF_JOB_SCOUTING_DIRECTOR, "Scouting Director "},
    {7, "Scout 1"},                                 {8, "Scout 2"},
    {9, "Scout 3"},                                 {10, "Scout 4"},
    {11, "Scout 5"},                                {STAFF_JOB_TRAINER, "Team Trainer "},
};

namespace {

// A team marked as deleted counts as no team, just like an id of 0 or below.
TEAM* team_of(int32_t team_id)
{
    TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

const LEAGUE* league_of(const TEAM* team)
{
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// The team is the organisation's top team or one of its affiliates.
bool of_organisation(const TEAM& offering, int32_t team_id)
{
    if (offering.team_id == team_id)
        return true;
    // Affiliate entries of 0 or below are skipped, so they can never match. The test runs one way
    // only: the offering team reaches its affiliates, but an affiliate does not reach its parent
    // unless it lists it.
    for (int32_t affiliate : offering.affiliates)
        if (affiliate > 0 && affiliate == team_id)
            return true;
    return false;
}

bool offers_job(const TEAM& team, int32_t job, bool extension, const COACH& coach, int32_t offering_team_id)
{
    const std::vector<int32_t> jobs = coach_offer_jobs(team, extension, &coach, offering_team_id);
    return std::find(jobs.begin(), jobs.end(), job) != jobs.end();
}

// What each operation checks first: the coach, the team of the offering
// organisation, the job it offers, and a coach who is willing.
COACH_CONTRACT_RESULT check_offer(const COACH* coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                  bool extension, bool commissioner, TEAM** team)
{
    // The order of the checks decides which result is reported when several would fail. The team
    // pointer is not written when there is no coach, so callers may use it only after DONE.
    if (!coach)
        return COACH_CONTRACT_RESULT::NO_COACH;
    const TEAM* offering = team_of(offering_team_id);
    *team = team_of(team_id);
    if (!offering || !*team || !of_organisation(*offering, team_id))
        return COACH_CONTRACT_RESULT::NO_TEAM;
    if (!offers_job(**team, job, extension, *coach, offering_team_id))
        return COACH_CONTRACT_RESULT::NO_JOB;
    // Only the stance matters here, so the financial text is switched off and the terms stay
    // empty. Every stance other than WILLING, lost interest included, ends as UNWILLING.
    const COACH_COMMENT comment =
        coach_contract_comment(*coach, offering_team_id, team_id, job, extension, commissioner, false, {});
    return comment.stance == COACH_STANCE::WILLING ? COACH_CONTRACT_RESULT::DONE : COACH_CONTRACT_RESULT::UNWILLING;
}

}  // namespace

// Greed adds a quarter of a percent per point, and the result is rounded down to a whole step. A
// demand of 100000 with greed 100 gives 125000, which a step of 10000 turns into 120000. A step of
// 0 or below leaves the amount unrounded, and the clamp keeps it within int32_t.
int32_t propose_coach_salary(int32_t demand, int32_t greed, int32_t step)
{
    const double raised = std::round(double(demand) * (1.0 + greed / 400.0));
    const int64_t salary = std::clamp<int64_t>(int64_t(raised), 0, INT32_MAX);
    return int32_t(step > 0 ? salary / step * step : salary);
}

COACH_CONTRACT_TERMS propose_coach_contract(const COACH& coach, int32_t team_id, bool extension,
                                            int32_t offering_team_id)
{
    COACH_DEMAND demand;
    coach.compute_contract_demand(&demand, team_id, extension);
    // The demand depends on the team the coach would work for, but the rounding step comes from
    // the offering team's league. Without such a league the step is 0.
    const LEAGUE* league = league_of(team_of(offering_team_id));
    return {propose_coach_salary(demand.salary, coach.personality_greed, league ? league->budget_step : 0),
            demand.years};
}

std::vector<int32_t> coach_offer_jobs(const TEAM& team, bool extension, const COACH* coach, int32_t offering_team_id)
{
    const COACH_CONTRACT* pending = coach ? coach->find_offer_from_team(offering_team_id) : nullptr;
    std::vector<int32_t> jobs;
    for (const COACH_JOB_TEXT& each : COACH_JOB_TEXTS) {
        // The job of a pending offer stays in the list even when it is no longer open, so that the
        // same organisation can renew that offer. An extension lists every job, since the coach
        // need not fill a vacancy.
        const bool renewed = pending && pending->job_team_id == team.team_id && pending->job == each.job;
        if (extension || renewed || team.is_job_open(each.job))
            jobs.push_back(each.job);
    }
    return jobs;
}

COACH_COMMENT coach_contract_comment(const COACH& coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                     bool extension, bool commissioner, bool financials,
                                     const COACH_CONTRACT_TERMS& terms)
{
    if (job == STAFF_JOB_NONE)
        return {COACH_STANCE::NO_JOB, "You have not offered a job yet."};
    const std::string team_name = DATABASE::get_team_name(team_id, current_database, false);
    // This check also holds for the commissioner. Interest 50 gives 50 / 20 + 2 = 4, so an offer
    // considered four times is still heard and one considered five times is not.
    if (const COACH_CONTRACT* earlier = coach.find_offer_from_team(offering_team_id);
        earlier && coach.get_team_interest(offering_team_id) / 20 + 2 < earlier->times_considered)
        return {COACH_STANCE::LOST_INTEREST, "You had your chance. I lost my interest in working for " + team_name + "."};
    if (!commissioner) {
        const int32_t interest = coach.get_team_interest(team_id);
        const bool left_this_team = coach.free_agent && coach.last_team_id == team_id;
        // Nothing is drawn at random, so the answer stays the same while the inputs do. Team 12
        // with hidden_value_2 of 33 gives 45: interest 40 is refused and interest 46 passes. Below
        // 20, three of four remainders refuse outright. Coaches with experience under 4 skip this
        // test, but not the one for the team they just left. The 64-bit sums avoid overflow.
        const bool unwilling =
            coach.experience >= 4 && interest <= 50 &&
            ((interest < 20 && (int64_t(team_id) + coach.hidden_value_1) % 4 != 1) ||
             (int64_t(team_id) + coach.hidden_value_2) % 100 >= interest);
        if (left_this_team || unwilling)
            return {COACH_STANCE::NOT_INTERESTED, "I have no interest in working for " + team_name + "."};
    }
    if (!financials)
        return {COACH_STANCE::WILLING, "I would like to work for the team!"};
    return {COACH_STANCE::WILLING, "I would sign a " + std::to_string(terms.years) + "-" +
                                       (extension ? "year extension, for " : "year contract, for ") +
                                       DATABASE::format_money(current_database, terms.salary) + " per season."};
}

COACH_CONTRACT_RESULT submit_coach_offer(COACH* coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                         int32_t salary, int32_t years, bool extension, bool commissioner)
{
    TEAM* team = nullptr;
    if (const COACH_CONTRACT_RESULT checked =
            check_offer(coach, offering_team_id, team_id, job, extension, commissioner, &team);
        checked != COACH_CONTRACT_RESULT::DONE)
        return checked;
    // The upper limit on years also protects the narrowing to uint8_t below. A salary of 0 is
    // accepted.
    if (salary < 0 || years < 1 || years > COACH_CONTRACT_MOST_YEARS)
        return COACH_CONTRACT_RESULT::BAD_TERMS;
    // An organisation has one offer per coach, so a second submission overwrites the first.
    // times_considered is not reset here, and the coach's patience therefore keeps running across
    // renewals.
    COACH_CONTRACT* offer = coach->find_offer_from_team(offering_team_id);
    if (!offer) {
        offer = new COACH_CONTRACT;
        offer->is_extension = extension ? 1 : 0;
        // The list takes over the new record only when add succeeds; otherwise it is deleted here.
        if (!coach->offer_list.add(offer)) {
            delete offer;
            return COACH_CONTRACT_RESULT::NO_COACH;
        }
    }
    if (current_database && current_database->world)
        offer->offer_date = current_database->world->current_date;
    offer->salary = salary;
    offer->years = uint8_t(years);
    offer->job = job;
    offer->job_team_id = team_id;
    offer->offering_team_id = offering_team_id;
    offer->coach_id = coach->id;
    offer->considered = 0;
    offer->declined = 0;
    offer->days_pending = 0;
    // Comes last so that the value is computed from the new salary and years.
    offer->compute_value();
    return COACH_CONTRACT_RESULT::DONE;
}

COACH_CONTRACT_RESULT sign_coach_contract(COACH* coach, int32_t offering_team_id, int32_t team_id, int32_t job,
                                          bool extension, bool commissioner)
{
    TEAM* team = nullptr;
    if (const COACH_CONTRACT_RESULT checked =
            check_offer(coach, offering_team_id, team_id, job, extension, commissioner, &team);
        checked != COACH_CONTRACT_RESULT::DONE)
        return checked;
    // The terms come from a fresh demand for this team, without the greed surcharge of
    // propose_coach_salary and without regard to a stored offer.
    COACH_DEMAND demand;
    coach->compute_contract_demand(&demand, team_id, extension);
    if (!extension)
        return team->hire_coach(coach, job, demand.salary, demand.years) ? COACH_CONTRACT_RESULT::DONE
                                                                        : COACH_CONTRACT_RESULT::NO_JOB;
    // An extension is only noted on the coach, whose post stays as it is; job serves the check
    // alone. The transaction line names the role he holds on the team now.
    coach->contract_extension_salary = demand.salary;
    coach->contract_extension_years = demand.years;
    const std::string line = std::string("Signed ") + staff_position_text(team->get_staff_role(coach->id), true) +
                             " " + coach->make_html_anchor() + " to a " + std::to_string(demand.years) +
                             "-year contract extension.";
    team->add_transaction_line(line.c_str(), true, true);
    return COACH_CONTRACT_RESULT::DONE;
}
