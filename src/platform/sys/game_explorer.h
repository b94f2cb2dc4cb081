#pragma once
// The program's ties to the desktop shell: a rich saved-game file ("RGMH")
// for every saved league, the recent-documents list, the parental-control
// access check at start-up, the program's registry values, opening a folder
// in the file browser and running an external program to completion.
//
// Here the saved-game files go to "$SAVEDGAMES/shortcuts", the registry is
// the settings file "registry.cfg" of the user's preferences folder
// ("$MYPREFDATA"), the desktop keeps no recent-documents list and no access
// control, and programs are started with posix_spawnp and an argument list,
// never through a shell.

#include <cstdint>

class FOLDER;

// The rich saved-game header; four zero bytes and the thumbnail follow it.
constexpr int32_t RICH_GAME_MEDIA_HEADER_SIZE = 8232;
// UTF-16 units of each text field of the header.
constexpr int32_t RICH_GAME_MEDIA_TEXT_UNITS = 1024;

// The program's Game Explorer instance id, in the layout of a Windows GUID.
struct GAME_EXPLORER_GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};
};

// Sets the folder to "$SAVEDGAMES"; false when that folder cannot be had.
bool goto_saved_games_folder(FOLDER* folder);
// Sets the folder to where the saved-game files go, creating "shortcuts"
// below "$SAVEDGAMES" when it is missing.
bool get_game_explorer_saved_games_folder(FOLDER* folder);

// Writes name + ".duva14lg" into the saved-game files' folder: the header
// with the program's id, product name, save name and comments, four zero
// bytes and the thumbnail file's bytes unchanged. A thumbnail that cannot be
// read leaves the file without one. False for a missing or unusable name, or
// a file that cannot be written.
bool write_game_explorer_saved_game_file(const char* saved_game_name, const char* thumbnail_path,
                                         const char* save_name, const char* comments);

// The desktop keeps no recent-documents list: true for any name, false for a
// null one.
bool add_to_windows_recent_files_list(const char* saved_game_name);

// Nothing restricts who may run the program here: always true, and the
// denied flag keeps the caller's value.
bool verify_access(const char* program_path, bool* denied);

// Stores the text under the name in registry.cfg. False for a null name or
// text, a text too long for a settings value (it is not cut), or a file
// that cannot be written.
bool write_registry_value(const char* name, const char* text);

// A UTF-16 text as a newly allocated text in the file system's encoding
// (UTF-8); free it with delete[]. Null for a null text or an unpaired
// surrogate; an empty text for an empty one.
char* wide_to_ansi(const char16_t* text);

// Reads a GUID text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". When the text
// does not yield all 11 parts the GUID is all zero and the result false.
bool parse_game_explorer_guid(const char* text, GAME_EXPLORER_GUID* guid);
// The program's id from the installed setting "game_explorer_guid"
// (program_keys.cfg); all zero and false when it is missing or malformed.
bool get_game_explorer_guid(GAME_EXPLORER_GUID* guid);

// Opens the folder in the desktop's file browser; only while the main
// window exists.
void open_folder_in_explorer(const FOLDER* folder);

// Starts the program with the command line's words as its arguments (split
// at blanks; double quotes keep blanks inside a word) and waits until it
// ends. 1 for an empty program path, 2 when it could not be started, else 0.
int run_program_and_wait(const char* program, const char* command_line);
