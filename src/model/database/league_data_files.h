#pragma once
// The files a league folder holds, in order: whether each belongs to the
// online league's file versions (copied into each version folder, with its
// checksum and delta file) and whether a version folder is complete only
// with it. The start-up makes the list once; the league file versions read
// it and keep each file's checksum in it.

#include <cstdint>

#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;
class PTRARRAY;

struct LEAGUE_DATA_FILE {
    KELM_STRING name;
    // Set for the league's first files, the ones every league folder holds
    // (all but faces.dat, storylines.dat and games_in_progress.dat).
    uint8_t first = 0;
    uint8_t versioned = 0;
    uint8_t required = 0;
    // The file's CRC-32 of the last checksum pass; 0 after start-up.
    uint32_t crc32 = 0;
};

constexpr int32_t LEAGUE_DATA_FILE_COUNT = 16;

// The list of owned LEAGUE_DATA_FILE records in the table's order; null
// until the start-up makes it and after shutdown.
extern PTRARRAY* league_data_file_list;

// Makes the list anew from the table (any earlier one is freed); false, and
// no list, when memory ran out.
bool build_league_data_file_list();
// Frees the list and its records.
void delete_league_data_file_list();

// The entry at that place of the list, or null.
LEAGUE_DATA_FILE* league_data_file_at(int32_t index);
// The entry of that file name, or null (also without a list).
LEAGUE_DATA_FILE* find_league_data_file(const char* name);
// A version folder is complete when every required file of the list lies in
// it; false without a list or a folder.
bool league_data_files_complete(const FOLDER* folder);

// The base name of the league's files and archives: the world's league
// file name (the online league's setting, the game's name unless changed),
// or the database's name when that is empty, as a plain file name (every
// character but a letter, a digit, a blank, "-", "_" and "." becomes "_").
// False, with the text emptied, without a world or when the result is
// empty, "." or ".." or starts with ".": it would name no file of its own.
bool get_league_file_base_name(const DATABASE* database, KELM_STRING* base_name);
// The base name, ".", the number and ".tar.gz"; false when there is no
// base name.
bool get_league_archive_name(const DATABASE* database, KELM_STRING* archive_name, int32_t number);
