#pragma once
// LEAGUE_FILES_UPLOAD_DIALOG: the commissioner of an FTP league chooses what
// goes into the league files, has them created and packed, and uploads the
// archive to the league's server. The opener gives the title and the two
// bottom buttons ("Create Files" and "Close") and answers them; the
// automation drives the same steps without waiting for frames.

#include <cstdint>
#include <string>
#include <vector>

#include "online/league_files_upload.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class DATABASE;
class FTP_CLIENT;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t LEAGUE_FILES_UPLOAD_DIALOG_ID = 1014;

enum : int32_t {
    LEAGUE_FILES_MODE_INTERACTIVE = 0,
    LEAGUE_FILES_MODE_FILES_ONLY = 1,
    LEAGUE_FILES_MODE_AUTOMATIC = 2,
};

// The dialog's own control codes.
enum : int32_t {
    LEAGUE_FILES_BOX_SCORE_DAYS = 100,
    LEAGUE_FILES_GAME_LOG_DAYS = 101,
    LEAGUE_FILES_REPLAY_DAYS = 102,
    LEAGUE_FILES_MESSAGE_DAYS = 103,
    LEAGUE_FILES_INCLUDE_NAMES = 110,
    LEAGUE_FILES_INCLUDE_RETIRED = 111,
    LEAGUE_FILES_INCLUDE_IMAGES = 112,
    LEAGUE_FILES_ARCHIVE_FOLDER = 120,
    LEAGUE_FILES_CREATE_ARCHIVE = 121,
    LEAGUE_FILES_OPEN_FOLDER = 122,
    LEAGUE_FILES_UPLOAD_ARCHIVE = 123,
    LEAGUE_FILES_LOG_DATE = 124,
    LEAGUE_FILES_ALL_FIRST = 200,   // + column 1 to 3
    LEAGUE_FILES_NONE_FIRST = 210,  // + column 1 to 3
    LEAGUE_FILES_BOX_FIRST = 1000,  // + 10 * league + column
};

class LEAGUE_FILES_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    LEAGUE_FILES_UPLOAD_DIALOG(DATABASE* database, WM_EVENT_CALLBACK opener, const char* title,
                               const char* create_caption, int32_t create_code, const char* close_caption,
                               int32_t close_code, int32_t mode);
    ~LEAGUE_FILES_UPLOAD_DIALOG() override;

    int32_t monitor() override;
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);

    bool create_files_now();
    bool create_archive();
    bool start_upload();
    bool upload_archive();
    // True when a client had to be closed.
    bool close_upload();
    bool save_settings();
    void set_days(int32_t code, int16_t days, bool refresh);
    void set_archive_folder(const char* text);
    void set_status_text(const char* text);
    // The opener's cancel command: true when an upload was stopped.
    bool cancel_upload();

    DATABASE* database = nullptr;  // not owned
    int32_t mode = LEAGUE_FILES_MODE_INTERACTIVE;
    LEAGUE_FILES_UPLOAD_SETTINGS settings;
    CALENDAR_DATE game_date;
    bool database_saved = false;
    int32_t files_created = 0;
    KELM_STRING archive_folder_text;
    KELM_STRING archive_name;
    FOLDER archive_folder;
    FTP_CLIENT* ftp = nullptr;  // owned while an upload runs
    bool uploading = false;
    bool upload_done = false;
    int16_t start_wait = 0;
    std::string status;

    WM_TEXT_EDIT* day_fields[4] = {};
    WM_CHECK_BOX* include_boxes[3] = {};
    std::vector<WM_CHECK_BOX*> league_boxes;  // 3 a league
    WM_TEXT_EDIT* folder_field = nullptr;
    WM_BUTTON* create_archive_button = nullptr;
    WM_BUTTON* upload_button = nullptr;
    WM_SCRIPT* files_created_label = nullptr;
    WM_SCRIPT* status_label = nullptr;
    WM_SCRIPT* result_label = nullptr;

private:
    bool setup();
    void read_boxes();
};
