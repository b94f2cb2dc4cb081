#include "platform/sys/named_mutex.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "platform/debug_stream.h"
#include "platform/sys/known_folders.h"

namespace {

int lock_fd = -1;
pid_t lock_owner = 0;

// The mutex name as a file name: blanks (and anything that would leave the
// folder) become "_".
std::string lock_file_name(const char* name)
{
    std::string file(name);
    for (char& c : file)
        if (c == ' ' || c == '/')
            c = '_';
    if (file.empty() || file == "." || file == "..")
        file = "_" + file;
    return file + ".lock";
}

}  // namespace

int acquire_named_mutex(const char* name)
{
    if (!name)
        return -1;
    if (lock_fd >= 0 && lock_owner == getpid())
        return 1;
    char root[4096];
    if (!get_user_root(root, sizeof(root)) || !make_folders(root)) {
        platform_debug_printf(DEBUG_PLATFORM, "Unable to make the user folder for the mutex %s\n", name);
        return -1;
    }
    std::string path = std::string(root) + "/" + lock_file_name(name);
    // Close-on-exec: a program we start must not keep the lock after we end.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        platform_debug_printf(DEBUG_PLATFORM, "Unable to open %s: %s\n", path.c_str(), std::strerror(errno));
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK)
            return 0;
        platform_debug_printf(DEBUG_PLATFORM, "Unable to lock %s: %s\n", path.c_str(), std::strerror(error));
        return -1;
    }
    if (lock_fd >= 0)
        close(lock_fd);  // inherited from the parent process, whose lock it is
    lock_fd = fd;
    lock_owner = getpid();
    return 1;
}

void release_named_mutex()
{
    if (lock_fd < 0)
        return;
    // An unlock through a descriptor inherited by fork would free the
    // parent's lock; only the owner unlocks.
    if (lock_owner == getpid())
        flock(lock_fd, LOCK_UN);
    close(lock_fd);
    lock_fd = -1;
    lock_owner = 0;
}
