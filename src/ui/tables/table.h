#pragma once
// TABLE: the pageable, sortable, filterable list widget every long list is
// shown in. It does not know its records: its owner (a list panel) answers
// the table's callback, filtering and sorting its own list by the table's
// current filter and view and handing one widget per visible cell back. The
// table keeps the current view and filter, the default and saved ones, the
// heading row and the grid, an optional page selector, view and filter
// menus and header and footer lines, and remembers its state between
// sessions in three files per list key in the tables folder.
//
// Changes are requests: they set dirty bits that the next frame's monitor
// serves once each, in a fixed order (view menu, filter menu, headings,
// rows), so a handler never destroys the widget that called it.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "ui/tables/table_filter.h"
#include "ui/tables/table_view.h"
#include "ui/wm/screen_object.h"

class DATA_DEVICE;
class PAGE_SELECTOR;
class TABLE;
class WM_GRID;
class WM_LYT_APP_INFO;
class WM_MENU;
class WM_SCRIPT;
class WM_STYLE_SET;

// Table options the owner passes.
enum : uint32_t {
    TABLE_PAGE_SELECTOR = 0x1,
    TABLE_VIEW_MENU = 0x2,
    TABLE_VIEW_MENU_ICONS = 0x4,
    TABLE_VIEW_MENU_VIEWS_ONLY = 0x8,
    TABLE_FILTER_MENU = 0x10,
    TABLE_FILTER_MENU_ICONS = 0x20,
    TABLE_FILTER_MENU_FILTERS_ONLY = 0x40,
    TABLE_HEADING_TOOLTIPS = 0x80,
    TABLE_NO_FIRST_FILL = 0x100,
    TABLE_REPEAT_CHOICE = 0x200,
    TABLE_HEADER_LINE = 0x400,
    TABLE_FOOTER_LINE = 0x800,
    TABLE_SMALL_HEADINGS = 0x1000,
    TABLE_BLANK_BACKGROUND = 0x2000,
    TABLE_FIRST_SCREEN_ONLY = 0x4000,
    TABLE_SHORT_TITLES_BY_CATEGORY = 0x8000,
};

// Events of the owner's callback.
enum : int32_t {
    TABLE_EVENT_FILL = 1,              // first, last: the record positions wanted
    TABLE_EVENT_CUSTOMIZE_FILTER = 2,  // the owner opens its filter dialog
    TABLE_EVENT_SAVED_CHANGED = 3,     // a view or filter was saved
    TABLE_EVENT_READ_STATE = 4,        // the owner reads its part of the state file
    TABLE_EVENT_WRITE_STATE = 5,       // the owner appends its part
    TABLE_EVENT_VIEW_MENU = 6,         // the view menu was built
    TABLE_EVENT_FILTER_MENU = 7,       // the filter menu was built
};

// Dirty bits: served by monitor in the order 4, 8, 1, 2.
enum : uint8_t {
    TABLE_DIRTY_HEADINGS = 0x1,
    TABLE_DIRTY_ROWS = 0x2,
    TABLE_DIRTY_VIEW_MENU = 0x4,
    TABLE_DIRTY_FILTER_MENU = 0x8,
};

// "All records" as the last position of a fill.
constexpr int32_t TABLE_ALL_RECORDS = 2147483647;
// The sub-sort key when app.cfg names none: the left Shift key.
constexpr int32_t TABLE_DEFAULT_SUB_SORT_KEY = 160;
// The values the menus, prompts and headings report to handle_callback.
enum : int32_t {
    TABLE_CLEAR_FILTER = -1,
    TABLE_CUSTOMIZE_VIEW = -201,
    TABLE_CHOOSER_CANCEL = -202,
    TABLE_CHOOSER_OK = -203,
    TABLE_SAVE_VIEW = -204,
    TABLE_SAVE_VIEW_CANCEL = -205,
    TABLE_SAVE_VIEW_SAVE = -206,
    TABLE_OVERWRITE_VIEW_NO = -207,
    TABLE_OVERWRITE_VIEW_YES = -208,
    TABLE_EDIT_VIEWS = -209,
    TABLE_EDIT_VIEWS_CANCEL = -210,
    TABLE_EDIT_VIEWS_OK = -211,
    TABLE_VIEW_NOT_SAVED_NO = -212,
    TABLE_CUSTOMIZE_FILTER = -214,
    TABLE_SAVE_FILTER = -215,
    TABLE_SAVE_FILTER_CANCEL = -216,
    TABLE_SAVE_FILTER_SAVE = -217,
    TABLE_OVERWRITE_FILTER_NO = -218,
    TABLE_OVERWRITE_FILTER_YES = -219,
    TABLE_EDIT_FILTERS = -220,
    TABLE_EDIT_FILTERS_CANCEL = -221,
    TABLE_EDIT_FILTERS_OK = -222,
    TABLE_FILTER_NOT_SAVED_NO = -223,
};
// "Yes" of the not-saved questions carries the chosen entry n in the high
// 16 bits: n * 65536 + these.
constexpr int32_t TABLE_VIEW_NOT_SAVED_YES_LOW = 65323;
constexpr int32_t TABLE_FILTER_NOT_SAVED_YES_LOW = 65312;
// The longest name the naming prompts take.
constexpr int32_t TABLE_NAME_LIMIT = 20;

// (table, event, first, last, user data, data file, menu) -> ignored.
using TABLE_CALLBACK = int32_t (*)(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user_data,
                                  DATA_DEVICE* data_file, WM_MENU* menu);

class TABLE : public WM_SCREEN_OBJECT {
public:
    // In the rectangle x..right, y..bottom of the parent; the default view
    // is the list's column catalogue. Null keys are empty: that file is
    // neither read nor written.
    TABLE(int16_t x, int16_t y, int16_t right, int16_t bottom, const TABLE_VIEW& default_view,
          TABLE_CALLBACK callback, intptr_t user_data, uint32_t flags, const char* state_key,
          const char* views_key, const char* filters_key);
    // Writes the state, views and filters files, then frees everything.
    ~TABLE() override;

    int32_t monitor() override;
    void add_child(WM_SCREEN_OBJECT* child, bool relative) override;

    void set_header_text(const char* text);
    void set_footer_text(const char* text);
    // The free part of the bar above the container, for the owner's menus.
    void get_menu_bar_space(int16_t* top, int16_t* left, int16_t* right, int16_t* bottom);

    // ---- The owner's answer to a fill --------------------------------------
    void set_row_count(int32_t count, int32_t first, int32_t last);
    void set_cell(int32_t position, int32_t column, WM_SCREEN_OBJECT* widget);
    WM_SCREEN_OBJECT* get_cell(int32_t position, int32_t column) const;
    void get_visible_row_range(int32_t* first, int32_t* last) const;

    // ---- Views and filters ---------------------------------------------------
    void add_default_view(const TABLE_VIEW& view);
    void add_saved_view(const TABLE_VIEW& view);
    void add_saved_filter(const TABLE_FILTER& filter);
    void set_view(const TABLE_VIEW& view);
    void select_view_by_name(const char* view_name);
    bool is_view_saved() const;
    void set_filter(const TABLE_FILTER& filter);
    void clear_filter();
    bool is_filter_saved() const;
    bool has_view_icons() const;
    bool has_filter_icons() const;
    // A refill of the rows on the next frame, the scroll position kept.
    void request_rebuild();
    // A filter without any condition that names a field is dropped (the
    // list owners call it before every fill).
    void drop_empty_filter();

    // ---- The list owners' page helpers ---------------------------------------
    // The records one page shows: (rows that fit the grid, the heading row
    // included, - 1) x the repeat count; 0 or less when no record row fits
    // (the owners then refuse to write a report of the page).
    int32_t get_rows_per_page() const;
    // The first row at the top, remembered for the next rebuild.
    void scroll_to_top();
    // After a rebuild: a remembered position the rows no longer reach (or
    // none) goes to the top; one within the rows is kept.
    void restore_scroll_position();

    // ---- Menus and clicks (table_menus.cpp) -----------------------------------
    void build_view_menu();
    void build_filter_menu();
    // Every click reported to the table: menus, headings, the page selector,
    // the prompts and dialogs the table opened. 0, 4 (close the reporting
    // dialog) or 9 (after a confirmed overwrite: drop the prompts).
    static int32_t handle_callback(WM_SCREEN_OBJECT* sender, void* table, int32_t value);

    // The records side by side in a grid row (the view's repeat, 1 to 8).
    int32_t repeat_count() const;
    // Records a page shows; 0 before the grid exists.
    int32_t records_per_page() const;
    int32_t current_page() const;

    PTRARRAY default_views;  // TABLE_VIEW, owned; the first is the catalogue
    PTRARRAY saved_views;    // TABLE_VIEW, owned
    WM_LYT_APP_INFO* skin;
    TABLE_VIEW current_view;
    TABLE_FILTER current_filter;
    PTRARRAY default_filters;  // TABLE_FILTER, owned
    PTRARRAY saved_filters;    // TABLE_FILTER, owned
    TABLE_CALLBACK callback;
    intptr_t user_data_value;
    uint32_t flags;
    int16_t row_height = 0;
    FOLDER tables_folder;
    KELM_STRING state_key;
    KELM_STRING views_key;
    KELM_STRING filters_key;
    WM_SCREEN_OBJECT* container = nullptr;
    PAGE_SELECTOR* page_selector = nullptr;
    int16_t wheel_left = -1, wheel_right = -1, wheel_top = -1, wheel_bottom = -1;
    WM_MENU* view_menu = nullptr;
    WM_MENU* filter_menu = nullptr;
    WM_SCRIPT* header_line = nullptr;
    WM_SCRIPT* footer_line = nullptr;
    WM_GRID* grid = nullptr;
    int32_t scroll_position = 0;
    int32_t row_count = 0;
    uint16_t saved_page = 1;
    uint8_t dirty = 0;
    uint8_t mouse_inside = 0;

private:
    friend struct TABLE_TEST_ACCESS;
    void read_state_file();
    void read_list_files();
    bool write_state_file();
    void build_headings();
    void fill_rows();
    void place_heading(int32_t grid_column, TABLE_VIEW_COLUMN* column, int32_t shown_column);
    // The page selector's page count for a row count.
    int32_t page_count_for(int32_t count) const;
    int32_t grid_capacity() const;
    void prune_filter_to_catalogue();
    void reset_page_and_scroll();
    void apply_view_choice(int32_t n);
    void apply_filter_choice(int32_t n);
    int32_t save_view_named(const char* entered);
    int32_t save_filter_named(const char* entered);
    int32_t bar_height() const;
    const WM_STYLE_SET* style(const char* name) const;
    bool filling = false;
    bool nested_fill_done = false;
};

// The table's fixed-width column scaled like the fonts: with modifier 1 a
// width × 3 / 2, with 2 a width × 2 (toward zero); weights unchanged.
int16_t scale_table_column_width(int16_t width, int32_t font_size_modifier);

// The header line of the panel's table (the first TABLE among its
// children); nothing for a panel without one.
void set_panel_table_header(WM_SCREEN_OBJECT* panel, KELM_STRING text);
