/*
 * Runs the window manager frame by frame and owns the areas from creation to deletion. wm_monitor
 * is the centre: it takes Tab, runs the timed steps, offers the input to the topmost popup or else
 * to the shown areas from the highest index down, and hands the result code to act_on_result for
 * rebuilds, closings or transitions. Then it repairs the focus, draws the dirty rectangles and
 * presents. Page callbacks get no area argument, so wm_current_area must name their area before
 * one runs. wm_init_page_manager has to come first, and wm_destroy_page_manager deletes what it
 * made.
 */
#include "ui/wm/page_manager.h"

#include <new>

#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/sys/input.h"
#include "platform/sys/presentation.h"
#include "platform/sys/sound.h"
#include "platform/sys/window.h"
#include "ui/wm/dialog.h"
#include "ui/wm/script.h"

WM_PAGE_MANAGER* wm_page_manager = nullptr;
// May be null: wm_monitor tests it and then finishes the frame without showing it.
void (*wm_present)(int16_t screen_number) = &present_screen;

namespace {

// The bound is wm_area_count, not the size of the array, so once wm_destroy_page_manager has set
// the count to 0 every index gives null.
WM_SCREEN_AREA* area_at(int32_t index)
{
    if (index < 0 || index >= wm_area_count)
        return nullptr;
    return wm_areas[index];
}

// An area's rectangle, its sides taken from the screen while still unset.
void invalidate_area(WM_SCREEN_AREA* area)
{
    // The returned sizes are dropped because the calls are made for their effect on unset sides;
    // they have to come before invalidate uses the rectangle.
    area->get_width();
    area->get_height();
    WM_SCREEN_OBJECT::invalidate(area);
}

// Recording the cursor here also brings the normal one back: cursor_request starts the frame at 0,
// so it differs from the busy value at the end of wm_monitor and is set again, unless something
// asked for -1 or the busy cursor itself.
void set_busy_cursor(WM_PAGE_MANAGER* manager)
{
    if (manager->last_cursor == uint8_t(WM_BUSY_CURSOR))
        return;
    set_mouse_cursor(uint8_t(WM_BUSY_CURSOR), false);
    manager->last_cursor = uint8_t(WM_BUSY_CURSOR);
}

// The page leaves and is built again, at the area's present size.
void rebuild_area(WM_SCREEN_AREA* area, WM_PAGE_MANAGER* manager)
{
    // destroy runs while the page's objects are still linked, so the callback can still reach
    // them. The slot is not cleared, which lets create build the page again from the same user
    // data.
    if (area->current_slot().destroy)
        area->current_slot().destroy();
    WM_SCREEN_OBJECT::unlink(area, false, true);
    wm_call_create(&area->current_slot(), manager);
}

void release_popups()
{
    // The popups of all areas stand in one list, so going through area 0 releases those that
    // belong to other areas too.
    if (WM_SCREEN_AREA* first = area_at(0))
        WM_SCREEN_OBJECT::unlink(first, true, false);
}

// Codes 6 and 8: every shown area from the current one on, wrapping.
void rebuild_shown_areas(WM_PAGE_MANAGER* manager)
{
    // With five areas and area 2 current the order is 2, 3, 4, 0, 1. wm_current_area moves along
    // so that each callback works on its own area, and is put back afterwards.
    const int32_t first = wm_current_area;
    for (int32_t i = 0; i < wm_area_count; ++i) {
        const int32_t index = (first + i) % wm_area_count;
        WM_SCREEN_AREA* area = area_at(index);
        if (!area || !area->shown)
            continue;
        wm_current_area = index;
        rebuild_area(area, manager);
    }
    wm_current_area = first;
}

// After an input pass wm_current_area still names the area that gave the code, and the single-page
// rebuilds and the transitions start from it. A code with no case here and outside the transition
// range does nothing.
void act_on_result(int32_t result, WM_PAGE_MANAGER* manager)
{
    switch (result) {
    case WM_RESULT_CLOSE_DIALOGS:
        wm_close_dialogs();
        return;
    case WM_RESULT_REBUILD_PAGE:
    case WM_RESULT_REBUILD_PAGE_DROP_POPUPS:
    case WM_RESULT_CLOSE_AND_REBUILD_PAGE:
    case WM_RESULT_REBUILD_PAGE_CLOSE_DIALOGS:
        set_busy_cursor(manager);
        // The plain code keeps the popups; the three variants release them before the page is torn
        // down.
        if (result != WM_RESULT_REBUILD_PAGE)
            release_popups();
        if (WM_SCREEN_AREA* area = wm_current_screen_area())
            rebuild_area(area, manager);
        if (result == WM_RESULT_REBUILD_PAGE_CLOSE_DIALOGS)
            wm_close_dialogs();
        return;
    case WM_RESULT_REBUILD_PAGES:
    case WM_RESULT_REBUILD_PAGES_DROP_POPUPS:
    case WM_RESULT_CLOSE_AND_REBUILD_PAGES:
    case WM_RESULT_REBUILD_PAGES_CLOSE_DIALOGS:
        set_busy_cursor(manager);
        if (result != WM_RESULT_REBUILD_PAGES)
            release_popups();
        rebuild_shown_areas(manager);
        if (result == WM_RESULT_REBUILD_PAGES_CLOSE_DIALOGS)
            wm_close_dialogs();
        return;
    case WM_RESULT_DROP_POPUPS:
        release_popups();
        return;
    default:
        break;
    }
    // The transition codes form one unbroken range. A new code placed inside it without a case of
    // its own would reach the default below and be taken for a slide.
    if (result < WM_RESULT_SWITCH || result > WM_RESULT_SLIDE_LAST)
        return;
    set_busy_cursor(manager);
    const int32_t first = wm_current_area;
    switch (result) {
    case WM_RESULT_SWITCH: wm_apply_switches(manager, first); break;
    case WM_RESULT_CROSSFADE: wm_transition_crossfade(manager, first); break;
    case WM_RESULT_FADE_IN: wm_transition_fade_in(manager, first); break;
    case WM_RESULT_GREY_TO_COLOUR: wm_transition_grey_to_colour(manager, first); break;
    case WM_RESULT_THROUGH_BLACK: wm_transition_black(manager, first); break;
    case WM_RESULT_THROUGH_GREY: wm_transition_grey(manager, first); break;
    case WM_RESULT_FADE_OUT_THEN_SWITCH:
        wm_transition_fade_out(manager);
        wm_apply_switches(manager, first);
        break;
    case WM_RESULT_GREY_THEN_SWITCH:
        wm_transition_colour_to_grey(manager);
        wm_apply_switches(manager, first);
        break;
    default: {
        // One number carries two choices: the remainder by 5 is the direction and the quotient is
        // the mode, so a step of 7 means direction 2 in mode 1.
        const int32_t step = result - WM_RESULT_SLIDE_FIRST;
        wm_transition_slide(manager, first, step % 5, step / 5);
        break;
    }
    }
    // Counts the focus as settled, so the check near the end of wm_monitor does not move it in the
    // frame of a transition.
    wm_state.focus_seen = 1;
}

// ---- Focus walk ----------------------------------------------------------------

struct FOCUS_WALK {
    // Set once the walk has reached the focus, even a hidden one; the next accepting object after
    // that becomes `next`.
    bool found = false;
    // `first` and `last` are the places to wrap to when there is no neighbour on the wanted side.
    WM_SCREEN_OBJECT* first = nullptr;
    WM_SCREEN_OBJECT* last = nullptr;
    // Overwritten by each accepting object until the focus is met, so it ends as the nearest one
    // before it.
    WM_SCREEN_OBJECT* previous = nullptr;
    WM_SCREEN_OBJECT* next = nullptr;
};

void focus_walk(WM_SCREEN_OBJECT* object, FOCUS_WALK* walk);

// The grid may go on offering cells after both neighbours are known; this test makes the surplus
// calls cheap.
void visit_grid_cell(WM_SCREEN_OBJECT* cell, void* context)
{
    FOCUS_WALK* walk = static_cast<FOCUS_WALK*>(context);
    if (!walk->previous || !walk->next)
        focus_walk(cell, walk);
}

// Goes depth first, a parent before its children. With b focused among a, b and c, a becomes
// `previous`, b sets `found`, c becomes `next` and the walk ends. Without a focus the first
// accepting object becomes `next` and `previous` stays null.
void focus_walk(WM_SCREEN_OBJECT* object, FOCUS_WALK* walk)
{
    WM_SCREEN_OBJECT* focus = wm_state.focus;
    if (!object->shown) {
        // A hidden focus still marks its place, so the search continues from there. Children of a
        // hidden object are not visited; a focus deeper inside is therefore not found, and
        // wm_focus_next falls back to the first object.
        if (object == focus)
            walk->found = true;
        return;
    }
    // Stopping early can leave `last` short of the true end. That does no harm, because
    // wm_focus_previous reads it only when `previous` is null, and in that case the walk never
    // stopped early.
    if (walk->previous && walk->next)
        return;
    const bool accepts = object->accepts_focus();
    if (accepts) {
        if (!walk->first)
            walk->first = object;
        walk->last = object;
    }
    if (object == focus) {
        walk->found = true;
    } else if (accepts && !walk->next) {
        if (walk->found || !focus)
            walk->next = object;
        else
            walk->previous = object;
    }
    {
        WM_OBJECT_LIST::WALK children(object->children);
        while (WM_SCREEN_OBJECT* child = children.next()) {
            if (walk->previous && walk->next)
                break;
            focus_walk(child, walk);
        }
    }
    if (object->has_kind(WM_KIND_GRID) && wm_grid_focus_cells)
        wm_grid_focus_cells(object, &visit_grid_cell, walk);
}

// The topmost shown popup when one is shown, else every area in order.
FOCUS_WALK walk_focus_scope()
{
    FOCUS_WALK walk;
    if (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup()) {
        focus_walk(popup, &walk);
        return walk;
    }
    // One walk runs through all areas, so the neighbour of the last object in one area is the
    // first in a later one.
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (wm_areas[i])
            focus_walk(wm_areas[i], &walk);
    }
    return walk;
}

bool give_focus(WM_SCREEN_OBJECT* target)
{
    if (!target)
        return false;
    target->take_focus();
    // The outcome is read back from the state, so a target that did not take the focus counts as a
    // failure.
    return wm_state.focus == target;
}

// The first shown area after the start area, in the given direction
// (wrapping, the start area last), whose first focusable object takes the
// focus.
bool focus_area_step(int32_t start, int32_t step)
{
    if (wm_count_shown_popups() != 0 || wm_area_count <= 0)
        return false;
    for (int32_t i = 1; i <= wm_area_count; ++i) {
        // The remainder takes the sign of its left side in C++, hence the added count: from area 0
        // one step back among five gives -1, then 4.
        const int32_t index = ((start + step * i) % wm_area_count + wm_area_count) % wm_area_count;
        WM_SCREEN_AREA* area = wm_areas[index];
        if (!area || !area->shown)
            continue;
        FOCUS_WALK walk;
        WM_SCREEN_OBJECT* focus = wm_state.focus;
        wm_state.focus = nullptr;  // the first focusable one, wherever the focus is
        focus_walk(area, &walk);
        // Put back before give_focus, so take_focus starts from the real old focus.
        wm_state.focus = focus;
        if (walk.first)
            return give_focus(walk.first);
    }
    return false;
}

}  // namespace

void (*wm_grid_focus_cells)(WM_SCREEN_OBJECT* grid, void (*visit)(WM_SCREEN_OBJECT* cell, void* context),
                            void* context) = nullptr;

// ---- Life of the page manager --------------------------------------------------

void wm_init_page_manager()
{
    // The pointers are used right after these checks, so the function counts on fatal_error not
    // returning.
    if (wm_page_manager)
        fatal_error(106);
    auto* manager = new (std::nothrow) WM_PAGE_MANAGER;
    if (!manager)
        fatal_error(107);
    for (IMAGE*& canvas : manager->canvases) {
        canvas = new (std::nothrow) IMAGE;
        if (!canvas)
            fatal_error(107);
    }
    wm_page_manager = manager;
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i) {
        wm_areas[i] = new (std::nothrow) WM_SCREEN_AREA;
        if (!wm_areas[i])
            fatal_error(107);
    }
    wm_area_count = WM_AREA_COUNT;
    wm_current_area = 0;
    // Layer and index must stay equal: the area-wise focus moves read an object's layer as the
    // index of its area.
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i)
        wm_areas[i]->set_layer(int16_t(i));
}

void wm_shutdown()
{
    delete wm_click_sound;
    wm_click_sound = nullptr;
    WM_PAGE_MANAGER* manager = wm_page_manager;
    if (!manager)
        return;
    // The picture is copied before any page is closed, and with the clip reset so that the whole
    // screen is taken.
    screen_image.reset_clip();
    if (main_window_handle() && manager->canvases[0] != &screen_image)
        IMAGE::copy_image(manager->canvases[0], &screen_image);
    for (int32_t i = 0; i < wm_area_count; ++i) {
        WM_SCREEN_AREA* area = wm_areas[i];
        if (!area)
            continue;
        wm_current_area = i;
        area->hide(false, true);
        if (area->current_slot().destroy)
            area->current_slot().destroy();
        WM_SCREEN_OBJECT::unlink(area, false, true);
        // Cleared last, because the destroy callback may still look up its page through the slot.
        wm_clear_page_slot(true, &area->current_slot());
    }
    release_popups();
    wm_delete_removed_objects();
}

void wm_destroy_page_manager()
{
    WM_PAGE_MANAGER* manager = wm_page_manager;
    if (!manager)
        return;
    // Every area is reset before the first one is deleted, so a page callback can still reach the
    // other areas.
    for (int32_t i = 0; i < wm_area_count; ++i) {
        wm_current_area = i;
        if (wm_areas[i])
            wm_reset_area(wm_areas[i]);
    }
    for (int32_t i = 0; i < WM_AREA_COUNT; ++i) {
        wm_current_area = i;
        delete wm_areas[i];
        wm_areas[i] = nullptr;
    }
    wm_area_count = 0;
    wm_current_area = 0;
    for (IMAGE*& canvas : manager->canvases) {
        delete canvas;
        canvas = nullptr;
    }
    delete manager;
    wm_page_manager = nullptr;
    wm_clear_dirty_rects();
}

// ---- Pages in areas ---------------------------------------------------------------

void wm_reset_area(WM_SCREEN_AREA* area)
{
    if (!area)
        return;
    if (area->current_slot().destroy)
        area->current_slot().destroy();
    WM_SCREEN_OBJECT::unlink(area, false, true);
    invalidate_area(area);
    // The first argument says whether the page's data is freed as well. This has to follow the
    // destroy call above, which may still need that data.
    for (int32_t i = 0; i < WM_HISTORY_SLOTS; ++i)
        wm_clear_page_slot(true, &area->slots[i]);
    wm_clear_page_slot(false, &area->pending_slot());
    area->reset_pending = 0;
    area->rebuild_on_switch = 0;
    area->rebuild_now = 0;
    area->current_index = 0;
    area->history_length = 1;
    area->pending_jump = -1;
}

void wm_call_create(WM_PAGE_SLOT* slot, WM_PAGE_MANAGER* manager)
{
    if (slot && slot->create)
        slot->create(manager);
    // Building a page while nothing is focused gives the focus at once, even if the slot had no
    // create callback.
    if (!wm_state.focus)
        wm_focus_next();
}

void wm_register_area_page(int32_t area_index, WM_PAGE_CREATE create, WM_PAGE_FREE free, void* user_data,
                           WM_PAGE_MONITOR monitor, uint8_t keep, uint32_t stamp, WM_PAGE_DESTROY destroy)
{
    WM_SCREEN_AREA* area = area_at(area_index);
    if (!create || !area)
        return;
    // A lasting side effect: the registered area stays the current one after the return.
    wm_current_area = area_index;
    WM_PAGE_SLOT& pending = area->pending_slot();
    // A page registered twice before the switch is not freed under itself.
    if (pending.user_data)
        wm_clear_page_slot(pending.user_data != user_data, &pending);
    pending.create = create;
    pending.free = free;
    pending.user_data = user_data;
    pending.monitor = monitor;
    pending.keep = keep;
    pending.destroy = destroy;
    pending.compare = nullptr;
    pending.stamp = stamp;
    // The latest request wins, so a history jump still waiting is cancelled.
    area->pending_jump = -1;
}

void wm_redraw_dirty(WM_PAGE_MANAGER* manager)
{
    IMAGE* image = screen_pointer ? screen_pointer : &screen_image;
    IMAGE* background = manager ? manager->canvases[0] : nullptr;
    // The count is read again on each turn, so a rectangle added during the drawing is drawn in
    // this pass before the list is emptied. Entries with a side of -1 are skipped.
    for (int32_t i = 0; i < wm_state.dirty_count; ++i) {
        const WM_DIRTY_RECT entry = wm_state.dirty[i];
        if (entry.left == -1 || entry.top == -1 || entry.right == -1 || entry.bottom == -1)
            continue;
        wm_state.dirty_index = int16_t(i);
        image->set_clip(entry.left, entry.top, entry.right, entry.bottom);
        if (screen_image.width > 0 && background && background != &screen_image)
            IMAGE::draw_image(&screen_image, 0, background, 0, 0, 0, background->width, background->height, 1);
        if (!image->clip_empty()) {
            // All areas are planned before the first is drawn, since a higher area drawn later can
            // lie over a lower one.
            wm_begin_label_covers(image->clip.x1, image->clip.y1, image->clip.x2, image->clip.y2);
            for (int32_t a = 0; a < wm_area_count; ++a)
                wm_plan_label_covers(wm_areas[a]);
        }
        for (int32_t a = 0; a < wm_area_count; ++a) {
            if (wm_areas[a])
                wm_areas[a]->draw();
        }
        // The popups were not planned: they fill as they always did.
        wm_end_label_covers();
        if (WM_SCREEN_AREA* first = area_at(0))
            first->draw_popups();
        image->reset_clip();
    }
    wm_state.dirty_index = -1;
    wm_state.dirty_count = 0;
}

namespace {

// Draws the areas and the popups over one rectangle at once, outside the
// frame; `only` is also drawn when it belongs to no area.
void draw_rectangle_now(WM_DIRTY_RECT rect, int32_t canvas, WM_SCREEN_OBJECT* only)
{
    WM_PAGE_MANAGER* manager = wm_page_manager;
    if (!manager)
        return;
    // Entry 0, the index and the clip are borrowed and put back, which allows a call in the middle
    // of wm_redraw_dirty. The count is left alone, so waiting rectangles keep their turn.
    const WM_DIRTY_RECT saved_entry = wm_state.dirty[0];
    const int16_t saved_index = wm_state.dirty_index;
    const IMAGE_RECT saved_clip = screen_image.clip;
    // The pass's plan was made for its own clip, not this one.
    const bool planned = wm_label_covers_active();
    wm_set_label_covers_active(false);
    wm_state.dirty_index = 0;
    wm_state.dirty[0] = rect;
    screen_image.set_clip(rect.left, rect.top, rect.right, rect.bottom);
    IMAGE* canvas_image = manager->canvases[canvas];
    if (canvas_image && canvas_image != &screen_image)
        IMAGE::draw_image(&screen_image, 0, canvas_image, 0, 0, 0, canvas_image->width, canvas_image->height, 0);
    for (int32_t a = 0; a < wm_area_count; ++a) {
        if (wm_areas[a])
            wm_areas[a]->draw();
    }
    if (WM_SCREEN_AREA* first = area_at(0))
        first->draw_popups();
    if (only && only->layer == -1)
        only->draw();
    screen_image.clip = saved_clip;
    wm_state.dirty_index = saved_index;
    wm_state.dirty[0] = saved_entry;
    wm_set_label_covers_active(planned);
}

}  // namespace

void wm_draw_object_now(WM_SCREEN_OBJECT* object)
{
    if (!object)
        return;
    // Right and bottom are inclusive: x 100 with width 50 ends at 149.
    const WM_DIRTY_RECT rect{object->x, object->y, int16_t(object->x + object->width - 1),
                             int16_t(object->y + object->height - 1)};
    draw_rectangle_now(rect, wm_canvas_of(object->x, object->y), object);
}

void wm_redraw_all()
{
    if (screen_image.width <= 0 || screen_image.height <= 0)
        return;
    draw_rectangle_now({0, 0, int16_t(screen_image.width - 1), int16_t(screen_image.height - 1)}, 0, nullptr);
}

// Goes from the highest area down and returns at the first real object. An area hit only on its
// own surface is remembered, and the highest such area is the answer if no object is found.
WM_SCREEN_OBJECT* wm_object_at(int32_t x, int32_t y)
{
    WM_SCREEN_OBJECT* area_hit = nullptr;
    for (int32_t a = wm_area_count - 1; a >= 0; --a) {
        WM_SCREEN_AREA* area = wm_areas[a];
        if (!area)
            continue;
        WM_SCREEN_OBJECT* hit = area->object_at(x, y);
        if (hit && hit != area)
            return hit;
        if (hit && !area_hit)
            area_hit = hit;
    }
    return area_hit;
}

// ---- Focus movement ------------------------------------------------------------------

bool wm_focus_next()
{
    const FOCUS_WALK walk = walk_focus_scope();
    return give_focus(walk.next ? walk.next : walk.first);
}

bool wm_focus_previous()
{
    const FOCUS_WALK walk = walk_focus_scope();
    return give_focus(walk.previous ? walk.previous : walk.last);
}

bool wm_focus_area_forward()
{
    const WM_SCREEN_OBJECT* focus = wm_state.focus;
    return focus_area_step(focus && focus->layer >= 0 ? focus->layer : 0, 1);
}

bool wm_focus_area_backward()
{
    const WM_SCREEN_OBJECT* focus = wm_state.focus;
    // Without a focus the start is 1, so the first area tried is 0.
    return focus_area_step(!focus ? 1 : focus->layer >= 0 ? focus->layer : 0, -1);
}

void wm_close_dialogs()
{
    WM_OBJECT_LIST::WALK walk(wm_state.popups, true);
    while (WM_SCREEN_OBJECT* popup = walk.next()) {
        if (!popup->has_kind(WM_KIND_DIALOG))
            continue;
        // The kind flag and the C++ type are tested separately, because an object can carry the
        // flag without being a WM_DIALOG.
        if (auto* dialog = dynamic_cast<WM_DIALOG*>(popup)) {
            // Each fades out as it was told to; the popup list deletes it when done.
            dialog->instant = 0;
            WM_DIALOG::end_dialog(dialog, 1);
        } else {
            // Marked as a dialog without being one: it has no close of its own.
            wm_remove_popup(area_at(popup->layer < -1 ? -2 - popup->layer : 0), popup, true);
        }
    }
}

// ---- The frame -------------------------------------------------------------------------

int32_t wm_monitor(WM_PAGE_MANAGER* manager)
{
    if (!manager)
        return 0;
    // Closed again just before the return; an early return added in between would leave the queue
    // open.
    open_key_queue();
    // The first frame adopts the present size, so start-up is not mistaken for a resize.
    if (manager->last_screen_width == 0 || manager->last_screen_height == 0) {
        manager->last_screen_width = screen_image.width;
        manager->last_screen_height = screen_image.height;
    }
    manager->cursor_request = 0;
    wm_state.focus_seen = 0;

    if (last_key == VK_TAB) {
        // Consumed here, so that nothing asked later in the frame acts on the same Tab.
        last_key = -1;
        const bool shift = is_key_down(VK_SHIFT);
        const bool control = is_key_down(VK_CONTROL);
        if (shift && control)
            wm_focus_area_backward();
        else if (shift)
            wm_focus_previous();
        else if (control)
            wm_focus_area_forward();
        else
            wm_focus_next();
    }

    bool handled = false;
    int32_t result = 0;
    for (int32_t a = wm_area_count - 1; a >= 0; --a) {
        WM_SCREEN_AREA* area = wm_areas[a];
        if (!area)
            continue;
        wm_current_area = a;
        if (!area->current_slot().create && area->pending_slot().create) {
            handled = true;
            result = manager->fade_first_pages ? WM_RESULT_FADE_IN : WM_RESULT_SWITCH;
            area->show(false);
        }
        if (area->rebuild_now && area->shown) {
            area->rebuild_now = 0;
            rebuild_area(area, manager);
            handled = true;
        }
        // Once a code is known the lower areas skip their timed step this frame, yet the checks
        // above still run for them. Results 0 and 1 both count as nothing to act on.
        if (result == 0) {
            const int32_t timed = wm_process_object_events(area, false);
            wm_redraw_dirty(manager);
            if (timed != 0 && timed != 1) {
                result = timed;
                handled = true;
            }
        }
    }
    if (result == 0 && wm_area_count > 0) {
        wm_current_area = 0;
        result = wm_process_object_events(wm_areas[0], true);
        if (result != 0)
            handled = true;
    }

    if (!handled && wm_topmost_shown_popup() != nullptr) {
        handled = true;
        const int32_t layer = wm_topmost_popup_layer();
        // A popup's layer encodes its area as -2 minus the index, so layer -4 belongs to area 2.
        int32_t owner = layer < -1 ? -2 - layer : layer;
        // A popup that names no area still takes the input, through the first.
        if (!area_at(owner))
            owner = 0;
        if (WM_SCREEN_AREA* area = area_at(owner)) {
            wm_current_area = owner;
            if (area->current_slot().monitor)
                result = area->current_slot().monitor();
            if (result == 0)
                result = wm_monitor_object(area);
        }
    } else if (!handled) {
        // Ends at the first non-zero result, which leaves wm_current_area on the area that gave
        // it.
        for (int32_t a = wm_area_count - 1; a >= 0 && result == 0; --a) {
            WM_SCREEN_AREA* area = wm_areas[a];
            if (!area || !area->shown)
                continue;
            wm_current_area = a;
            if (area->current_slot().monitor)
                result = area->current_slot().monitor();
            if (result == 0)
                result = wm_monitor_object(area);
        }
    }

    // Every step of the frame's input has returned: what a callback removed
    // under its own widget can go now, before the result rebuilds pages.
    wm_delete_removed_objects();
    act_on_result(result, manager);

    if (manager->track_screen_size && (screen_image.width != manager->last_screen_width ||
                                       screen_image.height != manager->last_screen_height)) {
        manager->last_screen_width = screen_image.width;
        manager->last_screen_height = screen_image.height;
        if (wm_area_count > 0)
            wm_invalidate_all(nullptr);
        for (int32_t a = wm_area_count - 1; a >= 0; --a) {
            WM_SCREEN_AREA* area = wm_areas[a];
            if (!area)
                continue;
            wm_current_area = a;
            // Cleared because the rebuild below covers it; otherwise a shown area would be built a
            // second time in the next frame.
            area->rebuild_now = 0;
            rebuild_area(area, manager);
        }
    }

    if (!wm_state.focus_seen && result != WM_RESULT_HANDLED) {
        // Nothing in reach can take the focus, so it is dropped. The state is cleared before the
        // callback, which therefore already sees no focus.
        if (!wm_focus_next() && wm_state.focus) {
            WM_SCREEN_OBJECT* lost = wm_state.focus;
            if (lost->shown)
                lost->show(false);
            wm_state.focus = nullptr;
            if (lost->focus_callback)
                lost->focus_callback(lost, lost->focus_data);
        }
    }

    wm_redraw_dirty(manager);
    if (wm_present)
        wm_present(-1);
    // A negative request leaves the cursor as it is. last_cursor starts at 255, outside the
    // accepted range, so the first valid request is sure to be set.
    const int8_t wanted = manager->cursor_request;
    if (wanted >= 0 && wanted <= 6 && uint8_t(wanted) != manager->last_cursor) {
        set_mouse_cursor(uint8_t(wanted), false);
        manager->last_cursor = uint8_t(wanted);
    }
    close_key_queue();
    return result;
}
