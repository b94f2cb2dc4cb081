#pragma once
// The window manager's test bench, for tests only: a 1024 x 768 screen image
// and no window, input given only as SDL events to the window's event
// handler, a clock that can move on by a step at every read (so effects that
// block the frame come to an end), and snapshots of the screen compared with
// the gallery pictures in testdata/gallery.
//
// snapshot(name) compares the screen with testdata/gallery/<name>.png: at
// most 0.5 % of the pixels may differ by more than 8 in a channel. On a miss
// it writes <name>.actual.png and <name>.diff.png beside the golden picture
// (the diff marks the pixels off in red). DUVA_UPDATE_GOLDEN=1 rewrites the
// golden picture instead.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/input.h"
#include "platform/sys/presentation.h"
#include "platform/sys/pump.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/screen_check_test_support.h"

namespace wm_test {

struct BENCH_CLOCK {
    static inline uint32_t now_ms = 100000;
    static inline uint32_t step_ms = 10;
    static uint32_t tick()
    {
        const uint32_t now = now_ms;
        now_ms += step_ms;
        return now;
    }
    static uint32_t seconds() { return 1700000000u + now_ms / 1000u; }
};

// One presented frame: the clock when it was shown and a few probe pixels.
struct PRESENTED {
    uint32_t tick;
    uint32_t left_pixel;    // (10, 384)
    uint32_t right_pixel;   // (1013, 384)
    uint32_t centre_pixel;  // (512, 384)
};

// A plain box that fills its rectangle, counts what the toolkit asks of it
// and answers the results it is given.
class BOX : public WM_SCREEN_OBJECT {
public:
    BOX(int32_t left, int32_t top, int32_t box_width, int32_t box_height, uint32_t box_fill, bool can_focus = false)
        : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), fill(box_fill)
    {
        x = int16_t(left);
        y = int16_t(top);
        width = int16_t(box_width);
        height = int16_t(box_height);
        focusable = can_focus ? 1 : 0;
    }
    ~BOX() override
    {
        if (deleted)
            ++*deleted;
    }
    void paint() override
    {
        ++paints;
        screen_pointer->fill_rectangle(x, y, x + width - 1, y + height - 1, fill, false);
    }
    int32_t monitor() override
    {
        ++monitors;
        const int32_t result = WM_SCREEN_OBJECT::monitor();
        return result ? result : monitor_result;
    }
    int32_t process_events(bool popups) override
    {
        ++timed_steps;
        const int32_t result = WM_SCREEN_OBJECT::process_events(popups);
        return result ? result : timed_result;
    }

    uint32_t fill;
    int32_t paints = 0;
    int32_t monitors = 0;
    int32_t timed_steps = 0;
    int32_t monitor_result = 0;
    int32_t timed_result = 0;
    int32_t* deleted = nullptr;
};

class WM_TEST_BENCH {
public:
    static constexpr int16_t width = 1024;
    static constexpr int16_t height = 768;

    WM_TEST_BENCH()
    {
        instance = this;
        screen_image.set_size(width, height);
        screen_image.reset_clip();
        screen_image.clear(0xFF000000u, true);
        screen_pointer = &screen_image;
        // Every read moves the clock on, so effects that block the frame end.
        BENCH_CLOCK::now_ms = 100000;
        BENCH_CLOCK::step_ms = 10;
        set_clock_source({&BENCH_CLOCK::tick, &BENCH_CLOCK::seconds});
        reset_input();
        send(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
        wm_present = &record_present;
        wm_clear_dirty_rects();
        wm_state.focus = wm_state.capture = nullptr;
        wm_init_page_manager();
        // The arrow counts as set: frames ask for no cursor without a window.
        wm_page_manager->last_cursor = 0;
    }

    ~WM_TEST_BENCH()
    {
        wm_shutdown();
        wm_destroy_page_manager();
        wm_state.focus = wm_state.capture = nullptr;
        wm_clear_dirty_rects();
        wm_present = &present_screen;
        set_clock_source({});
        reset_input();
        set_keyboard_focus(false);
        instance = nullptr;
    }

    WM_TEST_BENCH(const WM_TEST_BENCH&) = delete;
    WM_TEST_BENCH& operator=(const WM_TEST_BENCH&) = delete;

    // ---- Input --------------------------------------------------------------
    static void send(const SDL_Event& event) { handle_sdl_event(event); }
    static SDL_Event window_event(Uint8 kind)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }
    static void key(SDL_Keycode sym, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = sym;
        send(event);
    }
    static void press(SDL_Keycode sym)
    {
        key(sym, true);
        key(sym, false);
    }
    static void move_mouse(int32_t x, int32_t y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        send(event);
    }
    static void button(Uint8 sdl_button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.type = event.type;
        event.button.button = sdl_button;
        send(event);
    }

    // ---- Frames ---------------------------------------------------------------
    static int32_t frame() { return wm_monitor(wm_page_manager); }
    static void step_clock(uint32_t step_ms) { BENCH_CLOCK::step_ms = step_ms; }
    static uint32_t clock_now() { return BENCH_CLOCK::now_ms; }

    std::vector<PRESENTED> presented;

    // ---- Pictures ---------------------------------------------------------------
    static uint32_t pixel(int32_t x, int32_t y) { return *screen_image.pixel_at(x, y) | 0xFF000000u; }
    // How far the brightest or darkest pixel of the rectangle stands from
    // its top-left pixel (the ground under a caption) in luminance, 0-255:
    // a caption that cannot be read stays near 0.
    static int32_t luminance_contrast(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        auto luminance = [](uint32_t p) {
            return (299 * int32_t((p >> 16) & 0xFF) + 587 * int32_t((p >> 8) & 0xFF) + 114 * int32_t(p & 0xFF)) /
                   1000;
        };
        const int32_t ground = luminance(pixel(left, top));
        int32_t widest = 0;
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x)
                widest = std::max(widest, std::abs(luminance(pixel(x, y)) - ground));
        return widest;
    }

    // True when the screen matches the golden picture (or it was rewritten)
    // and the screen check finds on it what its known list holds.
    static ::testing::AssertionResult snapshot(const char* name)
    {
        ::testing::AssertionResult picture = compare_with_golden(name, screen_image);
        if (!picture)
            return picture;
        return screen_records_as_known(name, wm_check_screen());
    }

    // The same for a rectangle of the screen (corners included), compared
    // opaque: a widget's picture without the rest of the screen.
    static ::testing::AssertionResult snapshot(const char* name, int32_t left, int32_t top, int32_t right,
                                               int32_t bottom)
    {
        if (left < 0 || top < 0 || right >= screen_image.width || bottom >= screen_image.height || right < left ||
            bottom < top)
            return ::testing::AssertionFailure() << name << ": the rectangle leaves the screen";
        IMAGE crop(right - left + 1, bottom - top + 1);
        crop.reset_clip();
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x)
                *crop.pixel_at(x - left, y - top) = pixel(x, y);
        ::testing::AssertionResult picture = compare_with_golden(name, crop);
        if (!picture)
            return picture;
        // The records of what the picture shows.
        std::vector<WM_SCREEN_RECORD> shown;
        for (const WM_SCREEN_RECORD& record : wm_check_screen()) {
            const WM_CHECK_RECT& r = record.rect;
            if (r.left <= right && r.right >= left && r.top <= bottom && r.bottom >= top)
                shown.push_back(record);
        }
        return screen_records_as_known(name, shown);
    }

    // A screen of another size for the tests that lay their screen out
    // again (the next bench starts at 1024 x 768).
    static void set_screen_size(int16_t screen_width, int16_t screen_height)
    {
        screen_image.set_size(screen_width, screen_height);
        screen_image.reset_clip();
        screen_image.clear(0xFF000000u, true);
        wm_clear_dirty_rects();
    }

    // Compares a picture with testdata/gallery/<name>.png: at most 0.5 % of
    // the pixels may differ by more than 8 in a channel. DUVA_UPDATE_GOLDEN=1
    // rewrites the golden picture instead.
    static ::testing::AssertionResult compare_with_golden(const char* name, const IMAGE& picture)
    {
        const char* data = std::getenv("DUVA_TESTDATA");
        if (!data)
            return ::testing::AssertionFailure() << "DUVA_TESTDATA is not set";
        const std::string folder_path = std::string(data) + "/wm/testdata/gallery";
        FOLDER folder;
        if (!folder.set_path_if_exists(folder_path.c_str()))
            return ::testing::AssertionFailure() << "no gallery folder " << folder_path;
        const std::string golden = std::string(name) + ".png";
        const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            if (!save_png_image_file(&picture, &folder, golden.c_str()))
                return ::testing::AssertionFailure() << "could not write " << golden;
            return ::testing::AssertionSuccess();
        }
        IMAGE expected;
        const std::string actual_name = std::string(name) + ".actual.png";
        if (!load_image(&expected, &folder, golden.c_str(), -1, -1)) {
            save_png_image_file(&picture, &folder, actual_name.c_str());
            return ::testing::AssertionFailure() << "no golden picture " << folder_path << "/" << golden
                                                 << " (DUVA_UPDATE_GOLDEN=1 writes it)";
        }
        if (expected.width != picture.width || expected.height != picture.height) {
            save_png_image_file(&picture, &folder, actual_name.c_str());
            return ::testing::AssertionFailure() << golden << " is " << expected.width << "x" << expected.height
                                                 << ", the picture " << picture.width << "x" << picture.height;
        }
        IMAGE diff(picture.width, picture.height);
        diff.reset_clip();
        int64_t off = 0;
        for (int32_t y = 0; y < picture.height; ++y) {
            for (int32_t x = 0; x < picture.width; ++x) {
                const uint32_t a = *picture.pixel_at(x, y);
                const uint32_t b = *expected.pixel_at(x, y);
                bool differs = false;
                for (int32_t shift = 0; shift <= 16; shift += 8) {
                    const int32_t d = int32_t((a >> shift) & 0xFF) - int32_t((b >> shift) & 0xFF);
                    differs = differs || d > 8 || d < -8;
                }
                off += differs ? 1 : 0;
                const uint32_t grey = ((a & 0xFF) + ((a >> 8) & 0xFF) + ((a >> 16) & 0xFF)) / 12;
                *diff.pixel_at(x, y) = differs ? 0xFFFF0000u : 0xFF000000u | grey * 0x010101u;
            }
        }
        const int64_t allowed = int64_t(picture.width) * picture.height * 5 / 1000;
        if (off <= allowed)
            return ::testing::AssertionSuccess();
        save_png_image_file(&picture, &folder, actual_name.c_str());
        save_png_image_file(&diff, &folder, (std::string(name) + ".diff.png").c_str());
        return ::testing::AssertionFailure() << golden << ": " << off << " pixels off (at most " << allowed
                                             << "); see " << name << ".actual.png and " << name << ".diff.png";
    }

private:
    static inline WM_TEST_BENCH* instance = nullptr;

    static void record_present(int16_t)
    {
        if (!instance)
            return;
        instance->presented.push_back(
            {BENCH_CLOCK::now_ms, pixel(10, 384), pixel(width - 11, 384), pixel(width / 2, 384)});
    }

    static void reset_input()
    {
        mouse_x = mouse_y = -1;
        mouse_buttons = 0;
        last_key = -1;
        for (uint8_t& held : keys_held)
            held = 0;
        while (key_queue_count() > 0)
            get_next_key();
    }
};

}  // namespace wm_test
