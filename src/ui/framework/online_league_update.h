#pragma once
// Replacing the saved game's league files with an online league's published
// ones, from the top bar's GAME menu: a confirmation, the download or the
// service's files under the progress dialog, then a box with the outcome.
//
// The saved game is never put at risk: the game is saved first, the league
// folder's files are copied aside, the archive is unpacked (checked: no
// absolute names, no "..", no links) into a folder of its own and only a
// whole unpack replaces the league files. Any failure after that, a failed
// load included, puts the copied files back byte for byte and loads the game
// again.

#include <cstdint>

#include "online/online_league_files.h"
#include "platform/kelm_string.h"

class DATABASE;
class UPPER_AREA_PAGE;

// The top bar's codes this serves: 50 asks, 51 runs the update and shows
// the outcome, 154 opens the manager home page. The top bar's handle
// returns the result (10 after 154, else 0).
enum : int32_t {
    ONLINE_UPDATE_CODE_ASK = 50,
    ONLINE_UPDATE_CODE_RUN = 51,
    ONLINE_UPDATE_CODE_CANCEL = 52,
    ONLINE_UPDATE_CODE_DONE = 154,
};
int32_t ask_online_league_update(UPPER_AREA_PAGE* bar);
int32_t run_online_league_update(UPPER_AREA_PAGE* bar);
int32_t finish_online_league_update(UPPER_AREA_PAGE* bar);

// Fetches and applies the league files; the text for the user (empty when
// there is nothing to report). May set the bar's select-manager request.
KELM_STRING load_online_league_files(UPPER_AREA_PAGE* bar);

// The stored (hashed) password of the manager last chosen as the active
// one, kept by the manager selection: never the text typed. After an
// update a manager whose stored password is no longer that one must be
// chosen again; null forgets it.
void remember_selected_manager(const class HUMAN_MANAGER* manager);

// The steps that reach outside: the defaults download through the online
// league file engine, save the game (DATABASE::save_database), and close
// and load it again. Tests replace them.
class FOLDER;
class WORLD;
struct ONLINE_UPDATE_SERVICES {
    bool (*download_league_file)(WORLD* world, const FOLDER* download_folder, KELM_STRING* archive_name,
                                 KELM_STRING* error_text, KELM_STRING* time_text) = nullptr;
    bool (*save_game)(DATABASE* database) = nullptr;
    bool (*reload_game)(DATABASE* database) = nullptr;
};
void set_online_update_services(const ONLINE_UPDATE_SERVICES& services);

// The league folder's sub folders the update uses.
constexpr const char* ONLINE_UPDATE_IMPORT_FOLDER = "import_export";
constexpr const char* ONLINE_UPDATE_STAGING_FOLDER = "online_update_staging";
constexpr const char* ONLINE_UPDATE_BACKUP_FOLDER = "online_update_backup";
constexpr const char* ONLINE_LEAGUE_FILE_TIME = ONLINE_LEAGUE_FILE_TIME_NAME;
