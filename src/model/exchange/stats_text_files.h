#pragma once
// The career statistics of the players as three comma-separated text files
// of the league's import_export folder (player_batting_stats.txt,
// player_pitching_stats.txt, player_fielding_stats.txt), written for a
// spreadsheet and read back; the minor_*.csv files of the same layout
// replace only the minor-league lines. Each operation answers with the text
// the caller shows; callers look for "COMPLETE" in it.

#include <cstdint>

class DATABASE;
class FOLDER;
class KELM_STRING;
class PTRARRAY;

enum : int32_t {
    STATS_FILES_BY_IDS = 0,             // export: player and team ids
    STATS_FILES_BY_HISTORICAL_IDS = 1,  // export: historical ids, level-1 lines
    STATS_FILES_TEXT = 0,               // import: the .txt files
    STATS_FILES_MINOR_CSV = 1,          // import: minor_*.csv, lines above level 1
};

// The league folder's import_export folder, made when missing (or the
// database's own import_export folder when it has no league folder).
bool enter_import_export_folder(const DATABASE* database, FOLDER* folder);

// Writes the three files for the players of the list (PLAYER; null: every
// player not deleted and, by historical ids, not retired), sorted by name.
const char* export_stats_text_files(DATABASE* database, KELM_STRING* result, int32_t variant,
                                    const PTRARRAY* players);
// Reads the files in the order batting, pitching, fielding. A file whose
// rows cannot all be read is refused whole: the kinds before it stay
// imported, it and the later ones are not read.
const char* import_stats_text_files(DATABASE* database, KELM_STRING* result, int32_t variant);
// Reads and checks the three files as the import would, changing nothing:
// an empty text when all three can be imported, else the import's refusal.
// An import that reads other files first asks this before it applies any.
KELM_STRING check_stats_text_files(const DATABASE* database, int32_t variant);
