#pragma once
// The commissioner's league file on its way to the general managers: which
// local league file is the one to send, what the dialog tells about it, and
// its upload to the league's FTP space.
//
// The upload never leaves the server without a league file: the new file
// goes up under a ".transfer" name first, and the old league file is removed
// only once the new one is complete, just before the rename.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "online/ftp_client.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

class DATABASE;
class FTP_SETTINGS;
class ONLINE_LEAGUE_INTERFACE;

constexpr const char* LEAGUE_FILE_TRANSFER_SUFFIX = ".transfer";

struct LOCAL_LEAGUE_FILE {
    int32_t youngest_version = -1;  // of the version folders
    int32_t version = -1;           // the youngest whose file exists; -1 none
    FOLDER folder;
    KELM_STRING name;
};

// From the youngest version folder down to version 0, the first whose
// league file exists; false when none has it.
bool find_local_league_file(const DATABASE* database, LOCAL_LEAGUE_FILE* file);

// The dialog's info text: the local file's line, then what the online
// database knows of the league's files (asked of the service).
std::string league_file_info_text(const DATABASE* database, const LOCAL_LEAGUE_FILE& file,
                                  ONLINE_LEAGUE_INTERFACE* service);

struct LEAGUE_FILE_UPLOAD {
    std::vector<std::string> log_rows;  // in order; FTP log lines masked
    std::string message;                // the closing message; "" none
    std::string out_text;               // for the caller's box
};

// Connects with the settings, enters (and makes) their target path, and
// sends the file: put as name + ".transfer", the old file removed, the
// transfer file renamed, then publish runs. True only when the folder, the
// put and the rename all succeeded; a failed publish keeps it true.
bool upload_league_file_by_ftp(const DATABASE* database, const FTP_SETTINGS& settings, const LOCAL_LEAGUE_FILE& file,
                               FTP_PROGRESS_CALLBACK progress, const std::function<bool()>& publish,
                               LEAGUE_FILE_UPLOAD* result);
