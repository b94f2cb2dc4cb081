#pragma once
// The application settings file app.cfg in $MYPREFDATA, and the start-up
// load of the user's skin.

#include <cstdint>
#include <string>

class FOLDER;

#include "platform/kelm_string.h"
#include "ui/framework/display_settings.h"

// The settings of app.cfg the application framework's setters write
// (app_framework.h); the window settings are in app_startup.h, the units of
// the person texts in platform/utility_functions.h.
//
// FONT_SIZE_MODIFIER (gs_font_size_modifier) is the framework's
// (ui/framework/display_settings.h).
// csv_delimiter of the CSV exports as stored (",", ";"); the exports read
// its one character from the start-up settings record.
extern KELM_STRING gs_csv_delimiter;
// handle_team_files_after_import: 0 keep, 1 delete, 2 rename the team files.
extern int32_t& gs_handle_team_files_after_import;
// facegen_angle: 0 random, 1 from the right, 2 from the left, 3 straight.
extern int32_t& gs_facegen_angle;
// facegen_zoom and facegen_pp_zoom (profile pictures): 0 in, 1 normal, 2 out,
// 3 random.
extern int32_t& gs_facegen_zoom;
extern int32_t& gs_facegen_pp_zoom;
// picture_search_mode: 0 photo first, 1 face file first.
extern int32_t& gs_picture_search_mode;

// The skin start-up loads when app.cfg names none.
constexpr const char* DEFAULT_SKIN_NAME = "duva default";

// False when the file cannot be opened or the key is missing (the buffer
// holds CONFIG_VALUE_SIZE bytes).
bool get_app_setting(const char* key, char* value);
// The setting's text; "" when it is missing.
std::string app_setting_text(const char* key);
bool get_app_setting_int(const char* key, int32_t* value);
// False when the setting did not reach the file.
bool set_app_setting_int(const char* key, int32_t value);
bool set_app_setting(const char* key, const char* value);
// The folder app.cfg lies in; false when the user folders are not set up.
bool app_settings_folder(FOLDER* folder);

// A first run whose $MYCUSTDATA has no folder <name> gets a copy of the
// installed one ($MYAPPDATA/<name>), whole: the skins' cache files are then
// written into the user's folder, and the game's sounds are read from there.
// A copy that fails leaves no folder <name> behind, so the installed one
// still serves. False when nothing was copied.
bool copy_installed_folder(const char* name);
bool copy_installed_skins();
// Loads the skin app.cfg names ("CURRENT_SKIN", else the default skin) with
// the stored font size modifier, copying the installed skins first when the
// user has none; a skin that fails falls back to the default skin.
bool load_current_skin();
// The installed data folder <name>: $MYAPPDATA/<name>, else (a program run
// from its build folder) the first data/<name> above the program.
bool find_installed_folder(const char* name, FOLDER* found);
// A skin built from its text files is recorded in app.cfg.
void register_skin_built_hook();
