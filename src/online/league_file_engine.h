#pragma once
// The league file engine: an online league's data files kept in numbered
// versions. Each version has its own folder "league_files/version_<n>" in
// the league folder, with copies of the league's files, a status file that
// names the version, its kind, its dates and every file's CRC-32, and the
// version's archive. The settings folder's version info remembers the last
// version made or taken in.
//
// Each operation reports through a LEAGUE_FILE_LIST: "ERROR - " and
// "Info - " lines under "Online league file engine", also shown in the
// caller's log table when one is attached.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class CONFIG_FILE;

constexpr const char* LEAGUE_FILES_FOLDER = "league_files";
constexpr const char* LEAGUE_VERSION_PREFIX = "version_";
constexpr const char* LEAGUE_FILES_STATUS_FILE = "league_files_status.cfg";
constexpr const char* LEAGUE_FILE_VERSION_INFO_FILE = "online_league_file_version_info.dat";
constexpr const char* LEAGUE_FILE_ENGINE_LOG_NAME = "Online league file engine";

enum LEAGUE_FILE_MESSAGE_KIND : int32_t {
    LEAGUE_FILE_INFO = 0,
    LEAGUE_FILE_ERROR = 1,
    LEAGUE_FILE_INFO_COUNT = 2,
};

struct LEAGUE_FILE_MESSAGE {
    int32_t kind = LEAGUE_FILE_INFO;
    KELM_STRING text;
    int32_t number = 0;
};

// Where a caller shows the lines (a table of the interface); the engine
// only hands it each line and its row.
class LEAGUE_FILE_LOG_TABLE {
public:
    virtual ~LEAGUE_FILE_LOG_TABLE() = default;
    virtual void show_line(int32_t row, const char* text) = 0;
};

class LEAGUE_FILE_LIST {
public:
    void clear_messages();

    std::vector<LEAGUE_FILE_MESSAGE> messages;
    LEAGUE_FILE_LOG_TABLE* log_table = nullptr;  // not owned; may be null
    int32_t next_log_row = 0;
    FOLDER version_folder;
    KELM_STRING league_file_name;
    int32_t league_file_size = 0;
    KELM_STRING last_error;
};

void log_league_file_engine(LEAGUE_FILE_LIST* list, int32_t kind, const char* text, int32_t number = 0);

// The highest and second-highest version in the league folder's
// "league_files" (made when missing); false when it cannot be opened.
bool find_league_file_versions(const FOLDER* league_folder, int32_t* highest, int32_t* second);
bool create_league_files_version_folder(LEAGUE_FILE_LIST* list, const FOLDER* league_folder, int32_t version);
bool open_league_files_version_folder(int32_t version, FOLDER* folder, const FOLDER* league_folder);
bool copy_online_league_files_to_folder(LEAGUE_FILE_LIST* list, const FOLDER* source, const FOLDER* target);
bool update_online_league_files_crc32_checksums(LEAGUE_FILE_LIST* list, const FOLDER* folder);
bool write_online_league_files_status_file(LEAGUE_FILE_LIST* list, const FOLDER* folder, bool delta, int32_t version);
bool check_league_files_crc32(LEAGUE_FILE_LIST* list, CONFIG_FILE* status_file, const FOLDER* folder);
bool read_league_file_version_info(int32_t* version, const FOLDER* settings_folder, uint32_t* time);
bool write_league_file_version_info(const FOLDER* settings_folder, uint32_t time, int32_t version);
// The youngest version whose folder holds every critical file, from the
// version info's version down; -1 when there is none.
int32_t get_last_complete_league_file_version(const char* saved_game_name);
// -1 removes every version; else the versions below go and the version
// itself keeps only its ".dat" and ".cfg" files.
bool purge_league_file_versions(int32_t version, const FOLDER* league_folder);

// The version number of a folder name "version_<digits>", or -1.
int32_t league_version_of_name(const char* name);
