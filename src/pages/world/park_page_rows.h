#pragma once
// The rows the park page's views write into their grids: headings, a
// caption with one or two controls, list boxes. Each row sets the column
// layout it needs; every control sends its code to the page.

#include <cstdint>

class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

namespace park_rows {

// The views' row height for the font size chosen.
int32_t row_height();
// A grid over the rectangle of the frame (corners inclusive); null when it
// could not be made.
WM_GRID* add_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Edits that report on Enter only, or on every change.
enum EDIT_MODE : bool { ON_ENTER = false, LIVE = true };

class ROWS {
public:
    ROWS(WM_GRID* grid, int32_t first_row) : grid_(grid), row_(first_row) {}
    WM_GRID* grid() const { return grid_; }
    int32_t next() const { return row_; }

    // A long heading takes the small title style.
    void heading(const char* text, bool small = false);
    // Captions in small title cells, one per column (two or three).
    void titles(const char* first, const char* second, const char* third = nullptr);
    void text(const char* caption, const char* value);
    WM_TEXT_EDIT* edit(const char* caption, const char* text, int32_t code, int32_t value, EDIT_MODE mode);
    // A caption and two edits of the same value.
    void edit_pair(const char* caption, const char* first, int32_t first_code, const char* second,
                   int32_t second_code, int32_t value, EDIT_MODE mode);
    // A list box over the whole row, or after a caption.
    WM_LIST_BOX* list(const char* caption, int32_t code);
    // A caption, a text and a small button.
    WM_BUTTON* text_and_button(const char* caption, const char* value, const char* button, int32_t code,
                               const char* tool_tip);
    // A button over the whole row.
    WM_BUTTON* button(const char* caption, int32_t code, int32_t value);

private:
    WM_GRID* grid_;
    int32_t row_;
};

}  // namespace park_rows
