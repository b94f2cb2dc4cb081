/*
 * Collects lines for the league, team and player text files in memory and appends them to disk in
 * batches. add_line_to_txt_file fills the next item; a full queue, or a direct call, runs
 * flush_txt_file_cache, which sorts the pending items by file and gives each file's lines to
 * write_file_lines. File names come from kind, owner and number, and folders from the resolver,
 * which must be set before anything can reach the disk. The delete and rename functions work on
 * the files alone and do not look at lines still queued.
 */
#include "platform/txt_file_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <unistd.h>

#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/tools.h"

TXT_FILE_CACHE* gs_txt_file_cache = nullptr;

namespace {

// While this is null no kind has a folder: flushed lines are only reported in the log, and
// deleting or renaming does nothing.
TXT_FILE_FOLDER_RESOLVER folder_resolver = nullptr;

struct KIND_NAME {
    const char* owner;
    const char* suffix;
};

// Indexed by kind minus TXT_LEAGUE_TRANSACTIONS, so the rows must keep the order of the kind
// constants, without gaps, up to TXT_PLAYER_HISTORY. A new kind needs its row in the same place.
const KIND_NAME kind_names[] = {
    {"league_", "_transactions"}, {"league_", "_all_transactions"}, {"league_", "_news"},
    {"league_", "_injuries"},     {"league_", "_draft_log"},        {"team_", "_transactions"},
    {"team_", "_all_transactions"}, {"team_", "_news"},             {"team_", "_injuries"},
    {"team_", "_development"},    {"player_", "_history"},
};

bool is_known_kind(int kind)
{
    return kind >= TXT_LEAGUE_TRANSACTIONS && kind <= TXT_PLAYER_HISTORY;
}

const FOLDER* folder_of(int kind)
{
    return folder_resolver ? folder_resolver(kind) : nullptr;
}

// A slot counts only while it holds a line not yet handed to a file. Emptied slots can lie between
// used ones after clear_player_history, so the flush must test each one.
bool is_pending(const TXT_FILE_CACHE_ITEM& item)
{
    return !item.free && !item.written;
}

}  // namespace

void set_txt_file_folder_resolver(TXT_FILE_FOLDER_RESOLVER resolver)
{
    folder_resolver = resolver;
}

// Number 0 means the current file, other numbers an archived one: the first kind with owner 3
// gives "league_3_transactions.txt", and with number 2 "league_3_transactions_2.txt". Player
// histories ignore the number. For an unknown kind the name is left unset and false returned.
bool make_txt_file_name(int kind, int32_t owner, int32_t number, char* name, int size)
{
    if (!is_known_kind(kind))
        return false;
    const KIND_NAME& parts = kind_names[kind - TXT_LEAGUE_TRANSACTIONS];
    if (number != 0 && kind != TXT_PLAYER_HISTORY)
        snprintf(name, static_cast<size_t>(size), "%s%d%s_%d.txt", parts.owner, owner, parts.suffix, number);
    else
        snprintf(name, static_cast<size_t>(size), "%s%d%s.txt", parts.owner, owner, parts.suffix);
    return true;
}

// ---- Items -------------------------------------------------------------------------

TXT_FILE_CACHE_ITEM::~TXT_FILE_CACHE_ITEM()
{
    // The buffer comes from malloc or realloc, so it must go back through the C library. The std::
    // is needed because the member named free hides the function here.
    std::free(buffer);
}

// Builds the finished line in the item's buffer: date, tab, text, newline. A 1 April 2013 entry
// reads "20130401\ttext\n"; without a date the line starts with the tab. The fields change only
// once the buffer is large enough, so a failed allocation leaves the item as it was.
void TXT_FILE_CACHE_ITEM::init(int new_kind, int32_t new_owner, const CALENDAR_DATE* date, const char* text)
{
    int32_t text_length = static_cast<int32_t>(strlen(text));
    // The 11 extra bytes are eight date digits, the tab, the newline and the closing zero. A text
    // of 501 characters thus just fits the smallest buffer of 512.
    int32_t needed = text_length + 11;
    if (!buffer) {
        int32_t size = needed < 512 ? 512 : needed;
        char* fresh = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
        if (!fresh) {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not create buffer");
            return;
        }
        buffer = fresh;
        buffer_size = size;
    } else if (buffer_size < needed) {
        // The result goes to a separate pointer because realloc keeps the old block on failure,
        // and the item must go on owning it.
        char* grown = static_cast<char*>(std::realloc(buffer, static_cast<size_t>(needed)));
        if (!grown) {
            error_msgbox("TXT_FILE_CACHE_ITEM::init - could not reallocate buffer");
            return;
        }
        buffer = grown;
        buffer_size = needed;
    }
    kind = new_kind;
    owner = new_owner;
    written = 0;
    free = 0;
    int32_t at = 0;
    // The remainders hold the date to eight digits; size 9 adds the closing zero, which the tab
    // then overwrites.
    if (date)
        at = snprintf(buffer, 9, "%04hd%02u%02u", static_cast<short>(date->year % 10000),
                      static_cast<unsigned>(date->month % 100), static_cast<unsigned>(date->day % 100));
    buffer[at++] = '\t';
    memcpy(buffer + at, text, static_cast<size_t>(text_length));
    at += text_length;
    buffer[at++] = '\n';
    buffer[at] = 0;
    length = at;
}

// Keeps the buffer and its size, so the slot's next line seldom needs an allocation.
void TXT_FILE_CACHE_ITEM::empty()
{
    if (buffer)
        buffer[0] = 0;
    length = 0;
    written = 0;
    free = 1;
}

// ---- The cache ---------------------------------------------------------------------

TXT_FILE_CACHE::TXT_FILE_CACHE(int32_t wanted)
{
    // If the wanted number cannot be allocated, ten items are tried. With none at all capacity
    // becomes 0, and add_line_to_txt_file then drops every line.
    items = new (std::nothrow) TXT_FILE_CACHE_ITEM[wanted > 0 ? wanted : 1];
    capacity = wanted > 0 ? wanted : 1;
    if (!items) {
        items = new (std::nothrow) TXT_FILE_CACHE_ITEM[10];
        capacity = 10;
    }
    if (!items) {
        capacity = 0;
        error_msgbox("TXT_FILE_CACHE::TXT_FILE_CACHE - could not create items array");
    }
    // A flush never lists more entries than there are items, so these lists need not grow while it
    // runs.
    order.reserve(size_t(capacity));
    group_starts.reserve(size_t(capacity));
}

TXT_FILE_CACHE::~TXT_FILE_CACHE()
{
    // Must come before the items are deleted, as it writes the lines still queued.
    flush_txt_file_cache();
    int32_t holding = 0;
    double total = 0.0, largest = 0.0;
    for (int32_t i = 0; i < capacity; ++i) {
        if (!items[i].free)
            ++holding;
        total += items[i].buffer_size;
        if (items[i].buffer_size > largest)
            largest = items[i].buffer_size;
    }
    if (gs_trace_mode) {
        char line[200];
        snprintf(line, sizeof(line),
                 "Deleting text file cache. Number of items: %d. Total buffer size: %.f. Max buffer size: %.f",
                 holding, total, largest);
        add_to_log_file("TXT_FILE_CACHE", line);
    }
    delete[] items;
}

void TXT_FILE_CACHE::add_line_to_txt_file(const char* text, int kind, int32_t owner, const CALENDAR_DATE* date)
{
    if (!text || !text[0]) {
        error_msgbox("TXT_FILE_CACHE::add_line_to_txt_file - empty text");
        return;
    }
    // A kind without a file would stop every later flush with the queue
    // full, so it never enters the queue.
    if (!is_known_kind(kind)) {
        error_msgbox("TXT_FILE_CACHE::add_line_to_txt_file - unknown txt file type");
        return;
    }
    if (capacity <= 0)
        return;
    // A successful flush leaves used at -1, which the next step turns into 0, the first slot. If
    // the flush refused to run, used is still at capacity and the line is dropped.
    if (used >= capacity)
        flush_txt_file_cache();
    if (used < 0)
        used = 0;
    if (used >= capacity)
        return;
    items[used].init(kind, owner, date, text);
    ++used;
}

// Writes all pending lines and empties every slot. The kinds are checked before the first write,
// so an unknown one leaves both queue and files untouched.
void TXT_FILE_CACHE::flush_txt_file_cache()
{
    if (used < 0)
        return;
    for (int32_t i = 0; i < used; ++i)
        if (is_pending(items[i]) && !is_known_kind(items[i].kind)) {
            error_msgbox("TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type");
            return;
        }
    // The pending lines by file, each file's in the order they came; then
    // the files in the order of their first line.
    order.clear();
    for (int32_t i = 0; i < used; ++i)
        if (is_pending(items[i]))
            order.push_back(i);
    // std::sort does not keep equal entries in order, so the item's index is the last key; it
    // preserves the order of arrival within a file.
    std::sort(order.begin(), order.end(), [this](int32_t a, int32_t b) {
        const TXT_FILE_CACHE_ITEM& x = items[a];
        const TXT_FILE_CACHE_ITEM& y = items[b];
        if (x.kind != y.kind)
            return x.kind < y.kind;
        return x.owner != y.owner ? x.owner < y.owner : a < b;
    });
    group_starts.clear();
    for (size_t at = 0; at < order.size(); ++at)
        if (at == 0 || items[order[at]].kind != items[order[at - 1]].kind
            || items[order[at]].owner != items[order[at - 1]].owner)
            group_starts.push_back(static_cast<int32_t>(at));
    // Example: items 0 and 2 are news of team 5 and item 1 is news of league 1. Sorted, order is
    // 1, 0, 2 with groups starting at 0 and 1. Ordering the groups by their first item puts the
    // team file, with items 0 and 2, before the league file.
    std::sort(group_starts.begin(), group_starts.end(),
              [this](int32_t a, int32_t b) { return order[size_t(a)] < order[size_t(b)]; });
    for (int32_t start : group_starts) {
        size_t end = size_t(start) + 1;
        const TXT_FILE_CACHE_ITEM& first = items[order[size_t(start)]];
        while (end < order.size() && items[order[end]].kind == first.kind && items[order[end]].owner == first.owner)
            ++end;
        write_file_lines(size_t(start), end);
    }
    for (int32_t i = 0; i < capacity; ++i)
        items[i].empty();
    // Marks the queue as flushed: another flush returns at once, and the next added line starts
    // again at slot 0.
    used = -1;
}

// The lines order[start..end) of one file appended in one write: the file
// opened once for appending (made when missing). When that open fails the
// careful open with its retries has the last word, as before.
void TXT_FILE_CACHE::write_file_lines(size_t start, size_t end)
{
    char name[128];
    const int kind = items[order[start]].kind;
    make_txt_file_name(kind, items[order[start]].owner, 0, name, sizeof(name));
    text.clear();
    for (size_t at = start; at < end; ++at) {
        TXT_FILE_CACHE_ITEM& item = items[order[at]];
        text.append(item.buffer, size_t(item.length));
        // Set as soon as the text is gathered, before the outcome is known. A failed write is
        // logged, and a later flush does not repeat it.
        item.written = 1;
    }
    const FOLDER* folder = folder_of(kind);
    // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the descriptor
    // out of programs started meanwhile. Without a folder, -1 leads to the error path below.
    const int descriptor =
        folder ? ::open(folder->get_file_path(name), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666) : -1;
    if (descriptor >= 0) {
        bool whole = true;
        // write may take only part of the text, so the loop continues from what is done. An
        // interrupted call is repeated; any other error, or no progress, ends it.
        for (size_t done = 0; whole && done < text.size();) {
            const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
            if (wrote > 0)
                done += size_t(wrote);
            else if (wrote < 0 && errno == EINTR)
                continue;
            else
                whole = false;
        }
        // Some file systems report a failed write only on closing, so this result counts too.
        if (::close(descriptor) != 0)
            whole = false;
        if (!whole)
            silent_error_msg("TXT_FILE_CACHE::flush_txt_file_cache - could not write line to target file: ", name);
        return;
    }
    DATA_FILE* file = folder ? open_data_file_savely(DATA_FILE_UPDATE, folder, name, true) : nullptr;
    if (!file) {
        silent_error_msg("TXT_FILE_CACHE::flush_txt_file_cache - could not open target file for writing: ", name);
        for (size_t at = start; at < end; ++at)
            silent_error_msg("TXT_FILE_CACHE::flush_txt_file_cache - target file has not been opened for writing: ",
                             name);
        return;
    }
    const int32_t length = static_cast<int32_t>(text.size());
    if (file->write(text.data(), length) != length)
        silent_error_msg("TXT_FILE_CACHE::flush_txt_file_cache - could not write line to target file: ", name);
    file->flush_buffer();
    close_data_file(&file);
}

// Drops the queued history lines of one player, or of all players for a negative id; lines already
// on disk stay. The slots remain in the queue but are no longer pending, so the flush passes over
// them.
void TXT_FILE_CACHE::clear_player_history(int32_t player_id)
{
    for (int32_t i = 0; i < used; ++i) {
        TXT_FILE_CACHE_ITEM& item = items[i];
        if (!item.free && item.kind == TXT_PLAYER_HISTORY && (player_id < 0 || item.owner == player_id)) {
            item.empty();
            item.kind = 15;
        }
    }
}

// Accepts 1 to 10000 and replaces anything else by 3000 rather than the nearest limit: both 0 and
// 10001 give 3000.
int32_t txt_file_cache_capacity(int32_t setting)
{
    return setting >= 1 && setting <= 10000 ? setting : 3000;
}

// False only for an unknown kind; a missing folder or file, or a failed deletion, still gives
// true.
bool delete_txt_file(int kind, int32_t owner, int32_t number)
{
    char name[128];
    if (!make_txt_file_name(kind, owner, number, name, sizeof(name))) {
        error_msgbox("add_line_to_txt_file - unknown txt file type");
        return false;
    }
    const FOLDER* folder = folder_of(kind);
    if (folder && folder->file_exists(name))
        folder->delete_file(name);
    return true;
}

// Moves the current file to its numbered name, replacing an older one there. With nothing to move
// it returns true; otherwise the result is that of the rename itself.
bool rename_txt_file(int kind, int32_t owner, int32_t number)
{
    char name[128], archive[140];
    if (!make_txt_file_name(kind, owner, 0, name, sizeof(name))) {
        error_msgbox("rename_txt_file - unknown txt file type");
        return false;
    }
    const FOLDER* folder = folder_of(kind);
    if (!folder || !folder->file_exists(name))
        return true;
    // Cuts the four characters of ".txt" so the number goes before it: "league_3_transactions.txt"
    // with 2 becomes "league_3_transactions_2.txt". The 140 bytes hold even the longest name with
    // an 11-character number.
    size_t stem = strlen(name) - 4;
    snprintf(archive, sizeof(archive), "%.*s_%d.txt", static_cast<int>(stem), name, number);
    // A failed deletion is only logged; the rename is still tried and decides the result.
    if (folder->file_exists(archive) && !folder->delete_file(archive))
        silent_error_msg("rename_txt_file - could not delete old/existing target file", archive);
    bool renamed = folder->rename_file(name, folder, archive);
    if (!renamed)
        silent_error_msg("rename_txt_file - could not rename text file", name);
    return renamed;
}
