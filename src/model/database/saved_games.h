#pragma once
// The index of the leagues the user has saved: one SAVED_GAME_FILE per
// league folder ("<game>.lg" below $SAVEDGAMES, holding world.dat) with what
// the load-game screen shows without opening the league. Kept in
// $SAVEDGAMES/saved_games.dat, rebuilt from the folders at start-up and
// brought up to date at every save.
//
// One list per process (saved_games_list), made and destroyed by the
// application; not re-entrant.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class PTRARRAY;

// The layout the writer produces.
constexpr int32_t SAVED_GAMES_FILE_VERSION = 5;

// The layout under which entries are read: the format version of the
// saved_games.dat header being read, set to the newest before a write.
extern int32_t saved_game_file_version;

class SAVED_GAME_FILE : public DATA_DEVICE_CLIENT {
public:
    SAVED_GAME_FILE() = default;
    ~SAVED_GAME_FILE() override = default;
    SAVED_GAME_FILE(const SAVED_GAME_FILE&) = delete;
    SAVED_GAME_FILE& operator=(const SAVED_GAME_FILE&) = delete;

    // One record under saved_game_file_version; the writer always writes
    // the newest layout. The first failing step gives false.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    KELM_STRING main_league_name;
    KELM_STRING main_league_logo_file;
    KELM_STRING league_logo_folder;  // full path
    KELM_STRING game_name;           // the league folder's name without ".lg"; the key
    KELM_STRING folder_name;         // with ".lg"
    KELM_STRING folder_path;         // full path, no trailing "/"
    KELM_STRING summary;             // main league name, ", ", game date
    CALENDAR_DATE game_date;
    uint8_t favourite = 0;
    uint8_t deleted = 0;      // the league folder is gone; dropped at the next load
    uint8_t last_loaded = 0;
    CALENDAR_DATE last_loaded_at;
    CALENDAR_DATE backup_game_date;
    CALENDAR_DATE backup_date;  // unset: no backup
    int32_t id = -1;            // display number; not stored
    uint8_t online_league = 0;
    int32_t online_league_id = 0;
};

// SAVED_GAME_FILE, owned; null before the application makes it.
extern PTRARRAY* saved_games_list;

// Replaces the list's entries with those of saved_games.dat in the folder;
// entries stored as deleted are dropped. False (and an empty list) when the
// file is missing, empty or its header does not match; false, with the
// entries before the damage, when a record does not read. A file that
// exists but did not read whole is first moved aside (as
// "saved_games.dat.damaged", or that name with the time when it is taken)
// and the user told, so no later save replaces the only copy of the other
// games' entries.
bool load_saved_games_list(const FOLDER* folder);
// Writes the list, deleted entries included, to saved_games.dat.
bool save_saved_games_list(PTRARRAY* list, const FOLDER* folder);
// Marks the entries whose league folder or world.dat has gone, adds the
// league folders not listed yet and saves the list when something changed
// or saved_games.dat is missing.
bool rebuild_saved_games_list(const FOLDER* folder);

// The entry of that game name (any case; deleted entries skipped), appended
// when missing; null only for a null name or without a list.
SAVED_GAME_FILE* find_saved_game_by_folder(const char* game_name);
// The first entry not deleted with that display number, or null; null for
// a negative id (entries not numbered yet carry -1).
SAVED_GAME_FILE* find_saved_game_by_id(int32_t id);
int32_t count_saved_games();
int32_t count_favourite_saved_games();

// Start-up: makes the empty list (when there is none), reads
// saved_games.dat of $SAVEDGAMES and reconciles it with the league folders,
// logging "saved games list updated" or "Error, could not update saved
// games list". False only when the list cannot be made.
bool start_saved_games_list();
// Shutdown: frees the list and its entries without saving them.
void end_saved_games_list();

// A league was loaded: its entry (made when missing) takes the world's
// online-league flag and online league id. Nothing without a list or world.
void take_online_league_of_world(const DATABASE* database);

// Deletes every record of the list and empties it.
void delete_all_and_clear(PTRARRAY* list);

// Brings the loaded game's entry up to date after a save, writes its
// saved-game file and saves the list.
bool save_saved_game_file(DATABASE* database);

// $SAVEDGAMES/<the current database's folder_name>, without creating
// anything.
bool set_to_league_folder(FOLDER* folder);
