// The check of a coach's section of an online league's team file before the
// host lets it reach the coach: a peer's file may name any team.

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/log_file.h"

namespace {

// The size of one task in the file, used to bound the task count. It has to change together with
// what COACH_TASK::get_from_data_device reads.
constexpr int32_t TASK_BYTES = 14;
constexpr uint8_t CONTRACT_YEARS_MAX = 10;
// A task type placed after this one in the enumeration is refused until the limit moves with it.
constexpr int32_t TASK_TYPE_MAX = COACH_TASK_SCOUT_OPPONENT;

int32_t league_of(int32_t team_id)
{
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    return team ? team->league_id : -1;
}

bool task_in_range(const COACH_TASK& task)
{
    return task.type >= 0 && task.type <= TASK_TYPE_MAX && task.days_left >= 0;
}

}  // namespace

bool COACH::check_team_file_data(DATA_DEVICE* device, const TEAM* club) const
{
    // The section is read into locals, so the coach stays untouched whatever the file holds.
    int32_t part_team = 0, part_last_team = 0, part_organisation = 0, part_last_organisation = 0;
    int32_t part_league = 0, part_last_league = 0, extension_salary = 0, salary = 0, task_count = 0;
    uint8_t part_free_agent = 0, extension_years = 0, years = 0, part_position = 0, part_occupation = 0;
    uint8_t repeat = 0, send_reports = 0, report_mail = 0, changed = 0;
    int16_t index = 0;
    COACH_TASK task;
    bool tasks_ok = true;
    // The order of the reads is the layout of the section, and the chain stops at the first one
    // that fails.
    bool read = read_long(device, &part_team) && read_long(device, &part_last_team)
                && read_long(device, &part_organisation) && read_long(device, &part_last_organisation)
                && read_long(device, &part_league) && read_long(device, &part_last_league)
                && read_char(device, &part_free_agent) && read_long(device, &extension_salary)
                && read_char(device, &extension_years) && read_long(device, &salary) && read_char(device, &years)
                && task.get_from_data_device(device) && read_char(device, &part_position)
                && read_char(device, &part_occupation) && read_char(device, &repeat)
                && read_long(device, &task_count);
    // A task out of range is only remembered here. Reading goes on to the end of the section, and
    // the refusal comes with the other checks below.
    tasks_ok = tasks_ok && task_in_range(task);
    // The count is tested before the loop relies on it: with 100 bytes left at most 7 tasks of 14
    // bytes fit. Dividing the remaining bytes avoids the overflow that multiplying a huge count
    // could cause.
    if (read && (task_count < 0 || task_count > device->remaining() / TASK_BYTES)) {
        device->error = 1;
        read = false;
    }
    for (int32_t i = 0; read && i < task_count; ++i) {
        read = task.get_from_data_device(device);
        tasks_ok = tasks_ok && task_in_range(task);
    }
    read = read && task.get_from_data_device(device) && read_short(device, &index)
           && read_char(device, &send_reports) && read_char(device, &report_mail);
    tasks_ok = tasks_ok && task_in_range(task);
    // The reserved block is skipped byte by byte so that the changed flag after it is read from
    // the right place.
    if (read && device->remaining() < COACH_TEAM_FILE_RESERVED_BYTES) {
        device->error = 1;
        read = false;
    }
    for (int i = 0; read && i < COACH_TEAM_FILE_RESERVED_BYTES; ++i) {
        uint8_t skipped = 0;
        read = read_char(device, &skipped);
    }
    read = read && read_char(device, &changed);
    // A section that breaks off sets the device's error and writes no log line. A complete section
    // with bad values leaves the error alone and is logged with its reason.
    if (!read) {
        device->error = 1;
        return false;
    }

    // The first matching test gives the reason, and the missing club must come first because later
    // tests dereference it. A section without a team must also have 0 as organisation and league.
    // A former team, organisation or league may equal the coach's current one as well as his
    // former one, as it would after a move. The index may equal the task count but not pass it.
    const char* fault = nullptr;
    if (!club || club->team_id <= 0)
        fault = "no importing club";
    else if (part_team != 0 && !club->is_of_organisation(part_team))
        fault = "the section names a team outside the organisation";
    else if (part_team != 0 && part_organisation != club->team_id && part_organisation != organization_id)
        fault = "the section names another organisation";
    else if (part_team == 0 && part_organisation != 0)
        fault = "the section names an organisation without a team";
    else if (part_team != 0 && part_league != league_of(part_team))
        fault = "the section names a league the team is not in";
    else if (part_team == 0 && part_league != 0)
        fault = "the section names a league without a team";
    else if (part_last_team != last_team_id && part_last_team != team_id && !club->is_of_organisation(part_last_team))
        fault = "the section names a former team outside the organisation";
    else if (part_last_organisation != last_organization_id && part_last_organisation != organization_id
             && part_last_organisation != club->team_id)
        fault = "the section names another former organisation";
    else if (part_last_league != last_league_id && part_last_league != league_id
             && part_last_league != league_of(part_last_team))
        fault = "the section names a former league outside the organisation";
    else if (years > CONTRACT_YEARS_MAX || extension_years > CONTRACT_YEARS_MAX || salary < 0
             || extension_salary < 0)
        fault = "contract out of range";
    else if (part_position > COACH_ROLE_TRAINER || part_occupation > STAFF_JOB_OWNER)
        fault = "role or job out of range";
    else if (!tasks_ok || index < 0 || index > task_count)
        fault = "scouting task out of range";
    if (!fault)
        return true;
    char line[160];
    // The buffer's size bounds the text, so a longer reason would be cut off and not overrun the
    // line.
    snprintf(line, sizeof line, "the team-file section of coach %d is refused: %s", int(id), fault);
    add_to_log_file("COACH::check_team_file_data", line, true);
    return false;
}
