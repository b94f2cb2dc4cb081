#include "ui/app/usage_tracker.h"

#include <new>

#include "platform/ptrarray.h"

bool usage_tracking_enabled = true;

namespace {

PTRARRAY usage_table;
int32_t last_event_kind = 0;
int32_t last_event_id = 0;

bool is_page_or_dialog(int32_t kind)
{
    return kind == 1 || kind == 2;
}

}  // namespace

USAGE_ENTRY* find_usage_entry(int32_t kind, int32_t id)
{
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
        if (!usage_table.add(entry)) {
            delete entry;
            return false;
        }
    }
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
