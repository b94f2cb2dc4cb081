// The frame monitor: play time stops while the user is idle and resumes
// without the idle span; closing the window asks "Quit Program" and keeps
// running on "No", the end of the session and the force-shutdown flag end
// the loop without a box; in server mode the database checks run only after
// more than the check interval, and a failed check quits at once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/frame_requests.h"
#include "online/online_server.h"
#include "platform/folder.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"
#include "ui/app/app_framework.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/framework/upper_area_page.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using framework_test::BOX_RECORDER;
using wm_test::BENCH_CLOCK;
using wm_test::WM_TEST_BENCH;

constexpr uint32_t BENCH_EPOCH = 1700000000u;

// The bench's calendar second, set directly (the clock stands still).
void set_second(uint32_t second)
{
    BENCH_CLOCK::now_ms = (second - BENCH_EPOCH) * 1000u;
}

class FrameMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_frame_monitor();
        clear_frame_requests();
        gs_online_server = nullptr;
        saved_test_frames = gs_test_frames;
        gs_test_frames = -1;
        WM_TEST_BENCH::step_clock(0);
    }
    void TearDown() override
    {
        reset_frame_monitor();
        clear_frame_requests();
        gs_test_frames = saved_test_frames;
        ::close_handler = nullptr;
        quit_requested = false;
    }
    WM_TEST_BENCH bench;
    int32_t saved_test_frames = -1;
};

TEST_F(FrameMonitor, IdleSecondsAreNotCountedAndInputResumesWithoutTheSpan)
{
    const uint32_t start = BENCH_EPOCH + 1000;
    set_second(start);
    WM_TEST_BENCH::press(SDLK_a);
    ASSERT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_EQ(gs_total_play_seconds, 0) << "the first count only stores the second";

    set_second(start + 300);
    ASSERT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_EQ(gs_total_play_seconds, 300);
    EXPECT_FALSE(gs_user_idle);

    set_second(start + 301);
    ASSERT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_EQ(gs_total_play_seconds, 300) << "more than 300 seconds without input counts nothing";
    EXPECT_TRUE(gs_user_idle);

    // Frames go on while the user is away; none of them counts.
    for (uint32_t second = start + 302; second <= start + 600; ++second) {
        set_second(second);
        ASSERT_TRUE(APP_FRAMEWORK::monitor());
    }
    EXPECT_EQ(gs_total_play_seconds, 300);

    // Input at +600 (a pointer move): the next second counts, the span does not.
    WM_TEST_BENCH::move_mouse(10, 10);
    set_second(start + 601);
    ASSERT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_FALSE(gs_user_idle);
    EXPECT_EQ(gs_total_play_seconds, 301);
}

// The program as it starts: the top bar and the least start page.
class QuitRequests : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        SKINNED_BENCH::SetUp();
        reset_frame_monitor();
        clear_frame_requests();
        gs_online_server = nullptr;
        saved_test_frames = gs_test_frames;
        gs_test_frames = -1;
        ::close_handler = &app_quit_callback;
        quit_requested = false;
        APP_FRAMEWORK::create_starting_pages();
        ASSERT_TRUE(APP_FRAMEWORK::monitor());
        ASSERT_TRUE(APP_FRAMEWORK::monitor());
    }
    void TearDown() override
    {
        ::close_handler = nullptr;
        quit_requested = false;
        gs_online_server = nullptr;
        gs_test_frames = saved_test_frames;
        reset_frame_monitor();
        clear_frame_requests();
        SKINNED_BENCH::TearDown();
    }
    static void close_window() { WM_TEST_BENCH::send(WM_TEST_BENCH::window_event(SDL_WINDOWEVENT_CLOSE)); }

    BOX_RECORDER boxes;
    int32_t saved_test_frames = -1;
};

TEST_F(QuitRequests, CloseAsksFirstTheSessionEndAndForceShutdownDoNot)
{
    // Close, answered "No": the question comes once and the program runs on.
    close_window();
    EXPECT_FALSE(quit_requested) << "the callback never consents by itself";
    EXPECT_TRUE(APP_FRAMEWORK::monitor());
    ASSERT_EQ(BOX_RECORDER::boxes.size(), 1u);
    EXPECT_EQ(BOX_RECORDER::boxes[0].title, "Quit Program");
    EXPECT_EQ(BOX_RECORDER::boxes[0].text, "Are you sure you want to quit the program?");
    EXPECT_EQ(BOX_RECORDER::boxes[0].button_set, MESSAGE_BOX_BUTTONS_YES_NO);
    EXPECT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_EQ(BOX_RECORDER::boxes.size(), 1u) << "a declined request is not asked again";

    // Close, answered "Yes": the loop ends.
    close_window();
    BOX_RECORDER::answers.push_back(MESSAGE_BOX_ANSWER_YES);
    EXPECT_FALSE(APP_FRAMEWORK::monitor());
    EXPECT_EQ(BOX_RECORDER::boxes.size(), 2u);
    EXPECT_EQ(frame_requests.quit, 0);

    // The session ends (code -1): both flags, and the loop ends without a box.
    BOX_RECORDER::boxes.clear();
    app_quit_callback(-1);
    EXPECT_EQ(frame_requests.quit, 1);
    EXPECT_EQ(frame_requests.force_quit, 1);
    EXPECT_FALSE(APP_FRAMEWORK::monitor());
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
    EXPECT_EQ(frame_requests.quit + frame_requests.force_quit, 0);

    // Force shutdown ends the next frame before anything else runs, in
    // server mode too (no connection is attempted).
    gs_force_shutdown = true;
    EXPECT_FALSE(APP_FRAMEWORK::monitor());
    ONLINE_SERVER server;
    gs_online_server = &server;
    EXPECT_FALSE(APP_FRAMEWORK::monitor());
    EXPECT_TRUE(server.host.is_empty());
    gs_online_server = nullptr;
    EXPECT_TRUE(BOX_RECORDER::boxes.empty());
}

TEST_F(QuitRequests, TestFramesCountOnlyOnceTheStartingPagesExist)
{
    reset_frame_monitor();
    gs_test_frames = 3;
    // Before the starting pages exist the frames run on uncounted.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(APP_FRAMEWORK::monitor());
    APP_FRAMEWORK::create_starting_pages();
    EXPECT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_TRUE(APP_FRAMEWORK::monitor());
    EXPECT_FALSE(APP_FRAMEWORK::monitor()) << "the third counted frame ends the run";
    EXPECT_TRUE(BOX_RECORDER::boxes.empty()) << "it ends as a forced quit";
}

// ---- Server mode: run in a child, as the deferred start-up it runs changes
// the process for good.

// A server whose database answers: start "connects" (only a stand-in
// address, never a connection), and the polls and command checks are
// counted.
class ANSWERING_SERVER : public ONLINE_SERVER {
public:
    ~ANSWERING_SERVER() override { database = nullptr; }
    bool start(const char* h, int32_t p, const char* u, const char* w, const char* d) override
    {
        host.set(h);
        port = p;
        user_name.set(u);
        password.set(w);
        database_name.set(d);
        ++starts;
        database = reinterpret_cast<MYSQL_DATABASE*>(this);
        return true;
    }
    bool poll_worlds() override
    {
        ++polls;
        return true;
    }
    bool check_commands() override
    {
        ++checks;
        return !close_flag;
    }
    int32_t starts = 0, polls = 0, checks = 0;
    bool close_flag = false;
};

class ServerMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/duva_server_monitor_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // An empty skins folder: the deferred start-up copies and builds no
        // skin (it finds none and goes on).
        fs::create_directories(root / "skins");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the body in a child with empty data folders and app.cfg holding
    // the lines given; the child's exit code, its standard output in `out`.
    int run_in_child(const std::string& settings, int (*body)(), std::string* out, bool private_file = true)
    {
        std::ofstream(root / "app.cfg") << settings;
        fs::permissions(root / "app.cfg", private_file ? fs::perms::owner_read | fs::perms::owner_write
                                                       : fs::perms::owner_read | fs::perms::owner_write |
                                                             fs::perms::group_read | fs::perms::others_read);
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            return -1;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipe_ends[0]);
            dup2(pipe_ends[1], STDOUT_FILENO);
            FOLDER folder;
            if (!folder.set_path_if_exists(root.c_str()))
                _exit(90);
            for (const char* macro : {"$MYPREFDATA", "$MYCUSTDATA", "$MYAPPDATA"})
                add_path_macro(macro, &folder);
            server_mode_no_display = true;
            reset_frame_monitor();
            clear_frame_requests();
            const int code = body();
            std::fflush(stdout);
            _exit(code);
        }
        close(pipe_ends[1]);
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
            out->append(buffer, size_t(n));
        close(pipe_ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path root;
};

// Exit codes of the children: 0 when every step went as expected, else the
// number of the step that did not.
int checks_after_more_than_the_interval()
{
    ANSWERING_SERVER server;
    server.wait_time = 10;
    gs_online_server = &server;
    BENCH_CLOCK::step_ms = 0;
    set_clock_source({&BENCH_CLOCK::tick, &BENCH_CLOCK::seconds});
    const uint32_t start = BENCH_EPOCH + 5000;
    set_second(start);
    if (!APP_FRAMEWORK::monitor() || server.starts != 1 || server.polls != 1 || server.checks != 1)
        return 1;
    if (server.port != 0 || std::string(server.host.c_str()) != "db.example" ||
        std::string(server.password.c_str()) != "secret")
        return 2;
    set_second(start + 10);
    if (!APP_FRAMEWORK::monitor() || server.polls != 1)
        return 3;
    set_second(start + 11);
    if (!APP_FRAMEWORK::monitor() || server.polls != 2 || server.starts != 1)
        return 4;
    // The close flag set: both quit flags and the loop ends.
    server.close_flag = true;
    set_second(start + 22);
    if (APP_FRAMEWORK::monitor() || !frame_requests.quit || !frame_requests.force_quit)
        return 5;
    return 0;
}

int ends_without_a_connection()
{
    ONLINE_SERVER server;
    gs_online_server = &server;
    return APP_FRAMEWORK::monitor() ? 1 : 0;
}

TEST_F(ServerMonitor, ChecksRunOnlyAfterMoreThanTheIntervalAndAMissingPortIsZero)
{
    std::string out;
    const int code = run_in_child(
        "online_db_host\n\tdb.example\nonline_db_dbname\n\tleague\nonline_db_username\n\tworker\n"
        "online_db_pwd\n\tsecret\nonline_reports_root\n\t/srv/reports\n",
        &checks_after_more_than_the_interval, &out);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "Error: could not read port from config file.\n");
}

// A password others can read is never used: the server does not start.
TEST_F(ServerMonitor, AnAppCfgOthersCanReadWithThePasswordIsRefused)
{
    std::string out;
    EXPECT_EQ(run_in_child("online_db_host\n\tdb.example\nonline_db_pwd\n\tsecret\n", &ends_without_a_connection,
                           &out, false),
              0);
    EXPECT_EQ(out, "Error: app.cfg holds online_db_pwd and others can read it; allow only its owner to read it "
                   "(chmod 600) before starting the server.\n");
}

// The database object exists without a connection: its first poll fails
// and ends the run.
TEST_F(ServerMonitor, NoConnectionPrintsEveryMissingKeyThenEnds)
{
    std::string out;
    EXPECT_EQ(run_in_child("HEIGHT_UNIT\n\t0\n", &ends_without_a_connection, &out), 0);
    EXPECT_EQ(out.rfind("Error: could not read host from config file.\n"
                        "Error: could not read port from config file.\n"
                        "Error: could not read dbname from config file.\n"
                        "Error: could not read username from config file.\n"
                        "Error: could not read pwd from config file.\n"
                        "Warning: online_reports_root is not set in the config file; no reports path is accepted.\n",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find(" Error: could not read from server table.\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" Error: query failed - "), std::string::npos) << out;
}

}  // namespace
