/*
 * Checks JPEG reading and writing by round trips: images with known values are encoded into
 * memory, decoded again at their own or another size, and compared. JPEG loses precision, so
 * comparisons with the original values allow a small difference. Scaled results are instead
 * compared exactly with a full-size decode of the same bytes, which separates the choice of rows
 * and columns from compression loss. Further tests feed in a one-component file, shortened or
 * damaged data and headers with altered sizes, and the last also goes through real files in a
 * folder.
 */
#include <cstdio>  // before jpeglib.h

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

std::vector<uint32_t> row_of(const IMAGE& image, int y)
{
    const uint32_t* row = image.pixels + y * image.stride;
    // Copies width pixels rather than stride, so padding at the end of a row stays out of the
    // comparison.
    return std::vector<uint32_t>(row, row + image.width);
}

std::vector<uint32_t> column_of(const IMAGE& image, int x)
{
    std::vector<uint32_t> out;
    for (int y = 0; y < image.height; ++y)
        out.push_back(image.pixels[y * image.stride + x]);
    return out;
}

// Multiplying by 0x010101 repeats the byte in three channels: 5 gives 0xFF050505. The value must
// lie in 0 to 255, or it would spill into the neighbouring channels.
uint32_t grey(int value) { return 0xFF000000u | uint32_t(value) * 0x010101u; }

std::vector<uint8_t> encode(const IMAGE& image, int quality = 100, bool progressive = false)
{
    MEMORY_DEVICE device;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_TRUE(write_jpeg(&image, &device, quality, progressive));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

bool decode(IMAGE* image, const std::vector<uint8_t>& bytes, int width = 0, int height = 0,
            size_t length = SIZE_MAX)
{
    // A smaller length passes on just the start of the file, which imitates a truncated one; the
    // default keeps every byte. Width and height of 0 ask for the picture's own size.
    MEMORY_DEVICE device(bytes.data(), int32_t(std::min(length, bytes.size())));
    return read_jpeg(image, &device, width, height);
}

// The source rows (from 1) that a 50-row JPEG keeps when decoded at 25 rows:
// row n lands on (n - 1) * 24 / 49, and only the first row to reach a target
// row is kept.
const int kept_of_50_at_25[25] = {1,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26,
                                  28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};

TEST(JpegFile, FiftyRowsAtTwentyFiveKeepTheFirstRowToReachEachTarget)
{
    IMAGE source(8, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 8; ++x)
            source.pixels[y * source.stride + x] = grey(5 * (y + 1));
    const std::vector<uint8_t> bytes = encode(source);

    IMAGE full;
    ASSERT_TRUE(decode(&full, bytes));
    ASSERT_EQ(full.height, 50);
    for (int y = 0; y < 50; ++y)  // neighbours stay apart, so a wrong row shows
        EXPECT_NEAR(int(full.pixels[y * full.stride] & 0xFF), 5 * (y + 1), 2) << y;

    IMAGE half;
    ASSERT_TRUE(decode(&half, bytes, 0, 25));
    ASSERT_EQ(half.width, 8);
    ASSERT_EQ(half.height, 25);
    // The table counts rows from 1, hence the - 1. For k = 1 it holds 4: row 3 gives 2 * 24 / 49 =
    // 0 and row 4 gives 3 * 24 / 49 = 1, so row 4 is the first to reach target 1.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(row_of(half, k), row_of(full, kept_of_50_at_25[k] - 1)) << k;
}

TEST(JpegFile, ColumnsShrinkByTheSameRule)
{
    // The row test turned on its side: 50 columns go to 25 while height 0 keeps the 4 rows, so the
    // same table applies to columns.
    IMAGE source(50, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 50; ++x)
            source.pixels[y * source.stride + x] = grey(5 * (x + 1));
    const std::vector<uint8_t> bytes = encode(source);
    IMAGE full;
    ASSERT_TRUE(decode(&full, bytes));
    IMAGE half;
    ASSERT_TRUE(decode(&half, bytes, 25, 0));
    ASSERT_EQ(half.width, 25);
    ASSERT_EQ(half.height, 4);
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(column_of(half, k), column_of(full, kept_of_50_at_25[k] - 1)) << k;
}

TEST(JpegFile, HundredRowsAtTwoHundredRepeatTheRowAbove)
{
    IMAGE source(8, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 8; ++x)
            source.pixels[y * source.stride + x] = grey((y * 73) % 256);
    const std::vector<uint8_t> bytes = encode(source);
    IMAGE full;
    ASSERT_TRUE(decode(&full, bytes));
    IMAGE twice;
    ASSERT_TRUE(decode(&twice, bytes, 0, 200));
    ASSERT_EQ(twice.height, 200);

    // Source row n (from 1) lands on (n - 1) * 199 / 99; each row between
    // copies the one above; the last source row lands on the last row.
    std::vector<int> source_of(200, -1);
    // Enlarging moves each source row at least two targets on, so no entry is overwritten. The
    // entries left at -1 are the rows that no source row reaches.
    for (int n = 1; n <= 100; ++n)
        source_of[(n - 1) * 199 / 99] = n - 1;
    EXPECT_EQ(source_of[199], 99);
    EXPECT_EQ(source_of[1], -1);  // 0 -> 0, 1 -> 2: row 1 is a copy
    // Ascending order lets a filled entry serve the next one. Entry 0 is set by the first source
    // row, so t - 1 holds a real index.
    for (int t = 1; t < 200; ++t)
        if (source_of[t] == -1)
            source_of[t] = source_of[t - 1];
    for (int t = 0; t < 200; ++t)
        EXPECT_EQ(row_of(twice, t), row_of(full, source_of[t])) << t;
}

TEST(JpegFile, OnePixelWideOrHighFillsTheTarget)
{
    // Along a side of one pixel every target takes index 0 (no division by
    // zero); along the other side the usual rule holds (6 -> 4 rows keeps
    // rows 0, 2, 4, 5; 6 -> 5 columns keeps 0, 2, 3, 4, 5).
    struct CASE {
        int width, height;
        // For each target column or row, the source index (from 0) it should show. Six rows into
        // four map by i * 3 / 5 to 0, 0, 1, 1, 2, 3, and the first arrivals are 0, 2, 4 and 5.
        int columns[5];
        int rows[4];
    };
    const CASE cases[] = {
        {1, 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {1, 6, {0, 0, 0, 0, 0}, {0, 2, 4, 5}},
        {6, 1, {0, 2, 3, 4, 5}, {0, 0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        IMAGE source(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                source.pixels[y * source.stride + x] = grey(40 * (x + y) + 20);
        const std::vector<uint8_t> bytes = encode(source);
        IMAGE full;
        ASSERT_TRUE(decode(&full, bytes));
        IMAGE big;
        // The target of 5 by 4 differs from every source size here, so the scaling path runs
        // rather than the same-size copy.
        ASSERT_TRUE(decode(&big, bytes, 5, 4));
        ASSERT_EQ(big.width, 5);
        ASSERT_EQ(big.height, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(big.pixels[y * big.stride + x],
                          full.pixels[c.rows[y] * full.stride + c.columns[x]])
                    << x << "," << y;
    }
}

TEST(JpegFile, ColoursSurviveAndProgressiveScansAreWritten)
{
    IMAGE source(16, 16);
    // One flat colour leaves no edges to blur, so the tolerance of 3 has to cover only colour
    // conversion and rounding.
    source.clear(0x80C86432u, true);  // alpha is dropped on the way
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const std::vector<uint8_t> bytes = encode(source, 95, progressive);
        // FF C2 opens the frame header of a progressive file, where a baseline file has FF C0.
        // Compressed data puts a zero byte after each FF, so the pair does not arise there by
        // chance.
        const uint8_t sof2[] = {0xFF, 0xC2};
        EXPECT_EQ(std::search(bytes.begin(), bytes.end(), sof2, sof2 + 2) != bytes.end(),
                  progressive);
        IMAGE back;
        ASSERT_TRUE(decode(&back, bytes));
        const uint32_t pixel = back.pixels[5 * back.stride + 5];
        // The source alpha was 0x80; the decoder sets full alpha itself.
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_NEAR(int((pixel >> 16) & 0xFF), 0xC8, 3);
        EXPECT_NEAR(int((pixel >> 8) & 0xFF), 0x64, 3);
        EXPECT_NEAR(int(pixel & 0xFF), 0x32, 3);
    }
}

// A one-component JPEG made with libjpeg directly.
std::vector<uint8_t> grey_jpeg(const std::vector<uint8_t>& values)
{
    // write_jpeg passes three RGB components whatever the picture, so the decoder's one-component
    // branch needs a file made this way.
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and may replace this buffer while writing. The pointer and size are final
    // only after jpeg_finish_compress, which is why the copy is made after it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(values.size());
    info.image_height = 1;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPROW row = const_cast<JSAMPROW>(values.data());
    jpeg_write_scanlines(&info, &row, 1);
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the memory from jpeg_mem_dest; that is left to the
    // caller.
    std::free(buffer);
    return out;
}

TEST(JpegFile, GreyJpegGivesEqualChannels)
{
    const std::vector<uint8_t> bytes = grey_jpeg({0, 90, 180, 255, 255, 180, 90, 0});
    IMAGE image;
    ASSERT_TRUE(read_jpeg_memory(&image, bytes.data(), int32_t(bytes.size())));
    ASSERT_EQ(image.width, 8);
    for (int x = 0; x < 8; ++x) {
        const uint32_t pixel = image.pixels[x];
        EXPECT_EQ(pixel >> 24, 0xFFu);
        // Exact equality holds despite the lossy format, because the three channels are copies of
        // one decoded sample. Comparison with the input value, further down, needs a tolerance.
        EXPECT_EQ((pixel >> 16) & 0xFF, pixel & 0xFF);
        EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    EXPECT_NEAR(int(image.pixels[2] & 0xFF), 180, 3);
}

TEST(JpegFile, MemoryDecodingGuardsItsArguments)
{
    IMAGE source(4, 4);
    source.clear(0xFF102030u, true);
    const std::vector<uint8_t> bytes = encode(source);
    IMAGE image;
    EXPECT_FALSE(read_jpeg_memory(&image, nullptr, 10));
    EXPECT_FALSE(read_jpeg_memory(&image, bytes.data(), 0));
    EXPECT_FALSE(read_jpeg_memory(&image, bytes.data(), -5));
    ASSERT_TRUE(read_jpeg_memory(&image, bytes.data(), int32_t(bytes.size())));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 4);
    // There is no device to refill from, so running out of the given bytes is an error at once.
    EXPECT_FALSE(read_jpeg_memory(&image, bytes.data(), int32_t(bytes.size()) / 2));
}

TEST(JpegFile, DamagedFilesFailCleanly)
{
    IMAGE source(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            source.pixels[y * source.stride + x] = grey((x * 11 + y * 7) % 256);
    const std::vector<uint8_t> bytes = encode(source);

    // Captures standard error over all the damaged inputs, since libjpeg's own message routine
    // would print there.
    testing::internal::CaptureStderr();
    // The lengths cover an empty file, the start marker alone, a cut before the picture data, a
    // cut about halfway, and a file lacking just its two-byte end marker.
    for (const size_t length : {size_t(0), size_t(2), size_t(20), bytes.size() / 2,
                                bytes.size() - 2}) {
        SCOPED_TRACE(length);
        IMAGE image;
        EXPECT_FALSE(decode(&image, bytes, 0, 0, length));
        // The scaled path must fail in the same way as the same-size path above.
        EXPECT_FALSE(decode(&image, bytes, 10, 10, length));
    }
    // FF D8 is the start marker, so this input passes the first check and fails on what follows.
    // The PNG signature below fails at that first check.
    std::vector<uint8_t> noise = {0xFF, 0xD8};
    for (int i = 0; i < 300; ++i)
        noise.push_back(uint8_t(i * 97 + 5));
    IMAGE image;
    EXPECT_FALSE(decode(&image, noise));
    const std::vector<uint8_t> png_signature = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    EXPECT_FALSE(decode(&image, png_signature));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
}

TEST(JpegFile, OversizedPicturesAreRefused)
{
    IMAGE source(8, 8);
    source.clear(0xFF808080u, true);
    std::vector<uint8_t> bytes = encode(source);
    // The frame header: FF C0, length, precision, height, width.
    const uint8_t sof0[] = {0xFF, 0xC0};
    auto at = std::search(bytes.begin(), bytes.end(), sof0, sof0 + 2);
    ASSERT_NE(at, bytes.end());
    // From the FF, the marker takes 2 bytes, the length 2, the precision 1 and the height 2, which
    // puts the width at offset 7 and the height at 5. Both are stored high byte first.
    const size_t width_offset = size_t(at - bytes.begin()) + 7;
    bytes[width_offset] = uint8_t((max_image_side + 1) >> 8);
    bytes[width_offset + 1] = uint8_t(max_image_side + 1);
    IMAGE image(3, 3);
    EXPECT_FALSE(decode(&image, bytes));
    // An unchanged width shows that the refusal came before the image was resized.
    EXPECT_EQ(image.width, 3);

    const std::vector<uint8_t> good = encode(source);
    EXPECT_FALSE(decode(&image, good, max_image_side + 1, 4));
    EXPECT_EQ(image.width, 3);

    // Both sides within the limit, but 268 million pixels: refused from the
    // header, as a requested size of as many pixels is.
    for (size_t side_at : {width_offset - 2, width_offset}) {
        bytes[side_at] = uint8_t(max_image_side >> 8);
        bytes[side_at + 1] = uint8_t(max_image_side);
    }
    EXPECT_FALSE(decode(&image, bytes));
    // This file's header is valid and small, so the refusal comes from the requested 64,008,000
    // pixels when decode_jpeg sizes the image.
    EXPECT_FALSE(decode(&image, good, 8001, 8000));
    EXPECT_EQ(image.width, 3);
    // The same image object must still accept a picture after all the refusals.
    EXPECT_TRUE(decode(&image, good, 16, 16));
}

TEST(JpegFile, QualityAboveHundredWritesNothing)
{
    IMAGE source(4, 4);
    source.clear(0xFFFFFFFFu, true);
    MEMORY_DEVICE device;
    EXPECT_FALSE(write_jpeg(&source, &device, 101, false));
    // The quality check comes before any output, so the device has received nothing.
    EXPECT_EQ(device.size(), 0);
    IMAGE empty;
    EXPECT_FALSE(write_jpeg(&empty, &device, 80, false));

    const char* home = std::getenv("DUVA_HOME");
    // Falls back to /tmp when the variable is unset or empty. The directory is created before
    // set_path_if_exists, which is asserted to succeed.
    const std::string directory =
        std::string(home && home[0] ? home : "/tmp") + "/image_jpeg_test";
    std::filesystem::create_directories(directory);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
    EXPECT_FALSE(save_jpeg_image_file(&source, 101, false, &folder, "card.jpg"));
    // A refused save still leaves a card.jpg of zero bytes behind. The valid save that follows
    // reuses the name, and loading it back shows that it replaced the empty file.
    EXPECT_TRUE(std::filesystem::exists(directory + "/card.jpg"));
    EXPECT_EQ(std::filesystem::file_size(directory + "/card.jpg"), 0u);
    EXPECT_TRUE(save_jpeg_image_file(&source, 100, false, &folder, "card.jpg"));
    IMAGE back;
    EXPECT_TRUE(load_jpeg_image_file(&back, 0, 0, true, &folder, "card.jpg"));
    EXPECT_EQ(back.width, 4);
    std::filesystem::remove_all(directory);
}

}  // namespace
