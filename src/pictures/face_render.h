#pragma once
// Drawing the dressed face models with OpenGL 1.x into a 512 x 512 frame of
// our own (a framebuffer object on the generator's context, so a hidden or
// headless window serves), and cutting the person's picture out of it.

#include <cstdint>

#include "platform/image.h"

class FOLDER;
class MYFACEGEN;

// The output picture of the last export; kept for the whole run.
class FACEGEN_IMAGE : public IMAGE {
public:
    FACEGEN_IMAGE() = default;
    ~FACEGEN_IMAGE() override = default;
};

// The framing of a profile picture without overrides: the zoom and where
// the face's centre sits.
constexpr float FACE_DEFAULT_ZOOM = 0.78f;
constexpr float FACE_DEFAULT_CENTRE = 0.44f;

// Framing overrides the player page's picture tools may set (-1 unset).
struct FACE_FRAMING_OVERRIDES {
    float centre_factor = -1;
    float zoom_factor = -1;
    int32_t crop_width = -1;
    int32_t crop_bottom = -1;
};
extern FACE_FRAMING_OVERRIDES face_framing_overrides;

bool opengl_init_rendering(MYFACEGEN* generator);
bool render(MYFACEGEN* generator);
void release_textures(MYFACEGEN* generator);
// Writes name + ".png" into the folder; false when it was not written.
bool export_image(MYFACEGEN* generator, const FOLDER* folder, const char* name, const IMAGE* background,
                  int16_t width, int16_t height, bool profile);

// ---- Parts of the export, exposed for tests ----

// The crop of the frame for one picture: columns x to x + w - 1, the h rows
// ending just above row y (rows from the top).
struct FACE_CROP {
    int32_t x, y, w, h;
};
// jitter -2 to 2 (per cent), zoom 0 in, 1 normal, 2 out (random already
// drawn); the overrides as set.
FACE_CROP face_crop(bool profile, bool jacket_framing, int32_t zoom, int32_t jitter, int16_t width, int16_t height);
// The frame as read back (bottom row first, 512 x 512 RGBA); null before the
// first export.
const uint8_t* face_frame_pixels();
// The output picture of the last export.
const FACEGEN_IMAGE* last_face_picture();
