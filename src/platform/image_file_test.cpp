/*
 * Tests the picture coders and the folder wrappers by writing pictures, reading them back and
 * comparing pixel words. The tests in memory use a MEMORY_DEVICE, which has to be moved back to 0
 * between writing and reading. PNG kinds other than the writer's own are built with libpng from a
 * PNG_FIXTURE, and damaged input is made from valid files by cutting, flipping or patching bytes.
 * The tests on files get a scratch folder each; a few of them use /dev/full or a file size limit
 * to make a write fail.
 */
#include "platform/image_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/file_size_limit_test_support.h"

namespace {

// Collects the visible pixels row by row and leaves out the padding between width and stride, so
// pictures with different strides compare equal. The shape is lost: 2 by 3 and 3 by 2 both give
// six words, which is why some tests check the sides as well.
std::vector<uint32_t> words(const IMAGE& image)
{
    std::vector<uint32_t> out;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.push_back(image.pixels[y * image.stride + x]);
    return out;
}

// Every alpha from invisible to opaque, and colours that tell the channels
// apart.
void fill_pattern(IMAGE* image)
{
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // The colour terms below are shifted without a mask, so sides up to 16 keep each
            // channel inside its byte: 15 * 16 is 240 and 15 * 9 is 135. Alpha is reduced by the
            // modulo and may go round: x 5, y 1 gives 276, stored as 20.
            const uint32_t alpha = uint32_t((x * 37 + y * 91) % 256);
            image->pixels[y * image->stride + x] =
                alpha << 24 | uint32_t(x * 16) << 16 | uint32_t(y * 16) << 8 | uint32_t((x ^ y) * 9);
        }
}

// Returns a copy, which tests can cut or patch without touching the device.
std::vector<uint8_t> bytes_of(const MEMORY_DEVICE& device)
{
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

bool contains(const std::vector<uint8_t>& bytes, const void* needle, size_t length)
{
    const auto* n = static_cast<const uint8_t*>(needle);
    return std::search(bytes.begin(), bytes.end(), n, n + length) != bytes.end();
}

// ---- PNG fixtures made with libpng itself ----------------------------------------

struct PNG_FIXTURE {
    // The defaults describe a single 8-bit RGB pixel, so a case sets just the fields in which it
    // differs.
    int colour_type = PNG_COLOR_TYPE_RGB;
    int bit_depth = 8;
    png_uint_32 width = 1, height = 1;
    std::vector<uint8_t> rows;  // packed rows, back to back
    std::vector<png_color> palette;
    // May be shorter than the palette; PNG treats the entries without a value as opaque.
    std::vector<png_byte> palette_alpha;
    bool transparent_colour = false;
    png_color_16 transparent{};
    double gamma = 0.0;  // 0: no gAMA chunk
    bool srgb = false;
};

// The write callback for libpng. The io pointer is the vector handed to png_set_write_fn, so the
// file grows there chunk by chunk.
void append_bytes(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

bool write_fixture_body(const PNG_FIXTURE* fixture, std::vector<uint8_t>* out, png_structp png,
                        png_infop info, png_bytep* rows)
{
    // libpng reports an error by jumping back to this point. The function itself holds nothing but
    // pointers, so the jump skips no destructor; the vectors and the libpng structures belong to
    // make_png, which cleans up on both paths.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, append_bytes, nullptr);
    png_set_IHDR(png, info, fixture->width, fixture->height, fixture->bit_depth,
                 fixture->colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!fixture->palette.empty())
        png_set_PLTE(png, info, fixture->palette.data(), int(fixture->palette.size()));
    if (!fixture->palette_alpha.empty())
        png_set_tRNS(png, info, fixture->palette_alpha.data(), int(fixture->palette_alpha.size()),
                     nullptr);
    if (fixture->transparent_colour)
        png_set_tRNS(png, info, nullptr, 0, &fixture->transparent);
    if (fixture->gamma > 0.0)
        png_set_gAMA(png, info, fixture->gamma);
    if (fixture->srgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Writes the header chunks from what was set so far, so the png_set calls above have to come
    // before it.
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Encodes the fixture in memory. An empty result means that libpng refused it, which callers check
// before they blame the reader.
std::vector<uint8_t> make_png(const PNG_FIXTURE& fixture)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The row size comes from the data, not from the format, so rows must hold height packed rows
    // of equal length: one 16-bit RGB pixel gives 6 / 1 = 6 bytes.
    const size_t row_bytes = fixture.rows.size() / fixture.height;
    std::vector<png_bytep> rows;
    for (png_uint_32 y = 0; y < fixture.height; ++y)
        rows.push_back(const_cast<png_bytep>(fixture.rows.data() + y * row_bytes));
    const bool ok = write_fixture_body(&fixture, &out, png, info, rows.data());
    png_destroy_write_struct(&png, &info);
    // Drops what was written before the error, so a partial file cannot pass for a finished one.
    if (!ok)
        out.clear();
    return out;
}

// A length below the size of the vector presents the file as cut off at that point.
bool read_png_bytes(IMAGE* image, const std::vector<uint8_t>& bytes, size_t length)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(length));
    return read_png(image, &device);
}

bool read_png_bytes(IMAGE* image, const std::vector<uint8_t>& bytes)
{
    return read_png_bytes(image, bytes, bytes.size());
}

TEST(PngFile, WrittenPictureReadsBackAsTheSameWords)
{
    IMAGE image(13, 7);
    fill_pattern(&image);
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_png(&device, &image));

    // Writing left the position at the end of the data; the reader starts from the current
    // position.
    device.seek(0, false);
    IMAGE back;
    ASSERT_TRUE(read_png(&back, &device));
    EXPECT_EQ(back.width, 13);
    EXPECT_EQ(back.height, 7);
    EXPECT_EQ(words(back), words(image));

    // Stored as red, green, blue, alpha with 8 significant bits each and
    // our two uncompressed texts.
    const std::vector<uint8_t> bytes = bytes_of(device);
    const uint8_t sbit[] = {'s', 'B', 'I', 'T', 8, 8, 8, 8};
    EXPECT_TRUE(contains(bytes, sbit, sizeof sbit));
    // A tEXt chunk holds the keyword, a zero byte and the text. The zero is appended as a
    // character, because a literal with a zero inside would end there when turned into a string.
    const std::string author = std::string("tEXtAuthor") + '\0' + png_author_text;
    const std::string website = std::string("tEXtWebsite") + '\0' + png_website_text;
    EXPECT_TRUE(contains(bytes, author.data(), author.size()));
    EXPECT_TRUE(contains(bytes, website.data(), website.size()));
    EXPECT_STREQ(png_author_text, "Duvanelle Developments");
}

TEST(PngFile, RowsFollowTheStride)
{
    IMAGE image;
    // The alignment has to be set before set_size, which works out the stride from it: a width of
    // 5 becomes 8 words, three of them padding. A writer stepping by width instead would take
    // padding for pixels from the second row on.
    image.row_alignment = 8;
    image.set_size(5, 3);
    ASSERT_EQ(image.stride, 8);
    fill_pattern(&image);
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_png(&device, &image));
    device.seek(0, false);
    IMAGE back;
    back.row_alignment = 4;
    ASSERT_TRUE(read_png(&back, &device));
    EXPECT_EQ(words(back), words(image));
}

TEST(PngFile, EveryColourTypeArrivesAsFourBytesPerPixel)
{
    struct CASE {
        const char* name;
        PNG_FIXTURE fixture;
        std::vector<uint32_t> expected;
    };
    std::vector<CASE> cases;
    {
        PNG_FIXTURE f;  // 2-bit palette, no transparency
        f.colour_type = PNG_COLOR_TYPE_PALETTE;
        f.bit_depth = 2;
        f.width = 4;
        f.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {255, 0, 128}};
        // 0x1B is 00 01 10 11 in binary, and PNG packs pixels from the high bits down, so one byte
        // names all four entries in order.
        f.rows = {0x1B};  // 0, 1, 2, 3
        cases.push_back({"palette", f, {0xFF0A141Eu, 0xFF28323Cu, 0xFF46505Au, 0xFFFF0080u}});
    }
    {
        PNG_FIXTURE f;  // palette with a transparency chunk
        f.colour_type = PNG_COLOR_TYPE_PALETTE;
        f.width = 3;
        f.palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        // Two alphas for three entries: 0 and 128 are taken as given, and the third entry comes
        // back with 0xFF.
        f.palette_alpha = {0, 128};
        f.rows = {0, 1, 2};
        cases.push_back({"palette with tRNS", f, {0x00010203u, 0x80040506u, 0xFF070809u}});
    }
    {
        PNG_FIXTURE f;  // 1-bit grey
        f.colour_type = PNG_COLOR_TYPE_GRAY;
        f.bit_depth = 1;
        f.width = 3;
        // 0xA0 is 1010 0000 in binary. The first three bits are the pixels, and a set bit has to
        // be stretched to the full 255.
        f.rows = {0xA0};  // 1, 0, 1
        cases.push_back({"grey 1-bit", f, {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}});
    }
    {
        PNG_FIXTURE f;
        f.colour_type = PNG_COLOR_TYPE_GRAY;
        f.width = 2;
        f.rows = {77, 200};
        cases.push_back({"grey 8-bit", f, {0xFF4D4D4Du, 0xFFC8C8C8u}});
    }
    {
        PNG_FIXTURE f;
        f.colour_type = PNG_COLOR_TYPE_GRAY_ALPHA;
        // Grey 50 is 0x32 and is repeated in all three colour channels; alpha 100 is 0x64 and
        // moves to the top byte.
        f.rows = {50, 100};
        cases.push_back({"grey with alpha", f, {0x64323232u}});
    }
    {
        PNG_FIXTURE f;  // 16-bit samples keep their high bytes
        f.bit_depth = 16;
        // PNG stores 16-bit samples high byte first: 0x1234, 0xABCD and 0xFFFF shrink to 0x12,
        // 0xAB and 0xFF.
        f.rows = {0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF};
        cases.push_back({"rgb 16-bit", f, {0xFF12ABFFu}});
    }
    {
        PNG_FIXTURE f;  // a transparent colour in a truecolour picture
        f.width = 2;
        f.rows = {1, 2, 3, 4, 5, 6};
        // The second pixel equals this colour, so its alpha becomes 0 while its red, green and
        // blue are kept.
        f.transparent_colour = true;
        f.transparent.red = 4;
        f.transparent.green = 5;
        f.transparent.blue = 6;
        cases.push_back({"rgb with tRNS", f, {0xFF010203u, 0x00040506u}});
    }
    {
        PNG_FIXTURE f;  // sRGB: no correction
        f.colour_type = PNG_COLOR_TYPE_GRAY;
        f.rows = {128};
        f.srgb = true;
        cases.push_back({"sRGB", f, {0xFF808080u}});
    }
    {
        PNG_FIXTURE f;  // the file's gamma matches the screen's
        f.colour_type = PNG_COLOR_TYPE_GRAY;
        f.rows = {128};
        // 0.45455 is about 1 / 2.2, so the file's gamma and the screen's cancel out and 128 has to
        // stay 128.
        f.gamma = 0.45455;
        cases.push_back({"gAMA 0.45455", f, {0xFF808080u}});
    }
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = make_png(c.fixture);
        // Tells a fixture that libpng would not write apart from a failure of the reader under
        // test.
        ASSERT_FALSE(bytes.empty());
        IMAGE image;
        ASSERT_TRUE(read_png_bytes(&image, bytes));
        EXPECT_EQ(words(image), c.expected);
    }
}

TEST(PngFile, LinearFileIsCorrectedForTheScreen)
{
    PNG_FIXTURE f;
    f.colour_type = PNG_COLOR_TYPE_GRAY;
    f.rows = {128};
    // Samples proportional to light, which need the full correction for a 2.2 screen and so become
    // brighter.
    f.gamma = 1.0;
    IMAGE image;
    ASSERT_TRUE(read_png_bytes(&image, make_png(f)));
    // 255 * (128 / 255) ^ (1 / 2.2) = 186.
    EXPECT_NEAR(int(image.pixels[0] & 0xFF), 186, 1);
    // Alpha is coverage, not light, so the correction must leave it at 255.
    EXPECT_EQ(image.pixels[0] >> 24, 0xFFu);
}

TEST(PngFile, DamagedFilesFailCleanly)
{
    IMAGE image(16, 16);
    fill_pattern(&image);
    MEMORY_DEVICE device;
    ASSERT_TRUE(write_png(&device, &image));
    const std::vector<uint8_t> bytes = bytes_of(device);

    // The default handlers of libpng print to stderr with "libpng" in the text, so the captured
    // output shows whether one of them was still in use.
    testing::internal::CaptureStderr();
    // The cuts fall at nothing, inside the signature, right after it, inside the header chunk and
    // right after that chunk (8 + 25 = 33), then halfway. The last 12 bytes are the IEND chunk, so
    // taking off 13 also removes a byte of the CRC before it, and taking off 1 damages just the
    // final CRC.
    for (const size_t length : {size_t(0), size_t(3), size_t(8), size_t(20), size_t(33),
                                bytes.size() / 2, bytes.size() - 13, bytes.size() - 1}) {
        SCOPED_TRACE(length);
        IMAGE back;
        EXPECT_FALSE(read_png_bytes(&back, bytes, length));
    }
    // A flipped bit inside the compressed data breaks its chunk's CRC.
    std::vector<uint8_t> flipped = bytes;
    // Counted from the end, 12 bytes belong to IEND and 4 to the CRC before it, so the thirtieth
    // lies in the data of the preceding chunk.
    flipped[bytes.size() - 30] ^= 0x10;
    IMAGE back;
    EXPECT_FALSE(read_png_bytes(&back, flipped));
    // The signature and then noise.
    std::vector<uint8_t> noise(bytes.begin(), bytes.begin() + 8);
    // The bytes follow a fixed formula, so a failure can be repeated.
    for (int i = 0; i < 200; ++i)
        noise.push_back(uint8_t(i * 73 + 11));
    EXPECT_FALSE(read_png_bytes(&back, noise));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("libpng"), std::string::npos) << printed;
}

TEST(PngFile, OversizedPictureIsRefusedBeforeAllocation)
{
    PNG_FIXTURE f;
    f.colour_type = PNG_COLOR_TYPE_GRAY;
    // One row is enough to break the side limit and keeps the fixture small.
    f.width = uint32_t(max_image_side) + 1;
    f.rows.assign(f.width, 7);
    const std::vector<uint8_t> bytes = make_png(f);
    ASSERT_FALSE(bytes.empty());
    // Starts at 2 by 2, so the width checked below shows that the refusal came before the image
    // was resized.
    IMAGE image(2, 2);
    EXPECT_FALSE(read_png_bytes(&image, bytes));
    EXPECT_EQ(image.width, 2);  // untouched

    IMAGE empty;
    MEMORY_DEVICE device;
    EXPECT_FALSE(write_png(&device, &empty));
}

// Besides the side limit, the pixel count: two sides within it may still ask
// for a gigabyte. The refusal comes from the header, before any buffer.
TEST(PngFile, PicturesOverTheSixtyFourMillionPixelsAreRefusedFromTheHeader)
{
    // Starts from a valid file of one pixel and changes the header alone, so the file claims a
    // size that its data could not fill.
    PNG_FIXTURE f;
    f.colour_type = PNG_COLOR_TYPE_GRAY;
    f.rows.assign(1, 7);
    std::vector<uint8_t> bytes = make_png(f);
    // The patches below reach byte 32: the signature takes 8 bytes, then come 4 of length, 4 of
    // type at 12, 13 of data at 16 and the CRC at 29.
    ASSERT_GT(bytes.size(), 33u);
    ASSERT_EQ(std::memcmp(bytes.data() + 12, "IHDR", 4), 0);
    // Width and height 16384, then the chunk's CRC over its type and data.
    for (size_t at : {size_t(16), size_t(20)}) {
        // 0x00004000 with the high byte first is 16384. Two such sides make 268,435,456 pixels, a
        // gigabyte at four bytes each.
        bytes[at] = 0, bytes[at + 1] = 0, bytes[at + 2] = 0x40, bytes[at + 3] = 0;
    }
    // The CRC covers the 4 type bytes and the 13 data bytes, not the length. Without a new one the
    // file would be refused as damaged before its size was looked at.
    const uLong crc = crc32(crc32(0, nullptr, 0), bytes.data() + 12, 17);
    // PNG stores the CRC high byte first, so i = 0 takes the top eight bits.
    for (int i = 0; i < 4; ++i)
        bytes[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));

    DEBUG_STREAM* channel = get_debug_stream(DEBUG_IMAGE);
    ASSERT_NE(channel, nullptr);
    // The channel is shared by the whole program, so its flags are saved here and put back as soon
    // as the read is over. The checks wait until then, so no failure can leave the channel
    // changed.
    const uint16_t saved_flags = channel->flags;
    channel->flags = DEBUG_WRITE_TO_CONSOLE;
    testing::internal::CaptureStdout();
    IMAGE image(2, 2);
    const bool read = read_png_bytes(&image, bytes);
    const std::string said = testing::internal::GetCapturedStdout();
    channel->flags = saved_flags;
    EXPECT_FALSE(read);
    EXPECT_EQ(image.width, 2);  // untouched
    // The size message has to appear and the allocation message must not, which shows that the
    // refusal came from the header.
    EXPECT_NE(said.find("Image size 16384 x 16384 is too large"), std::string::npos) << said;
    EXPECT_EQ(said.find("Unable to allocate"), std::string::npos) << said;

    // A picture of 4096 by 4096 is well within the limit.
    PNG_FIXTURE large;
    large.colour_type = PNG_COLOR_TYPE_GRAY;
    large.width = large.height = 4096;
    // 4096 * 4096 is 16,777,216 pixels. A white diagonal on black makes a shifted or repeated row
    // visible.
    large.rows.assign(size_t(4096) * 4096, 0);
    for (size_t y = 0; y < 4096; ++y)
        large.rows[y * 4096 + y] = 255;
    const std::vector<uint8_t> large_bytes = make_png(large);
    ASSERT_FALSE(large_bytes.empty());
    IMAGE loaded;
    ASSERT_TRUE(read_png_bytes(&loaded, large_bytes));
    EXPECT_EQ(loaded.width, 4096);
    EXPECT_EQ(loaded.height, 4096);
    // The last pixel of the last row lies on the diagonal and is white; the last pixel of the
    // first row, checked next, does not and stays black.
    EXPECT_EQ(loaded.pixels[size_t(4095) * size_t(loaded.stride) + 4095], 0xFFFFFFFFu);
    EXPECT_EQ(loaded.pixels[4095], 0xFF000000u);
}

// ---- Raw picture record ------------------------------------------------------------

TEST(RawImageRecord, RoundTripInBothByteOrders)
{
    IMAGE image(5, 3);
    fill_pattern(&image);
    for (const uint8_t swap : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(swap));
        MEMORY_DEVICE device;
        // The swap setting belongs to the device, so writing and reading through the same device
        // use the same byte order.
        device.swap = swap;
        ASSERT_TRUE(image.put_to_data_device(&device));
        // The header is 10 bytes of magic, 1 of version and 2 each for width and height; 15 + 60
        // bytes of pixels make 75.
        ASSERT_EQ(device.size(), 15 + 4 * 5 * 3);
        const uint8_t* bytes = device.data();
        EXPECT_EQ(std::memcmp(bytes, "kelmrawimg", 10), 0);
        EXPECT_EQ(bytes[10], 1);
        const uint32_t first = image.pixels[0];
        // With swap set the high byte comes first, so the width 5 is stored as 0, 5; without it as
        // 5, 0. Pixel words start at byte 15 and follow the same order.
        if (swap) {
            EXPECT_EQ(bytes[11], 0);
            EXPECT_EQ(bytes[12], 5);
            EXPECT_EQ(bytes[15], first >> 24);
            EXPECT_EQ(bytes[18], first & 0xFF);
        } else {
            EXPECT_EQ(bytes[11], 5);
            EXPECT_EQ(bytes[13], 3);
            EXPECT_EQ(bytes[15], first & 0xFF);
            EXPECT_EQ(bytes[18], first >> 24);
        }
        device.seek(0, false);
        IMAGE back;
        ASSERT_TRUE(back.get_from_data_device(&device));
        EXPECT_EQ(words(back), words(image));
    }
}

// Builds the 15 header bytes with the sizes low byte first, the order of the swap 0 case above.
// Pixels are left for the caller to add.
std::vector<uint8_t> raw_header(uint8_t version, uint16_t width, uint16_t height)
{
    std::vector<uint8_t> bytes = {'k', 'e', 'l', 'm', 'r', 'a', 'w', 'i', 'm', 'g', version};
    bytes.push_back(uint8_t(width));
    bytes.push_back(uint8_t(width >> 8));
    bytes.push_back(uint8_t(height));
    bytes.push_back(uint8_t(height >> 8));
    return bytes;
}

TEST(RawImageRecord, EdgeAndDamagedRecords)
{
    {
        // Width 0: an empty image, and success.
        const auto bytes = raw_header(1, 0, 12);
        // The record ends after the header, so success also shows that no pixels are asked for.
        // The old 3 by 3 picture has to go, leaving a null pixel pointer.
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        IMAGE image(3, 3);
        EXPECT_TRUE(image.get_from_data_device(&device));
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.pixels, nullptr);
    }
    struct CASE {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Takes the vector by value and returns the longer copy; the filler stands for pixel bytes
    // whose value does not matter.
    auto with_bytes = [](std::vector<uint8_t> bytes, size_t extra) {
        bytes.resize(bytes.size() + extra, 0xAB);
        return bytes;
    };
    std::vector<uint8_t> wrong_magic = with_bytes(raw_header(1, 1, 1), 4);
    wrong_magic[0] = 'K';
    // Each record is wrong in one respect. The one with version 2 has its whole pixel, 2 by 2
    // pixels need 16 bytes and get 15, and the one too wide brings all its pixels, so nothing but
    // the size can be the reason for refusing it.
    const std::vector<CASE> cases = {
        {"version 2", with_bytes(raw_header(2, 1, 1), 4)},
        {"wrong magic", wrong_magic},
        {"short magic", {'k', 'e', 'l', 'm'}},
        {"no size", {'k', 'e', 'l', 'm', 'r', 'a', 'w', 'i', 'm', 'g', 1, 4}},
        {"a pixel missing", with_bytes(raw_header(1, 2, 2), 15)},
        {"huge size, no pixels", with_bytes(raw_header(1, 16000, 16000), 4)},
        {"too wide, complete",
         with_bytes(raw_header(1, uint16_t(max_image_side + 1), 1), 4 * size_t(max_image_side + 1))},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        MEMORY_DEVICE device(c.bytes.data(), int32_t(c.bytes.size()));
        // Only the answer is checked, because a failed read may leave the image changed.
        IMAGE image(3, 3);
        EXPECT_FALSE(image.get_from_data_device(&device));
    }
}

// ---- Files and names ---------------------------------------------------------------

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/image_file_test_XXXXXX";
        // mkdtemp fills in the X characters in place, hence a writable copy with its own
        // terminator.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
    }

    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string path(const char* name) const { return directory + "/" + name; }

    // Writes the bytes as they are, which lets a test pair a name with content that does not match
    // it.
    void make_file(const char* name, const std::vector<uint8_t>& bytes) const
    {
        FILE* f = std::fopen(path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The data pointer of an empty vector may be null, which fwrite should not be given.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // A solid picture saved in one of the formats.
    void save_solid(const char* name, uint32_t colour, bool as_png)
    {
        IMAGE image(4, 4);
        image.clear(colour, true);
        // The flag picks the coder, not the name, so a test can store PNG bytes under a .jpg name.
        // JPEG is saved at quality 100 to keep the colours close to the original.
        if (as_png)
            ASSERT_TRUE(save_png_image_file(&image, &folder, name));
        else
            ASSERT_TRUE(save_jpeg_image_file(&image, 100, false, &folder, name));
    }

    // Removed with all its contents in TearDown, so tests may leave their files behind.
    std::string directory;
    FOLDER folder;
};

TEST_F(ImageFiles, SavedPngLoadsBackFromTheFolder)
{
    IMAGE image(9, 4);
    fill_pattern(&image);
    ASSERT_TRUE(save_png_image_file(&image, &folder, "shot.png"));
    IMAGE back;
    ASSERT_TRUE(load_image(&back, &folder, "shot.png", -1, -1));
    EXPECT_EQ(words(back), words(image));
}

TEST_F(ImageFiles, RawFileCarriesItsByteOrderInTheFirstByte)
{
    IMAGE image(3, 2);
    fill_pattern(&image);
    for (const uint8_t order : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(order));
        MEMORY_DEVICE device;
        device.swap = order;
        ASSERT_TRUE(image.put_to_data_device(&device));
        // The byte order is not part of the record that put_to_data_device writes. The file
        // carries it in front, with the same value as the swap used for writing, and the loader
        // needs it before it can read the sizes.
        std::vector<uint8_t> bytes = {order};
        bytes.insert(bytes.end(), device.data(), device.data() + device.size());
        make_file("card.raw", bytes);
        IMAGE back;
        ASSERT_TRUE(load_raw_image_file(&back, &folder, "card.raw"));
        EXPECT_EQ(words(back), words(image));
    }
    IMAGE back;
    EXPECT_FALSE(load_raw_image_file(&back, &folder, "missing.raw"));
}

TEST_F(ImageFiles, ProbesFindPngBeforeJpeg)
{
    // Blue for the PNG and red for the JPEG, so the first pixel tells which file was loaded.
    save_solid("flag.png", 0xFF0000FFu, true);
    save_solid("flag.jpg", 0xFFFF0000u, false);
    IMAGE image;
    ASSERT_TRUE(load_image(&image, &folder, "flag", -1, -1));
    EXPECT_EQ(image.pixels[0], 0xFF0000FFu);

    // Without the PNG the JPEG is found.
    std::filesystem::remove(path("flag.png"));
    ASSERT_TRUE(load_image(&image, &folder, "flag", -1, -1));
    // JPEG is lossy, so red may be off by a little; the PNG above had to match exactly.
    EXPECT_NEAR(int((image.pixels[0] >> 16) & 0xFF), 255, 2);
}

TEST_F(ImageFiles, ExtensionIsMatchedWithoutRegardToCase)
{
    save_solid("photo.JPG", 0xFF00FF00u, false);
    IMAGE image;
    ASSERT_TRUE(load_image(&image, &folder, "photo.JPG", -1, -1));
    EXPECT_EQ(image.width, 4);
    EXPECT_NEAR(int((image.pixels[0] >> 8) & 0xFF), 255, 2);
}

TEST_F(ImageFiles, UnknownExtensionIsProbedThenTriedByContent)
{
    // photo.jpeg is no known extension: photo.jpeg.png is probed first.
    save_solid("photo.jpeg", 0xFFFF0000u, false);
    // A colour unlike the JPEG's red shows that the probed file won over the one actually named.
    save_solid("photo.jpeg.png", 0xFF123456u, true);
    IMAGE image;
    ASSERT_TRUE(load_image(&image, &folder, "photo.jpeg", -1, -1));
    EXPECT_EQ(image.pixels[0], 0xFF123456u);

    // Without the probe, the file itself goes through every coder.
    std::filesystem::remove(path("photo.jpeg.png"));
    ASSERT_TRUE(load_image(&image, &folder, "photo.jpeg", -1, -1));
    EXPECT_NEAR(int((image.pixels[0] >> 16) & 0xFF), 255, 2);
}

TEST_F(ImageFiles, JpgHoldingAPngLoadsByContent)
{
    save_solid("logo.jpg", 0x80A0B0C0u, true);  // PNG bytes under a JPEG name
    IMAGE image;
    // The extension leads to the JPEG coder, which fails on these bytes; no probed name exists, so
    // the file is then tried with every coder.
    ASSERT_TRUE(load_image(&image, &folder, "logo.jpg", -1, -1));
    // The alpha of 0x80 has to survive too, which a JPEG could not have stored.
    EXPECT_EQ(image.pixels[0], 0x80A0B0C0u);
}

TEST_F(ImageFiles, LoadScalesToTheRequestedSize)
{
    save_solid("badge.png", 0xFFFFFFFFu, true);
    IMAGE image;
    // The side given as -1 keeps its 4 pixels, so the picture is stretched in width alone.
    ASSERT_TRUE(load_image(&image, &folder, "badge.png", 8, -1));
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 4);
    // A JPEG asked for at both sides is decoded at that size.
    save_solid("badge.jpg", 0xFFFFFFFFu, false);
    ASSERT_TRUE(load_image(&image, &folder, "badge.jpg", 6, 2));
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 2);
}

TEST_F(ImageFiles, NothingToLoad)
{
    IMAGE image;
    EXPECT_FALSE(load_image(&image, &folder, nullptr, -1, -1));
    EXPECT_FALSE(load_image(&image, &folder, "", -1, -1));
    EXPECT_FALSE(load_image(&image, &folder, "absent", -1, -1));
    EXPECT_FALSE(load_image(&image, &folder, "absent.png", -1, -1));
    // The file exists and has a known extension, but its five bytes are not a picture for any
    // coder.
    make_file("notes.png", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(load_image(&image, &folder, "notes.png", -1, -1));
    EXPECT_FALSE(load_jpeg_image_file(&image, 0, 0, false, &folder, "absent.jpg"));
    EXPECT_FALSE(load_pcx_image_file(&image, &folder, "absent.pcx"));
    // A name too long for the probes is still tried as it is.
    const std::string long_name(300, 'x');
    EXPECT_FALSE(load_image(&image, &folder, long_name.c_str(), -1, -1));
}

// Opaque noise: no coder squeezes it much.
void fill_noise(IMAGE* image)
{
    uint32_t state = 12345;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // Unsigned arithmetic wraps at 32 bits by definition, so the same noise comes out on
            // each run.
            state = state * 1103515245u + 12345u;
            // The shift binds tighter than the or: the upper 24 bits of the state become the
            // colour, and alpha stays 255.
            image->pixels[y * image->stride + x] = 0xFF000000u | state >> 8;
        }
}

// The two writers of pictures, as the rest of the program calls them.
struct PICTURE_WRITER {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    bool (*save)(const IMAGE* image, const FOLDER* folder, const char* name);
};
const PICTURE_WRITER picture_writers[] = {
    {"png", [](const IMAGE* image, const FOLDER* folder, const char* name) {
         return save_png_image_file(image, folder, name);
     }},
    {"jpeg", [](const IMAGE* image, const FOLDER* folder, const char* name) {
         return save_jpeg_image_file(image, 90, false, folder, name);
     }},
};

TEST_F(ImageFiles, APictureThatDoesNotReachTheDiskIsNotSaved)
{
    // On Linux /dev/full can be opened, but writes to it fail as if the disk were full.
    FOLDER dev;
    ASSERT_TRUE(dev.set_path_if_exists("/dev"));
    // A few bytes that stay in the buffers, and a picture larger than the
    // data file's window.
    IMAGE small(4, 4);
    fill_pattern(&small);
    IMAGE large(1200, 700);
    fill_noise(&large);
    for (const PICTURE_WRITER& writer : picture_writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_TRUE(writer.save(&small, &folder, "fine"));
        // These few bytes may fit in the buffers, so the error can show up as late as the final
        // flush or close, and the writer has to pass on that result too. The large picture below
        // fails while it is still being written.
        EXPECT_FALSE(writer.save(&small, &dev, "full"));
        EXPECT_FALSE(writer.save(&large, &dev, "full"));
        // Tidying up after a failed write must not delete or replace something that is not a
        // regular file.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}

// A file size limit cuts a new picture: the writer says so and leaves no
// half picture behind.
TEST_F(ImageFiles, APictureCutByTheFileSizeLimitLeavesNoFile)
{
    IMAGE image(64, 64);
    fill_noise(&image);
    for (const PICTURE_WRITER& writer : picture_writers) {
        SCOPED_TRACE(writer.name);
        ASSERT_TRUE(writer.save(&image, &folder, "measure"));
        // Saved once without a limit, to make sure that the limit of 1024 really cuts the file.
        ASSERT_GT(std::filesystem::file_size(path("measure")), 2048u);
        // One number carries both answers: 1 for a save that claimed success, 2 for a failure that
        // left a file, 0 for the wanted result.
        const int result = run_with_file_size_limit(1024, [&] {
            const bool saved = writer.save(&image, &folder, "cut");
            return saved ? 1 : std::filesystem::exists(path("cut")) ? 2 : 0;
        });
        EXPECT_EQ(result, 0) << "1: taken as saved, 2: a partial file was left";
    }
}

// A picture that could not be written whole over an older one leaves the
// older one as it was, and no work file beside it.
TEST_F(ImageFiles, AFailedPngWriteKeepsTheOldPicture)
{
    IMAGE old_picture(4, 4);
    fill_pattern(&old_picture);
    ASSERT_TRUE(save_png_image_file(&old_picture, &folder, "kept.png"));
    IMAGE large(64, 64);
    // 64 * 64 pixels of noise hold about 12 KB of colour that hardly compresses, far above the
    // limit of 1024.
    fill_noise(&large);
    const int result = run_with_file_size_limit(1024, [&] {
        return save_png_image_file(&large, &folder, "kept.png") ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    IMAGE back;
    // The old picture has to load and match word for word; a file that merely exists might have
    // been cut.
    ASSERT_TRUE(load_image(&back, &folder, "kept.png", -1, -1));
    EXPECT_EQ(words(back), words(old_picture));
    // The new picture goes to a work file beside the target first, and a failed write has to
    // remove it.
    EXPECT_FALSE(std::filesystem::exists(path("kept.png.part")));
    // A whole write replaces it.
    ASSERT_TRUE(save_png_image_file(&large, &folder, "kept.png"));
    // Without the limit the same call has to succeed, so the failure above was due to the limit
    // and the old file does not block a replacement.
    ASSERT_TRUE(load_image(&back, &folder, "kept.png", -1, -1));
    EXPECT_EQ(words(back), words(large));
}

}  // namespace
