// The park page's grid rows (see park_page_rows.h).

#include "pages/world/park_page_rows.h"

#include <algorithm>

#include "platform/clamp16.h"
#include "platform/kelm_string.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace park_rows {

namespace {

// Each ROWS method writes one grid row: it sets the columns, fills the cells at row_ and moves
// row_ on, so rows appear in the order of the calls. The methods that make a control return it, or
// null when it could not be made; the row is used up either way. Callers take next() to carry on
// with another ROWS on the same grid. The grid pointer is used untested, so add_grid's null must
// be caught before.
constexpr int32_t STANDARD_ROW_HEIGHT = 20;
constexpr int32_t ROW_HEIGHT_PER_FONT_STEP = 2;
// Shared by all edits made here, for names and numbers alike.
constexpr int32_t TEXT_LENGTH = 100;
// A positive weight shares the free width, a negative one is that many
// pixels.
constexpr int16_t ONE[] = {1};
// Of 180 free pixels the caption gets 100 and the value 80.
constexpr int16_t PAIR[] = {5, 4};
constexpr int16_t TRIPLE[] = {4, 3, 3};
// The button keeps 24 pixels; a row of 204 leaves 180, split into 80 and 100.
constexpr int16_t WITH_BUTTON[] = {4, 5, -24};

}  // namespace

// Gives 20, 22 or 24 pixels: modifiers below 0 count as 0, those above 2 as 2.
int32_t row_height()
{
    return STANDARD_ROW_HEIGHT + ROW_HEIGHT_PER_FONT_STEP * std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
}

WM_GRID* add_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!frame)
        return nullptr;
    WM_GRID* grid = create_grid_with_background(frame, clamp16(left), clamp16(top), clamp16(right), clamp16(bottom),
                                                clamp16(row_height()), 1, nullptr,
                                                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    // Only a grid that was made is handed to the frame.
    if (grid)
        frame->add_child(grid, true);
    return grid;
}

void ROWS::heading(const char* text, bool small)
{
    grid_->set_columns(1, ONE);
    // The capitals are made in a copy, so the caller's text stays as it is.
    KELM_STRING upper(text);
    upper.to_upper();
    grid_->add_text_cell(0, row_++, skin_style(small ? STYLE_GRID_TITLE_SMALL_LEFT : STYLE_GRID_TITLE_LEFT),
                         upper.c_str());
}

void ROWS::titles(const char* first, const char* second, const char* third)
{
    // The null third title decides both the number of columns and their widths.
    grid_->set_columns(third ? 3 : 2, third ? TRIPLE : PAIR);
    grid_->add_text_cell(0, row_, skin_style(STYLE_GRID_TITLE_SMALL_LEFT), first);
    grid_->add_text_cell(1, row_, skin_style(STYLE_GRID_TITLE_SMALL_LEFT), second);
    if (third)
        grid_->add_text_cell(2, row_, skin_style(STYLE_GRID_TITLE_SMALL_LEFT), third);
    ++row_;
}

void ROWS::text(const char* caption, const char* value)
{
    grid_->set_columns(2, PAIR);
    grid_->add_text_cell(0, row_, skin_style(STYLE_PANEL_PROFILE_LABEL), caption);
    // The row moves on with the last cell; the caption before it must still use the old number.
    grid_->add_text_cell(1, row_++, skin_style(STYLE_GRID_ENTRY_LEFT), value);
}

WM_TEXT_EDIT* ROWS::edit(const char* caption, const char* text, int32_t code, int32_t value, EDIT_MODE mode)
{
    grid_->set_columns(2, PAIR);
    grid_->add_text_cell(0, row_, skin_style(STYLE_PANEL_PROFILE_LABEL), caption);
    auto* edit = make_cell_widget<WM_TEXT_EDIT>(
        grid_, GRID_COLUMN{1}, GRID_ROW{row_++},
        WM_TEXT_EDIT_LAYOUT{.text = text, .maximum_length = TEXT_LENGTH, .code = code, .value = value});
    // Without this report the edit's code reaches the page on Enter only.
    if (edit)
        edit->report_changes = mode == LIVE ? 1 : 0;
    return edit;
}

void ROWS::edit_pair(const char* caption, const char* first, int32_t first_code, const char* second,
                     int32_t second_code, int32_t value, EDIT_MODE mode)
{
    grid_->set_columns(3, TRIPLE);
    grid_->add_text_cell(0, row_, skin_style(STYLE_GRID_ENTRY_LEFT), caption);
    // Indexed by column - 1, as column 0 holds the caption.
    const struct {
        const char* text;
        int32_t code;
    } edits[] = {{first, first_code}, {second, second_code}};
    // Both edits carry the same value, so only the code tells the page which of the two was
    // changed.
    for (int32_t column = 1; column <= 2; ++column) {
        auto* edit = make_cell_widget<WM_TEXT_EDIT>(grid_, GRID_COLUMN{column}, GRID_ROW{row_},
                                                    WM_TEXT_EDIT_LAYOUT{.text = edits[column - 1].text,
                                                                        .maximum_length = TEXT_LENGTH,
                                                                        .code = edits[column - 1].code,
                                                                        .value = value});
        if (edit)
            edit->report_changes = mode == LIVE ? 1 : 0;
    }
    // Moved on after the loop, since both edits belong on one row.
    ++row_;
}

// The list comes back empty; the caller adds the items and then selects. A null caption gives it
// the whole row.
WM_LIST_BOX* ROWS::list(const char* caption, int32_t code)
{
    int32_t column = 0;
    if (caption) {
        grid_->set_columns(2, PAIR);
        grid_->add_text_cell(0, row_, skin_style(STYLE_PANEL_PROFILE_LABEL), caption);
        column = 1;
    } else {
        grid_->set_columns(1, ONE);
    }
    return make_cell_widget<WM_LIST_BOX>(grid_, GRID_COLUMN{column}, GRID_ROW{row_++},
                                         WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                                            .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                                            .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                                            .alternate_item_style =
                                                                STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                                            .code = code});
}

WM_BUTTON* ROWS::text_and_button(const char* caption, const char* value, const char* button, int32_t code,
                                 const char* tool_tip)
{
    grid_->set_columns(3, WITH_BUTTON);
    grid_->add_text_cell(0, row_, skin_style(STYLE_PANEL_PROFILE_LABEL), caption);
    grid_->add_text_cell(1, row_, skin_style(STYLE_GRID_ENTRY_LEFT), value);
    // The row number is raised once, in the last cell's arguments, after caption and value have
    // used it.
    return make_cell_widget<WM_BUTTON>(
        grid_, GRID_COLUMN{2}, GRID_ROW{row_++},
        WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = button, .code = code, .tool_tip = tool_tip});
}

WM_BUTTON* ROWS::button(const char* caption, int32_t code, int32_t value)
{
    grid_->set_columns(1, ONE);
    return make_cell_widget<WM_BUTTON>(
        grid_, GRID_COLUMN{0}, GRID_ROW{row_++},
        WM_BUTTON_LAYOUT{.style = STYLE_GRID_ENTRY_BUTTON, .caption = caption, .code = code, .value = value});
}

}  // namespace park_rows
