/*
 * Checks how a league derives its logo file name and how it serves logo pictures of a requested
 * size. The fixture gives a test its own temporary folder, write_master puts a 150 x 150 picture
 * there under a name with _150 before the extension, and get_logo_image is then asked for sizes.
 * The expectations follow the order of its sources: the league's cache, a file of that size, then
 * a copy scaled from the master. logo_images.count tells which pictures stayed in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/league/league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"

namespace {

TEST(LeagueLogoFileName, CleanedAndLowerCased)
{
    // The dot is dropped while a space, a slash and a colon each turn into an underscore, so "A/B:
    // C" ends up with two in a row. An empty name leaves just the extension.
    const struct {
        const char* name;
        bool with_extension;
        const char* expected;
    } cases[] = {
        {"St. Louis League", false, "st_louis_league"},
        {"St. Louis League", true, "st_louis_league.png"},
        {"A/B: C", false, "a_b__c"},
        {"", true, ".png"},
    };
    for (const auto& c : cases) {
        LEAGUE league;
        league.name.set(c.name);
        // Starts with text in it, so a result that was appended instead of replaced would fail.
        KELM_STRING text("old");
        league.get_logo_file_name(&text, c.with_extension);
        EXPECT_STREQ(text.c_str(), c.expected) << c.name;
    }
}

// Left half red, right half blue: a scaled copy keeps the halves apart.
void fill_halves(IMAGE* image)
{
    // At a width of 150 the columns 0 to 74 are red and 75 to 149 blue.
    for (int32_t y = 0; y < image->height; ++y)
        for (int32_t x = 0; x < image->width; ++x)
            *image->pixel_at(x, y) = x < image->width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
}

// Thresholds instead of exact values, because scaling and JPEG compression shift the colours a
// little.
bool reddish(uint32_t pixel) { return ((pixel >> 16) & 0xFF) > 200 && (pixel & 0xFF) < 60; }
bool bluish(uint32_t pixel) { return (pixel & 0xFF) > 200 && ((pixel >> 16) & 0xFF) < 60; }

class LeagueSizedLogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the six X characters in place, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/league_logos_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }

    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed cleanup cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void write_master(const char* name, bool jpeg)
    {
        IMAGE image(150, 150);
        fill_halves(&image);
        if (jpeg)
            ASSERT_TRUE(save_jpeg_image_file(&image, 90, false, &folder, name));
        else
            ASSERT_TRUE(save_png_image_file(&image, &folder, name));
    }

    std::string root;
    FOLDER folder;
};

TEST_F(LeagueSizedLogo, MissingMasterGivesNothing)
{
    LEAGUE league;
    league.logo_file.set("abc.jpg");
    EXPECT_EQ(league.get_logo_image(&folder, 150, 150), nullptr);
    EXPECT_EQ(league.get_logo_image(&folder, 40, 40), nullptr);
    EXPECT_FALSE(folder.file_exists("abc_40.jpg"));
    // A failed request leaves no empty entry in the cache.
    EXPECT_EQ(league.logo_images.count, 0);
}

TEST_F(LeagueSizedLogo, SizeIsMadeFromTheMasterSavedAndCached)
{
    write_master("abc_150.jpg", true);
    LEAGUE league;
    league.logo_file.set("abc.jpg");

    IMAGE* small = league.get_logo_image(&folder, 40, 40);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 40);
    EXPECT_EQ(small->height, 40);
    // In a copy 40 wide the halves meet at x = 20; 5 and 34 lie far enough from that edge to be
    // free of blended pixels.
    EXPECT_TRUE(reddish(*small->pixel_at(5, 20)));
    EXPECT_TRUE(bluish(*small->pixel_at(34, 20)));
    EXPECT_TRUE(folder.file_exists("abc_40.jpg"));

    // The saved file is a JPEG of that size.
    IMAGE reread;
    ASSERT_TRUE(load_jpeg_image_file(&reread, 0, 0, false, &folder, "abc_40.jpg"));
    EXPECT_EQ(reread.width, 40);

    // Master and size are both cached; the next request makes nothing.
    EXPECT_EQ(league.logo_images.count, 2);
    // With the file gone, the same pointer can only come from the cache, and the file staying
    // absent shows that nothing was scaled or saved again.
    std::filesystem::remove(root + "/abc_40.jpg");
    EXPECT_EQ(league.get_logo_image(&folder, 40, 40), small);
    EXPECT_FALSE(folder.file_exists("abc_40.jpg"));
}

TEST_F(LeagueSizedLogo, PngMasterGivesPngCopies)
{
    write_master("abc_150.PNG", false);
    LEAGUE league;
    league.logo_file.set("abc.PNG");  // the extension is matched without regard to case
    IMAGE* image = league.get_logo_image(&folder, 64, 32);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 32);
    // The file name carries the width alone: 64 x 32 is saved as abc_64, with the extension
    // spelled as in logo_file.
    ASSERT_TRUE(folder.file_exists("abc_64.PNG"));
    IMAGE reread;
    EXPECT_TRUE(load_image(&reread, &folder, "abc_64.PNG", -1, -1));
    EXPECT_EQ(reread.height, 32);
}

TEST_F(LeagueSizedLogo, ExistingSizedFileIsLoadedNotRemade)
{
    write_master("abc_150.png", false);
    // Green occurs nowhere in the master, so a green pixel proves that the picture came from this
    // file.
    IMAGE green(40, 40);
    green.clear(0xFF00FF00u, true);
    ASSERT_TRUE(save_png_image_file(&green, &folder, "abc_40.png"));
    LEAGUE league;
    league.logo_file.set("abc.png");
    IMAGE* image = league.get_logo_image(&folder, 40, 40);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(*image->pixel_at(5, 5) & 0x00FFFFFFu, 0x00FF00u);
    EXPECT_EQ(league.logo_images.count, 1);  // the master was not needed
}

TEST_F(LeagueSizedLogo, NothingSavedOrReturnedWithoutAKnownFormat)
{
    // A master under an unknown extension still loads (the content decides),
    // but no copy can be saved under it.
    write_master("abc_150.bmp", false);
    LEAGUE league;
    league.logo_file.set("abc.bmp");
    EXPECT_NE(league.get_logo_image(&folder, 150, 150), nullptr);
    EXPECT_EQ(league.get_logo_image(&folder, 40, 40), nullptr);
    EXPECT_FALSE(folder.file_exists("abc_40.bmp"));
    // Just the master is held; the copy that could not be saved was not cached either.
    EXPECT_EQ(league.logo_images.count, 1);
}

TEST_F(LeagueSizedLogo, RefusedRequests)
{
    write_master("abc_150.png", false);
    LEAGUE league;
    league.logo_file.set("abc.png");
    EXPECT_EQ(league.get_logo_image(&folder, 0, 40), nullptr);
    EXPECT_EQ(league.get_logo_image(&folder, 40, -1), nullptr);
    EXPECT_EQ(league.get_logo_image(nullptr, 150, 150), nullptr);  // no folder: cache only
    league.logo_file.set("../abc.png");  // would leave the logo folder
    EXPECT_EQ(league.get_logo_image(&folder, 150, 150), nullptr);
    league.logo_file.set("");
    EXPECT_EQ(league.get_logo_image(&folder, 150, 150), nullptr);
    // None of the refused requests put a picture into the cache, not even the master that does
    // exist in the folder.
    EXPECT_EQ(league.logo_images.count, 0);
}

}  // namespace
