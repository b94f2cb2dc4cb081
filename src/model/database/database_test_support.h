#pragma once
// Helpers shared by the database tests (test code only).

#include <algorithm>
#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <string>
#include <vector>
#include <system_error>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "model/world/record_version_scope.h"
#include "model/contracts/player_contract.h"
#include "model/player/person.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "platform/folder.h"

// What a load leaves in the process's layout globals (the data version, the
// load's result, the world's class versions and the contract records'),
// taken when made and put back by put_back(): a test that loads a game
// leaves the next one the layout it found.
class KEPT_LOAD_VERSIONS {
public:
    KEPT_LOAD_VERSIONS()
        : data_version(loaded_data_version), load_result(last_load_result), contract_version(contract_record_version)
    {
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, classes);
    }
    void put_back() const
    {
        loaded_data_version = data_version;
        last_load_result = load_result;
        std::copy(classes, classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = contract_version;
    }

private:
    int32_t data_version;
    int32_t load_result;
    int32_t contract_version;
    int32_t classes[WORLD_CLASS_VERSION_COUNT] = {};
};

// The installed data folder of the source tree.
inline std::string installed_data_path()
{
    const char* test_data = std::getenv("DUVA_TESTDATA");
    std::filesystem::path model =
        test_data ? test_data : std::filesystem::path(__FILE__).parent_path().parent_path();
    return (model.parent_path().parent_path() / "data").lexically_normal().string();
}

// A new empty folder "<prefix>_XXXXXX" below $DUVA_HOME (else /tmp); empty
// when it cannot be made.
inline std::filesystem::path make_scratch_test_folder(const char* prefix)
{
    const char* home = std::getenv("DUVA_HOME");
    const std::filesystem::path base = home && home[0] ? home : "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(base, ignored);
    const std::string pattern = (base / (std::string(prefix) + "_XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    return mkdtemp(name.data()) ? std::filesystem::path(name.data()) : std::filesystem::path();
}

// Path macros live for the whole process: a test that points one at its
// own folder puts the earlier one back afterwards.
class SAVED_MACRO {
public:
    explicit SAVED_MACRO(const char* name) : name(name) { registered = select_macro_folder(&folder, name); }
    ~SAVED_MACRO()
    {
        if (registered)
            add_path_macro(name, &folder);
    }
    SAVED_MACRO(const SAVED_MACRO&) = delete;
    SAVED_MACRO& operator=(const SAVED_MACRO&) = delete;

private:
    const char* name;
    FOLDER folder;
    bool registered = false;
};

// A database of the given name with an empty world, made the current one.
// The data macros point at the test's home folder, where no installed data
// lies, so a test reads only what it made: the table views an earlier test
// of the same process stored there are removed. The caller deletes the
// database and puts the earlier current one back.
inline DATABASE* make_current_test_database(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    const std::string base = home && home[0] ? home : "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(base, ignored);
    std::filesystem::remove_all(std::filesystem::path(base) / "tables", ignored);
    FOLDER data;
    data.set_path_if_exists(base.c_str());
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE* database = new DATABASE(name);
    database->world = new WORLD(database);
    current_database = database;
    return database;
}

// Writes the database's players to players.dat and retired.dat and reads
// them back in their place, as a save and a later load of the game do. A
// database without a league folder gets a new one in the test's home. The
// player records are new objects afterwards. False when either step fails.
inline bool save_and_reload_players(DATABASE* database)
{
    if (!database->league_folder) {
        const char* home = std::getenv("DUVA_HOME");
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/players_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data()))
            return false;
        auto* folder = new FOLDER();
        database->league_folder = folder;
        if (!folder->set_path_if_exists(name.data()))
            return false;
    }
    // The record versions of the player file's parts as world.dat leaves
    // them once it is written, for the length of the round trip.
    const RECORD_VERSION_SCOPE newest({
        {&person_record_version, world_class_versions_written[CLASS_VERSION_PERSON]},
        {&batting_stats_record_version, world_class_versions_written[CLASS_VERSION_BATTING_STATS]},
        {&pitching_stats_record_version, world_class_versions_written[CLASS_VERSION_PITCHING_STATS]},
        {&fielding_stats_record_version, world_class_versions_written[CLASS_VERSION_FIELDING_STATS]},
        {&contract_record_version, world_class_versions_written[CLASS_VERSION_PLAYER_CONTRACT]},
        {&scouting_file_version, world_class_versions_written[CLASS_VERSION_SCOUTING_REPORT]},
        {&players_file_version, world_class_versions_written[CLASS_VERSION_PLAYER]},
    });
    return save_players(database) && load_players(database);
}
