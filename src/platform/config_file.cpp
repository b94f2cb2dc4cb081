/*
 * Stores settings as pairs in a text file, the key on one line and its value on the next behind a
 * tab. The typed getters and setters turn numbers into text and back around get_value and
 * set_value. Without the cache each call scans the file; with it the pairs are loaded on first use
 * into a table sorted by key, and each change is saved at once. Both ways of writing build a whole
 * new file through SAFE_WRITER, which replaces the old one only at commit. Failures are left in
 * one global code and name, which the public calls clear before they start.
 */
#include "platform/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/debug_stream.h"
#include "platform/kelm_string.h"
#include "platform/text_file.h"

// The code and the name below describe one failure together and are shared by all CONFIG_FILE
// objects, so read them before the next call that sets or clears them.
int16_t last_error_code = CONFIG_ERROR_NONE;
char last_error_name[1024] = "";

namespace {

// The table holds at most this many pairs: positions are 16-bit, and a
// damaged file must not make the reader take unbounded memory.
constexpr int32_t MAX_ENTRIES = 32767;

// A text may hold at most one "%s", since get_last_error_text fills in only the first.
struct ERROR_TEXT {
    int16_t code;
    const char* text;
};

// A code without a row here is reported as "Unknown Error Code", so a new error constant needs its
// text added too.
const ERROR_TEXT error_texts[] = {
    {0, "No Error"},
    {256, "Warning: The requested entry was not found in the config file (%s)."},
    {257, "Warning: Found end of config file before it was expected, this may indicate a corrupt file."},
    {4096, "Error: Colour darkening percentage was over 100% or less than -100% which makes no sense."},
    {4097, "Error: A blank or invalid ID arg was requested from the config file."},
    {4098, "Error: Error trying to open the config file %s."},
    {4099, "Error: Trying to read entire config file without supplying a callback function."},
    {4100, "Error: Unable to allocate dynamic memory for config file reader. Make sure that you have "
           "enough free memory by closing other running applications."},
    {4101, "Error: Unable to open the package file %s in append mode."},
    {4102, "Error: Unable to open the package file %s in write mode"},
    {4103, "Error: Unable to read from file %s."},
    {4104, "Error: Unable to write to file %s."},
    {4105, "Error: %s does not appear to be a package file."},
    {4106, "Error: %s has unsupported package version."},
    {4107, "Error: Unable to allocate dynamic memory for package system. Make sure that you have "
           "enough free memory by closing other running applications."},
    {4108, "Error: Can not open file %s as it was not found."},
    {4109, "Error: Package file did not open correctly."},
    {4110, "Error: Unable to open file %s for packing."},
    {4111, "Error: Unable to create file %s."},
    {4112, "Error: File %s not found in package."},
};

// Sets the last error and writes its text to the platform channel.
void fail(int16_t code, const char* name, int line)
{
    // Must come first: the text written to the channel below is built from the code and name set
    // here.
    set_last_error(code, name);
    DEBUG_STREAM* channel = get_debug_stream(DEBUG_PLATFORM);
    if (channel && channel->flags)
        channel->write("config_file", line, get_last_error_text(), true);
}

// A macro, so that __LINE__ is the line of the failing check and not one inside fail().
#define REPORT(code, name) fail((code), (name), __LINE__)

bool is_blank(char c)
{
    // Line ends are not blanks, and neither is the terminator, which is what stops skip_blanks at
    // the end of a text.
    return c == ' ' || c == '\t';
}

const char* skip_blanks(const char* text)
{
    while (is_blank(*text))
        ++text;
    return text;
}

// Copies escaped text into a buffer of the given size, cutting it between
// whole characters so that an escape run is never left open or split.
void copy_escaped(char* target, const char* source, int size)
{
    // One byte stays free for the terminator. With size 8, "ab", a 0x01 and ",0041" would need 9
    // bytes including the closing 0x01, so only "ab" is copied.
    const int limit = size - 1;
    int length = 0;
    int run_start = 0;
    bool in_run = false;
    const char* p = source;
    while (*p) {
        // Inside a run a character (",%04X") is one token.
        const char* token_end = p + 1;
        // The same byte 0x01 opens and closes a run, so its meaning depends on in_run alone.
        bool opens_or_closes = *p == 0x01;
        if (in_run && !opens_or_closes) {
            while (*token_end && *token_end != ',' && *token_end != 0x01)
                ++token_end;
        }
        int token_length = static_cast<int>(token_end - p);
        // A mark flips the state, any other token keeps it.
        bool run_after = in_run != opens_or_closes;
        // While a run is open after this token, one more byte is held back for the closing 0x01;
        // that is why the mark added after the loop always fits.
        if (length + token_length + (run_after ? 1 : 0) > limit)
            break;
        // Kept so that the opening mark can be taken back if nothing of the run follows it.
        if (run_after && !in_run)
            run_start = length;
        std::memcpy(target + length, p, token_length);
        length += token_length;
        in_run = run_after;
        p = token_end;
    }
    // An empty run would be left over, so the opening mark goes as well. A run with at least one
    // character is closed instead, also when the source itself ended inside it.
    if (in_run && length == run_start + 1)
        length = run_start;  // no character of the run fitted
    else if (in_run)
        target[length++] = 0x01;
    target[length] = '\0';
}

// Reads the rest of a line that did not fit into the last piece.
void skip_rest_of_line(TEXT_FILE* input, char* scratch, int size)
{
    // Overwrites the scratch buffer, so whatever is needed from it has to be copied out before.
    while (input->line_cut && input->read_line(scratch, size)) {
    }
}

bool write_pair(TEXT_FILE* output, const char* key, const char* value)
{
    // A key starting with "#" came from an indented line; indented it stays
    // a key instead of turning into a comment.
    if (key[0] == '#' && !output->write_text(" "))
        return false;
    // The chain stops at the first failed write. Key "name" with value "Bob" becomes "name", a
    // line break, a tab, "Bob" and a line break.
    return output->write_text(key) && output->write_text("\n\t") && output->write_text(value) &&
           output->write_text("\n");
}

// Plain byte order, upper case before lower. compare_key_with_entry must order keys in the same
// way, or the binary search would miss entries that are in the table.
int compare_keys(const void* a, const void* b, void*)
{
    int result = std::strcmp(static_cast<const CONFIG_ENTRY*>(a)->key,
                             static_cast<const CONFIG_ENTRY*>(b)->key);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int compare_key_with_entry(const void* key, const void* entry, void*)
{
    int result = std::strcmp(static_cast<const char*>(key), static_cast<const CONFIG_ENTRY*>(entry)->key);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

// Brings the table back into file order for saving, so that a change does not shuffle the user's
// file.
int compare_orders(const void* a, const void* b, void*)
{
    int16_t x = static_cast<const CONFIG_ENTRY*>(a)->order;
    int16_t y = static_cast<const CONFIG_ENTRY*>(b)->order;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void free_entry(void* entry)
{
    // Entries are made with malloc, so they must go back through free.
    std::free(entry);
}

// A key the file form can carry back: not empty, on one line, and not
// changed by the blanks a reader skips.
bool is_valid_key(const char* key)
{
    // A leading "#" is accepted, because write_pair indents such a key.
    if (key == nullptr || key[0] == '\0' || is_blank(key[0]))
        return false;
    return std::strpbrk(key, "\r\n") == nullptr;
}

// "%d" of the text into the value; false, with the value untouched, when
// the text does not start with a number.
bool parse_int(const char* text, int32_t* value)
{
    char* end;
    // Leading white space and a sign are accepted and reading stops at the first other character:
    // "12 px" gives 12.
    long long number = std::strtoll(text, &end, 10);
    if (end == text)
        return false;
    // Clamped and not wrapped: "99999999999" gives 2147483647. Text beyond 64 bits ends at the
    // same limits, as strtoll saturates.
    if (number > INT32_MAX)
        number = INT32_MAX;
    else if (number < INT32_MIN)
        number = INT32_MIN;
    *value = static_cast<int32_t>(number);
    return true;
}

// A new version of a settings file is written as name + ".tmp" and renamed
// over the file once it is on disk, so a crash leaves either the old file or
// the new one whole.
class SAFE_WRITER {
public:
    // Keeps the two pointers without copying, so folder and file name must outlive the writer. The
    // order of use is open(), writing to output, then commit().
    SAFE_WRITER(const FOLDER* folder, const char* file_name) : folder(folder), file_name(file_name)
    {
        std::snprintf(temp_name, sizeof temp_name, "%s.tmp", file_name);
    }
    ~SAFE_WRITER()
    {
        // Still open here means that commit() was not reached: the new version is dropped and the
        // old file stays. The early returns in rewrite_file and save_cache rely on this.
        if (output.file) {
            output.close();
            folder->delete_file(temp_name);
        }
    }

    // The new version is created with the mode of the file it replaces
    // (narrowed by the process's file mask, the owner always able to read and
    // write it): a settings file readable by the user alone, such as a db.cfg
    // holding the league's account keys, must not become readable by all at
    // its next write. A new file takes the usual mode.
    bool open()
    {
        struct stat info;
        if (stat(folder->get_file_path(file_name), &info) == 0 && S_ISREG(info.st_mode)) {
            // A file left by an interrupted write would make O_EXCL fail below.
            folder->delete_file(temp_name);
            // Only the permission bits are taken over: 0600 stays 0600, 0440 becomes 0640.
            mode_t mode = (info.st_mode & 0777) | S_IRUSR | S_IWUSR;
            // Creates an empty file just to give it the right mode before there is any text in it;
            // output.open() then works on the same name.
            int descriptor = ::open(folder->get_file_path(temp_name),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (descriptor < 0)
                return false;
            ::close(descriptor);
        }
        if (output.open(folder, temp_name, TEXT_FILE_WRITE, false))
            return true;
        folder->delete_file(temp_name);
        return false;
    }

    bool commit()
    {
        // Closed before the rename, since an error in writing may show only now, and then the old
        // file has to stay.
        bool ok = output.close(true);
        if (ok) {
            // The rename needs two paths at once, so the first is copied out before get_file_path
            // is called again.
            char target[FOLDER_PATH_SIZE];
            std::snprintf(target, sizeof target, "%s", folder->get_file_path(file_name));
            ok = std::rename(folder->get_file_path(temp_name), target) == 0;
        }
        if (!ok) {
            folder->delete_file(temp_name);
            return false;
        }
        // The new version is in place by now, so the commit counts as done whatever happens in
        // this step.
        folder->sync();
        return true;
    }

    TEXT_FILE output;

private:
    const FOLDER* folder;
    const char* file_name;
    char temp_name[300];
};

}  // namespace

void set_last_error(int16_t code, const char* name)
{
    // A null name is stored as an empty text and a long one is cut, so callers may pass on a key
    // they have just refused.
    last_error_code = code;
    std::snprintf(last_error_name, sizeof last_error_name, "%s", name ? name : "");
}

void clear_last_error()
{
    set_last_error(CONFIG_ERROR_NONE, nullptr);
}

const char* get_last_error_text()
{
    // One buffer for all calls: the returned text holds until the next call. Code 4103 with the
    // name "a.cfg" gives "Error: Unable to read from file a.cfg."
    static char text[1024];
    const char* format = "Unknown Error Code";
    for (const ERROR_TEXT& entry : error_texts) {
        if (entry.code == last_error_code) {
            format = entry.text;
            break;
        }
    }
    // Only "%s" is a placeholder; the texts' other "%" are literal.
    // The text is cut to the buffer when the name is long.
    size_t length = 0;
    auto append = [&](const char* part, size_t n) {
        // length never passes sizeof text - 1, so the subtraction cannot wrap and the terminator
        // has its place.
        n = std::min(n, sizeof text - 1 - length);
        std::memcpy(text + length, part, n);
        length += n;
    };
    const char* mark = std::strstr(format, "%s");
    if (mark == nullptr) {
        append(format, std::strlen(format));
    } else {
        append(format, static_cast<size_t>(mark - format));
        append(last_error_name, std::strlen(last_error_name));
        append(mark + 2, std::strlen(mark + 2));
    }
    text[length] = '\0';
    return text;
}

CONFIG_FILE::CONFIG_FILE(const FOLDER* in_folder, const char* name, bool cache) : entries(256)
{
    if (in_folder)
        folder.copy_path(in_folder);
    // Set before any entry exists, so that clearing the table also frees the entries.
    entries.delete_callback = free_entry;
    init(name, cache);
}

CONFIG_FILE::~CONFIG_FILE()
{
    // There is nothing to save here, since set_value writes each change to the file at once.
    entries.clear();
}

void CONFIG_FILE::init(const char* name, bool cache)
{
    // Can be called again to turn the object to another file: the emptied table makes the next
    // cached call load the new one. Without a name the file is "settings".
    std::snprintf(file_name, sizeof file_name, "%s", name ? name : "settings");
    use_cache = cache;
    entries.clear();
}

bool CONFIG_FILE::read_pair(TEXT_FILE* output, TEXT_FILE* input, CONFIG_ENTRY* entry)
{
    // Returns false both at the end of the file and for a key without a value; only the second
    // sets an error. With an output, comments and empty lines are passed on there, but writing the
    // pair itself is left to the caller.
    if (input == nullptr || entry == nullptr)
        return false;
    char line[CONFIG_VALUE_SIZE];
    const char* key;
    for (;;) {
        if (!input->read_line(line, sizeof line))
            return false;
        key = skip_blanks(line);
        // The "#" is looked for in the raw line and not after the blanks: "#x" is a comment, while
        // " #x" is the key "#x".
        if (line[0] != '#' && key[0] != '\0')
            break;
        // A comment or an empty line, copied whole however long it is.
        if (output)
            output->write_text(line);
        while (input->line_cut && input->read_line(line, sizeof line)) {
            if (output)
                output->write_text(line);
        }
        if (output)
            output->write_text("\n");
    }
    bool key_cut = input->line_cut;
    // key points into line, which skip_rest_of_line reuses, so the copy has to be made first.
    copy_escaped(entry->key, key, CONFIG_KEY_SIZE);
    if (key_cut)
        skip_rest_of_line(input, line, sizeof line);

    if (!input->skip_blanks()) {
        REPORT(CONFIG_ERROR_PREMATURE_END, file_name);
        return false;
    }
    // A value longer than the buffer keeps its beginning; the rest is skipped, or it would be
    // taken for the next key.
    input->read_line(entry->value, CONFIG_VALUE_SIZE);
    skip_rest_of_line(input, line, sizeof line);
    return true;
}

bool CONFIG_FILE::load_cache(bool report_missing)
{
    // report_missing separates the callers: reading from a file that does not exist is an error,
    // while set_value passes false and starts with an empty table, which its save then turns into
    // a new file.
    entries.clear();
    TEXT_FILE* input = open_text_file(&folder, file_name, TEXT_FILE_READ);
    if (input == nullptr) {
        // A file that is there but cannot be read is never taken for an
        // empty one: the next write would replace it.
        if (report_missing || folder.file_exists(file_name)) {
            REPORT(CONFIG_ERROR_OPEN, file_name);
            return false;
        }
        return true;
    }
    input->read_size = CONFIG_VALUE_SIZE;
    bool ok = true;
    for (;;) {
        // Checked before each read, which keeps order within 0 to 32766 and so inside its 16 bits.
        if (entries.count >= MAX_ENTRIES) {
            REPORT(CONFIG_ERROR_MEMORY, file_name);
            ok = false;
            break;
        }
        auto* entry = static_cast<CONFIG_ENTRY*>(std::malloc(sizeof(CONFIG_ENTRY)));
        if (entry == nullptr) {
            REPORT(CONFIG_ERROR_MEMORY, file_name);
            ok = false;
            break;
        }
        // Ends the loop without touching ok: the pairs read so far are kept even if the last key
        // had no value.
        if (!read_pair(nullptr, input, entry)) {
            std::free(entry);
            break;
        }
        // The count before adding is the pair's position in the file; save_cache needs it once the
        // table is sorted by key.
        entry->order = static_cast<int16_t>(entries.count);
        if (!entries.add(entry)) {
            std::free(entry);
            REPORT(CONFIG_ERROR_MEMORY, file_name);
            ok = false;
            break;
        }
    }
    close_text_file(&input);
    if (!ok) {
        // Half a table must not remain: the next set_value would find it loaded and save it over
        // the full file.
        entries.clear();
        return false;
    }
    // get_value and set_value search the table by halving, which works only in key order.
    entries.sort(compare_keys);
    return true;
}

bool CONFIG_FILE::save_cache()
{
    // Writes the pairs alone. Comment lines are not part of the table; rewrite_file is the way
    // that carries them over.
    SAFE_WRITER writer(&folder, file_name);
    if (!writer.open()) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    entries.sort(compare_orders);
    bool ok = true;
    for (int32_t i = 0; i < entries.count && ok; ++i) {
        auto* entry = static_cast<CONFIG_ENTRY*>(entries.get(i));
        ok = write_pair(&writer.output, entry->key, entry->value);
    }
    // Done before the outcome is looked at, so that the table can be searched again even after a
    // failed save.
    entries.sort(compare_keys);
    if (!ok || !writer.commit()) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    return true;
}

bool CONFIG_FILE::get_value(const char* key, char* value)
{
    // value must have room for CONFIG_VALUE_SIZE bytes, as the whole buffer is copied and not just
    // the text.
    clear_last_error();
    if (key == nullptr || key[0] == '\0' || value == nullptr) {
        REPORT(CONFIG_ERROR_INVALID_KEY, key);
        return false;
    }
    if (use_cache) {
        // An empty table stands for "not loaded yet", so a file without pairs is read again at
        // each call.
        if (entries.count == 0 && !load_cache(true))
            return false;
        int32_t index = entries.binary_search(key, compare_key_with_entry);
        if (index < 0) {
            REPORT(CONFIG_ERROR_NOT_FOUND, key);
            return false;
        }
        std::memcpy(value, static_cast<CONFIG_ENTRY*>(entries.get(index))->value, CONFIG_VALUE_SIZE);
        return true;
    }

    TEXT_FILE* input = open_text_file(&folder, file_name, TEXT_FILE_READ);
    if (input == nullptr) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    input->read_size = CONFIG_VALUE_SIZE;
    auto* entry = static_cast<CONFIG_ENTRY*>(std::malloc(sizeof(CONFIG_ENTRY)));
    bool found = false;
    if (entry == nullptr) {
        REPORT(CONFIG_ERROR_MEMORY, file_name);
    } else {
        while (read_pair(nullptr, input, entry)) {
            // The first pair with the key wins when the file holds it more than once.
            if (std::strcmp(entry->key, key) == 0) {
                std::memcpy(value, entry->value, CONFIG_VALUE_SIZE);
                found = true;
                break;
            }
        }
        std::free(entry);
    }
    close_text_file(&input);
    // An error set on the way, such as a premature end of the file, says more than "not found" and
    // is kept.
    if (!found && last_error_code == CONFIG_ERROR_NONE)
        REPORT(CONFIG_ERROR_NOT_FOUND, key);
    return found;
}

bool CONFIG_FILE::set_value(const char* key, const char* value)
{
    clear_last_error();
    if (!is_valid_key(key)) {
        REPORT(CONFIG_ERROR_INVALID_KEY, key);
        return false;
    }
    char cut_key[CONFIG_KEY_SIZE];
    char cut_value[CONFIG_VALUE_SIZE];
    // Cut by the same rule as in read_pair, so that an overlong key matches the form in which it
    // is stored. A null value is written as an empty one.
    copy_escaped(cut_key, key, sizeof cut_key);
    copy_escaped(cut_value, value ? value : "", sizeof cut_value);
    // A value lives on one line: a line break would turn its rest into a key.
    for (char* p = cut_value; *p; ++p) {
        if (*p == '\r' || *p == '\n')
            *p = ' ';
    }

    if (!use_cache)
        return rewrite_file(cut_key, cut_value);

    // False lets the very first setting create the file.
    if (entries.count == 0 && !load_cache(false))
        return false;
    int32_t index = entries.binary_search(cut_key, compare_key_with_entry);
    if (index >= 0) {
        // Only the value changes; order stays, so the pair keeps its place in the file.
        std::memcpy(static_cast<CONFIG_ENTRY*>(entries.get(index))->value, cut_value, CONFIG_VALUE_SIZE);
    } else {
        auto* entry = static_cast<CONFIG_ENTRY*>(std::malloc(sizeof(CONFIG_ENTRY)));
        // The entry belongs to the table only once add() has succeeded. Until then it is freed
        // here, and free accepts the null of a failed malloc.
        if (entry == nullptr || entries.count >= MAX_ENTRIES || !entries.add(entry)) {
            std::free(entry);
            REPORT(CONFIG_ERROR_MEMORY, file_name);
            return false;
        }
        // add() has already counted the entry, hence the - 1; the new pair goes to the end of the
        // file.
        entry->order = static_cast<int16_t>(entries.count - 1);
        std::memcpy(entry->key, cut_key, CONFIG_KEY_SIZE);
        std::memcpy(entry->value, cut_value, CONFIG_VALUE_SIZE);
        // Sorting has to wait until the key is filled in, since that is what it compares.
        entries.sort(compare_keys);
    }
    return save_cache();
}

bool CONFIG_FILE::rewrite_file(const char* key, const char* value)
{
    TEXT_FILE* input = open_text_file(&folder, file_name, TEXT_FILE_READ);
    // A file that exists but cannot be opened must stop the write, or its contents would be
    // replaced by this one pair.
    if (input == nullptr && folder.file_exists(file_name)) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    // The old file remains open for reading while the new one is written under its temporary name.
    SAFE_WRITER writer(&folder, file_name);
    if (!writer.open()) {
        close_text_file(&input);
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    bool ok = true;
    bool matched = false;
    if (input) {
        input->read_size = CONFIG_VALUE_SIZE;
        auto* entry = static_cast<CONFIG_ENTRY*>(std::malloc(sizeof(CONFIG_ENTRY)));
        if (entry == nullptr) {
            close_text_file(&input);
            REPORT(CONFIG_ERROR_MEMORY, file_name);
            return false;
        }
        // Passing the output lets read_pair copy comments and empty lines as it meets them, so
        // they keep their places between the pairs.
        while (ok && read_pair(&writer.output, input, entry)) {
            bool same = std::strcmp(entry->key, key) == 0;
            // There is no break at a match: the remaining pairs still have to be copied, and each
            // further pair with the same key gets the new value too.
            matched = matched || same;
            ok = write_pair(&writer.output, entry->key, same ? value : entry->value);
        }
        std::free(entry);
        close_text_file(&input);
    }
    // A key not met in the old file is appended, which also covers a file that did not exist.
    if (ok && !matched)
        ok = write_pair(&writer.output, key, value);
    if (!ok || !writer.commit()) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    return true;
}

bool CONFIG_FILE::read_all(CONFIG_CALLBACK callback, void* context)
{
    clear_last_error();
    if (callback == nullptr) {
        REPORT(CONFIG_ERROR_NO_CALLBACK, file_name);
        return false;
    }
    if (use_cache) {
        if (entries.count == 0 && !load_cache(true))
            return false;
        // With the cache the callback sees the pairs in key order, without it in the order of the
        // file.
        for (int32_t i = 0; i < entries.count; ++i) {
            auto* entry = static_cast<CONFIG_ENTRY*>(entries.get(i));
            callback(entry->key, entry->value, context);
        }
        return true;
    }
    TEXT_FILE* input = open_text_file(&folder, file_name, TEXT_FILE_READ);
    if (input == nullptr) {
        REPORT(CONFIG_ERROR_OPEN, file_name);
        return false;
    }
    input->read_size = CONFIG_VALUE_SIZE;
    auto* entry = static_cast<CONFIG_ENTRY*>(std::malloc(sizeof(CONFIG_ENTRY)));
    if (entry == nullptr) {
        close_text_file(&input);
        REPORT(CONFIG_ERROR_MEMORY, file_name);
        return false;
    }
    // One entry is reused for all pairs, so the callback must copy any text it wants to keep.
    while (read_pair(nullptr, input, entry))
        callback(entry->key, entry->value, context);
    std::free(entry);
    close_text_file(&input);
    return true;
}

bool CONFIG_FILE::get_int(const char* key, int32_t* value)
{
    char text[CONFIG_VALUE_SIZE];
    if (value == nullptr || !get_value(key, text))
        return false;
    // Text that is not a number leaves *value alone and still returns true, so a caller can put
    // its default there first. The other numeric getters do the same.
    parse_int(text, value);
    return true;
}

bool CONFIG_FILE::get_byte(const char* key, uint8_t* value)
{
    int32_t number = 0;
    char text[CONFIG_VALUE_SIZE];
    if (value == nullptr || !get_value(key, text))
        return false;
    // Keeps the low 8 bits: 300 gives 44 and -1 gives 255.
    if (parse_int(text, &number))
        *value = static_cast<uint8_t>(number & 0xFF);
    return true;
}

bool CONFIG_FILE::get_short(const char* key, int16_t* value)
{
    int32_t number = 0;
    char text[CONFIG_VALUE_SIZE];
    if (value == nullptr || !get_value(key, text))
        return false;
    // The low 16 bits, read as signed: 40000 gives -25536.
    if (parse_int(text, &number))
        *value = static_cast<int16_t>(number & 0xFFFF);
    return true;
}

bool CONFIG_FILE::get_pointer_value(const char* key, intptr_t* value)
{
    int32_t number = 0;
    char text[CONFIG_VALUE_SIZE];
    if (value == nullptr || !get_value(key, text))
        return false;
    // The number is first limited to 32 bits and then widened with its sign, so -1 stays -1.
    if (parse_int(text, &number))
        *value = number;
    return true;
}

bool CONFIG_FILE::get_string(const char* key, KELM_STRING* value)
{
    char text[CONFIG_VALUE_SIZE];
    if (value == nullptr || !get_value(key, text))
        return false;
    value->set(text);
    return true;
}

bool CONFIG_FILE::set_int(const char* key, int32_t value)
{
    // The longest number, "-2147483648", takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return set_value(key, text);
}

bool CONFIG_FILE::set_byte(const char* key, uint8_t value)
{
    return set_int(key, value);
}

bool CONFIG_FILE::set_short(const char* key, int16_t value)
{
    return set_int(key, value);
}

bool CONFIG_FILE::set_string(const char* key, const KELM_STRING* value)
{
    // Without a string object set_value receives null and stores an empty value.
    return set_value(key, value ? value->text : nullptr);
}

bool create_private_file(const FOLDER* folder, const char* file_name, const char* text)
{
    // An early way out only; the link at the end decides whether the name is really free.
    if (!folder || !file_name || !text || folder->file_exists(file_name))
        return false;
    char temp_name[FOLDER_NAME_SIZE + 8];
    std::snprintf(temp_name, sizeof temp_name, "%s.tmp", file_name);
    char temp_path[FOLDER_PATH_SIZE];
    std::snprintf(temp_path, sizeof temp_path, "%s", folder->get_file_path(temp_name));
    // Clears away the remains of an interrupted attempt, which O_EXCL would otherwise refuse.
    folder->delete_file(temp_name);
    // Mode 0600 from the moment of creation, so other users cannot open the file while the text is
    // being written.
    int descriptor = ::open(temp_path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    size_t left = std::strlen(text);
    const char* at = text;
    bool ok = true;
    while (ok && left > 0) {
        // One call may take only part of the text: if 6 of 10 bytes are written, the next round
        // starts 6 further on with 4 left. Zero or an error ends the loop as a failure.
        ssize_t written = ::write(descriptor, at, left);
        ok = written > 0;
        if (ok) {
            at += written;
            left -= size_t(written);
        }
    }
    // The text has to be on disk before the final name appears, or a crash could leave that name
    // on an incomplete file.
    ok = ok && ::fsync(descriptor) == 0;
    // close() stands first so that it runs even after a failure; with ok in front the descriptor
    // would stay open.
    ok = ::close(descriptor) == 0 && ok;
    // link() refuses to replace: a file made meanwhile under the name stays.
    ok = ok && ::link(temp_path, folder->get_file_path(file_name)) == 0;
    ::unlink(temp_path);
    // The temporary name is removed in either case. After a successful link the text lives on
    // under file_name, which is a second name of the same file.
    if (ok)
        folder->sync();
    return ok;
}
