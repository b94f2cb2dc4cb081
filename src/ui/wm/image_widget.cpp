/*
 * Runs and paints a picture that can act as a button. A monitor pass samples the mouse and the
 * Enter key, compares them with the states the previous pass stored, and calls the callback on the
 * edge that the click flags choose. Drawing settles the size: an image without one takes its
 * picture's, otherwise the picture is fitted to the image.
 */
#include "ui/wm/image_widget.h"

#include "platform/sys/input.h"
#include "platform/sys/window.h"
#include "ui/wm/frames.h"

WM_IMAGE::WM_IMAGE(int16_t left, int16_t top, int16_t image_width, int16_t image_height,
                   WM_EVENT_CALLBACK event_callback, void* user_data, int32_t callback_code,
                   uint8_t flags)
    : WM_SCREEN_OBJECT(true, event_callback, user_data, callback_code), click_flags(flags)
{
    x = left;
    y = top;
    width = image_width;
    height = image_height;
    kind |= WM_KIND_IMAGE;
    // A 0 x 0 image skips this and keeps an empty picture, so draw() can later take the size of
    // the picture it is given.
    if (image_width > 0 && image_height > 0 && image_size_allowed(image_width, image_height))
        picture.set_size(image_width, image_height);
}

int32_t WM_IMAGE::monitor()
{
    int32_t result = WM_SCREEN_OBJECT::monitor();
    if (result != 0)
        return result;
    if (!shown)
        return 0;

    // The queue opened here is closed at the end of the pass, so a return added in between would
    // leave it open.
    open_key_queue();
    int32_t pointer_x = mouse_x;
    int32_t pointer_y = mouse_y;
    bool hit = hit_test(pointer_x, pointer_y);
    bool button = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    const bool enter = is_key_down(VK_RETURN);

    // Only a change of Enter replaces the mouse. With x 100 and width 20 the press lands at 110,
    // an offset of 10.
    if (wm_state.focus == this && enter != (last_enter_state != 0)) {
        // Keyboard activation: Enter presses the image at its centre.
        pointer_x = x + width / 2;
        pointer_y = y + height / 2;
        hit = true;
        button = enter;
    } else if (hit != (hovered != 0)) {
        hovered = hit ? 1 : 0;
        show(false);
    }

    if (hit) {
        // The button state is stored even while the pointer is outside, so sliding in with the
        // button already down is no change and fires no press unless repeat_while_held is set.
        const bool changed = button != (last_button_state != 0);
        const bool wanted = ((click_flags & WM_IMAGE_FIRE_ON_PRESS) && button) ||
                            ((click_flags & WM_IMAGE_FIRE_ON_RELEASE) && !button);
        if (((repeat_while_held && button) || changed) && wanted) {
            click_offset_x = int16_t(pointer_x - x);
            click_offset_y = int16_t(pointer_y - y);
            result = call_event_callback(this, true);
            click_offset_x = -1;
            click_offset_y = -1;
        }
        if (hand_cursor && main_window_handle() != nullptr)
            set_mouse_cursor(button ? 2 : 1, false);
    }
    last_button_state = button ? 1 : 0;
    last_enter_state = enter ? 1 : 0;
    close_key_queue();
    return result;
}

void WM_IMAGE::draw()
{
    // An image without a size of its own takes its picture's before the
    // pass decides whether there is anything to paint.
    if (!size_is_set() && picture.width > 0 && picture.height > 0) {
        width = picture.width;
        height = picture.height;
    }
    if (!clip_to_rectangle || screen_pointer == nullptr) {
        WM_SCREEN_OBJECT::draw();
        return;
    }
    // The clip belongs to the shared screen image, so it is put back for whatever is drawn next.
    // Its right and bottom edges are inclusive, hence the - 1.
    const IMAGE_RECT saved = screen_pointer->clip;
    screen_pointer->intersect_clip(x, y, x + width - 1, y + height - 1);
    WM_SCREEN_OBJECT::draw();
    screen_pointer->clip = saved;
}

void WM_IMAGE::paint()
{
    IMAGE* target = screen_pointer;
    if (target == nullptr)
        return;
    if (size_is_set()) {
        if (picture.width != width || picture.height != height) {
            // Scaling changes the picture itself, and a later resize starts from the scaled
            // pixels.
            if (picture.has_pixels())
                picture.scale_to(width, height);
            else if (image_size_allowed(width, height))
                picture.set_size(width, height);
        }
    } else {
        width = picture.width;
        height = picture.height;
    }
    if (picture.has_pixels())
        picture.draw_to(target, int16_t(x + (width - picture.width) / 2),
                        int16_t(y + (height - picture.height) / 2), 0);
    const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
    wm_draw_frame(target, x, y, x + width - 1, y + height - 1, frame_flags, 0, 1, -1, &owner);
    // Filled last, so it covers picture and frame. A colour whose top byte is 0, such as the
    // default, shows no highlight.
    if ((wm_state.focus == this || hovered) && (hover_colour >> 24) != 0)
        target->fill_rectangle(x, y, x + width - 1, y + height - 1, hover_colour, true);
}
