#pragma once
// WM_ANIMATION: a strip of frames (all side by side, left to right) played
// at a fixed interval: the busy indicator of long operations, animated
// icons. It may draw and present each new frame at once, for loops that run
// no frames, and calls its event callback on clicks.

#include <cstdint>

#include "platform/image.h"
#include "ui/wm/screen_object.h"

constexpr int16_t WM_ANIMATION_FRAME_COUNT = 30;
constexpr uint16_t WM_ANIMATION_FRAME_INTERVAL_MS = 30;

// The strip every new animation plays: the start-up loads the picture
// "loading" into it. Empty until then; an animation of an empty strip, or of
// one narrower than its frame count, has no size and draws nothing.
extern IMAGE wm_default_animation_strip;

struct WM_FRAME_STRIP {
    const IMAGE* strip = nullptr;  // not owned
    IMAGE* target = nullptr;       // the drawing image at construction
    IMAGE save_under;              // what lay under the frame; emptied at each step
    int16_t current = 1;           // 1-based
    int16_t count = WM_ANIMATION_FRAME_COUNT;
    int16_t frame_height = 0;
    int16_t frame_width = 0;
    int16_t frame_x = 0, frame_y = 0;
};

class WM_ANIMATION : public WM_SCREEN_OBJECT {
public:
    // Shown, without callbacks, on the default strip at frame 1, as large as
    // one frame.
    WM_ANIMATION(int16_t x, int16_t y);
    ~WM_ANIMATION() override;

    int32_t monitor() override;
    // 1 on every frame step, which ends the timed walk of later siblings for
    // this frame.
    int32_t process_events(bool popups) override;
    void paint() override;

    // Whether the current frame can be drawn from the strip.
    bool frame_valid() const;

    WM_FRAME_STRIP frames;
    uint8_t last_button_state = 0;
    uint8_t playing = 1;
    uint8_t play_once = 0;          // stop when the strip wraps back to frame 1
    uint8_t repeat_while_held = 0;  // the callback on every frame while held
    uint8_t draw_now = 0;
    int16_t click_offset_x = -1;    // the press relative to the animation while the callback runs
    int16_t click_offset_y = -1;
    uint16_t frame_interval = WM_ANIMATION_FRAME_INTERVAL_MS;
    uint32_t last_frame_time = 0;
    uint16_t frame_flags = 0;       // bevel frame around it; 0 none
};
