#pragma once
// The cells the three columns of the team's finances view share: grids on
// the default background, the row layouts they switch between, titles,
// labels, money in its three colours and the operator signs.

#include <cstdint>

class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;

namespace team_finance {

// The column layouts of the rows, by name.
enum LAYOUT : int32_t {
    LAYOUT_ONE,
    LAYOUT_PAIR,
    LAYOUT_TRIPLE,
    LAYOUT_WIDE_PAIR,
    LAYOUT_RANKED,
    LAYOUT_SIGNED,
    LAYOUT_CASH,
};

// The edges of a column and the standard row height of the view.
struct COLUMN_RECT {
    int32_t left, top, right, bottom;
};

// The height a grid of add_grid needs to show that many rows without a
// scroll bar: the rows and the grid style's borders.
int32_t grid_height_for_rows(int32_t rows, int32_t row_height);

// A grid of one column over the rectangle, added to the frame; null when it
// could not be made.
WM_GRID* add_grid(PANEL_FRAME* frame, const COLUMN_RECT& rect, int32_t row_height);

// A button of the frame's header bar, sized to its caption, sending the
// code to the page; null (nothing made) when the frame has no header bar.
WM_BUTTON* add_header_button(PANEL_FRAME* frame, const char* caption, int32_t code, int32_t value = 0,
                             const char* tool_tip = nullptr);

// One grid's rows as the finance columns write them. Each call of a row
// writer first sets the layout the rows below it use.
class CELLS {
public:
    explicit CELLS(WM_GRID* grid) : grid_(grid) {}
    WM_GRID* grid() const { return grid_; }

    void layout(LAYOUT layout);
    // The title upper-cased, alone in its row.
    void header(int32_t row, const char* title);
    void label(int32_t column, int32_t row, const char* text);
    void text(int32_t column, int32_t row, const char* text, const char* style);
    // Money: plain, signed (red below 0, green above), a room ("None" at 0).
    void plain(int32_t column, int32_t row, int64_t amount);
    void signed_amount(int32_t column, int32_t row, int64_t amount);
    void room(int32_t column, int32_t row, int64_t amount);
    void money(int32_t column, int32_t row, int64_t amount, const char* style);
    // The signs "+", "/", "-" and "=" in their colours; "=" takes the
    // column's style.
    void plus(int32_t column, int32_t row);
    void minus(int32_t column, int32_t row);
    void equals(int32_t column, int32_t row, const char* style);
    // A label, "+", "/", "-" and the signed amount (layout cash).
    void cash_row(int32_t row, const char* caption, int64_t amount);
    // A label, a sign ("+", "-", "=" or none) and an amount in the style
    // (layout signed).
    void signed_row(int32_t row, const char* caption, char sign, int64_t amount, const char* style,
                    const char* equals_style);
    // A label and a plain amount (layout pair).
    void pair_row(int32_t row, const char* caption, int64_t amount);

private:
    WM_GRID* grid_;
};

// The style of a signed amount: red below 0, plain at 0, green above.
const char* signed_style(int64_t amount);

}  // namespace team_finance
