#pragma once
// Test code for the drives of the running program: a drive starts the real
// program in a child process and moves it through a script of steps, a
// little at every frame, each waiting for what the screen should show. A
// step that waits for what never comes (the user folder removed under the
// program, a box no frame answers, a loop that no longer reaches the next
// frame) must not hold the run: the child runs under a limit of wall-clock
// time, and a watch thread in the child ends it, naming the step, when one
// step lasts longer than its limit, even while the program's frame loop is
// held elsewhere.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace program_drive {

// What in_child gives back besides the child's own exit code.
constexpr int CHILD_FAILED = -1;     // ended by a signal, or not started
constexpr int CHILD_TIMED_OUT = -2;  // still running at its limit: killed
// The exit code of a child whose step outlasted its limit.
constexpr int STEP_TIMED_OUT = 124;
// The step a drive notes once its script is over: the program's shutdown,
// under the same limit as any step.
constexpr int32_t SHUTDOWN_STEP = -1;

// Runs the function in a child process and waits at most limit_seconds for
// it to end; its exit code, else one of the codes above.
inline int in_child(const std::function<int()>& body, int limit_seconds)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int code = body();
        std::fflush(nullptr);
        _exit(code);
    }
    if (child < 0)
        return CHILD_FAILED;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limit_seconds);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0)
            return CHILD_FAILED;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fprintf(stderr, "drive: the child still ran after %d s and was stopped\n", limit_seconds);
            return CHILD_TIMED_OUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : CHILD_FAILED;
}

// The watch over a drive's steps, started in the child before the program:
// the drive notes its step at every frame, and SHUTDOWN_STEP once its script
// is over; when one step has lasted longer than the limit (or no frame comes
// to note a new one, or the shutdown does not end), the watch prints the
// step and ends the child with STEP_TIMED_OUT.
class STEP_WATCH {
public:
    void start(const char* drive_name, int32_t step_limit_ms)
    {
        name = drive_name;
        limit_ms = step_limit_ms;
        changed_ms.store(now_ms());
        std::thread([this] { watch(); }).detach();
    }
    // With DUVA_DRIVE_STEP_TIMES set, each step's time is printed: the
    // limits are set from them.
    void note(int32_t step)
    {
        if (step != current.load()) {
            const int64_t now = now_ms();
            if (std::getenv("DUVA_DRIVE_STEP_TIMES"))
                std::fprintf(stderr, "%s: step %d took %lld ms\n", name, int(current.load()),
                             static_cast<long long>(now - changed_ms.load()));
            current.store(step);
            changed_ms.store(now);
        }
    }

private:
    static int64_t now_ms()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void watch()
    {
        for (;;) {
            if (now_ms() - changed_ms.load() > limit_ms) {
                const int32_t step = current.load();
                if (step == SHUTDOWN_STEP)
                    std::fprintf(stderr, "%s: the shutdown took longer than %d ms\n", name, int(limit_ms));
                else
                    std::fprintf(stderr, "%s: step %d waited longer than %d ms\n", name, int(step), int(limit_ms));
                std::fflush(nullptr);
                _exit(STEP_TIMED_OUT);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    const char* name = "drive";
    int32_t limit_ms = 0;
    std::atomic<int32_t> current{0};
    std::atomic<int64_t> changed_ms{0};
};

}  // namespace program_drive
