#pragma once
// WM_CHECK_BOX: a square box button that shows "X" or " " (or the skin's
// pictures) and a label button with the text beside it; a click on either
// toggles the box and tells the owner.

#include <cstdint>

#include "ui/wm/screen_object.h"

class WM_BUTTON;
class WM_STYLE_SET;

class WM_CHECK_BOX : public WM_SCREEN_OBJECT {
public:
    // Shown when the style is visible; sized to the box and the text.
    WM_CHECK_BOX(const WM_STYLE_SET* style, int16_t left, int16_t top, const char* text,
                 WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code);
    ~WM_CHECK_BOX() override;

    void hide(bool with_popups, bool with_children) override;
    // The check box itself stands for both its buttons.
    WM_SCREEN_OBJECT* object_at(int32_t x, int32_t y) override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    bool accepts_focus() override;

    // Sets the state and redraws without telling the owner.
    void set_checked(bool flag);
    bool is_checked() const { return checked; }
    // Flips the state, redraws and tells the owner; its result.
    int32_t toggle();
    // Enables or disables the box and its label together, each redrawn when
    // its state changes; a disabled one loses its pressed state.
    void set_enabled(bool flag);
    bool is_enabled() const;

    int16_t gap = 0;
    bool checked = false;
    WM_BUTTON* box = nullptr;    // a child
    WM_BUTTON* label = nullptr;  // a child

private:
    void update_caption();
};
