#pragma once
// The window manager's screen areas as the rest of the program sees them:
// each area shows one page of its history, and a page rebuilds its content
// at the next frame when its area's rebuild-now flag is set. The page
// manager fills the areas; until it exists there are none.

#include <cstdint>

constexpr int32_t WM_AREA_COUNT = 5;  // top bar, icon bar, content, game screen, start screen
constexpr int32_t WM_AREA_SLOTS = 21;  // twenty history slots and the pending one

// One page of an area's history: the page object and its page-factory id.
struct WM_PAGE_SLOT {
    void* page = nullptr;
    int32_t page_id = 0;
};

struct WM_SCREEN_AREA {
    WM_PAGE_SLOT slots[WM_AREA_SLOTS];
    int32_t current_slot = 0;
    uint8_t rebuild_now = 0;
};

// The areas, their count (0 while there are none) and the current area.
extern WM_SCREEN_AREA* wm_areas;
extern int32_t wm_area_count;
extern int32_t wm_current_area;

// Sets every area's rebuild-now flag: each shown page refreshes at the next
// frame. Nothing without areas.
void mark_all_pages_for_update();
// The page object and page id of the area's shown slot; -1 stands for the
// area current at the call. Null and 0 for an area that does not exist.
void* get_area_page(int32_t area);
int32_t get_area_page_id(int32_t area);
