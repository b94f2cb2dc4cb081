// Makes our face kit, drawn from code with a fixed seed:
//
//   gen_facegen TARGET_FOLDER
//
// writes TARGET_FOLDER/facegen (3d/, skin/, background/, hair/,
// facial_hair/), TARGET_FOLDER/ballcaps and TARGET_FOLDER/jerseys as they lie
// in the user's custom data. Lengths are centimetres, y up, the face looking
// along +z. Every shape-morphing model takes its shape bases from the same
// displacement functions, so the eyes, cap and teeth follow the head.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "pictures/fg_kit.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace fs = std::filesystem;

namespace {

// Length of the per-control arrays and of the loops over the controls. Controls 22 and 23 are
// addressed by number for the skin colour, so it can't go below 24.
constexpr int CONTROLS = 24;
// head_morph moves points for 0 to 5 and 13. The numbers between are written as zero offsets, so
// that the ears keep their place at 13.
constexpr int MORPHS_HEAD = 14;
constexpr float PI = 3.14159265f;
// One stream feeds the identity bumps and then the face groups. An added, dropped or reordered
// draw changes the values drawn after it, and with them the whole kit.
std::mt19937 rng(20261231);

// The distribution is built per call and keeps nothing, so rng is the whole state. The standard
// fixes the engine's numbers but not the distribution's, so another standard library may give
// other values from the same seed.
float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

// The edges may be given in falling order: smoothstep(2.5, -3.8, y) is 0 at y 2.5 and rises to 1
// as y drops to -3.8. Much of the head is shaped that way, from top to bottom. Equal edges would
// divide by zero.
float smoothstep(float e0, float e1, float x)
{
    float t = (x - e0) / (e1 - e0);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// Takes the distance already squared, but the radius plain. The value is 1 at the centre and about
// 0.37 at distance r. Callers scale one squared term to stretch the bump: a factor of 0.25 on x *
// x makes it twice as wide.
float gauss(float d2, float r) { return std::exp(-d2 / (r * r)); }

struct V3 {
    float x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

// ---- Pictures -----------------------------------------------------------------

struct PICTURE {
    int w, h;
    std::vector<float> px;  // r, g, b, a in 0..255
    // Starts as transparent black, so pixels that are never painted stay see-through in the saved
    // picture.
    PICTURE(int w, int h) : w(w), h(h), px(size_t(w) * h * 4, 0.0f) {}
    // Does no bounds check: the caller keeps x and y inside the picture. paint and mask test them
    // first.
    float* at(int x, int y) { return px.data() + (size_t(y) * w + x) * 4; }
    void fill(float r, float g, float b, float a)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float* p = at(x, y);
                p[0] = r, p[1] = g, p[2] = b, p[3] = a;
            }
    }
    // Lays a colour over the pixel with a coverage 0..1.
    void paint(int x, int y, float r, float g, float b, float cover)
    {
        // A cover of zero or less paints nothing. The shape painters rely on it: they pass
        // falloffs such as 1 - d, which turn negative outside the shape, instead of clipping
        // themselves.
        if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0)
            return;
        cover = cover > 1 ? 1 : cover;
        float* p = at(x, y);
        p[0] += (r - p[0]) * cover;
        p[1] += (g - p[1]) * cover;
        p[2] += (b - p[2]) * cover;
        // Alpha moves towards opaque by the same share, so an opaque pixel stays at 255, while a
        // cover of 0.5 on an empty one gives 127.5.
        p[3] = p[3] + (255 - p[3]) * cover;
    }
};

// The caller owns the image returned and deletes it.
IMAGE* to_image(const PICTURE& picture)
{
    IMAGE* image = new IMAGE(picture.w, picture.h);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x) {
            const float* p = picture.px.data() + (size_t(y) * picture.w + x) * 4;
            // Clamps before converting, since grain and light can push a channel outside 0..255,
            // and adds 0.5 to round: 127.5 becomes 128.
            auto b = [](float v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v + 0.5f); };
            *image->pixel_at(x, y) = b(p[3]) << 24 | b(p[0]) << 16 | b(p[1]) << 8 | b(p[2]);
        }
    return image;
}

bool save_png(const PICTURE& picture, const fs::path& folder, const std::string& name)
{
    FOLDER target;
    IMAGE* image = to_image(picture);
    // The folder must exist already, as make_kit creates the folders before it saves. The result
    // is kept in ok so that the image is deleted on failure too.
    const bool ok = target.set_path_if_exists(folder.c_str()) && save_png_image_file(image, &target, name.c_str());
    delete image;
    if (!ok)
        std::fprintf(stderr, "gen_facegen: cannot write %s/%s\n", folder.c_str(), name.c_str());
    return ok;
}

// JPEG holds no alpha, so this suits opaque pictures: the skin details set alpha to 255
// throughout.
bool save_jpeg(const PICTURE& picture, const fs::path& folder, const std::string& name)
{
    FOLDER target;
    IMAGE* image = to_image(picture);
    const bool ok =
        target.set_path_if_exists(folder.c_str()) && save_jpeg_image_file(image, 90, false, &target, name.c_str());
    delete image;
    return ok;
}

// ---- The head surface ----------------------------------------------------------

// The head's parameters: t from the crown (0) to the neck's foot (1), phi
// around the vertical axis, 0 at the front.
constexpr float HEAD_TOP = 11.0f, NECK_FOOT = -19.0f;

// Linear over 30 cm: t 0 gives 11, t 0.5 gives -4 and t 1 gives -19. head_front_at and
// face_texture_xy invert it by hand with the same two constants.
float head_y(float t) { return HEAD_TOP + (NECK_FOOT - HEAD_TOP) * t; }

// Front features as an outward offset at (x, y) of the face's front.
float front_relief(float x, float y)
{
    float d = 0;
    // The nose: a ridge from the bridge to the tip, wider at the wings.
    const float along = smoothstep(2.5f, -3.8f, y) * (1 - smoothstep(-3.8f, -4.9f, y));
    // The ridge's radius grows from 0.55 at y -1 to 1.15 at y -4.2. On the midline at y -3.8 the
    // other factors are all 1, so the tip stands out by the full 1.9 cm before the bumps below are
    // added.
    const float width = 0.55f + 0.6f * smoothstep(-1.0f, -4.2f, y);
    d += 1.9f * along * gauss(x * x, width) * (0.35f + 0.65f * smoothstep(2.0f, -3.6f, y));
    d += 0.35f * gauss((x - 1.1f) * (x - 1.1f) + (y + 4.0f) * (y + 4.0f), 0.7f);
    d += 0.35f * gauss((x + 1.1f) * (x + 1.1f) + (y + 4.0f) * (y + 4.0f), 0.7f);
    // Eye sockets and the brow above them.
    for (float side : {-1.0f, 1.0f}) {
        // Measured from the socket's centre, 3 cm off the midline at y 1.4. make_eye and
        // eye_centre put the eyeball at the same x and y, so moving one means moving all three.
        const float ex = x - side * 3.0f, ey = y - 1.4f;
        d -= 0.9f * gauss(ex * ex + ey * ey * 1.3f, 1.7f);
        d += 0.35f * gauss(ex * ex * 0.4f + (y - 3.3f) * (y - 3.3f), 0.9f);
        // Cheekbones.
        d += 0.45f * gauss((x - side * 3.6f) * (x - side * 3.6f) + (y + 1.8f) * (y + 1.8f), 1.8f);
    }
    // Lips and chin.
    d += 0.45f * gauss(x * x * 0.25f + (y + 5.7f) * (y + 5.7f), 0.55f);
    // The lower lip, then the dent beneath it, then the chin. The small factor on x * x makes each
    // wider than it is tall.
    d += 0.35f * gauss(x * x * 0.3f + (y + 6.5f) * (y + 6.5f), 0.5f);
    d -= 0.25f * gauss(x * x * 0.2f + (y + 7.4f) * (y + 7.4f), 0.5f);
    d += 0.55f * gauss(x * x * 0.4f + (y + 9.0f) * (y + 9.0f), 1.3f);
    return d;
}

// The ears, at the sides: an outward flap.
float ear_relief(float phi, float y)
{
    // Zero where phi is PI / 2 - 0.12 to either side, so the ear sits a little in front of the
    // exact side of the head.
    const float side = std::fabs(std::fabs(phi) - PI / 2 + 0.12f);
    // Full height between y -2.4 and 1.6, gone below -3.6 and above 2.8. Morph 13 uses the same
    // four limits to find the ears again.
    return 1.1f * gauss(side * side, 0.22f) * smoothstep(-3.6f, -2.4f, y) * (1 - smoothstep(1.6f, 2.8f, y));
}

// The point of the head surface at (t, phi).
V3 head_point(float t, float phi)
{
    const float y = head_y(t);
    // The skull above the eyes, the face below: a shorter, squarer lower
    // half that narrows to the chin.
    const float s = y > 0 ? y / HEAD_TOP : -y / 10.2f;
    // Both halves give 1 at y 0 and so meet without a step. The exponent 2.6 keeps the lower half
    // fuller: halfway down it is about 0.93, where a circle would give 0.87. The clamps keep the
    // root and the power from a negative base below y -10.2.
    const float dome = y > 0 ? std::sqrt(std::fmax(0.0f, 1 - s * s))
                             : std::pow(std::fmax(0.0f, 1 - std::pow(std::fmin(s, 1.0f), 2.6f)), 1 / 2.6f);
    const float jaw = 1 - 0.18f * smoothstep(-1.0f, -10.0f, y);
    // Half the width and half the depth of the skull's ellipse at this height: 7.3 and 9.3 cm at y
    // 0, where neither jaw factor bites yet.
    const float a = 7.3f * dome * jaw, b = 9.3f * dome * (1 - 0.08f * smoothstep(0.0f, -10.0f, y));
    const float sp = std::sin(phi), cp = std::cos(phi);
    // The neck behind the jaw; the surface is the softly larger of the two
    // measured from the neck's axis, so the chin and jaw stand out.
    const float na = 4.7f, nb = 4.9f, nz = -2.2f;
    // The neck's share: none above y -3, full from y -11 down.
    const float w = smoothstep(-3.0f, -11.0f, y);
    const float hx = a * sp, hz = b * cp - nz;
    const float rh = std::sqrt(hx * hx + hz * hz);
    float dx = na * sp, dz = nb * cp;
    const float rn = std::sqrt(dx * dx + dz * dz);
    if (rh > 1e-3f)
        dx = hx / rh, dz = hz / rh;
    else
        dx /= rn, dz /= rn;
    const float rneck = rn * w;
    const float k = 0.9f;
    // A smooth maximum, with k setting how wide the blend is. The last term takes back what the
    // rounding adds: with both radii at 5 and w at 1, it is (10 + 0.9) / 2 - 0.45 = 5.
    const float r = (rh + rneck + std::sqrt((rh - rneck) * (rh - rneck) + k * k)) * 0.5f - k * 0.5f * w;
    float x = dx * r, z = nz + dz * r;
    V3 p{x, y, z};
    // Front features along z, fading out towards the sides.
    const float front = smoothstep(0.15f, 0.75f, cp);
    // front_relief takes the x of the finished skull point, so features are placed in centimetres
    // across the face and not by angle. The fade is zero where cos(phi) is 0.15 or less, which
    // keeps the nose and lips off the sides and the back of the head.
    p.z += front_relief(x, y) * front;
    const float e = ear_relief(phi, y);
    // The sine's sign sends each ear away from the midline, and the shift in z tilts the flap
    // backwards.
    p.x += e * sp;
    p.z -= e * 0.35f;
    return p;
}

// ---- Shape bases and morphs as displacement functions ---------------------------

struct IDENTITY_BUMP {
    // x is the distance from the midline and y the height, in the head's centimetres. r is the
    // falloff radius, and amount is the push along z for one unit of the control.
    float x, y, r, amount;
    // Puts the same bump on both sides of the face. Without it the bump lies at -x alone.
    bool mirror;
};
// Indexed by control number. A control that has neither bumps here nor a case in basis_offset
// moves no point.
std::vector<IDENTITY_BUMP> identity_bumps[CONTROLS];

// Has to run once, before the models are written: basis_offset reads the table for each mesh, and
// a second run would add two more bumps per control.
void make_identity_bumps()
{
    // Takes 16 controls x 2 bumps x 4 numbers = 128 draws. Braces evaluate from left to right, so
    // the order of the draws within a bump is fixed as well.
    for (int k = 5; k <= 20; ++k)
        for (int i = 0; i < 2; ++i)
            identity_bumps[k].push_back(
                {uniform(0.0f, 4.0f), uniform(-9.0f, 5.0f), uniform(1.2f, 3.0f), uniform(-0.25f, 0.25f), true});
}

// How far the face's front lies in front of a point: 1 on the face, 0 at the back.
float frontness(V3 p) { return smoothstep(-1.0f, 5.0f, p.z); }

// The offset of point p for one unit of control k. It depends on the position alone, so an eye,
// the cap or a tooth at the same place as a point of the head moves with it. Offsets are taken at
// the undeformed point.
V3 basis_offset(int k, V3 p)
{
    // Full at y -9 and faded out by -16, so the neck's foot stays where it meets the body, which
    // is written without shape bases.
    const float lower = smoothstep(0.0f, -9.0f, p.y) * (1 - smoothstep(-12.0f, -16.0f, p.y));
    // The same guard for width and length: full above y -11, nothing below -14.
    const float head = 1 - smoothstep(-11.0f, -14.0f, p.y);
    switch (k) {
    case FG_CONTROL_AGE:  // per year past 30: the lower face sags, the nose grows
        // Small because it is per year: 20 years past 30 lower the jaw area by 0.24 cm.
        return V3{0, -0.012f * lower, 0} + V3{0, -0.004f, 0.01f} * gauss(p.x * p.x + (p.y + 3.5f) * (p.y + 3.5f), 1.2f) * frontness(p);
    case FG_CONTROL_GENDER:  // towards female: a narrower jaw and a smaller nose
        // The sideways shift is proportional to x, so the midline stays put and a point 7.5 cm out
        // moves in by 0.6. That keeps the two halves symmetrical.
        return V3{-0.6f * p.x / 7.5f * lower, 0.2f * lower, -0.5f * gauss(p.x * p.x + (p.y + 2.5f) * (p.y + 2.5f), 1.5f) * frontness(p)};
    case FG_CONTROL_B:  // width
        return V3{1.2f * p.x / 7.5f * head, 0, 0};
    case FG_CONTROL_C:  // length of the lower face
        // Stretches downwards from y 3: nothing there, 1.4 cm at y -10. smoothstep is already 0
        // above y 3, so the choice of sign leaves no step at that height.
        return V3{0, 1.4f * smoothstep(3.0f, -10.0f, p.y) * (p.y < 3 ? -1.0f : 0.0f) * head, 0};
    case FG_CONTROL_FURTHER:  // wider nose wings
        return V3{0.4f * p.x * gauss(p.x * p.x + (p.y + 3.8f) * (p.y + 3.8f), 1.4f) * frontness(p), 0, 0};
    case FG_CONTROL_BUILD: {  // heavier (negative) fills cheeks, jaw and neck
        const float fill = smoothstep(-1.0f, -8.0f, p.y) * (1 - smoothstep(-18.0f, -19.5f, p.y));
        // Horizontal distance from a vertical axis at z -1. The small addition avoids dividing by
        // zero on the axis itself.
        const float r = std::sqrt(p.x * p.x + (p.z + 1.0f) * (p.z + 1.0f)) + 1e-3f;
        // The vector points outwards and the factor is negative, so a control of -1 swells the
        // surface by 0.35 cm where fill is 1, and a positive value slims it.
        return V3{p.x / r, -0.2f, (p.z + 1.0f) / r} * (-0.35f * fill);
    }
    default:
        break;
    }
    V3 out{0, 0, 0};
    for (const IDENTITY_BUMP& b : identity_bumps[k]) {
        // Runs once per side. Near the midline the two copies overlap and add up: a bump with x 0
        // pushes by twice its amount, up to 0.5 cm.
        for (float side : {-1.0f, 1.0f}) {
            const float dx = p.x - side * b.x, dy = p.y - b.y;
            out.z += b.amount * gauss(dx * dx + dy * dy, b.r) * frontness(p);
            if (!b.mirror)
                break;
        }
    }
    return out;
}

// The offset of p at full strength of morph m, again from the undeformed head. fabs(p.x) makes a
// shape for both halves at once, and the sign of p.x then sends the two sides apart.
V3 head_morph(int m, V3 p)
{
    const float mouth = gauss(p.x * p.x * 0.35f + (p.y + 6.0f) * (p.y + 6.0f), 1.4f) * frontness(p);
    switch (m) {
    case 0: {  // a broad smile: the corners up and out
        const float corners = gauss((std::fabs(p.x) - 2.3f) * (std::fabs(p.x) - 2.3f) + (p.y + 6.0f) * (p.y + 6.0f), 1.2f);
        return V3{0.5f * (p.x > 0 ? 1.0f : -1.0f) * corners, 0.7f * corners, -0.2f * corners} * frontness(p);
    }
    case 1: {  // the mouth opens: the lower lip and the chin drop
        // Starts just below the line between the lips, so the upper lip stays while everything
        // from y -6.4 to -11 drops. It fades out by -13 to spare the neck.
        const float below = smoothstep(-5.8f, -6.4f, p.y) * (1 - smoothstep(-11.0f, -13.0f, p.y));
        return V3{0, -0.9f * below * gauss(p.x * p.x, 4.0f), -0.2f * below} * frontness(p);
    }
    case 2:
        return V3{0, 0.2f * mouth, 0};
    case 3: {  // the brows go up
        const float brow = gauss(p.x * p.x * 0.2f + (p.y - 3.4f) * (p.y - 3.4f), 1.2f) * frontness(p);
        return V3{0, 0.45f * brow, 0};
    }
    case 4: {  // a closed smile
        const float corners = gauss((std::fabs(p.x) - 2.2f) * (std::fabs(p.x) - 2.2f) + (p.y + 6.0f) * (p.y + 6.0f), 1.0f);
        const float cheeks = gauss((std::fabs(p.x) - 3.3f) * (std::fabs(p.x) - 3.3f) + (p.y + 3.0f) * (p.y + 3.0f), 1.6f);
        return V3{0.25f * (p.x > 0 ? 1.0f : -1.0f) * corners, 0.5f * corners + 0.2f * cheeks, 0.25f * cheeks} * frontness(p);
    }
    case 5: {  // the cheeks lift and the eyes narrow
        const float cheeks = gauss((std::fabs(p.x) - 3.2f) * (std::fabs(p.x) - 3.2f) + (p.y + 1.0f) * (p.y + 1.0f), 1.4f);
        return V3{0, 0.35f * cheeks, 0.3f * cheeks} * frontness(p);
    }
    case 13: {  // the ears stand out
        // Points within 6 cm of the midline are left out, as the height and depth tests alone
        // would also catch points further in.
        const float side = std::fabs(p.x) > 6.0f ? 1.0f : 0.0f;
        const float ear = side * smoothstep(-3.6f, -2.4f, p.y) * (1 - smoothstep(1.6f, 2.8f, p.y)) *
                          gauss((p.z + 0.6f) * (p.z + 0.6f), 2.0f);
        return V3{(p.x > 0 ? 1.0f : -1.0f) * 1.4f * ear, 0, 0.5f * ear};
    }
    default:
        return V3{0, 0, 0};
    }
}

// ---- Meshes ---------------------------------------------------------------------

struct MESH {
    // Vertex positions. uv, the index lists and the offsets in the .egm file all follow this
    // order.
    std::vector<V3> v;
    std::vector<float> uv;  // one pair per vertex, v from the bottom
    // Flat lists of vertex indices, three to a triangle and four to a quad. The meshes built here
    // consist of quads, so tri stays empty and is written with a count of 0.
    std::vector<int> tri, quad;
};

// A grid of rows x columns quads from a point function; the last column
// repeats the first with its own texture coordinate. Quads wound so their
// front faces outward (counter-clockwise seen from outside).
MESH grid(int rows, int columns, const std::function<V3(float, float)>& point,
          const std::function<void(float, float, float*, float*)>& uv, bool flip)
{
    // Both callbacks get s down the rows and u along the columns, each from 0 to 1 inclusive. That
    // makes (rows + 1) x (columns + 1) vertices: the 90 x 120 head has 91 x 121 = 11011 and 10800
    // quads.
    MESH m;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            const float s = float(j) / rows, u = float(i) / columns;
            m.v.push_back(point(s, u));
            float tu, tv;
            uv(s, u, &tu, &tv);
            m.uv.push_back(tu);
            m.uv.push_back(tv);
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // a and b are neighbours in one row, c and d lie below them. On the front of the head,
            // phi grows to the right, so a, c, d, b runs down, right and up, which is
            // counter-clockwise for someone facing it.
            const int a = j * (columns + 1) + i, b = a + 1, c = a + columns + 1, d = c + 1;
            if (flip)
                m.quad.insert(m.quad.end(), {a, b, d, c});
            else
                m.quad.insert(m.quad.end(), {a, c, d, b});
        }
    return m;
}

// The first and last columns fall at -PI and PI, at the back of the head, which hides the
// texture's seam. The front is u 0.5.
float column_phi(float u) { return -PI + 2 * PI * u; }

// Row s lands at v = 1 - s, because v counts from the bottom while s starts at the crown.
// face_texture_xy and hairline count on the crown being the top row of the picture.
MESH make_head(int rows, int columns)
{
    return grid(
        rows, columns, [](float s, float u) { return head_point(s, column_phi(u)); },
        [](float s, float u, float* tu, float* tv) {
            *tu = u;
            *tv = 1 - s;
        },
        false);
}

// The surface point of the head's front nearest to (x, y), searched along phi.
V3 head_front_at(float x, float y)
{
    // The inverse of head_y, so y has to lie between NECK_FOOT and HEAD_TOP. The eyes' 1.4 gives
    // (11 - 1.4) / 30 = 0.32.
    const float t = (HEAD_TOP - y) / (HEAD_TOP - NECK_FOOT);
    V3 best = head_point(t, 0);
    float best_d = 1e9f;
    // Tries 601 angles from -90 to 90 degrees in steps of 0.3. The back half is left out, since it
    // holds points with the same x.
    for (int i = -300; i <= 300; ++i) {
        const V3 p = head_point(t, i * PI / 600);
        // t has fixed the height already, so the distance in x decides. An x beyond the side of
        // the head yields the outermost point found and not an error.
        const float d = std::fabs(p.x - x);
        if (d < best_d)
            best_d = d, best = p;
    }
    return best;
}

MESH make_eye(float side, int rows, int columns)
{
    const V3 socket = head_front_at(side * 3.0f, 1.4f);
    const V3 centre{side * 3.0f, 1.4f, socket.z - 0.85f};
    const float r = 1.2f;
    return grid(
        rows, columns,
        [=](float s, float u) {
            const float th = s * PI, ph = column_phi(u);
            return V3{centre.x + r * std::sin(th) * std::sin(ph), centre.y + r * std::cos(th),
                      centre.z + r * std::sin(th) * std::cos(ph)};
        },
        [](float s, float u, float* tu, float* tv) {
            *tu = u;
            *tv = 1 - s;
        },
        false);
}

// Must give the same centre as make_eye. The turning morphs rotate about this point, and with
// another one the eye would swing out of its socket.
V3 eye_centre(float side)
{
    const V3 socket = head_front_at(side * 3.0f, 1.4f);
    return V3{side * 3.0f, 1.4f, socket.z - 0.85f};
}

// The cap: a crown a little above the skull down to the forehead, and a
// visor in front. Crown texture at the left (front centre at x 108), visor
// at the right of the cap picture.
MESH make_cap()
{
    MESH crown = grid(
        24, 48,
        [](float s, float u) {
            const float phi = column_phi(u);
            // The rim lies at y 4.8 in front and dips to 3.4 at the back, where cos(phi) is -1.
            const float rim_y = 4.8f - 1.4f * (1 - std::cos(phi)) * 0.5f;
            // The rim's height as a head parameter, so that the rows spread from the crown to the
            // rim in every column and s 1 lies on the rim.
            const float t_rim = (HEAD_TOP - rim_y) / (HEAD_TOP - NECK_FOOT);
            const float t = s * t_rim;
            V3 p = head_point(t, phi);
            // Holds the cloth off the skull: 0.6 cm outwards at the top, 0.35 at the rim. Without
            // the gap the cap and the scalp would cut through each other.
            const float lift = 0.35f + 0.25f * (1 - s);
            const float r = std::sqrt(p.x * p.x + (p.z + 0.5f) * (p.z + 0.5f)) + 1e-3f;
            return V3{p.x + p.x / r * lift, p.y + 0.45f * (1 - s) + 0.2f, p.z + (p.z + 0.5f) / r * lift};
        },
        [](float s, float u, float* tu, float* tv) {
            *tu = (108.0f + (u - 0.5f) * 216.0f) / 512.0f;
            *tv = 1 - (s * 400.0f) / 512.0f;
        },
        false);
    const V3 brow = head_front_at(0, 4.8f);
    MESH visor = grid(
        6, 24,
        [=](float s, float u) {
            // The visor spans 0.95 radians to either side of the front, and its reach grows from 1
            // to 7 cm. Its texture area, columns 272 to 496 and rows 40 to 220, keeps a margin
            // inside the one that cap_mask fills, so no empty pixels bleed in at the edge.
            const float a = (u - 0.5f) * 1.9f;
            const float reach = 1.0f + s * 6.0f;
            const float rx = 7.8f + reach * 0.12f, rz = brow.z - 0.2f;
            return V3{std::sin(a) * rx * (0.8f + 0.2f * s), 4.9f - s * 1.4f - 0.3f * std::fabs(std::sin(a)),
                      std::cos(a) * rz - 1.0f + reach * std::cos(a)};
        },
        [](float s, float u, float* tu, float* tv) {
            *tu = (272.0f + u * 224.0f) / 512.0f;
            *tv = 1 - (40.0f + s * 180.0f) / 512.0f;
        },
        false);
    // Both sides of the visor show: its under side as a second sheet.
    MESH under = visor;
    // Each quad keeps its first corner and takes the others in reverse, which turns its front face
    // downwards.
    under.quad.clear();
    for (size_t q = 0; q < visor.quad.size(); q += 4)
        under.quad.insert(under.quad.end(), {visor.quad[q], visor.quad[q + 3], visor.quad[q + 2], visor.quad[q + 1]});
    // A small gap, because two sheets in the same place would flicker through each other.
    for (V3& p : under.v)
        p.y -= 0.08f;
    for (const MESH* part : {&visor, &under}) {
        // Taken before the vertices are appended, so it is the index of the part's first one: 25 x
        // 49 = 1225 for the visor and 1225 + 175 = 1400 for its under side.
        const int base = int(crown.v.size());
        crown.v.insert(crown.v.end(), part->v.begin(), part->v.end());
        crown.uv.insert(crown.uv.end(), part->uv.begin(), part->uv.end());
        for (int i : part->quad)
            crown.quad.push_back(base + i);
    }
    return crown;
}

// The torso from the collar to the chest's foot; front centre of the
// picture at x 350, the collar at row 300.
MESH make_torso()
{
    return grid(
        28, 64,
        [](float s, float u) {
            const float phi = column_phi(u);
            const float y = -13.5f - s * 19.0f;
            // Widens the collar into the shoulders between y -13.5 and -20: the half width goes
            // from 5.9 to 19.4 cm. The taper towards the waist starts lower, at y -22.
            const float shoulder = smoothstep(-13.5f, -20.0f, y);
            const float a = 5.9f + 13.5f * shoulder - 1.5f * smoothstep(-22.0f, -32.0f, y);
            const float b = 6.1f + 4.0f * shoulder;
            // Lowers the sides by up to 1.5 cm and leaves front and back alone, which gives the
            // shoulders their slope.
            return V3{a * std::sin(phi), y - 1.5f * shoulder * std::fabs(std::sin(phi)), -1.6f + b * std::cos(phi)};
        },
        [](float s, float u, float* tu, float* tv) {
            *tu = (350.0f + (u - 0.5f) * 324.0f) / 512.0f;
            *tv = 1 - (300.0f + s * 207.0f) / 512.0f;
        },
        false);
}

// A small curved strip inside the mouth.
MESH make_mouth_part(float y, float depth, float width, float height)
{
    // Placed from the lips at the same height, so a change to the head's relief carries the teeth
    // and tongue along.
    const V3 lips = head_front_at(0, y);
    return grid(
        2, 12,
        [=](float s, float u) {
            // One radian to either side. The ends reach sin(1) = 0.84 of width and bend back by
            // 0.37 of it: 1.6 and 0.7 cm for the upper teeth.
            const float a = (u - 0.5f) * 2.0f;
            return V3{std::sin(a) * width, y - s * height, lips.z - depth - (1 - std::cos(a)) * width * 0.8f};
        },
        [](float s, float u, float* tu, float* tv) {
            *tu = u;
            *tv = 1 - s;
        },
        false);
}

bool write_model(const fs::path& folder, const std::string& name, const MESH& mesh, int morph_count,
                 const std::function<V3(int, V3)>& morph, bool shape_bases)
{
    // The .tri bytes: the counts first, then positions, triangles, quads and texture pairs. A
    // reader finds the lists by the counts, so neither may change without the other.
    FG_WRITER tri;
    tri.magic("DTRI");
    tri.u32(uint32_t(mesh.v.size()));
    tri.u32(uint32_t(mesh.tri.size() / 3));
    tri.u32(uint32_t(mesh.quad.size() / 4));
    tri.u32(uint32_t(mesh.uv.size() / 2));
    tri.u32(0);
    for (const V3& p : mesh.v)
        tri.f32(p.x), tri.f32(p.y), tri.f32(p.z);
    for (int i : mesh.tri)
        tri.u32(uint32_t(i));
    for (int i : mesh.quad)
        tri.u32(uint32_t(i));
    for (float f : mesh.uv)
        tri.f32(f);
    // The .egm bytes: the same vertex count, then one offset per vertex for each shape base and
    // after them for each morph. Offsets carry no index and match the .tri file by order alone.
    // The finest head gives (24 + 14) x 11011 = 418418 of them.
    FG_WRITER egm;
    egm.magic("DEGM");
    egm.u32(uint32_t(mesh.v.size()));
    egm.u32(shape_bases ? CONTROLS : 0);
    egm.u32(uint32_t(morph_count));
    // The count above is 0 when the bases are left out, so the morphs then follow the header at
    // once.
    if (shape_bases)
        for (int k = 0; k < CONTROLS; ++k)
            for (const V3& p : mesh.v) {
                const V3 d = basis_offset(k, p);
                egm.f32(d.x), egm.f32(d.y), egm.f32(d.z);
            }
    for (int m = 0; m < morph_count; ++m)
        for (const V3& p : mesh.v) {
            const V3 d = morph(m, p);
            egm.f32(d.x), egm.f32(d.y), egm.f32(d.z);
        }
    // Both files are complete in memory before the first is opened. If the .tri file fails, the
    // .egm file isn't tried.
    return fg_write_file((folder / (name + ".tri")).c_str(), tri.bytes) &&
           fg_write_file((folder / (name + ".egm")).c_str(), egm.bytes);
}

// The skin colour shift per control and the rectangle the skin detail covers.
bool write_skin_files(const fs::path& folder, const std::string& name, bool skin, const int rect[4])
{
    // With skin false, as for the eyes, the file still lists all the controls but with no shift,
    // so the layout stays the same for every model.
    FG_WRITER egt;
    egt.magic("DEGT");
    egt.u32(CONTROLS);
    for (int k = 0; k < CONTROLS; ++k) {
        float r = 0, g = 0, b = 0;
        if (skin && k == 22)
            r = -0.2f, g = -0.25f, b = -0.27f;  // darker skin
        else if (skin && k == 23)
            r = 0.05f, g = -0.03f, b = -0.04f;  // ruddier
        else if (skin && k == FG_CONTROL_AGE)
            r = -0.0012f, g = -0.0015f, b = -0.0012f;
        else if (skin && k == FG_CONTROL_GENDER)
            r = 0.015f, g = 0.01f, b = 0.02f;
        egt.f32(r), egt.f32(g), egt.f32(b);
    }
    FG_WRITER fim;
    fim.magic("DFIM");
    for (int i = 0; i < 4; ++i)
        fim.u32(uint32_t(rect[i]));
    return fg_write_file((folder / (name + ".egt")).c_str(), egt.bytes) &&
           fg_write_file((folder / (name + ".fim")).c_str(), fim.bytes);
}

// ---- Textures ---------------------------------------------------------------------

// Where a point of the head's front lands on the face texture.
void face_texture_xy(float x, float y, float* px, float* py)
{
    // Goes through the real surface, so a feature painted at (x, y) takes its column from where
    // that point lies around the head. The row is linear: y 11 is row 0 and y -19 would be row
    // 512.
    const V3 p = head_front_at(x, y);
    const float phi = std::atan2(p.x, p.z);
    *px = (phi + PI) / (2 * PI) * 512.0f;
    *py = (HEAD_TOP - y) / (HEAD_TOP - NECK_FOOT) * 512.0f;
}

// A hash of the position and not a random draw: equal arguments give equal grain, and the painters
// leave the rng stream alone. The result lies in 0..1.
float noise2(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so the negative coordinates that the brows pass in
    // are fine.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

PICTURE face_texture()
{
    PICTURE t(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // One value from -3 to 3 for all three channels, so the grain changes brightness and
            // not hue.
            const float n = noise2(x, y, 1) * 6 - 3;
            float* p = t.at(x, y);
            p[0] = 226 + n, p[1] = 184 + n, p[2] = 156 + n, p[3] = 255;
        }
    // Lips, brows and the soft shadows of the eyes and nostrils.
    float lx, ly;
    face_texture_xy(0, -5.7f, &lx, &ly);
    for (int y = -14; y <= 14; ++y)
        for (int x = -34; x <= 34; ++x) {
            // The upper lip is flatter than the lower: a radius of 6 rows against 9, with the
            // upper half shifted by 1.5.
            const float ex = x / 30.0f, ey = (y + (y < 0 ? 1.5f : 0)) / (y < 0 ? 6.0f : 9.0f);
            const float d = ex * ex + ey * ey;
            // The dark line between the lips, at row 1 in the middle and -2 at the corners. Rows
            // count downwards, so the corners turn up.
            const float line = std::fabs(float(y) - 1.0f + 3.0f * ex * ex) < 1.3f ? 0.8f : 0.0f;
            // The factor 2.2 makes the cover exceed 1 near the middle, where paint caps it. The
            // lip is solid up to d of about 0.55 and fades from there to its edge.
            t.paint(int(lx) + x, int(ly) + y, 180, 96, 92, (1 - d) * 2.2f);
            t.paint(int(lx) + x, int(ly) + y, 120, 60, 60, line * (1 - ex * ex));
        }
    for (float side : {-1.0f, 1.0f}) {
        float bx, by, ex, ey, nx, ny;
        face_texture_xy(side * 3.0f, 3.3f, &bx, &by);
        for (int x = -24; x <= 24; ++x)
            for (int y = -5; y <= 5; ++y) {
                // Mirrored by side, so -1 is the end at the nose and 1 the outer end for both
                // brows.
                const float fx = x / 24.0f * side;
                // Offset in rows, negative upwards: -2 at the nose, -4 in the middle and 2 at the
                // outer end. thick tapers along with it from 4.2 to 2.3.
                const float arch = -4.0f * (1 - fx * fx) + 2.0f * fx;
                const float thick = 4.2f * (1 - 0.45f * (fx + 1) * 0.5f);
                const float d = std::fabs(y - arch) / thick;
                const float hair = 0.7f + 0.3f * noise2(x, y, 7);
                t.paint(int(bx) + x, int(by) + y, 70, 48, 34, (1 - d) * 1.6f * hair * (1 - std::fabs(fx) * 0.3f));
            }
        face_texture_xy(side * 3.0f, 1.4f, &ex, &ey);
        for (int x = -30; x <= 30; ++x)
            for (int y = -24; y <= 24; ++y) {
                const float d = (x * x) / 900.0f + (y * y) / 576.0f;
                t.paint(int(ex) + x, int(ey) + y, 170, 120, 110, (1 - d) * 0.35f);
            }
        face_texture_xy(side * 1.0f, -4.3f, &nx, &ny);
        for (int x = -5; x <= 5; ++x)
            for (int y = -3; y <= 3; ++y)
                t.paint(int(nx) + x, int(ny) + y, 110, 64, 56, (1 - (x * x) / 25.0f - (y * y) / 9.0f) * 0.9f);
    }
    // Painted shade where the light along the view hardly models the
    // shape: beside the nose, under the jaw, along the eyelids.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // Back from the picture's row to the head's height, so the shade's limits are given in
            // the same centimetres as the jaw in head_point.
            const float fy = (HEAD_TOP - y / 512.0f * (HEAD_TOP - NECK_FOOT));
            const float under = smoothstep(-9.0f, -11.0f, fy) * (1 - smoothstep(-13.0f, -16.0f, fy));
            t.paint(x, y, 150, 105, 85, under * 0.45f);
        }
    {
        float nx, ny;
        face_texture_xy(0, -1.0f, &nx, &ny);
        for (int y = -50; y <= 30; ++y)
            for (int x = -22; x <= 22; ++x) {
                const float side = std::fabs(float(x)) / 22.0f;
                // Two soft stripes 0.55 x 22 = 12 columns to either side of the nose, growing
                // stronger from the top down.
                const float band = gauss((side - 0.55f) * (side - 0.55f), 0.25f) * smoothstep(-50.0f, -10.0f, float(y));
                t.paint(int(nx) + x, int(ny) + y, 160, 110, 92, band * 0.4f);
            }
    }
    for (float side : {-1.0f, 1.0f}) {
        float ex, ey;
        face_texture_xy(side * 3.0f, 1.4f, &ex, &ey);
        // Rows -16 to -8 lie above the eye's centre, so the shade follows the upper lid.
        for (int x = -22; x <= 22; ++x)
            for (int y = -16; y <= -8; ++y)
                t.paint(int(ex) + x, int(ey) + y, 120, 80, 70, (1 - (x * x) / 484.0f) * 0.35f);
    }
    // Cheeks a little warmer.
    for (float side : {-1.0f, 1.0f}) {
        float cx, cy;
        face_texture_xy(side * 3.8f, -2.6f, &cx, &cy);
        for (int x = -30; x <= 30; ++x)
            for (int y = -26; y <= 26; ++y)
                t.paint(int(cx) + x, int(cy) + y, 225, 150, 135, (1 - (x * x + y * y) / 900.0f) * 0.3f);
    }
    // The order of painting counts: the jaw shade and the warm cheeks are laid over what is
    // already there, so moving a step changes the blend.
    return t;
}

// Iris colours by the eye's side are the same; a warm brown with a dark rim.
PICTURE eye_texture()
{
    PICTURE t(128, 128);
    t.fill(244, 240, 234, 255);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Rings by distance from the middle: the pupil up to 14, the iris to 26, its dark rim
            // to 28.5, then the white, which reddens beyond 40.
            const float dx = (x - 64) / 1.0f, dy = (y - 64) / 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r < 14)
                t.paint(x, y, 40, 22, 12, 1);
            else if (r < 26) {
                // The noise depends on the angle and not on the radius, so the streaks run
                // outwards from the pupil like the fibres of an iris.
                const float streak = 0.8f + 0.2f * noise2(int(std::atan2(dy, dx) * 40), 0, 3);
                t.paint(x, y, 112 * streak, 74 * streak, 40 * streak, 1);
            } else if (r < 28.5f)
                t.paint(x, y, 50, 36, 26, 1);
            else if (r > 40)
                t.paint(x, y, 226, 196, 190, (r - 40) / 24.0f);
            // The highlight comes last, to lie over pupil and iris. It is 8 pixels up and to the
            // left in the one picture both eyes use, so they catch the light on the same side.
            if ((x - 56) * (x - 56) + (y - 56) * (y - 56) < 12)
                t.paint(x, y, 255, 255, 255, 0.9f);
        }
    return t;
}

// A three-part mask: red, green and blue are the coverages of the three
// colours a cap or shirt is dyed in.
void mask(PICTURE* t, int x, int y, float r, float g, float b)
{
    if (x < 0 || y < 0 || x >= t->w || y >= t->h)
        return;
    // Replaces the pixel, unlike paint, which blends. The masks compute each pixel's final shares
    // first and write it once.
    float* p = t->at(x, y);
    p[0] = r * 255, p[1] = g * 255, p[2] = b * 255;
    // The shares' sum is the opacity, capped at full. Shares of 0 throughout leave the pixel
    // transparent.
    p[3] = std::fmin(255.0f, (r + g + b) * 255);
}

PICTURE cap_mask(int style)
{
    PICTURE t(512, 512);
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 216; ++x) {
            // Six panels meet at the button; seams are the grey part.
            const float u = (x - 108) / 216.0f;
            // Falls to 0 where u * 6 is a whole number, which is at every 36th column: 0, 36, 72,
            // 108 and so on. The limit of 0.02 makes a seam one pixel wide. Adding 6.5 keeps the
            // argument of fmod positive.
            const float seam_phase = std::fabs(std::fmod(u * 6 + 6.5f, 1.0f) - 0.5f);
            const bool seam = seam_phase < 0.02f && y < 380 && y > 8;
            const bool button = y < 8;
            const bool band = y > 392;
            float main = 1, grey = 0, visor = 0;
            if (seam || button)
                main = 0.3f, grey = 0.7f;
            // Tested after the seams, so the band at the rim runs through unbroken.
            if (band)
                main = 0, grey = 1;
            if (style == 2 && y > 180 && std::fabs(u) > 0.2f)  // two-tone: the back panels in the visor colour
                main = 0, visor = 1;
            mask(&t, x, y, main, grey, visor);
        }
    for (int y = 30; y < 230; ++y)
        for (int x = 262; x < 506; ++x) {
            const bool edge = y > 214;
            // Dashes of three pixels with gaps of three, on every 24th row. The two-tone cap goes
            // without.
            const bool stitch = style != 2 && (y % 24 == 12) && (x % 6 < 3);
            mask(&t, x, y, 0, edge || stitch ? 0.6f : 0, edge || stitch ? 0.4f : 1);
        }
    return t;
}

PICTURE jersey_mask(int style)
{
    PICTURE t(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            float stripe = 0, main = 1, second = 0;
            // Uses make_torso's mapping: centre at column 350 and 162 columns to a quarter turn
            // either way of the half shown. Columns below 188 come out under -1.
            const float front = (x - 350) / 162.0f;  // -1..1 over the front half
            if (style == 2 && (x % 16) < 2)  // pin stripes
                stripe = 1, main = 0;
            const bool collar = y >= 296 && y < 312;
            const bool placket = std::fabs(front) < 0.03f && y > 300;
            // The sleeves: columns from about 115 to 261 on one side and from 439 on the other,
            // down to row 400.
            const bool raglan = style == 3 && std::fabs(front) > 0.55f && std::fabs(front) < 1.45f && y < 400;
            // Collar, placket and sleeves are tested after the pin stripes and wipe them out, so
            // no stripe crosses them.
            if (collar || placket || raglan)
                stripe = 0, main = 0, second = 1;
            // Five rows in every 28 along the placket. It has to follow the test above, which
            // would otherwise paint over the buttons.
            if (placket && (y % 28) > 22)  // buttons
                stripe = 0.4f, main = 0, second = 0.6f;
            mask(&t, x, y, stripe, main, second);
        }
    return t;
}

PICTURE body_mask()
{
    // Black edge, white collar, the rest "#0056C0".
    PICTURE t(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const bool collar = y >= 296 && y < 314;
            // Rows 296 to 313 take the collar's share, starting a little above row 300, where
            // make_torso's texture begins, so that the seam shows no gap.
            mask(&t, x, y, y < 298 ? 0.2f : 0, collar ? 0.8f : 0, collar ? 0 : 1);
        }
    return t;
}

PICTURE jacket_mask()
{
    PICTURE t(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float front = (x - 350) / 162.0f;
            const float depth = (y - 300) / 207.0f;
            // An opening that narrows downwards: 0.28 of the front at row 300 and closed at a
            // depth of 0.56, around row 416.
            const bool shirt = std::fabs(front) < 0.28f - depth * 0.5f;
            const bool tie = std::fabs(front) < 0.035f + depth * 0.05f && y > 304;
            // A strip 0.06 wide, about 10 columns, that runs along the edge of the shirt opening.
            const bool lapel = !shirt && std::fabs(front) < 0.34f - depth * 0.5f;
            if (tie)
                mask(&t, x, y, 0, 0, 1);
            else if (shirt)
                mask(&t, x, y, 1, 0, 0);
            else
                mask(&t, x, y, 0, lapel ? 0.8f : 1, 0);
        }
    return t;
}

// Hair colours 1 to 5: black, brown, red, blond, grey.
const float HAIR_RGB[5][3] = {{34, 26, 22}, {92, 60, 36}, {150, 72, 36}, {214, 178, 112}, {176, 174, 170}};

// The row where the hair ends at a column of the face texture, by style.
float hairline(int style, float x)
{
    const float phi = x / 512.0f * 2 * PI - PI;  // 0 at the front
    // 1 at the front, 0 at the sides and -1 at the back. With it the standard line lies at row 92
    // in front, 132 above the ears and 303 in the nape.
    const float front = std::cos(phi);
    const float ear = gauss((std::fabs(phi) - PI / 2) * (std::fabs(phi) - PI / 2), 0.35f);
    float line = 150 - 58 * front + 95 * std::fmax(0.0f, -front) - 18 * ear;
    // For the crew cut that makes row 82 in front and 281 at the back.
    if (style == 2)
        line -= 10 + 12 * std::fmax(0.0f, -front);  // a crew cut: higher all round
    // Lifts the middle of the forehead from row 92 to 64 and leaves the sides nearly as they were.
    if (style == 4)
        line -= 28 * gauss(phi * phi, 0.5f);  // receding at the front
    return line;
}

PICTURE hair_texture(int style, int colour)
{
    PICTURE t(512, 512);
    // Colours count from 1, as in the file names, so 0 or 6 would read outside the table.
    const float* c = HAIR_RGB[colour - 1];
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float line = hairline(style, float(x));
            // Nothing is painted below the soft edge, so the skin shows through there.
            if (y > line + 6)
                continue;
            // From full cover six rows above the line to none six rows below it.
            const float edge = smoothstep(line + 6, line - 6, float(y));
            // Crossed sine waves make the curls. The other styles hold the noise for five rows at
            // a time (y / 5), which draws it out into short upright strands.
            const float strand = style == 3 ? 0.7f + 0.3f * std::sin(x * 0.9f + std::sin(y * 0.7f) * 2.5f) *
                                                         std::sin(y * 0.8f + std::sin(x * 0.6f) * 2.0f)
                                            : 0.78f + 0.22f * noise2(x, y / 5, 11 + style);
            const float light = 0.85f + 0.3f * (1 - y / 250.0f);
            t.paint(x, y, c[0] * strand * light, c[1] * strand * light, c[2] * strand * light,
                    edge * (style == 2 ? 0.85f : 0.97f));
        }
    return t;
}

// The beard band: face texture columns 26 to 485, rows 272 to 491.
PICTURE beard_texture(int style, int colour)
{
    // Cropped to the band, so the painter adds 26 and 272 to get back to the face texture's
    // coordinates. The same two numbers have to stay the picture's offset wherever it is laid on
    // the face.
    PICTURE t(460, 220);
    const float* c = HAIR_RGB[colour - 1];
    float mx, my, cx, cy;
    face_texture_xy(0, -5.0f, &mx, &my);
    face_texture_xy(0, -9.5f, &cx, &cy);
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 460; ++x) {
            const float fx = x + 26.0f, fy = y + 272.0f;
            const float phi = fx / 512.0f * 2 * PI - PI;
            const float front = std::cos(phi);
            float cover = 0;
            // Radius 1 on scaled squares: the patch reaches about 30 columns to either side and 4
            // rows up and down.
            const float moustache = gauss((fx - mx) * (fx - mx) / 900.0f + (fy - my) * (fy - my) / 16.0f, 1.0f);
            const float chin = gauss((fx - cx) * (fx - cx) / 700.0f + (fy - cy) * (fy - cy) / 220.0f, 1.0f);
            // The beard's lower edge: row 372 in front, rising to 338 at the sides, where front is
            // 0.
            const float lower = 372.0f - 34.0f * (1 - front);
            // Three fades multiplied: off towards the back of the head, in below row 282, and out
            // at the lower edge.
            const float jaw = smoothstep(-0.1f, 0.3f, front) * smoothstep(282.0f, 318.0f, fy) * (1 - smoothstep(lower - 8, lower + 4, fy));
            // An opening ten rows below the moustache's centre. The full beard multiplies by 1 -
            // lips, which keeps it off the mouth.
            const float lips = gauss((fx - mx) * (fx - mx) / 900.0f + (fy - my - 10) * (fy - my - 10) / 20.0f, 1.0f);
            switch (style) {
            case 1: cover = 0.35f * std::fmax(jaw, moustache); break;                            // stubble
            case 2: cover = std::fmax(moustache, chin) * 0.95f; break;                           // goatee
            case 3: cover = std::fmax(std::fmax(jaw, moustache), chin) * (1 - lips) * 0.95f; break;  // full
            default: cover = moustache * 0.95f; break;                                           // moustache
            }
            const float grain = 0.75f + 0.25f * noise2(x, y, 21 + style);
            // Stubble multiplies the cover by the grain as well, so the skin shows through in
            // specks.
            t.paint(x, y, c[0] * grain, c[1] * grain, c[2] * grain, cover * (style == 1 ? grain : 1.0f));
        }
    return t;
}

PICTURE skin_detail(int group, int index)
{
    PICTURE t(128, 128);
    // Groups are 40 apart and the largest has 20 pictures, so no two pictures share a seed.
    const int seed = 100 + group * 40 + index;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Mid-grey with up to 7 either way. The same value goes into all three channels, so
            // the detail holds lightness and no hue.
            float v = 128 + (noise2(x, y, seed) - 0.5f) * 14;
            if (group >= 1) {  // lines on the forehead and beside the eyes
                const float lines = (y > 8 && y < 36) ? std::sin(y * (0.9f + 0.05f * index)) : 0;
                // Keeps the crests above 0.6 alone, so thin dark lines remain: at most 0.4 x 18 =
                // 7 levels in group 2 and 3 in group 1.
                v -= (group == 2 ? 18 : 8) * std::fmax(0.0f, lines - 0.6f);
            }
            if (group == 2)
                v -= 10 * gauss(float((x - 64) * (x - 64)) / 400.0f + float((y - 96) * (y - 96)) / 100.0f, 1.0f);
            v += (index % 5) - 2;
            float* p = t.at(x, y);
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return t;
}

PICTURE background(int kind)
{
    PICTURE t(180, 270);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            // 0 at the top and just under 1 at the bottom. The sky runs from (120, 150, 190) to
            // nearly (180, 200, 230), while the other picture darkens downwards.
            const float f = float(y) / t.h;
            float* p = t.at(x, y);
            if (kind == 0)
                p[0] = 120 + 60 * f, p[1] = 150 + 50 * f, p[2] = 190 + 40 * f;
            else
                p[0] = 190 - 40 * f, p[1] = 190 - 50 * f, p[2] = 186 - 60 * f;
            p[3] = 255;
        }
    return t;
}

PICTURE plain(int w, int h, float r, float g, float b)
{
    PICTURE t(w, h);
    t.fill(r, g, b, 255);
    return t;
}

// ---- The control set and the base face -------------------------------------------

bool write_control_set(const fs::path& folder)
{
    FG_WRITER ctl;
    ctl.magic("DCTL");
    ctl.u32(CONTROLS);
    ctl.u32(FG_FACE_GROUPS);
    // Controls not set below keep centre 0 and spread 0.
    float centre[CONTROLS] = {}, spread[CONTROLS] = {};
    centre[FG_CONTROL_AGE] = 30, spread[FG_CONTROL_AGE] = 0;
    centre[FG_CONTROL_B] = 1, centre[FG_CONTROL_C] = 1;
    for (int k = 5; k <= 20; ++k)
        spread[k] = 0.8f;
    // Stands after the loop so that it wins should this control lie between 5 and 20.
    spread[FG_CONTROL_BUILD] = 1.0f;
    spread[22] = 0.25f, spread[23] = 0.4f;
    for (float f : centre)
        ctl.f32(f);
    for (float f : spread)
        ctl.f32(f);
    // The four face groups: skin tone (22) and a few identity leanings.
    const float tone[FG_FACE_GROUPS] = {0.0f, 2.6f, 1.0f, 0.6f};
    for (int g = 0; g < FG_FACE_GROUPS; ++g)
        for (int k = 0; k < CONTROLS; ++k) {
            // The skin tone and the nose control are tested before the range, so they keep their
            // fixed values and take no draw.
            float v = 0;
            if (k == 22)
                v = tone[g];
            else if (k == FG_CONTROL_FURTHER)
                v = g == 1 ? 1.0f : 0.0f;
            else if (k >= 5 && k <= 20)
                v = uniform(-0.3f, 0.3f) * (g == 0 ? 0.0f : 1.0f);
            ctl.f32(v);
        }
    // Built from the same arrays as the file above, so the base face fits the control set that
    // lies beside it.
    FG_CONTROL_SET set;
    set.count = CONTROLS;
    set.centre.assign(centre, centre + CONTROLS);
    set.spread.assign(spread, spread + CONTROLS);
    FG_FACE face;
    fg_new_face(set, &face);
    return fg_write_file((folder / "si.ctl").c_str(), ctl.bytes) &&
           fg_write_file((folder / "fg0.fg").c_str(), fg_encode_face(face));
}

bool make_kit(const fs::path& root)
{
    // Creates the folders first, since the savers demand that they exist. Existing ones are left
    // alone, and files of the same names are meant to be written again.
    const fs::path facegen = root / "facegen", three_d = facegen / "3d";
    for (const fs::path& f : {three_d, facegen / "skin", facegen / "background", facegen / "hair",
                              facegen / "facial_hair", root / "ballcaps", root / "jerseys"})
        fs::create_directories(f);
    // Before the control set: both draw from rng, and swapping them would change every face shape.
    // The models further down need the bumps as well.
    make_identity_bumps();
    // From here on ok gates each step, so the first failure stops all later writing. Files already
    // written stay.
    bool ok = write_control_set(three_d);

    const int face_rect[4] = {150, 70, 212, 320};
    const int eye_rect[4] = {0, 0, 0, 0};
    const struct {
        const char* face;
        const char* eye;
        int rows, columns, eye_rows, eye_columns;
    } levels[] = {{"hi", "hi", 90, 120, 16, 24}, {"med", "lo", 60, 80, 10, 16}, {"lo", "lo", 40, 56, 10, 16}};
    // Painted once and saved under each level's name: the texture doesn't depend on the mesh's
    // fineness.
    const PICTURE skin = face_texture(), eye = eye_texture();
    for (const auto& level : levels) {
        const std::string face = std::string("face") + level.face;
        ok = ok && write_model(three_d, face, make_head(level.rows, level.columns), MORPHS_HEAD, head_morph, true) &&
             write_skin_files(three_d, face, true, face_rect) && save_png(skin, three_d, face + ".png");
        // The face looks along +z with y up, so +x is its own left: side 1 is the left eye.
        for (float side : {1.0f, -1.0f}) {
            const std::string name = std::string(side > 0 ? "eyel" : "eyer") + level.eye;
            const V3 centre = eye_centre(side);
            // Morph 1 turns the eye to the viewer's right (a face turned
            // left), morph 2 to the left.
            auto turn = [centre](int m, V3 p) {
                if (m == 0)
                    return V3{0, 0, 0};
                // 0.45 radians is about 26 degrees. The front of the ball, 1.2 cm from the centre,
                // shifts by 1.2 x sin(0.45) = 0.52 cm, towards -x for morph 1 and +x for morph 2.
                // The height doesn't change, as the turn is about the vertical axis.
                const float a = m == 1 ? -0.45f : 0.45f;
                const float dx = p.x - centre.x, dz = p.z - centre.z;
                return V3{centre.x + dx * std::cos(a) + dz * std::sin(a) - p.x, 0,
                          centre.z - dx * std::sin(a) + dz * std::cos(a) - p.z};
            };
            ok = ok && write_model(three_d, name, make_eye(side, level.eye_rows, level.eye_columns), 3, turn, true) &&
                 write_skin_files(three_d, name, false, eye_rect) && save_png(eye, three_d, name + ".png");
        }
    }
    // Fills the parameter for models with a morph count of 0, for which write_model never calls
    // it.
    auto no_morph = [](int, V3) { return V3{0, 0, 0}; };
    // The cap and the mouth parts get shape bases, so that they widen and lengthen with the head.
    // Body and jacket share the torso and go without: they look the same under every face.
    ok = ok && write_model(three_d, "baseball_cap_base", make_cap(), 0, no_morph, true) &&
         save_png(cap_mask(1), three_d, "baseball_cap_base.png");
    ok = ok && write_model(three_d, "body", make_torso(), 0, no_morph, false) &&
         save_png(body_mask(), three_d, "body.png");
    ok = ok && write_model(three_d, "jacket", make_torso(), 0, no_morph, false) &&
         save_png(jacket_mask(), three_d, "jacket.png");
    ok = ok && write_model(three_d, "teethupper", make_mouth_part(-5.75f, 0.9f, 1.9f, 0.45f), 0, no_morph, true) &&
         save_png(plain(32, 32, 238, 234, 222), three_d, "teethupper.png");
    ok = ok && write_model(three_d, "teethlower", make_mouth_part(-6.2f, 1.0f, 1.8f, 0.4f), 0, no_morph, true) &&
         save_png(plain(32, 32, 232, 228, 214), three_d, "teethlower.png");
    ok = ok && write_model(three_d, "jaw", make_mouth_part(-5.6f, 1.4f, 2.2f, 1.2f), 0, no_morph, true) &&
         save_png(plain(32, 32, 120, 50, 50), three_d, "jaw.png");
    ok = ok && write_model(three_d, "tongue", make_mouth_part(-6.1f, 1.2f, 1.4f, 0.5f), 0, no_morph, true) &&
         save_png(plain(32, 32, 190, 90, 90), three_d, "tongue.png");

    const char* groups[3] = {"maleyoung", "malemiddle", "maleolder"};
    // The file names count from 0 within a group: maleyoung0.jpg to maleyoung19.jpg.
    const int counts[3] = {20, 10, 2};
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < counts[g]; ++i)
            ok = ok && save_jpeg(skin_detail(g, i), facegen / "skin", groups[g] + std::to_string(i) + ".jpg");
    ok = ok && save_png(background(0), facegen / "background", "sky.png") &&
         save_png(background(1), facegen / "background", "stone.png");

    const char* hair_names[4] = {"short", "crew", "curly", "receding"};
    const char* beard_names[4] = {"stubble", "goatee", "full", "moustache"};
    // Four styles in five colours, 20 pictures each of hair and beard. The numbers in the names
    // are the arguments that the painters take, and the words come from the tables above, so both
    // have to keep the same order.
    for (int s = 1; s <= 4; ++s)
        for (int c = 1; c <= 5; ++c) {
            ok = ok && save_png(hair_texture(s, c), facegen / "hair",
                                "hair_" + std::to_string(s) + "_" + std::to_string(c) + "_" + hair_names[s - 1] + ".png");
            ok = ok && save_png(beard_texture(s, c), facegen / "facial_hair",
                                "beard_" + std::to_string(s) + "_" + std::to_string(c) + "_" + beard_names[s - 1] + ".png");
        }
    ok = ok && save_png(cap_mask(1), root / "ballcaps", "default_ballcap_texture_1_Standard.png") &&
         save_png(cap_mask(2), root / "ballcaps", "default_ballcap_texture_2_Two-tone.png");
    ok = ok && save_png(jersey_mask(1), root / "jerseys", "default_jersey_1_Standard.png") &&
         save_png(jersey_mask(2), root / "jerseys", "default_jersey_2_Pinstripes.png") &&
         save_png(jersey_mask(3), root / "jerseys", "default_jersey_3_Raglan.png");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong arguments and 1 a kit that couldn't be written completely.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_facegen TARGET_FOLDER\n");
        return 2;
    }
    if (!make_kit(fs::path(argv[1]))) {
        std::fprintf(stderr, "gen_facegen: the face kit could not be written\n");
        return 1;
    }
    return 0;
}
