#pragma once
// WM_BUTTON: the push button and the base of every clickable thing (plain
// buttons, links, menu items, keys of the on-screen keyboard, both halves of
// a check box). It draws one of eleven skin state pictures or a filled,
// bevelled, optionally rounded and faded background, then its caption, an
// icon, a mark and arrows. It answers the mouse (press, click, auto-repeat,
// release outside, hover, drag and drop), the Return key and its own hot
// key, shows a tool tip, picks the mouse pointer, and reports through the
// screen object's event callback.

#include <cstdint>

#include "platform/image.h"
#include "platform/parameter.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"

class WM_SCRIPT;
class WM_STYLE_SET;
class WM_BUTTON;

// Button flags.
enum : uint32_t {
    WM_BUTTON_LEFT_JUSTIFY = 0x1,
    WM_BUTTON_RIGHT_JUSTIFY = 0x2,
    WM_BUTTON_TOP_ALIGN = 0x4,
    WM_BUTTON_BOTTOM_ALIGN = 0x8,
    WM_BUTTON_LEFT_ARROW = 0x10,
    WM_BUTTON_RIGHT_ARROW = 0x20,
    WM_BUTTON_UP_ARROW = 0x40,
    WM_BUTTON_DOWN_ARROW = 0x80,
    WM_BUTTON_DARKENED = 0x100,
    WM_BUTTON_FIXED_BORDER = 0x200,
    WM_BUTTON_HFADING = 0x400,
    WM_BUTTON_VFADING = 0x800,
    WM_BUTTON_INVERT_VFADING_ON_PRESS = 0x1000,
    WM_BUTTON_TEXT_COLOUR_BORDER = 0x2000,
    WM_BUTTON_SHADOW_TEXT = 0x4000,
    WM_BUTTON_INSET_TEXT = 0x8000,
    WM_BUTTON_CHISELED_TEXT = 0x10000,
    WM_BUTTON_ICON_LEFT = 0x20000,
    WM_BUTTON_ICON_RIGHT = 0x40000,
    WM_BUTTON_ICON_TOP = 0x80000,
    WM_BUTTON_ICON_BOTTOM = 0x100000,
    WM_BUTTON_ICON_ATTACH = 0x200000,
    WM_BUTTON_WRAP_TEXT = 0x400000,
    WM_BUTTON_DONT_RESIZE_IMAGE = 0x800000,
    WM_BUTTON_HIT_BY_RECTANGLE = 0x1000000,
    WM_BUTTON_REFLECT_TEXT = 0x2000000,
    // Not from a style: the attached icon takes its room from the text area.
    WM_BUTTON_ICON_TAKES_TEXT_ROOM = 0x4000000,
};

// Which events reach the event callback.
enum : uint8_t {
    WM_BUTTON_EVENT_PRESS = 0x1,
    WM_BUTTON_EVENT_CLICK = 0x2,
    WM_BUTTON_EVENT_REPEAT = 0x4,
    WM_BUTTON_EVENT_RELEASE_OUTSIDE = 0x8,
};

// Modes.
enum : int32_t {
    WM_BUTTON_MODE_NORMAL = 0,
    WM_BUTTON_MODE_AUTO_DEPRESS = 1,   // the pressed look follows the mouse
    WM_BUTTON_MODE_AUTO_ACTIVATE = 2,  // hovering counts as holding the button
};

// Drag codes (and the bits of the drag event mask).
enum : int32_t {
    WM_DRAG_BEGAN = 1,
    WM_DRAG_RELEASED_WHERE_PRESSED = 2,
    WM_DRAG_DROPPED_ELSEWHERE = 4,
    WM_DRAG_DROPPED_ON_ITSELF = 8,
};

// The state images, slot by slot.
enum : int {
    WM_BUTTON_IMAGE_UP,
    WM_BUTTON_IMAGE_DOWN,
    WM_BUTTON_IMAGE_DISABLED,
    WM_BUTTON_IMAGE_OVER,
    WM_BUTTON_IMAGE_ACTIVE_UP,
    WM_BUTTON_IMAGE_ACTIVE_DOWN,
    WM_BUTTON_IMAGE_ACTIVE_DISABLED,
    WM_BUTTON_IMAGE_ACTIVE_OVER,
    WM_BUTTON_IMAGE_HIGHLIGHTED,
    WM_BUTTON_IMAGE_FLASHING,
    WM_BUTTON_IMAGE_DRAGGING,
    WM_BUTTON_IMAGE_COUNT,
};

// Mouse pointer kinds; -1 is the pointer the system had before.
enum : int32_t {
    WM_POINTER_SYSTEM = -1,
    WM_POINTER_ARROW = 0,
    WM_POINTER_HAND = 1,
    WM_POINTER_PRESSING = 2,
    WM_POINTER_DRAGGABLE = 3,
    WM_POINTER_DRAGGING = 4,
    WM_POINTER_TEXT = 5,
    WM_POINTER_WAIT = 6,
};

// Polled every frame: the button's active state (its user value).
using WM_BUTTON_STATE_QUERY = uint8_t (*)(WM_BUTTON* button, int32_t value);
// Told when the mouse enters (over true) or leaves.
using WM_BUTTON_HOVER_CALLBACK = void (*)(WM_BUTTON* button, bool over, int32_t value1, int32_t value2);
// A drag step: (button, object under the mouse or null, mouse x, y, drag
// code, drag value 1, 2) -> a result code; non-zero ends the frame's input.
using WM_BUTTON_DRAG_CALLBACK = int32_t (*)(WM_BUTTON* button, WM_SCREEN_OBJECT* under, int32_t x, int32_t y,
                                            int32_t code, int32_t value1, int32_t value2);

// Timing of auto-repeat: the first repeat after more than this many ms held,
// then one after more than the second.
constexpr uint32_t WM_BUTTON_REPEAT_DELAY_MS = 300;
constexpr uint32_t WM_BUTTON_REPEAT_INTERVAL_MS = 30;

class WM_BUTTON : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive; right < left or bottom < top sizes the button to
    // its caption. A tool-tip text (null or "": none) makes a tip.
    WM_BUTTON(const WM_STYLE_SET* style, int16_t left, int16_t top, int16_t right, int16_t bottom,
              const char* caption, const char* tool_tip, WM_EVENT_CALLBACK event_callback, void* user_data,
              int32_t callback_code, uint8_t event_mask);
    // Without a style set: the one colour serves as background, active and
    // highlight colour; the default font; gaps from the frame style.
    WM_BUTTON(int16_t left, int16_t top, int16_t right, int16_t bottom, uint32_t colour, uint32_t text_colour,
              const char* caption, int32_t mode, uint32_t button_flags, uint16_t shading_flags,
              WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code, bool visible,
              uint8_t event_mask);
    // The same with an explicit font.
    WM_BUTTON(int16_t left, int16_t top, int16_t right, int16_t bottom, uint32_t colour, uint32_t text_colour,
              const char* caption, uint8_t font_id, int16_t font_x_size, int16_t font_y_size, int32_t mode,
              uint32_t button_flags, uint16_t shading_flags, WM_EVENT_CALLBACK event_callback, void* user_data,
              int32_t callback_code, bool visible, uint8_t event_mask);
    ~WM_BUTTON() override;

    void hide(bool with_popups, bool with_children) override;
    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    bool hit_test(int32_t x, int32_t y) override;
    bool accepts_focus() override;
    // Also draws the ghost of a drag where it lies away from the button.
    void draw() override;
    void paint() override;

    // Marks the button shown and dirty (and the ghost's rectangle while
    // dragging).
    virtual void refresh();
    // The virtual key that works the button; -1 none.
    virtual void set_hot_key(int32_t virtual_key);

    // False for no text (the caption stays); with widen the width grows to
    // fit the text in the default font, never shrinks.
    bool set_text(const char* caption, bool widen);
    // The caption cut from its end until it fits the width, never widening.
    void set_text_clipped(const char* caption);
    const char* get_text() const { return text ? text : ""; }
    // Replaces the tip; null or "" leaves none.
    void set_tool_tip(const char* tip_text);
    void set_enabled(bool flag);
    // A copy of the picture as the button's icon; none clears it.
    void set_image(const IMAGE* source);
    // The picture as the icon beside the caption, no taller than its line
    // (wm_copy_line_icon): a nation's flag beside its name.
    // A gap keeps at least that much spacing between icon and caption.
    void set_line_icon(const IMAGE* source, int16_t gap = 0);
    // The state images by name from the folder, or the style's preloaded
    // ones; true when both up and down have pixels.
    bool load_state_images(const WM_STYLE_SET* style, const char* image_name, const char* folder);
    // The caption's distance from the left edge, redrawn.
    void set_left_gap(int16_t gap);
    // A new drawing-flag word (text alignment, picture placement, ...): a
    // shown button is redrawn when the word changes, the same word again
    // draws nothing.
    void set_style_flags(uint32_t flags);
    void clear_state_images();
    // The state images are drawn only when up and down both have pixels.
    bool has_state_images() const;
    bool is_pressed() const { return pressed; }
    bool is_tracking() const { return tracking; }
    bool is_dragging() const { return dragging; }

    bool indent_when_active = false;
    uint16_t shading_flags = 15;
    char mark[4] = {0, 0, 0, 0};
    char* text = nullptr;
    // A one-line caption wider than its room is shown shortened to end in
    // "..." (wm_elided_text) rather than cut at the edge; its last
    // elide_kept_tail bytes stay whole after the dots.
    bool elide = false;
    uint8_t elide_kept_tail = 0;
    // Pixels the caption's ink may reach past the left, top and right
    // edges (the fill and frame stay inside): a link sized to its caption's
    // advance and line loses the hook of a first "J" or the top of a tall
    // letter to its own box otherwise.
    int8_t ink_overhang = 0;
    uint32_t background_colour = 0;
    uint32_t active_colour = 0;
    uint32_t active_text_colour = 0;
    uint32_t highlight_colour = 0;
    uint32_t text_colour = 0;
    uint32_t highlight_text_colour = 0;
    uint32_t fading_colour = 0xFF000000u;
    uint32_t mouse_over_colour = 0;
    uint32_t mouse_over_text_colour = 0;
    uint32_t flashing_colour = 0;
    uint32_t flashing_text_colour = 0;
    uint32_t disabled_colour = 0;
    uint32_t disabled_text_colour = 0;
    uint32_t outline_colour = 0;
    bool pressed = false;
    bool left_was_down = false;
    bool right_was_down = false;
    bool tracking = false;
    bool menu_tracking = false;
    bool enabled = true;
    bool mouse_over = false;
    WM_BUTTON_STATE_QUERY state_query = nullptr;
    int32_t state_query_value = 0;
    WM_BUTTON_HOVER_CALLBACK hover_callback = nullptr;
    int32_t hover_value1 = 0;
    int32_t hover_value2 = 0;
    bool report_leave_on_destroy = false;
    int32_t mode = WM_BUTTON_MODE_NORMAL;
    uint32_t button_flags = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    WM_SCRIPT* tool_tip = nullptr;
    int32_t hover_start = 0;  // whole seconds
    int16_t hover_x = -1;
    int16_t hover_y = -1;
    bool tip_on_press = false;
    WM_SCREEN_OBJECT* saved_focus = nullptr;
    int16_t left_gap = -1, right_gap = -1, top_gap = -1, bottom_gap = -1;
    int16_t x_spacing = -1, y_spacing = -1;
    uint8_t event_mask = WM_BUTTON_EVENT_CLICK;
    bool releasing = false;
    bool return_was_down = false;
    int32_t hot_key = -1;
    bool hot_key_was_down = false;
    bool normal_look_when_disabled = false;
    bool default_button = false;
    PARAMETER flashing_text;
    bool flashing = false;
    uint8_t blink_mask = 0x20;
    uint32_t press_time = 0;
    bool repeating = false;
    bool right_button_drags = true;
    bool dragging = false;
    int16_t press_x = -1, press_y = -1;
    int16_t grab_x = 0, grab_y = 0;
    WM_BUTTON_DRAG_CALLBACK drag_callback = nullptr;
    int32_t drag_value1 = 0;
    int32_t drag_value2 = 0;
    uint8_t drag_event_mask = 0;
    IMAGE icon;
    IMAGE hover_icon;
    IMAGE drag_image;
    WM_FRAMED_IMAGE state_images[WM_BUTTON_IMAGE_COUNT];

protected:
    // Fonts, gaps, states and the kind bit; the caption last.
    void init_shared(const char* caption);
    void apply_style(const WM_STYLE_SET* style);
    int32_t effective_font_y_size() const;
    // The tip's part of the input step.
    void update_tool_tip(bool inside, bool left_down);
    // Paints the button with its top-left corner at (at_x, at_y).
    void paint_at(int32_t at_x, int32_t at_y);
    // The picture under the mouse while dragging.
    void paint_ghost();
    // Marks where the ghost was drawn last, then where it is now.
    void move_ghost();
    // The layer to go back to when a drag takes the button off the popup list.
    int16_t drag_layer = -1;
    // Where the ghost was last put; -1 none.
    int16_t ghost_x = -1, ghost_y = -1;
};

// The tool-tip style: the skin's "HINT", or built-in values before a skin.
const WM_STYLE_SET* wm_tool_tip_style();

// Asks the pointer of that kind: false for a kind outside -1..6, true when
// it is already the current one, else what the platform's cursor selection
// answers.
bool wm_set_pointer_kind(int32_t kind);
// The object that receives the mouse wheel from now on; the wheel steps
// gathered before it took the wheel are dropped.
void wm_set_wheel_target(WM_SCREEN_OBJECT* object);
extern WM_SCREEN_OBJECT* wm_wheel_target;
extern int32_t wm_pointer_kind;
