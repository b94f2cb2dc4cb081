#pragma once
// The archive of one league file version: a gzip-compressed tar named
// "<base>.<version>.tar.gz" in the version folder. It carries the version's
// data files (whole, or as deltas against the previous version), its status
// file and the league's report and text files, in a fixed order: the data,
// the status file, per league its texts, its teams' texts and its players'
// histories, then per played game its box score, log and replay, the
// messages, and the six image folders. Folder listings are walked sorted by
// name, so two packs of the same folder are the same bytes.
//
// A delta archive built after an earlier one (its time stamp known) takes
// only the texts and messages changed after that time and the images
// changed at it or after.

#include <cstdint>

#include "platform/kelm_string.h"

class FOLDER;
class LEAGUE_FILE_LIST;
class TAR_FILE;

// Modes of unpack_league_files.
constexpr const char* ARCHIVE_MODE_DATA = ".dat";
constexpr const char* ARCHIVE_MODE_DELTAS = ".dat.vcdiff";
constexpr const char* ARCHIVE_MODE_TEXTS = "";

bool build_online_league_archive(LEAGUE_FILE_LIST* list, const FOLDER* version_folder, const char* base_name,
                                 bool delta, uint32_t previous_archive_time, int32_t version,
                                 KELM_STRING* archive_name);
// Adds the folder's files ending with the ending (every file for null),
// sorted by name, under the archive path; incremental: only those changed
// at the time stamp or after (none for a time stamp of 0). Each file added
// counts; false at the first file that could not be added.
bool add_folder_files_to_archive(const FOLDER* folder, const char* ending, TAR_FILE* tar, const char* archive_path,
                                 bool incremental, uint32_t time_stamp, int32_t* count);
// True when the file exists and, incremental, changed after the time stamp
// (or its time cannot be read).
bool file_is_newer(bool incremental, uint32_t time_stamp, const char* file_name, const FOLDER* folder);
// Unpacks an opened archive into the target folder: the data files
// (".dat"), the deltas (".dat.vcdiff") or the report and text files ("").
bool unpack_league_files(LEAGUE_FILE_LIST* list, TAR_FILE* tar, const FOLDER* target, const char* mode);
