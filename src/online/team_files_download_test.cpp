/*
 * Runs the team files download end to end against a local FTP server and a fake online service,
 * with every folder under a fresh temporary directory. SetUp builds a world with one team that
 * should get a row and exports that team's file; the tests put those bytes on a server, step a
 * download through its rows, then look at cell texts, date file and server folder. The startup
 * settings and the online interface are process-wide, so they are saved before a test changes them
 * and put back afterwards.
 */
#include "online/team_files_download.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team_file.h"
#include "model/team/team_test_world.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_test_server_test_support.h"
#include "online/online_league_interface.h"
#include "platform/encoders.h"
#include "platform/file_crc.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// Returns the file's raw bytes, which lets two versions be compared exactly. A file that cannot be
// opened reads as an empty string rather than failing the test here.
std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A row's name and states before any download.
class TeamFileRow : public TeamTestWorld {};

// Covers how the name is put together: nickname and league abbreviation each drop out with their
// separator when empty. No league 9 is added here, so that team shows that an unknown league is
// left off just as an unnamed one is.
TEST_F(TeamFileRow, ARowNamesTheTeamItsNicknameAndItsLeague)
{
    LEAGUE* unnamed = add_league(2);
    league->abbr.set("NL");
    unnamed->abbr.set("");
    TEAM* with_league = add_team(1);
    TEAM* league_without_abbreviation = add_team(2);
    TEAM* no_league = add_team(9);
    TEAM* no_nickname = add_team(1);
    no_nickname->nickname.set("");
    struct CASE {
        TEAM* team;
        int32_t team_id;
        const char* name;
    };
    const CASE cases[] = {
        {nullptr, -1, ""},
        {with_league, with_league->team_id, "Springfield Owls, NL"},
        {league_without_abbreviation, league_without_abbreviation->team_id, "Springfield Owls"},
        {no_league, no_league->team_id, "Springfield Owls"},
        {no_nickname, no_nickname->team_id, "Springfield, NL"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const TEAM_FILE_DOWNLOAD_ROW row(c.team, database->world);
        EXPECT_EQ(row.team, c.team);
        EXPECT_EQ(row.team_id, c.team_id);
        EXPECT_STREQ(row.display_name.c_str(), c.name);
        EXPECT_EQ(row.download_status, -1);
        EXPECT_EQ(row.import_status, -1);
        EXPECT_FALSE(row.local_date.is_set());
        // Nothing tried shows a blank cell.
        EXPECT_STREQ(team_file_download_text(row.download_status), " ");
        EXPECT_EQ(team_file_import_cell_text(row.import_status), " ");
    }
    // The two cells treat codes outside their lists differently: an unknown download status stays
    // blank, while an unknown import code is shown with its number so that it can be looked up.
    EXPECT_STREQ(team_file_download_text(7), " ");
    EXPECT_EQ(team_file_import_cell_text(9), "Error 9");
}

// The commissioner's game with one team that sends files, beside an
// all-star team, an affiliate and a team of a league below another.
class TeamFilesDownload : public TeamTestWorld {
protected:
    // The order matters: the base class makes the database first, the directories must exist
    // before folder() is given their paths, and the server must be running before its port is
    // copied into the world's FTP settings.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        ASSERT_TRUE(server.running());
        saved_settings = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp writes the chosen name into the pattern itself, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/duva_team_files_download_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "temp");
        fs::create_directories(root / "settings");
        database->league_folder = folder(root);
        database->temp_folder = folder(root / "temp");
        database->settings_folder = folder(root / "settings");
        // Only this team may get a row. The all-star team, its affiliate and the team of league 2,
        // which lies below league 1, are there to be left out.
        team = add_team();
        TEAM* all_star = add_team();
        all_star->allstar_team = 1;
        TEAM* affiliate = add_team();
        affiliate->parent_team_id = team->team_id;
        add_league(2)->parent_league_id = 1;
        add_team(2);
        FTP_SETTINGS& settings = database->world->ftp_team_file_upload;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(server.options.password.c_str());
        settings.port = server.port;
        settings.passive_mode = 2;
        settings.remote_folder.set("/teams");
        fs::create_directories(server.root / "teams");
        // The export lands in the league folder, where a download puts its file too. Its bytes are
        // kept and the file removed, so a test starts without a local copy and an import has to
        // work from what was fetched.
        ASSERT_TRUE(export_team_file(team));
        exported = read(root / team_file_name(team));
        fs::remove(root / team_file_name(team));
    }
    // The settings are restored before anything else, and the directory goes last, after the base
    // class has taken down the world whose folders point into it.
    void TearDown() override
    {
        gs_startup_settings = saved_settings;
        TeamTestWorld::TearDown();
        fs::remove_all(root);
    }
    // The path is accepted only if the directory is already there, so create it first.
    static FOLDER* folder(const fs::path& path)
    {
        auto* made = new FOLDER();
        EXPECT_TRUE(made->set_path_if_exists(path.c_str()));
        return made;
    }
    void put_on_server(const std::string& name, const std::string& bytes)
    {
        std::ofstream(server.root / "teams" / name, std::ios::binary) << bytes;
    }
    // One automatic run: the statuses of the one row.
    std::pair<std::string, std::string> run(TEAM_FILES_DOWNLOAD* download)
    {
        // An automatic run starts on the first call, with no connect wait. The first step only
        // moves from row -1 to row 0, which is why it succeeds with an empty team name; the loop
        // then handles the row and ends the run.
        EXPECT_TRUE(download->start_download());
        EXPECT_TRUE(download->download_next()) << "the first step handles no team";
        EXPECT_STREQ(download->current_team_name.c_str(), "");
        while (download->running)
            download->download_next();
        // The closing status says the run is over, not that it went well: the tests that expect
        // "Not found" or "Wrong date" pass through this line as well.
        EXPECT_STREQ(download->status_line.c_str(), "FTP download complete.");
        const TEAM_FILE_DOWNLOAD_ROW& row = download->rows.at(0);
        return {team_file_download_text(row.download_status), team_file_import_cell_text(row.import_status)};
    }
    fs::path date_file() const { return root / "settings" / team_date_file_name(team->team_id); }

    LOCAL_FTP_SERVER server;
    STARTUP_SETTINGS saved_settings;
    fs::path root;
    TEAM* team = nullptr;
    std::string exported;
};

TEST_F(TeamFilesDownload, OnlyTopTeamsOfTopLeaguesGetRows)
{
    const std::vector<TEAM_FILE_DOWNLOAD_ROW> rows = team_file_download_rows(database);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].team_id, team->team_id);
}

// With the setting at 2, an imported file is expected to get ".imported_" and more added to its
// name on the server. The second run then finds no file of the exact name, so the same team file
// is not imported twice.
TEST_F(TeamFilesDownload, AnImportedFileIsStampedOnTheServerAndThenNotFound)
{
    gs_startup_settings.handle_team_files_after_import = 2;
    put_on_server(team_file_name(team), exported);
    TEAM_FILES_DOWNLOAD download(database, TEAM_FILES_AUTOMATIC);
    EXPECT_EQ(run(&download), std::make_pair(std::string("Loaded"), std::string("OK")));
    EXPECT_EQ(fs::file_size(date_file()), 7u);
    EXPECT_TRUE(download.rows[0].local_date.is_set());
    std::vector<std::string> remote;
    for (const fs::directory_entry& entry : fs::directory_iterator(server.root / "teams"))
        remote.push_back(entry.path().filename().string());
    ASSERT_EQ(remote.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a test for a prefix; what
    // follows it is left open.
    EXPECT_EQ(remote[0].rfind(team_file_name(team) + ".imported_", 0), 0u) << remote[0];

    TEAM_FILES_DOWNLOAD again(database, TEAM_FILES_AUTOMATIC);
    EXPECT_EQ(run(&again), std::make_pair(std::string("Not found"), std::string(" ")));
    EXPECT_STREQ(again.error_line.c_str(), "File not found");
}

// The file was exported in SetUp, before the world's date is set here, so it is fetched but
// refused by the import. The date file must keep its exact bytes, and the row its old date,
// because nothing was taken in.
TEST_F(TeamFilesDownload, AFileOfAnotherDayKeepsTheOldDate)
{
    CALENDAR_DATE old_date;
    old_date.set_date_time(4, 2014, 1, 10, 0, 0);
    ASSERT_TRUE(write_team_date_file(database->settings_folder, team->team_id, old_date));
    const std::string before = read(date_file());
    database->world->current_date.set_date(4, 2014, 9);
    put_on_server(team_file_name(team), exported);
    TEAM_FILES_DOWNLOAD download(database, TEAM_FILES_AUTOMATIC);
    // The date is already there before the run starts: the constructor fills it from the date file
    // written above.
    EXPECT_TRUE(download.rows[0].local_date.equals(old_date));
    EXPECT_EQ(run(&download), std::make_pair(std::string("Loaded"), std::string("Wrong date")));
    EXPECT_EQ(read(date_file()), before);
    EXPECT_TRUE(download.rows[0].local_date.equals(old_date));
    EXPECT_TRUE(fs::exists(server.root / "teams" / team_file_name(team))) << "a file not taken in stays";
}

// One name ends with the wanted name and the other begins with it, so a plain substring search of
// the listing would report the file as present in both cases.
TEST_F(TeamFilesDownload, OnlyTheWholeNameIsOnTheServer)
{
    put_on_server("old_" + team_file_name(team), exported);
    put_on_server(team_file_name(team) + "x.duva", exported);
    TEAM_FILES_DOWNLOAD download(database, TEAM_FILES_AUTOMATIC);
    EXPECT_EQ(run(&download), std::make_pair(std::string("Not found"), std::string(" ")));

    struct CASE {
        const char* listing;
        bool there;
    } cases[] = {
        {"team_5.duva\r\n", true},
        {"-rw-r--r--   1 gm gm   120 Apr 02 10:15 team_5.duva\r\n", true},
        {"old_team_5.duva\r\nteam_55.duva\r\n", false},
        {"-rw-r--r--   1 gm gm   120 Apr 02 10:15 old_team_5.duva\r\n", false},
        {"", false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(listing_has_file(c.listing, "team_5.duva"), c.there) << c.listing;
}

// The first two frames leave the run unstarted, which gives the status time to be drawn before
// connecting blocks. The third starts it; the loop is capped at four frames so that a run that
// never ends fails the test instead of hanging it.
TEST_F(TeamFilesDownload, AnInteractiveStartShowsTheWaitFirst)
{
    put_on_server(team_file_name(team), exported);
    TEAM_FILES_DOWNLOAD download(database, TEAM_FILES_INTERACTIVE);
    EXPECT_FALSE(download.start_download());
    download.frame();
    EXPECT_STREQ(download.status_line.c_str(), "Connecting to server...");
    EXPECT_FALSE(download.running);
    download.frame();
    EXPECT_FALSE(download.running) << "connected two frames after the status shows";
    download.frame();
    EXPECT_TRUE(download.running);
    for (int i = 0; i < 4 && download.running; ++i)
        download.frame();
    EXPECT_EQ(download.rows[0].download_status, 0);
    EXPECT_EQ(download.rows[0].import_status, 0);
}

// The interface is reached through a global pointer, so it has to point at this client before the
// first download is built: the constructor already asks the service for the stored files' stamps.
TEST_F(TeamFilesDownload, FromTheServiceTheStampedFileIsImported)
{
    FAKE_ONLINE_SERVICE service;
    ONLINE_LEAGUE_INTERFACE client;
    client.service_url.set(service.url().c_str());
    client.user_id = 7;
    client.session_key.set("SK");
    ONLINE_LEAGUE_INTERFACE* saved = online_league_interface;
    online_league_interface = &client;
    const auto xml = [](const std::string& inner) { return FAKE_ONLINE_SERVICE::declaration() + "<A>" + inner + "</A>"; };
    const std::string id = std::to_string(team->team_id);
    service.script(120, xml("<SUCCESS code='ok'/><TEAMDATA datteamid='" + id +
                            "' crc32='1' gm_screenname='casey' timestamp='2014-03-30 08:00:00'/>"));
    // Room for the whole groups plus 8 bytes for a padded last one: 100 bytes give 33 * 4 + 8 =
    // 140, of which 136 are used. The returned length then cuts the string to the text itself.
    std::string encoded(exported.size() / 3 * 4 + 8, '\0');
    encoded.resize(size_t(base64_encode(exported.data(), encoded.data(), int32_t(exported.size()),
                                        int32_t(encoded.size()))));
    // Taken over the raw file, not over its base64 text.
    const uint32_t crc = update_crc32(0, int32_t(exported.size()), exported.data());
    const std::string file = "<![CDATA[" + encoded + "]]>";
    struct CASE {
        const char* what;
        std::string answer;
        std::pair<std::string, std::string> cells;
        bool dated;
    } cases[] = {
        {"a stamped file", "<SUCCESS code='ok'/><TEAMFILE crc32='" + std::to_string(crc) +
                               "' timestamp='2014-04-02 10:15:00'/>" + file,
         {"Loaded", "OK"}, true},
        {"a file without its stamp", "<SUCCESS code='ok'/><TEAMFILE crc32='" + std::to_string(crc) + "'/>" + file,
         {"Error", " "}, false},
        {"no file", "<ERROR code='1040' text='no file'/>", {"Not found", " "}, false},
    };
    for (const CASE& c : cases) {
        // Removed for each case, so that the check for a date file further down speaks of this
        // case alone.
        fs::remove(date_file());
        service.script(111, xml(c.answer));
        TEAM_FILES_DOWNLOAD download(database, TEAM_FILES_AUTOMATIC, TEAM_FILES_FROM_SERVICE);
        EXPECT_STREQ(download.rows[0].uploaded_by.c_str(), "casey") << c.what;
        // Day 30 comes from the time stamp in the answer to 120, since the date file is gone by
        // now.
        EXPECT_EQ(download.rows[0].local_date.day, 30) << c.what;
        ASSERT_TRUE(download.start_download()) << c.what;
        download.download_next();
        // The second step is the one that handles the row. It returns false for a missing file as
        // well as for a bad answer, and the run still ends with its closing status.
        const bool handled = download.download_next();
        EXPECT_EQ(handled, c.cells.first == "Loaded") << c.what;
        EXPECT_EQ(std::make_pair(std::string(team_file_download_text(download.rows[0].download_status)),
                                 team_file_import_cell_text(download.rows[0].import_status)),
                  c.cells)
            << c.what << ": " << download.last_error.c_str() << " / " << client.error_text.c_str();
        EXPECT_EQ(fs::exists(date_file()), c.dated) << c.what;
        EXPECT_STREQ(download.status_line.c_str(), "Download complete.") << c.what;
    }
    online_league_interface = saved;
}

}  // namespace
