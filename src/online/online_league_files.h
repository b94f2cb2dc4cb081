#pragma once
// Least version: the download of an FTP online league's archive comes with
// the league file download; until then it fetches nothing, reports that it
// is not loaded and never writes into a saved game. The service's way in is
// the online-league interface.

#include <cstdint>

#include "online/online_league_interface.h"
#include "platform/kelm_string.h"

class FOLDER;
class WORLD;

class ONLINE_LEAGUE_FILE_ENGINE {
public:
    // Downloads the league's archive into the folder: true and the archive's
    // file name and its time text, or false and an error text.
    static bool download_league_file(WORLD* world, const FOLDER* download_folder, KELM_STRING* archive_name,
                                     KELM_STRING* error_text, KELM_STRING* time_text);
};

// The newest complete local version of the league's files (the league's
// saved-game folder name, without ".lg"); 0 when it has none.
int32_t get_local_league_file_version(const char* league_folder_name);
