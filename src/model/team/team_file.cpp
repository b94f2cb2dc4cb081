#include "model/team/team_file.h"

#include <cstdio>
#include <ctime>

#include "model/database/database.h"
#include "model/team/team.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"

namespace {

const FOLDER* league_folder()
{
    return current_database ? current_database->league_folder : nullptr;
}

}  // namespace

std::string team_file_name(const TEAM* team)
{
    return "team_" + std::to_string(team ? team->team_id : 0) + ".duva";
}

const char* team_file_error_text(int32_t code)
{
    switch (code) {
    case 0:
    case 1: return "";
    case 2: return "Wrong game date";
    case 3: return "Wrong number of games";
    case 4: return "Wrong team id";
    case 5: return "Wrong build number";
    case 100: return "Could not load team data";
    case 110: return "Team id not found in db";
    case 111:
    case 112: return "Could not load minor team data";
    case 120: return "Player id not found in db";
    case 121:
    case 122: return "Couldn't load player data";
    case 130: return "Coaches id not found in db";
    case 131:
    case 132: return "Couldn't load coaches data";
    case 140: return "Human manager id not found in db";
    case 141:
    case 142: return "Couldn't load human manager ";
    case 150:
    case 152:
    case 180:
    case 182: return "Couldn't load contract offer";
    case 151:
    case 153:
    case 181:
    case 183: return "Couldn't find contract offer's player id in db";
    case 160: return "Could not read scouting report dummy";
    case 161: return "Could not read scouting report";
    case 170: return "Waiver claim player id not found in db";
    case 999: return "Checksum does not match";
    default: return "Unknown error";
    }
}

bool delete_team_file(const TEAM* team)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder)
        return false;
    return folder->delete_file(team_file_name(team).c_str());
}

bool mark_team_file_imported(const TEAM* team)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CALENDAR_DATE when;
    when.set_date(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday);
    when.hour = static_cast<uint8_t>(local.tm_hour);
    when.minute = static_cast<uint8_t>(local.tm_min);
    when.second = static_cast<uint8_t>(local.tm_sec);
    return mark_team_file_imported(team, when);
}

bool mark_team_file_imported(const TEAM* team, const CALENDAR_DATE& when)
{
    const FOLDER* folder = league_folder();
    if (!team || !folder)
        return false;
    const std::string name = team_file_name(team);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, ".imported_%04d%02d%02d_%02d%02d%02d", when.year % 10000, when.month % 100,
                  when.day % 100, when.hour % 100, when.minute % 100, when.second % 100);
    return folder->rename_file(name.c_str(), folder, (name + stamp).c_str());
}
