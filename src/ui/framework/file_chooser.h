#pragma once
// The working parts of the program's own file and folder chooser that do not
// depend on widgets: which entries a folder lists, the folders visited, the
// double-click rule, the name returned to the caller, the new-folder rule and
// the remembered folders in recent_paths.cfg and favorite_paths.cfg.
//
// Every name the chooser opens or creates stays inside the folder the user
// browses: a new folder is one plain name component, never a path.

#include <cstdint>
#include <vector>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

// Mode bits of the chooser.
enum : uint8_t {
    FILE_CHOOSER_NAME_ENTRY = 1,      // a name edit; any typed name is taken
    FILE_CHOOSER_PICTURES_ONLY = 2,   // only .png, .jpg and .pcx files
    FILE_CHOOSER_START_AT_RECENT = 4, // start in the purpose's last folder
    FILE_CHOOSER_FIXED_NAME = 8,      // only the file of the required name
    FILE_CHOOSER_FOLDER_ONLY = 0x10,  // a folder is chosen, never a file
    FILE_CHOOSER_ENDING_ONLY = 0x20,  // only files whose names end in the required name
};

constexpr int32_t FILE_CHOOSER_MAXIMUM_ROWS = 1000;
constexpr int32_t FILE_CHOOSER_RECENT_COUNT = 5;
constexpr int32_t FILE_CHOOSER_FAVOURITE_COUNT = 10;
constexpr uint32_t FILE_CHOOSER_DOUBLE_CLICK_TICKS = 600;
// The name edit holds one byte less than the name's 256 bytes.
constexpr int32_t FILE_CHOOSER_NAME_MAXIMUM = 255;
extern const char* const FILE_CHOOSER_TOO_MANY_TEXT;

// True for names longer than 4 characters ending in ".png", ".jpg" or ".pcx"
// in any case.
bool is_picture_name(const char* name);

// For the path line: the first folder name of more than three characters
// (between two slashes) becomes "...". One name per call; false when there
// was none to shorten.
bool shorten_chooser_path(char* path);

struct FILE_ENTRY {
    KELM_STRING name;
    bool is_directory = false;
    bool highlighted = false;
    int64_t size = 0;
    int64_t write_time = 0;
};

struct FILE_CHOOSER_LISTING {
    std::vector<FILE_ENTRY> entries;  // folders first, then files
    bool too_many = false;            // the notice row follows the entries
    bool selected_listed = false;     // a listed file is the chosen name
    bool readable = true;             // false when the folder cannot be listed
};

// Lists a folder as the chooser shows it: sub-folders, then files that pass
// the mode (pictures only, the fixed name), both filtered by the word
// without regard to case, at most 1000 rows.
void list_chooser_folder(const FOLDER* folder, const char* filter, uint8_t mode_flags, const char* required_name,
                         const char* file_name, FILE_CHOOSER_LISTING* listing);

// The name returned to the caller: empty for a folder choice; the required
// ending added unless the name already ends with it (in any case); cut to
// 255 bytes.
KELM_STRING chooser_selected_file(const char* file_name, const char* required_name, uint8_t mode_flags);

// "PURPOSE_RECENT_PATH", or "RECENT_PATH" without a purpose.
KELM_STRING chooser_recent_key(const char* purpose);

// Puts the path first under the key's five numbered values, without
// duplicates (in any case), dropping the oldest. False when the file could
// not be written.
bool remember_recent_path(CONFIG_FILE* recent, const char* recent_key, const char* path);
// The purpose's most recent path; false when there is none.
bool get_recent_path(CONFIG_FILE* recent, const char* recent_key, KELM_STRING* path);

// The user's favourite folders as stored, "path_0" first; unreadable or
// empty values are skipped.
std::vector<KELM_STRING> read_favourite_paths(CONFIG_FILE* favourites);
// Puts the path first and keeps the ten most recent distinct paths; a path
// already a favourite (in any case) changes nothing. False when the file
// could not be written.
bool remember_favourite_path(CONFIG_FILE* favourites, const char* path);

// Folders visited, for "Previous" and "Next", which both wrap.
struct FILE_CHOOSER_HISTORY {
    std::vector<KELM_STRING> paths;
    int32_t index = 0;
    void record(const char* path) { paths.emplace_back(path); }
    // Null when nothing was visited.
    const char* previous();
    const char* next();
};

// Two clicks on the same row less than 600 ms apart.
struct FILE_CHOOSER_CLICKS {
    int32_t last_clicked = -1;
    uint32_t click_ticks = 0;
    bool clicked_once = false;
    // True when this click completes a double click.
    bool click(int32_t row, uint32_t ticks);
};

enum : int32_t {
    NEW_FOLDER_CREATED = 0,
    NEW_FOLDER_EXISTS = 1,
    NEW_FOLDER_FAILED = 2,
};
// One name component of file-name characters, not "." or "..".
bool is_new_folder_name(const char* name);
// Creates and enters the sub-folder; a bad name or a failed creation leaves
// the folder as it was and gives NEW_FOLDER_FAILED.
int32_t create_chooser_folder(FOLDER* folder, const char* name);

// ---- The dialog ------------------------------------------------------------

#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class ENTER_TEXT_DIALOG;

constexpr int32_t SELECT_FILE_DIALOG_USAGE_ID = 1047;
constexpr int16_t SELECT_FILE_DIALOG_HEIGHT = 600;
// Callback codes of the chooser's own widgets.
enum : int32_t {
    FILE_CHOOSER_CREATE_CODE = 10,
    FILE_CHOOSER_CREATE_CANCEL_CODE = 11,
    FILE_CHOOSER_NOTICE_OK_CODE = 12,
    FILE_CHOOSER_FIRST_FAVOURITE_CODE = 50,
    FILE_CHOOSER_FIRST_ROW_CODE = 100,
    FILE_CHOOSER_FIRST_DRIVE_CODE = 20000,
    FILE_CHOOSER_UP_CODE = 30001,
    FILE_CHOOSER_PREVIOUS_CODE,
    FILE_CHOOSER_NEXT_CODE,
    FILE_CHOOSER_NEW_FOLDER_CODE,
    FILE_CHOOSER_OPEN_CODE,
    FILE_CHOOSER_FILTER_CODE,
    FILE_CHOOSER_NAME_EDIT_CODE,
};

class SELECT_FILE_DIALOG : public DIALOG_BASE {
public:
    // "Help" (type 6), the caller's positive button (type 3) and "Cancel"
    // (type 2) on the caller's callback.
    SELECT_FILE_DIALOG(const char* title, const FOLDER* start_folder, const char* file_name, uint8_t mode_flags,
                       const char* required_name, const char* purpose, const DIALOG_BUTTON_LAYOUT& help,
                       const DIALOG_BUTTON_LAYOUT& positive, const DIALOG_BUTTON_LAYOUT& cancel,
                       WM_EVENT_CALLBACK callback);
    // Without "Help" and without a starting file name.
    SELECT_FILE_DIALOG(const char* title, const FOLDER* start_folder, uint8_t mode_flags, const char* required_name,
                       const char* purpose, const DIALOG_BUTTON_LAYOUT& positive, const DIALOG_BUTTON_LAYOUT& cancel,
                       WM_EVENT_CALLBACK callback);
    ~SELECT_FILE_DIALOG() override;

    int32_t monitor() override;
    void update_positive_button();
    // The name as typed or clicked; empty for a folder choice.
    KELM_STRING get_selected_path() const;
    KELM_STRING get_selected_file() const;
    // Run by the owner after a successful choice. False when a settings
    // file could not be written.
    bool remember_recent_path();
    // Rebuilds the list of the current folder.
    void build_list();
    // Handles one event of the chooser's widgets and sub-dialogs.
    int32_t handle_event(WM_SCREEN_OBJECT* object, int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);

    FOLDER current_folder;
    FOLDER start_folder;
    FOLDER settings_folder;  // where recent_paths.cfg and favorite_paths.cfg live
    char file_name[FILE_CHOOSER_NAME_MAXIMUM + 1] = {};
    char required_name[FILE_CHOOSER_NAME_MAXIMUM + 1] = {};
    char filter[FILE_CHOOSER_NAME_MAXIMUM + 1] = {};
    KELM_STRING base_title;
    KELM_STRING recent_key;
    uint8_t mode_flags = 0;
    bool selected_listed = false;
    bool refresh_pending = false;
    bool clear_name_pending = false;
    bool drive_list_mode = false;
    bool record_history = true;
    bool accept_pending = false;
    bool start_click_timer = false;
    FILE_CHOOSER_LISTING listing;
    FILE_CHOOSER_HISTORY history;
    FILE_CHOOSER_CLICKS clicks;
    std::vector<KELM_STRING> favourites;  // the standard folders, then the user's
    int32_t built_in_favourites = 0;
    WM_MENU* favourites_menu = nullptr;
    WM_MENU* drives_menu = nullptr;

    WM_GRID* list_grid = nullptr;  // children of the dialog
    WM_SCRIPT* path_label = nullptr;
    WM_SCRIPT* info_label = nullptr;
    WM_TEXT_EDIT* name_edit = nullptr;
    ENTER_TEXT_DIALOG* sub_text = nullptr;  // the new-folder or filter box open now

private:
    void setup(const FOLDER* start, const char* name, uint8_t flags, const char* required, const char* purpose);
    void enter_folder(const FOLDER* folder, bool record);
    void show_notice(const char* title, const char* format, const char* name);
};
