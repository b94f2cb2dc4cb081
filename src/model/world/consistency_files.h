#pragma once
// Keeping the league's text files in step with the saved game. The day loop
// appends news, transaction and injury lines to text files as it goes, but the
// game's records reach the disk only when the game is saved. After every day
// the world's date goes into last_date_simulated.dat; when a loaded game is
// older than that date, the lines dated after the game date are cut from the
// text files.
//
// The league folder's layout (its "settings" and "news/txt/..." sub-folders)
// is not held by the database yet, so callers pass the folders in.

#include <cstdint>

#include "platform/calendar_date.h"

class FOLDER;
class WORLD;

constexpr const char* LAST_DATE_SIMULATED_FILE = "last_date_simulated.dat";

// The folders of the league folder the clean-up works in; a null folder skips
// its family of files.
struct CONSISTENCY_FOLDERS {
    const FOLDER* settings = nullptr;      // "settings"
    const FOLDER* league_texts = nullptr;  // "news/txt/leagues"
    const FOLDER* team_texts = nullptr;    // "news/txt/teams"
    const FOLDER* player_texts = nullptr;  // "news/txt/players"
};

// Writes the world's current date as the 7-byte date record (no file header)
// into the settings folder. The file is replaced as a whole (temporary file,
// sync, rename), so a crash leaves the old date or the new one, never a cut
// record. Nothing happens without a world or a folder.
void write_last_date_simulated(const WORLD* world, const FOLDER* settings_folder);

// Reads the date file. False (with a log line for a damaged file) when it is
// missing, cannot be opened, or is not exactly one 7-byte record.
bool read_last_date_simulated(const FOLDER* settings_folder, CALENDAR_DATE* date);

// Called while a game is loaded: when the date file holds a date later than
// the game date and the user agrees, cuts the newer lines from the text files
// of every league that is not deleted, every team of the database and every
// player id given, then rewrites the date file with the world's date.
void check_date_simulated(WORLD* world, const CALENDAR_DATE& game_date, const CONSISTENCY_FOLDERS& folders,
                          const int32_t* player_ids, int32_t player_count);

// A dated line starts with 8 digits (year, month, day) and a tab at the
// ninth position, and names a real date. Returns the date, unset otherwise.
CALENDAR_DATE get_text_line_date(const char* line);

// Cuts the file from its first line dated later than the game date to its
// end, undated lines included. The file is rewritten through a temporary
// file that is synced and renamed over it. Returns the number of lines cut:
// 0 when the file is missing or holds no newer line, -1 when it could not be
// rewritten (the file is then as it was).
int32_t delete_inconsistent_data(const CALENDAR_DATE& game_date, const FOLDER* folder, const char* name);
