// Page switches in the screen areas, each area's history of pages, and the
// effects that show a switch.

#include <algorithm>

#include "platform/image.h"
#include "platform/random.h"
#include "platform/sys/pump.h"
#include "ui/wm/page_manager.h"

namespace {

WM_SCREEN_AREA* area_at(int32_t index)
{
    if (index < 0 || index >= wm_area_count)
        return nullptr;
    return wm_areas[index];
}

void invalidate_area(WM_SCREEN_AREA* area)
{
    area->get_width();
    area->get_height();
    WM_SCREEN_OBJECT::invalidate(area);
}

// Takes slot `index` out of the history: freed, the later ones moved down,
// the current index moved with its slot.
void remove_history_slot(WM_SCREEN_AREA* area, int32_t index)
{
    wm_clear_page_slot(true, &area->slots[index]);
    --area->history_length;
    for (int32_t i = index; i < area->history_length; ++i) {
        area->slots[i].copy_from(area->slots[i + 1]);
        wm_clear_page_slot(false, &area->slots[i + 1]);
    }
    if (area->current_index > index)
        --area->current_index;
}

// The registered page takes the current place: the old one stays in the
// history when kept, else it is freed; the forward history is dropped.
void enter_new_page(WM_SCREEN_AREA* area)
{
    WM_PAGE_SLOT& pending = area->pending_slot();
    if (wm_page_slots_equal(pending, area->current_slot()))
        area->current_slot().keep = 0;
    if (area->current_slot().keep) {
        if (++area->current_index == WM_HISTORY_SLOTS) {
            remove_history_slot(area, 0);
            area->current_index = WM_HISTORY_SLOTS - 1;
            area->history_length = WM_HISTORY_SLOTS;
        }
    } else {
        // The same page registered again must not be freed under itself.
        const bool same_page = area->current_slot().user_data && area->current_slot().user_data == pending.user_data;
        wm_clear_page_slot(!same_page, &area->current_slot());
    }
    for (int32_t i = area->current_index; i < area->history_length; ++i) {
        if (i != area->current_index || area->current_slot().create)
            wm_clear_page_slot(true, &area->slots[i]);
    }
    area->history_length = area->current_index + 1;
    area->current_slot().copy_from(pending);
}

void jump_in_history(WM_SCREEN_AREA* area)
{
    int32_t target = area->pending_jump;
    if (!area->current_slot().keep) {
        const int32_t left = area->current_index;
        remove_history_slot(area, left);
        if (target > left)
            --target;
    }
    area->current_index = std::clamp(target, 0, area->history_length - 1);
}

// ---- Effects ---------------------------------------------------------------------

void present()
{
    if (wm_present)
        wm_present(-1);
}

void copy_screen(IMAGE* copy)
{
    screen_image.reset_clip();
    IMAGE::copy_image(copy, &screen_image);
    copy->reset_clip();
}

void draw_whole(const IMAGE* picture, int32_t x, int32_t y, int mode)
{
    IMAGE::draw_image(&screen_image, int16_t(x), picture, 0, 0, int16_t(y), picture->width, picture->height, mode);
}

// Milliseconds since the effect began; a clock that went backwards starts
// the effect's time again.
struct EFFECT_CLOCK {
    uint32_t start = get_tick_count();
    bool restart_backwards = true;
    uint32_t elapsed()
    {
        const uint32_t now = get_tick_count();
        if (restart_backwards && int32_t(now - start) < 0)
            start = now;
        return now - start;
    }
};

int32_t step_of(uint32_t elapsed, int32_t duration, int32_t full)
{
    if (duration <= 0)
        return full;
    return int32_t(std::min<uint64_t>(uint64_t(elapsed) * uint64_t(full) / uint64_t(duration), uint64_t(full)));
}

uint32_t grey_of(uint32_t pixel)
{
    const uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return (30 * red + 59 * green + 11 * blue) / 100;
}

// Every pixel of the screen from `from` towards `to` by t / D per channel:
// towards the grey of the picture (to_grey) or from it to the picture.
void mix_grey(const IMAGE* picture, bool to_grey, uint32_t t, int32_t duration)
{
    const int32_t width = std::min(screen_image.width, picture->width);
    const int32_t height = std::min(screen_image.height, picture->height);
    screen_image.mark_dirty(0, 0, width - 1, height - 1);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* source = picture->pixel_at(0, y);
        uint32_t* target = screen_image.pixel_at(0, y);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t colour = source[x];
            const int32_t grey = int32_t(grey_of(colour));
            uint32_t mixed = colour & 0xFF000000u;
            for (int32_t shift = 0; shift <= 16; shift += 8) {
                const int32_t c = int32_t((colour >> shift) & 0xFF);
                const int32_t from = to_grey ? c : grey;
                const int32_t to = to_grey ? grey : c;
                const int32_t value = from + int32_t((int64_t(to - from) * t) / duration);
                mixed |= uint32_t(value) << shift;
            }
            target[x] = mixed;
        }
    }
}

void run_grey_effect(WM_PAGE_MANAGER* manager, bool to_grey)
{
    IMAGE picture;
    copy_screen(&picture);
    const int32_t duration = manager->transition_ms;
    EFFECT_CLOCK clock;
    clock.restart_backwards = false;
    for (;;) {
        const uint32_t t = std::min<uint32_t>(clock.elapsed(), uint32_t(std::max(duration, 0)));
        if (duration <= 0 || int32_t(t) >= duration)
            break;
        mix_grey(&picture, to_grey, t, duration);
        present();
    }
    // The last step lands exactly on the end picture.
    if (duration > 0)
        mix_grey(&picture, to_grey, uint32_t(duration), duration);
    else if (to_grey)
        mix_grey(&picture, true, 1, 1);
    if (!to_grey)
        draw_whole(&picture, 0, 0, 1);
    present();
}

}  // namespace

// ---- Switches ------------------------------------------------------------------------

void wm_apply_area_switch(int32_t area_index, WM_PAGE_MANAGER* manager)
{
    WM_SCREEN_AREA* area = area_at(area_index);
    if (!area)
        return;
    wm_current_area = area_index;
    if (area->reset_pending) {
        wm_reset_area(area);
        return;
    }
    if (area->pending_slot().create || area->pending_jump != -1) {
        const uint8_t was_shown = area->shown;
        area->hide(false, true);
        if (area->current_slot().destroy)
            area->current_slot().destroy();
        WM_SCREEN_OBJECT::unlink(area, false, true);
        if (area->pending_jump == -1)
            enter_new_page(area);
        else
            jump_in_history(area);
        wm_clear_page_slot(false, &area->pending_slot());
        area->pending_jump = -1;
        wm_call_create(&area->current_slot(), manager);
        invalidate_area(area);
        area->shown = was_shown;
        area->show_pending = was_shown;
        area->rebuild_on_switch = 0;
        area->rebuild_now = 0;
        return;
    }
    if (area->rebuild_on_switch && area->shown) {
        area->rebuild_on_switch = 0;
        if (area->current_slot().destroy)
            area->current_slot().destroy();
        WM_SCREEN_OBJECT::unlink(area, false, true);
        invalidate_area(area);
        area->show_pending = area->shown;
        wm_call_create(&area->current_slot(), manager);
        wm_redraw_dirty(manager);
    }
}

void wm_apply_switches(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    const int32_t count = wm_area_count;
    for (int32_t i = 0; i < count; ++i)
        wm_apply_area_switch(((first_area + i) % count + count) % count, manager);
    wm_redraw_dirty(manager);
}

// ---- History ---------------------------------------------------------------------------

void wm_area_history_jump(int32_t index)
{
    WM_SCREEN_AREA* area = wm_area_count >= 3 ? area_at(WM_AREA_CONTENT) : nullptr;
    if (!area || index < 0 || index >= area->history_length)
        return;
    if (index == area->current_index) {
        area->rebuild_on_switch = 1;
        return;
    }
    wm_current_area = WM_AREA_CONTENT;
    wm_clear_page_slot(false, &area->pending_slot());
    area->pending_jump = index;
}

void wm_area_history_clear()
{
    WM_SCREEN_AREA* area = wm_area_count >= 3 ? wm_current_screen_area() : nullptr;
    if (!area)
        return;
    for (int32_t i = 0; i < WM_HISTORY_SLOTS; ++i) {
        if (i != area->current_index)
            wm_clear_page_slot(true, &area->slots[i]);
    }
    if (area->current_index != 0) {
        area->slots[0].copy_from(area->current_slot());
        wm_clear_page_slot(false, &area->current_slot());
    }
    area->slots[0].keep = 0;
    area->current_index = 0;
    area->history_length = 1;
}

void wm_area_history_remove(int32_t index)
{
    WM_SCREEN_AREA* area = wm_area_count >= 3 ? area_at(WM_AREA_CONTENT) : nullptr;
    if (!area || index < 0 || index >= area->history_length)
        return;
    if (index == area->current_index) {
        area->current_slot().keep = 0;
        return;
    }
    remove_history_slot(area, index);
}

// ---- Effects ------------------------------------------------------------------------------

void wm_transition_crossfade(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    IMAGE old_picture, new_picture;
    copy_screen(&old_picture);
    old_picture.set_alpha(255, false);
    wm_apply_switches(manager, first_area);
    copy_screen(&new_picture);
    screen_image.reset_clip();
    EFFECT_CLOCK clock;
    int32_t step = 0;
    do {
        step = step_of(clock.elapsed(), manager->transition_ms, 255);
        draw_whole(&old_picture, 0, 0, 1);
        new_picture.set_alpha(uint8_t(step), false);
        draw_whole(&new_picture, 0, 0, 0);
        present();
    } while (step < 255);
}

void wm_transition_fade_in(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    IMAGE new_picture;
    wm_apply_switches(manager, first_area);
    copy_screen(&new_picture);
    screen_image.reset_clip();
    EFFECT_CLOCK clock;
    int32_t step = 0;
    do {
        step = step_of(clock.elapsed(), manager->transition_ms, 255);
        screen_image.clear(0xFF000000u, true);
        new_picture.set_alpha(uint8_t(step), false);
        draw_whole(&new_picture, 0, 0, 0);
        present();
    } while (step < 255);
}

void wm_transition_fade_out(WM_PAGE_MANAGER* manager)
{
    IMAGE old_picture;
    copy_screen(&old_picture);
    screen_image.reset_clip();
    EFFECT_CLOCK clock;
    int32_t step = 0;
    do {
        step = step_of(clock.elapsed(), manager->transition_ms, 255);
        screen_image.clear(0xFF000000u, true);
        old_picture.set_alpha(uint8_t(255 - step), false);
        draw_whole(&old_picture, 0, 0, 0);
        present();
    } while (step < 255);
}

void wm_transition_grey_to_colour(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    wm_apply_switches(manager, first_area);
    run_grey_effect(manager, false);
}

void wm_transition_colour_to_grey(WM_PAGE_MANAGER* manager)
{
    run_grey_effect(manager, true);
}

void wm_transition_black(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    IMAGE old_picture;
    copy_screen(&old_picture);
    const int32_t duration = manager->transition_ms;
    manager->transition_ms = duration / 2;
    wm_transition_fade_out(manager);
    screen_image.reset_clip();
    draw_whole(&old_picture, 0, 0, 1);
    wm_transition_fade_in(manager, first_area);
    manager->transition_ms = duration;
}

void wm_transition_grey(WM_PAGE_MANAGER* manager, int32_t first_area)
{
    IMAGE old_picture;
    copy_screen(&old_picture);
    const int32_t duration = manager->transition_ms;
    manager->transition_ms = duration / 2;
    wm_transition_colour_to_grey(manager);
    screen_image.reset_clip();
    draw_whole(&old_picture, 0, 0, 1);
    wm_transition_grey_to_colour(manager, first_area);
    manager->transition_ms = duration;
}

void wm_transition_slide(WM_PAGE_MANAGER* manager, int32_t first_area, int32_t direction, int32_t mode)
{
    IMAGE old_picture, new_picture;
    copy_screen(&old_picture);
    old_picture.set_alpha(255, false);
    wm_apply_switches(manager, first_area);
    copy_screen(&new_picture);
    const IMAGE_RECT saved_clip = screen_image.clip;
    screen_image.reset_clip();
    if (direction == 0)
        direction = random_in_range(5, &global_random_state, 1);
    const int32_t width = screen_image.width;
    const int32_t height = screen_image.height;
    const int32_t duration = manager->transition_ms;
    EFFECT_CLOCK clock;
    clock.restart_backwards = false;
    for (;;) {
        const uint32_t t = clock.elapsed();
        if (duration <= 0 || t >= uint32_t(duration))
            break;
        const int64_t p = int64_t(t) * width / duration;
        const int64_t q = int64_t(t) * height / duration;
        int32_t old_x = 0, old_y = 0, new_x = 0, new_y = 0;
        switch (direction) {
        case 1: old_x = int32_t(-p); new_x = int32_t(width - p); break;
        case 2: old_x = int32_t(p); new_x = int32_t(p - width); break;
        case 3: old_y = int32_t(-q); new_y = int32_t(height - q); break;
        default: old_y = int32_t(q); new_y = int32_t(q - height); break;
        }
        if (mode == 0) {
            draw_whole(&old_picture, 0, 0, 1);
            draw_whole(&new_picture, new_x, new_y, 1);
        } else if (mode == 1) {
            draw_whole(&new_picture, 0, 0, 1);
            draw_whole(&old_picture, old_x, old_y, 1);
        } else {
            draw_whole(&old_picture, old_x, old_y, 1);
            draw_whole(&new_picture, new_x, new_y, 1);
        }
        present();
    }
    // The slide ends on the new picture, not on its last step.
    draw_whole(&new_picture, 0, 0, 1);
    present();
    screen_image.clip = saved_clip;
}
