#pragma once
// The dialogs that ask the user for text. ENTER_TEXT_DIALOG asks for one
// value (a name, a filter, a number, or a longer multi-line text);
// ENTER_MULTI_TEXT_DIALOG shows a form of labelled values (text fields,
// masked fields for secrets, check boxes). The caller opens either as a
// popup, reacts to its buttons in its own callback and reads the values
// from the dialog before it closes it.

#include <cstdint>

#include "platform/kelm_string.h"
#include "platform/ptrarray.h"
#include "platform/utility_functions.h"
#include "ui/framework/dialog_base.h"

class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// What the entered text must be.
enum : int32_t {
    ENTER_TEXT_NEEDED = 0,  // the positive button needs a non-empty text
    ENTER_TEXT_PLAIN = 1,   // the same, "<" has no meaning in the input
    ENTER_TEXT_EMPTY_OK = 2,
    ENTER_TEXT_DIGITS = 3,
};

constexpr int32_t ENTER_TEXT_DIALOG_ID = 1;
constexpr int32_t ENTER_MULTI_TEXT_DIALOG_USAGE_ID = 1045;
// Longest text of a multi-line input and of a form's text field.
constexpr int32_t ENTER_TEXT_MULTI_LINE_MAXIMUM = 32000;
constexpr int32_t MULTI_TEXT_FIELD_MAXIMUM = 255;
// The filter box of the file chooser.
constexpr int32_t FILTER_BOX_MAXIMUM = 63;
constexpr int32_t FILTER_BOX_OK_CODE = 14;
constexpr int32_t FILTER_BOX_CANCEL_CODE = 15;
constexpr int32_t FILTER_BOX_FIRST_PRESET_CODE = 16;
constexpr int32_t FILTER_BOX_SECOND_PRESET_CODE = 17;
// Callback codes of the form's widgets, in row order.
constexpr int32_t MULTI_TEXT_FIRST_EDIT_CODE = 1000;
constexpr int32_t MULTI_TEXT_FIRST_CHECK_BOX_CODE = 2000;

class ENTER_TEXT_DIALOG : public DIALOG_BASE {
public:
    // Two buttons on one callback, the skin's width; a multi-line height of
    // 1 or more makes a multi-line input of that height.
    ENTER_TEXT_DIALOG(WM_LYT_APP_INFO* skin, const char* title, const char* message, const char* label,
                      const char* initial_text, int32_t maximum_length, int32_t mode,
                      const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second, WM_EVENT_CALLBACK callback,
                      int32_t multi_line_height);
    // Three buttons, one line; a width below 1 is the skin's.
    ENTER_TEXT_DIALOG(WM_LYT_APP_INFO* skin, const char* title, const char* message, const char* label,
                      const char* initial_text, int32_t maximum_length, int32_t mode,
                      const DIALOG_BUTTON_LAYOUT& first, const DIALOG_BUTTON_LAYOUT& second,
                      const DIALOG_BUTTON_LAYOUT& third, WM_EVENT_CALLBACK callback, int32_t dialog_width);
    // The file chooser's filter box: "OK" (code 14), "Cancel" (15) and a
    // button for each non-empty preset word (16, 17), all on the callback
    // with the user value.
    struct FILTER_BOX {};
    ENTER_TEXT_DIALOG(FILTER_BOX, const char* current_filter, const char* first_preset,
                      const char* second_preset, int32_t user_value, WM_EVENT_CALLBACK callback);
    ~ENTER_TEXT_DIALOG() override;

    // The positive buttons are enabled while an empty text is allowed or
    // the text is not empty.
    void update_positive_button();
    // The entered text; "" without an input.
    const char* get_text() const;

    bool multi_line = false;
    int32_t multi_line_height = 0;
    int32_t mode = ENTER_TEXT_NEEDED;
    TEXT_BOX_BASE* input = nullptr;  // a child of the dialog
    WM_SCRIPT* label = nullptr;      // a child of the dialog
    TEXT_BOX_BASE* message_box = nullptr;

private:
    void setup(int32_t height, WM_LYT_APP_INFO* skin, const char* message, const char* label_text,
               const char* initial_text, int32_t maximum_length, int32_t mode_value, int32_t dialog_width);
    static int32_t input_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);
};

// One row of the form.
struct MULTI_TEXT_FIELD {
    enum : int32_t { TEXT = 0, CHECK_BOX = 1, MASKED = 2 };
    KELM_STRING description;  // a paragraph above the row; "" none
    KELM_STRING label;        // an empty label leaves the row out
    KELM_STRING value;        // the text, or "1" for a ticked box
    WM_TEXT_EDIT* edit = nullptr;
    WM_CHECK_BOX* check_box = nullptr;
    int32_t type = TEXT;
};

// Appends a text row (a masked one when 2 is asked); missing texts stay
// empty. False when the row could not be added.
bool add_multi_text_field(const char* label, const char* description, PTRARRAY* fields, const char* value,
                          int32_t type);

class ENTER_MULTI_TEXT_DIALOG : public DIALOG_BASE, public UTILITY_FUNCTIONS {
public:
    // "Help" (type 6), "OK" (3) and "Cancel" (2); a width or height of 0 or
    // less is 500 or 400.
    ENTER_MULTI_TEXT_DIALOG(int16_t dialog_width, int16_t dialog_height, const char* title, int32_t help_value,
                            int32_t help_code, int32_t ok_value, int32_t ok_code, int32_t cancel_value,
                            int32_t cancel_code, WM_EVENT_CALLBACK callback);
    ~ENTER_MULTI_TEXT_DIALOG() override;

    // (Re)builds the form from the field list.
    void create_fields();
    // A text row's text, a check-box row's "1" or "0"; false for an index
    // outside the list or a row without a widget.
    bool get_value(int32_t row, KELM_STRING* out) const;
    // The form's widgets report here; it only reports what is missing.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* user_data, int32_t code);

    WM_GRID* grid = nullptr;  // a child of the dialog
    PTRARRAY fields;          // of MULTI_TEXT_FIELD, owned
};

// The multi-text dialog the nation page opened last; the page sets it and
// clears it when the dialog closes.
extern ENTER_MULTI_TEXT_DIALOG* nation_page_dialog;
// Appends the "Observes DST" check-box row to that dialog's fields; nothing
// without one.
void add_dst_field(bool observes);

// The first character waiting in the typed-character queue; 0 when empty.
uint8_t peek_typed_char();
