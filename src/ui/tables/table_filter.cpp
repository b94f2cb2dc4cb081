/*
 * Keeps a filter's ordered list of conditions: copies and compares it, edits it, and moves it to
 * and from a data device. The filter owns its conditions, so what goes in is copied and a pointer
 * from get_condition dies when that condition is removed. Inserting and removing also adjust the
 * "Or" flags, because a condition's group is defined only by its flag and its place in the list.
 * Filters store their name and count first and then let the conditions store themselves, in the
 * order the readers expect.
 */
#include "ui/tables/table_filter.h"

#include <algorithm>

#include "ui/tables/table_text.h"
#include "ui/tables/table_view.h"

namespace {

// Version 2 stores the field id in 16 bits where version 1 took 32, with the other fields alike.
// Both are read; only 2 is written.
constexpr uint8_t CONDITION_VERSION = 2;
constexpr uint8_t CONDITION_VERSION_1 = 1;
constexpr uint8_t FILTER_VERSION = 1;
// The shortest stored condition: version, id, operator, empty text, two
// values and two flags.
constexpr int64_t SHORTEST_CONDITION_BYTES = 1 + 2 + 1 + 4 + 8 + 8 + 1 + 1;

}  // namespace

// ---- Conditions -------------------------------------------------------------------

void TABLE_FILTER_CONDITION::copy_from(const TABLE_FILTER_CONDITION& other)
{
    // Keeps text.set from being handed the text's own buffer.
    if (&other == this)
        return;
    field_id = other.field_id;
    type = other.type;
    text.set(other.text.c_str());
    first_value = other.first_value;
    second_value = other.second_value;
    enabled = other.enabled;
    logical_or = other.logical_or;
}

// The flags compare as bytes, so 1 and 2 differ here although both count as set elsewhere.
bool TABLE_FILTER_CONDITION::equals(const TABLE_FILTER_CONDITION& other) const
{
    return field_id == other.field_id && type == other.type && text.compare(other.text.c_str()) == 0 &&
           first_value == other.first_value && second_value == other.second_value && enabled == other.enabled &&
           logical_or == other.logical_or;
}

// Reads into locals and assigns after the last field, so a failed read leaves the condition as it
// was, though the device has moved on.
bool TABLE_FILTER_CONDITION::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    if (!read_char(device, &version) || (version != CONDITION_VERSION && version != CONDITION_VERSION_1))
        return false;
    int32_t stored_id = -1;
    if (version == CONDITION_VERSION) {
        int16_t short_id = -1;
        if (!read_short(device, &short_id))
            return false;
        stored_id = short_id;
    } else if (!read_long(device, &stored_id)) {
        return false;
    }
    uint8_t stored_type = 0, stored_enabled = 0, stored_or = 0;
    KELM_STRING stored_text;
    double first = -1.0, second = -1.0;
    if (!read_char(device, &stored_type) || !read_table_text(device, &stored_text) || !read_double(device, &first) ||
        !read_double(device, &second) || !read_char(device, &stored_enabled) || !read_char(device, &stored_or))
        return false;
    field_id = int16_t(stored_id);
    type = stored_type;
    text = stored_text;
    first_value = first;
    second_value = second;
    enabled = stored_enabled;
    logical_or = stored_or;
    return true;
}

// Later writes still run after one has failed. The failure shows in device->error, not in the
// result, which is always true.
bool TABLE_FILTER_CONDITION::put_to_data_device(DATA_DEVICE* device)
{
    bool ok = write_char(device, CONDITION_VERSION);
    ok = write_short(device, field_id) && ok;
    ok = write_char(device, type) && ok;
    ok = write_table_text(device, text) && ok;
    ok = write_double(device, first_value) && ok;
    ok = write_double(device, second_value) && ok;
    ok = write_char(device, enabled) && ok;
    ok = write_char(device, logical_or) && ok;
    if (!ok)
        device->error = 1;
    return true;
}

// ---- Filters ----------------------------------------------------------------------

TABLE_FILTER::TABLE_FILTER()
{
    conditions.delete_callback = delete_client;
}

void TABLE_FILTER::clear()
{
    name.set("");
    icon.set_size(0, 0);
    conditions.remove_all();
}

void TABLE_FILTER::copy_from(const TABLE_FILTER& other)
{
    // Without this check, remove_all below would delete the very conditions about to be copied.
    if (&other == this)
        return;
    name.set(other.name.c_str());
    if (other.icon.has_pixels())
        IMAGE::copy_image(&icon, &other.icon);
    else
        icon.set_size(0, 0);
    conditions.remove_all();
    for (int32_t i = 0; i < other.conditions.count; ++i) {
        auto* copy = new TABLE_FILTER_CONDITION;
        copy->copy_from(*other.get_condition(i));
        conditions.add(copy);
    }
}

bool TABLE_FILTER::equals(const TABLE_FILTER& other) const
{
    if (conditions.count != other.conditions.count)
        return false;
    for (int32_t i = 0; i < conditions.count; ++i)
        if (!get_condition(i)->equals(*other.get_condition(i)))
            return false;
    return true;
}

void TABLE_FILTER::add_condition(const TABLE_FILTER_CONDITION& condition)
{
    // For an empty list the index is -1, and the code counts on a null answer. Only the last place
    // is looked at: an unset condition further up stays.
    TABLE_FILTER_CONDITION* last = get_condition(conditions.count - 1);
    if (last != nullptr && last->field_id < 0) {
        last->copy_from(condition);
        return;
    }
    auto* copy = new TABLE_FILTER_CONDITION;
    copy->copy_from(condition);
    conditions.add(copy);
}

// Sets the "Or" on the caller's own object before copying it. In [A, B with Or], X inserted at 1
// takes B's "Or", giving A or X or B; at 2 it takes the same flag from B as the one before it. The
// list owns the returned copy.
TABLE_FILTER_CONDITION* TABLE_FILTER::insert_condition(TABLE_FILTER_CONDITION* condition, int32_t index)
{
    if (index < 0)
        return condition;
    if (index > conditions.count || condition == nullptr)
        return nullptr;
    const TABLE_FILTER_CONDITION* at = get_condition(index);
    if (at != nullptr && at->logical_or)
        condition->logical_or = 1;
    else if (index == 0)
        condition->logical_or = 0;
    else
        condition->logical_or = get_condition(index - 1)->logical_or;
    auto* copy = new TABLE_FILTER_CONDITION;
    copy->copy_from(*condition);
    conditions.add(copy);
    // Moves the appended copy into place: with index 1, [A, B, C, X] becomes [A, X, B, C]. Only
    // pointers move, so existing conditions keep their addresses.
    std::rotate(conditions.data + index, conditions.data + conditions.count - 1, conditions.data + conditions.count);
    return copy;
}

void TABLE_FILTER::set_condition(int32_t index, const TABLE_FILTER_CONDITION& condition)
{
    if (TABLE_FILTER_CONDITION* at = get_condition(index))
        at->copy_from(condition);
}

int32_t TABLE_FILTER::find_condition_index(int16_t field_id) const
{
    for (int32_t i = 0; i < conditions.count; ++i)
        if (get_condition(i)->field_id == field_id)
            return i;
    return -1;
}

int32_t TABLE_FILTER::find_condition(int16_t field_id, TABLE_FILTER_CONDITION* out) const
{
    const int32_t index = find_condition_index(field_id);
    if (index >= 0 && out != nullptr)
        out->copy_from(*get_condition(index));
    return index;
}

void TABLE_FILTER::remove_condition(int32_t index)
{
    TABLE_FILTER_CONDITION* removed = get_condition(index);
    if (removed == nullptr)
        return;
    // With P and (A or B), removing A must leave P and B. If B kept its "Or" it would join P's
    // group and give P or B.
    TABLE_FILTER_CONDITION* next = get_condition(index + 1);
    if (next != nullptr && !removed->logical_or)
        next->logical_or = 0;
    conditions.remove_at(index);
}

void TABLE_FILTER::prune_to_view(const TABLE_VIEW& view)
{
    // Runs from the end so that a removal shifts only places already visited.
    for (int32_t i = conditions.count - 1; i >= 0; --i)
        if (view.find_column(get_condition(i)->field_id) == nullptr)
            conditions.remove_at(i);
}

int32_t TABLE_FILTER::count_enabled() const
{
    int32_t enabled = 0;
    for (int32_t i = 0; i < conditions.count; ++i)
        enabled += get_condition(i)->enabled ? 1 : 0;
    return enabled;
}

// A bad version, name or count leaves the filter untouched, but a condition that fails later
// leaves the new name and the conditions read so far. The count is checked against the bytes left
// before anything is allocated: 100 bytes admit 3 conditions of at least 26, while 4 would need
// 104. The 64-bit product cannot overflow for a 32-bit count.
bool TABLE_FILTER::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    KELM_STRING stored_name;
    uint32_t count = 0;
    if (!read_char(device, &version) || version != FILTER_VERSION || !read_table_text(device, &stored_name) ||
        !read_ulong(device, &count) || int64_t(count) * SHORTEST_CONDITION_BYTES > int64_t(device->remaining()))
        return false;
    name = stored_name;
    conditions.remove_all();
    for (uint32_t i = 0; i < count; ++i) {
        auto* condition = new TABLE_FILTER_CONDITION;
        if (!condition->get_from_data_device(device)) {
            delete condition;
            return false;
        }
        conditions.add(condition);
    }
    return true;
}

bool TABLE_FILTER::put_to_data_device(DATA_DEVICE* device)
{
    bool ok = write_char(device, FILTER_VERSION);
    ok = write_table_text(device, name) && ok;
    ok = write_ulong(device, uint32_t(conditions.count)) && ok;
    // A condition's own result is always true, so device->error is what tells that its write
    // failed.
    for (int32_t i = 0; i < conditions.count; ++i)
        ok = get_condition(i)->put_to_data_device(device) && device->error == 0 && ok;
    if (!ok)
        device->error = 1;
    return true;
}
