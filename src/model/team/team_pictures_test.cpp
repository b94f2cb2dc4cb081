#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"

namespace {

TEST(TeamPictureNames, NamesDropDotsAndBlanksAndAreLowerCase)
{
    TEAM cardinals("St. Louis", "STL", "Cardinals");
    TEAM red_sox("Boston", "BOS", "Red Sox");
    TEAM odd("A/B: C", "ODD", "D*E");
    KELM_STRING out;
    struct CASE {
        const TEAM* team;
        int kind;  // 0 logo, 1 cap logo, 2 jersey logo, 3 cap, 4 jersey
        bool flag_a;
        bool flag_b;
        const char* expected;
    };
    const CASE cases[] = {
        {&cardinals, 0, true, false, "st_louis_cardinals.png"},
        {&cardinals, 0, false, false, "st_louis_cardinals"},
        {&red_sox, 0, true, false, "boston_red_sox.png"},
        {&red_sox, 1, true, false, "caps_logo_boston_red_sox.png"},
        {&red_sox, 2, false, false, "jerseys_logo_boston_red_sox"},
        {&red_sox, 3, true, false, "caps__red_sox.png"},
        {&red_sox, 3, false, true, "caps_boston_red_sox_away.png"},
        {&red_sox, 4, true, true, "jerseys__red_sox_away.png"},
        {&odd, 0, true, false, "a_b__c_d_e.png"},
    };
    for (const CASE& c : cases) {
        switch (c.kind) {
        case 0: c.team->get_logo_file_name(&out, c.flag_a); break;
        case 1: c.team->get_cap_logo_file_name(&out, c.flag_a); break;
        case 2: c.team->get_jersey_logo_file_name(&out, c.flag_a); break;
        case 3: c.team->get_cap_file_name(&out, c.flag_a, c.flag_b); break;
        default: c.team->get_jersey_file_name(&out, c.flag_a, c.flag_b); break;
        }
        EXPECT_STREQ(out.c_str(), c.expected);
    }

    TEAM team("Springfield", "SPR", "Owls");
    team.set_cap_template(3, false);
    team.set_cap_template(4, true);
    team.set_jersey_template(5, true);
    EXPECT_EQ(team.get_cap_template(false), 3);
    EXPECT_EQ(team.get_cap_template(true), 4);
    EXPECT_EQ(team.get_jersey_template(true), 5);
    EXPECT_EQ(team.get_jersey_template(false), -1);
}

class UniformLogoPrints : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        root = std::string(home && home[0] ? home : "/tmp") + "/uniform_logo_prints";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void touch(const std::string& name) const { std::ofstream(root + "/" + name) << "x"; }

    std::string root;
    FOLDER folder;
};

TEST_F(UniformLogoPrints, ColoursAreReadFromTheNameParts)
{
    TEAM owls("Springfield", "SPR", "Owls");
    KELM_STRING found;
    uint32_t colours[4] = {1, 2, 3, 4};
    EXPECT_FALSE(owls.find_uniform_logo_file(&folder, false, &found, colours));

    touch("caps_logo_springfield_owls_1a2b3c_4a5b6c.png");
    touch("jerseys_logo_springfield_owls_300000000_010020030_abcdef.PNG");
    std::filesystem::create_directories(root + "/jerseys_logo_springfield_owls_dir.png");
    ASSERT_TRUE(owls.find_uniform_logo_file(&folder, false, &found, colours));
    EXPECT_STREQ(found.c_str(), "caps_logo_springfield_owls_1a2b3c_4a5b6c.png");
    EXPECT_EQ(colours[0], 0xFF1A2B3Cu);
    EXPECT_EQ(colours[1], 0xFF4A5B6Cu);
    EXPECT_EQ(colours[2], 3u);
    EXPECT_EQ(colours[3], 4u);

    // A group above 255 is no colour and takes no place.
    uint32_t jersey[4] = {1, 2, 3, 4};
    ASSERT_TRUE(owls.find_uniform_logo_file(&folder, true, &found, jersey));
    EXPECT_STREQ(found.c_str(), "jerseys_logo_springfield_owls_300000000_010020030_abcdef.PNG");
    EXPECT_EQ(jersey[0], 0xFF0A141Eu);
    EXPECT_EQ(jersey[1], 0xFFABCDEFu);
    EXPECT_EQ(jersey[2], 3u);

    // The team's own words are parts too: "decade" is a colour.
    TEAM decade("Decade", "DEC", "Owls");
    touch("caps_logo_decade_owls_00ff00.png");
    uint32_t caps[4] = {1, 2, 3, 4};
    ASSERT_TRUE(decade.find_uniform_logo_file(&folder, false, &found, caps));
    EXPECT_EQ(caps[0], 0xFFDECADEu);
    EXPECT_EQ(caps[1], 0xFF00FF00u);
}

TEST_F(UniformLogoPrints, LogoFilesNamingAPathAreNeverRead)
{
    std::filesystem::create_directories(root + "/inner");
    IMAGE picture(150, 150);
    picture.clear(0xFF336699, true);
    FOLDER inner;
    ASSERT_TRUE(inner.set_path_if_exists((root + "/inner").c_str()));
    ASSERT_TRUE(save_png_image_file(&picture, &folder, "owls.png"));
    for (const char* name : {"../owls.png", "/tmp/owls.png", ".owls.png", "a\\b.png", "inner/../../owls.png"}) {
        TEAM team("Springfield", "SPR", "Owls");
        team.logo_file.set(name);
        team.create_logo(&inner, false);
        EXPECT_EQ(team.logo_cache.count, 0) << name;
        EXPECT_EQ(team.get_logo_image(60, 60), nullptr) << name;
    }
}

}  // namespace
