#pragma once
// The fixed 172-byte header at the start of every list file of a saved
// league and of saved_games.dat: who wrote the file and when, the file's own
// name, its format version and the number of records that follow.
//
//   0  "DUVA"                      110  format version (int32)
//   4  14, 7, 42, 58, 1 (int32)    114  record count (int32)
//  24  file name, 50 bytes         118  byte-order marker 1
//  74  game day, month, year       119  reserved length 48
//  86  save d, m, y, h, m, s       120  48 zero bytes
//                                  168  end marker 1234 (int32)
//
// Integers go through the device's primitives, so they follow its swap flag.

#include <cstdint>

class CALENDAR_DATE;
class DATA_DEVICE;
class FOLDER;

constexpr int32_t DAT_FILE_HEADER_SIZE = 172;
constexpr int32_t DAT_FILE_NAME_SIZE = 50;
constexpr int32_t DAT_FILE_END_MARKER = 1234;

// Writes the header at the device's position. The game date counts only when
// its day, month and year are all set; else 0, 0, 0 is written. False without
// writing for a null device or name, or a name longer than the field (it
// could never be read back under its own name); false at the first failed
// write.
bool write_dat_file_header(DATA_DEVICE* file, const char* name, int32_t format_version,
                           int32_t record_count, const CALENDAR_DATE* game_date);

// Reads and checks the header at the start of the device. An empty file is
// valid: format version -1, record count 0, byte order 0. The stored name
// must equal the expected one exactly, and the end marker must be 1234. Byte
// order: 0 for marker 1, 1 for marker 2, -1 for any other. On success the
// device stands where the records begin.
bool read_dat_file_header(DATA_DEVICE* file, const char* expected_name, int32_t& format_version,
                          int32_t& record_count, int16_t& byte_order);

// The program major version that wrote world.dat in the league folder, or
// -1 when the file is missing, empty, short or not ours.
int32_t check_dat_file_magic(const FOLDER* league_folder);
