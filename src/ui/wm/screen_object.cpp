/*
 * Carries input, timed steps and repainting through a tree of screen objects, with popups kept
 * beside the tree in one shared list. monitor() and process_events() pass from an object to its
 * children, where a result other than zero ends the walk. Changes such as show, move_to and resize
 * only add dirty rectangles; draw() later paints what meets the rectangle of the running redraw
 * pass. Focus, capture, popups, dirty rectangles and put-off removals live in wm_state. Steps go
 * through wm_monitor_object and wm_process_object_events, which mark the object busy so that
 * wm_destroy can put off its deletion.
 */
#include "ui/wm/screen_object.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/sys/sound.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"

const WM_KIND_ENTRY wm_kind_table[] = {
    {"WM_MANAGER", WM_KIND_MANAGER},
    {"WM_IMAGE", WM_KIND_IMAGE},
    {"WM_DIALOG", WM_KIND_DIALOG},
    {"WM_GRID", WM_KIND_GRID},
    {"WM_PROGRESS_BAR", WM_KIND_PROGRESS_BAR},
    {"WM_PROGRESS_BAR_DIALOG", WM_KIND_PROGRESS_BAR_DIALOG},
    {"WM_ANIMATION", WM_KIND_ANIMATION},
    {"WM_FLOATING_MENU", WM_KIND_FLOATING_MENU},
    {"WM_BUTTON", WM_KIND_BUTTON},
    {"WM_SCRIPT", WM_KIND_SCRIPT},
    {"WM_CHECK_BOX", WM_KIND_CHECK_BOX},
    {"WM_SCROLLBAR", WM_KIND_SCROLLBAR},
    {"WM_TEXT_EDIT", WM_KIND_TEXT_EDIT},
    {"PANEL_FRAME", WM_KIND_PANEL_FRAME},
    {"TEXT_BOX_BASE", WM_KIND_TEXT_BOX},
    {"WM_KEYBOARD", WM_KIND_KEYBOARD},
    {"WM_KEYBOARD_DIALOG", WM_KIND_KEYBOARD_DIALOG},
    {"WM_MENU", WM_KIND_MENU},
    {"WM_LIST_BOX", WM_KIND_LIST_BOX},
};
const int32_t wm_kind_table_count = int32_t(sizeof wm_kind_table / sizeof wm_kind_table[0]);

WM_SHARED_STATE wm_state;
SOUND_BUFFER* wm_click_sound = nullptr;
bool wm_click_sound_enabled = true;

// ---- WM_OBJECT_LIST ----------------------------------------------------------

WM_OBJECT_LIST::~WM_OBJECT_LIST() = default;

bool WM_OBJECT_LIST::contains(const WM_SCREEN_OBJECT* object) const
{
    return std::find(items.begin(), items.end(), object) != items.end();
}

void WM_OBJECT_LIST::append(WM_SCREEN_OBJECT* object)
{
    items.push_back(object);
}

bool WM_OBJECT_LIST::remove(WM_SCREEN_OBJECT* object)
{
    auto found = std::find(items.begin(), items.end(), object);
    if (found == items.end())
        return false;
    const int32_t removed = int32_t(found - items.begin());
    items.erase(found);
    // Each open walk goes on with the entry it would have given next.
    for (WALK* walk = walks; walk; walk = walk->outer) {
        // place is the index to be given next. A forward walk that has given entries 0 and 1
        // stands at 2; removing entry 1 moves the old entry 2 to index 1, so place drops to 1. A
        // backward walk at 3 that loses entry 3 goes on with 2, and losing entry 4 leaves it at 3.
        if (walk->backward ? removed <= walk->place : removed < walk->place)
            --walk->place;
    }
    return true;
}

// Registers itself as the list's innermost walk, so remove() can reach it; the one before it stays
// linked through outer.
WM_OBJECT_LIST::WALK::WALK(WM_OBJECT_LIST& walked_list, bool walk_backward)
    : list(walked_list), outer(walked_list.walks),
      place(walk_backward ? walked_list.count() - 1 : 0), backward(walk_backward)
{
    list.walks = this;
}

WM_OBJECT_LIST::WALK::~WALK()
{
    // Walks end innermost first; unlink this one wherever it stands.
    WALK** link = &list.walks;
    while (*link && *link != this)
        link = &(*link)->outer;
    if (*link)
        *link = outer;
}

WM_SCREEN_OBJECT* WM_OBJECT_LIST::WALK::next()
{
    if (place < 0 || place >= list.count())
        return nullptr;
    WM_SCREEN_OBJECT* object = list.at(place);
    place += backward ? -1 : 1;
    return object;
}

// ---- Helpers -----------------------------------------------------------------

namespace {

constexpr uint32_t blink_periods[8] = {50, 125, 250, 500, 1000, 2000, 4000, 8000};

// True only while dirty_index names an entry of the current pass; outside a pass it is -1. An
// entry with an edge of -1 counts as unused.
bool redraw_pass_runs()
{
    if (wm_state.dirty_index < 0 || wm_state.dirty_index >= WM_DIRTY_CAPACITY)
        return false;
    const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
    return entry.left != -1 && entry.top != -1 && entry.right != -1 && entry.bottom != -1;
}

// A child of an area that lies wholly outside the area being processed gets
// neither input nor timed steps.
bool outside_current_area(const WM_SCREEN_OBJECT* child)
{
    if (child->layer < 0)
        return false;
    WM_SCREEN_OBJECT* area = wm_current_screen_area();
    if (!area)
        return false;
    return child->x > area->x + area->get_width() || child->y > area->y + area->get_height() ||
           child->x + child->width < area->x || child->y + child->height < area->y;
}

int16_t layer_given_back(int16_t holder_layer)
{
    // Undoes the popup layer of -2 minus the area: a holder at -4 gives 2. A holder at -1 or above
    // gives 0.
    return holder_layer < -1 ? int16_t(-2 - holder_layer) : int16_t(0);
}

// Takes the object off the popup list; false when it was not there.
bool take_off_popup_list(WM_SCREEN_OBJECT* object)
{
    // popup_entry mirrors membership in the list, so it is tested instead of searching the list
    // and must change together with it.
    if (!object || !object->popup_entry)
        return false;
    wm_state.popups.remove(object);
    object->popup_entry = 0;
    return true;
}

// A list lets go of an object: deleted, or only hidden when someone else
// owns it.
void release(WM_SCREEN_OBJECT* object)
{
    if (object->persistent)
        object->hide(false, false);
    else
        wm_destroy(object);
}

// A popup that asked to go (result 4) leaves the list: deleted, or hidden
// with its layer given back when persistent.
void drop_finished_popup(WM_SCREEN_OBJECT* holder, WM_SCREEN_OBJECT* popup)
{
    if (!take_off_popup_list(popup))
        return;
    // Both rectangles are marked before the popup may be deleted, while its position can still be
    // read.
    WM_SCREEN_OBJECT::invalidate(holder);
    WM_SCREEN_OBJECT::invalidate(popup);
    if (popup->persistent)
        popup->set_layer(layer_given_back(holder->layer));
    else
        wm_destroy(popup);
}

}  // namespace

uint8_t wm_blink_flags_at(uint32_t tick_ms)
{
    // Bit n is set during the odd periods of blink_periods[n]. At tick 300 only 250 gives an odd
    // quotient, 1, while 50 gives 6 and 125 gives 2, so the result is 4.
    uint8_t flags = 0;
    for (int32_t bit = 0; bit < 8; ++bit) {
        if ((tick_ms / blink_periods[bit]) & 1)
            flags |= uint8_t(1u << bit);
    }
    return flags;
}

int32_t wm_canvas_of(int32_t x, int32_t y)
{
    // Coordinates up to 4095 are the screen itself, canvas 0, and so are negative ones. Otherwise
    // bits 12 to 14 of x and y pick the canvas: x 4096 and y 8192 give 1 * 8 + 2 = 10.
    if (x < 0 || y < 0 || ((x | y) & 0x7000) == 0)
        return 0;
    return ((x >> 12) << 3 | (y >> 12)) & 63;
}

// ---- WM_SCREEN_OBJECT ----------------------------------------------------------

WM_SCREEN_OBJECT::WM_SCREEN_OBJECT(bool is_shown, WM_EVENT_CALLBACK callback, void* data, int32_t code)
    : shown(is_shown ? 1 : 0), show_pending(is_shown ? 1 : 0), event_callback(callback), user_data(data),
      callback_code(code)
{
    if (!screen_pointer)
        screen_pointer = &screen_image;
}

WM_SCREEN_OBJECT::~WM_SCREEN_OBJECT()
{
    // A capture left on a deleted object would stop others from taking a press, since monitor()
    // takes one only when capture is null.
    if (wm_state.capture == this)
        wm_state.capture = nullptr;
    if (wm_state.focus == this) {
        // Cleared before the callback runs, so the callback no longer finds this object as the
        // focus.
        wm_state.focus = nullptr;
        if (focus_callback)
            focus_callback(this, focus_data);
    }
    // An object deleted while the popup list still names it would be walked
    // after it is gone; one deleted after its removal was put off would be
    // deleted twice.
    take_off_popup_list(this);
    if (removal_pending)
        wm_state.removed.remove(this);
    unlink(this, false, true);
}

void WM_SCREEN_OBJECT::show(bool with_children)
{
    shown = 1;
    show_pending = 1;
    invalidate(this);
    if (with_children) {
        WM_OBJECT_LIST::WALK walk(children, true);
        while (WM_SCREEN_OBJECT* child = walk.next())
            child->show(true);
    }
}

void WM_SCREEN_OBJECT::hide(bool with_popups, bool with_children)
{
    // Reset even when the object is already hidden. The early return then leaves popups and
    // children as they are.
    show_pending = 0;
    drawn = 0;
    if (!shown)
        return;
    if (with_popups) {
        WM_OBJECT_LIST::WALK walk(wm_state.popups, true);
        while (WM_SCREEN_OBJECT* popup = walk.next())
            popup->hide(false, false);
    }
    // Only direct children get their flag cleared here; deeper ones keep theirs, whereas
    // show(true) goes down the whole tree.
    if (with_children) {
        WM_OBJECT_LIST::WALK walk(children, true);
        while (WM_SCREEN_OBJECT* child = walk.next())
            child->hide(false, false);
    }
    shown = 0;
    invalidate(this);
}

// Gives the step to the topmost popup if there is one, else to the children and last to this
// object's own click handling. A child's result that is not zero ends the step at once, so the
// first child to answer keeps the later ones from the input.
int32_t WM_SCREEN_OBJECT::monitor()
{
    if (wm_state.focus == this)
        wm_state.focus_seen = 1;

    if (wm_state.popup_routing && !wm_state.popups.empty()) {
        if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
            if (popup->layer >= 0)
                popup->set_layer(int16_t(-2 - layer));
            // Routing is off while the popup runs, so its own monitor() works on its children
            // instead of finding itself as the topmost popup again. Apart from a request to go,
            // the popup's answer is returned even when it is 0, so what lies under it gets no
            // input.
            wm_state.popup_routing = 0;
            const int32_t result = wm_monitor_object(popup);
            wm_state.popup_routing = 1;
            if (result != WM_RESULT_REMOVE_POPUP)
                return result;
            drop_finished_popup(this, popup);
            return 0;
        }
    }
    if (!shown)
        return 0;

    {
        WM_OBJECT_LIST::WALK walk(children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            // A hidden object takes no input, and is not seen with the focus.
            if (!child->shown || outside_current_area(child))
                continue;
            if (const int32_t result = wm_monitor_object(child))
                return result;
        }
    }

    if (!click_handler)
        return 0;
    // Paired with close_key_queue() at the end of the step, so no return may be put between the
    // two calls.
    open_key_queue();
    int32_t pointer_x = mouse_x;
    int32_t pointer_y = mouse_y;
    bool button = (mouse_buttons & MOUSE_BUTTON_RIGHT) != 0;
    const bool enter = is_key_down(VK_RETURN);
    // With the focus, Control and Enter act as a press at the object's centre. last_enter_state
    // carries this over to the step after Enter goes up, so that the release is tested at the
    // centre too and not at the mouse.
    if (wm_state.focus == this && (enter || last_enter_state) &&
        (is_key_down(VK_LCONTROL) || is_key_down(VK_RCONTROL))) {
        pointer_x = x + width / 2;
        pointer_y = y + height / 2;
        button = enter;
    }
    last_enter_state = enter ? 1 : 0;
    int32_t result = 0;
    if (button) {
        // One object at a time holds the press. click_mode 0 calls the handler on the press, 1 on
        // the release, 2 on both; a release counts only inside the object that took the press.
        if (!wm_state.capture && hit_test(pointer_x, pointer_y)) {
            wm_state.capture = this;
            take_focus();
            if (click_mode == 0 || click_mode == 2)
                result = call_click_handler(this);
        }
    } else if (wm_state.capture == this) {
        wm_state.capture = nullptr;
        if (hit_test(pointer_x, pointer_y) && (click_mode == 1 || click_mode == 2))
            result = call_click_handler(this);
    }
    close_key_queue();
    return result;
}

int32_t WM_SCREEN_OBJECT::process_events(bool popups)
{
    // The outermost call takes the time and blink flags once and turns refreshing off, so the
    // nested calls share one tick. The old setting is put back at the end, which is why the loops
    // leave by break and not by return.
    const uint8_t refresh_at_entry = wm_state.blink_refresh;
    if (wm_state.blink_refresh) {
        wm_state.blink_refresh = 0;
        wm_state.frame_time = get_tick_count();
        wm_state.blink_flags = wm_blink_flags_at(wm_state.frame_time);
    }
    int32_t result = 0;
    // With popups set only the popup list is stepped, bottom first, even if this object is hidden;
    // its children are stepped by a call without it.
    if (popups) {
        WM_OBJECT_LIST::WALK walk(wm_state.popups);
        while (WM_SCREEN_OBJECT* popup = walk.next()) {
            result = wm_process_object_events(popup, false);
            if (result == WM_RESULT_REMOVE_POPUP) {
                drop_finished_popup(this, popup);
                result = 0;
                continue;
            }
            if (result)
                break;
        }
    } else if (shown) {
        WM_OBJECT_LIST::WALK walk(children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (outside_current_area(child))
                continue;
            if ((result = wm_process_object_events(child, false)) != 0)
                break;
        }
    }
    wm_state.blink_refresh = refresh_at_entry;
    return result;
}

bool WM_SCREEN_OBJECT::hit_test(int32_t px, int32_t py)
{
    if (!shown)
        return false;
    // A child may reach out of its parent's rectangle, so a point outside the parent can still hit
    // it.
    return contains_point(px, py) || child_contains_point(px, py);
}

bool WM_SCREEN_OBJECT::contains_point(int32_t px, int32_t py)
{
    return shown && px >= x && px < x + width && py >= y && py < y + height;
}

bool WM_SCREEN_OBJECT::child_contains_point(int32_t px, int32_t py)
{
    WM_OBJECT_LIST::WALK walk(children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (child->shown && child->hit_test(px, py))
            return true;
    }
    return false;
}

WM_SCREEN_OBJECT* WM_SCREEN_OBJECT::object_at(int32_t px, int32_t py)
{
    if (!shown || !hit_test(px, py))
        return nullptr;
    WM_SCREEN_OBJECT* found = nullptr;
    WM_OBJECT_LIST::WALK walk(children);
    while (WM_SCREEN_OBJECT* child = walk.next()) {
        if (!child->shown)
            continue;
        // No early end: later children are drawn over earlier ones, so the last hit is the one on
        // top.
        if (WM_SCREEN_OBJECT* hit = child->object_at(px, py))
            found = hit;
    }
    return found ? found : this;
}

void WM_SCREEN_OBJECT::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    // Positions are on the screen, not relative to the parent, so children move by the same
    // difference: a parent going from (10,20) to (15,18) takes a child at (12,25) to (17,23).
    const int32_t dx = new_x - x;
    const int32_t dy = new_y - y;
    {
        WM_OBJECT_LIST::WALK walk(children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            child->move_to(int16_t(child->x + dx), int16_t(child->y + dy));
    }
    // The old place is marked before the move and the new one after it, since both need painting.
    if (shown)
        invalidate(this);
    x = new_x;
    y = new_y;
    if (shown)
        invalidate(this);
}

void WM_SCREEN_OBJECT::resize(int16_t new_width, int16_t new_height, bool with_children)
{
    if (fixed_size || (new_width == width && new_height == height))
        return;
    if (shown)
        invalidate(this);
    if (with_children) {
        // Children that are not fixed grow by the same number of pixels and keep their positions:
        // a parent going from 100 to 120 wide makes a child of 30 one of 50.
        const int32_t dw = new_width - width;
        const int32_t dh = new_height - height;
        WM_OBJECT_LIST::WALK walk(children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            child->resize(int16_t(child->width + dw), int16_t(child->height + dh), true);
    }
    width = new_width;
    height = new_height;
    if (shown)
        invalidate(this);
}

void WM_SCREEN_OBJECT::set_layer(int16_t new_layer)
{
    layer = new_layer;
    WM_OBJECT_LIST::WALK walk(children);
    while (WM_SCREEN_OBJECT* child = walk.next())
        child->set_layer(new_layer);
}

void WM_SCREEN_OBJECT::add_child(WM_SCREEN_OBJECT* child, bool relative)
{
    if (!child)
        return;
    // With relative set the child's position is an offset in the parent: (5,5) in a parent at
    // (100,40) becomes (105,45).
    if (relative)
        child->move_to(int16_t(child->x + x), int16_t(child->y + y));
    child->set_layer(layer);
    children.append(child);
    if (child->shown && drawn)
        invalidate(child);
}

void WM_SCREEN_OBJECT::raise_child(WM_SCREEN_OBJECT* child)
{
    if (!child || !children.remove(child))
        return;
    // The last child is drawn last, so moving it to the end puts it on top.
    children.append(child);
    if (child->shown && drawn)
        invalidate(child);
}

void WM_SCREEN_OBJECT::remove_child(WM_SCREEN_OBJECT* child, bool destroy, bool relative)
{
    if (!child || !children.remove(child))
        return;
    // Hidden first, while it still stands at its old place, so that this place is marked;
    // move_to() marks nothing for a hidden object.
    child->hide(false, false);
    if (destroy && !child->persistent) {
        wm_destroy(child);
        return;
    }
    child->set_layer(layer_given_back(layer));
    if (relative)
        child->move_to(int16_t(child->x - x), int16_t(child->y - y));
}

bool WM_SCREEN_OBJECT::accepts_focus()
{
    return focusable != 0;
}

void WM_SCREEN_OBJECT::take_focus()
{
    if (!accepts_focus() || wm_state.focus == this || !shown)
        return;
    WM_SCREEN_OBJECT* previous = wm_state.focus;
    wm_state.focus = this;
    if (previous) {
        if (previous->shown)
            previous->show(false);
        if (previous->focus_callback)
            previous->focus_callback(previous, previous->focus_data);
    }
    show(false);
    if (focus_callback)
        focus_callback(this, focus_data);
    wm_state.focus_seen = 1;
}

void WM_SCREEN_OBJECT::set_user_value(uint8_t value)
{
    if (shown)
        show(false);
    user_value = value;
}

int16_t WM_SCREEN_OBJECT::get_x() { return x; }
int16_t WM_SCREEN_OBJECT::get_y() { return y; }
int16_t WM_SCREEN_OBJECT::get_width() { return width; }
int16_t WM_SCREEN_OBJECT::get_height() { return height; }

void WM_SCREEN_OBJECT::draw()
{
    if (!redraw_pass_runs() || !shown)
        return;
    IMAGE* image = screen_pointer;
    bool owns_clip = false;
    // Only the outermost draw() narrows the clip to the dirty rectangle and puts it back; the
    // draws of the children inside find clip_guard set and share it.
    if (!wm_state.clip_guard) {
        const IMAGE_RECT& clip = image->clip;
        wm_state.saved_clip = {clip.x1, clip.y1, clip.x2, clip.y2};
        const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
        image->intersect_clip(entry.left, entry.top, entry.right, entry.bottom);
        wm_state.clip_guard = 1;
        owns_clip = true;
    }
    if (width > 0 && height > 0 && wm_in_current_dirty_rect(this)) {
        WM_SCREEN_OBJECT* const outer_painting = wm_state.painting;
        // Names the object whose paint() runs, which the screen check reads for the text it
        // records. The former value is put back because one paint may run inside another.
        wm_state.painting = this;
        paint();
        wm_state.painting = outer_painting;
        drawn = 1;
        show_pending = 0;
    }
    // An object outside this rectangle still counts as drawn, so that later additions to it are
    // marked by add_child().
    if (show_pending) {
        drawn = 1;
        show_pending = 0;
    }
    {
        WM_OBJECT_LIST::WALK walk(children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            // A child on the popup list is painted by draw_popups(); drawn here as well it would
            // be painted twice.
            if (!child->popup_entry)
                child->draw();
        }
    }
    if (owns_clip) {
        const WM_DIRTY_RECT& saved = wm_state.saved_clip;
        image->clip = {saved.left, saved.right, saved.top, saved.bottom};
        wm_state.clip_guard = 0;
    }
}

void WM_SCREEN_OBJECT::draw_popups()
{
    if (!redraw_pass_runs())
        return;
    WM_OBJECT_LIST::WALK walk(wm_state.popups);
    while (WM_SCREEN_OBJECT* popup = walk.next()) {
        if (popup->layer >= 0)
            popup->set_layer(int16_t(-2 - layer));
        popup->draw();
    }
}

void WM_SCREEN_OBJECT::paint() {}

void WM_SCREEN_OBJECT::unlink(WM_SCREEN_OBJECT* object, bool clear_popups, bool delete_children)
{
    if (!object)
        return;
    // Empties the whole popup list, not only the popups of this object.
    if (clear_popups) {
        WM_OBJECT_LIST::WALK walk(wm_state.popups, true);
        while (WM_SCREEN_OBJECT* popup = walk.next()) {
            take_off_popup_list(popup);
            release(popup);
        }
    }
    if (delete_children) {
        WM_OBJECT_LIST::WALK walk(object->children, true);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (!clear_popups)
                take_off_popup_list(child);
            object->children.remove(child);
            release(child);
        }
    }
    if (object->shown)
        invalidate(object);
}

void WM_SCREEN_OBJECT::invalidate(WM_SCREEN_OBJECT* object)
{
    if (!object || wm_canvas_of(object->x, object->y) != 0)
        return;
    const int32_t left = std::max<int32_t>(object->x, 0);
    const int32_t top = std::max<int32_t>(object->y, 0);
    // Edges are inclusive: an object at x -5 with width 20 gives columns 0 to 14.
    const int32_t right = std::min<int32_t>(object->x + object->width, screen_image.width) - 1;
    const int32_t bottom = std::min<int32_t>(object->y + object->height, screen_image.height) - 1;
    if (right < left || bottom < top)
        return;
    wm_add_dirty_rect(left, top, right, bottom);
}

int32_t WM_SCREEN_OBJECT::call_event_callback(WM_SCREEN_OBJECT* object, bool from_user)
{
    if (!object || !object->event_callback)
        return 0;
    if (from_user && wm_click_sound && wm_click_sound->loaded && wm_click_sound_enabled) {
        wm_click_sound->stop_and_rewind();
        wm_click_sound->start();
    }
    return object->event_callback(object, object->user_data, object->callback_code);
}

int32_t WM_SCREEN_OBJECT::call_click_handler(WM_SCREEN_OBJECT* object)
{
    if (!object || !object->click_handler)
        return 0;
    return object->click_handler(object, object->click_code, object->click_argument);
}

// ---- Steps and removals ------------------------------------------------------------

namespace {

// Marks the object busy for the length of one of its steps.
class BUSY_SCOPE {
public:
    // A count, not a flag, because a step of an object may run inside another step of the same
    // object. The destructor still touches the object, which is why wm_destroy() must keep a busy
    // one in memory.
    explicit BUSY_SCOPE(WM_SCREEN_OBJECT* busy_object) : object(busy_object) { ++object->busy; }
    ~BUSY_SCOPE() { --object->busy; }
    BUSY_SCOPE(const BUSY_SCOPE&) = delete;
    BUSY_SCOPE& operator=(const BUSY_SCOPE&) = delete;

private:
    WM_SCREEN_OBJECT* object;
};

}  // namespace

int32_t wm_monitor_object(WM_SCREEN_OBJECT* object)
{
    if (!object)
        return 0;
    BUSY_SCOPE scope(object);
    return object->monitor();
}

int32_t wm_process_object_events(WM_SCREEN_OBJECT* object, bool popups)
{
    if (!object)
        return 0;
    BUSY_SCOPE scope(object);
    return object->process_events(popups);
}

void wm_destroy(WM_SCREEN_OBJECT* object)
{
    if (!object || object->removal_pending)
        return;
    if (!object->busy) {
        delete object;
        return;
    }
    // Gone from the screen now; the memory stays until the step that runs
    // in it has returned.
    take_off_popup_list(object);
    object->hide(false, false);
    object->removal_pending = 1;
    wm_state.removed.append(object);
}

void wm_delete_removed_objects()
{
    // Deleting one may let go of others (its children, its popups): the
    // list is read afresh after each.
    for (;;) {
        WM_SCREEN_OBJECT* idle = nullptr;
        for (int32_t i = 0; i < wm_state.removed.count() && !idle; ++i) {
            if (!wm_state.removed.at(i)->busy)
                idle = wm_state.removed.at(i);
        }
        if (!idle)
            return;
        wm_state.removed.remove(idle);
        idle->removal_pending = 0;
        delete idle;
    }
}

// ---- Popups ----------------------------------------------------------------------

void wm_add_popup(WM_SCREEN_OBJECT* object, WM_SCREEN_OBJECT* owner, bool relative)
{
    if (!object)
        return;
    if (relative && owner)
        object->move_to(int16_t(object->x + owner->x), int16_t(object->y + owner->y));
    // A popup's layer is -2 minus its area. An owner at 2 gives -4; an owner that is a popup at -4
    // hands on -4, so the chain stays with one area.
    if (owner)
        object->set_layer(owner->layer < 0 ? owner->layer : int16_t(-2 - owner->layer));
    else if (object->layer == -1)
        // A popup of no one (a menu opened at the mouse) belongs to the area
        // whose step opened it: the input goes to the topmost popup through
        // the area it names, and one naming none would hear nothing.
        object->set_layer(int16_t(-2 - (wm_current_area >= 0 && wm_current_area < wm_area_count ? wm_current_area : 0)));
    // Added twice it would be drawn and deleted twice: it moves to the top.
    take_off_popup_list(object);
    wm_state.popups.append(object);
    object->popup_entry = 1;
    if (object->shown && owner && owner->drawn)
        WM_SCREEN_OBJECT::invalidate(object);
}

void wm_remove_popup(WM_SCREEN_OBJECT* owner, WM_SCREEN_OBJECT* object, bool destroy)
{
    // Nothing happens for an object that is not on the list, so a second call changes nothing.
    if (!take_off_popup_list(object))
        return;
    WM_SCREEN_OBJECT::invalidate(owner);
    WM_SCREEN_OBJECT::invalidate(object);
    if (destroy && !object->persistent)
        wm_destroy(object);
    else
        object->set_layer(owner ? layer_given_back(owner->layer) : int16_t(0));
}

namespace {

// A tool tip only shows over the screen: the input, the focus and the work
// that waits while a popup is up stay with what lies under it.
bool counts_as_popup(const WM_SCREEN_OBJECT* popup)
{
    const auto* tip = dynamic_cast<const WM_SCRIPT*>(popup);
    return popup->shown && !(tip && tip->attached_object);
}

}  // namespace

int32_t wm_count_shown_popups()
{
    int32_t count = 0;
    for (int32_t i = 0; i < wm_state.popups.count(); ++i)
        count += counts_as_popup(wm_state.popups.at(i)) ? 1 : 0;
    return count;
}

WM_SCREEN_OBJECT* wm_topmost_shown_popup()
{
    for (int32_t i = wm_state.popups.count() - 1; i >= 0; --i)
        if (WM_SCREEN_OBJECT* popup = wm_state.popups.at(i); counts_as_popup(popup))
            return popup;
    return nullptr;
}

int32_t wm_topmost_popup_layer()
{
    const WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup();
    return popup ? popup->layer : -1;
}

bool wm_is_popup(const WM_SCREEN_OBJECT* object)
{
    return object && object->popup_entry;
}

// ---- Dirty rectangles --------------------------------------------------------------

void wm_add_dirty_rect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // While a redraw pass runs the list is being read, so nothing may be added; the request is
    // dropped.
    if (wm_state.dirty_index != -1)
        return;
    // Joins the new rectangle with near ones. Each round takes one entry out, fills its place with
    // the last, and widens the new rectangle; the wider one may now come near others, so the list
    // is searched again. The list shrinks each round, so the loop ends.
    for (;;) {
        int32_t near_index = -1;
        for (int32_t i = 0; i < wm_state.dirty_count; ++i) {
            const WM_DIRTY_RECT& entry = wm_state.dirty[i];
            if (entry.left <= left && entry.top <= top && entry.right >= right && entry.bottom >= bottom)
                return;
            if (near_index < 0 && left < entry.right + WM_DIRTY_MERGE_DISTANCE &&
                entry.left - WM_DIRTY_MERGE_DISTANCE < right && top < entry.bottom + WM_DIRTY_MERGE_DISTANCE &&
                entry.top - WM_DIRTY_MERGE_DISTANCE < bottom)
                near_index = i;
        }
        if (near_index < 0)
            break;
        const WM_DIRTY_RECT entry = wm_state.dirty[near_index];
        wm_state.dirty[near_index] = wm_state.dirty[--wm_state.dirty_count];
        left = std::min<int32_t>(left, entry.left);
        top = std::min<int32_t>(top, entry.top);
        right = std::max<int32_t>(right, entry.right);
        bottom = std::max<int32_t>(bottom, entry.bottom);
    }
    if (wm_state.dirty_count < WM_DIRTY_CAPACITY) {
        wm_state.dirty[wm_state.dirty_count++] = {int16_t(left), int16_t(top), int16_t(right), int16_t(bottom)};
        return;
    }
    // With the list full, the first entry is widened to cover the new rectangle, so more may be
    // repainted but nothing is lost.
    WM_DIRTY_RECT& first = wm_state.dirty[0];
    if (first.left == -1 || left < first.left)
        first.left = int16_t(left);
    if (first.top == -1 || top < first.top)
        first.top = int16_t(top);
    if (first.right == -1 || right > first.right)
        first.right = int16_t(right);
    if (first.bottom == -1 || bottom > first.bottom)
        first.bottom = int16_t(bottom);
}

void wm_invalidate_rect(int32_t left, int32_t top, int32_t right, int32_t bottom, const WM_SCREEN_OBJECT* object)
{
    if (right < left || bottom < top)
        return;
    if (object && wm_canvas_of(object->x, object->y) != 0)
        return;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min<int32_t>(right, screen_image.width - 1);
    bottom = std::min<int32_t>(bottom, screen_image.height - 1);
    // Tested again because clipping can leave nothing: on a screen 800 wide, columns 900 to 950
    // become 900 to 799.
    if (right < left || bottom < top)
        return;
    wm_add_dirty_rect(left, top, right, bottom);
}

void wm_invalidate_all(const WM_SCREEN_OBJECT* object)
{
    wm_invalidate_rect(0, 0, screen_image.width - 1, screen_image.height - 1, object);
}

void wm_clear_dirty_rects()
{
    wm_state.dirty_count = 0;
    // -1 ends the pass, and wm_add_dirty_rect() takes rectangles again.
    wm_state.dirty_index = -1;
}

bool wm_in_current_dirty_rect(const WM_SCREEN_OBJECT* object)
{
    if (!object || !redraw_pass_runs())
        return false;
    const WM_DIRTY_RECT& entry = wm_state.dirty[wm_state.dirty_index];
    return entry.right >= object->x && object->x + object->width - 1 >= entry.left && entry.bottom >= object->y &&
           object->y + object->height - 1 >= entry.top;
}
