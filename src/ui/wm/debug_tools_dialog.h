#pragma once
// WM_DEBUG_TOOLS_DIALOG: the developer's window onto the program's debug
// streams. It lists every stream by name; clicking one shows its output
// options as twelve check boxes, and each tick or untick changes the stream
// at once (the dialog keeps no copy). Clicking the selected stream again
// deselects it and hides the options. The start screen and the preferences
// dialog open it.

#include <cstdint>

#include "ui/wm/dialog.h"
#include "ui/wm/style_set.h"

class WM_CHECK_BOX;
class WM_GRID;

// The callback codes of its controls.
enum : int32_t {
    WM_DEBUG_TOOLS_CLOSE = 1,
    WM_DEBUG_TOOLS_ROW = 2,
    WM_DEBUG_TOOLS_FLAG = 3,
};

constexpr int32_t WM_DEBUG_TOOLS_FLAG_COUNT = 12;

class WM_DEBUG_TOOLS_DIALOG : public WM_DIALOG {
public:
    // Centred, 500 x 400, titled "Debug Streams", in the built-in dialog
    // looks; one list row for each stream registered now.
    WM_DEBUG_TOOLS_DIALOG();
    ~WM_DEBUG_TOOLS_DIALOG() override;

    // The one handler of the Close button (1), the rows (2) and the boxes (3).
    static int32_t on_event(WM_SCREEN_OBJECT* object, void* dialog, int32_t code);

    // A row click: selects the stream, or deselects it when it is the
    // selected one. Nothing for a row out of range.
    void click_row(int32_t row);
    // A box click: flips the bit on the selected stream; nothing without one.
    void click_flag(uint16_t bit);
    // The boxes show the selected stream's flags, or all unticked.
    void show_flags();

    int16_t selected = -1;
    WM_GRID* list_grid = nullptr;
    WM_GRID* flags_grid = nullptr;
    uint32_t normal_colour = 0;
    uint32_t selected_colour = 0;
    WM_CHECK_BOX* boxes[WM_DEBUG_TOOLS_FLAG_COUNT] = {};
    // Kept while the grids use them.
    WM_STYLE_SET list_style;
    WM_STYLE_SET flags_style;
    WM_STYLE_SET box_style;

private:
    void build_contents();
    void set_row_look(int32_t row, bool highlighted);
};

// The flag bit of each box, in box order, with its text and cell.
struct WM_DEBUG_TOOLS_FLAG_ENTRY {
    uint16_t bit;
    const char* text;
    int16_t column, row;
};
extern const WM_DEBUG_TOOLS_FLAG_ENTRY wm_debug_tools_flags[WM_DEBUG_TOOLS_FLAG_COUNT];
