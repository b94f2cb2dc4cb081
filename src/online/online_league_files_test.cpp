/*
 * Runs the league download against a local FTP server and a fake web service, and checks the
 * unpacked tar, the message, the time text and the number of files fetched. The fixture puts a
 * gzip archive on the FTP server and points a temporary league's settings at it; each test then
 * changes the stored time, the settings or the server's bytes and downloads again. The download
 * does not store the server's time itself, so the tests write it where a later call should find
 * it.
 */
#include "online/online_league_files.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "online/fake_online_service_test_support.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/profiler.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a file that cannot be opened, so a missing tar fails the comparison
// with the expected bytes.
std::string read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Packs the data as one xz stream in memory; an encoder failure gives an empty string.
std::string xz_bytes(const std::string& data)
{
    // Data that does not shrink comes out larger than it went in, so the buffer has room to spare
    // for headers and check sums; the resize below cuts it to the bytes used.
    std::string out(data.size() + 4096, '\0');
    size_t used = 0;
    if (lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t*>(data.data()),
                                data.size(), reinterpret_cast<uint8_t*>(out.data()), &used, out.size()) != LZMA_OK)
        return "";
    out.resize(used);
    return out;
}

// An FTP league's game fetching its archive from the test FTP server (or
// the test web server) into its import folder.
class DirectLeagueDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running());
        // The startup settings are global, so the shorter timeout set next has to be undone in
        // TearDown or it would carry over into other tests.
        saved_settings = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/duva_direct_download_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "Ftp.lg" / "import_export");
        database = new DATABASE("Ftp.lg");
        database->league_name.set("Ftp");
        database->world = new WORLD(database);
        database->league_folder = new FOLDER();
        ASSERT_TRUE(database->league_folder->set_path_if_exists((root / "Ftp.lg").c_str()));
        ASSERT_TRUE(target.set_path_if_exists((root / "Ftp.lg" / "import_export").c_str()));
        FTP_SETTINGS& settings = database->world->ftp_league_file_download;
        settings.host.set("127.0.0.1");
        settings.user.set(server.options.user.c_str());
        settings.password.set(server.options.password.c_str());
        settings.port = server.port;
        settings.use_ftp = true;
        settings.passive_mode = 2;
        settings.security = 0;
        // The directory that put_on_server writes to, as seen from the server's root.
        settings.remote_folder.set("/leagues");
        // Leads to the download name "Ftp League.tar.gz", which has to match the file put on the
        // server.
        settings.league_file_name.set("Ftp League");
        // Not a real tar: the download only undoes the compression, so plain text will do. The
        // many lines keep the packed form well above the 200 bytes at which one test cuts it.
        for (int i = 0; i < 3000; ++i)
            tar += "member line " + std::to_string(i) + "\n";
        put_on_server(gzipped(tar));
    }
    void TearDown() override
    {
        gs_startup_settings = saved_settings;
        delete database;
        fs::remove_all(root);
    }
    // gzip_file works on files in a folder, so the bytes go through a scratch directory outside
    // the league folder, where they cannot be mistaken for a download.
    std::string gzipped(const std::string& bytes)
    {
        FOLDER scratch;
        fs::create_directories(root / "scratch");
        EXPECT_TRUE(scratch.set_path_if_exists((root / "scratch").c_str()));
        write(root / "scratch" / "t", bytes);
        EXPECT_TRUE(gzip_file("t", &scratch, "t.gz"));
        return read(root / "scratch" / "t.gz");
    }
    void put_on_server(const std::string& bytes) { write(server.root / "leagues" / "Ftp League.tar.gz", bytes); }
    // Writes the text as one KELM_STRING record, the form the download reads back, and closes the
    // file before the next call opens it.
    void store_time(const char* text)
    {
        DATA_FILE file;
        ASSERT_TRUE(file.open(database->league_folder, ONLINE_LEAGUE_FILE_TIME_NAME, DATA_FILE_WRITE, 0));
        KELM_STRING stored(text);
        ASSERT_TRUE(stored.put_to_data_device(&file));
        ASSERT_TRUE(file.close());
    }
    bool download()
    {
        // Each call leaves the tar's name here, which the next one would take as a given archive
        // name; empty means the name comes from the settings.
        archive.set("");
        return ONLINE_LEAGUE_FILE_ENGINE::download_league_file(database->world, &target, &archive, &message,
                                                               &remote_time);
    }
    // Counts the FTP commands that fetch a file. rfind with position 0 matches only at the start
    // of a line, and the count runs over the whole test, so a second fetch shows as 2.
    int32_t gets() const
    {
        int32_t n = 0;
        for (const std::string& line : server.commands())
            n += line.rfind("RETR", 0) == 0;
        return n;
    }

    LOCAL_FTP_SERVER server;
    STARTUP_SETTINGS saved_settings;
    fs::path root;
    DATABASE* database = nullptr;
    FOLDER target;
    std::string tar;
    KELM_STRING archive, message, remote_time;
};

TEST_F(DirectLeagueDownload, TheSameServerTimeFetchesNothing)
{
    ASSERT_TRUE(download()) << message.c_str();
    EXPECT_STREQ(archive.c_str(), "Ftp League.tar");
    EXPECT_EQ(read(root / "Ftp.lg" / "import_export" / "Ftp League.tar"), tar);
    // Year, month, day, hour, minute and second without separators, as in "20140402101500".
    EXPECT_EQ(std::string(remote_time.c_str()).size(), 14u) << remote_time.c_str();
    EXPECT_EQ(gets(), 1);

    // Now the stored and the server's text are equal, so the next call stops before the transfer
    // and the count stays at 1.
    store_time(remote_time.c_str());
    EXPECT_FALSE(download());
    EXPECT_STREQ(message.c_str(), "There is no updated league file available on the server.");
    EXPECT_EQ(gets(), 1) << "nothing fetched";
}

TEST_F(DirectLeagueDownload, AServiceLeagueFetchesWhateverTimeIsStored)
{
    ASSERT_TRUE(download()) << message.c_str();
    store_time(remote_time.c_str());
    // Makes the league an official one, for which the download ignores the stored time.
    database->world->settings.online_registered = 1;
    // With the tar gone, the comparison at the end can only pass if the second call made a new
    // one.
    fs::remove(root / "Ftp.lg" / "import_export" / "Ftp League.tar");
    EXPECT_TRUE(download()) << message.c_str();
    EXPECT_EQ(gets(), 2);
    EXPECT_EQ(read(root / "Ftp.lg" / "import_export" / "Ftp League.tar"), tar);
}

TEST_F(DirectLeagueDownload, TheProfilerTimesEachStretch)
{
    FAKE_ONLINE_SERVICE web;
    // The blank in the file name is asked for as %20, so the fake service has to offer the encoded
    // path.
    web.serve("/files/Ftp%20League.tar.gz", gzipped(tar));
    PERFORMANCE_PROFILER profiler;
    PERFORMANCE_PROFILER* kept = performance_profiler;
    // The timers report through this global pointer, so the local profiler takes its place for the
    // two downloads.
    performance_profiler = &profiler;
    ASSERT_TRUE(download()) << message.c_str();  // by FTP
    FTP_SETTINGS& settings = database->world->ftp_league_file_download;
    settings.use_ftp = false;
    settings.files_url.set(web.url("/files").c_str());
    ASSERT_TRUE(download()) << message.c_str();  // by the web address
    performance_profiler = kept;
    // Two downloads, one each way, give 2 for the whole and for the unpacking, but 1 each for the
    // FTP transfer and the web transfer.
    struct CASE {
        const char* name;
        double count;
    } cases[] = {
        {"ONLINE_LEAGUE_FILE_ENGINE::download_league_file", 2},
        {"ONLINE_LEAGUE_FILE_ENGINE::download_league_file.get", 1},
        {"ONLINE_LEAGUE_FILE_ENGINE::download_league_file.load_file", 1},
        {"ONLINE_LEAGUE_FILE_ENGINE::download_league_file.unzip", 2},
    };
    for (const CASE& c : cases) {
        const PERFORMANCE_TIMER* timer = profiler.find_timer(c.name);
        ASSERT_NE(timer, nullptr) << c.name;
        EXPECT_EQ(timer->count, c.count) << c.name;
        EXPECT_EQ(timer->error, 0) << c.name;
        // A start of 0 shows that the timer was stopped, also for the outer one that ends on
        // return.
        EXPECT_EQ(timer->start, 0) << c.name << " still running";
    }
}

TEST_F(DirectLeagueDownload, AFileMissingOnTheServer)
{
    fs::remove(server.root / "leagues" / "Ftp League.tar.gz");
    // Without a stored time the empty time reads as nothing newer.
    EXPECT_FALSE(download());
    // The server gives an empty time for the missing file and no time is stored, so the two texts
    // are equal.
    EXPECT_STREQ(message.c_str(), "There is no updated league file available on the server.");
    EXPECT_STREQ(remote_time.c_str(), "");
    // With any text stored the times differ, so the call goes on to the transfer, and that is
    // where the missing file shows.
    store_time("20140402101500");
    EXPECT_FALSE(download());
    EXPECT_STREQ(message.c_str(), "Error: Could not download file.");
    EXPECT_FALSE(fs::exists(root / "Ftp.lg" / "import_export" / "Ftp League.tar.gz"));
}

TEST_F(DirectLeagueDownload, TheArchiveUnpacksAsItsBytesSay)
{
    // All four are served under the same ".tar.gz" name, so only the contents can decide. The last
    // begins as valid gzip and then ends early.
    struct CASE {
        const char* what;
        std::string bytes;
        bool unpacks;
    } cases[] = {
        {"gzip", gzipped(tar), true},
        {"xz", xz_bytes(tar), true},
        {"an HTML page", "<html>not found</html>", false},
        {"gzip cut short", gzipped(tar).substr(0, 200), false},
    };
    for (const CASE& c : cases) {
        // An older tar is in the way each time, so a good archive has to replace it and not merely
        // find it there.
        write(root / "Ftp.lg" / "import_export" / "Ftp League.tar", "old tar");
        put_on_server(c.bytes);
        // No time is stored in this test, so each round is fetched again even if two files were
        // written within the same second.
        EXPECT_EQ(download(), c.unpacks) << c.what << ": " << message.c_str();
        if (c.unpacks)
            EXPECT_EQ(read(root / "Ftp.lg" / "import_export" / "Ftp League.tar"), tar) << c.what;
        else
            EXPECT_STREQ(message.c_str(), "Error: Could not unzip the league file.") << c.what;
    }
}

TEST_F(DirectLeagueDownload, SettingsAndNamesThatFetchNothing)
{
    FTP_SETTINGS& settings = database->world->ftp_league_file_download;
    const std::string hint = " You'll find the FTP options in the Game Setup screen.";
    struct CASE {
        const char* what;
        // Lambdas without captures convert to this plain function pointer; each one changes either
        // the settings or the given name.
        void (*change)(FTP_SETTINGS*, KELM_STRING*);
        std::string message;
    } cases[] = {
        {"no host", [](FTP_SETTINGS* s, KELM_STRING*) { s->host.set(""); }, "Please enter a host name first." + hint},
        {"no user", [](FTP_SETTINGS* s, KELM_STRING*) { s->user.set(""); },
         "Please enter the FTP user name first." + hint},
        {"port 0", [](FTP_SETTINGS* s, KELM_STRING*) { s->port = 0; }, "Please enter a valid FTP port first." + hint},
        {"a name out of the folder", [](FTP_SETTINGS*, KELM_STRING* name) { name->set("../Ftp League.tar.gz"); },
         "Error: invalid league file name."},
    };
    const FTP_SETTINGS kept = settings;
    for (const CASE& c : cases) {
        // Undoes the change of the case before, so that each message stems from one fault alone.
        settings = kept;
        KELM_STRING name;
        c.change(&settings, &name);
        EXPECT_FALSE(ONLINE_LEAGUE_FILE_ENGINE::download_league_file(database->world, &target, &name, &message,
                                                                     &remote_time))
            << c.what;
        EXPECT_EQ(std::string(message.c_str()), c.message) << c.what;
    }
    // Every case was refused before a file was asked for.
    EXPECT_EQ(gets(), 0);
    EXPECT_FALSE(ONLINE_LEAGUE_FILE_ENGINE::download_league_file(nullptr, &target, &archive, &message, &remote_time));
    EXPECT_STREQ(message.c_str(), "Error: No database loaded.");
}

TEST_F(DirectLeagueDownload, ByWebAddress)
{
    FAKE_ONLINE_SERVICE web;
    web.serve("/files/Ftp%20League.tar.gz", gzipped(tar));
    FTP_SETTINGS& settings = database->world->ftp_league_file_download;
    settings.use_ftp = false;
    settings.files_url.set(web.url("/files").c_str());
    ASSERT_TRUE(download()) << message.c_str();
    EXPECT_EQ(read(root / "Ftp.lg" / "import_export" / "Ftp League.tar"), tar);
    // The web way reports no server time, and the text was cleared at the start of the call.
    EXPECT_STREQ(remote_time.c_str(), "");
}

}  // namespace
