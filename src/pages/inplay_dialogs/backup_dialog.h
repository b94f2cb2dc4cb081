#pragma once
// The backup dialog: shows the backup folder, lets the user choose another
// one (kept in paths.cfg at once) and makes or updates the open game's
// backup set there, copying only what changed or every file.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "ui/framework/dialog_base.h"

class WM_SCRIPT;

constexpr int32_t BACKUP_DIALOG_ID = 1030;

enum BACKUP_CODE : int32_t {
    BACKUP_CODE_CLOSE = 100,
    BACKUP_CODE_START = 101,
    BACKUP_CODE_COPY_ALL = 102,
    BACKUP_CODE_SELECT_FOLDER = 104,
    BACKUP_CODE_CHOOSER_HELP = 105,
    BACKUP_CODE_CHOOSER_SELECT = 106,
    BACKUP_CODE_CHOOSER_CANCEL = 107,
    BACKUP_CODE_OPEN_FOLDER = 108,
};

class BACKUP_DIALOG : public DIALOG_BASE {
public:
    // Help and Close report their user values to the page it lies over; the
    // name is the open game's league folder inside $SAVEDGAMES.
    BACKUP_DIALOG(const char* help_caption, int32_t help_value, const char* close_caption, int32_t close_value,
                  const char* folder_name);
    ~BACKUP_DIALOG() override;

    int32_t monitor() override;
    // False when the league folder cannot be entered.
    bool setup();
    // The chosen folder becomes the backup folder, shown and stored as
    // paths.cfg's path_backups. False (and reported) when it is no folder
    // or paths.cfg could not be written; the folder shown stays then.
    bool use_backup_folder(const char* path);
    // Saves the game, then backs it up: true when the backup was made.
    bool make_backup(bool copy_all);
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code);

    KELM_STRING league_folder_name;
    FOLDER league_folder;
    FOLDER backup_folder;
    bool ready = false;
    WM_SCRIPT* caption_label = nullptr;
    WM_SCRIPT* path_label = nullptr;
    class SELECT_FILE_DIALOG* folder_chooser = nullptr;
};

// Opens the dialog for the open game over the content area, as the top bar
// asks for it (Help 45, Close 46); false without an open game.
bool open_backup_dialog();
void register_backup_dialog();
