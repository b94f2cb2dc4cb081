#pragma once
// An online league run without the service: its archive is fetched by FTP
// (only when the server's copy is newer than the one taken last) or from a
// web address, as the league's download settings say, and unpacked from its
// gzip (or xz) form into the folder the caller opens the tar from.

#include <cstdint>

#include "online/online_league_interface.h"
#include "platform/kelm_string.h"

// In the league folder: the server's time text of the archive fetched last
// by FTP, one KELM_STRING record; the caller writes it once the archive was
// taken in.
constexpr const char* ONLINE_LEAGUE_FILE_TIME_NAME = "online_league_file_time.cfg";

class FOLDER;
class WORLD;

class ONLINE_LEAGUE_FILE_ENGINE {
public:
    // Downloads the league's archive into the folder and unpacks it: true
    // and the tar's name, with the server's time text when it came by FTP;
    // false and the reason (or that nothing newer is there) in the error
    // text. A given archive name must be one plain name ending ".gz".
    static bool download_league_file(WORLD* world, const FOLDER* download_folder, KELM_STRING* archive_name,
                                     KELM_STRING* error_text, KELM_STRING* time_text);
};

// The newest complete local version of the league's files (the league's
// saved-game folder name, without ".lg"); 0 when it has none.
int32_t get_local_league_file_version(const char* league_folder_name);
