// The finance columns' cells (see team_finance_cells.h).

#include "pages/team/team_finance_cells.h"

#include "model/database/database.h"
#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace team_finance {

namespace {

// One row shape: count says how many of the weights are in use, and the array has room for five,
// as many as the widest layout needs. A layout with more columns needs a longer array here.
struct LAYOUT_WEIGHTS {
    int16_t count;
    // In a cash row 230 pixels wide the three sign columns keep 30 pixels, and the remaining 200
    // are shared 3 to 2, about 120 for the label and 80 for the amount.
    int16_t weights[5];
};
// A positive weight shares the free width, a negative one is that many
// pixels.
constexpr LAYOUT_WEIGHTS LAYOUTS[] = {
    {1, {1}},                      // one
    {2, {1, 1}},                   // pair
    {3, {1, 1, 1}},                // triple
    {2, {5, 3}},                   // wide pair
    {3, {3, -46, 2}},              // ranked
    {3, {3, -16, 2}},              // signed
    {5, {3, -10, -10, -10, 2}},    // cash
};

}  // namespace

const char* signed_style(int64_t amount)
{
    if (amount < 0)
        return STYLE_GRID_ENTRY_RED_RIGHT;
    return amount > 0 ? STYLE_GRID_ENTRY_GREEN_RIGHT : STYLE_GRID_ENTRY_RIGHT;
}

int32_t grid_height_for_rows(int32_t rows, int32_t row_height)
{
    // The background is 3 pixels taller than the grid it carries.
    constexpr int32_t BACKGROUND_MARGIN = 3;
    const WM_STYLE_SET* style = skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT);
    // With rows of 20 pixels and border gaps of 1 each, five rows need 100 + 1 + 1 + 3 = 105
    // pixels.
    return rows * row_height + style->border_top_gap + style->border_bottom_gap + BACKGROUND_MARGIN;
}

WM_GRID* add_grid(PANEL_FRAME* frame, const COLUMN_RECT& rect, int32_t row_height)
{
    if (!frame)
        return nullptr;
    WM_GRID* grid = create_grid_with_background(frame, clamp16(rect.left), clamp16(rect.top), clamp16(rect.right),
                                                clamp16(rect.bottom), clamp16(row_height), 1, nullptr,
                                                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    // The grid joins the frame before it has cells, so a caller that gets one back only fills it
    // and must not add it again.
    if (grid)
        frame->add_child(grid, true);
    return grid;
}

WM_BUTTON* add_header_button(PANEL_FRAME* frame, const char* caption, int32_t code, int32_t value,
                             const char* tool_tip)
{
    // The holder option is tested before anything is made, so a refused button leaves nothing to
    // release.
    if (!frame || !(frame->options & PANEL_FRAME_HOLDER))
        return nullptr;
    auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                    .caption = caption,
                                                                    .code = code,
                                                                    .value = value,
                                                                    .tool_tip = tool_tip});
    if (button)
        frame->add_toolbar_button(button);
    return button;
}

void CELLS::layout(LAYOUT layout)
{
    // The enum value is the index into the table, so LAYOUT and LAYOUTS must keep the same order
    // and length.
    const LAYOUT_WEIGHTS& chosen = LAYOUTS[layout];
    grid_->set_columns(chosen.count, chosen.weights);
}

void CELLS::header(int32_t row, const char* title)
{
    // This leaves the grid in the one-column layout, so the caller has to set another before it
    // writes a row with more columns.
    layout(LAYOUT_ONE);
    // The upper-casing works on a copy, which leaves the caller's title as it was.
    KELM_STRING upper(title);
    upper.to_upper();
    text(0, row, upper.c_str(), STYLE_GRID_TITLE_LEFT);
}

void CELLS::label(int32_t column, int32_t row, const char* caption)
{
    text(column, row, caption, STYLE_PANEL_PROFILE_LABEL);
}

void CELLS::text(int32_t column, int32_t row, const char* caption, const char* style)
{
    // The text cells of this class all pass through here, where the style's name is looked up in
    // the skin.
    grid_->add_text_cell(column, row, skin_style(style), caption);
}

void CELLS::money(int32_t column, int32_t row, int64_t amount, const char* style)
{
    // The amount is formatted for current_database, so the cells need no database of their own.
    text(column, row, DATABASE::format_money(current_database, amount), style);
}

void CELLS::plain(int32_t column, int32_t row, int64_t amount)
{
    money(column, row, amount, STYLE_GRID_ENTRY_RIGHT);
}

void CELLS::signed_amount(int32_t column, int32_t row, int64_t amount)
{
    money(column, row, amount, signed_style(amount));
}

void CELLS::room(int32_t column, int32_t row, int64_t amount)
{
    // Zero is caught first because signed_amount would print it as a plain figure. A negative room
    // still goes there and shows red.
    if (amount == 0)
        text(column, row, "None", STYLE_GRID_ENTRY_RIGHT);
    else
        signed_amount(column, row, amount);
}

void CELLS::plus(int32_t column, int32_t row)
{
    text(column, row, "+", STYLE_GRID_ENTRY_GREEN_RIGHT);
}

void CELLS::minus(int32_t column, int32_t row)
{
    text(column, row, "-", STYLE_GRID_ENTRY_RED_RIGHT);
}

void CELLS::equals(int32_t column, int32_t row, const char* style)
{
    text(column, row, "=", style);
}

void CELLS::cash_row(int32_t row, const char* caption, int64_t amount)
{
    // The signs are fixed marks in fixed colours; the amount's own sign colours only the last
    // column.
    layout(LAYOUT_CASH);
    label(0, row, caption);
    plus(1, row);
    text(2, row, "/", STYLE_GRID_ENTRY_RIGHT);
    minus(3, row);
    signed_amount(4, row, amount);
}

void CELLS::signed_row(int32_t row, const char* caption, char sign, int64_t amount, const char* style,
                       const char* equals_style)
{
    layout(LAYOUT_SIGNED);
    label(0, row, caption);
    switch (sign) {
    case '+': plus(1, row); break;
    case '-': minus(1, row); break;
    case '=': equals(1, row, equals_style); break;
    // Any other character still fills the sign column, with an empty text.
    default: text(1, row, "", STYLE_GRID_ENTRY); break;
    }
    // A null style lets the amount choose its colour: -500 turns red and 0 stays plain, whatever
    // sign stands before it.
    money(2, row, amount, style ? style : signed_style(amount));
}

void CELLS::pair_row(int32_t row, const char* caption, int64_t amount)
{
    layout(LAYOUT_PAIR);
    label(0, row, caption);
    // The amount keeps the plain style even when it is below zero.
    plain(1, row, amount);
}

}  // namespace team_finance
