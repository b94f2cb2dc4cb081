#pragma once
// Helpers the exchange files of the import_export folder share.

#include <cstdint>

class FOLDER;
class KELM_STRING;
class PARK;

// "<name>.prk", the name made a valid file name first (no folder
// separators, no way out of the folder).
void park_file_name(const char* name, KELM_STRING* file_name);
// One bare park record in the newest layout; false when it could not be
// written whole.
bool write_park_file(PARK* park, const FOLDER* folder, const char* file_name);
// Reads a whole park record into a fresh park and only then over the park;
// false (the park unchanged) for a missing, short or damaged file.
bool read_park_file(PARK* park, const FOLDER* folder, const char* file_name);

// One park's own file, for the ballpark page.
enum PARK_FILE_RESULT : int32_t {
    PARK_FILE_DONE = 0,
    PARK_FILE_WITHOUT_PICTURES,  // exported; no picture folder to copy from
    PARK_FILE_FAILED,            // not written, or not a whole record: nothing changed
    PARK_FILE_MISSING,           // no such plain file in the folder
};
// "<name>.prk" in the target folder, and the day and night pictures copied
// from the picture folder when there is one (a failed copy is not told).
// The park's name must be a plain file name. path gets the file's path.
PARK_FILE_RESULT export_park_file(PARK& park, const FOLDER& target, const FOLDER* pictures, KELM_STRING* path);
// The file read over the park, which keeps its id; its pictures copied into
// the picture folder when one is given. The park is touched only after a
// whole record was read.
PARK_FILE_RESULT import_park_file(PARK& park, const FOLDER& source, const char* file_name, const FOLDER* pictures);
// The ballpark picture folder of the custom data; false when it does not
// exist (it is not made).
bool ballpark_folder(FOLDER* folder);

class DATABASE;
// The parks of $MYCUSTDATA/ballparks read over a game just loaded (the
// parks shared between games); nothing when the folder does not exist.
void import_installed_ballparks(DATABASE* database);
