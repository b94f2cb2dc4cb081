/*
 * Runs whole league file builds in a temporary folder against a scripted service, and tries the
 * two delta passes on their own. The fixture sets up a small league on disk, a database that
 * points to it and a client for the service, then hangs them into the program's globals. A test
 * scripts which versions are online, builds, and reads the result from the version folders, the
 * status file and the messages. The order of builds within a test matters, since each one changes
 * what the next finds on disk.
 */
#include "online/league_file_creation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "online/vcdiff_codec.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The file name for which the encoder below reports failure; it has an effect only while that
// encoder is installed.
std::string refused_file;
int32_t encode_unless_refused(const char* dictionary, const char* delta, const char* target)
{
    // The target is the file in the new folder, so its bare name can be compared. Any nonzero
    // result counts as a failure.
    if (fs::path(target).filename() == refused_file)
        return 1;
    return vcdiff_encode_file(dictionary, delta, target);
}

class LeagueFileCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test processes running at the same time out of each other's
        // folders, and the removal clears what an aborted run may have left.
        root = fs::temp_directory_path() / ("league_creation_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(league_path() / "settings");
        ASSERT_TRUE(saves.set_path_if_exists((root / "saves").c_str()));
        add_path_macro("$SAVEDGAMES", &saves);
        ASSERT_TRUE(build_league_data_file_list());
        database = new DATABASE("Test.lg");
        database->league_name.set("Test");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        database->world->settings.league_file_name.set("Test League");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league_path().c_str()));
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((league_path() / "settings").c_str()));
        current_database = database;
        // Writes each versioned file except storylines.dat, which is held back so that a test can
        // add it later as a new file. Ending the content with the file's name makes each one
        // different.
        for (int32_t i = 0; i < league_data_file_list->count; ++i) {
            const LEAGUE_DATA_FILE* file = league_data_file_at(i);
            if (file->versioned && std::string(file->name.c_str()) != "storylines.dat")
                write(league_path() / file->name.c_str(), std::string(4000, 'a') + file->name.c_str());
        }
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        // The globals are remembered before being replaced, so that TearDown can put them back.
        saved_interface = online_league_interface;
        online_league_interface = &client;
        saved_encoder = league_delta_encoder;
    }
    void TearDown() override
    {
        // Undoes a replaced encoder, which would otherwise stay in force for the tests that
        // follow.
        league_delta_encoder = saved_encoder;
        online_league_interface = saved_interface;
        // Cleared before the delete, so the global never points to a destroyed database.
        current_database = nullptr;
        delete database;
        delete_league_data_file_list();
        fs::remove_all(root);
    }
    fs::path league_path() const { return root / "saves" / "Test.lg"; }
    fs::path version_path(int32_t v) const { return league_path() / "league_files" / ("version_" + std::to_string(v)); }
    void write(const fs::path& file, const std::string& bytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Scripts the service's list with versions from the given one down to 1. For 2 it names "Test
    // League.2.tar.gz" and "Test League.1.tar.gz"; for 0 the list is empty and the build sees no
    // online version.
    void online_newest(int32_t version)
    {
        std::string files;
        for (int32_t v = version; v >= 1; --v)
            files += "<WORLDFILE version='" + std::to_string(v) + "' filename='Test League." + std::to_string(v) +
                     ".tar.gz'/>";
        service.script(121, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS code='ok'/><WORLDFILES>" + files +
                                "</WORLDFILES></A>");
    }
    // Reads one value from a version's status file, or gives an empty text if the key is not
    // found. It uses EXPECT because the ASSERT macros cannot be used in a function that returns a
    // value.
    std::string status_value(int32_t version, const char* key)
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists(version_path(version).c_str()));
        CONFIG_FILE status(&folder, LEAGUE_FILES_STATUS_FILE, false);
        char value[CONFIG_VALUE_SIZE] = {};
        return status.get_value(key, value) ? value : "";
    }
    bool logged(const char* text)
    {
        // Looks for the whole text, not a part of it, among the messages of the latest build,
        // which clears the older ones when it starts.
        for (const LEAGUE_FILE_MESSAGE& m : list.messages)
            if (std::string(m.text.c_str()) == text)
                return true;
        return false;
    }
    // One build; the new version's number, or 0 when it failed.
    int32_t build(bool force_full)
    {
        if (!build_league_file(&list, force_full))
            return 0;
        int32_t version = 0;
        // The number comes from the version info the build saved in the settings folder, so a
        // build that could not save it would show here too.
        read_league_file_version_info(&version, database->settings_folder, nullptr);
        return version;
    }

    fs::path root;
    FOLDER saves;
    DATABASE* database = nullptr;
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_interface = nullptr;
    int32_t (*saved_encoder)(const char*, const char*, const char*) = nullptr;
    LEAGUE_FILE_LIST list;
};

// Nothing on disk forces the first build to be full, "C". Then disk, last complete and online all
// stand at 1, so version 2 is a delta, "D". Version 3 could be a delta as well, but the argument
// forces it full.
TEST_F(LeagueFileCreation, VersionsGoFullThenDeltaThenAsAsked)
{
    online_newest(0);
    ASSERT_EQ(build(false), 1) << "a first build";
    EXPECT_EQ(status_value(1, "Type"), "C");
    EXPECT_TRUE(fs::exists(version_path(1) / "Test League.1.tar.gz"));
    EXPECT_STREQ(list.league_file_name.c_str(), "Test League.1.tar.gz");
    EXPECT_GT(list.league_file_size, 0);

    online_newest(1);
    write(league_path() / "players.dat", std::string(4000, 'b'));
    ASSERT_EQ(build(false), 2);
    EXPECT_EQ(status_value(2, "Type"), "D");
    EXPECT_TRUE(logged("Successfully added *.vcdiff files"));
    EXPECT_FALSE(fs::exists(version_path(2) / "players.dat.vcdiff")) << "the deltas go once packed";

    online_newest(2);
    ASSERT_EQ(build(true), 3) << "forced full";
    EXPECT_EQ(status_value(3, "Type"), "C");
}

TEST_F(LeagueFileCreation, ANewerOnlineVersionGivesAFullFileAboveIt)
{
    online_newest(0);
    for (int32_t v = 1; v <= 3; ++v) {
        // Before building version v the service lists v - 1, as if each earlier version had been
        // uploaded.
        online_newest(v - 1);
        ASSERT_EQ(build(false), v);
    }
    // Disk stands at 3 and the service at 9: no delta is possible, and the larger number plus one
    // gives 10.
    online_newest(9);
    ASSERT_EQ(build(false), 10);
    EXPECT_EQ(status_value(10, "Type"), "C");
    EXPECT_TRUE(logged("Building a full league file (last version in online db is different from last version on disk)"));
}

TEST_F(LeagueFileCreation, AFileNewInAVersionMakesItFull)
{
    online_newest(0);
    ASSERT_EQ(build(false), 1);
    // The versions match and would allow a delta; this file, missing from version 1, is the only
    // thing that makes the build full.
    write(league_path() / "storylines.dat", "new storylines");
    online_newest(1);
    ASSERT_EQ(build(false), 2);
    EXPECT_EQ(status_value(2, "Type"), "C") << "a delta archive would not carry storylines.dat";
}

TEST_F(LeagueFileCreation, AFailedDeltaStopsThePassAndTheBuild)
{
    online_newest(0);
    ASSERT_EQ(build(false), 1);
    online_newest(1);
    // The new files are already copied when the encoder refuses this one, so version 2's folder
    // exists but has no archive.
    refused_file = "players.dat";
    league_delta_encoder = encode_unless_refused;
    EXPECT_EQ(build(false), 0);
    // The last error is the general one; the file's name is found only among the earlier messages.
    EXPECT_STREQ(list.last_error.c_str(), "Could not build online league archive");
    EXPECT_TRUE(logged("Could not create delta file for players.dat"));
    EXPECT_TRUE(fs::exists(version_path(2) / "world.dat.vcdiff")) << "world.dat comes before players.dat";
    EXPECT_FALSE(fs::exists(version_path(2) / "retired.dat.vcdiff")) << "nothing after the failed file";
    EXPECT_FALSE(fs::exists(version_path(2) / "Test League.2.tar.gz"));
    // The failed version was never complete: the next build is full above it.
    league_delta_encoder = saved_encoder;
    // The service is still at 1, but the failed build left version 2's folder on disk. Highest 2
    // against last complete 1 gives a full build, numbered 3.
    online_newest(1);
    ASSERT_EQ(build(false), 3);
    EXPECT_EQ(status_value(3, "Type"), "C");
}

TEST_F(LeagueFileCreation, WithoutTheServicesListThereIsNoBuild)
{
    // An error answer makes the listing fail, which ends the build before a version folder is
    // created.
    service.script(121, FAKE_ONLINE_SERVICE::declaration() + "<A><ERROR code='1010' text='no'/></A>");
    EXPECT_EQ(build(false), 0);
    EXPECT_STREQ(list.last_error.c_str(), "Could not read league file data from online database");
    EXPECT_FALSE(fs::exists(version_path(1)));
}

TEST_F(LeagueFileCreation, DeltasMergeBackIntoTheNewFiles)
{
    fs::create_directories(root / "old");
    fs::create_directories(root / "new");
    // The table's other files are in neither folder, so both passes skip them.
    const std::vector<std::string> names = {"world.dat", "players.dat", "teams.dat"};
    for (const std::string& name : names) {
        write(root / "old" / name, std::string(5000, 'x') + name);
        // Shares its first half with the old copy and differs after that, so the delta has both
        // old and new content to carry.
        write(root / "new" / name, std::string(2500, 'x') + name + std::string(2500, 'y'));
    }
    FOLDER old_folder, new_folder;
    ASSERT_TRUE(old_folder.set_path_if_exists((root / "old").c_str()));
    ASSERT_TRUE(new_folder.set_path_if_exists((root / "new").c_str()));
    ASSERT_TRUE(create_league_delta_files(&list, &new_folder, &old_folder));
    for (const std::string& name : names)
        fs::rename(root / "new" / name, root / "new" / (name + ".expected"));
    ASSERT_TRUE(merge_league_delta_files(&list, &new_folder, &old_folder));
    for (const std::string& name : names) {
        std::ifstream a(root / "new" / name, std::ios::binary), b(root / "new" / (name + ".expected"), std::ios::binary);
        std::stringstream x, y;
        x << a.rdbuf();
        y << b.rdbuf();
        EXPECT_EQ(x.str(), y.str()) << name;
    }
    // The old teams.dat is still there, so the merge expects a delta for it and fails instead of
    // skipping the file.
    fs::remove(root / "new" / "teams.dat.vcdiff");
    EXPECT_FALSE(merge_league_delta_files(&list, &new_folder, &old_folder));
    EXPECT_STREQ(list.last_error.c_str(), "Could not merge delta file into teams.dat");
}

}  // namespace
