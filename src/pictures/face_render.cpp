/*
 * Draws the generator's visible face models into a 512 x 512 offscreen frame, reads it back and
 * saves a crop of it as a PNG. After fg_opengl_init, each picture takes three steps:
 * opengl_init_rendering sets up camera, lights and textures, render draws with the centre and
 * rotation kept in state, and export_image reads, crops, scales, composes, recolours and saves.
 * The work buffers are shared by the whole file and overwritten by the next export, so pictures
 * must be made one at a time. Without a usable frame the two drawing steps still return true, and
 * export_image works on a blank frame.
 */
#include "pictures/face_render.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pictures/face_generator.h"
#include "pictures/face_textures.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/resampler.h"
#include "platform/startup_settings.h"
#include "platform/sys/presentation.h"

FACE_FRAMING_OVERRIDES face_framing_overrides;

namespace {

constexpr int32_t FRAME = 512;

// The framebuffer calls are not part of OpenGL 1.x: taken from the driver.
using GEN_FRAMEBUFFERS = void(APIENTRY*)(GLsizei, GLuint*);
using BIND_FRAMEBUFFER = void(APIENTRY*)(GLenum, GLuint);
using FRAMEBUFFER_RENDERBUFFER = void(APIENTRY*)(GLenum, GLenum, GLenum, GLuint);
using RENDERBUFFER_STORAGE = void(APIENTRY*)(GLenum, GLenum, GLsizei, GLsizei);
using CHECK_FRAMEBUFFER = GLenum(APIENTRY*)(GLenum);

struct FRAME_BUFFER {
    GEN_FRAMEBUFFERS gen_framebuffers = nullptr, gen_renderbuffers = nullptr;
    BIND_FRAMEBUFFER bind_framebuffer = nullptr, bind_renderbuffer = nullptr;
    FRAMEBUFFER_RENDERBUFFER attach = nullptr;
    RENDERBUFFER_STORAGE storage = nullptr;
    CHECK_FRAMEBUFFER check = nullptr;
    GLuint framebuffer = 0, colour = 0, depth = 0;
    uint32_t generation = 0;  // the context it was made in
} fbo;

constexpr GLenum FB = 0x8D40, RB = 0x8D41, COLOUR0 = 0x8CE0, DEPTH_ATTACHMENT = 0x8D00, COMPLETE = 0x8CD5;
constexpr GLenum DEPTH24 = 0x81A6;

// Looks an entry point up by its core name, then with EXT added, as in glGenFramebuffersEXT, which
// older drivers offer. The pointer is stored even when null, so the caller must heed the result.
template <typename F>
bool take(F* function, const char* name)
{
    void* p = SDL_GL_GetProcAddress(name);
    if (!p)
        p = SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str());
    *function = reinterpret_cast<F>(p);
    return p != nullptr;
}

// Reuses the frame while the context generation is unchanged. The objects belong to the context
// they were made in, so a new context needs its entry points looked up and its frame made again.
bool make_frame_buffer()
{
    if (fbo.framebuffer && fbo.generation == opengl_context_generation())
        return true;
    // Zeroed before the lookups: if one fails, unbind_face_frame sees 0 and does not call a
    // pointer that may be null.
    fbo.framebuffer = 0;
    if (!take(&fbo.gen_framebuffers, "glGenFramebuffers") || !take(&fbo.gen_renderbuffers, "glGenRenderbuffers") ||
        !take(&fbo.bind_framebuffer, "glBindFramebuffer") || !take(&fbo.bind_renderbuffer, "glBindRenderbuffer") ||
        !take(&fbo.attach, "glFramebufferRenderbuffer") || !take(&fbo.storage, "glRenderbufferStorage") ||
        !take(&fbo.check, "glCheckFramebufferStatus"))
        return false;
    fbo.gen_framebuffers(1, &fbo.framebuffer);
    fbo.bind_framebuffer(FB, fbo.framebuffer);
    fbo.gen_renderbuffers(1, &fbo.colour);
    fbo.bind_renderbuffer(RB, fbo.colour);
    fbo.storage(RB, GL_RGBA8, FRAME, FRAME);
    fbo.attach(FB, COLOUR0, RB, fbo.colour);
    fbo.gen_renderbuffers(1, &fbo.depth);
    fbo.bind_renderbuffer(RB, fbo.depth);
    fbo.storage(RB, DEPTH24, FRAME, FRAME);
    fbo.attach(FB, DEPTH_ATTACHMENT, RB, fbo.depth);
    const bool complete = fbo.check(FB) == COMPLETE;
    fbo.bind_framebuffer(FB, 0);
    if (!complete)
        fbo.framebuffer = 0;
    fbo.generation = opengl_context_generation();
    return complete;
}

// The face frame is ours; the presentation draws into the window's.
bool bind_face_frame()
{
    if (!make_opengl_context_current() || !make_frame_buffer())
        return false;
    fbo.bind_framebuffer(FB, fbo.framebuffer);
    return true;
}

void unbind_face_frame()
{
    if (fbo.framebuffer)
        fbo.bind_framebuffer(FB, 0);
}

// Render state kept from the set-up to the draw.
struct RENDER_STATE {
    float centre[3] = {};
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float scene = 1;
} state;

std::vector<uint8_t> frame;
FACE_PICTURE_DATA crop;
FACE_PICTURE_DATA resampled;
FACEGEN_IMAGE output;

// The box, the uploads and the drawing share this test, so what is drawn has been measured and
// uploaded, provided render.clothing stays the same from set-up to draw.
bool visible(const MYFACEGEN* generator, const FACE_MODEL* model)
{
    return model->kind == FACE_KIND_HEAD || model->kind == generator->render.clothing;
}

// An OpenGL error stays pending until glGetError reads it, so a logged point means the error arose
// at or before it, perhaps in earlier drawing code.
void probe(const char* where, int point)
{
    if (!facegen_debug_mode)
        return;
    if (glGetError() != GL_NO_ERROR)
        add_to_log_file(where, ("OpenGL error " + std::to_string(point)).c_str());
}

uint32_t texture_generation = 0;

void upload_mipmaps(FACE_MODEL* model)
{
    GLint max_size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_size);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (model->mipmaps.empty())
        return;
    // A name from an earlier context means nothing in the new one, so a changed generation calls
    // for a new name even when the model already holds one.
    if (model->texture_name == 0 || texture_generation != opengl_context_generation())
        glGenTextures(1, &model->texture_name);
    glBindTexture(GL_TEXTURE_2D, model->texture_name);
    GLint level = 0;
    for (const FG_TEXTURE& mip : model->mipmaps) {
        // level counts uploaded pictures only, so the first one that fits becomes level 0: with a
        // limit of 256, a chain of 512, 256, 128 gives 256 as level 0 and 128 as level 1.
        if ((mip.width > mip.height ? mip.width : mip.height) > max_size)
            continue;
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA8, mip.width, mip.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     mip.pixels.data());
    }
}

void draw_model(const FACE_MODEL* model)
{
    const FG_MODEL& kit = model->kit;
    // Coordinates per vertex win over coordinates per face corner; with neither usable, none are
    // sent. uv_index matters only in the per-face case, hence the 0 passed otherwise.
    const bool per_vertex = per_vertex_uvs_usable(kit), per_face = !per_vertex && per_face_uvs_usable(kit);
    const bool normals = kit.normals.size() == kit.vertices.size();
    auto corner = [&](int32_t vertex, int32_t uv_index) {
        if (normals)
            glNormal3f(kit.normals[size_t(vertex)].x, kit.normals[size_t(vertex)].y, kit.normals[size_t(vertex)].z);
        if (per_vertex)
            glTexCoord2f(kit.uvs[size_t(vertex) * 2], kit.uvs[size_t(vertex) * 2 + 1]);
        else if (per_face)
            glTexCoord2f(kit.uvs[size_t(uv_index) * 2], kit.uvs[size_t(uv_index) * 2 + 1]);
        const FG_VEC3& p = kit.vertices[size_t(vertex)];
        glVertex3f(p.x, p.y, p.z);
    };
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < kit.triangles.size(); ++i)
        corner(kit.triangles[i], per_face ? kit.triangle_uvs[i] : 0);
    glEnd();
    glBegin(GL_QUADS);
    for (size_t i = 0; i < kit.quads.size(); ++i)
        corner(kit.quads[i], per_face ? kit.quad_uvs[i] : 0);
    glEnd();
}

}  // namespace

// The context must be current before make_frame_buffer looks up entry points and creates objects
// in it, so the order of the three calls matters.
bool fg_opengl_init()
{
    const bool made = init_opengl_blit() && make_opengl_context_current() && make_frame_buffer();
    if (!made)
        add_to_log_file("fg_opengl_init", "fg_opengl_init failed.");
    return made;
}

// Returns true even when no frame can be bound, so the caller goes on to an export with a blank
// frame. Otherwise it leaves the frame bound and the camera matrices loaded for render.
bool opengl_init_rendering(MYFACEGEN* generator)
{
    if (!bind_face_frame())
        return true;
    // Alpha 0 here makes the pixels that no model covers transparent in the picture.
    glClearColor(0, 0, 0, 0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const FACE_MODEL* model : generator->models) {
        if (!visible(generator, model))
            continue;
        for (const FG_VEC3& p : model->kit.vertices) {
            const float v[3] = {p.x, p.y, p.z};
            for (int a = 0; a < 3; ++a)
                low[a] = v[a] < low[a] ? v[a] : low[a], high[a] = v[a] > high[a] ? v[a] : high[a];
        }
    }
    // Without any visible vertex low stays above high. The box then shrinks to the origin and the
    // scene size becomes 1 further down, since a size of 0 would give glFrustum an empty view.
    if (low[0] > high[0])
        for (int a = 0; a < 3; ++a)
            low[a] = high[a] = 0;
    const bool jacket = generator->render.jacket_framing;
    const float c = face_framing_overrides.centre_factor >= 0 ? face_framing_overrides.centre_factor
                                                             : jacket ? 0.24f : FACE_DEFAULT_CENTRE;
    state.scene = 0;
    for (int a = 0; a < 3; ++a) {
        // The factor multiplies low + high, so 0.5 would be the middle of the box. For a side from
        // 10 to 20 the default 0.44 gives 13.2 rather than 15.
        state.centre[a] = c * (low[a] + high[a]);
        state.scene = high[a] - low[a] > state.scene ? high[a] - low[a] : state.scene;
    }
    if (state.scene <= 0)
        state.scene = 1;
    const float s = state.scene;
    const float z = face_framing_overrides.zoom_factor >= 0 ? face_framing_overrides.zoom_factor
                                                            : jacket ? 0.54f : FACE_DEFAULT_ZOOM;
    const double far = gs_startup_settings.gl_perspective_far > 0 ? gs_startup_settings.gl_perspective_far : 5.5;
    // Camera distances are multiples of the longest side s, so models of any size are framed
    // alike. With the default zoom of 0.78, a is 0.437 s at the near plane and 0.437 * 3.3 / 2.94
    // = 0.49 s at the centre's depth, so the frame shows about 0.98 s there. A smaller factor
    // narrows the view and enlarges the face.
    const double a = 0.56 * z * s;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, FRAME, FRAME);
    glFrustum(-a, a, -a, a, 2.94 * s, far * s);
    probe("opengl_init_rendering", 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The centre sits 3.3 s from the eye and the near plane at 2.94 s, so parts reaching more than
    // 0.36 s towards the viewer are cut off.
    glTranslatef(0, 0, -3.3f * s);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat ambient_model[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient_model);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHT2);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    probe("opengl_init_rendering", 2);
    const float yaw = generator->render.yaw, pitch = generator->render.pitch;
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    // R = Rx(pitch) * Ry(yaw), by rows.
    const float r[9] = {cy, 0, sy, sp * sy, cp, -sp * cy, -cp * sy, sp, cp * cy};
    std::memcpy(state.rotation, r, sizeof r);
    for (FACE_MODEL* model : generator->models) {
        if (!visible(generator, model))
            continue;
        glEnable(GL_TEXTURE_2D);
        upload_mipmaps(model);
    }
    // Set after the loop so that each visible model is compared with the old generation; set
    // inside it, the second model would keep a name from the lost context.
    texture_generation = opengl_context_generation();
    probe("opengl_init_rendering", 3);
    // A position with w = 0 is a direction, and it is given before any rotation is in the matrix,
    // so the light stays on the viewer's side while the head turns. A surface facing it gets 0.4 +
    // 0.6 = 1; one turned 60 degrees away gets 0.4 + 0.6 * 0.5 = 0.7.
    const GLfloat ambient[4] = {0.4f, 0.4f, 0.4f, 1}, position[4] = {0, 0, 1, 0}, diffuse[4] = {0.6f, 0.6f, 0.6f, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    probe("opengl_init_rendering", 4);
    return true;
}

// Needs the state, matrices, lights and texture names that opengl_init_rendering left for the same
// generator. The matrix pushed here is popped at the end, so a second call starts from the same
// camera.
bool render(MYFACEGEN* generator)
{
    if (!bind_face_frame())
        return true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const float* r = state.rotation;
    // OpenGL takes the matrix by columns.
    const GLfloat m[16] = {r[0], r[3], r[6], 0, r[1], r[4], r[7], 0, r[2], r[5], r[8], 0, 0, 0, 0, 1};
    glMultMatrixf(m);
    // OpenGL applies the last matrix first: a vertex is shifted by the centre, then turned, then
    // moved away from the eye. The head thus turns about its framing centre, not the model's
    // origin.
    glTranslatef(-state.centre[0], -state.centre[1], -state.centre[2]);
    probe("render", 1);
    const GLfloat white[4] = {1, 1, 1, 1}, grey[4] = {0.7f, 0.7f, 0.7f, 1};
    // The order of the list shows in the picture: blending mixes a model with what is already
    // drawn, and under GL_LEQUAL a later model covers an earlier one at equal depth.
    for (const FACE_MODEL* model : generator->models) {
        if (!visible(generator, model))
            continue;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (model->texture_name != 0 && !model->mipmaps.empty()) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, model->texture_name);
            // A white material leaves the texture's colours to the light alone.
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, white);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        } else {
            glDisable(GL_TEXTURE_2D);
            glMaterialfv(GL_FRONT, GL_DIFFUSE, grey);
            glMaterialfv(GL_FRONT, GL_AMBIENT, grey);
        }
        glShadeModel(GL_SMOOTH);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_LIGHTING);
        draw_model(model);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    probe("render", 2);
    glPopMatrix();
    glFinish();
    return true;
}

// Texture names can be deleted only while their context is current, so without a context this
// returns before any OpenGL call.
void release_textures(MYFACEGEN* generator)
{
    if (!generator || !opengl_context_exists() || !make_opengl_context_current())
        return;
    glEnable(GL_TEXTURE_2D);
    for (FACE_MODEL* model : generator->models)
        if (model->texture_name != 0)
            glDeleteTextures(1, &model->texture_name);
}

FACE_CROP face_crop(bool profile, bool jacket_framing, int32_t zoom, int32_t jitter, int16_t width, int16_t height)
{
    // {w, y} by picture, framing and zoom (in, normal, out).
    static constexpr int32_t crops[2][2][3][2] = {
        {{{180, 260}, {230, 340}, {300, 456}}, {{200, 300}, {260, 380}, {300, 456}}},
        {{{250, 230}, {380, 320}, {460, 400}}, {{280, 240}, {430, 360}, {460, 400}}},
    };
    const int32_t column = zoom == 0 ? 0 : zoom == 2 ? 2 : 1;
    int32_t w = crops[profile ? 1 : 0][jacket_framing ? 1 : 0][column][0];
    int32_t y = crops[profile ? 1 : 0][jacket_framing ? 1 : 0][column][1];
    const FACE_FRAMING_OVERRIDES& o = face_framing_overrides;
    // Either override switches the jitter off. A width alone keeps the table's bottom row, and a
    // bottom alone keeps the table's width.
    if (o.crop_width >= 0) {
        w = o.crop_width;
        if (o.crop_bottom >= 0)
            y = o.crop_bottom;
    } else if (o.crop_bottom >= 0) {
        y = o.crop_bottom;
    } else {
        // The cast drops the fraction: a width of 230 becomes 234 (from 234.6) at jitter 2 and 225
        // (from 225.4) at -2.
        w = int32_t(w + jitter * w / 100.0);
        y = int32_t(y + jitter * y / 100.0);
    }
    // Clamped before x and h are derived, so the columns stay inside the frame and h follows the
    // clamped width: 600 becomes 512, and for a 90 x 135 picture h is 135 * 512 / 90 = 768. h may
    // exceed y; cut_crop fills the rows above the frame.
    w = w < FRAME ? w : FRAME;
    y = y < FRAME - 1 ? y : FRAME - 1;
    FACE_CROP crop_area{(FRAME - w) / 2, y, w, width > 0 ? height * w / width : 0};
    return crop_area;
}

// The buffer keeps its size once made, so the pointer stays valid, but the next export overwrites
// the pixels behind it.
const uint8_t* face_frame_pixels()
{
    return frame.empty() ? nullptr : frame.data();
}

const FACEGEN_IMAGE* last_face_picture()
{
    return &output;
}

namespace {

// When realloc fails the old block survives, and pixels and size still match. New memory is not
// cleared, so the caller must write all of it.
bool size_picture(FACE_PICTURE_DATA* picture, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0 || !image_size_allowed(w, h))
        return false;
    if (picture->width != w || picture->height != h || !picture->pixels) {
        void* p = std::realloc(picture->pixels, size_t(w) * size_t(h) * 4);
        if (!p)
            return false;
        picture->pixels = static_cast<uint8_t*>(p);
        picture->width = w;
        picture->height = h;
    }
    return true;
}

void debug_picture(const MYFACEGEN* generator, const IMAGE& picture, int n)
{
    if (facegen_debug_mode)
        save_png_image_file(&picture, &generator->facegen_folder,
                            ("debug_" + std::to_string(generator->debug_number) + "_rendering_device" +
                             std::to_string(n) + ".png")
                                .c_str());
}

void debug_data(const MYFACEGEN* generator, const FACE_PICTURE_DATA& data, int n)
{
    if (!facegen_debug_mode)
        return;
    FG_TEXTURE texture;
    if (!texture.resize(data.width, data.height))
        return;
    std::memcpy(texture.pixels.data(), data.pixels, texture.pixels.size());
    IMAGE picture;
    if (texture_to_image(&picture, &texture, false))
        debug_picture(generator, picture, n);
}

// The crop rows, top first; rows above the frame are transparent black.
void cut_crop(const FACE_CROP& area)
{
    for (int32_t row = 0; row < area.h; ++row) {
        uint8_t* out = crop.pixels + size_t(row) * size_t(area.w) * 4;
        // With y 340 and h 345, row 0 gives -5 and is blanked, row 5 is the frame's top row and
        // row 344 is its row 339. The frame is stored bottom row first, so from_top 0 reads stored
        // row 511.
        const int32_t from_top = area.y - area.h + row;
        if (from_top < 0 || from_top >= FRAME) {
            std::memset(out, 0, size_t(area.w) * 4);
            continue;
        }
        const uint8_t* in = frame.data() + (size_t(FRAME - 1 - from_top) * FRAME + size_t(area.x)) * 4;
        std::memcpy(out, in, size_t(area.w) * 4);
    }
}

void compose(const FACE_PICTURE_DATA& picture, bool over)
{
    for (int32_t y = 0; y < picture.height && y < output.height; ++y)
        for (int32_t x = 0; x < picture.width && x < output.width; ++x) {
            const uint8_t* p = picture.pixels + (size_t(y) * size_t(picture.width) + size_t(x)) * 4;
            // Packs RGBA bytes as 0xAARRGGBB: 12 34 56 FF becomes 0xFF123456. Without over, the
            // word replaces the target, alpha included, so transparent parts stay transparent.
            const uint32_t word = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            uint32_t* target = output.pixel_at(x, y);
            *target = over ? blend_pixel_over(word, *target) : word;
        }
    output.mark_all_dirty();
}

// Restores the drawing layer's opaque threshold however the export ends.
struct THRESHOLD_SCOPE {
    // This initialiser runs before the constructor's body, so kept holds the value from before the
    // change to 250.
    uint8_t kept = opaque_alpha_threshold;
    THRESHOLD_SCOPE() { opaque_alpha_threshold = 250; }
    ~THRESHOLD_SCOPE() { opaque_alpha_threshold = kept; }
};

}  // namespace

// Bad arguments are refused before a random number is drawn or a shared buffer is touched. If only
// the final save fails, last_face_picture still shows the finished picture.
bool export_image(MYFACEGEN* generator, const FOLDER* folder, const char* name, const IMAGE* background,
                  int16_t width, int16_t height, bool profile)
{
    if (!folder) {
        add_to_log_file("export_image", "Empty/invalid disk manager object");
        return false;
    }
    if (!name || !*name) {
        add_to_log_file("export_image", "Empty/invalid file_name_without_extension pointer");
        return false;
    }
    if (!generator || width <= 0 || height <= 0 || !image_size_allowed(width, height))
        return false;
    THRESHOLD_SCOPE threshold;
    if (facegen_debug_mode)
        for (int n = 0; n <= 9; ++n)
            generator->facegen_folder.delete_file(("debug_" + std::to_string(generator->debug_number) +
                                                   "_rendering_device" + std::to_string(n) + ".png")
                                                      .c_str());
    // Half the random range gives int(2.5) - 2 = 0, a tenth gives int(0.5) - 2 = -2. A draw equal
    // to DUVA_RAND_MAX gives 3, which the next line caps.
    int32_t jitter = int32_t(double(duva_rand()) / DUVA_RAND_MAX * 5) - 2;
    jitter = jitter > 2 ? 2 : jitter;
    int32_t zoom = profile ? gs_startup_settings.facegen_pp_zoom : gs_startup_settings.facegen_zoom;
    // A setting of 3 picks the zoom at random: draws 1, 2 and 3 become in, out and normal.
    if (zoom == 3) {
        const int32_t r = rand_in_range(1, 3);
        zoom = r == 1 ? 0 : r == 2 ? 2 : 1;
    }
    const FACE_CROP area = face_crop(profile, generator->render.jacket_framing, zoom, jitter, width, height);
    frame.resize(size_t(FRAME) * FRAME * 4);
    if (bind_face_frame()) {
        glReadPixels(0, 0, FRAME, FRAME, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
        probe("export_image", 1);
        unbind_face_frame();
    } else {
        // Wipes what the last export read. The export still goes on and writes the bare background
        // or a transparent picture.
        std::fill(frame.begin(), frame.end(), uint8_t(0));
    }
    if (facegen_debug_mode) {
        // The frame as read, turned top row first, and as used.
        FACE_PICTURE_DATA whole;
        if (size_picture(&whole, FRAME, FRAME)) {
            std::memcpy(whole.pixels, frame.data(), frame.size());
            debug_data(generator, whole, 0);
            for (int32_t row = 0; row < FRAME; ++row)
                std::memcpy(whole.pixels + size_t(row) * FRAME * 4, frame.data() + size_t(FRAME - 1 - row) * FRAME * 4,
                            size_t(FRAME) * 4);
            debug_data(generator, whole, 1);
            debug_data(generator, whole, 2);
        }
    }
    // A very flat picture can round to no rows: 1000 x 1 with w 230 gives h = 230 / 1000 = 0.
    if (area.h <= 0 || !size_picture(&crop, area.w, area.h))
        return false;
    cut_crop(area);
    debug_data(generator, crop, 3);
    if (background && background->has_pixels()) {
        output.copy_image(background);
        if (output.width != width || output.height != height) {
            output.keep_aspect = 1;
            output.scale_to(width, height);
        }
    }
    // output still holds the last picture unless a background replaced it. A background that
    // misses the requested size even after scaling is dropped here for a transparent canvas.
    if (!background || !background->has_pixels() || output.width != width || output.height != height) {
        if (!output.try_set_size(width, height))
            return false;
        output.clear(0, true);
    }
    debug_picture(generator, output, 4);
    const FACE_PICTURE_DATA* picture = &crop;
    if (area.w != width || area.h != height) {
        if (!resample_face_picture(&crop, &resampled, width, height))
            return false;
        picture = &resampled;
    }
    debug_data(generator, *picture, 5);
    compose(*picture, background && background->has_pixels());
    debug_picture(generator, output, 6);
    // Done after composing, so the background is recoloured along with the face; other modes leave
    // the colours alone.
    if (generator->colour_mode == 1) {
        output.make_greyscale();
    } else if (generator->colour_mode == 2) {
        const STARTUP_SETTINGS& s = gs_startup_settings;
        output.tint(0xFF000000u | uint32_t(s.facegen_sepia_r) << 16 | uint32_t(s.facegen_sepia_g) << 8 |
                    s.facegen_sepia_b);
    }
    debug_picture(generator, output, 7);
    return save_png_image_file(&output, folder, (std::string(name) + ".png").c_str());
}
