/*
 * Checks the day parser, the stored dialog settings and the archive upload, the last against a
 * local FTP server that each upload test starts for itself. The fixture supplies a temporary
 * settings folder, an export folder with a small archive and a database that points at the
 * settings. The upload tests compare the status lines in order and then look at the server's own
 * files, so they show both what was reported and what was left behind.
 */
#include "online/league_files_upload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "online/ftp_client.h"
#include "online/ftp_test_server_test_support.h"
#include "online/league_file_engine.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "platform/sys/message_box.h"

namespace {

namespace fs = std::filesystem;

// Answers message boxes in place of a person; the missing archive test would otherwise wait on the
// box of the failed time stamp.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

class LeagueFilesUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Startup settings are global, so the whole struct is copied before the timeout is changed
        // and is put back in TearDown.
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        set_message_box_answer_provider(answer_ok);
        char pattern[] = "/tmp/duva_league_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "settings");
        fs::create_directories(root / "export");
        // The temporary stream closes at the end of the statement, so the archive is complete
        // before a test sends it.
        std::ofstream(root / "export" / "Valley.tar.gz") << "this week's league files";
        ASSERT_TRUE(settings_folder.set_path_if_exists((root / "settings").c_str()));
        ASSERT_TRUE(archive_folder.set_path_if_exists((root / "export").c_str()));
        database.settings_folder = &settings_folder;
        ftp.remote_folder.set("/league/files");
    }
    void TearDown() override
    {
        // The folder belongs to the fixture, so the database gives it up before it is destroyed.
        database.settings_folder = nullptr;
        set_message_box_answer_provider(nullptr);
        gs_startup_settings = saved;
        std::error_code error;
        // With an error code given, a failed removal doesn't throw out of TearDown.
        fs::remove_all(root, error);
    }
    // Logs in with a fresh client for each call, because the upload expects one that is already
    // open.
    bool upload(LOCAL_FTP_SERVER& server, std::vector<std::string>* statuses)
    {
        FTP_CLIENT client;
        client.timeout_ms = 5000;
        if (!client.open("127.0.0.1", server.options.user.c_str(), server.options.password.c_str(), server.port, 2,
                         0)) {
            // A failed login marks the test as failed by itself. The false returned below would
            // otherwise pass for the result in tests that expect the upload to fail.
            ADD_FAILURE() << "no login";
            return false;
        }
        return upload_league_files_archive(&database, &client, ftp, archive_folder, "Valley.tar.gz", statuses);
    }

    STARTUP_SETTINGS saved;
    fs::path root;
    FOLDER settings_folder, archive_folder;
    DATABASE database{"Valley.lg"};
    FTP_SETTINGS ftp;
};

TEST(LeagueFilesDays, OutOfRangeOrNoNumberTakesEverything)
{
    // 5000 and 5001 stand on either side of the limit, and the twenty-digit number overflows long,
    // which is a separate path from being merely too large.
    const struct {
        const char* text;
        int16_t days;
    } cases[] = {{"7", 7}, {"0", 0}, {"5000", 5000}, {"5001", 0}, {"6000", 0}, {"-3", 0}, {"abc", 0}, {"", 0},
                 {nullptr, 0}, {"99999999999999999999", 0}};
    // The null case needs a word of its own here, as a null char pointer can't be streamed.
    for (const auto& each : cases)
        EXPECT_EQ(league_files_days(each.text), each.days) << (each.text ? each.text : "null");
}

TEST_F(LeagueFilesUpload, SettingsComeBackOnlyForTheSameLeagueCount)
{
    // Values are changed in the switches, the day fields, the flags and the folder name, so a
    // field read out of order would show. The game log days and images keep their defaults to show
    // that these come back too.
    LEAGUE_FILES_UPLOAD_SETTINGS written(2);
    written.leagues[1][LEAGUE_FILES_LEAGUE_NEWS] = 0;
    written.box_score_days = 30;
    written.replay_days = 3;
    written.include_retired = false;
    written.archive_folder.set("/home/casey/league out");
    ASSERT_TRUE(write_league_files_upload_settings(&settings_folder, written));

    LEAGUE_FILES_UPLOAD_SETTINGS read(2);
    ASSERT_TRUE(read_league_files_upload_settings(&settings_folder, 2, &read));
    EXPECT_EQ(read.leagues, written.leagues);
    EXPECT_EQ(read.box_score_days, 30);
    EXPECT_EQ(read.game_log_days, 7);
    EXPECT_EQ(read.replay_days, 3);
    EXPECT_FALSE(read.include_retired);
    EXPECT_TRUE(read.include_images);
    EXPECT_STREQ(read.archive_folder.c_str(), "/home/casey/league out");

    // Written for two leagues, read for three: the defaults stay whole.
    LEAGUE_FILES_UPLOAD_SETTINGS foreign(3);
    // The object is compared with a new one for three leagues, so even a partly applied file would
    // be noticed.
    EXPECT_FALSE(read_league_files_upload_settings(&settings_folder, 3, &foreign));
    EXPECT_EQ(foreign.leagues, LEAGUE_FILES_UPLOAD_SETTINGS(3).leagues);
    EXPECT_EQ(foreign.box_score_days, 7);
    EXPECT_TRUE(foreign.include_retired);
    EXPECT_TRUE(foreign.archive_folder.is_empty());
}

TEST_F(LeagueFilesUpload, ACutFileAppliesWhatItHolds)
{
    LEAGUE_FILES_UPLOAD_SETTINGS written(1);
    written.box_score_days = 12;
    written.game_log_days = 14;
    ASSERT_TRUE(write_league_files_upload_settings(&settings_folder, written));
    // Count, ten switches and the box score days survive the cut.
    fs::resize_file(root / "settings" / LEAGUE_FILES_UPLOAD_SETTINGS_FILE, 2 + 10 + 2 + 1);
    // The fifteenth byte is the first half of the game log days. That read fails, so 14 is lost
    // and the default 7 stays, while the 12 before it was already taken.
    LEAGUE_FILES_UPLOAD_SETTINGS read(1);
    EXPECT_FALSE(read_league_files_upload_settings(&settings_folder, 1, &read));
    EXPECT_EQ(read.box_score_days, 12);
    EXPECT_EQ(read.game_log_days, 7);
}

TEST_F(LeagueFilesUpload, TheArchiveTakesItsNameOnlyWhenComplete)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    std::vector<std::string> statuses;
    EXPECT_TRUE(upload(server, &statuses));
    // The time stamp line comes after the rename: a time is recorded only for an archive that has
    // its final name.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Transfer file has been uploaded.", "Transfer file renamed.",
                                                  "Timestamp saved."}));
    EXPECT_EQ(server.read_file("league/files/Valley.tar.gz"), "this week's league files");
    EXPECT_FALSE(fs::exists(server.root / "league/files/Valley.tar.gz.transfer"));
    // Neither start value is one a good read should leave, so the time check below can't pass on
    // an untouched variable.
    int32_t version = -1;
    uint32_t time = 0;
    ASSERT_TRUE(read_league_file_version_info(&version, &settings_folder, &time));
    FOLDER_FILE_INFO info;
    ASSERT_TRUE(archive_folder.get_file_info("Valley.tar.gz", &info));
    EXPECT_GT(time, 0u);
    EXPECT_EQ(time, uint32_t(info.write_time)) << "the archive's own time, not the clock's";
}

TEST_F(LeagueFilesUpload, AFailedRenameLeavesTheCompleteArchiveAsTransfer)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    // A folder with something in it takes the archive's final name. It can't be removed as a file,
    // nor can a file be renamed over it, so the upload gets through and only the last step fails.
    fs::create_directories(server.root / "league/files/Valley.tar.gz/inside");
    std::vector<std::string> statuses;
    EXPECT_FALSE(upload(server, &statuses));
    EXPECT_EQ(statuses, (std::vector<std::string>{"Transfer file has been uploaded.",
                                                  "Error: could not rename transfer file.",
                                                  "Error: archive file upload failed."}));
    // The sent bytes are still whole under the transfer name; the next upload would remove them
    // before sending again.
    EXPECT_EQ(server.read_file("league/files/Valley.tar.gz.transfer"), "this week's league files");
}

TEST_F(LeagueFilesUpload, AFailedUploadLeavesLastWeeksArchive)
{
    // The server is told to keep the folder "locked" from being changed, while its files can still
    // be read.
    LOCAL_FTP_SERVER server(LOCAL_FTP_OPTIONS{"gm", "s3cret pass", false, 0, {"locked"}, 0});
    ASSERT_TRUE(server.running());
    std::ofstream(server.root / "locked" / "Valley.tar.gz") << "last week's league files";
    struct CASE {
        const char* folder;
        const char* status;
    };
    // The first folder can be entered but takes no file, so sending fails. The second doesn't
    // exist and can't be made there, so the run ends before anything is sent.
    const CASE cases[] = {
        {"/locked", "Error: archive file upload failed."},
        // The folder is checked before anything on the server is touched.
        {"/locked/deeper", "Error: Could not open export directory on server"},
    };
    for (const CASE& each : cases) {
        ftp.remote_folder.set(each.folder);
        std::vector<std::string> statuses;
        EXPECT_FALSE(upload(server, &statuses));
        EXPECT_EQ(statuses, std::vector<std::string>{each.status});
        // Checked after both cases: the old archive is removed only once a new one has arrived,
        // and here none did.
        EXPECT_EQ(server.read_file("locked/Valley.tar.gz"), "last week's league files");
    }
}

TEST_F(LeagueFilesUpload, AMissingArchiveSavesNoTimestamp)
{
    // Removes the local archive, so the first check in the logging function fails before a time is
    // read.
    fs::remove(root / "export" / "Valley.tar.gz");
    std::string message;
    EXPECT_FALSE(log_date_league_file_uploaded(&database, archive_folder, "Valley.tar.gz", &message));
    EXPECT_EQ(message,
              "Attention: DUVA could not save the league file creation date & time because the league file does not "
              "exist!");
    // No version file appears at all, so a failed call doesn't leave a zero time behind.
    EXPECT_FALSE(fs::exists(root / "settings" / LEAGUE_FILE_VERSION_INFO_FILE));
}

}  // namespace
