#pragma once
// The window manager (the page manager): five screen areas, the frame that
// runs every object's timed step, hands the input to the topmost popup or to
// the areas, acts on the result code that comes back, keeps the keyboard
// focus valid, redraws the dirty rectangles and presents the screen; page
// switches with their history and transition effects.

#include <cstdint>

#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

class IMAGE;

constexpr int32_t WM_CANVAS_COUNT = 64;
constexpr int32_t WM_DEFAULT_TRANSITION_MS = 700;
constexpr int8_t WM_BUSY_CURSOR = 6;

struct WM_PAGE_MANAGER {
    IMAGE* canvases[WM_CANVAS_COUNT] = {};  // 0: the background under every redrawn rectangle
    uint8_t fade_first_pages = 0;
    int32_t transition_ms = WM_DEFAULT_TRANSITION_MS;
    int16_t last_screen_width = 0;
    int16_t last_screen_height = 0;
    int8_t cursor_request = 0;  // the cursor wanted this frame; -1 leaves it alone
    uint8_t last_cursor = 255;
    uint8_t track_screen_size = 0;  // start-up turns it on
};

// The page manager; null before wm_init_page_manager and after
// wm_destroy_page_manager.
extern WM_PAGE_MANAGER* wm_page_manager;
// How a frame shows the screen; present_screen unless a test watches.
extern void (*wm_present)(int16_t screen_number);

// Made once by the application at start-up: a second one is fatal error 106,
// areas that cannot be allocated fatal error 107.
void wm_init_page_manager();
// Closes every page and popup; the last picture stays as the background.
void wm_shutdown();
void wm_destroy_page_manager();

// One frame: the result code it acted on.
int32_t wm_monitor(WM_PAGE_MANAGER* manager);

// The page becomes current at the area's next switch; an empty area shows it
// in the next frame by itself. Nothing for a null create or an unknown area.
void wm_register_area_page(int32_t area, WM_PAGE_CREATE create, WM_PAGE_FREE free, void* user_data,
                           WM_PAGE_MONITOR monitor, uint8_t keep, uint32_t stamp, WM_PAGE_DESTROY destroy);
void wm_reset_area(WM_SCREEN_AREA* area);
void wm_call_create(WM_PAGE_SLOT* slot, WM_PAGE_MANAGER* manager);
void wm_redraw_dirty(WM_PAGE_MANAGER* manager);

// The object under a point across all areas.
WM_SCREEN_OBJECT* wm_object_at(int32_t x, int32_t y);

// Tab enters the cells of a grid's fully visible rows; the grid gives them
// to `visit` row by row. Until grids exist nothing is entered.
extern void (*wm_grid_focus_cells)(WM_SCREEN_OBJECT* grid, void (*visit)(WM_SCREEN_OBJECT* cell, void* context),
                                   void* context);

bool wm_focus_next();
bool wm_focus_previous();
bool wm_focus_area_forward();
bool wm_focus_area_backward();

// Ends every dialog in the popup list with result 1, from the top down: each
// fades out and is deleted by the popup list once its close has finished. A
// dialog already closed with result 0 stays hidden in the list for its owner.
void wm_close_dialogs();

// ---- Page switching ----------------------------------------------------------

void wm_apply_area_switch(int32_t area_index, WM_PAGE_MANAGER* manager);
void wm_apply_switches(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_area_history_jump(int32_t index);
void wm_area_history_clear();
void wm_area_history_remove(int32_t index);

void wm_transition_crossfade(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_transition_fade_in(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_transition_grey_to_colour(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_transition_fade_out(WM_PAGE_MANAGER* manager);
void wm_transition_colour_to_grey(WM_PAGE_MANAGER* manager);
void wm_transition_black(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_transition_grey(WM_PAGE_MANAGER* manager, int32_t first_area);
void wm_transition_slide(WM_PAGE_MANAGER* manager, int32_t first_area, int32_t direction, int32_t mode);
