/*
 * Runs the almanac's file moves, image copies and menu stamping against a real league tree in a
 * fresh temporary folder. The fixture makes current_database point at a database whose folder
 * members name that tree, so move_files_to_almanac, which gets only a year, finds its files there.
 * Message boxes go to answer_box, which keeps their text, so a test can check what the user was
 * told as well as the result. The tests lay out small files, call the code and then look at the
 * disk. The last test needs no fixture and pins positions in the image name table.
 */
#include "model/database/season_almanac.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Texts of the boxes raised since the last SetUp. It lives outside the fixture because answer_box
// is a plain function without access to the test object.
std::vector<std::string> boxes;

// Answers OK at once, so a test that raises a box does not wait for a user.
int answer_box(const char*, const char* text)
{
    boxes.push_back(text);
    return MESSAGE_BOX_ANSWER_OK;
}

class SeasonAlmanac : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        // mkdtemp overwrites the six X in place, so the pattern is copied into a writable buffer
        // that ends in a null character.
        std::string pattern = base + "/almanac_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        // The folders must be on disk before the FOLDER members are set, because folder() expects
        // set_path_if_exists to succeed. No almanac_2013 is made here, so in the first test the
        // move has to create it.
        for (const char* sub : {"league/news/html/leagues", "league/news/html/images", "league/import_export"})
            fs::create_directories(root + "/" + sub);
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("Almanac.lg");
        // These five folders are allocated here and belong to the fixture; TearDown deletes them.
        database->league_folder = folder("league");
        database->import_export_folder = folder("league/import_export");
        database->html_folder = folder("league/news/html");
        database->html_leagues_folder = folder("league/news/html/leagues");
        database->images_folder = folder("league/news/html/images");
        current_database = database;
        // The vector outlives each test, so a text left from an earlier one would spoil the checks
        // for an empty list.
        boxes.clear();
        set_message_box_answer_provider(answer_box);
    }

    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        // Going through the address of each member lets the loop set it to null after the delete,
        // so the database is destroyed with null members instead of pointers to freed folders.
        for (FOLDER** member : {&database->league_folder, &database->import_export_folder,
                                &database->html_folder, &database->html_leagues_folder,
                                &database->images_folder}) {
            delete *member;
            *member = nullptr;
        }
        delete database;
        // The global would otherwise still point at the deleted database.
        current_database = nullptr;
        fs::remove_all(root);
    }

    // The caller owns the result. EXPECT is used because the fatal ASSERT macros cannot stand in a
    // function that returns a value.
    FOLDER* folder(const char* sub) const
    {
        FOLDER* made = new FOLDER;
        EXPECT_TRUE(made->set_path_if_exists((root + "/" + sub).c_str()));
        return made;
    }

    // The parent folder must exist, since ofstream creates none and a failed open goes unreported
    // here. The stream is a temporary, so the file is closed and complete when the statement ends.
    void write(const std::string& sub, const std::string& text) const
    {
        std::ofstream(root + "/" + sub, std::ios::binary) << text;
    }

    bool exists(const std::string& sub) const { return fs::exists(root + "/" + sub); }

    std::string root;
    DATABASE* database = nullptr;
};

TEST_F(SeasonAlmanac, ListLinesMoveAndCopyByTheirLetter)
{
    // The letter also picks the folder: a b line is looked up in html/leagues and lands in
    // almanac_2013/leagues, while an a line goes from html to the top of almanac_2013.
    write("league/import_export/reports_set_season_almanac_files.txt",
          "b\tleague_1_index.html\nB\tleague_2_index.html\na\t\na\tindex.html\n");
    write("league/news/html/leagues/league_1_index.html", "one");
    write("league/news/html/leagues/league_2_index.html", "two");
    write("league/news/html/index.html", "root");
    ASSERT_TRUE(move_files_to_almanac(2013));
    // b moves, a copies, an upper-case letter and a bare "a\t" are not lines.
    EXPECT_TRUE(exists("league/news/almanac_2013/leagues/league_1_index.html"));
    EXPECT_FALSE(exists("league/news/html/leagues/league_1_index.html"));
    EXPECT_TRUE(exists("league/news/html/leagues/league_2_index.html"));
    EXPECT_FALSE(exists("league/news/almanac_2013/leagues/league_2_index.html"));
    EXPECT_TRUE(exists("league/news/almanac_2013/index.html"));
    EXPECT_TRUE(exists("league/news/html/index.html"));
    // Lines that are not taken are passed over without a box, and the result is still true.
    EXPECT_TRUE(boxes.empty());
}

// The list is a file like any other: only plain names of the report folders
// are taken from it.
TEST_F(SeasonAlmanac, ListNamesThatReachOtherFoldersAreSkipped)
{
    // Only the last name is plain. Followed from html/leagues, ../index.html would take
    // html/index.html and put it at almanac_2013/index.html, the two places checked below.
    write("league/import_export/reports_set_season_almanac_files.txt",
          "b\t../index.html\nb\t./../index.html\nb\t..\\index.html\nb\tsub/page.html\nb\t..\n"
          "b\tleague_1_index.html\n");
    write("league/news/html/index.html", "root");
    // On a POSIX file system the backslash is an ordinary character, so this makes a file in
    // leagues whose whole name is ..\index.html. With the file present, its staying put shows that
    // the name was refused, not merely that nothing was found.
    write("league/news/html/leagues/..\\index.html", "odd");
    // The sub folder exists on both sides, so a move of sub/page.html could succeed if it were
    // tried.
    fs::create_directories(root + "/league/news/html/leagues/sub");
    fs::create_directories(root + "/league/news/almanac_2013/leagues/sub");
    write("league/news/html/leagues/sub/page.html", "sub");
    write("league/news/html/leagues/league_1_index.html", "one");
    ASSERT_TRUE(move_files_to_almanac(2013));
    EXPECT_TRUE(exists("league/news/html/index.html"));
    EXPECT_FALSE(exists("league/news/almanac_2013/index.html"));
    EXPECT_TRUE(exists("league/news/html/leagues/..\\index.html"));
    EXPECT_TRUE(exists("league/news/html/leagues/sub/page.html"));
    EXPECT_FALSE(exists("league/news/almanac_2013/leagues/sub/page.html"));
    EXPECT_TRUE(exists("league/news/almanac_2013/leagues/league_1_index.html"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SeasonAlmanac, EmptyOrMissingList)
{
    // An empty list counts as success, yet no almanac folder appears for it; only a missing list
    // gives false and a box.
    write("league/import_export/reports_set_season_almanac_files.txt", "");
    EXPECT_TRUE(move_files_to_almanac(2014));
    EXPECT_FALSE(exists("league/news/almanac_2014"));
    EXPECT_TRUE(boxes.empty());

    fs::remove(root + "/league/import_export/reports_set_season_almanac_files.txt");
    EXPECT_FALSE(move_files_to_almanac(2014));
    // This has to stop the test on failure, since boxes[0] of an empty vector is undefined.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "move_files_to_almanac - could not open file list");
}

TEST_F(SeasonAlmanac, ImagesAreCopiedWithoutOverwriteAndMenusStamped)
{
    // The widths differ so that the size read back tells the two menu_wide.jpg files apart: 300 is
    // the live one, 200 the almanac's own.
    IMAGE live_menu(300, 80), menu(200, 80);
    FOLDER images;
    ASSERT_TRUE(images.set_path_if_exists((root + "/league/news/html/images").c_str()));
    ASSERT_TRUE(save_jpeg_image_file(&live_menu, 90, false, &images, "menu_wide.jpg"));
    // Plain text is enough for this image, as the test only asks whether the file arrives. The
    // almanac lacks it, so it is copied even without overwrite.
    write("league/news/html/images/star_gold.png", "star");
    fs::create_directories(root + "/league/news/almanac_2013/images");
    FOLDER almanac_images;
    ASSERT_TRUE(almanac_images.set_path_if_exists((root + "/league/news/almanac_2013/images").c_str()));
    ASSERT_TRUE(save_jpeg_image_file(&menu, 90, false, &almanac_images, "menu_wide.jpg"));

    EXPECT_TRUE(copy_almanac_style_files(database->images_folder, 2013));
    EXPECT_TRUE(exists("league/news/almanac_2013/images/star_gold.png"));
    // The almanac's own menu image stays (and is stamped again).
    IMAGE kept;
    ASSERT_TRUE(load_jpeg_image_file(&kept, 0, 0, false, &almanac_images, "menu_wide.jpg"));
    EXPECT_EQ(kept.width, 200);
    // The almanac folder was given menu_wide.jpg but no menu.jpg, so one image is enough for true.
    // The league folder holds neither, nothing is written and the result is false.
    EXPECT_TRUE(stamp_almanac_menu_images(&almanac_images, "Almanac 2013"));
    EXPECT_FALSE(stamp_almanac_menu_images(database->league_folder, "Almanac 2013"));
}

TEST(ReportFiles, StandardNames)
{
    // The bars run without a gap from 00 at index 13 to 20 at index 33, so the index is 13 plus
    // the bar's number. A name added or dropped in between would shift the later ones.
    EXPECT_STREQ(report_image_names[13], "rating_bar_00.png");
    EXPECT_STREQ(report_image_names[33], "rating_bar_20.png");
    // The three digits count in binary: 0_0_0 is at 38 and 1_1_1, which is 7, at 38 + 7 = 45.
    EXPECT_STREQ(report_image_names[38], "base_0_0_0.png");
    EXPECT_STREQ(report_image_names[45], "base_1_1_1.png");
    EXPECT_STREQ(report_image_names[51], "twitter_64.png");
    EXPECT_STREQ(report_image_names[52], "panel1_tl.png");
    // Index 65 is the last of the REPORT_IMAGE_COUNT of 66.
    EXPECT_STREQ(report_image_names[65], "shadow_end_top.png");
}

}  // namespace
