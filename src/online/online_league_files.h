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

// One league of the logged-in user's list, as the service reports it.
struct ONLINE_LEAGUE_ENTRY {
    KELM_STRING name;
    bool marked = false;
    // The user's teams there; the name, nickname and role are his one
    // team's when he runs exactly one.
    int32_t user_team_count = 0;
    KELM_STRING team_name;
    KELM_STRING team_nickname;
    KELM_STRING role;
    KELM_STRING folder_name;  // the saved game's folder, without ".lg"
    KELM_STRING website_url;
    KELM_STRING download_url;
    int32_t server_file_version = 0;
};

class ONLINE_LEAGUE_INTERFACE {
public:
    virtual ~ONLINE_LEAGUE_INTERFACE() = default;
    // Logged in: a user id of 1 or more, a login key and counters that add up.
    virtual bool is_logged_in() = 0;
    virtual const char* user_name() = 0;
    // The stored login asks to log in by itself at the start.
    virtual bool auto_login() = 0;
    // The user's league list, as last requested.
    virtual int32_t league_count() = 0;
    // Null when the index is out of range.
    virtual const ONLINE_LEAGUE_ENTRY* get_league_entry(int32_t index) = 0;
    // The record of the world with that online id; false when there is none.
    virtual bool find_world(int32_t online_world_id) = 0;
    // Writes the league files' version of the found record into the folder;
    // false and an error text when it could not.
    virtual bool create_league_files_version_folder(const FOLDER* game_folder, KELM_STRING* error_text) = 0;
};

// Least version: the newest complete local version of the league's files
// (the league's saved-game folder name, without ".lg"); 0, no version,
// until the file engine stores versions.
int32_t get_local_league_file_version(const char* league_folder_name);

// The loaded interface; null while none is loaded.
extern ONLINE_LEAGUE_INTERFACE* online_league_interface;
