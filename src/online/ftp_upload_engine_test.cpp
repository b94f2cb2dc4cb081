/*
 * Drives FTP_UPLOAD_ENGINE against a local FTP server and checks what arrives, what is counted and
 * what stays queued. The fixture writes three small pages into a temporary folder; a test points
 * its own engine at a server, queues some of them and steps monitor until a condition holds.
 * point_at resets the engine, so it must come before add_file. The cases cover refused input, a
 * refused login or mode, folders that cannot be made, reuse of the connection, a reset in
 * mid-upload and the time a frame takes.
 */
#include "online/ftp_upload_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "online/ftp_client.h"
#include "online/ftp_test_server_test_support.h"
#include "platform/startup_settings.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

// Holds the local pages and puts the global start-up settings back after each test, since the
// engine reads them whenever it starts a request.
class FtpUploadEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = gs_startup_settings;
        gs_startup_settings.ftp_timeout_ms = 5000;
        // mkdtemp writes the final name over the X characters, so this must be an array that can
        // be changed, not a pointer to a literal.
        char pattern[] = "/tmp/duva_ftp_pages_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        local_path = pattern;
        ASSERT_TRUE(local.set_path_if_exists(pattern));
        // Each page contains its own name, so a test can tell from the bytes on the server which
        // file arrived.
        for (const char* name : {"index.html", "game_box_1.html", "log_1.html"})
            std::ofstream(local_path / name) << "<html>" << name << "</html>";
    }
    void TearDown() override
    {
        gs_startup_settings = saved;
        // With an error code given, remove_all reports a failure there instead of throwing out of
        // the teardown.
        std::error_code error;
        fs::remove_all(local_path, error);
    }
    void point_at(FTP_UPLOAD_ENGINE* engine, const LOCAL_FTP_SERVER& server, const char* base,
                  const char* password = nullptr)
    {
        engine->reset();
        engine->settings.host.set("127.0.0.1");
        engine->settings.user.set(server.options.user.c_str());
        engine->settings.password.set(password ? password : server.options.password.c_str());
        engine->settings.port = server.port;
        engine->settings.remote_folder.set(base);
    }
    // Frames until the condition holds or the time is up; true when it held.
    static bool run_frames(FTP_UPLOAD_ENGINE* engine, const std::function<bool()>& done, int32_t seconds = 15)
    {
        const auto until = clock_type::now() + std::chrono::seconds(seconds);
        while (!done() && clock_type::now() < until) {
            engine->monitor();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, because the last frame before the deadline may have met the condition.
        return done();
    }

    STARTUP_SETTINGS saved;
    fs::path local_path;
    FOLDER local;
};

// No server is needed, because add_file makes its checks locally and monitor is not called.
TEST_F(FtpUploadEngine, AFileWaitsOnceAndOnlyWhenItExistsAndStaysInItsPlace)
{
    FTP_UPLOAD_ENGINE engine;
    engine.reset();
    // The rows share one engine, so queued_after is a running total and their order matters: a
    // refused row repeats the count of the row before it.
    const struct {
        const char* name;
        const char* folder;
        size_t queued_after;
        const char* why;
    } rows[] = {
        {"index.html", "/site/real_time_sim", 1, "queued"},
        {"index.html", "/site/real_time_sim", 1, "already waiting"},
        {"index.html", "/site/box_scores", 2, "the same file for another folder"},
        {"missing.html", "/site/real_time_sim", 2, "no such local file"},
        {"../index.html", "/site/real_time_sim", 2, "a name that climbs out"},
        {"log_1.html", "/site/../etc", 2, "a folder that climbs out"},
        {"log_1.html", "/site\r\nDELE index.html", 2, "a folder that adds a command"},
        {nullptr, "/site", 2, "no name"},
    };
    for (const auto& row : rows) {
        engine.add_file(&local, row.name, row.folder);
        EXPECT_EQ(engine.queue.size(), row.queued_after) << row.why;
    }
    engine.reset();
    EXPECT_TRUE(engine.queue.empty());
}

TEST_F(FtpUploadEngine, ARefusedLoginDropsTheQueueAndCountsNothing)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "site");
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site", "not the password");
    engine.add_file(&local, "index.html", "/site");
    engine.add_file(&local, "log_1.html", "/site");
    // The queue empties without an upload, because a failed login drops all waiting files at once.
    EXPECT_TRUE(run_frames(&engine, [&] { return engine.queue.empty(); }));
    EXPECT_EQ(engine.uploaded_count, 0);
    EXPECT_EQ(engine.failed_count, 0);
    // The log of the failed login remains readable afterwards, but must not contain the password
    // that was tried.
    EXPECT_EQ(engine.request_log.find("not the password"), std::string::npos);
}

// An active secure session is refused with its text before anything goes
// to the server, never moved to passive unasked.
TEST_F(FtpUploadEngine, AnActiveSecureSessionIsRefusedAndSendsNothing)
{
    LOCAL_FTP_SERVER server(LOCAL_FTP_OPTIONS::secure());
    ASSERT_TRUE(server.running());
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site");
    // Mode 1 sets the engine to active and security 2 asks for an encrypted session, the pair that
    // connect refuses.
    engine.settings.passive_mode = 1;
    engine.settings.security = 2;
    engine.add_file(&local, "index.html", "/site");
    EXPECT_TRUE(run_frames(&engine, [&] { return engine.queue.empty(); }));
    EXPECT_EQ(engine.uploaded_count, 0);
    // The whole log is compared, so any dialogue before or after the refusal text would fail the
    // test.
    EXPECT_EQ(engine.request_log, FTP_ACTIVE_SECURE_REFUSED);
    EXPECT_TRUE(server.commands().empty());
}

TEST_F(FtpUploadEngine, AFolderThatCannotBeMadeKeepsItsFileWhileOthersGo)
{
    LOCAL_FTP_OPTIONS options;
    // Nothing can be made below this folder, so the first entry fails at its MKD and again at the
    // second folder change.
    options.read_only = {"site/locked"};
    LOCAL_FTP_SERVER server(options);
    ASSERT_TRUE(server.running());
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site");
    engine.add_file(&local, "index.html", "/site/locked/real_time_sim");
    engine.add_file(&local, "game_box_1.html", "/site/box_scores");
    engine.add_file(&local, "log_1.html", "/site/game/logs");  // two levels: only one is made
    // The file in the middle of the queue gets through, which shows that the walk goes on past the
    // entry before it.
    EXPECT_TRUE(run_frames(&engine, [&] { return engine.uploaded_count == 1; }));
    EXPECT_EQ(server.read_file("site/box_scores/game_box_1.html"), "<html>game_box_1.html</html>");
    // Give the blocked entries a few more rounds: they stay, unsent, uncounted.
    run_frames(&engine, [] { return false; }, 1);
    // Left are index.html and log_1.html: both were skipped before an upload began, so they are
    // neither started nor counted as failed.
    ASSERT_EQ(engine.queue.size(), 2u);
    EXPECT_EQ(engine.queue[0]->name, "index.html");
    EXPECT_FALSE(engine.queue[0]->started);
    EXPECT_EQ(engine.failed_count, 0);
    // The single MKD names /site/game/logs, whose parent is missing, so no part of that path comes
    // into being.
    EXPECT_FALSE(fs::exists(server.root / "site" / "game"));
}

TEST_F(FtpUploadEngine, FilesForOneFolderNeedOneFolderChange)
{
    LOCAL_FTP_SERVER server;
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "site" / "b");
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site");
    // This folder equals the base folder entered at login, so the file goes without a CHANGING_DIR
    // step.
    engine.add_file(&local, "index.html", "/site");
    engine.add_file(&local, "game_box_1.html", "/site/b");
    engine.add_file(&local, "log_1.html", "/site/b");
    EXPECT_TRUE(run_frames(&engine, [&] { return engine.uploaded_count == 3; }));
    EXPECT_EQ(server.read_file("site/index.html"), "<html>index.html</html>") << "the base needs no change";
    EXPECT_EQ(server.read_file("site/b/log_1.html"), "<html>log_1.html</html>");
    // The folder change and both uploads name the folder in their URLs, yet libcurl does not
    // repeat the change while the connection already stands there.
    EXPECT_EQ(server.count_commands("CWD b"), 1);
    EXPECT_EQ(engine.current_dir, "/site/b");
    EXPECT_EQ(server.count_commands("PASS " + server.options.password), 1) << "one login for all";
}

TEST_F(FtpUploadEngine, AResetDuringAnUploadBooksNothing)
{
    LOCAL_FTP_OPTIONS options;
    // The delay keeps the upload in flight long enough for the reset to fall into the middle of
    // it.
    options.slow_seconds = 0.2;
    LOCAL_FTP_SERVER server(options);
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "site");
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site");
    engine.add_file(&local, "index.html", "/site");
    engine.add_file(&local, "log_1.html", "/site");
    // started is set when the transfer begins, so the reset below meets a file that has neither
    // arrived in full nor been booked.
    ASSERT_TRUE(run_frames(&engine, [&] { return !engine.queue.empty() && engine.queue[0]->started; }));
    engine.reset();
    EXPECT_TRUE(engine.queue.empty());
    // Another second of frames gives a late answer from the server the chance to be booked by
    // mistake.
    run_frames(&engine, [] { return false; }, 1);
    EXPECT_EQ(engine.uploaded_count, 0);
    EXPECT_EQ(engine.failed_count, 0);
    EXPECT_EQ(engine.current_dir, "");
}

TEST_F(FtpUploadEngine, AFrameNeverWaitsForASlowServer)
{
    LOCAL_FTP_OPTIONS options;
    options.slow_seconds = 0.3;  // each answer comes 300 ms late
    LOCAL_FTP_SERVER server(options);
    ASSERT_TRUE(server.running());
    fs::create_directories(server.root / "site");
    FTP_UPLOAD_ENGINE engine;
    point_at(&engine, server, "/site");
    engine.add_file(&local, "index.html", "/site");
    // This folder does not exist yet, so the timed frames include a failed change, the making of
    // the folder and the second change.
    engine.add_file(&local, "game_box_1.html", "/site/box_scores");
    std::vector<double> frames;
    const auto until = clock_type::now() + std::chrono::seconds(20);
    while (engine.uploaded_count < 2 && clock_type::now() < until) {
        // The clock covers monitor alone; the sleep between frames is not counted.
        const auto start = clock_type::now();
        engine.monitor();
        frames.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(engine.uploaded_count, 2);
    // Sorted, the slowest frames stand last. Of 200 frames the one at index 180 is tested, so
    // about nine in ten must stay below 5 ms.
    std::sort(frames.begin(), frames.end());
    // A frame that waited for the server would take 300 ms; the few slow
    // frames a busy machine may give stay below that.
    EXPECT_LT(frames[frames.size() * 9 / 10], 5.0);
    EXPECT_LT(frames.back(), 250.0);
}

}  // namespace
