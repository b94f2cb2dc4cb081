// JPEG through libjpeg, reading and writing through the data device.
//
// The library's errors come to on_jpeg_error, which jumps back to the set
// point in run_guarded instead of ending the process. The work itself runs in
// functions called from there whose frames hold nothing to clean up; what must
// be freed lives in a state record of the caller, freed whatever happened.
// A file that ends early is an error here, not a picture padded with grey.

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/data_device.h"
#include "platform/debug_stream.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// This many bytes are moved per device call in either direction. It has to fit in int32_t, the
// type the counts are cast to.
constexpr size_t jpeg_buffer_size = 4096;

struct JPEG_ERROR {
    // This must stay the first member: libjpeg passes back a pointer to it, and on_jpeg_error
    // casts that pointer to JPEG_ERROR to reach jump.
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void on_jpeg_error(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    platform_debug_printf(DEBUG_IMAGE, "JPEG: %s\n", message);
    // libjpeg requires error_exit not to return. Control reappears at the setjmp in run_decoder or
    // run_encoder, which then yields 1, so nothing after an ERREXIT runs.
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(info->err)->jump, 1);
}

// Warnings (a damaged but readable stream) are not printed.
void on_jpeg_message(j_common_ptr) {}

void install_error_handler(j_common_ptr info, JPEG_ERROR* error)
{
    // jpeg_std_error fills in the whole manager, so the two replacements below have to come after
    // it.
    info->err = jpeg_std_error(&error->manager);
    error->manager.error_exit = on_jpeg_error;
    error->manager.output_message = on_jpeg_message;
}

// ---- Source: a data device, or bytes in memory (no device) ----------------------

struct JPEG_SOURCE {
    // First member for the same reason as in JPEG_ERROR: info->src points here and
    // fill_input_buffer casts it back to JPEG_SOURCE.
    jpeg_source_mgr manager;
    DATA_DEVICE* device;
    JOCTET buffer[jpeg_buffer_size];
};

void init_source(j_decompress_ptr) {}
void term_source(j_decompress_ptr) {}

boolean fill_input_buffer(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<JPEG_SOURCE*>(info->src);
    // With no device the bytes were all handed over in set_source, so a request for more means the
    // input has ended. A device read of zero or less is treated the same way. A short read is
    // fine, since bytes_in_buffer takes the real count.
    const int32_t n = source->device != nullptr
                          ? source->device->read(source->buffer, int32_t(jpeg_buffer_size))
                          : 0;
    if (n <= 0)
        ERREXIT(info, JERR_INPUT_EOF);
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skip_input_data(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    if (count <= 0)
        return;
    // A skip may be longer than the buffer. With 100 bytes left and 10000 to skip, count drops to
    // 9900, 5804 and 1708 over three refills; the pointer then moves on 1708 bytes, leaving 2388.
    // Input that ends during the skip leaves through the error in fill_input_buffer.
    while (size_t(count) > source->bytes_in_buffer) {
        count -= long(source->bytes_in_buffer);
        fill_input_buffer(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= size_t(count);
}

void set_source(JPEG_SOURCE* source, DATA_DEVICE* device, const uint8_t* bytes, size_t length)
{
    source->manager.init_source = init_source;
    source->manager.fill_input_buffer = fill_input_buffer;
    source->manager.skip_input_data = skip_input_data;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = term_source;
    // For a device these are null and 0, so libjpeg's first demand for data calls
    // fill_input_buffer. For memory the caller's bytes are read in place and have to outlive the
    // decoding.
    source->manager.next_input_byte = bytes;
    source->manager.bytes_in_buffer = length;
    source->device = device;
}

// ---- Destination: a data device ---------------------------------------------------

struct JPEG_DESTINATION {
    jpeg_destination_mgr manager;
    DATA_DEVICE* device;
    JOCTET buffer[jpeg_buffer_size];
};

// libjpeg calls this when compression starts, and empty_output_buffer calls it again to reuse the
// buffer from its beginning.
void init_destination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    destination->manager.next_output_byte = destination->buffer;
    destination->manager.free_in_buffer = jpeg_buffer_size;
}

boolean empty_output_buffer(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    // libjpeg calls this when the buffer is full, so the whole buffer is written without looking
    // at free_in_buffer. A short write is an error.
    if (destination->device->write(destination->buffer, int32_t(jpeg_buffer_size)) !=
        int32_t(jpeg_buffer_size))
        ERREXIT(info, JERR_FILE_WRITE);
    init_destination(info);
    return TRUE;
}

void term_destination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<JPEG_DESTINATION*>(info->dest);
    // Writes what is left after the last full buffer. For 10000 bytes of output, two full writes
    // leave free_in_buffer at 2288, so n is 1808. When the output ends exactly on a buffer
    // boundary n is 0 and nothing is written.
    const int32_t n = int32_t(jpeg_buffer_size - destination->manager.free_in_buffer);
    if (n > 0 && destination->device->write(destination->buffer, n) != n)
        ERREXIT(info, JERR_FILE_WRITE);
}

// ---- Decoding ------------------------------------------------------------------------

struct JPEG_READ_STATE {
    jpeg_decompress_struct info;
    JPEG_ERROR error;
    JPEG_SOURCE source;
    // Null until decode_jpeg allocates it. Keeping it here rather than in a local lets
    // read_jpeg_from free it after a jump as well.
    JSAMPLE* scanline;
};

inline uint32_t scanline_pixel(const JSAMPLE* scanline, int components, uint32_t x)
{
    const JSAMPLE* p = scanline + size_t(x) * size_t(components);
    // A grey sample is repeated in the three colour channels, so 90 (0x5A) gives 0xFF5A5A5A. JPEG
    // carries no alpha, hence the fixed 0xFF.
    if (components == 1)
        return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[0]) << 8 | p[0];
    return 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// Source column c goes to target column (target width - 1) * c / (source
// width - 1); skipped columns repeat the last pixel written, and a source
// pixel whose column was passed already is dropped. A one-pixel-wide source
// fills the row with its pixel.
void place_scanline(const JSAMPLE* scanline, int components, uint32_t source_width,
                    uint32_t* row, int32_t target_width)
{
    int32_t next = 0;
    uint32_t last = 0;
    for (uint32_t c = 0; c < source_width; ++c) {
        // The product is taken in 64 bits so that two large widths cannot overflow it. Going from
        // 50 columns to 25, columns 0, 1 and 2 map to 0 (48 / 49 is 0) and column 3 is the first
        // to map to 1, so 1 and 2 are dropped.
        const int32_t column =
            source_width > 1
                ? int32_t(uint64_t(target_width - 1) * c / (source_width - 1))
                : 0;
        if (column < next)
            continue;
        // Runs when enlarging: from 2 columns to 5, the second pixel maps to 4, so columns 1 to 3
        // repeat the first. Column 0 maps to 0, so last is set before it is used here.
        while (next < column)
            row[next++] = last;
        last = scanline_pixel(scanline, components, c);
        row[next++] = last;
    }
    // With two or more source columns the last one lands on target_width - 1 and nothing remains.
    // This loop serves the one-pixel-wide source.
    while (next < target_width)
        row[next++] = last;
}

uint32_t* image_row(IMAGE* image, int32_t y)
{
    // The stride counts pixels, not bytes, and ptrdiff_t keeps the product from overflowing 32
    // bits.
    return image->pixels + ptrdiff_t(y) * image->stride;
}

// Source row n (from 1) lands on target row (n - 1) * (target height - 1) /
// (source height - 1); rows skipped over repeat the row above, rows whose
// target was passed are dropped. A one-row source fills every row.
void decode_rows(JPEG_READ_STATE* state, IMAGE* image, int32_t target_width,
                 int32_t target_height)
{
    jpeg_decompress_struct* info = &state->info;
    const uint32_t source_width = info->output_width;
    const uint32_t source_height = info->output_height;
    const int components = info->output_components;
    const bool same_size = uint32_t(target_width) == source_width &&
                           uint32_t(target_height) == source_height;
    int32_t next = 0;
    for (uint32_t n = 1; n <= source_height; ++n) {
        JSAMPROW line = state->scanline;
        // Rows that are dropped later must still be read, because jpeg_finish_decompress raises an
        // error if scanlines remain. The returned count needs no check: the source does not
        // suspend, so a call delivers its line or jumps out.
        jpeg_read_scanlines(info, &line, 1);
        if (same_size) {
            uint32_t* row = image_row(image, int32_t(n - 1));
            for (uint32_t x = 0; x < source_width; ++x)
                row[x] = scanline_pixel(state->scanline, components, x);
            continue;
        }
        const int32_t target =
            source_height > 1
                ? int32_t(uint64_t(n - 1) * uint64_t(target_height - 1) / (source_height - 1))
                : 0;
        if (target < next)
            continue;
        // The first source row lands on target 0, so next is at least 1 whenever this copies and
        // next - 1 is a finished row. Copying in ascending order carries one row through a gap of
        // any length.
        for (; next < target; ++next)
            std::memcpy(image_row(image, next), image_row(image, next - 1),
                        sizeof(uint32_t) * size_t(target_width));
        place_scanline(state->scanline, components, source_width, image_row(image, target),
                       target_width);
        next = target + 1;
    }
    if (!same_size)
        for (; next > 0 && next < target_height; ++next)
            std::memcpy(image_row(image, next), image_row(image, next - 1),
                        sizeof(uint32_t) * size_t(target_width));
}

bool decode_jpeg(JPEG_READ_STATE* state, IMAGE* image, int32_t width, int32_t height)
{
    jpeg_decompress_struct* info = &state->info;
    // Creating the object clears it except for err, so the error handler must be installed earlier
    // and src set afterwards.
    jpeg_create_decompress(info);
    info->src = &state->source.manager;
    // TRUE makes a file that holds tables but no picture an error.
    jpeg_read_header(info, TRUE);
    // Before the decompressor sizes its buffers: a progressive picture keeps
    // all of its coefficients.
    if (!image_size_allowed(info->image_width, info->image_height)) {
        platform_debug_printf(DEBUG_IMAGE, "JPEG: %u x %u is too large\n", info->image_width,
                              info->image_height);
        return false;
    }
    // Grey stays at one component and the other two come out as RGB, the two layouts
    // scanline_pixel understands. Four-component pictures such as CMYK end in the default case.
    switch (info->jpeg_color_space) {
    case JCS_GRAYSCALE:
        info->out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        info->out_color_space = JCS_RGB;
        break;
    default:
        platform_debug_printf(DEBUG_IMAGE, "JPEG: colour space %d is not read\n",
                              int(info->jpeg_color_space));
        return false;
    }
    jpeg_start_decompress(info);
    if (info->output_width == 0 || info->output_height == 0)
        return false;
    // Zero or a negative value means the picture's own size, for each side separately, so the
    // proportions change when one side is given.
    const int32_t target_width = width > 0 ? width : int32_t(info->output_width);
    const int32_t target_height = height > 0 ? height : int32_t(info->output_height);
    // The rows are addressed by the target size, so the image must have exactly that size. A
    // failure after this point can leave it resized with some rows not yet written.
    if (!image->try_set_size(target_width, target_height) || image->width != target_width ||
        image->height != target_height)
        return false;
    // output_width and output_components are valid only after jpeg_start_decompress.
    state->scanline = static_cast<JSAMPLE*>(
        std::malloc(size_t(info->output_width) * size_t(info->output_components)));
    if (state->scanline == nullptr)
        return false;
    decode_rows(state, image, target_width, target_height);
    // Reads on to the end marker, so a file lacking just that marker fails here at the latest,
    // even if every row was delivered.
    jpeg_finish_decompress(info);
    return true;
}

bool run_decoder(JPEG_READ_STATE* state, IMAGE* image, int32_t width, int32_t height)
{
    install_error_handler(reinterpret_cast<j_common_ptr>(&state->info), &state->error);
    // This frame has to stay active while libjpeg may raise an error, so the work is called from
    // here. Once it returns the jump target is gone, and a call that can fail must not be added to
    // read_jpeg_from after run_decoder.
    if (setjmp(state->error.jump))
        return false;
    return decode_jpeg(state, image, width, height);
}

bool read_jpeg_from(DATA_DEVICE* device, const uint8_t* bytes, size_t length, IMAGE* image,
                    int32_t width, int32_t height)
{
    // Zeroed memory matters: if creation fails early, jpeg_destroy_decompress finds no memory
    // manager and does nothing, and the free of scanline gets null.
    auto* state = static_cast<JPEG_READ_STATE*>(std::calloc(1, sizeof(JPEG_READ_STATE)));
    if (state == nullptr)
        return false;
    set_source(&state->source, device, bytes, length);
    const bool ok = run_decoder(state, image, width, height);
    jpeg_destroy_decompress(&state->info);
    std::free(state->scanline);
    std::free(state);
    return ok;
}

// ---- Encoding ------------------------------------------------------------------------

struct JPEG_WRITE_STATE {
    jpeg_compress_struct info;
    JPEG_ERROR error;
    JPEG_DESTINATION destination;
    JSAMPLE* scanline;
};

bool encode_jpeg(JPEG_WRITE_STATE* state, const IMAGE* image, int32_t quality, bool progressive)
{
    jpeg_compress_struct* info = &state->info;
    jpeg_create_compress(info);
    state->destination.manager.init_destination = init_destination;
    state->destination.manager.empty_output_buffer = empty_output_buffer;
    state->destination.manager.term_destination = term_destination;
    info->dest = &state->destination.manager;
    info->image_width = JDIMENSION(image->width);
    info->image_height = JDIMENSION(image->height);
    // The component count and input colour space must be set before jpeg_set_defaults, which
    // derives the file's colour space from them. Quality and progression then adjust those
    // defaults, so they follow it.
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    // libjpeg treats a quality of zero or less as 1. TRUE keeps the table entries within the 8
    // bits that baseline files allow.
    jpeg_set_quality(info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(info);
    jpeg_start_compress(info, TRUE);

    state->scanline = static_cast<JSAMPLE*>(std::malloc(size_t(image->width) * 3));
    if (state->scanline == nullptr)
        return false;
    for (int32_t y = 0; y < image->height; ++y) {
        const uint32_t* row = image->pixels + ptrdiff_t(y) * image->stride;
        for (int32_t x = 0; x < image->width; ++x) {
            // The casts keep the low 8 bits, so 0x80C86432 is stored as C8, 64, 32 and its alpha
            // is lost.
            state->scanline[x * 3 + 0] = JSAMPLE(row[x] >> 16);
            state->scanline[x * 3 + 1] = JSAMPLE(row[x] >> 8);
            state->scanline[x * 3 + 2] = JSAMPLE(row[x]);
        }
        JSAMPROW line = state->scanline;
        jpeg_write_scanlines(info, &line, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

bool run_encoder(JPEG_WRITE_STATE* state, const IMAGE* image, int32_t quality, bool progressive)
{
    install_error_handler(reinterpret_cast<j_common_ptr>(&state->info), &state->error);
    if (setjmp(state->error.jump))
        return false;
    return encode_jpeg(state, image, quality, progressive);
}

}  // namespace

bool read_jpeg(IMAGE* image, DATA_DEVICE* file, int32_t width, int32_t height)
{
    // Limits each requested side by itself; the pixel count of both together is left to
    // try_set_size.
    if (width > max_image_side || height > max_image_side)
        return false;
    return read_jpeg_from(file, nullptr, 0, image, width, height);
}

bool read_jpeg_memory(IMAGE* image, const uint8_t* bytes, int32_t length)
{
    if (bytes == nullptr || length < 1)
        return false;
    return read_jpeg_from(nullptr, bytes, size_t(length), image, 0, 0);
}

bool write_jpeg(const IMAGE* image, DATA_DEVICE* file, int32_t quality, bool progressive)
{
    // Checked before anything reaches the device, so a refused call leaves it untouched.
    if (quality > 100 || !image->has_pixels())
        return false;
    auto* state = static_cast<JPEG_WRITE_STATE*>(std::calloc(1, sizeof(JPEG_WRITE_STATE)));
    if (state == nullptr)
        return false;
    state->destination.device = file;
    const bool ok = run_encoder(state, image, quality, progressive);
    jpeg_destroy_compress(&state->info);
    std::free(state->scanline);
    std::free(state);
    return ok;
}
