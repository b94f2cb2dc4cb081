#pragma once
// WM_IMAGE: the simplest widget, a picture in a rectangle that can act as a
// button: it fires its callback on press or release (or every frame while
// held), shows a hover colour, and may draw a bevel frame around itself.

#include <cstdint>

#include "platform/image.h"
#include "ui/wm/screen_object.h"

// Click flags.
enum : uint8_t {
    WM_IMAGE_FIRE_ON_PRESS = 0x1,
    WM_IMAGE_FIRE_ON_RELEASE = 0x2,
};

class WM_IMAGE : public WM_SCREEN_OBJECT {
public:
    // Shown, with the picture made width x height (empty for 0 x 0: the
    // object then takes the size of whatever picture it is given).
    WM_IMAGE(int16_t x, int16_t y, int16_t width, int16_t height, WM_EVENT_CALLBACK event_callback,
             void* user_data, int32_t callback_code, uint8_t click_flags);
    ~WM_IMAGE() override = default;

    int32_t monitor() override;
    void draw() override;
    void paint() override;

    IMAGE picture;
    uint8_t last_button_state = 0;
    uint8_t repeat_while_held = 0;
    int16_t click_offset_x = -1;  // the press relative to the image while the callback runs
    int16_t click_offset_y = -1;
    uint16_t frame_flags = 0;
    uint8_t click_flags;
    uint8_t hovered = 0;
    uint32_t hover_colour = 0;
    uint8_t hand_cursor = 0;
    uint8_t clip_to_rectangle = 0;

private:
    // An unset side (0 or -1) follows the picture.
    bool size_is_set() const { return width != 0 && width != -1 && height != 0 && height != -1; }
};
