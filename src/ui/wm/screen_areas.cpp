#include "ui/wm/screen_areas.h"

WM_SCREEN_AREA* wm_areas = nullptr;
int32_t wm_area_count = 0;
int32_t wm_current_area = 0;

namespace {

const WM_PAGE_SLOT* shown_slot(int32_t area)
{
    if (area == -1)
        area = wm_current_area;
    if (!wm_areas || area < 0 || area >= wm_area_count)
        return nullptr;
    const WM_SCREEN_AREA& a = wm_areas[area];
    if (a.current_slot < 0 || a.current_slot >= WM_AREA_SLOTS)
        return nullptr;
    return &a.slots[a.current_slot];
}

}  // namespace

void mark_all_pages_for_update()
{
    for (int32_t i = 0; wm_areas && i < wm_area_count; ++i)
        wm_areas[i].rebuild_now = 1;
}

void* get_area_page(int32_t area)
{
    const WM_PAGE_SLOT* slot = shown_slot(area);
    return slot ? slot->page : nullptr;
}

int32_t get_area_page_id(int32_t area)
{
    const WM_PAGE_SLOT* slot = shown_slot(area);
    return slot ? slot->page_id : 0;
}
