// The start screen's major-league quick start: a name asked for, the game
// made from the major leagues' quick-start package, loaded and prepared,
// and the user's manager set up before the game screens open. No package
// ships with the program: the first run builds the leagues (some seconds,
// under a progress bar) and writes the package, which every later run
// copies. A damaged package is never used, and replaced only when the user
// says so.

#include <sys/stat.h>

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/frame_requests.h"
#include "model/newgame/new_game.h"
#include "model/newgame/preset_quick_start.h"
#include "model/newgame/quick_start_package.h"
#include "model/staff/manager_actions.h"
#include "pages/setup_dialogs/new_game_manager_set_up.h"
#include "pages/start/entry_page.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "ui/app/app_framework.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t USAGE_KIND_FEATURE = 3;
constexpr int32_t USAGE_PRESET_QUICK_START = 9;
constexpr const char* LEAGUE_FOLDER_EXTENSION = ".lg";
constexpr const char* NAME_REFUSED_TEXT =
    "Please enter a name of letters, digits and blanks that does not begin with a dot.";
constexpr const char* DAMAGED_PACKAGE_TEXT =
    "The major-league quick start package in the folder \"quickstart_games\" is damaged: no game can be made from "
    "it.\n\nBuild the major leagues again and replace the package? This takes a moment.";

std::string trimmed(const char* text)
{
    const std::string whole = text ? text : "";
    const size_t first = whole.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return whole.substr(first, whole.find_last_not_of(" \t\r\n") - first + 1);
}

// A folder, file or link of that name in the saved games: the name is taken.
bool saved_game_name_taken(const std::string& folder_name)
{
    FOLDER saves;
    struct stat info;
    return saves.set_to_macro("$SAVEDGAMES", false, nullptr, true) &&
           lstat(saves.get_file_path(folder_name.c_str()), &info) == 0;
}

const char* copy_refusal(QUICK_START_RESULT result, int32_t* help_topic)
{
    *help_topic = ENTRY_HELP_GAME_NAME_TAKEN;
    switch (result) {
    case QUICK_START_NAME_TAKEN: return "This game name already exists!";
    case QUICK_START_NAME_REFUSED: return NAME_REFUSED_TEXT;
    case QUICK_START_FOLDER_FAILED: *help_topic = ENTRY_HELP_GAME_FOLDER_FAILED; return "Could not create game folder!";
    case QUICK_START_UNPACK_FAILED: return "Could not unpack quick start game files from archive!";
    default: return "Could not copy quick start game files!";
    }
}

void show_build_step(int32_t, const char* name)
{
    set_progress_bar_text(name, true);
}

}  // namespace

// Code 18.
int32_t ENTRY_PAGE::ask_preset_game_name()
{
    const DIALOG_BUTTON_LAYOUT ok{"OK", ENTRY_CODE_MLB_NAME_OK, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", ENTRY_CODE_MLB_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
    // The name becomes the game's folder and its name: as long as a new
    // game's may be.
    auto* dialog = new (std::nothrow)
        ENTER_TEXT_DIALOG(&wm_skin, "Enter a name for the game...", nullptr, "Name:", "", LONGEST_NEW_GAME_NAME,
                          ENTER_TEXT_NEEDED, ok, cancel, &page_event_callback, 0);
    if (!dialog) {
        log_failed_widget("ENTER_TEXT_DIALOG", "it could not be made");
        return WM_RESULT_NONE;
    }
    add_screen_object(false, dialog);
    dialog->show(true);
    preset_name_dialog = dialog;
    return WM_RESULT_NONE;
}

// Code 20: the name dialog's OK.
int32_t ENTRY_PAGE::start_preset_quick_start()
{
    ENTER_TEXT_DIALOG* dialog = preset_name_dialog;
    preset_name_dialog = nullptr;
    // Only the dialog still shown on top is the one asked.
    if (!dialog || wm_topmost_shown_popup() != dialog)
        return WM_RESULT_NONE;
    preset_game_name = trimmed(dialog->get_text());
    wm_remove_popup(wm_areas[area_index], dialog, true);
    return make_preset_game(false);
}

// Code 21: the answer to replace a damaged package.
int32_t ENTRY_PAGE::rebuild_preset_package()
{
    make_preset_game(true);
    return WM_RESULT_REMOVE_POPUP;
}

int32_t ENTRY_PAGE::make_preset_game(bool replace_damaged)
{
    const std::string name = preset_game_name;
    if (!new_game_name_is_safe(name.c_str())) {
        show_preset_error(NAME_REFUSED_TEXT, ENTRY_HELP_GAME_NAME_TAKEN);
        return WM_RESULT_NONE;
    }
    const std::string folder_name = name + LEAGUE_FOLDER_EXTENSION;
    if (saved_game_name_taken(folder_name)) {
        show_preset_error("This game name already exists!", ENTRY_HELP_GAME_NAME_TAKEN);
        return WM_RESULT_NONE;
    }
    FOLDER games;
    if (!quick_start_games_folder(&games, true)) {
        show_preset_error("Could not create game folder!", ENTRY_HELP_GAME_FOLDER_FAILED);
        return WM_RESULT_NONE;
    }
    QUICK_START_PACKAGE_STATE state = quick_start_package_state(games, PRESET_QUICK_START_PACKAGE);
    if (state == QUICK_START_PACKAGE_DAMAGED && replace_damaged) {
        if (!discard_damaged_quick_start_package(games, PRESET_QUICK_START_PACKAGE)) {
            show_preset_error((std::string("The damaged quick start package could not be removed from ") + games.path +
                               ".")
                                  .c_str(),
                              ENTRY_HELP_GAME_FOLDER_FAILED);
            return WM_RESULT_NONE;
        }
        state = QUICK_START_PACKAGE_MISSING;
    }
    if (state == QUICK_START_PACKAGE_DAMAGED) {
        if (!show_confirm_box("No", -1, this, ENTRY_CODE_MLB_REBUILD, ENTRY_CODE_MLB_CANCEL, "Yes",
                              "Quick start package damaged", DAMAGED_PACKAGE_TEXT))
            log_failed_widget("MESSAGE_BOX", "it could not be made");
        return WM_RESULT_NONE;
    }
    app_track_usage(USAGE_KIND_FEATURE, USAGE_PRESET_QUICK_START);
    // The open game is kept before the new one takes its place; one that
    // cannot be written stays open, and nothing new is made.
    if (!save_and_close_loaded_game()) {
        show_preset_error("The open game could not be saved, so no new game was started.", ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_NONE;
    }
    std::string package_failure;
    if (state == QUICK_START_PACKAGE_READY) {
        open_progress_bar_dialog("Please wait", "Copying quick start files...", 0, false);
        const QUICK_START_RESULT made = create_game_from_quick_start(games, PRESET_QUICK_START_PACKAGE, name.c_str());
        close_progress_bar_dialog();
        if (made != QUICK_START_DONE) {
            int32_t help_topic = 0;
            const char* text = copy_refusal(made, &help_topic);
            show_preset_error(text, help_topic);
            return WM_RESULT_REBUILD_PAGE;
        }
    } else {
        HEADLESS_NEW_GAME_OPTIONS league = preset_league;
        league.step_observer = &show_build_step;
        open_progress_bar_dialog("Please wait", "Building the major leagues...", preset_quick_start_step_count(), false);
        QUICK_START_RESULT package = QUICK_START_NOT_A_PACKAGE;
        std::string refusal;
        const bool built = build_preset_quick_start(league, name.c_str(), games, &package, &refusal);
        close_progress_bar_dialog();
        if (!built) {
            show_preset_error(("The major leagues could not be built: " + refusal).c_str(), ENTRY_HELP_GAME_FOLDER_FAILED);
            return WM_RESULT_REBUILD_PAGE;
        }
        if (package != QUICK_START_DONE)
            package_failure = std::string("The quick start package could not be written into ") + games.path +
                              ", so the next major-league quick start builds the leagues again.";
    }
    return open_preset_game(folder_name, package_failure.empty() ? nullptr : package_failure.c_str());
}

// The new game loaded as the player will play it, and his manager set up.
int32_t ENTRY_PAGE::open_preset_game(const std::string& folder_name, const char* package_failure)
{
    // The league just built is still open: it goes as a saved game, and is
    // read back as every quick start's game is.
    if (!save_and_close_loaded_game()) {
        show_preset_error("The new game could not be saved.", ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_REBUILD_PAGE;
    }
    auto* created = new (std::nothrow) DATABASE(folder_name.c_str());
    current_database = created;
    if (!created || !load_database(created, true)) {
        if (created)
            created->forget_without_saving();
        delete created;
        current_database = nullptr;
        mark_all_pages_for_update();
        show_preset_error("Could not load the new game!", ENTRY_HELP_LOAD_FAILED);
        return WM_RESULT_REBUILD_PAGE;
    }
    prepare_quick_start_game(created);
    const ADD_MANAGER_DIALOG_REQUEST request = new_game_manager_request(
        created, ENTRY_CODE_MLB_MANAGER_OK, ENTRY_CODE_MLB_MANAGER_CANCEL, &page_event_callback, area_index);
    if (!open_registered_screen(ADD_MANAGER_DIALOG_CLASS, request))
        fatal_error_exit("ENTRY_PAGE::handle - unable to create the managers dialog");
    preset_manager_set_up = true;
    // Said over the managers dialog: the game itself is whole.
    if (package_failure)
        show_preset_error(package_failure, ENTRY_HELP_GAME_FOLDER_FAILED);
    return WM_RESULT_NONE;
}

// Code 26: the manager set up, the game screens open on his home page.
int32_t ENTRY_PAGE::finish_preset_quick_start()
{
    DATABASE* database = current_database;
    if (!preset_manager_set_up || !database || !database->is_open)
        return WM_RESULT_REMOVE_POPUP;
    preset_manager_set_up = false;
    finish_new_game_manager_set_up(database);
    show_game_areas();
    APP_FRAMEWORK::global_handle_callback(nullptr, LINK_MANAGER_HOME, 0);
    wm_close_dialogs();
    mark_all_pages_for_update();
    return WM_RESULT_CROSSFADE;
}

// Code 27: the game stays loaded on the start screen; a manager who took a
// club outside every league leaves it.
int32_t ENTRY_PAGE::cancel_preset_manager_set_up()
{
    if (preset_manager_set_up && current_database)
        drop_teams_outside_leagues(*current_database);
    preset_manager_set_up = false;
    return WM_RESULT_REMOVE_POPUP;
}

void ENTRY_PAGE::show_preset_error(const char* text, int32_t help_topic)
{
    const DIALOG_BUTTON_LAYOUT help{"Help", help_topic, 0, DIALOG_BUTTON_HELP_KIND};
    const DIALOG_BUTTON_LAYOUT ok{"OK", ENTRY_CODE_MLB_CANCEL, 0, DIALOG_BUTTON_POSITIVE};
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, "Error!", text, help, ok, &page_event_callback);
    if (!box) {
        log_failed_widget("MESSAGE_BOX", "it could not be made");
        return;
    }
    add_screen_object(false, box);
    box->show(true);
}
