#pragma once
// WM_PROGRESS_BAR: how far a long task has come, as a horizontal or vertical
// bar filled in proportion to a position between 0 and a maximum, with the
// percentage (or the owner's text) on it and an optional caption in front.
// Long loops advance it with draw now: the bar then paints and presents
// itself at once and keeps the window alive, since no frame runs meanwhile.

#include <cstdint>

#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"

class WM_STYLE_SET;

// Bar flags.
enum : uint8_t {
    WM_PB_NO_BORDER = 0x1,
    WM_PB_IMAGES_UNSTRETCHED = 0x2,
    WM_PB_ONLY_BAR = 0x4,
    WM_PB_VERTICAL = 0x8,
    WM_PB_NO_BEVEL = 0x10,
    WM_PB_TEXT_ON_BAR = 0x20,
    WM_PB_REMAINING_TEXT = 0x40,
};

// The style set's extended flags that give the bar flags.
enum : uint32_t {
    SSEF_PB_ONLY_DRAW_BAR = 0x80000,
    SSEF_PB_VERTICAL = 0x100000,
    SSEF_PB_NO_SHADING = 0x200000,
    SSEF_PB_POSITION_TEXT_ON_BAR = 0x400000,
    SSEF_PB_DRAW_ALT_PERCENTAGE = 0x800000,
};

// Draw-now updates pump the window's messages through this once a second;
// pump_messages unless a test watches.
extern void (*wm_progress_bar_pump)();

enum : int { WM_PB_IMAGE_BACKGROUND, WM_PB_IMAGE_EMPTY, WM_PB_IMAGE_FULL, WM_PB_IMAGE_ALTERNATIVE, WM_PB_IMAGE_COUNT };

class WM_PROGRESS_BAR : public WM_SCREEN_OBJECT {
public:
    // A plain bar: no border, the toolkit's font; the text colour also
    // serves the caption and the remaining percentage.
    WM_PROGRESS_BAR(int16_t left, int16_t top, int16_t width, int16_t height, int32_t maximum,
                    uint32_t background_colour, uint32_t text_colour, uint32_t bar_colour);
    // A bar in the style's colours, font, gaps, flags and pictures.
    WM_PROGRESS_BAR(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t width, int16_t height,
                    int32_t maximum);
    ~WM_PROGRESS_BAR() override;

    // A position outside 0..maximum is ignored.
    void set_position(bool draw_now, int32_t new_position);
    // One further, at most the maximum.
    void step(bool draw_now);
    // A negative maximum is ignored; the position is cut to a smaller one.
    void set_maximum(bool draw_now, int32_t new_maximum);
    // Owned copies; null or "" clears.
    void set_caption(const char* text);
    void set_text(const char* text);
    // The style's preloaded "_bg", "_empty", "_full" and alternate pictures,
    // or without them those named name + "_bg", "_empty", "_full", "_alt" in
    // the folder. True (and pictures drawn) only when the empty and the full
    // picture both have pixels.
    bool load_images(const WM_STYLE_SET* style, const char* name, const char* folder);

    int32_t process_events(bool popups) override;
    void paint() override;

    // "%ld%%" of the done and of the remaining part; "100%" at maximum 0.
    void percentage_text(char* buffer, int32_t size) const;
    void remaining_text(char* buffer, int32_t size) const;
    // Pixels of the fill along a bar of that length.
    int32_t fill_length(int32_t length) const;

    char* caption = nullptr;
    char* text = nullptr;
    int32_t maximum;
    int32_t position = 0;
    uint32_t background_colour;
    uint32_t caption_colour;
    uint32_t bar_colour;
    uint32_t text_colour;
    uint32_t rest_colour = 0;
    uint32_t remaining_colour;
    uint8_t font_id = 255;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    int16_t left_gap = -1, right_gap = -1;
    int16_t top_gap = -1, bottom_gap = -1;
    uint8_t bar_flags = WM_PB_NO_BORDER;
    int32_t inner_frame_style = 6;
    WM_FRAMED_IMAGE images[WM_PB_IMAGE_COUNT];
    uint8_t draw_images = 0;

private:
    // Redraw in the next frame, or at once (painted, presented, and the
    // window pumped when a new second began).
    void changed(bool draw_now);
};
