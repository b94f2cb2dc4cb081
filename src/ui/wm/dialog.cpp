/*
 * Implements a popup window with a frame, an optional title and a client area that takes the
 * widgets added to it. Opening, closing and dragging are animations: alpha runs towards
 * target_alpha and x, y from start_x, start_y to target_x, target_y. The methods that begin a
 * change only set these fields, and process_events advances them by the frame time. The first draw
 * starts the opening; end_dialog starts the close, and process_events completes it by hiding the
 * dialog and, for a non-zero result, asking for the popup's removal. While a slide runs, the
 * resting place is the target when opening and the start when closing, and several methods depend
 * on this.
 */
#include "ui/wm/dialog.h"

#include <algorithm>
#include <new>

#include "platform/clamp16.h"
#include "platform/draw.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "ui/ui_codes.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

// Used by dialogs constructed without settings of their own. The values are copied, so a later
// change affects only dialogs made after it.
WM_DIALOG_ANIMATION wm_dialog_default_animation;
bool wm_dialog_greying = false;
// Set only while a dialog's monitor passes input to its children; null or an enclosing dialog
// otherwise.
WM_DIALOG* wm_current_dialog = nullptr;

namespace {

int16_t centred(int32_t screen_side, int32_t side)
{
    // A side of 500 on a screen of 800 gives 150. A side larger than the screen gives a negative
    // place, so both edges are cut equally.
    return clamp16((screen_side - side) / 2);
}

bool redraw_pass_runs()
{
    // The index must name an entry of the dirty list, and -1 in any edge marks that entry as
    // unset. draw does nothing outside such a pass.
    if (wm_state.dirty_index < 0 || wm_state.dirty_index >= WM_DIRTY_CAPACITY)
        return false;
    const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
    return entry.left != -1 && entry.top != -1 && entry.right != -1 && entry.bottom != -1;
}

bool is_inside(const WM_SCREEN_OBJECT* holder, const WM_SCREEN_OBJECT* object)
{
    // Searches the whole tree below the holder. The holder does not count as inside itself, and a
    // null on either side gives false.
    if (!holder || !object)
        return false;
    for (int32_t i = 0; i < holder->children.count(); ++i) {
        const WM_SCREEN_OBJECT* child = holder->children.at(i);
        if (child == object || is_inside(child, object))
            return true;
    }
    return false;
}

// The gaps of a style: unset border gaps are the frame's thickness, unset
// client margins 0, an unset gap under the title the thickness again.
struct GAPS {
    int32_t left, right, top, bottom;
    int32_t client_left, client_right, client_bottom, title_gap;
};

GAPS gaps_of(const WM_STYLE_SET& style)
{
    // With a thickness of 3, a left gap of -1 becomes 3, while an explicit 0 stays 0. The cell
    // gaps of the style serve as the client area's margins, except the top one, which is the gap
    // under the title.
    const int32_t thickness = wm_frame_thickness(style.shading_type);
    auto border = [thickness](int16_t gap) { return gap == -1 ? thickness : int32_t(gap); };
    auto margin = [](int16_t gap) { return gap == -1 ? 0 : int32_t(gap); };
    return {border(style.border_left_gap),  border(style.border_right_gap), border(style.border_top_gap),
            border(style.border_bottom_gap), margin(style.cell_left_gap),   margin(style.cell_right_gap),
            margin(style.cell_bottom_gap),   border(style.cell_top_gap)};
}

}  // namespace

WM_DIALOG::WM_DIALOG(const WM_STYLE_SET* background, int16_t left, int16_t top, int16_t dialog_width,
                     int16_t dialog_height, const char* title, const WM_STYLE_SET* title_set,
                     const WM_STYLE_SET* client_set, const WM_DIALOG_ANIMATION* animation)
    : WM_SCREEN_OBJECT(false, nullptr, nullptr, 0)
{
    // The default sets must be filled before the three copies below may read them.
    init_dialog_default_style_sets();
    background_style.copy_from(background ? background : &wm_dialog_default_style_sets[0]);
    title_style.copy_from(title_set ? title_set : &wm_dialog_default_style_sets[1]);
    client_style.copy_from(client_set ? client_set : &wm_dialog_default_style_sets[2]);

    const WM_DIALOG_ANIMATION& settings = animation ? *animation : wm_dialog_default_animation;
    animation_flags = settings.flags;
    fade_duration = settings.fade_duration;
    partial_fade_duration = settings.partial_fade_duration;
    drag_alpha = settings.drag_alpha;

    width = std::max<int16_t>(dialog_width, 0);
    height = std::max<int16_t>(dialog_height, 0);
    // -1 asks for centring on the screen, so it cannot be used as a real coordinate here.
    x = left == -1 ? centred(screen_image.width, width) : left;
    y = top == -1 ? centred(screen_image.height, height) : top;
    // Equal start and target mean that no slide is under way.
    start_x = target_x = x;
    start_y = target_y = y;

    const GAPS gaps = gaps_of(background_style);
    if (title) {
        const int32_t title_height = title_style.get_text_height(screen_pointer);
        const int32_t title_width = std::max(width - gaps.right - gaps.left, 0);
        // The edges are inclusive, hence the -1: width 500 with side gaps of 4 gives a title 492
        // wide, from 4 to 495.
        title_label = new (std::nothrow) WM_SCRIPT(&title_style, clamp16(gaps.left), clamp16(gaps.top),
                                                    clamp16(gaps.left + title_width - 1),
                                                    clamp16(gaps.top + title_height - 1), title);
        if (!title_label)
            fatal_error(99);
        // The base class's add_child is called by name because the dialog's own version hands
        // children to the client area.
        WM_SCREEN_OBJECT::add_child(title_label, true);
    }
    // Without a client area the dialog still shows its frame and title, and
    // its widgets go straight into it.
    client_area = new (std::nothrow) WM_MANAGER;
    if (client_area)
        WM_SCREEN_OBJECT::add_child(client_area, true);
    layout();

    // A dialog that fades in starts invisible; any other is opaque from the start. The target is
    // 255 in both cases.
    alpha = (animation_flags & WM_DIALOG_FADE_IN) ? 0 : 255;
    target_alpha = 255;
    if (background_style.visible)
        show(true);
    start_slide(true);
    kind |= WM_KIND_DIALOG;
    // The top byte is the colour's alpha; with 0 there the dialog keeps the colour it has.
    if (background_style.shading_base_colour >> 24)
        colour = background_style.shading_base_colour;
    // A ready image in the style wins over a file name. With neither, or with an unusable folder,
    // the frame image stays empty and paint falls back to the style's colours.
    if (background_style.state_images[0]) {
        frame_image.copy_from(background_style.state_images[0]);
    } else if (background_style.image_filename && skin_folder_text_usable(background_style.image_path)) {
        frame_image.cache = &image_cache;
        frame_image.load(background_style.image_filename, background_style.image_path, image_cache_lookup_flags);
    } else {
        frame_image.clear();
    }
}

WM_DIALOG::~WM_DIALOG()
{
    hide(false, false);
    // The global must not keep pointing at a deleted dialog.
    if (wm_current_dialog == this)
        wm_current_dialog = nullptr;
}

bool WM_DIALOG::frame_image_loaded() const
{
    // One loaded piece is enough for paint to use the picture instead of the painted background.
    for (const IMAGE* piece : frame_image.pieces) {
        if (piece)
            return true;
    }
    return false;
}

// ---- Layout --------------------------------------------------------------------

void WM_DIALOG::layout()
{
    // Places the title and client area from the dialog's current position and size. It must run
    // again after either changes.
    const GAPS gaps = gaps_of(background_style);
    int32_t title_space = 0;
    if (title_label) {
        title_space = title_label->height + gaps.title_gap;
        title_label->move_to(clamp16(x + gaps.left), clamp16(y + gaps.top));
        title_label->resize(clamp16(std::max(width - gaps.right - gaps.left, 0)), title_label->height, false);
    }
    if (client_area) {
        client_area->move_to(clamp16(x + gaps.client_left + gaps.left), clamp16(y + gaps.top + title_space));
        // A width of 500 with border gaps of 4 and client margins of 10 leaves 472. The height
        // also loses the title and the gap under it.
        const int32_t client_width = width - gaps.client_right - gaps.right - gaps.client_left - gaps.left;
        const int32_t client_height = height - title_space - gaps.top - gaps.client_bottom - gaps.bottom;
        // A client area of width 0 would take the screen's width.
        client_area->resize(clamp16(std::max(client_width, 1)), clamp16(std::max(client_height, 1)), false);
    }
}

void WM_DIALOG::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    // Relative coordinates therefore count from the client area, not from the dialog's corner.
    if (client_area)
        client_area->add_child(child, relative);
    else
        WM_SCREEN_OBJECT::add_child(child, relative);
}

void WM_DIALOG::remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    // Must choose the same parent as add_child, or the child would be looked for in the wrong
    // list.
    if (client_area)
        client_area->remove_child(child, destroy, relative);
    else
        WM_SCREEN_OBJECT::remove_child(child, destroy, relative);
}

bool WM_DIALOG::accepts_focus()
{
    return false;
}

int16_t WM_DIALOG::get_x()
{
    // Gives the resting place, not the momentary one: during a slide x itself lies somewhere on
    // the way.
    return opening ? target_x : start_x;
}

int16_t WM_DIALOG::get_y()
{
    return opening ? target_y : start_y;
}

bool WM_DIALOG::title_hit_test(int32_t px, int32_t py)
{
    return title_label && title_label->hit_test(px, py);
}

void WM_DIALOG::set_title(const char* text)
{
    // A dialog built without a title has no label, and setting a title later does not create one.
    if (title_label)
        title_label->set_text(text, false);
}

const char* WM_DIALOG::get_title()
{
    if (!title_label)
        return "";
    return title_label->text.get_text(PARAMETER_VALUE);
}

bool WM_DIALOG::title_drag_test(int32_t px, int32_t py)
{
    // The no-drag rectangle counts from the dialog's corner, includes its edges and applies only
    // when all four values are set. It is tested first, so it also blocks dragging by the title.
    if (no_drag_left != -1 && no_drag_top != -1 && no_drag_right != -1 && no_drag_bottom != -1 &&
        px >= x + no_drag_left && px <= x + no_drag_right && py >= y + no_drag_top && py <= y + no_drag_bottom)
        return false;
    if (title_hit_test(px, py))
        return true;
    // Outside the title, any spot of the dialog that no child of the client area covers can be
    // used for dragging.
    return contains_point(px, py) && (!client_area || !client_area->child_contains_point(px, py));
}

// ---- Fades and slides ------------------------------------------------------------

void WM_DIALOG::fade_to(uint8_t new_alpha)
{
    target_alpha = new_alpha;
    start_alpha = alpha;
    // 0 means not started: process_events puts in the time of its next step, so a delay before
    // that step does not shorten the fade.
    animation_start = 0;
    // Fades from or to invisible take the full duration; those between two visible levels, such as
    // the fade to drag_alpha, take the partial one.
    current_duration = (new_alpha == 0 || alpha == 0) ? fade_duration : partial_fade_duration;
    // Each of the four kinds of fade has its own flag, and without it the new alpha applies at
    // once. Going from 255 to 128 needs the fade-down flag, going from 255 to 0 the fade-out flag.
    bool jump = instant != 0;
    if (new_alpha > alpha)
        jump = jump || !(animation_flags & (alpha == 0 ? WM_DIALOG_FADE_IN : WM_DIALOG_FADE_UP));
    else if (new_alpha < alpha)
        jump = jump || !(animation_flags & (new_alpha == 0 ? WM_DIALOG_FADE_OUT : WM_DIALOG_FADE_DOWN));
    if (jump)
        alpha = new_alpha;
    if (shown)
        show(false);
}

void WM_DIALOG::slide_far_end(int16_t rest_x, int16_t rest_y, int16_t for_width, int16_t for_height,
                              int16_t* far_x, int16_t* far_y) const
{
    const uint16_t flags = animation_flags;
    // An axis without a side flag keeps its resting value, so the slide runs along the other axis
    // only. Left wins over right and top over bottom when both are set.
    int32_t fx = rest_x, fy = rest_y;
    if (flags & WM_DIALOG_SLIDE_FROM_SCREEN) {
        // Just off the screen: a dialog 500 wide ends at x -500, so its last column is at -1.
        if (flags & WM_DIALOG_SLIDE_LEFT)
            fx = -for_width;
        else if (flags & WM_DIALOG_SLIDE_RIGHT)
            fx = screen_image.width;
        if (flags & WM_DIALOG_SLIDE_TOP)
            fy = -for_height;
        else if (flags & WM_DIALOG_SLIDE_BOTTOM)
            fy = screen_image.height;
    } else if (flags & WM_DIALOG_SLIDE_FROM_AREA) {
        // Without a current area the whole screen takes its place. An area at x 100 and 600 wide
        // puts the right-hand end at 700.
        WM_SCREEN_AREA* area = wm_current_screen_area();
        const int32_t area_x = area ? area->x : 0;
        const int32_t area_y = area ? area->y : 0;
        const int32_t area_width = area ? area->get_width() : screen_image.width;
        const int32_t area_height = area ? area->get_height() : screen_image.height;
        if (flags & WM_DIALOG_SLIDE_LEFT)
            fx = area_x - for_width;
        else if (flags & WM_DIALOG_SLIDE_RIGHT)
            fx = area_x + area_width;
        if (flags & WM_DIALOG_SLIDE_TOP)
            fy = area_y - for_height;
        else if (flags & WM_DIALOG_SLIDE_BOTTOM)
            fy = area_y + area_height;
    } else {
        // The remaining kind moves by the dialog's own size: resting at 150 with width 500, the
        // left end is -350. draw clips this kind to the resting place.
        if (flags & WM_DIALOG_SLIDE_LEFT)
            fx = rest_x - for_width;
        else if (flags & WM_DIALOG_SLIDE_RIGHT)
            fx = rest_x + for_width;
        if (flags & WM_DIALOG_SLIDE_TOP)
            fy = rest_y - for_height;
        else if (flags & WM_DIALOG_SLIDE_BOTTOM)
            fy = rest_y + for_height;
    }
    *far_x = clamp16(fx);
    *far_y = clamp16(fy);
}

void WM_DIALOG::start_slide(bool opening_slide)
{
    // Finishes a running slide first. The constructor may already have moved the dialog to its far
    // end, and the first draw calls this again; without the jump the far end would be taken for
    // the resting place.
    if (slide_running())
        WM_SCREEN_OBJECT::move_to(target_x, target_y);
    start_x = target_x = x;
    start_y = target_y = y;
    if (instant)
        return;
    if (!(animation_flags & (opening_slide ? WM_DIALOG_SLIDE_IN : WM_DIALOG_SLIDE_OUT)))
        return;
    // The duration is shared with the fade, so both end together. The clock is not restarted here:
    // draw calls fade_to first, and end_dialog clears animation_start itself.
    current_duration = fade_duration;
    opening = opening_slide ? 1 : 0;
    if (opening_slide) {
        // Opening keeps the present place as the target and starts from the far end; closing
        // starts here and heads for the far end.
        slide_far_end(x, y, width, height, &start_x, &start_y);
    } else {
        slide_far_end(x, y, width, height, &target_x, &target_y);
        // An invisible dialog would slide out unseen.
        if (alpha == 0 && target_alpha == 0)
            alpha = target_alpha = 255;
    }
    WM_SCREEN_OBJECT::move_to(start_x, start_y);
    if (shown)
        show(false);
}

// Starts the close and returns; the dialog is hidden later by process_events. A non-zero result
// makes that step ask for the popup's removal, while 0 only hides it.
void WM_DIALOG::end_dialog(WM_DIALOG* dialog, uint8_t result)
{
    if (!dialog)
        return;
    // Invisible, or already on its way out: a second close would restart the
    // fade and replace the result the owner is waiting for.
    if (dialog->target_alpha == 0 || (!dialog->opening && dialog->slide_running()))
        return;
    dialog->close_result = result;
    dialog->start_alpha = dialog->alpha;
    dialog->target_alpha = 0;
    dialog->animation_start = 0;
    dialog->current_duration = dialog->fade_duration;
    // Without a fade the dialog turns invisible at once. This has to come before start_slide,
    // which makes such a dialog opaque again if it is to slide out.
    if (!(dialog->animation_flags & WM_DIALOG_FADE_OUT) || dialog->instant)
        dialog->alpha = 0;
    if (dialog->shown)
        dialog->show(false);
    dialog->start_slide(false);
    // The instant setting serves one close only and is cleared after start_slide has read it.
    dialog->instant = 0;
}

// ---- Moving and sizing ------------------------------------------------------------

void WM_DIALOG::move_to(int16_t new_x, int16_t new_y)
{
    // -1 centres that axis, as in the constructor.
    if (new_x == -1)
        new_x = centred(screen_image.width, width);
    if (new_y == -1)
        new_y = centred(screen_image.height, height);
    if (new_x == x && new_y == y)
        return;
    if (!slide_running()) {
        WM_SCREEN_OBJECT::move_to(new_x, new_y);
        start_x = target_x = new_x;
        start_y = target_y = new_y;
        return;
    }
    // The new place is the resting place; the dialog keeps its offset from it.
    int16_t& rest_x = opening ? target_x : start_x;
    // The references give the two ends of the slide the same names in both directions, so the code
    // below needs no separate case for closing.
    int16_t& rest_y = opening ? target_y : start_y;
    int16_t& far_x = opening ? start_x : target_x;
    int16_t& far_y = opening ? start_y : target_y;
    // The distance is taken before the resting place is overwritten. A dialog at 50 on its way to
    // 150 that is moved to 200 gets a distance of 50 and continues from 100.
    const int32_t dx = new_x - rest_x;
    const int32_t dy = new_y - rest_y;
    rest_x = new_x;
    rest_y = new_y;
    // Only a slide by the dialog's own size has a far end that moves along; the others end at an
    // edge of the screen or area, which stays where it is.
    if (!(animation_flags & (WM_DIALOG_SLIDE_FROM_SCREEN | WM_DIALOG_SLIDE_FROM_AREA))) {
        far_x = clamp16(far_x + dx);
        far_y = clamp16(far_y + dy);
    }
    WM_SCREEN_OBJECT::move_to(clamp16(x + dx), clamp16(y + dy));
}

void WM_DIALOG::resize(int16_t new_width, int16_t new_height, bool)
{
    // Negative sizes become 0. The unnamed third argument has no effect.
    new_width = std::max<int16_t>(new_width, 0);
    new_height = std::max<int16_t>(new_height, 0);
    if (fixed_size || (new_width == width && new_height == height))
        return;
    // The far end depends on the size, so it is worked out again from the resting place while x
    // and y stay on their way.
    if (slide_running()) {
        if (opening)
            slide_far_end(target_x, target_y, new_width, new_height, &start_x, &start_y);
        else
            slide_far_end(start_x, start_y, new_width, new_height, &target_x, &target_y);
    }
    WM_SCREEN_OBJECT::resize(new_width, new_height, false);
    layout();
}

// ---- Showing and hiding --------------------------------------------------------------

void WM_DIALOG::hide(bool with_popups, bool with_children)
{
    if (swallow_key)
        last_key = -1;
    // Hiding in mid-animation puts the dialog at its resting place with its final alpha, so it is
    // not left halfway when shown again.
    if (slide_running() || x != target_x || y != target_y) {
        const int16_t rest_x = opening ? target_x : start_x;
        const int16_t rest_y = opening ? target_y : start_y;
        WM_SCREEN_OBJECT::move_to(rest_x, rest_y);
        start_x = target_x = rest_x;
        start_y = target_y = rest_y;
        alpha = target_alpha;
    }
    instant = 0;
    // Greying changed the screen beyond the dialog's own rectangle, so everything has to be
    // redrawn. This is decided before the base class hides the dialog, because it depends on
    // shown.
    if (shown && wm_dialog_greying && !has_kind(WM_KIND_FLOATING_MENU))
        wm_invalidate_all(this);
    WM_SCREEN_OBJECT::hide(with_popups, with_children);
}

// ---- Input and timed steps ----------------------------------------------------------------

int32_t WM_DIALOG::monitor()
{
    const int32_t px = mouse_x;
    const int32_t py = mouse_y;
    const bool button = (mouse_buttons & MOUSE_BUTTON_LEFT) != 0;
    // A dialog being dragged goes on even when hidden, so that the release of the button is still
    // noticed.
    if (!shown && !dragging)
        return 0;
    // Remembered because the lines below can change it: the pass in which an outside click starts
    // the close still gives the children their input.
    const uint8_t target_at_entry = target_alpha;

    if (close_on_outside_click && button && !contains_point(px, py))
        end_dialog(this, 0);
    if (has_kind(WM_KIND_FLOATING_MENU) && is_inside(this, wm_state.focus))
        wm_state.focus_seen = 1;

    if (button) {
        if (dragging) {
            // The offset keeps the grabbed point under the pointer: x 150 grabbed at 200 gives
            // -50, so a pointer at 260 puts the dialog at 210.
            move_to(clamp16(px + drag_offset_x), clamp16(py + drag_offset_y));
        } else if (!last_button_state && draggable && title_drag_test(px, py)) {
            drag_start_x = x;
            drag_start_y = y;
            drag_offset_x = clamp16(x - px);
            drag_offset_y = clamp16(y - py);
            dragging = 1;
            fade_to(drag_alpha);
        }
    } else if (dragging) {
        dragging = 0;
        fade_to(255);
    }
    // The focus stays put while the dialog moves or fades.
    if (dragging || alpha != target_alpha || x != target_x || y != target_y)
        wm_state.focus_seen = 1;
    // Stored after the test above, which needs the previous state: a drag starts only on a fresh
    // press, not when a held button moves onto the title.
    last_button_state = button ? 1 : 0;

    // A closing or dragged dialog takes no other input.
    if (dragging || !shown || target_at_entry == 0)
        return 0;

    // Saved and put back, so a dialog monitored from within another one leaves the outer one
    // current again.
    WM_DIALOG* previous = wm_current_dialog;
    wm_current_dialog = this;
    const int32_t result = WM_SCREEN_OBJECT::monitor();
    wm_current_dialog = previous;

    // The closing part of these results is dealt with here. Only the rebuild request travels on to
    // the caller, and a plain close becomes WM_RESULT_NONE.
    if (result == WM_RESULT_CLOSE_DIALOG || result == WM_RESULT_CLOSE_AND_REBUILD_PAGE ||
        result == WM_RESULT_CLOSE_AND_REBUILD_PAGES) {
        end_dialog(this, 0);
        if (result == WM_RESULT_CLOSE_AND_REBUILD_PAGE)
            return WM_RESULT_REBUILD_PAGE;
        return result == WM_RESULT_CLOSE_AND_REBUILD_PAGES ? WM_RESULT_REBUILD_PAGES : WM_RESULT_NONE;
    }
    // A child's handler may have hidden the dialog directly; ending it here brings the closing
    // state into line.
    if (!shown && !dragging)
        end_dialog(this, 0);
    return result;
}

int32_t WM_DIALOG::process_events(bool popups)
{
    if (!shown && !dragging)
        return 0;
    // Children come first, and when one reports a result the dialog takes no animation step in
    // this call.
    int32_t result = WM_SCREEN_OBJECT::process_events(popups);
    if (result)
        return result;

    const bool at_target = alpha == target_alpha && x == target_x && y == target_y;
    // A step clears animating through its handled result, and the next call without a result sets
    // it again. Steps therefore never follow in two successive calls, but since they go by time
    // the animation takes no longer.
    if (animating && !at_target) {
        const uint32_t now = wm_state.frame_time;
        if (animation_start == 0)
            animation_start = now;
        const uint32_t elapsed = now - animation_start;
        const uint32_t duration = current_duration;
        // A duration of 0 always goes to the other branch, so the divisions below never divide by
        // 0.
        if (elapsed < duration) {
            // Fading from 255 to 0, after 50 of 200 the alpha is 255 - 63 = 192. The product is
            // formed in 64 bits so that a long duration cannot overflow it.
            if (start_alpha != target_alpha)
                alpha = uint8_t(int32_t(start_alpha) -
                                int32_t(int64_t(int32_t(start_alpha) - target_alpha) * elapsed / duration));
            int32_t nx = x, ny = y;
            // From -350 to 150, after 50 of 200 the place is -350 + 125 = -225.
            if (start_x != target_x)
                nx = start_x + int32_t(int64_t(elapsed) * (target_x - start_x) / duration);
            if (start_y != target_y)
                ny = start_y + int32_t(int64_t(elapsed) * (target_y - start_y) / duration);
            WM_SCREEN_OBJECT::move_to(clamp16(nx), clamp16(ny));
        } else {
            // Sets the exact end values, whatever the rounding or a late frame left.
            alpha = target_alpha;
            if (x != target_x || y != target_y)
                WM_SCREEN_OBJECT::move_to(target_x, target_y);
        }
        show(false);
        wm_state.focus_seen = 1;
        result = WM_RESULT_HANDLED;
    }

    // Only a dialog drawn since it was shown has finished closing: one its
    // owner shows again is still invisible until its first draw opens it.
    if (drawn && alpha == target_alpha && x == target_x && y == target_y &&
        ((alpha == 0 && target_alpha == 0) || (!opening && (x != start_x || y != start_y)))) {
        // After sliding out, the dialog goes back to its resting place and the target follows, so
        // hide finds no slide to settle and a later showing starts from the right place.
        WM_SCREEN_OBJECT::move_to(start_x, start_y);
        target_x = start_x;
        target_y = start_y;
        hide(false, false);
        // Lets the next first draw open the dialog again although target_alpha may still be 0.
        close_finished = 1;
        if (close_result)
            result = WM_RESULT_REMOVE_POPUP;
    }
    animating = result != WM_RESULT_HANDLED ? 1 : 0;
    return result;
}

// ---- Drawing --------------------------------------------------------------------------

void WM_DIALOG::draw()
{
    if (!redraw_pass_runs() || !shown)
        return;
    IMAGE* image = screen_pointer;
    const IMAGE_RECT saved_clip = image->clip;
    // Read before anything is drawn, since drawing sets drawn.
    const bool first_draw = !drawn;

    if (wm_dialog_greying && !has_kind(WM_KIND_FLOATING_MENU) && popup_entry) {
        // The first draw lifts the clip so that the greying reaches the whole screen; later draws
        // work within the clip of the part being redrawn.
        if (first_draw) {
            image->reset_clip();
            image->make_greyscale();
            image->clip = saved_clip;
        } else {
            image->make_greyscale();
        }
    }

    if (animation_flags & WM_DIALOG_SLIDE_FROM_AREA) {
        if (WM_SCREEN_AREA* area = wm_current_screen_area())
            image->intersect_clip(area->x, area->y, area->x + area->get_width() - 1,
                                  area->y + area->get_height() - 1);
    } else if (!slide_running() || (animation_flags & WM_DIALOG_SLIDE_FROM_SCREEN)) {
        image->intersect_clip(x, y, x + width - 1, y + height - 1);
    } else {
        // Clipping to the resting place makes the dialog emerge from its own edge: resting at 150
        // with width 500 and now at -100, it shows only columns 150 to 399.
        const int32_t rest_x = get_x();
        const int32_t rest_y = get_y();
        image->intersect_clip(rest_x, rest_y, rest_x + width - 1, rest_y + height - 1);
    }

    // A dialog ended before its first draw stays closed; one whose close
    // finished and that its owner shows again opens anew.
    if (first_draw && (target_alpha != 0 || close_finished) && wm_in_current_dirty_rect(this)) {
        close_finished = 0;
        // fade_to comes first because it resets the clock for both animations, and instant is
        // cleared only after both have read it.
        fade_to(255);
        start_slide(true);
        instant = 0;
    }

    const bool partial = alpha > 0 && alpha < 255;
    const IMAGE_RECT saved_dirty = image->dirty;
    IMAGE under;
    if (partial && width > 0 && height > 0) {
        // Keeps what lies under the dialog, because the dialog is first drawn opaque onto the
        // screen image and blended afterwards.
        under.set_size(width, height);
        under.reset_clip();
        IMAGE::draw_image(&under, 0, image, x, y, 0, width, height, 1);
    }

    if (alpha != 0) {
        WM_SCREEN_OBJECT::draw();
    } else {
        // An invisible dialog still counts as drawn; otherwise process_events could not complete
        // its close.
        drawn = 1;
        show_pending = 0;
    }

    if (partial && under.has_pixels()) {
        // The opaque dialog is copied out, the background put back, and the copy laid over it with
        // the dialog's alpha. If the background could not be kept, the dialog stays opaque.
        composite_image.set_size(width, height);
        composite_image.reset_clip();
        IMAGE::draw_image(&composite_image, 0, image, x, y, 0, width, height, 1);
        IMAGE::draw_image(image, x, &under, 0, 0, y, width, height, 1);
        composite_image.set_alpha(alpha, false);
        IMAGE::draw_image(image, x, &composite_image, 0, 0, y, width, height, 0);
        if (saved_dirty.x1 != -1)
            image->mark_dirty(saved_dirty.x1, saved_dirty.y1, saved_dirty.x2, saved_dirty.y2);
    }
    image->clip = saved_clip;
}

void WM_DIALOG::paint_background()
{
    const WM_STYLE_SET& style = background_style;
    IMAGE* image = screen_pointer;
    const int32_t left = x, top = y, right = x + width - 1, bottom = y + height - 1;
    // These four bits select the rounded corners; with none set, the plain rectangle calls are
    // used.
    const uint16_t corners = style.shading_flags & 0xF0;
    const int32_t radius = wm_corner_radius(width, height);
    // Darkening takes precedence over the background colour, and a colour whose top byte is 0
    // paints nothing.
    if (style.ssf_flags & SSF_DARKENED_BACKGROUND) {
        if (corners)
            WM_SCRIPT::darken_rounded_rectangle(left, top, right, bottom, radius, corners, 50);
        else
            darken_rectangle(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom), 50);
    } else if (style.bg_colour >> 24) {
        // Horizontal fading wins when both fading flags are set.
        if (style.ssf_flags & SSF_HFADING) {
            if (corners)
                WM_SCRIPT::fill_rounded_rectangle_hfade(left, top, right, bottom, radius, corners, style.bg_colour,
                                                        style.fading_colour);
            else
                fill_horizontal_gradient(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom),
                                         style.bg_colour, style.fading_colour);
        } else if (style.ssf_flags & SSF_VFADING) {
            if (corners)
                WM_SCRIPT::fill_rounded_rectangle_vfade(left, top, right, bottom, radius, corners, style.bg_colour,
                                                        style.fading_colour);
            else
                fill_vertical_gradient(clamp16(left), clamp16(top), clamp16(right), clamp16(bottom),
                                       style.bg_colour, style.fading_colour);
        } else if (corners) {
            WM_SCRIPT::fill_rounded_rectangle(left, top, right, bottom, radius, corners, style.bg_colour);
        } else {
            image->fill_rectangle(left, top, right, bottom, style.bg_colour, true);
        }
    }

    uint16_t frame_flags = 0;
    bool framed = false;
    // The border flag decides whether the frame is sunken, whatever the style's shading flags say;
    // the indented border wins when both are set.
    if (style.ssf_flags & SSF_INDENT_BORDER) {
        frame_flags = uint16_t(style.shading_flags | WM_FRAME_SUNKEN);
        framed = true;
    } else if (style.ssf_flags & SSF_OUTSTANDING_BORDER) {
        frame_flags = uint16_t(style.shading_flags & ~WM_FRAME_SUNKEN);
        framed = true;
    }
    if (!framed)
        return;
    // The outline colour is global, so it is changed for this one frame and then put back.
    const uint32_t saved_outline = wm_outline_colour;
    if (style.ssf_flags & SSF_USE_TEXT_COLOUR_FOR_OUTLINE)
        wm_outline_colour = style.fg_colour;
    const WM_FRAME_OWNER owner{colour, frame_style};
    wm_draw_frame(image, left, top, right, bottom, frame_flags, style.bg_colour, style.shading_type, radius, &owner);
    wm_outline_colour = saved_outline;
}

void WM_DIALOG::paint()
{
    if (alpha == 0)
        return;
    // A loaded picture replaces both the background and the frame.
    if (frame_image_loaded())
        frame_image.draw(x, y, x + width - 1, y + height - 1, true, screen_pointer, 0, false);
    else
        paint_background();
    // Repeated with each visible paint, so the title and client area follow the dialog's current
    // place and the title's current height.
    layout();
}
