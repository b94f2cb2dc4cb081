#pragma once
// For tests only: what every widget's gallery entry does on the test bench.
// The widget stands alone in the content area on a black screen; the entry
// snapshots it, checks that nothing was painted outside its rectangle, then
// clicks its centre and presses Tab, Enter and Escape through the input layer
// and counts the event callbacks that came back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/wm/wm_test_bench.h"

namespace wm_test {

struct CALLBACK_COUNTER {
    static inline int32_t calls = 0;
    static int32_t count(WM_SCREEN_OBJECT*, void*, int32_t)
    {
        ++calls;
        return 0;
    }
};

// The number of pixels outside the rectangle that are not the screen's black.
inline int64_t pixels_painted_outside(int32_t left, int32_t top, int32_t width, int32_t height)
{
    int64_t painted = 0;
    for (int32_t y = 0; y < WM_TEST_BENCH::height; ++y)
        for (int32_t x = 0; x < WM_TEST_BENCH::width; ++x) {
            const bool inside = x >= left && x < left + width && y >= top && y < top + height;
            painted += !inside && WM_TEST_BENCH::pixel(x, y) != 0xFF000000u ? 1 : 0;
        }
    return painted;
}

// Adds the object to the content area (a dialog: as its popup), draws a
// frame and checks the snapshot and the rectangle; then the input, and the
// callbacks it gave.
inline void run_gallery_entry(WM_TEST_BENCH& bench, WM_SCREEN_OBJECT* object, const char* snapshot_name,
                              int32_t expected_callbacks)
{
    CALLBACK_COUNTER::calls = 0;
    object->event_callback = &CALLBACK_COUNTER::count;
    if (object->has_kind(WM_KIND_DIALOG))
        wm_add_popup(object, wm_areas[WM_AREA_CONTENT], false);
    else
        wm_areas[WM_AREA_CONTENT]->add_child(object, false);
    wm_invalidate_all(nullptr);
    bench.frame();
    EXPECT_TRUE(bench.snapshot(snapshot_name));
    EXPECT_EQ(pixels_painted_outside(object->x, object->y, object->width, object->height), 0) << snapshot_name;

    bench.move_mouse(object->x + object->width / 2, object->y + object->height / 2);
    bench.button(SDL_BUTTON_LEFT, true);
    bench.frame();
    bench.button(SDL_BUTTON_LEFT, false);
    bench.frame();
    for (SDL_Keycode key : {SDLK_TAB, SDLK_RETURN, SDLK_ESCAPE}) {
        bench.press(key);
        bench.frame();
    }
    EXPECT_EQ(CALLBACK_COUNTER::calls, expected_callbacks) << snapshot_name;
}

}  // namespace wm_test
