#pragma once
// Our face kit: the statistical face model behind the face generator. A
// control set holds the controls (each with its centre and spread) and the
// average offsets of the four face groups; a face is one value per control
// for the shape and one for the texture; a model is a mesh with texture
// coordinates, one shape basis per control, named morphs, and for the
// models that take the face's skin, a colour shift per control and the
// rectangle of its texture the skin detail covers.
//
// Every file starts with a four-letter magic and the word 0x01020304 as the
// writer stored it, so a reader knows the byte order; every count is checked
// against the bytes left before anything is allocated.

#include <cstdint>
#include <vector>

#include "model/pictures/face_texture.h"

// The controls whose meaning the face generator relies on.
enum FG_CONTROL : int32_t {
    FG_CONTROL_AGE = 0,      // years
    FG_CONTROL_GENDER = 1,   // negative male, positive female
    FG_CONTROL_B = 2,        // face width, 1.0 average
    FG_CONTROL_C = 3,        // face length, 1.0 average
    FG_CONTROL_FURTHER = 4,  // the mixed-ancestry shift
    FG_CONTROL_BUILD = 21,   // body mass: 0 average, negative heavier
};
constexpr int32_t FG_MIN_CONTROLS = 22;
constexpr int32_t FG_MAX_CONTROLS = 64;
constexpr int32_t FG_FACE_GROUPS = 4;
// Face coordinates without a picture stay this small; with an embedded
// JPEG they may grow to the second bound, and nothing beyond is read.
constexpr int32_t FG_PLAIN_FACE_BYTES = 300;
constexpr int32_t FG_MAX_FACE_BYTES = 1 << 20;

// The byte orders a kit file was found in (endian_files_status).
enum FG_BYTE_ORDER_STATUS : int32_t { FG_ORDER_UNDEFINED = 0, FG_ORDER_NATIVE = 1, FG_ORDER_SWAPPED = 2 };

struct FG_CONTROL_SET {
    int32_t count = 0;
    std::vector<float> centre, spread;
    std::vector<float> group_average;  // FG_FACE_GROUPS rows of count values
};

struct FG_FACE {
    std::vector<float> shape, texture;
    std::vector<uint8_t> jpeg;  // a photo's skin, may be empty
};

// The answers of fg_decode_face.
enum FG_DECODE_RESULT : int32_t { FG_DECODE_OK = 0, FG_DECODE_FAILED = 1, FG_DECODE_WRONG_ORDER = 2 };

struct FG_VEC3 {
    float x, y, z;
};

struct FG_MODEL {
    // Mesh as loaded, and as shaped and morphed for the next picture.
    std::vector<FG_VEC3> base_vertices, vertices, normals;
    std::vector<int32_t> triangles, quads;              // 3 and 4 vertex indices each
    std::vector<float> uvs;                              // 2 per coordinate, v from the bottom
    std::vector<int32_t> triangle_uvs, quad_uvs;         // per face corner, or empty
    int32_t basis_count = 0;                             // shape bases (one per control)
    std::vector<FG_VEC3> bases;                          // basis_count x vertices
    int32_t morph_count = 0;
    std::vector<FG_VEC3> morphs;                         // morph_count x vertices
    std::vector<float> morph_weights;                    // morph_count
    std::vector<float> colour_shift;                     // 3 per control; empty without skin
    int32_t detail_rect[4] = {0, 0, 0, 0};               // x, y, w, h on the texture
    FG_TEXTURE base_texture, texture;
    const FG_TEXTURE* detail = nullptr;                  // not owned
    uint8_t gamma[256] = {};
};

// si.ctl; status in: what was known, out: the order this file was in.
bool fg_load_control_set(const char* path, FG_CONTROL_SET* set, int32_t* status);
void fg_new_face(const FG_CONTROL_SET& set, FG_FACE* face);

// Face coordinates from bytes (the stored face data or a .fg file). With
// swapped the bytes are expected in the other byte order; the answer says
// FG_DECODE_WRONG_ORDER when the bytes are in the order not expected.
int32_t fg_decode_face(const uint8_t* bytes, int32_t length, bool swapped, const FG_CONTROL_SET& set, FG_FACE* face);
bool fg_load_face_file(const char* path, const FG_CONTROL_SET& set, FG_FACE* face);
// In this machine's order; with the JPEG when the face carries one.
std::vector<uint8_t> fg_encode_face(const FG_FACE& face);
// The same bytes in the other byte order (for tests and files from others).
std::vector<uint8_t> fg_swap_face_bytes(const std::vector<uint8_t>& bytes);

// A new random face: every control drawn around its centre.
void fg_randomize_face(const FG_CONTROL_SET& set, FG_FACE* face);
// Adds the average offsets of a face group (1 to 4); others change nothing.
void fg_apply_group_average(const FG_CONTROL_SET& set, FG_FACE* face, int32_t group);
void fg_set_control(FG_FACE* face, int32_t control, float value);
float fg_get_control(const FG_FACE& face, int32_t control);

// The tri, egm, egt and fim files (the last two empty for a model without
// skin) and the texture the model wears.
bool fg_load_model(const char* tri, const char* egm, const char* egt, const char* fim, const FG_TEXTURE& texture,
                   FG_MODEL* model);
// Mesh back to its base shape, texture gamma table from the value.
void fg_prepare_model(FG_MODEL* model, double gamma);
bool fg_apply_shape(FG_MODEL* model, const FG_CONTROL_SET& set, const FG_FACE& face);
// The model's texture from its base texture, the face's skin controls and
// the detail texture (over the detail rectangle) at the strength.
bool fg_synthesize_texture(FG_MODEL* model, const FG_CONTROL_SET& set, const FG_FACE& face, float strength);
// Adds the morphs by their weights to the shaped mesh.
bool fg_apply_morphs(FG_MODEL* model);

// The writers the kit's maker uses (tools/gen-facegen) and the tests.
struct FG_WRITER {
    std::vector<uint8_t> bytes;
    void magic(const char* four);
    void u16(uint16_t v);
    void u32(uint32_t v);
    void f32(float v);
};
bool fg_write_file(const char* path, const std::vector<uint8_t>& bytes);
