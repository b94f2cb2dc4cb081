#pragma once
// Splitting path texts into folder and file parts (either "/" or "\"
// separates), and deleting the files of a folder that share a name prefix.

#include "platform/kelm_string.h"

class FOLDER;

// The part before the last separator; empty when there is none. Static
// buffer: copy it before the next call.
const char* get_path_folder_part(const char* path);
// The part after the last separator (the whole path when there is none);
// points into the path.
const char* get_path_file_part(const char* path);
// The file part without its last extension (from the last "." on).
void get_file_title(const char* path, KELM_STRING* out);

// Deletes every file of the folder, but not folders nor hidden files, whose
// name begins with the prefix (case ignored); true when every deletion
// succeeded.
bool delete_files_with_prefix(const FOLDER* folder, const char* prefix);
