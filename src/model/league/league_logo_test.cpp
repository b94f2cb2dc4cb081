/*
 * Checks logo loading and the league's image cache, with real files in a temporary folder and with
 * images built in memory. The fixture makes that folder for each test and sets the global
 * current_database aside; its helpers write good, cut or hand-built files there. The tests that
 * use it set logo_file on a LEAGUE, call load_logo and look at what logo_images then holds. The
 * last test needs no files and drives add_logo_image and get_logo_image directly.
 */
#include "model/league/league_logo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace {

// Opaque colours with every channel at 0 or 255, so nothing on the way
// through the file can shift them.
uint32_t pattern_pixel(int32_t x, int32_t y)
{
    // Depends on both coordinates, so shifted or swapped pixels show up. Pixel (3, 1) has odd x
    // and odd y, and 3 / 3 + 1 is even, which gives red and green without blue: 0xFFFFFF00.
    const uint32_t red = (x % 2) ? 0xFF0000u : 0;
    const uint32_t green = (y % 2) ? 0x00FF00u : 0;
    const uint32_t blue = ((x / 3 + y) % 2) ? 0x0000FFu : 0;
    return 0xFF000000u | red | green | blue;
}

void fill_pattern(IMAGE* image)
{
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x)
            *image->pixel_at(x, y) = pattern_pixel(x, y);
}

// Entries are read without a null check, so the list must hold real images only.
int32_t count_of_size(const LEAGUE& league, int32_t width, int32_t height)
{
    int32_t n = 0;
    for (int32_t i = 0; i < league.logo_images.count; ++i) {
        const auto* image = static_cast<const IMAGE*>(league.logo_images.get(i));
        if (image->width == width && image->height == height)
            ++n;
    }
    return n;
}

// The CRC-32 that PNG chunks carry, taken over the bytes from "from" up to but not including "to".
uint32_t crc32_of(const std::vector<uint8_t>& bytes, size_t from, size_t to)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < to; ++i) {
        crc ^= bytes[i];
        // One round per bit. 0 - (crc & 1) is all ones when the low bit is set and zero otherwise,
        // so the polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put_be32(std::vector<uint8_t>* bytes, uint32_t value)
{
    // PNG stores its numbers with the highest byte first: 1000000 becomes 00 0F 42 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes->push_back(uint8_t(value >> shift));
}

void append_chunk(std::vector<uint8_t>* bytes, const char* type, const std::vector<uint8_t>& data)
{
    // The length counts the data alone, without type or checksum.
    put_be32(bytes, uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers type and data but not the
    // length.
    const size_t start = bytes->size();
    bytes->insert(bytes->end(), type, type + 4);
    bytes->insert(bytes->end(), data.begin(), data.end());
    put_be32(bytes, crc32_of(*bytes, start, bytes->size()));
}

// A well-formed PNG header that claims a picture far beyond any sane size.
std::vector<uint8_t> absurd_png()
{
    std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put_be32(&header, 1000000);  // width
    put_be32(&header, 1000000);  // height
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    append_chunk(&bytes, "IHDR", header);
    // No pixel data comes between header and end. The chunks and checksums are valid, so what is
    // left to refuse is the claimed size, which would need about 4 TB at four bytes a pixel.
    append_chunk(&bytes, "IEND", {});
    return bytes;
}

class LeagueLogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/league_logo_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        // Tests start without an open database; one that needs it sets the global itself, and
        // TearDown puts the old value back.
        saved_database = current_database;
        current_database = nullptr;
    }

    void TearDown() override
    {
        current_database = saved_database;
        // With an error code, a failed clean-up is reported there instead of thrown as a
        // filesystem error out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // ASSERT_TRUE needs a void function and leaves only this helper: the failure is recorded, but
    // the calling test runs on.
    void write_png(const char* name, int32_t width, int32_t height)
    {
        IMAGE image(width, height);
        fill_pattern(&image);
        ASSERT_TRUE(save_png_image_file(&image, &folder, name)) << name;
    }

    // JPEG is lossy, so tests compare only the size of such pictures, not their pixels.
    void write_jpeg(const char* name, int32_t width, int32_t height)
    {
        IMAGE image(width, height);
        fill_pattern(&image);
        ASSERT_TRUE(save_jpeg_image_file(&image, 90, false, &folder, name)) << name;
    }

    void write_bytes(const char* name, const std::vector<uint8_t>& bytes)
    {
        FILE* file = std::fopen((root + "/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // An empty vector may have a null data pointer; skipping the write still leaves a file of
        // zero length.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // A missing file and an empty one both give an empty vector.
    std::vector<uint8_t> read_bytes(const char* name)
    {
        std::vector<uint8_t> bytes;
        FILE* file = std::fopen((root + "/" + name).c_str(), "rb");
        if (file == nullptr)
            return bytes;
        // An int, so that the byte 0xFF stays distinct from EOF.
        int c;
        while ((c = std::fgetc(file)) != EOF)
            bytes.push_back(uint8_t(c));
        std::fclose(file);
        return bytes;
    }

    std::string root;
    FOLDER folder;
    DATABASE* saved_database = nullptr;
};

TEST_F(LeagueLogo, DecodesByExtensionWithoutRegardToCase)
{
    write_png("plain.png", 20, 10);
    write_png("capitals.PNG", 20, 10);
    write_jpeg("photo.jpg", 24, 16);
    write_jpeg("photo_caps.JPG", 24, 16);
    write_png("animated.gif", 20, 10);     // a readable picture, but not a logo kind
    write_png("png_inside.jpg", 20, 10);   // the extension picks the decoder
    write_png("no_extension", 20, 10);
    // The nested picture really exists, so its refusal comes from the slash in the name and not
    // from a missing file.
    ASSERT_EQ(mkdir((root + "/sub").c_str(), 0755), 0);
    write_png("sub/nested.png", 20, 10);

    struct {
        const char* name;
        bool loads;
        int32_t width, height;
    } cases[] = {
        {"plain.png", true, 20, 10},
        {"capitals.PNG", true, 20, 10},
        {"photo.jpg", true, 24, 16},
        {"photo_caps.JPG", true, 24, 16},
        {"animated.gif", false, 0, 0},
        {"png_inside.jpg", false, 0, 0},
        {"no_extension", false, 0, 0},
        {"missing.png", false, 0, 0},
        {"", false, 0, 0},
        {"sub/nested.png", false, 0, 0},  // only plain names inside the logo folder
        {"../sub/nested.png", false, 0, 0},
    };
    // A new league for each case starts with an empty cache. No picture here is 150 x 150, so
    // load_logo finds no master and a good file adds exactly one image.
    for (const auto& c : cases) {
        LEAGUE league;
        league.logo_file.set(c.name);
        league.load_logo(&folder, false);
        if (!c.loads) {
            EXPECT_EQ(league.logo_images.count, 0) << c.name;
            continue;
        }
        ASSERT_EQ(league.logo_images.count, 1) << c.name;
        EXPECT_EQ(count_of_size(league, c.width, c.height), 1) << c.name;
    }
}

// PNG is lossless, so exact equality is fair; the unequal sides would also expose swapped axes.
TEST_F(LeagueLogo, PngPixelsArriveUnchanged)
{
    write_png("colours.png", 9, 7);
    LEAGUE league;
    league.logo_file.set("colours.png");
    league.load_logo(&folder, false);
    ASSERT_EQ(league.logo_images.count, 1);
    IMAGE* image = static_cast<IMAGE*>(league.logo_images.get(0));
    ASSERT_TRUE(image->has_pixels());
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 9; ++x)
            ASSERT_EQ(*image->pixel_at(x, y), pattern_pixel(x, y)) << x << "," << y;
}

TEST_F(LeagueLogo, DamagedOrAbsurdFilesLoadNothing)
{
    write_png("good.png", 40, 40);
    std::vector<uint8_t> good = read_bytes("good.png");
    // Makes sure that the cuts below lie inside the file.
    ASSERT_GT(good.size(), 60u);
    write_bytes("truncated.png", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    // The first 8 bytes are only the PNG signature, with no chunk after it.
    write_bytes("header_only.png", std::vector<uint8_t>(good.begin(), good.begin() + 8));
    write_bytes("empty.png", {});
    write_bytes("absurd.png", absurd_png());
    write_bytes("garbage.jpg", std::vector<uint8_t>(300, 0x5A));
    write_jpeg("cut.jpg", 40, 40);
    std::vector<uint8_t> jpeg = read_bytes("cut.jpg");
    // Overwrites the good JPEG with its own first 20 bytes, too few to hold any pixel data.
    write_bytes("cut.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20));

    for (const char* name : {"truncated.png", "header_only.png", "empty.png", "absurd.png",
                             "garbage.jpg", "cut.jpg"}) {
        LEAGUE league;
        // Must come from new: once add_logo_image returns true the list owns the image and deletes
        // it on removal.
        auto* kept = new IMAGE(25, 25);
        league.add_logo_image(kept);
        league.logo_file.set(name);
        league.load_logo(&folder, false);
        ASSERT_EQ(league.logo_images.count, 1) << name;
        // Comparing pointers shows that the old entry itself survived, not just an image of equal
        // size.
        EXPECT_EQ(league.logo_images.get(0), kept) << name;
    }
}

TEST_F(LeagueLogo, LoadingTwiceKeepsOneImageOfTheSize)
{
    write_png("league.png", 150, 150);
    for (bool with_database : {false, true}) {
        DATABASE database("logos");
        current_database = with_database ? &database : nullptr;
        LEAGUE league;
        league.logo_file.set("league.png");
        league.load_logo(&folder, false);
        // The second call decodes into a new IMAGE; add_logo_image removes the cached one of the
        // same size before it appends this one.
        league.load_logo(&folder, false);
        EXPECT_EQ(league.logo_images.count, 1) << with_database;
        EXPECT_EQ(count_of_size(league, 150, 150), 1) << with_database;
        // Cleared before the local database ends with this round of the loop.
        current_database = nullptr;
    }
}

// With a database open the other sizes are made again from the 150 x 150
// master: an older image of another size is dropped, and each size is kept
// once beside the master.
TEST_F(LeagueLogo, MasterReplacesOtherSizesWhenADatabaseIsOpen)
{
    // The size matters: load_logo looks for a 150 x 150 image in the cache and goes on to
    // write_scaled_logo_copies only when it finds one.
    write_png("league.png", 150, 150);
    DATABASE database("logos");
    current_database = &database;
    LEAGUE league;
    league.add_logo_image(new IMAGE(25, 25));
    league.logo_file.set("league.png");
    league.load_logo(&folder, false);
    ASSERT_EQ(league.logo_images.count, 1 + database.logo_sizes.count);
    EXPECT_EQ(count_of_size(league, 150, 150), 1);
    EXPECT_EQ(count_of_size(league, 25, 25), 1);
    EXPECT_EQ(league.get_logo_image(150, 150), league.logo_images.get(0));
}

TEST_F(LeagueLogo, MissingLogoLeavesTheListAsItWas)
{
    DATABASE database("logos");
    struct {
        bool create_missing;
        // Only the last case gets as far as find_league_logo and create_random_league_logo; the
        // other three return before them, for want of create_missing or of a database.
        DATABASE* database;
    } cases[] = {{false, nullptr}, {false, &database}, {true, nullptr}, {true, &database}};
    for (const auto& c : cases) {
        current_database = c.database;
        LEAGUE league;
        auto* kept = new IMAGE(60, 40);
        league.add_logo_image(kept);
        league.logo_file.set("nowhere.png");
        league.load_logo(&folder, c.create_missing);
        ASSERT_EQ(league.logo_images.count, 1);
        EXPECT_EQ(league.logo_images.get(0), kept);
    }
    current_database = nullptr;
}

TEST_F(LeagueLogo, DeletedLeagueLoadsNothing)
{
    // The file is good and create_missing is on, so the empty list can only come from the deleted
    // flag, which load_logo tests first.
    write_png("league.png", 30, 30);
    LEAGUE league;
    league.deleted = 1;
    league.logo_file.set("league.png");
    league.load_logo(&folder, true);
    EXPECT_EQ(league.logo_images.count, 0);
}

TEST_F(LeagueLogo, NoFolderLoadsNothing)
{
    LEAGUE league;
    league.logo_file.set("league.png");
    // read_league_logo_picture refuses a null folder before it looks at the name, and without
    // create_missing load_logo then returns.
    league.load_logo(nullptr, false);
    EXPECT_EQ(league.logo_images.count, 0);
}

TEST(LeagueLogoCache, OneImagePerSize)
{
    LEAGUE league;
    auto* empty = new IMAGE;
    EXPECT_FALSE(league.add_logo_image(empty));  // refused: stays ours
    delete empty;
    EXPECT_FALSE(league.add_logo_image(nullptr));

    auto* first = new IMAGE(50, 50);
    auto* other = new IMAGE(25, 25);
    // Shares its width with first and its height with other, so a match on one side alone would
    // wrongly replace an image.
    auto* wide = new IMAGE(50, 25);
    auto* second = new IMAGE(50, 50);
    EXPECT_TRUE(league.add_logo_image(first));
    EXPECT_TRUE(league.add_logo_image(other));
    EXPECT_TRUE(league.add_logo_image(wide));
    EXPECT_TRUE(league.add_logo_image(second));  // deletes first
    // Removing first from index 0 moves other and wide down one place, and second is appended
    // behind them.
    ASSERT_EQ(league.logo_images.count, 3);
    EXPECT_EQ(league.logo_images.get(0), other);
    EXPECT_EQ(league.logo_images.get(1), wide);
    EXPECT_EQ(league.logo_images.get(2), second);
    EXPECT_EQ(league.get_logo_image(50, 50), second);
    EXPECT_EQ(league.get_logo_image(50, 25), wide);
    EXPECT_EQ(league.get_logo_image(25, 50), nullptr);

    // Adding a cached image again keeps it alive and moves it to the end.
    EXPECT_TRUE(league.add_logo_image(other));
    // Still three: the entry is taken out with the delete callback switched off, then appended,
    // which leaves wide, second, other.
    ASSERT_EQ(league.logo_images.count, 3);
    EXPECT_EQ(league.logo_images.get(2), other);
    // Reads through the pointer, which is valid only if the move did not delete the image.
    EXPECT_EQ(other->width, 25);
}

}  // namespace
