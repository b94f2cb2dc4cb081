#pragma once
// The game's installable data travel as tar archives: the customizable data
// a first run installs, and patches of the program's data (app_data.tar)
// and of the customizable data (cust_data.tar) in default_data/patches of
// the installation, each installed once per version of the archive.

#include <cstdint>

class FOLDER;
class KELM_STRING;

// Every archive that failed this run adds a line "\nPatch installation
// failed: " + the reason; the start screen shows it.
extern KELM_STRING patch_failure_text;
// The installation's folder values have been written to registry.cfg this
// run (only the first install of a run writes them).
extern bool game_files_registry_written;

// The installation's "default_data" folder: in $MYAPP, else (a program run
// from its build folder) beside it. False when neither exists.
bool open_default_data_folder(FOLDER* folder);

// The title an archive is installed under: "Updating customizable game data
// files" for cust_data.tar, "Updating game data files" for app_data.tar,
// else the name without ".tar", blanks for "_" and its first letter upper
// case ("my_new_pack.tar" -> "My new pack").
void game_files_title(const char* file_name, KELM_STRING* title);

// Unpacks the named archive of the source folder, or with a null name every
// file of it whose name ends in ".tar" (in name order), into the target
// folder, each through the checked unpack: nothing is written outside the
// target, and each entry refused is logged. With show progress each archive
// has the progress dialog open. Failures are logged and added to
// patch_failure_text; false when any archive failed. No archive found is
// no failure.
bool install_game_files(const FOLDER* source, const FOLDER* target, bool show_progress, const char* archive_name);

// Installs the patch of the kind ("app_data" or "cust_data") when the
// installation's patches folder holds its archive and app.cfg does not name
// that archive's time stamp as installed; stores the stamp afterwards, also
// when unpacking failed. True when an archive was installed in this call.
bool install_data_patch(const char* kind);
