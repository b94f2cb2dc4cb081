#pragma once
// PANEL_SLIDER: a horizontal slider that edits one integer of the model in a
// fixed range. It shows the variable's value (clamped) as it was when the
// slider was built, and writes every change straight back into it; the
// variable is never read again. A disabled slider shows the value, takes no
// input and never writes. The variable is best one the page owns: with a
// change callback the slider then tells the page each new value (as the
// callback's code), so that the page hands it to the model's operation,
// which checks it.

#include <cstdint>

#include "ui/wm/screen_object.h"

class PARAMETER;
class WM_SCRIPT;
class WM_SCROLLBAR;

class PANEL_SLIDER : public WM_SCREEN_OBJECT {
public:
    // The target is not owned and must outlive the slider. A minimum above
    // the maximum is taken the other way round.
    PANEL_SLIDER(int32_t* target, int32_t minimum, int32_t maximum, bool enabled);
    ~PANEL_SLIDER() override;

    // A new size builds a new scroll bar of that size on the same value; the
    // same size changes nothing.
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Builds (or rebuilds) the scroll bar inside the background.
    bool create_objects();
    // The scroll bar's callback after each change: the value into the target.
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, void* slider, int32_t code);
    // After the value is written: called with the slider, the user data and
    // the new value (page_event_callback hands a page code and the value to
    // the page).
    void set_change_callback(WM_EVENT_CALLBACK callback, void* user_data);

    PARAMETER* value_parameter = nullptr;
    int16_t x1 = 0, y1 = 0, x2 = 250, y2 = 19;
    int32_t* target;
    int32_t minimum, maximum;
    uint8_t enabled;
    WM_SCROLLBAR* scroll_bar = nullptr;
    WM_SCRIPT* background = nullptr;
    WM_EVENT_CALLBACK change_callback = nullptr;
    void* change_data = nullptr;
};
