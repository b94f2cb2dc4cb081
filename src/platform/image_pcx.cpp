// 256-colour PCX, read only: a 128-byte header, run-length encoded 8-bit
// pixels, and at 769 bytes before the end the byte 12 and the palette.

#include <cstddef>
#include <cstdlib>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// The header fields add up to these 128 bytes, so after a full read_header the device stands on
// the first run byte.
constexpr int32_t pcx_header_size = 128;
constexpr int32_t pcx_palette_size = 769;  // marker byte and 256 triples
constexpr uint8_t pcx_palette_marker = 12;
constexpr uint8_t pcx_manufacturer = 10;

// Palette entries of this colour are see-through.
constexpr uint8_t key_red = 139, key_green = 154, key_blue = 37;

// Filled field by field through read_header, so neither padding nor the machine's byte order has
// to match the file.
struct PCX_HEADER {
    uint8_t manufacturer, version, encoding, bits_per_pixel;
    uint16_t x_min, y_min, x_max, y_max;
    uint16_t horizontal_resolution, vertical_resolution;
    uint8_t header_palette[48];
    uint8_t reserved, planes;
    uint16_t bytes_per_line, palette_type;
    uint8_t filler[58];
};

// The uint16 fields follow the device's swap flag.
bool read_header(DATA_DEVICE* file, PCX_HEADER* header)
{
    // The && chain reads in file order and stops at the first short read. Reordering two terms
    // would put bytes into the wrong fields.
    return read_char(file, &header->manufacturer) && read_char(file, &header->version) &&
           read_char(file, &header->encoding) && read_char(file, &header->bits_per_pixel) &&
           read_ushort(file, &header->x_min) && read_ushort(file, &header->y_min) &&
           read_ushort(file, &header->x_max) && read_ushort(file, &header->y_max) &&
           read_ushort(file, &header->horizontal_resolution) &&
           read_ushort(file, &header->vertical_resolution) &&
           file->read(header->header_palette, 48) == 48 && read_char(file, &header->reserved) &&
           read_char(file, &header->planes) && read_ushort(file, &header->bytes_per_line) &&
           read_ushort(file, &header->palette_type) && file->read(header->filler, 58) == 58;
}

// Moves the device to the palette at the end of the file, so the caller has to seek back before it
// reads the header.
bool read_palette(DATA_DEVICE* file, uint32_t colours[256])
{
    file->seek(-pcx_palette_size, true);
    uint8_t marker = 0;
    uint8_t triples[768];
    if (!read_char(file, &marker) || marker != pcx_palette_marker ||
        file->read(triples, 768) != 768)
        return false;
    for (int i = 0; i < 256; ++i) {
        const uint8_t red = triples[i * 3], green = triples[i * 3 + 1], blue = triples[i * 3 + 2];
        // Only an exact match of all three components gets alpha 0, and the colour itself stays in
        // the word: 139, 154, 37 becomes 0x008B9A25.
        const uint32_t alpha = red == key_red && green == key_green && blue == key_blue ? 0u : 0xFFu;
        colours[i] = alpha << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
    }
    return true;
}

// A run may carry on into the next row; positions beyond the width are read
// and dropped. False when the data ends first.
bool decode_pixels(const uint8_t* data, int32_t length, const PCX_HEADER& header,
                   const uint32_t colours[256], IMAGE* image)
{
    int32_t position = 0;
    // pending and value live outside both loops, which is what lets a run cross a row end. With a
    // width of 3 and 4 bytes per line, a run of 4 starting at x = 2 covers x = 2 and 3, then x = 0
    // and 1 of the next row.
    int32_t pending = 0;
    uint8_t value = 0;
    for (int32_t y = 0; y < image->height; ++y) {
        uint32_t* row = image->pixels + ptrdiff_t(y) * image->stride;
        for (int32_t x = 0; x < header.bytes_per_line; ++x) {
            if (pending > 0) {
                --pending;
            } else {
                if (position >= length)
                    return false;
                const uint8_t byte = data[position++];
                // The two top bits mark a run and the low six hold its count: 0xC4 0x07 is four
                // times colour 7. A single pixel of colour 200 therefore has to be stored as 0xC1
                // 0xC8.
                if (byte >= 192) {
                    if (position >= length)
                        return false;
                    value = data[position++];
                    pending = (byte & 63) - 1;  // this position is the first of the run
                } else {
                    value = byte;
                }
            }
            if (x < image->width)
                row[x] = colours[value];
        }
    }
    return true;
}

}  // namespace

bool read_pcx(DATA_DEVICE* file, IMAGE* image)
{
    file->seek(0, false);
    const int32_t length = file->remaining();
    // Checked before any seek from the end, so the palette position cannot fall inside the header.
    if (length < pcx_header_size + pcx_palette_size) {
        platform_debug_printf(DEBUG_IMAGE, "PCX: %d bytes are too short\n", length);
        return false;
    }
    uint32_t colours[256];
    if (!read_palette(file, colours))
        return false;

    file->seek(0, false);
    PCX_HEADER header{};
    if (!read_header(file, &header) || header.manufacturer != pcx_manufacturer)
        return false;
    // The window bounds are inclusive: x_min 10 and x_max 12 give a width of 3. Reversed bounds
    // such as 5 and 3 give -1 and are refused below.
    const int32_t width = int32_t(header.x_max) - header.x_min + 1;
    const int32_t height = int32_t(header.y_max) - header.y_min + 1;
    if (width < 1 || height < 1) {
        platform_debug_printf(DEBUG_IMAGE, "PCX: window %d x %d is empty\n", width, height);
        return false;
    }

    // This counts to the end of the file, so the buffer holds the run data with the palette behind
    // it.
    const int32_t data_length = file->remaining();
    uint8_t* data = static_cast<uint8_t*>(std::malloc(size_t(data_length > 0 ? data_length : 1)));
    if (data == nullptr)
        return false;
    // The order matters: the image is resized only once the whole buffer is read, and its size is
    // compared again because decode_pixels takes its bounds from the image. If decoding then
    // fails, the image keeps the new size and the rows written so far.
    bool ok = file->read(data, data_length) == data_length && image->try_set_size(width, height) &&
              image->width == width && image->height == height &&
              decode_pixels(data, data_length, header, colours, image);
    std::free(data);
    return ok;
}
