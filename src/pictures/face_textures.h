#pragma once
// What the face models wear: hair and beard painted onto the face texture,
// the cap, jersey, body and jacket pictures dyed from their three-part
// masks, and each textured model made ready for OpenGL (its mipmap chain
// and its vertex normals).

#include <cstdint>

#include "model/pictures/face_texture.h"

class MYFACEGEN;
struct FACE_MODEL;
struct FG_MODEL;

// The hair style of the render over the face texture (512 x 512); true also
// for style 0 (nothing painted); false for a colour outside 1 to 5, an
// unknown style or a style picture of another size.
bool apply_hair_texture(FG_TEXTURE* face, const MYFACEGEN* generator);
// The beard style (460 x 220) over face columns 26 to 485, rows 272 to 491.
bool apply_beard_texture(FG_TEXTURE* face, const MYFACEGEN* generator);
// Each overlay pixel with alpha a > 0: (face (255 - a) + overlay a) / 255 per
// colour, alpha 255.
void blend_overlay(FG_TEXTURE* face, const FG_TEXTURE& overlay, int32_t at_x, int32_t at_y);

// The jacket's colours for one picture: shirt, jacket, tie (from the team's
// background colour, or three draws without team).
struct JACKET_COLOURS {
    uint32_t shirt, jacket, tie;
};
JACKET_COLOURS draw_jacket_colours(uint32_t team_background, bool with_team);

// The model's chain from its texture: level 0 its rows bottom first, each
// further level the truncated mean of four pixels; as many levels as the
// larger side has bits. A mesh without complete texture coordinates gets an
// empty chain.
void build_texture_mipmaps(FACE_MODEL* model, int32_t model_index, const MYFACEGEN* generator);
void compute_vertex_normals(FACE_MODEL* model);
// The two layouts of texture coordinates the draw can use.
bool per_vertex_uvs_usable(const FG_MODEL& kit);
bool per_face_uvs_usable(const FG_MODEL& kit);
