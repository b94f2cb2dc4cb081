/*
 * Tests presentation by reading back what arrived: surface pixels on the copying path,
 * glReadPixels on the OpenGL path. The PresentationRects tests need no window, while the
 * PresentationWindow fixture opens one of 64 x 48 with gdi_only set. Tests that need a context
 * skip themselves when the driver offers none. The window, screen_image, gdi_only and the context
 * are globals, so a test that changes them has to put them back for the next one.
 */
#include "platform/sys/presentation.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"

namespace {

WINDOW_SETTINGS small_window()
{
    WINDOW_SETTINGS settings{};
    settings.title = "presentation";
    settings.width = 64;
    settings.height = 48;
    settings.min_width = settings.max_width = -1;
    settings.min_height = settings.max_height = -1;
    settings.x = settings.y = -1;
    return settings;
}

// Puts the pixel together byte by byte, lowest byte first, because the surface may use fewer than
// four bytes per pixel. SDL_GetRGB then turns it into 0xRRGGBB, whatever the surface format is.
uint32_t surface_rgb(SDL_Surface* surface, int x, int y)
{
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t value = 0;
    const int bytes = surface->format->BytesPerPixel;
    for (int i = 0; i < bytes; ++i)
        value |= uint32_t(row[x * bytes + i]) << (8 * i);
    uint8_t r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// Changes the surface without the presentation code knowing, so a test can tell whether a later
// present touched that pixel.
void write_surface_pixel(SDL_Surface* surface, int x, int y, uint32_t rgb)
{
    const uint32_t value =
        SDL_MapRGB(surface->format, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int i = 0; i < surface->format->BytesPerPixel; ++i)
        row[x * surface->format->BytesPerPixel + i] = uint8_t(value >> (8 * i));
}

// Each colour stays within its byte for a 64 x 48 image: the largest values are 63 * 4 = 252, 47 *
// 5 = 235 and 63 * 3 = 189. A larger image would carry into the neighbouring colour.
uint32_t pattern(int x, int y)
{
    return 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | uint32_t((x ^ y) * 3);
}

class PresentationWindow : public testing::Test {
protected:
    void SetUp() override
    {
        saved_gdi_only = gdi_only;
        // Must be set before the window is made, because create_sdl_main_window reads it to choose
        // between an OpenGL window and a plain one.
        gdi_only = true;
        // The offscreen driver's own framebuffer, not a renderer's texture:
        // what is read back is what was copied.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        WINDOW_SETTINGS settings = small_window();
        ASSERT_TRUE(create_main_window(&settings));
    }
    void TearDown() override
    {
        // ScreenImageFollowsTheWindow has already closed the window by itself, so this can be the
        // second close.
        close_main_window();
        gdi_only = saved_gdi_only;
    }
    SDL_Surface* surface() { return SDL_GetWindowSurface(main_window_handle()); }

    bool saved_gdi_only = false;
};

}  // namespace

TEST(PresentationRects, SurfaceCopyRectangle)
{
    IMAGE image(800, 600);
    PRESENT_RECT rect{};
    image.clear_dirty();
    EXPECT_FALSE(surface_copy_rect(&image, &rect));

    // Both edges are inclusive: columns 10 to 30 and rows 20 to 40 are 21 each.
    image.mark_dirty(10, 20, 30, 40);
    ASSERT_TRUE(surface_copy_rect(&image, &rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left + 1, 21);
    EXPECT_EQ(rect.bottom - rect.top + 1, 21);

    image.mark_dirty(100, 599, 100, 599);  // reaches the last row: everything
    ASSERT_TRUE(surface_copy_rect(&image, &rect));
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 799);
    EXPECT_EQ(rect.bottom, 599);

    // An image without pixels is refused before its dirty rectangle is looked at.
    IMAGE empty;
    EXPECT_FALSE(surface_copy_rect(&empty, &rect));
}

TEST(PresentationRects, FlipBufferIsBottomUpAndRemadeOnResize)
{
    IMAGE image(3, 2);
    // Each value tells its place: row 0 holds 0, 1, 2 and row 1 holds 10, 11, 12, so a swapped row
    // or column shows in the buffer.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            *image.pixel_at(x, y) = uint32_t(y * 10 + x);
    image.clear_dirty();

    FLIP_BUFFER buffer;
    // A new buffer uploads everything although nothing was dirty.
    ASSERT_TRUE(prepare_flip_buffer(&image, &buffer, false));
    EXPECT_EQ(buffer.width, 3);
    const uint32_t expected[] = {10, 11, 12, 0, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buffer.pixels[i], expected[i]);
    EXPECT_EQ(image.dirty.x1, -1);

    EXPECT_FALSE(prepare_flip_buffer(&image, &buffer, false));  // nothing dirty
    EXPECT_TRUE(prepare_flip_buffer(&image, &buffer, true));    // forced after a new context
    image.mark_dirty(1, 1, 1, 1);
    EXPECT_TRUE(prepare_flip_buffer(&image, &buffer, false));

    image.set_size(4, 4);
    // With the dirty rectangle emptied, only the change from 3 x 2 to 4 x 4 can make the next call
    // return true.
    image.clear_dirty();
    EXPECT_TRUE(prepare_flip_buffer(&image, &buffer, false));
    EXPECT_EQ(buffer.width, 4);
    EXPECT_EQ(buffer.height, 4);
    // FLIP_BUFFER has no destructor of its own, so whoever holds one frees the pixels.
    delete[] buffer.pixels;
}

TEST(PresentationRects, ScreenNumbers)
{
    // The points lie on both sides of the 4096 borders. A negative coordinate gives 0 even when
    // the other one alone would select a screen: 5000 lies in column or row 1.
    const struct {
        int16_t x, y, screen;
    } cases[] = {
        {0, 0, 0}, {4095, 4095, 0}, {4096, 0, 1}, {0, 4096, 8}, {8191, 8192, 17},
        {-1, 5000, 0}, {5000, -1, 0}, {32767, 32767, 63},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screen_at_point(c.x, c.y), c.screen) << c.x << "," << c.y;
}

TEST(PresentationRects, NothingWithoutAWindow)
{
    // Holds only if the tests that ran before have closed their windows.
    ASSERT_EQ(main_window_handle(), nullptr);
    present_screen(0);  // no window: nothing, no crash
    EXPECT_FALSE(init_opengl_blit());
    EXPECT_FALSE(opengl_context_exists());
}

TEST_F(PresentationWindow, ScreenImageFollowsTheWindow)
{
    // The resize hook has given the image the window's size and cleared it to opaque black before
    // anything was drawn.
    EXPECT_EQ(screen_image.width, 64);
    EXPECT_EQ(screen_image.height, 48);
    EXPECT_EQ(*screen_image.pixel_at(10, 10), 0xFF000000u);
    EXPECT_EQ(get_screen_width(0), 64);
    EXPECT_EQ(get_screen_height(0), 48);
    EXPECT_EQ(get_screen_width(1), 0);
    EXPECT_EQ(get_screen_height(-1), 0);
    close_main_window();
    EXPECT_EQ(screen_image.pixels, nullptr);
    EXPECT_EQ(get_screen_width(0), 0);
}

TEST_F(PresentationWindow, SurfaceShowsTheDirtyRectangleOnly)
{
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            *screen_image.pixel_at(x, y) = pattern(x, y);
    screen_image.mark_all_dirty();
    // Reset here so that the true value checked below can come only from this presentation.
    skip_next_wait = false;
    present_screen(0);
    EXPECT_TRUE(skip_next_wait);
    EXPECT_EQ(screen_image.dirty.x1, -1);
    SDL_Surface* shown = surface();
    ASSERT_NE(shown, nullptr);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(surface_rgb(shown, x, y), pattern(x, y) & 0xFFFFFF) << x << "," << y;

    // A change not marked dirty stays unseen; the marked rectangle is copied.
    *screen_image.pixel_at(2, 2) = 0xFFFFFFFFu;
    // Rows 5 to 8 stay clear of the last row, 47. Reaching it would copy the whole image and show
    // the unmarked pixel at (2, 2) as well.
    screen_image.fill_rectangle(10, 5, 20, 8, 0xFFFF0000u, false);
    present_screen(-1);
    EXPECT_EQ(surface_rgb(shown, 2, 2), pattern(2, 2) & 0xFFFFFF);
    EXPECT_EQ(surface_rgb(shown, 10, 5), 0xFF0000u);
    EXPECT_EQ(surface_rgb(shown, 20, 8), 0xFF0000u);
    // Column 20 is the last one inside the rectangle and 21 the first outside, so this catches a
    // copy that is one column too wide.
    EXPECT_EQ(surface_rgb(shown, 21, 8), pattern(21, 8) & 0xFFFFFF);

    // Presenting again without drawing copies nothing.
    write_surface_pixel(shown, 30, 30, 0x00FF00);
    present_screen(0);
    EXPECT_EQ(surface_rgb(shown, 30, 30), 0x00FF00u);

    // Another screen number presents nothing and leaves the dirty area.
    screen_image.fill_rectangle(0, 47, 0, 47, 0xFF0000FFu, false);
    present_screen(1);
    EXPECT_EQ(surface_rgb(shown, 0, 47), pattern(0, 47) & 0xFFFFFF);
    EXPECT_NE(screen_image.dirty.x1, -1);

    // Dirty down to the last row: the whole image is copied.
    present_screen(0);
    // Only the pixel at (0, 47) was marked. The white pixel at (2, 2) now appears and the green
    // one at (30, 30) is overwritten, which proves that the copy took in everything.
    EXPECT_EQ(surface_rgb(shown, 0, 47), 0x0000FFu);
    EXPECT_EQ(surface_rgb(shown, 2, 2), 0xFFFFFFu);
    EXPECT_EQ(surface_rgb(shown, 30, 30), pattern(30, 30) & 0xFFFFFF);
}

// The fixture's window is not an OpenGL one, so the context is made on a hidden window. The frame
// must still arrive on the main window's surface.
TEST_F(PresentationWindow, FacesOnlyContextKeepsSurfacePresentation)
{
    if (!init_opengl_blit())
        GTEST_SKIP() << "no OpenGL under this video driver";
    EXPECT_TRUE(opengl_context_exists());
    // Surface presentation leaves this flag set; only an OpenGL upload clears it.
    EXPECT_TRUE(force_full_present);
    EXPECT_TRUE(init_opengl_blit());  // already there
    screen_image.fill_rectangle(0, 0, 63, 47, 0xFF336699u, false);
    present_screen(0);
    EXPECT_EQ(surface_rgb(surface(), 5, 5), 0x336699u);
    release_opengl_blit();
    EXPECT_FALSE(opengl_context_exists());
}

// Does without the fixture, which would set gdi_only and so rule out an OpenGL main window.
TEST(PresentationOpenGL, ContextOnTheMainWindowUploadsTheImage)
{
    const bool saved_gdi_only = gdi_only;
    gdi_only = false;
    WINDOW_SETTINGS settings = small_window();
    ASSERT_TRUE(create_main_window(&settings));
    // Even with gdi_only off the window may be a plain one, as its creation falls back when no
    // format is offered. The context would then be on a hidden window and present_screen would not
    // upload, so the flag is tested first.
    if (!(SDL_GetWindowFlags(main_window_handle()) & SDL_WINDOW_OPENGL) || !init_opengl_blit()) {
        close_main_window();
        gdi_only = saved_gdi_only;
        GTEST_SKIP() << "no OpenGL under this video driver";
    }
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            *screen_image.pixel_at(x, y) = pattern(x, y);
    screen_image.clear_dirty();

    // The first presentation after the context was made uploads although
    // nothing is dirty.
    EXPECT_TRUE(force_full_present);
    skip_next_wait = false;
    present_screen(0);
    EXPECT_FALSE(force_full_present);
    EXPECT_TRUE(skip_next_wait);
    // The swap has moved the finished picture to the front buffer, so it is read from there.
    glReadBuffer(GL_FRONT);
    uint32_t shown[64 * 48] = {};
    glReadPixels(0, 0, 64, 48, GL_BGRA, GL_UNSIGNED_BYTE, shown);
    // OpenGL rows run bottom up.
    EXPECT_EQ(shown[47 * 64 + 5] & 0xFFFFFF, pattern(5, 0) & 0xFFFFFF);
    // Index 47 * 64 + 5 is in the top row of the window, which is image row 0; index 63 ends the
    // bottom row, image row 47. The mask drops alpha, which the framebuffer may not store.
    EXPECT_EQ(shown[0 * 64 + 63] & 0xFFFFFF, pattern(63, 47) & 0xFFFFFF);

    skip_next_wait = false;
    present_screen(0);  // nothing dirty, nothing forced
    // The flag stays false because prepare_flip_buffer returned false, so neither the drawing nor
    // the swap took place.
    EXPECT_FALSE(skip_next_wait);

    close_main_window();  // releases the context with the window
    EXPECT_FALSE(opengl_context_exists());
    gdi_only = saved_gdi_only;
}
