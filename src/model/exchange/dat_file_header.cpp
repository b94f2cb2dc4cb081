/*
 * Writes and checks the fixed header that precedes the records of a data file, and reads the
 * program version out of world.dat. Writer and reader walk the same fields in the same order, so a
 * change to one needs the same change in the other and in DAT_FILE_HEADER_SIZE. The sizes add up
 * as 4 + 20 + 50 + 12 + 24 + 8 + 2 + 48 + 4 = 172. Each step stops at its first failure, which
 * leaves the device partway through the header.
 */
#include "model/exchange/dat_file_header.h"

#include <cstring>

#include "platform/calendar_date.h"
#include "platform/data_file.h"

namespace {

// Four separate characters rather than a string, so sizeof gives 4 with no terminator to write.
const char magic[4] = {'D', 'U', 'V', 'A'};
// The writing program's version and two fixed words nobody compares.
const int32_t version_words[5] = {14, 7, 42, 58, 1};
constexpr uint8_t byte_order_marker = 1;
constexpr uint8_t reserved_size = 48;

// A short write counts as a failure and is also recorded in the device's error field.
bool write_bytes(DATA_DEVICE* file, const void* bytes, int32_t n)
{
    if (file->write(bytes, n) == n)
        return true;
    file->error = 1;
    return false;
}

bool read_bytes(DATA_DEVICE* file, void* bytes, int32_t n)
{
    if (file->read(bytes, n) == n)
        return true;
    file->error = 1;
    return false;
}

bool write_date(DATA_DEVICE* file, const CALENDAR_DATE& date)
{
    return write_long(file, date.day) && write_long(file, date.month) && write_long(file, date.year);
}

}  // namespace

bool write_dat_file_header(DATA_DEVICE* file, const char* name, int32_t format_version,
                           int32_t record_count, const CALENDAR_DATE* game_date)
{
    if (!file || !name)
        return false;
    size_t name_length = std::strlen(name);
    // Exactly 50 characters are allowed; such a name fills the field and is stored without a
    // terminator.
    if (name_length > size_t(DAT_FILE_NAME_SIZE))
        return false;
    if (!write_bytes(file, magic, sizeof magic))
        return false;
    for (int32_t word : version_words)
        if (!write_long(file, word))
            return false;
    // Zeroed first, so the bytes after a shorter name are padding the reader can stop at.
    char name_field[DAT_FILE_NAME_SIZE] = {};
    std::memcpy(name_field, name, name_length);
    if (!write_bytes(file, name_field, DAT_FILE_NAME_SIZE))
        return false;

    CALENDAR_DATE game;
    if (game_date && game_date->is_set())
        game = *game_date;
    if (!write_date(file, game))
        return false;
    CALENDAR_DATE now;
    now.set_to_now();
    if (!write_date(file, now) || !write_long(file, now.hour) || !write_long(file, now.minute) ||
        !write_long(file, now.second))
        return false;

    if (!write_long(file, format_version) || !write_long(file, record_count))
        return false;
    if (!write_char(file, byte_order_marker) || !write_char(file, reserved_size))
        return false;
    const uint8_t reserved[reserved_size] = {};
    if (!write_bytes(file, reserved, reserved_size))
        return false;
    return write_long(file, DAT_FILE_END_MARKER);
}

bool read_dat_file_header(DATA_DEVICE* file, const char* expected_name, int32_t& format_version,
                          int32_t& record_count, int16_t& byte_order)
{
    // Set before any check, so a refusal ahead of the counts leaves -1 in both. A bad end marker
    // is found later, when both already hold the file's values.
    format_version = -1;
    record_count = -1;
    if (!file || !expected_name)
        return false;
    // Needs position 0 as well, so a device standing at the end of a file with content is not
    // taken for an empty one.
    if (file->tell() == 0 && file->remaining() == 0) {
        record_count = 0;
        byte_order = 0;
        return true;
    }
    // A cut header is refused before any field is read.
    if (file->remaining() < DAT_FILE_HEADER_SIZE) {
        file->error = 1;
        return false;
    }

    // Sized for the name but used for the magic and the 48 reserved bytes, both of which fit. The
    // magic is passed over without a comparison.
    uint8_t skipped[DAT_FILE_NAME_SIZE];
    if (!read_bytes(file, skipped, sizeof magic))
        return false;
    int32_t word = 0;
    for (int i = 0; i < 5; ++i)
        if (!read_long(file, &word))
            return false;

    char name_field[DAT_FILE_NAME_SIZE];
    if (!read_bytes(file, name_field, DAT_FILE_NAME_SIZE))
        return false;
    // Bounded, because a 50-character name has no terminator. Comparing lengths first refuses
    // "players.da" against "players.dat", where the shorter length alone would match.
    size_t stored_length = strnlen(name_field, DAT_FILE_NAME_SIZE);
    if (stored_length != std::strlen(expected_name) || std::memcmp(name_field, expected_name, stored_length) != 0)
        return false;

    // Game date (3) and save date and time (6): kept for people, not read.
    for (int i = 0; i < 9; ++i)
        if (!read_long(file, &word))
            return false;

    if (!read_long(file, &format_version) || !read_long(file, &record_count))
        return false;
    uint8_t marker = 0;
    if (!read_char(file, &marker))
        return false;
    byte_order = marker == 1 ? 0 : marker == 2 ? 1 : -1;
    uint8_t reserved_length = 0;
    // The stored length is read but does not steer the reader: 48 bytes are consumed whatever it
    // says.
    if (!read_char(file, &reserved_length) || !read_bytes(file, skipped, reserved_size))
        return false;
    int32_t end_marker = 0;
    return read_long(file, &end_marker) && end_marker == DAT_FILE_END_MARKER;
}

int32_t check_dat_file_magic(const FOLDER* league_folder)
{
    if (!league_folder)
        return -1;
    DATA_FILE* file = open_data_file(league_folder, "world.dat", DATA_FILE_READ, 0);
    if (!file)
        return -1;
    int32_t result = -1;
    // A file too short for the magic and four words is not ours.
    if (file->get_length() >= 20) {
        bool ours = true;
        for (char expected : magic) {
            uint8_t c = 0;
            if (!read_char(file, &c) || c != uint8_t(expected)) {
                ours = false;
                break;
            }
        }
        int32_t words[4] = {};
        for (int i = 0; ours && i < 4; ++i)
            ours = read_long(file, &words[i]);
        // The first word follows the magic directly and holds the major version, 14 in files
        // written here.
        if (ours)
            result = words[0];
    }
    // Reached on success and on mismatch alike, since the loops above leave by flag instead of
    // returning.
    close_data_file(&file);
    return result;
}
