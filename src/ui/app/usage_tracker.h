#pragma once
// The usage counts the user agreed to share: one entry per (kind, id) in
// order of first use. Kinds: 1 a page shown (the page id), 2 a dialog opened
// (the dialog id), 3 a feature used (a feature number). usage.dat and the
// usage data string are built on this list elsewhere.

#include <cstdint>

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
