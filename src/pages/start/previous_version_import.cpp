// The start screen's import of a league saved by the previous program
// version: the old league's world.dat chosen, its version checked, the new
// game named, the old folder copied into the new game's folder, the copy
// loaded without the version check, converted (previous_version_import.h),
// saved in this version's format and opened. The old league's folder is only
// read; nothing outside the new game's folder is changed or deleted.

#include <sys/stat.h>

#include <cstring>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/previous_version_import.h"
#include "model/newgame/new_game.h"
#include "pages/start/entry_page.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t USAGE_KIND_FEATURE = 3;
constexpr int32_t USAGE_PREVIOUS_VERSION_IMPORT = 13;
constexpr int32_t IMPORT_HELP_TOPIC = 1026;
constexpr int32_t HELP_MODE_IN_PAGE = 2;
// Appended to the trimmed name: "Ohio" becomes "Ohio.lg", used both for the new folder and for the
// DATABASE opened from it.
constexpr const char* LEAGUE_FOLDER_EXTENSION = ".lg";
constexpr const char* CHOOSER_TITLE = "Select WORLD.DAT file from a DUVA 13 league folder...";
// Shown for a copy that failed in part; the import carries on behind this box.
constexpr const char* COPY_ERROR_TEXT =
    "Errors occurred while copying the files. Please check the file /debug/duva_trace.txt in your DUVA data folder "
    "to find out which files caused the problem and copy them manually. Look for the lines starting with "
    "'copy_tree'. Hopefully it's only a picture file, so DUVA will try to continue the import now.";
constexpr const char* LOAD_FAILED_TEXT =
    "The loading of the database failed. It is either corrupt or a save-game from an old version.";
constexpr const char* NAME_REFUSED_TEXT =
    "Please enter a name of letters, digits and blanks that does not begin with a dot.";

// Null and text of nothing but white space both give an empty string. For "  My League " the first
// kept character is at 2 and the last at 10, so 10 - 2 + 1 = 9 characters remain.
std::string trimmed(const char* text)
{
    const std::string whole = text ? text : "";
    const size_t first = whole.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return whole.substr(first, whole.find_last_not_of(" \t\r\n") - first + 1);
}

// True when the one path is the other or lies below it.
bool path_within(const char* inner, const char* outer)
{
    // A matching beginning is not enough, the next character must end a folder name: "/a/saves"
    // starts with "/a/save" but goes on with "s", so it is not inside. An outer path that already
    // ends in "/", such as the root, needs no further separator. Reading inner[length] stays in
    // bounds because the comparison before it has found at least that many characters.
    const size_t length = std::strlen(outer);
    return std::strncmp(inner, outer, length) == 0 &&
           (inner[length] == '\0' || inner[length] == '/' || (length > 0 && outer[length - 1] == '/'));
}

// The caller picks the topic of the "Help" button through help_code. A box that cannot be made is
// logged and passed over, while the chooser and the name dialog end the program in that case, as
// the import cannot go on without them.
void show_box(WM_PAGE_BASE* page, const char* title, const char* text, int32_t help_code)
{
    const DIALOG_BUTTON_LAYOUT help{"Help", help_code, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ENTRY_CODE_LOAD_DIALOG_CLOSED, 0, DIALOG_BUTTON_POSITIVE};
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, help, ok, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

// A box with "OK" alone.
void show_plain_box(WM_PAGE_BASE* page, const char* title, const char* text)
{
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, 0, ENTRY_CODE_LOAD_DIALOG_CLOSED,
                                               DIALOG_BUTTON_POSITIVE, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    page->add_screen_object(false, box);
    box->show(true);
}

// The game that could not be made is forgotten, unsaved; its folder stays.
void drop_current_game(DATABASE* game)
{
    // The global pointer is cleared before the object goes, so nothing finds a deleted game
    // through it. Null is allowed, for a DATABASE that could not be allocated: both pointers are
    // then null and delete does nothing.
    if (current_database == game)
        current_database = nullptr;
    if (game)
        game->forget_without_saving();
    delete game;
    // The game open before the import is closed by now, so pages may still show data that is gone.
    mark_all_pages_for_update();
}

}  // namespace

// Code 11: the chooser opens two folders above the user's data, where the
// previous version kept its own.
int32_t ENTRY_PAGE::choose_previous_version_league()
{
    FOLDER start;
    // Without the macro, or when its folder cannot be set, the chooser starts from a default
    // FOLDER instead of failing.
    if (!path_macro_exists("$MYUSERDATA") || !start.set_to_macro("$MYUSERDATA", false, nullptr, true))
        start = FOLDER();
    start.go_up();
    start.go_up();
    init_favourite_folders();
    // The buttons drive the next step: "Confirm" sends the code that leads to
    // check_previous_version_league, "Cancel" the one that closes a dialog, "Help" the one for
    // open_import_help.
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        CHOOSER_TITLE, &start, "world.dat", FILE_CHOOSER_FIXED_NAME, "world.dat", "PREVIOUSDUVA",
        DIALOG_BUTTON_LAYOUT{"Help", ENTRY_CODE_IMPORT_HELP, 0, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Confirm", ENTRY_CODE_IMPORT_CHOSEN, 0, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", ENTRY_CODE_LOAD_DIALOG_CLOSED, 0, DIALOG_BUTTON_NEGATIVE}, &page_event_callback);
    if (!chooser)
        fatal_error_exit("ENTRY_PAGE::handle - unable to create SELECT_FILE_DIALOG");
    add_screen_object(false, chooser);
    chooser->show(true);
    // Remembered for the "Confirm" step, which has to read the chosen folder from this very
    // dialog.
    import_chooser = chooser;
    return WM_RESULT_NONE;
}

// Code 12: the chosen folder's world.dat must be of the previous version.
int32_t ENTRY_PAGE::check_previous_version_league()
{
    // The pointer is taken and cleared at once, so a repeated event finds null and does nothing.
    // It is compared with the topmost popup before it is used, since the dialog may have been
    // closed in the meantime; a mere comparison does not touch the object.
    SELECT_FILE_DIALOG* chooser = import_chooser;
    import_chooser = nullptr;
    if (!chooser || wm_topmost_shown_popup() != chooser)
        return WM_RESULT_NONE;
    // Losing the list of recent folders is no reason to stop the import, so it is just logged.
    if (!chooser->remember_recent_path())
        add_to_log_file("ENTRY_PAGE", "the recent folders of the import could not be written");
    // Copied out before the dialogs are closed, because the chooser must not be read after that.
    // The member carries the path on to the "Import Now" step.
    import_source_path = chooser->current_folder.path;
    wm_close_dialogs();
    FOLDER source;
    // Stays at -1 when the folder cannot be opened, as the version check is then skipped. Below
    // zero therefore selects the message about a missing or unreadable world.dat, and a real
    // number the one about the wrong version.
    int32_t version = -1;
    if (!source.set_path_if_exists(import_source_path.c_str()) || !world_file_is_importable(&source, &version)) {
        if (version < 0)
            show_plain_box(this, "Error",
                           "There is no world.dat of a DUVA league in this folder, or it cannot be read.");
        else
            show_plain_box(this, "Error",
                           ("DUVA cannot import this saved game because it was saved with DUVA " +
                            std::to_string(version) +
                            ". This version of DUVA can only import saved games with version #" +
                            std::to_string(IMPORTABLE_WORLD_PROGRAM_VERSION) + ".")
                               .c_str());
        return WM_RESULT_NONE;
    }
    const DIALOG_BUTTON_LAYOUT import_now{"Import Now", ENTRY_CODE_IMPORT_NOW, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", ENTRY_CODE_LOAD_DIALOG_CLOSED, 0, DIALOG_BUTTON_NEGATIVE};
    // The dialog gets the same length limit that the next step checks again with
    // game_folder_name_is_safe.
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Destination Game Name", nullptr, "Enter Game Name", "",
                          LONGEST_IMPORTED_GAME_NAME, ENTER_TEXT_NEEDED, import_now, cancel, &page_event_callback, 0);
    if (!dialog)
        fatal_error_exit("ENTRY_PAGE::handle - unable to create ENTER_TEXT_DIALOG");
    add_screen_object(false, dialog);
    dialog->show(true);
    import_name_dialog = dialog;
    return WM_RESULT_NONE;
}

// Code 13: the copy, the load, the conversion and the hand-over.
int32_t ENTRY_PAGE::import_previous_version_league()
{
    // Taken, cleared and compared just like the chooser in the step before.
    ENTER_TEXT_DIALOG* dialog = import_name_dialog;
    import_name_dialog = nullptr;
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return WM_RESULT_NONE;
    // Read before the dialogs are closed, for the text belongs to the dialog.
    const std::string name = trimmed(dialog->get_text());
    wm_close_dialogs();

    FOLDER source;
    // Opened afresh, since the folder may have been moved or removed while the name was being
    // typed.
    if (import_source_path.empty() || !source.set_path_if_exists(import_source_path.c_str())) {
        show_box(this, "Error!", "The league folder to import cannot be opened any more.", ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_NONE;
    }
    // The check sees the trimmed name without its extension, so ".lg" does not count towards the
    // length.
    if (!game_folder_name_is_safe(name.c_str(), LONGEST_IMPORTED_GAME_NAME)) {
        show_box(this, "Error!", NAME_REFUSED_TEXT, ENTRY_HELP_GAME_NAME_TAKEN);
        return WM_RESULT_NONE;
    }
    const std::string folder_name = name + LEAGUE_FOLDER_EXTENSION;
    FOLDER target;
    if (!path_macro_exists("$SAVEDGAMES") || !target.set_to_macro("$SAVEDGAMES", true, nullptr, true)) {
        show_box(this, "Error!", "Could not create game folder!", ENTRY_HELP_GAME_FOLDER_FAILED);
        return WM_RESULT_NONE;
    }
    struct stat info;
    // lstat does not follow links, so even a link that leads nowhere counts as a taken name. This
    // has to come before enter_sub_folder, which would create the folder and make the name look
    // taken.
    if (lstat(target.get_file_path(folder_name.c_str()), &info) == 0) {
        show_box(this, "Error!", "This game name already exists!", ENTRY_HELP_GAME_NAME_TAKEN);
        return WM_RESULT_NONE;
    }
    // A folder chosen above the saved games would be copied into itself.
    if (path_within(target.path, source.path)) {
        // At this point target is still the folder of all saved games. With the source "/home/u"
        // and the games in "/home/u/games" the copy would run into its own output; a single league
        // inside "/home/u/games" passes, because it does not contain that folder.
        show_box(this, "Error!", "The league folder to import holds the saved games: choose the league's own folder.",
                 ENTRY_HELP_GAME_FOLDER_FAILED);
        return WM_RESULT_NONE;
    }
    // From here on target is the new game's folder. It is made after the checks above, so a
    // refused name or source leaves no empty folder behind.
    if (!target.enter_sub_folder(folder_name.c_str(), true)) {
        show_box(this, "Error!", "Could not create game folder!", ENTRY_HELP_GAME_FOLDER_FAILED);
        return WM_RESULT_NONE;
    }

    open_progress_bar_dialog("Please wait...", "Copying files...", 0, true);
    const int copied = copy_tree(&source, &target, false, false);
    // Closed before the result is looked at, so the progress bar is gone on every path and does
    // not cover the boxes that follow.
    close_progress_bar_dialog();
    // The game that was open has not been touched yet, so a cancelled copy simply returns to the
    // page.
    if (copied == COPY_TREE_CANCELLED) {
        show_box(this, "Import", "Import canceled", ENTRY_CODE_IMPORT_HELP);
        return WM_RESULT_NONE;
    }
    // No return here on purpose: one unreadable picture should not cost the whole league. If
    // something essential is missing, load_database below decides.
    if (copied != COPY_TREE_DONE)
        show_box(this, "Error while copying files", COPY_ERROR_TEXT, ENTRY_CODE_IMPORT_HELP);
    // The previous version's stories do not fit this version's engine.
    if (target.file_exists("storylines.dat") && !target.delete_file("storylines.dat"))
        add_to_log_file("ENTRY_PAGE", "storylines.dat of the imported league could not be deleted");

    // Left until the copy is done, so that the refusals above keep the user's game open. When it
    // cannot be saved, the import gives way rather than lose it.
    if (!save_and_close_loaded_game()) {
        show_box(this, "Error!", "The open game could not be saved, so the league was not imported.",
                 ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_NONE;
    }
    app_track_usage(USAGE_KIND_FEATURE, USAGE_PREVIOUS_VERSION_IMPORT);
    auto* imported = new (std::nothrow) DATABASE(folder_name.c_str());
    // Set before the load and also when the allocation failed; drop_current_game clears it again
    // in either case.
    current_database = imported;
    // A league that did not load whole is never converted nor saved.
    if (!imported || !load_database(imported, false)) {
        drop_current_game(imported);
        // The earlier game is already closed, so this failure rebuilds the page, unlike the
        // refusals above, which leave it as it was.
        show_box(this, "Error!", LOAD_FAILED_TEXT, ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_REBUILD_PAGE;
    }
    convert_previous_version_world(*imported);
    // Saving comes after the conversion because it writes the converted world. On failure the
    // object is dropped unsaved and the files in the new folder stay where they are.
    if (!finish_previous_version_import(*imported)) {
        drop_current_game(imported);
        show_box(this, "Error!",
                 "The imported league could not be saved in this version's format, so it was not opened. Its "
                 "folder keeps the copied files.",
                 ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_REBUILD_PAGE;
    }
    // The box about copy errors may still be open, as the import went on behind it; it must not
    // stay over the game's screens.
    wm_close_dialogs();
    open_game_screens_for_request();
    return WM_RESULT_CROSSFADE;
}

// Code 15.
int32_t ENTRY_PAGE::open_import_help()
{
    // No dialog is closed and no remembered pointer cleared, so the import can be continued after
    // the help has been read.
    open_help_page(HELP_MODE_IN_PAGE, IMPORT_HELP_TOPIC, 0);
    return WM_RESULT_NONE;
}
