/*
 * Checks how typed online options are normalized, stored or refused, what blocks a league
 * submission, and how files and choices reach the disk. Most tests run a table of cases through
 * one function and compare the result together with the state left behind, because a refused value
 * must change nothing. Within a test the order matters, since later checks build on what earlier
 * calls stored. Two tests work on real folders, which they create and remove themselves.
 */
#include "online/ftp_info_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

TEST(FtpInfoOptions, TypedServerNamesAndPathsAreStoredInOneForm)
{
    // One typed text goes through all three normalizers, so a row shows where they differ. Only
    // the host is lowered and loses a final slash, and only one: "host//" becomes "host/". The
    // backslash counts as a slash before that, so "ftp.example.com\" ends up without it. Only the
    // path gains a leading slash, and blanks alone stay empty instead of becoming "/".
    const struct {
        const char* typed;
        const char* host;
        const char* path;
        const char* web;
    } cases[] = {
        {"  FTP.Example.COM/  ", "ftp.example.com", "/FTP.Example.COM/", "FTP.Example.COM/"},
        {"ftp.example.com\\", "ftp.example.com", "/ftp.example.com/", "ftp.example.com/"},
        {"host//", "host/", "/host//", "host//"},
        {"league\\reports", "league/reports", "/league/reports", "league/reports"},
        {"/already", "/already", "/already", "/already"},
        {"   ", "", "", ""},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typed);
        EXPECT_EQ(normalize_server_name(one.typed), one.host);
        EXPECT_EQ(normalize_server_path(one.typed), one.path);
        EXPECT_EQ(normalize_web_address(one.typed), one.web);
    }
}

TEST(FtpInfoOptions, SectionFieldsReachTheirSettings)
{
    FTP_SETTINGS settings;
    EXPECT_TRUE(store_ftp_section_field(&settings, FTP_FIELD_HOST, " Ftp.Example.com/ "));
    EXPECT_TRUE(store_ftp_section_field(&settings, FTP_FIELD_USER, " user "));
    EXPECT_TRUE(store_ftp_section_field(&settings, FTP_FIELD_PORT, "2121"));
    EXPECT_TRUE(store_ftp_section_field(&settings, FTP_FIELD_PATH, "reports"));
    EXPECT_TRUE(store_ftp_section_field(&settings, FTP_FIELD_LEAGUE_FILE_NAME, " League "));
    // 6 is the gap in FTP_SECTION_FIELD between the path (5) and the league file name (7), so it
    // has to be refused although it lies inside the range.
    EXPECT_FALSE(store_ftp_section_field(&settings, 6, "test button"));
    EXPECT_STREQ(settings.host.c_str(), "ftp.example.com");
    EXPECT_STREQ(settings.user.c_str(), " user ");  // as typed: a blank may be part of it
    EXPECT_EQ(settings.port, 2121);
    EXPECT_STREQ(settings.remote_folder.c_str(), "/reports");
    // The file name is trimmed, unlike the user name, but keeps its capitals, unlike the host.
    EXPECT_STREQ(settings.league_file_name.c_str(), "League");
}

TEST(FtpInfoOptions, SslStartsOnPort465)
{
    EMAIL_SETTINGS email;
    email.port = 587;
    // Switching SSL off leaves a port chosen by hand alone; only switching it on overwrites 587
    // with 465.
    set_smtp_ssl(&email, false);
    EXPECT_EQ(email.port, 587);
    set_smtp_ssl(&email, true);
    EXPECT_EQ(email.port, 465);
    EXPECT_EQ(email.use_ssl, 1);
    // The backslash becomes a slash and is then dropped as the final one, as for a host.
    store_smtp_server(&email, " SMTP.Example.com\\ ");
    EXPECT_STREQ(email.smtp_server.c_str(), "smtp.example.com");
}

// Emptying the settings one by one, in the order they are checked, gives
// each problem in turn.
TEST(FtpInfoOptions, SubmitProblemsComeInTheirOrder)
{
    WORLD world(nullptr);
    // The order of these pointers is part of the test: it has to match the order of the checks and
    // of the expected texts below. A new check needs an entry at the same place in both lists.
    std::vector<KELM_STRING*> settings = {
        &world.ftp_league_file_upload.host,       &world.ftp_league_file_upload.user,
        &world.ftp_league_file_upload.password,   &world.ftp_league_file_upload.remote_folder,
        &world.ftp_league_file_upload.league_file_name, &world.ftp_league_file_download.league_file_name,
        &world.ftp_league_file_download.files_url, &world.ftp_report_upload.host,
        &world.ftp_report_upload.user,            &world.ftp_report_upload.password,
        &world.ftp_report_upload.remote_folder,   &world.ftp_report_upload.files_url,
        &world.settings.online_league_name,       &world.settings.online_website_url,
        &world.settings.online_logo_url,
    };
    // Any text that is not empty satisfies the checks, so "set" will do even for the addresses.
    for (KELM_STRING* one : settings)
        one->set("set");
    EXPECT_EQ(find_submit_problem(world, true), nullptr);
    // With every setting filled in, the missing login is the only thing left to report.
    EXPECT_STREQ(find_submit_problem(world, false), "You need to log in at the DUVA online league server!");
    std::vector<std::string> problems;
    // Goes from the last setting to the first. The settings emptied earlier in the loop are
    // checked later, so the one just emptied is reported ahead of them. Going forward, the missing
    // host would hide all the others.
    for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
        (*it)->empty();
        // Inserting at the front turns the backward walk into checking order again, so the list
        // compares directly with the expected one.
        problems.insert(problems.begin(), find_submit_problem(world, true));
    }
    const std::vector<std::string> expected = {
        "League file UPLOAD options above: missing HOST",
        "League file UPLOAD options above: missing USERNAME",
        "League file UPLOAD options above: missing PASSWORD",
        "League file UPLOAD options above: missing TARGET PATH",
        "League file UPLOAD options above: missing LEAGUE FILE NAME",
        "League file DOWNLOAD options above: missing LEAGUE FILE NAME",
        "League file DOWNLOAD options above: missing LEAGUE FILE URL",
        "Reports upload options above: missing HOST",
        "Reports upload options above: missing USERNAME",
        "Reports upload options above: missing PASSWORD",
        "Reports upload options above: missing TARGET PATH",
        "Reports upload options above: missing REPORTS URL",
        "League name in Game Setup/Online Options missing",
        "League website URL in Game Setup/Online Options missing",
        "League logo URL in Game Setup/Online Options missing",
    };
    EXPECT_EQ(problems, expected);
}

TEST(FtpInfoOptions, OnlyTheWordSubmitConfirms)
{
    // The word is compared whole and untrimmed: one letter more, one less or a leading blank
    // refuses it. Null is valid input and confirms nothing.
    const struct {
        const char* typed;
        bool confirms;
    } cases[] = {{"submit", true}, {"SUBMIT", true}, {"SuBmIt", true}, {"submits", false},
                 {"submi", false}, {" submit", false}, {"", false}, {nullptr, false}};
    for (const auto& one : cases)
        EXPECT_EQ(is_submit_confirmation(one.typed), one.confirms) << (one.typed ? one.typed : "null");
}

}  // namespace

namespace {

TEST(FtpInfoOptions, TheWebTestAsksForIndexHtmlBelowARealAddress)
{
    struct CASE {
        const char* stored;
        bool tested;
        const char* url;
        const char* kept;
    };
    const CASE cases[] = {
        {"", false, "", ""},
        {"http://www.example.com/your-league/files/", false, "", "http://www.example.com/your-league/files/"},
        {"http://example.com/your-league/files/x", false, "", "http://example.com/your-league/files/x"},
        {"http://league.test/files", true, "http://league.test/files/index.html", "http://league.test/files/"},
        {"http://league.test/files/", true, "http://league.test/files/index.html", "http://league.test/files/"},
    };
    for (const CASE& each : cases) {
        FTP_SETTINGS settings;
        settings.files_url.set(each.stored);
        // Starts empty for each row, so a refused address must also leave no text here.
        std::string url;
        EXPECT_EQ(web_test_address(&settings, &url), each.tested) << each.stored;
        EXPECT_EQ(url, each.url);
        EXPECT_STREQ(settings.files_url.c_str(), each.kept);
    }
}

TEST(FtpInfoOptions, TheExampleHostIsNeverReal)
{
    // The match is at the beginning of the host, not anywhere in it: "myexample.com" contains the
    // example host but is a real one.
    const struct {
        const char* host;
        bool placeholder;
    } cases[] = {
        {"", true},
        {"ftp.example.com", true},
        {"FTP.Example.Com", true},
        {"example.com", true},
        {"ftp.league.test", false},
        {"127.0.0.1", false},
        {"myexample.com", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(is_placeholder_ftp_host(each.host), each.placeholder) << each.host;
    EXPECT_TRUE(is_placeholder_ftp_host(nullptr));
}

TEST(FtpInfoOptions, TheAccountDataFileIsCopiedOnlyFromAnotherFolder)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/duva_account_import_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    // A folder with a file-like name, to show that a name which exists but is no file is not
    // copied.
    fs::create_directories(root / "downloads" / "accountsdata_gms.dat.d");
    fs::create_directories(root / "league" / "settings");
    // A second path to the settings folder. Comparing the path texts alone would take it for
    // another folder and copy the file onto itself.
    fs::create_symlink(root / "league" / "settings", root / "settings_link");
    auto write = [](const fs::path& file, const char* bytes) { std::ofstream(file, std::ios::binary) << bytes; };
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    write(root / "downloads" / "accountsdata_gms.dat", "sent by the commish");
    // The old copy lets each refused import show that it left the existing file alone.
    write(root / "league" / "settings" / "accountsdata_gms.dat", "old copy");
    FOLDER settings;
    ASSERT_TRUE(settings.set_path_if_exists((root / "league" / "settings").c_str()));
    struct CASE {
        const char* folder;
        const char* name;
        int32_t result;
        const char* kept;  // the settings folder's copy afterwards
    };
    // The successful copy must stay last, since the rows share one settings folder and the earlier
    // ones expect "old copy" there. The "../downloads/" name leads to an existing file, yet it
    // fails because it is more than a plain file name. A missing file is reported as not copied,
    // not as a failure.
    const CASE cases[] = {
        {"downloads", "missing.dat", ACCOUNT_DATA_NOT_COPIED, "old copy"},
        {"downloads", "accountsdata_gms.dat.d", ACCOUNT_DATA_NOT_COPIED, "old copy"},
        {"league/settings", "accountsdata_gms.dat", ACCOUNT_DATA_NOT_COPIED, "old copy"},
        {"settings_link", "accountsdata_gms.dat", ACCOUNT_DATA_NOT_COPIED, "old copy"},
        {"downloads", "../downloads/accountsdata_gms.dat", ACCOUNT_DATA_COPY_FAILED, "old copy"},
        {"downloads", "", ACCOUNT_DATA_COPY_FAILED, "old copy"},
        {"downloads", "accountsdata_gms.dat", ACCOUNT_DATA_COPIED, "sent by the commish"},
    };
    for (const CASE& each : cases) {
        FOLDER chosen;
        ASSERT_TRUE(chosen.set_path_if_exists((root / each.folder).c_str())) << each.folder;
        EXPECT_EQ(import_account_data_file(&chosen, each.name, &settings), each.result)
            << each.folder << " " << each.name;
        EXPECT_EQ(read(root / "league" / "settings" / "accountsdata_gms.dat"), each.kept) << each.name;
    }
    // No chosen folder counts as a failed copy, not as a file that was not found.
    EXPECT_EQ(import_account_data_file(nullptr, "accountsdata_gms.dat", &settings), ACCOUNT_DATA_COPY_FAILED);
    std::error_code error;
    // The overload with an error code does not throw, so a failed cleanup does not fail the test.
    fs::remove_all(root, error);
}

TEST(FtpInfoOptions, EmailTextsAndAPortThatIsOne)
{
    EMAIL_SETTINGS email;
    // Pairs each field id with the member it has to reach, so a text stored in the wrong member
    // fails on its own row.
    const std::pair<int32_t, KELM_STRING*> texts[] = {
        {EMAIL_SENDER_NAME, &email.sender_name},
        {EMAIL_SENDER_ADDRESS, &email.sender_address},
        {EMAIL_LOGIN_NAME, &email.login_name},
        {EMAIL_PASSWORD, &email.password},
    };
    for (const auto& [field, text] : texts) {
        EXPECT_TRUE(store_email_text(&email, field, " typed "));
        EXPECT_STREQ(text->c_str(), " typed ") << "as typed";
    }
    // 4 is the first id after EMAIL_PASSWORD.
    EXPECT_FALSE(store_email_text(&email, 4, "nowhere"));

    ASSERT_TRUE(store_smtp_port(&email, "587"));
    EXPECT_EQ(email.port, 587);
    // Both neighbours of the range 1 to 65535, a negative number, text without digits, no text,
    // and a number too large for 64 bits. The port stays at the 587 stored above.
    for (const char* typed : {"0", "65536", "-25", "port", "", "99999999999999999999"}) {
        EXPECT_FALSE(store_smtp_port(&email, typed)) << typed;
        EXPECT_EQ(email.port, 587) << typed;
    }
    EXPECT_FALSE(store_smtp_port(&email, nullptr));
}

TEST(FtpInfoOptions, OnlyTheDownloadOfAnUnofficialLeagueTakesFtp)
{
    WORLD world(nullptr);
    ASSERT_TRUE(set_league_file_download_by_ftp(&world, &world.ftp_league_file_download, true));
    EXPECT_TRUE(world.ftp_league_file_download.use_ftp);
    EXPECT_FALSE(set_league_file_download_by_ftp(&world, &world.ftp_report_upload, true)) << "not the download";
    EXPECT_FALSE(world.ftp_report_upload.use_ftp);

    // From here on the league is official. Switching FTP off is still accepted, and only switching
    // it on is refused.
    world.settings.online_registered = 1;
    ASSERT_TRUE(set_league_file_download_by_ftp(&world, &world.ftp_league_file_download, false));
    EXPECT_FALSE(set_league_file_download_by_ftp(&world, &world.ftp_league_file_download, true))
        << "the service carries an official league's file";
    EXPECT_FALSE(world.ftp_league_file_download.use_ftp);

    ASSERT_TRUE(set_report_upload_method(&world.settings, REPORT_UPLOAD_MYSQL));
    // The values just outside both ends of the accepted range; the method set before must survive
    // them.
    for (const int32_t method : {-1, REPORT_UPLOAD_MYSQL + 1}) {
        EXPECT_FALSE(set_report_upload_method(&world.settings, method)) << method;
        EXPECT_EQ(world.settings.report_upload_method, REPORT_UPLOAD_MYSQL) << method;
    }
}

TEST(FtpInfoOptions, TheLeagueFileChoicesLiveInTheSettingsFile)
{
    namespace fs = std::filesystem;
    const char* home = std::getenv("DUVA_HOME");
    const fs::path root = fs::path(home && home[0] ? home : "/tmp") / "league_file_choices";
    // The folder name is fixed, so choices left by an interrupted run would break the "none
    // stored" checks below.
    fs::remove_all(root);
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    CONFIG_FILE file(&folder, "league.cfg", false);

    WORLD_SETTINGS settings;
    // Both start away from their defaults, so it shows whether a call resets them: without a file
    // they stay, and with an empty file they go to 0 and FORCED_FTP_DEFAULT.
    settings.prefer_html = 1;
    settings.force_ftp_mode = FORCED_FTP_PASSIVE;
    EXPECT_FALSE(take_league_file_choices(&settings, nullptr));
    EXPECT_EQ(settings.force_ftp_mode, FORCED_FTP_PASSIVE);
    ASSERT_TRUE(take_league_file_choices(&settings, &file));
    EXPECT_EQ(settings.prefer_html, 0) << "none stored";
    EXPECT_EQ(settings.force_ftp_mode, FORCED_FTP_DEFAULT);

    EXPECT_EQ(set_prefer_html_download(&settings, &file, true), LEAGUE_FILE_CHOICE_TAKEN);
    EXPECT_EQ(set_forced_ftp_mode(&settings, &file, FORCED_FTP_ACTIVE), LEAGUE_FILE_CHOICE_TAKEN);
    EXPECT_EQ(set_forced_ftp_mode(&settings, &file, FORCED_FTP_PASSIVE + 1), LEAGUE_FILE_CHOICE_REFUSED);
    EXPECT_EQ(set_forced_ftp_mode(&settings, &file, -1), LEAGUE_FILE_CHOICE_REFUSED);
    EXPECT_EQ(settings.force_ftp_mode, FORCED_FTP_ACTIVE);
    // A fresh object, so the values can only have come through the file and not from the settings
    // changed above.
    WORLD_SETTINGS read_back;
    ASSERT_TRUE(take_league_file_choices(&read_back, &file));
    EXPECT_EQ(read_back.prefer_html, 1);
    EXPECT_EQ(read_back.force_ftp_mode, FORCED_FTP_ACTIVE) << "the refused modes never reached the file";

    // Without a file the world takes them alone; a file that cannot be
    // written says so, the world's setting taken all the same.
    EXPECT_EQ(set_forced_ftp_mode(&settings, nullptr, FORCED_FTP_DEFAULT), LEAGUE_FILE_CHOICE_TAKEN);
    EXPECT_EQ(settings.force_ftp_mode, FORCED_FTP_DEFAULT);
    // Removing the folder is what makes the next write fail, and it also cleans up. prefer_html
    // still goes from 1 to 0.
    fs::remove_all(root);
    EXPECT_EQ(set_prefer_html_download(&settings, &file, false), LEAGUE_FILE_CHOICE_NOT_WRITTEN);
    EXPECT_EQ(settings.prefer_html, 0);
}

}  // namespace
