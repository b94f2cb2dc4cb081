/*
 * Brings screen_image to the main window by one of two paths. present_screen uses OpenGL when
 * gdi_only is off and the context sits on the main window itself; otherwise it copies the dirty
 * rectangle to the window surface. Once a frame has gone out, both paths have cleared the dirty
 * rectangle and set skip_next_wait. The main window has to exist before init_opengl_blit, which
 * builds the context on it or, if it lacks OpenGL, on a hidden window. Hooks installed during
 * static initialisation keep the image at the window's size and repaint it when it is uncovered.
 */
#include "platform/sys/presentation.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <new>

#include "platform/debug_stream.h"
#include "platform/image.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"

bool gdi_only = false;
bool force_full_present = false;

namespace {

SDL_GLContext gl_context = nullptr;
// Not reset by release_opengl_blit, so code that remembered the number sees a difference after a
// release and a new context.
uint32_t gl_context_generation = 0;
// The window the context draws on: the main window when it was made for
// OpenGL, else a hidden window of the context's own.
SDL_Window* gl_window = nullptr;
// Tells release_opengl_blit whether to destroy gl_window; the main window is not its to destroy.
bool gl_window_owned = false;

// Kept between frames, so the pixel array is allocated again only when the image size changes; the
// destructor frees the last one.
struct OWNED_FLIP_BUFFER {
    FLIP_BUFFER buffer;
    ~OWNED_FLIP_BUFFER() { delete[] buffer.pixels; }
} flip;

// A single edge of -1 is enough for the dirty rectangle to count as empty.
bool any_edge_unset(const IMAGE_RECT& rect)
{
    return rect.x1 == -1 || rect.x2 == -1 || rect.y1 == -1 || rect.y2 == -1;
}

// The pixel formats asked for, best first: 32 colour bits with alpha and a
// 32-bit depth buffer, the depth most drivers really have, then 16 bits.
struct GL_FORMAT {
    int red, green, blue, alpha, depth;
};
constexpr GL_FORMAT gl_formats[] = {
    {8, 8, 8, 8, 32},
    {8, 8, 8, 8, 24},
    {5, 6, 5, 0, 16},
};

// SDL applies these attributes to windows created afterwards, so create_gl_window calls this
// before each attempt.
void set_gl_format(const GL_FORMAT& format)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// An OpenGL window in the first format the driver offers; null when none.
SDL_Window* create_gl_window(const char* title, int x, int y, int width, int height,
                             uint32_t flags)
{
    for (const GL_FORMAT& format : gl_formats) {
        set_gl_format(format);
        SDL_Window* window =
            SDL_CreateWindow(title, x, y, width, height, flags | SDL_WINDOW_OPENGL);
        if (window)
            return window;
    }
    return nullptr;
}

void resize_screen_image(int16_t width, int16_t height)
{
    if (width <= 0 || height <= 0) {
        screen_image.set_size(-1, -1);
        return;
    }
    // Leaving here when the size is unchanged keeps the picture already drawn; the clear below
    // would wipe it to black.
    if (screen_image.pixels && screen_image.width == width && screen_image.height == height)
        return;
    screen_image.set_size(width, height);
    screen_image.clear(0xFF000000u, true);
}

void paint_window()
{
    // The desktop does not say which part was uncovered.
    screen_image.mark_all_dirty();
    present_screen(0);
}

void present_with_opengl()
{
    // The gl calls below act on whichever context is current, and that may be another one by now.
    if (SDL_GL_GetCurrentContext() != gl_context)
        SDL_GL_MakeCurrent(gl_window, gl_context);
    // The force flag is cleared only after the buffer was filled, so a forced upload that failed
    // for lack of memory is tried again at the next call.
    if (!prepare_flip_buffer(&screen_image, &flip.buffer, force_full_present))
        return;
    force_full_present = false;

    const int width = flip.buffer.width, height = flip.buffer.height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With both matrices at identity, (-1, -1) is the lower left corner of the viewport.
    // glDrawPixels builds the picture upwards from there, which is why the flip buffer holds the
    // bottom row first.
    glRasterPos2f(-1.0f, -1.0f);
    // These are context-wide settings that other drawing may have changed. A row length of 0 means
    // the rows follow each other at exactly the drawn width, as they do in the flip buffer.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelZoom(1.0f, 1.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_BYTE, flip.buffer.pixels);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    SDL_GL_SwapWindow(gl_window);
    // pump_messages then leaves out its idle wait once, so the frame after a presented one is not
    // held back.
    skip_next_wait = true;
}

void present_on_surface(SDL_Window* window)
{
    PRESENT_RECT rect{};
    if (!surface_copy_rect(&screen_image, &rect))
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return;
    // While the window is being resized the surface and the image may
    // differ in size: only their common part is copied.
    const int right = rect.right < surface->w ? rect.right : surface->w - 1;
    // Edges are inclusive, hence the -1: a rectangle down to row 599 on a surface 480 rows high
    // ends at row 479. One that starts below the surface gets bottom < top and is not copied.
    const int bottom = rect.bottom < surface->h ? rect.bottom : surface->h - 1;
    if (right >= rect.left && bottom >= rect.top) {
        const int width = right - rect.left + 1, height = bottom - rect.top + 1;
        const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        if (!SDL_MUSTLOCK(surface) || locked) {
            const uint32_t* source = screen_image.pixel_at(rect.left, rect.top);
            uint8_t* target = static_cast<uint8_t*>(surface->pixels) +
                              size_t(rect.top) * size_t(surface->pitch) +
                              size_t(rect.left) * surface->format->BytesPerPixel;
            // The image stride counts pixels and is turned into bytes here, while the surface
            // pitch is in bytes already. The conversion also covers surfaces whose format differs
            // from the image's ARGB.
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, source,
                              screen_image.stride * int(sizeof(uint32_t)),
                              surface->format->format, target, surface->pitch);
            if (locked)
                SDL_UnlockSurface(surface);
            const SDL_Rect changed{rect.left, rect.top, width, height};
            SDL_UpdateWindowSurfaceRects(window, &changed, 1);
        }
    }
    screen_image.clear_dirty();
    skip_next_wait = true;
}

// The constructor installs the hooks during static initialisation, without a call from the
// application.
struct STATIC_SETUP {
    STATIC_SETUP() { install_presentation_hooks(); }
} static_setup;

}  // namespace

void install_presentation_hooks()
{
    screen_resize_hook = resize_screen_image;
    window_paint_hook = paint_window;
}

SDL_Window* create_sdl_main_window(const char* title, int x, int y, int width, int height,
                                   uint32_t flags)
{
    if (!gdi_only) {
        if (SDL_Window* window = create_gl_window(title, x, y, width, height, flags))
            return window;
        platform_debug_printf(DEBUG_PLATFORM,
                              "Error: Unable to get pixel format for OpenGL - %s\n",
                              SDL_GetError());
    }
    // No SDL_WINDOW_OPENGL is added here, and init_opengl_blit tests that flag to decide whether
    // it needs a hidden window.
    return SDL_CreateWindow(title, x, y, width, height, flags);
}

bool surface_copy_rect(const IMAGE* image, PRESENT_RECT* rect)
{
    if (!image->has_pixels() || any_edge_unset(image->dirty))
        return false;
    rect->left = image->dirty.x1;
    rect->right = image->dirty.x2;
    rect->top = image->dirty.y1;
    rect->bottom = image->dirty.y2;
    // In an image 600 rows high, a dirty bottom of 599 widens the copy to everything, while 598
    // leaves the rectangle as it is.
    if (rect->bottom >= image->height - 1) {
        rect->left = 0;
        rect->top = 0;
        rect->right = int16_t(image->width - 1);
        rect->bottom = int16_t(image->height - 1);
    }
    return true;
}

bool prepare_flip_buffer(IMAGE* image, FLIP_BUFFER* buffer, bool force)
{
    if (!image->has_pixels())
        return false;
    if (!buffer->pixels || buffer->width != image->width || buffer->height != image->height) {
        delete[] buffer->pixels;
        buffer->pixels =
            new (std::nothrow) uint32_t[size_t(image->width) * size_t(image->height)];
        // Null pixels with a size of 0 leave the buffer in a consistent state, and the next call
        // tries the allocation again.
        if (!buffer->pixels) {
            buffer->width = buffer->height = 0;
            return false;
        }
        buffer->width = image->width;
        buffer->height = image->height;
        // The new array has no contents yet, so the whole image must count as dirty. This has to
        // come before the dirty test below, which could otherwise return with the buffer unfilled.
        image->mark_all_dirty();
    }
    if (!force && any_edge_unset(image->dirty))
        return false;
    image->copy_bottom_up(buffer->pixels);
    image->clear_dirty();
    return true;
}

void present_screen(int16_t screen_number)
{
    if (screen_number != 0 && screen_number != -1)
        return;
    SDL_Window* window = main_window_handle();
    if (!window)
        return;
    // A context on a hidden window fails the last comparison, so the main window goes on being
    // presented through its surface.
    if (!gdi_only && gl_context && gl_window == window)
        present_with_opengl();
    else
        present_on_surface(window);
}

bool init_opengl_blit()
{
    if (gl_context)
        return true;
    SDL_Window* window = main_window_handle();
    if (!window) {
        platform_debug_printf(DEBUG_PLATFORM, "Error: Unable to get DC for OpenGL\n");
        return false;
    }
    bool owned = false;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
        window = create_gl_window("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        if (!window) {
            platform_debug_printf(DEBUG_PLATFORM,
                                  "Error: Unable to get pixel format for OpenGL - %s\n",
                                  SDL_GetError());
            return false;
        }
        owned = true;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        platform_debug_printf(DEBUG_PLATFORM, "Error: Unable to create OpenGL context- %s\n",
                              SDL_GetError());
        // Only a window made in this call is destroyed on failure; the main window stays open.
        if (owned)
            SDL_DestroyWindow(window);
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        platform_debug_printf(DEBUG_PLATFORM, "Error: Unable to activate OpenGL context- %s\n",
                              SDL_GetError());
        SDL_GL_DeleteContext(context);
        if (owned)
            SDL_DestroyWindow(window);
        return false;
    }
    // The shared state is set only after every step has succeeded, so a failed call leaves
    // gl_context null and can be repeated.
    gl_context = context;
    ++gl_context_generation;
    gl_window = window;
    gl_window_owned = owned;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    force_full_present = true;
    return true;
}

void release_opengl_blit()
{
    if (!gl_context)
        return;
    // The context is detached, then deleted, and only then may its window go.
    SDL_GL_MakeCurrent(gl_window, nullptr);
    SDL_GL_DeleteContext(gl_context);
    if (gl_window_owned)
        SDL_DestroyWindow(gl_window);
    gl_context = nullptr;
    gl_window = nullptr;
    gl_window_owned = false;
}

bool opengl_context_exists()
{
    return gl_context != nullptr;
}

uint32_t opengl_context_generation()
{
    return gl_context_generation;
}

bool make_opengl_context_current()
{
    if (!gl_context)
        return false;
    return SDL_GL_GetCurrentContext() == gl_context || SDL_GL_MakeCurrent(gl_window, gl_context) == 0;
}

int16_t get_screen_width(int16_t screen_number)
{
    // Unlike present_screen, this does not take -1 for the main screen: it gives 0.
    return screen_number == 0 ? screen_image.width : 0;
}

int16_t get_screen_height(int16_t screen_number)
{
    return screen_number == 0 ? screen_image.height : 0;
}

int16_t screen_at_point(int16_t x, int16_t y)
{
    if (x < 0 || y < 0)
        return 0;
    // Shifting by 12 divides by 4096. For (8191, 8192) the row is 2 and the column 1, so the
    // result is 2 * 8 + 1 = 17; the largest coordinates, 32767, give row 7 and column 7, screen
    // 63.
    return int16_t((((y >> 12) * 8) & 63) + ((x >> 12) & 7));
}
