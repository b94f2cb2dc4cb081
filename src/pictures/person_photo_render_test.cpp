/*
 * Checks the rules for expression, size and clothing with plain tables, then draws real pictures
 * through make_photo and reads the files back. The fixture sets up a face kit folder, a small
 * window, a generator and a test database, and TearDown puts the globals back. Tests that draw are
 * skipped when there is no OpenGL context. They compare the returned name, the file written, and
 * the stamps and redraw flags on the player's face record. The last two tests go through the card
 * builder and through a face file from outside.
 */
#include "pictures/person_photos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/picture_builder.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/font.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"

namespace fs = std::filesystem;

namespace {

TEST(PhotoRules, ExpressionFromLoyaltyAndFromMorale)
{
    // The values sit on both sides of each step, so a limit moved by one fails here: loyalty 24
    // gives 1 and 25 gives 2, morale 84 gives 4 and 85 gives 5.
    const struct {
        int32_t value, from_loyalty, from_morale;
    } cases[] = {
        {0, 1, 1},   {9, 1, 1},    {10, 1, 2},   {19, 1, 2},  {20, 1, 3},  {24, 1, 3},  {25, 2, 3},
        {39, 2, 3},  {40, 2, 4},   {49, 2, 4},   {50, 3, 4},  {84, 3, 4},  {85, 3, 5},  {109, 3, 5},
        {110, 4, 5}, {169, 4, 5},  {170, 5, 5},  {255, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(expression_from_loyalty(c.value), c.from_loyalty);
        EXPECT_EQ(expression_from_morale(c.value), c.from_morale);
    }
}

TEST(PhotoRules, SizesOfProfileAndStandardPictures)
{
    // The profile size needs both sides at exactly -1. One negative side is enough to drop the
    // other: a profile asked as 200 by -1 becomes 90 x 135, and so does a standard picture asked
    // as -5 by 300.
    const struct {
        bool profile;
        int32_t width, height, expected_width, expected_height;
    } cases[] = {
        {true, -1, -1, 170, 154},  {true, 200, -1, 90, 135},  {false, -1, -1, 90, 135},
        {false, 120, -1, 90, 135}, {false, -5, 300, 90, 135}, {false, 120, 180, 120, 180},
        {true, 300, 200, 300, 200},
    };
    for (const auto& c : cases) {
        int32_t w = c.width, h = c.height;
        photo_size(c.profile, &w, &h);
        EXPECT_EQ(w, c.expected_width) << c.profile << " " << c.width << " x " << c.height;
        EXPECT_EQ(h, c.expected_height) << c.profile << " " << c.width << " x " << c.height;
    }
}

TEST(PhotoRules, JacketsForManagersAndCoachesOffTheField)
{
    // A PLAYER as constructed is neither manager nor coach to photo_clothing, so no person type
    // has to be set here.
    PLAYER player;
    EXPECT_EQ(photo_clothing(&player), 1);
    HUMAN_MANAGER manager;
    manager.person_type = PERSON_TYPE_MANAGER;
    EXPECT_EQ(photo_clothing(&manager), 2);
    COACH coach;
    coach.person_type = PERSON_TYPE_COACH;
    // Occupations 2 to 5 and 12 give clothing 1. The others listed, with 0 and 13 at the ends,
    // fall to the default answer of 2.
    const struct {
        uint8_t occupation;
        int32_t clothing;
    } jobs[] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {11, 2}, {12, 1}, {13, 2}};
    for (const auto& job : jobs) {
        coach.occupation = job.occupation;
        EXPECT_EQ(photo_clothing(&coach), job.clothing) << int(job.occupation);
    }
}

class PersonPhotos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once and the test body does not run, but TearDown still
        // does. TearDown must therefore cope with a half-built fixture.
        ASSERT_TRUE(kit.ready);
        WINDOW_SETTINGS settings{};
        settings.title = "photos";
        settings.width = 64;
        settings.height = 48;
        settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
        settings.x = settings.y = -1;
        ASSERT_TRUE(create_main_window(&settings));
        // Kept as a flag and not asserted, so a machine without OpenGL skips the drawing tests and
        // still runs the PhotoFit test, which draws nothing.
        gl = fg_opengl_init();
        generator = new MYFACEGEN;
        int32_t status = 0;
        ASSERT_TRUE(generator->init(&status));
        ASSERT_TRUE(generator->load_modellists());
        ASSERT_TRUE(generator->load_beards());
        ASSERT_TRUE(generator->load_hairs());
        // facegen_may_render and the card hook read this global, not the fixture's member.
        myfacegen = generator;
        // Read before the test database is made, so that TearDown can put the earlier one back.
        earlier = current_database;
        database = make_current_test_database("photos");
        fs::create_directories(kit.root / "person_pictures");
        fs::create_directories(kit.root / "profile_pictures");
        ASSERT_TRUE(standard.set_path_if_exists((kit.root / "person_pictures").c_str()));
        ASSERT_TRUE(profiles.set_path_if_exists((kit.root / "profile_pictures").c_str()));
        // The database borrows these pointers. The folders and the manager are members of the
        // fixture and must be detached before the database is deleted.
        database->person_pictures_folder = &standard;
        database->profile_pictures_folder = &profiles;
        // An open database with an active manager is what facegen_may_render asks for; without
        // both, make_photo would refuse standard pictures.
        database->is_open = 1;
        database->active_human_manager = &manager;
        make_photo_shows_progress = false;
        // The age is above 0, so make_photo does not invent a date of birth and the age stamps can
        // be compared with 27. Loyalty 100 selects expression 3.
        player.id = 12;
        player.age = 27;
        player.weight = 200;
        player.personality_loyalty = 100;
    }
    void TearDown() override
    {
        make_photo_shows_progress = true;
        myfacegen = nullptr;
        // Still null when SetUp stopped before the database was made.
        if (database) {
            database->person_pictures_folder = nullptr;
            database->profile_pictures_folder = nullptr;
            database->active_human_manager = nullptr;
            database->is_open = 0;
            delete database;
        }
        current_database = earlier;
        // The global was cleared above, so nothing reaches the generator through it after this.
        // The OpenGL pieces are released while the window still stands.
        delete generator;
        clear_hair_lists();
        clear_beard_lists();
        release_opengl_blit();
        close_main_window();
        set_random_script(nullptr, 0);
    }
    // The size of a picture file written, 0 x 0 when it does not read.
    std::pair<int32_t, int32_t> picture(const FOLDER& folder, const char* name)
    {
        IMAGE image;
        EXPECT_TRUE(load_image(&image, &folder, name, -1, -1)) << name;
        return {image.width, image.height};
    }

    // Declared first, so the kit folder exists before SetUp runs and is destroyed after the other
    // members.
    FACE_KIT_FOLDER kit{"person_photos"};
    MYFACEGEN* generator = nullptr;
    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    FOLDER standard, profiles;
    HUMAN_MANAGER manager;
    PLAYER player;
    bool gl = false;
};

TEST_F(PersonPhotos, SizesNamesFoldersAndTheRecordedFace)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    // A fixed seed makes the draws for face and pose repeatable.
    duva_srand(5);
    PHOTO_REQUEST profile;
    profile.profile = true;
    EXPECT_STREQ(make_photo(generator, &player, profile).c_str(), "player_12.png");
    EXPECT_EQ(picture(profiles, "player_12.png"), std::make_pair(170, 154));
    ASSERT_NE(player.face, nullptr) << "the first picture makes his face record";
    EXPECT_EQ(player.face->profile_needs_update, 0);
    // A profile picture clears its own flag alone; the home picture is still due on the new
    // record.
    EXPECT_EQ(player.face->home_needs_update, 1);
    EXPECT_EQ(player.face->profile_age, 27);
    EXPECT_GT(player.face->face_data_length, 0) << "the face drawn is kept";
    // His status was not 2 before this picture, so the source is settled as 1, drawn.
    EXPECT_EQ(player.picture_status, 2);
    EXPECT_EQ(player.picture_source, 1);

    PHOTO_REQUEST standard_request;
    // The height stays unset, so the 120 is given up too and the file measures 90 x 135. The
    // ending .JPG is cut without regard to case before .png is added.
    standard_request.width = 120;
    standard_request.file_name = "pic.JPG";
    EXPECT_STREQ(make_photo(generator, &player, standard_request).c_str(), "pic.png");
    EXPECT_EQ(picture(standard, "pic.png"), std::make_pair(90, 135));

    EXPECT_EQ(player.face->home_needs_update, 0) << "a home picture under its own name still counts";
    // Raised again by hand, so that the away picture can be seen to leave it alone.
    player.face->home_needs_update = 1;
    PHOTO_REQUEST away;
    away.away = true;
    EXPECT_STREQ(make_photo(generator, &player, away).c_str(), "player_12_away.png");
    EXPECT_EQ(player.face->away_needs_update, 0);
    EXPECT_EQ(player.face->home_needs_update, 1) << "only the away picture was drawn";

    // A photo the user gave keeps its source; a drawn one settles it as drawn.
    player.picture_source = 2;
    // The earlier pictures left status 2, and together with source 2 that makes make_photo keep
    // the source. With source 0 or 3 it would become 1.
    make_photo(generator, &player, PHOTO_REQUEST{});
    EXPECT_EQ(player.picture_source, 2);
    EXPECT_EQ(player.face->home_needs_update, 0);
}

// A picture whose file could not be written is no picture: the redraw flag
// stays set, the stamps keep what the last written picture showed, and the
// person is not marked as having one.
TEST_F(PersonPhotos, APictureNotWrittenIsStillToBeDrawn)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    duva_srand(7);
    // A folder that is gone by the time the picture is written: a read-only
    // one would not stop a run as root.
    const fs::path gone = kit.root / "gone";
    fs::create_directories(gone);
    FOLDER unwritable;
    // The path is set while the folder exists, because set_path_if_exists is asserted to succeed;
    // the folder is removed afterwards.
    ASSERT_TRUE(unwritable.set_path_if_exists(gone.c_str()));
    fs::remove_all(gone);
    // Differs from the fixture's 27, so a stamp of 31 can come only from a picture made in this
    // test.
    player.age = 31;
    // Both kinds are tried because make_photo chooses separate stamps and flags for each. The
    // first pass also shows that the face record is made even though the export fails.
    for (const bool profile : {false, true}) {
        PHOTO_REQUEST request;
        request.folder = &unwritable;
        request.profile = profile;
        EXPECT_STREQ(make_photo(generator, &player, request).c_str(), "") << profile;
        ASSERT_NE(player.face, nullptr);
        EXPECT_EQ(profile ? player.face->profile_needs_update : player.face->home_needs_update, 1) << profile;
        EXPECT_NE(profile ? player.face->profile_age : player.face->standard_age, 31) << profile;
        EXPECT_NE(player.picture_status, 2) << profile;
    }
    // The failed exports must not have created the folder themselves.
    EXPECT_FALSE(fs::exists(gone));

    // Written once the folder is there again.
    fs::create_directories(gone);
    PHOTO_REQUEST request;
    request.folder = &unwritable;
    EXPECT_STREQ(make_photo(generator, &player, request).c_str(), "player_12.png");
    EXPECT_EQ(player.face->home_needs_update, 0);
    EXPECT_EQ(player.face->standard_age, 31);
    EXPECT_EQ(player.picture_status, 2);
}

TEST_F(PersonPhotos, TheResultsLiveInARingOfThree)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    duva_srand(9);
    PHOTO_REQUEST request;
    // Held as a reference on purpose: it names a slot of the ring, so later calls can change the
    // text behind it.
    const KELM_STRING& first = make_photo(generator, &player, request);
    EXPECT_STREQ(first.c_str(), "player_12.png");
    request.file_name = "two";
    EXPECT_STREQ(make_photo(generator, &player, request).c_str(), "two.png");
    request.file_name = "three";
    make_photo(generator, &player, request);
    // Calls two and three took the other two slots. This holds wherever the ring stood at the
    // start, since three calls in a row use three different slots.
    EXPECT_STREQ(first.c_str(), "player_12.png") << "three results may be held";
    request.file_name = "four";
    make_photo(generator, &player, request);
    EXPECT_STREQ(first.c_str(), "four.png") << "the fourth takes the first's place";
}

TEST_F(PersonPhotos, ARetiredPlayerWithoutCareerTeamWearsHisLastTeam)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    duva_srand(3);
    // With team 0 and retired set, make_photo looks for a career main team first. This player has
    // none, so last_team_id is used.
    player.team_id = 0;
    player.last_team_id = 7;
    player.retired = true;
    make_photo(generator, &player, PHOTO_REQUEST{});
    // The render parameters are reset at the start of a picture and not at its end, so they can
    // still be read here.
    EXPECT_EQ(generator->render.team_id, 7);
    ASSERT_NE(player.face, nullptr);
    EXPECT_EQ(player.face->standard_team_id, 7);
}

TEST_F(PersonPhotos, OnlineGeneralManagersGetNoStandardPictures)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    duva_srand(4);
    // An online league whose manager has no commissioner rights is the case facegen_may_render
    // refuses even though a game is open.
    database->world->settings.online_league_mode = 1;
    manager.set_commissioner_mode(false);
    EXPECT_FALSE(facegen_may_render());
    EXPECT_STREQ(make_photo(generator, &player, PHOTO_REQUEST{}).c_str(), "");
    EXPECT_FALSE(fs::exists(kit.root / "person_pictures" / "player_12.png"));
    // The refusal comes before the face record is made.
    EXPECT_EQ(player.face, nullptr) << "a refused picture leaves the person as he was";
    PHOTO_REQUEST profile;
    // Profile and transient pictures pass the check that stopped the standard one.
    profile.profile = true;
    EXPECT_STREQ(make_photo(generator, &player, profile).c_str(), "player_12.png");
    PHOTO_REQUEST card;
    // The profile picture has already made the face record, so this call does not try a standard
    // picture first.
    card.transient = true;
    card.file_name = "card";
    EXPECT_STREQ(make_photo(generator, &player, card).c_str(), "card.png");

    manager.set_commissioner_mode(true);
    EXPECT_TRUE(facegen_may_render());
    EXPECT_STREQ(make_photo(generator, &player, PHOTO_REQUEST{}).c_str(), "player_12.png");
    // Commissioner rights are still on, so the refusal here comes from the closed database alone.
    database->is_open = 0;
    EXPECT_FALSE(facegen_may_render()) << "no game open";
}

TEST_F(PersonPhotos, ATransientPictureLeavesAnExistingFaceRecordAlone)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    duva_srand(6);
    // Makes the face record first. Without it the transient call would draw a standard picture of
    // its own, and that one does write stamps.
    make_photo(generator, &player, PHOTO_REQUEST{});
    ASSERT_NE(player.face, nullptr);
    // Raised so that a flag wrongly cleared by the card would show; team 44 below does the same
    // for the team stamp.
    player.face->home_needs_update = 1;
    const int32_t team = player.face->standard_team_id;
    PHOTO_REQUEST card;
    card.transient = true;
    card.team_id = 44;
    card.file_name = "card";
    // With both sides given, photo_size leaves them as they are.
    card.width = 200;
    card.height = 300;
    EXPECT_STREQ(make_photo(generator, &player, card).c_str(), "card.png");
    EXPECT_EQ(player.face->home_needs_update, 1);
    EXPECT_EQ(player.face->standard_team_id, team);
    EXPECT_EQ(picture(standard, "card.png"), std::make_pair(200, 300));
}

}  // namespace

namespace {

// The everyday card of the installed template set with a face drawn for it:
// the portrait lands in the card's window and the player's own face record
// is left as it was.
TEST_F(PersonPhotos, ACardOfTheInstalledSetShowsADrawnFace)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    // The installed template set is found relative to this folder, so the variable must be set.
    const char* source = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(source, nullptr);
    // Works on a copy, since the builder leaves its portrait temp.png in the set's images folder.
    const fs::path set = kit.root / "card_set";
    fs::copy(fs::path(source) / ".." / ".." / "data" / "bb_cards" / "templates" / "duva14", set,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(kit.root / "cards");
    FOLDER font_data;
    ASSERT_TRUE(font_data.set_path("$FONTDATA"));
    FOLDER skin_fonts;
    ASSERT_TRUE(skin_fonts.set_path_if_exists(
        (fs::path(font_data.path).parent_path() / "skins" / "duva default" / "fonts").c_str()));
    // Shuts the font system down through a destructor, so it also happens when an ASSERT leaves
    // the test early.
    struct FONTS {
        FONTS() { start_font_system(); }
        ~FONTS() { shutdown_font_system(); }
    } fonts;
    ASSERT_GE(load_font(&skin_fonts, "DejaVuSans.ttf", "DejaVuSans", -1), 0);
    ASSERT_GE(load_font(&skin_fonts, "DejaVuSans-Bold.ttf", "DejaVuSans-Bold", -1), 0);
    // The builder reaches the face generator through these hooks; the second one passes the card's
    // request on to make_card_photo.
    FACE_GENERATOR_HOOKS hooks;
    hooks.is_active = [] { return true; };
    hooks.make_card_photo = [](PERSON* person, const CARD_PHOTO_REQUEST& card) {
        return make_card_photo(myfacegen, person, card);
    };
    set_face_generator_hooks(hooks);
    duva_srand(9);
    player.set_first_name(database, "Joe");
    player.set_last_name(database, "Smith");
    player.position = 2;
    player.picture_status = 3;
    // The face record has to exist before the card is built, or the card's portrait would first
    // draw a standard picture and clear the home flag.
    make_photo(generator, &player, PHOTO_REQUEST{});
    ASSERT_NE(player.face, nullptr);
    player.face->home_needs_update = 1;

    database->world->current_date.set_date(4, 2014, 10);
    PICTURE_BUILDER builder;
    ASSERT_TRUE(builder.template_folder.set_path_if_exists(set.c_str()));
    ASSERT_TRUE(builder.images_folder.set_path_if_exists((set / "images").c_str()));
    ASSERT_TRUE(builder.target_folder.set_path_if_exists((kit.root / "cards").c_str()));
    builder.template_file_name = "default.xml";
    builder.target_file_name = "joe_smith_2014.png";
    builder.player = &player;
    const bool built = builder.build_picture(nullptr, nullptr);
    // Taken back before the result is checked, so a failed build does not leave the hooks in place
    // for later tests.
    set_face_generator_hooks({});
    ASSERT_TRUE(built) << builder.error_text.c_str();
    EXPECT_STREQ(builder.error_text.c_str(), "");
    EXPECT_EQ(player.face->home_needs_update, 1) << "the card's portrait is no picture of his own";
    EXPECT_EQ(picture(builder.images_folder, "temp.png"), std::make_pair(150, 225));
    IMAGE card, sky;
    ASSERT_TRUE(load_image(&card, &builder.target_folder, "joe_smith_2014.png", -1, -1));
    ASSERT_TRUE(load_image(&sky, &builder.images_folder, "window_sky.png", -1, -1));
    int32_t differing = 0;
    // Samples every fifth pixel of the 150 x 225 window, whose corner lies at 45, 34 on the card:
    // 30 columns by 45 rows, 1350 points. More than 337 of them must differ from the plain sky
    // picture.
    for (int32_t y = 0; y < 225; y += 5)
        for (int32_t x = 0; x < 150; x += 5)
            differing += *card.pixel_at(45 + x, 34 + y) != *sky.pixel_at(x, y);
    EXPECT_GT(differing, 30 * 45 / 4) << "a drawn face fills the window";
    // Optional: keeps a copy of the card to look at when the variable names a folder.
    if (const char* keep = std::getenv("DUVA_KEEP_CARDS"))
        fs::copy_file(kit.root / "cards" / "joe_smith_2014.png", fs::path(keep) / "drawn_face_card.png",
                      fs::copy_options::overwrite_existing);
}

TEST_F(PersonPhotos, APhotoFitFileBecomesThePersonsFace)
{
    // The kit's base face serves as a PhotoFit file from outside.
    fs::copy_file(kit.facegen() / "3d" / "fg0.fg", kit.root / "person_pictures" / "joe.fg");
    {
        // The inner block closes the stream, so the text is on disk before the file is loaded.
        std::ofstream broken(kit.root / "person_pictures" / "broken.fg", std::ios::binary);
        broken << "FRFC not a face at all";
    }
    // Neither value is what a PhotoFit face gets, so the 0 and 1.0 expected at the end must have
    // been set by load_photofit_file.
    generator->render.beard_style = 3;
    generator->render.bmi_factor = 1.4f;
    // A successful load sets both to 2, so 3 and 1 show that a refused one left them alone.
    player.picture_source = 3;
    player.picture_status = 1;

    EXPECT_FALSE(load_photofit_file(generator, &player, &standard, "broken.fg"));
    EXPECT_EQ(player.picture_source, 3) << "a file that does not read changes nothing of his picture";
    EXPECT_EQ(player.picture_status, 1);
    const struct {
        // The second name leads to a file that exists, so it is refused for being a path and not
        // for being missing.
        const char* name;
    } refused[] = {{"missing.fg"}, {"../person_pictures/joe.fg"}, {"sub/joe.fg"}, {""}};
    for (const auto& r : refused)
        EXPECT_FALSE(load_photofit_file(generator, &player, &standard, r.name)) << r.name;
    EXPECT_EQ(player.picture_source, 3);

    // The broken file above already made a record for him, since that happens before the file is
    // read. It is removed here to test the case of having none.
    delete player.face;
    player.face = nullptr;
    ASSERT_TRUE(load_photofit_file(generator, &player, &standard, "joe.fg"));
    ASSERT_NE(player.face, nullptr) << "made for him when he had none";
    EXPECT_EQ(player.picture_source, 2);
    EXPECT_EQ(player.picture_status, 2);
    EXPECT_EQ(player.face->beard, 0);
    EXPECT_DOUBLE_EQ(player.face->bmi_factor, 1.0);
    EXPECT_EQ(player.face->face_data_flag, 1);
    EXPECT_GT(player.face->face_data_length, 0);
    EXPECT_EQ(player.face->home_needs_update, 1) << "his pictures are drawn anew from it";
}

}  // namespace
