#pragma once
// Small operations on files and paths: file facts, splitting and shortening
// paths, valid file names, saved-game folders, picking a file from a folder,
// deleting or renaming sets of files, and opening an address in the browser.

#include <cstdint>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class FOLDER;

// The browser the user chose in app.cfg (the application fills these at
// start-up); empty means the desktop's default opener. The command text is
// split at blanks into separate arguments put before the address.
extern KELM_STRING my_browser_exe;
extern KELM_STRING my_browser_cmd;

// Moves the folder by the path's folder part (up to the last '/' or '\'; ".."
// goes up, missing folders stop the walk) and splits off the name and the
// extension (after the last '.', empty when none). True.
bool split_path(const char* path, FOLDER* folder, KELM_STRING* name, KELM_STRING* extension);

// Replaces each of  " ' / \ : * ? < > | & , CR LF TAB  by '_', and blanks too
// when asked. Returns the length.
int32_t make_valid_file_name(KELM_STRING* name, bool replace_blanks);

// A file name made from outside text (a name the user typed, a record
// read from a file), for the names of files written from it: letters A-Z
// and a-z, digits, blanks, '.', '_' and '-' are kept, control characters
// dropped and any other byte becomes '_'; a run of dots is one dot, and
// blanks and dots at either end go, so the name never leads out of its
// folder. "<kind>_<id>" when nothing is left. Passes is_plain_file_name.
KELM_STRING file_name_from_outside_text(const char* text, const char* kind, int32_t id);

// For showing a long path in a narrow place: inner folders give way to
// "..." from the left while the start and the file name stay.
KELM_STRING shorten_path(const char* path, int16_t maximum_length);

// The file's last write time in local calendar fields; cleared and false for
// an empty name or a missing file.
bool get_file_date(const char* name, CALENDAR_DATE* date, const FOLDER* folder);
// The low 32 bits of the file's size.
bool get_file_size(const char* name, const FOLDER* folder, uint32_t* size);
// The last write time in seconds since 1970-01-01 UTC.
bool get_file_time(const char* name, const FOLDER* folder, uint32_t* seconds);

// Whether the saved-games folder holds the game's folder; ".lg" is added to
// the name unless it holds it already (in any case).
bool saved_game_folder_exists(const char* saved_game_name);

// One file of a folder, never a path that leads out: not empty, no "..",
// no "/", "\\" or ":", no control characters.
bool is_plain_file_name(const char* name);

// A random ".png" file (any case) of the folder whose name starts with the
// prefix (any case); the empty name when there is none. True.
bool pick_random_png(const FOLDER* folder, const char* prefix, KELM_STRING* name);

// Of the folder's files that end with the extension filter and start with
// the prefix (both without regard to case; an empty prefix matches nothing),
// in byte order and in lower case: the one after the current name, coming
// round to the first; the first when the current name is empty or not among
// them; empty when there is none.
KELM_STRING next_matching_file_name(const FOLDER* folder, const char* prefix, const char* extension_filter,
                                    const char* current_name);

// The same search, but the result is the name as the folder holds it: the
// names are matched, ordered and compared with the current name in lower
// case only, so that a file whose name has capitals can still be opened.
KELM_STRING find_next_file_with_prefix(const FOLDER* folder, const char* prefix, const char* extension_filter,
                                       const char* current_name);

// Byte-wise order of two texts, a null text first: with ascending 1 when a
// is greater, -1 when smaller, else 0; the signs swap without it.
int compare_kelm_strings(const KELM_STRING* a, const KELM_STRING* b, bool ascending);
// The PTRARRAY sort form of it for arrays of KELM_STRING*: the user value
// points to the ascending flag (null: ascending).
int compare_kelm_strings_for_sort(const void* a, const void* b, void* ascending);
// -1 or 1 from the game's generator: sorting with it shuffles a list.
int random_order_compare(const void* a, const void* b, void* user);

// Deletes the folder's files (not sub folders, not hidden ones) that pass
// the filter; false when one could not be deleted. A missing folder has
// nothing to delete.
bool delete_matching_files(const FOLDER* folder, const char* filter, int filter_mode);

// Renames the files that pass the filter and end with the old extension
// (from the last '.', any case) to end with the new one. A taken new name is
// deleted with the overwrite flag, else that file is skipped. False at the
// first rename that fails.
bool rename_files_by_extension(const FOLDER* folder, const char* old_extension, const char* new_extension,
                               const char* filter, int filter_mode, bool overwrite);

// Opens the address (or a file path; '\' becomes '/') in my_browser_exe, or
// else with the desktop's opener while the main window exists. The address
// always reaches the program as one argument of its own, never through a
// shell; an address starting with '-' could pass for an option and is
// refused.
void open_url_in_browser(const char* address);

// Addresses that come from league files (a league's website, its league
// file or report pages) are refused unless they are web addresses (http or
// https) or files inside one of the given folders (the league's report
// folders); a file may be named by its path or as a "file://" address. A
// refusal is written to the platform channel.
bool is_allowed_league_address(const char* address, const FOLDER* const* report_folders, int32_t folder_count);
// open_url_in_browser for such an address; false when it was refused.
bool open_league_url_in_browser(const char* address, const FOLDER* const* report_folders, int32_t folder_count);
