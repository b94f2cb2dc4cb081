/*
 * Draws and drives a horizontal or vertical scroll bar, with or without end buttons, that edits an
 * integer parameter. The parameter holds the position: the thumb is computed from it for painting
 * and hit tests, and user input is written back through set_bar_value. Each monitor call updates
 * hover, applies wheel, keys, held-button stepping and dragging, then compares the parameter with
 * last_value to decide on a repaint and the owner's callback. The constructor runs setup, which
 * settles type and track geometry, before it loads images. Painting uses skin images when the
 * required set is complete, otherwise colours.
 */
#include "ui/wm/scrollbar.h"

#include <algorithm>
#include <cstdio>

#include "platform/debug_stream.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/parameter.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/style_set.h"
#include "ui/wm/button.h"

namespace {

// The style's state-image slot of each scroll bar image (the skin packs
// them after the label and progress bar images, in the same order).
constexpr int first_state_slot = 18;

// The order must match the WM_SB_ image constants, because the same index picks the suffix here,
// the entry in images and the packed style slot. Index 3, "slider_up", is slot 18 + 3 = 21.
constexpr const char* image_suffixes[WM_SB_IMAGE_COUNT] = {
    "bar",      "bar_disabled",  "bar_over",  "slider_up",     "slider_down",
    "slider_disabled", "slider_over", "less_up", "less_down",  "less_disabled",
    "less_over", "more_up",      "more_down", "more_disabled", "more_over",
};

// Relies on the button images coming last: everything from WM_SB_LESS_UP (index 7) onwards belongs
// to an end button, so a bar without buttons can skip it.
bool is_button_image(int index)
{
    return index >= WM_SB_LESS_UP;
}

// A zero top byte marks a colour as not set, and callers then skip the drawing or use another
// colour. 0xFF000000 is a real black, while 0x00FFFFFF draws nothing.
bool has_alpha(uint32_t colour)
{
    return (colour >> 24) != 0;
}

// An image counts as present with just its middle piece, or with a full nine-piece, three-across
// or three-down set. Partial sets count as absent.
bool image_exists(const WM_FRAMED_IMAGE& image)
{
    return image.pieces[WM_FRAMED_MID_MID] != nullptr || image.has_nine_pieces() || image.has_three_across() ||
           image.has_three_down();
}

bool control_down()
{
    return is_key_down(VK_LCONTROL) || is_key_down(VK_RCONTROL) || is_key_down(VK_CONTROL);
}

// A fill in the shading the bar asks for; pressed turns a fade around.
void fill_part(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour, uint8_t shading,
               bool pressed, bool thumb)
{
    IMAGE* image = screen_pointer;
    // The coordinates are inclusive, so right == left is still one pixel wide and only a reversed
    // span is empty.
    if (image == nullptr || right < left || bottom < top)
        return;
    // Fades run from the colour to opaque black. Swapping the ends makes a pressed part look
    // pushed in; the flat fill at the end uses colour directly and looks the same either way.
    uint32_t from = colour, to = 0xFF000000u;
    if (pressed)
        std::swap(from, to);
    // Rounding is tested first because the rounded fill handles fades itself through its mode. If
    // both fade bits are set, the vertical one wins here and in the square case below.
    if (shading & WM_SCROLLBAR_ROUNDED) {
        if (thumb) {
            // The rounded thumb is a pixel shorter at each end.
            if (bottom - top > right - left) {
                // The long axis is judged from the rectangle's own shape, not from the bar's
                // orientation. A tall thumb on rows 70 to 89 is filled on rows 71 to 88.
                ++top;
                --bottom;
            } else {
                ++left;
                --right;
            }
        }
        const uint8_t mode = (shading & WM_SCROLLBAR_VFADE)   ? ROUNDED_VERTICAL_GRADIENT
                             : (shading & WM_SCROLLBAR_HFADE) ? ROUNDED_HORIZONTAL_GRADIENT
                                                              : ROUNDED_BLEND;
        fill_rounded_rectangle(image, int16_t(left), int16_t(right), int16_t(top), int16_t(bottom), -1, 15, from,
                               to, 0, mode);
        return;
    }
    if (shading & WM_SCROLLBAR_VFADE)
        fill_vertical_gradient(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), from, to);
    else if (shading & WM_SCROLLBAR_HFADE)
        fill_horizontal_gradient(int16_t(left), int16_t(top), int16_t(right), int16_t(bottom), from, to);
    else
        image->fill_rectangle(left, top, right, bottom, colour, true);
}

}  // namespace

void wm_widget_diagnostic(const char* text)
{
    DEBUG_STREAM* stream = get_debug_stream(DEBUG_MODULES);
    if (stream == nullptr || stream->flags == 0)
        return;
    // The text is passed as an argument and not as the format, so a percent sign in it prints as
    // it is.
    debug_printf(stream, "%s\n", text);
}

// Wheel steps are one global count. Clearing it with the change of target keeps turns meant for
// the previous target from moving the new one.
void wm_take_wheel(WM_SCREEN_OBJECT* object)
{
    wm_set_wheel_target(object);
    wheel_steps = 0;
}

// ---- Construction ------------------------------------------------------------

WM_SCROLLBAR::WM_SCROLLBAR(WM_EVENT_CALLBACK callback, const WM_STYLE_SET* style, int16_t x1, int16_t y1,
                           int16_t x2, int16_t y2, PARAMETER* bound, void* data)
    : WM_SCREEN_OBJECT(style == nullptr || style->visible != 0, callback, data, 0)
{
    WM_STYLE_SET defaults;
    if (style == nullptr)
        style = &defaults;
    // A bar takes the keyboard focus when pressed; its owner may turn it off.
    focusable = 1;
    // The style's separate flag words are folded into one small set of shading bits, which
    // fill_part and the image painter test later.
    frame_style = style->shading_type;
    uint8_t bits = 0;
    if (style->shading_flags & 0xF0)
        bits |= WM_SCROLLBAR_ROUNDED;
    if (style->ssf_flags & SSF_VFADING)
        bits |= WM_SCROLLBAR_VFADE;
    if (style->ssf_flags & SSF_HFADING)
        bits |= WM_SCROLLBAR_HFADE;
    if (style->ssf_flags & SSF_DONT_RESIZE_IMAGE)
        bits |= WM_SCROLLBAR_KEEP_IMAGE_SIZE;
    int32_t bar_type = (style->ssef_flags & SSEF_SB_HORIZONTAL) ? WM_SCROLLBAR_HORIZONTAL : WM_SCROLLBAR_VERTICAL;
    // Relies on each with-buttons constant being one greater than its plain counterpart.
    if (style->ssef_flags & SSEF_SB_WITH_BUTTONS)
        ++bar_type;
    setup(x1, y1, x2, y2, style->scrollbar_slider_width, style->scrollbar_button_width, bound, bar_type, bits,
          style->bg_colour, style->active_colour, style->active_colour, style->fg_colour);
    // This has to follow setup, which sets enabled to 1 and would undo it.
    if (style->ssf_flags & SSF_DISABLED) {
        enabled = 0;
        if (shown)
            show(false);
    }
    // Loading comes after setup because load_images reads type to decide whether button images are
    // needed, and update_geometry may have dropped the buttons by then.
    if (style->image_filename != nullptr)
        load_images(style, style->image_filename, style->image_path);
    if (has_alpha(style->shading_base_colour))
        colour = style->shading_base_colour;
}

WM_SCROLLBAR::~WM_SCROLLBAR()
{
    release_images();
    // The global target would otherwise keep pointing at a destroyed bar.
    if (wm_wheel_target == this)
        wm_wheel_target = nullptr;
}

// Bad arguments are reported and then repaired where possible, so construction always goes on.
// Corners may come in either order, the thumb is at least 4 long, each side at least 3, and a
// negative button length becomes 0. A null parameter is kept as null, and the methods that use it
// test for that.
void WM_SCROLLBAR::setup(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t thumb, int16_t button,
                         PARAMETER* bound, int32_t bar_type, uint8_t shading_bits, uint32_t track,
                         uint32_t active, uint32_t active_2, uint32_t foreground)
{
    if (bound == nullptr) {
        wm_widget_diagnostic("Error: The scrollbar slew variable pointer is invalid");
    } else {
        if (bound->get_type() == PARAMETER_STRING)
            wm_widget_diagnostic("Error: The scrollbar slew variable is not an integer type");
        if (bound->get_int(PARAMETER_MAXIMUM) < bound->get_int(PARAMETER_MINIMUM))
            wm_widget_diagnostic("Error: Scrollbar slew values are invalid");
    }
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (thumb < 4) {
        wm_widget_diagnostic("Error: Scrollbar dimensions are invalid");
        thumb = 4;
    }
    // The sizes are worked out in 32 bits because two int16_t corners can be up to 65536 pixels
    // apart. They are cut to 32767 before being stored.
    int32_t w = int32_t(x2) - x1 + 1, h = int32_t(y2) - y1 + 1;
    if (w < 3 || h < 3) {
        wm_widget_diagnostic("Error: Slider bar width is invalid");
        w = std::max(w, 3);
        h = std::max(h, 3);
    }
    type = bar_type;
    x = x1;
    y = y1;
    width = int16_t(std::min(w, 32767));
    height = int16_t(std::min(h, 32767));
    thumb_length = thumb;
    button_length = std::max<int16_t>(button, 0);
    shading = shading_bits;
    enabled = 1;
    // The bar keeps this pointer and reads through it on every monitor and paint, so the parameter
    // must outlive the bar. Nothing here frees it.
    value = bound;
    track_colour = track;
    active_colour = active;
    active_colour_2 = active_2;
    fg_colour = foreground;
    dragging = 0;
    // Starting from the current value keeps the first monitor call from reporting a change that
    // never happened.
    last_value = value ? value->get_int(PARAMETER_VALUE) : 0;
    button_down_before = 0;
    page_step = 1;
    line_step = 1;
    repeat_time = 0;
    repeat_kind = WM_SCROLL_NONE;
    repeat_fast = 0;
    step_callback = nullptr;
    changed = 0;
    wheel_step = 1;
    over_bar = over_thumb = over_less = over_more = 0;
    focusable_bar = 1;
    takes_wheel = 1;
    inverted = 0;
    // Needs type, position, size, thumb_length and button_length to be set already.
    update_geometry();
    kind |= WM_KIND_SCROLLBAR;
    // A newly built bar becomes the wheel target at once, without waiting for the pointer to pass
    // over it.
    wm_take_wheel(this);
}

// Derives track_start and track_length from position and size; call it after either changes.
// track_length is the distance the thumb can move, not the visible track, so the thumb's own
// length is taken off. It can go negative when the thumb is longer than the bar, which thumb_span
// and drag_to allow for.
void WM_SCROLLBAR::update_geometry()
{
    if (type < WM_SCROLLBAR_HORIZONTAL || type > WM_SCROLLBAR_VERTICAL_WITH_BUTTONS) {
        wm_widget_diagnostic("Error: Invalid scrollbar type");
        type = WM_SCROLLBAR_VERTICAL;
    }
    // Buttons are dropped when they and the thumb do not fit: with a thumb of 20 and buttons of
    // 16, a width of 50 is less than 52. This overwrites type, so a later enlargement does not
    // bring the buttons back.
    if (type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS && width < thumb_length + 2 * button_length) {
        wm_widget_diagnostic("Error: Scrollbar slew values are invalid");
        type = WM_SCROLLBAR_HORIZONTAL;
    }
    if (type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS && height < thumb_length + 2 * button_length) {
        wm_widget_diagnostic("Error: Scrollbar slew values are invalid");
        type = WM_SCROLLBAR_VERTICAL;
    }
    switch (type) {
    case WM_SCROLLBAR_HORIZONTAL:
        track_length = width - thumb_length;
        // On a horizontal bar track_start is where the thumb's end sits at the minimum, hence the
        // added thumb length. On a vertical bar it is the thumb's top at the maximum. thumb_span
        // and drag_to depend on this difference.
        track_start = x + thumb_length;
        break;
    case WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS:
        track_length = width - 2 * button_length - thumb_length;
        track_start = x + button_length + thumb_length;
        break;
    case WM_SCROLLBAR_VERTICAL:
        track_length = height - thumb_length;
        track_start = y;
        break;
    default:
        track_length = height - thumb_length - 2 * button_length;
        track_start = y + button_length;
        break;
    }
}

// The space between the buttons, thumb included, unlike track_length. A height of 100 with buttons
// of 16 and a thumb of 20 gives 68 here, but a track_length of 48.
int32_t WM_SCROLLBAR::travel_length() const
{
    switch (type) {
    case WM_SCROLLBAR_HORIZONTAL:
        return width;
    case WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS:
        return width - 2 * button_length;
    case WM_SCROLLBAR_VERTICAL:
        return height;
    default:
        return height - 2 * button_length;
    }
}

// Returns the size of a step; move_by supplies the sign. An installed step_callback takes over for
// all kinds, so line_step and page_step then have no effect.
int32_t WM_SCROLLBAR::step(int32_t step_kind)
{
    if (step_callback != nullptr)
        return step_callback(this, step_kind);
    if (step_kind == WM_SCROLL_LINE_UP || step_kind == WM_SCROLL_LINE_DOWN)
        return line_step;
    if (step_kind == WM_SCROLL_PAGE_UP || step_kind == WM_SCROLL_PAGE_DOWN)
        return page_step;
    return 0;
}

// Fills images from the style's packed set if that was built, otherwise by file name such as
// base_slider_up, and returns whether the set is good enough to paint with. A null base_name
// empties every image and returns false.
bool WM_SCROLLBAR::load_images(const WM_STYLE_SET* style, const char* base_name, const char* image_path)
{
    const bool with_buttons = type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS || type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS;
    if (base_name == nullptr)
        release_images();
    for (int i = 0; i < WM_SB_IMAGE_COUNT; ++i) {
        WM_FRAMED_IMAGE& image = images[i];
        // Each entry is cleared first, so an image that is skipped or has no packed slot stays
        // empty and nothing remains from an earlier skin.
        image.clear();
        if (base_name == nullptr || (is_button_image(i) && !with_buttons))
            continue;
        if (style != nullptr && style->state_images_built) {
            if (const WM_FRAMED_IMAGE* packed = style->state_images[first_state_slot + i])
                image.copy_from(packed);
            continue;
        }
        char name[WM_SKIN_NAME_LIMIT + 32];
        std::snprintf(name, sizeof name, "%s_%s", base_name, image_suffixes[i]);
        image.cache = &image_cache;
        image.load(name, image_path, image_cache_lookup_flags);
    }
    // Only the normal and pressed images are required. Disabled and hover images are optional, as
    // paint_from_images falls back when they are absent. One missing required image sends the
    // whole bar to colour painting.
    bool complete = base_name != nullptr && image_exists(images[WM_SB_BAR]) &&
                    image_exists(images[WM_SB_SLIDER_UP]) && image_exists(images[WM_SB_SLIDER_DOWN]);
    if (complete && with_buttons)
        complete = image_exists(images[WM_SB_LESS_UP]) && image_exists(images[WM_SB_LESS_DOWN]) &&
                   image_exists(images[WM_SB_MORE_UP]) && image_exists(images[WM_SB_MORE_DOWN]);
    images_complete = complete ? 1 : 0;
    return complete;
}

void WM_SCROLLBAR::release_images()
{
    for (WM_FRAMED_IMAGE& image : images)
        image.clear();
    images_complete = 0;
}

bool WM_SCROLLBAR::accepts_focus()
{
    return enabled && focusable_bar && focusable;
}

void WM_SCROLLBAR::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    // The base call comes first because update_geometry works from the stored position; without
    // the recalculation the thumb would stay at the old place.
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
    update_geometry();
}

void WM_SCROLLBAR::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, with_children);
    update_geometry();
}

// ---- Value and thumb -------------------------------------------------------------

int32_t WM_SCROLLBAR::range_minimum() const
{
    return value ? value->get_int(PARAMETER_MINIMUM) : 0;
}

int32_t WM_SCROLLBAR::range_maximum() const
{
    return value ? value->get_int(PARAMETER_MAXIMUM) : 0;
}

// The value as the bar shows it. An inverted bar mirrors it about the maximum: with a maximum of
// 100, a parameter of 30 reads as 70, and set_bar_value(70) writes 30 back.
int32_t WM_SCROLLBAR::bar_value() const
{
    if (value == nullptr)
        return 0;
    const int32_t v = value->get_int(PARAMETER_VALUE);
    return inverted ? int32_t(int64_t(range_maximum()) - v) : v;
}

void WM_SCROLLBAR::set_bar_value(int32_t n)
{
    if (value == nullptr)
        return;
    const int64_t wanted = inverted ? int64_t(range_maximum()) - n : n;
    // The parameter clamps; a sum outside 32 bits is held at its end first.
    value->set_int(PARAMETER_VALUE, int32_t(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX)));
}

// Turns the value into the thumb's pixels, with end exclusive. Take a range of 0 to 100, a value
// of 25, a length of 100, a thumb of 20 and an origin of 10. Vertical: along = 75 * 80 / 100 = 60,
// so the thumb is 70 to 90. Horizontal: along = 25 * 80 / 100 = 20 from track_start 30, so the
// thumb is 30 to 50.
void WM_SCROLLBAR::thumb_span(int32_t* first, int32_t* end) const
{
    const int64_t lo = range_minimum(), hi = range_maximum();
    const int64_t v = bar_value();
    // With no range (or a broken one) the thumb rests at the start of the
    // travel; the formula would divide by zero.
    int64_t along = 0;
    if (hi > lo && track_length > 0)
        along = (is_vertical() ? hi - v : v - lo) * track_length / (hi - lo);
    // Holds the thumb on the track even if the value lies outside the range, and at 0 when
    // track_length is negative.
    along = std::clamp<int64_t>(along, 0, std::max(track_length, 0));
    if (is_vertical()) {
        *first = int32_t(track_start + along);
        *end = *first + thumb_length;
    } else {
        *end = int32_t(track_start + along);
        *first = *end - thumb_length;
    }
}

// The visible track between the buttons, end exclusive. Without buttons it is the whole bar, so no
// point on the bar falls before or after it.
void WM_SCROLLBAR::track_span(int32_t* first, int32_t* end) const
{
    const bool with_buttons = type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS || type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS;
    const int32_t origin = is_vertical() ? y : x;
    const int32_t length = is_vertical() ? height : width;
    const int32_t buttons = with_buttons ? button_length : 0;
    *first = origin + buttons;
    *end = origin + length - buttons;
}

void WM_SCROLLBAR::move_by(int32_t step_kind)
{
    const int64_t amount = step(step_kind);
    // The "up" kinds raise the value in both orientations, so on a horizontal bar "up" means to
    // the right.
    const bool raises = step_kind == WM_SCROLL_LINE_UP || step_kind == WM_SCROLL_PAGE_UP;
    // The sum is made in 64 bits and then clamped, so a step near the 32-bit limits cannot wrap
    // round to the other end.
    const int64_t wanted = int64_t(bar_value()) + (raises ? amount : -amount);
    set_bar_value(int32_t(std::clamp<int64_t>(wanted, INT32_MIN, INT32_MAX)));
}

// The inverse of thumb_span: maps a pointer position, shifted by grab_offset, to a value. With
// track_start 10, track_length 80 and a range of 0 to 100, p = 30 gives moved = 20 * 100 / 80 =
// 25, which is 75 on a vertical bar and 25 on a horizontal one.
void WM_SCROLLBAR::drag_to(int32_t along)
{
    const int64_t lo = range_minimum(), hi = range_maximum();
    if (hi <= lo) {
        set_bar_value(int32_t(hi));
        return;
    }
    // A thumb as long as the travel has nowhere to go.
    if (track_length <= 0)
        return;
    int64_t p = int64_t(along) + grab_offset;
    // Positions close to an end count as that end, so the extreme values are easy to reach. This
    // also pulls in a pointer dragged beyond the bar, keeping moved between 0 and hi - lo.
    if (p < track_start + WM_SCROLL_SNAP_PIXELS)
        p = track_start;
    if (p > int64_t(track_start) + track_length - WM_SCROLL_SNAP_PIXELS)
        p = int64_t(track_start) + track_length;
    const int64_t moved = (p - track_start) * (hi - lo) / track_length;
    set_bar_value(int32_t(is_vertical() ? hi - moved : lo + moved));
}

// ---- Input ---------------------------------------------------------------------

void WM_SCROLLBAR::update_hover(int32_t px, int32_t py)
{
    const bool over = contains_point(px, py);
    const int32_t along = is_vertical() ? py : px;
    int32_t track_first = 0, track_end = 0, thumb_first = 0, thumb_end = 0;
    track_span(&track_first, &track_end);
    thumb_span(&thumb_first, &thumb_end);
    const bool before = over && along < track_first;
    const bool after = over && along >= track_end;
    // The "more" button is at the top of a vertical bar, at the right of a
    // horizontal one.
    const uint8_t less = (is_vertical() ? after : before) ? 1 : 0;
    const uint8_t more = (is_vertical() ? before : after) ? 1 : 0;
    const uint8_t thumb = (over && along >= thumb_first && along < thumb_end) ? 1 : 0;
    const uint8_t bar = over ? 1 : 0;
    // Only a change of state causes a repaint; otherwise every monitor call would redraw the bar.
    if (bar != over_bar || thumb != over_thumb || less != over_less || more != over_more) {
        over_bar = bar;
        over_thumb = thumb;
        over_less = less;
        over_more = more;
        show(false);
    }
}

// Acts on the global last_key only while this bar has the focus. A key it uses is reset to -1 so
// that it acts once; an unused key is left in place for other code to read.
void WM_SCROLLBAR::handle_keys()
{
    if (wm_state.focus != this || !focusable_bar || last_key < 0)
        return;
    const bool control = control_down();
    const int32_t key = last_key;
    bool used = true;
    if (is_vertical()) {
        switch (key) {
        case VK_PRIOR: move_by(WM_SCROLL_PAGE_UP); break;
        case VK_NEXT: move_by(WM_SCROLL_PAGE_DOWN); break;
        // On a vertical bar End and Home work only with Control, and the top is the maximum, so
        // Home goes there. Without Control the key is left unused.
        case VK_END:
            if (control)
                set_bar_value(range_minimum());
            else
                used = false;
            break;
        case VK_HOME:
            if (control)
                set_bar_value(range_maximum());
            else
                used = false;
            break;
        case VK_UP: move_by(control ? WM_SCROLL_PAGE_UP : WM_SCROLL_LINE_UP); break;
        case VK_DOWN: move_by(control ? WM_SCROLL_PAGE_DOWN : WM_SCROLL_LINE_DOWN); break;
        default: used = false; break;
        }
    } else {
        switch (key) {
        case VK_END: set_bar_value(range_maximum()); break;
        case VK_HOME: set_bar_value(range_minimum()); break;
        case VK_RIGHT: move_by(control ? WM_SCROLL_PAGE_UP : WM_SCROLL_LINE_UP); break;
        case VK_LEFT: move_by(control ? WM_SCROLL_PAGE_DOWN : WM_SCROLL_LINE_DOWN); break;
        default: used = false; break;
        }
    }
    if (used)
        last_key = -1;
}

// The first press steps at once. Holding the button then steps after the longer delay, and after
// that at the shorter gap, at most once per call. The kind chosen at the press stays until monitor
// clears it, even if the thumb meanwhile reaches the pointer.
void WM_SCROLLBAR::start_or_continue_repeat(int32_t along, uint32_t now)
{
    if (repeat_kind != WM_SCROLL_NONE) {
        const uint32_t wait = repeat_fast ? WM_SCROLL_REPEAT_GAP_MS : WM_SCROLL_REPEAT_DELAY_MS;
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFFB to 5 it
        // gives 10.
        if (now - repeat_time >= wait) {
            repeat_fast = 1;
            repeat_time = now;
            move_by(repeat_kind);
        }
        return;
    }
    // During a drag the pointer may get ahead of the thumb, which must not be taken for a press on
    // the track.
    if (dragging)
        return;
    int32_t track_first = 0, track_end = 0, thumb_first = 0, thumb_end = 0;
    track_span(&track_first, &track_end);
    thumb_span(&thumb_first, &thumb_end);
    int32_t wanted = WM_SCROLL_NONE;
    // The buttons are tested before the thumb, and a press on the thumb itself matches nothing,
    // which leaves monitor free to start a drag.
    if (is_vertical()) {
        if (along < track_first)
            wanted = WM_SCROLL_LINE_UP;
        else if (along >= track_end)
            wanted = WM_SCROLL_LINE_DOWN;
        else if (along < thumb_first)
            wanted = WM_SCROLL_PAGE_UP;
        else if (along >= thumb_end)
            wanted = WM_SCROLL_PAGE_DOWN;
    } else {
        if (along < track_first)
            wanted = WM_SCROLL_LINE_DOWN;
        else if (along >= track_end)
            wanted = WM_SCROLL_LINE_UP;
        else if (along < thumb_first)
            wanted = WM_SCROLL_PAGE_DOWN;
        else if (along >= thumb_end)
            wanted = WM_SCROLL_PAGE_UP;
    }
    if (wanted == WM_SCROLL_NONE)
        return;
    repeat_kind = wanted;
    repeat_time = now;
    repeat_fast = 0;
    move_by(wanted);
}

int32_t WM_SCROLLBAR::monitor()
{
    if (value == nullptr)
        return 0;
    // A nonzero result from the base class ends the pass, so no input is handled and no value
    // change is reported until a later call.
    if (const int32_t result = WM_SCREEN_OBJECT::monitor())
        return result;
    bool redraw = false;
    if (shown) {
        // Taken before any input is handled, so during the callbacks changed is 1 only if the
        // value already differed when this pass began. It is cleared again before returning.
        changed = value->get_int(PARAMETER_VALUE) != last_value ? 1 : 0;
        if (enabled) {
            const int32_t px = mouse_x, py = mouse_y;
            const int32_t along = is_vertical() ? py : px;
            update_hover(px, py);
            const bool left = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
            if (over_bar) {
                // Hovering claims the wheel. Leaving the bar does not give it up, so the wheel
                // goes on moving this bar until the target changes.
                if (takes_wheel && wm_wheel_target != this)
                    wm_take_wheel(this);
            } else if (left && repeat_kind != WM_SCROLL_NONE) {
                repeat_kind = WM_SCROLL_NONE;
                redraw = true;
            }
            if (wm_wheel_target == this && takes_wheel && wheel_steps != 0) {
                set_bar_value(int32_t(std::clamp<int64_t>(int64_t(bar_value()) + int64_t(wheel_step) * wheel_steps,
                                                          INT32_MIN, INT32_MAX)));
                wheel_steps = 0;
            }
            handle_keys();
            if (left && over_bar) {
                take_focus();
                const int32_t kind_before = repeat_kind;
                // This runs before the drag test because a press beside the thumb sets
                // repeat_kind, and that rules out a drag.
                start_or_continue_repeat(along, get_tick_count());
                redraw = redraw || kind_before != repeat_kind;
                // button_down_before limits drags to a fresh press; a button already held when the
                // pointer slides onto the thumb does not grab it.
                if (!button_down_before && repeat_kind == WM_SCROLL_NONE && !dragging) {
                    int32_t track_first = 0, track_end = 0, thumb_first = 0, thumb_end = 0;
                    track_span(&track_first, &track_end);
                    if (along >= track_first && along < track_end) {
                        thumb_span(&thumb_first, &thumb_end);
                        dragging = 1;
                        redraw = true;
                        grab_offset = 0;
                        // The offset keeps the thumb from jumping to the pointer. It is measured
                        // to the edge that track_start refers to: the top of a vertical thumb, the
                        // end of a horizontal one.
                        if (along > thumb_first && along < thumb_end - 1)
                            grab_offset = is_vertical() ? thumb_first - along + 1 : thumb_end - along + 1;
                    }
                }
            }
            if (dragging && left)
                drag_to(along);
            if (!left) {
                if (dragging || repeat_kind != WM_SCROLL_NONE)
                    redraw = true;
                dragging = 0;
                repeat_kind = WM_SCROLL_NONE;
            }
            button_down_before = left ? 1 : 0;
        }
    }
    int32_t result = 0;
    // The value is read again here, so a change from input and one made elsewhere in the program
    // are reported alike. This also happens while the bar is hidden, only without the repaint.
    const int32_t now_value = value->get_int(PARAMETER_VALUE);
    if (now_value != last_value) {
        if (shown)
            show(false);
        // Stored before the callback, so a different value written by the callback counts as a new
        // change on the next pass. The bar must still exist when the callback returns, since
        // changed is written afterwards.
        last_value = now_value;
        if (event_callback != nullptr)
            result = event_callback(this, user_data, callback_code);
    } else if (redraw && shown) {
        show(false);
    }
    changed = 0;
    return result;
}

// ---- Paint ---------------------------------------------------------------------

void WM_SCROLLBAR::paint()
{
    IMAGE* image = screen_pointer;
    if (value == nullptr || image == nullptr)
        return;
    // The clip belongs to the shared screen image, so it is narrowed to the bar for this paint and
    // must be put back afterwards.
    const IMAGE_RECT saved = image->clip;
    image->intersect_clip(x, y, x + width - 1, y + height - 1);
    int32_t first = 0, end = 0;
    thumb_span(&first, &end);
    if (images_complete)
        paint_from_images(first, end);
    else
        paint_from_colours(first, end);
    image->clip = saved;
}

void WM_SCROLLBAR::paint_from_images(int32_t first, int32_t end)
{
    const bool stretch = (shading & WM_SCROLLBAR_KEEP_IMAGE_SIZE) == 0;
    const bool focused = wm_state.focus == this;
    const bool with_buttons = type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS || type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS;
    // Chooses by priority: disabled, pressed, then focused or hovered, and finally the normal
    // image. A missing optional image falls through to the next choice, and the normal one is
    // known to exist because images_complete was checked.
    auto pick = [&](int up, int down, int disabled, int over, bool pressed, bool hovered) -> WM_FRAMED_IMAGE* {
        if (!enabled && image_exists(images[disabled]))
            return &images[disabled];
        if (pressed && image_exists(images[down]))
            return &images[down];
        if ((focused || hovered) && over >= 0 && image_exists(images[over]))
            return &images[over];
        return &images[up];
    };
    int32_t track_first = 0, track_end = 0;
    track_span(&track_first, &track_end);
    const int32_t right = x + width - 1, bottom = y + height - 1;
    WM_FRAMED_IMAGE* bar = pick(WM_SB_BAR, WM_SB_BAR, WM_SB_BAR_DISABLED, WM_SB_BAR_OVER, false, over_bar != 0);
    // Spans are end-exclusive but draw takes inclusive corners, hence the - 1. The track is drawn
    // first and the thumb last so that the thumb lies on top.
    if (is_vertical())
        bar->draw(x, track_first, right, track_end - 1, stretch, nullptr, 0, false);
    else
        bar->draw(track_first, y, track_end - 1, bottom, stretch, nullptr, 0, false);
    if (with_buttons) {
        WM_FRAMED_IMAGE* less = pick(WM_SB_LESS_UP, WM_SB_LESS_DOWN, WM_SB_LESS_DISABLED, WM_SB_LESS_OVER,
                                     repeat_kind == WM_SCROLL_LINE_DOWN, over_less != 0);
        WM_FRAMED_IMAGE* more = pick(WM_SB_MORE_UP, WM_SB_MORE_DOWN, WM_SB_MORE_DISABLED, WM_SB_MORE_OVER,
                                     repeat_kind == WM_SCROLL_LINE_UP, over_more != 0);
        if (is_vertical()) {
            more->draw(x, y, right, track_first - 1, stretch, nullptr, 0, false);
            less->draw(x, track_end, right, bottom, stretch, nullptr, 0, false);
        } else {
            less->draw(x, y, track_first - 1, bottom, stretch, nullptr, 0, false);
            more->draw(track_end, y, right, bottom, stretch, nullptr, 0, false);
        }
    }
    WM_FRAMED_IMAGE* slider = pick(WM_SB_SLIDER_UP, WM_SB_SLIDER_DOWN, WM_SB_SLIDER_DISABLED, WM_SB_SLIDER_OVER,
                                   dragging != 0, over_thumb != 0);
    if (is_vertical())
        slider->draw(x, first, right, end - 1, stretch, nullptr, 0, false);
    else
        slider->draw(first, y, end - 1, bottom, stretch, nullptr, 0, false);
}

void WM_SCROLLBAR::paint_from_colours(int32_t first, int32_t end)
{
    IMAGE* image = screen_pointer;
    const bool focused = wm_state.focus == this;
    const bool vertical = is_vertical();
    const int32_t right = x + width - 1, bottom = y + height - 1;
    const uint32_t base = (focused || over_bar) && has_alpha(over_colour) ? over_colour : track_colour;
    if (has_alpha(base))
        image->fill_rectangle(x, y, right, bottom, base, true);

    const WM_FRAME_OWNER owner{colour, frame_style == 1 ? 6 : frame_style};
    const bool rounded = (shading & WM_SCROLLBAR_ROUNDED) != 0;
    const uint32_t line = wm_middle_colour;
    // One part: a fill inset 2 pixels from the bar's sides, a frame in its
    // colour and, for a button, its arrow.
    auto part = [&](int32_t from, int32_t to, uint32_t fill, bool pressed, bool thumb, int direction) {
        if (to < from)
            return;
        const int32_t left = vertical ? x + 2 : from, top = vertical ? from : y + 2;
        const int32_t part_right = vertical ? right - 2 : to, part_bottom = vertical ? to : bottom - 2;
        if (has_alpha(fill))
            fill_part(left, top, part_right, part_bottom, fill, shading, pressed, thumb);
        uint16_t flags = rounded ? 0xFF : 0xF;
        if (pressed)
            flags |= WM_FRAME_SUNKEN;
        wm_draw_frame(image, left, top, part_right, part_bottom, flags, fill, rounded ? 1 : 4, -1, &owner);
        if (has_alpha(line)) {
            if (vertical) {
                if (thumb || direction == 1)
                    image->fill_rectangle(left, part_bottom, part_right, part_bottom, line, true);
                if (thumb || direction == 0)
                    image->fill_rectangle(left, top, part_right, top, line, true);
            } else {
                if (thumb || direction == 3)
                    image->fill_rectangle(left, top, left, part_bottom, line, true);
                if (thumb || direction == 2)
                    image->fill_rectangle(part_right, top, part_right, part_bottom, line, true);
            }
        }
        if (direction >= 0) {
            // The more button is direction 0 on a vertical bar and 3 on a horizontal one; the
            // other direction is the less button.
            const bool hovered = focused || (direction == (vertical ? 0 : 3) ? over_more : over_less);
            const uint32_t arrow = hovered && has_alpha(over_line_colour) ? over_line_colour : fg_colour;
            if (has_alpha(arrow))
                wm_draw_arrow(image, left, top, part_right, part_bottom, arrow, direction, -1, -1);
        } else if (thumb && has_alpha(fg_colour)) {
            // The grip: three short strokes across the thumb's middle.
            const int32_t cx = (left + part_right) / 2, cy = (top + part_bottom) / 2;
            // With a middle row of 50, a vertical bar gets strokes on rows 48, 50 and 52, each 5
            // pixels long.
            for (int32_t k = -2; k <= 2; k += 2) {
                if (vertical)
                    image->fill_rectangle(cx - 2, cy + k, cx + 2, cy + k, fg_colour, true);
                else
                    image->fill_rectangle(cx + k, cy - 2, cx + k, cy + 2, fg_colour, true);
            }
        }
    };
    const bool with_buttons = type == WM_SCROLLBAR_HORIZONTAL_WITH_BUTTONS || type == WM_SCROLLBAR_VERTICAL_WITH_BUTTONS;
    if (with_buttons) {
        int32_t track_first = 0, track_end = 0;
        track_span(&track_first, &track_end);
        const uint32_t less_fill = over_less && has_alpha(over_colour) ? over_colour : active_colour_2;
        const uint32_t more_fill = over_more && has_alpha(over_colour) ? over_colour : active_colour_2;
        const bool less_pressed = repeat_kind == WM_SCROLL_LINE_DOWN;
        const bool more_pressed = repeat_kind == WM_SCROLL_LINE_UP;
        if (vertical) {
            part(y, track_first - 1, more_fill, more_pressed, false, 0);
            part(track_end, bottom, less_fill, less_pressed, false, 1);
        } else {
            part(x, track_first - 1, less_fill, less_pressed, false, 2);
            part(track_end, right, more_fill, more_pressed, false, 3);
        }
    }
    const uint32_t thumb_fill = (over_thumb || focused) && has_alpha(over_colour) ? over_colour : active_colour;
    // The thumb is painted last, over the track, and passed as not pressed even during a drag, so
    // its fade and frame do not change then.
    part(first, end - 1, thumb_fill, false, true, -1);
}
