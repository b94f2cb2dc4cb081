/*
 * Checks the name rules, the import and the choice by year against real files in a scratch
 * directory. Each fixture test gets a source and a target folder of its own and a message box
 * provider that records the texts, so a test can count the failures reported to the user. Pictures
 * come from the project's save functions where their content matters, and from one-byte files
 * where just the name is looked at.
 */
#include "platform/image_file_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/sys/message_box.h"

namespace {

// Filled by answer_box as "caption|text". It outlives the single test, so SetUp empties it.
std::vector<std::string> boxes;

int answer_box(const char* caption, const char* text)
{
    boxes.push_back(std::string(caption) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

class ImageFileHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/image_helpers_XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a writable, terminated
        // buffer.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        std::filesystem::create_directories(directory + "/source");
        std::filesystem::create_directories(directory + "/target");
        ASSERT_TRUE(source.set_path_if_exists((directory + "/source").c_str()));
        ASSERT_TRUE(target.set_path_if_exists((directory + "/target").c_str()));
        boxes.clear();
        set_message_box_answer_provider(answer_box);
    }

    void TearDown() override
    {
        // The provider is set for the whole program and would otherwise stay in force for tests
        // outside this fixture.
        set_message_box_answer_provider(nullptr);
        std::filesystem::remove_all(directory);
    }

    // The year search looks at names and does not open the files, so one byte is enough.
    void touch(const char* name) const
    {
        FILE* f = std::fopen((directory + "/source/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("x", f);
        std::fclose(f);
    }

    // Returns the name after the call, which shows whether a failed search left it alone.
    std::string find(const char* name, int32_t year, bool* found) const
    {
        KELM_STRING text(name);
        *found = find_image_for_year(&source, &text, year);
        return text.c_str();
    }

    std::string directory;
    FOLDER source, target;
};

TEST(ImageFileName, RecognisesPictureEndings)
{
    // ".png" is refused for its length of four, while "a.tif" is long enough and fails on its
    // ending.
    struct CASE {
        const char* name;
        bool image;
    } cases[] = {
        {"a.PNG", true}, {"x.jpeg", true}, {"y.Gif", true}, {"z.pcx", true}, {"w.bmp", true},
        {".png", false}, {"a.tif", false}, {"png", false}, {nullptr, false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(is_image_file(c.name), c.image) << (c.name ? c.name : "(null)");
}

TEST_F(ImageFileHelpers, ImportReadsColoursFromTheName)
{
    IMAGE image(4, 4);
    ASSERT_TRUE(save_png_image_file(&image, &source, "league_255000000_FFFFFF.png"));
    // The value 7 marks a slot that was not written; the name holds two colours, so the third has
    // to keep it.
    uint32_t first = 7, second = 7, third = 7;
    // The six pointers not listed are null, and the import accepts that.
    uint32_t* colours[9] = {&first, &second, &third};
    ASSERT_TRUE(import_image_with_colors(&source, "league_255000000_FFFFFF.png", &target, "logo.png",
                                         colours));
    uint32_t red = 0, white = 0;
    make_rgb(255, 0, 0, &red);
    make_rgb(255, 255, 255, &white);
    EXPECT_EQ(first, red);
    EXPECT_EQ(second, white);
    EXPECT_EQ(third, 7u);
    EXPECT_TRUE(target.file_exists("logo.png"));

    // A component above 255 leaves the colours untouched.
    ASSERT_TRUE(save_png_image_file(&image, &source, "league_256000000.png"));
    // The import above left red here, so the mark is put back.
    first = 7;
    ASSERT_TRUE(import_image_with_colors(&source, "league_256000000.png", &target, "logo2.png", colours));
    EXPECT_EQ(first, 7u);

    // A null colour keeps its place: the second colour of the name lands second.
    second = 7;
    // 255000000 uses up the null slot 0, which moves FFFFFF to slot 1.
    uint32_t* skip_first[9] = {nullptr, &second};
    ASSERT_TRUE(import_image_with_colors(&source, "league_255000000_FFFFFF.png", &target, "logo3.png",
                                         skip_first));
    EXPECT_EQ(second, white);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ImageFileHelpers, ImportConvertsJpegAndRefusesOtherKinds)
{
    IMAGE image(8, 8);
    // The colour expected below comes from the name, not from the pixels.
    ASSERT_TRUE(save_jpeg_image_file(&image, 90, false, &source, "cap_00FF00.jpg"));
    uint32_t colour = 0;
    uint32_t* colours[9] = {&colour};
    ASSERT_TRUE(import_image_with_colors(&source, "cap_00FF00.jpg", &target, "cap.png", colours));
    IMAGE loaded;
    EXPECT_TRUE(load_image(&loaded, &target, "cap.png", -1, -1));
    uint32_t green = 0;
    make_rgb(0, 255, 0, &green);
    EXPECT_EQ(colour, green);

    touch("cap.tif");
    // The first file exists but is of no supported kind; the second is of the right kind but does
    // not exist. Each adds one box.
    EXPECT_FALSE(import_image_with_colors(&source, "cap.tif", &target, "other.png", colours));
    EXPECT_FALSE(import_image_with_colors(&source, "missing.jpg", &target, "other.png", colours));
    EXPECT_FALSE(target.file_exists("other.png"));
    // A fatal check, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Couldn't save the file! Probably the file is in use or write-protected?"),
              std::string::npos);
}

TEST_F(ImageFileHelpers, YearVariants)
{
    for (const char* name : {"logo.png", "logo_1990.png", "logo_2000-2005.png", "logo_1980.jpg",
                             "logo_1995.gif", "other_1990.png"})
        touch(name);
    struct CASE {
        int32_t year;
        const char* expected;
    } cases[] = {
        {2003, "logo_2000-2005.png"},  // inside the range
        {2000, "logo_2000-2005.png"},  // the range starts this year
        {1995, "logo_1990.png"},       // the latest earlier year; .gif variants never count
        {1990, "logo_1990.png"},       // the exact year wins at once
        {1985, "logo_1980.jpg"},
        {1975, "logo.png"},
        {2010, "logo_1990.png"},       // the range ended; the plain file scores lower
    };
    for (const CASE& c : cases) {
        bool found = false;
        // The path in front of the name has to be ignored. For 2010 the range scores 0, the years
        // 1980 and 1990 score 20 each with the later one winning, and the plain file scores 10.
        EXPECT_EQ(find("some/folder/logo.png", c.year, &found), c.expected) << c.year;
        EXPECT_TRUE(found);
    }
}

TEST_F(ImageFileHelpers, NoVariantFitsAnEarlierYear)
{
    touch("badge_1990.png");
    touch("badge_2000-2005.png");
    bool found = true;
    // There is no plain badge.png on disk, and 1990 and 2000 both lie after 1950, so no entry
    // scores.
    EXPECT_EQ(find("badge.png", 1950, &found), "badge.png");
    EXPECT_FALSE(found);
}

}  // namespace
