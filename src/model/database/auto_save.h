#pragma once
// The league's .dat files are written as one transaction. Before anything is
// written the current files are put into the league's "auto-save" folder and
// the flag file "db_save_flag.txt" marks the save as running; a failed write
// copies the files back; a save that never finished leaves the flag behind,
// and the next load offers to restore the last good save after copying the
// possibly damaged files into an "incident_" folder.
//
// The auto-save folder only ever changes while the league folder still holds
// a whole game and no flag file exists, and the flag file exists on disk
// before the first league file goes: whenever the flag is found, the
// auto-save folder holds the last good save in full. The flag goes only once
// the league folder holds a whole game again; a save that finds it restores
// the league folder from "auto-save" before it writes.

#include <cstdint>

#include "platform/kelm_string.h"

class DATABASE;

// The program-wide save mode: in place, or through the transaction.
constexpr int32_t ODFM_IN_PLACE = 1;
constexpr int32_t ODFM_AUTO_SAVE = 2;
extern int32_t gs_dat_file_mode;
// The mode an app.cfg value gives: 1 and 2 are taken, anything else is 2.
int32_t dat_file_mode_from_setting(int32_t value);

// Writes every .dat file of the league (players to storylines) as one
// transaction; true when every file was written. Games in progress are
// written afterwards by the save itself.
bool save_critical_database_files(DATABASE* database);

// world.dat: the WORLD record behind the common .dat header.
bool save_world(DATABASE* database);

// Copies every .dat file of "auto-save" into the league folder; true when
// every copy succeeded.
bool restore_from_auto_save_folder(DATABASE* database);

// "incident_YYYY-MM-DD HH_MM_SS" for the local time now.
KELM_STRING make_incident_folder_name();
// Copies the league folder's .dat files into <incident>/dat and those of
// "auto-save" into <incident>/auto-save; true when every copy succeeded.
bool save_db_incident_files(DATABASE* database);

// The recovery a load runs before it reads anything when the flag file is
// there (and the mode is the transaction): confirm, incident copy, restore.
// 0 when loading goes on (the flag file is then gone), else the load result
// that ends the load (declined, copy failed, restore failed).
int32_t recover_unfinished_save(DATABASE* database);
// The recovery a load runs when the league files could not be read. 0 when
// the files were restored and the load should run once more, else the load
// result that ends the load.
int32_t recover_unreadable_league(DATABASE* database);

// For tests: asked before each file operation of the transaction, the roll
// back and the restore (the step kind and the file name); false makes that
// operation fail. The hook may damage the file first, as a half-done write
// would, or end the process there.
enum SAVE_FAULT_STEP : int32_t {
    SAVE_FAULT_STAGE = 0,    // putting a league file into "auto-save"
    SAVE_FAULT_FLAG = 1,     // creating the flag file
    SAVE_FAULT_MOVE = 2,     // taking a league file away before its writer runs
    SAVE_FAULT_WRITE = 3,    // a writer
    SAVE_FAULT_SYNC = 4,     // putting the written files on disk
    SAVE_FAULT_RESTORE = 5,  // putting a file of "auto-save" back (roll back, restore)
    SAVE_FAULT_LINK = 6,     // sharing a file by a hard link; false: the file system cannot link
};
using SAVE_FAULT_HOOK = bool (*)(int32_t step, const char* file_name);
void set_save_fault_hook(SAVE_FAULT_HOOK hook);
