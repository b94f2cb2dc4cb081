#pragma once
// For tests: runs a step in a child process in which no file may grow past
// a limit, as on a full disk. Writes past it fail with EFBIG (SIGXFSZ is
// ignored), so the step meets a real failed write.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

// The step's result as the child's exit code; -1 when the child did not end
// normally.
inline int run_with_file_size_limit(rlim_t limit, const std::function<int()>& step)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size_limit{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size_limit);
        _exit(step());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
