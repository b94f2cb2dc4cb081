/*
 * Builds log lines and passes them to a debug stream, and walks a FOLDER to an absolute path while
 * logging its steps. add_to_log_file() and sl_trace() fill the one shared line buffer, and
 * hand_over() then sends it to the stream or, while that is null, adds it to gs_startup_log. The
 * error functions and goto_absolute_path() log through add_to_log_file(), so without trace mode
 * their lines are dropped.
 */
#include "platform/log_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "platform/calendar_date.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/sys/window.h"

bool gs_trace_mode = false;
bool gs_sl_trace_mode = false;
bool gs_ftp_trace_mode = false;

DEBUG_STREAM* gs_trace_stream = nullptr;
DEBUG_STREAM* gs_sl_trace_stream = nullptr;
DEBUG_STREAM* gs_ftp_trace_stream = nullptr;

KELM_STRING gs_startup_log("");

namespace {

// Every line carries the logging routine's own location, never its caller's,
// so a location filter on the stream treats all log lines alike.
const char* const log_source_path = ".\\core\\code\\mytools\\tools";
constexpr int add_to_log_file_line = 3797;
constexpr int sl_trace_line = 3835;

// The one line buffer, reused for every line.
KELM_STRING& line_buffer()
{
    // Built on first use, so a line logged while other globals are still being constructed already
    // has its buffer.
    static KELM_STRING line;
    return line;
}

// The caller must have filled the line buffer. A silent stream ends the line here; it does not go
// to the start-up log, which is for a null stream only. The text check there covers a call made
// before gs_startup_log is constructed, when its memory is still all zero.
void hand_over(DEBUG_STREAM* stream, int source_line)
{
    KELM_STRING& line = line_buffer();
    if (stream != nullptr) {
        if (stream->flags == 0)
            return;
        stream->write(log_source_path, source_line, line.c_str(), true);
        return;
    }
    if (gs_startup_log.text != nullptr) {
        gs_startup_log.append(line.c_str());
        gs_startup_log.append("\n");
    }
}

void log_path_step(const char* text, const char* detail = "")
{
    if (!gs_trace_mode)
        return;
    std::string message = std::string(text) + detail;
    add_to_log_file("goto_absolute_path", message.c_str());
}

// The drive part of a path: the text before its first ':', or the whole text
// when it has none (so "/" is a drive no drive letter names).
std::string drive_of(const char* path)
{
    const char* colon = std::strchr(path, ':');
    return colon != nullptr ? std::string(path, colon - path) : std::string(path);
}

// Leaves the folder at the root of the first drive whose name matches, ignoring case. Without a
// match the folder stays where it was, and the caller walks on from there.
void select_drive(FOLDER* folder, const std::string& drive)
{
    for (int i = 0; i < get_drive_count(); ++i) {
        const char* root = get_drive_root(i);
        if (root != nullptr && strcasecmp(drive_of(root).c_str(), drive.c_str()) == 0) {
            folder->set_to_drive(i);
            while (folder->go_up()) {
            }
            return;
        }
    }
}

bool is_path_separator(char c)
{
    return c == '/' || c == '\\' || c == ':';
}

}  // namespace

void add_to_log_file(const char* name, const char* message, bool force, DEBUG_STREAM* stream)
{
    // Checked before the trace mode, so a missing argument is reported even when nothing would be
    // logged. sl_trace() does it the other way round.
    if (name == nullptr || message == nullptr) {
        system_error_msgbox("add_to_log_file - missing parameter!");
        return;
    }
    if (!gs_trace_mode && !force)
        return;
    CALENDAR_DATE now;
    now.set_to_now();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    KELM_STRING& line = line_buffer();
    // This overwrites the shared buffer, so name and message must not point into it.
    line.set(stamp);
    line.append(name);
    line.append(": ");
    line.append(message);
    hand_over(stream != nullptr ? stream : gs_trace_stream, add_to_log_file_line);
}

void debug_print(const char* text)
{
    if (text == nullptr)
        return;
    // This text bypasses hand_over(), so the flag word is checked here, and a null stream does not
    // send the text to the start-up log. The console output below is independent: in server mode
    // with tracing on, both get the text.
    if (gs_trace_mode && gs_trace_stream != nullptr && gs_trace_stream->flags != 0)
        gs_trace_stream->write(nullptr, 0, text, false);
    if (server_mode_no_display)
        write_to_console(text);
}

void sl_trace(const CALENDAR_DATE* date, const char* name, const char* message)
{
    if (!gs_sl_trace_mode)
        return;
    if (name == nullptr || message == nullptr) {
        system_error_msgbox("sl_trace - missing parameter!");
        return;
    }
    KELM_STRING& line = line_buffer();
    line.set("");
    if (date != nullptr) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d ", date->year, date->month, date->day);
        line.append(stamp);
    }
    line.append(name);
    line.append(" - ");
    line.append(message);
    hand_over(gs_sl_trace_stream, sl_trace_line);
}

void silent_error_msg(const char* message, const char* data)
{
    if (message == nullptr)
        system_error_msgbox("Error, silent_error_msg called with invalid parameter");
    // A null message gets here too and is reported a second time by add_to_log_file(); the data is
    // still logged.
    add_to_log_file("ERROR", message);
    if (data != nullptr && data[0] != '\0')
        add_to_log_file("Data", data);
}

void visible_error_msg(const char* message)
{
    if (message == nullptr)
        system_error_msgbox("Error, visible_error_msg called with invalid parameter");
    else
        add_to_log_file("ERROR", message);
    error_msgbox(message);
}

bool goto_absolute_path(const char* path, FOLDER* folder, bool create)
{
    if (path == nullptr || folder == nullptr)
        return false;
    log_path_step("Trying to open this path: ", path);
    if (folder->set_path_if_exists(path)) {
        log_path_step("Success. Current path is: ", folder->path);
        return true;
    }

    // Start from the root of the program's drive.
    folder->set_path("$APP");
    while (folder->go_up()) {
    }
    if (path[0] == '\0') {
        log_path_step("Failed (1)");
        return false;
    }

    const char* colon = std::strchr(path, ':');
    if (colon != nullptr) {
        std::string drive(path, colon - path);
        if (strcasecmp(drive.c_str(), drive_of(folder->path).c_str()) != 0)
            select_drive(folder, drive);
    }

    // Skips the root that the folder already stands on. With the folder at "/", "/tmp/x" leaves
    // "tmp/x". "Q:\a" does not begin with "/", so the walk starts after its colon. A path with
    // neither is walked whole from the root.
    const char* rest = path;
    size_t root_length = std::strlen(folder->path);
    if (std::strncmp(path, folder->path, root_length) == 0)
        rest = path + root_length;
    else if (colon != nullptr)
        rest = colon + 1;

    while (*rest != '\0') {
        while (is_path_separator(*rest))
            ++rest;
        size_t length = 0;
        while (rest[length] != '\0' && !is_path_separator(rest[length]))
            ++length;
        // Only separators were left, as after a trailing slash.
        if (length == 0)
            break;
        std::string component(rest, length);
        rest += length;
        if (!folder->enter_sub_folder(component.c_str(), create)) {
            // Folders made by earlier steps of this walk stay on disk.
            folder->set_path("$MYAPP");
            log_path_step("Failed (2)");
            return false;
        }
    }

    // Trims a copy for the log; the folder's own path is untouched. The size check keeps a bare
    // "/" from becoming empty.
    std::string shown = folder->path;
    if (shown.size() > 1 && (shown.back() == '\\' || shown.back() == '/'))
        shown.pop_back();
    log_path_step("Success. Current path is: ", shown.c_str());
    return true;
}
