/*
 * Puts a list on screen from a view (its columns) and a filter (its conditions), and asks the
 * owner's callback for the records. Data flows in a circle: fill_rows sends the owner a range of
 * record positions, and set_row_count and set_cell take the answer back, count first, because
 * set_cell turns away positions beyond it. Changes to the view, the filter or the rows mostly just
 * set bits in dirty, and the next monitor does the rebuilding. The first default view is the
 * catalogue against which the current view is normalised and the filter pruned. View, filter,
 * scroll offset and page are read from the state file in the constructor and written back in the
 * destructor.
 */
#include "ui/tables/table.h"

#include <algorithm>
#include <cstring>

#include "platform/clamp16.h"
#include "platform/data_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/list_files.h"
#include "ui/framework/page_selector.h"
#include "ui/panels/grid_row_capacity.h"
#include "ui/skin_names.h"
#include "ui/tables/table_files.h"
#include "ui/tables/table_prompts.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

constexpr int32_t REPEAT_LIMIT = 8;

}  // namespace

// Scales negative widths and returns zero and positive ones unchanged. A width of -100 becomes
// -150 with modifier 1 and -200 with modifier 2; any other modifier leaves it alone. The product
// is formed in 32 bits and then held to 16, and the half rounds towards zero, so -25 gives -37.
int16_t scale_table_column_width(int16_t width, int32_t font_size_modifier)
{
    if (width >= 0)
        return width;
    if (font_size_modifier == 1)
        return clamp16(int32_t(width) * 3 / 2);
    if (font_size_modifier == 2)
        return clamp16(int32_t(width) * 2);
    return width;
}

// ---- Construction and destruction -------------------------------------------------

TABLE::TABLE(int16_t left, int16_t top, int16_t right, int16_t bottom, const TABLE_VIEW& default_view,
             TABLE_CALLBACK owner_callback, intptr_t user_data, uint32_t table_flags, const char* state_file,
             const char* views_file, const char* filters_file)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0),
      skin(&wm_skin),
      callback(owner_callback),
      user_data_value(user_data),
      flags(table_flags)
{
    // The four edges are inclusive, hence the + 1 in the sizes: left 10 and right 109 make a width
    // of 100.
    x = left;
    y = top;
    width = clamp16(int32_t(right) - left + 1);
    height = clamp16(int32_t(bottom) - top + 1);
    // Each list gets its delete callback before the first entry goes in, because the entries are
    // heap copies made with new that belong to the list.
    default_views.delete_callback = delete_client;
    saved_views.delete_callback = delete_client;
    default_filters.delete_callback = delete_client;
    saved_filters.delete_callback = delete_client;
    row_height = gs_grid_row_height;
    if (row_height < 0) {
        int16_t cached = -1;
        row_height = clamp16(get_skin_constant(CONSTANT_TABLE_DEFAULT_ROW_HEIGHT, skin, &cached));
    }

    current_view.copy_from(default_view);
    // Entry 0 of the default views is the catalogue. It has to be in place before the state file
    // is read, since read_state_file normalises the view and prunes the filter against it.
    auto* catalogue = new TABLE_VIEW;
    catalogue->copy_from(default_view);
    default_views.add(catalogue);
    tables_folder.set_path("$MYCUSTDATA/tables", true);
    state_key.set(state_file ? state_file : "");
    views_key.set(views_file ? views_file : "");
    filters_key.set(filters_file ? filters_file : "");

    // The files come before the widgets: the page selector starts from saved_page, and the menus
    // are built once the saved views and filters are loaded. The owner's callback can therefore
    // run here while the page selector, the menus and the grid do not exist yet.
    read_state_file();
    read_list_files();

    if (flags & TABLE_PAGE_SELECTOR) {
        // saved_page stands in for both numbers until the owner reports its records; set_row_count
        // then sets the real page count.
        page_selector = new PAGE_SELECTOR(&TABLE::handle_callback, int16_t(width - 1), saved_page, saved_page, this);
        add_child(page_selector, true);
    }
    if (flags & TABLE_VIEW_MENU)
        build_view_menu();
    if (flags & TABLE_FILTER_MENU)
        build_filter_menu();

    // The bar is measured once the selector and the menus exist, as its height comes from theirs.
    // The container takes what is left below it, or the whole table when there is none of them.
    const int16_t bar = clamp16(bar_height());
    auto* background = new WM_SCRIPT(style((flags & TABLE_BLANK_BACKGROUND) ? STYLE_BLANK : STYLE_TABLE_BACKGROUND),
                                     x, int16_t(y + bar), int16_t(x + width - 1), int16_t(y + height - 1), "");
    container = background;
    // The blank style is an invisible one; the container still has to be
    // shown, or the headings and rows inside it are neither drawn nor
    // clicked.
    container->shown = 1;
    add_child(container, false);
    // The lines sit inside the container's own margins.
    const WM_STYLE_SET* frame = style((flags & TABLE_BLANK_BACKGROUND) ? STYLE_BLANK : STYLE_TABLE_BACKGROUND);
    // Both inner edges are inclusive, so the lines below are inner_right - inner_left + 1 wide.
    const int16_t inner_left = int16_t(container->x + frame->border_left_gap);
    const int16_t inner_right = int16_t(container->x + container->width - 1 - frame->border_right_gap);
    if (flags & TABLE_HEADER_LINE) {
        header_line = new WM_SCRIPT(style(STYLE_TABLE_UPPER_TITLE), inner_left,
                                    int16_t(container->y + frame->border_top_gap), inner_right, -1, "");
        header_line->resize(int16_t(inner_right - inner_left + 1), header_line->height, true);
        header_line->elide = true;
        container->add_child(header_line, false);
    }
    if (flags & TABLE_FOOTER_LINE) {
        footer_line = new WM_SCRIPT(style(STYLE_TABLE_LOWER_TITLE), inner_left, 0, inner_right, -1, "");
        footer_line->resize(int16_t(inner_right - inner_left + 1), footer_line->height, true);
        footer_line->elide = true;
        footer_line->move_to(inner_left,
                             int16_t(container->y + container->height - frame->border_bottom_gap - footer_line->height));
        container->add_child(footer_line, false);
    }
    // Headings come before the first fill: set_cell needs a grid to place anything, and the range
    // asked for is worked out from the grid's capacity.
    build_headings();
    if (!(flags & TABLE_NO_FIRST_FILL))
        fill_rows();
}

// Saves whatever has a file key, and a failed write shows an error box without stopping the rest.
// With a state key set, write_state_file still calls the owner's callback from here, so the
// callback and its user data must outlive the table. The two list files are written only when
// list_file_may_be_written agrees.
TABLE::~TABLE()
{
    close_table_prompts(this);
    if (!state_key.is_empty() && !write_state_file())
        error_msgbox("TABLE::~TABLE - unable to write the table file", state_key.c_str());
    if (!views_key.is_empty() && list_file_may_be_written(&tables_folder, views_key.c_str())) {
        MEMORY_DEVICE bytes;
        put_saved_views(&bytes, saved_views);
        if (bytes.error || !replace_table_file(&tables_folder, views_key.c_str(), bytes))
            error_msgbox("TABLE::~TABLE - unable to write the table file", views_key.c_str());
    }
    if (!filters_key.is_empty() && list_file_may_be_written(&tables_folder, filters_key.c_str())) {
        MEMORY_DEVICE bytes;
        put_saved_filters(&bytes, saved_filters);
        if (bytes.error || !replace_table_file(&tables_folder, filters_key.c_str(), bytes))
            error_msgbox("TABLE::~TABLE - unable to write the table file", filters_key.c_str());
    }
    if (view_menu)
        view_menu->unlink_from_ring();
    if (filter_menu)
        filter_menu->unlink_from_ring();
}

void TABLE::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    WM_SCREEN_OBJECT::add_child(child, relative);
}

const WM_STYLE_SET* TABLE::style(const char* name) const
{
    // The cache slot is a local, so nothing found here is kept for the next call.
    int32_t cached = -1;
    return get_style_set(nullptr, name, skin, &cached);
}

// ---- The state file ---------------------------------------------------------------

void TABLE::read_state_file()
{
    if (state_key.is_empty())
        return;
    DATA_FILE* file = open_data_file(&tables_folder, state_key.c_str(), DATA_FILE_READ, 0);
    if (file == nullptr)
        return;
    // Every part is tried: a part that fails leaves its object as far as it
    // got, and the catalogue repairs the view below.
    DATA_DEVICE_CLIENT::get_from_data_device(&current_view, file);
    DATA_DEVICE_CLIENT::get_from_data_device(&current_filter, file);
    // These defaults stand in for a file that ends early. A value that cannot be read leaves
    // scroll_position or saved_page as it was.
    int32_t scroll = 0;
    uint16_t page = 1;
    // The offset counts from the top of the list and cannot be negative, so a stored -5 becomes 0.
    // In the same way a stored page 0 becomes 1.
    if (read_long(file, &scroll))
        scroll_position = std::max(0, scroll);
    if (read_ushort(file, &page))
        saved_page = uint16_t(std::clamp<int32_t>(page, 1, PAGE_SELECTOR_MAXIMUM_PAGES));
    // The stored view and filter may name columns that the catalogue lacks, so both are fitted to
    // it before anything is built from them.
    if (const TABLE_VIEW* catalogue = static_cast<const TABLE_VIEW*>(default_views.get(0))) {
        current_view.normalise(*catalogue);
        current_filter.prune_to_view(*catalogue);
    }
    // The owner reads its own data from the same file, right behind the table's parts, and must
    // read it during the call because the file is closed straight after. Without a state file this
    // event is not sent.
    if (callback)
        callback(this, TABLE_EVENT_READ_STATE, 0, 0, user_data_value, file, nullptr);
    close_data_file(&file);
}

void TABLE::read_list_files()
{
    read_saved_views(&tables_folder, views_key.c_str(), &saved_views);
    read_saved_filters(&tables_folder, filters_key.c_str(), &saved_filters);
}

// Writes the parts in the order read_state_file takes them: view, filter, scroll offset, page,
// then the owner's data. A change on one side needs the same change on the other.
bool TABLE::write_state_file()
{
    // The scroll bar's value is at its maximum when the list is at the top, so the offset from the
    // top is the difference: maximum 40 and value 30 give 10.
    if (grid != nullptr)
        scroll_position = grid->scroll_maximum() - grid->scroll_value();
    // Everything is collected in memory first, and the file is replaced only if no part failed, so
    // an error while collecting leaves the previous file in place.
    MEMORY_DEVICE bytes;
    DATA_DEVICE_CLIENT::put_to_data_device(&current_view, &bytes);
    bool ok = bytes.error == 0;
    DATA_DEVICE_CLIENT::put_to_data_device(&current_filter, &bytes);
    ok = ok && bytes.error == 0;
    ok = write_long(&bytes, scroll_position) && ok;
    ok = write_ushort(&bytes, uint16_t(page_selector ? page_selector->get_current_page() : 1)) && ok;
    if (callback)
        callback(this, TABLE_EVENT_WRITE_STATE, 0, 0, user_data_value, &bytes, nullptr);
    // bytes.error is looked at once more because the owner's callback has written to the same
    // buffer since the last check.
    return ok && bytes.error == 0 && replace_table_file(&tables_folder, state_key.c_str(), bytes);
}

// ---- Geometry ---------------------------------------------------------------------

int32_t TABLE::bar_height() const
{
    // The selector and the menus share one strip, so the tallest of them counts and not their sum.
    // A selector 20 high, menus 24 high and a gap of 4 give 28.
    const int32_t gap = style(STYLE_TABLE_BACKGROUND)->y_spacing;
    int32_t bar = 0;
    if (page_selector)
        bar = std::max(bar, page_selector->height + gap);
    if (view_menu)
        bar = std::max(bar, view_menu->height + gap);
    if (filter_menu)
        bar = std::max(bar, filter_menu->height + gap);
    return bar;
}

// Reports the free part of the bar between the menus and the page selector, measured from the
// table's own corner; each pointer may be null. In a table 600 wide with menus of 80 and 90, a
// selector of 100 and a gap of 5, left is 180 and right is 599 - 105 = 494.
void TABLE::get_menu_bar_space(int16_t* top, int16_t* left, int16_t* right, int16_t* bottom)
{
    const int32_t gap = style(STYLE_TABLE_BACKGROUND)->x_spacing;
    int32_t used = 0, tallest = 0;
    for (WM_MENU* menu : {view_menu, filter_menu}) {
        if (menu) {
            used += menu->width + gap;
            tallest = std::max<int32_t>(tallest, menu->height);
        }
    }
    int32_t free_right = width - 1;
    if (page_selector)
        free_right -= page_selector->width + gap;
    if (top)
        *top = 0;
    if (left)
        *left = clamp16(used);
    if (right)
        *right = clamp16(free_right);
    // Bottom is an inclusive edge. The menus' height decides it when there is a menu, even beside
    // a taller selector; the selector's height counts only without menus, and with neither it is
    // 0.
    if (bottom) {
        if (view_menu || filter_menu)
            *bottom = clamp16(tallest - 1);
        else
            *bottom = clamp16(page_selector ? page_selector->height - 1 : 0);
    }
}

void TABLE::set_header_text(const char* text)
{
    if (header_line == nullptr)
        return;
    // The line keeps the table's width: a longer text ends in "..." rather
    // than running over what stands beside the table.
    header_line->set_text(text, false);
    invalidate(header_line);
}

// Searches the panel's direct children and sets the header of the first table found; further
// tables keep theirs. A null panel, or one without a table, is left alone.
void set_panel_table_header(WM_SCREEN_OBJECT* panel, KELM_STRING text)
{
    if (panel == nullptr)
        return;
    WM_OBJECT_LIST::WALK walk(panel->children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (auto* table = dynamic_cast<TABLE*>(child)) {
            table->set_header_text(text.c_str());
            return;
        }
    }
}

void TABLE::set_footer_text(const char* text)
{
    if (footer_line == nullptr)
        return;
    // As the header line: the table's width, a longer text elided.
    footer_line->set_text(text, false);
    invalidate(footer_line);
}

int32_t TABLE::repeat_count() const
{
    // A damaged state file may hold any repeat count: the grid never gets
    // more than eight records a row.
    return std::clamp<int32_t>(current_view.repeat, 1, REPEAT_LIMIT);
}

int32_t TABLE::grid_capacity() const
{
    // At least one record row, so that paging never divides by zero.
    return std::max<int32_t>(2, grid ? get_grid_row_capacity(grid) : 2);
}

// One grid row belongs to the headings. A capacity of 21 with two records a row gives 20 * 2 = 40;
// without a grid the capacity counts as 2, which leaves one row of records.
int32_t TABLE::records_per_page() const
{
    return (grid_capacity() - 1) * repeat_count();
}

int32_t TABLE::current_page() const
{
    return page_selector ? page_selector->get_current_page() : 1;
}

int32_t TABLE::page_count_for(int32_t count) const
{
    // Rounds up, in 64 bits so that a count near the 32-bit limit cannot overflow: 101 records at
    // 40 a page give 140 / 40 = 3 pages. An empty list still has one page.
    const int64_t per_page = records_per_page();
    const int64_t pages = (int64_t(count) + per_page - 1) / per_page;
    return int32_t(std::clamp<int64_t>(pages, 1, PAGE_SELECTOR_MAXIMUM_PAGES));
}

// ---- Rows ---------------------------------------------------------------------------

void TABLE::fill_rows()
{
    if (callback == nullptr)
        return;
    // The range is inclusive and counts records from 0. At 40 a page, page 3 asks for 80 to 119;
    // without a selector it is 0 to TABLE_ALL_RECORDS, or 0 to 39 with TABLE_FIRST_SCREEN_ONLY.
    const int64_t per_page = records_per_page();
    int64_t first = 0, last = TABLE_ALL_RECORDS;
    if (page_selector) {
        first = per_page * (current_page() - 1);
        last = first + per_page - 1;
    } else if (flags & TABLE_FIRST_SCREEN_ONLY) {
        last = per_page - 1;
    }
    callback(this, TABLE_EVENT_FILL, int32_t(std::min<int64_t>(first, TABLE_ALL_RECORDS)),
             int32_t(std::min<int64_t>(last, TABLE_ALL_RECORDS)), user_data_value, nullptr, nullptr);
}

// Called by the owner during a fill, before its set_cell calls: it settles the number of pages and
// empties the grid for the new rows. A negative count changes nothing.
void TABLE::set_row_count(int32_t count, int32_t first, int32_t last)
{
    if (count < 0)
        return;
    row_count = count;
    if (page_selector) {
        const int32_t pages = page_count_for(count);
        if (pages != page_selector->get_page_count()) {
            if (page_selector->get_current_page() > pages) {
                // The page shown is gone: the last page is shown instead,
                // filled at once; the owner's range of this fill now lies
                // beyond it and places nothing.
                page_selector->set_page_count(pages);
                // fill_rows asks for the range of the current page, so the page has to be changed
                // first. The owner's answer comes back into this method, and with the same count
                // it finds the page count already right and does not fill again.
                page_selector->set_current_page(pages);
                fill_rows();
                return;
            }
            page_selector->set_page_count(pages);
        }
        // The selector follows the range the owner filled: first 80 at 40 a page shows page 3. An
        // empty range, or one starting outside the list, leaves the page as it is.
        if (last >= first && first < count && first >= 0)
            page_selector->set_current_page(first / std::max(1, records_per_page()) + 1);
    }
    // All grid rows but one are dropped, so rows of a longer earlier fill do not remain below the
    // new ones.
    if (grid != nullptr && grid->row_count > 1)
        grid->drop_leading_rows(grid->row_count - 1);
}

// Position is the record's place in the whole list, and column counts the shown columns of the
// view. The caller gives the widget up in every case and must not use it afterwards unless it
// knows that it was placed.
void TABLE::set_cell(int32_t position, int32_t column, WM_SCREEN_OBJECT* widget)
{
    if (widget == nullptr)
        return;
    const int32_t shown = current_view.shown_count();
    int32_t local = position;
    // While headings or rows wait for a rebuild the grid may no longer match the view, so cells
    // are turned away; the fill from monitor supplies them again.
    bool placeable = grid != nullptr && !(dirty & (TABLE_DIRTY_HEADINGS | TABLE_DIRTY_ROWS)) && column >= 0 &&
                     column < shown && position >= 0 && position < row_count;
    if (placeable && page_selector) {
        const int32_t per_page = records_per_page();
        const int64_t page_first = int64_t(per_page) * (current_page() - 1);
        placeable = position >= page_first && position < page_first + per_page;
        local = int32_t(position - page_first);
    }
    // The table takes every widget it is handed; one it cannot place is
    // deleted rather than left to nobody.
    if (!placeable) {
        delete widget;
        return;
    }
    // Records run across the repeats first, then down, below heading row 0. With 5 shown columns
    // and a repeat of 2, local record 3 goes to grid row 3 / 2 + 1 = 2, and its column 2 to grid
    // column 2 + 5 * 1 = 7.
    const int32_t repeat = repeat_count();
    const int32_t grid_row = local / repeat + 1;
    const int32_t grid_column = column + shown * (local % repeat);
    if (grid->set_cell_object(grid_column, grid_row, widget) == nullptr) {
        delete widget;
        return;
    }
    // Building rows never scrolls the list.
    const int32_t maximum = grid->scroll_maximum();
    // The maximum grows as rows arrive, so the bar is set again after each cell. With a remembered
    // offset of 10, a maximum of 4 gives value 0, and once the maximum reaches 40 the value is 30;
    // scroll_position itself stays untouched.
    grid->scroll.set_int(PARAMETER_VALUE, std::clamp(maximum - scroll_position, 0, maximum));
    grid->update_scroll_position();
}

// Uses the same arithmetic as set_cell, so the two must change together. A position on another
// page gives null, because the grid holds one page at a time.
WM_SCREEN_OBJECT* TABLE::get_cell(int32_t position, int32_t column) const
{
    const int32_t shown = current_view.shown_count();
    if (grid == nullptr || column < 0 || column >= shown || position < 0 || position >= row_count)
        return nullptr;
    int32_t local = position;
    if (page_selector) {
        const int32_t per_page = records_per_page();
        const int64_t page_first = int64_t(per_page) * (current_page() - 1);
        if (position < page_first || position >= page_first + per_page)
            return nullptr;
        local = int32_t(position - page_first);
    }
    const int32_t repeat = repeat_count();
    return grid->get_cell_object(GRID_COLUMN{column + shown * (local % repeat)}, GRID_ROW{local / repeat + 1});
}

// Gives the records the built grid rows stand for, wherever the list is scrolled. Page 3 at 40 a
// page, with 21 grid rows and a repeat of 2, gives 80 to 119, cut to 94 when the list has 95
// records. An empty list with just its heading row gives -1 for both.
void TABLE::get_visible_row_range(int32_t* first, int32_t* last) const
{
    const int64_t start = page_selector ? int64_t(records_per_page()) * (current_page() - 1) : 0;
    const int64_t grid_rows = grid ? grid->row_count : 0;
    const int64_t end = start + repeat_count() * (grid_rows - 1) - 1;
    const int64_t limit = int64_t(row_count) - 1;
    if (first)
        *first = int32_t(std::min(start, limit));
    if (last)
        *last = int32_t(std::min(end, limit));
}

// ---- The frame step ---------------------------------------------------------------

int32_t TABLE::monitor()
{
    // Each bit is cleared before its work, so a request made during that work survives until the
    // next frame.
    if (dirty & TABLE_DIRTY_VIEW_MENU) {
        dirty &= uint8_t(~TABLE_DIRTY_VIEW_MENU);
        build_view_menu();
    }
    if (dirty & TABLE_DIRTY_FILTER_MENU) {
        dirty &= uint8_t(~TABLE_DIRTY_FILTER_MENU);
        build_filter_menu();
    }
    if (dirty & TABLE_DIRTY_HEADINGS) {
        dirty &= uint8_t(~TABLE_DIRTY_HEADINGS);
        build_headings();
    }
    // Rows come after headings, since they fill the grid that the headings belong to. The bit has
    // to be gone before fill_rows runs, or set_cell would delete every widget the owner hands
    // over.
    if (dirty & TABLE_DIRTY_ROWS) {
        dirty &= uint8_t(~TABLE_DIRTY_ROWS);
        fill_rows();
    }
    if (mouse_button_count == 0)
        cache_mouse_button_count();
    if (page_selector) {
        // A negative wheel_left means that the area has not been measured yet.
        if (wheel_left < 0) {
            wheel_left = x;
            wheel_right = clamp16(int32_t(x) + width - 1);
            wheel_top = y;
            wheel_bottom = clamp16(int32_t(y) + height - 1);
        }
        const bool inside =
            mouse_x > wheel_left && mouse_x < wheel_right && mouse_y > wheel_top && mouse_y < wheel_bottom;
        if (!inside) {
            mouse_inside = 0;
        } else if (!mouse_inside) {
            // Steps gathered while the mouse was elsewhere are dropped on entry, so the page does
            // not jump when the pointer arrives.
            mouse_inside = 1;
            wheel_steps = 0;
        } else if (wheel_steps != 0) {
            // Away from the user turns back a page.
            const int64_t page = int64_t(page_selector->get_current_page()) - wheel_steps;
            // On page 5, two steps away from the user ask for page 3. The clamp here merely keeps
            // the number within 32 bits; the page range is not checked at this point.
            page_selector->set_current_page(int32_t(std::clamp<int64_t>(page, INT32_MIN, INT32_MAX)));
            wheel_steps = 0;
            dirty |= TABLE_DIRTY_ROWS;
            // The new page is filled by the next monitor, and the base class's step is skipped for
            // this frame.
            return 0;
        }
    }
    return WM_SCREEN_OBJECT::monitor();
}

// ---- Views and filters ----------------------------------------------------------

void TABLE::add_default_view(const TABLE_VIEW& view)
{
    auto* copy = new TABLE_VIEW;
    copy->copy_from(view);
    // New views go to the end, which keeps the catalogue at entry 0.
    default_views.add(copy);
    if (flags & TABLE_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;
}

void TABLE::add_saved_view(const TABLE_VIEW& view)
{
    auto* copy = new TABLE_VIEW;
    copy->copy_from(view);
    saved_views.add(copy);
    if (flags & TABLE_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;
}

void TABLE::add_saved_filter(const TABLE_FILTER& filter)
{
    auto* copy = new TABLE_FILTER;
    copy->copy_from(filter);
    saved_filters.add(copy);
    if (flags & TABLE_FILTER_MENU)
        dirty |= TABLE_DIRTY_FILTER_MENU;
}

// Takes a copy, so the caller keeps its view, and fits it to the catalogue. Nothing is rebuilt
// until the next monitor.
void TABLE::set_view(const TABLE_VIEW& view)
{
    current_view.copy_from(view);
    if (const TABLE_VIEW* catalogue = static_cast<const TABLE_VIEW*>(default_views.get(0)))
        current_view.normalise(*catalogue);
    // The offset is taken from the grid now, so that set_cell can bring the list back to the same
    // place after the rebuild.
    if (!page_selector && grid)
        scroll_position = grid->scroll_maximum() - grid->scroll_value();
    dirty |= TABLE_DIRTY_HEADINGS | TABLE_DIRTY_ROWS;
    if (flags & TABLE_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;
}

// The name "Default" picks the catalogue, even if a saved view has that name too. Otherwise the
// first saved view with the exact name is taken; the other default views are not searched, and an
// unknown or null name changes nothing.
void TABLE::select_view_by_name(const char* view_name)
{
    if (view_name == nullptr)
        return;
    if (std::strcmp(view_name, "Default") == 0 && default_views.count > 0) {
        set_view(*static_cast<const TABLE_VIEW*>(default_views.get(0)));
        return;
    }
    for (int32_t i = 0; i < saved_views.count; ++i) {
        const auto* view = static_cast<const TABLE_VIEW*>(saved_views.get(i));
        if (std::strcmp(view->name.c_str(), view_name) == 0) {
            set_view(*view);
            return;
        }
    }
}

bool TABLE::is_view_saved() const
{
    const auto* catalogue = static_cast<const TABLE_VIEW*>(default_views.get(0));
    for (const PTRARRAY* list : {&default_views, &saved_views}) {
        for (int32_t i = 0; i < list->count; ++i) {
            // The current view was normalised when it was set, so each stored one is compared in
            // the same form. This is done on a copy, which leaves the list's entry as it was
            // stored.
            TABLE_VIEW normalised;
            normalised.copy_from(*static_cast<const TABLE_VIEW*>(list->get(i)));
            if (catalogue)
                normalised.normalise(*catalogue);
            if (current_view.equals(normalised))
                return true;
        }
    }
    return false;
}

void TABLE::prune_filter_to_catalogue()
{
    if (const TABLE_VIEW* catalogue = static_cast<const TABLE_VIEW*>(default_views.get(0)))
        current_filter.prune_to_view(*catalogue);
}

// A changed filter changes which records the list holds, so the old page or offset no longer
// points at the same ones and the list starts again from the top.
void TABLE::reset_page_and_scroll()
{
    if (page_selector)
        page_selector->set_current_page(1);
    else
        scroll_position = 0;
    dirty |= TABLE_DIRTY_HEADINGS | TABLE_DIRTY_ROWS;
    if (flags & TABLE_FILTER_MENU)
        dirty |= TABLE_DIRTY_FILTER_MENU;
}

void TABLE::set_filter(const TABLE_FILTER& filter)
{
    current_filter.copy_from(filter);
    prune_filter_to_catalogue();
    reset_page_and_scroll();
}

void TABLE::clear_filter()
{
    // Without conditions there is nothing to lift, so the page and the scroll offset stay where
    // they are.
    if (current_filter.condition_count() == 0)
        return;
    current_filter.clear();
    reset_page_and_scroll();
}

bool TABLE::is_filter_saved() const
{
    // A filter without conditions counts as saved, as it holds nothing that could be lost.
    if (current_filter.condition_count() == 0)
        return true;
    const auto* catalogue = static_cast<const TABLE_VIEW*>(default_views.get(0));
    for (const PTRARRAY* list : {&default_filters, &saved_filters}) {
        for (int32_t i = 0; i < list->count; ++i) {
            // Stored filters are pruned on a copy before comparing, because set_filter pruned the
            // current one; otherwise a stored condition on a column outside the catalogue would
            // make the two differ.
            TABLE_FILTER pruned;
            pruned.copy_from(*static_cast<const TABLE_FILTER*>(list->get(i)));
            if (catalogue)
                pruned.prune_to_view(*catalogue);
            if (current_filter.equals(pruned))
                return true;
        }
    }
    return false;
}

bool TABLE::has_view_icons() const
{
    for (const PTRARRAY* list : {&default_views, &saved_views})
        for (int32_t i = 0; i < list->count; ++i)
            if (static_cast<const TABLE_VIEW*>(list->get(i))->icon.width != 0)
                return true;
    return false;
}

bool TABLE::has_filter_icons() const
{
    for (const PTRARRAY* list : {&default_filters, &saved_filters})
        for (int32_t i = 0; i < list->count; ++i)
            if (static_cast<const TABLE_FILTER*>(list->get(i))->icon.width != 0)
                return true;
    return false;
}

// Fills the rows again and keeps the place in the list, unlike reset_page_and_scroll; the headings
// stay as they are.
void TABLE::request_rebuild()
{
    if (!page_selector && grid)
        scroll_position = grid->scroll_maximum() - grid->scroll_value();
    dirty |= TABLE_DIRTY_ROWS;
}

// Clears the filter if no condition has a field. One field is enough to keep it whole, blank rows
// included: ids -1 and 7 both stay, while a lone -1 is cleared. Whether a condition is enabled
// does not matter here.
void TABLE::drop_empty_filter()
{
    for (int32_t i = 0; i < current_filter.condition_count(); ++i)
        if (current_filter.get_condition(i)->field_id >= 0)
            return;
    clear_filter();
}

int32_t TABLE::get_rows_per_page() const
{
    return (get_grid_row_capacity(grid) - 1) * repeat_count();
}

void TABLE::scroll_to_top()
{
    // The offset is reset even without a grid, so rows placed later start at the top as well.
    scroll_position = 0;
    if (grid == nullptr)
        return;
    grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum());
    grid->update_scroll_position();
}

// Meant for after a fill: set_cell has already applied a usable offset, so this acts only when
// there is none or when it exceeds the list. An offset of 50 with a maximum of 30 goes to the top
// and is forgotten.
void TABLE::restore_scroll_position()
{
    if (grid == nullptr)
        return;
    // The remembered position is the offset from the top.
    if (scroll_position <= 0 || scroll_position > grid->scroll_maximum())
        scroll_to_top();
}
