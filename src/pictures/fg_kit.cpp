/*
 * Reads and writes the kit's binary files and turns a face's coordinates into a shaped mesh and a
 * tinted texture. The loaders check a magic and a byte-order mark, fill a local object and move it
 * to the caller only once everything has read well, so a failed load leaves the caller's object as
 * it was. A control set comes first, since its count decides which faces decode and its centre is
 * the zero point for shape and colour. A model is then loaded and prepared before shape, morphs
 * and texture are applied: preparing resets the vertices that shape and morphs add to in place,
 * and fills the gamma table the texture step reads.
 */
#include "pictures/fg_kit.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/game_random.h"

namespace {

// Writers store this mark in the machine's own byte order. Read back on a machine of the same
// order it is unchanged; on one of the other order it appears as SWAPPED_MARK.
constexpr uint32_t ORDER_MARK = 0x01020304u;
constexpr uint32_t SWAPPED_MARK = 0x04030201u;
// A kit file bigger than this is not ours.
constexpr long MAX_KIT_FILE = 64L << 20;

uint32_t swap32(uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// Reads from a byte block in a given byte order and never past its end.
class FG_READER {
public:
    // The bytes are not copied, so the block must stay alive and unchanged while the reader is
    // used. header() has to come first, as it sets both the position and the byte order for the
    // later reads.
    FG_READER(const uint8_t* bytes, size_t length) : bytes(bytes), length(length) {}

    // The magic and the order mark; false when either is not as expected.
    bool header(const char* magic)
    {
        // The magic is compared byte by byte because the order is not known yet. The length test
        // covers the mark as well.
        if (length < 8 || std::memcmp(bytes, magic, 4) != 0)
            return false;
        uint32_t mark;
        std::memcpy(&mark, bytes + 4, 4);
        position = 8;
        if (mark == ORDER_MARK)
            swapped = false;
        else if (mark == SWAPPED_MARK)
            swapped = true;
        else
            return false;
        return true;
    }
    // position never passes length, so this cannot wrap round. room() divides what is left by the
    // item size instead of multiplying n by it, so a huge n cannot overflow the test: with 80
    // bytes left and items of 8, at most 10 fit.
    size_t left() const { return length - position; }
    // Room for n items of size bytes each.
    bool room(uint64_t n, uint64_t size) const { return n <= left() / size; }
    bool u16(uint16_t* v)
    {
        if (left() < 2)
            return false;
        // Copied rather than read through a cast pointer, since position need not be aligned for
        // the type.
        std::memcpy(v, bytes + position, 2);
        if (swapped)
            *v = uint16_t((*v >> 8) | (*v << 8));
        position += 2;
        return true;
    }
    bool u32(uint32_t* v)
    {
        if (left() < 4)
            return false;
        std::memcpy(v, bytes + position, 4);
        if (swapped)
            *v = swap32(*v);
        position += 4;
        return true;
    }
    bool i32(int32_t* v)
    {
        uint32_t u;
        if (!u32(&u))
            return false;
        *v = int32_t(u);
        return true;
    }
    bool f32(float* v)
    {
        uint32_t u;
        if (!u32(&u))
            return false;
        std::memcpy(v, &u, 4);
        // NaN and infinity count as a read failure, so a single such number rejects the whole file
        // and none reaches the vertex or colour sums.
        return std::isfinite(*v);
    }
    // A count no bigger than limit with room for count items of item_size.
    bool count(uint32_t* n, uint32_t limit, uint32_t item_size)
    {
        return u32(n) && *n <= limit && room(*n, item_size);
    }
    bool floats(std::vector<float>* out, size_t n)
    {
        // Room is tested before the resize, so a false count in a short file fails here instead of
        // allocating memory for it.
        if (!room(n, 4))
            return false;
        out->resize(n);
        for (float& f : *out)
            if (!f32(&f))
                return false;
        return true;
    }
    bool vectors(std::vector<FG_VEC3>* out, size_t n)
    {
        if (!room(n, 12))
            return false;
        out->resize(n);
        for (FG_VEC3& v : *out)
            if (!f32(&v.x) || !f32(&v.y) || !f32(&v.z))
                return false;
        return true;
    }
    // Valid indices run from 0 to limit - 1. With a limit of 0 only an empty list passes, so
    // triangles without vertices are refused.
    bool indices(std::vector<int32_t>* out, size_t n, int32_t limit)
    {
        if (!room(n, 4))
            return false;
        out->resize(n);
        for (int32_t& i : *out)
            if (!i32(&i) || i < 0 || i >= limit)
                return false;
        return true;
    }
    bool raw(std::vector<uint8_t>* out, size_t n)
    {
        if (n > left())
            return false;
        // Plain bytes are taken as they stand, with no swapping; this suits the JPEG at the end of
        // a face.
        out->assign(bytes + position, bytes + position + n);
        position += n;
        return true;
    }

    // True when the file's order is the opposite of this machine's, not when it is one particular
    // order.
    bool swapped = false;

private:
    const uint8_t* bytes;
    size_t length;
    size_t position = 0;
};

bool read_file(const char* path, std::vector<uint8_t>* out, long limit)
{
    if (!path || !*path)
        return false;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    // The limit is inclusive and is tested before the buffer is sized. An empty file reads
    // successfully as an empty block, which header() then turns down for its length.
    ok = ok && size >= 0 && size <= limit && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        out->resize(size_t(size));
        ok = size == 0 || std::fread(out->data(), 1, size_t(size), file) == size_t(size);
    }
    std::fclose(file);
    return ok;
}

// A draw of about a normal spread from the program's generator: the sum of
// four uniform draws, centred and scaled to a unit deviation.
float spread_draw()
{
    float sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += float(duva_rand()) / DUVA_RAND_MAX;
    // Four draws from 0 to 1 have a mean of 2 and a variance of 4/12, so multiplying by the square
    // root of 3 gives a deviation of 1. The result stays within about -3.46 to 3.46, so there are
    // no extreme outliers.
    return (sum - 2.0f) * 1.7320508f;
}

uint8_t clamp_byte(float v)
{
    // Adding a half before the cut rounds to nearest: 99.6 becomes 100. At 255 the sum is 255.5,
    // which still cuts to 255.
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v + 0.5f);
}

}  // namespace

bool fg_load_control_set(const char* path, FG_CONTROL_SET* set, int32_t* status)
{
    std::vector<uint8_t> file;
    if (!set || !read_file(path, &file, MAX_KIT_FILE))
        return false;
    FG_READER in(file.data(), file.size());
    uint32_t count = 0, groups = 0;
    FG_CONTROL_SET loaded;
    // The 8 bytes per control are its centre and its spread, one float each. The averages follow
    // group by group, count floats to a group, and floats() tests the room for them itself.
    if (!in.header("DCTL") || !in.count(&count, FG_MAX_CONTROLS, 8) || count < FG_MIN_CONTROLS ||
        !in.u32(&groups) || groups != FG_FACE_GROUPS || !in.floats(&loaded.centre, count) ||
        !in.floats(&loaded.spread, count) || !in.floats(&loaded.group_average, size_t(groups) * count))
        return false;
    loaded.count = int32_t(count);
    *set = std::move(loaded);
    if (status)
        *status = in.swapped ? FG_ORDER_SWAPPED : FG_ORDER_NATIVE;
    return true;
}

// A face at the centre leaves the model's shape and colours unchanged, because both are driven by
// the distance from the centre.
void fg_new_face(const FG_CONTROL_SET& set, FG_FACE* face)
{
    face->shape = set.centre;
    face->texture = set.centre;
    face->jpeg.clear();
}

int32_t fg_decode_face(const uint8_t* bytes, int32_t length, bool swapped, const FG_CONTROL_SET& set, FG_FACE* face)
{
    if (!bytes || length < 8 || length > FG_MAX_FACE_BYTES || !face)
        return FG_DECODE_FAILED;
    FG_READER in(bytes, size_t(length));
    if (!in.header("DFGC"))
        return FG_DECODE_FAILED;
    // A wrong order gets its own result, apart from damaged data, so the caller can tell that the
    // same bytes may decode with the other value of swapped.
    if (in.swapped != swapped)
        return FG_DECODE_WRONG_ORDER;
    uint16_t count = 0, flags = 0;
    uint32_t jpeg_length = 0;
    FG_FACE decoded;
    // The picture length must equal exactly what is left, so both cut-off files and trailing bytes
    // fail. With 50 controls the coordinates end at 12 + 400 = 412 and the picture starts at 416.
    if (!in.u16(&count) || !in.u16(&flags) || count != set.count || !in.floats(&decoded.shape, count) ||
        !in.floats(&decoded.texture, count) || !in.u32(&jpeg_length) || jpeg_length != in.left())
        return FG_DECODE_FAILED;
    // Coordinates alone are small; only a photo's picture may make them big.
    if (jpeg_length == 0 && length > FG_PLAIN_FACE_BYTES)
        return FG_DECODE_FAILED;
    if (!in.raw(&decoded.jpeg, jpeg_length))
        return FG_DECODE_FAILED;
    *face = std::move(decoded);
    return FG_DECODE_OK;
}

bool fg_load_face_file(const char* path, const FG_CONTROL_SET& set, FG_FACE* face)
{
    std::vector<uint8_t> file;
    if (!read_file(path, &file, FG_MAX_FACE_BYTES))
        return false;
    const int32_t length = int32_t(file.size());
    // The file's order is not known beforehand, so both are tried. The mark matches only one of
    // them, so a damaged file fails both times.
    return fg_decode_face(file.data(), length, false, set, face) == FG_DECODE_OK ||
           fg_decode_face(file.data(), length, true, set, face) == FG_DECODE_OK;
}

// Writes the 8 bytes that FG_READER::header() expects; four must point to at least four
// characters.
void FG_WRITER::magic(const char* four)
{
    bytes.insert(bytes.end(), four, four + 4);
    u32(ORDER_MARK);
}

void FG_WRITER::u16(uint16_t v)
{
    // The bytes go out as they lie in memory, which is the order that the mark written by magic()
    // announces.
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + 2);
}

void FG_WRITER::u32(uint32_t v)
{
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + 4);
}

void FG_WRITER::f32(float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    u32(u);
}

std::vector<uint8_t> fg_encode_face(const FG_FACE& face)
{
    FG_WRITER out;
    out.magic("DFGC");
    // The count is taken from shape alone, so texture must hold the same number of values, and
    // that number must fit 16 bits, for the bytes to read back.
    out.u16(uint16_t(face.shape.size()));
    out.u16(0);
    for (float f : face.shape)
        out.f32(f);
    for (float f : face.texture)
        out.f32(f);
    out.u32(uint32_t(face.jpeg.size()));
    out.bytes.insert(out.bytes.end(), face.jpeg.begin(), face.jpeg.end());
    return out.bytes;
}

// Turns a face written in this machine's order into the opposite one. The magic and the JPEG stay
// as they are, being bytes rather than numbers.
std::vector<uint8_t> fg_swap_face_bytes(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> out = bytes;
    if (out.size() < 12)
        return out;
    auto swap_at = [&](size_t at, size_t size) {
        // A field that would run past the end is left alone, so a count larger than the data
        // cannot write outside the block.
        if (at + size <= out.size())
            for (size_t i = 0; i < size / 2; ++i)
                std::swap(out[at + i], out[at + size - 1 - i]);
    };
    uint16_t count;
    // The count must be read before its bytes are swapped below, and the input must be in the
    // machine's order: a foreign 50 would read as 12800.
    std::memcpy(&count, out.data() + 8, 2);
    swap_at(4, 4);
    swap_at(8, 2);
    swap_at(10, 2);
    size_t at = 12;
    // The words are the shape values, the texture values and the picture length. A count of 50
    // gives 101 words, from byte 12 up to byte 416.
    for (size_t i = 0; i < size_t(count) * 2 + 1; ++i, at += 4)
        swap_at(at, 4);
    return out;
}

void fg_randomize_face(const FG_CONTROL_SET& set, FG_FACE* face)
{
    // Sizes both lists, which the loop below writes by index, and drops any earlier picture.
    fg_new_face(set, face);
    for (int32_t k = 0; k < set.count; ++k) {
        // Shape and texture get separate draws, so they vary independently. Each control uses
        // eight generator calls, shape first; changing that order changes the face that a given
        // generator state yields.
        face->shape[size_t(k)] = set.centre[size_t(k)] + spread_draw() * set.spread[size_t(k)];
        face->texture[size_t(k)] = set.centre[size_t(k)] + spread_draw() * set.spread[size_t(k)];
    }
}

void fg_apply_group_average(const FG_CONTROL_SET& set, FG_FACE* face, int32_t group)
{
    // Groups count from 1. A group outside the range, or a face of another control count, is left
    // unchanged without notice.
    if (group < 1 || group > FG_FACE_GROUPS || face->shape.size() != size_t(set.count))
        return;
    // With 50 controls, group 2 starts at element 50. The average is added to the face's own
    // values, so applying it twice shifts the face twice.
    const float* average = set.group_average.data() + size_t(group - 1) * size_t(set.count);
    for (int32_t k = 0; k < set.count; ++k) {
        face->shape[size_t(k)] += average[k];
        face->texture[size_t(k)] += average[k];
    }
}

void fg_set_control(FG_FACE* face, int32_t control, float value)
{
    // Only shape's size is tested, so texture must be as long as shape.
    if (control >= 0 && size_t(control) < face->shape.size()) {
        face->shape[size_t(control)] = value;
        face->texture[size_t(control)] = value;
    }
}

float fg_get_control(const FG_FACE& face, int32_t control)
{
    // Answers from shape only; after fg_randomize_face the texture value of the same control can
    // differ. An unknown control gives 0.
    return control >= 0 && size_t(control) < face.shape.size() ? face.shape[size_t(control)] : 0.0f;
}

bool fg_load_model(const char* tri, const char* egm, const char* egt, const char* fim, const FG_TEXTURE& texture,
                   FG_MODEL* model)
{
    std::vector<uint8_t> file;
    if (!model || !read_file(tri, &file, MAX_KIT_FILE))
        return false;
    FG_MODEL loaded;
    {
        FG_READER in(file.data(), file.size());
        uint32_t v = 0, t = 0, q = 0, u = 0, per_face = 0;
        // The counts stand together ahead of the arrays. Their caps keep the products below and
        // the casts to int32_t in range, and indices() then holds every corner to an existing
        // vertex.
        if (!in.header("DTRI") || !in.count(&v, 1u << 20, 12) || !in.count(&t, 1u << 21, 12) ||
            !in.count(&q, 1u << 21, 16) || !in.count(&u, 1u << 21, 8) || !in.u32(&per_face) || per_face > 1 ||
            !in.vectors(&loaded.base_vertices, v) || !in.indices(&loaded.triangles, size_t(t) * 3, int32_t(v)) ||
            !in.indices(&loaded.quads, size_t(q) * 4, int32_t(v)) || !in.floats(&loaded.uvs, size_t(u) * 2))
            return false;
        if (per_face && (!in.indices(&loaded.triangle_uvs, size_t(t) * 3, int32_t(u)) ||
                         !in.indices(&loaded.quad_uvs, size_t(q) * 4, int32_t(u))))
            return false;
    }
    if (!read_file(egm, &file, MAX_KIT_FILE))
        return false;
    {
        FG_READER in(file.data(), file.size());
        uint32_t v = 0, k = 0, m = 0;
        // The bases and morphs move these same vertices, so the vertex count must agree with the
        // mesh. Room is tested for both arrays together: 50 bases and 10 morphs on 1000 vertices
        // need 720000 bytes.
        if (!in.header("DEGM") || !in.u32(&v) || v != loaded.base_vertices.size() ||
            !in.count(&k, FG_MAX_CONTROLS, 1) || !in.count(&m, 64, 1) ||
            !in.room(uint64_t(k + m) * v, 12) || !in.vectors(&loaded.bases, size_t(k) * v) ||
            !in.vectors(&loaded.morphs, size_t(m) * v))
            return false;
        loaded.basis_count = int32_t(k);
        loaded.morph_count = int32_t(m);
        // Weights start at zero, so fg_apply_morphs changes nothing until a caller sets one.
        loaded.morph_weights.assign(m, 0.0f);
    }
    // The colour file is optional: without it there are no shifts and every colour factor stays 1.
    // Once it is given, the rectangle file is required too.
    if (egt && *egt) {
        if (!read_file(egt, &file, MAX_KIT_FILE))
            return false;
        FG_READER in(file.data(), file.size());
        uint32_t k = 0;
        if (!in.header("DEGT") || !in.count(&k, FG_MAX_CONTROLS, 12) || !in.floats(&loaded.colour_shift, size_t(k) * 3))
            return false;
        if (!fim || !*fim || !read_file(fim, &file, MAX_KIT_FILE))
            return false;
        FG_READER rect(file.data(), file.size());
        if (!rect.header("DFIM"))
            return false;
        for (int32_t& value : loaded.detail_rect)
            if (!rect.i32(&value))
                return false;
    }
    loaded.vertices = loaded.base_vertices;
    loaded.base_texture = texture;
    loaded.texture = texture;
    *model = std::move(loaded);
    return true;
}

void fg_prepare_model(FG_MODEL* model, double gamma)
{
    // Drops earlier shapes and morphs. Without this reset, applying another face would add its
    // offsets to those of the last one.
    model->vertices = model->base_vertices;
    for (int i = 0; i < 256; ++i) {
        // An input of 64 stays 64 for any gamma above 0, and a gamma of 1.45 leaves the whole
        // table unchanged. With a gamma of 1, an input of 128 becomes 175; larger results stop at
        // 255.
        const double v = std::round(64.0 * std::pow(i / 64.0, 1.45 / gamma));
        model->gamma[i] = uint8_t(v > 255 ? 255 : v);
    }
}

bool fg_apply_shape(FG_MODEL* model, const FG_CONTROL_SET& set, const FG_FACE& face)
{
    // A model may have fewer bases than the set has controls, and the remaining controls then do
    // not move the mesh. More bases would read past the coordinates.
    if (face.shape.size() != size_t(set.count) || model->basis_count > set.count)
        return false;
    const size_t n = model->base_vertices.size();
    for (int32_t k = 0; k < model->basis_count; ++k) {
        // A coordinate of 1.5 with a centre of 0.5 adds the basis offsets once in full; a value
        // below the centre moves the vertices the other way.
        const float amount = face.shape[size_t(k)] - set.centre[size_t(k)];
        if (amount == 0.0f)
            continue;
        const FG_VEC3* basis = model->bases.data() + size_t(k) * n;
        for (size_t i = 0; i < n; ++i) {
            model->vertices[i].x += amount * basis[i].x;
            model->vertices[i].y += amount * basis[i].y;
            model->vertices[i].z += amount * basis[i].z;
        }
    }
    return true;
}

bool fg_synthesize_texture(FG_MODEL* model, const FG_CONTROL_SET& set, const FG_FACE& face, float strength)
{
    const FG_TEXTURE& base = model->base_texture;
    if (base.empty() || face.texture.size() != size_t(set.count))
        return false;
    float factor[3] = {1, 1, 1};
    const size_t shifts = model->colour_shift.size() / 3;
    // Each coordinate shifts red, green and blue by its distance from the centre: 2 above it with
    // a shift of 0.1 raises the factor from 1 to 1.2.
    for (size_t k = 0; k < shifts && k < size_t(set.count); ++k)
        for (int c = 0; c < 3; ++c)
            factor[c] += (face.texture[k] - set.centre[k]) * model->colour_shift[k * 3 + size_t(c)];
    // The limits keep extreme faces from turning the skin black or washing it out.
    for (float& f : factor)
        f = f < 0.2f ? 0.2f : f > 1.6f ? 1.6f : f;
    // Starts again from the base picture, so repeated calls do not build up tint or detail.
    model->texture = base;
    const int32_t* r = model->detail_rect;
    const FG_TEXTURE* detail = model->detail;
    const bool with_detail = detail && !detail->empty() && r[2] > 0 && r[3] > 0;
    for (int32_t y = 0; y < base.height; ++y)
        for (int32_t x = 0; x < base.width; ++x) {
            uint8_t* p = model->texture.at(x, y);
            float d = 1.0f;
            if (with_detail && x >= r[0] && x < r[0] + r[2] && y >= r[1] && y < r[1] + r[3]) {
                // Takes the nearest detail pixel, scaled to the rectangle. For a rectangle 100
                // wide and a detail 200 wide, offset 50 reads column 100 and the last offset, 99,
                // reads 198, still inside.
                const uint8_t* s = detail->at((x - r[0]) * detail->width / r[2], (y - r[1]) * detail->height / r[3]);
                // The weights add up to 100, so the result stays within 0 to 255 and can index the
                // gamma table.
                const int luma = (s[0] * 30 + s[1] * 59 + s[2] * 11) / 100;
                // A table value of 106 changes nothing. At a strength of 1, a value of 212
                // brightens by a quarter and 0 darkens by a quarter.
                d = 1.0f + strength * (float(model->gamma[luma]) / 106.0f - 1.0f) * 0.25f;
            }
            // Only the three colour bytes change; alpha keeps the base picture's value.
            for (int c = 0; c < 3; ++c)
                p[c] = clamp_byte(float(p[c]) * factor[c] * d);
        }
    return true;
}

// Adds to the current vertices, so it belongs after fg_prepare_model, and a second call without a
// new reset adds the same morphs again.
bool fg_apply_morphs(FG_MODEL* model)
{
    const size_t n = model->base_vertices.size();
    if (model->morphs.size() != size_t(model->morph_count) * n)
        return false;
    for (int32_t m = 0; m < model->morph_count; ++m) {
        const float w = model->morph_weights[size_t(m)];
        if (w == 0.0f)
            continue;
        const FG_VEC3* delta = model->morphs.data() + size_t(m) * n;
        for (size_t i = 0; i < n; ++i) {
            model->vertices[i].x += w * delta[i].x;
            model->vertices[i].y += w * delta[i].y;
            model->vertices[i].z += w * delta[i].z;
        }
    }
    return true;
}

bool fg_write_file(const char* path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test so that the file is closed even after a short write. Its
    // result matters because buffered bytes may only reach the disk, and fail, at that point.
    return std::fclose(file) == 0 && ok;
}
