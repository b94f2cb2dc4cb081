/*
 * Plays a strip of frames inside the window tree. process_events decides from a clock whether the
 * next frame is due and asks for a redraw, paint copies the current frame out of the strip, and
 * monitor turns mouse button changes over it into callback calls. process_events and paint share
 * the frames record, whose 1-based current frame the first moves on and the second draws.
 * frame_valid guards that copy, so a strip that cannot hold its frame count gets just the bevel.
 */
#include "ui/wm/animation.h"

#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/ui_codes.h"
#include "ui/wm/frames.h"
#include "ui/wm/page_manager.h"

IMAGE wm_default_animation_strip;

WM_ANIMATION::WM_ANIMATION(int16_t left, int16_t top) : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0)
{
    kind |= WM_KIND_ANIMATION;
    frames.strip = &wm_default_animation_strip;
    frames.target = screen_pointer;
    // An empty strip leaves both frame sizes 0. The division drops odd pixels: 975 / 30 gives 32.
    if (frames.strip->has_pixels()) {
        frames.frame_height = frames.strip->height;
        frames.frame_width = int16_t(frames.strip->width / frames.count);
    }
    x = left;
    y = top;
    width = frames.frame_width;
    height = frames.frame_height;
}

WM_ANIMATION::~WM_ANIMATION()
{
    frames.save_under.set_size(0, 0);
}

bool WM_ANIMATION::frame_valid() const
{
    const IMAGE* strip = frames.strip;
    return strip != nullptr && strip->has_pixels() && frames.count > 0 && frames.current >= 1 &&
           frames.current <= frames.count && frames.frame_width > 0 && frames.frame_height > 0 &&
           int32_t(frames.frame_width) * frames.count <= strip->width && frames.frame_height <= strip->height;
}

int32_t WM_ANIMATION::process_events(bool)
{
    if (!shown || !playing)
        return 0;
    // Without draw now the frame's own time paces it, so it never runs
    // faster than the frames do.
    const uint32_t now = draw_now ? get_tick_count() : wm_state.frame_time;
    // A clock that went backwards counts as due.
    if (now >= last_frame_time && uint64_t(now) <= uint64_t(last_frame_time) + frame_interval)
        return 0;
    // Restarts from now, not from the due time, so a late step is not caught up. With an interval
    // of 30, a step at 100000 is followed at 100031 at the earliest.
    last_frame_time = now;
    frames.current = frames.current >= frames.count ? int16_t(1) : int16_t(frames.current + 1);
    frames.save_under.set_size(0, 0);
    if (draw_now) {
        shown = 1;
        drawn = 1;
        wm_draw_object_now(this);
        wm_present(int16_t(wm_canvas_of(x, y)));
    } else {
        show(false);
    }
    if (play_once && frames.current == 1) {
        play_once = 0;
        playing = 0;
    }
    return WM_RESULT_HANDLED;
}

void WM_ANIMATION::paint()
{
    IMAGE* target = screen_pointer != nullptr ? screen_pointer : frames.target;
    if (target == nullptr)
        return;
    if (frame_valid()) {
        frames.frame_x = int16_t(x + (width - frames.frame_width) / 2);
        frames.frame_y = int16_t(y + (height - frames.frame_height) / 2);
        frames.save_under.set_size(0, 0);
        frames.save_under.set_size(frames.frame_width, frames.frame_height);
        frames.save_under.reset_clip();
        IMAGE::draw_image(&frames.save_under, 0, target, frames.frame_x, frames.frame_y, 0, frames.frame_width,
                          frames.frame_height, 1);
        // Must come after the copy into save_under, which holds the background. Frame 3 of 32
        // pixels starts at 64.
        IMAGE::draw_image(target, frames.frame_x, frames.strip,
                          int16_t((frames.current - 1) * frames.frame_width), 0, frames.frame_y, frames.frame_width,
                          frames.frame_height, 0);
    }
    const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
    wm_draw_frame(target, x, y, x + width - 1, y + height - 1, frame_flags, 0, 1, -1, &owner);
}

int32_t WM_ANIMATION::monitor()
{
    const int32_t base = WM_SCREEN_OBJECT::monitor();
    if (base != 0 || !shown)
        return base;
    const bool hit = hit_test(mouse_x, mouse_y);
    const bool button = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    // 0 fires on the press, 1 on the release, 2 on both; repeat_while_held adds the held passes in
    // modes 0 and 2.
    const bool mode_fits = click_mode == 2 || (click_mode == 0 && button) || (click_mode == 1 && !button);
    if (hit && ((repeat_while_held && button) || button != (last_button_state != 0)) && mode_fits) {
        click_offset_x = int16_t(mouse_x - x);
        click_offset_y = int16_t(mouse_y - y);
        const int32_t result = call_event_callback(this, true);
        // Members are written after the callback, so it must leave the object alive.
        click_offset_x = click_offset_y = -1;
        last_button_state = button ? 1 : 0;
        return result;
    }
    // Follows the button outside too, so one pressed elsewhere and moved onto the animation is no
    // new press.
    last_button_state = button ? 1 : 0;
    return 0;
}
