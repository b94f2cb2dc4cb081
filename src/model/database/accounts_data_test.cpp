/*
 * Runs save_accounts_data and load_accounts_data_file against a real league folder, built in a
 * temporary directory for each test. The usual path is to fill the world, save, put a new WORLD in
 * its place and load, so that what comes back can only have come from disk. Layouts the program no
 * longer writes are laid down field by field by FIXTURE_WRITER, under the same key the program
 * would build. The tests also lean on global state (current_database, the trace settings,
 * gs_startup_log and the path macros), which SetUp prepares before any key can be looked up.
 */
#include "model/database/accounts_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/mysql_password_store.h"
#include "model/exchange/dat_file_header.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/program_keys.h"
#include "platform/utility_functions.h"

namespace fs = std::filesystem;

namespace {

// The key and the check word are read from the installed keys, as the
// program reads them: the test carries none of them.
std::string installed_key(const char* name)
{
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A
    // missing key marks the test as failed and the caller goes on with whatever value holds.
    KELM_STRING value;
    EXPECT_TRUE(get_program_key(name, &value)) << name;
    return value.c_str();
}

// Builds each text from the tag, so a swapped field or a swapped account shows in the comparison:
// tag "up" gives "host-up" and "user-up", tag "team" gives "host-team". The caller passes a
// different port for each account for the same reason.
void fill_ftp(FTP_SETTINGS* ftp, const std::string& tag, int32_t port)
{
    ftp->host.set(("host-" + tag).c_str());
    ftp->user.set(("user-" + tag).c_str());
    ftp->password.set(("secret-" + tag).c_str());
    ftp->remote_folder.set(("/folder/" + tag).c_str());
    ftp->league_file_name.set(("file-" + tag).c_str());
    ftp->files_url.set(("http://files/" + tag).c_str());
    ftp->port = port;
    ftp->passive_mode = 1;
    ftp->use_ftp = true;
    ftp->security = 2;
}

// Counterpart of fill_ftp: the two have to change together. Non-fatal checks let one run report
// each field that differs.
void expect_ftp(const FTP_SETTINGS& ftp, const std::string& tag, int32_t port)
{
    EXPECT_STREQ(ftp.host.c_str(), ("host-" + tag).c_str());
    EXPECT_STREQ(ftp.user.c_str(), ("user-" + tag).c_str());
    EXPECT_STREQ(ftp.password.c_str(), ("secret-" + tag).c_str());
    EXPECT_STREQ(ftp.remote_folder.c_str(), ("/folder/" + tag).c_str());
    EXPECT_STREQ(ftp.league_file_name.c_str(), ("file-" + tag).c_str());
    EXPECT_STREQ(ftp.files_url.c_str(), ("http://files/" + tag).c_str());
    EXPECT_EQ(ftp.port, port);
    EXPECT_EQ(ftp.passive_mode, 1);
    EXPECT_TRUE(ftp.use_ftp);
    EXPECT_EQ(ftp.security, 2);
}

// gtest constructs a new fixture object for each test, so the members below start from their
// defaults each time.
class AccountsData : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset and an empty DUVA_HOME are treated alike: both fall back to /tmp.
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/accounts_XXXXXX";
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer. The
        // range copy leaves out the string's terminator, hence the extra push_back.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();

        // Checked before use, since building an fs::path from a null pointer is undefined. The
        // keys file is found two levels above this folder.
        const char* test_data = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(test_data, nullptr);
        fs::create_directories(root + "/app");
        // The tests work on a copy of the keys file, so one of them can delete it to play an
        // installation without default keys.
        fs::copy_file(fs::path(test_data) / ".." / ".." / "data" / "program_keys.cfg", root + "/app/program_keys.cfg");
        ASSERT_TRUE(app_folder.set_path_if_exists((root + "/app").c_str()));
        add_path_macro("$MYAPPDATA", &app_folder);
        add_path_macro("$MYCUSTDATA", &app_folder);

        // The directories come first: set_path_if_exists is asserted below for both the league and
        // the settings folder.
        fs::create_directories(root + "/Acc.lg/settings");
        // Tests that store an empty league file name expect this same text, "Acc.lg", back from
        // the load.
        database = new DATABASE("Acc.lg");
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root + "/Acc.lg").c_str()));
        database->settings_folder = new FOLDER();
        ASSERT_TRUE(database->settings_folder->set_path_if_exists(settings_path().c_str()));
        database->settings_file = new CONFIG_FILE(database->settings_folder, "db.cfg", true);
        database->settings_file->load_cache(false);
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        manager = new HUMAN_MANAGER();
        // Without commissioner mode an unforced save_accounts_data returns false, so nearly all
        // the tests below would stop at their first save.
        manager->set_commissioner_mode(true);
        database->add_human_manager(manager);
        ASSERT_EQ(database->active_human_manager, manager);
        // load_accounts_data takes no argument, so the global has to name this test's database.
        current_database = database;
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        // Tracing is on so that the log checks have something to search; the old mode and stream
        // are kept for TearDown. The startup log is emptied so a search does not hit text from an
        // earlier test.
        gs_trace_mode = true;
        gs_trace_stream = nullptr;
        gs_startup_log.set("");
    }

    // Clears current_database before the delete, so the global never points at a freed object, and
    // removes the directory tree last, when the database no longer exists.
    void TearDown() override
    {
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        current_database = nullptr;
        delete database;
        fs::remove_all(root);
    }

    std::string settings_path() const { return root + "/Acc.lg/settings"; }
    std::string file_path(const char* name) const { return settings_path() + "/" + name; }

    // A file that cannot be opened gives an empty string, not a failure. A check that some text is
    // absent therefore means something only after a save that was asserted to succeed.
    std::string file_bytes(const char* name) const
    {
        std::ifstream in(file_path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Returns the permission bits alone. The value for a failed stat, 0xFFFF, is larger than any
    // result of the 0777 mask, so a missing file can never match an expected mode.
    unsigned mode_of(const char* name) const
    {
        struct stat info;
        return stat(file_path(name).c_str(), &info) == 0 ? (info.st_mode & 0777) : 0xFFFFu;
    }

    // The key the program builds for the commissioner or the GM file.
    std::string file_key(bool commissioner)
    {
        // A key set in db.cfg wins over the installed default; one that is missing or blank after
        // trimming gives way to it. The installed suffix is appended in both cases. The result of
        // get_string is not needed, because the empty check covers a missing setting.
        const char* setting = commissioner ? "key_commish" : "key_gms";
        KELM_STRING value;
        database->settings_file->get_string(setting, &value);
        value.trim();
        std::string league_key = value.is_empty() ? installed_key(setting) : value.c_str();
        return league_key + installed_key("accounts_key_suffix");
    }

    // Gives the four FTP accounts, the e-mail block and the MySQL block values unlike one another.
    // The commissioner file carries "up", "report", e-mail and MySQL; the general managers' file
    // carries "down" and "team". The online access texts are not set here: tests that need them
    // set them.
    void fill_world()
    {
        WORLD* world = database->world;
        fill_ftp(&world->ftp_league_file_upload, "up", 2121);
        fill_ftp(&world->ftp_league_file_download, "down", 2122);
        fill_ftp(&world->ftp_report_upload, "report", 2123);
        fill_ftp(&world->ftp_team_file_upload, "team", 2124);
        world->email.login_name.set("mail-login");
        world->email.password.set("mail-secret");
        world->email.sender_address.set("gm@league.test");
        world->email.smtp_server.set("smtp.league.test");
        world->email.sender_name.set("League Office");
        world->email.port = 587;
        world->email.use_ssl = 1;
        world->mysql.database_name.set("reports-db");
        world->mysql.host.set("db.league.test");
        world->mysql.port.set("3307");
        world->mysql.user.set("db-user");
        world->mysql.password.set("db-secret");
        world->mysql.reports_url.set("http://reports.test/");
        world->mysql.reports_path.set("/reports/path");
        world->mysql.reports_folder_name.set("reports-name");
    }

    // A fresh world of the same identity: every account field a placeholder.
    void replace_world()
    {
        // Taken out before the delete, because the identity lives in the world being freed. Files
        // that carry an identity load only into a world with the same one. Pointers and references
        // into the old world are dead after this call.
        KELM_STRING identity(database->world->world_key);
        delete database->world;
        database->world = new WORLD(database);
        database->world->world_key = identity;
    }

    // Writes an accounts file of an older layout by hand.
    class FIXTURE_WRITER {
    public:
        // Builds the key first, then opens the file and writes its header. The version given here
        // decides which fields the load will look for, so the calls that follow must match that
        // layout in number and order.
        FIXTURE_WRITER(AccountsData* test, const char* name, int32_t version, bool commissioner)
            : key(test->file_key(commissioner))
        {
            file = open_data_file(test->database->settings_folder, name, DATA_FILE_WRITE, DATA_FILE_HEADER);
            EXPECT_NE(file, nullptr);
            EXPECT_TRUE(write_dat_file_header(file, name, version, 0, nullptr));
        }
        // Closing happens here, which is why the tests keep the writer in an inner block: the file
        // has to be complete before it is loaded.
        ~FIXTURE_WRITER() { close_data_file(&file); }
        // Scrambles one text with the file's key and appends it, as the load expects of each text,
        // the check word included.
        void text(const char* plain)
        {
            KELM_STRING scrambled(UTILITY_FUNCTIONS::get_encrypted_string(key.c_str(), plain));
            EXPECT_TRUE(scrambled.put_to_data_device(file));
        }
        void number(int32_t value) { EXPECT_TRUE(write_long(file, value)); }
        void byte(uint8_t value) { EXPECT_TRUE(write_char(file, value)); }
        // One FTP account in file order: host, user, password, folder, league file name, URL, then
        // the numbers. The file name is a parameter of its own so a test can leave it empty and
        // watch the fallback.
        void ftp(const char* tag, const char* file_name)
        {
            std::string t = tag;
            for (std::string part : {"host-" + t, "user-" + t, "secret-" + t, "/folder/" + t})
                text(part.c_str());
            text(file_name);
            text(("http://files/" + t).c_str());
            number(2100);
            number(1);
            byte(1);
            byte(2);
            byte(0);
            // End marker of the block. The damaged file test writes 4321 in this place and the
            // load fails.
            number(1234);
        }
        // The e-mail block in file order, closed by the same end marker as an FTP account. The
        // port is a parameter because the load replaces values such as -4.
        void email(int32_t port)
        {
            for (const char* part : {"old-login", "old-secret", "old@league.test", "smtp.old.test", "Old Office"})
                text(part);
            number(port);
            byte(0);
            number(1234);
        }

        std::string key;
        DATA_FILE* file = nullptr;
    };

    std::string root;
    FOLDER app_folder;
    // Starts as nullptr because gtest runs TearDown even after a fatal failure in SetUp, and
    // deleting a null pointer does nothing.
    DATABASE* database = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;
};

TEST_F(AccountsData, RoundTripOfBothFilesWithPrivateModes)
{
    fill_world();
    ASSERT_TRUE(save_accounts_data(database, true, false));
    ASSERT_TRUE(save_accounts_data(database, false, false));

    // Both files and db.cfg (which received the default keys) are the user's alone.
    EXPECT_EQ(mode_of(accounts_commish_file_name), 0600u);
    EXPECT_EQ(mode_of(accounts_gms_file_name), 0600u);
    EXPECT_EQ(mode_of("db.cfg"), 0600u);
    // A successful save must not leave its temporary file beside the real one.
    EXPECT_FALSE(fs::exists(file_path("accountsdata_commish.dat.tmp")));
    KELM_STRING stored;
    ASSERT_TRUE(database->settings_file->get_string("key_commish", &stored));
    EXPECT_STREQ(stored.c_str(), installed_key("key_commish").c_str());
    ASSERT_TRUE(database->settings_file->get_string("key_gms", &stored));
    EXPECT_STREQ(stored.c_str(), installed_key("key_gms").c_str());

    // No account text appears in clear in either file.
    for (const char* name : {accounts_commish_file_name, accounts_gms_file_name}) {
        std::string bytes = file_bytes(name);
        // A host name is in the list as well as the passwords: ordinary account texts are
        // scrambled too.
        for (const char* secret : {"secret-up", "secret-down", "mail-secret", "db-secret", "host-team"})
            EXPECT_EQ(bytes.find(secret), std::string::npos) << name << " " << secret;
    }

    // Without a new world the values still in memory would pass the checks below even if the load
    // read nothing.
    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, true));
    ASSERT_TRUE(load_accounts_data_file(database, false));
    const WORLD* world = database->world;
    expect_ftp(world->ftp_league_file_upload, "up", 2121);
    expect_ftp(world->ftp_league_file_download, "down", 2122);
    expect_ftp(world->ftp_report_upload, "report", 2123);
    expect_ftp(world->ftp_team_file_upload, "team", 2124);
    EXPECT_STREQ(world->email.login_name.c_str(), "mail-login");
    EXPECT_STREQ(world->email.password.c_str(), "mail-secret");
    EXPECT_STREQ(world->email.sender_address.c_str(), "gm@league.test");
    EXPECT_STREQ(world->email.smtp_server.c_str(), "smtp.league.test");
    EXPECT_STREQ(world->email.sender_name.c_str(), "League Office");
    EXPECT_EQ(world->email.port, 587);
    EXPECT_EQ(world->email.use_ssl, 1);
    EXPECT_STREQ(world->mysql.database_name.c_str(), "reports-db");
    EXPECT_STREQ(world->mysql.host.c_str(), "db.league.test");
    EXPECT_STREQ(world->mysql.port.c_str(), "3307");
    EXPECT_STREQ(world->mysql.user.c_str(), "db-user");
    EXPECT_STREQ(world->mysql.password.c_str(), "db-secret");
    EXPECT_STREQ(world->mysql.reports_url.c_str(), "http://reports.test/");
    EXPECT_STREQ(world->mysql.reports_path.c_str(), "/reports/path");
    EXPECT_STREQ(world->mysql.reports_folder_name.c_str(), "reports-name");

    // Saving again gives the same bytes apart from the header's save time.
    std::string first = file_bytes(accounts_gms_file_name);
    ASSERT_TRUE(save_accounts_data(database, false, false));
    std::string second = file_bytes(accounts_gms_file_name);
    ASSERT_EQ(first.size(), second.size());
    // Leaves out the first 111 bytes of both files, where the save time lies. The rest must be
    // identical, so the same text under the same key has to scramble to the same bytes.
    EXPECT_EQ(first.substr(1 + 110), second.substr(1 + 110));
    // With tracing on, saving and loading may log, but no password may get there. The passwords
    // from fill_world all contain this word, so one search covers them.
    EXPECT_EQ(gs_startup_log.find("secret"), std::string::npos);
}

// A text too long for the scrambler fails the save and keeps the file that
// was there; it is never stored empty.
TEST_F(AccountsData, ATextTooLongToScrambleFailsTheSave)
{
    fill_world();
    ASSERT_TRUE(save_accounts_data(database, false, false));
    // The first save gives the file known contents, so "unchanged" can be told from "missing",
    // which file_bytes would report as empty. The long text goes into the team account because
    // that one belongs to the general managers' file.
    const std::string before = file_bytes(accounts_gms_file_name);
    database->world->ftp_team_file_upload.remote_folder.set(std::string(10923, 'p').c_str());
    EXPECT_FALSE(save_accounts_data(database, false, false));
    EXPECT_EQ(file_bytes(accounts_gms_file_name), before);
    EXPECT_FALSE(fs::exists(file_path("accountsdata_gms.dat.tmp")));
}

TEST_F(AccountsData, WrongKeyOrWrongWorldGivesFalse)
{
    fill_world();
    ASSERT_TRUE(save_accounts_data(database, true, false));
    ASSERT_TRUE(save_accounts_data(database, false, false));

    // A key of another byte sum: the check word does not come back.
    KELM_STRING other("another-league-key-1");
    // The file was saved under the default key; changing the setting afterwards changes only the
    // key that the next load builds.
    ASSERT_TRUE(database->settings_file->set_string("key_commish", &other));
    replace_world();
    EXPECT_FALSE(load_accounts_data_file(database, true));
    // The placeholder of the new world is still there, so a failed check word stops the load
    // before any account is taken over.
    EXPECT_STREQ(database->world->email.password.c_str(), "your-email-password");

    // The right key but another world's identity.
    database->world->world_key.set("some other world");
    EXPECT_FALSE(load_accounts_data_file(database, false));
    EXPECT_NE(gs_startup_log.find("Incorrect file key!"), std::string::npos);
    EXPECT_STREQ(database->world->ftp_team_file_upload.host.c_str(), "ftp.example.com");
}

TEST_F(AccountsData, StoredValuesThatLoadChanges)
{
    fill_world();
    // Port 0 comes back as 25, just as -4 does in the older commissioner files; a positive port
    // such as 587 or 465 is kept.
    database->world->email.port = 0;
    database->world->ftp_league_file_download.league_file_name.set("");
    database->world->ftp_team_file_upload.league_file_name.set("");
    ASSERT_TRUE(save_accounts_data(database, true, false));
    ASSERT_TRUE(save_accounts_data(database, false, false));
    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, true));
    ASSERT_TRUE(load_accounts_data_file(database, false));
    EXPECT_EQ(database->world->email.port, 25);
    // Only the league file accounts fall back to the league folder's name.
    EXPECT_STREQ(database->world->ftp_league_file_download.league_file_name.c_str(), "Acc.lg");
    // An empty name in the team account is a valid value and has to survive the load as it is.
    EXPECT_STREQ(database->world->ftp_team_file_upload.league_file_name.c_str(), "");
}

TEST_F(AccountsData, OlderCommissionerFiles)
{
    // Remembers the path a new WORLD starts with. A version 2 file has no reports path, so this
    // value must still be there after the load.
    KELM_STRING placeholder_path(database->world->mysql.reports_path);
    // Version 3 and 2 carry no identity; the MySQL block gained its reports
    // path with version 3.
    for (int32_t version : {3, 2}) {
        // Each version needs its own new world: otherwise "/v3/path" from the version 3 round
        // would still be in memory in the version 2 round and hide the missing field.
        replace_world();
        {
            FIXTURE_WRITER w(this, accounts_commish_file_name, version, true);
            w.text(installed_key("accounts_check_word").c_str());
            // The empty file name must turn into "Acc.lg", while the report account below keeps
            // its own name.
            w.ftp("up", "");
            w.ftp("report", "report-file");
            w.email(-4);
            for (const char* part : {"v3-db", "v3-host", "3308", "v3-user", "v3-secret", "http://v3/"})
                w.text(part);
            // Version 3 thus writes eight MySQL texts and version 2 seven. Reading the wrong
            // number would shift the folder name into the path, or the end marker into a text.
            if (version == 3)
                w.text("/v3/path");
            w.text("v3-name");
            w.number(1234);
        }
        // Changed after the file is written: the load must still succeed, as these versions hold
        // nothing to compare it with.
        database->world->world_key.set("identity is not in this version");
        ASSERT_TRUE(load_accounts_data_file(database, true)) << version;
        const WORLD* world = database->world;
        EXPECT_STREQ(world->ftp_league_file_upload.host.c_str(), "host-up");
        EXPECT_STREQ(world->ftp_league_file_upload.league_file_name.c_str(), "Acc.lg");
        EXPECT_EQ(world->ftp_league_file_upload.port, 2100);
        EXPECT_EQ(world->ftp_league_file_upload.security, 2);
        EXPECT_STREQ(world->ftp_report_upload.league_file_name.c_str(), "report-file");
        EXPECT_STREQ(world->email.password.c_str(), "old-secret");
        EXPECT_EQ(world->email.port, 25);
        EXPECT_STREQ(world->mysql.password.c_str(), "v3-secret");
        EXPECT_STREQ(world->mysql.reports_url.c_str(), "http://v3/");
        EXPECT_STREQ(world->mysql.reports_path.c_str(), version == 3 ? "/v3/path" : placeholder_path.c_str());
        EXPECT_STREQ(world->mysql.reports_folder_name.c_str(), "v3-name");
    }

    replace_world();
    {
        // Version 1 ends after the e-mail block.
        FIXTURE_WRITER w(this, accounts_commish_file_name, 1, true);
        w.text(installed_key("accounts_check_word").c_str());
        w.ftp("up", "up-file");
        w.ftp("report", "report-file");
        w.email(465);
    }
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_STREQ(database->world->email.sender_name.c_str(), "Old Office");
    EXPECT_EQ(database->world->email.port, 465);
    // With no MySQL block in the file, the host keeps the value the new WORLD gave it.
    EXPECT_STREQ(database->world->mysql.host.c_str(), "localhost");
}

// The registration's access texts follow the MySQL block from version 5 on;
// an older file leaves them as world.dat gave them.
TEST_F(AccountsData, TheOnlineAccessTextsAreKeptFromVersionFive)
{
    fill_world();
    // This reference is valid only until replace_world frees the world; the later checks go
    // through database->world again.
    WORLD_SETTINGS& settings = database->world->settings;
    settings.online_access_text_1.set("access-one-Zq8");
    settings.online_access_text_2.set("access-two-Lm3");
    ASSERT_TRUE(save_accounts_data(database, true, false));
    // Kept for two uses: the search for clear text here, and the shortened copy written further
    // down.
    const std::string bytes = file_bytes(accounts_commish_file_name);
    EXPECT_EQ(bytes.find("access-one"), std::string::npos);
    EXPECT_EQ(bytes.find("access-two"), std::string::npos);
    EXPECT_EQ(mode_of(accounts_commish_file_name), 0600u);

    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_STREQ(database->world->settings.online_access_text_1.c_str(), "access-one-Zq8");
    EXPECT_STREQ(database->world->settings.online_access_text_2.c_str(), "access-two-Lm3");

    // Cut inside the access block: false, as any cut file.
    {
        // The inner block closes the stream, and so flushes it, before the load opens the file.
        std::ofstream out(file_path(accounts_commish_file_name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 4));
    }
    EXPECT_FALSE(load_accounts_data_file(database, true));

    // Version 4 ends after the MySQL block.
    replace_world();
    // Stands for a text read earlier from world.dat. The second text stays unset, so the checks
    // below cover both a filled and an empty value being left alone.
    database->world->settings.online_access_text_1.set("from world.dat");
    {
        FIXTURE_WRITER w(this, accounts_commish_file_name, 4, true);
        w.text(installed_key("accounts_check_word").c_str());
        // Version 4 has the world's identity right after the check word. It is taken from the
        // current world, so the identity check passes.
        w.text(database->world->world_key.c_str());
        w.ftp("up", "up-file");
        w.ftp("report", "report-file");
        w.email(465);
        for (const char* part : {"db", "host", "3306", "user", "secret", "http://r/", "/path", "name"})
            w.text(part);
        w.number(1234);
    }
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_STREQ(database->world->mysql.reports_folder_name.c_str(), "name");
    EXPECT_STREQ(database->world->settings.online_access_text_1.c_str(), "from world.dat");
    EXPECT_TRUE(database->world->settings.online_access_text_2.is_empty());
}

// The MySQL password is the user's: it is kept in the per-user store of
// $MYPREFDATA, private to the user, and the league's files (uploaded and
// shared online) keep none; one found there is moved out once.
TEST_F(AccountsData, TheMysqlPasswordLivesInTheUsersStoreAndMovesOutOfTheLeaguesFiles)
{
    fs::create_directories(root + "/prefs");
    FOLDER prefs;
    ASSERT_TRUE(prefs.set_path_if_exists((root + "/prefs").c_str()));
    // SetUp does not register this macro. The test does it itself, so that it can inspect the
    // store and delete it.
    add_path_macro("$MYPREFDATA", &prefs);
    const std::string store = root + "/prefs/" + mysql_password_file_name;
    struct stat info;
    KELM_STRING stored;

    fill_world();
    ASSERT_TRUE(save_accounts_data(database, true, false));
    // mode_of looks in the league's settings folder, and the store lies outside it, so the file is
    // examined directly.
    ASSERT_EQ(stat(store.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(load_league_mysql_password(database, &stored));
    EXPECT_STREQ(stored.c_str(), "db-secret");
    // Reloaded, the password comes from the store; without the store the
    // league's file gives none.
    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_STREQ(database->world->mysql.password.c_str(), "db-secret");
    EXPECT_STREQ(database->world->mysql.user.c_str(), "db-user");
    // Deleting the store shows what the league's file holds on its own: the password comes back
    // empty, while the host checked below is still read from the same MySQL block.
    fs::remove(store);
    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, true));
    EXPECT_TRUE(database->world->mysql.password.is_empty());
    EXPECT_STREQ(database->world->mysql.host.c_str(), "db.league.test");

    // An account file written before the store holds the password: loading
    // moves it, and the file written again keeps none.
    struct LEGACY {
        // Password written into the accounts file's MySQL block; empty when the other source is to
        // be used.
        const char* file_password;
        const char* config_password;  // db.cfg's "mysqldb_pwd", plain
        // The password expected in the world and in the user's store after the load.
        const char* moved;
    };
    // The first case has the password in the accounts file and none in db.cfg. The second leaves
    // it empty in the file, so it has to come from db.cfg.
    const LEGACY cases[] = {{"old-secret", nullptr, "old-secret"}, {"", "cfg-secret", "cfg-secret"}};
    for (const LEGACY& c : cases) {
        // A store left from before would supply its own password and hide whether this round moved
        // one. Removing a file that does not exist is no error for fs::remove.
        fs::remove(store);
        replace_world();
        {
            FIXTURE_WRITER w(this, accounts_commish_file_name, 4, true);
            w.text(installed_key("accounts_check_word").c_str());
            w.text(database->world->world_key.c_str());
            w.ftp("up", "up-file");
            w.ftp("report", "report-file");
            w.email(465);
            for (const char* part : {"db", "host", "3306", "user", c.file_password, "http://r/", "/path", "name"})
                w.text(part);
            w.number(1234);
        }
        if (c.config_password) {
            // This setting is scrambled without a key, unlike the texts of the accounts file,
            // which need the league's key and suffix.
            KELM_STRING scrambled(c.config_password);
            scrambled.scramble_to_base64();
            ASSERT_TRUE(database->settings_file->set_string("mysqldb_pwd", &scrambled));
        }
        ASSERT_TRUE(load_accounts_data_file(database, true)) << c.moved;
        EXPECT_STREQ(database->world->mysql.password.c_str(), c.moved);
        ASSERT_TRUE(load_league_mysql_password(database, &stored)) << c.moved;
        EXPECT_STREQ(stored.c_str(), c.moved);
        // In the second case this proves the setting was cleared after the move; in the first it
        // was not set in that round and must be empty as well.
        KELM_STRING left;
        database->settings_file->get_string("mysqldb_pwd", &left);
        EXPECT_TRUE(left.is_empty()) << c.moved;
        // The second load runs without the store. An empty password then shows that the accounts
        // file was rewritten without it, and the folder name checked below shows that the other
        // fields came through the rewrite.
        fs::remove(store);
        replace_world();
        ASSERT_TRUE(load_accounts_data_file(database, true));
        EXPECT_TRUE(database->world->mysql.password.is_empty()) << c.moved;
        EXPECT_STREQ(database->world->mysql.reports_folder_name.c_str(), "name");
    }
    EXPECT_EQ(gs_startup_log.find("secret"), std::string::npos);
}

TEST_F(AccountsData, OlderGeneralManagersFile)
{
    {
        // Version 1 goes straight from the check word to the two accounts, with no identity
        // between them and no keys after them.
        FIXTURE_WRITER w(this, accounts_gms_file_name, 1, false);
        w.text(installed_key("accounts_check_word").c_str());
        w.ftp("down", "down-file");
        w.ftp("team", "");
    }
    ASSERT_TRUE(load_accounts_data_file(database, false));
    EXPECT_STREQ(database->world->ftp_league_file_download.host.c_str(), "host-down");
    EXPECT_STREQ(database->world->ftp_league_file_download.league_file_name.c_str(), "down-file");
    EXPECT_STREQ(database->world->ftp_team_file_upload.password.c_str(), "secret-team");
}

TEST_F(AccountsData, TheGeneralManagersFileCarriesTheLeagueKeys)
{
    fill_world();
    // These are the same two settings the commissioner file carries, so either file can bring them
    // into a new world.
    database->world->settings.online_access_text_1.set("world-key-20-letters");
    database->world->settings.online_access_text_2.set("server-key");
    ASSERT_TRUE(save_accounts_data(database, false, false));
    const std::string bytes = file_bytes(accounts_gms_file_name);
    EXPECT_EQ(bytes.find("server-key"), std::string::npos) << "scrambled, never in the clear";
    replace_world();
    ASSERT_TRUE(load_accounts_data_file(database, false));
    EXPECT_STREQ(database->world->settings.online_access_text_1.c_str(), "world-key-20-letters");
    EXPECT_STREQ(database->world->settings.online_access_text_2.c_str(), "server-key");

    // A version 2 file has no keys: those of world.dat stay.
    {
        FIXTURE_WRITER w(this, accounts_gms_file_name, 2, false);
        w.text(installed_key("accounts_check_word").c_str());
        w.text(database->world->world_key.c_str());
        w.ftp("down", "down-file");
        w.ftp("team", "");
    }
    // Replaces the text loaded from the newer file, so a value wrongly kept from that load cannot
    // pass for the one of world.dat.
    database->world->settings.online_access_text_1.set("from world.dat");
    ASSERT_TRUE(load_accounts_data_file(database, false));
    EXPECT_STREQ(database->world->settings.online_access_text_1.c_str(), "from world.dat");
    EXPECT_STREQ(database->world->ftp_team_file_upload.password.c_str(), "secret-team");
}

TEST_F(AccountsData, DamagedFilesFailAndKeepWhatWasRead)
{
    {
        // A wrong end marker after the first account.
        FIXTURE_WRITER w(this, accounts_gms_file_name, 1, false);
        w.text(installed_key("accounts_check_word").c_str());
        // Written piece by piece instead of through ftp(), which would close the block with the
        // right marker.
        for (const char* part : {"host-x", "u", "p", "/f", "n", "http://x"})
            w.text(part);
        w.number(21);
        w.number(2);
        w.byte(0);
        w.byte(0);
        w.byte(0);
        w.number(4321);
    }
    EXPECT_FALSE(load_accounts_data_file(database, false));
    // A failed load does not undo what it has already read: the host that came before the bad
    // marker stays in the world.
    EXPECT_STREQ(database->world->ftp_league_file_download.host.c_str(), "host-x");

    fill_world();
    ASSERT_TRUE(save_accounts_data(database, true, false));
    std::string bytes = file_bytes(accounts_commish_file_name);
    // Three lengths: nothing at all, 101 bytes, which ends inside the 111 leading bytes the round
    // trip test skips, and the whole file but for its last byte.
    for (size_t cut : {size_t(0), size_t(1 + 100), bytes.size() - 1}) {
        {
            std::ofstream out(file_path(accounts_commish_file_name), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(cut));
        }
        // Emptied in each round, so the message about size 0 must come from this load.
        gs_startup_log.set("");
        // An empty file is no error; a cut one is.
        EXPECT_EQ(load_accounts_data_file(database, true), cut == 0) << cut;
        if (cut == 0) {
            EXPECT_NE(gs_startup_log.find("file size = 0 bytes"), std::string::npos);
        }
    }
}

TEST_F(AccountsData, RightsDecideWhatIsWrittenAndRead)
{
    fill_world();
    ASSERT_TRUE(save_accounts_data(database, true, false));
    ASSERT_TRUE(save_accounts_data(database, false, false));
    replace_world();

    // Switched off only now: the unforced saves above need commissioner mode, and both files have
    // to exist for the reading checks.
    manager->set_commissioner_mode(false);
    // A general manager writes nothing unless forced.
    EXPECT_FALSE(save_accounts_data(database, true, false));
    // Outside an online league he reads the GM file only.
    EXPECT_TRUE(load_accounts_data_file(database, true));
    EXPECT_STREQ(database->world->email.password.c_str(), "your-email-password");
    EXPECT_TRUE(load_accounts_data_file(database, false));
    EXPECT_STREQ(database->world->ftp_team_file_upload.password.c_str(), "secret-team");

    // In an online league he reads neither, silently.
    replace_world();
    database->world->settings.online_league_mode = 1;
    gs_startup_log.set("");
    load_accounts_data();
    // This is the placeholder of a new WORLD, not the stored password, which carries the account's
    // tag.
    EXPECT_STREQ(database->world->ftp_team_file_upload.password.c_str(), "secret");
    EXPECT_STREQ(database->world->email.password.c_str(), "your-email-password");
    EXPECT_EQ(gs_startup_log.find("Could not"), std::string::npos);

    // Nothing to read and no settings folder are not errors; without the
    // folder nothing is written.
    fs::remove(file_path(accounts_gms_file_name));
    // Back to 0, so that the missing file is what gets tested and not the online league's rule.
    database->world->settings.online_league_mode = 0;
    EXPECT_TRUE(load_accounts_data_file(database, false));
    // The pointer is cleared after the delete because TearDown still deletes the database that
    // holds it.
    delete database->settings_folder;
    database->settings_folder = nullptr;
    // Forced, so the manager's missing rights cannot be the reason for the refusal: what remains
    // is the missing folder.
    EXPECT_FALSE(save_accounts_data(database, false, true));
}

// The default key reaches db.cfg only where the league has none, privately;
// without a settings file or an installed default nothing is claimed.
TEST_F(AccountsData, TheDefaultLeagueKeyIsStoredOnlyWhenMissing)
{
    ASSERT_TRUE(store_default_league_key(database, false));
    KELM_STRING stored;
    ASSERT_TRUE(database->settings_file->get_string("key_gms", &stored));
    EXPECT_STREQ(stored.c_str(), installed_key("key_gms").c_str());
    EXPECT_EQ(mode_of("db.cfg"), 0600u);
    // The returned flag is part of the check because stored still holds the general managers' key
    // from the read above.
    EXPECT_FALSE(database->settings_file->get_string("key_commish", &stored) && !stored.is_empty())
        << "only the key asked for";

    const KELM_STRING own("league-own-key");
    // A key of the league's own must survive the call, which still reports success.
    ASSERT_TRUE(database->settings_file->set_string("key_commish", &own));
    ASSERT_TRUE(store_default_league_key(database, true));
    ASSERT_TRUE(database->settings_file->get_string("key_commish", &stored));
    EXPECT_STREQ(stored.c_str(), "league-own-key");

    const KELM_STRING blank("");
    // A blank setting counts as missing, so the call has to look for the installed default, which
    // the next line takes away.
    ASSERT_TRUE(database->settings_file->set_string("key_gms", &blank));
    fs::remove(root + "/app/program_keys.cfg");
    EXPECT_FALSE(store_default_league_key(database, false)) << "no installed default";
    EXPECT_FALSE(database->settings_file->get_string("key_gms", &stored) && !stored.is_empty());
    // A null database is refused with false.
    EXPECT_FALSE(store_default_league_key(nullptr, false));
}

}  // namespace
