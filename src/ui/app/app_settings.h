#pragma once
// The application settings file app.cfg in $MYPREFDATA, and the start-up
// load of the user's skin.

#include <cstdint>

class FOLDER;

// The skin start-up loads when app.cfg names none.
constexpr const char* DEFAULT_SKIN_NAME = "duva default";

// False when the file cannot be opened or the key is missing (the buffer
// holds CONFIG_VALUE_SIZE bytes).
bool get_app_setting(const char* key, char* value);
bool get_app_setting_int(const char* key, int32_t* value);
// False when the setting did not reach the file.
bool set_app_setting_int(const char* key, int32_t value);
bool set_app_setting(const char* key, const char* value);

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
