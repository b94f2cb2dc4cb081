/*
 * Reads and writes app.cfg, finds installed data folders, copies them into the user's folder and
 * loads the current skin. Each settings access resolves $MYPREFDATA and opens a CONFIG_FILE of its
 * own, so nothing here holds settings between calls. load_current_skin ties the parts together: it
 * sets the hook, lets copy_installed_folder fetch the skins through find_installed_folder and
 * copy_tree, then reads the skin name and font modifier and loads. The hook writes the name of a
 * built skin back to app.cfg.
 */
#include "ui/app/app_settings.h"

#include <cstdio>
#include <cstring>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/log_file.h"
#include "platform/startup_settings.h"
#include "ui/wm/skin.h"

KELM_STRING gs_csv_delimiter(",");
// The values themselves live in the start-up settings record the deferred
// start-up fills; the setters write through these names.
int32_t& gs_handle_team_files_after_import = gs_startup_settings.handle_team_files_after_import;
int32_t& gs_facegen_angle = gs_startup_settings.facegen_angle;
int32_t& gs_facegen_zoom = gs_startup_settings.facegen_zoom;
int32_t& gs_facegen_pp_zoom = gs_startup_settings.facegen_pp_zoom;
int32_t& gs_picture_search_mode = gs_startup_settings.picture_search_mode;

namespace {

bool preferences_folder(FOLDER* folder)
{
    return path_macro_exists("$MYPREFDATA") && folder->set_to_macro("$MYPREFDATA", false, nullptr, true);
}

bool record_built_skin(const char* skin_name)
{
    // The skin's name is itself the key: a skin called "night" is stored under night with the
    // value 1.
    return set_app_setting_int(skin_name, 1);
}

// Copies every file and folder of the source into the target (which
// exists); links are not followed.
bool copy_tree(const FOLDER& source, const FOLDER& target, int depth)
{
    // The first call passes depth 0, so levels 0 to 32 are copied; a deeper tree fails the whole
    // copy instead of being cut short.
    if (depth > 32)
        return false;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&source, nullptr, true);
    if (search == nullptr)
        return false;
    // A failure ends the loop through this flag rather than by a return, so the search still
    // reaches FOLDER_SEARCH::end.
    bool ok = true;
    FOLDER_SEARCH_ENTRY entry;
    while (ok && search->get_next(&entry)) {
        if (entry.is_link)
            continue;
        if (entry.is_directory) {
            // Copies are moved into the sub folder, leaving source and target in place for the
            // remaining entries of this level.
            FOLDER from(source), to(target);
            ok = from.enter_sub_folder(entry.name, false) && to.enter_sub_folder(entry.name, true) &&
                 copy_tree(from, to, depth + 1);
        } else {
            ok = source.copy_file(entry.name, &target, entry.name);
        }
    }
    FOLDER_SEARCH::end(search);
    return ok;
}

}  // namespace

// An installed data folder (skins, sounds): $MYAPPDATA/<name>, else (a
// program run from its build folder, whose data folder is the sources') the
// first data/<name> from the program's folder upwards, where the build makes
// it.
bool find_installed_folder(const char* name, FOLDER* found)
{
    if (path_macro_exists("$MYAPPDATA") && found->set_to_macro("$MYAPPDATA", false, nullptr, true) &&
        found->enter_sub_folder(name, false))
        return true;
    FOLDER level;
    if (!path_macro_exists("$APP") || !level.set_to_macro("$APP", false, nullptr, true))
        return false;
    // The program's own folder is tried before its parents. For a program in /x/build/bin and the
    // name skins the order is /x/build/bin/data/skins, /x/build/data/skins, /x/data/skins.
    do {
        // A fresh copy for each level: entering data must not move level, from which go_up
        // continues.
        FOLDER attempt(level);
        if (attempt.enter_sub_folder("data", false) && attempt.enter_sub_folder(name, false)) {
            *found = attempt;
            return true;
        }
    } while (level.go_up());
    return false;
}

void register_skin_built_hook() { wm_skin_built_hook = record_built_skin; }

bool get_app_setting(const char* key, char* value)
{
    FOLDER folder;
    if (!preferences_folder(&folder) || !folder.file_exists("app.cfg"))
        return false;
    CONFIG_FILE settings(&folder, "app.cfg", false);
    return settings.get_value(key, value);
}

std::string app_setting_text(const char* key)
{
    // Zeroed at the start and ended by hand after the read, so the text built from it stops inside
    // the buffer.
    char value[CONFIG_VALUE_SIZE] = {};
    if (!get_app_setting(key, value))
        return std::string();
    value[CONFIG_VALUE_SIZE - 1] = '\0';
    return value;
}

bool get_app_setting_int(const char* key, int32_t* value)
{
    // Without the folder or the file the value is left untouched, so callers preset the default
    // they want, as load_current_skin does with 0.
    FOLDER folder;
    if (!preferences_folder(&folder) || !folder.file_exists("app.cfg"))
        return false;
    CONFIG_FILE settings(&folder, "app.cfg", false);
    return settings.get_int(key, value);
}

bool set_app_setting_int(const char* key, int32_t value)
{
    FOLDER folder;
    if (!preferences_folder(&folder))
        return false;
    CONFIG_FILE settings(&folder, "app.cfg", false);
    return settings.set_int(key, value);
}

bool app_settings_folder(FOLDER* folder)
{
    return preferences_folder(folder);
}

bool set_app_setting(const char* key, const char* value)
{
    FOLDER folder;
    if (!preferences_folder(&folder))
        return false;
    CONFIG_FILE settings(&folder, "app.cfg", false);
    return settings.set_value(key, value);
}

bool copy_installed_folder(const char* name)
{
    FOLDER user, installed;
    if (!path_macro_exists("$MYCUSTDATA") || !user.set_to_macro("$MYCUSTDATA", false, nullptr, true))
        return false;
    FOLDER probe(user);
    // A folder the user already has is never overwritten or completed. This false is the normal
    // result after the first run and writes no log line.
    if (probe.enter_sub_folder(name, false) || !find_installed_folder(name, &installed) || probe.is_same(&installed))
        return false;
    // Copied under another name and renamed when whole: a half copy under the
    // real name would hide the installed folder.
    char partial[FOLDER_PATH_SIZE];
    std::snprintf(partial, sizeof partial, "%s.partial", name);
    // Clears what an interrupted earlier copy may have left, so old files do not mix with the new
    // ones.
    user.delete_sub_folder(partial, true);
    FOLDER target(user);
    bool ok = target.enter_sub_folder(partial, true) && copy_tree(installed, target, 0);
    if (ok) {
        char from[FOLDER_PATH_SIZE];
        // The first path is kept in its own buffer before get_file_path is called again for the
        // target name.
        std::snprintf(from, sizeof from, "%s", user.get_file_path(partial));
        ok = std::rename(from, user.get_file_path(name)) == 0;
    }
    if (!ok) {
        user.delete_sub_folder(partial, true);
        char message[FOLDER_PATH_SIZE + 64];
        std::snprintf(message, sizeof message, "Could not copy the installed %s into the user's folder.", name);
        add_to_log_file("copy_installed_folder", message);
        return false;
    }
    user.sync();
    return true;
}

bool copy_installed_skins() { return copy_installed_folder("skins"); }

bool load_current_skin()
{
    wm_skin_built_hook = record_built_skin;
    // The result is ignored: false also means that the user has the skins already, and loading
    // goes on either way.
    copy_installed_skins();
    char name[CONFIG_VALUE_SIZE];
    // The name is unset until get_app_setting succeeds, so the test of its first character must
    // come second.
    if (!get_app_setting("CURRENT_SKIN", name) || name[0] == '\0')
        std::snprintf(name, sizeof name, "%s", DEFAULT_SKIN_NAME);
    int32_t modifier = 0;
    get_app_setting_int("FONT_SIZE_MODIFIER", &modifier);
    if (modifier < 0 || modifier > 2)
        modifier = 0;
    if (load_skin(name, modifier, false, nullptr, 0))
        return true;
    char message[CONFIG_VALUE_SIZE + 64];
    std::snprintf(message, sizeof message, "Could not load the skin \"%s\".", name);
    add_to_log_file("load_current_skin", message);
    // The comparison keeps a failed default skin from being loaded a second time; in that case the
    // result is false at once.
    return std::strcmp(name, DEFAULT_SKIN_NAME) != 0 && load_skin(DEFAULT_SKIN_NAME, modifier, false, nullptr, 0);
}
