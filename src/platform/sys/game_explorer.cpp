/*
 * Writes saved-game files that carry a Rich Game Media header, and offers small helpers for
 * registry values, text conversion, GUID parsing and starting programs. Writing a saved game opens
 * the "shortcuts" folder under the saved games folder, reads the optional thumbnail, fills a
 * zeroed header buffer, and then writes header and picture in that order. The header's game id
 * comes from a program key. Failures are returned to the caller, and many are also logged.
 */
#include "platform/sys/game_explorer.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/encoders.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/program_keys.h"
#include "platform/sys/window.h"

extern char** environ;

namespace {

constexpr const char* PRODUCT_NAME = "Duvanelle Baseball 14";
constexpr const char* SAVED_GAME_EXTENSION = ".duva14lg";
constexpr const char* REGISTRY_FILE = "registry.cfg";

// Header offsets.
constexpr int32_t OFFSET_VERSION = 4;
constexpr int32_t OFFSET_SIZE = 8;
// This field is 8 bytes wide, from 12 up to the size field at 20.
constexpr int32_t OFFSET_THUMBNAIL_OFFSET = 12;
constexpr int32_t OFFSET_THUMBNAIL_SIZE = 20;
constexpr int32_t OFFSET_GAME_ID = 24;
// The next text field starts at 2088, which leaves 2048 bytes here, or 1024 UTF-16 units.
constexpr int32_t OFFSET_GAME_NAME = 40;
constexpr int32_t OFFSET_SAVE_NAME = 2088;
constexpr int32_t OFFSET_COMMENTS = 6184;
// The thumbnail starts this far past the header: the four zero bytes.
constexpr uint32_t THUMBNAIL_GAP = 4;

// Stores the low byte first whatever the machine's own byte order, and needs no alignment: 0x1234
// becomes 34 12. Higher bits are dropped, which put_u32 relies on for its low half.
void put_u16(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void put_u32(uint8_t* at, uint32_t value)
{
    put_u16(at, value);
    put_u16(at + 2, value >> 16);
}

// The program's texts are 8-bit, each byte standing for U+0001..U+00FF,
// with characters above U+00FF carried as ",XXXX" units inside a run opened
// and closed by 0x01. Writes at most max_units units into out (the rest of
// the field is the caller's zeros).
void text_to_utf16(const char* text, uint8_t* out, int32_t max_units)
{
    // Counts units written, not bytes read, so the field cannot overflow. A text that fills all
    // max_units gets no terminator.
    int32_t units = 0;
    bool in_run = false;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p && units < max_units;) {
        if (*p == 0x01) {
            in_run = !in_run;
            ++p;
            continue;
        }
        if (!in_run) {
            // Outside a run a byte becomes one unit of the same value: 0xE9 is stored as E9 00.
            put_u16(out + 2 * units++, *p++);
            continue;
        }
        // Inside a run only ",XXXX" units count; any other byte is skipped.
        if (*p == ',') {
            uint32_t unit = 0;
            int digits = 0;
            // Digits are tested one at a time, so nothing is read beyond the first character that
            // is not one. Inside a run, ",0141" gives the unit 0x0141, stored as 41 01, and p
            // moves on by 5.
            while (digits < 4 && hex_digit_value(char(p[1 + digits])) >= 0) {
                unit = unit * 16 + uint32_t(hex_digit_value(char(p[1 + digits])));
                ++digits;
            }
            if (digits == 4) {
                put_u16(out + 2 * units++, unit);
                p += 5;
                continue;
            }
        }
        // An incomplete unit such as ",12" loses just its comma here; its digits are then skipped
        // one by one as stray bytes of the run.
        ++p;
    }
}

// The thumbnail file's bytes; empty when it cannot be read whole.
std::vector<uint8_t> read_thumbnail(const char* path)
{
    std::vector<uint8_t> bytes;
    if (path == nullptr || path[0] == '\0')
        return bytes;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return bytes;
    struct stat info {};
    // The size field is 32 bits; anything that large is no thumbnail anyway.
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        info.st_size <= INT32_MAX) {
        auto* buffer = new (std::nothrow) uint8_t[size_t(info.st_size)];
        if (buffer != nullptr) {
            // A short read leaves the result empty, so the size field never describes a partly
            // read picture.
            if (std::fread(buffer, 1, size_t(info.st_size), file) == size_t(info.st_size))
                bytes.assign(buffer, buffer + info.st_size);
            delete[] buffer;
        }
    }
    std::fclose(file);
    return bytes;
}

// Expects a zeroed buffer of at least the header size. Fields it does not write, the unused tails
// of the texts and the upper half of the thumbnail offset all rely on those zeros, as do null
// names and comments.
void fill_header(uint8_t* header, uint32_t thumbnail_size, const char* save_name, const char* comments)
{
    std::memcpy(header, "RGMH", 4);
    put_u32(header + OFFSET_VERSION, 1);
    put_u32(header + OFFSET_SIZE, uint32_t(RICH_GAME_MEDIA_HEADER_SIZE));
    // A 64-bit offset counted from the end of the header.
    put_u32(header + OFFSET_THUMBNAIL_OFFSET, THUMBNAIL_GAP);
    put_u32(header + OFFSET_THUMBNAIL_SIZE, thumbnail_size);
    GAME_EXPLORER_GUID guid;
    // The result may be ignored because the GUID is cleared on failure; the id field is then
    // written as zeros.
    get_game_explorer_guid(&guid);
    // The first three parts are numbers and go in low byte first, while data4 is a plain byte
    // sequence and is copied in order.
    put_u32(header + OFFSET_GAME_ID, guid.data1);
    put_u16(header + OFFSET_GAME_ID + 4, guid.data2);
    put_u16(header + OFFSET_GAME_ID + 6, guid.data3);
    std::memcpy(header + OFFSET_GAME_ID + 8, guid.data4, 8);
    text_to_utf16(PRODUCT_NAME, header + OFFSET_GAME_NAME, RICH_GAME_MEDIA_TEXT_UNITS);
    if (save_name != nullptr)
        text_to_utf16(save_name, header + OFFSET_SAVE_NAME, RICH_GAME_MEDIA_TEXT_UNITS);
    if (comments != nullptr)
        text_to_utf16(comments, header + OFFSET_COMMENTS, RICH_GAME_MEDIA_TEXT_UNITS);
}

// Words split at blanks and tabs; double quotes keep blanks inside a word.
std::vector<std::string> split_command_line(const char* text)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            // A quote starts a word even if nothing follows it, so "" gives an empty argument
            // instead of vanishing.
            in_word = true;
        } else if (!quoted && (*p == ' ' || *p == '\t')) {
            if (in_word)
                words.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word.push_back(*p);
            in_word = true;
        }
    }
    // Adds the last word, which no blank has ended. After an unclosed quote this is the whole rest
    // of the text.
    if (in_word)
        words.push_back(word);
    return words;
}

}  // namespace

bool goto_saved_games_folder(FOLDER* folder)
{
    return folder != nullptr && path_macro_exists("$SAVEDGAMES") &&
           folder->set_to_macro("$SAVEDGAMES", false, nullptr, true);
}

bool get_game_explorer_saved_games_folder(FOLDER* folder)
{
    if (!goto_saved_games_folder(folder)) {
        add_to_log_file("get_game_explorer_saved_games_folder", "Could not set folder to saved games folder");
        return false;
    }
    return folder->enter_sub_folder("shortcuts", true);
}

bool write_game_explorer_saved_game_file(const char* saved_game_name, const char* thumbnail_path,
                                         const char* save_name, const char* comments)
{
    const char* const log_name = "write_game_explorer_saved_game_file";
    if (saved_game_name == nullptr) {
        add_to_log_file(log_name, "Missing parameter file savedgame_name");
        return false;
    }
    // The name becomes a file name of the folder: it must not lead out of it.
    if (saved_game_name[0] == '\0' || std::strchr(saved_game_name, '/') != nullptr) {
        add_to_log_file(log_name, "Invalid saved game name");
        return false;
    }
    FOLDER folder;
    if (!get_game_explorer_saved_games_folder(&folder)) {
        add_to_log_file(log_name, "Could not open saved games folder");
        return false;
    }
    std::string file_name = std::string(saved_game_name) + SAVED_GAME_EXTENSION;
    // Opening with "wb" empties an existing file of the same name, so saving again replaces it.
    FILE* file = folder.open_file("wb", file_name.c_str());
    if (file == nullptr) {
        add_to_log_file(log_name, "Could not create the saved game file");
        return false;
    }

    // A missing or unreadable thumbnail is not an error: the size field becomes 0 and the file
    // ends after the header and its gap.
    std::vector<uint8_t> thumbnail = read_thumbnail(thumbnail_path);
    // The buffer includes the four zero bytes after the header, so the picture lands exactly where
    // the thumbnail offset points.
    std::vector<uint8_t> header(size_t(RICH_GAME_MEDIA_HEADER_SIZE) + THUMBNAIL_GAP, 0);
    fill_header(header.data(), uint32_t(thumbnail.size()), save_name, comments);
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    if (ok && !thumbnail.empty())
        ok = std::fwrite(thumbnail.data(), 1, thumbnail.size(), file) == thumbnail.size();
    // fclose stands first so that the file is closed even after a failed write. It also flushes
    // buffered data, so its failure means the file is incomplete.
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        add_to_log_file(log_name, "Could not write the saved game file");
    return ok;
}

bool add_to_windows_recent_files_list(const char* saved_game_name)
{
    if (saved_game_name == nullptr) {
        add_to_log_file("add_to_windows_recent_files_list", "Missing parameter file savedgame_name");
        return false;
    }
    return true;
}

bool verify_access(const char*, bool*)
{
    return true;
}

bool write_registry_value(const char* name, const char* text)
{
    if (name == nullptr || text == nullptr)
        return false;
    // The values are folder paths: a cut one would name another folder.
    if (std::strlen(text) >= size_t(CONFIG_VALUE_SIZE)) {
        add_to_log_file("write_registry_value", "Value too long for registry.cfg");
        return false;
    }
    FOLDER folder;
    if (!path_macro_exists("$MYPREFDATA") || !folder.set_to_macro("$MYPREFDATA", false, nullptr, true))
        return false;
    CONFIG_FILE registry(&folder, REGISTRY_FILE, false);
    return registry.set_value(name, text);
}

// Converts UTF-16 to UTF-8. The result is allocated with new[] and belongs to the caller. Null
// means a null text, an unpaired surrogate or no memory; an empty text gives an empty string
// instead.
char* wide_to_ansi(const char16_t* text)
{
    if (text == nullptr)
        return nullptr;
    std::string out;
    for (const char16_t* p = text; *p; ++p) {
        uint32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // If the high surrogate is the last unit, p[1] is the terminator, which fails this
            // test, so nothing is read past the end.
            if (p[1] < 0xDC00 || p[1] > 0xDFFF)
                return nullptr;
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600,
            // which is written below as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(p[1]) - 0xDC00);
            ++p;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return nullptr;
        }
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            // Two bytes hold 5 + 6 bits: U+00E9 becomes C3 A9.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    auto* result = new (std::nothrow) char[out.size() + 1];
    if (result != nullptr)
        std::memcpy(result, out.c_str(), out.size() + 1);
    return result;
}

bool parse_game_explorer_guid(const char* text, GAME_EXPLORER_GUID* guid)
{
    if (guid == nullptr)
        return false;
    *guid = GAME_EXPLORER_GUID{};
    if (text == nullptr)
        return false;
    // %X stores into unsigned int, so the numbers are read at that width and narrowed afterwards.
    unsigned int parts[11] = {};
    int read = std::sscanf(text, "{%8X-%4X-%4X-%2X%2X-%2X%2X%2X%2X%2X%2X}", &parts[0], &parts[1], &parts[2],
                           &parts[3], &parts[4], &parts[5], &parts[6], &parts[7], &parts[8], &parts[9],
                           &parts[10]);
    // Nothing is copied until all eleven numbers have been read, so a malformed text leaves the
    // GUID zeroed rather than half filled.
    if (read != 11)
        return false;
    guid->data1 = parts[0];
    guid->data2 = uint16_t(parts[1]);
    guid->data3 = uint16_t(parts[2]);
    // The fourth group supplies the first two bytes of data4 and the last group the other six.
    for (int i = 0; i < 8; ++i)
        guid->data4[i] = uint8_t(parts[3 + i]);
    return true;
}

bool get_game_explorer_guid(GAME_EXPLORER_GUID* guid)
{
    KELM_STRING text;
    // Clearing the GUID when the key is missing gives callers that skip the result, such as
    // fill_header, a defined value.
    if (!get_program_key("game_explorer_guid", &text)) {
        if (guid != nullptr)
            *guid = GAME_EXPLORER_GUID{};
        return false;
    }
    return parse_game_explorer_guid(text.c_str(), guid);
}

void open_folder_in_explorer(const FOLDER* folder)
{
    // Does nothing while there is no main window.
    if (folder == nullptr || main_window_handle() == nullptr)
        return;
    shell_open(folder->path);
}

// Returns 1 for a missing program name, 2 when the program could not be started and 0 once it has
// ended. The program's own exit status is not passed on, so 0 does not mean it succeeded.
int run_program_and_wait(const char* program, const char* command_line)
{
    if (program == nullptr || program[0] == '\0')
        return 1;
    std::vector<std::string> words = split_command_line(command_line);
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    // The pointers refer into words, so they are taken after the program name has been inserted,
    // and words must stay unchanged until the program is started.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A program name without a slash is looked up in PATH, and the child gets this process's
    // environment.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) {
        add_to_log_file("run_program_and_wait", "Could not start the program");
        return 2;
    }
    int status = 0;
    // A signal can interrupt the wait before the program ends, so the call is repeated for EINTR;
    // other errors end the loop.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
