/*
 * Tests a team's prints in three stages: the file names made from its name and nickname, the
 * search for a logo print whose name carries colours, and the copying and reading of that print
 * into the league's folders. Apart from the naming test, the tests use real files in temporary
 * directories, which the fixtures create before and remove after each test. The build finds its
 * folders through the global current_database and the path macros, so UniformImages points both at
 * its own directories first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/team/team.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"

namespace {

TEST(TeamPictureNames, NamesDropDotsAndBlanksAndAreLowerCase)
{
    TEAM cardinals("St. Louis", "STL", "Cardinals");
    TEAM red_sox("Boston", "BOS", "Red Sox");
    // Slash, colon, blank and star each become one "_", so "A/B: C" turns into "a_b__c" with two
    // in a row for the colon and the blank.
    TEAM odd("A/B: C", "ODD", "D*E");
    KELM_STRING out;
    struct CASE {
        const TEAM* team;
        int kind;  // 0 logo, 1 cap logo, 2 jersey logo, 3 cap, 4 jersey
        // The flags follow the order of the getter's arguments: flag_a is with_extension for kinds
        // 0 to 2 but without_name for 3 and 4, and flag_b is the away flag, used by the last two
        // kinds only.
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
    // Only the away jersey was set, so the home one must still show its initial -1.
    EXPECT_EQ(team.get_jersey_template(false), -1);
}

// Gives each test an empty directory and a FOLDER on it. Leftovers of an earlier run are removed
// first, since a stray print could be the first match of a search.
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
    // One byte is enough, because the search judges files by name and never opens them. The
    // temporary stream closes the file at the end of the statement.
    void touch(const std::string& name) const { std::ofstream(root + "/" + name) << "x"; }

    std::string root;
    FOLDER folder;
};

TEST_F(UniformLogoPrints, ColoursAreReadFromTheNameParts)
{
    TEAM owls("Springfield", "SPR", "Owls");
    KELM_STRING found;
    // The small numbers are markers: a slot that still holds its own shows that the search did not
    // write to it.
    uint32_t colours[4] = {1, 2, 3, 4};
    EXPECT_FALSE(owls.find_uniform_logo_file(&folder, false, &found, colours));

    touch("caps_logo_springfield_owls_1a2b3c_4a5b6c.png");
    touch("jerseys_logo_springfield_owls_300000000_010020030_abcdef.PNG");
    // The directory matches both the prefix and the extension, so only the directory check keeps
    // it from being taken for a jersey print.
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
    // "300000000" is skipped because its first group is 300, so "010020030" moves up to slot 0 as
    // 10, 20, 30, or 0A 14 1E.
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
    // A real, readable picture lies one level above the folder given to create_logo. For
    // "../owls.png" an empty cache therefore comes from refusing the name, not from a missing
    // file.
    ASSERT_TRUE(save_png_image_file(&picture, &folder, "owls.png"));
    for (const char* name : {"../owls.png", "/tmp/owls.png", ".owls.png", "a\\b.png", "inner/../../owls.png"}) {
        TEAM team("Springfield", "SPR", "Owls");
        team.logo_file.set(name);
        team.create_logo(&inner, false);
        EXPECT_EQ(team.logo_cache.count, 0) << name;
        EXPECT_EQ(team.get_logo_image(60, 60), nullptr) << name;
    }
}

// A league with its ballcaps and jerseys folders, the installed default
// folders under $MYCUSTDATA and a folder the game may choose instead.
class UniformImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/uniform_images_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        root = made;
        for (const char* sub : {"league/ballcaps", "league/jerseys", "custdata/ballcaps", "custdata/jerseys", "chosen"})
            std::filesystem::create_directories(root + "/" + sub);
        FOLDER custdata;
        ASSERT_TRUE(custdata.set_path_if_exists((root + "/custdata").c_str()));
        add_path_macro("$MYCUSTDATA", &custdata);
        add_path_macro("$MYAPPDATA", &custdata);
        // Kept so that TearDown can put the global pointer back; the build works on
        // current_database, not on a database passed to it.
        saved_database = current_database;
        database = new DATABASE("Caps.lg");
        current_database = database;
        ballcaps = set_folder(&database->ballcaps_folder, "league/ballcaps");
        jerseys = set_folder(&database->jerseys_folder, "league/jerseys");
        installed_caps = folder_of("custdata/ballcaps");
        chosen = folder_of("chosen");
        // Colours read from a file name have 0xFF in the top byte, so these two values cannot be
        // mistaken for one and show when a colour was left alone.
        team.ballcaps_main_color_id = 0x11;
        team.ballcaps_visor_color_id = 0x22;
    }

    void TearDown() override
    {
        // The global is put back before the database is deleted, so it never points at a freed
        // object.
        current_database = saved_database;
        delete database;
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing out of TearDown.
        std::filesystem::remove_all(root, ignored);
    }

    FOLDER folder_of(const char* sub) const
    {
        FOLDER folder;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and is only
        // allowed in void functions.
        EXPECT_TRUE(folder.set_path_if_exists((root + "/" + sub).c_str()));
        return folder;
    }

    // Frees the folder the member held before and puts a new one in its place. The returned
    // pointer is borrowed: it stays usable only while the database lives and the member is not
    // replaced.
    FOLDER* set_folder(FOLDER** member, const char* sub) const
    {
        delete *member;
        *member = new FOLDER(folder_of(sub));
        return *member;
    }

    // The side length works as a label: the tests give their prints different sizes, and the width
    // of the built image then tells which file was read. A failed ASSERT here ends only this
    // helper, not the calling test.
    static void write_print(const FOLDER& folder, const char* name, int32_t side)
    {
        IMAGE picture(side, side);
        picture.clear(0xFF336699, true);
        ASSERT_TRUE(save_png_image_file(&picture, &folder, name)) << name;
    }

    // Being members, these are constructed before SetUp changes the macros and destroyed after
    // TearDown has finished.
    SAVED_MACRO saved_custdata{"$MYCUSTDATA"};
    SAVED_MACRO saved_appdata{"$MYAPPDATA"};
    std::string root;
    DATABASE* saved_database = nullptr;
    DATABASE* database = nullptr;
    FOLDER* ballcaps = nullptr;
    FOLDER* jerseys = nullptr;
    FOLDER installed_caps;
    FOLDER chosen;
    TEAM team{"Springfield", "SPR", "Owls"};
};

TEST_F(UniformImages, CapPrintsAreCopiedIntoTheLeagueUnderTheTeamsName)
{
    const char* target = "caps_logo_springfield_owls.png";
    IMAGE image(5, 5);
    // With no print in either folder the build fails and must leave the 5-pixel image and the
    // colours untouched.
    EXPECT_FALSE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(team.ballcaps_main_color_id, 0x11u);

    // From the installed folder; one colour part changes the main colour only.
    write_print(installed_caps, "caps_logo_springfield_owls_1a2b3c.png", 40);
    ASSERT_TRUE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 40);
    EXPECT_TRUE(ballcaps->file_exists(target));
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFF1A2B3Cu);
    EXPECT_EQ(team.ballcaps_visor_color_id, 0x22u);

    // The league's own print under the target name is used as it is.
    write_print(*ballcaps, target, 20);
    // The installed 40-pixel print is still there, so a width of 20 proves that the league's
    // folder is searched first.
    ASSERT_TRUE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 20);

    // A print of the league's folder under another name is copied to the target.
    ASSERT_TRUE(ballcaps->delete_file(target));
    write_print(*ballcaps, "caps_logo_springfield_owls_00ff00_0000ff.png", 30);
    ASSERT_TRUE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 30);
    EXPECT_TRUE(ballcaps->file_exists(target));
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFF00FF00u);
    EXPECT_EQ(team.ballcaps_visor_color_id, 0xFF0000FFu);

    // A folder chosen for the game takes the installed one's place.
    std::filesystem::remove_all(root + "/league/ballcaps");
    // The league's folder must be empty, or its prints would win before the chosen folder is
    // reached. It is made again at the same path because the database's FOLDER still points there
    // and the copy needs it.
    std::filesystem::create_directories(root + "/league/ballcaps");
    // Slot 2 serves the caps, while the jersey test below uses slot 1. The 40-pixel print in the
    // installed folder would match as well, so a width of 25 shows that the chosen folder was used
    // instead.
    database->custom_folders[2] = new FOLDER(chosen);
    write_print(chosen, "caps_logo_springfield_owls_010020030.png", 25);
    ASSERT_TRUE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 25);
    EXPECT_EQ(team.ballcaps_main_color_id, 0xFF0A141Eu);
}

// Four colours in the name fill the main, secondary, pin stripe and away colours in that order.
// "111111" has six characters and is read as hexadecimal although it holds only decimal digits.
// The cap colour and the ballcaps folder must stay as they were.
TEST_F(UniformImages, JerseyPrintsSetTheFourJerseyColours)
{
    database->custom_folders[1] = new FOLDER(chosen);
    write_print(chosen, "jerseys_logo_springfield_owls_111111_222222_333333_444444.png", 30);
    IMAGE image;
    ASSERT_TRUE(team.build_jersey_image(&image));
    EXPECT_TRUE(jerseys->file_exists("jerseys_logo_springfield_owls.png"));
    EXPECT_FALSE(ballcaps->file_exists("caps_logo_springfield_owls.png"));
    EXPECT_EQ(team.jersey_main_color_id, 0xFF111111u);
    EXPECT_EQ(team.jersey_secondary_color_id, 0xFF222222u);
    EXPECT_EQ(team.jersey_pin_stripes_color_id, 0xFF333333u);
    EXPECT_EQ(team.jersey_away_color_id, 0xFF444444u);
    EXPECT_EQ(team.ballcaps_main_color_id, 0x11u);
}

TEST_F(UniformImages, AnUnreadableOrUncopiedPrintChangesNothing)
{
    // The file already has the target name, so it is found and needs no copy; the failure comes
    // from decoding it.
    std::ofstream(root + "/league/ballcaps/caps_logo_springfield_owls.png") << "not a picture";
    IMAGE image(5, 5);
    EXPECT_FALSE(team.build_cap_image(&image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(team.ballcaps_main_color_id, 0x11u);
    ASSERT_TRUE(ballcaps->delete_file("caps_logo_springfield_owls.png"));

    // The copy meets a real failed write: reported, no target, colours kept.
    write_print(installed_caps, "caps_logo_springfield_owls_1a2b3c.png", 60);
    // The print is written before the limit applies, so only the copy inside the lambda runs into
    // it. The lambda folds its three conditions into one number: 0 if the build failed, the colour
    // stayed 0x11 and no target file was left, otherwise 1.
    const int result = run_with_file_size_limit(16, [&] {
        IMAGE copy;
        return !team.build_cap_image(&copy) && team.ballcaps_main_color_id == 0x11u &&
                       !ballcaps->file_exists("caps_logo_springfield_owls.png")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
