/*
 * Runs the whole of kelm_main in a forked child and compares everything it writes to stderr with
 * an expected transcript. The registered hooks each print a line, and the shutdown steps print
 * theirs between them, so one string comparison checks both which calls happen and their order.
 * The child checks the arguments it was given and reports the result through its exit status.
 */
#include "platform/sys/entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sys/pump.h"

namespace {

// The hooks write what they are asked to do next to the shutdown lines.
int monitor_calls = 0;
// The monitor returns true for this many calls and then false, so 2 gives three "monitor" lines.
int monitor_true_calls = 2;
int seen_count = 0;
std::string seen_first_argument;
bool quit_from_monitor = false;

void say(const char* text)
{
    std::fprintf(stderr, "%s\n", text);
}
void test_init_app(int count, char** args)
{
    seen_count = count;
    seen_first_argument = count > 0 && args[0] ? args[0] : "";
    std::fprintf(stderr, "init %d %s\n", count, count > 1 ? args[1] : "");
}
bool test_monitor()
{
    ++monitor_calls;
    say("monitor");
    // The call still returns true here, so it is the quit flag alone that ends the loop.
    if (quit_from_monitor)
        quit_requested = true;
    return monitor_calls <= monitor_true_calls;
}
void test_shutdown() { say("hook: shutdown"); }
void test_delete_server() { say("hook: delete server"); }
void test_release_mutex() { say("hook: release mutex"); }
bool test_web_server_mode() { return true; }
void test_web_server_step()
{
    say("web step");
    skip_next_wait = true;
}
void test_exit_callback() { say("hook: exit callback"); }

// Runs kelm_main in a child process and returns what it wrote to stderr.
std::string run_program(bool web_server, bool quit_early)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return "pipe failed";
    // The child works on its own copy of the globals, so counters, hooks and the quit flag start
    // fresh in each test and never change in the parent.
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], 2);
        close(pipe_ends[0]);
        // Makes each shutdown step appear on stderr, which is the pipe by now.
        setenv("DUVA_LOG_SHUTDOWN", "1", 1);
        APP_HOOKS hooks{};
        hooks.init_app = &test_init_app;
        hooks.monitor = &test_monitor;
        hooks.shutdown = &test_shutdown;
        hooks.delete_server = &test_delete_server;
        hooks.release_mutex = &test_release_mutex;
        if (web_server) {
            hooks.web_server_mode = &test_web_server_mode;
            hooks.web_server_step = &test_web_server_step;
        }
        register_app_hooks(hooks);
        exit_callback = &test_exit_callback;
        quit_from_monitor = quit_early;
        idle_timeout_ms = 0;
        // kelm_main replaces element 0 with the program file's path; the check for a leading '/'
        // below proves that this text was not passed on.
        char arg0[] = "ignored";
        char arg1[] = "run_as_server";
        char* argv[] = {arg0, arg1, nullptr};
        int result = kelm_main(2, argv);
        std::fflush(stderr);
        // _exit leaves without running the exit handlers and destructors the child copied from the
        // test program.
        _exit(result == 0 && seen_count == 2 && seen_first_argument.front() == '/' ? 0 : 1);
    }
    // The parent must close its own write end, or read would never report the end of the data.
    close(pipe_ends[1]);
    std::string output;
    char buffer[512];
    ssize_t n;
    // The pipe is emptied before waiting for the child; a child blocked on a full pipe would
    // otherwise never end.
    while ((n = read(pipe_ends[0], buffer, sizeof(buffer))) > 0)
        output.append(buffer, size_t(n));
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The extra line cannot match any expected transcript, so a crash or wrong arguments fail the
    // test even when the output is right.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        output += "child failed\n";
    return output;
}

const char* const shutdown_lines =
    "shutdown: exit callback\n"
    "hook: exit callback\n"
    "shutdown: application shutdown\n"
    "hook: shutdown\n"
    "shutdown: delete server\n"
    "hook: delete server\n"
    "shutdown: release mutex\n"
    "hook: release mutex\n"
    "shutdown: close window\n"
    "shutdown: free console\n"
    "shutdown: font shutdown\n"
    "shutdown: restore cursor\n"
    "shutdown: build information\n"
    "shutdown: free file buffer pool\n"
    "shutdown: free startup arguments\n"
    "shutdown: remove temp folder\n";

TEST(Entry, RunsTheLoopUntilTheMonitorEndsItThenShutsDownInOrder)
{
    std::string expected = std::string("init 2 run_as_server\n") + "monitor\nmonitor\nmonitor\n" + shutdown_lines;
    EXPECT_EQ(run_program(false, false), expected);
}

TEST(Entry, WebServerStepsComeBeforeEachFrame)
{
    // The web step runs before the monitor in each turn, including the last one, where the monitor
    // returns false: three pairs in all.
    std::string expected = std::string("init 2 run_as_server\n") +
                           "web step\nmonitor\nweb step\nmonitor\nweb step\nmonitor\n" + shutdown_lines;
    EXPECT_EQ(run_program(true, false), expected);
}

TEST(Entry, QuitRequestEndsTheLoop)
{
    std::string expected = std::string("init 2 run_as_server\n") + "monitor\n" + shutdown_lines;
    EXPECT_EQ(run_program(false, true), expected);
}

}  // namespace
