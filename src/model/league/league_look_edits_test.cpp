/*
 * Runs the logo and colour edits against real files in a scratch folder. The fixture makes a
 * database whose logo folder is league_logos, and a second folder, mine, that plays the user's own
 * pictures. A test writes a picture to mine, installs it, then looks at the result code, the
 * league's fields and the files on disk. The league is a member of the fixture and starts with a
 * known name and known colours, from which the expected values follow.
 */
#include "model/league/league_look_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Answers a message box at once, so that a test does not wait for a user.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

class LeagueLookEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the test database is made, because TearDown puts this pointer back.
        earlier = current_database;
        database = make_current_test_database("league_looks");
        root = make_scratch_test_folder("league_looks");
        // The folders must exist before set_path_if_exists is called on them.
        fs::create_directories(root / "league_logos");
        fs::create_directories(root / "mine");
        database->league_logos_folder = new FOLDER;
        ASSERT_TRUE(database->league_logos_folder->set_path_if_exists((root / "league_logos").c_str()));
        ASSERT_TRUE(mine.set_path_if_exists((root / "mine").c_str()));
        league.name.set("Coastal League");
        league.background_color = 0xFF112233;
        league.text_color = 0xFF445566;
        set_message_box_answer_provider(&answer_ok);
    }
    void TearDown() override
    {
        set_message_box_answer_provider(nullptr);
        delete database;
        // Otherwise the global could go on pointing to the database just deleted.
        current_database = earlier;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void picture(const char* name)
    {
        // Deliberately not square and not 150 wide, so installing has to fit it into the logo's
        // square.
        IMAGE image(80, 120);
        image.clear(0xFF808080, true);
        ASSERT_TRUE(save_png_image_file(&image, &mine, name)) << name;
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    LEAGUE league;
    fs::path root;
    FOLDER mine;
};

TEST_F(LeagueLookEdits, ALoadedLogoTakesTheFirstTwoColoursOfItsName)
{
    const struct {
        const char* file;
        uint32_t background, text;
        const char* why;
    } cases[] = {
        {"coast_FF0000_0000FF_00FF00.png", 0xFFFF0000, 0xFF0000FF, "red and blue; the third part is not used"},
        {"coast.png", 0xFF112233, 0xFF445566, "no parts: both stay"},
    };
    for (const auto& c : cases) {
        // Reset for each case, since the first one changes both colours and the second expects the
        // starting values.
        league.background_color = 0xFF112233;
        league.text_color = 0xFF445566;
        picture(c.file);
        ASSERT_EQ(install_league_logo_file(database, &league, &mine, c.file), PICTURE_FILE_DONE) << c.why;
        EXPECT_EQ(league.background_color, c.background) << c.why;
        EXPECT_EQ(league.text_color, c.text) << c.why;
        // The installed name comes from "Coastal League", not from the chosen file.
        EXPECT_STREQ(league.logo_file.c_str(), "coastal_league.png");
        const IMAGE* logo = league.get_logo_image(150, 150);
        ASSERT_NE(logo, nullptr) << c.why;
    }
    // The name carries two valid colours but the content is plain text. The file is taken in, then
    // fails to be read, which gives PICTURE_FILE_NOT_SAVED, and the colours stay those of the last
    // case.
    std::ofstream(root / "mine" / "bad_00FF00_00FF00.png") << "no picture";
    EXPECT_EQ(install_league_logo_file(database, &league, &mine, "bad_00FF00_00FF00.png"), PICTURE_FILE_NOT_SAVED);
    EXPECT_EQ(league.background_color, 0xFF112233u) << "a broken file changes no colour";
    EXPECT_TRUE(fs::exists(root / "league_logos" / "coastal_league.png"));
    // Both values come with a zero alpha byte, which must be raised to FF.
    EXPECT_TRUE(set_league_colours(&league, 0x00ABCDEF, 0x00000001));
    EXPECT_EQ(league.background_color, 0xFFABCDEFu);
    EXPECT_EQ(league.text_color, 0xFF000001u);
}

TEST_F(LeagueLookEdits, DeletingTheLogoDropsItsPictureAndReportsAFileThatStays)
{
    picture("coast.png");
    ASSERT_EQ(install_league_logo_file(database, &league, &mine, "coast.png"), PICTURE_FILE_DONE);
    KELM_STRING name;
    EXPECT_EQ(delete_league_logo_file(database, &league, &name), PICTURE_FILE_DONE);
    EXPECT_STREQ(name.c_str(), "coastal_league.png");
    EXPECT_FALSE(fs::exists(root / "league_logos" / "coastal_league.png"));
    // No folder is passed, and the cache was emptied, so no picture is left to return.
    EXPECT_EQ(league.get_logo_image(150, 150), nullptr);
    EXPECT_EQ(delete_league_logo_file(database, &league, &name), PICTURE_FILE_DONE) << "nothing to delete";
    // A folder under the logo's name stands in for a file that exists but cannot be deleted.
    fs::create_directories(root / "league_logos" / "coastal_league.png");
    EXPECT_EQ(delete_league_logo_file(database, &league, &name), PICTURE_FILE_NOT_DELETED);
}

}  // namespace
