#pragma once
// Helpers shared by the database tests (test code only).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"

// The installed data folder of the source tree.
inline std::string installed_data_path()
{
    const char* test_data = std::getenv("DUVA_TESTDATA");
    std::filesystem::path model =
        test_data ? test_data : std::filesystem::path(__FILE__).parent_path().parent_path();
    return (model.parent_path().parent_path() / "data").lexically_normal().string();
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
// lies, so a test reads only what it made. The caller deletes the database
// and puts the earlier current one back.
inline DATABASE* make_current_test_database(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    const std::string base = home && home[0] ? home : "/tmp";
    std::error_code ignored;
    std::filesystem::create_directories(base, ignored);
    FOLDER data;
    data.set_path_if_exists(base.c_str());
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE* database = new DATABASE(name);
    database->world = new WORLD(database);
    current_database = database;
    return database;
}
