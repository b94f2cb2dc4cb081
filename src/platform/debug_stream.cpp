/*
 * Runs the debug channels: named outputs that send a message to the console, a file in the user's
 * debug folder, a message box, or several of these, as their flag bits say. A channel registers
 * itself when made, is found by its position in the registry, and reads its flags from its own
 * configuration file. The printf functions format the text and pass it to write, which builds the
 * prefix and hands the message to each chosen output. The registry, the console mark and the
 * platform's channels are shared by the whole process and have no lock here.
 */
#include "platform/debug_stream.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <new>
#include <string>

#include "platform/config_file.h"
#include "platform/encoders.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"
#include "platform/text_file.h"

namespace {

// ---------------------------------------------------------------------------
// The registry: channels are numbered by their position. Plain storage, so it
// is usable from any static constructor and never destroyed under a channel
// that outlives it; the array is freed when the last channel leaves.

DEBUG_STREAM** registry_items = nullptr;
uint16_t registry_count = 0;
uint16_t registry_capacity = 0;

// Adds the channel at the end, making room for 16 more when full. False means that no number could
// be given.
bool register_channel(DEBUG_STREAM* channel)
{
    if (registry_count == registry_capacity) {
        // Keeps the 16-bit capacity from wrapping: it grows in steps of 16 up to 65520, and one
        // more step would give 65536, which reads as 0.
        if (registry_capacity > UINT16_MAX - 16)
            return false;
        uint16_t capacity = uint16_t(registry_capacity + 16);
        // Held apart from registry_items, because a failed realloc returns null and leaves the old
        // array valid.
        void* grown = std::realloc(registry_items, capacity * sizeof(DEBUG_STREAM*));
        if (grown == nullptr)
            return false;
        registry_items = static_cast<DEBUG_STREAM**>(grown);
        registry_capacity = capacity;
    }
    registry_items[registry_count++] = channel;
    return true;
}

// Closes the gap, so each later channel's number drops by one. Don't keep a number across the end
// of another channel. A channel that was never registered is simply not found.
void unregister_channel(DEBUG_STREAM* channel)
{
    for (uint16_t i = 0; i < registry_count; ++i) {
        if (registry_items[i] != channel)
            continue;
        std::memmove(registry_items + i, registry_items + i + 1, (registry_count - i - 1) * sizeof(DEBUG_STREAM*));
        --registry_count;
        break;
    }
    if (registry_count == 0) {
        std::free(registry_items);
        registry_items = nullptr;
        registry_capacity = 0;
    }
}

// ---------------------------------------------------------------------------
// The platform's channels exist before main(), in registry order, and live
// to the end of the program. Making them reads settings through folders and
// configuration files, which report to these very channels: a call that
// arrives while they are being made sees only those already registered.

const char* const platform_channel_names[] = {
    "Default Path Trace", "Image Class Debug",  "HTTP Request Trace",
    "Translation Debug",  "WAV file loading debug", "Sound Manager Debug",
    "KELM Platform",      "KELM Modules",       "Shows HTTP protocol debug",
};
constexpr int platform_channel_count = sizeof platform_channel_names / sizeof platform_channel_names[0];

// Raw bytes rather than DEBUG_STREAM objects, so no destructor runs for them at exit and code that
// reports late still finds them.
alignas(DEBUG_STREAM) unsigned char platform_channel_storage[platform_channel_count][sizeof(DEBUG_STREAM)];
enum { CHANNELS_NONE, CHANNELS_MAKING, CHANNELS_MADE } platform_channels_state = CHANNELS_NONE;

void make_platform_channels()
{
    if (platform_channels_state != CHANNELS_NONE)
        return;
    // Must come before the loop: a constructor below can lead back here through get_debug_stream,
    // and this state makes that inner call return at once instead of starting over.
    platform_channels_state = CHANNELS_MAKING;
    for (int i = 0; i < platform_channel_count; ++i)
        new (platform_channel_storage[i]) DEBUG_STREAM(platform_channel_names[i]);
    platform_channels_state = CHANNELS_MADE;
}

// Makes the channels during static initialisation. The order between source files is not fixed, so
// get_debug_stream makes them too if it is called sooner.
[[maybe_unused]] const bool platform_channels_made = (make_platform_channels(), true);

// ---------------------------------------------------------------------------
// Settings.

struct FLAG_KEY {
    // A bit of a channel's flags and the configuration key that holds it as 0 or 1.
    uint16_t bit;
    const char* key;
};

// The keys in the order they are saved. The breakpoint key is saved but never
// read: there is nothing here to break into.
const FLAG_KEY flag_keys[] = {
    {DEBUG_WRITE_TO_CONSOLE, "write_to_console"},
    {DEBUG_WRITE_TO_POPUP_DIALOG, "write_to_popup_dialog"},
    {DEBUG_WRITE_TO_FILE, "write_to_file"},
    {DEBUG_TRUNCATE_ON_FIRST_WRITE, "truncate_file_on_first_write"},
    {DEBUG_KEEP_FILE_OPEN, "keep_file_open"},
    {DEBUG_WRITE_FILE_HEADER, "write_file_header"},
    {DEBUG_WRITE_STREAM_NAME, "write_stream_name"},
    {DEBUG_WRITE_CODE_LOCATION, "write_code_location"},
    {DEBUG_TRIGGER_BREAKPOINT, "trigger_breakpoint"},
    {DEBUG_FILE_ROLLING_BACKUP, "file_rolling_backup"},
};

// "$USERPREFS/debug". Resolved macro first and then the sub folder, rather
// than through a path text, so that reading a channel's settings does not
// start the path trace before that channel knows its own flags.
bool open_debug_folder(FOLDER* folder, bool create)
{
    if (!folder->set_to_macro("$USERPREFS", false, nullptr, true) &&
        !folder->set_to_macro("$USERPREFS", create, nullptr, false))
        return false;
    return folder->enter_sub_folder("debug", create);
}

// A file of the debug folder: a plain name, never a path that leads out.
bool is_plain_file_name(const char* name)
{
    return name[0] != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

void settings_file_name(const DEBUG_STREAM* channel, char* out, size_t size)
{
    std::snprintf(out, size, "%s_release.cfg", channel->name);
}

// The value is 0 beforehand, so it is defined even if get_int stores nothing.
bool read_number(CONFIG_FILE* config, const char* key, int32_t* value)
{
    *value = 0;
    return config->get_int(key, value);
}

void vwrite(DEBUG_STREAM* channel, const char* format, va_list args)
{
    // A longer message is cut to 2047 characters. No source path is passed on, so these messages
    // carry no code location, and a line end has to be part of the format.
    char text[2048];
    std::vsnprintf(text, sizeof text, format, args);
    channel->write(nullptr, 0, text, false);
}

bool console_open = false;

}  // namespace

// ---------------------------------------------------------------------------

DEBUG_STREAM::DEBUG_STREAM(const char* channel_name)
{
    // A channel without a name is called after its address, which tells it apart from other living
    // channels.
    if (channel_name && *channel_name)
        std::snprintf(name, sizeof name, "%s", channel_name);
    else
        std::snprintf(name, sizeof name, "Debug Stream %p", static_cast<void*>(this));
    std::snprintf(file_name, sizeof file_name, "%.251s.txt", name);
    // Without room in the registry the channel still works, unnumbered.
    register_channel(this);
    load_settings();
    first_write = true;
    file = nullptr;
}

// Settings are saved while the channel is still registered and its name and flags are intact. The
// save bit is not among flag_keys, so load_settings clears it and it has to be set after loading.
DEBUG_STREAM::~DEBUG_STREAM()
{
    if (flags & DEBUG_SAVE_SETTINGS_ON_DESTROY)
        save_settings();
    unregister_channel(this);
    close_text_file(&file);
}

void DEBUG_STREAM::load_settings()
{
    // Without flags platform_debug_printf passes over the channel, so opening the folder below
    // writes nothing to it. If the folder or the settings file is missing, the channel stays
    // silent like this.
    flags = 0;
    std::snprintf(file_name, sizeof file_name, "%.251s.txt", name);
    FOLDER folder;
    if (!open_debug_folder(&folder, false))
        return;
    char settings_name[300];
    settings_file_name(this, settings_name, sizeof settings_name);
    // The settings name contains the channel name, so a channel with a slash in its name loads and
    // saves no settings.
    if (!is_plain_file_name(settings_name) || !folder.file_exists(settings_name))
        return;
    CONFIG_FILE config(&folder, settings_name, true);

    char value[CONFIG_VALUE_SIZE];
    // A name that is refused or too long leaves the default file name in place. The strict length
    // test keeps room for the terminating zero, which the + 1 copies.
    if (config.get_value("filename", value) && is_plain_file_name(value) && std::strlen(value) < sizeof file_name)
        std::memcpy(file_name, value, std::strlen(value) + 1);
    int32_t number;
    // The file name has been taken over by now, but the flags stay 0 and the rolling limit is not
    // read.
    if (read_number(&config, "disabled", &number) && number != 0)
        return;
    for (const FLAG_KEY& flag : flag_keys) {
        if (flag.bit == DEBUG_TRIGGER_BREAKPOINT)
            continue;
        if (read_number(&config, flag.key, &number) && number != 0)
            flags |= flag.bit;
    }
    // The limit stays 100 when the key is missing. A stored number is held to 16 bits: -5 becomes
    // 0 and 70000 becomes 65535.
    rolling_limit = 100;
    if (read_number(&config, "file_rolling_limit", &number))
        rolling_limit = uint16_t(number < 0 ? 0 : number > UINT16_MAX ? UINT16_MAX : number);
}

bool DEBUG_STREAM::save_settings()
{
    FOLDER folder;
    if (!open_debug_folder(&folder, true))
        return false;
    char settings_name[300];
    settings_file_name(this, settings_name, sizeof settings_name);
    if (!is_plain_file_name(settings_name))
        return false;
    CONFIG_FILE config(&folder, settings_name, true);
    // In the lines below "&& saved" stands last on purpose: the setter runs first, so one failure
    // does not keep the remaining keys from being written.
    bool saved = config.set_value("filename", file_name);
    saved = config.set_int("disabled", flags == 0 ? 1 : 0) && saved;
    for (const FLAG_KEY& flag : flag_keys)
        saved = config.set_int(flag.key, (flags & flag.bit) ? 1 : 0) && saved;
    saved = config.set_int("file_rolling_limit", rolling_limit) && saved;
    return saved;
}

// ---------------------------------------------------------------------------
// Writing.

void DEBUG_STREAM::write(const char* source_path, int line, const char* text, bool newline)
{
    if (text == nullptr)
        text = "";
    std::string prefix;
    char part[600];
    if (flags & DEBUG_WRITE_STREAM_NAME) {
        std::snprintf(part, sizeof part, "<%s>: ", name);
        prefix += part;
    }
    // Remembers where the "<name>: " part ends, because the message box shows the name as its
    // title and leaves this part out of its text.
    const size_t name_part_length = prefix.size();
    // flag_keys has no entry for this bit, so a settings file cannot turn it on.
    if (flags & DEBUG_WRITE_TIME) {
        prefix += get_http_date(std::time(nullptr));
        prefix += ' ';
    }
    if ((flags & DEBUG_WRITE_CODE_LOCATION) && source_path != nullptr) {
        // The path is appended directly and only the line number goes through part, so a long path
        // is not cut.
        prefix += '(';
        prefix += source_path;
        std::snprintf(part, sizeof part, ",%d) ", line);
        prefix += part;
    }

    if (flags & DEBUG_WRITE_TO_CONSOLE) {
        write_to_console(prefix.c_str());
        write_to_console(text);
        if (newline)
            write_to_console("\n");
    }
    if (flags & DEBUG_WRITE_TO_FILE)
        write_to_file(prefix.c_str(), text, newline);
    if (flags & DEBUG_WRITE_TO_POPUP_DIALOG) {
        std::string shown = prefix + text;
        // The cut is made before the name part is skipped. For "HTTP Request Trace" that part has
        // 22 characters, so the box shows at most 2025.
        if (shown.size() > 2047)
            shown.resize(2047);
        system_message_box(name, shown.c_str() + std::min(name_part_length, shown.size()), MESSAGE_BOX_WARNING);
    }
}

// Turns "x.txt" into "x.txt.bak" and keeps one backup, since the older one is deleted first. The
// file is closed beforehand so that the next write opens a new one under the old name.
bool DEBUG_STREAM::roll_file()
{
    close_text_file(&file);
    FOLDER folder;
    if (!open_debug_folder(&folder, true))
        return false;
    char backup[300];
    std::snprintf(backup, sizeof backup, "%s.bak", file_name);
    folder.delete_file(backup);
    bool rolled = folder.rename_file(file_name, &folder, backup);
    // Reset even if the renaming failed, so the next attempt comes after another full round of
    // writes and not at the next message.
    write_count = 0;
    return rolled;
}

void DEBUG_STREAM::write_to_file(const char* prefix, const char* text, bool newline)
{
    FOLDER folder;
    if (!open_debug_folder(&folder, true))
        return;
    // Counts calls, not lines or bytes. Once the count reaches 100 with a limit of 100, the next
    // write rolls the file first; a limit of 0 rolls before each write.
    if ((flags & DEBUG_FILE_ROLLING_BACKUP) && write_count >= rolling_limit)
        roll_file();
    if (file == nullptr) {
        // Truncates for the first write only. Without the keep-open bit the file is opened again
        // for each message, and truncating then would erase the earlier ones.
        const bool truncate = first_write && (flags & DEBUG_TRUNCATE_ON_FIRST_WRITE);
        file = open_text_file(&folder, file_name, truncate ? TEXT_FILE_WRITE : TEXT_FILE_APPEND);
        if (file == nullptr)
            return;
    }
    // Written once per channel object, so a file begun after a roll has no header.
    if (first_write && (flags & DEBUG_WRITE_FILE_HEADER)) {
        file->write_text("======================================\n");
        file->write_text("> Debug stream: ");
        file->write_text(name);
        file->write_text("\n");
        file->write_text("> Written: ");
        file->write_text(get_http_date(std::time(nullptr)));
        file->write_text("\n\n");
    }
    file->write_text(prefix);
    file->write_text(text);
    if (newline)
        file->write_text("\n");
    ++write_count;
    if (!(flags & DEBUG_KEEP_FILE_OPEN))
        close_text_file(&file);
    // Set only after a successful write: if the file could not be opened, the next message still
    // truncates and writes the header.
    first_write = false;
}

// ---------------------------------------------------------------------------

DEBUG_STREAM* get_debug_stream(int number)
{
    // Needed before the number is checked, since a call from a static constructor may come before
    // the platform's channels exist.
    make_platform_channels();
    if (number < 0 || number >= registry_count)
        return nullptr;
    return registry_items[number];
}

int get_debug_stream_count()
{
    make_platform_channels();
    return registry_count;
}

// Does not look at the flags: a silent channel still has its text formatted, and write then sends
// it nowhere.
void debug_printf(DEBUG_STREAM* channel, const char* format, ...)
{
    if (!channel || !format)
        return;
    va_list args;
    va_start(args, format);
    vwrite(channel, format, args);
    va_end(args);
}

void platform_debug_printf(int number, const char* format, ...)
{
    DEBUG_STREAM* channel = get_debug_stream(number);
    // Checked before formatting, so a message for a silent or unknown channel costs almost
    // nothing.
    if (!channel || !channel->flags || !format)
        return;
    va_list args;
    va_start(args, format);
    vwrite(channel, format, args);
    va_end(args);
}

// A null text only marks the console as open.
void write_to_console(const char* text)
{
    // A terminal keeps its own scroll-back: opening is only the mark the
    // entry looks for at shutdown.
    console_open = true;
    if (text == nullptr)
        return;
    std::fputs(text, stdout);
    // Flushed each time, so the message is out even if the program ends abruptly right after it.
    std::fflush(stdout);
}

bool is_console_open()
{
    return console_open;
}

// Clears the mark and closes nothing; the next write_to_console sets it again.
void free_console()
{
    console_open = false;
}
