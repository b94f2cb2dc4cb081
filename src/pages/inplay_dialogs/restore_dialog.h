#pragma once
// The restore dialog: lists the backup sets of the backup folder (its
// entries ending in ".lg", any case), takes the name of a new league folder
// and copies the chosen set into it inside $SAVEDGAMES. It never writes
// into a folder that is there already, nor into the open game's folder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t RESTORE_DIALOG_ID = 1031;
constexpr int32_t RESTORE_TARGET_MAXIMUM = 255;

enum RESTORE_CODE : int32_t {
    RESTORE_CODE_START = 100,
    RESTORE_CODE_TARGET = 101,
    RESTORE_CODE_SELECT_FOLDER = 102,
    RESTORE_CODE_CHOOSER_HELP = 103,
    RESTORE_CODE_CHOOSER_SELECT = 104,
    RESTORE_CODE_CHOOSER_CANCEL = 105,
    RESTORE_CODE_FIRST_SET = 107,  // the row of set i reports 107 + i
};

// What start_restore did; every outcome but RESTORE_DONE left the disk as
// it was and told the user why.
enum RESTORE_OUTCOME : int32_t {
    RESTORE_DONE = 0,
    RESTORE_NO_SET_CHOSEN,
    RESTORE_INVALID_INDEX,
    RESTORE_SET_UNREADABLE,
    RESTORE_NO_TARGET,
    RESTORE_UNSAFE_TARGET,
    RESTORE_OPEN_GAME_TARGET,
    RESTORE_NO_SAVED_GAMES,
    RESTORE_TARGET_EXISTS,
    RESTORE_TARGET_NOT_MADE,
    RESTORE_COPY_FAILED,
};

class RESTORE_DIALOG : public DIALOG_BASE {
public:
    // Close and help report their user values to the page it lies over.
    RESTORE_DIALOG(int32_t close_code, int32_t help_value);
    ~RESTORE_DIALOG() override;

    int32_t monitor() override;
    bool setup();
    void scan_backup_sets();
    std::string get_backup_set_name(int32_t index) const;
    // Lists the sets of another backup folder; the chosen index stays.
    bool use_backup_folder(const char* path);
    RESTORE_OUTCOME start_restore();
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    bool rebuild_requested = false;
    KELM_STRING set_name;
    KELM_STRING target_name;
    FOLDER backup_folder;
    std::vector<std::string> backup_sets;
    int32_t selected_set = -1;
    class SELECT_FILE_DIALOG* folder_chooser = nullptr;

    WM_SCRIPT* caption_label = nullptr;
    WM_SCRIPT* path_label = nullptr;
    WM_BUTTON* select_folder_button = nullptr;
    WM_SCRIPT* sets_label = nullptr;
    WM_GRID* sets_grid = nullptr;
    WM_SCRIPT* target_label = nullptr;
    WM_TEXT_EDIT* target_edit = nullptr;

private:
    void remove_widgets();
};

// Opens the dialog over the content area: mode 0 is the top bar's menu
// (close 49, help 48); any other mode is the close code, with the help
// topic given as "help <number>" in the detail.
bool open_restore_dialog(int32_t mode, const char* detail);
void register_restore_dialog();
