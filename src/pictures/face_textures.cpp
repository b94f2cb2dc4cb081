/*
 * Paints hair and beard overlays into a face texture, draws the three jacket colours, and prepares
 * models for OpenGL with a mipmap chain and vertex normals. A hair or beard picture is looked up
 * by colour and style number, checked for its exact size and only then blended, so a refused
 * picture leaves the face untouched. The mipmap and the normals step both test a mesh for two
 * layouts of texture coordinates and empty the chain when neither fits. Jacket colours come from
 * the shared random sequence, so the order of the draws is part of the result.
 */
#include "pictures/face_textures.h"

#include <cmath>
#include <string>

#include "model/pictures/face_styles.h"
#include "pictures/face_generator.h"
#include "platform/colour.h"
#include "platform/game_random.h"

namespace {

// The style entry of the render's colour, or null.
template <typename LIST>
const FG_TEXTURE* style_texture(const LIST* lists, int32_t colour, int32_t id)
{
    // Colours count from 1 and the lists from 0, so colour 3 reads lists[2]; this check keeps the
    // index inside the array.
    if (colour < 1 || colour > HAIR_COLOURS)
        return nullptr;
    const LIST& list = lists[colour - 1];
    for (int32_t i = 0; i < list.count; ++i)
        if (list.style(i)->id == id)
            return &list.style(i)->texture;
    return nullptr;
}

// Size and position are checked before the first pixel is written, because blend_overlay does no
// bounds check of its own. A null overlay, the result of an unknown style or colour, gives false.
bool apply_style(FG_TEXTURE* face, const MYFACEGEN* generator, const FG_TEXTURE* overlay, int32_t width,
                 int32_t height, int32_t at_x, int32_t at_y, const char* debug_name)
{
    if (!overlay || overlay->width != width || overlay->height != height)
        return false;
    if (face->width < at_x + width || face->height < at_y + height)
        return false;
    blend_overlay(face, *overlay, at_x, at_y);
    write_debug_texture(generator, *face, ("debug_" + std::to_string(generator->debug_number) + debug_name).c_str());
    return true;
}

// Counts the halvings until v is 0: 512 gives 10, 300 gives 9, and 0 or less gives 0.
int32_t significant_bits(int32_t v)
{
    int32_t bits = 0;
    while (v > 0)
        ++bits, v >>= 1;
    return bits;
}

int32_t largest_power_of_two(int32_t v)
{
    int32_t p = 1;
    while (p * 2 <= v)
        p *= 2;
    return v > 0 ? p : 0;
}

FG_VEC3 sub(const FG_VEC3& a, const FG_VEC3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Adds n at unit length, so each face weighs the same at a vertex whatever its area. A zero vector
// is skipped, as it has no direction and would divide by zero.
void add_normalised(FG_VEC3* to, FG_VEC3 n)
{
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length <= 0)
        return;
    to->x += n.x / length, to->y += n.y / length, to->z += n.z / length;
}

}  // namespace

void blend_overlay(FG_TEXTURE* face, const FG_TEXTURE& overlay, int32_t at_x, int32_t at_y)
{
    for (int32_t y = 0; y < overlay.height; ++y)
        for (int32_t x = 0; x < overlay.width; ++x) {
            const uint8_t* o = overlay.at(x, y);
            const uint32_t a = o[3];
            // A clear overlay pixel keeps the face's alpha as well as its colour.
            if (a == 0)
                continue;
            uint8_t* f = face->at(x + at_x, y + at_y);
            for (int c = 0; c < 3; ++c)
                f[c] = uint8_t((f[c] * (255 - a) + o[c] * a) / 255);
            f[3] = 255;
        }
}

bool apply_hair_texture(FG_TEXTURE* face, const MYFACEGEN* generator)
{
    const FACEGEN_RENDER_PARAMETERS& r = generator->render;
    // Style 0 succeeds before the colour is looked at, so a colour out of range does no harm here.
    if (r.hair_style < 1)
        return true;
    return apply_style(face, generator, style_texture(hair_lists, r.hair_colour, r.hair_style), 512, 512, 0, 0,
                       "_hair.png");
}

bool apply_beard_texture(FG_TEXTURE* face, const MYFACEGEN* generator)
{
    const FACEGEN_RENDER_PARAMETERS& r = generator->render;
    if (r.beard_style < 1)
        return true;
    // The beard lists go by the hair colour too. The band needs a face of at least 26 + 460 = 486
    // columns and 272 + 220 = 492 rows.
    return apply_style(face, generator, style_texture(beard_lists, r.hair_colour, r.beard_style), 460, 220, 26, 272,
                       "_beard.png");
}

JACKET_COLOURS draw_jacket_colours(uint32_t team_background, bool with_team)
{
    static const char* const shirts[] = {"#ffffff", "#000000", "#f1ede2", "#d1eaf6"};
    static const char* const jackets[] = {"#0b2a51", "#382314", "#000000", "#bfbfbf", "#535353", "#CFC2A3"};
    // Scales one random number to 0 to n - 1. With a maximum of 32767, a draw of 16384 and n = 6
    // gives 3; the maximum itself gives n, which the clamp turns into n - 1.
    auto draw = [](int32_t n) {
        const int32_t i = int32_t(double(duva_rand()) / DUVA_RAND_MAX * n);
        return i < 0 ? 0 : i >= n ? n - 1 : i;
    };
    JACKET_COLOURS colours{};
    parse_color(shirts[draw(4)], &colours.shirt);
    parse_color(jackets[draw(6)], &colours.jacket);
    if (with_team) {
        colours.tie = team_background;
    } else {
        // The draws run left to right, so reordering these names changes the colour a given random
        // sequence produces.
        const uint32_t blue = uint32_t(draw(256)), green = uint32_t(draw(256)), red = uint32_t(draw(256));
        colours.tie = 0xFF000000u | red << 16 | green << 8 | blue;
    }
    return colours;
}

// One coordinate pair per base vertex; any per-face entries rule this layout out.
bool per_vertex_uvs_usable(const FG_MODEL& kit)
{
    return kit.uvs.size() == kit.base_vertices.size() * 2 && kit.triangle_uvs.empty() && kit.quad_uvs.empty();
}

// One entry per face corner, so each list must be as long as its list of corners.
bool per_face_uvs_usable(const FG_MODEL& kit)
{
    return !kit.uvs.empty() && kit.triangle_uvs.size() == kit.triangles.size() &&
           kit.quad_uvs.size() == kit.quads.size();
}

void build_texture_mipmaps(FACE_MODEL* model, int32_t model_index, const MYFACEGEN* generator)
{
    const FG_MODEL& kit = model->kit;
    // A model without base vertices skips the test, so a bare texture still gets its chain.
    if (!kit.base_vertices.empty() && !per_vertex_uvs_usable(kit) && !per_face_uvs_usable(kit)) {
        model->mipmaps.clear();
        return;
    }
    const FG_TEXTURE& texture = kit.texture;
    const int32_t w = texture.width, h = texture.height;
    const int32_t levels = significant_bits(w > h ? w : h);
    const int32_t both = significant_bits(w < h ? w : h);
    const int32_t w0 = largest_power_of_two(w), h0 = largest_power_of_two(h);
    model->mipmaps.resize(size_t(levels));
    for (int32_t i = 0; i < levels; ++i) {
        int32_t lw = w0 >> i, lh = h0 >> i;
        // The smaller side reaches 1 at level both - 1 and would shift to 0 after it. A 300 x 40
        // texture starts at 256 x 32, has 8 x 1 at level 5 and is held at 4 x 1 on level 6.
        if (i >= both) {
            lw = lw < 1 ? 1 : lw;
            lh = lh < 1 ? 1 : lh;
        }
        FG_TEXTURE& level = model->mipmaps[size_t(i)];
        if (level.width != lw || level.height != lh)
            level.resize(lw, lh);
    }
    if (levels == 0)
        return;
    // Level 0: the texture's top-left w0 x h0 pixels, rows last first as
    // OpenGL takes them.
    FG_TEXTURE& first = model->mipmaps[0];
    // Rows count back from h - 1: a 300 x 40 texture gives its rows 39 down to 8, columns 0 to
    // 255.
    for (int32_t y = 0; y < first.height; ++y)
        std::copy(texture.at(0, h - 1 - y), texture.at(0, h - 1 - y) + size_t(first.width) * 4, first.at(0, y));
    const std::string prefix = "debug_" + std::to_string(model->detail_number) + "_" + std::to_string(model_index) + "_m";
    write_debug_texture(generator, first, (prefix + "0.png").c_str());
    for (int32_t i = 1; i < levels; ++i) {
        const FG_TEXTURE& up = model->mipmaps[size_t(i - 1)];
        FG_TEXTURE& level = model->mipmaps[size_t(i)];
        for (int32_t y = 0; y < level.height; ++y)
            for (int32_t x = 0; x < level.width; ++x) {
                const int32_t x0 = 2 * x < up.width ? 2 * x : up.width - 1, y0 = 2 * y < up.height ? 2 * y : up.height - 1;
                // On a side of one pixel the second sample repeats the first, so the divisor stays
                // 4.
                const int32_t x1 = x0 + 1 < up.width ? x0 + 1 : x0, y1 = y0 + 1 < up.height ? y0 + 1 : y0;
                uint8_t* out = level.at(x, y);
                for (int c = 0; c < 4; ++c)
                    out[c] = uint8_t((up.at(x0, y0)[c] + up.at(x1, y0)[c] + up.at(x0, y1)[c] + up.at(x1, y1)[c]) / 4);
            }
        write_debug_texture(generator, level, (prefix + std::to_string(i) + ".png").c_str());
    }
    model->mipmaps_ready = true;
}

// Sums the unit normals of the faces around each vertex, then scales the sum to length 1. It reads
// the current vertices, so it has to run again after they move. A vertex without any face of
// nonzero area keeps a zero normal.
void compute_vertex_normals(FACE_MODEL* model)
{
    FG_MODEL& kit = model->kit;
    if (!per_vertex_uvs_usable(kit) && !per_face_uvs_usable(kit))
        model->mipmaps.clear();
    kit.normals.assign(kit.vertices.size(), FG_VEC3{0, 0, 0});
    const std::vector<FG_VEC3>& v = kit.vertices;
    for (size_t t = 0; t + 2 < kit.triangles.size(); t += 3) {
        const int32_t a = kit.triangles[t], b = kit.triangles[t + 1], c = kit.triangles[t + 2];
        const FG_VEC3 e1 = sub(v[size_t(b)], v[size_t(a)]), e2 = sub(v[size_t(c)], v[size_t(a)]);
        const FG_VEC3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        for (int32_t i : {a, b, c}) {
            add_normalised(&kit.normals[size_t(i)], n);
        }
    }
    for (size_t q = 0; q + 3 < kit.quads.size(); q += 4) {
        // Newell's normal holds for quads that are not quite flat.
        FG_VEC3 n{0, 0, 0};
        // The modulo closes the outline from the last corner to the first. A flat unit square sums
        // to (0, 0, 2), pointing the same way as a triangle of the same winding.
        for (size_t k = 0; k < 4; ++k) {
            const FG_VEC3& p = v[size_t(kit.quads[q + k])];
            const FG_VEC3& r = v[size_t(kit.quads[q + (k + 1) % 4])];
            n.x += (p.y - r.y) * (p.z + r.z);
            n.y += (p.z - r.z) * (p.x + r.x);
            n.z += (p.x - r.x) * (p.y + r.y);
        }
        for (size_t k = 0; k < 4; ++k)
            add_normalised(&kit.normals[size_t(kit.quads[q + k])], n);
    }
    for (FG_VEC3& n : kit.normals) {
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0)
            n.x /= length, n.y /= length, n.z /= length;
    }
}
