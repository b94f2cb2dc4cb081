#include "pages/start/data_folder_check.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pages/start/entry_page.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"

const char* const copied_data_folders[COPIED_DATA_FOLDER_COUNT] = {
    "addons",   "ballcaps",       "ballparks", "database",         "facegen",     "help",      "jerseys",
    "logos",    "logo_templates", "photos",    "pictures",         "quickstart_games", "saved_games",
    "schedules", "sounds",        "stats",     "templates",        "text",        "world_templates",
};

namespace {

constexpr const char* CHECK_FILE_NAME = "check.txt";

// The test file in help/temp: true when it is there or could be written. A
// file left by an earlier run ends the test, so a folder made read-only
// later is not noticed; that keeps the check to one small write in the
// folder's life.
enum class WRITE_TEST { WRITABLE, NOT_WRITABLE, FAILED };

WRITE_TEST test_write()
{
    FOLDER folder;
    if (!folder.set_to_macro("$MYCUSTDATA", false, nullptr, true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - cannot open folder DAZE_CUST_DATA");
        return WRITE_TEST::FAILED;
    }
    if (!folder.enter_sub_folder("help", true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - cannot open help folder");
        return WRITE_TEST::FAILED;
    }
    if (!folder.enter_sub_folder("temp", true))
        return WRITE_TEST::NOT_WRITABLE;
    if (folder.file_exists(CHECK_FILE_NAME))
        return WRITE_TEST::WRITABLE;
    FILE* file = folder.open_file("w", CHECK_FILE_NAME);
    if (!file)
        return WRITE_TEST::NOT_WRITABLE;
    const bool written = std::fputs("Successfully written to file\n", file) >= 0;
    const bool closed = std::fclose(file) == 0;
    return written && closed ? WRITE_TEST::WRITABLE : WRITE_TEST::NOT_WRITABLE;
}

bool user_agrees_to_copy(const FOLDER& custom)
{
    const std::string detail = std::string("Current data folder: ") + custom.path;
    return msgbox("Problem",
                  "It looks like you're not allowed to edit or create files in your data folder. You need write "
                  "permissions if you want to customize the game. Should DUVA copy the data files into your user "
                  "data folder now?",
                  MESSAGE_BOX_BUTTONS_YES_NO, detail.c_str()) == MESSAGE_BOX_ANSWER_YES;
}

// The same folder under two names. Linux names are case-sensitive, so two
// paths that differ in case are two folders; links and ".." are resolved
// before the paths are compared.
bool same_folder(const FOLDER& first, const FOLDER& second)
{
    char first_real[PATH_MAX];
    char second_real[PATH_MAX];
    if (realpath(first.path, first_real) && realpath(second.path, second_real))
        return std::strcmp(first_real, second_real) == 0;
    return std::strcmp(first.path, second.path) == 0;
}

// Each data folder the custom folder has goes into the user's folder, whose
// own sub-folder is made when missing (a fresh user folder has none). False
// with the error box shown when one could not be copied; what was copied
// stays.
bool copy_data_folders(const FOLDER& source, const FOLDER& target)
{
    open_progress_bar_dialog("Please wait", "Copying folders", COPIED_DATA_FOLDER_COUNT, false);
    for (const char* name : copied_data_folders) {
        const std::string text = std::string("Copying folder '") + name + "'...";
        set_progress_bar_text(text.c_str(), true);
        FOLDER from = source;
        if (!from.enter_sub_folder(name, false))
            continue;
        FOLDER to = target;
        if (!to.enter_sub_folder(name, true) || copy_tree(&from, &to, true, true) != COPY_TREE_DONE) {
            close_progress_bar_dialog();
            const std::string second = std::string("The name of the folder is: ") + name;
            error_msgbox("ENTRY_PAGE::check_write_permissions - could not copy folder!", second.c_str());
            return false;
        }
    }
    close_progress_bar_dialog();
    return true;
}

// Both data paths of paths.cfg name the user's folder; the start-up reads
// them before the built-in places.
bool point_data_paths_at(const FOLDER& target)
{
    FOLDER preferences;
    if (!preferences.set_to_macro("$MYPREFDATA", false, nullptr, true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not write paths.cfg");
        return false;
    }
    const KELM_STRING path(target.path);
    CONFIG_FILE paths(&preferences, "paths.cfg", false);
    if (!paths.set_string("path_user_data", &path) || !paths.set_string("path_cust_data", &path)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not write paths.cfg");
        return false;
    }
    return true;
}

}  // namespace

bool ENTRY_PAGE::check_write_permissions()
{
    if (test_write() != WRITE_TEST::NOT_WRITABLE)
        return false;
    FOLDER source;
    if (!source.set_to_macro("$MYCUSTDATA", false, nullptr, true) || !user_agrees_to_copy(source))
        return false;
    FOLDER target;
    if (!target.set_to_macro("$MYUSERDATA", true, nullptr, true)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - could not create target folder");
        return false;
    }
    if (same_folder(source, target)) {
        error_msgbox("ENTRY_PAGE::check_write_permissions - target folder and source folder are identical");
        return false;
    }
    if (!copy_data_folders(source, target) || !point_data_paths_at(target))
        return false;
    msgbox("Success", "Please restart the game to load the data from the new folder.");
    return true;
}
