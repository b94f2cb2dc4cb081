/*
 * Runs the search and the upload against a local FTP server and a temporary folder tree, then
 * checks the files on the server and the texts in the result. The fixture builds a league that
 * uploads successfully, and the failure tests spoil one condition before calling the shared upload
 * helper. That helper repeats the local search on each call and counts the publish calls, so a
 * test can tell a publish that was skipped from one that returned false.
 */
#include "online/league_file_upload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// The name expected for version 3: the setting "My League/2" with its slash turned into an
// underscore, then the version and the archive endings.
constexpr const char* SENT = "My League_2.3.tar.gz";

class LeagueFileUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The startup settings are global, so they are saved here and put back in TearDown;
        // otherwise the timeout below would carry over into other tests.
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/duva_league_upload_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "league_files" / "version_5");  // its file is missing
        fs::create_directories(root / "league_files" / "version_3");
        std::ofstream(root / "league_files" / "version_3" / SENT) << "version three archive";
        database = new DATABASE("My League.lg");
        database->league_name.set("My League");
        database->world = new WORLD(database);
        // A blank stays, a slash would name a folder.
        database->world->settings.league_file_name.set("My League/2");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(server.options.password.c_str());
        // The port is taken from the server object, so it has to be constructed before SetUp runs;
        // as a member of the fixture it is.
        settings.port = server.port;
        settings.passive_mode = 2;
        settings.remote_folder.set("/leagues/files");
        ASSERT_TRUE(server.running());
    }
    void TearDown() override
    {
        delete database;
        gs_startup_settings = saved;
        // With an error code remove_all does not throw for a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code error;
        fs::remove_all(root, error);
    }
    bool upload(bool publish_result, LEAGUE_FILE_UPLOAD* result)
    {
        LOCAL_LEAGUE_FILE file;
        // The result is ignored on purpose of coverage: with no file found, version stays -1 and
        // the upload itself has to report it.
        find_local_league_file(database, &file);
        return upload_league_file_by_ftp(database, settings, file, nullptr, [&] {
            ++publishes;
            return publish_result;
        }, result);
    }

    STARTUP_SETTINGS saved;
    // The first two strings are the login that SetUp copies into the settings. The tests rely on
    // "locked" being a folder that can be entered but not written to through the server.
    LOCAL_FTP_SERVER server{LOCAL_FTP_OPTIONS{"gm", "s3cret pass", false, 0, {"locked"}, 0}};
    fs::path root;
    DATABASE* database = nullptr;
    FTP_SETTINGS settings;
    int32_t publishes = 0;
};

TEST_F(LeagueFileUpload, TheYoungestVersionWithItsFileIsTheOneSent)
{
    LOCAL_LEAGUE_FILE file;
    ASSERT_TRUE(find_local_league_file(database, &file));
    EXPECT_EQ(file.youngest_version, 5);
    EXPECT_EQ(file.version, 3);
    EXPECT_STREQ(file.name.c_str(), SENT);

    struct CASE {
        bool published;
        const char* last_row;
    };
    const CASE cases[] = {
        {true, "Archive file has been uploaded. League file info in online database has been updated."},
        // A failed publish leaves the upload a success.
        {false, "Transfer file renamed."},
    };
    // The second pass finds the first pass's file on the server, so it also covers replacing an
    // existing league file.
    for (const CASE& each : cases) {
        LEAGUE_FILE_UPLOAD result;
        EXPECT_TRUE(upload(each.published, &result));
        ASSERT_FALSE(result.log_rows.empty());
        EXPECT_EQ(result.log_rows.back(), each.last_row);
        EXPECT_EQ(result.out_text, each.last_row);
        EXPECT_EQ(server.read_file(fs::path("leagues/files") / SENT), "version three archive");
        EXPECT_FALSE(fs::exists(server.root / "leagues/files" / (std::string(SENT) + ".transfer")));
    }
    // One call per case, the one that returned false included.
    EXPECT_EQ(publishes, 2);
}

TEST_F(LeagueFileUpload, AFailedRenameLeavesTheTransferFileAndSaysSo)
{
    // A folder of the league file's name: it can be neither removed as a
    // file nor renamed over.
    fs::create_directories(server.root / "leagues/files" / SENT / "inside");
    LEAGUE_FILE_UPLOAD result;
    EXPECT_FALSE(upload(true, &result));
    // The transfer name is free, so the put succeeds and only the rename fails; publish must not
    // run after that.
    EXPECT_EQ(publishes, 0);
    EXPECT_TRUE(fs::exists(server.root / "leagues/files" / (std::string(SENT) + ".transfer")));
    ASSERT_FALSE(result.log_rows.empty());
    EXPECT_EQ(result.log_rows[0], "Error: could not rename transfer file after uploading it.");
    EXPECT_EQ(result.out_text, "Error: Could not upload archive file");
    EXPECT_GT(result.log_rows.size(), 1u) << "the FTP log follows";
    for (const std::string& row : result.log_rows)
        EXPECT_EQ(row.find("s3cret"), std::string::npos) << row;
}

TEST_F(LeagueFileUpload, AFailedUploadLeavesTheOldLeagueFileInPlace)
{
    settings.remote_folder.set("/locked");
    // Written straight to the disk, past the server, which refuses uploads into this folder.
    std::ofstream(server.root / "locked" / SENT) << "last week's archive";
    LEAGUE_FILE_UPLOAD result;
    EXPECT_FALSE(upload(true, &result));
    EXPECT_EQ(server.read_file(fs::path("locked") / SENT), "last week's archive");
    ASSERT_FALSE(result.log_rows.empty());
    EXPECT_EQ(result.log_rows[0], "Error: Could not upload archive file. The following lines show the FTP log:");
    EXPECT_EQ(result.out_text, "Error: Could not upload archive file");
}

TEST_F(LeagueFileUpload, AFolderOrFileThatIsNotThereStopsTheUpload)
{
    struct CASE {
        const char* remote_folder;
        bool with_file;
        const char* message;
    };
    const CASE cases[] = {
        {"/locked/new", true, "Error: Could not open export directory on server"},
        {"/leagues", false, "Error: Archive file not found"},
    };
    for (const CASE& each : cases) {
        settings.remote_folder.set(each.remote_folder);
        // The deletion lasts for the rest of the loop, so the case without a file has to come
        // after the one that needs it.
        if (!each.with_file)
            fs::remove(root / "league_files" / "version_3" / SENT);
        LEAGUE_FILE_UPLOAD result;
        EXPECT_FALSE(upload(true, &result)) << each.message;
        // Both stops come before the put, where message and out_text get the same text; a failed
        // put would leave message empty.
        EXPECT_EQ(result.message, each.message);
        EXPECT_EQ(result.out_text, each.message);
    }
    EXPECT_EQ(publishes, 0);
    EXPECT_FALSE(fs::exists(server.root / "locked" / "new"));
}

TEST_F(LeagueFileUpload, AWrongPasswordIsAConnectError)
{
    settings.password.set("wrong");
    LEAGUE_FILE_UPLOAD result;
    EXPECT_FALSE(upload(true, &result));
    EXPECT_EQ(result.out_text, "Error, could not connect to FTP server!");
}

}  // namespace
