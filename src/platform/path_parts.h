#pragma once
// Splitting path texts into folder and file parts (either "/" or "\"
// separates), and deleting the files of a folder that share a name prefix.

#include "platform/kelm_string.h"

class FOLDER;

// The part before the last separator; empty when there is none. Static
// buffer: copy it before the next call.
const char* get_path_folder_part(const char* path);
// The part up to and including the last separator; empty when there is
// none, null for a null path. Static buffer: copy it before the next call.
const char* path_folder_part(const char* path);
// The part after the last separator (the whole path when there is none);
// points into the path.
const char* get_path_file_part(const char* path);
// The file part without its last extension (from the last "." on).
void get_file_title(const char* path, KELM_STRING* out);

// Moves the folder along a relative path ("/" or "\" separated, a leading
// separator skipped): ".." goes up, any other name into that existing sub-
// folder (nothing is created; a name of more than 255 characters fails). A
// failed step makes the result false while the later steps still apply.
// False for a null path, true for an empty one.
bool folder_enter_relative_path(FOLDER* folder, const char* relative_path);

// Deletes every file of the folder, but not folders nor hidden files, whose
// name begins with the prefix (case ignored); true when every deletion
// succeeded.
bool delete_files_with_prefix(const FOLDER* folder, const char* prefix);
