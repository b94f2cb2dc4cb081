// The daily work of a coach: his age and role values, the scouting task he
// works on for a human club, the opponent reports of a human club's
// scouting director, growth in his job and his offers.

#include <cstdint>

#include "model/database/database.h"
#include "model/mail/scouting_report_mail.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/team_schedule.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// One growth chance per 2000 each day for an ability below 200.
void grow(COACH& coach, int16_t& ability, int32_t chance)
{
    // A chance of 10 is 1 in 200 a day, about 1.8 points a year; 6 is 3 in 1000, about 1.1. At 200
    // the test stops before a random number is drawn.
    if (ability < 200 && rand_1_to_n(2000) <= chance) {
        ++ability;
        coach.is_changed = 1;
    }
}

void grow_player_handling(COACH& coach)
{
    // Dividing by 2.0 keeps the half for the rounding: 120 and 131 reach it as 125.5. The value is
    // derived, so callers run this after both parts had their chance to grow.
    coach.handle_players = int16_t(round_to_int((coach.handle_rookies + coach.handle_veterans) / 2.0));
}

void grow_in_job(COACH& coach)
{
    // The job decides which abilities can grow. Those used most in it get chance 10, the side ones
    // 6; handle_players is never grown by itself but recomputed from its two parts.
    switch (coach.occupation) {
    case STAFF_JOB_MANAGER:
    case STAFF_JOB_BENCH_COACH:
        grow(coach, coach.handle_veterans, 10);
        grow(coach, coach.handle_rookies, 10);
        grow(coach, coach.teach_hitting, 6);
        grow(coach, coach.teach_pitching, 6);
        grow(coach, coach.teach_fielding, 6);
        grow_player_handling(coach);
        break;
    case STAFF_JOB_PITCHING_COACH:
        grow(coach, coach.teach_pitching, 10);
        grow(coach, coach.handle_veterans, 6);
        grow(coach, coach.handle_rookies, 6);
        grow_player_handling(coach);
        break;
    case STAFF_JOB_HITTING_COACH:
        grow(coach, coach.teach_hitting, 10);
        grow(coach, coach.handle_veterans, 6);
        grow(coach, coach.handle_rookies, 6);
        grow_player_handling(coach);
        break;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        grow(coach, coach.scout_major, 10);
        grow(coach, coach.scout_minor, 10);
        grow(coach, coach.scout_international, 10);
        grow(coach, coach.scout_amateur, 10);
        break;
    case STAFF_JOB_TRAINER:
        grow(coach, coach.heal_legs, 10);
        grow(coach, coach.heal_arms, 10);
        grow(coach, coach.heal_back, 10);
        grow(coach, coach.heal_rest, 10);
        grow(coach, coach.heal_other, 10);
        break;
    default:
        break;  // general managers, scouts and owners stay as they are
    }
}

// The current task is a copy, not a pointer into the queue, so type and data are what tie it to
// its entry. Days and flag are left out because they may differ. Equal entries all match.
bool same_subject(const COACH_TASK& a, const COACH_TASK& b) { return a.type == b.type && a.data == b.data; }

// Only the next-opponent task runs without a subject.
bool lacks_subject(const COACH_TASK& task)
{
    return task.busy && task.data == 0 && task.type != COACH_TASK_SCOUT_OPPONENT;
}

// Type and data stay, and process_day relies on that: it reads them after the stop to file the
// report, and start_next_task compares them with the queue.
void stop(COACH_TASK& task)
{
    task.busy = 0;
    task.days_left = 0;
}

// The quick reports' reach: none below a scout value of 50.
int16_t quick_reports_left(int32_t scout_value)
{
    // The division cuts toward zero: 50 gives -2 + 5 = 3, 100 gives 5, 150 gives 7 and 200 gives
    // 9.
    return scout_value < 50 ? int16_t(0) : int16_t((scout_value - 100) / 25 + 5);
}

}  // namespace

// Keeps the queue in step with the current task, whose own counter process_day lowers just before.
// Entries stop at 0 and do not go negative.
void COACH::count_down_queued_task()
{
    for (int32_t i = 0; i < task_list.count; ++i) {
        COACH_TASK* task = get_task(i);
        if (task && same_subject(*task, current_task) && task->days_left > 0)
            --task->days_left;
    }
}

// Picks the next work in a fixed order: the following queue entry, the whole queue again if it
// repeats, the standing task, else nothing.
void COACH::start_next_task()
{
    if (!current_database || !current_database->get_team(team_id))
        return;
    // After a finished task its entries are gone and the later ones have moved up, so the old
    // index already names the follower: with A, B, C and index 0, removing A leaves B at 0.
    int32_t candidate = task_list_index;
    for (int32_t i = task_list.count - 1; i >= 0; --i) {
        COACH_TASK* task = get_task(i);
        if (task && same_subject(*task, current_task)) {
            // The entry is still queued, so its days are set afresh for a later round and the
            // search moves one past it. Going backwards finds the last equal entry.
            task->days_left = get_scouting_task_days(id, task->type, task->data);
            candidate = i + 1;
            break;
        }
    }
    COACH_TASK* next = candidate >= 0 && candidate < task_list.count ? get_task(candidate) : nullptr;
    if (next) {
        task_list_index = int16_t(candidate);
        current_task = *next;
        // An entry that has counted down to 0 still gets one day of work.
        if (current_task.days_left == 0)
            current_task.days_left = 1;
        current_task.busy = 1;
    } else if (repeat_task_list && task_list.count > 0) {
        // All entries are refreshed before the first is copied below, so the copy starts with full
        // days.
        for (int32_t i = 0; i < task_list.count; ++i)
            if (COACH_TASK* task = get_task(i))
                task->days_left = get_scouting_task_days(id, task->type, task->data);
        task_list_index = 0;
        if (COACH_TASK* first = get_task(0))
            current_task = *first;
        current_task.busy = 1;
    } else if (standing_task.type > 0) {
        // The standing task lives outside the queue and takes effect only once the queue has
        // nothing more to give.
        current_task.type = standing_task.type;
        current_task.data = standing_task.data;
        current_task.task_flag = standing_task.task_flag;
        current_task.days_left = get_scouting_task_days(id, standing_task.type, standing_task.data);
        current_task.busy = 1;
        task_list_index = 0;
    } else {
        stop(current_task);
    }
    // Covers each branch above: a task copied without a subject must not stay busy.
    if (lacks_subject(current_task))
        stop(current_task);
}

// Does nothing if the player is already queued or being scouted. The current task needs its own
// check, as it need not have a queue entry.
void COACH::add_scout_player_task(int32_t player_id)
{
    for (int32_t i = 0; i < task_list.count; ++i) {
        const COACH_TASK* task = get_task(i);
        if (task && task->type == COACH_TASK_SCOUT_PLAYER && task->data == player_id)
            return;
    }
    if (current_task.busy && current_task.type == COACH_TASK_SCOUT_PLAYER && current_task.data == player_id)
        return;
    auto* task = new COACH_TASK;
    task->type = COACH_TASK_SCOUT_PLAYER;
    task->data = player_id;
    task->days_left = get_scouting_task_days(id, COACH_TASK_SCOUT_PLAYER, player_id);
    task->task_flag = 1;
    task_list.add(task);
    // An idle scout starts at once on a copy. The entry stays queued and both count down together
    // until process_day removes it.
    if (!current_task.busy) {
        current_task = *task;
        current_task.busy = 1;
    }
}

// Only queues the task, with no look at equal entries; it is begun when start_next_task reaches
// it.
void COACH::add_scout_own_team_task()
{
    auto* task = new COACH_TASK;
    task->type = COACH_TASK_SCOUT_TEAM;
    task->data = team_id;
    task->days_left = get_scouting_task_days(id, COACH_TASK_SCOUT_TEAM, team_id);
    task->task_flag = 1;
    task_list.add(task);
}

void COACH::process_day()
{
    update_age();
    compute_role_values();
    // Set anew each day, so unused quick reports do not carry over.
    quick_left = quick_reports_left(scout_value);

    DATABASE* database = current_database;
    TEAM* team = database && team_id != 0 ? database->get_team(team_id) : nullptr;
    // Only a human club gives its coaches scouting work.
    if (!team || !team->human_team) {
        current_task.busy = 0;
        if (task_list.count > 0 || task_list_index != 0)
            clear_task_list();
    }
    if (lacks_subject(current_task))
        stop(current_task);
    // A task begun here is already worked on today, while one begun after a finish below first
    // counts down tomorrow.
    if (!current_task.busy)
        start_next_task();

    WORLD* world = database ? database->world : nullptr;
    const bool use_scouts = world && world->settings.complete_scouting;
    const bool use_coaches = world && world->settings.complete_coaching;
    // Sent only by the club's scouting director, whatever his current task is.
    if (use_scouts && send_opponent_reports && team && team->human_team && team->get_scouting_director() == id) {
        TEAM_SERIES series;
        find_next_series(team_id, *world, &series);
        if (series.games > 0 && opponent_report_mail)
            compose_opponent_report(this, series.home_team_id, series.away_team_id, series.games);
    }

    if (current_task.busy && use_scouts) {
        // A task with 3 days left goes to 2, then 1, and finishes on the third day at 0. With
        // scouting switched off it stays busy and does not move.
        --current_task.days_left;
        count_down_queued_task();
        if (current_task.days_left <= 0) {
            // Backwards, so that removing an entry does not shift those still to be looked at.
            // Duplicates of the finished task go too.
            for (int32_t i = task_list.count - 1; i >= 0; --i) {
                COACH_TASK* task = get_task(i);
                if (task && same_subject(*task, current_task)) {
                    task_list.remove_at(i);
                    delete task;
                }
            }
            stop(current_task);
            // Of the finished tasks only the scouting of a player files a report here.
            if (current_task.type == COACH_TASK_SCOUT_PLAYER)
                file_player_report(current_task.data);
            start_next_task();
        }
    }

    // Growth needs a job and at least one of the two settings.
    if (!free_agent && (use_coaches || use_scouts))
        grow_in_job(*this);

    negotiate_extension();
}

// Keeps one report per scout and player: a second visit updates the first report, and only a first
// visit adds one. Both ways end in a mail.
void COACH::file_player_report(int32_t player_id)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    SCOUTING_REPORT* report = database->find_scouting_report(id, player_id);
    if (report) {
        SCOUTING_REPORT::update_report(report, false);
    } else {
        report = new SCOUTING_REPORT();
        report->player_id = player_id;
        report->scout_id = id;
        // The database holds the new report from here on, so it is not deleted in this method.
        database->add_scouting_report(report);
        SCOUTING_REPORT::scout_player(player_id, report, id, false);
    }
    compose_scouting_report(database->get_player(player_id), this, report);
}

// Gives a single blank, not an empty text, for an idle coach or an unknown type. Most texts end
// with the days left; nation and opponent tasks return earlier, without them.
KELM_STRING COACH::get_task_text() const
{
    KELM_STRING text;
    if (!current_task.busy) {
        text.set(" ");
        return text;
    }
    DATABASE* database = current_database;
    text.set(get_full_name(false).c_str());
    // The type decides what this id names: a player, a team, a league or a nation.
    const int32_t subject = current_task.data;
    const char* tail = nullptr;  // what follows the subject's name
    switch (current_task.type) {
    case COACH_TASK_SCOUT_PLAYER:
    case COACH_TASK_QUICK_SCOUT_PLAYER:
        text.append(" is busy scouting Player ");
        text.append(DATABASE::get_player_name(subject, false));
        tail = ",";
        break;
    case COACH_TASK_SCOUT_TEAM:
    case COACH_TASK_QUICK_SCOUT_TEAM:
        text.append(" is busy scouting the ");
        text.append(DATABASE::get_team_name(subject, database, false));
        tail = ",";
        break;
    case COACH_TASK_SCOUT_ORGANIZATION:
    case COACH_TASK_QUICK_SCOUT_ORGANIZATION:
        text.append(" is busy scouting the ");
        text.append(DATABASE::get_team_name(subject, database, false));
        tail = " organization,";
        break;
    case COACH_TASK_SCOUT_LEAGUE:
    case COACH_TASK_QUICK_SCOUT_LEAGUE:
        text.append(" is busy scouting the ");
        text.append(DATABASE::get_league_abbreviation(database, subject));
        tail = ",";
        break;
    case COACH_TASK_SCOUT_DRAFT_CLASS:
        text.append(" is busy scouting the ");
        text.append(DATABASE::get_league_abbreviation(database, subject));
        tail = " draft pool, ";
        break;
    case COACH_TASK_SCOUT_NATION:
        text.append(" is busy scouting ");
        if (database && database->world)
            text.append(database->world->get_nation_name(subject).c_str());
        text.append(".");
        return text;
    case COACH_TASK_SCOUT_OPPONENT:
        text.append(" is busy scouting next opponent.");
        return text;
    default:
        text.set(" ");
        return text;
    }
    text.append(tail);
    text.append(" it'll take him ");
    text.append_int(current_task.days_left);
    text.append(" more day(s).");
    return text;
}
