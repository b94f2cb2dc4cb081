#pragma once
// For tests: a folder in which no entry may be renamed, created or removed,
// as a read-only one is to a user. Root ignores the permission bits, so it
// gets the immutable attribute instead; a file system without it gives
// false, and the test skips that part.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

inline bool set_folder_locked(const std::filesystem::path& folder, bool locked)
{
    if (geteuid() != 0)
        return chmod(folder.c_str(), locked ? 0555 : 0755) == 0;
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool ok = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return ok;
}
