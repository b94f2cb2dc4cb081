/*
 * Shows where backups go, lets the user pick another folder and starts a backup of the open game.
 * The opener passes on the open database's folder name, and setup() must find that folder among
 * the saved games before it builds labels and buttons. The action buttons and the folder chooser
 * share one static callback, which reaches the dialog through its data argument and returns either
 * 0 or the result that removes a popup.
 */
#include "pages/inplay_dialogs/backup_dialog.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/message_boxes.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "ui/app/database_backup.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Width and height go through dialog_size_for_font() in the constructor; the caption height and
// the gap are used as they stand.
constexpr int32_t BASE_WIDTH = 700;
constexpr int32_t BASE_HEIGHT = 280;
constexpr int32_t CAPTION_HEIGHT = 20;
constexpr int32_t GAP = 6;
constexpr int32_t TOP_BAR_HELP = 45;
constexpr int32_t TOP_BAR_CLOSE = 46;
constexpr int32_t CHOOSER_HELP_TOPIC = 1026;
constexpr const char* SETUP_FAILED = "BACKUP_DIALOG::BACKUP_DIALOG - unable to setup";
constexpr const char* PATH_UNOPENABLE =
    "BACKUP_DIALOG::setup - could not open backup path defined in config file paths.cfg";

// One row per action button, added in this order. A code without a case in handle_callback() would
// give a button that does nothing.
struct ACTION_BUTTON {
    const char* caption;
    int32_t code;
};
constexpr ACTION_BUTTON ACTION_BUTTONS[] = {
    {"Select folder", BACKUP_CODE_SELECT_FOLDER},
    {"Open folder", BACKUP_CODE_OPEN_FOLDER},
    {"Copy all files", BACKUP_CODE_COPY_ALL},
    {"Start backup", BACKUP_CODE_START},
};

// lstat() does not follow a link that is the path's last component, so a link to a folder counts
// as no folder when the path has no trailing slash. A missing path gives false too.
bool is_real_folder(const char* path)
{
    struct stat info;
    return lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

BACKUP_DIALOG::BACKUP_DIALOG(const char* help_caption, int32_t help_value, const char* close_caption,
                             int32_t close_value, const char* folder_name)
    : DIALOG_BASE(&wm_skin, -1, -1, dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT),
                  "DATABASE BACKUP", DIALOG_BUTTON_LAYOUT{help_caption, help_value, 0, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{close_caption, close_value, 0, DIALOG_BUTTON_POSITIVE}, &page_event_callback)
{
    // A null name becomes an empty one, leaving the decision to the checks in setup(). When they
    // fail, the object still exists, with ready false and both labels null.
    league_folder_name.set(folder_name ? folder_name : "");
    if (!setup())
        error_msgbox(SETUP_FAILED);
}

BACKUP_DIALOG::~BACKUP_DIALOG() = default;

bool BACKUP_DIALOG::setup()
{
    track_dialog_usage(this, BACKUP_DIALOG_ID);
    // The name becomes one folder of the saved games, never a path.
    if (!is_plain_file_name(league_folder_name.c_str()) || league_folder_name.compare(".") == 0)
        return false;
    // The order matters: the sub folder is entered from the path set just before, and the last
    // test looks at the path that results.
    if (!league_folder.set_path("$SAVEDGAMES") || !league_folder.enter_sub_folder(league_folder_name.c_str(), false) ||
        !is_real_folder(league_folder.path))
        return false;
    // Only reported, not fatal: the dialog still opens, so another folder can be selected.
    if (!resolve_backup_folder(&backup_folder, PATH_UNOPENABLE))
        error_msgbox("make_backup_of_database - could not open or create folder /backups");
    // Uses the client area's width, or the dialog's own without one. A width of 700 gives 698, and
    // the lower limit of 1 keeps the labels from getting a zero or negative width.
    const int32_t room = std::max<int32_t>((client ? client->width : width) - 2, 1);
    caption_label = make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {0, 0, room, CAPTION_HEIGHT},
                                                                 .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                                 .text = "Backup folder:"});
    path_label = make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {0, CAPTION_HEIGHT + GAP, room, CAPTION_HEIGHT},
                                                              .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                              .text = backup_folder.path});
    if (!caption_label || !path_label)
        fatal_error_exit("BACKUP_DIALOG::setup - unable to create script");
    for (const ACTION_BUTTON& action : ACTION_BUTTONS)
        add_button(nullptr, DIALOG_BUTTON_OTHER, action.caption, 0, action.code, &handle_callback, nullptr);
    // The callback rejects a null dialog, so each action button must carry this one. Help and
    // Close have other types and keep the user data they were made with.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr && each.type == DIALOG_BUTTON_OTHER)
            each.button->user_data = this;
    ready = true;
    return true;
}

int32_t BACKUP_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // Clears the key so that the same press is not handled twice. The queue is closed before
        // the help page opens, and this path skips the base class's monitor() for the frame.
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, 0, "backup_options");
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool BACKUP_DIALOG::use_backup_folder(const char* path)
{
    // Works on a local folder, so the current backup folder stays as it is until the new one has
    // been checked and stored.
    FOLDER chosen;
    if (path == nullptr || !chosen.set_path_if_exists(path) || !is_real_folder(chosen.path)) {
        error_msgbox("The chosen backup folder could not be opened.", path ? path : "");
        return false;
    }
    FOLDER preferences;
    bool stored = preferences.set_to_macro("$MYPREFDATA", false, nullptr, true);
    if (stored) {
        // Runs only when the preferences folder was found. The config file object is gone at the
        // end of this block, before the result is judged.
        CONFIG_FILE paths(&preferences, "paths.cfg", false);
        stored = paths.set_value(BACKUP_PATH_KEY, chosen.path);
    }
    if (!stored) {
        error_msgbox("The backup folder could not be stored in paths.cfg.", chosen.path);
        return false;
    }
    backup_folder = chosen;
    // The label is null if setup() stopped early.
    if (path_label)
        path_label->set_text(backup_folder.path, false);
    return true;
}

bool BACKUP_DIALOG::make_backup(bool copy_all)
{
    // Looked up at the press of the button, not remembered from when the dialog opened.
    DATABASE* database = current_database;
    // The set copies the files on disk: a game that could not be saved
    // would be backed up without what was played since.
    if (database == nullptr || !database->save_database(false)) {
        error_msgbox("The game could not be saved, so no backup was made.");
        return false;
    }
    // A refusal has shown its own box.
    return make_backup_of_database(copy_all, -1);
}

int32_t BACKUP_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* data, int32_t code)
{
    auto* dialog = static_cast<BACKUP_DIALOG*>(data);
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid object");
        return 0;
    }
    switch (code) {
    case BACKUP_CODE_START:
    case BACKUP_CODE_COPY_ALL:
        // A finished backup closes the dialog; a failed one leaves it open for another try.
        return dialog->make_backup(code == BACKUP_CODE_COPY_ALL) ? WM_RESULT_REMOVE_POPUP : 0;
    case BACKUP_CODE_SELECT_FOLDER: {
        // The pointer also serves as the flag that a chooser is open, so a second press does
        // nothing. Select and Cancel both clear it.
        if (dialog->folder_chooser != nullptr)
            return 0;
        init_favourite_folders();
        auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
            "Select existing backup folder", &dialog->backup_folder, "",
            FILE_CHOOSER_FOLDER_ONLY | FILE_CHOOSER_START_AT_RECENT, "", "BACKUP_FOLDER",
            DIALOG_BUTTON_LAYOUT{"Help", 0, BACKUP_CODE_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
            DIALOG_BUTTON_LAYOUT{"Select", 0, BACKUP_CODE_CHOOSER_SELECT, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", 0, BACKUP_CODE_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE},
            &handle_callback);
        if (chooser == nullptr)
            fatal_error_exit("BACKUP_DIALOG::handle_callback - unable to create select folder dialog");
        // Makes the chooser's buttons report with the backup dialog as their data, not the
        // chooser; the chooser cases below depend on that.
        for (DIALOG_BUTTON_SLOT& each : chooser->buttons)
            if (each.button != nullptr)
                each.button->user_data = dialog;
        dialog->folder_chooser = chooser;
        wm_add_popup(chooser, wm_areas[WM_AREA_CONTENT], false);
        chooser->show(true);
        return 0;
    }
    case BACKUP_CODE_CHOOSER_HELP:
        open_help_page(1, CHOOSER_HELP_TOPIC, 0);
        return 0;
    case BACKUP_CODE_CHOOSER_SELECT: {
        // The pointer is cleared first, but the chooser is still read through the local copy,
        // which works because its removal is only requested by the return value.
        SELECT_FILE_DIALOG* chooser = dialog->folder_chooser;
        dialog->folder_chooser = nullptr;
        if (chooser != nullptr) {
            chooser->remember_recent_path();
            // The result is not used: a refused folder has already been reported, and the chooser
            // closes in either case.
            dialog->use_backup_folder(chooser->current_folder.path);
        }
        return WM_RESULT_REMOVE_POPUP;
    }
    case BACKUP_CODE_CHOOSER_CANCEL:
        dialog->folder_chooser = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case BACKUP_CODE_CLOSE:
        return WM_RESULT_REMOVE_POPUP;
    case BACKUP_CODE_OPEN_FOLDER:
        open_folder_in_explorer(&dialog->backup_folder);
        return 0;
    default:
        return 0;
    }
}

bool open_backup_dialog()
{
    const DATABASE* database = current_database;
    // Without an open database or a folder name nothing is created, and the caller gets false.
    if (database == nullptr || !database->is_open || database->folder_name.is_empty())
        return false;
    auto* dialog = new (std::nothrow)
        BACKUP_DIALOG("Help", TOP_BAR_HELP, "Close", TOP_BAR_CLOSE, database->folder_name.c_str());
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_backup_dialog()
{
    // The opener ignores both of its arguments, as the dialog takes all it needs from the current
    // database.
    register_screen_opener("BACKUP_DIALOG", [](int32_t, const char*) { return open_backup_dialog(); });
}
