#pragma once
// The window manager's screen areas: each is a container that shows one page
// at a time and keeps the pages shown before it in a short history. A page is
// not a screen object: it registers in an area with callbacks and builds its
// objects into the area when it becomes current. Until the page manager
// exists there are no areas.

#include <cstdint>

#include "ui/wm/wm_manager.h"

struct WM_PAGE_MANAGER;

constexpr int32_t WM_AREA_COUNT = 5;     // top bar, icon bar, content, game screen, start screen
constexpr int32_t WM_HISTORY_SLOTS = 20;
constexpr int32_t WM_PENDING_SLOT = 20;  // the page registered for the next switch
constexpr int32_t WM_AREA_SLOTS = 21;

enum : int32_t {
    WM_AREA_TOP_BAR = 0,
    WM_AREA_ICON_BAR = 1,
    WM_AREA_CONTENT = 2,
    WM_AREA_GAME = 3,
    WM_AREA_START = 4,
};

// Builds the page's objects into the current area.
using WM_PAGE_CREATE = void (*)(WM_PAGE_MANAGER* manager);
// Releases the page (deletes it and nulls the pointer).
using WM_PAGE_FREE = void (*)(void** user_data);
// The page's per-frame poll, before its area's monitor: a result code.
using WM_PAGE_MONITOR = int32_t (*)();
using WM_PAGE_COMPARE = bool (*)(const void* user_data, const void* other_user_data);
// The page leaves its area; its objects are deleted after it.
using WM_PAGE_DESTROY = void (*)();

// One page of an area: a cleared slot has no callbacks and a fresh stamp.
struct WM_PAGE_SLOT {
    WM_PAGE_SLOT();
    ~WM_PAGE_SLOT();
    WM_PAGE_SLOT(const WM_PAGE_SLOT&) = delete;
    WM_PAGE_SLOT& operator=(const WM_PAGE_SLOT&) = delete;
    // Takes every field of the other slot (the other keeps them too).
    void copy_from(const WM_PAGE_SLOT& other);

    WM_PAGE_CREATE create = nullptr;
    WM_PAGE_FREE free = nullptr;
    WM_PAGE_MONITOR monitor = nullptr;
    WM_PAGE_COMPARE compare = nullptr;
    WM_PAGE_DESTROY destroy = nullptr;
    void* user_data = nullptr;
    uint8_t keep = 0;  // stays in the history when replaced
    uint32_t stamp = 0;
};

// A fresh stamp: max(now in seconds, last stamp issued + 1).
uint32_t wm_next_page_stamp();
// Frees the user data through the free callback when asked, then empties the
// slot and gives it a fresh stamp.
void wm_clear_page_slot(bool with_free, WM_PAGE_SLOT* slot);
bool wm_page_slots_equal(const WM_PAGE_SLOT& first, const WM_PAGE_SLOT& second);

class WM_SCREEN_AREA : public WM_MANAGER {
public:
    WM_SCREEN_AREA();
    ~WM_SCREEN_AREA() override;

    WM_PAGE_SLOT slots[WM_AREA_SLOTS];
    int32_t current_index = 0;
    int32_t history_length = 1;
    int32_t pending_jump = -1;
    uint8_t reset_pending = 0;
    uint8_t rebuild_on_switch = 0;
    uint8_t rebuild_now = 0;  // the page is rebuilt at the start of the next frame

    WM_PAGE_SLOT& current_slot() { return slots[current_index]; }
    WM_PAGE_SLOT& pending_slot() { return slots[WM_PENDING_SLOT]; }
};

// The areas, their count (0 while there are none) and the current area: the
// one being processed.
extern WM_SCREEN_AREA* wm_areas[WM_AREA_COUNT];
extern int32_t wm_area_count;
extern int32_t wm_current_area;
// The current area, or null.
WM_SCREEN_AREA* wm_current_screen_area();

// The page framework tells how to read a page's id from its object; without
// it every page id reads 0.
extern int32_t (*wm_page_id_reader)(const void* page);

// Sets every area's rebuild-now flag: each shown page refreshes at the next
// frame. Nothing without areas.
void mark_all_pages_for_update();
// The page object and page id of the area's shown slot; -1 stands for the
// area current at the call. Null and 0 for an area that does not exist.
void* get_area_page(int32_t area);
int32_t get_area_page_id(int32_t area);
