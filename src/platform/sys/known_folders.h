#pragma once
// The stand-in for the shell's known folders. Every user folder lies below
// one user root: $DUVA_HOME when set (tests and CI re-root everything there),
// else $XDG_DATA_HOME/duvanelle, else ~/.local/share/duvanelle.

#include <cstddef>

// The shell's folder numbers, kept so the folder code reads as it always has.
enum KNOWN_FOLDER {
    CSIDL_PERSONAL = 0x05,
    CSIDL_APPDATA = 0x1a,
    CSIDL_LOCAL_APPDATA = 0x1c,
    CSIDL_COMMON_APPDATA = 0x23,
    CSIDL_PROGRAM_FILES = 0x26,
    CSIDL_COMMON_DOCUMENTS = 0x2e,
};

// The user root, absolute and normalized; false when no home can be found.
bool get_user_root(char* out, size_t size);

// The path of a known folder. With the create flag a missing folder is made
// (with its parents); without it a missing folder fails. CSIDL_PROGRAM_FILES
// has no meaning here and always fails.
bool get_known_folder_path(int folder, bool create, char* out, size_t size);

// The running program's file (from /proc/self/exe).
bool get_executable_path(char* out, size_t size);

// Makes an absolute, lexically normal path: "/" separators, runs of "/"
// folded, "." dropped, ".." taken back, no trailing "/" except the root. A
// relative path is taken from the working folder. False when it does not fit.
bool normalize_absolute_path(const char* path, char* out, size_t size);

// mkdir -p: creates the folder and its missing parents; true when it exists
// as a directory afterwards.
bool make_folders(const char* path);
