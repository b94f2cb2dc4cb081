/*
 * Counts events in a table of heap entries looked up by kind and id, and carries the totals from
 * run to run through a small binary file. track_usage fills the table, load_usage_data replaces it
 * from disk, and save_usage_data and build_usage_data_string walk it in order. The minute and
 * session globals hold what earlier runs left, and this run's share is added only while writing or
 * building the text. Loading therefore has to come before the first save, or the file's old totals
 * are replaced.
 */
#include "ui/app/usage_tracker.h"

#include <cstdio>
#include <new>
#include <string>

#include <unistd.h>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"
#include "ui/app/app_framework.h"
#include "ui/app/list_files.h"

bool usage_tracking_enabled = true;
bool usage_tracking_asked = false;
CALENDAR_DATE usage_start_date;
uint32_t usage_minutes = 0;
uint32_t usage_sessions = 0;
int32_t usage_reserved_value = 0;
int32_t usage_file_version = 0;

namespace {

// Owns its entries: track_usage and read_entries create them and clear_usage_table frees them, so
// a pointer from find_usage_entry is dead after the next clear or load.
PTRARRAY usage_table;
int32_t last_event_kind = 0;
int32_t last_event_id = 0;

constexpr const char* USAGE_LOG = "usage tracker";

bool is_page_or_dialog(int32_t kind)
{
    return kind == 1 || kind == 2;
}

}  // namespace

USAGE_ENTRY* find_usage_entry(int32_t kind, int32_t id)
{
    // track_usage adds an entry only after a miss here, but read_entries adds without looking. If
    // a file holds a pair twice, the first entry is the one found and counted.
    for (int32_t i = 0; i < usage_table.count; ++i) {
        auto* entry = static_cast<USAGE_ENTRY*>(usage_table.get(i));
        if (entry && entry->kind == kind && entry->id == id)
            return entry;
    }
    return nullptr;
}

bool track_usage(int32_t kind, int32_t id)
{
    if (!usage_tracking_enabled)
        return true;
    // Kind 3 leaves the remembered pair alone, so page 7, feature 10, page 7 counts the page once,
    // while page 7, page 8, page 7 counts page 7 twice.
    if (is_page_or_dialog(kind)) {
        if (last_event_kind == kind && last_event_id == id)
            return true;
        set_last_usage_event(kind, id);
    }
    USAGE_ENTRY* entry = find_usage_entry(kind, id);
    if (!entry) {
        entry = new (std::nothrow) USAGE_ENTRY;
        if (!entry)
            return false;
        entry->kind = kind;
        entry->id = id;
        // The table takes ownership only when the add succeeds.
        if (!usage_table.add(entry)) {
            delete entry;
            return false;
        }
    }
    // A new entry goes from 0 to 1 here. Less-than rather than not-equal also holds a loaded
    // 4294967295, which would otherwise wrap to 0.
    if (entry->count < USAGE_COUNT_MAX)
        ++entry->count;
    return true;
}

int32_t usage_entry_count()
{
    return usage_table.count;
}

const USAGE_ENTRY* usage_entry_at(int32_t index)
{
    return static_cast<const USAGE_ENTRY*>(usage_table.get(index));
}

int32_t last_usage_event_kind()
{
    return last_event_kind;
}

int32_t last_usage_event_id()
{
    return last_event_id;
}

void set_last_usage_event(int32_t kind, int32_t id)
{
    last_event_kind = kind;
    last_event_id = id;
}

void clear_usage_table()
{
    for (int32_t i = 0; i < usage_table.count; ++i)
        delete static_cast<USAGE_ENTRY*>(usage_table.get(i));
    usage_table.clear();
}

uint32_t usage_count(int32_t kind, int32_t id)
{
    const USAGE_ENTRY* entry = find_usage_entry(kind, id);
    return entry ? entry->count : 0;
}

void clear_usage_counts()
{
    clear_usage_table();
    set_last_usage_event(0, 0);
}

namespace {

// kind, id and count
constexpr int32_t USAGE_ENTRY_BYTES = 12;

// This run's active play in whole minutes; the rest of a minute is dropped.
uint32_t run_minutes()
{
    // 59 seconds give 0 and 90 give 1. The sign is tested before the cast, since a negative value
    // would turn into a huge unsigned one.
    return gs_total_play_seconds > 0 ? uint32_t(gs_total_play_seconds) / 60 : 0;
}

bool read_entries(DATA_FILE* file)
{
    int32_t count = 0;
    if (!read_long(file, &count) || count < 0)
        return false;
    // A damaged count never makes us read (or allocate) past the file.
    const int32_t room = file->remaining() / USAGE_ENTRY_BYTES;
    // With a count of 3 and 24 bytes left, room is 2: both entries are read and kept, and the
    // result is still false.
    const bool complete = count <= room;
    const int32_t readable = complete ? count : room;
    for (int32_t i = 0; i < readable; ++i) {
        auto* entry = new (std::nothrow) USAGE_ENTRY;
        if (!entry)
            return false;
        if (!read_long(file, &entry->kind) || !read_long(file, &entry->id) || !read_ulong(file, &entry->count) ||
            !usage_table.add(entry)) {
            delete entry;
            return false;
        }
    }
    return complete;
}

bool write_usage_fields(DATA_FILE* file)
{
    CALENDAR_DATE start = usage_start_date;
    // The order must match the reads in load_usage_data. The globals stay unchanged, so saving
    // twice in one run counts the run once: with usage_sessions at 3, both files say 4.
    bool ok = write_long(file, USAGE_FILE_VERSION) && start.put_to_data_device(file) &&
              write_ulong(file, usage_minutes + run_minutes()) && write_ulong(file, usage_sessions + 1) &&
              write_long(file, usage_reserved_value) && write_long(file, usage_table.count);
    for (int32_t i = 0; ok && i < usage_table.count; ++i) {
        const auto* entry = static_cast<const USAGE_ENTRY*>(usage_table.get(i));
        ok = write_long(file, entry->kind) && write_long(file, entry->id) && write_ulong(file, entry->count);
    }
    return ok;
}

bool flush_to_disk(DATA_FILE* file)
{
    // The order matters: the file's own buffer goes to the stream, the stream to the system, and
    // fsync then forces the data to disk.
    return file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 && !std::ferror(file->stream) &&
           fsync(fileno(file->stream)) == 0;
}

}  // namespace

void reset_usage_data()
{
    usage_start_date.set_to_now();
    usage_minutes = 0;
    usage_sessions = 0;
    usage_reserved_value = 0;
    clear_usage_counts();
}

bool load_usage_data(const FOLDER* folder)
{
    clear_usage_table();
    if (folder == nullptr)
        return false;
    if (!folder->file_exists(USAGE_FILE_NAME)) {
        list_file_read(folder, USAGE_FILE_NAME, LIST_FILE_READ::MISSING, USAGE_LOG);
        return false;
    }
    DATA_FILE* file = open_data_file(folder, USAGE_FILE_NAME, DATA_FILE_READ, 0);
    if (!file) {
        list_file_read(folder, USAGE_FILE_NAME, LIST_FILE_READ::DAMAGED, USAGE_LOG);
        return false;
    }
    int32_t version = 0;
    bool ok = read_long(file, &version);
    // Any other version is not a file this program wrote: its numbers would
    // be sent as counts and minutes.
    const bool known = ok && version >= 1 && version <= USAGE_FILE_VERSION;
    if (ok && !known) {
        // Closed before list_file_read, which may move the file aside.
        close_data_file(&file);
        reset_usage_data();
        add_to_log_file(USAGE_LOG, ("usage.dat has the unknown version " + std::to_string(version)).c_str(), true);
        list_file_read(folder, USAGE_FILE_NAME, LIST_FILE_READ::DAMAGED, USAGE_LOG);
        return false;
    }
    if (ok)
        usage_file_version = version;
    // The chain stops at the first failed read, and fields already read keep their new values.
    ok = ok && usage_start_date.get_from_data_device(file) && read_ulong(file, &usage_minutes) &&
         read_ulong(file, &usage_sessions);
    // Only version 4 has this field; reading it from version 3 would swallow the entry count.
    if (ok && version > 3)
        ok = read_long(file, &usage_reserved_value);
    ok = ok && read_entries(file);
    close_data_file(&file);
    // The result still reports whether the read succeeded, so a whole version 2 file returns true
    // with everything at zero.
    if (version <= 2)
        reset_usage_data();
    list_file_read(folder, USAGE_FILE_NAME, ok ? LIST_FILE_READ::WHOLE : LIST_FILE_READ::DAMAGED, USAGE_LOG);
    return ok;
}

bool save_usage_data(int32_t reserved_value, const FOLDER* folder)
{
    if (folder == nullptr)
        return false;
    usage_reserved_value = reserved_value;
    if (!list_file_may_be_written(folder, USAGE_FILE_NAME))
        return false;
    const std::string temp_name = std::string(USAGE_FILE_NAME) + ".tmp";
    // Clears a leftover from an interrupted save.
    folder->delete_file(temp_name.c_str());
    DATA_FILE* file = open_data_file(folder, temp_name.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    bool ok = write_usage_fields(file) && flush_to_disk(file);
    // Closing comes first in the expression so that the file is closed even after a failed write.
    ok = close_data_file(&file) && ok;
    if (ok) {
        const std::string temp_path = folder->get_file_path(temp_name.c_str());
        // Both names are in one folder, so the rename replaces the old file in a single step.
        ok = std::rename(temp_path.c_str(), folder->get_file_path(USAGE_FILE_NAME)) == 0;
    }
    if (!ok) {
        folder->delete_file(temp_name.c_str());
        return false;
    }
    folder->sync();
    return true;
}

bool build_usage_data_string(KELM_STRING* text)
{
    // Minutes include this run but sessions do not: 3 earlier sessions, 10 minutes and 90 seconds
    // of play give s=3 and m=11.
    std::string made = "v=1;s=" + std::to_string(usage_sessions) + ";m=" +
                       std::to_string(usage_minutes + run_minutes()) + ";p=" + std::to_string(usage_reserved_value);
    for (int32_t i = 0; i < usage_table.count; ++i) {
        const auto* entry = static_cast<const USAGE_ENTRY*>(usage_table.get(i));
        made += ";" + std::to_string(entry->kind) + ":" + std::to_string(entry->id) + "=" +
                std::to_string(entry->count);
    }
    made += ";eol";
    text->set(made.c_str());
    return true;
}
