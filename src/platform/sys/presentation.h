#pragma once
// How frames reach the window: through an OpenGL context (the whole screen
// image uploaded and the buffers swapped), or by copying the screen image's
// dirty rectangle onto the window's surface. A window holds either a surface
// or a GL context, never both, so the window is made for one of them.

#include <cstdint>

class IMAGE;
struct SDL_Window;

// Present through the window surface only; the application sets it unless
// OpenGL presentation was asked for.
extern bool gdi_only;
// A context was just made: the next OpenGL presentation uploads the image
// even when nothing is dirty.
extern bool force_full_present;

// Makes the main window: an OpenGL window in the best pixel format offered
// unless gdi_only, else (or when no OpenGL window can be made) a plain one
// presented through its surface.
SDL_Window* create_sdl_main_window(const char* title, int x, int y, int width, int height,
                                   uint32_t flags);

// Presents the screen image on screen 0 (or -1, the same one); other numbers
// and a missing window do nothing.
void present_screen(int16_t screen_number);

// Makes the OpenGL context (true at once when one exists). Without an
// OpenGL main window it lives on a hidden GL window of its own, for the face
// renderer only.
bool init_opengl_blit();
void release_opengl_blit();
bool opengl_context_exists();
// Makes the context current for drawing outside the presentation (the face
// renderer); false when there is none.
bool make_opengl_context_current();
// Counts the contexts made: objects of an earlier context (framebuffers,
// textures) are gone once it changes.
uint32_t opengl_context_generation();

// The screen image's size for screen 0, else 0.
int16_t get_screen_width(int16_t screen_number);
int16_t get_screen_height(int16_t screen_number);
// The screen of a point in a grid of 8 x 8 screens of 4096 x 4096 pixels; 0
// for a negative coordinate.
int16_t screen_at_point(int16_t x, int16_t y);

// Installs the window's resize and paint hooks (the static set-up does it
// too): the screen image follows the window's client size and is cleared to
// opaque black when it changes, and an exposed window is presented whole.
void install_presentation_hooks();

// ---- Parts of the paths, exposed for tests ----------------------------------

// The rectangle (inclusive) the surface path copies: the dirty rectangle,
// or the whole image once the dirty rectangle reaches the last row. False
// when nothing is dirty.
struct PRESENT_RECT {
    int16_t left, top, right, bottom;
};
bool surface_copy_rect(const IMAGE* image, PRESENT_RECT* rect);

// Fills the flip buffer (width * height words, bottom row first) from the
// image; the buffer is remade when the size changed, which marks the whole
// image dirty. False when nothing is to be uploaded (nothing dirty and not
// forced). Clears the dirty rectangle when it returns true.
struct FLIP_BUFFER {
    uint32_t* pixels = nullptr;
    int16_t width = 0;
    int16_t height = 0;
};
bool prepare_flip_buffer(IMAGE* image, FLIP_BUFFER* buffer, bool force);
