/*
 * Runs the FTP client against servers started on the local machine, and checks its path, name,
 * masking and answer-reading helpers on tables of fixed texts. The fixture gives every test that
 * talks to a server a fresh local folder and a short time-out through the global startup settings,
 * and puts those settings back afterwards. A test starts a server, opens a client on it, then
 * compares what the client returned with what lies on disk on both sides and which commands the
 * server received. The certificate file also travels through the global settings, so it has to be
 * set before a secure open.
 */
#include "online/ftp_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "online/ftp_test_server_test_support.h"
#include "online/vsftpd_test_server_test_support.h"
#include "online/ftp_upload_engine.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;

// A local folder of the test's own, and short time-outs so a fault fails
// the test quickly instead of hanging it.
class FtpClient : public ::testing::Test {
protected:
    // The settings are saved whole before the first change, because several tests also alter the
    // certificate file in them. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        saved = gs_startup_settings;
        // The trace test expects this number in the client's time-out line, so the two must change
        // together.
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp overwrites the six X's in place, so this must be a writable array; afterwards it
        // holds the real folder name.
        char pattern[] = "/tmp/duva_ftp_local_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        local_path = pattern;
        ASSERT_TRUE(local.set_path_if_exists(pattern));
    }
    void TearDown() override
    {
        gs_startup_settings = saved;
        // The overload with an error code does not throw, so a failed clean-up cannot turn a
        // passing test into a failing one.
        std::error_code error;
        fs::remove_all(local_path, error);
    }
    void write_local(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before a client reads it.
        std::ofstream(local_path / name, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, so comparing the result with the expected bytes
    // also catches a file that never arrived.
    std::string read_local(const std::string& name)
    {
        std::ifstream in(local_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool open(FTP_CLIENT* client, const LOCAL_FTP_SERVER& server, int32_t passive_mode = 2,
                     int32_t security = 0)
    {
        return client->open("127.0.0.1", server.options.user.c_str(), server.options.password.c_str(),
                            server.port, passive_mode, security);
    }

    STARTUP_SETTINGS saved;
    fs::path local_path;
    FOLDER local;
};

// Every byte value, 3 MB of them.
std::string binary_bytes()
{
    std::string bytes(3 * 1024 * 1024, '\0');
    // Since 7 is odd, i * 7 passes through all 256 values in each block of 256, line-end bytes
    // included, so a transfer that translates text shows up. The i / 256 term shifts each block by
    // one: byte 0 is 0, byte 1 is 7, byte 256 is (1792 + 1) & 0xFF = 1. The pattern therefore
    // repeats only after 65536 bytes, and a lost or swapped smaller block is noticed.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// The helpers work on text alone, so this test needs neither the fixture nor a server.
TEST(FtpNames, PathsAreEncodedLevelByLevelAndNamesStayInTheirFolder)
{
    const struct {
        const char* path;
        bool ok;
        const char* encoded;
        const char* why;
    } paths[] = {
        {"", true, "", "the current folder"},
        {"/", true, "%2F", "the root"},
        {"/web space/league", true, "%2Fweb%20space/league", "absolute, a blank kept as %20"},
        {"a/b/", true, "a/b", "a trailing slash"},
        {"a//b", true, "a/b", "a doubled slash is one"},
        {"50%;x?#", true, "50%25%3Bx%3F%23", "URL syntax cannot leak"},
        {"a/../b", false, "", "a level up would leave the folder"},
        {"./a", false, "", "no dot levels"},
        {"a\r\nDELE b", false, "", "no line break reaches the control connection"},
    };
    // A refused path must also leave the output empty, so that no half-encoded path can end up in
    // a URL.
    for (const auto& row : paths) {
        std::string encoded;
        EXPECT_EQ(ftp_encode_path(row.path, &encoded), row.ok) << row.why;
        EXPECT_EQ(encoded, row.encoded) << row.why;
    }
    const struct {
        const char* name;
        bool bare;
    } names[] = {
        {"team_12.duva", true}, {"a b.html", true}, {"", false},        {"..", false},
        {"../x", false},        {"a/b", false},     {"a\\b", false},    {"x\ny", false},
    };
    for (const auto& row : names)
        EXPECT_EQ(ftp_is_bare_name(row.name), row.bare) << row.name;
    EXPECT_FALSE(ftp_is_bare_name(nullptr));
    // "user gm" shows that the verb is recognised in small letters and printed in capitals.
    // "PASSIVE" shows that the whole word has to match, not just its first four letters.
    const struct {
        const char* line;
        const char* shown;
    } lines[] = {
        {"PASS s3cret", "PASS ****"}, {"user gm", "USER ****"}, {"AUTH TLS", "AUTH ****"},
        {"PASSIVE", "PASSIVE"},       {"CWD /a", "CWD /a"},
    };
    for (const auto& row : lines)
        EXPECT_EQ(ftp_masked_line(row.line), row.shown);
}

// Gives each pair of modes its own number: (1, 0) is 0, (1, 2) is 2, (2, 0) is 3 and (2, 2) is 5.
// The secure runs put it in a folder name, so two modes on the same server never try to create the
// same folder.
int32_t get_mode(int32_t passive_mode, int32_t security)
{
    return (passive_mode - 1) * 3 + security;
}

// pyftpdlib resets a TLS data connection that this libcurl opens, so
// against it the secure modes are checked up to the login and the folder
// commands; their data moves through vsftpd (see below).
TEST(FtpAnswers, DamagedSizesAndTimesAreRefused)
{
    // Length and calendar are both tested: one row has 13 digits, one has month 13 and one has
    // hour 25. A fraction after a dot is accepted but dropped from the result, while a stray
    // letter spoils the answer.
    const struct {
        const char* answer;
        bool ok;
        const char* digits;
    } times[] = {
        {"20140303140509", true, "20140303140509"},
        {"20140303140509.123", true, "20140303140509"},
        {"2014030314050", false, ""},
        {"20141303140509", false, ""},
        {"20140303250509", false, ""},
        {"20140303140509x", false, ""},
        {"-0140303140509", false, ""},
        {"", false, ""},
    };
    for (const auto& row : times) {
        std::string digits;
        EXPECT_EQ(ftp_read_mod_time(row.answer, &digits), row.ok) << row.answer;
        EXPECT_EQ(digits, row.digits) << row.answer;
    }
    // The last row would fit in an int64_t and is refused only by the upper bound; the longer row
    // of nines would overflow the type itself.
    const struct {
        const char* answer;
        bool ok;
        int64_t size;
    } sizes[] = {
        {"0", true, 0},         {"3145728", true, 3145728}, {"-1", false, 0},
        {"12 bytes", false, 0}, {"", false, 0},             {"99999999999999999999999", false, 0},
        {"9999999999999999", false, 0},
    };
    for (const auto& row : sizes) {
        // Starting from -7 shows that a refused answer sets the size to 0 instead of leaving the
        // caller's old value in place.
        int64_t size = -7;
        EXPECT_EQ(ftp_read_size(row.answer, &size), row.ok) << row.answer;
        EXPECT_EQ(size, row.size) << row.answer;
    }
}

// The plain modes make a full round trip with the data. The secure passive modes stop after the
// login, the size query and the folder commands, and the secure active modes must fail in open.
TEST_F(FtpClient, EveryModeLogsInAndPlainModesMoveEveryByteBothWays)
{
    LOCAL_FTP_SERVER plain;
    LOCAL_FTP_SERVER secure(LOCAL_FTP_OPTIONS::secure());
    ASSERT_TRUE(plain.running());
    ASSERT_TRUE(secure.running());
    gs_startup_settings.ftp_ca_file.set(secure.certificate().c_str());
    const std::string bytes = binary_bytes();
    write_local("big file.bin", bytes);
    // The secure server gets its copy straight on disk, because no upload runs against it here and
    // the size query needs a file to find.
    std::ofstream(secure.root / "big file.bin", std::ios::binary) << bytes;
    const struct {
        int32_t passive_mode;
        int32_t security;
    } modes[] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (const auto& mode : modes) {
        SCOPED_TRACE("passive_mode " + std::to_string(mode.passive_mode) + ", security " +
                     std::to_string(mode.security));
        const LOCAL_FTP_SERVER& server = mode.security ? secure : plain;
        FTP_CLIENT client;
        if (mode.security != 0 && mode.passive_mode == 1) {
            // Never moved to passive behind the user's back.
            EXPECT_FALSE(open(&client, server, mode.passive_mode, mode.security));
            EXPECT_STREQ(client.error_text.c_str(), FTP_ACTIVE_SECURE_REFUSED);
            continue;
        }
        ASSERT_TRUE(open(&client, server, mode.passive_mode, mode.security));
        EXPECT_EQ(client.is_passive(), mode.passive_mode == 2);
        int64_t size = 0;
        // On the first plain round the file is not on the server yet, so the answer counts only in
        // the secure modes. The call stands on the left of the "or" so that it is made in both
        // cases.
        EXPECT_TRUE(client.get_remote_file_size("big file.bin", &size) || mode.security == 0);
        if (mode.security != 0) {
            EXPECT_EQ(size, int64_t(bytes.size()));
            const std::string folder = "made in mode " + std::to_string(get_mode(mode.passive_mode, mode.security));
            EXPECT_TRUE(client.mkdir(folder.c_str()));
            EXPECT_TRUE(client.cd(folder.c_str()));
            continue;
        }
        // The second plain round finds the first round's upload here. Without the removal, the
        // comparison below could pass on that old copy although the new upload did nothing.
        fs::remove(server.root / "big file.bin");
        // A null remote name means that the file keeps its local name, as the read on the next
        // line confirms.
        ASSERT_TRUE(client.put(&local, "big file.bin", nullptr)) << client.error_text.c_str();
        EXPECT_TRUE(server.read_file("big file.bin") == bytes);
        // The local original goes away so that get has to recreate it. The downloaded copy then
        // serves as the source for the next plain mode.
        fs::remove(local_path / "big file.bin");
        ASSERT_TRUE(client.get(&local, "big file.bin"));
        EXPECT_TRUE(read_local("big file.bin") == bytes);
        EXPECT_TRUE(client.get_remote_file_size("big file.bin", &size));
        EXPECT_EQ(size, int64_t(bytes.size()));
        client.close();
    }
    // Two of the six modes ask for AUTH SSL, (1, 1) and (2, 1), yet only the passive one may reach
    // the server, hence a count of 1. The same holds for AUTH TLS.
    EXPECT_EQ(secure.count_commands("AUTH SSL"), 1) << "the refused active mode sends nothing";
    EXPECT_EQ(secure.count_commands("AUTH TLS"), 1);
}

// The secure modes' data against a server whose secure data connections
// this transfer library accepts: 3 MB of every byte value up and down in
// both passive secure modes; the active secure modes are refused with their
// text before anything reaches the server.
TEST_F(FtpClient, SecureModesMoveEveryByteBothWaysPassiveAndRefuseActive)
{
    // On a developer's machine a missing server only skips the test. Where the CI variable is set
    // it is a failure, so this coverage cannot disappear unnoticed.
    if (!LOCAL_VSFTPD_SERVER::installed()) {
        if (std::getenv("CI"))
            FAIL() << "CI moves the secure data through vsftpd (tools/install-deps installs it)";
        GTEST_SKIP() << "vsftpd is not installed (tools/install-deps installs it)";
    }
    LOCAL_VSFTPD_SERVER server;
    ASSERT_TRUE(server.running()) << server.log();
    gs_startup_settings.ftp_ca_file.set(server.certificate().c_str());
    const std::string bytes = binary_bytes();
    // The order matters: the active rows check that the server's log holds no command at all,
    // which can only be true before the first passive row has logged in.
    const struct {
        int32_t passive_mode;
        int32_t security;
    } modes[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& mode : modes) {
        SCOPED_TRACE("passive_mode " + std::to_string(mode.passive_mode) + ", security " +
                     std::to_string(mode.security));
        FTP_CLIENT client;
        const bool opened = client.open("127.0.0.1", "anonymous", "guest", server.port, mode.passive_mode,
                                        mode.security);
        if (mode.passive_mode == 1) {
            EXPECT_FALSE(opened);
            EXPECT_STREQ(client.error_text.c_str(), FTP_ACTIVE_SECURE_REFUSED);
            // The active modes come first: nothing has reached the server.
            EXPECT_EQ(server.log().find("FTP command"), std::string::npos) << server.log();
            continue;
        }
        ASSERT_TRUE(opened) << server.log();
        ASSERT_TRUE(client.cd("pub"));
        // The passive rows get the numbers 4 and 5, so each uploads into a folder of its own and
        // the comparison below cannot read the other row's file.
        const std::string folder = "made in mode " + std::to_string(get_mode(mode.passive_mode, mode.security));
        EXPECT_TRUE(client.mkdir(folder.c_str()));
        ASSERT_TRUE(client.cd(folder.c_str()));
        write_local("big file.bin", bytes);
        ASSERT_TRUE(client.put(&local, "big file.bin", nullptr)) << client.error_text.c_str();
        EXPECT_TRUE(server.read_file(fs::path("pub") / folder / "big file.bin") == bytes);
        fs::remove(local_path / "big file.bin");
        ASSERT_TRUE(client.get(&local, "big file.bin"));
        EXPECT_TRUE(read_local("big file.bin") == bytes);
        int64_t size = 0;
        EXPECT_TRUE(client.get_remote_file_size("big file.bin", &size));
        EXPECT_EQ(size, int64_t(bytes.size()));
        client.close();
    }
    // The quotation marks are part of the searched text, so only the exact command matches. The
    // log is read after both passive rows, since each contributes one of the AUTH commands.
    const std::string log = server.log();
    EXPECT_NE(log.find("\"AUTH SSL\""), std::string::npos);
    EXPECT_NE(log.find("\"AUTH TLS\""), std::string::npos);
    EXPECT_NE(log.find("\"PROT P\""), std::string::npos) << "the data went encrypted";
}

TEST_F(FtpClient, ACancelOnTheFirstCallbackStopsBeforeAnythingIsKept)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    write_local("page.html", binary_bytes());
    std::ofstream(server.root / "remote.bin", std::ios::binary) << binary_bytes();
    // The older copy differs from the remote bytes, so an early overwrite of the target would be
    // visible after the cancelled download.
    write_local("remote.bin", "the older copy");
    // The callback type is a plain function pointer, which a lambda can become only without
    // captures. The counters are therefore static, and must be reset before each transfer that is
    // measured.
    static int32_t calls;
    static int32_t first_percent;
    auto cancel_at_once = [](int32_t percent) {
        // The old value of calls is compared, so only the first call records its percentage.
        if (calls++ == 0)
            first_percent = percent;
        return true;
    };
    FTP_CLIENT client;
    client.upload_progress = cancel_at_once;  // set before the open, as callers do
    ASSERT_TRUE(open(&client, server));
    calls = 0;
    first_percent = -1;
    EXPECT_FALSE(client.put(&local, "page.html", nullptr));
    EXPECT_STREQ(client.error_text.c_str(), "Upload canceled by user");
    // Once the callback has answered true it must not be called again. The first percentage must
    // be 0, so a user can stop an upload before any progress is reported.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first_percent, 0);
    EXPECT_FALSE(fs::exists(server.root / "page.html")) << "no partial file on the server";

    calls = 0;
    client.download_progress = cancel_at_once;
    EXPECT_FALSE(client.get(&local, "remote.bin"));
    EXPECT_STREQ(client.error_text.c_str(), "Download canceled by user");
    EXPECT_EQ(read_local("remote.bin"), "the older copy") << "the local file is replaced only by a whole one";
    // A cancelled download must leave no partial file beside the target either.
    EXPECT_FALSE(fs::exists(local_path / ".remote.bin.part"));

    // The connection still serves after a cancel.
    client.download_progress = nullptr;
    EXPECT_TRUE(client.get(&local, "remote.bin"));
    EXPECT_TRUE(read_local("remote.bin") == binary_bytes());
}

TEST_F(FtpClient, ModificationTimesAreTheServersOrEmptyForAMissingFile)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    std::ofstream(server.root / "league.tar.gz") << "x";
    const std::time_t when = 1393855509;  // 2014-03-03 14:05:09 UTC
    // The file clock and the system clock may count from different starting points. The wanted
    // time is therefore taken as a distance from now on the system clock, and that distance is
    // applied to the file clock.
    fs::last_write_time(server.root / "league.tar.gz",
                        fs::file_time_type::clock::now() +
                            (std::chrono::system_clock::from_time_t(when) - std::chrono::system_clock::now()));
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client, server));
    // The old text shows that a missing file clears the output. Callers tell "not there" from
    // "unreadable" by true with an empty text against false.
    KELM_STRING text("stale");
    EXPECT_TRUE(client.get_remote_file_mod_time("missing.tar.gz", &text));
    EXPECT_STREQ(text.c_str(), "");
    ASSERT_TRUE(client.get_remote_file_mod_time("league.tar.gz", &text));
    EXPECT_STREQ(text.c_str(), "20140303140509");
    // A null name is refused as an error and not reported as a missing file.
    EXPECT_FALSE(client.get_remote_file_mod_time(nullptr, &text));
}

TEST_F(FtpClient, OpenKeepsThePassiveChoiceUnlessAskedAndFailsCleanly)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client, server, 0));
    EXPECT_FALSE(client.is_passive()) << "a new client is active";
    KELM_STRING listing;
    // A listing needs a data connection, so it makes the chosen direction visible among the
    // server's commands, which is_passive alone would not prove.
    EXPECT_TRUE(client.get_dir_listing("", &listing));
    ASSERT_TRUE(open(&client, server, 2));
    // The open with 2 comes first on the same client, so that the following 0 has a passive choice
    // to keep.
    ASSERT_TRUE(open(&client, server, 0));
    EXPECT_TRUE(client.is_passive()) << "0 keeps the last choice";
    EXPECT_TRUE(client.get_dir_listing("", &listing));
    const std::vector<std::string> commands = server.commands();
    // EPRT and PORT carry an address, so only their beginning is compared; EPSV and PASV are
    // compared whole. Either form of each pair will do, since libcurl can use the extended or the
    // older command.
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                            [](const std::string& c) { return c.rfind("EPRT", 0) == 0 || c.rfind("PORT", 0) == 0; }));
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(),
                            [](const std::string& c) { return c == "EPSV" || c == "PASV"; }));

    const struct {
        const char* host;
        const char* user;
        const char* password;
        uint16_t port;
        const char* why;
    } failures[] = {
        {"127.0.0.1", "gm", "wrong", server.port, "a refused login"},
        {"127.0.0.1", "gm", server.options.password.c_str(), 1, "nobody listens"},
        {"127.0.0.1/evil", "gm", server.options.password.c_str(), server.port, "a host that is a path"},
        {nullptr, nullptr, nullptr, server.port, "nothing given"},
    };
    // The same client was connected just before, so a failed open must also give up the earlier
    // connection. Otherwise cd would still succeed on the old session.
    for (const auto& row : failures) {
        EXPECT_FALSE(client.open(row.host, row.user, row.password, row.port, 2, 0)) << row.why;
        EXPECT_FALSE(client.cd("/")) << row.why << ": nothing works on a failed connection";
    }
    ASSERT_TRUE(open(&client, server)) << "a failed open leaves the client usable";
    EXPECT_EQ(client.session_log.find(server.options.password), std::string::npos);
    EXPECT_EQ(client.session_log.find("wrong"), std::string::npos);
    // The masked line must be present, so the two searches above cannot succeed merely because the
    // log is empty.
    EXPECT_NE(client.session_log.find("PASS ****"), std::string::npos);
}

TEST_F(FtpClient, SecureModesCheckTheCertificateAndNeverLogInInTheClear)
{
    LOCAL_FTP_SERVER secure(LOCAL_FTP_OPTIONS::secure());
    LOCAL_FTP_SERVER plain;
    ASSERT_TRUE(secure.running());
    ASSERT_TRUE(plain.running());
    FTP_CLIENT client;
    gs_startup_settings.ftp_ca_file.empty();
    EXPECT_FALSE(open(&client, secure, 2, 2)) << "a certificate nobody vouches for";
    // The failure has to come before the login: a password sent first and a certificate checked
    // afterwards would already have given it away.
    EXPECT_EQ(secure.count_commands("PASS " + secure.options.password), 0);
    gs_startup_settings.ftp_ca_file.set(secure.certificate().c_str());
    EXPECT_TRUE(open(&client, secure, 2, 2));
    // The certificate file is the one just accepted, so only the host name can make this open
    // fail.
    EXPECT_FALSE(client.open("localhost", "gm", secure.options.password.c_str(), secure.port, 2, 2))
        << "the certificate names 127.0.0.1, not localhost";
    // Security is demanded, not merely preferred. A server that cannot offer it must be refused,
    // without falling back to a plain login that would send the password in the clear.
    EXPECT_FALSE(open(&client, plain, 2, 1)) << "a server without TLS";
    EXPECT_EQ(plain.count_commands("PASS " + plain.options.password), 0);
}

TEST_F(FtpClient, FoldersAreTrackedAndNamesCannotAddCommands)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "web space" / "files");
    std::ofstream(server.root / "web space" / "files" / "a.txt") << "A";
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client, server));
    EXPECT_TRUE(client.cd("/web space"));
    // This name has no leading slash, so it is added to the current folder; the remaining steps
    // all work inside the resulting "/web space/files".
    EXPECT_TRUE(client.cd("files"));
    EXPECT_EQ(client.current_folder(), "/web space/files");
    EXPECT_FALSE(client.cd("missing"));
    EXPECT_EQ(client.current_folder(), "/web space/files") << "a failed cd stays";
    ASSERT_TRUE(client.get(&local, "a.txt"));
    EXPECT_EQ(read_local("a.txt"), "A");
    // The size serves to work out a percentage, so without a progress callback the client must
    // save itself the extra command.
    EXPECT_EQ(server.count_commands("SIZE a.txt"), 0) << "no callback, no size asked";
    EXPECT_TRUE(client.mkdir("new one"));
    EXPECT_TRUE(fs::is_directory(server.root / "web space" / "files" / "new one"));
    write_local("b.txt", "B");
    EXPECT_TRUE(client.put(&local, "b.txt", "c.txt")) << "a remote name of its own";
    EXPECT_EQ(server.read_file("web space/files/c.txt"), "B");
    EXPECT_TRUE(client.rename_remote_file("c.txt", "d.txt"));
    EXPECT_TRUE(fs::exists(server.root / "web space" / "files" / "d.txt"));
    EXPECT_TRUE(client.remove_remote_file("d.txt"));
    EXPECT_FALSE(fs::exists(server.root / "web space" / "files" / "d.txt"));
    EXPECT_FALSE(client.remove_remote_file("d.txt")) << "a failed delete is a failure";

    // The three names try to add a second command through a line break, to climb out of the folder
    // and to use an absolute path.
    const char* hostile[] = {"x\r\nDELE a.txt", "../../a.txt", "/etc/passwd"};
    for (const char* name : hostile) {
        EXPECT_FALSE(client.remove_remote_file(name)) << name;
        EXPECT_FALSE(client.get(&local, name)) << name;
        EXPECT_FALSE(client.put(&local, "b.txt", name)) << name;
        // mkdir takes a folder path and not a bare name, so a leading slash is legitimate there
        // and that row is left out.
        if (name[0] != '/') {
            EXPECT_FALSE(client.mkdir(name)) << name;
        }
    }
    // The injected command aims at a.txt, which exists, so a command that slipped through would
    // show both on disk and in the server's count.
    EXPECT_TRUE(fs::exists(server.root / "web space" / "files" / "a.txt"));
    EXPECT_EQ(server.count_commands("DELE a.txt"), 0);
    EXPECT_FALSE(client.put(&local, "no such file", nullptr));
}

// The lines of a trace in order, each "name: message" without its time.
std::vector<std::string> trace_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A stamp such as "2014-03-03 14:05:09" has its first dash at index 4, and a blank follows it
    // at index 19, so the message starts at 20. Lines without this shape are dropped. The length
    // test comes first because it keeps both index reads inside the string.
    for (std::string line; std::getline(in, line);)
        if (line.size() > 20 && line[4] == '-' && line[19] == ' ')
            lines.push_back(line.substr(20));
    return lines;
}

TEST_F(FtpClient, TracesFollowTheStepsAndNeverShowThePassword)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    DEBUG_STREAM console("ftp client test trace");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_ftp_trace_stream;
    // The global now points to a local object, so it must be put back before the test returns.
    gs_ftp_trace_stream = &console;
    testing::internal::CaptureStdout();
    {
        // The inner block destroys the client while the output is still captured, so the
        // destructor's line can be checked as well.
        FTP_CLIENT client;
        EXPECT_TRUE(open(&client, server));
        // Mode 0 keeps the passive choice of the open before it, which is why the expected lines
        // contain "Set passive mode" a second time. Port 1 makes the connection fail after the
        // settings have been traced.
        EXPECT_FALSE(client.open("127.0.0.1", "gm", "hidden word", 1, 0, 0));
        FTP_UPLOAD_ENGINE engine;
        engine.reset();
    }
    const std::string text = testing::internal::GetCapturedStdout();
    gs_ftp_trace_stream = saved_stream;
    EXPECT_EQ(text.find(server.options.password), std::string::npos);
    EXPECT_EQ(text.find("hidden word"), std::string::npos);
    const std::vector<std::string> expected = {
        "FTP_CLIENT: FTP_CLIENT object created",
        "set_callback_rate_ms: FTP_CLIENT callback rate set to 300 ms",
        "set_timeout: Set connect-, read- and idle-timeout to 5000 ms",
        "open: FTP_CLIENT::open - host set to 127.0.0.1",
        "open: FTP_CLIENT::open - user set to gm",
        "open: FTP_CLIENT::open - password set",
        "open: FTP_CLIENT::open - port set to " + std::to_string(server.port),
        "set_passive_mode: Set passive mode",
        "open: Successfully opened connection to host 127.0.0.1",
        "open: Server does not seem to support ModeZ",
        "open: Send buffer size is 131072 bytes",
        "open: FTP_CLIENT::open - host set to 127.0.0.1",
        "open: FTP_CLIENT::open - user set to gm",
        "open: FTP_CLIENT::open - password set",
        "open: FTP_CLIENT::open - port set to 1",
        "set_passive_mode: Set passive mode",
    };
    const std::vector<std::string> lines = trace_lines(text);
    // Three more lines follow the fixed ones, and this check must stop the test if they are
    // missing, because they are read by index below.
    ASSERT_GE(lines.size(), expected.size() + 3) << text;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]);
    // The reason after "Error: " comes from the failed connection and may vary, so only the start
    // of the line is compared.
    EXPECT_EQ(lines[expected.size()].rfind("open: Error: ", 0), 0u);
    EXPECT_EQ(lines[expected.size() + 1], "open: Server does not seem to support ModeZ") << "tried even unreachable";
    EXPECT_EQ(lines[expected.size() + 2], "open: Send buffer size is 131072 bytes");
    // These lines are looked for anywhere, so additional trace lines around them do not break the
    // test.
    for (const char* line : {"FTP_UPLOAD_ENGINE: Object created", "reset: FTP_UPLOAD_ENGINE reset",
                             "~FTP_CLIENT: FTP_CLIENT object destroyed"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

}  // namespace
