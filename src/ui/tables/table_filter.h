#pragma once
// Table filters: a named list of conditions that decides which records of a
// list its table shows. A condition tests one column's field with one
// operator; enabled conditions form groups joined by "And", each group
// holding conditions joined by "Or". The table never evaluates a filter:
// the list owner does, through table_filter_passes (table_filter_evaluate.h),
// so every list agrees on what a condition means.

#include <cstdint>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class TABLE_VIEW;

// Operator codes; 4, 6, 8 and 10 are not used.
enum : uint8_t {
    TABLE_OPERATOR_IS = 1,
    TABLE_OPERATOR_IS_NOT = 2,
    TABLE_OPERATOR_IS_BETWEEN = 3,
    TABLE_OPERATOR_CONTAINS = 5,
    TABLE_OPERATOR_BEGINS_WITH = 7,
    TABLE_OPERATOR_ENDS_WITH = 9,
    TABLE_OPERATOR_IS_AT_LEAST = 11,
    TABLE_OPERATOR_IS_BELOW = 12,
    TABLE_OPERATOR_NOT_CHOSEN = 255,  // the dialogs' new condition
};

class TABLE_FILTER_CONDITION : public DATA_DEVICE_CLIENT {
public:
    TABLE_FILTER_CONDITION() = default;
    // A condition is a plain value.
    TABLE_FILTER_CONDITION(const TABLE_FILTER_CONDITION&) = default;
    TABLE_FILTER_CONDITION& operator=(const TABLE_FILTER_CONDITION&) = default;
    ~TABLE_FILTER_CONDITION() override = default;

    void copy_from(const TABLE_FILTER_CONDITION& other);
    // Every field alike; texts compared exactly, letter case included.
    bool equals(const TABLE_FILTER_CONDITION& other) const;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int16_t field_id = -1;  // the column id tested; -1 an unset condition
    uint8_t type = 0;  // the operator code
    KELM_STRING text;
    double first_value = -1.0;
    double second_value = -1.0;
    uint8_t enabled = 0;
    uint8_t logical_or = 0;  // joined to the condition before by "Or"
};

class TABLE_FILTER : public DATA_DEVICE_CLIENT {
public:
    TABLE_FILTER();
    TABLE_FILTER(const TABLE_FILTER&) = delete;
    TABLE_FILTER& operator=(const TABLE_FILTER&) = delete;
    ~TABLE_FILTER() override = default;

    // No name, no icon, no conditions.
    void clear();
    void copy_from(const TABLE_FILTER& other);
    // The same conditions in the same places; names and icons aside.
    bool equals(const TABLE_FILTER& other) const;

    int32_t condition_count() const { return conditions.count; }
    TABLE_FILTER_CONDITION* get_condition(int32_t index) const
    {
        return static_cast<TABLE_FILTER_CONDITION*>(conditions.get(index));
    }
    // Overwrites a trailing unset condition, else appends a copy.
    void add_condition(const TABLE_FILTER_CONDITION& condition);
    // Inserts a copy at 0..count, its "Or" taken from its neighbours first;
    // the new condition, or null for an index above the count. A negative
    // index inserts nothing and gives the condition passed.
    TABLE_FILTER_CONDITION* insert_condition(TABLE_FILTER_CONDITION* condition, int32_t index);
    void set_condition(int32_t index, const TABLE_FILTER_CONDITION& condition);
    int32_t find_condition_index(int16_t field_id) const;
    // Copies the first condition of the field out; its index or -1.
    int32_t find_condition(int16_t field_id, TABLE_FILTER_CONDITION* out) const;
    // An "And" condition's follower starts the group in its place.
    void remove_condition(int32_t index);
    // Drops the conditions on fields that are no column of the view.
    void prune_to_view(const TABLE_VIEW& view);
    int32_t count_enabled() const;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    KELM_STRING name;  // empty: an unsaved, custom filter
    IMAGE icon;        // shown in the filter menu; never stored
    PTRARRAY conditions;  // TABLE_FILTER_CONDITION, owned, in order
};
