// Benchmarks of the platform layer. Each benchmark is one function below
// registered with BENCHMARK; fixtures that need a window open it through
// open_benchmark_window.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"
#include "platform/text_draw.h"

namespace {

// Opens the main window for presenting through its surface; false (and the
// benchmark skipped) when no window can be had.
bool open_benchmark_window(benchmark::State& state, int16_t width, int16_t height)
{
    gdi_only = true;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    WINDOW_SETTINGS settings{};
    settings.title = "benchmark";
    settings.width = width;
    settings.height = height;
    settings.min_width = settings.max_width = -1;
    settings.min_height = settings.max_height = -1;
    settings.x = settings.y = -1;
    if (!create_main_window(&settings) || screen_image.width != width ||
        screen_image.height != height) {
        close_main_window();
        state.SkipWithError("no window (set SDL_VIDEODRIVER=offscreen)");
        return false;
    }
    return true;
}

// A whole 1024 x 768 frame copied onto the window surface.
void present_full_frame(benchmark::State& state)
{
    if (!open_benchmark_window(state, 1024, 768))
        return;
    for (int32_t y = 0; y < screen_image.height; ++y)
        for (int32_t x = 0; x < screen_image.width; ++x)
            *screen_image.pixel_at(x, y) = 0xFF000000u | uint32_t(x * 7 + y * 13);
    for (auto _ : state) {
        screen_image.mark_all_dirty();
        present_screen(0);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 1024 * 768 * 4);
    close_main_window();
}
BENCHMARK(present_full_frame)->Unit(benchmark::kMicrosecond);

// A full 1024 x 768 screen of text: 48 lines of 120 characters in the
// default font at 12 pixels, drawn into an image. After the first frame every
// glyph comes from the font's size cache.
void draw_text_screen(benchmark::State& state)
{
    start_font_system();
    if (!font_is_loaded(FONT_DEFAULT_ID)) {
        state.SkipWithError("the built-in fonts are missing (build the fonts target)");
        shutdown_font_system();
        return;
    }
    const std::string sample = "The quick brown fox jumps over the lazy dog; PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! 0123456789 ";
    std::string lines[48];
    for (int row = 0; row < 48; ++row) {
        for (int i = 0; i < 120; ++i)
            lines[row] += sample[size_t(row * 7 + i) % sample.size()];
    }
    IMAGE image(1024, 768);
    for (auto _ : state) {
        image.clear(0xFFFFFFFFu, false);
        for (int row = 0; row < 48; ++row)
            draw_styled_text(&image, 4, row * 16, 0xFF000000u, 0, 0, FONT_DEFAULT_ID, 12, 12, lines[row].c_str(), 0);
        benchmark::DoNotOptimize(image.pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 48 * 120);
    shutdown_font_system();
}
BENCHMARK(draw_text_screen)->Unit(benchmark::kMicrosecond);

}  // namespace
