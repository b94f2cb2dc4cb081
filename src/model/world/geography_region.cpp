/*
 * Reads, writes and copies regions, which are named groups of states and nations. The lists hold
 * pointers to records of the current world, while the stored form holds a count followed by ids.
 * Reading therefore goes through the world's lookups, and the states and nations must be loaded
 * before the regions.
 */
#include "model/world/geography.h"
#include "model/world/geography_internal.h"

namespace {

bool holds(const PTRARRAY& list, const void* record)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (list.get(i) == record)
            return true;
    return false;
}

// Reads a count and that many ids; the ids the world does not hold are
// dropped.
template <typename LOOKUP>
bool get_members(DATA_DEVICE* device, PTRARRAY* list, LOOKUP lookup)
{
    int32_t count = 0;
    // Each id takes 4 bytes, so 12 remaining bytes allow a count of at most 3. An absurd count
    // fails here, before the list is emptied.
    if (!read_long(device, &count) || count < 0 || count > device->remaining() / 4)
        return false;
    list->remove_all();
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return false;
        if (void* record = lookup(id))
            list->add(record);
    }
    return true;
}

template <typename RECORD>
bool put_members(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i) {
        const RECORD* record = static_cast<const RECORD*>(list.get(i));
        // An empty slot is written as 0 rather than skipped, because the count is already on the
        // device.
        if (!write_long(device, record ? record->id : 0))
            return false;
    }
    return true;
}

}  // namespace

REGION::~REGION() = default;

bool REGION::get_from_data_device(DATA_DEVICE* device)
{
    if (!get_base_from_data_device(device) || !get_members(device, &states, state_in_current_world))
        return false;
    // Layouts before 3 end after the states, so nations is left untouched for them.
    if (geography_read_versions.region >= 3 && !get_members(device, &nations, nation_in_current_world))
        return false;
    return true;
}

bool REGION::put_to_data_device(DATA_DEVICE* device)
{
    return put_base_to_data_device(device) && put_members<STATE>(device, states) &&
           put_members<NATION>(device, nations);
}

bool REGION::add_state_by_id(int32_t state_id)
{
    STATE* state = state_in_current_world(state_id);
    return state && states.add(state);
}

bool REGION::add_nation_by_id(int32_t nation_id)
{
    NATION* nation = nation_in_current_world(nation_id);
    return nation && nations.add(nation);
}

bool REGION::has_state(const STATE* state) const
{
    return state && holds(states, state);
}

bool REGION::has_nation(const NATION* nation) const
{
    return nation && holds(nations, nation);
}

void REGION::copy_from(const REGION* other)
{
    // Without the self check, remove_all would empty the very lists about to be copied.
    if (!other || other == this)
        return;
    sort_order = 0;
    name = other->name;
    abbreviation = other->abbreviation;
    states.remove_all();
    nations.remove_all();
    for (int32_t i = 0; i < other->states.count; ++i)
        if (const STATE* state = static_cast<const STATE*>(other->states.get(i)))
            add_state_by_id(state->id);
    for (int32_t i = 0; i < other->nations.count; ++i)
        if (const NATION* nation = static_cast<const NATION*>(other->nations.get(i)))
            add_nation_by_id(nation->id);
}
