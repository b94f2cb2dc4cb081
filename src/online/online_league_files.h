#pragma once
// The two ways an online league's files reach a participant: the league's
// own download (an FTP online league) and the online-league service.

// Least version: neither is built yet. The file engine reports that it is
// not loaded and fetches nothing; there is no service interface, so its
// pointer stays null. Neither ever writes into a saved game. The real
// engine and interface replace these.

#include <cstdint>

#include "platform/kelm_string.h"

class FOLDER;
class WORLD;

class ONLINE_LEAGUE_FILE_ENGINE {
public:
    // Downloads the league's archive into the folder: true and the archive's
    // file name and its time text, or false and an error text.
    static bool download_league_file(WORLD* world, const FOLDER* download_folder, KELM_STRING* archive_name,
                                     KELM_STRING* error_text, KELM_STRING* time_text);
};

class ONLINE_LEAGUE_INTERFACE {
public:
    virtual ~ONLINE_LEAGUE_INTERFACE() = default;
    // Logged in: a user id of 1 or more, a login key and counters that add up.
    virtual bool is_logged_in() = 0;
    // The record of the world with that online id; false when there is none.
    virtual bool find_world(int32_t online_world_id) = 0;
    // Writes the league files' version of the found record into the folder;
    // false and an error text when it could not.
    virtual bool create_league_files_version_folder(const FOLDER* game_folder, KELM_STRING* error_text) = 0;
};

// The loaded interface; null while none is loaded.
extern ONLINE_LEAGUE_INTERFACE* online_league_interface;
