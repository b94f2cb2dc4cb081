// The load-game dialog's commands: the list reload, a row's choice, the
// five extra buttons and their sub-dialogs, and the load itself. Every
// change to a saved game goes through the checked operations of
// saved_game_edits.h.

#include <cstring>
#include <new>
#include <string>
#include <strings.h>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/saved_game_edits.h"
#include "model/database/saved_games.h"
#include "model/newgame/new_game.h"
#include "pages/inplay_dialogs/load_game_dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/pump.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

namespace {

// Commands reach the dialog as plain numbers through handle_callback, which casts its pointer back
// to the dialog and passes the code to handle; a code that is no command is tried as a saved
// game's id. The commands work on the choice in selected_id and change the list or the folders on
// disk, then raise flags instead of rebuilding the grids themselves. Deleting and renaming end in
// reload_saved_games_list, which numbers the games afresh, so ids and entry pointers from before
// it must not be used after it. load_selected_game stands apart: it replaces current_database with
// the chosen league.
constexpr int32_t FIRST_HELP_TOPIC = 20000000;
constexpr int32_t LAST_HELP_TOPIC = 30000103;
constexpr const char* LIST_FILE = "saved_games.dat";

SAVED_GAME_FILE* entry_at(int32_t index)
{
    return saved_games_list ? static_cast<SAVED_GAME_FILE*>(saved_games_list->get(index)) : nullptr;
}

// The open game's folder, empty when no game is open.
std::string open_game_folder()
{
    return current_database && current_database->is_open ? current_database->folder_name.c_str() : "";
}

// handle_callback casts the pointer it gets to LOAD_GAME_DIALOG, so the buttons of a sub-dialog
// must carry the load-game dialog and not their own box. Slots the layout leaves empty hold no
// button.
void point_buttons_at(DIALOG_BASE* box, void* dialog)
{
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button != nullptr)
            each.button->user_data = dialog;
}

}  // namespace

bool LOAD_GAME_DIALOG::reload_saved_games_list(bool save_first)
{
    if (!folder_ready || !saved_games_list)
        return false;
    const SAVED_GAME_FILE* chosen = selected_game();
    // Copied out as a string because emptying the list below deletes the entry that chosen points
    // to.
    const std::string chosen_name = chosen ? chosen->game_name.c_str() : "";
    // Kept apart from the name, so that a chosen game with an empty name still differs from no
    // choice; chosen itself may no longer be read once the list is cleared.
    const bool had_choice = chosen != nullptr;
    // A failed write is reported but does not stop the reload, which goes on with whatever the
    // file holds.
    if (save_first && !save_saved_games_list(saved_games_list, &saved_games_folder))
        error_msgbox("LOAD_GAME_DIALOG::reload_saved_games_list - unable to save the saved games list");
    // Without the file the list in memory is all there is: it is kept and
    // brought in line with the folders, which writes the file.
    if (saved_games_folder.file_exists(LIST_FILE)) {
        delete_all_and_clear(saved_games_list);
        if (!load_saved_games_list(&saved_games_folder))
            return false;
    }
    // Comes before sorting and numbering, so that the ids are given to the list as it stands once
    // it matches the folders.
    if (!rebuild_saved_games_list(&saved_games_folder))
        return false;

    // Both ids belong to the old numbering and could now name a different game, so they are found
    // again below; a game that has gone leaves its id at -1.
    current_game_id = -1;
    selected_id = -1;
    const std::string open_folder = open_game_folder();
    sort_saved_games_by_name(saved_games_list);
    number_saved_games(saved_games_list);
    for (int32_t i = 0; i < saved_games_list->count; ++i) {
        const SAVED_GAME_FILE* game = entry_at(i);
        if (!game || game->deleted)
            continue;
        // An empty open_folder means no game is open and must not match an entry whose folder name
        // is empty too.
        if (!open_folder.empty() && strcasecmp(game->folder_name.c_str(), open_folder.c_str()) == 0)
            current_game_id = game->id;
        // The first entry with the name wins, because selected_id is no longer negative
        // afterwards.
        if (had_choice && selected_id < 0 && strcasecmp(game->game_name.c_str(), chosen_name.c_str()) == 0)
            selected_id = game->id;
    }
    return true;
}

int32_t LOAD_GAME_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<LOAD_GAME_DIALOG*>(dialog)->handle(code);
}

// Commands and row ids share one range of numbers, so help topics and commands are matched first
// and only the rest is taken as an id. WM_RESULT_REMOVE_POPUP is returned just for the answers of
// the two sub-dialogs, which closes them; the other codes leave the popups as they are.
int32_t LOAD_GAME_DIALOG::handle(int32_t code)
{
    if (code >= FIRST_HELP_TOPIC && code <= LAST_HELP_TOPIC) {
        app_open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    switch (code) {
    case LOAD_GAME_CODE_DELETE:
        ask_delete();
        return WM_RESULT_NONE;
    case LOAD_GAME_CODE_DELETE_YES:
        delete_selected();
        return WM_RESULT_REMOVE_POPUP;
    case LOAD_GAME_CODE_RENAME:
        open_rename();
        return WM_RESULT_NONE;
    case LOAD_GAME_CODE_RENAME_OK:
        return rename_selected();
    case LOAD_GAME_CODE_SUB_DIALOG_CANCEL:
        // Both sub-dialogs cancel with this code. The pointer is dropped because the box is about
        // to be removed.
        rename_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case LOAD_GAME_CODE_FAVORITES:
        toggle_saved_game_favourite(selected_game());
        // The game changes grids, so new rows are needed and a mere refresh would not do.
        rebuild_requested = true;
        return WM_RESULT_NONE;
    case LOAD_GAME_CODE_OPEN_FOLDER:
        open_selected_folder();
        return WM_RESULT_NONE;
    case LOAD_GAME_CODE_RESTORE:
        restore_requested = true;
        return WM_RESULT_NONE;
    default:
        choose_row(code);
        return WM_RESULT_NONE;
    }
}

void LOAD_GAME_DIALOG::choose_row(int32_t code)
{
    // An id that is not in the list leaves the earlier choice standing, though the click still
    // counts below.
    if (find_saved_game_by_id(code))
        selected_id = code;
    // Must run before is_positive_enabled is asked, so that the answer fits the row just chosen.
    update_buttons();
    refresh_requested = true;
    // The limit is exclusive: 599 ms after the last click is quick, 600 ms is not.
    const bool quick = get_tick_count() - last_click_time < LOAD_GAME_DOUBLE_CLICK_MS;
    if (code == last_click_code && quick && is_positive_enabled())
        double_click = true;
    else
        last_click_code = code;
    click_seen = true;
}

// Only asks: the deletion runs when "Yes" sends LOAD_GAME_CODE_DELETE_YES back through handle.
// Without memory for the box nothing happens.
void LOAD_GAME_DIALOG::ask_delete()
{
    auto* box = new (std::nothrow) MESSAGE_BOX(
        "Question", "Do you really want to delete that league?",
        DIALOG_BUTTON_LAYOUT{"Help", 0, LOAD_GAME_DELETE_HELP_TOPIC, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Yes", 0, LOAD_GAME_CODE_DELETE_YES, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, LOAD_GAME_CODE_SUB_DIALOG_CANCEL, DIALOG_BUTTON_SECOND_NEGATIVE},
        &handle_callback);
    if (!box)
        return;
    point_buttons_at(box, this);
    wm_add_popup(box, this, false);
    box->show(true);
}

void LOAD_GAME_DIALOG::delete_selected()
{
    SAVED_GAME_FILE* game = selected_game();
    // The open game, a link or a folder that is no league is left alone.
    if (game && game->id != current_game_id)
        delete_saved_game(game, saved_games_folder, false);
    // Cleared before the reload, so that the reload has no choice to carry over. This also drops
    // the choice when the deletion was refused.
    selected_id = -1;
    // Written first, since the reload reads the file again and would otherwise bring back the list
    // from before the deletion.
    reload_saved_games_list(true);
    rebuild_requested = true;
}

void LOAD_GAME_DIALOG::open_rename()
{
    const SAVED_GAME_FILE* game = selected_game();
    if (!game || game->id == current_game_id)
        return;
    rename_dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Rename Game", nullptr, "Enter Name", game->game_name.c_str(),
                          SAVED_GAME_NAME_LIMIT, ENTER_TEXT_NEEDED,
                          DIALOG_BUTTON_LAYOUT{"OK", 0, LOAD_GAME_CODE_RENAME_OK, DIALOG_BUTTON_POSITIVE},
                          DIALOG_BUTTON_LAYOUT{"Cancel", 0, LOAD_GAME_CODE_SUB_DIALOG_CANCEL,
                                               DIALOG_BUTTON_SECOND_NEGATIVE},
                          &handle_callback, 0);
    if (!rename_dialog)
        fatal_error_exit("LOAD_GAME_DIALOG::handle_callback - unable to create enter text dialog");
    point_buttons_at(rename_dialog, this);
    wm_add_popup(rename_dialog, this, false);
    rename_dialog->show(true);
}

// Takes the typed name while the box still exists, then drops the pointer. The result closes the
// box even when the name was refused, and the reload finds the game again by whichever name it now
// has.
int32_t LOAD_GAME_DIALOG::rename_selected()
{
    SAVED_GAME_FILE* game = selected_game();
    if (rename_dialog && game && game->id != current_game_id) {
        // A refused name (taken, not a plain name) keeps the game as it was.
        if (rename_saved_game(game, saved_games_folder, rename_dialog->get_text()) == SAVED_GAME_RENAMED)
            selected_id = game->id;
    }
    rename_dialog = nullptr;
    refresh_requested = true;
    reload_saved_games_list(true);
    return WM_RESULT_REMOVE_POPUP;
}

void LOAD_GAME_DIALOG::open_selected_folder()
{
    const SAVED_GAME_FILE* game = selected_game();
    if (!game || !folder_ready)
        return;
    // A copy, because entering the sub-folder moves the FOLDER itself and saved_games_folder has
    // to keep pointing at the parent.
    FOLDER folder(saved_games_folder);
    if (is_plain_file_name(game->folder_name.c_str()) && folder.enter_sub_folder(game->folder_name.c_str(), false))
        open_folder_in_explorer(&folder);
}

// The order protects the open game: the chosen folder and its world.dat are checked first, then
// the open game is saved and closed, and only then is the new one created and read.
bool LOAD_GAME_DIALOG::load_selected_game()
{
    const SAVED_GAME_FILE* game = selected_game();
    if (!saved_games_list || !game) {
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
        return false;
    }
    // The name is copied because it is still needed after the open game has been saved and closed.
    const std::string folder = game->folder_name.c_str();
    FOLDER league(saved_games_folder);
    if (!folder_ready || !is_plain_file_name(folder.c_str()) || !league.enter_sub_folder(folder.c_str(), false) ||
        !league.file_exists("world.dat")) {
        error_msgbox("LOAD_GAME_DIALOG - Unable to open database folder or world.dat not found");
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
        return false;
    }
    if (current_database && current_database->is_open && folder == current_database->folder_name.c_str())
        return true;
    if (!save_and_close_loaded_game()) {
        error_msgbox("LOAD_GAME_DIALOG - Unable to save current database");
        last_load_result = LOAD_RESULT_READ_FAILED;
        return false;
    }
    current_database = new (std::nothrow) DATABASE(folder.c_str());
    if (!current_database) {
        last_load_result = LOAD_RESULT_READ_FAILED;
        return false;
    }
    if (!load_database(current_database, true)) {
        current_database->close_database();
        mark_all_pages_for_update();
        return false;
    }
    // Reached only after a successful load, so a league that failed to load is not marked as the
    // one loaded last.
    mark_saved_game_loaded(saved_games_list, folder.c_str());
    return true;
}
