/*
 * Runs the monthly or yearly dumps that the open game's world settings switch on. A table pairs
 * each dump kind with its two switches and two profile names, and one loop walks it. Each pass
 * builds its own folder and its own engine, so a failure is logged and the loop goes on to the
 * next kind.
 */
#include "model/exchange/db_dump.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "model/exchange/sqldb_table.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

// The switches are pointers to members of WORLD_SETTINGS, so one table row serves whichever
// settings object the loop reads.
struct AUTOMATIC_DUMP {
    int32_t kind;
    uint8_t WORLD_SETTINGS::*monthly;
    uint8_t WORLD_SETTINGS::*yearly;
    const char* monthly_profile;
    const char* yearly_profile;
};

constexpr AUTOMATIC_DUMP automatic_dumps[] = {
    {DUMP_KIND_CSV, &WORLD_SETTINGS::monthly_dump_csv, &WORLD_SETTINGS::yearly_dump_csv, "db_monthly_dump_csv",
     "db_yearly_dump_csv"},
    {DUMP_KIND_ACCESS, &WORLD_SETTINGS::monthly_dump_access, &WORLD_SETTINGS::yearly_dump_access,
     "db_monthly_dump_access", "db_yearly_dump_access"},
    {DUMP_KIND_MYSQL, &WORLD_SETTINGS::monthly_dump_mysql, &WORLD_SETTINGS::yearly_dump_mysql,
     "db_monthly_dump_mysql", "db_yearly_dump_mysql"},
};

}  // namespace

void run_automatic_db_dump(bool yearly, int32_t month, int32_t year)
{
    DATABASE* database = current_database;
    if (!database || !database->is_open || !database->world)
        return;
    char period[48];
    if (yearly)
        std::snprintf(period, sizeof period, "dump_%ld_yearly", static_cast<long>(year));
    else
        std::snprintf(period, sizeof period, "dump_%ld_%02ld", static_cast<long>(year), static_cast<long>(month));
    const WORLD_SETTINGS& settings = database->world->settings;
    for (const AUTOMATIC_DUMP& dump : automatic_dumps) {
        if (settings.*(yearly ? dump.yearly : dump.monthly) == 0)
            continue;
        const char* profile = yearly ? dump.yearly_profile : dump.monthly_profile;
        // Created anew for each kind, because entering sub-folders moves it.
        FOLDER folder;
        if (!select_macro_folder(&folder, "$SAVEDGAMES") ||
            !folder.enter_sub_folder(database->folder_name.c_str(), true) || !folder.enter_sub_folder("dump", true) ||
            !folder.enter_sub_folder(period, true)) {
            add_to_log_file("dump", (std::string("Could not create the folder of the automatic dump ") + period).c_str(),
                            true);
            continue;
        }
        // Constructing the engine already deletes this kind's earlier dump files in the period
        // folder, so repeating a period replaces its dump. The engine copies the folder's path,
        // and the false keeps it from sending anything to a server.
        DB_DUMP_ENGINE engine(dump.kind, &folder, false, profile);
        if (!engine.dump())
            add_to_log_file("dump", (std::string("The automatic dump ") + profile + " of " + period + " is incomplete")
                                        .c_str(),
                            true);
    }
}
