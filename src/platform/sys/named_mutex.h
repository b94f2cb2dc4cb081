#pragma once
// The single-instance mutex: an exclusive lock on a file in the user root,
// which the system drops by itself when the process ends.

// 1 acquired (or already held by this process), 0 held by another process,
// -1 the lock file could not be made or locked.
int acquire_named_mutex(const char* name);
void release_named_mutex();
