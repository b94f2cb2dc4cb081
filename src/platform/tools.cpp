/*
 * Offers helpers for the rest of the program: opening data files with retries, finding saved
 * games, reading and writing whole text files, and converting sizes, dates, names and paths to
 * text. They are largely independent of each other; a whole-file read leaves its result in the
 * global file_text_buffer. Random text comes from two sources: random_alphanumeric_text draws from
 * the game's generator, while rand_code_text asks the system and so leaves the game's random
 * sequence alone.
 */
#include "platform/tools.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/plain_letters.h"
#include "platform/ptrarray.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"

// Holds the text of the last read_text_file_into_buffer call; the next call replaces it, so copy
// what must last longer.
KELM_STRING file_text_buffer;

namespace {

constexpr int OPEN_RETRIES = 5;
constexpr uint32_t OPEN_RETRY_WAIT_MS = 400;

}  // namespace

// Tries once, then up to five more times with a wait of 400 ms after each failure, about two
// seconds in all, before it reports an error. A null argument or a missing file in read mode
// returns null at once, without waiting or a message. The silent flag only selects the kind of
// message.
DATA_FILE* open_data_file_savely(int32_t mode, const FOLDER* folder, const char* name, bool silent)
{
    if (folder == nullptr || name == nullptr)
        return nullptr;
    if (mode == DATA_FILE_READ && !folder->file_exists(name))
        return nullptr;
    // Raw files: the header option 0 means no byte-order byte and no swapping.
    DATA_FILE* file = open_data_file(folder, name, mode, 0);
    if (file != nullptr)
        return file;

    // With no file to update, the retries create one instead. This must come before the next test,
    // which then treats the call like any other write.
    if (mode == DATA_FILE_UPDATE && !folder->file_exists(name))
        mode = DATA_FILE_WRITE;
    // A write replaces the content anyway, so the old file is removed before the retries.
    if (mode == DATA_FILE_WRITE)
        folder->delete_file(name);
    for (int attempt = 0; attempt < OPEN_RETRIES; ++attempt) {
        file = open_data_file(folder, name, mode, 0);
        if (file != nullptr)
            return file;
        wait_keeping_window_alive(OPEN_RETRY_WAIT_MS);
    }

    KELM_STRING message("open_data_file_savely - could not open file '");
    message.append(folder->get_name());
    message.append("/");
    message.append(name);
    message.append("'");
    if (silent)
        silent_error_msg(message.c_str());
    else
        visible_error_msg(message.c_str());
    return nullptr;
}

bool saved_games_exist()
{
    FOLDER saved_games("$SAVEDGAMES");
    return saved_games_exist(&saved_games);
}

// A saved game is a visible folder whose name ends in ".lg", in upper or lower case, and which
// holds a world.dat. The loop ends at the first one through its condition, not a return, so the
// search is always ended.
bool saved_games_exist(const FOLDER* saved_games_folder)
{
    if (saved_games_folder == nullptr)
        return false;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(saved_games_folder, ".lg", false, FILTER_ENDS_WITH_NOCASE, true);
    if (search == nullptr)
        return false;
    bool found = false;
    FOLDER_SEARCH_ENTRY entry;
    while (!found && search->get_next(&entry)) {
        if (!entry.is_directory || entry.is_hidden)
            continue;
        // A fresh copy for each entry: entering a sub folder must not change the caller's folder
        // or the start of the next check.
        FOLDER league(*saved_games_folder);
        found = league.enter_sub_folder(entry.name) && league.file_exists("world.dat");
    }
    FOLDER_SEARCH::end(search);
    return found;
}

const char* get_file_size_text(int64_t size, KELM_STRING* out)
{
    char text[64];
    if (size <= 0) {
        std::snprintf(text, sizeof text, "0 byte");
    } else if (size < 1024) {
        std::snprintf(text, sizeof text, "%d bytes", int(size));
    } else {
        // Whole kilobytes first, then the decimals of the larger units.
        double value = double(size / 1024);
        const char* unit = "KB";
        if (value >= 1024) {
            value /= 1024;
            unit = "MB";
            if (value >= 1024) {
                value /= 1024;
                unit = "GB";
            }
        }
        std::snprintf(text, sizeof text, "%.2f %s", value, unit);
    }
    out->set(text);
    return out->c_str();
}

// Fixed-width fields after the year: day 7 of month 4 in 1998 at 9:05:02 gives "19980407_090502",
// so stamps with four-digit years sort by time when sorted as text.
KELM_STRING get_date_time_stamp(const CALENDAR_DATE& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%hd%02d%02d_%02d%02d%02d", date.year, date.month, date.day, date.hour,
                  date.minute, date.second);
    return KELM_STRING(text);
}

// Both texts are reduced to plain capitals, one character for one, so the position found also
// holds for the original text. Only the first 511 characters of each take part. An empty pattern
// is found at 0; null gives -1.
int16_t find_text_ignoring_accents(const char* text, const char* pattern)
{
    static char plain_text[512];
    static char plain_pattern[512];
    if (text == nullptr || pattern == nullptr)
        return -1;
    auto reduce = [](char* target, const char* source) {
        size_t n = 0;
        for (; n < 511 && source[n] != '\0'; ++n) {
            const char* plain = get_plain_letters(nullptr, uint8_t(source[n]));
            target[n] = char(to_upper_latin1(uint8_t(plain[0])));
        }
        target[n] = '\0';
    };
    reduce(plain_text, text);
    reduce(plain_pattern, pattern);
    const char* found = std::strstr(plain_text, plain_pattern);
    return found != nullptr ? int16_t(found - plain_text) : int16_t(-1);
}

// Takes the part after the last dot: "a.tar.gz" gives "gz", or ".gz" with the dot. A null name or
// one without a dot leaves out empty.
void get_file_extension(KELM_STRING* out, const char* name, bool with_dot)
{
    out->empty();
    const char* dot = name != nullptr ? std::strrchr(name, '.') : nullptr;
    if (dot != nullptr)
        out->set(with_dot ? dot : dot + 1);
}

const char* get_mood_text(int32_t mood)
{
    // Three results stay valid side by side, for instance in one formatted line; the fourth call
    // overwrites the first.
    static char ring[3][16];
    static int position = 0;
    // The limits are exclusive: 91 is "Great", 90 still "Very Good", and 10 or less "Angry".
    const char* text = mood > 90   ? "Great"
                       : mood > 75 ? "Very Good"
                       : mood > 55 ? "Good"
                       : mood > 40 ? "Normal"
                       : mood > 30 ? "Unhappy"
                       : mood > 10 ? "Very Unhappy"
                                   : "Angry";
    char* result = ring[position];
    position = (position + 1) % 3;
    std::snprintf(result, sizeof ring[0], "%s", text);
    return result;
}

// Copies entries up to the smaller count. Neither count changes, and further target entries keep
// their values.
bool copy_pointer_list_items(const PTRARRAY* source, PTRARRAY* target)
{
    if (source == nullptr || target == nullptr)
        return false;
    for (int32_t i = 0; i < source->count && i < target->count; ++i)
        target->data[i] = source->data[i];
    return true;
}

bool read_text_file_into_buffer(const char* name, const FOLDER* folder)
{
    // Emptied before anything can fail, so a false result never leaves the previous file's text
    // behind.
    file_text_buffer.empty();
    if (name == nullptr)
        return false;
    FOLDER app_folder;
    TEXT_FILE* file = open_text_file(folder != nullptr ? folder : &app_folder, name, TEXT_FILE_READ);
    if (file == nullptr)
        return false;
    std::string text;
    char line[4096];
    while (file->read_line(line, sizeof line)) {
        text += line;
        // A line longer than the buffer arrives in pieces; only its real
        // end gets the line feed.
        if (!file->line_cut)
            text += '\n';
    }
    close_text_file(&file);
    file_text_buffer.set(text.c_str());
    return true;
}

bool write_text_file(const char* name, const char* text, const FOLDER* folder)
{
    if (name == nullptr || text == nullptr)
        return false;
    FOLDER app_folder;
    TEXT_FILE* file = open_text_file(folder != nullptr ? folder : &app_folder, name, TEXT_FILE_WRITE);
    if (file == nullptr)
        return false;
    bool written = file->write_text(text);
    // close() stands first so that it runs even after a failed write; its result counts because
    // buffered data may fail only here. close_text_file would not report it.
    written = file->close() && written;
    delete file;
    return written;
}

void random_alphanumeric_text(int32_t length, KELM_STRING* out)
{
    static const char characters[] = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (int32_t i = 0; i < length; ++i) {
        int32_t index = int32_t(double(duva_rand()) / DUVA_RAND_MAX * 62.0);
        // The largest draw gives exactly 62, one past the last of the 62 characters, and is
        // brought back to 61.
        index = index < 0 ? 0 : index > 61 ? 61 : index;
        text += characters[index];
    }
    out->set(text.c_str());
}

namespace {

// r as the game's generator would give it (0 to 32767), from the system.
bool system_random_value(int32_t* r)
{
    uint16_t value = 0;
    ssize_t got;
    do
        got = getrandom(&value, sizeof value, 0);
    while (got < 0 && errno == EINTR);
    // On failure the caller's value is left untouched.
    if (got != ssize_t(sizeof value))
        return false;
    *r = int32_t(value & 0x7FFF);
    return true;
}

// 1 - trunc(r / 32767 x (-n)), at most n: 1 to n.
int32_t one_to_n(int32_t r, int32_t n)
{
    // With n = 10, r = 0 gives 1, a middle r of 16384 gives 1 + 5 = 6, and r = 32767 gives 11,
    // which the next line limits to 10.
    const int32_t value = 1 - int32_t(double(r) / DUVA_RAND_MAX * -n);
    return value > n ? n : value;
}

}  // namespace

// Builds a code of 21 to 30 characters from "B" (65 + 1) to "x" (65 + 55), including the
// punctuation between "Z" and "a". Callers must expect an empty text when the system gives no
// random bytes.
KELM_STRING rand_code_text()
{
    int32_t r = 0;
    if (!system_random_value(&r))
        return KELM_STRING();
    const int32_t length = 20 + one_to_n(r, 10);
    // Room for the longest code, 30 characters, and the terminator.
    char code[31];
    for (int32_t i = 0; i < length; ++i) {
        if (!system_random_value(&r))
            return KELM_STRING();
        code[i] = char(65 + one_to_n(r, 55));
    }
    code[length] = '\0';
    return KELM_STRING(code);
}

// Writes 40 lowercase hex digits for the 20 digest bytes. Null is hashed like an empty text; if
// the digest fails, out stays empty.
void sha1_hex_digest(const char* text, KELM_STRING* out)
{
    if (text == nullptr)
        text = "";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_length = 0;
    out->empty();
    if (EVP_Digest(text, std::strlen(text), digest, &digest_length, EVP_sha1(), nullptr) != 1)
        return;
    char hex[2 * EVP_MAX_MD_SIZE + 1];
    // Each step writes two digits and a terminator, which the next step overwrites.
    for (unsigned int i = 0; i < digest_length; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    hex[2 * digest_length] = '\0';
    out->set(hex);
}

uint8_t to_upper_latin1(uint8_t c)
{
    // In Latin-1 the accented small letters stand 32 above their capitals: 0xE9 becomes 0xC9.
    return c < 224 ? uint8_t(std::toupper(c)) : uint8_t(c - 32);
}

void append_path_component(KELM_STRING* path, const char* name, bool trailing_slash)
{
    if (path == nullptr || name == nullptr)
        return;
    path->trim();
    std::string joined = path->c_str();
    // An empty path gets no slash in front, so the name alone stays relative.
    if (!joined.empty() && joined.back() != '/')
        joined += '/';
    joined += name;
    if (trailing_slash && (joined.empty() || joined.back() != '/'))
        joined += '/';
    // Must come before the double slashes are removed, since it can create new ones: "a" and "\b"
    // join to "a/\b", become "a//b" and end as "a/b".
    for (char& c : joined)
        if (c == '\\')
            c = '/';
    // Searches from the start after each removal, so longer runs shrink to one slash, also at the
    // beginning of the path.
    for (size_t at = joined.find("//"); at != std::string::npos; at = joined.find("//"))
        joined.erase(at, 1);
    path->set(joined.c_str());
}
