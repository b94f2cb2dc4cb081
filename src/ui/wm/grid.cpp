/*
 * Lays out, scrolls, paints and polls a table of child objects held in rows. Rows keep their
 * positions in content coordinates, and the scroll parameter shared with the bar places them: the
 * offset from the top is its maximum minus its value, so the maximum shows the first rows and 0
 * the last. update_scroll_position turns that offset into the first and last visible row, which
 * drawing, hit testing and polling walk. Drawing runs paint first, which makes or removes the bar
 * and places the cells. Callbacks may delete rows, so loops that call out compare row_generation
 * before touching a row again.
 */
#include "ui/wm/grid.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/clamp16.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/button.h"

// init copies this into row_limit, so a new value reaches grids made afterwards and leaves
// existing ones as they are. A limit of -1 means none, though the bound of most_rows still holds.
int32_t wm_grid_default_row_limit = WM_GRID_ROW_LIMIT_BEFORE_START;
// Scales the pixels moved per wheel notch and the bar's line step. Exactly 0 is a special case
// that gives one pixel per step.
float wm_wheel_factor = 1.0f;
// Names the grid whose monitor is running. monitor saves the old value and puts it back on each
// way out, so while a grid inside another is polled this names the inner one, and afterwards the
// outer one again.
WM_GRID* wm_monitored_grid = nullptr;

namespace {

// Row counts are 16-bit: no grid holds more rows than this, whatever its
// limit says.
constexpr int32_t most_rows = 32767;

// The style's state-image slot of each row image.
constexpr int row_image_slots[WM_GRID_ROW_IMAGE_COUNT] = {0, 4, 9, 10, 11, 12};
// Runs parallel to row_image_slots: index i has to stand for the same row image in both tables,
// because load_row_images picks the slot or the suffix by the same i.
constexpr const char* row_image_suffixes[WM_GRID_ROW_IMAGE_COUNT] = {"", "_over", "_highlighted",
                                                                     "_over_highlighted", "_alternate",
                                                                     "_y_spacing"};

// A colour whose top byte is 0 counts as not set. 0x00FF0000 gives false and is not painted, while
// 0x01FF0000 already gives true.
bool has_alpha(uint32_t colour)
{
    return (colour >> 24) != 0;
}

// An image set counts as present when it has a centre piece or a complete nine-piece, three-across
// or three-down set. Stray edge pieces alone do not count, so the plain colours are used instead.
bool framed_exists(const WM_FRAMED_IMAGE& image)
{
    return image.pieces[WM_FRAMED_MID_MID] != nullptr || image.has_nine_pieces() || image.has_three_across() ||
           image.has_three_down();
}

// A third of the shorter side, kept within 2 to 20. A 90 x 30 band gets 10, a 300 x 200 one would
// get 66 and is cut to 20, and a 4 x 4 one is raised from 1 to 2.
int32_t clamp_radius(int32_t w, int32_t h)
{
    return std::clamp(std::min(w / 3, h / 3), 2, 20);
}

// A gap of the style counted as 0 while unset.
int32_t gap(int16_t value)
{
    return value < 0 ? 0 : value;
}

// Drops everything above the four corner bits, so a wider mask cannot carry into the narrower
// argument of the rounded fill.
uint8_t corner_bits(int32_t mask)
{
    return uint8_t(mask & 15);
}

// Colour fills of the grid's backgrounds: rounded at the mask's corners, or
// plain rectangles when the mask is 0.
void fill_band(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, int32_t mask,
               int32_t radius)
{
    IMAGE* image = screen_pointer;
    // Edges are inclusive: right equal to left is still one pixel wide, and only right below left
    // is empty. Callers can therefore pass computed edges without testing for empty bands first.
    if (image == nullptr || right < left || bottom < top || !has_alpha(colour))
        return;
    if (mask != 0)
        fill_rounded_rectangle(image, clamp16(left), clamp16(right), clamp16(top), clamp16(bottom), int16_t(radius),
                               corner_bits(mask), colour, colour, 0, ROUNDED_BLEND);
    else
        image->fill_rectangle(left, top, right, bottom, colour, true);
}

// The darkening counterpart of fill_band, with the same inclusive edges and the same choice
// between rounded and plain. An amount of 0 or less paints nothing, so a two-tone value of 0
// switches the effect off.
void darken_band(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t amount, int32_t mask,
                 int32_t radius)
{
    IMAGE* image = screen_pointer;
    if (image == nullptr || right < left || bottom < top || amount <= 0)
        return;
    if (mask != 0)
        fill_rounded_rectangle(image, clamp16(left), clamp16(right), clamp16(top), clamp16(bottom), int16_t(radius),
                               corner_bits(mask), 0, 0, int16_t(amount), ROUNDED_DARKEN);
    else
        darken_rectangle(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom), int16_t(amount));
}

// A row counts visible when its bottom edge fits in the view. A row taller
// than the whole view never fits, so it counts while its top lies inside
// the view and is drawn clipped: a page taller than its browser shows.
bool row_shown(int32_t top, int32_t height, int32_t visible)
{
    // In a view of 100, a row at 90 with height 20 ends at 110 and is not shown, but a row at 90
    // with height 300 is, because it could never fit and its top lies inside the view.
    return top + height <= visible || (height > visible && top < visible);
}

// Hands each existing cell of the rows that are wholly in view to the callback. init installs it
// in wm_grid_focus_cells; it takes the base type to fit that hook, so the object passed must
// really be a WM_GRID.
void visit_grid_cells(WM_SCREEN_OBJECT* object, void (*visit)(WM_SCREEN_OBJECT* cell, void* context), void* context)
{
    auto* grid = static_cast<WM_GRID*>(object);
    // -1 means that no row is visible, as after clear.
    if (grid->last_visible_row < 0)
        return;
    for (int32_t r = grid->first_visible_row; r <= grid->last_visible_row && r < grid->row_count; ++r) {
        if (!grid->is_row_visible(r))
            continue;
        const WM_GRID_ROW* row = grid->rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] != nullptr)
                visit(row->cells[c], context);
        }
    }
}

}  // namespace

// Setting the value to the maximum makes the offset 0, so the first rows come into view. A hidden
// grid takes the new value only; its visible range follows at the next update_scroll_position.
void refresh_grid_rows(WM_GRID* grid)
{
    if (grid == nullptr)
        return;
    grid->scroll.set_int(PARAMETER_VALUE, grid->scroll_maximum());
    if (grid->shown) {
        grid->update_scroll_position();
        grid->show(false);
    }
}

// Works through scroll_to_top, which writes the value 0. With the offset being maximum minus
// value, this is the opposite end from refresh_grid_rows.
void reset_grid_scroll(WM_GRID* grid)
{
    if (grid == nullptr)
        return;
    grid->scroll_to_top();
    if (grid->shown)
        grid->show(false);
}

// ---- WM_GRID_ROW -----------------------------------------------------------------

WM_GRID_ROW::~WM_GRID_ROW()
{
    clear();
}

// Destroys the cells and returns the row to having no columns. The height and bottom stay as they
// were, so template_row has to zero them itself. With the drawn rectangle at zero, monitor no
// longer finds the mouse over this row until it is painted again.
void WM_GRID_ROW::clear()
{
    if (cells != nullptr) {
        for (int32_t c = 0; c < cell_count; ++c) {
            if (cells[c] != nullptr) {
                // Hidden first, while the object still exists, and destroyed after.
                cells[c]->hide(false, false);
                wm_destroy(cells[c]);
            }
        }
    }
    ::operator delete(storage);
    // The cell pointers and the position arrays all lie inside the one block just freed, so every
    // pointer into it has to be dropped together with it.
    storage = nullptr;
    cells = nullptr;
    left = left_with_scroll_bar = right = right_with_scroll_bar = weights = nullptr;
    cell_count = 0;
    highlighted = 0;
    drawn_left = drawn_top = drawn_right = drawn_bottom = 0;
}

// h is the full pitch of a row, spacing included. With h 24, spacing 2 and gaps of 3 above and
// below, height is 22, content_top 3 and content_bottom 22 - 3 - 3 - 1 = 15. content_bottom is a
// distance from content_top, not from the row's top: the cell covers 3 to 18 and leaves 3 pixels
// below. The minimum height leaves 2 pixels of content between the gaps.
void WM_GRID_ROW::set_height(int32_t h, const WM_STYLE_SET& style)
{
    const int32_t top_gap = gap(style.cell_top_gap), bottom_gap = gap(style.cell_bottom_gap);
    const int32_t old = height;
    height = clamp16(std::max(h - style.y_spacing, top_gap + bottom_gap + 2));
    content_top = int16_t(top_gap);
    content_bottom = clamp16(height - bottom_gap - top_gap - 1);
    // Only this row's own bottom follows the change. Rows below it keep theirs, so a caller that
    // changes heights has to rebuild the chain of bottoms, as WM_GRID::resize does.
    bottom += height - old;
}

// Gives the row n columns. With an unchanged count the cells stay and only weights and positions
// are renewed; a different count destroys the cells first. Null weights mean 1 for each column.
// False means that the row has no columns left, either because n was not positive or because
// memory ran out.
bool WM_GRID_ROW::set_columns(int16_t n, int32_t grid_width, const int16_t* column_weights, const WM_STYLE_SET& style)
{
    if (n != cell_count)
        clear();
    if (n <= 0)
        return false;
    cell_count = n;
    if (storage == nullptr) {
        // The cell pointers and the five position arrays in one block: a
        // grid of thousands of rows makes one allocation per row, not six.
        const size_t count = size_t(n);
        storage = ::operator new(count * sizeof(WM_SCREEN_OBJECT*) + 5 * count * sizeof(int16_t), std::nothrow);
        if (storage == nullptr) {
            // Brings cell_count back to 0, so that loops over the cells do nothing and a lookup in
            // this row finds no column.
            clear();
            return false;
        }
        // The pointers come first in the block because they need the stricter alignment; the
        // 16-bit arrays may start wherever the pointers end. Three columns with 8-byte pointers
        // take 24 + 30 = 54 bytes.
        cells = static_cast<WM_SCREEN_OBJECT**>(storage);
        // The block comes uninitialised, and null is what marks an empty cell everywhere else.
        std::fill(cells, cells + n, nullptr);
        auto* positions = reinterpret_cast<int16_t*>(cells + n);
        left = positions;
        left_with_scroll_bar = positions + count;
        right = positions + 2 * count;
        right_with_scroll_bar = positions + 3 * count;
        weights = positions + 4 * count;
    }
    for (int32_t i = 0; i < n; ++i)
        weights[i] = column_weights != nullptr ? column_weights[i] : 1;
    layout_columns(grid_width, style);
    return true;
}

// Works out each column's left and right edge twice, with and without room for the scroll bar, so
// that the bar can come and go without a new layout. A weight of 0 or more is a share of the free
// width; a negative one is a fixed content width in pixels.
void WM_GRID_ROW::layout_columns(int32_t grid_width, const WM_STYLE_SET& style)
{
    if (cell_count <= 0 || left == nullptr)
        return;
    // Kept in 16 bits like the positions themselves; a product is worked out
    // in full before it is divided.
    const int16_t spacing = style.x_spacing, cl = int16_t(gap(style.cell_left_gap)),
                  cr = int16_t(gap(style.cell_right_gap));
    const int16_t bl = int16_t(gap(style.border_left_gap)), br = int16_t(gap(style.border_right_gap));
    const int16_t bar = style.grid_scrollbar_width;
    const int16_t w = clamp16(grid_width);
    int16_t shares = 0, fixed = 0;
    for (int32_t i = 0; i < cell_count; ++i) {
        // A fixed column takes its pixels plus its spacing and both gaps out of the free width.
        // Subtracting the weight adds the pixels, because it is negative: -50 counts as 50.
        if (weights[i] >= 0)
            shares = int16_t(shares + weights[i]);
        else
            fixed = int16_t(fixed + spacing + cr + cl - weights[i]);
    }
    const int16_t inner = int16_t(w - bl - br);
    int16_t before_shares = 0, before_fixed = 0;
    for (int32_t i = 0; i < cell_count; ++i) {
        const int16_t base = int16_t(spacing / 2 + bl + cl + before_fixed);
        // Width 200, weights 1, -50, 1, no gaps: shares is 2 and fixed 50. The lefts are 0, then
        // 150 * 1 / 2 = 75, then 50 + 75 = 125, so the middle column covers 75 to 124, exactly 50
        // pixels. Each left is worked out from the running sum of shares, so rounding errors do
        // not add up from column to column. When all columns are fixed, shares is 0 and the
        // division is skipped.
        const int16_t share = shares ? int16_t(int32_t(inner - fixed) * before_shares / shares) : int16_t(0);
        const int16_t share_bar =
            shares ? int16_t(int32_t(inner - bar - fixed) * before_shares / shares) : int16_t(0);
        left[i] = int16_t(base + share);
        left_with_scroll_bar[i] = int16_t(base + share_bar);
        // A column ends where the next one begins, less the spacing, both gaps and one pixel for
        // the inclusive edge. It can therefore be set only once the next left is known.
        if (i > 0) {
            right[i - 1] = int16_t(left[i] - spacing - cr - cl - 1);
            right_with_scroll_bar[i - 1] = int16_t(left_with_scroll_bar[i] - spacing - cr - cl - 1);
        }
        if (weights[i] >= 0)
            before_shares = int16_t(before_shares + weights[i]);
        else
            before_fixed = int16_t(before_fixed + spacing + cr + cl - weights[i]);
    }
    // The last column runs to the border and so takes up whatever rounding left over. The edge
    // beside the bar lies the bar's width plus 1 further in, which is the amount paint adds back
    // as last_column_extra for a heading.
    right[cell_count - 1] = int16_t(w - br - cr - 1);
    right_with_scroll_bar[cell_count - 1] = int16_t(w - bar - br - cr - 2);
}

// Horizontal values are relative to the grid's left edge. span_top is relative to the row's top,
// but span_bottom is relative to span_top, so the cell's height is span_bottom + 1. An unknown
// column gives four zeros.
void WM_GRID_ROW::get_cell_span(int32_t column, bool with_scroll_bar, int32_t* span_left, int32_t* span_top,
                                int32_t* span_right, int32_t* span_bottom) const
{
    if (column < 0 || column >= cell_count || left == nullptr) {
        *span_left = *span_top = *span_right = *span_bottom = 0;
        return;
    }
    *span_top = content_top;
    *span_bottom = content_bottom;
    *span_left = with_scroll_bar ? left_with_scroll_bar[column] : left[column];
    *span_right = with_scroll_bar ? right_with_scroll_bar[column] : right[column];
    if (column == cell_count - 1)
        *span_right += last_column_extra;
}

// Lets paint leave out the background of rows without cells when only used lines are to be drawn.
bool WM_GRID_ROW::has_objects() const
{
    for (int32_t c = 0; c < cell_count; ++c) {
        if (cells[c] != nullptr)
            return true;
    }
    return false;
}

// ---- Construction -------------------------------------------------------------------

WM_GRID::WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t height_of_row, int16_t count,
                 const int16_t* weights_given, const WM_STYLE_SET* grid_style, const WM_STYLE_SET* bar_style,
                 WM_EVENT_CALLBACK callback, void* data)
    : WM_SCREEN_OBJECT(grid_style == nullptr || grid_style->visible != 0, callback, data, 0)
{
    init(x1, y1, x2, y2, count, weights_given, grid_style, bar_style);
    // Set after init, whose clear has zeroed the row height. With no rows per page, a later resize
    // leaves the row height alone.
    rows_per_page = 0;
    apply_row_height(height_of_row != 0 ? height_of_row : style.get_row_height(screen_pointer));
}

WM_GRID::WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* weights_given,
                 int16_t page_rows, uint32_t background_colour, int32_t grid_type, uint32_t options,
                 int16_t slider_width, bool shown_flag, uint8_t font_id, int16_t font_width, int16_t font_height,
                 WM_EVENT_CALLBACK callback, void* data, int32_t code, int16_t border_left, int16_t border_right,
                 int16_t border_top, int16_t border_bottom, int16_t cell_left, int16_t cell_right, int16_t cell_top,
                 int16_t cell_bottom, int16_t x_spacing, int16_t y_spacing)
    : WM_SCREEN_OBJECT(shown_flag, callback, data, code)
{
    // Packs the loose arguments into one style, which then serves both the grid and its scroll
    // bar. Gaps and font values given as -1, or 255 for the font, are filled in by init.
    WM_STYLE_SET made;
    made.bg_colour = background_colour;
    made.scrollbar_slider_width = slider_width;
    made.font_id = font_id;
    made.font_x_sz = font_width;
    made.font_y_sz = font_height;
    made.border_left_gap = border_left;
    made.border_right_gap = border_right;
    made.border_top_gap = border_top;
    made.border_bottom_gap = border_bottom;
    made.cell_left_gap = cell_left;
    made.cell_right_gap = cell_right;
    made.cell_top_gap = cell_top;
    made.cell_bottom_gap = cell_bottom;
    made.x_spacing = x_spacing;
    made.y_spacing = y_spacing;
    made.ssf_flags = 0;
    made.shading_flags = 15;
    made.visible = shown_flag ? 1 : 0;
    // Type 1 gives each row a background of its own, type 2 gives one to each occupied cell, and
    // any other value leaves one background behind the whole grid.
    if (grid_type == 1)
        made.ssef_flags |= SSEF_GRID_TYPE_LINES;
    else if (grid_type == 2)
        made.ssef_flags |= SSEF_GRID_TYPE_CELLS;
    if (options & WM_GRID_OPTION_DARKENED)
        made.ssf_flags |= SSF_DARKENED_BACKGROUND;
    // Both border options may be set together; paint then goes by the indent flag.
    if (options & WM_GRID_OPTION_OUTSTANDING_BORDER)
        made.ssf_flags |= SSF_DRAW_BORDER | SSF_OUTSTANDING_BORDER;
    if (options & WM_GRID_OPTION_INDENT_BORDER)
        made.ssf_flags |= SSF_DRAW_BORDER | SSF_INDENT_BORDER;
    if (options & WM_GRID_OPTION_FIX_TOP_ROW)
        made.ssef_flags |= SSEF_GRID_FIX_TOP_ROW;
    if (options & WM_GRID_OPTION_TWO_TONE)
        made.ssef_flags |= SSEF_GRID_TWO_TONE;
    if (options & WM_GRID_OPTION_DONT_RESIZE_IMAGE)
        made.ssf_flags |= SSF_DONT_RESIZE_IMAGE;
    init(x1, y1, x2, y2, count, weights_given, &made, &made);
    // Has to follow init, which sets rows_per_page back to 0 through clear.
    rows_per_page = page_rows;
    // A resize away and back makes the row height follow rows_per_page.
    const int16_t w = width, h = height;
    // resize returns at once when the size is unchanged, so a single call with the present size
    // would never reach the row height.
    resize(int16_t(w - 1), h, false);
    resize(w, h, false);
}

// The part shared by both constructors. It fills the style's unset values first and copies the bar
// style, sets up columns and loads images only after that, since each of these reads what was set
// before. The corners are inclusive and may come in either order.
void WM_GRID::init(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* weights_given,
                   const WM_STYLE_SET* grid_style, const WM_STYLE_SET* bar_style)
{
    if (wm_grid_focus_cells == nullptr)
        wm_grid_focus_cells = &visit_grid_cells;
    // clear frees or destroys these three, so they must be null before it runs here for the first
    // time.
    rows = nullptr;
    column_weights = nullptr;
    scroll_bar = nullptr;
    row_limit = wm_grid_default_row_limit;
    // The type is set ahead of clear, which already writes the range and the value.
    scroll.set_type(PARAMETER_INT32);
    clear(false);
    if (grid_style != nullptr)
        style.copy_from(grid_style);
    const IMAGE* screen = screen_pointer;
    // 255 for the font and -1 for its sizes mean unset, and the screen's present text settings are
    // taken. Without a screen they stay unset.
    if (style.font_id == 255 && screen != nullptr)
        style.font_id = screen->font_id;
    if (style.font_x_sz == -1 && screen != nullptr)
        style.font_x_sz = screen->text_width;
    if (style.font_y_sz == -1 && screen != nullptr)
        style.font_y_sz = screen->text_height;
    // An unset border gap leaves one pixel, or the frame's thickness plus one when a border is
    // drawn, so that rows do not touch the frame. Gaps that were given, 0 included, are kept.
    const int16_t border =
        int16_t((style.ssf_flags & SSF_DRAW_BORDER) ? wm_frame_thickness(style.shading_type) + 1 : 1);
    for (int16_t* side : {&style.border_left_gap, &style.border_right_gap, &style.border_top_gap,
                          &style.border_bottom_gap}) {
        if (*side == -1)
            *side = border;
    }
    for (int16_t* side : {&style.cell_left_gap, &style.cell_right_gap, &style.cell_top_gap, &style.cell_bottom_gap}) {
        if (*side == -1)
            *side = 0;
    }
    x = std::min(x1, x2);
    y = std::min(y1, y2);
    // Both corners belong to the grid: x1 10 and x2 109 give a width of 100.
    width = clamp16(std::abs(int32_t(x2) - x1) + 1);
    height = clamp16(std::abs(int32_t(y2) - y1) + 1);
    // Copied after the defaults are filled in, so a bar without a style of its own gets the
    // completed font and gap values.
    scrollbar_style.copy_from(bar_style != nullptr ? bar_style : &style);
    two_tone_value = style.grid_two_tone_value;
    hover_row = -1;
    cell_navigation = 0;
    line_step = page_step = 0;
    // A size too small to hold anything is replaced by 6 x 6 before the columns and rows are laid
    // out from it.
    if (width < 2 || height <= 1)
        width = height = 6;
    set_columns(count, weights_given);
    load_row_images(&style, style.image_filename);
    kind |= WM_KIND_GRID;
    frame_style = style.shading_type;
    // The first grid made while nothing has the wheel takes it. Later the wheel moves in monitor
    // to the grid under the mouse, or to its bar.
    if (wm_wheel_target == nullptr)
        wm_take_wheel(this);
}

// Destroys the cells with their rows, then drops the global pointers that still name this grid, so
// that neither the wheel nor the monitor code reaches a deleted object.
WM_GRID::~WM_GRID()
{
    clear(false);
    release_row_images();
    if (wm_wheel_target == this)
        wm_wheel_target = nullptr;
    if (wm_monitored_grid == this)
        wm_monitored_grid = nullptr;
}

// ---- Layout -------------------------------------------------------------------------

void WM_GRID::set_columns(int16_t count, const int16_t* weights_given)
{
    // Replaces the weights that new rows are made with. Rows that exist keep their columns until
    // reset_rows or reweigh_columns reaches them. The array is copied, null means 1 for each
    // column, and a count that is not positive changes nothing.
    if (count <= 0)
        return;
    auto* copy = new (std::nothrow) int16_t[count];
    // The old array is still in place here, so running out of memory leaves the previous columns
    // in force.
    if (copy == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        copy[i] = weights_given != nullptr ? weights_given[i] : 1;
    delete[] column_weights;
    column_weights = copy;
    column_count = count;
    template_stale = 1;
}

// Changes the column widths without touching the cells. weights_given needs column_count entries
// and is read again after set_columns has freed the grid's old array, so it has to be the caller's
// own.
void WM_GRID::reweigh_columns(const int16_t* weights_given)
{
    if (column_count <= 0 || weights_given == nullptr)
        return;
    set_columns(column_count, weights_given);
    for (int32_t r = 0; r < row_count; ++r) {
        WM_GRID_ROW* row = rows[r];
        // A row made under an earlier column count keeps its own weights, because the new array
        // does not match its columns.
        if (row->cell_count != column_count || row->weights == nullptr)
            continue;
        std::copy(weights_given, weights_given + column_count, row->weights);
        row->layout_columns(width, style);
    }
    place_all_cells();
}

// A height given by hand ends the mode in which resize derives it from rows_per_page. 0 asks the
// style for the height. Rows that exist keep theirs; the new height goes to rows made later and to
// the template.
void WM_GRID::set_row_height(int16_t h)
{
    rows_per_page = 0;
    apply_row_height(h != 0 ? h : style.get_row_height(screen_pointer));
}

void WM_GRID::apply_row_height(int32_t h)
{
    // Takes the full pitch and stores it without the spacing. Callers add y_spacing again before
    // handing it to set_height, which subtracts it once more.
    row_height = clamp16(std::max(h - style.y_spacing, 1));
    if (scroll_bar != nullptr && row_height / 2 > 0)
        scroll_bar->line_step = row_height / 2;
}

int32_t WM_GRID::wheel_step() const
{
    return wm_wheel_factor != 0.0f ? int32_t(row_height / 2 * wm_wheel_factor) : 1;
}

int32_t WM_GRID::visible_height() const
{
    return height - style.border_top_gap - style.border_bottom_gap;
}

// Stands in for rows that do not exist: get_cell_rect measures positions beyond the last row with
// it, and paint draws the empty slots from it. It has no cells and is not in the rows array.
WM_GRID_ROW& WM_GRID::template_row()
{
    // Made again whenever what it is made from has changed.
    if (template_stale || template_width != width || template_row_height != row_height) {
        templ.clear();
        // clear leaves these two alone, and set_height adds the change in height to bottom, so
        // both must start at 0.
        templ.height = 0;
        templ.bottom = 0;
        templ.set_height(row_height + style.y_spacing, style);
        templ.set_columns(column_count, width, column_weights, style);
        template_stale = 0;
        template_width = width;
        template_row_height = row_height;
    }
    return templ;
}

// Gives the height without building the template, which lets const methods ask for it. It has to
// stay in step with the minimum in set_height, or the positions of empty rows would not match what
// is drawn.
int32_t WM_GRID::template_height() const
{
    // As WM_GRID_ROW::set_height makes it for a new row.
    return std::max<int32_t>(row_height, gap(style.cell_top_gap) + gap(style.cell_bottom_gap) + 2);
}

// Each bottom includes the spacing below its row, and the spacing after the last row need not fit.
// Five rows of 20 with spacing 2 end at 110 but need 108, so a view of 108 does not overflow.
bool WM_GRID::rows_overflow() const
{
    return row_count > 0 && visible_height() < last_bottom() - style.y_spacing;
}

// Content coordinates, counted from the top of row 0 and independent of scrolling. Rows past the
// end are extended with the template's pitch: with three rows of 20 + 2, row 4 ends at 66 + 2 * 22
// = 110.
int32_t WM_GRID::row_bottom(int32_t row) const
{
    if (row < 0)
        return 0;
    if (row < row_count)
        return rows[row]->bottom;
    return last_bottom() + (row - row_count + 1) * (template_height() + style.y_spacing);
}

int32_t WM_GRID::row_top(int32_t row) const
{
    if (row < 0)
        return 0;
    if (row < row_count)
        return rows[row]->bottom - rows[row]->height - style.y_spacing;
    return row_bottom(row) - template_height() - style.y_spacing;
}

void WM_GRID::set_scroll_range(int32_t maximum, int32_t new_value)
{
    scroll.set_int(PARAMETER_MINIMUM, 0);
    scroll.set_int(PARAMETER_MAXIMUM, std::max(maximum, 0));
    scroll.set_int(PARAMETER_VALUE, new_value);
}

// ---- Cells -------------------------------------------------------------------------

WM_SCREEN_OBJECT* WM_GRID::set_cell_object(int32_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    // Puts an object into a cell, making the missing rows up to it. The grid owns the object only
    // when it is returned; on null it stays with the caller. A null object or an unknown column
    // still makes the rows but leaves the existing cell as it is.
    if (row < 0 || row >= most_rows || (row_limit != -1 && row >= row_limit))
        return nullptr;
    const int32_t visible = visible_height();
    const bool overflowed = rows_overflow();
    const int32_t spacing = style.y_spacing;
    if (row >= row_count) {
        if (row >= row_capacity) {
            // Grown by half again at least, so that filling row by row does
            // not copy the array at every row.
            const int32_t capacity = std::min(std::max(row + 1, row_capacity + row_capacity / 2 + 16), most_rows);
            auto** grown = static_cast<WM_GRID_ROW**>(std::realloc(rows, sizeof(WM_GRID_ROW*) * size_t(capacity)));
            if (grown == nullptr)
                return nullptr;
            // realloc has already released or reused the old block, so the new pointer is stored
            // before anything else can leave the method.
            rows = grown;
            row_capacity = capacity;
        }
        // Row 0 counts as visible without a test. The loop below then extends the range only by
        // the row that directly follows it, so the visible rows stay one unbroken run.
        if (last_visible_row == -1)
            last_visible_row = 0;
        const int32_t first_top = row_count > 0 ? row_top(first_visible_row) : 0;
        const int32_t count_before = row_count;
        for (int32_t r = row_count; r <= row; ++r) {
            auto* made = new (std::nothrow) WM_GRID_ROW;
            // The rows made so far stay, counted in the scroll range below;
            // the cell is then refused.
            if (made == nullptr)
                break;
            made->set_height(row_height + spacing, style);
            // If this fails the row stays with no columns, and the check of the column further
            // down refuses the object.
            made->set_columns(column_count, width, column_weights, style);
            made->bottom = (r > 0 ? rows[r - 1]->bottom : 0) + made->height + spacing;
            rows[r] = made;
            row_count = int16_t(r + 1);
            if (r == last_visible_row + 1 && row_shown(made->bottom - made->height - spacing - first_top,
                                                       made->height, visible))
                last_visible_row = int16_t(r);
        }
        // The value grows with the maximum so that the view stays where it is. With 10 rows of 20
        // in a view of 100, maximum 100 and value 60 mean offset 40; one more row makes 120 and
        // 80, again 40. The cap at the maximum covers the step from fitting to overflowing, where
        // the maximum grows by less than the added rows.
        const int32_t added = row_count - count_before;
        const int32_t maximum = std::max(0, last_bottom() - spacing - visible);
        const int64_t grown_value = int64_t(scroll_value()) + int64_t(added) * (row_height + spacing);
        set_scroll_range(maximum, int32_t(std::min<int64_t>(grown_value, maximum)));
        if (row >= row_count)
            return nullptr;
    }
    // While all rows fit, get_cell_rect spreads spare pixels over them. At the first overflow that
    // share drops to 0, so cells placed earlier have to move.
    if (!overflowed && rows_overflow())
        place_all_cells();
    WM_GRID_ROW* target = rows[row];
    if (object != nullptr && column >= 0 && column < target->cell_count) {
        object->set_layer(layer);
        if (shown)
            show(false);
        place_cell(column, row, object);
    }
    update_thumb();
    if (object == nullptr || column < 0 || column >= target->cell_count)
        return nullptr;
    // The old occupant is destroyed only when it is a different object. Setting the same object
    // again merely places it anew.
    if (WM_SCREEN_OBJECT* previous = target->cells[column]; previous != nullptr && previous != object) {
        previous->hide(false, false);
        wm_destroy(previous);
    }
    target->cells[column] = object;
    return object;
}

// get_cell_rect gives screen coordinates with inclusive edges, hence the + 1 for the size.
void WM_GRID::place_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    get_cell_rect(column, row, &x1, &y1, &x2, &y2);
    object->resize(clamp16(x2 - x1 + 1), clamp16(y2 - y1 + 1), true);
    object->move_to(clamp16(x1), clamp16(y1));
}

void WM_GRID::place_all_cells()
{
    for (int32_t r = 0; r < row_count; ++r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] != nullptr)
                place_cell(c, r, row->cells[c]);
        }
    }
}

// The thumb takes the same part of the track as the view takes of the content: travel 200, view
// 100 and content 400 give 50. The product is made in 64 bits, and the result is held to at least
// the style's slider width and 4 pixels.
void WM_GRID::update_thumb()
{
    if (scroll_bar == nullptr || row_count == 0)
        return;
    const int32_t whole = last_bottom() - style.y_spacing;
    const int32_t length = whole > 0 ? int32_t(int64_t(scroll_bar->travel_length()) * visible_height() / whole) : 0;
    scroll_bar->thumb_length = clamp16(std::max<int32_t>(scrollbar_style.scrollbar_slider_width, length));
    if (scroll_bar->thumb_length < 4)
        scroll_bar->thumb_length = 4;
    scroll_bar->update_geometry();
    if (scroll_bar->shown)
        scroll_bar->show(false);
}

// Takes ownership in either case: an object the grid refuses is deleted here, so a caller must not
// use its pointer after a null result.
WM_SCREEN_OBJECT* WM_GRID::place_new_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    if (object == nullptr)
        return nullptr;
    if (set_cell_object(column, row, object) == nullptr) {
        delete object;
        return nullptr;
    }
    return object;
}

void WM_GRID::new_cell_rect(int32_t column, int32_t row, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)
{
    get_cell_rect(column, row, x1, y1, x2, y2);
    // A column the row does not have gives no span; the object is refused
    // anyway, but is made with a size.
    if (*x2 < *x1 || *y2 < *y1) {
        *x2 = *x1;
        *y2 = *y1;
    }
}

WM_SCREEN_OBJECT* WM_GRID::get_cell_object(GRID_COLUMN column_index, GRID_ROW row_index) const
{
    const int32_t column = column_index.value, row = row_index.value;
    if (row < 0 || row >= row_count)
        return nullptr;
    const WM_GRID_ROW* r = rows[row];
    if (column < 0 || column >= r->cell_count)
        return nullptr;
    return r->cells[column];
}

// Narrows get_cell_object to buttons; a cell of another kind gives null just like an empty one.
WM_SCREEN_OBJECT* WM_GRID::get_cell_object_if_flagged(GRID_COLUMN column, GRID_ROW row) const
{
    WM_SCREEN_OBJECT* object = get_cell_object(column, row);
    return object != nullptr && object->has_kind(WM_KIND_BUTTON) ? object : nullptr;
}

// Takes the object out without destroying it. Ownership passes to whoever holds its pointer, so
// that has to be fetched before the call.
void WM_GRID::detach_first_cell(int32_t row)
{
    WM_SCREEN_OBJECT* object = get_cell_object(GRID_COLUMN{0}, GRID_ROW{row});
    if (object == nullptr)
        return;
    object->hide(false, false);
    rows[row]->cells[0] = nullptr;
}

// Cells are not in the base class's child list, so they are searched first; anything not found
// there is left to the base class. With destroy false the cell is only hidden and let go.
void WM_GRID::remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    if (child != nullptr) {
        for (int32_t r = 0; r < row_count; ++r) {
            WM_GRID_ROW* row = rows[r];
            for (int32_t c = 0; c < row->cell_count; ++c) {
                if (row->cells[c] != child)
                    continue;
                child->hide(false, false);
                row->cells[c] = nullptr;
                if (destroy)
                    wm_destroy(child);
                return;
            }
        }
    }
    WM_SCREEN_OBJECT::remove_child(child, destroy, relative);
}

void WM_GRID::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    WM_SCREEN_OBJECT::add_child(child, relative);
}

// The grid itself does not take the focus, its cells do. find_focused_cell relies on this when it
// compares the focus with the cells alone.
bool WM_GRID::accepts_focus()
{
    return false;
}

// ---- Geometry -----------------------------------------------------------------------

void WM_GRID::odd_space(int32_t* odd, int32_t* shown_rows, int32_t* empty_rows, bool odd_only) const
{
    // Rows that overflow leave nothing to spread.
    if (odd_only && rows_overflow()) {
        *odd = 0;
        *shown_rows = 1;
        *empty_rows = 0;
        return;
    }
    // Splits the view between real rows, empty slots and spare pixels. View 108, two rows of 20
    // and spacing 2: used is 44, the remaining 64 hold two slots of 22, and 108 - 40 - 44 - 2 = 22
    // pixels are spare for 4 rows.
    const int32_t spacing = style.y_spacing;
    const int32_t visible = visible_height();
    const int32_t templ = template_height();
    int32_t used = 0;
    if (last_visible_row >= 0 && last_visible_row < row_count && first_visible_row < row_count)
        used = rows[last_visible_row]->bottom - row_top(first_visible_row);
    int32_t empty = 0;
    // With a fixed number of rows per page the empty slots fill up to that number, whatever their
    // height. Otherwise as many as still fit are counted.
    if (rows_per_page)
        empty = rows_per_page + first_visible_row - last_visible_row - 1;
    else if (templ + spacing > 0)
        empty = (visible - used) / (templ + spacing);
    empty = std::max(empty, 0);
    *empty_rows = empty;
    *shown_rows = last_visible_row - first_visible_row + empty + 1;
    int32_t leftover = 0;
    if (!rows_overflow()) {
        leftover = visible - empty * templ - used - spacing * (empty > 0 ? empty - 1 : 0);
        if (leftover < 0 || (style.ssef_flags & SSEF_GRID_DONT_PAD_ODD_SPACE))
            leftover = 0;
    }
    *odd = leftover;
}

// Gives a cell's screen rectangle, for rows that do not exist yet as well. The result tells only
// whether the row is in the visible range; the rectangle is filled either way, except for a
// negative row. It counts from the top of the first visible row, and paint later corrects cells
// for a row that is scrolled halfway.
bool WM_GRID::get_cell_rect(int32_t column, int32_t row, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)
{
    *x1 = *y1 = *x2 = *y2 = 0;
    if (row < 0)
        return false;
    const WM_GRID_ROW* r = row < row_count ? rows[row] : &template_row();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    r->get_cell_span(column, scroll_bar != nullptr, &left, &top, &right, &bottom);
    int32_t odd = 0, shown_rows = 1, empty = 0;
    odd_space(&odd, &shown_rows, &empty, true);
    const int32_t index = row - first_visible_row;
    int32_t before = 0, own = 0;
    if (odd > 0 && shown_rows > 0 && index >= 0) {
        // The first rest rows get one spare pixel more than the others. With 22 spare over 4 rows,
        // each is 5 and rest 2, so row 2 starts 2 * 5 + 2 = 12 pixels lower and grows by 5. paint
        // uses the same split, and the two have to agree.
        const int32_t each = odd / shown_rows, rest = odd % shown_rows;
        before = index * each + std::min(index, rest);
        own = each + (index < rest ? 1 : 0);
    }
    const int32_t row_y = y + style.border_top_gap + row_top(row) - row_top(first_visible_row) + before;
    *x1 = x + left;
    *x2 = x + right;
    *y1 = row_y + top;
    *y2 = *y1 + bottom + own;
    return row >= first_visible_row && row <= last_visible_row;
}

void WM_GRID::get_first_column_span(int32_t* left, int32_t* right, int32_t* top, int32_t* bottom)
{
    template_row().get_cell_span(0, scroll_bar != nullptr, left, top, right, bottom);
}

// Screen position of a row by the exact scroll offset, unlike get_cell_rect, which counts from the
// first visible row. Spare pixels are not included. The outputs are left alone for a row that does
// not exist.
bool WM_GRID::get_row_span(int32_t row, int32_t* top, int32_t* bottom)
{
    if (row < 0 || row >= row_count)
        return false;
    int32_t t = row_top(row);
    if (is_scrollable())
        t -= scroll_maximum() - scroll_value();
    *top = t + style.border_top_gap + y;
    *bottom = *top + rows[row]->height - 1;
    return true;
}

bool WM_GRID::is_scrollable() const
{
    return rows_overflow();
}

// Asks for the whole row inside the view and below the fixed heading. It is stricter than
// row_shown: a row taller than the view can be drawn but does not pass here.
bool WM_GRID::is_row_visible(int32_t row)
{
    if (!shown || row < 0 || row >= row_count)
        return false;
    int32_t top = 0, bottom = 0;
    get_row_span(row, &top, &bottom);
    int32_t area_top = y + style.border_top_gap;
    // Row 0 is the heading itself, so its own height is not taken off its area.
    if ((style.ssef_flags & SSEF_GRID_FIX_TOP_ROW) && row_count > 0 && row > 0)
        area_top += rows[0]->height + style.y_spacing;
    return top >= area_top && bottom <= y + height - style.border_bottom_gap - 1;
}

// The outputs are written only on success, so callers can preset them with a fallback. With
// include_hidden_rows false, a focused cell that is out of view counts as not found.
bool WM_GRID::find_focused_cell(bool include_hidden_rows, int32_t* column, int32_t* row)
{
    WM_SCREEN_OBJECT* focus = wm_state.focus;
    if (focus == nullptr)
        return false;
    for (int32_t r = 0; r < row_count; ++r) {
        const WM_GRID_ROW* candidate = rows[r];
        for (int32_t c = 0; c < candidate->cell_count; ++c) {
            if (candidate->cells[c] != focus)
                continue;
            if (!include_hidden_rows && !is_row_visible(r))
                return false;
            *column = c;
            *row = r;
            return true;
        }
    }
    return false;
}

// Walks one step at a time in the given direction past empty cells and, if asked, past those that
// refuse the focus. It does not wrap round: the end of a row, the last row or a row too short for
// the column ends the search with null, and the outputs stay unset.
WM_SCREEN_OBJECT* WM_GRID::find_neighbour_cell(int32_t direction, GRID_COLUMN from_column, GRID_ROW from_row,
                                               int32_t* out_column, int32_t* out_row, bool must_accept_focus)
{
    const int32_t column = from_column.value, row = from_row.value;
    const int32_t dc = direction == WM_GRID_LEFT ? -1 : direction == WM_GRID_RIGHT ? 1 : 0;
    const int32_t dr = direction == WM_GRID_UP ? -1 : direction == WM_GRID_DOWN ? 1 : 0;
    if (dc == 0 && dr == 0)
        return nullptr;
    for (int32_t r = row + dr, c = column + dc; r >= 0 && r < row_count; r += dr, c += dc) {
        if (c < 0 || c >= rows[r]->cell_count)
            return nullptr;
        WM_SCREEN_OBJECT* cell = rows[r]->cells[c];
        if (cell != nullptr && (!must_accept_focus || cell->accepts_focus())) {
            *out_column = c;
            *out_row = r;
            return cell;
        }
    }
    return nullptr;
}

// ---- Scrolling -----------------------------------------------------------------------

void WM_GRID::find_last_visible_row()
{
    // Needs a first_visible_row that already matches the scroll value. It leaves -1 when not even
    // that row is shown.
    const int32_t offset = scroll_maximum() - scroll_value();
    const int32_t visible = visible_height();
    last_visible_row = -1;
    for (int32_t r = first_visible_row; r < row_count; ++r) {
        const int32_t top = rows[r]->bottom - rows[r]->height - style.y_spacing - offset;
        if (!row_shown(top, rows[r]->height, visible))
            break;
        last_visible_row = int16_t(r);
        // A row that runs past the lower edge got here only by being taller than the view, and
        // nothing below it can be visible.
        if (top + rows[r]->height > visible)
            break;
    }
}

// Writes the value 0, which makes the offset equal to the maximum: by the rule used throughout
// this code, that brings the last rows into view.
void WM_GRID::scroll_to_top()
{
    scroll.set_int(PARAMETER_VALUE, 0);
    if (shown)
        update_scroll_position();
}

// Turns the scroll value into the range of visible rows. Whoever moves the scroll value, such as
// the bar or a key, needs nothing more than to set it, because process_events and monitor both end
// here. The values seen last make an unchanged position cheap.
void WM_GRID::update_scroll_position()
{
    if (row_count == 0)
        return;
    const int32_t value_now = scroll_value(), maximum = scroll_maximum();
    if (value_now == seen_value && maximum == seen_maximum)
        return;
    // Looked up before the range changes, and with hidden rows included, as the row may already
    // lie outside the view by the new value.
    int32_t focus_column = -1, focus_row = -1;
    const bool had_focus = find_focused_cell(true, &focus_column, &focus_row);
    seen_value = value_now;
    seen_maximum = maximum;
    const int32_t offset = maximum - value_now;
    first_visible_row = std::clamp<int16_t>(first_visible_row, 0, int16_t(row_count - 1));
    // The first visible row is the first whose bottom lies beyond the offset. With a pitch of 22
    // and offset 30, row 0 ends at 22 and is passed, and row 1 ends at 44 and is taken. Starting
    // from the old row keeps small steps short even with thousands of rows.
    if (first_visible_row > 0 && offset < rows[first_visible_row - 1]->bottom) {
        while (first_visible_row > 0 && offset < rows[first_visible_row - 1]->bottom)
            --first_visible_row;
    } else {
        while (offset >= rows[first_visible_row]->bottom && first_visible_row < row_count - 1)
            ++first_visible_row;
    }
    find_last_visible_row();
    // Focus must not stay on a cell that has scrolled away. The search goes from its row towards
    // the middle of the view and stops at the first visible row, in the same column; if that cell
    // is empty, the focus stays where it was.
    if (had_focus && !is_row_visible(focus_row) && last_visible_row >= 0) {
        const int32_t middle = (first_visible_row + last_visible_row) / 2;
        const int32_t direction = focus_row > middle ? -1 : 1;
        for (int32_t r = focus_row; r >= 0 && r < row_count; r += direction) {
            if (!is_row_visible(r))
                continue;
            if (WM_SCREEN_OBJECT* cell = get_cell_object(GRID_COLUMN{focus_column}, GRID_ROW{r}))
                cell->take_focus();
            break;
        }
    }
    if (shown)
        show(false);
}

// Leaves a visible row where it is. Otherwise the row's bottom is brought to the middle of the
// view: bottom 300 in a view of 100 gives offset 250. Near either end the clamp keeps the view
// inside the content.
void WM_GRID::scroll_to_row(int32_t row)
{
    if (row < 0 || row >= row_count || is_row_visible(row))
        return;
    int32_t visible = visible_height();
    if (style.ssef_flags & SSEF_GRID_FIX_TOP_ROW)
        visible -= rows[0]->height;
    const int32_t maximum = scroll_maximum();
    const int32_t offset = std::clamp(rows[row]->bottom - visible / 2, 0, maximum);
    scroll.set_int(PARAMETER_VALUE, maximum - offset);
    if (shown)
        update_scroll_position();
}

// position is a distance from the top, the reverse of the stored value, and is held between 0 and
// the maximum.
void WM_GRID::set_scroll_position(int32_t position)
{
    const int32_t maximum = scroll_maximum();
    scroll.set_int(PARAMETER_VALUE, maximum - std::clamp(position, 0, maximum));
    if (shown)
        update_scroll_position();
}

// Focuses the first cell of a row and, if that row is out of view, scrolls it to where the
// previously focused row stood, or the first visible one when none was focused.
void WM_GRID::focus_row(int32_t row)
{
    WM_SCREEN_OBJECT* first_cell = get_cell_object(GRID_COLUMN{0}, GRID_ROW{row});
    if (first_cell == nullptr || !first_cell->accepts_focus())
        return;
    int32_t focus_column = 0, anchor = first_visible_row;
    int32_t found_row = -1;
    if (find_focused_cell(false, &focus_column, &found_row))
        anchor = found_row;
    first_cell->take_focus();
    if (is_row_visible(row))
        return;
    if (anchor == 0 && row > 0)
        anchor = 1;
    if (anchor >= row_count)
        return;
    // With an anchor ending at 44 and the row at 220, the value falls by 176 and the offset grows
    // by as much, which puts the row at the anchor's old place. The visible range follows at the
    // next update_scroll_position.
    scroll.set_int(PARAMETER_VALUE, scroll_value() + rows[anchor]->bottom - rows[row]->bottom);
}

// The bar calls this to learn how far a step goes. user_data is the grid, which paint passes when
// it makes the bar.
int32_t WM_GRID::scroll_step(WM_SCROLLBAR* bar, int32_t step_kind)
{
    auto* grid = bar != nullptr ? static_cast<WM_GRID*>(bar->user_data) : nullptr;
    return grid != nullptr ? grid->step_for(step_kind) : 0;
}

// Gives the distance of a step as an amount to add to the value for up and to subtract for down. A
// line_step or page_step other than 0 replaces the calculation, which otherwise ends steps at row
// edges.
int32_t WM_GRID::step_for(int32_t step_kind)
{
    if ((step_kind == WM_SCROLL_LINE_UP || step_kind == WM_SCROLL_LINE_DOWN) && line_step != 0)
        return line_step;
    if ((step_kind == WM_SCROLL_PAGE_UP || step_kind == WM_SCROLL_PAGE_DOWN) && page_step != 0)
        return page_step;
    if (row_count == 0 || step_kind < WM_SCROLL_LINE_UP || step_kind > WM_SCROLL_PAGE_DOWN)
        return 0;
    const int32_t spacing = style.y_spacing;
    const int32_t offset = scroll_maximum() - scroll_value();
    const int32_t visible = visible_height();
    int32_t i = std::clamp<int32_t>(first_visible_row, 0, row_count - 1);
    while (i < row_count - 1 && rows[i]->bottom <= offset)
        ++i;
    // The part of row i already above the view. With a pitch of 22 and offset 30, i is 1 and
    // scrolled 8: a line up moves 8 to the top of row 1, and a line down moves 22 - 8 = 14 to the
    // top of row 2.
    const int32_t scrolled = offset - row_top(i);
    switch (step_kind) {
    case WM_SCROLL_LINE_UP:
        if (scrolled != 0 || i == 0)
            return scrolled;
        return rows[i - 1]->height + spacing;
    case WM_SCROLL_LINE_DOWN:
        return rows[i]->height + spacing - scrolled;
    case WM_SCROLL_PAGE_UP: {
        // Walks back while the rows, together with the present first one, still fit in about one
        // view, so that this row ends up at the lower edge and its surroundings stay recognisable.
        const int32_t start = rows[i]->bottom;
        while (i > 0 && rows[i - 1]->bottom >= start - visible + 1)
            --i;
        return start + scrolled - rows[i]->bottom;
    }
    default: {
        // Pitch 22, view 100, offset 110: i is 5, ending at 132, and limit is 231. j stops at row
        // 10, so the step is 220 - 132 = 88 and the view starts at 198. Row 9, which was cut off
        // at the lower edge, is then the first row.
        const int32_t limit = rows[i]->bottom + visible - 1;
        int32_t j = i;
        while (j < row_count - 1 && rows[j]->bottom < limit)
            ++j;
        if (j < 1)
            return 0;
        return rows[j - 1]->bottom - rows[i]->bottom - scrolled;
    }
    }
}

// ---- Rows as a whole ---------------------------------------------------------------

void WM_GRID::clear(bool keep_columns)
{
    // Deletes all rows with their cells and the bar, and sets scrolling back to zero. With
    // keep_columns false the column weights and row height go as well, and both have to be set
    // again before new rows make sense.
    for (int32_t r = 0; r < row_count; ++r)
        delete rows[r];
    // Tells a process_events or monitor loop further up the call chain that its row pointers are
    // no longer valid. Every method that deletes rows has to count this up.
    ++row_generation;
    std::free(rows);
    rows = nullptr;
    row_capacity = 0;
    wm_destroy(scroll_bar);
    scroll_bar = nullptr;
    template_stale = 1;
    if (!keep_columns) {
        delete[] column_weights;
        column_weights = nullptr;
        column_count = 0;
        row_height = 0;
        rows_per_page = 0;
    }
    row_count = 0;
    first_visible_row = 0;
    last_visible_row = -1;
    hover_row = -1;
    set_scroll_range(0, 0);
    seen_value = seen_maximum = 0;
    if (shown)
        show(false);
}

void WM_GRID::reset_rows(int32_t first, int32_t last)
{
    // Empties rows first to last but keeps the rows with their heights and positions. The bounds
    // are cut to the rows that exist. Each row also takes on the grid's present column count,
    // which is how a change by set_columns reaches old rows.
    first = std::max(first, 0);
    last = std::min<int32_t>(last, row_count - 1);
    for (int32_t r = first; r <= last; ++r) {
        WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] != nullptr) {
                row->cells[c]->hide(false, false);
                delete row->cells[c];
                row->cells[c] = nullptr;
            }
        }
        row->highlighted = 0;
        row->set_columns(column_count, width, column_weights, style);
    }
    if (shown)
        show(false);
}

void WM_GRID::set_row_highlighted(int16_t row, uint8_t flag)
{
    if (row < 0 || row >= row_count)
        return;
    if (rows[row]->highlighted != flag)
        show(false);
    rows[row]->highlighted = flag;
}

// Deletes rows 1 to n and keeps row 0, the place of a fixed heading. With 10 rows and n 3, the old
// row 4 becomes row 1 and 7 rows stay. An n that reaches the row count is refused.
void WM_GRID::drop_leading_rows(int32_t n)
{
    if (n <= 0 || n >= row_count)
        return;
    for (int32_t r = 1; r <= n; ++r)
        delete rows[r];
    ++row_generation;
    for (int32_t r = n + 1; r < row_count; ++r)
        rows[r - n] = rows[r];
    row_count = int16_t(row_count - n);
    const int32_t spacing = style.y_spacing;
    for (int32_t r = 0; r < row_count; ++r)
        rows[r]->bottom = (r > 0 ? rows[r - 1]->bottom : 0) + rows[r]->height + spacing;
    const int32_t maximum = std::max(0, last_bottom() - spacing - visible_height());
    // Read from the old range before it is replaced. The distance from the top is kept, cut to the
    // shorter content.
    const int32_t offset = std::clamp(scroll_maximum() - scroll_value(), 0, maximum);
    set_scroll_range(maximum, maximum - offset);
    first_visible_row = std::min<int16_t>(first_visible_row, int16_t(row_count - 1));
    hover_row = -1;
    // set_scroll_range never stores a negative maximum, so -1 cannot match and the next update is
    // sure to recompute the range.
    seen_value = seen_maximum = -1;
    update_scroll_position();
    find_last_visible_row();
    place_all_cells();
    update_thumb();
    if (shown)
        show(false);
}

// ---- Row images ----------------------------------------------------------------------

bool WM_GRID::load_row_images(const WM_STYLE_SET* from_style, const char* base_name)
{
    // Fills the row images either from the style's ready-made state images or from files named by
    // the base name plus a suffix. A null name releases them all. The result speaks only for the
    // plain row image; the others may be absent.
    if (base_name == nullptr) {
        release_row_images();
        return false;
    }
    for (int i = 0; i < WM_GRID_ROW_IMAGE_COUNT; ++i) {
        WM_FRAMED_IMAGE& image = row_images[i];
        image.clear();
        if (from_style != nullptr && from_style->state_images_built) {
            if (const WM_FRAMED_IMAGE* packed = from_style->state_images[row_image_slots[i]])
                image.copy_from(packed);
        } else {
            char name[WM_SKIN_NAME_LIMIT + 32];
            std::snprintf(name, sizeof name, "%s%s", base_name, row_image_suffixes[i]);
            image.cache = &image_cache;
            image.load(name, from_style != nullptr ? from_style->image_path : "", image_cache_lookup_flags);
        }
        image.quality = 1;
    }
    return has_row_image(WM_GRID_ROW_IMAGE);
}

void WM_GRID::release_row_images()
{
    for (WM_FRAMED_IMAGE& image : row_images)
        image.clear();
}

bool WM_GRID::has_row_image(int index) const
{
    return framed_exists(row_images[index]);
}

// ---- Screen-object operations ----------------------------------------------------------

void WM_GRID::move_to(int16_t new_x, int16_t new_y)
{
    // Cells hold screen coordinates, so they are shifted by the same distance as the grid. The bar
    // is not moved here; paint puts it in place.
    if (new_x == x && new_y == y)
        return;
    const int32_t dx = new_x - x, dy = new_y - y;
    for (int32_t r = 0; r < row_count; ++r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (WM_SCREEN_OBJECT* cell = row->cells[c])
                cell->move_to(clamp16(cell->x + dx), clamp16(cell->y + dy));
        }
    }
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
}

// Adapts rows and scrolling to a new size. The cells get their new rectangles later, when paint
// runs.
void WM_GRID::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, with_children);
    // The bar was made for the old size. paint makes a new one if the rows still overflow.
    wm_destroy(scroll_bar);
    scroll_bar = nullptr;
    const int32_t spacing = style.y_spacing;
    // Height 102, borders of 1, spacing 5 and 5 rows per page give 105 / 5 = 21 per row, stored as
    // 16: five rows of 16 and four gaps of 5 fill exactly 100.
    if (rows_per_page > 0)
        apply_row_height((height + spacing - style.border_bottom_gap - style.border_top_gap) / rows_per_page);
    if (row_count > 0) {
        if (rows_per_page > 0) {
            for (int32_t r = 0; r < row_count; ++r) {
                rows[r]->set_height(row_height + spacing, style);
                rows[r]->bottom = (r > 0 ? rows[r - 1]->bottom : 0) + rows[r]->height + spacing;
            }
        }
        const int32_t maximum = std::max(0, last_bottom() - spacing - visible_height());
        if (maximum != scroll_maximum() && shown)
            show(false);
        // Keeps the distance from the top rather than the value, because the maximum changes with
        // the height.
        const int32_t offset = std::clamp(scroll_maximum() - scroll_value(), 0, maximum);
        set_scroll_range(maximum, maximum - offset);
        seen_value = seen_maximum = -1;
        update_scroll_position();
        for (int32_t r = 0; r < row_count; ++r)
            rows[r]->layout_columns(width, style);
        find_last_visible_row();
    }
}

void WM_GRID::set_layer(int16_t new_layer)
{
    WM_SCREEN_OBJECT::set_layer(new_layer);
    if (scroll_bar != nullptr)
        scroll_bar->set_layer(new_layer);
    for (int32_t r = 0; r < row_count; ++r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] != nullptr)
                row->cells[c]->set_layer(new_layer);
        }
    }
}

// The last match wins: a cell beats the bar, and the bar beats the grid itself. Only visible rows
// are asked, since the cells of others keep old coordinates that may overlap the view.
WM_SCREEN_OBJECT* WM_GRID::object_at(int32_t px, int32_t py)
{
    if (!shown || !hit_test(px, py))
        return nullptr;
    WM_SCREEN_OBJECT* found = scroll_bar != nullptr ? scroll_bar->object_at(px, py) : nullptr;
    if (found == nullptr)
        found = this;
    auto look = [&](int32_t r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] == nullptr || !row->cells[c]->shown)
                continue;
            if (WM_SCREEN_OBJECT* hit = row->cells[c]->object_at(px, py))
                found = hit;
        }
    };
    // With first_visible_row at 0 the loop below reaches the heading anyway.
    if ((style.ssef_flags & SSEF_GRID_FIX_TOP_ROW) && first_visible_row > 0 && row_count > 0)
        look(0);
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
        look(r);
    return found;
}

// Passes events to the base class, the bar, the heading and the visible rows, in that order, until
// one gives a result other than 0.
int32_t WM_GRID::process_events(bool popups)
{
    int32_t result = WM_SCREEN_OBJECT::process_events(popups);
    if (result == 0 && scroll_bar != nullptr)
        result = wm_process_object_events(scroll_bar, false);
    const uint32_t generation = row_generation;
    auto run = [&](int32_t r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count && result == 0; ++c) {
            if (row->cells[c] != nullptr)
                result = wm_process_object_events(row->cells[c], false);
            // Has to come before the loop condition reads row again: a handler that cleared the
            // grid has deleted it.
            if (row_generation != generation)
                return;
        }
    };
    if (result == 0 && (style.ssef_flags & SSEF_GRID_FIX_TOP_ROW) && first_visible_row > 0 && row_count > 0)
        run(0);
    for (int32_t r = first_visible_row;
         result == 0 && row_generation == generation && r <= last_visible_row && r < row_count; ++r)
        run(r);
    update_scroll_position();
    return result;
}

// ---- Monitor --------------------------------------------------------------------------

int32_t WM_GRID::monitor()
{
    // Polls the mouse, wheel and keys for the grid and its visible cells. A result other than 0
    // from one of them ends the polling of further cells, but the mouse position and
    // wm_monitored_grid are put back all the same.
    if (!shown) {
        hover_row = -1;
        return 0;
    }
    const int16_t real_x = mouse_x, real_y = mouse_y;
    const bool outside_inner = real_x < x + style.border_left_gap || real_x >= x + width - style.border_right_gap ||
                               real_y < y + style.border_top_gap || real_y >= y + height - style.border_bottom_gap;
    WM_GRID* outer_grid = wm_monitored_grid;
    wm_monitored_grid = this;
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0) {
        wm_monitored_grid = outer_grid;
        return result;
    }
    if (hit_test(real_x, real_y)) {
        // While there is a bar it takes the wheel and scrolls the shared parameter; without one
        // the grid handles the notches itself just below.
        WM_SCREEN_OBJECT* wanted = scroll_bar != nullptr ? static_cast<WM_SCREEN_OBJECT*>(scroll_bar) : this;
        if (wm_wheel_target != wanted)
            wm_take_wheel(wanted);
    }
    if (scroll_bar == nullptr && wm_wheel_target == this && wheel_steps != 0) {
        const int64_t wanted = int64_t(scroll_value()) + int64_t(wheel_steps) * wheel_step();
        scroll.set_int(PARAMETER_VALUE, int32_t(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX)));
        wheel_steps = 0;
    }
    // Arrow keys go to cell navigation while a visible cell has the focus. They are used up even
    // when there is no neighbour to go to, so they do not scroll the grid instead. The scroll keys
    // further down also work only with cell_navigation set.
    if (cell_navigation && last_key >= 0) {
        const int32_t key = last_key;
        int32_t column = 0, row = 0;
        if ((key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN) &&
            find_focused_cell(false, &column, &row)) {
            const int32_t direction = key == VK_LEFT    ? WM_GRID_LEFT
                                      : key == VK_RIGHT ? WM_GRID_RIGHT
                                      : key == VK_UP    ? WM_GRID_UP
                                                        : WM_GRID_DOWN;
            int32_t to_column = 0, to_row = 0;
            if (WM_SCREEN_OBJECT* next =
                    find_neighbour_cell(direction, GRID_COLUMN{column}, GRID_ROW{row}, &to_column, &to_row, true)) {
                next->take_focus();
                // The new cell's row is scrolled to the place of the row the focus came from.
                if (!is_row_visible(to_row))
                    scroll.set_int(PARAMETER_VALUE, scroll_value() + rows[row]->bottom - rows[to_row]->bottom);
            }
            last_key = -1;
        } else if (scroll_bar != nullptr && wm_wheel_target == scroll_bar) {
            const bool control = is_key_down(VK_LCONTROL) || is_key_down(VK_RCONTROL);
            bool used = true;
            int64_t wanted = scroll_value();
            // Up adds and down subtracts, because a larger value lies nearer the top: Home sets
            // the maximum and End 0.
            switch (key) {
            case VK_PRIOR: wanted += step_for(WM_SCROLL_PAGE_UP); break;
            case VK_NEXT: wanted -= step_for(WM_SCROLL_PAGE_DOWN); break;
            case VK_END: wanted = 0; break;
            case VK_HOME: wanted = scroll_maximum(); break;
            case VK_UP: wanted += step_for(control ? WM_SCROLL_PAGE_UP : WM_SCROLL_LINE_UP); break;
            case VK_DOWN: wanted -= step_for(control ? WM_SCROLL_PAGE_DOWN : WM_SCROLL_LINE_DOWN); break;
            default: used = false; break;
            }
            if (used) {
                scroll.set_int(PARAMETER_VALUE, int32_t(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX)));
                last_key = -1;
                show(false);
            }
        }
    }

    if (scroll_bar != nullptr && scroll_bar->shown)
        result = wm_monitor_object(scroll_bar);
    const uint32_t generation = row_generation;
    int32_t candidate = -1;
    // Tests the rectangle that paint stored for the row, so hovering follows what was really
    // drawn, cut to the view. A row not painted since clear has an empty rectangle and does not
    // match.
    auto contains = [&](const WM_GRID_ROW* row) {
        return real_x >= row->drawn_left && real_x <= row->drawn_right && real_y >= row->drawn_top &&
               real_y <= row->drawn_bottom && row->drawn_right > row->drawn_left;
    };
    // A fixed heading covers the slot of the first visible row once the grid is scrolled. Row 0 is
    // polled in its place, and the covered row is skipped in the loop.
    const bool heading = (style.ssef_flags & SSEF_GRID_FIX_TOP_ROW) && first_visible_row > 0 && row_count > 0;
    if (heading) {
        const WM_GRID_ROW* row = rows[0];
        for (int32_t c = 0; row_generation == generation && c < row->cell_count && result == 0; ++c) {
            if (row->cells[c] != nullptr && row->cells[c]->shown)
                result = wm_monitor_object(row->cells[c]);
        }
        if (row_generation == generation && contains(row))
            candidate = 0;
    }
    // Cells under the border see the mouse where it reaches nothing.
    if (outside_inner) {
        mouse_x = int16_t(x - 1);
        mouse_y = int16_t(y - 1);
    }
    const int32_t inner_bottom = y + height - style.border_bottom_gap;
    const int32_t inner_height = visible_height();
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count && row_generation == generation;
         ++r) {
        const WM_GRID_ROW* row = rows[r];
        if (heading && r == first_visible_row)
            continue;
        for (int32_t c = 0; c < row->cell_count && result == 0; ++c) {
            WM_SCREEN_OBJECT* cell = row->cells[c];
            if (cell == nullptr || !cell->shown)
                continue;
            // A cell with more than half its height below the inner edge is left out: with the
            // edge at 200, a cell at 190 with height 30 has its middle at 205. Cells taller than
            // the view are polled regardless, or they could never be reached.
            if (cell->y + cell->height / 2 > inner_bottom && cell->height <= inner_height)
                continue;
            result = wm_monitor_object(cell);
            // The callback emptied the grid: the row is gone with its cells.
            if (row_generation != generation)
                break;
        }
        if (row_generation == generation && candidate == -1 && contains(row))
            candidate = r;
    }
    // The real position returns before anything else reads it; the shifted one was meant for the
    // cells alone.
    mouse_x = real_x;
    mouse_y = real_y;
    // hover_row is followed only when the style shows it, which spares grids without a hover look
    // a redraw at each mouse move.
    if (candidate != hover_row &&
        (has_row_image(WM_GRID_ROW_OVER_IMAGE) || has_alpha(style.mouse_over_colour))) {
        hover_row = int16_t(candidate);
        show(false);
    }
    update_scroll_position();
    wm_monitored_grid = outer_grid;
    return result;
}

// ---- Drawing -----------------------------------------------------------------------------

void WM_GRID::draw()
{
    // Nothing is drawn outside a pass over the dirty rectangles; a left of -1 marks an unused
    // entry.
    if (!shown || wm_state.dirty_index < 0 || wm_state.dirty_index >= WM_DIRTY_CAPACITY ||
        wm_state.dirty[wm_state.dirty_index].left == -1)
        return;
    IMAGE* image = screen_pointer;
    bool owns_clip = false;
    // The outermost object of a pass sets the clip to the dirty rectangle and restores it at the
    // end. Grids drawn inside find clip_guard set and work within that clip.
    if (!wm_state.clip_guard) {
        const IMAGE_RECT& clip = image->clip;
        wm_state.saved_clip = {clip.x1, clip.y1, clip.x2, clip.y2};
        const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
        image->intersect_clip(entry.left, entry.top, entry.right, entry.bottom);
        wm_state.clip_guard = 1;
        owns_clip = true;
    }
    // Paint and the child list, inside the clip of the pass.
    WM_SCREEN_OBJECT::draw();
    const bool heading = (style.ssef_flags & SSEF_GRID_FIX_TOP_ROW) && row_count > 0;
    auto draw_row = [&](int32_t r) {
        const WM_GRID_ROW* row = rows[r];
        for (int32_t c = 0; c < row->cell_count; ++c) {
            if (row->cells[c] != nullptr)
                row->cells[c]->draw();
        }
    };
    // Drawn before the clip is narrowed, because the clip for the other rows starts below the
    // heading and keeps them from being drawn over it.
    if (heading)
        draw_row(0);
    const IMAGE_RECT saved = image->clip;
    int32_t inner_top = y + style.border_top_gap;
    if (heading)
        inner_top += rows[0]->height + style.y_spacing;
    image->intersect_clip(x + style.border_left_gap, inner_top, x + width - style.border_right_gap - 1,
                          y + height - style.border_bottom_gap - 1);
    if (!image->clip_empty()) {
        const int32_t outer_top = wm_state.scroll_view_top, outer_bottom = wm_state.scroll_view_bottom;
        // Publishes the limits of the scrolled area while the cells draw. The old values come back
        // afterwards, so a grid inside another does not leave its own limits behind.
        if (rows_overflow()) {
            wm_state.scroll_view_top = inner_top;
            wm_state.scroll_view_bottom = y + height - style.border_bottom_gap - 1;
        }
        for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r) {
            if (!(heading && r == 0))
                draw_row(r);
        }
        wm_state.scroll_view_top = outer_top;
        wm_state.scroll_view_bottom = outer_bottom;
    }
    image->clip = saved;
    if (scroll_bar != nullptr)
        scroll_bar->draw();
    if (owns_clip) {
        // The two rectangle types list their sides in different orders, so the values are
        // rearranged here just as they were when saved.
        const WM_DIRTY_RECT& was = wm_state.saved_clip;
        image->clip = {was.left, was.right, was.top, was.bottom};
        wm_state.clip_guard = 0;
    }
}

// Paints the background of one row or one cell. row is the row's number or -1 for an empty slot,
// which can be neither hovered nor highlighted; index is the slot's place and decides the
// alternation. Once a plain row image exists only images are used, and the style's colours are
// ignored.
void WM_GRID::paint_band(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t row, int32_t index,
                         int32_t corner_mask, bool lines_or_cells)
{
    const bool real = row >= 0 && row < row_count;
    const bool highlighted = real && rows[row]->highlighted;
    const bool hovered = real && row == hover_row;
    const bool stretch = (style.ssf_flags & SSF_DONT_RESIZE_IMAGE) == 0;
    // The most specific image wins: hovered and highlighted together, then hovered, then
    // highlighted, then alternate, then plain. A missing one falls through to the next. chosen
    // stays -1 for an ordinary row of an untyped grid, so the common background shows.
    if (has_row_image(WM_GRID_ROW_IMAGE)) {
        int chosen = -1;
        if (hovered && highlighted && has_row_image(WM_GRID_ROW_OVER_HIGHLIGHTED_IMAGE))
            chosen = WM_GRID_ROW_OVER_HIGHLIGHTED_IMAGE;
        else if (hovered && has_row_image(WM_GRID_ROW_OVER_IMAGE))
            chosen = WM_GRID_ROW_OVER_IMAGE;
        else if (highlighted && has_row_image(WM_GRID_ROW_HIGHLIGHTED_IMAGE))
            chosen = WM_GRID_ROW_HIGHLIGHTED_IMAGE;
        else if (!lines_or_cells && !highlighted)
            chosen = -1;
        else if (((index - first_visible_row) & 1) && has_row_image(WM_GRID_ROW_ALTERNATE_IMAGE))
            chosen = WM_GRID_ROW_ALTERNATE_IMAGE;
        else if (lines_or_cells)
            chosen = WM_GRID_ROW_IMAGE;
        if (chosen >= 0)
            row_images[chosen].draw(left, top, right, bottom, stretch, nullptr, 0, false);
        return;
    }
    if (hovered && has_alpha(style.mouse_over_colour)) {
        fill_band(left, top, right, bottom, style.mouse_over_colour, corner_mask, 2);
    } else if (highlighted && has_alpha(style.highlight_colour)) {
        fill_band(left, top, right, bottom, style.highlight_colour, corner_mask, 2);
    } else if (lines_or_cells) {
        if (style.ssf_flags & SSF_DARKENED_BACKGROUND)
            darken_band(left, top, right, bottom, 50, corner_mask, 2);
        else
            fill_band(left, top, right, bottom, style.bg_colour, corner_mask, 2);
    }
}

// Decides about the scroll bar, paints the background and the row bands, gives the cells their
// final rectangles and draws the border last, over the band edges. The cells themselves are drawn
// afterwards by draw, which depends on the positions set here.
void WM_GRID::paint()
{
    IMAGE* image = screen_pointer;
    if (image == nullptr)
        return;
    // Moves the four corner flags 0x10 to 0x80 down to the bits 1 to 8: flags of 0x90 give 1 + 8 =
    // 9. A mask of 0 means square corners.
    int32_t corner_mask = 0;
    if (style.shading_flags & 0x10)
        corner_mask |= 1;
    if (style.shading_flags & 0x20)
        corner_mask |= 2;
    if (style.shading_flags & 0x40)
        corner_mask |= 4;
    if (style.shading_flags & 0x80)
        corner_mask |= 8;
    const uint32_t flags = style.ssef_flags;
    const int32_t spacing = style.y_spacing;
    const int32_t bt = style.border_top_gap, bb = style.border_bottom_gap;
    const int32_t bl = style.border_left_gap, br = style.border_right_gap;
    const int32_t bar_width = style.grid_scrollbar_width;
    const bool fixed = (flags & SSEF_GRID_FIX_TOP_ROW) != 0 && row_count > 0;

    // The scroll bar comes and goes with the overflow.
    if (rows_overflow()) {
        int32_t bar_top = y + bt;
        if ((flags & SSEF_GRID_NO_SCROLLBAR) || !fixed || (flags & SSEF_GRID_DONT_SHORTEN_SCROLLBAR)) {
            rows[0]->last_column_extra = 0;
        } else {
            // When the bar starts below the heading, the heading's last column reaches over the
            // strip above it. The added width is the difference between the two right edges that
            // layout_columns works out.
            rows[0]->last_column_extra = int16_t(bar_width + 1);
            bar_top += rows[0]->height + spacing;
        }
        const int32_t bar_x = x + width - bar_width - br - 1;
        if ((flags & SSEF_GRID_NO_SCROLLBAR) || scroll_bar != nullptr) {
            if (scroll_bar != nullptr)
                scroll_bar->move_to(clamp16(bar_x), clamp16(bar_top));
        } else {
            // The bar works on the grid's own scroll parameter, so both see the same value without
            // passing it on. The last argument makes the grid its user_data, which scroll_step
            // reads.
            scroll_bar = new (std::nothrow) WM_SCROLLBAR(nullptr, &scrollbar_style, clamp16(bar_x), clamp16(bar_top),
                                                         clamp16(x + width - br - 1), clamp16(y + height - bb - 1), &scroll,
                                                         this);
            if (scroll_bar != nullptr) {
                if (wm_wheel_factor == 0.0f)
                    scroll_bar->line_step = 1;
                else if (const int32_t line = int32_t(row_height / 2 * wm_wheel_factor); line > 0)
                    scroll_bar->line_step = line;
                // The bar takes the wheel over the grid: a notch moves as far
                // as it does over a grid without a bar, not one pixel.
                scroll_bar->wheel_step = clamp16(wheel_step());
                scroll_bar->set_layer(layer);
                scroll_bar->step_callback = &WM_GRID::scroll_step;
                update_thumb();
                if (!shown)
                    scroll_bar->hide(false, false);
            }
        }
    } else {
        wm_destroy(scroll_bar);
        scroll_bar = nullptr;
        if (fixed)
            rows[0]->last_column_extra = 0;
    }
    const bool with_bar = scroll_bar != nullptr;

    int32_t odd = 0, shown_rows = 1, empty = 0;
    odd_space(&odd, &shown_rows, &empty, false);
    if (flags & SSEF_GRID_ONLY_DRAW_USED_LINES)
        empty = 0;
    int32_t partial = 0;
    if (!(flags & SSEF_GRID_SCROLL_BY_LINE) && rows_overflow() && first_visible_row < row_count)
        partial = row_top(first_visible_row) - (scroll_maximum() - scroll_value());
    partial = std::min(partial, 0);

    const IMAGE_RECT saved = image->clip;
    const int32_t inner_left = x + bl, inner_right = x + width - br - 1;
    const int32_t inner_top = y + bt, inner_bottom = y + height - bb - 1;
    const bool lines = (flags & SSEF_GRID_TYPE_LINES) != 0;
    const bool cells_mode = (flags & SSEF_GRID_TYPE_CELLS) != 0;
    const bool typed = lines || cells_mode;

    // An untyped grid has one background behind all rows, chosen in the order image, darkening,
    // horizontal gradient, vertical gradient, plain colour. Typed grids leave this to paint_band.
    if (!typed) {
        const int32_t radius = clamp_radius(width, height);
        const int32_t right = x + width - 1, bottom = y + height - 1;
        if (has_row_image(WM_GRID_ROW_IMAGE))
            row_images[WM_GRID_ROW_IMAGE].draw(x, y, right, bottom, (style.ssf_flags & SSF_DONT_RESIZE_IMAGE) == 0,
                                               nullptr, 0, false);
        else if (style.ssf_flags & SSF_DARKENED_BACKGROUND)
            darken_band(x, y, right, bottom, 50, corner_mask, radius);
        else if ((style.ssf_flags & SSF_HFADING) && corner_mask == 0)
            fill_horizontal_gradient(x, y, clamp16(right), clamp16(bottom), style.bg_colour, style.fading_colour);
        else if ((style.ssf_flags & SSF_HFADING))
            fill_rounded_rectangle(image, x, clamp16(right), y, clamp16(bottom), int16_t(radius), corner_bits(corner_mask),
                                   style.bg_colour, style.fading_colour, 0, ROUNDED_HORIZONTAL_GRADIENT);
        else if ((style.ssf_flags & SSF_VFADING) && corner_mask == 0)
            fill_vertical_gradient(x, y, clamp16(right), clamp16(bottom), style.bg_colour, style.fading_colour);
        else if (style.ssf_flags & SSF_VFADING)
            fill_rounded_rectangle(image, x, clamp16(right), y, clamp16(bottom), int16_t(radius), corner_bits(corner_mask),
                                   style.bg_colour, style.fading_colour, 0, ROUNDED_VERTICAL_GRADIENT);
        else
            fill_band(x, y, right, bottom, style.bg_colour, corner_mask, radius);
    }

    WM_GRID_ROW& templ = template_row();
    templ.last_column_extra = 0;
    const int32_t heading_bottom = fixed ? inner_top + rows[0]->height + spacing : inner_top;
    int32_t top = inner_top + partial;
    // Without a visible row the range starts one before the first, so only empty slots are
    // painted: an empty grid with 5 slots runs from 0 to 4.
    const int32_t last_index = (last_visible_row < 0 ? first_visible_row - 1 : last_visible_row) + empty;
    for (int32_t index = first_visible_row; index <= last_index; ++index) {
        const bool real = index < row_count;
        int32_t row_index = index;
        int32_t row_top_px = top;
        // The heading takes the slot of the first visible row.
        const bool heading_slot = fixed && index == first_visible_row;
        if (heading_slot) {
            row_index = 0;
            row_top_px = inner_top;
            // The row whose slot the heading takes is moved above the view, so that its cells are
            // not drawn or polled behind the heading.
            if (first_visible_row > 0) {
                const WM_GRID_ROW* hidden = rows[first_visible_row];
                for (int32_t c = 0; c < hidden->cell_count; ++c) {
                    if (WM_SCREEN_OBJECT* cell = hidden->cells[c])
                        cell->move_to(cell->x, clamp16(inner_top - hidden->height + hidden->content_top));
                }
            }
        }
        WM_GRID_ROW* row = real ? rows[row_index] : &templ;
        const int32_t slot = index - first_visible_row;
        // The same split of spare pixels as in get_cell_rect, the first slots getting one more.
        int32_t extra = 0;
        if (odd > 0 && shown_rows > 0)
            extra = odd / shown_rows + (slot < odd % shown_rows ? 1 : 0);
        const int32_t row_h = row->height + extra;
        const bool skip = real && !heading_slot && (flags & SSEF_GRID_ONLY_DRAW_USED_LINES) && !row->has_objects();
        image->clip = saved;
        // Ordinary rows are cut at the lower edge of the heading, so a row that is scrolled
        // halfway slides under it.
        image->intersect_clip(inner_left, heading_slot ? inner_top : heading_bottom, inner_right, inner_bottom);
        if (!skip && !image->clip_empty()) {
            const int32_t band_left = inner_left;
            const int32_t band_right =
                x + width - br - (with_bar ? bar_width : 0) - 1 + row->last_column_extra;
            const int32_t band_bottom = row_top_px + row_h - 1;
            // In cells mode only occupied cells get a background, so empty slots past the last row
            // show nothing.
            if (cells_mode) {
                for (int32_t c = 0; c < row->cell_count; ++c) {
                    if (row->cells[c] == nullptr)
                        continue;
                    int32_t l = 0, t = 0, r = 0, b = 0;
                    row->get_cell_span(c, with_bar, &l, &t, &r, &b);
                    paint_band(x + l, row_top_px + t, x + r, row_top_px + t + b + extra, real ? row_index : -1, index,
                               corner_mask, true);
                }
            } else {
                paint_band(band_left, row_top_px, band_right, band_bottom, real ? row_index : -1, index, corner_mask,
                           lines);
            }
            // Every second slot counted from the top of the view is darkened, so the stripes
            // belong to the slots and not to the rows. Highlighted rows keep their clear colour.
            if ((flags & SSEF_GRID_TWO_TONE) && (slot & 1) && !(real && row->highlighted)) {
                const int32_t radius = typed ? 2 : clamp_radius(band_right - band_left + 1, row_h);
                darken_band(band_left, row_top_px, band_right, band_bottom, two_tone_value, corner_mask,
                            corner_mask ? radius : 0);
            }
            if (spacing > 0) {
                if (has_row_image(WM_GRID_ROW_SPACING_IMAGE))
                    row_images[WM_GRID_ROW_SPACING_IMAGE].draw(band_left, band_bottom + 1, band_right,
                                                                band_bottom + spacing, true, nullptr, 0, false);
                else if ((flags & SSEF_GRID_UNDERLINE_Y_SPACING) && has_alpha(style.underline_colour))
                    image->fill_rectangle(band_left, band_bottom + 1, band_right, band_bottom + spacing,
                                          style.underline_colour, true);
            }
            // Kept for the hover test in monitor. It is cut to the view, so the hidden part of a
            // row does not react.
            if (real) {
                row->drawn_left = clamp16(band_left);
                row->drawn_top = clamp16(std::max(row_top_px, heading_slot ? inner_top : heading_bottom));
                row->drawn_right = clamp16(band_right);
                row->drawn_bottom = clamp16(std::min(band_bottom, inner_bottom));
            }
        }
        if (real) {
            for (int32_t c = 0; c < row->cell_count; ++c) {
                WM_SCREEN_OBJECT* cell = row->cells[c];
                if (cell == nullptr)
                    continue;
                int32_t l = 0, t = 0, r = 0, b = 0;
                row->get_cell_span(c, with_bar, &l, &t, &r, &b);
                // b is a distance from the cell's top, so the height is b + 1 plus the spare
                // pixels. This also corrects the rectangles get_cell_rect gave earlier, once the
                // bar and the partial scroll are known.
                cell->resize(clamp16(r - l + 1), clamp16(b + 1 + extra), true);
                cell->move_to(clamp16(x + l), clamp16(row_top_px + t));
            }
        }
        top += row_h + spacing;
    }
    image->clip = saved;

    if (!has_row_image(WM_GRID_ROW_IMAGE) && (style.ssf_flags & SSF_DRAW_BORDER)) {
        uint16_t border_flags = style.shading_flags;
        // The indent flag alone decides whether the frame is sunken; a sunken bit already in the
        // shading flags is overruled both ways.
        if (style.ssf_flags & SSF_INDENT_BORDER)
            border_flags |= WM_FRAME_SUNKEN;
        else
            border_flags &= uint16_t(~WM_FRAME_SUNKEN);
        // The outline colour is a global that wm_draw_frame uses, so the old one is put back after
        // the call and other objects keep theirs.
        const uint32_t outline = wm_outline_colour;
        if (style.ssf_flags & SSF_USE_TEXT_COLOUR_FOR_OUTLINE)
            wm_outline_colour = style.fg_colour;
        const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
        wm_draw_frame(image, x, y, x + width - 1, y + height - 1, border_flags, style.bg_colour, frame_style,
                      clamp_radius(width, height), &owner);
        wm_outline_colour = outline;
    }
}
