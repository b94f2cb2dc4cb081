/*
 * Runs the league file import from end to end against a local test service. The fixture first
 * plays the commissioner, building real archives for versions 7 to 10 and serving them, and then
 * sets up a manager's league at version 7. A test scripts the listing, may swap a served archive
 * for a spoilt one, runs the import and compares the manager's data files, version info and
 * version folders with the commissioner's. The tests lean on SetUp having put the service, the
 * global interface pointer and the current database in place, which TearDown undoes.
 */
#include "online/league_file_download.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/league_file_creation.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so a missing file
// shows up in a comparison and not as an error here.
std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first, as an output stream does not create them, and replaces the
// content of a file that is already there.
void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The ".dat" files right in a folder, by name.
std::map<std::string, std::string> data_files(const fs::path& folder)
{
    // Keyed by name, so two folders compare equal when they hold the same files with the same
    // bytes, whatever order the disk lists them in. The version info file is left out because it
    // is not league data, and "x.dat.vcdiff" does not count, as its extension is ".vcdiff".
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".dat" &&
            entry.path().filename() != LEAGUE_FILE_VERSION_INFO_FILE)
            files[entry.path().filename().string()] = read(entry.path());
    return files;
}

// A league without a league files folder gives an empty list, as iterating over a missing folder
// would throw.
std::vector<int32_t> version_folders(const fs::path& league)
{
    std::vector<int32_t> versions;
    if (fs::exists(league / LEAGUE_FILES_FOLDER))
        for (const fs::directory_entry& entry : fs::directory_iterator(league / LEAGUE_FILES_FOLDER))
            versions.push_back(league_version_of_name(entry.path().filename().c_str()));
    // Folders are listed in no fixed order, so the result is sorted before tests compare it with a
    // literal list.
    std::sort(versions.begin(), versions.end());
    return versions;
}

// The commissioner's game builds versions 7 (whole) to 10 (deltas) of its
// league; a general manager's game at version 7 then fetches them from the
// same test service, which also serves the archives.
class LeagueFileDownload : public ::testing::Test {
protected:
    // The order matters: the folders must exist before set_path_if_exists is given them, the
    // database and the interface must be in place before build_league_file runs, and the manager's
    // league can be set up only once version 7 has been built.
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders; what an earlier process with the same id left is removed next.
        root = fs::temp_directory_path() / ("league_download_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(commissioner() / "settings");
        ASSERT_TRUE(saves.set_path_if_exists((root / "saves").c_str()));
        add_path_macro("$SAVEDGAMES", &saves);
        ASSERT_TRUE(build_league_data_file_list());
        database = new DATABASE("Test.lg");
        database->league_name.set("Test");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        database->world->settings.league_file_name.set("Test League");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(commissioner().c_str()));
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists((commissioner() / "settings").c_str()));
        current_database = database;
        client.service_url.set(service.url().c_str());
        client.user_id = 7;
        client.session_key.set("SK");
        // Kept so that TearDown can put it back; the global must not go on pointing at client once
        // the fixture is gone.
        saved_interface = online_league_interface;
        online_league_interface = &client;

        for (int32_t v = 7; v <= 10; ++v) {
            // Version 7 writes each file that passes the test below. After that a file's index
            // decides: 8 % 3 = 2 rewrites indexes 2, 5, 8 and so on, 9 takes 0, 3, 6 and 10 takes
            // 1, 4, 7, so a file changes once in the three deltas. For version 8 the content is
            // 4080 times the letter 'i' followed by the file's name.
            for (int32_t i = 0; i < league_data_file_list->count; ++i) {
                const LEAGUE_DATA_FILE* file = league_data_file_at(i);
                const std::string name = file->name.c_str();
                // Each version changes some files a little and leaves the rest.
                if (file->versioned && name != "storylines.dat" && (v == 7 || i % 3 == v % 3))
                    write(commissioner() / name, std::string(4000 + 10 * v, char('a' + v)) + name);
            }
            // The build is expected to number its file one above the newest version the service
            // names, so 6 is scripted before version 7 is built. The file name check below would
            // catch a different number.
            script_newest(v - 1);
            LEAGUE_FILE_LIST made;
            ASSERT_TRUE(build_league_file(&made, false)) << made.last_error.c_str();
            // The bytes are kept in memory so that tests can spoil a copy, serve it and later
            // serve the good archive again.
            archives[v] = read(commissioner_version(v) / made.league_file_name.c_str());
            ASSERT_EQ(std::string(made.league_file_name.c_str()), "Test League." + std::to_string(v) + ".tar.gz");
            serve(v, archives[v]);
        }
        // The manager's league is copied from version 7's folder, so that folder has to hold as
        // many data files as the league itself.
        ASSERT_EQ(data_files(commissioner_version(7)).size(), data_files(commissioner()).size());
        settle_manager_at_7();
        world.worldid = 55;
        // Ends in "/", which lets the patch chain test see that joining the address and the file
        // name adds no second one.
        world.leaguefilesurl.set((service.url("/files/")).c_str());
    }
    // The globals are set back before the objects behind them go: the interface pointer before
    // client is destroyed with the fixture, and current_database before the database is deleted.
    void TearDown() override
    {
        online_league_interface = saved_interface;
        current_database = nullptr;
        delete database;
        delete_league_data_file_list();
        fs::remove_all(root);
    }
    fs::path commissioner() const { return root / "saves" / "Test.lg"; }
    fs::path commissioner_version(int32_t v) const
    {
        return commissioner() / LEAGUE_FILES_FOLDER / ("version_" + std::to_string(v));
    }
    // Lies beside the commissioner's league under the same saves folder, so both can be compared
    // directly on disk.
    fs::path manager() const { return root / "saves" / "Gm.lg"; }
    fs::path manager_version(int32_t v) const
    {
        return manager() / LEAGUE_FILES_FOLDER / ("version_" + std::to_string(v));
    }
    // Scripts the answer to act 121, which SetUp sets anew before each build. A version below 1
    // gives a list without entries.
    void script_newest(int32_t version)
    {
        const std::string files = version < 1 ? std::string()
                                              : "<WORLDFILE version='" + std::to_string(version) +
                                                    "' filename='Test League." + std::to_string(version) +
                                                    ".tar.gz'/>";
        service.script(121, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS code='ok'/><WORLDFILES>" + files +
                                "</WORLDFILES></A>");
    }
    // The path is registered with the blank already written as "%20", so a request is matched only
    // if the download code encodes the name in the same way. Serving a version again is how a test
    // swaps its archive or its status.
    void serve(int32_t v, const std::string& bytes, int status = 200)
    {
        service.serve("/files/Test%20League." + std::to_string(v) + ".tar.gz", bytes, status);
    }
    // The listing act 123 answers: (version, patch, file name) entries.
    struct LISTED {
        int32_t version;
        bool patch;
        std::string name;
    };
    // An empty name stands for the usual "Test League.<version>.tar.gz"; tests fill it in only to
    // list an odd name. The entries go out in the order given, which lets a test list them out of
    // sequence.
    void list_files(const std::vector<LISTED>& entries)
    {
        std::string files;
        for (const LISTED& e : entries)
            files += "<WORLDFILE version='" + std::to_string(e.version) + "' patchfile='" + (e.patch ? "1" : "0") +
                     "' filename='" +
                     (e.name.empty() ? "Test League." + std::to_string(e.version) + ".tar.gz" : e.name) + "'/>";
        service.script(123, FAKE_ONLINE_SERVICE::declaration() + "<A><SUCCESS code='ok'/><WORLDFILES>" + files +
                                "</WORLDFILES></A>");
    }
    // The manager's game as the commissioner's was at version 7.
    void settle_manager_at_7()
    {
        // Starts from nothing, so it can also be called between the cases of one test to wipe what
        // the case before left.
        fs::remove_all(manager());
        fs::create_directories(manager() / "settings");
        fs::create_directories(manager_version(7));
        for (const fs::directory_entry& entry : fs::directory_iterator(commissioner_version(7)))
            fs::copy_file(entry.path(), manager_version(7) / entry.path().filename());
        // Taken from version 7's folder and not from the commissioner's league, whose own files
        // stand at version 10 once SetUp has built the last archive.
        for (const auto& [name, bytes] : data_files(commissioner_version(7)))
            write(manager() / name, bytes);
        ASSERT_TRUE(league.set_path_if_exists(manager().c_str()));
        ASSERT_TRUE(settings.set_path_if_exists((manager() / "settings").c_str()));
        ASSERT_TRUE(write_league_file_version_info(&settings, 0, 7));
    }
    int32_t manager_version_info()
    {
        int32_t version = -1;
        read_league_file_version_info(&version, &settings, nullptr);
        return version;
    }
    // Compares whole lines, not parts of them. The import clears the list when it starts, so the
    // lines found belong to the latest run.
    bool logged(const std::string& text) const
    {
        for (const LEAGUE_FILE_MESSAGE& m : list.messages)
            if (text == m.text.c_str())
                return true;
        return false;
    }
    // Gives the archive downloads in the order they were made and leaves out the other calls to
    // the service. The list grows over the whole test, so a test with several runs has to compare
    // counts before and after.
    std::vector<std::string> file_requests()
    {
        std::vector<std::string> paths;
        for (const FAKE_SERVICE_REQUEST& r : service.requests_seen())
            if (r.path.rfind("/files/", 0) == 0)
                paths.push_back(r.path);
        return paths;
    }
    // Later requests overwrite earlier ones, so this is the version the latest listing asked from.
    // It is empty if there was no such request or it carried no "v2" field.
    std::string last_listing_from()
    {
        std::string from;
        for (const FAKE_SERVICE_REQUEST& r : service.requests_seen())
            if (r.act == 123)
                from = r.fields.count("v2") ? r.fields.at("v2") : "";
        return from;
    }
    // The archive with one digit of one checksum in its status file changed;
    // the tar stays readable, as its headers do not cover the data.
    std::string with_bad_checksum(const std::string& archive)
    {
        FOLDER scratch;
        fs::create_directories(root / "scratch");
        EXPECT_TRUE(scratch.set_path_if_exists((root / "scratch").c_str()));
        write(root / "scratch" / "a.tar.gz", archive);
        EXPECT_TRUE(gunzip_file("a.tar", "a.tar.gz", &scratch));
        std::string tar = read(root / "scratch" / "a.tar");
        // Finds the first "CRC32-" and from there the next line break followed by a tab; the
        // character after those two is the first digit of a checksum.
        const size_t at = tar.find("\n\t", tar.find("CRC32-"));
        EXPECT_NE(at, std::string::npos);
        char& digit = tar[at + 2];
        // Swaps one digit for another, '4' for '5' or '9' for '8'. The length stays the same, so
        // the archive's layout does not shift and only the checksum comparison can fail.
        digit = digit == '9' ? '8' : char(digit + 1);
        write(root / "scratch" / "a.tar", tar);
        EXPECT_TRUE(gzip_file("a.tar", &scratch, "b.tar.gz"));
        return read(root / "scratch" / "b.tar.gz");
    }

    fs::path root;
    FOLDER saves, league, settings;
    DATABASE* database = nullptr;
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_interface = nullptr;
    ONLINE_WORLD_ENTRY world;
    LEAGUE_FILE_LIST list;
    // The good archives by version, 7 to 10, as built in SetUp.
    std::map<int32_t, std::string> archives;
};

TEST_F(LeagueFileDownload, APatchChainRebuildsEachVersionInTurn)
{
    // Listed out of order on purpose; the requests checked below must still run 8, 9, 10, since
    // each delta needs the result of the one before.
    list_files({{10, true, ""}, {8, true, ""}, {9, true, ""}});
    ASSERT_TRUE(import_league_files(&list, &world, &settings, &league)) << list.last_error.c_str();
    EXPECT_EQ(last_listing_from(), "7");
    // Lowest first, the blank sent as "%20" and no second "/" after the
    // address's own.
    EXPECT_EQ(file_requests(), (std::vector<std::string>{"/files/Test%20League.8.tar.gz",
                                                          "/files/Test%20League.9.tar.gz",
                                                          "/files/Test%20League.10.tar.gz"}));
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(10)));
    EXPECT_EQ(data_files(manager_version(10)), data_files(commissioner_version(10)));
    // Versions 7, 8 and 9 served as bases on the way and are purged once 10 has been applied.
    EXPECT_EQ(version_folders(manager()), std::vector<int32_t>{10});
    EXPECT_EQ(manager_version_info(), 10);
    EXPECT_TRUE(logged("Type is 'D' = Delta"));
    EXPECT_FALSE(fs::exists(manager_version(10) / "incoming_texts"));
}

TEST_F(LeagueFileDownload, AVersionThatFailsItsChecksumIsAskedForAgain)
{
    // Only the served copy is spoilt; archives[9] stays good for the second half of the test.
    serve(9, with_bad_checksum(archives[9]));
    list_files({{8, true, ""}, {9, true, ""}});
    // True although 9 fails, because one applied version is enough for the result.
    EXPECT_TRUE(import_league_files(&list, &world, &settings, &league));
    EXPECT_TRUE(logged("The CRC32 checksums of the *.dat files do not match the values in the league file status file"));
    // 8 is in and recorded; 9 reached neither the league folder nor the
    // version info, and 8's folder stays for the next try.
    EXPECT_EQ(manager_version_info(), 8);
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(8)));
    EXPECT_EQ(data_files(manager_version(8)), data_files(commissioner_version(8)));

    serve(9, archives[9]);
    list_files({{9, true, ""}});
    ASSERT_TRUE(import_league_files(&list, &world, &settings, &league)) << list.last_error.c_str();
    // The second run must ask from 8, the version recorded, even if a folder of the failed version
    // 9 is still on disk.
    EXPECT_EQ(last_listing_from(), "8");
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(9)));
    EXPECT_EQ(manager_version_info(), 9);
    EXPECT_EQ(version_folders(manager()), std::vector<int32_t>{9});
}

TEST_F(LeagueFileDownload, OnlyTheLastVersionAppliedIsKept)
{
    // 9 is applied, 10 fails: 10's folder must not be what is kept, nor 9
    // thrown away.
    serve(10, with_bad_checksum(archives[10]));
    list_files({{8, true, ""}, {9, true, ""}, {10, true, ""}});
    EXPECT_TRUE(import_league_files(&list, &world, &settings, &league));
    EXPECT_EQ(manager_version_info(), 9);
    // Version 9's folder must stay complete, as the next try at 10 patches its files.
    EXPECT_EQ(data_files(manager_version(9)), data_files(commissioner_version(9)));
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(9)));
}

TEST_F(LeagueFileDownload, RunsThatApplyNothingLeaveTheLeagueAsItWas)
{
    // One row is one import that must return false. It gives the listing, whether the manager's
    // version 7 folder is removed, what is served for version 8, the log lines that must appear
    // and the number of archives that may be requested. The first row lists two patches but
    // expects no request, since a missing base ends the run before any download.
    struct CASE {
        const char* what;
        std::vector<LISTED> listed;
        bool drop_version_7;
        std::string served_8;  // empty: the real archive
        int status_8;
        std::vector<std::string> expected_lines;
        size_t fetched;
    } cases[] = {
        {"a patch without the version before it",
         {{8, true, ""}, {9, true, ""}},
         true,
         "",
         200,
         {"Could not open league file version folder"},
         0},
        {"a delta listed as complete",
         {{8, false, ""}},
         false,
         "",
         200,
         {"Type is 'D' = Delta",
          "'Type' value found in league file status file does not match value in online database",
          "Could not import online league archive"},
         1},
        {"a file the server does not have",
         {{8, true, ""}},
         false,
         "Not here",
         404,
         {"Error: could not load file " + service.url("/files/") + "Test%20League.8.tar.gz",
          "Could not open the league archive file 'Test League.8.tar'"},
         1},
        {"a file that is no archive",
         {{8, true, ""}},
         false,
         "<html>moved</html>",
         200,
         {"Error: could not unpack the league file Test League.8.tar.gz",
          "Could not open the league archive file 'Test League.8.tar'"},
         1},
        {"a damaged archive",
         {{8, true, ""}},
         false,
         archives[8].substr(0, archives[8].size() / 2),
         200,
         {"Error: could not unpack the league file Test League.8.tar.gz"},
         1},
        // The listing itself refuses these entries.
        {"names that would leave the version folder or are no archive",
         {{8, true, "../Test League.8.tar.gz"}, {8, true, "sub/x.gz"}, {8, true, "Test League.8.tar"}, {8, true, ".gz"}},
         false,
         "",
         200,
         {"No newer league file available"},
         0},
        {"a version below 1", {{0, false, "Test League.8.tar.gz"}}, false, "", 200,
         {"No newer league file available"}, 0},
        {"nothing newer", {}, false, "", 200, {"No newer league file available"}, 0},
    };
    for (const CASE& c : cases) {
        settle_manager_at_7();
        // Removes only the version folder and leaves its parent, so the import gets as far as the
        // version folder and logs that error, not the one for the league files folder.
        if (c.drop_version_7)
            fs::remove_all(manager_version(7));
        serve(8, c.served_8.empty() ? archives[8] : c.served_8, c.status_8);
        list_files(c.listed);
        const size_t fetched_before = file_requests().size();
        EXPECT_FALSE(import_league_files(&list, &world, &settings, &league)) << c.what;
        for (const std::string& line : c.expected_lines)
            EXPECT_TRUE(logged(line)) << c.what << ": " << line << "\nlast: " << list.last_error.c_str();
        // The service remembers requests from earlier rows, so only the difference belongs to this
        // one.
        EXPECT_EQ(file_requests().size() - fetched_before, c.fetched) << c.what;
        EXPECT_EQ(data_files(manager()), data_files(commissioner_version(7))) << c.what;
        EXPECT_EQ(manager_version_info(), 7) << c.what;
    }
}

TEST_F(LeagueFileDownload, ACopyThatFailsLeavesEveryLeagueFileAsItWas)
{
    // The last data file cannot be put in place: the ones before it were
    // already copied, and must not stay.
    std::string last;
    // Ends with the last versioned file in list order that the manager has, so that a copy
    // following that order has already handled the others when it meets the obstacle.
    for (int32_t i = 0; i < league_data_file_list->count; ++i)
        if (league_data_file_at(i)->versioned && fs::exists(manager() / league_data_file_at(i)->name.c_str()))
            last = league_data_file_at(i)->name.c_str();
    ASSERT_FALSE(last.empty());
    // A folder with something in it takes the name last + ".incoming", so no file can be created
    // or renamed over it and the copy has to fail there.
    fs::create_directories(manager() / (last + ".incoming") / "in the way");
    list_files({{8, true, ""}});
    EXPECT_FALSE(import_league_files(&list, &world, &settings, &league));
    EXPECT_TRUE(logged("Could not copy *.dat files to league folder"));
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(7)));
    EXPECT_EQ(manager_version_info(), 7);
    // Apart from the obstacle itself, no ".incoming" entry may be left in the league folder by the
    // copy that was broken off.
    for (const fs::directory_entry& entry : fs::directory_iterator(manager()))
        EXPECT_TRUE(entry.path().extension() != ".incoming" || entry.path().filename() == last + ".incoming")
            << entry.path();
}

TEST_F(LeagueFileDownload, ACompleteFileListedAsAPatchIsTakenWhole)
{
    // The manager has some version 6 (its files do not matter to a whole
    // file); 7 is listed as a patch but its archive is complete.
    fs::create_directories(manager_version(6));
    ASSERT_TRUE(write_league_file_version_info(&settings, 0, 6));
    // Replaces the data with other bytes, because the files already match version 7 after SetUp
    // and the comparison at the end would pass without an import.
    for (const auto& [name, bytes] : data_files(manager()))
        write(manager() / name, "old " + name);
    list_files({{7, true, ""}});
    service.serve("/files/Test%20League.7.tar.gz", archives[7]);
    ASSERT_TRUE(import_league_files(&list, &world, &settings, &league)) << list.last_error.c_str();
    EXPECT_TRUE(logged("Type is 'C' = Complete"));
    EXPECT_EQ(data_files(manager()), data_files(commissioner_version(7)));
    EXPECT_EQ(manager_version_info(), 7);
}

// Needs no service or league: an empty address returns before the folder or the name is used. The
// message starts as "old" to show that it is emptied even then.
TEST(LeagueArchiveDownload, NoAddressNoDownload)
{
    FOLDER folder;
    KELM_STRING name("a.tar.gz"), message("old");
    EXPECT_FALSE(download_league_archive(&folder, &name, &message, ""));
    EXPECT_TRUE(message.is_empty());
}

}  // namespace
