#pragma once
// WM_DIALOG: the movable, framed window floating above the screen areas.
// Message boxes, option dialogs, floating menus and progress displays are
// built on it. It lives in the popup list (the topmost shown popup takes all
// input, so a shown dialog is modal), has an optional title label and a
// client area holding its widgets, paints its background and frame from a
// style set or a skin frame image, can be dragged by its title or bare
// surface, fades and slides in and out, may grey the screen behind it, and
// closes itself with a result.
//
// Fades and slides run from the frame time: a step happens on every second
// timed call, and its place is computed from the time elapsed since the
// animation began, so a 300 ms fade ends after 300 ms however often frames
// come.

#include <cstdint>

#include "platform/image.h"
#include "ui/wm/frames.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/style_set.h"

class WM_MANAGER;
class WM_SCRIPT;

// Animation flags.
enum : uint16_t {
    WM_DIALOG_FADE_IN = 0x1,           // from invisible
    WM_DIALOG_FADE_OUT = 0x2,          // to invisible
    WM_DIALOG_FADE_DOWN = 0x4,         // to a partial alpha (dragging)
    WM_DIALOG_FADE_UP = 0x8,           // from a partial alpha
    WM_DIALOG_SLIDE_IN = 0x10,
    WM_DIALOG_SLIDE_OUT = 0x20,
    WM_DIALOG_SLIDE_TOP = 0x40,
    WM_DIALOG_SLIDE_LEFT = 0x80,
    WM_DIALOG_SLIDE_BOTTOM = 0x100,
    WM_DIALOG_SLIDE_RIGHT = 0x200,
    WM_DIALOG_SLIDE_FROM_SCREEN = 0x400,  // measured from the canvas's edges
    WM_DIALOG_SLIDE_FROM_AREA = 0x800,    // from the current screen area's edges
};

// How a dialog fades and slides; neither slide measure: by its own size.
struct WM_DIALOG_ANIMATION {
    uint16_t flags = 0;
    uint32_t fade_duration = 300;           // ms, to or from invisible
    uint32_t partial_fade_duration = 1000;  // ms, between two visible alphas
    uint8_t drag_alpha = 192;
};

// Taken by dialogs built without animation settings; start-up sets them.
extern WM_DIALOG_ANIMATION wm_dialog_default_animation;
// The screen behind a shown dialog (not a floating menu) is drawn grey;
// start-up turns this on once the skin is loaded.
extern bool wm_dialog_greying;

class WM_DIALOG : public WM_SCREEN_OBJECT {
public:
    // Null style sets take the three built-in dialog style sets; x or y -1
    // centres on the screen; shown when the background style is visible.
    // A title text gives a title label; null animation takes the defaults.
    WM_DIALOG(const WM_STYLE_SET* background_style, int16_t x, int16_t y, int16_t width, int16_t height,
              const char* title, const WM_STYLE_SET* title_style, const WM_STYLE_SET* client_style,
              const WM_DIALOG_ANIMATION* animation);
    ~WM_DIALOG() override;

    void hide(bool with_popups, bool with_children) override;
    int32_t monitor() override;
    int32_t process_events(bool popups) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool with_children) override;
    // Widgets go into the client area, relative to it.
    void add_child(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative) override;
    bool accepts_focus() override;
    // The resting place, not the place during a slide.
    int16_t get_x() override;
    int16_t get_y() override;
    void draw() override;
    void paint() override;
    virtual bool title_hit_test(int32_t px, int32_t py);
    virtual void set_title(const char* text);
    // The title's text; "" without a title label.
    virtual const char* get_title();

    // Starts closing with the result; nothing for a null, invisible or
    // already closing dialog. A non-zero result deletes the dialog once the
    // close has finished; 0 leaves it hidden for its owner.
    static void end_dialog(WM_DIALOG* dialog, uint8_t result);

    // Fades to the alpha (or jumps, as the flags say).
    void fade_to(uint8_t new_alpha);
    // Starts the opening or closing slide the flags ask for.
    void start_slide(bool opening_slide);
    // Whether a press at the point starts a drag.
    bool title_drag_test(int32_t px, int32_t py);
    // Places the title label and the client area for the current rectangle.
    void layout();
    bool slide_running() const { return start_x != target_x || start_y != target_y; }

    uint8_t dragging = 0;
    uint8_t close_on_outside_click = 0;
    WM_STYLE_SET background_style;
    WM_STYLE_SET title_style;
    WM_STYLE_SET client_style;
    WM_SCRIPT* title_label = nullptr;
    int16_t drag_offset_x = 0, drag_offset_y = 0;
    int16_t drag_start_x = 0, drag_start_y = 0;
    WM_MANAGER* client_area = nullptr;
    uint8_t draggable = 1;
    uint8_t last_button_state = 0;
    uint8_t animating = 1;
    uint8_t swallow_key = 0;
    // Relative to the dialog, inclusive; any -1: none.
    int16_t no_drag_left = -1, no_drag_top = -1, no_drag_right = -1, no_drag_bottom = -1;
    WM_FRAMED_IMAGE frame_image;
    uint16_t animation_flags = 0;
    uint32_t fade_duration = 300;
    uint32_t partial_fade_duration = 1000;
    uint8_t drag_alpha = 192;
    uint32_t current_duration = 0;
    uint32_t animation_start = 0;  // frame time; 0 = not yet
    uint8_t close_result = 0;
    uint8_t instant = 0;           // the next close skips the fade
    uint8_t alpha = 0;
    uint8_t start_alpha = 0;
    uint8_t target_alpha = 255;
    IMAGE composite_image;
    int16_t start_x = 0, start_y = 0;
    int16_t target_x = 0, target_y = 0;
    uint8_t opening = 1;

private:
    uint8_t close_finished = 0;  // hidden by its finished close
    bool frame_image_loaded() const;
    // The far end of a slide for the flags and a size, from the resting place.
    void slide_far_end(int16_t rest_x, int16_t rest_y, int16_t for_width, int16_t for_height, int16_t* far_x,
                       int16_t* far_y) const;
    void paint_background();
};

// The dialog whose monitor runs (its children's input); null outside.
extern WM_DIALOG* wm_current_dialog;
