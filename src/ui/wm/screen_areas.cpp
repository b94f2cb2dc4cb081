/*
 * Keeps the global table of screen areas and the page slots they show. A slot holds a page
 * pointer, the callbacks that handle it and a stamp telling one filling from another. Clearing a
 * slot empties it before its free callback runs, and destroying a slot clears it the same way. The
 * page lookups share one range check and answer null or 0 when no page is shown.
 */
#include "ui/wm/screen_areas.h"

#include "platform/sys/pump.h"
#include "ui/wm/page_manager.h"

WM_SCREEN_AREA* wm_areas[WM_AREA_COUNT] = {};
int32_t wm_area_count = 0;
int32_t wm_current_area = 0;
int32_t (*wm_page_id_reader)(const void* page) = nullptr;

namespace {

uint32_t last_stamp = 0;

const WM_PAGE_SLOT* shown_slot(int32_t area)
{
    // -1 is replaced first, so the current area passes the same range check as a given one.
    if (area == -1)
        area = wm_current_area;
    if (area < 0 || area >= wm_area_count || !wm_areas[area])
        return nullptr;
    const WM_SCREEN_AREA& a = *wm_areas[area];
    if (a.current_index < 0 || a.current_index >= WM_AREA_SLOTS)
        return nullptr;
    return &a.slots[a.current_index];
}

}  // namespace

// Stamps strictly increase, even within one second or if the clock steps back: three calls at
// second 100 give 100, 101 and 102, and one at 101 then gives 103.
uint32_t wm_next_page_stamp()
{
    const uint32_t now = get_clock_seconds();
    last_stamp = now > last_stamp ? now : last_stamp + 1;
    return last_stamp;
}

WM_PAGE_SLOT::WM_PAGE_SLOT() : stamp(wm_next_page_stamp()) {}

WM_PAGE_SLOT::~WM_PAGE_SLOT()
{
    wm_clear_page_slot(true, this);
}

// Frees nothing this slot held before. Afterwards both slots name the same page and free callback,
// so only one of them may be cleared with the free.
void WM_PAGE_SLOT::copy_from(const WM_PAGE_SLOT& other)
{
    create = other.create;
    free = other.free;
    monitor = other.monitor;
    compare = other.compare;
    destroy = other.destroy;
    user_data = other.user_data;
    keep = other.keep;
    stamp = other.stamp;
}

void wm_clear_page_slot(bool with_free, WM_PAGE_SLOT* slot)
{
    if (!slot)
        return;
    // The callback is taken first: a free that reaches this slot again finds
    // it empty.
    WM_PAGE_FREE free_callback = slot->free;
    // The callback gets the address of this local copy, so what it writes there does not reach the
    // slot.
    void* user_data = slot->user_data;
    slot->create = nullptr;
    slot->free = nullptr;
    slot->monitor = nullptr;
    slot->compare = nullptr;
    slot->destroy = nullptr;
    slot->user_data = nullptr;
    slot->keep = 0;
    slot->stamp = wm_next_page_stamp();
    if (with_free && free_callback)
        free_callback(&user_data);
}

// The stamps must match too, so two slots filled separately with the same page differ, while a
// copy equals its source unless compare objects. keep is not compared.
bool wm_page_slots_equal(const WM_PAGE_SLOT& first, const WM_PAGE_SLOT& second)
{
    if (first.create != second.create || first.free != second.free || first.monitor != second.monitor ||
        first.compare != second.compare || first.destroy != second.destroy || first.stamp != second.stamp)
        return false;
    if (first.compare)
        return first.compare(first.user_data, second.user_data);
    return first.user_data == second.user_data;
}

WM_SCREEN_AREA::WM_SCREEN_AREA() = default;

WM_SCREEN_AREA::~WM_SCREEN_AREA()
{
    wm_reset_area(this);
    unlink(this, true, true);
}

WM_SCREEN_AREA* wm_current_screen_area()
{
    if (wm_current_area < 0 || wm_current_area >= wm_area_count)
        return nullptr;
    return wm_areas[wm_current_area];
}

void mark_all_pages_for_update()
{
    for (int32_t i = 0; i < wm_area_count; ++i) {
        if (wm_areas[i])
            wm_areas[i]->rebuild_now = 1;
    }
}

void* get_area_page(int32_t area)
{
    const WM_PAGE_SLOT* slot = shown_slot(area);
    return slot ? slot->user_data : nullptr;
}

// 0 stands for no page shown as well as for no reader installed.
int32_t get_area_page_id(int32_t area)
{
    const WM_PAGE_SLOT* slot = shown_slot(area);
    if (!slot || !slot->user_data || !wm_page_id_reader)
        return 0;
    return wm_page_id_reader(slot->user_data);
}
