#pragma once
// FTP_UPLOAD_DIALOG: the commissioner chooses which HTML reports each league
// gets, creates them and publishes them on the league's web server (file by
// file, as an archive to unpack by hand, or as the PHP archive for a MySQL
// report site), or copies them into a local folder. The work itself lives in
// the report set (reports_set.h), the archives (report_archives.h), the
// transfer (report_transfer.h) and the upload date (report_upload_date.h);
// this dialog lays out the two pages and passes the clicks on.

#include <cstdint>
#include <string>
#include <vector>

#include "online/report_archives.h"
#include "ui/framework/dialog_base.h"

class EDIT_PROFILE_DIALOG;
class REPORTS_SET;
class REPORTS_SET_LEAGUE;
class REPORT_TRANSFER;
class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t FTP_UPLOAD_DIALOG_ID = 1010;
constexpr int32_t FTP_UPLOAD_MAX_DAYS = 5000;
// The folder chooser's help topic and its remembered folders' purpose.
constexpr int32_t FTP_UPLOAD_FOLDER_HELP_ID = 1026;
constexpr const char* FTP_UPLOAD_FOLDER_PURPOSE = "CREATEREPORTS";

enum FTP_UPLOAD_DIALOG_KIND : int32_t {
    FTP_UPLOAD_INTERACTIVE = 0,
    FTP_UPLOAD_AUTOMATOR_SETTINGS = 1,
    FTP_UPLOAD_ALMANAC_SETTINGS = 2,
    FTP_UPLOAD_AUTOMATOR_RUN = 3,
};

enum FTP_UPLOAD_MODE : int32_t {
    FTP_UPLOAD_ONE_BY_ONE = 0,
    FTP_UPLOAD_ARCHIVE = 1,
    FTP_UPLOAD_MYSQL = 2,
};

enum FTP_UPLOAD_CODE : int32_t {
    FTP_UPLOAD_CODE_DAYS = 5,
    FTP_UPLOAD_CODE_REPORT_LEVEL = 7,
    FTP_UPLOAD_CODE_UPLOAD_FILES = 9,
    FTP_UPLOAD_CODE_SELECT_FOLDER = 10,
    FTP_UPLOAD_CODE_COPY_FILES = 11,
    FTP_UPLOAD_CODE_IMAGES = 12,
    FTP_UPLOAD_CODE_PERSON_PICTURES = 13,
    FTP_UPLOAD_CODE_CREATE_ARCHIVE = 14,
    FTP_UPLOAD_CODE_UPLOAD_ARCHIVE = 15,
    FTP_UPLOAD_CODE_SELECT_REPORTS = 16,
    FTP_UPLOAD_CODE_CREATE_REPORTS = 17,
    FTP_UPLOAD_CODE_FOLDER_OK = 18,
    FTP_UPLOAD_CODE_FOLDER_CANCEL = 19,
    FTP_UPLOAD_CODE_UPLOAD_METHOD = 20,
    FTP_UPLOAD_CODE_FOLDER_HELP = 21,
    FTP_UPLOAD_CODE_LOG_DATE = 22,
    FTP_UPLOAD_CODE_RESET_DATE = 23,
    FTP_UPLOAD_CODE_CREATE_PHP_ARCHIVE = 24,
    FTP_UPLOAD_CODE_UPLOAD_PHP_ARCHIVE = 25,
    FTP_UPLOAD_CODE_RAW_MESSAGES = 26,
    FTP_UPLOAD_CODE_SELECT_ALL = 200,    // + column - 1
    FTP_UPLOAD_CODE_UNSELECT_ALL = 400,  // + column - 1
    FTP_UPLOAD_CODE_LEAGUE_BOX = 600,    // + 100 * entry + column
    FTP_UPLOAD_CODE_MESSAGE_OK = -105,
    // The report switch editor's buttons.
    FTP_UPLOAD_CODE_SWITCHES_SAVE = -1102,
    FTP_UPLOAD_CODE_SWITCHES_CANCEL = -1103,
};

constexpr int32_t FTP_UPLOAD_REPORT_COLUMNS = 7;

// The days field's text as stored: a whole number from 0 to 5000; anything
// else means every day (0).
int32_t parse_days_back(const char* typed);
// The days field's code of the league check box of an entry and column, and
// back; false for a code that is no league box.
int32_t league_box_code(int32_t entry, int32_t column);
bool split_league_box_code(int32_t code, int32_t* entry, int32_t* column);

class FTP_UPLOAD_DIALOG : public DIALOG_BASE {
public:
    FTP_UPLOAD_DIALOG(WM_EVENT_CALLBACK callback, int32_t close_code, const char* title, const char* set_name,
                      const char* page_caption, int32_t page_code, const char* close_caption, int32_t kind,
                      bool show_upload_method);
    ~FTP_UPLOAD_DIALOG() override;

    int32_t monitor() override;

    bool setup();
    void toggle_page();
    void load_settings();
    bool save_settings();
    bool create_reports();
    // On the upload page only: the progress dialog's text while one is
    // shown, else the status line.
    void show_status(const char* text);
    void set_days_back(int32_t days) { days_back = days; }
    void toggle_report_level();
    const char* get_report_level_text() const;
    void set_copy_folder(const char* path);
    std::string get_copy_folder_text() const;
    // The report set's switch editor, after the dialog's choices were
    // stored; its Save writes the switch file and reloads the settings.
    void open_switch_editor();
    int32_t save_switch_editor();
    // The copy folder's chooser; its OK takes the folder it shows.
    void open_folder_chooser();
    void take_chosen_folder();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    // Arms one of the three starts; the monitor finishes it two frames on,
    // after the waiting message was painted. The unattended run starts at
    // once.
    void arm_upload(int32_t* counter);

    int32_t kind = FTP_UPLOAD_INTERACTIVE;
    REPORTS_SET* set = nullptr;  // owned
    KELM_STRING set_name;
    std::vector<REPORTS_SET_LEAGUE*> entries;  // the set's
    REPORT_UPLOAD_FILES files;
    REPORT_TRANSFER* transfer = nullptr;  // owned
    uint8_t report_level = 1;
    uint8_t copy_raw_messages = 0;
    uint8_t update_pictures = 0;
    uint8_t include_images = 1;
    int32_t days_back = 7;
    KELM_STRING copy_folder;
    int32_t upload_mode = FTP_UPLOAD_ONE_BY_ONE;
    uint8_t show_upload_method = 0;
    int32_t page = 0;
    uint8_t rebuild_requested = 0;
    bool reports_created = false;
    int32_t file_delay = 0;
    int32_t archive_delay = 0;
    int32_t php_archive_delay = 0;
    int32_t page_code = 0;
    int32_t close_button_code = 0;
    WM_GRID* leagues_grid = nullptr;  // owned through the children
    WM_GRID* page_grid = nullptr;     // owned through the children
    WM_SCRIPT* report_level_label = nullptr;
    WM_SCRIPT* status_label = nullptr;
    WM_SCRIPT* copy_folder_label = nullptr;
    WM_SCREEN_OBJECT* days_field = nullptr;
    // Popups of the window manager whose buttons answer this dialog.
    EDIT_PROFILE_DIALOG* switch_editor = nullptr;
    SELECT_FILE_DIALOG* folder_chooser = nullptr;

private:
    int32_t handle(WM_SCREEN_OBJECT* sender, int32_t code);
    void build_selection_page(int32_t top, int32_t row_height);
    void build_upload_page(int32_t top, int32_t row_height);
    void enable_upload_buttons();
    void enable_code(int32_t code, bool enabled);
    bool ensure_transfer();
    void start(int32_t which);
    void show_transfer_status();
    void run_browser_request();
    void remove_grids();
};
