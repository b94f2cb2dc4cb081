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

class DATABASE;
// The parks of $MYCUSTDATA/ballparks read over a game just loaded (the
// parks shared between games); nothing when the folder does not exist.
void import_installed_ballparks(DATABASE* database);
