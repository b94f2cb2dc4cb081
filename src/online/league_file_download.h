#pragma once
// A general manager's game brings its copy of an online league up to date:
// every league file the service lists as newer than the local version is
// fetched over HTTP from the league's league-files address into a version
// folder of its own, patched onto the previous version when it is a delta,
// checked against the CRC-32 values of its status file and only then put
// into the league folder. Patches are applied lowest version first; each
// needs the folder of the version before it.
//
// Everything fetched is outside input: names are one plain file name ending
// ".gz", versions are 1 or more, the download and its unpacking are bounded,
// the archive's members stay inside the version folder, and the league
// folder changes only once a version is whole.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class FOLDER;
class LEAGUE_FILE_LIST;
struct ONLINE_WORLD_ENTRY;

// True when at least one league file was applied to the league folder;
// every message goes to the list.
bool import_league_files(LEAGUE_FILE_LIST* list, const ONLINE_WORLD_ENTRY* world, const FOLDER* settings_folder,
                         const FOLDER* league_folder);

// Fetches base address + "/" + file name into the version folder and
// unpacks it there; the file name becomes the unpacked archive's name (the
// name less its ".gz"). False only for an empty base address: every other
// failure is told in the message with a true result, and then no archive of
// that name is left.
bool download_league_archive(const FOLDER* version_folder, KELM_STRING* file_name, KELM_STRING* message,
                             const char* base_url);


// A league file's name as it goes into an address: blanks as "%20"; the
// rest of a plain name needs no encoding.
std::string league_file_url_name(const char* name);
