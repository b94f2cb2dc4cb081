#pragma once
// Removing deleted teams, players and coaches for good. Deleting one during
// play only marks it; the purge gives every survivor a dense id, rewrites
// every reference (records, schedule, pictures, text files), writes a change
// log of the ids, drops the report pages that carry old ids and saves.

#include <cstdint>
#include <string>

class DATABASE;
class FOLDER;
class ID_CHANGE_MAP;

// What log_database_info found that a purge could remove.
struct PURGEABLE_DATA {
    bool teams = false;    // a deleted team without history
    bool players = false;  // a deleted player
    bool coaches = false;  // a deleted coach
};

// Writes the summary of the database (leagues, teams, players, coaches)
// under "deleted data" and tells what a purge would remove.
PURGEABLE_DATA log_database_info(const DATABASE* database);

// Purges current_database. The three counts are set to 0 first and receive
// the numbers removed. Every reference to a removed record becomes 0 (an
// open trade with a removed team is dropped). False when the change log
// cannot be created, in which case nothing has changed, and when the final
// save fails: an "Error" box then says so and names the last good save (the
// game in memory and the picture and text files carry the new ids, the
// league's .dat files the old ones). A failure to rewrite the text files or
// to clear the report folders ends the program (the league's .dat files
// still hold the old ids then); the untouched originals stay as ".txt.save"
// files and the message names their folder.
bool purge_deleted_persons_and_teams(int32_t* removed_teams, int32_t* removed_players,
                                     int32_t* removed_coaches);

// Rewrites the ids of every ".txt" file of the folder through the map: link
// marks and report paths in the lines, and with a prefix ("team_",
// "player_") the id in the file name. The label names the files in the
// progress text. False when any file could not be processed; the originals
// then stay beside the results as ".txt.save" files. A ".txt.save" file
// found before the step (left by an earlier purge that failed) is moved
// aside as ".txt.save.stale" and logged, never written over a current file.
bool update_ids_in_text_files(const FOLDER* folder, const ID_CHANGE_MAP* map, const char* label,
                              const char* prefix);

// The line with its link marks (":player#12>") and report paths
// ("/players/player_12.") of players, then teams, then coaches moved to
// their new ids, those of removed records to 0; each occurrence is
// rewritten once.
std::string update_ids_in_text_line(const std::string& line, const ID_CHANGE_MAP* map);
