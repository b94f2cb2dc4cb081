// PNG through libpng, reading and writing through the data device.
//
// libpng reports errors by jumping to a set point. Every libpng call sits in
// a function whose own frame holds nothing to clean up; the state to free
// lives in a record of the caller, which frees it whatever happened.

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/image.h"
#include "platform/image_file.h"

// png_set_bgr alone describes the pixel words only when the lowest byte, blue, comes first in
// memory.
static_assert(std::endian::native == std::endian::little,
              "pixel words are handed to libpng as blue, green, red, alpha bytes");

const char* const png_author_text = "Duvanelle Developments";
const char* const png_website_text = "https://duvanelle.example";

namespace {

constexpr double screen_gamma = 2.2;
constexpr double default_file_gamma = 0.45455;

// Must not return to libpng. The jump lands in the setjmp of decode_png or encode_png, which then
// returns false.
void on_png_error(png_structp png, png_const_charp message)
{
    platform_debug_printf(DEBUG_IMAGE, "PNG: %s\n", message);
    png_longjmp(png, 1);
}

// Passing a null handler would make libpng print its warnings to stderr.
void on_png_warning(png_structp, png_const_charp) {}

// libpng expects exactly length bytes, so a short read is an error. png_error does not come back
// here, because on_png_error jumps away.
void read_from_device(png_structp png, png_bytep data, size_t length)
{
    auto* device = static_cast<DATA_DEVICE*>(png_get_io_ptr(png));
    if (length > size_t(INT32_MAX) || device->read(data, int32_t(length)) != int32_t(length))
        png_error(png, "unexpected end of file");
}

void write_to_device(png_structp png, png_bytep data, size_t length)
{
    auto* device = static_cast<DATA_DEVICE*>(png_get_io_ptr(png));
    if (length > size_t(INT32_MAX) || device->write(data, int32_t(length)) != int32_t(length))
        png_error(png, "write failed");
}

// Given to libpng because a null flush function would select its default, which treats the device
// pointer as a FILE.
void flush_device(png_structp) {}

// Kept in the frame of read_png or write_png and reached through a pointer, so rows allocated
// after setjmp are still found and freed when libpng jumps out.
struct PNG_STATE {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_bytep* rows = nullptr;
};

// One row pointer per image row, honouring the stride.
bool point_rows(PNG_STATE* state, const IMAGE* image)
{
    state->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * size_t(image->height)));
    if (state->rows == nullptr)
        return false;
    for (int32_t y = 0; y < image->height; ++y)
        state->rows[y] = reinterpret_cast<png_bytep>(image->pixels + ptrdiff_t(y) * image->stride);
    return true;
}

bool decode_png(PNG_STATE* state, IMAGE* image, DATA_DEVICE* file)
{
    png_structp png = state->png;
    png_infop info = state->info;
    // Comes before the other libpng calls here, since an error raised without a set jump point has
    // nowhere to land. The error path reads no local variable changed after this line.
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_read_fn(png, file, read_from_device);
    // read_png has already taken four signature bytes from the device, so libpng must be told to
    // check only the remaining four.
    png_set_sig_bytes(png, 4);
    // A larger width or height makes png_read_info fail, before any pixel memory is requested.
    png_set_user_limits(png, max_image_side, max_image_side);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bit_depth = 0, colour_type = 0;
    png_get_IHDR(png, info, &width, &height, &bit_depth, &colour_type, nullptr, nullptr, nullptr);

    // The transformations from here to png_read_update_info bring the different PNG layouts to one
    // form, four bytes per pixel in the order blue, green, red, alpha. They must be set before
    // that call, which computes the resulting row size.
    png_set_strip_16(png);
    png_set_packing(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    double file_gamma = default_file_gamma;
    // An sRGB chunk takes precedence over gAMA. With the default value the product 2.2 * 0.45455
    // is about 1, so samples stay practically unchanged.
    if (!png_get_valid(png, info, PNG_INFO_sRGB))
        png_get_gAMA(png, info, &file_gamma);  // leaves the default when there is none
    png_set_gamma(png, screen_gamma, file_gamma);
    png_set_swap(png);
    // Palette and grey pictures without transparency become four bytes per
    // pixel as well.
    if (colour_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if ((colour_type & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Adds an opaque alpha byte to pictures without alpha; where an alpha channel exists it is
    // left as it is.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    // Each row pointer spans width * 4 bytes of the image, so any other row size would make libpng
    // write a different amount than the row holds.
    if (png_get_rowbytes(png, info) != size_t(width) * 4 || png_get_bit_depth(png, info) != 8) {
        platform_debug_printf(DEBUG_IMAGE, "PNG: unsupported pixel layout\n");
        return false;
    }
    if (!image->try_set_size(int32_t(width), int32_t(height)) || !point_rows(state, image))
        return false;
    png_read_image(png, state->rows);
    // Reads the chunks after the pixels. An error there still makes the load fail, although the
    // image is already filled.
    png_read_end(png, nullptr);
    return true;
}

// Writes straight to the device, so a failure part way leaves the bytes already sent in place.
bool encode_png(PNG_STATE* state, DATA_DEVICE* file, const IMAGE* image)
{
    png_structp png = state->png;
    png_infop info = state->info;
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_write_fn(png, file, write_to_device, flush_device);
    // Always stores 8-bit RGBA without interlacing, which is the layout of the image's own words.
    png_set_IHDR(png, info, png_uint_32(image->width), png_uint_32(image->height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color_8 significant_bits{};
    significant_bits.red = 8;
    significant_bits.green = 8;
    significant_bits.blue = 8;
    significant_bits.alpha = 8;
    png_set_sBIT(png, info, &significant_bits);
    png_text texts[2]{};
    texts[0].compression = PNG_TEXT_COMPRESSION_NONE;
    // The casts only satisfy libpng's non-const fields; png_set_text copies the strings.
    texts[0].key = const_cast<png_charp>("Author");
    texts[0].text = const_cast<png_charp>(png_author_text);
    texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
    texts[1].key = const_cast<png_charp>("Website");
    texts[1].text = const_cast<png_charp>(png_website_text);
    // Set before png_write_info so that the texts are written ahead of the pixel data.
    png_set_text(png, info, texts, 2);
    png_write_info(png, info);
    // The pixel words lie in memory as blue, green, red, alpha.
    png_set_bgr(png);
    if (!point_rows(state, image))
        return false;
    png_write_image(png, state->rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

// Consumes four bytes even when they are not a PNG signature, so a caller that tries another
// format has to move the device back.
bool read_png(IMAGE* image, DATA_DEVICE* file)
{
    png_byte signature[4];
    if (file->read(signature, 4) != 4 || png_sig_cmp(signature, 0, 4) != 0)
        return false;
    PNG_STATE state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (state.png == nullptr)
        return false;
    state.info = png_create_info_struct(state.png);
    const bool ok = state.info != nullptr && decode_png(&state, image, file);
    // Reached after success and failure alike. The info pointer is passed only if it was created,
    // and the row table holds pointers into the image, so freeing it leaves the pixels alone.
    png_destroy_read_struct(&state.png, state.info != nullptr ? &state.info : nullptr, nullptr);
    std::free(state.rows);
    return ok;
}

bool write_png(DATA_DEVICE* file, const IMAGE* image)
{
    if (!image->has_pixels())
        return false;
    PNG_STATE state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    if (state.png == nullptr)
        return false;
    state.info = png_create_info_struct(state.png);
    const bool ok = state.info != nullptr && encode_png(&state, file, image);
    png_destroy_write_struct(&state.png, state.info != nullptr ? &state.info : nullptr);
    std::free(state.rows);
    return ok;
}
