#pragma once
// The FTP league's league files on their way to the server: the upload
// dialog's stored choices, its day windows, the archive's upload and the
// time stamp recorded after it.
//
// The archive goes up under a ".transfer" name in a folder that was entered
// first, and the old archive is removed only when the new one is complete,
// just before the rename: readers never find a partial archive under the
// final name, and a failed upload leaves the old one where it was.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "online/ftp_client.h"
#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class FTP_SETTINGS;

constexpr const char* LEAGUE_FILES_UPLOAD_SETTINGS_FILE = "dialog_league_files_upload.cfg";
constexpr int16_t LEAGUE_FILES_DAYS_MAX = 5000;
constexpr int16_t LEAGUE_FILES_DEFAULT_DAYS = 7;
constexpr int32_t LEAGUE_FILES_SWITCHES = 10;
// The switch slots of a league that have check boxes.
constexpr int32_t LEAGUE_FILES_TEAM_NEWS = 1;
constexpr int32_t LEAGUE_FILES_LEAGUE_NEWS = 2;
constexpr int32_t LEAGUE_FILES_PLAYER_HISTORY = 3;

// A day field's text as days: 0 to 5000, anything else (a number out of
// range, no number) 0, which takes everything.
int16_t league_files_days(const char* text);

struct LEAGUE_FILES_UPLOAD_SETTINGS {
    std::vector<std::array<uint8_t, LEAGUE_FILES_SWITCHES>> leagues;  // 1 checked
    int16_t box_score_days = LEAGUE_FILES_DEFAULT_DAYS;
    int16_t game_log_days = LEAGUE_FILES_DEFAULT_DAYS;
    int16_t message_days = LEAGUE_FILES_DEFAULT_DAYS;
    int16_t replay_days = LEAGUE_FILES_DEFAULT_DAYS;
    bool include_names = true;
    bool include_retired = true;
    bool include_images = true;
    KELM_STRING archive_folder;  // "" the league's import_export folder

    // Every switch on for each of the leagues.
    explicit LEAGUE_FILES_UPLOAD_SETTINGS(int32_t league_count = 0);
};

// Nothing is applied (false) unless the file's league count is the one
// given; then the fields are applied in order as far as they can be read.
bool read_league_files_upload_settings(const FOLDER* settings_folder, int32_t league_count,
                                       LEAGUE_FILES_UPLOAD_SETTINGS* settings);
// False when the file was not written whole.
bool write_league_files_upload_settings(const FOLDER* settings_folder, const LEAGUE_FILES_UPLOAD_SETTINGS& settings);

// With an opened client: enters (and makes) the settings' remote folder,
// sends the archive and records its time stamp. Each status line is
// appended in order; true only when the rename succeeded.
bool upload_league_files_archive(const DATABASE* database, FTP_CLIENT* client, const FTP_SETTINGS& settings, const FOLDER& archive_folder,
                                 const char* archive_name, std::vector<std::string>* statuses);

// Records the archive's modification time as the league file time stamp in
// the league's settings folder, keeping the recorded version; false, with
// the message shown in a box and returned, when it could not.
bool log_date_league_file_uploaded(const DATABASE* database, const FOLDER& archive_folder, const char* archive_name,
                                   std::string* message);
