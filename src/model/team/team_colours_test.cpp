/*
 * Checks that TEAM fills unset uniform colours from its basic ones and stores the result, and that
 * logos are named, loaded, cached and scaled as expected. The colour tests that read the visor
 * script the random draws, since its colour depends on one. The logo tests work in a temporary
 * folder made before each test and set the global current_database to null, so a test that needs a
 * database installs its own, and the old pointer comes back afterwards.
 */
#include "model/team/team_colours.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"

namespace {

class TeamColours : public ::testing::Test {
protected:
    // Scripts are built from locals of the test bodies, so each is cleared once its test ends and
    // no scripted draw carries over into the next one.
    void TearDown() override { set_random_script(nullptr, 0); }
};

TEST_F(TeamColours, UnsetUniformColoursFallBackAndAreStored)
{
    TEAM team;
    team.background_color_id = 0x00112233;  // a zero alpha byte still counts as set
    team.text_color_id = 0xFF445566;
    EXPECT_EQ(team.get_ballcaps_main_color(), 0x00112233u);
    EXPECT_EQ(team.get_jersey_main_color(), 0x00112233u);
    EXPECT_EQ(team.get_jersey_secondary_color(), 0xFF445566u);
    EXPECT_EQ(team.get_jersey_pin_stripes_color(), 0xFF445566u);
    // The getters write the fallback into the team, which is why the later change of the
    // background no longer reaches the cap.
    EXPECT_EQ(team.ballcaps_main_color_id, 0x00112233u);
    EXPECT_EQ(team.jersey_secondary_color_id, 0xFF445566u);

    // Set colours are kept as they are.
    team.background_color_id = 0xFF000001;
    EXPECT_EQ(team.get_ballcaps_main_color(), 0x00112233u);
    EXPECT_EQ(team.get_third_color(), 2u);
}

TEST_F(TeamColours, AnAwayJerseyFollowsTheStoredMainColourOnly)
{
    TEAM team;
    team.background_color_id = 0xFF0000AA;
    // Main never read nor set: the away colour stays unset for this read.
    EXPECT_EQ(team.get_jersey_away_color(), 0u);
    // Now that a main colour is stored, the away getter copies it and stores it too, so the change
    // to 0xFF00CC00 below comes too late.
    team.jersey_main_color_id = 0xFF00BB00;
    EXPECT_EQ(team.get_jersey_away_color(), 0xFF00BB00u);
    team.jersey_main_color_id = 0xFF00CC00;
    EXPECT_EQ(team.get_jersey_away_color(), 0xFF00BB00u);
}

TEST_F(TeamColours, TheVisorIsChosenOnceAndKept)
{
    // The cases sit on both sides of the limit: 1637 / 32767 * 100 is 4.996, cut to 4, and 1639
    // gives 5.002, cut to 5.
    struct CASE {
        int32_t draw;
        uint32_t expected;
    };
    // int(r / 32767 * 100) below 5 takes the text colour.
    const CASE cases[] = {{0, 0xFF0000EE}, {1637, 0xFF0000EE}, {1639, 0xFF00DD00}, {32767, 0xFF00DD00}};
    for (const CASE& c : cases) {
        TEAM team;
        team.background_color_id = 0xFF00DD00;
        team.text_color_id = 0xFF0000EE;
        set_random_script(&c.draw, 1);
        EXPECT_EQ(team.get_ballcaps_visor_color(), c.expected) << c.draw;
        // Later reads draw nothing and give the same colour.
        const int32_t other = c.draw < 1000 ? 32767 : 0;
        // After draws of 0, 1639 and 32767 this second script would lead to the other colour, so a
        // repeated draw would show up as a mismatch.
        set_random_script(&other, 1);
        EXPECT_EQ(team.get_ballcaps_visor_color(), c.expected) << c.draw;
        EXPECT_EQ(team.ballcaps_visor_color_id, c.expected);
    }
}

TEST_F(TeamColours, MakingColoursOpaqueFillsEveryColour)
{
    TEAM team;
    team.background_color_id = 0x00123456;
    team.third_color_id = 0x00ABCDEF;
    team.text_color_id = 0x80010203;
    team.jersey_pin_stripes_color_id = 0x00070809;
    const int32_t draw = 32767;  // visor in the background colour
    set_random_script(&draw, 1);
    // Alpha is overwritten, not merged: 0x80010203 becomes 0xFF010203. Empty colours are filled on
    // the way, the secondary from the text colour, while the pin stripes keep their own 0x070809.
    team.make_colors_opaque();
    EXPECT_EQ(team.background_color_id, 0xFF123456u);
    EXPECT_EQ(team.third_color_id, 0xFFABCDEFu);
    EXPECT_EQ(team.text_color_id, 0xFF010203u);
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFF123456u);
    EXPECT_EQ(team.ballcaps_visor_color_id, 0xFF123456u);
    EXPECT_EQ(team.jersey_main_color_id, 0xFF123456u);
    EXPECT_EQ(team.jersey_secondary_color_id, 0xFF010203u);
    EXPECT_EQ(team.jersey_pin_stripes_color_id, 0xFF070809u);
    // Last, so it takes the completed main colour.
    EXPECT_EQ(team.jersey_away_color_id, 0xFF123456u);
    EXPECT_FALSE(team.has_default_colors());
}

TEST_F(TeamColours, OnlyTheThreeNeverChosenValuesCountAsDefaults)
{
    TEAM team;
    EXPECT_TRUE(team.has_default_colors());
    team.text_color_id = 0xFF000000;
    EXPECT_FALSE(team.has_default_colors());
    team.text_color_id = 0;
    team.third_color_id = 3;
    EXPECT_FALSE(team.has_default_colors());
}

TEST(TeamLogoNames, SizedNameGoesBeforeTheExtension)
{
    KELM_STRING out;
    ASSERT_TRUE(get_sized_logo_file_name("springfield_owls.png", 60, &out));
    EXPECT_STREQ(out.c_str(), "springfield_owls_60.png");
    // Only the last dot starts the extension, so the one in st.louis stays in the stem, and the
    // case of JPG is kept.
    ASSERT_TRUE(get_sized_logo_file_name("st.louis.JPG", 150, &out));
    EXPECT_STREQ(out.c_str(), "st.louis_150.JPG");
    ASSERT_TRUE(get_sized_logo_file_name(".png", 25, &out));
    EXPECT_STREQ(out.c_str(), "_25.png");
    // Without a dot there is no place for the size: the call fails and clears the name left in out
    // by the case before.
    EXPECT_FALSE(get_sized_logo_file_name("noextension", 60, &out));
    EXPECT_TRUE(out.is_empty());
    EXPECT_FALSE(get_sized_logo_file_name(nullptr, 60, &out));
}

class TeamLogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/team_logo_XXXXXX";
        // mkdtemp writes the generated name into its argument, hence a char array and not a string
        // literal.
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        std::filesystem::create_directory(root + "/logos");
        ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
        saved_database = current_database;
        current_database = nullptr;
    }

    void TearDown() override
    {
        current_database = saved_database;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void write_png(const FOLDER* folder, const char* name, int32_t side)
    {
        IMAGE image(side, side);
        image.clear(0xFF336699, true);
        ASSERT_TRUE(save_png_image_file(&image, folder, name)) << name;
    }

    std::string root;
    FOLDER pictures;
    DATABASE* saved_database = nullptr;
};

TEST_F(TeamLogo, TheLogoFileOfThePictureFolderIsCached)
{
    write_png(&pictures, "owls.png", 150);
    TEAM team("Springfield", "SPR", "Owls");
    team.logo_file.set("owls.png");
    team.create_logo(&pictures, false);
    ASSERT_EQ(team.logo_cache.count, 1);
    IMAGE* master = team.get_logo_image(150, 150);
    ASSERT_NE(master, nullptr);
    // The getter hands out the cached image itself and the team keeps ownership, so the caller
    // must not delete it.
    EXPECT_EQ(master, team.logo_cache.get(0));
    // A second load replaces the image of that size rather than adding one.
    team.create_logo(&pictures, false);
    EXPECT_EQ(team.logo_cache.count, 1);
}

TEST_F(TeamLogo, NothingIsReadForADeletedTeamOrAMissingPicture)
{
    write_png(&pictures, "owls.png", 150);
    TEAM deleted("Springfield", "SPR", "Owls");
    deleted.logo_file.set("owls.png");
    deleted.deleted = 1;
    deleted.create_logo(&pictures, true);
    EXPECT_EQ(deleted.logo_cache.count, 0);

    for (const char* name : {"missing.png", "owls.gif", "", "../owls.png"}) {
        TEAM team("Springfield", "SPR", "Owls");
        team.logo_file.set(name);
        team.create_logo(&pictures, true);  // no database: nothing can be made either
        EXPECT_EQ(team.logo_cache.count, 0) << name;
    }
}

TEST_F(TeamLogo, OnlySquareSizesAreMadeAndCachedSizesAreReturned)
{
    TEAM team("Springfield", "SPR", "Owls");
    team.logo_file.set("owls.png");
    EXPECT_EQ(team.get_logo_image(100, 50), nullptr);
    // The cache takes over an accepted image, so the test frees neither; once the second 100 by 50
    // image is dropped in, wide points to freed memory.
    IMAGE* wide = new IMAGE(100, 50);
    ASSERT_TRUE(team.drop_logo_cache_entry(wide));
    EXPECT_EQ(team.get_logo_image(100, 50), wide);
    IMAGE* other = new IMAGE(100, 50);
    ASSERT_TRUE(team.drop_logo_cache_entry(other));  // deletes the first
    EXPECT_EQ(team.logo_cache.count, 1);
    EXPECT_EQ(team.get_logo_image(100, 50), other);
    EXPECT_FALSE(team.drop_logo_cache_entry(nullptr));
}

TEST_F(TeamLogo, SmallerSizesAreScaledFromTheMasterIntoTheLogoFolder)
{
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists("/tmp"));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE database("Logos.lg");
    // The folder is swapped for one below the temporary root, so scaled files land there and go
    // away with it.
    delete database.team_logos_folder;
    database.team_logos_folder = new FOLDER;
    ASSERT_TRUE(database.team_logos_folder->set_path_if_exists((root + "/logos").c_str()));
    current_database = &database;

    write_png(database.team_logos_folder, "owls_150.png", 150);
    TEAM team("Springfield", "SPR", "Owls");
    team.logo_file.set("owls.png");
    // An empty cache sends the lookup to the logo folder: owls_150.png is read as the master,
    // scaled to 60 and saved as owls_60.png, and both images are cached.
    IMAGE* small = team.get_logo_image(60, 60);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 60);
    EXPECT_TRUE(database.team_logos_folder->file_exists("owls_60.png"));
    EXPECT_EQ(team.logo_cache.count, 2);  // the master and the copy
    EXPECT_EQ(team.get_logo_image(60, 60), small);

    // Without the master nothing is made: the master is the logo creator's.
    TEAM hawks("Shelbyville", "SHE", "Hawks");
    hawks.logo_file.set("hawks.png");
    EXPECT_EQ(hawks.get_logo_image(60, 60), nullptr);
    EXPECT_FALSE(database.team_logos_folder->file_exists("hawks_60.png"));
    EXPECT_FALSE(database.team_logos_folder->file_exists("hawks_150.png"));
    // Cleared while the local database still exists, so the global does not outlive what it points
    // to.
    current_database = nullptr;
}

}  // namespace
