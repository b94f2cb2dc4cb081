#pragma once
// The usage counts the user agreed to share: one entry per (kind, id) in
// order of first use. Kinds: 1 a page shown (the page id), 2 a dialog opened
// (the dialog id), 3 a feature used (a feature number). The counts and the
// play time of earlier runs are kept in usage.dat and sent, condensed into
// the usage data string, with the news request.

#include <cstdint>

#include "platform/calendar_date.h"

class FOLDER;
class KELM_STRING;

struct USAGE_ENTRY {
    int32_t kind = 0;
    int32_t id = 0;
    uint32_t count = 0;
};

// Counts stop here.
constexpr uint32_t USAGE_COUNT_MAX = 4294967294u;

// The user's consent (app.cfg "confirmed_usage_tracker"): while it is off
// nothing is counted.
extern bool usage_tracking_enabled;
// The start screen asked for the consent (app.cfg
// "asked_for_usage_tracking_confirmation" 1): it asks once.
extern bool usage_tracking_asked;

// Counts one event unless tracking is off. A page or dialog shown again
// straight after itself (the same kind 1 or 2 and id as the last such event)
// counts once; kind 3 counts every time. The entry is found or appended with
// count 0, then counted unless at USAGE_COUNT_MAX. False only when a new
// entry cannot be allocated.
bool track_usage(int32_t kind, int32_t id);

// The entry of (kind, id), or null.
USAGE_ENTRY* find_usage_entry(int32_t kind, int32_t id);
int32_t usage_entry_count();
// Null outside 0 .. count - 1.
const USAGE_ENTRY* usage_entry_at(int32_t index);
// The last page or dialog event counted (kind 0 before any).
int32_t last_usage_event_kind();
int32_t last_usage_event_id();
// Remembers (kind, id) as the last page or dialog event.
void set_last_usage_event(int32_t kind, int32_t id);

// Deletes every entry.
void clear_usage_table();

// The count of (kind, id), 0 without an entry.
uint32_t usage_count(int32_t kind, int32_t id);
// Empties the table and forgets the last event (a test's or a new run's
// fresh start).
void clear_usage_counts();

// ---- The counts across runs (usage.dat).
constexpr int32_t USAGE_FILE_VERSION = 4;
constexpr const char* USAGE_FILE_NAME = "usage.dat";

// When counting began, the active minutes and the number of all earlier
// runs, a reserved value sent along (0), and the version of the usage.dat
// last read.
extern CALENDAR_DATE usage_start_date;
extern uint32_t usage_minutes;
extern uint32_t usage_sessions;
extern int32_t usage_reserved_value;
extern int32_t usage_file_version;

// Start date now, minutes, sessions and the reserved value 0, the table and
// the last event emptied.
void reset_usage_data();
// Empties the table and reads usage.dat from the folder: false when it is
// missing or damaged. A damaged file is read as far as it goes (its entry
// count is never trusted beyond the bytes left) and moved aside, so the next
// save cannot take what lay past the damage; a version outside 1 .. 4 reads
// nothing (reset). A file of version 1 or 2 is read and then dropped (reset).
bool load_usage_data(const FOLDER* folder);
// Writes usage.dat (version 4): the minutes with this run's active seconds
// added in whole minutes, the sessions with this run counted. The file is
// written aside and put in place only once it is complete on disk, so a
// failed write leaves the old counts; false then, and false while a damaged
// usage.dat could not be moved aside.
bool save_usage_data(int32_t reserved_value, const FOLDER* folder);
// "v=1;s=<sessions>;m=<minutes>;p=<reserved>" and ";kind:id=count" for
// each entry, then ";eol". True.
bool build_usage_data_string(KELM_STRING* text);
