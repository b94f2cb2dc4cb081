// A team's own cap and jersey pictures: prepared for the year in the game's
// custom folder or the installed one, copied into the league's folder and
// worn there, before any picture made from a template.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "pictures/face_textures.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu;

class FaceUniforms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        earlier = current_database;
        database = new DATABASE("Uniforms.lg");
        database->world = new WORLD(database);
        database->world->current_date.set_date(4, 2014, 2);
        for (const char* sub : {"league_caps", "league_jerseys", "custom_caps"})
            fs::create_directories(kit.root / sub);
        database->ballcaps_folder = folder_of("league_caps");
        database->jerseys_folder = folder_of("league_jerseys");
        current_database = database;
        team.name.set("Ohio");
        team.nickname.set("Pilots");
        FOLDER caps;
        ASSERT_TRUE(caps.set_path_if_exists((kit.root / "ballcaps").c_str()));
        load_ballcaps_from(&caps);
    }
    void TearDown() override
    {
        clear_ballcap_list();
        current_database = earlier;
        delete database;
    }
    FOLDER* folder_of(const char* sub) const
    {
        auto* folder = new FOLDER;
        EXPECT_TRUE(folder->set_path_if_exists((kit.root / sub).c_str()));
        return folder;
    }
    void picture(const char* sub, const char* name, uint32_t colour, int32_t side = 8) const
    {
        IMAGE image(side, side);
        image.drawable = 1;
        image.reset_clip();
        image.clear(colour, true);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists((kit.root / sub).c_str()));
        ASSERT_TRUE(save_png_image_file(&image, &folder, name));
    }
    // The cap's colour at a pixel, as 0xAARRGGBB.
    static uint32_t colour_at(const FG_TEXTURE& texture, int32_t x, int32_t y)
    {
        const uint8_t* p = texture.at(x, y);
        return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }

    FACE_KIT_FOLDER kit{"face_uniforms"};
    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    MYFACEGEN generator;
    TEAM team;
};

TEST_F(FaceUniforms, ACapPreparedForTheYearIsWornAndThenReadFromTheLeague)
{
    picture("ballcaps", "caps_ohio_pilots_2013.png", BLUE);
    picture("ballcaps", "caps_ohio_pilots_2014.png", RED);
    team.set_cap_template(3, false);
    FG_TEXTURE cap;
    ASSERT_TRUE(generator.create_cap_texture(&team, &cap, false));
    EXPECT_EQ(colour_at(cap, 0, 0), RED) << "the year's picture, not a template's";
    EXPECT_EQ(cap.width, 8);
    EXPECT_EQ(team.get_cap_template(false), -1);
    EXPECT_EQ(std::string(team.home_cap_texture.c_str()), (kit.root / "ballcaps" / "caps_ohio_pilots_2014.png").string());
    EXPECT_TRUE(fs::exists(kit.root / "league_caps" / "caps_ohio_pilots.png"));
    EXPECT_EQ(team.refresh_pictures_later, 1) << "the team's faces are to be drawn again";

    // The second time the league's copy is worn: the prepared one is gone.
    fs::remove(kit.root / "ballcaps" / "caps_ohio_pilots_2014.png");
    FG_TEXTURE again;
    ASSERT_TRUE(generator.create_cap_texture(&team, &again, false));
    EXPECT_EQ(colour_at(again, 0, 0), RED);
    EXPECT_EQ(team.get_cap_template(false), -1);
}

TEST_F(FaceUniforms, TheCustomFolderWinsAndAChangedUniformTakesANewPicture)
{
    database->custom_folders[DATABASE_CUSTOM_BALLCAPS_FOLDER] = folder_of("custom_caps");
    picture("ballcaps", "caps_ohio_pilots_2014.png", RED);
    picture("custom_caps", "caps_ohio_pilots.png", GREEN);
    FG_TEXTURE cap;
    ASSERT_TRUE(generator.create_cap_texture(&team, &cap, false));
    EXPECT_EQ(colour_at(cap, 0, 0), GREEN) << "the game's own folder, not the installed one";

    // A new picture for the year: while the uniform is unchanged the stored
    // picture stays; once it changed the new one comes in.
    picture("custom_caps", "caps_ohio_pilots_2014.png", BLUE);
    ASSERT_TRUE(generator.create_cap_texture(&team, &cap, false));
    EXPECT_EQ(colour_at(cap, 0, 0), GREEN);
    team.uniform_changed = 1;
    ASSERT_TRUE(generator.create_cap_texture(&team, &cap, false));
    EXPECT_EQ(colour_at(cap, 0, 0), BLUE);
    EXPECT_EQ(std::string(team.home_cap_texture.c_str()),
              (kit.root / "custom_caps" / "caps_ohio_pilots_2014.png").string());
}

TEST_F(FaceUniforms, AnAwaySideWithoutItsOwnPictureWearsTheHomeOne)
{
    picture("ballcaps", "caps_ohio_pilots_2014.png", RED);
    FG_TEXTURE home, away;
    ASSERT_TRUE(generator.create_cap_texture(&team, &home, false));
    ASSERT_EQ(team.get_cap_template(false), -1);
    ASSERT_TRUE(generator.create_cap_texture(&team, &away, true)) << "not the home picture taken for the away";
    EXPECT_EQ(colour_at(away, 0, 0), RED);
    EXPECT_EQ(team.get_cap_template(true), -1);
    EXPECT_STREQ(team.away_cap_texture.c_str(), team.home_cap_texture.c_str());
    EXPECT_TRUE(fs::exists(kit.root / "league_caps" / "caps_ohio_pilots_away.png"));

    // A prepared away picture is the away side's own, never the home's.
    TEAM other;
    other.name.set("Bay");
    other.nickname.set("Gulls");
    picture("ballcaps", "caps_bay_gulls_away.png", BLUE);
    ASSERT_TRUE(generator.create_cap_texture(&other, &home, false));
    EXPECT_NE(colour_at(home, 0, 0), BLUE) << "the home side is made from a template";
    EXPECT_GT(other.get_cap_template(false), 0);
    ASSERT_TRUE(generator.create_cap_texture(&other, &away, true));
    EXPECT_EQ(colour_at(away, 0, 0), BLUE);
}

TEST_F(FaceUniforms, AJerseyPreparedForTheYearIsWornLikeACap)
{
    picture("jerseys", "jerseys_ohio_pilots_2014.png", GREEN);
    FG_TEXTURE jersey;
    ASSERT_TRUE(generator.load_stored_jersey_texture(&team, &jersey, false));
    EXPECT_EQ(colour_at(jersey, 0, 0), GREEN);
    EXPECT_EQ(team.get_jersey_template(false), -1);
    EXPECT_TRUE(fs::exists(kit.root / "league_jerseys" / "jerseys_ohio_pilots.png"));

    TEAM bare;
    bare.name.set("None");
    bare.nickname.set("Such");
    bare.home_jersey_texture.set("/somewhere/old.png");
    EXPECT_FALSE(generator.load_stored_jersey_texture(&bare, &jersey, false));
    EXPECT_TRUE(bare.home_jersey_texture.is_empty()) << "no picture: no picture text";
}

// The cap made from a template carries the team's cap logo print when one
// is prepared: copied into the league's folder and drawn at 64 x 64.
TEST_F(FaceUniforms, TheCapLogoPrintIsDrawnOnATemplateCap)
{
    picture("ballcaps", "caps_logo_ohio_pilots.png", GREEN, 32);
    FG_TEXTURE cap;
    ASSERT_TRUE(generator.create_cap_texture(&team, &cap, false));
    EXPECT_GT(team.get_cap_template(false), 0) << "made from a template";
    EXPECT_TRUE(fs::exists(kit.root / "league_caps" / "caps_logo_ohio_pilots.png"));
    EXPECT_EQ(colour_at(cap, 76, 254), GREEN);
    EXPECT_EQ(colour_at(cap, 76 + 63, 254 + 63), GREEN);
    EXPECT_NE(colour_at(cap, 76 + 64, 254 + 64), GREEN) << "64 x 64, no more";
}

// A cap or jersey made from its style template is dyed where the mask says:
// the mask's red part in the first colour, green in the second, blue in the
// third. The picture is kept with the team and is the side's file of the
// league folder from then on; a file that cannot be written is told, and
// the picture is still worn.
TEST_F(FaceUniforms, ATemplateIsDyedWhereItsMaskSaysAndBecomesTheLeaguesFile)
{
    IMAGE mask(24, 4);
    mask.drawable = 1;
    mask.reset_clip();
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 24; ++x)
            mask.set_pixel(x, y, x < 8 ? RED : x < 16 ? GREEN : BLUE);
    for (const char* sub : {"ballcaps", "jerseys"}) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists((kit.root / sub).c_str()));
        ASSERT_TRUE(save_png_image_file(&mask, &folder, std::string(sub) == "ballcaps"
                                                            ? "default_ballcap_texture_9_Mask.png"
                                                            : "default_jersey_9_Mask.png"));
    }
    FOLDER caps, jerseys;
    ASSERT_TRUE(caps.set_path_if_exists((kit.root / "ballcaps").c_str()));
    ASSERT_TRUE(jerseys.set_path_if_exists((kit.root / "jerseys").c_str()));
    clear_ballcap_list();
    load_ballcaps_from(&caps);
    load_jerseys_from(&jerseys);
    team.ballcaps_main_color_id = 0xFF123456u;
    team.ballcaps_visor_color_id = 0xFFABCDEFu;
    team.jersey_pin_stripes_color_id = 0xFF102030u;
    team.jersey_main_color_id = 0xFF405060u;
    team.jersey_away_color_id = 0xFF708090u;
    team.jersey_secondary_color_id = 0xFFA0B0C0u;
    for (bool away : {false, true}) {
        team.set_cap_template(9, away);
        team.set_jersey_template(9, away);
    }
    constexpr uint32_t GREY = 0xFFC0C0C0u;
    const struct {
        bool jersey, away;
        uint32_t red_part, green_part, blue_part;
    } cases[] = {
        {false, false, 0xFF123456u, GREY, 0xFFABCDEFu},
        {false, true, 0xFF123456u, GREY, 0xFFABCDEFu},
        {true, false, 0xFF102030u, 0xFF405060u, 0xFFA0B0C0u},
        {true, true, 0xFF102030u, 0xFF708090u, 0xFFA0B0C0u},  // the away colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.jersey ? "jersey" : "cap") + (c.away ? " away" : " home"));
        IMAGE shown;
        ASSERT_EQ(generator.uniform_picture(&team, c.jersey, c.away, true, &shown), UNIFORM_PICTURE_SHOWN);
        EXPECT_EQ(shown.get_pixel(2, 1), c.red_part);
        EXPECT_EQ(shown.get_pixel(10, 1), c.green_part);
        EXPECT_EQ(shown.get_pixel(18, 1), c.blue_part);
        EXPECT_EQ(c.jersey ? team.get_jersey_template(c.away) : team.get_cap_template(c.away), 9);
        EXPECT_NE(team.texture_pictures[(c.jersey ? 2 : 0) + (c.away ? 1 : 0)], nullptr) << "kept with the team";
        KELM_STRING name;
        if (c.jersey)
            team.get_jersey_file_name(&name, false, c.away);
        else
            team.get_cap_file_name(&name, false, c.away);
        IMAGE stored;
        ASSERT_TRUE(load_image(&stored, c.jersey ? database->jerseys_folder : database->ballcaps_folder, name.c_str(),
                               -1, -1))
            << name.c_str();
        EXPECT_EQ(stored.get_pixel(10, 1), c.green_part) << "the league's file";
    }

    // The side's file name is taken by a folder: the cap cannot be written.
    TEAM other;
    other.name.set("Utah");
    other.nickname.set("Rays");
    other.ballcaps_main_color_id = 0xFF00AA00u;
    other.set_cap_template(9, false);
    KELM_STRING blocked;
    other.get_cap_file_name(&blocked, false, false);
    fs::create_directories(kit.root / "league_caps" / blocked.c_str());
    IMAGE shown;
    EXPECT_EQ(generator.uniform_picture(&other, false, false, true, &shown), UNIFORM_PICTURE_NOT_SAVED);
    EXPECT_EQ(shown.get_pixel(2, 1), 0xFF00AA00u) << "made and shown all the same";
    FG_TEXTURE worn;
    EXPECT_TRUE(generator.generate_cap_texture(&worn, &other, false)) << "and worn by the pictures";

    // A jersey of the team's own file that is gone is made from the first
    // template at once.
    TEAM plain;
    plain.name.set("Iowa");
    plain.nickname.set("Barns");
    plain.set_jersey_template(-1, false);
    EXPECT_EQ(generator.uniform_picture(&plain, true, false, false, &shown), UNIFORM_PICTURE_SHOWN);
    EXPECT_EQ(plain.get_jersey_template(false), jersey_list.entry(0)->id);

    // Without a template that reads there is nothing to show.
    clear_ballcap_list();
    clear_jersey_list();
    TEAM bare;
    bare.set_jersey_template(9, false);
    EXPECT_EQ(generator.uniform_picture(&bare, true, false, false, &shown), UNIFORM_PICTURE_NONE);
    EXPECT_EQ(generator.uniform_picture(&bare, false, false, true, &shown), UNIFORM_PICTURE_NONE);
}

}  // namespace
