/*
 * Checks the person picture loaders against real image files in scratch folders. Each test asks a
 * loader for a coach's picture, then looks at the image's size or pixels, the result and mostly
 * the picture state left on the coach. The loaders take no database argument, so the fixture makes
 * its own database the current one and puts the former one back afterwards.
 */
#include "ui/app/person_picture_images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/player/person_pictures.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/image_file.h"
#include "ui/framework/dialog_test_support.h"

namespace fs = std::filesystem;

namespace {

// The skin's pictures with a league whose picture folders lie in the
// scratch folder.
class PersonPictureImages : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the scratch path root, used right below, comes from
        // it.
        SKINNED_BENCH::SetUp();
        for (const char* sub : {"pictures", "profiles", "photos"})
            fs::create_directories(root / sub);
        ASSERT_TRUE(pictures.set_path_if_exists((root / "pictures").c_str()));
        ASSERT_TRUE(profiles.set_path_if_exists((root / "profiles").c_str()));
        ASSERT_TRUE(photos.set_path_if_exists((root / "photos").c_str()));
        database = new DATABASE("Pictures");
        database->world = new WORLD(database);
        // With both options at 0 a coach without a photo ends in PICTURE_STATE_NONE, which the
        // first test relies on.
        database->world->settings.coach_pictures_for = 0;
        database->world->settings.player_pictures_for = 0;
        // The three folders are members of the fixture, lent to the database by address. TearDown
        // must take them back before the database is deleted.
        database->person_pictures_folder = &pictures;
        database->profile_pictures_folder = &profiles;
        database->photos_folder = &photos;
        // Twelve coaches, so that the ids the tests ask for (3, 4, 5 and 12) exist while 99 does
        // not.
        for (int i = 0; i < 12; ++i)
            database->set_coach(new COACH());
        saved_database = current_database;
        current_database = database;
        saved_photos = load_real_pictures;
        load_real_pictures = 1;
    }
    void TearDown() override
    {
        // The global goes back before the delete, so it never points to a deleted database.
        current_database = saved_database;
        load_real_pictures = saved_photos;
        database->person_pictures_folder = nullptr;
        database->profile_pictures_folder = nullptr;
        database->photos_folder = nullptr;
        delete database;
        SKINNED_BENCH::TearDown();
    }
    // Writes a one-colour PNG into the folder. The ASSERT needs a void function and on failure
    // leaves only this helper: the test itself runs on with the failure recorded.
    void picture(const FOLDER& folder, const char* name, int32_t width, int32_t height, uint32_t colour)
    {
        IMAGE image;
        image.set_size(width, height);
        image.clear(colour, true);
        ASSERT_TRUE(save_png_image_file(&image, &folder, name));
    }

    FOLDER pictures, profiles, photos;
    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    uint8_t saved_photos = 1;
};

TEST_F(PersonPictureImages, APersonWithoutAPictureGetsTheDefault)
{
    COACH* coach = database->get_coach(3);
    ASSERT_NE(coach, nullptr);
    // The two defaults are told apart by size alone: the plain card for the picture, the larger
    // one for the profile picture.
    const struct {
        bool profile;
        int32_t width, height;
    } cases[] = {{false, 90, 135}, {true, 150, 225}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.profile);
        // The first row leaves the state at NONE. Back at 0, the second row has to determine the
        // picture again.
        coach->picture_status = 0;
        IMAGE image;
        EXPECT_TRUE(load_person_picture(coach, &image, row.profile, false));
        EXPECT_EQ(coach->picture_status, PICTURE_STATE_NONE) << "no photo and the option off";
        EXPECT_EQ(image.width, row.width);
        EXPECT_EQ(image.height, row.height);
    }
}

TEST_F(PersonPictureImages, AFoundPhotoIsLoadedAndABrokenFileFallsBack)
{
    COACH* coach = database->get_coach(5);
    coach->set_first_name(database, "Ann");
    coach->set_last_name(database, "Lee");
    // The photo is found by the coach's name, first and last joined by an underscore. Its 8 by 12
    // pixels match neither default, so the size proves that the file itself was loaded.
    picture(photos, "Ann_Lee.png", 8, 12, 0xFF204080u);
    IMAGE image;
    EXPECT_TRUE(load_person_picture(coach, &image, false, false));
    EXPECT_EQ(coach->picture_status, PICTURE_STATE_FILE);
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 12);

    // The picture file damaged: the default stands in, nothing crashes.
    std::ofstream(root / "pictures" / "coach_5.png", std::ios::trunc) << "\x89PNG\r\n\x1a\n broken";
    IMAGE again;
    // The file opens with the PNG signature and goes on with rubbish, so only reading further
    // shows it is broken. The result is still true because a default was allowed, but the state
    // drops to NONE.
    EXPECT_TRUE(load_person_picture_image(coach, &again, "coach_5.png", false, false, true));
    EXPECT_EQ(coach->picture_status, PICTURE_STATE_NONE);
    EXPECT_EQ(again.width, PERSON_CARD_WIDTH);
    IMAGE none;
    // The call before changed the state. Set to FILE again, this call differs from it only in that
    // defaults are not allowed.
    coach->picture_status = PICTURE_STATE_FILE;
    EXPECT_FALSE(load_person_picture_image(coach, &none, "coach_5.png", false, false, false)) << "no defaults";
}

// The club's logo on the card whole, its shape kept, in the card's middle:
// the square logo as wide as the card, the card above and below it clear.
TEST_F(PersonPictureImages, AClubsPersonWithoutAPictureGetsTheClubsCard)
{
    constexpr uint32_t FIELD = 0xFFC03020u, EDGE = 0xFF2040C0u;  // red, blue
    constexpr int32_t SIDE = 150;
    auto* team = new TEAM("City", "CTY", "Nicks");
    // The coach's team_id below must equal this id: it is the link from the person to the club
    // whose logo goes on the card.
    team->team_id = 1;
    database->teams.add(team);
    // The logo's left and right edges in their own colour: a card that cuts
    // the logo loses one of them.
    auto* logo = new IMAGE;
    logo->set_size(SIDE, SIDE);
    logo->clear(FIELD, true);
    for (int32_t y = 0; y < SIDE; ++y)
        for (int32_t x = 0; x < 6; ++x)
            *logo->pixel_at(x, y) = *logo->pixel_at(SIDE - 1 - x, y) = EDGE;
    // Hands the logo to the team; the test does not delete the image itself. The card checked
    // below shows its colours.
    ASSERT_TRUE(team->drop_logo_cache_entry(logo));
    COACH* coach = database->get_coach(4);
    coach->team_id = 1;
    IMAGE image;
    EXPECT_TRUE(load_person_picture(coach, &image, false, false));
    ASSERT_EQ(image.width, PERSON_CARD_WIDTH);
    ASSERT_EQ(image.height, PERSON_CARD_HEIGHT);
    // The smooth scaler may leave a pixel a shade short of opaque: the
    // colours are told by their strongest channel.
    auto opaque = [&](int32_t x, int32_t y) { return (*image.pixel_at(x, y) >> 24) >= 0xF0u; };
    // Blue is the lowest byte and red the third. EDGE has blue 0xC0 over red 0x20 and passes;
    // FIELD has blue 0x20 under red 0xC0 and does not.
    auto bluish = [&](int32_t x, int32_t y) {
        const uint32_t pixel = *image.pixel_at(x, y);
        return (pixel & 0xFFu) > ((pixel >> 16) & 0xFFu);
    };
    // 90 by 90 from row 22 to row 111.
    const int32_t top = 22, bottom = 111, middle = (top + bottom) / 2;
    // Centring gives (135 - 90) / 2 = 22 for the top row, 22 + 90 - 1 = 111 for the bottom one and
    // 66 for the middle. The 6 edge columns shrink by 90 / 150 to about 3.6, so columns 0 and 89
    // both lie within the blue.
    for (const int32_t x : {0, PERSON_CARD_WIDTH - 1}) {
        EXPECT_TRUE(opaque(x, middle) && bluish(x, middle)) << "the logo's edge at column " << x;
    }
    EXPECT_TRUE(opaque(PERSON_CARD_WIDTH / 2, middle) && !bluish(PERSON_CARD_WIDTH / 2, middle)) << "its field";
    for (const int32_t y : {top, bottom})
        EXPECT_TRUE(opaque(PERSON_CARD_WIDTH / 2, y)) << "the logo's row " << y;
    // Rows 21 and 112 touch the logo and catch a shift by one row; rows 3 and 132 lie near the
    // card's ends.
    for (const int32_t y : {top - 1, bottom + 1, 3, PERSON_CARD_HEIGHT - 3})
        EXPECT_EQ(*image.pixel_at(PERSON_CARD_WIDTH / 2, y) >> 24, 0u) << "clear above and below, row " << y;
}

TEST_F(PersonPictureImages, HtmlPagesNameThePersonByHisPictureFile)
{
    picture(pictures, "coach_12.png", 6, 9, 0xFF00A000u);
    // Besides a wrong prefix, an unknown id and a name without digits, two rows begin with the id
    // of an existing coach and go on with something else: reading the number and ignoring the rest
    // would wrongly accept them.
    const struct {
        const char* name;
        bool loaded;
        int32_t width;
    } cases[] = {
        {"coach_12.png", true, 6},
        {"team_3.png", false, 0},
        {"coach_99.png", false, 0},
        {"player_x.png", false, 0},
        {"coach_12/../../coach_12.png", false, 0},
        {"coach_1..png", false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        IMAGE image;
        // Type 0 and id 0 give nothing away, so both must come from the file name.
        EXPECT_EQ(load_picture_by_file_name(0, row.name, &image, 0), row.loaded);
        if (row.loaded) {
            EXPECT_EQ(image.width, row.width);
        }
    }
    // The test never sets this state itself; it comes from the lookup that succeeded.
    EXPECT_EQ(database->get_coach(12)->picture_status, PICTURE_STATE_FILE);
}

}  // namespace
