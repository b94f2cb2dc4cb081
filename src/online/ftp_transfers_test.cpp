/*
 * Exercises the FTP jobs, the mode table and the connection test, the transfers against a live
 * local server. Tests compare three views of one action: the returned code or text, the files
 * below the server's root, and the commands the server logged. The fixture supplies a local folder
 * with one file to send and restores the global settings and the transfer clock, which the jobs
 * read, after each test. Most cases are table rows run in order against one server, so files made
 * by an earlier row are still there for later ones unless the loop clears them.
 */
#include "online/ftp_transfers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/ftp_settings.h"
#include "online/ftp_test_connection.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// Holds what the job tests share: a temporary local folder, passed to the jobs as a FOLDER, and a
// copy of the global settings.
class FtpJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything that can fail, because TearDown also runs after a failed assertion
        // in SetUp and writes this copy back.
        saved = gs_startup_settings;
        // Limits how long a client waits, so a silent server fails a test instead of hanging it.
        gs_startup_settings.ftp_timeout_ms = 5000;
        char pattern[] = "/tmp/duva_ftp_jobs_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        local_path = pattern;
        ASSERT_TRUE(local.set_path_if_exists(pattern));
        // The one file that upload() sends; its text is compared again on the server side.
        std::ofstream(local_path / "team_1.duva") << "team file";
    }
    void TearDown() override
    {
        gs_startup_settings = saved;
        // The clock is global too: a fixed time left in place would reach the tests that follow.
        set_ftp_transfer_clock(nullptr);
        std::error_code error;
        fs::remove_all(local_path, error);
    }
    // Logs in as the server's own user in passive mode (2) without encryption (0). The password is
    // a parameter so that rows can pass a null or a wrong one.
    int32_t download(const LOCAL_FTP_SERVER& server, const char* password, const char* path, const char* name)
    {
        return download_file_from_server("127.0.0.1", server.options.user.c_str(), password, server.port, 2, 0,
                                         path, name, &local);
    }
    int32_t upload(const LOCAL_FTP_SERVER& server, const char* password, const char* path)
    {
        // The file name is fixed, which is why the name column of upload rows stays empty.
        return upload_file_to_server("127.0.0.1", server.options.user.c_str(), password, server.port, 2, 0, path,
                                     "team_1.duva", &local);
    }

    STARTUP_SETTINGS saved;
    fs::path local_path;
    FOLDER local;
};

TEST(FtpTexts, EveryResultCodeHasItsTextAndOthersNone)
{
    // The codes are written as numbers, not by their enum names, so that renumbering an enum value
    // fails here. 0, -200 and 99 have no row in the table and must give "".
    const struct {
        int32_t code;
        const char* text;
    } rows[] = {
        {-100, "Missing login data"}, {-101, "Connect error"}, {-102, "Download error"}, {-103, "Wrong path"},
        {-104, "File not found"},     {-105, "Unknown error"}, {-201, "Connect error"},  {-202, "Upload error"},
        {-203, "Wrong path"},         {-204, "Wrong base folder"}, {0, ""},              {-200, ""},
        {99, ""},
        {-300, "Active mode cannot be used with SSL or TLS: choose passive mode in the FTP settings."},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(ftp_error_text(row.code), row.text) << row.code;
}

TEST(FtpModes, SixModesMapBothWaysAndTheLeagueMayForceOne)
{
    // The order is part of what is tested: the position of a label is the mode index.
    const char* labels[] = {"Active; Standard FTP",  "Active; Secure FTP (SSL)",  "Active; Secure FTP (TLS)",
                            "Passive; Standard FTP", "Passive; Secure FTP (SSL)", "Passive; Secure FTP (TLS)"};
    for (int32_t i = 0; i < FTP_MODE_COUNT; ++i) {
        EXPECT_STREQ(ftp_modes[i].label, labels[i]);
        FTP_SETTINGS settings;
        set_ftp_mode_index(&settings, i);
        EXPECT_EQ(get_ftp_mode_index(settings), i);
        // The first three indexes are active (1), the rest passive (2), and the remainder by 3 is
        // the security. Index 4 gives passive mode 2 with security 1, "Passive; Secure FTP (SSL)".
        EXPECT_EQ(settings.passive_mode, i < 3 ? 1 : 2);
        EXPECT_EQ(settings.security, i % 3);
    }
    FTP_SETTINGS settings;
    set_ftp_mode_index(&settings, 4);
    // 6 is one past the last index and -1 one before the first; both must leave mode 4 standing.
    set_ftp_mode_index(&settings, 6);
    set_ftp_mode_index(&settings, -1);
    EXPECT_EQ(get_ftp_mode_index(settings), 4) << "an index that is no mode changes nothing";
    // No mode has security 3, so the way back from settings to index finds nothing and answers -1.
    settings.security = 3;
    EXPECT_EQ(get_ftp_mode_index(settings), -1);

    // Without a database there is no league to force a mode, so the requested one comes back.
    EXPECT_EQ(get_effective_ftp_mode(nullptr, 1), 1);
    DATABASE database("Modes.lg");
    database.world = new WORLD(&database);
    auto* manager = new HUMAN_MANAGER();
    database.add_human_manager(manager);
    // Only 1 and 2 force a mode; 0 and 3 let the request through. A commissioner is exempt: forced
    // 2 with request 1 gives 2 for an ordinary manager but 1 in commissioner mode.
    const struct {
        int32_t forced;
        bool commissioner;
        int32_t requested;
        int32_t expected;
    } rows[] = {
        {0, false, 1, 1}, {3, false, 1, 1}, {2, false, 1, 2}, {1, false, 2, 1}, {2, true, 1, 1}, {1, true, 2, 2},
    };
    for (const auto& row : rows) {
        database.world->settings.force_ftp_mode = row.forced;
        manager->set_commissioner_mode(row.commissioner);
        EXPECT_EQ(get_effective_ftp_mode(&database, row.requested), row.expected)
            << "forced " << row.forced << ", commissioner " << row.commissioner;
    }
}

TEST_F(FtpJobs, DownloadsAndUploadsAnswerWithTheirCodes)
{
    LOCAL_FTP_OPTIONS options;
    options.password = "";  // an empty password is still a password
    options.read_only = {"locked"};
    LOCAL_FTP_SERVER server(options);
    ASSERT_TRUE(server.running());
    // Made directly on disk, so the download rows do not depend on an upload having worked.
    fs::create_directories(server.root / "teams");
    std::ofstream(server.root / "teams" / "team_2.duva") << "second";
    // The rows follow the steps of a job: login data, connection, folder, transfer. Where both
    // directions can fail at a step, each has its own code, except for missing login data, which
    // they share.
    const struct {
        bool is_upload;
        const char* password;
        const char* path;
        const char* name;
        int32_t code;
        const char* why;
    } rows[] = {
        {false, nullptr, "/teams", "team_2.duva", FTP_MISSING_LOGIN_DATA, "no password"},
        {true, nullptr, "/teams", "", FTP_MISSING_LOGIN_DATA, "no password"},
        {false, "wrong", "/teams", "team_2.duva", FTP_DOWNLOAD_CONNECT_ERROR, "a refused login"},
        {true, "wrong", "/teams", "", FTP_UPLOAD_CONNECT_ERROR, "a refused login"},
        {false, "", "/nowhere", "team_2.duva", FTP_DOWNLOAD_WRONG_PATH, "a missing folder"},
        {false, "", "/teams", "team_9.duva", FTP_DOWNLOAD_ERROR, "a missing file"},
        {false, "", "/teams", "../team_2.duva", FTP_DOWNLOAD_ERROR, "a name that climbs out"},
        {false, "", "/teams", "team_2.duva", 0, "the file"},
        {true, "", "/uploads/new", "", 0, "a missing folder is made"},
        {true, "", "/locked/inner", "", FTP_UPLOAD_WRONG_PATH, "a folder that cannot be made"},
        {true, "", "/locked", "", FTP_UPLOAD_ERROR, "a folder that takes no file"},
    };
    // The rows share one server and one local folder; the checks after the loop look at what all
    // of them together left behind.
    for (const auto& row : rows) {
        const int32_t code =
            row.is_upload ? upload(server, row.password, row.path) : download(server, row.password, row.path, row.name);
        EXPECT_EQ(code, row.code) << row.why;
    }
    // Written by the one download row that succeeds, so its content shows that the right remote
    // file arrived.
    std::ifstream in(local_path / "team_2.duva");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "second");
    EXPECT_FALSE(fs::exists(local_path / "team_9.duva")) << "a failed download leaves nothing";
    EXPECT_EQ(server.read_file("uploads/new/team_1.duva"), "team file");
    EXPECT_TRUE(fs::exists(server.root / "teams" / "team_2.duva")) << "kept by default";
}

// An active secure job is refused before it connects, whichever way it goes.
TEST_F(FtpJobs, AnActiveSecureJobIsRefusedBeforeItConnects)
{
    LOCAL_FTP_SERVER server(LOCAL_FTP_OPTIONS::secure());
    ASSERT_TRUE(server.running());
    const char* user = server.options.user.c_str();
    const char* password = server.options.password.c_str();
    // Mode 1 is active; 1 and 2 are the two secure settings, SSL and TLS. Server and login are
    // valid, so only the combination can cause the refusal.
    for (int32_t security : {1, 2}) {
        EXPECT_EQ(download_file_from_server("127.0.0.1", user, password, server.port, 1, security, "/", "a.duva",
                                            &local),
                  FTP_ACTIVE_SECURE_MODE);
        EXPECT_EQ(upload_file_to_server("127.0.0.1", user, password, server.port, 1, security, "/", "team_1.duva",
                                        &local),
                  FTP_ACTIVE_SECURE_MODE);
    }
    // The server logs a command before it handles it, so an empty log shows that not even a login
    // was tried.
    EXPECT_TRUE(server.commands().empty());
}

TEST_F(FtpJobs, AfterAnImportTheRemoteFileIsKeptDeletedOrStamped)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    // Fixes the time at 14:05:09 on 3 March 2014, which makes the stamp predictable:
    // 20140303_140509.
    set_ftp_transfer_clock([](CALENDAR_DATE* date) { date->set_date_time(3, 2014, 3, 14, 5, 9); });
    // left is the only file name expected in the folder afterwards; null means that the folder
    // must be empty.
    const struct {
        int32_t setting;
        const char* left;
    } rows[] = {{0, "team_4.duva"}, {5, "team_4.duva"}, {1, nullptr}, {2, "team_4.duva.imported_20140303_140509"}};
    for (const auto& row : rows) {
        std::error_code error;
        // Each round starts from a fresh folder, otherwise a file left by the round before would
        // be counted again.
        fs::remove_all(server.root / "teams", error);
        fs::create_directories(server.root / "teams");
        std::ofstream(server.root / "teams" / "team_4.duva") << "fourth";
        gs_startup_settings.handle_team_files_after_import = row.setting == 5 ? 0 : row.setting;
        EXPECT_EQ(download(server, server.options.password.c_str(), "/teams", "team_4.duva"), 0);
        // Checked between the two calls, since deleting or renaming belongs to the second one
        // only.
        EXPECT_TRUE(fs::exists(server.root / "teams" / "team_4.duva")) << "a download alone keeps the file";
        EXPECT_EQ(handle_remote_file_after_import("127.0.0.1", server.options.user.c_str(),
                                                  server.options.password.c_str(), server.port, 2, 0, "/teams",
                                                  "team_4.duva"),
                  0);
        int32_t files = 0;
        for (const auto& entry : fs::directory_iterator(server.root / "teams")) {
            ++files;
            // With a null left, a file found here is compared with "" and fails, which puts the
            // unexpected name into the message.
            EXPECT_EQ(entry.path().filename().string(), row.left ? row.left : "") << row.setting;
        }
        // The count is needed as well: in an empty folder the loop above checks nothing.
        EXPECT_EQ(files, row.left ? 1 : 0) << row.setting;
    }
}

TEST_F(FtpJobs, RemoteFoldersAreWalkedAndMadeLevelByLevel)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "web" / "x");
    // One session is kept through the whole test, because the relative walks start from the folder
    // the previous step ended in.
    FTP_CLIENT client;
    ASSERT_TRUE(client.open("127.0.0.1", server.options.user.c_str(), server.options.password.c_str(), server.port,
                            2, 0));
    EXPECT_TRUE(change_remote_dir(&client, true, false, ""));
    EXPECT_EQ(client.current_folder(), "/");
    // Only "/web" exists, so the direct change fails and the walk enters "/web", then makes and
    // enters "league" and "files".
    EXPECT_TRUE(change_remote_dir(&client, true, true, "/web/league/files"));
    EXPECT_EQ(client.current_folder(), "/web/league/files");
    EXPECT_TRUE(fs::is_directory(server.root / "web" / "league" / "files"));
    // The log shows what the files cannot: whether a folder was asked for needlessly. New levels
    // are made by their bare name, hence "MKD league" without a path.
    EXPECT_EQ(server.count_commands("MKD web"), 0) << "a level that exists is only entered";
    EXPECT_EQ(server.count_commands("MKD league"), 1);
    EXPECT_EQ(server.count_commands("MKD files"), 1);

    EXPECT_TRUE(change_remote_dir(&client, true, false, "/web"));
    // From "/web" the walk enters "x", fails at "missing" and never tries "y".
    EXPECT_FALSE(change_remote_dir(&client, false, false, "x/missing/y"));
    EXPECT_EQ(client.current_folder(), "/web/x") << "the last folder entered";
    // Continues from "/web/x", where the failed walk left the client, so both new folders must
    // appear below it.
    EXPECT_TRUE(change_remote_dir(&client, false, true, "made/here"));
    EXPECT_TRUE(fs::is_directory(server.root / "web" / "x" / "made" / "here"));
    EXPECT_FALSE(change_remote_dir(nullptr, true, true, "/web"));
    EXPECT_FALSE(create_remote_path(&client, "/web/../../etc")) << "no level up";
}

// The connection test's four outcomes, each with its details text.
TEST_F(FtpJobs, TheConnectionTestSaysWhatWorked)
{
    LOCAL_FTP_OPTIONS options;
    options.read_only = {"locked"};
    LOCAL_FTP_SERVER server(options);
    ASSERT_TRUE(server.running());
    // Two local folders, one with a test page and one without, let a row choose whether there is
    // anything to upload.
    fs::create_directories(local_path / "custom" / "templates");
    std::ofstream(local_path / "custom" / "templates" / "test_page.tpl") << "<p>[%NOT_FILLED]</p>";
    fs::create_directories(local_path / "bare");
    const std::string connected = "DUVA connected successfully to 127.0.0.1.\nDirectory listing received.";
    // A null password stands for the server's real one. The details grow with each step that
    // worked, so every row pins how far the test got.
    const struct {
        const char* password;
        const char* folder;
        bool has_template;
        bool result;
        std::string details;
    } rows[] = {
        {"wrong", "/site", true, false, "DUVA could not connect to 127.0.0.1."},
        {nullptr, "/site/new", true, true, connected + "\nFolder '/site/new' exists\nSuccessfully uploaded a file."},
        {nullptr, "/site/new", false, false, connected + "\nFolder '/site/new' exists"},
        {nullptr, "/locked", true, false,
         connected + "\nFolder '/locked' exists\nAttention - DUVA could not upload a file. Check folder permissions."},
        {nullptr, "/locked/a", true, false, connected + "\nAttention - DUVA could not open the folder '/locked/a'"},
    };
    for (const auto& row : rows) {
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((local_path / (row.has_template ? "custom" : "bare")).c_str()));
        // The macro is set anew in each round, so has_template decides which folder the test page
        // is looked for in.
        add_path_macro("$MYCUSTDATA", &custom);
        FTP_SETTINGS settings;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(row.password ? row.password : server.options.password.c_str());
        settings.port = server.port;
        settings.remote_folder.set(row.folder);
        // Both texts start as "old" to show that they are replaced and not added to.
        KELM_STRING status("old"), details("old");
        EXPECT_EQ(test_ftp_connection(&settings, &status, &details), row.result) << row.folder;
        // The status is the same for every row, also for a refused login: it says that the test
        // ran, and the result says whether it worked.
        EXPECT_STREQ(status.c_str(), "FTP connection test completed.");
        EXPECT_EQ(std::string(details.c_str()), row.details);
        EXPECT_EQ(std::string(details.c_str()).find(server.options.password), std::string::npos);
    }
    // The placeholder arrives unchanged, so the page is uploaded without being filled in.
    EXPECT_EQ(server.read_file("site/new/index.html"), "<p>[%NOT_FILLED]</p>") << "sent as it is";
    KELM_STRING status("old"), details("old");
    // Null settings give false and empty texts, not the "completed" status of a test that ran.
    EXPECT_FALSE(test_ftp_connection(nullptr, &status, &details));
    EXPECT_STREQ(status.c_str(), "");
    EXPECT_STREQ(details.c_str(), "");
}

}  // namespace
