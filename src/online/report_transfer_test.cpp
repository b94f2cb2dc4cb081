#include "online/report_transfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/report_tree.h"
#include "online/ftp_test_server_test_support.h"
#include "online/report_archives.h"
#include "platform/folder.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> boxes;
int record_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

// The statuses seen at each reconnect pause, instead of waiting.
std::vector<std::string> paused_statuses;
std::vector<uint32_t> pauses;
REPORT_TRANSFER* watched = nullptr;
void scripted_pause(uint32_t milliseconds)
{
    pauses.push_back(milliseconds);
    paused_statuses.push_back(watched ? watched->status.c_str() : "");
}

TEST(ReportTransferTexts, UnpackAddressAndOrdinals)
{
    EXPECT_EQ(unpack_script_address("http://example.com/reports"), "http://example.com/reports/unpackreports.php");
    EXPECT_EQ(unpack_script_address("http://example.com/reports/"), "http://example.com/reports/unpackreports.php");
    EXPECT_EQ(unpack_script_address(""), "/unpackreports.php");
    struct CASE {
        const char* address;
        const char* logged;
    };
    const CASE logged[] = {
        {"https://gm:secret@league.test/reports/unpackreports.php", "https://league.test/reports/unpackreports.php"},
        {"http://gm@league.test/", "http://league.test/"},
        {"https://a:b@c@league.test", "https://league.test"},
        {"https://league.test/mail@me/x.php", "https://league.test/mail@me/x.php"},
        {"league.test/reports", "league.test/reports"},
        {"", ""},
    };
    for (const CASE& c : logged)
        EXPECT_EQ(address_without_login(c.address), c.logged) << c.address;
    const std::vector<std::string> ordinals = {"1st", "2nd", "3rd", "4th", "11th", "12th", "21st"};
    const int32_t numbers[] = {1, 2, 3, 4, 11, 12, 21};
    for (size_t i = 0; i < ordinals.size(); ++i)
        EXPECT_EQ(attempt_ordinal(numbers[i]), ordinals[i]);
}

class ReportTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        boxes.clear();
        paused_statuses.clear();
        pauses.clear();
        set_message_box_answer_provider(record_box);
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        root = fs::temp_directory_path() / ("report_transfer_" + std::to_string(::getpid()));
        fs::remove_all(root);
        database = new DATABASE("Test.lg");
        database->import_export_folder = make_folder("import_export");
        for (const REPORT_TREE_FOLDER& entry : report_tree_folders)
            database->*entry.folder = make_folder(entry.path);
        current_database = database;
        server = std::make_unique<LOCAL_FTP_SERVER>();
        ASSERT_TRUE(server->running());
        settings.host.set("127.0.0.1");
        settings.user.set(server->options.user.c_str());
        settings.password.set(server->options.password.c_str());
        settings.port = server->port;
        settings.passive_mode = 2;
        settings.security = 0;
        settings.remote_folder.set("/league/reports/");
        settings.files_url.set("http://example.com/reports");
    }
    void TearDown() override
    {
        transfer.reset();
        server.reset();
        current_database = nullptr;
        delete database;
        gs_startup_settings = saved;
        set_message_box_answer_provider(nullptr);
        watched = nullptr;
        last_key = -1;
        fs::remove_all(root);
    }
    FOLDER* make_folder(const std::string& path)
    {
        fs::create_directories(root / path);
        auto* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists((root / path).c_str()));
        return folder;
    }
    void put(char code, const std::string& name, bool on_disk = true)
    {
        if (on_disk)
            std::ofstream(fs::path(report_tree_folder(database, code)->path) / name) << name;
        list << code << '\t' << name << '\n';
    }
    REPORT_TRANSFER* start()
    {
        std::ofstream(root / "import_export" / "reports_set_online_league_files.txt") << list.str();
        transfer = std::make_unique<REPORT_TRANSFER>(settings, &files);
        transfer->pause = scripted_pause;
        watched = transfer.get();
        return transfer.get();
    }
    void run_to_end(REPORT_TRANSFER* one)
    {
        for (int guard = 0; one->running && guard < 100; ++guard)
            one->upload_next_file();
    }

    STARTUP_SETTINGS saved;
    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    fs::path root;
    DATABASE* database = nullptr;
    std::unique_ptr<LOCAL_FTP_SERVER> server;
    FTP_SETTINGS settings;
    REPORT_UPLOAD_FILES files;
    std::ostringstream list;
    std::unique_ptr<REPORT_TRANSFER> transfer;
};

TEST_F(ReportTransfer, FilesGoToTheirFoldersWithOneChangePerGroup)
{
    put('b', "league_1.html");
    put('b', "league_2.html");
    put('c', "team_1.html");
    put('p', "message.txt");  // has no place on the web server
    REPORT_TRANSFER* one = start();
    ASSERT_TRUE(one->start_upload());
    run_to_end(one);
    EXPECT_EQ(one->folder_changes, 2);
    EXPECT_EQ(server->read_file("league/reports/html/leagues/league_2.html"), "league_2.html");
    EXPECT_EQ(server->read_file("league/reports/html/teams/team_1.html"), "team_1.html");
    EXPECT_EQ(one->uploaded, 3);
    EXPECT_EQ(one->errors, 1);
    EXPECT_STREQ(one->status.c_str(), "Uploaded 3 files, out of 4, with 1 errors");
}

// A listed file that is not on disk never reached the server: it counts as
// an error, and the upload goes on with the next entry without a reconnect.
TEST_F(ReportTransfer, AMissingFileIsAnErrorAndTheUploadGoesOn)
{
    put('b', "gone.html", false);
    put('b', "there.html");
    REPORT_TRANSFER* one = start();
    ASSERT_TRUE(one->start_upload());
    EXPECT_FALSE(one->upload_next_file());
    EXPECT_STREQ(one->get_error_text().c_str(), "Could not upload file because source file does not exist: gone.html");
    EXPECT_TRUE(one->running);
    run_to_end(one);
    EXPECT_EQ(one->uploaded, 1);
    EXPECT_EQ(one->errors, 1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_STREQ(one->status.c_str(), "Uploaded 1 files, out of 2, with 1 errors");
}

TEST_F(ReportTransfer, ALostServerGivesFourReconnectsThenLostConnection)
{
    put('b', "first.html");
    put('b', "second.html");
    REPORT_TRANSFER* one = start();
    ASSERT_TRUE(one->start_upload());
    ASSERT_TRUE(one->upload_next_file());
    server.reset();
    EXPECT_FALSE(one->upload_next_file());
    const std::vector<std::string> expected = {
        "FTP error, trying to reconnect (1st attempt)", "FTP error, trying to reconnect (2nd attempt)",
        "FTP error, trying to reconnect (3rd attempt)", "FTP error, trying to reconnect (4th attempt)"};
    EXPECT_EQ(paused_statuses, expected);
    EXPECT_EQ(pauses, std::vector<uint32_t>(4, REPORT_UPLOAD_RECONNECT_PAUSE_MS));
    EXPECT_STREQ(one->status.c_str(), "Lost connection");
    EXPECT_STREQ(one->get_error_text().c_str(), "Lost connection");
    EXPECT_FALSE(one->running);
    EXPECT_EQ(one->uploaded, 1);
    EXPECT_EQ(one->errors, 1);
}

TEST_F(ReportTransfer, EscapeEndsTheUploadAfterTheCurrentEntry)
{
    put('b', "first.html");
    put('b', "second.html");
    REPORT_TRANSFER* one = start();
    ASSERT_TRUE(one->start_upload());
    last_key = VK_ESCAPE;
    EXPECT_TRUE(one->upload_next_file());
    EXPECT_FALSE(one->running);
    EXPECT_EQ(last_key, -1);
    EXPECT_STREQ(one->get_error_text().c_str(), "Upload cancelled");
    EXPECT_STREQ(one->status.c_str(), "Upload cancelled");
    EXPECT_EQ(server->read_file("league/reports/html/leagues/first.html"), "first.html");
    EXPECT_FALSE(fs::exists(server->root / "league/reports/html/leagues/second.html"));
}

TEST_F(ReportTransfer, MissingSettingsStopTheStartWithTheirMessage)
{
    const struct {
        void (*spoil)(FTP_SETTINGS*);
        const char* message;
    } cases[] = {
        {[](FTP_SETTINGS* s) { s->host.empty(); },
         "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {[](FTP_SETTINGS* s) { s->host.set("ftp.example.com"); },
         "Please enter your FTP login data first! You'll find the FTP options in the Game Setup screen."},
        {[](FTP_SETTINGS* s) { *s = FTP_SETTINGS(); },
         "Please enter your FTP login data first! You'll find the FTP options in the Game Setup screen."},
        {[](FTP_SETTINGS* s) { s->host.set("Example.COM/web"); },
         "Please enter your FTP login data first! You'll find the FTP options in the Game Setup screen."},
        {[](FTP_SETTINGS* s) { s->user.empty(); },
         "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {[](FTP_SETTINGS* s) { s->port = 0; },
         "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    put('b', "first.html");
    const FTP_SETTINGS good = settings;
    for (const auto& one : cases) {
        settings = good;
        one.spoil(&settings);
        boxes.clear();
        REPORT_TRANSFER* transfer_one = start();
        EXPECT_FALSE(transfer_one->start_upload());
        EXPECT_FALSE(transfer_one->start_archive_upload(false));
        EXPECT_EQ(boxes, (std::vector<std::string>{one.message, one.message}));
        EXPECT_FALSE(transfer_one->running);
    }
}

TEST_F(ReportTransfer, ThePhpArchiveGoesUpWithItsUnpackScript)
{
    put('b', "league_1.html");
    std::ofstream(root / "import_export" / "reports_set_online_league_files.txt") << list.str();
    ASSERT_TRUE(create_php_archive(&files));
    fs::create_directories(root / "custom" / "online_scripts");
    std::ofstream(root / "custom" / "online_scripts" / "unpackreports.php") << "<?php";
    FOLDER custom;
    ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
    add_path_macro("$MYCUSTDATA", &custom);
    REPORT_TRANSFER* one = start();
    ASSERT_TRUE(one->start_archive_upload(true));
    EXPECT_TRUE(one->upload_archive());
    EXPECT_TRUE(one->open_browser_request);
    EXPECT_STREQ(one->status.c_str(), "File unpackreports.php has been uploaded");
    EXPECT_EQ(server->read_file("league/reports/unpackreports.php"), "<?php");
    EXPECT_EQ(fs::file_size(server->root / "league/reports/reports.tar.gz"),
              fs::file_size(root / "import_export" / "web_export" / "reports.tar.gz"));
    EXPECT_EQ(one->client, nullptr);

    // Without an archive made there is nothing to send.
    files = REPORT_UPLOAD_FILES();
    REPORT_TRANSFER* again = start();
    EXPECT_FALSE(again->start_archive_upload(false));
    EXPECT_STREQ(again->status.c_str(), "Error: could not open source file");
}

}  // namespace
