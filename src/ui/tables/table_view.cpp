/*
 * Keeps a table view as owned columns and categories, and derives from them two index lists: which
 * columns are shown and which are sorted by, each in its order. The lists hold positions in the
 * column array, so code that changes the columns, their visibility or their priorities ends with
 * rebuild_orders. A stored view keeps only ids and the user's choices. After reading one,
 * normalise has to lay those choices over a catalogue, which supplies the titles, widths, flags
 * and categories again.
 */
#include "ui/tables/table_view.h"

#include <algorithm>
#include <utility>

#include "ui/tables/table_filter.h"
#include "ui/tables/table_text.h"

namespace {

// Writing uses the current version; reading also takes version 1, whose records carry the full
// texts and settings.
constexpr uint8_t COLUMN_VERSION = 2;
constexpr uint8_t COLUMN_VERSION_1 = 1;
constexpr uint8_t CATEGORY_VERSION = 2;
constexpr uint8_t CATEGORY_VERSION_1 = 1;
constexpr uint8_t VIEW_VERSION = 1;
// The shortest stored column and category: what a count must leave room for.
constexpr int64_t SHORTEST_COLUMN_BYTES = 9;
// A current category is its version byte alone. A current column is 1 + 2 + 1 + 2 + 2 + 1 = 9
// bytes, and the version 1 records are longer.
constexpr int64_t SHORTEST_CATEGORY_BYTES = 1;

// A source without pixels empties the target, so an icon from an earlier copy does not linger.
void copy_icon(IMAGE* to, const IMAGE& from)
{
    if (from.has_pixels())
        IMAGE::copy_image(to, &from);
    else
        to->set_size(0, 0);
}

// The exchange sort of the order lists: each place takes the lowest key
// among the later places; equal keys are not compared further.
template <typename KEY>
void exchange_sort(std::vector<int32_t>* list, KEY key)
{
    const size_t n = list->size();
    // Writing i + 1 < n keeps an empty list from wrapping the unsigned size. The sort is not
    // stable: with the keys A2, B2, C1 the first pass swaps A with C and the result is C, B, A, so
    // equal keys may change places.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (key((*list)[j]) < key((*list)[i]))
                std::swap((*list)[i], (*list)[j]);
}

}  // namespace

// ---- Columns ----------------------------------------------------------------------

void TABLE_VIEW_COLUMN::init(const char* short_title_text, const char* tooltip_text, const char* title_text,
                             int16_t column_id, int16_t category_value, int16_t width_value, uint8_t flag_bits,
                             uint8_t shown_flag, int16_t order, int16_t priority, uint8_t direction_flag)
{
    // Null texts become empty ones. An empty title also has a meaning: it ends a column array
    // given to the TABLE_VIEW constructor.
    short_title.set(short_title_text ? short_title_text : "");
    tooltip.set(tooltip_text ? tooltip_text : "");
    title.set(title_text ? title_text : "");
    id = column_id;
    category = category_value;
    width = width_value;
    flags = flag_bits;
    shown = shown_flag;
    shown_order = order;
    sort_priority = priority;
    direction = direction_flag;
}

void TABLE_VIEW_COLUMN::copy_from(const TABLE_VIEW_COLUMN& other)
{
    if (&other == this)
        return;
    // The heading pointers are copied as they are, so both columns refer to the same widgets until
    // the headings are built anew.
    heading_button = other.heading_button;
    heading_label = other.heading_label;
    title.set(other.title.c_str());
    short_title.set(other.short_title.c_str());
    tooltip.set(other.tooltip.c_str());
    id = other.id;
    category = other.category;
    width = other.width;
    flags = other.flags;
    shown = other.shown;
    shown_order = other.shown_order;
    sort_priority = other.sort_priority;
    direction = other.direction;
}

// Reads into locals and assigns only once the whole record has arrived, so a failed read leaves
// the column as it was, though the device has moved on.
bool TABLE_VIEW_COLUMN::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    if (!read_char(device, &version))
        return false;
    if (version == COLUMN_VERSION) {
        uint16_t stored_id = 0;
        uint8_t stored_shown = 0, stored_direction = 0;
        int16_t order = -1, priority = -1;
        if (!read_ushort(device, &stored_id) || !read_char(device, &stored_shown) || !read_short(device, &order) ||
            !read_short(device, &priority) || !read_char(device, &stored_direction))
            return false;
        // The catalogue gives the rest back on normalisation.
        title.set("");
        short_title.set("");
        tooltip.set("");
        flags = 0;
        width = 0;
        category = -1;
        // The id is stored unsigned and cast back: -1 is written as 65535 and returns as -1.
        id = int16_t(stored_id);
        shown = stored_shown;
        shown_order = order;
        sort_priority = priority;
        direction = stored_direction;
        return true;
    }
    if (version != COLUMN_VERSION_1)
        return false;
    // Version 1 stored the id, category, order and priority in 32 bits. They are narrowed to 16
    // here, so a stored 70000 would come back as 4464.
    KELM_STRING stored_title, stored_short, stored_tooltip;
    int32_t stored_id = 0, stored_category = 0, order = 0, priority = 0;
    int16_t stored_width = 0;
    uint8_t stored_flags = 0, stored_shown = 0, stored_direction = 0;
    if (!read_table_text(device, &stored_title) || !read_table_text(device, &stored_short) ||
        !read_table_text(device, &stored_tooltip) || !read_long(device, &stored_id) ||
        !read_long(device, &stored_category) || !read_short(device, &stored_width) ||
        !read_char(device, &stored_flags) || !read_char(device, &stored_shown) || !read_long(device, &order) ||
        !read_long(device, &priority) || !read_char(device, &stored_direction))
        return false;
    title = stored_title;
    short_title = stored_short;
    tooltip = stored_tooltip;
    id = int16_t(stored_id);
    category = int16_t(stored_category);
    width = stored_width;
    flags = stored_flags;
    shown = stored_shown;
    shown_order = int16_t(order);
    sort_priority = int16_t(priority);
    direction = stored_direction;
    return true;
}

// Returns true even when a write failed; the failure shows in device->error, which the caller has
// to look at. Each write stands before "&& ok", so the later fields are still attempted after a
// failure.
bool TABLE_VIEW_COLUMN::put_to_data_device(DATA_DEVICE* device)
{
    bool ok = write_char(device, COLUMN_VERSION);
    ok = write_ushort(device, uint16_t(id)) && ok;
    ok = write_char(device, shown) && ok;
    ok = write_short(device, shown_order) && ok;
    ok = write_short(device, sort_priority) && ok;
    ok = write_char(device, direction) && ok;
    if (!ok)
        device->error = 1;
    return true;
}

// ---- Categories -------------------------------------------------------------------

TABLE_VIEW_CATEGORY::TABLE_VIEW_CATEGORY(const char* name_text, int16_t category_value)
    : name(name_text ? name_text : ""), value(category_value)
{
}

bool TABLE_VIEW_CATEGORY::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    if (!read_char(device, &version))
        return false;
    if (version == CATEGORY_VERSION) {
        // The current record holds nothing beyond its version, so the category is blank until
        // normalise replaces it with the catalogue's.
        name.set("");
        value = -1;
        return true;
    }
    if (version != CATEGORY_VERSION_1)
        return false;
    KELM_STRING stored_name;
    int32_t stored_value = 0;
    if (!read_table_text(device, &stored_name) || !read_long(device, &stored_value))
        return false;
    name = stored_name;
    value = int16_t(stored_value);
    return true;
}

// As with columns, a failed write shows in device->error and not in the return value.
bool TABLE_VIEW_CATEGORY::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_char(device, CATEGORY_VERSION))
        device->error = 1;
    return true;
}

// ---- Views ------------------------------------------------------------------------

void copy_table_columns(const PTRARRAY& from, PTRARRAY* to)
{
    // The target is emptied first, so the two arrays must be different ones. Pointers to its
    // former entries are dead afterwards if the array owns them.
    to->remove_all();
    for (int32_t i = 0; i < from.count; ++i) {
        auto* copy = new TABLE_VIEW_COLUMN;
        copy->copy_from(*static_cast<const TABLE_VIEW_COLUMN*>(from.get(i)));
        to->add(copy);
    }
}

void copy_table_categories(const PTRARRAY& from, PTRARRAY* to)
{
    to->remove_all();
    for (int32_t i = 0; i < from.count; ++i) {
        const auto* category = static_cast<const TABLE_VIEW_CATEGORY*>(from.get(i));
        to->add(new TABLE_VIEW_CATEGORY(category->name.c_str(), category->value));
    }
}

TABLE_VIEW::TABLE_VIEW()
{
    // This callback is what makes the arrays own their entries. normalise lifts it for a moment to
    // take the columns out alive.
    columns.delete_callback = delete_client;
    categories.delete_callback = delete_client;
}

TABLE_VIEW::TABLE_VIEW(const char* view_name, const TABLE_VIEW_COLUMN* column_array,
                       const TABLE_VIEW_CATEGORY* category_array)
    : TABLE_VIEW()
{
    name.set(view_name ? view_name : "");
    repeat = 1;
    // The array ends at the first column with an empty title, and the category array at the first
    // empty name. A null array simply adds nothing.
    for (const TABLE_VIEW_COLUMN* column = column_array; column && !column->title.is_empty(); ++column) {
        auto* copy = new TABLE_VIEW_COLUMN;
        copy->copy_from(*column);
        columns.add(copy);
    }
    for (const TABLE_VIEW_CATEGORY* category = category_array; category && !category->name.is_empty(); ++category)
        categories.add(new TABLE_VIEW_CATEGORY(category->name.c_str(), category->value));
    rebuild_orders();
}

void TABLE_VIEW::copy_from(const TABLE_VIEW& other)
{
    // A self-copy would empty the columns before reading them.
    if (&other == this)
        return;
    name.set(other.name.c_str());
    copy_icon(&icon, other.icon);
    copy_table_columns(other.columns, &columns);
    repeat = other.repeat;
    copy_table_categories(other.categories, &categories);
    std::copy(std::begin(other.reserved), std::end(other.reserved), std::begin(reserved));
    // The index lists are derived anew from the copied columns instead of being copied.
    rebuild_orders();
}

// Compares the layout only: name, icon, sorting, titles and categories do not count. Columns are
// compared place by place, so the same ids in another array order are unequal.
bool TABLE_VIEW::equals(const TABLE_VIEW& other) const
{
    if (columns.count != other.columns.count || repeat != other.repeat)
        return false;
    for (int32_t i = 0; i < columns.count; ++i) {
        const TABLE_VIEW_COLUMN* a = get_column(i);
        const TABLE_VIEW_COLUMN* b = other.get_column(i);
        if (a->id != b->id || a->width != b->width || a->flags != b->flags || a->shown != b->shown ||
            a->shown_order != b->shown_order)
            return false;
    }
    return true;
}

// Hidden columns are counted too.
int32_t TABLE_VIEW::count_in_category(int16_t category_value) const
{
    int32_t n = 0;
    for (int32_t i = 0; i < columns.count; ++i)
        n += get_column(i)->category == category_value ? 1 : 0;
    return n;
}

// n is a place among the shown columns, not in the array: with shown_order {2, 0}, n = 0 gives
// columns[2]. Places outside the list give null.
TABLE_VIEW_COLUMN* TABLE_VIEW::get_shown_column(int32_t n) const
{
    return n >= 0 && n < shown_count() ? get_column(shown_order[size_t(n)]) : nullptr;
}

TABLE_VIEW_COLUMN* TABLE_VIEW::get_sort_column(int32_t n) const
{
    return n >= 0 && n < sort_count() ? get_column(sort_order[size_t(n)]) : nullptr;
}

// With a repeated id the first column wins.
TABLE_VIEW_COLUMN* TABLE_VIEW::find_column(int16_t column_id) const
{
    for (int32_t i = 0; i < columns.count; ++i)
        if (get_column(i)->id == column_id)
            return get_column(i);
    return nullptr;
}

void TABLE_VIEW::set_column_shown(int16_t column_id, bool show)
{
    TABLE_VIEW_COLUMN* column = find_column(column_id);
    // An unknown id or an unchanged state ends here. A column shown again keeps its shown_order
    // and returns to its old place; one with -1 sorts ahead of those with orders from 0 up.
    if (column == nullptr || (column->shown != 0) == show)
        return;
    column->shown = show ? 1 : 0;
    rebuild_orders();
}

// Shows the columns that enabled conditions test, and hides none. The orders are rebuilt once at
// the end, and only if a column was switched on.
void TABLE_VIEW::show_filter_columns(const TABLE_FILTER& filter)
{
    bool changed = false;
    for (int32_t i = 0; i < filter.conditions.count; ++i) {
        const TABLE_FILTER_CONDITION* condition = filter.get_condition(i);
        if (!condition->enabled)
            continue;
        for (int32_t c = 0; c < columns.count; ++c) {
            TABLE_VIEW_COLUMN* column = get_column(c);
            if (column->id == condition->field_id && !column->shown) {
                column->shown = 1;
                changed = true;
            }
        }
    }
    if (changed)
        rebuild_orders();
}

// Lays this view's choices over a fresh copy of the catalogue. The name, icon and repeat stay the
// view's own; the columns and categories become the catalogue's. Column pointers taken before the
// call are invalid after it.
void TABLE_VIEW::normalise(const TABLE_VIEW& catalogue)
{
    if (&catalogue == this)
        return;
    // The view's own columns are kept aside; the catalogue's take their place.
    std::vector<TABLE_VIEW_COLUMN*> kept;
    kept.reserve(size_t(columns.count));
    for (int32_t i = 0; i < columns.count; ++i)
        kept.push_back(get_column(i));
    // Without the callback remove_all only forgets the pointers, and kept now owns the columns. It
    // is set again before the copies arrive, so that the array owns those.
    columns.delete_callback = nullptr;
    columns.remove_all();
    columns.delete_callback = delete_client;
    copy_table_columns(catalogue.columns, &columns);
    copy_table_categories(catalogue.categories, &categories);
    std::copy(std::begin(catalogue.reserved), std::end(catalogue.reserved), std::begin(reserved));

    bool shown_reset = false, sort_reset = false;
    for (const TABLE_VIEW_COLUMN* column : kept) {
        TABLE_VIEW_COLUMN* target = find_column(column->id);
        // A column the catalogue no longer has is dropped with its choices.
        if (target == nullptr)
            continue;
        if (column->shown) {
            // The catalogue's own visibility is cleared only when the view has a shown column to
            // put in its place. If the catalogue shows 1, 2 and 3 and the view shows 3, only 3 and
            // the fixed columns remain; if the view shows none, the catalogue's choice stands.
            if (!shown_reset) {
                shown_reset = true;
                for (int32_t i = 0; i < columns.count; ++i) {
                    TABLE_VIEW_COLUMN* other = get_column(i);
                    if (!(other->flags & TABLE_COLUMN_FIXED_VISIBILITY)) {
                        other->shown = 0;
                        other->shown_order = -1;
                    }
                }
            }
            target->shown = column->shown;
            target->shown_order = column->shown_order;
        }
        // Sorting follows the same plan independently of visibility, so a hidden column may be a
        // sort key. The first usable key clears the catalogue's sorting; without one it is kept.
        if (column->sort_priority >= 0 && !(target->flags & TABLE_COLUMN_NOT_SORTABLE)) {
            if (!sort_reset) {
                sort_reset = true;
                for (int32_t i = 0; i < columns.count; ++i) {
                    get_column(i)->sort_priority = -1;
                    get_column(i)->direction = 0;
                }
            }
            target->sort_priority = column->sort_priority;
            target->direction = column->direction;
        }
    }
    for (TABLE_VIEW_COLUMN* column : kept)
        delete column;
    rebuild_orders();
}

// n is a place among the shown columns. With priorities A 0 and B 1, adding C gives it 2. A plain
// click on B instead removes A and flips B's direction; B keeps the 1, which makes it the first
// key as only the relative order counts.
void TABLE_VIEW::toggle_sort(int32_t n, bool add_key)
{
    TABLE_VIEW_COLUMN* clicked = get_shown_column(n);
    if (clicked == nullptr)
        return;
    if (!add_key) {
        for (int32_t i = 0; i < columns.count; ++i)
            if (get_column(i) != clicked)
                get_column(i)->sort_priority = -1;
    }
    // A column that becomes a key goes behind the existing ones and keeps the direction it last
    // had. Without other keys the highest is -1 and it gets 0.
    if (clicked->sort_priority == -1) {
        int32_t highest = -1;
        for (int32_t i = 0; i < columns.count; ++i)
            highest = std::max<int32_t>(highest, get_column(i)->sort_priority);
        // Held to the largest 16-bit value, as an overflow would turn the priority negative and
        // drop the key from the list.
        clicked->sort_priority = int16_t(std::min<int32_t>(highest + 1, INT16_MAX));
    } else {
        clicked->direction = clicked->direction ? 0 : 1;
    }
    rebuild_orders();
}

void TABLE_VIEW::rebuild_orders()
{
    // Starts from nothing, since old indexes may lie beyond a shorter column array. Three columns
    // with shown_order 2, 5 (hidden) and 0 give the list {2, 0}.
    shown_order.clear();
    sort_order.clear();
    for (int32_t i = 0; i < columns.count; ++i) {
        if (get_column(i)->shown)
            shown_order.push_back(i);
        if (get_column(i)->sort_priority >= 0)
            sort_order.push_back(i);
    }
    exchange_sort(&shown_order, [this](int32_t index) { return get_column(index)->shown_order; });
    exchange_sort(&sort_order, [this](int32_t index) { return get_column(index)->sort_priority; });
}

bool TABLE_VIEW::get_from_data_device(DATA_DEVICE* device)
{
    uint8_t version = 0;
    KELM_STRING stored_name;
    uint32_t count = 0;
    // The view is untouched if this part fails. The product is taken in 64 bits, so a huge count
    // cannot wrap: a count of 10 needs 90 bytes left, and with fewer nothing is allocated.
    if (!read_char(device, &version) || version != VIEW_VERSION || !read_table_text(device, &stored_name) ||
        !read_ulong(device, &count) || int64_t(count) * SHORTEST_COLUMN_BYTES > int64_t(device->remaining()))
        return false;
    name = stored_name;
    // The record holds no icon, so the old one is emptied. From here on a failure leaves the view
    // partly filled, and the caller must heed the result.
    icon.set_size(0, 0);
    columns.remove_all();
    categories.remove_all();
    bool ok = true;
    for (uint32_t i = 0; ok && i < count; ++i) {
        auto* column = new TABLE_VIEW_COLUMN;
        ok = column->get_from_data_device(device);
        // Only a column read in full enters the array; the failed one is deleted here because
        // nothing else owns it.
        if (ok)
            columns.add(column);
        else
            delete column;
    }
    // count is used again for the categories. After a failure ok stops the reads, so the old count
    // does no harm: the next loop tests ok first.
    ok = ok && read_short(device, &repeat) && read_ulong(device, &count) &&
         int64_t(count) * SHORTEST_CATEGORY_BYTES <= int64_t(device->remaining());
    for (uint32_t i = 0; ok && i < count; ++i) {
        auto* category = new TABLE_VIEW_CATEGORY;
        ok = category->get_from_data_device(device);
        if (ok)
            categories.add(category);
        else
            delete category;
    }
    // Done even after a failure, so that the index lists match whatever columns were read.
    rebuild_orders();
    for (int32_t& value : reserved)
        ok = ok && read_long(device, &value);
    return ok;
}

bool TABLE_VIEW::put_to_data_device(DATA_DEVICE* device)
{
    // The count precedes the columns in the record, so it is taken beforehand with the same test
    // as the writing loop. Columns neither shown nor sorted by are left out; normalise takes them
    // from the catalogue again.
    uint32_t stored = 0;
    for (int32_t i = 0; i < columns.count; ++i)
        stored += get_column(i)->shown || get_column(i)->sort_priority >= 0 ? 1 : 0;
    bool ok = write_char(device, VIEW_VERSION);
    ok = write_table_text(device, name) && ok;
    ok = write_ulong(device, stored) && ok;
    for (int32_t i = 0; i < columns.count; ++i) {
        TABLE_VIEW_COLUMN* column = get_column(i);
        // The column's own result is true even on failure, which is why device->error is asked as
        // well.
        if (column->shown || column->sort_priority >= 0)
            ok = column->put_to_data_device(device) && device->error == 0 && ok;
    }
    ok = write_short(device, repeat) && ok;
    ok = write_ulong(device, uint32_t(categories.count)) && ok;
    for (int32_t i = 0; i < categories.count; ++i)
        ok = static_cast<TABLE_VIEW_CATEGORY*>(categories.get(i))->put_to_data_device(device) &&
             device->error == 0 && ok;
    for (int32_t value : reserved)
        ok = write_long(device, value) && ok;
    // Failures from all the parts end up in device->error; the return value does not tell them.
    if (!ok)
        device->error = 1;
    return true;
}
