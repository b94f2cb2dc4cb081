#pragma once
// The pieces the draft page's views are built of: caption and value rows,
// link buttons, the page's own callback on buttons, lists and edits, tool
// buttons, paragraphs and titled boxes.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/widget_layouts.h"

class DRAFT_PAGE;
class IMAGE;
class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

namespace draft_views {

// A label in a grid cell.
WM_SCRIPT* text_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style = STYLE_GRID_ENTRY_LEFT);
// A nation's name in a grid cell after its flag (none for a flag without
// pixels), the flag at the text's height: as the cell's whole picture it
// would be stretched over the name.
WM_SCRIPT* nation_cell(WM_GRID* grid, int32_t column, int32_t row, const char* name, const IMAGE* flag);
// "caption" in column 0 and the value in column 1.
void caption_row(WM_GRID* grid, int32_t row, const char* caption, const std::string& value);
// A button of the global link handler (a team's or a player's page).
WM_BUTTON* link_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t link, int32_t id,
                     const char* style = STYLE_GRID_ENTRY_BUTTON);
// A button in a cell that sends the page code and value to handle_page.
WM_BUTTON* page_button_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t code,
                            int32_t value);
// A list box in a cell: its choice goes to handle_page as the code with
// the item's value, or with callback set to the page's widget callback.
WM_LIST_BOX* list_cell(WM_GRID* grid, int32_t column, int32_t row, const std::vector<WM_LIST_ITEM>& items,
                       int32_t selected, int32_t code, DRAFT_PAGE* callback_page = nullptr, int32_t value = 0);
// A text edit in a cell, told on Enter: to handle_page with the value, or
// to the page's widget callback.
WM_TEXT_EDIT* edit_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text, int32_t maximum_length,
                        int32_t code, int32_t value, DRAFT_PAGE* callback_page = nullptr);
// A paragraph over the grid's width in a row as tall as its text.
void paragraph_row(WM_GRID* grid, int32_t row, const char* text);
// Whether the frame carries a toolbar (only a frame built with its holder
// does); a tool made for a frame without one would be lost.
bool has_toolbar(const PANEL_FRAME* frame);
// The toolbar's button, its caption in capitals: to handle_page, or to the
// page's widget callback.
WM_BUTTON* tool_button(PANEL_FRAME* frame, const char* caption, int32_t code, DRAFT_PAGE* callback_page = nullptr);
// A grid with the default background over the rectangle of the frame's
// content.
WM_GRID* background_grid(PANEL_FRAME* frame, const WM_RECT& rect, int32_t columns,
                         const int16_t* weights = nullptr);
// A one-column grid over the view holding one line.
WM_GRID* message_grid(PANEL_FRAME* frame, const char* text);
// An object over the rectangle that draws nothing and takes no clicks:
// what a drop lands on.
WM_SCREEN_OBJECT* drop_area(PANEL_FRAME* frame, const WM_RECT& rect);
// Every label and button of the grid that is wider than its cell ends in
// "..." within it: a long name or caption is shortened, never cut.
void fit_cells(WM_GRID* grid);
// The text in capitals.
std::string capitals(const char* text);

}  // namespace draft_views
