#include "model/database/database.h"

#include <strings.h>

#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"

DATABASE* current_database = nullptr;
DATABASE* creation_database = nullptr;
int32_t loaded_data_version = -1;

namespace {

void delete_team(void* item) { delete static_cast<TEAM*>(item); }
void delete_human_manager(void* item) { delete static_cast<HUMAN_MANAGER*>(item); }

}  // namespace

DATABASE::DATABASE(const char* name)
    : teams(1000), human_managers(32), league_name(name)
{
    teams.delete_callback = delete_team;
    human_managers.delete_callback = delete_human_manager;
    int32_t length = league_name.length();
    if (length > 3 && strcasecmp(league_name.c_str() + length - 3, ".lg") == 0)
        league_name.remove_range(length - 3, length - 1);
    folder_name = league_name + ".lg";
}

DATABASE::~DATABASE()
{
    delete world;
    world = nullptr;
    active_human_manager = nullptr;
    human_managers.clear();
    teams.clear();
    if (current_database == this)
        current_database = nullptr;
    if (creation_database == this)
        creation_database = nullptr;
}

TEAM* DATABASE::get_team(int32_t id) const
{
    if (id < 1 || id > teams.count)
        return nullptr;
    return static_cast<TEAM*>(teams.get(id - 1));
}
