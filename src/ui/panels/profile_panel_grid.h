#pragma once
// DUVA_PROFILE_PANEL_GRID: the boxed list of labels and values on the
// profile views (players, coaches, teams, nations, managers): a title row on
// top, then rows of a label at the left and a value further right, the value
// a styled text (rating band or sign of money), a link button, a title or a
// small action button; a picture may stand over the right of the rows.

#include <cstdint>

#include "ui/wm/screen_object.h"

class IMAGE;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;
struct WM_LYT_APP_INFO;

// set_row_text flags: bit 0 greys the label; the first of bits 1..8 that is
// set picks the value's style.
enum : uint32_t {
    PROFILE_ROW_GREYED_LABEL = 0x1,
    PROFILE_ROW_VERY_HIGH_VALUE = 0x2,
    PROFILE_ROW_HIGH_VALUE = 0x4,
    PROFILE_ROW_MEDIUM_VALUE = 0x8,
    PROFILE_ROW_LOW_VALUE = 0x10,
    PROFILE_ROW_VERY_LOW_VALUE = 0x20,
    PROFILE_ROW_LONG_TEXT = 0x40,
    PROFILE_ROW_POSITIVE_CASH = 0x80,
    PROFILE_ROW_NEGATIVE_CASH = 0x100,
};

// The value style flag of a band of five: 5 very high, 4 high, 3 medium,
// 2 low, any other band very low. A caller whose scale runs past 5 clamps
// its band first, so its top values show very high.
uint32_t profile_style_for_band(int32_t band);

// The callback code an action button sends to the shown page.
constexpr int32_t PROFILE_PANEL_ACTION_CODE = 200;

class DUVA_PROFILE_PANEL_GRID : public WM_SCREEN_OBJECT {
public:
    // Corners in the coordinates of the parent that receives the panel;
    // `rows` counts the title row 0. The values start label_width (+ 20 per
    // step of FONT_SIZE_MODIFIER) from the left.
    DUVA_PROFILE_PANEL_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t rows, const char* title,
                            int16_t label_width);
    ~DUVA_PROFILE_PANEL_GRID() override;

    // A label and a value text in the row (1 or more; null otherwise),
    // replacing what was there.
    WM_SCRIPT* set_row_text(int16_t row, const char* label, const char* value, uint32_t flags);
    // A label and a link button: a click (on release) passes the action code
    // and the user value to the global link handler.
    WM_BUTTON* set_row_button(int16_t row, const char* label, const char* text, int32_t action_code,
                              int32_t user_value);
    // A title in the row (0 to rows - 1; other rows change nothing).
    void set_row_title(int16_t row, const char* text);
    // A small button: a click sends PROFILE_PANEL_ACTION_CODE and the user
    // value to the page shown in the current area.
    WM_BUTTON* set_row_action_button(int16_t row, const char* text, int32_t user_value);
    // A copy of the picture at the right of the rows below the title.
    void set_picture(const IMAGE* image);

    // The value style set for set_row_text's flags.
    static const char* value_style_name(uint32_t flags);
    // The values' left gap for a label width at the setting's modifier.
    static int16_t label_gap(int16_t label_width, int32_t font_size_modifier);

    int16_t label_width;
    WM_LYT_APP_INFO* layout_info;
    WM_GRID* grid = nullptr;
    int16_t rows;
    WM_IMAGE* picture = nullptr;

private:
    // Removes and deletes the row's old content; false for a row the grid
    // cannot have.
    void clear_row(int16_t row);
    // The label over the whole cell of the value or button it joins.
    void add_label(WM_SCREEN_OBJECT* owner, const char* label, bool greyed);
};
