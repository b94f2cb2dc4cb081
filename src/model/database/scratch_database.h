#pragma once
// A second game beside the loaded one, for the developers' tools that
// empty a world or play it on: a copy of the loaded game's records in a
// folder of its own below the user's data ("temp/scratch_XXXXXX"), current
// while it lives. Its text lines go to a queue of its own that is dropped,
// and its folder goes with it; the loaded game, its folder, its pending
// text lines, its pending notice and the user's current league and club
// are never touched. Mail, faces and storylines are not copied.

#include <cstdint>
#include <string>

#include "model/database/status_notice.h"
#include "platform/folder.h"

class DATABASE;
class TXT_FILE_CACHE;
class WORLD;

class SCRATCH_DATABASE {
public:
    // Writes the loaded game's record files into the new folder and reads
    // them back as the copy, which then is current_database. failure() says
    // why when there is no copy; the loaded game is current again then.
    explicit SCRATCH_DATABASE(DATABASE* loaded);
    // Frees the copy, removes its folder and makes the loaded game current
    // again with its own text queue.
    ~SCRATCH_DATABASE();
    SCRATCH_DATABASE(const SCRATCH_DATABASE&) = delete;
    SCRATCH_DATABASE& operator=(const SCRATCH_DATABASE&) = delete;

    // The copy; null when it could not be made.
    DATABASE* get() const { return copy; }
    const std::string& failure() const { return failure_text; }
    // The copy's folder (its league folder).
    const FOLDER& get_folder() const { return folder; }

private:
    bool make_folder();
    bool write_loaded_records();
    bool read_records();
    void restore();

    DATABASE* loaded = nullptr;
    DATABASE* copy = nullptr;
    FOLDER folder;
    std::string root;
    std::string failure_text;
    // What the copy replaces while it is current.
    DATABASE* previous_database = nullptr;
    WORLD* previous_world = nullptr;
    TXT_FILE_CACHE* previous_cache = nullptr;
    TXT_FILE_CACHE* own_cache = nullptr;
    int32_t previous_data_version = 0;
    STATUS_NOTICE previous_notice;
    // The user's league, club and scouting director, which the copy's
    // reading and its days choose for themselves.
    int32_t previous_league_id = 0;
    int32_t previous_team_id = 0;
    int32_t previous_scouting_director_id = 0;
};
