// A coach's handling of the offers made to him: each day he considers the
// offers that are due, turns down those below his asking salary, tells each
// offering team where it stands, signs an acceptable extension at once and,
// when his moment has come, signs the best job offer.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_records.h"
#include "model/league/league.h"
#include "model/mail/contract_letters.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Gives null for an id of 0 or less, for no open database, for an unknown id and for a deleted
// team. The code below relies on this, so it can pass ids straight from an offer and test just the
// result.
TEAM* existing_team(int32_t id)
{
    TEAM* team = id > 0 && current_database ? current_database->get_team(id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

LEAGUE* league_of_team(int32_t team_id)
{
    const TEAM* team = existing_team(team_id);
    return team && current_database ? current_database->get_league(team->league_id) : nullptr;
}

// A null league gives false, so callers can pass the result of league_of_team without testing it.
bool opening_day_within(const LEAGUE* league, int32_t days)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world && league && world->is_event_upcoming(EVENT_OPENING_DAY, league->league_id, days);
}

// Whether a human-run offering team leaves the answers to the computer
// (kind 2 decisions); such a team hears no answer but the "too low" one.
bool computer_answers_for(const TEAM& team)
{
    // A team with a parent is answered by the computer before its manager is even looked up.
    if (team.parent_team_id != 0)
        return true;
    const HUMAN_MANAGER* manager =
        team.human_id > 0 && current_database ? current_database->get_human_manager(team.human_id) : nullptr;
    // A team without a usable manager record falls to the computer as well.
    if (!manager || manager->deleted)
        return true;
    // The vacation settings count just while he is on vacation; the ordinary setting counts at all
    // times.
    return manager->computer_control[2] || (manager->on_vacation && manager->vacation_computer_control[2]);
}

// Sends the offering team a letter with the given reaction, or nothing if that team is gone.
void answer(const COACH& coach, const COACH_CONTRACT& offer, int32_t code)
{
    const TEAM* team = existing_team(offer.offering_team_id);
    if (!team)
        return;
    // The letter is held back if every part of this test is true. A club offering a job on its own
    // staff therefore hears each answer, even under computer control, while a club offering a job
    // at another team under computer control hears just that the salary is too low.
    if (code != OFFER_REACTION_SALARY_TOO_LOW && offer.offering_team_id != offer.job_team_id && team->human_team
        && (!team->prevent_any_moves || user_move_override_raised()) && computer_answers_for(*team))
        return;
    compose_staff_offer_reaction(team, &coach, code);
}

bool human_run(int32_t team_id)
{
    const TEAM* team = existing_team(team_id);
    return team && team->human_team;
}

// The league he is judged in: his league, else his last one, else the main
// league, each as its top league.
LEAGUE* home_league(const COACH& coach)
{
    DATABASE* database = current_database;
    if (!database)
        return nullptr;
    LEAGUE* league = nullptr;
    if (coach.league_id > 0)
        league = get_parent_league(coach.league_id, database);
    if (!league && coach.last_league_id > 0)
        league = get_parent_league(coach.last_league_id, database);
    if (!league)
        league = DATABASE::get_main_league(database);
    // The main league taken as the last resort may itself have a parent, so the step up is made
    // here for all three sources.
    if (league && league->parent_league_id > 0)
        league = get_parent_league(league->league_id, database);
    return league;
}

}  // namespace

// Runs in passes over the offer list: drop offers of vanished teams, judge those due, answer the
// acceptable ones, then perhaps sign. Despite the name it handles job offers as well as
// extensions. An offer that is not due waits one day more, and one already considered is not
// judged again.
void COACH::negotiate_extension()
{
    DATABASE* database = current_database;
    if (offer_list.count == 0 || !database || !database->world)
        return;
    WORLD* world = database->world;

    // Offers whose teams are gone can be neither answered nor signed.
    for (int32_t i = offer_list.count - 1; i >= 0; --i) {
        const COACH_CONTRACT* offer = get_offer(i);
        // A job team of 0 is allowed to stay; a job team that is named must exist.
        if (!offer || !existing_team(offer->offering_team_id)
            || (offer->job_team_id != 0 && !existing_team(offer->job_team_id))) {
            // The list holds plain pointers, so the offer is deleted before its slot is removed.
            // Walking from the end keeps the indexes still to be visited valid.
            delete offer;
            offer_list.remove_at(i);
        }
    }
    if (offer_list.count == 0)
        return;

    // Remembered before today's judging, so the end of the method can tell whether another offer
    // has passed it. The pointer stays valid until then, because the paths that clear the list
    // return at once.
    COACH_CONTRACT* const leader = get_best_offer(false);
    // Becomes true when a human-run team is refused today, for too low a salary or for a better
    // offer. It puts off signing a job offer today, but not an extension.
    bool turned_down_human = false;

    // Today's acceptable offers, in the order found; the list owns them.
    COACH_CONTRACT* acceptable_first[16];
    // The first 16 offers go in the array above and the rest here, so offer 16 is entry 0 of this
    // list.
    PTRARRAY acceptable_more;
    int32_t acceptable_count = 0;
    auto acceptable_at = [&](int32_t k) {
        return k < 16 ? acceptable_first[k] : static_cast<COACH_CONTRACT*>(acceptable_more.get(k - 16));
    };

    for (int32_t i = 0; i < offer_list.count; ++i) {
        COACH_CONTRACT* offer = get_offer(i);
        if (!offer || offer->considered)
            continue;
        // After more than four days an offer is due without a draw. Before that it has an even
        // chance each day, or is due if the job team's opening day is within 14 days. One that
        // starts at 0 days is judged on the sixth call at the latest.
        bool due = offer->days_pending > 4;
        if (!due) {
            due = rand_in_range(0, 99) < 50;
            if (!due && existing_team(offer->job_team_id))
                due = opening_day_within(league_of_team(offer->job_team_id), 14);
        }
        if (!due) {
            ++offer->days_pending;
            continue;
        }
        COACH_DEMAND demand;
        compute_contract_demand(&demand, offer->job_team_id, offer->is_extension != 0);
        // Each year short of his wish adds a tenth to the salary he asks, and each extra year
        // takes a tenth off. With a demand of 500000 for 3 years, a 1-year offer must reach 600000
        // and a 4-year offer 450000.
        const int32_t asking =
            round_to_int(((int32_t(demand.years) - int32_t(offer->years)) * 0.1 + 1.0) * double(demand.salary));
        ++offer->times_considered;
        offer->considered = 1;
        offer->days_pending = 0;
        TEAM* job_team = existing_team(offer->job_team_id);
        // An extension skips the open-post test because he holds that post himself. A job filled
        // in the meantime is declined without a letter.
        if (!offer->is_extension && job_team && !job_team->is_staff_post_open(offer->job)) {
            offer->declined = -1;
        } else if (offer->salary < asking) {
            offer->declined = -1;
            answer(*this, *offer, OFFER_REACTION_SALARY_TOO_LOW);
            if (human_run(offer->offering_team_id))
                turned_down_human = true;
        } else {
            if (acceptable_count < 16)
                acceptable_first[acceptable_count] = offer;
            else
                acceptable_more.add(offer);
            ++acceptable_count;
        }
    }

    CALENDAR_DATE decision_date;
    // Fetched after the judging, so today's refusals are already marked when the waiting time is
    // counted from the best offer's date.
    if (const COACH_CONTRACT* best = get_best_offer(false))
        decision_date = best->offer_date;
    decision_date.add_days(2);
    // A greed of 100 adds 5 days to the two above, or 2 days in an online league.
    decision_date.add_days(personality_greed / (world->settings.online_league_mode ? 50 : 20));

    // The answers wait for this second pass because an offer can be called the best only when all
    // due today have been judged.
    for (int32_t k = 0; k < acceptable_count; ++k) {
        COACH_CONTRACT* offer = acceptable_at(k);
        COACH_CONTRACT* best = get_best_offer(false);
        // Signing returns from inside the loop, so acceptable offers later in the list get no
        // answer.
        if (offer == best && offer->is_extension) {
            answer(*this, *offer, OFFER_REACTION_SIGNED);
            // The terms go into the extension fields; the running contract is left as it is.
            contract_extension_salary = offer->salary;
            contract_extension_years = offer->years;
            if (TEAM* own = existing_team(team_id)) {
                const int32_t role = own->get_staff_role(id);
                std::string line = "Signed ";
                line += role > 0 ? staff_position_text(role, true) : "-";
                line += " ";
                line += make_html_anchor();
                line += " to a " + std::to_string(offer->years) + "-year contract extension.";
                own->add_transaction_line(line.c_str(), true, true);
            }
            // The offer's salary and years have been used by now; after this the pointer must not
            // be touched.
            clear_offers();
            return;
        }
        if (offer == best) {
            answer(*this, *offer, OFFER_REACTION_PREFERRED);
        } else {
            answer(*this, *offer, OFFER_REACTION_BETTER_OFFER);
            if (human_run(offer->offering_team_id))
                turned_down_human = true;
        }
    }

    bool ready = true;
    for (int32_t i = 0; i < offer_list.count && ready; ++i) {
        const COACH_CONTRACT* offer = get_offer(i);
        if (!offer || offer->considered)
            continue;
        // An offer not yet considered makes him wait if its team's league is in the offseason or
        // in state 0.
        const LEAGUE* league = league_of_team(offer->offering_team_id);
        if (league && (league->league_state == LEAGUE_STATE_OFFSEASON || league->league_state == 0))
            ready = false;
    }

    const LEAGUE* own_league = home_league(*this);
    if (!own_league)
        return;
    // His own league's state decides how the best offer is picked; the offering team's league
    // decides below whether he waits.
    const bool in_season = own_league->league_state == 1 || own_league->league_state == 2;
    COACH_CONTRACT* best = get_best_offer(in_season);
    if (best && !best->is_extension && !turned_down_human) {
        const LEAGUE* target = league_of_team(best->offering_team_id);
        const bool target_in_season = target && (target->league_state == 1 || target->league_state == 2);
        // He waits for the undecided offers unless the offering league is in season or its opening
        // day is within 30 days.
        const bool waits = !ready && !target_in_season && !opening_day_within(target, 30);
        if (target && !waits) {
            // Drawn before the other conditions are looked at, so a random number is used even
            // when the date alone would let him sign.
            const bool draw = rand_1_to_n(6) == 1;
            if (draw || world->current_date.is_later_than(decision_date)
                || target->league_state != LEAGUE_STATE_OFFSEASON) {
                sign_offer(*best);
                return;
            }
        }
    }

    // Reached when nothing was signed. The team that led at the start hears that it no longer
    // does.
    if (leader && get_best_offer(false) != leader)
        answer(*this, *leader, OFFER_REACTION_OVERTAKEN);
}

// The letters go out first, because hiring deletes the offers they are written from.
void COACH::sign_offer(COACH_CONTRACT& best)
{
    DATABASE* database = current_database;
    answer(*this, best, OFFER_REACTION_SIGNED);
    for (int32_t i = 0; i < offer_list.count; ++i) {
        const COACH_CONTRACT* other = get_offer(i);
        // Other offers from the same organisation get no letter, since it has just heard that he
        // signed.
        if (other && other != &best && other->offering_team_id != best.offering_team_id)
            answer(*this, *other, OFFER_REACTION_SIGNED_ELSEWHERE);
    }
    is_changed = 1;
    // Copied out because best lies in the offer list and is gone once the hiring has cleared it.
    const int32_t job = best.job;
    const int32_t salary = best.salary;
    const int32_t years = best.years;
    TEAM* job_team = existing_team(best.job_team_id);
    if (!job_team) {
        clear_offers();
        return;
    }
    // Deletes every offer, the best one too.
    if (!job_team->hire_coach(this, job, salary, years))
        return;
    // The user's screens follow a new scouting director of his own club.
    const HUMAN_MANAGER* viewer = database->active_human_manager;
    // Tested after the hiring, so occupation is already the new job.
    if (viewer && viewer->team_id > 0 && database->world->settings.complete_scouting
        && viewer->team_id == job_team->team_id && occupation == STAFF_JOB_SCOUTING_DIRECTOR)
        current_scouting_director_id = job_team->get_scouting_director();
}
