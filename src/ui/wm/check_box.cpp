/*
 * Joins two child buttons into one check box around a single `checked` flag. A click on either
 * button comes through `toggle_from_button`, which finds the check box in `user_data` and calls
 * `toggle()`: the flag flips, the box takes the new look, a redraw follows, and the owner's
 * callback runs last. `set_checked()` takes the same path without the callback. The box button can
 * also ask for the state itself, through `checked_state`.
 */
#include "ui/wm/check_box.h"

#include <algorithm>

#include "platform/image.h"
#include "ui/wm/button.h"
#include "ui/wm/frames.h"
#include "ui/wm/style_set.h"

namespace {

int32_t toggle_from_button(WM_SCREEN_OBJECT*, void* user_data, int32_t)
{
    return static_cast<WM_CHECK_BOX*>(user_data)->toggle();
}

uint8_t checked_state(WM_BUTTON* button, int32_t)
{
    return static_cast<WM_CHECK_BOX*>(button->user_data)->is_checked() ? 1 : 0;
}

// A style colour with a zero alpha byte counts as not set, so the label keeps the colour it was
// built with.
bool visible_colour(uint32_t colour) { return (colour >> 24) != 0; }

}  // namespace

WM_CHECK_BOX::WM_CHECK_BOX(const WM_STYLE_SET* style, int16_t left, int16_t top, const char* text,
                           WM_EVENT_CALLBACK callback, void* data, int32_t code)
    : WM_SCREEN_OBJECT(style != nullptr && style->visible != 0, callback, data, code)
{
    kind |= WM_KIND_CHECK_BOX;
    x = left;
    y = top;
    // Declared outside the `if` because `style` may point at it until the constructor ends.
    WM_STYLE_SET fallback;
    if (style == nullptr) {
        // A box without a style still works, in the default look, hidden.
        fallback.visible = 0;
        style = &fallback;
    }
    frame_style = style->shading_type;
    const int32_t thickness = wm_frame_thickness(frame_style);
    const IMAGE* measuring = screen_pointer != nullptr ? screen_pointer : &screen_image;
    const int32_t font_x = style->font_x_sz == -1 ? measuring->text_width : style->font_x_sz;
    const int32_t font_y = style->font_y_sz == -1 ? measuring->text_height : style->font_y_sz;
    gap = int16_t(font_x / 2);
    const bool visible = style->visible != 0;
    // Right and bottom edges are inclusive. With left 100, a 12-wide font and a 2-line frame, this
    // gives 100 + 16 - 3 = 113, so the box covers 101 to 113, 13 across.
    const int32_t box_right = left + std::max(font_x + 2 * thickness, 10) - 3;
    const int32_t box_bottom = top + std::max(font_y + 2 * thickness, 10) - 3;

    box = new WM_BUTTON(int16_t(left + 1), int16_t(top + 1), int16_t(box_right), int16_t(box_bottom), style->bg_colour,
                        style->fg_colour, "", style->font_id, style->font_x_sz, style->font_y_sz,
                        WM_BUTTON_MODE_NORMAL, WM_BUTTON_FIXED_BORDER, 0x800F, toggle_from_button, this, 0, visible,
                        WM_BUTTON_EVENT_CLICK);
    box->state_query = checked_state;
    box->focusable = 1;
    if (style->image_filename != nullptr)
        box->load_state_images(style, style->image_filename, style->image_path);
    if (style->ssf_flags & SSF_DONT_RESIZE_IMAGE)
        box->button_flags |= WM_BUTTON_DONT_RESIZE_IMAGE;

    // Needs the finished box, whose width places the label: 100 + 13 + 6 = 119 in the same
    // example.
    label = new WM_BUTTON(int16_t(left + box->width + gap), top, -1,
                          int16_t(top + std::max(font_y + 2 * thickness, 10) - 1), 0, style->fg_colour, text,
                          style->font_id, style->font_x_sz, style->font_y_sz, WM_BUTTON_MODE_NORMAL,
                          WM_BUTTON_LEFT_JUSTIFY | WM_BUTTON_FIXED_BORDER, 0, toggle_from_button, this, 0, visible,
                          WM_BUTTON_EVENT_CLICK);
    auto take = [](uint32_t* field, uint32_t value) {
        if (visible_colour(value))
            *field = value;
    };
    take(&label->highlight_text_colour, style->highlight_text_colour);
    take(&label->mouse_over_colour, style->mouse_over_colour);
    take(&label->mouse_over_text_colour, style->mouse_over_text_colour);
    take(&label->flashing_text_colour, style->flashing_text_colour);
    take(&label->disabled_colour, style->disabled_colour);
    take(&label->disabled_text_colour, style->disabled_text_colour);
    take(&label->active_text_colour, style->active_text_colour);

    width = int16_t(box->width + gap + label->width);
    height = label->height;
    add_child(box, false);
    add_child(label, false);
    // Comes after the pictures are loaded, since their presence decides whether a caption is
    // written.
    update_caption();
}

WM_CHECK_BOX::~WM_CHECK_BOX() = default;

void WM_CHECK_BOX::update_caption()
{
    // The box's state query would tell it only in the next frame; the
    // redraw of this one already shows the new state.
    box->user_value = checked ? 1 : 0;
    if (!box->has_state_images())
        box->set_text(checked ? "X" : " ", false);
}

int32_t WM_CHECK_BOX::toggle()
{
    checked = !checked;
    update_caption();
    show(false);
    // The state is already flipped, so an owner that calls `is_checked()` from its callback reads
    // the new value.
    return call_event_callback(this, true);
}

void WM_CHECK_BOX::set_enabled(bool flag)
{
    box->set_enabled(flag);
    label->set_enabled(flag);
}

bool WM_CHECK_BOX::is_enabled() const
{
    return box->enabled || label->enabled;
}

void WM_CHECK_BOX::set_checked(bool flag)
{
    checked = flag;
    update_caption();
    show(false);
}

// The second argument is ignored: both buttons are hidden with the check box, whatever the caller
// asks.
void WM_CHECK_BOX::hide(bool with_popups, bool)
{
    WM_SCREEN_OBJECT::hide(with_popups, true);
}

WM_SCREEN_OBJECT* WM_CHECK_BOX::object_at(int32_t px, int32_t py)
{
    return shown && hit_test(px, py) ? this : nullptr;
}

void WM_CHECK_BOX::resize(int16_t new_width, int16_t new_height, bool)
{
    if (fixed_size)
        return;
    // Marks the old area before the size changes; the call at the end marks the new one.
    if (shown)
        invalidate(this);
    width = new_width;
    height = new_height;
    // A new size of 200 by 20 gives a box of 18 by 18 and a label 200 - 6 - 20 = 174 wide. The
    // lower bounds of 0 keep small sizes from going negative.
    const int16_t side = int16_t(std::max(new_height - 2, 0));
    box->resize(side, side, false);
    label->resize(int16_t(std::max(new_width - gap - new_height, 0)), new_height, false);
    label->move_to(int16_t(x + gap + new_height), label->y);
    if (shown)
        invalidate(this);
}

bool WM_CHECK_BOX::accepts_focus()
{
    return (box->focusable || label->focusable) && (box->enabled || label->enabled);
}
