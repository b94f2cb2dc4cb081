#pragma once
// What the widget that sent a page command chose, read the same way by
// every page's handler.

#include <cstdint>

class WM_SCREEN_OBJECT;

// A list box's chosen value, a check box's state (1 or 0); for any other
// widget (or none) the value sent with the command.
int32_t widget_choice(const WM_SCREEN_OBJECT* object, int32_t value);
// A check box's state; for any other widget whether the value sent is not 0.
bool widget_checked(const WM_SCREEN_OBJECT* object, int32_t value);
// The text of an edit or a text box; null for any other widget.
const char* widget_text(const WM_SCREEN_OBJECT* object);
