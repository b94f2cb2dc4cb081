#pragma once
// Small services many subsystems share: opening a data file another part of
// the program may still hold, whether any saved league exists, and text
// helpers (sizes, time stamps, accent-blind search, extensions, moods,
// random keys, SHA-1 digests, Latin-1 upper case, server paths, whole text
// files).

#include <cstdint>

#include "platform/kelm_string.h"

class CALENDAR_DATE;
class DATA_FILE;
class FOLDER;
class PTRARRAY;

// Opens a data file in the raw form (no byte-order byte) with mode 0 read,
// 1 write or 2 update. A missing file in read mode gives null at once and
// reports nothing; otherwise a failed open is tried five more times 400 ms
// apart, keeping the window alive, before the error is logged (silent) or
// also shown, and null returned.
DATA_FILE* open_data_file_savely(int32_t mode, const FOLDER* folder, const char* name, bool silent);

// True when the saved-games folder holds a visible sub-folder whose name ends
// with ".lg" (in any case) and that contains world.dat.
bool saved_games_exist();
bool saved_games_exist(const FOLDER* saved_games_folder);

// "0 byte", "N bytes", or whole kilobytes as "%.2f KB", "MB" or "GB". Sets
// and returns the out text.
const char* get_file_size_text(int64_t size, KELM_STRING* out);

// "YYYYMMDD_hhmmss".
KELM_STRING get_date_time_stamp(const CALENDAR_DATE& date);

// The position of the pattern in the text with accents and case ignored
// (each character compared by the first letter of its plain form, upper
// case); -1 when absent or either is null. Both are cut at 511 characters.
int16_t find_text_ignoring_accents(const char* text, const char* pattern);

// The part after the last "." (with the dot when asked); empty for a null
// name or a name without ".".
void get_file_extension(KELM_STRING* out, const char* name, bool with_dot);

// "Great", "Very Good", "Good", "Normal", "Unhappy", "Very Unhappy" or
// "Angry"; valid for the next two calls.
const char* get_mood_text(int32_t mood);

// Puts the source's item i at the target's position i for every i the target
// already has; nothing changes owner. True.
bool copy_pointer_list_items(const PTRARRAY* source, PTRARRAY* target);

// The text read_text_file_into_buffer fills.
extern KELM_STRING file_text_buffer;
// file_text_buffer becomes the file's lines, each followed by "\n"; false
// (with the buffer empty) for a null name or a file that cannot be opened.
bool read_text_file_into_buffer(const char* name, const FOLDER* folder);
// Creates the text file and writes the text; false for a null name or text,
// or when the file cannot be written.
bool write_text_file(const char* name, const char* text, const FOLDER* folder);

// length characters drawn from digits and letters with the game's generator.
void random_alphanumeric_text(int32_t length, KELM_STRING* out);

// A private key for a new world or human manager: 21 to 30 characters "B"
// (66) to "x" (120), drawn from the operating system's random source, never
// from the game's generator, whose values tests and replays foresee. Empty
// when the system cannot give random bytes.
KELM_STRING rand_code_text();

// The SHA-1 digest of the text's bytes (null: the empty text) as lower-case
// hexadecimal text.
void sha1_hex_digest(const char* text, KELM_STRING* out);

// Below 224 the C library's upper case; from 224 on the code minus 32.
uint8_t to_upper_latin1(uint8_t c);

// Joins a server path and a name with single "/" (backslashes become "/"),
// with a trailing "/" when asked. A null name leaves the path unchanged.
void append_path_component(KELM_STRING* path, const char* name, bool trailing_slash);
