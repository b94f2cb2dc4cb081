/*
 * Builds a throwaway game on disk and in memory for each test, then puts the process-wide state
 * back. SetUp creates the folders first, because the FOLDER objects accept only paths that exist,
 * and then makes its database the current one. TearDown reverses this before deleting the
 * database, so tests in the same process do not see each other's game or settings.
 */
#pragma once
// For the dump tests: a loaded game whose settings folder and dump folder
// lie in the test's home (test code only).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"

// A loaded game whose settings folder and dump folder lie in the test's home.
class DUMP_TEST_GAME : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty DUVA_HOME falls back to /tmp.
        const char* home = std::getenv("DUVA_HOME");
        root = std::filesystem::path(home && home[0] ? home : "/tmp") / "dump_engine";
        // Clears what an aborted earlier run may have left, so file checks see this run's output
        // only.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Dump.lg" / "settings");
        std::filesystem::create_directories(root / "out");
        saved_database = current_database;
        database = new DATABASE("Dump.lg");
        database->league_name.set("Dump League");
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((root / "Dump.lg" / "settings").c_str()));
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        current_database = database;
        ASSERT_TRUE(out.set_path_if_exists((root / "out").c_str()));
        saved_settings = gs_startup_settings;
    }
    void TearDown() override
    {
        gs_startup_settings = saved_settings;
        gs_dump_replace_accents = false;
        // The global pointer is moved away before the delete, so it never names a freed database.
        current_database = saved_database;
        delete database;
        std::filesystem::remove_all(root);
    }

    static std::string read(const std::filesystem::path& path)
    {
        // Binary mode keeps carriage returns; a file that cannot be opened reads as an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path settings_file(const char* name) const { return root / "Dump.lg" / "settings" / (std::string(name) + ".cfg"); }
    void write_profile(const char* name, const std::string& text) const
    {
        std::ofstream(settings_file(name), std::ios::binary) << text;
    }

    std::filesystem::path root;
    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    FOLDER out;
    STARTUP_SETTINGS saved_settings;
};
