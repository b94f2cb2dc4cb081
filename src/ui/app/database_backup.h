#pragma once
// Backing a league up into a backup set and copying a set back. The backup
// is incremental: a file is copied only when it is newer than the newest
// file of the previous backup, whose time the world keeps. The contents of
// the folders of the generated HTML pages and of the temporary folders are
// never backed up: the set holds those folders empty.
//
// Both walks look at every entry with lstat and never go through a symbolic
// link, in the source or in the target; hidden (dot) entries are skipped. A
// walk that fails removes the folders it made itself.

#include <cstdint>

class FOLDER;

// The paths.cfg key of the backup root; $MYUSERDATA/backups without it.
constexpr const char* BACKUP_PATH_KEY = "path_backups";

// The backup root: paths.cfg's path_backups when set and a folder (one that
// is not is reported in a box with the message given and the path), else
// $MYUSERDATA/backups, made when missing. False when neither can be had.
bool resolve_backup_folder(FOLDER* folder, const char* unopenable_message);

// Backs up the current league into the set named like its folder, showing
// the outcome in a box (an information box that closes itself after the
// seconds given, or the error box). False when there is no league folder,
// a backup folder cannot be opened or created, or the copy failed: every
// false has shown its box.
bool make_backup_of_database(bool full_backup, int32_t auto_close_seconds);

// The backup's copier: every file of the source tree newer than since
// (unsigned compare) is copied to the same place of the target tree; every
// file counts in total, the copied ones in copied, and newest rises to the
// newest file time seen. The progress text shows the folder's path less its
// first prefix_length characters. False when a file could not be copied.
bool copy_changed_files(const FOLDER* source, const FOLDER* target, int32_t* total, int32_t* copied, uint32_t since,
                        uint32_t* newest, int32_t prefix_length);

// Copies the backup set back into the league folder and shows the outcome.
// The league loaded from that folder is closed first, without saving, and
// loaded again afterwards, so its next save cannot overwrite the restored
// files. False when a file could not be copied (the error box told so, and
// the sub folders the copy made are gone again).
bool restore_database_backup(const FOLDER* backup_set, const FOLDER* league_folder, const char* set_name,
                             const char* target_name);

// The restore's copier: every file, no folder skipped; both counts grow for
// every file.
bool copy_all_files(const FOLDER* source, const FOLDER* target, int32_t* total, int32_t* copied,
                    int32_t prefix_length);
