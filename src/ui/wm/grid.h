#pragma once
// WM_GRID: the toolkit's table. It lays other screen objects (its cells) out
// in rows of one height and in columns of weighted or fixed widths, scrolls
// the rows through a scroll value with a scroll bar it makes itself when the
// rows overflow, can keep row 0 as a fixed heading, marks highlighted rows
// and the row under the mouse, and paints the rows from its style set.
//
// Cells are owned by their rows and are not the grid's children: the grid
// forwards every screen-object operation to them itself. The scroll value is
// the view's distance from the bottom of the content: its maximum shows the
// top, 0 the bottom.

#include <cstdint>

#include "platform/parameter.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/style_set.h"

class WM_SCROLLBAR;
class WM_GRID;

// A cell is named column first, row second. The lookups take the two as
// distinct types, each named where it is made, so a call with the pair
// swapped does not compile: grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{5}).
struct GRID_COLUMN {
    constexpr explicit GRID_COLUMN(int32_t column) : value(column) {}
    int32_t value;
};
struct GRID_ROW {
    constexpr explicit GRID_ROW(int32_t row) : value(row) {}
    int32_t value;
};

// Extended style flags of the grid.
enum : uint32_t {
    SSEF_GRID_FIX_TOP_ROW = 0x1000,
    SSEF_GRID_TWO_TONE = 0x2000,
    SSEF_GRID_TYPE_LINES = 0x4000,
    SSEF_GRID_TYPE_CELLS = 0x8000,
    SSEF_GRID_SCROLL_BY_LINE = 0x10000,
    SSEF_GRID_NO_SCROLLBAR = 0x20000,
    SSEF_GRID_ONLY_DRAW_USED_LINES = 0x40000,
    SSEF_GRID_DONT_SHORTEN_SCROLLBAR = 0x2000000,
    SSEF_GRID_DONT_PAD_ODD_SPACE = 0x4000000,
    SSEF_GRID_UNDERLINE_Y_SPACING = 0x8000000,
};

// Option bits of the grid built without style sets.
enum : uint32_t {
    WM_GRID_OPTION_DARKENED = 0x1,
    WM_GRID_OPTION_OUTSTANDING_BORDER = 0x2,
    WM_GRID_OPTION_INDENT_BORDER = 0x4,
    WM_GRID_OPTION_FIX_TOP_ROW = 0x8,
    WM_GRID_OPTION_TWO_TONE = 0x10,
    WM_GRID_OPTION_DONT_RESIZE_IMAGE = 0x20,
};

// Directions of WM_GRID::find_neighbour_cell.
enum : int32_t {
    WM_GRID_LEFT = 0,
    WM_GRID_RIGHT = 1,
    WM_GRID_UP = 2,
    WM_GRID_DOWN = 3,
};

// The six row images by their place.
enum : int {
    WM_GRID_ROW_IMAGE,
    WM_GRID_ROW_OVER_IMAGE,
    WM_GRID_ROW_HIGHLIGHTED_IMAGE,
    WM_GRID_ROW_OVER_HIGHLIGHTED_IMAGE,
    WM_GRID_ROW_ALTERNATE_IMAGE,
    WM_GRID_ROW_SPACING_IMAGE,
    WM_GRID_ROW_IMAGE_COUNT,
};

// Set at start-up: the highest number of rows of a new grid (-1 none) and the
// wheel factor (one wheel step scrolls row height / 2 * factor pixels).
constexpr int32_t WM_GRID_ROW_LIMIT_BEFORE_START = 1024;
extern int32_t wm_grid_default_row_limit;
extern float wm_wheel_factor;
// The grid whose monitor runs, for its cells to read; null otherwise.
extern WM_GRID* wm_monitored_grid;

class WM_GRID_ROW {
public:
    WM_GRID_ROW() = default;
    ~WM_GRID_ROW();
    WM_GRID_ROW(const WM_GRID_ROW&) = delete;
    WM_GRID_ROW& operator=(const WM_GRID_ROW&) = delete;

    // Deletes the cell objects and the arrays; no columns afterwards.
    void clear();
    // h is the grid's row height plus its y spacing.
    void set_height(int32_t h, const WM_STYLE_SET& style);
    // Sizes the row to n columns of the grid's width; false (the row left
    // cleared, without columns) when an array cannot be allocated.
    bool set_columns(int16_t n, int32_t grid_width, const int16_t* column_weights, const WM_STYLE_SET& style);
    void layout_columns(int32_t grid_width, const WM_STYLE_SET& style);
    // The cell's content rectangle relative to the grid's left edge and the
    // row's top; all zeros for a column out of range.
    void get_cell_span(int32_t column, bool with_scroll_bar, int32_t* left, int32_t* top, int32_t* right,
                       int32_t* bottom) const;
    bool has_objects() const;

    uint8_t highlighted = 0;
    WM_SCREEN_OBJECT** cells = nullptr;
    int16_t cell_count = 0;
    int16_t height = 0;
    int16_t content_top = 0;
    int16_t content_bottom = 0;
    int32_t bottom = 0;
    int16_t* left = nullptr;
    int16_t* left_with_scroll_bar = nullptr;
    int16_t* right = nullptr;
    int16_t* right_with_scroll_bar = nullptr;
    int16_t* weights = nullptr;
    int16_t last_column_extra = 0;
    int16_t drawn_left = 0, drawn_top = 0, drawn_right = 0, drawn_bottom = 0;

private:
    // The one block cells and the position arrays point into; null while
    // the row has no columns.
    void* storage = nullptr;
};

class WM_GRID : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive; row height 0 takes the style's. The scroll bar's
    // style is copied for the scroll bar the grid makes.
    WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t row_height, int16_t column_count,
            const int16_t* column_weights, const WM_STYLE_SET* style, const WM_STYLE_SET* scroll_bar_style,
            WM_EVENT_CALLBACK event_callback, void* user_data);
    // Without style sets: a style made from the arguments (grid type 1 lines,
    // 2 cells; option bits WM_GRID_OPTION_*); rows_per_page rows fill it.
    WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t column_count, const int16_t* column_weights,
            int16_t rows_per_page, uint32_t background_colour, int32_t grid_type, uint32_t options,
            int16_t slider_width, bool shown_flag, uint8_t font_id, int16_t font_width, int16_t font_height,
            WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code, int16_t border_left,
            int16_t border_right, int16_t border_top, int16_t border_bottom, int16_t cell_left, int16_t cell_right,
            int16_t cell_top, int16_t cell_bottom, int16_t x_spacing, int16_t y_spacing);
    ~WM_GRID() override;

    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    WM_SCREEN_OBJECT* object_at(int32_t px, int32_t py) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    void set_layer(int16_t new_layer) override;
    void add_child(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative) override;
    bool accepts_focus() override;
    void draw() override;
    void paint() override;

    // ---- Layout --------------------------------------------------------------
    void set_columns(int16_t count, const int16_t* column_weights);
    // New weights for the columns of every row made so far and of the rows
    // still to come; the cells' objects move to their new rectangles. Rows
    // of another column count keep theirs.
    void reweigh_columns(const int16_t* column_weights);
    void set_row_height(int16_t h);
    void apply_row_height(int32_t h);

    // ---- Cells ---------------------------------------------------------------
    // The object, or null when refused (then the caller still owns it).
    WM_SCREEN_OBJECT* set_cell_object(int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
    // A label, a button or a plain button made over the cell and placed; null
    // (the object deleted) when the grid refuses the cell.
    WM_SCREEN_OBJECT* add_text_cell(int32_t column, int32_t row, const WM_STYLE_SET* cell_style, const char* text);
    WM_SCREEN_OBJECT* add_button_cell(int32_t column, int32_t row, const char* text, const WM_STYLE_SET* cell_style,
                                      WM_EVENT_CALLBACK callback, void* callback_data, int32_t code,
                                      uint8_t event_mask);
    struct PLAIN_BUTTON {
        const char* text = nullptr;
        uint32_t colour = 0;
        uint32_t text_colour = 0;
        int32_t mode = 0;
        uint32_t button_flags = 0;
        uint16_t shading_flags = 15;
        WM_EVENT_CALLBACK callback = nullptr;
        void* user_data = nullptr;
        int32_t code = 0;
        bool visible = true;
        uint8_t event_mask = 0;
    };
    WM_SCREEN_OBJECT* add_plain_button_cell(int32_t column, int32_t row, const PLAIN_BUTTON& settings);
    // Null outside the grid's rows or the row's cells.
    WM_SCREEN_OBJECT* get_cell_object(GRID_COLUMN column, GRID_ROW row) const;
    WM_SCREEN_OBJECT* get_cell_object_if_flagged(GRID_COLUMN column, GRID_ROW row) const;
    void detach_first_cell(int32_t row);

    // ---- Geometry and visibility ---------------------------------------------
    bool get_cell_rect(int32_t column, int32_t row, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
    void get_first_column_span(int32_t* left, int32_t* right, int32_t* top, int32_t* bottom);
    bool get_row_span(int32_t row, int32_t* top, int32_t* bottom);
    bool is_scrollable() const;
    bool is_row_visible(int32_t row);
    bool find_focused_cell(bool include_hidden_rows, int32_t* column, int32_t* row);
    WM_SCREEN_OBJECT* find_neighbour_cell(int32_t direction, GRID_COLUMN column, GRID_ROW row, int32_t* out_column,
                                          int32_t* out_row, bool must_accept_focus);

    // ---- Scrolling -----------------------------------------------------------
    void update_scroll_position();
    // Scroll value 0: the value counts up from the grid's end, so this shows
    // the last rows, where a growing text's newest line is.
    void scroll_to_top();
    void scroll_to_row(int32_t row);
    // The pixels the rows are scrolled by from the top: 0 at the top. A page
    // keeps it to show the same place again after it rebuilt its grid.
    int32_t scroll_position() const { return scroll_maximum() - scroll_value(); }
    // Scrolls to that many pixels from the top, held within the rows, and
    // redraws the grid when it is shown.
    void set_scroll_position(int32_t position);
    void focus_row(int32_t row);
    static int32_t scroll_step(WM_SCROLLBAR* bar, int32_t step_kind);
    int32_t step_for(int32_t step_kind);

    // ---- Rows as a whole ---------------------------------------------------
    void clear(bool keep_columns);
    void reset_rows(int32_t first, int32_t last);
    void set_row_highlighted(int16_t row, uint8_t flag);
    void drop_leading_rows(int32_t n);

    // ---- Row images ----------------------------------------------------------
    bool load_row_images(const WM_STYLE_SET* from_style, const char* base_name);
    void release_row_images();

    // The visible height: the grid's less its top and bottom border gaps.
    int32_t visible_height() const;
    // Pixels a wheel notch scrolls: half a row times the wheel factor, 1 when
    // the factor is 0.
    int32_t wheel_step() const;
    int32_t scroll_value() const { return scroll.get_int(PARAMETER_VALUE); }
    int32_t scroll_maximum() const { return scroll.get_int(PARAMETER_MAXIMUM); }

    WM_GRID_ROW** rows = nullptr;
    int32_t row_capacity = 0;
    int16_t row_count = 0;
    int16_t first_visible_row = 0;
    int16_t last_visible_row = -1;
    int32_t row_limit = -1;
    int16_t* column_weights = nullptr;
    int16_t column_count = 0;
    int16_t row_height = 1;
    int16_t rows_per_page = 0;
    WM_STYLE_SET style;
    WM_STYLE_SET scrollbar_style;
    int16_t two_tone_value = 0;
    int16_t hover_row = -1;
    WM_FRAMED_IMAGE row_images[WM_GRID_ROW_IMAGE_COUNT];
    uint8_t cell_navigation = 0;
    PARAMETER scroll;
    WM_SCROLLBAR* scroll_bar = nullptr;
    int32_t seen_value = 0, seen_maximum = 0;
    int32_t line_step = 0, page_step = 0;

private:
    WM_GRID_ROW templ;
    uint8_t template_stale = 1;
    // Moves on whenever rows are deleted: a cell whose callback emptied the
    // grid ends the walk over the rows that held it.
    uint32_t row_generation = 0;
    int16_t template_width = -1;
    int16_t template_row_height = -1;

private:
    void init(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* column_weights,
              const WM_STYLE_SET* grid_style, const WM_STYLE_SET* bar_style);
    // Top of the row inside the content (its bottom less its height and
    // spacing); rows past the last count with the template height.
    int32_t row_top(int32_t row) const;
    int32_t row_bottom(int32_t row) const;
    int32_t last_bottom() const { return row_count > 0 ? rows[row_count - 1]->bottom : 0; }
    int32_t template_height() const;
    // The row of the grid's current height and columns that stands for rows
    // not made yet.
    WM_GRID_ROW& template_row();
    bool rows_overflow() const;
    void set_scroll_range(int32_t maximum, int32_t new_value);
    // The leftover height spread over the shown rows, and their count.
    // odd_only: only the odd space is wanted.
    void odd_space(int32_t* odd, int32_t* shown_rows, int32_t* empty_rows, bool odd_only) const;
    void find_last_visible_row();
    void place_all_cells();
    void place_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
    void update_thumb();
    bool has_row_image(int index) const;
    void paint_band(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t row, int32_t index,
                    int32_t corner_mask, bool lines_or_cells);
    // The cell that refuses places the object; the add-cell operations then
    // delete what they made.
    WM_SCREEN_OBJECT* place_new_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
    // The cell rectangle of a cell not made yet.
    void new_cell_rect(int32_t column, int32_t row, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
};

// Shows the top of the grid (scroll value at its maximum).
void refresh_grid_rows(WM_GRID* grid);
// Shows the bottom of the grid (scroll value 0).
void reset_grid_scroll(WM_GRID* grid);
