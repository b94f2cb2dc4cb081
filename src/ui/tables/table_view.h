#pragma once
// Table views: which columns of a list are shown, in which order, how many
// records share a grid row, and which columns sort the list. Every list has
// one column catalogue (a view built from a static array of columns) that
// holds every column it can show; the views the user picks and saves are
// copies of it that differ only in the per-column settings, and every view
// is normalised against the catalogue before use. A stored view therefore
// keeps only ids, visibility, order and sort; titles and widths always come
// from today's catalogue.

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class TABLE_FILTER;
class WM_BUTTON;
class WM_SCRIPT;

// Column flags.
enum : uint8_t {
    TABLE_COLUMN_NOT_SORTABLE = 0x1,  // a plain label heading; never takes a sort
    TABLE_COLUMN_FIXED_VISIBILITY = 0x2,
    TABLE_COLUMN_NO_HEADING_TEXT = 0x4,
    TABLE_COLUMN_DEFAULT_ALIGNMENT = 0x8,
};

class TABLE_VIEW_COLUMN : public DATA_DEVICE_CLIENT {
public:
    TABLE_VIEW_COLUMN() = default;
    TABLE_VIEW_COLUMN(const TABLE_VIEW_COLUMN&) = delete;
    TABLE_VIEW_COLUMN& operator=(const TABLE_VIEW_COLUMN&) = delete;
    ~TABLE_VIEW_COLUMN() override = default;

    // Fills a catalogue entry; a null text is empty.
    void init(const char* short_title_text, const char* tooltip_text, const char* title_text, int16_t column_id,
              int16_t category_value, int16_t width_value, uint8_t flag_bits, uint8_t shown_flag,
              int16_t order, int16_t priority, uint8_t direction_flag);
    // Every field, the heading pointers included.
    void copy_from(const TABLE_VIEW_COLUMN& other);

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    WM_BUTTON* heading_button = nullptr;  // run-time only, not owned
    WM_SCRIPT* heading_label = nullptr;   // run-time only, not owned
    KELM_STRING title;
    KELM_STRING short_title;
    KELM_STRING tooltip;
    int16_t id = -1;
    int16_t category = -1;
    // 0 or more: a weight of the free width; negative: fixed pixels.
    int16_t width = 0;
    uint8_t flags = 0;
    uint8_t shown = 0;
    int16_t shown_order = -1;
    int16_t sort_priority = -1;  // -1: not a sort key
    // The comparator's direction flag when this column is the first key.
    uint8_t direction = 0;
};

class TABLE_VIEW_CATEGORY : public DATA_DEVICE_CLIENT {
public:
    TABLE_VIEW_CATEGORY() = default;
    TABLE_VIEW_CATEGORY(const char* name_text, int16_t category_value);
    TABLE_VIEW_CATEGORY(const TABLE_VIEW_CATEGORY&) = delete;
    TABLE_VIEW_CATEGORY& operator=(const TABLE_VIEW_CATEGORY&) = delete;
    ~TABLE_VIEW_CATEGORY() override = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    KELM_STRING name;
    int16_t value = -1;
};

class TABLE_VIEW : public DATA_DEVICE_CLIENT {
public:
    TABLE_VIEW();
    // A catalogue: the columns up to the entry with an empty title and the
    // categories up to the one with an empty name; either array may be null.
    TABLE_VIEW(const char* view_name, const TABLE_VIEW_COLUMN* column_array, const TABLE_VIEW_CATEGORY* category_array);
    TABLE_VIEW(const TABLE_VIEW&) = delete;
    TABLE_VIEW& operator=(const TABLE_VIEW&) = delete;
    ~TABLE_VIEW() override = default;

    void copy_from(const TABLE_VIEW& other);
    // The same columns (id, width, flags, shown, shown order, in list order)
    // and repeat count; names, titles, categories, icons and sorting aside.
    bool equals(const TABLE_VIEW& other) const;
    int32_t count_in_category(int16_t category_value) const;

    int32_t column_count() const { return columns.count; }
    TABLE_VIEW_COLUMN* get_column(int32_t index) const
    {
        return static_cast<TABLE_VIEW_COLUMN*>(columns.get(index));
    }
    int32_t shown_count() const { return int32_t(shown_order.size()); }
    int32_t sort_count() const { return int32_t(sort_order.size()); }
    // Null out of range.
    TABLE_VIEW_COLUMN* get_shown_column(int32_t n) const;
    TABLE_VIEW_COLUMN* get_sort_column(int32_t n) const;
    // The first column of the id; null when none.
    TABLE_VIEW_COLUMN* find_column(int16_t column_id) const;

    void set_column_shown(int16_t column_id, bool show);
    // Shows every column an enabled condition of the filter tests.
    void show_filter_columns(const TABLE_FILTER& filter);
    // The catalogue's columns with this view's visibility, order and sort.
    void normalise(const TABLE_VIEW& catalogue);
    // A click on the heading of shown column n; add_key keeps the other keys.
    void toggle_sort(int32_t n, bool add_key);
    void rebuild_orders();

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    KELM_STRING name;
    IMAGE icon;           // shown in the view menu; never stored
    PTRARRAY columns;     // TABLE_VIEW_COLUMN, owned
    int16_t repeat = 0;   // records side by side in a grid row, 1 to 8
    PTRARRAY categories;  // TABLE_VIEW_CATEGORY, owned
    std::vector<int32_t> shown_order;  // column indexes, shown columns by shown order
    std::vector<int32_t> sort_order;   // column indexes, sort keys by priority
    int32_t reserved[4] = {0, 0, 0, 0};
};

// Deep copies of the columns (categories) of one view into another's list,
// which is emptied first.
void copy_table_columns(const PTRARRAY& from, PTRARRAY* to);
void copy_table_categories(const PTRARRAY& from, PTRARRAY* to);
