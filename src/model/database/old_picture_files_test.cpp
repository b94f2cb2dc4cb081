/*
 * Checks convert_old_picture_files on real image files in a temporary folder: photos under older
 * names must end up as the PNG named after the person's kind and id, with picture_source and
 * picture_status set to match. The fixture supplies three players, a coach and a human manager,
 * and the tests tell pictures apart by their width. One test makes writing fail and checks that
 * the photo and the player's fields are unchanged.
 */
#include "model/database/faces_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace fs = std::filesystem;

namespace {

class OldPictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/duva_old_pictures_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
        // The database is lent the fixture's own folder object; TearDown takes it out again before
        // the members are destroyed.
        database.person_pictures_folder = &pictures;
        for (int i = 0; i < 3; ++i)
            database.add_player(new PLAYER());
        database.set_coach(new COACH());
        database.add_human_manager(new HUMAN_MANAGER());
        // Player 2 gets a name because his photo is stored under it, as Ann_Lee.png.
        database.get_player(2)->set_first_name(&database, "Ann");
        database.get_player(2)->set_last_name(&database, "Lee");
    }
    void TearDown() override
    {
        database.person_pictures_folder = nullptr;
        fs::remove_all(root);
    }
    // Returns void because the ASSERT macros leave the function with a plain return. A name ending
    // in .jpg is written as JPEG, any other as PNG.
    void picture(const char* name, int32_t width)
    {
        IMAGE image;
        image.set_size(width, 10);
        image.clear(0xFF808080u, true);
        const std::string file = name;
        if (file.size() > 4 && file.substr(file.size() - 4) == ".jpg")
            ASSERT_TRUE(save_jpeg_image_file(&image, 90, false, &pictures, name));
        else
            ASSERT_TRUE(save_png_image_file(&image, &pictures, name));
    }
    int32_t width_of(const char* name)
    {
        IMAGE image;
        return load_image(&image, &pictures, name, -1, -1) ? image.width : -1;
    }

    fs::path root;
    FOLDER pictures;
    DATABASE database{"Old"};
};

TEST_F(OldPictureFiles, PhotosAreRenamedToThePersonsPictureFiles)
{
    picture("player_1.jpg", 5);
    picture("Ann_Lee.png", 6);
    picture("coach_1.png", 7);
    std::ofstream(root / "player_3.png") << "not a picture";
    convert_old_picture_files(&database);

    // Widths tie each result to its photo: there is no player_2 file at first, so a width of 6 can
    // only come from Ann_Lee.png. The manager has no photo and player 3 a broken one, so both keep
    // source and status 0.
    const struct {
        PERSON* person;
        const char* file;
        int32_t width;  // -1: no such picture
        int32_t source;
        int32_t state;
    } cases[] = {
        {database.get_player(1), "player_1.png", 5, 1, PICTURE_STATE_FILE},
        {database.get_player(2), "player_2.png", 6, 3, PICTURE_STATE_FILE},
        {database.get_coach(1), "coach_1.png", 7, 1, PICTURE_STATE_FILE},
        {database.get_player(3), "player_3.png", -1, 0, 0},
        {database.get_human_manager(1), "manager_1.png", -1, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(width_of(row.file), row.width);
        EXPECT_EQ(row.person->picture_source, row.source);
        EXPECT_EQ(row.person->picture_status, row.state);
    }
    EXPECT_FALSE(fs::exists(root / "player_1.jpg")) << "the old name goes";
    EXPECT_FALSE(fs::exists(root / "Ann_Lee.png"));
    EXPECT_TRUE(fs::exists(root / "player_3.png")) << "a broken file is left as it is";
}

TEST_F(OldPictureFiles, AFailedWriteKeepsThePhoto)
{
    picture("player_1.png", 300);
    const auto size = fs::file_size(root / "player_1.png");
    // The limit makes writing the new picture fail; the lambda gives 0 only when both picture
    // fields of the player are still 0.
    const int code = run_with_file_size_limit(64, [this] {
        convert_old_picture_files(&database);
        return database.get_player(1)->picture_source == 0 && database.get_player(1)->picture_status == 0 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs::file_size(root / "player_1.png"), size) << "the photo is still there";
    EXPECT_EQ(width_of("player_1.png"), 300);
    EXPECT_FALSE(fs::exists(root / "player_1.png.tmp"));
}

}  // namespace
