#pragma once
// WM_SCROLLBAR: a horizontal or vertical bar bound to an integer PARAMETER
// (its "slew variable"), showing the value as a thumb between the
// parameter's minimum and maximum. The value moves by dragging the thumb,
// pressing the track or the step buttons (with auto-repeat), the wheel and
// the keys; each change is reported once to the event callback.
//
// A horizontal bar has its minimum and its "less" button at the left; a
// vertical bar has its maximum and its "more" button at the top. Owners that
// want other step sizes (the grid) give a step callback.

#include <cstdint>

#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"

class PARAMETER;
class WM_STYLE_SET;
class WM_SCROLLBAR;

enum : int32_t {
    WM_SCROLLBAR_HORIZONTAL = 0,
    WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS = 1,
    WM_SCROLLBAR_VERTICAL = 2,
    WM_SCROLLBAR_VERTICAL_WITH_BUTTONS = 3,
};

// Step kinds: what a button, the track, a key or the repeat asks for.
enum : int32_t {
    WM_SCROLL_NONE = 0,
    WM_SCROLL_LINE_UP = 1,
    WM_SCROLL_LINE_DOWN = 2,
    WM_SCROLL_PAGE_UP = 3,
    WM_SCROLL_PAGE_DOWN = 4,
};

// Extended style flags the scroll bar reads.
enum : uint32_t {
    SSEF_SB_HORIZONTAL = 0x200,
    SSEF_SB_WITH_BUTTONS = 0x400,
};

// Bits of the shading byte.
enum : uint8_t {
    WM_SCROLLBAR_ROUNDED = 0x1,
    WM_SCROLLBAR_VFADE = 0x2,
    WM_SCROLLBAR_HFADE = 0x4,
    WM_SCROLLBAR_KEEP_IMAGE_SIZE = 0x10,
};

// Auto-repeat: the first repeat after this long, then one step at each gap.
constexpr uint32_t WM_SCROLL_REPEAT_DELAY_MS = 500;
constexpr uint32_t WM_SCROLL_REPEAT_GAP_MS = 60;
// A drag this close to an end of the travel gives that end exactly.
constexpr int32_t WM_SCROLL_SNAP_PIXELS = 2;

// The step in pixels (or value units) a kind moves by.
using WM_SCROLL_STEP_CALLBACK = int32_t (*)(WM_SCROLLBAR* bar, int32_t kind);

// The images in their order: bar, slider, less button, more button.
enum : int {
    WM_SB_BAR,
    WM_SB_BAR_DISABLED,
    WM_SB_BAR_OVER,
    WM_SB_SLIDER_UP,
    WM_SB_SLIDER_DOWN,
    WM_SB_SLIDER_DISABLED,
    WM_SB_SLIDER_OVER,
    WM_SB_LESS_UP,
    WM_SB_LESS_DOWN,
    WM_SB_LESS_DISABLED,
    WM_SB_LESS_OVER,
    WM_SB_MORE_UP,
    WM_SB_MORE_DOWN,
    WM_SB_MORE_DISABLED,
    WM_SB_MORE_OVER,
    WM_SB_IMAGE_COUNT,
};

class WM_SCROLLBAR : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive, in any order. The type comes from the style's
    // "ssef_sb_horizontal" and "ssef_sb_with_buttons"; the value is not owned.
    WM_SCROLLBAR(WM_EVENT_CALLBACK event_callback, const WM_STYLE_SET* style, int16_t x1, int16_t y1,
                 int16_t x2, int16_t y2, PARAMETER* value, void* user_data);
    ~WM_SCROLLBAR() override;

    int32_t monitor() override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    bool accepts_focus() override;
    void paint() override;

    // Checks and stores everything, then lays the bar out; the bar becomes the
    // wheel target.
    void setup(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t thumb, int16_t button, PARAMETER* value,
               int32_t bar_type, uint8_t shading_bits, uint32_t track, uint32_t active, uint32_t active_2,
               uint32_t foreground);
    // Track length and start from the size, the thumb and the buttons; a type
    // whose buttons do not fit drops them.
    void update_geometry();
    // The length the thumb's edge travels plus the thumb: owners size the
    // thumb as visible part / whole * this.
    int32_t travel_length() const;
    // The step callback's answer, else line_step or page_step by kind.
    int32_t step(int32_t step_kind);
    // From a packed skin style the style's images, else the pieces named
    // after the base name in the folder; null releases them all. True when a
    // complete set exists (only then is the bar painted from images).
    bool load_images(const WM_STYLE_SET* style, const char* base_name, const char* image_path);
    void release_images();

    bool is_vertical() const { return type >= WM_SCROLLBAR_VERTICAL; }
    // The thumb's first pixel and the one after its last along the bar.
    void thumb_span(int32_t* first, int32_t* end) const;
    // The value as the bar works on it (maximum - value when inverted).
    int32_t bar_value() const;
    void set_bar_value(int32_t n);

    int32_t type = WM_SCROLLBAR_VERTICAL;
    PARAMETER* value = nullptr;
    int32_t last_value = 0;
    int32_t track_length = 0;
    int32_t grab_offset = 0;
    int32_t track_start = 0;
    int16_t thumb_length = 4;
    int16_t button_length = 0;
    uint32_t track_colour = 0, active_colour = 0, active_colour_2 = 0, fg_colour = 0;
    uint32_t over_colour = 0, over_line_colour = 0;
    uint8_t dragging = 0;
    uint8_t button_down_before = 0;
    uint8_t shading = 0;
    int32_t page_step = 1;
    int32_t line_step = 1;
    uint8_t enabled = 1;
    uint32_t repeat_time = 0;
    int32_t repeat_kind = WM_SCROLL_NONE;
    uint8_t repeat_fast = 0;
    WM_SCROLL_STEP_CALLBACK step_callback = nullptr;
    uint8_t changed = 0;
    int16_t wheel_step = 1;
    uint8_t over_bar = 0, over_thumb = 0, over_less = 0, over_more = 0;
    uint8_t focusable_bar = 1;
    uint8_t takes_wheel = 1;
    uint8_t inverted = 0;
    WM_FRAMED_IMAGE images[WM_SB_IMAGE_COUNT];
    uint8_t images_complete = 0;

private:
    // The pixels of the track between the buttons along the bar.
    void track_span(int32_t* first, int32_t* end) const;
    int32_t range_minimum() const;
    int32_t range_maximum() const;
    void move_by(int32_t kind);
    void update_hover(int32_t px, int32_t py);
    void handle_keys();
    void start_or_continue_repeat(int32_t along, uint32_t now);
    void drag_to(int32_t along);
    void paint_from_images(int32_t first, int32_t end);
    void paint_from_colours(int32_t first, int32_t end);
};

// Makes the object the wheel's receiver (wm_set_wheel_target) and drops the
// wheel steps the input layer gathered before, so that steps turned over
// another object never move this one.
void wm_take_wheel(WM_SCREEN_OBJECT* object);

// Diagnostics of the toolkit's widgets: written to "KELM Modules" only while
// that stream has an output switched on.
void wm_widget_diagnostic(const char* text);
