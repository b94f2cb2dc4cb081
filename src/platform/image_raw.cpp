// The raw picture record: magic "kelmrawimg", version 1, width and height as
// uint16, then the pixels row by row as colour values (four bytes, least
// significant first, reversed when the device swaps).

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/image.h"

namespace {

// Ten characters without a terminating zero, so sizeof is the exact length in the file.
constexpr char raw_magic[10] = {'k', 'e', 'l', 'm', 'r', 'a', 'w', 'i', 'm', 'g'};
constexpr uint8_t raw_version = 1;

// A row at a time instead of read_colour per pixel: the same bytes, without a
// device call for every pixel of a skin-sized picture.
void decode_row(const uint8_t* bytes, uint32_t* row, int32_t width, bool swap)
{
    for (int32_t x = 0; x < width; ++x, bytes += 4)
        row[x] = swap ? uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 |
                            uint32_t(bytes[2]) << 8 | bytes[3]
                      : uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 |
                            uint32_t(bytes[1]) << 8 | bytes[0];
}

// Mirrors decode_row. Pixel 0x11223344 is stored as 44 33 22 11, or as 11 22 33 44 when the device
// swaps.
void encode_row(const uint32_t* row, uint8_t* bytes, int32_t width, bool swap)
{
    for (int32_t x = 0; x < width; ++x, bytes += 4) {
        const uint32_t pixel = row[x];
        for (int i = 0; i < 4; ++i)
            bytes[swap ? 3 - i : i] = uint8_t(pixel >> (8 * i));
    }
}

}  // namespace

// The image is untouched until the header and the length have been checked. A failure while
// reading rows leaves it at the new size with only the earlier rows filled.
bool IMAGE::get_from_data_device(DATA_DEVICE* device)
{
    char magic[sizeof raw_magic];
    if (device->read(magic, sizeof magic) != int32_t(sizeof magic) ||
        std::memcmp(magic, raw_magic, sizeof magic) != 0)
        return false;
    uint8_t version = 0;
    if (!read_char(device, &version) || version != raw_version)
        return false;
    uint16_t new_width = 0;
    uint16_t new_height = 0;
    if (device->remaining() < 4 || !read_ushort(device, &new_width) ||
        !read_ushort(device, &new_height))
        return false;
    // Compares the announced size with the bytes left before allocating: 1000 x 1000 needs
    // 4,000,000. The product is 64-bit because two 16-bit sides times 4 can exceed 32 bits.
    if (int64_t(new_width) * new_height * 4 > device->remaining()) {
        platform_debug_printf(DEBUG_IMAGE, "Raw picture of %u x %u is longer than its file\n",
                              new_width, new_height);
        return false;
    }
    if (!try_set_size(new_width, new_height))
        return false;
    // An empty picture is a valid record that ends after its sizes, and put_to_data_device writes
    // one for an image without pixels.
    if (new_width == 0 || new_height == 0)
        return true;

    const int32_t row_bytes = 4 * int32_t(new_width);
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(size_t(row_bytes)));
    if (bytes == nullptr)
        return false;
    bool ok = true;
    // One row buffer serves the whole picture. The loop ends through ok instead of returning, so
    // the buffer is always freed.
    for (int32_t y = 0; y < new_height && ok; ++y) {
        ok = device->read(bytes, row_bytes) == row_bytes;
        if (ok)
            decode_row(bytes, pixels + ptrdiff_t(y) * stride, new_width, device->swap != 0);
    }
    std::free(bytes);
    return ok;
}

bool IMAGE::put_to_data_device(DATA_DEVICE* device)
{
    // Without pixels both sides are written as 0, whatever width and height say, so the reader
    // expects no rows.
    const int32_t out_width = has_pixels() ? width : 0;
    const int32_t out_height = has_pixels() ? height : 0;
    if (device->write(raw_magic, sizeof raw_magic) != int32_t(sizeof raw_magic) ||
        !write_char(device, raw_version) || !write_ushort(device, uint16_t(out_width)) ||
        !write_ushort(device, uint16_t(out_height)))
        return false;
    if (out_width == 0 || out_height == 0)
        return true;

    const int32_t row_bytes = 4 * out_width;
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(size_t(row_bytes)));
    if (bytes == nullptr)
        return false;
    bool ok = true;
    for (int32_t y = 0; y < out_height && ok; ++y) {
        // Steps by stride in memory but writes only out_width pixels, so row padding never reaches
        // the file.
        encode_row(pixels + ptrdiff_t(y) * stride, bytes, out_width, device->swap != 0);
        ok = device->write(bytes, row_bytes) == row_bytes;
    }
    std::free(bytes);
    return ok;
}
