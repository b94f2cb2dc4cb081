/*
 * Runs the look edits against real picture files in a scratch folder tree and compares the result
 * code, the team's fields and what lies on disk afterwards. The fixture builds a new game with one
 * team, Ashford Owls, for each test, so the expected file names are variations of "ashford_owls".
 * Sources lie in a folder beside the league, and installs copy from there into the league folders.
 * Failures are provoked on disk, by a folder that takes a file's place or by a file that is no
 * picture. The game is a global pointer, which is put back after each test.
 */
#include "model/team/team_look_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/team_picture_caches.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the user, so that a message box raised by a failing call gets an answer and the
// test does not wait.
int answer_ok(const char*, const char*)
{
    return MESSAGE_BOX_ANSWER_OK;
}

// A game with its logo and uniform folders, a team, and a folder of the
// user's own pictures to load from.
class TeamLookEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the test database is made, because TearDown has to put this pointer back.
        earlier = current_database;
        database = make_current_test_database("looks");
        root = make_scratch_test_folder("team_looks");
        // The folders must exist before the next lines, since folder_of and mine take a path only
        // if it is there.
        for (const char* sub : {"league/team_logos", "league/ballcaps", "league/jerseys", "mine", "outside"})
            fs::create_directories(root / sub);
        // The fixture keeps no pointer of its own to these three folders and deletes none of them;
        // from here on they are reached through the database.
        database->team_logos_folder = folder_of("league/team_logos");
        database->ballcaps_folder = folder_of("league/ballcaps");
        database->jerseys_folder = folder_of("league/jerseys");
        // A failure here ends SetUp at once; the test body is then skipped, but TearDown still
        // runs, with team still null.
        ASSERT_TRUE(mine.set_path_if_exists((root / "mine").c_str()));
        team = new TEAM("Ashford", "ASH", "Owls");
        database->add_team(team);
        // Known opaque colours, so that a test can tell a kept colour from a changed one. The
        // jersey and cap colours stay unset.
        team->background_color_id = 0xFF102030;
        team->text_color_id = 0xFF405060;
        set_message_box_answer_provider(&answer_ok);
    }
    void TearDown() override
    {
        // The provider outlives a single test, so it is taken out again here.
        set_message_box_answer_provider(nullptr);
        // The global pointer is put back after the delete, so later tests do not find the deleted
        // game in it.
        delete database;
        current_database = earlier;
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Returns a new FOLDER that the caller must place somewhere. It checks with EXPECT because the
    // ASSERT macros return without a value and do not compile in a function that returns one.
    FOLDER* folder_of(const char* sub) const
    {
        auto* folder = new FOLDER;
        EXPECT_TRUE(folder->set_path_if_exists((root / sub).c_str()));
        return folder;
    }
    // Saves a PNG of one colour. A failed ASSERT leaves this helper only: the test is marked as
    // failed but its body runs on.
    void picture(const FOLDER& folder, const char* name, int32_t width, int32_t height, uint32_t colour = 0xFF336699)
    {
        IMAGE image(width, height);
        image.clear(colour, true);
        ASSERT_TRUE(save_png_image_file(&image, &folder, name)) << name;
    }
    // True for a folder of that name as well as for a file, which matters where a test puts a
    // folder in a file's place.
    bool exists(const char* sub, const char* name) const { return fs::exists(root / sub / name); }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    TEAM* team = nullptr;
    fs::path root;
    FOLDER mine;
};

TEST_F(TeamLookEdits, TheEightColoursStartFromTheirDefaultsAndAreWrittenOpaque)
{
    uint32_t colours[TEAM_COLOUR_ROWS];
    read_team_colours(*team, colours);
    EXPECT_EQ(colours[TEAM_ROW_CAP_MAIN], 0xFF102030u) << "an unset cap takes the team colour";
    EXPECT_EQ(colours[TEAM_ROW_JERSEY_SECONDARY], 0xFF405060u) << "an unset secondary takes the text colour";
    // The values all differ, so two swapped rows would show. None has its alpha set: 3 must come
    // back as 0xFF000003.
    const uint32_t chosen[TEAM_COLOUR_ROWS] = {0x00FF0000, 0x0000FF00, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(set_team_colours(team, chosen));
    read_team_colours(*team, colours);
    for (int32_t row = 0; row < TEAM_COLOUR_ROWS; ++row)
        EXPECT_EQ(colours[row], chosen[row] | 0xFF000000u) << row;
    // Both setters must refuse a deleted team. The second is asked to switch the flag off, so the
    // 1 found afterwards shows that nothing was written.
    team->deleted = 1;
    EXPECT_FALSE(set_team_colours(team, chosen));
    EXPECT_FALSE(set_team_auto_update_pictures(team, false));
    EXPECT_EQ(team->update_pictures, 1);
}

// The colours a loaded logo's name carries, in the name's order; a name
// without colour parts leaves them; an unreadable file changes nothing.
TEST_F(TeamLookEdits, ALoadedLogoTakesTheColoursOfItsNameAndBecomesTheLogo)
{
    // Colour parts fill the slots from the first one on: FF0000 goes to the team colour and FFFFFF
    // to the text. In the last case 255000000 reads as 255, 000, 000, which is red, and the text
    // keeps its colour as there is no second part.
    const struct {
        const char* file;
        uint32_t background, text;
        const char* why;
    } cases[] = {
        {"x_FF0000_FFFFFF.png", 0xFFFF0000, 0xFFFFFFFF, "two hex parts: team red, text white"},
        {"plain_owl.png", 0xFF102030, 0xFF405060, "no colour parts: kept"},
        {"digits_255000000.png", 0xFFFF0000, 0xFF405060, "nine digits: one colour"},
    };
    for (const auto& c : cases) {
        // The cases share one team, so the colours of the case before must be undone, or "kept"
        // would compare with the wrong ones.
        team->background_color_id = 0xFF102030;
        team->text_color_id = 0xFF405060;
        picture(mine, c.file, 300, 200);
        ASSERT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_LOGO, false, &mine, c.file), PICTURE_FILE_DONE)
            << c.why;
        EXPECT_EQ(team->background_color_id, c.background) << c.why;
        EXPECT_EQ(team->text_color_id, c.text) << c.why;
        // The stored name comes from the team and not from the chosen file, so each case replaces
        // the same logo file.
        EXPECT_STREQ(team->logo_file.c_str(), "ashford_owls.png");
        EXPECT_EQ(std::string(team->logo_source_file.c_str()), (root / "mine" / c.file).string());
        IMAGE* logo = team->get_logo_image(150, 150);
        ASSERT_NE(logo, nullptr) << c.why;
    }
    // Read back from disk, not from the team: the 300 x 200 source must have become a 150 x 150
    // file.
    IMAGE installed;
    ASSERT_TRUE(load_image(&installed, database->team_logos_folder, "ashford_owls.png", -1, -1));
    EXPECT_EQ(installed.width, 150) << "a wide picture fits the square";
    EXPECT_EQ(installed.height, 150);

    // The name carries a valid green, so colours taken before the picture is read would show. The
    // temporary stream closes at the end of the statement, so the text is on disk before the
    // install.
    std::ofstream(root / "mine" / "broken_00FF00.png") << "not a picture";
    EXPECT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_LOGO, false, &mine, "broken_00FF00.png"),
              PICTURE_FILE_NOT_SAVED);
    // Still the red of the last case in the table, not the 00FF00 of the broken file's name.
    EXPECT_EQ(team->background_color_id, 0xFFFF0000u);
    EXPECT_TRUE(load_image(&installed, database->team_logos_folder, "ashford_owls.png", -1, -1))
        << "the installed logo survives a broken file";
    // The failed install may leave no file of this name behind in the league folder.
    EXPECT_FALSE(exists("league/team_logos", "incoming_ashford_owls.png"));
    // No x.png was ever made there, yet the expected result is the one for a bad name, not the one
    // for a file that could not be taken in.
    EXPECT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_LOGO, false, &mine, "../outside/x.png"),
              PICTURE_FILE_BAD_NAME);
}

// A write that fails is reported and leaves the team as it was: the jersey
// texture's place is taken by a folder.
TEST_F(TeamLookEdits, AFailedWriteIsReportedAndChangesNothing)
{
    picture(mine, "stripes.png", 64, 64);
    // A PNG cannot be written over a folder. The name is that of the home side, which has no
    // "_away", and matches the false passed below.
    fs::create_directories(root / "league/jerseys/jerseys_ashford_owls.png");
    // A style other than -1, so that a switch to the team's own file despite the failure would be
    // seen.
    team->set_jersey_template(2, false);
    EXPECT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_JERSEY, false, &mine, "stripes.png"),
              PICTURE_FILE_NOT_SAVED);
    EXPECT_EQ(team->get_jersey_template(false), 2);
    EXPECT_TRUE(team->home_jersey_texture.is_empty());
    EXPECT_FALSE(set_team_uniform_style(team, true, false, 77)) << "no such style";
    EXPECT_EQ(team->get_jersey_template(false), 2);
    EXPECT_TRUE(set_team_uniform_style(team, true, false, -1)) << "the team's own file";
    EXPECT_EQ(team->get_jersey_template(false), -1);
}

TEST_F(TeamLookEdits, UniformLogosAndTexturesGoToTheirFoldersWithTheirColoursAndStyle)
{
    // The same two parts in a logo's name would set team and text colour; for a cap logo they are
    // main and visor, so 00FF00 gives a green cap and 0000FF a blue visor.
    picture(mine, "cap_00FF00_0000FF.png", 40, 40);
    ASSERT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_CAP_LOGO, false, &mine, "cap_00FF00_0000FF.png"),
              PICTURE_FILE_DONE);
    EXPECT_EQ(team->ballcaps_main_color_id, 0xFF00FF00u);
    EXPECT_EQ(team->ballcaps_visor_color_id, 0xFF0000FFu);
    EXPECT_EQ(team->background_color_id, 0xFF102030u) << "a cap's colours are the cap's only";
    EXPECT_TRUE(exists("league/ballcaps", "caps_logo_ashford_owls.png"));

    team->set_jersey_template(3, true);
    // Slot 3 is the away jersey and slot 2 the home jersey. Both are filled by hand so that the
    // install can be seen to empty one and leave the other.
    team->texture_pictures[3] = new CACHED_PICTURE;  // the away jersey worn so far
    team->texture_pictures[2] = new CACHED_PICTURE;
    picture(mine, "stripes.png", 64, 64);
    ASSERT_EQ(install_team_picture_file(database, team, TEAM_PICTURE_JERSEY, true, &mine, "stripes.png"),
              PICTURE_FILE_DONE);
    EXPECT_EQ(team->get_jersey_template(true), -1) << "the side wears the team's own file";
    EXPECT_EQ(team->texture_pictures[3], nullptr) << "the picture worn so far is dropped";
    EXPECT_NE(team->texture_pictures[2], nullptr) << "the home jersey stays";
    EXPECT_EQ(std::string(team->away_jersey_texture.c_str()), (root / "mine" / "stripes.png").string());
    EXPECT_TRUE(team->home_jersey_texture.is_empty());
    EXPECT_TRUE(exists("league/jerseys", "jerseys_ashford_owls_away.png"));
}

// Regenerating removes the logo and its scaled copies, never another
// team's file, and a stored name that points elsewhere is taken by its
// last part only.
TEST_F(TeamLookEdits, ForgettingTheLogoDeletesItsFilesAndNothingElse)
{
    FOLDER logos;
    ASSERT_TRUE(logos.set_path_if_exists((root / "league/team_logos").c_str()));
    FOLDER outside;
    ASSERT_TRUE(outside.set_path_if_exists((root / "outside").c_str()));
    // The two names with "_" after the logo name count as scaled copies. "ashford_owlsx" starts
    // with the same letters but lacks the "_", so it must stay.
    for (const char* name : {"ashford_owls.png", "ashford_owls_60.png", "ashford_owls_25.png", "ashford_owlsx.png",
                             "other_owls.png", "kept.png"})
        picture(logos, name, 4, 4);
    picture(outside, "kept.png", 4, 4);
    // Seen from team_logos this path really leads to the kept.png in outside. Cut to its base name
    // it means the kept.png in team_logos, so that one goes and the outer one stays.
    team->logo_file.set("../../outside/kept.png");
    team->logo_source_file.set("/somewhere/owl.png");
    EXPECT_EQ(forget_team_logo(database, team), PICTURE_FILE_DONE);
    for (const char* gone : {"ashford_owls.png", "ashford_owls_60.png", "ashford_owls_25.png", "kept.png"})
        EXPECT_FALSE(exists("league/team_logos", gone)) << gone;
    for (const char* kept : {"ashford_owlsx.png", "other_owls.png"})
        EXPECT_TRUE(exists("league/team_logos", kept)) << kept;
    EXPECT_TRUE(exists("outside", "kept.png")) << "the stored path never leads out";
    EXPECT_TRUE(team->logo_file.is_empty());
    EXPECT_TRUE(team->logo_source_file.is_empty());

    // A folder in the file's place cannot be deleted as a file.
    KELM_STRING name;
    // The name is free again because the logo file was deleted above, so a folder can be made
    // there.
    fs::create_directories(root / "league/team_logos/ashford_owls.png");
    EXPECT_EQ(delete_team_picture_file(database, team, TEAM_PICTURE_LOGO, false, &name), PICTURE_FILE_NOT_DELETED);
    // The name is filled in on a failure too, since the caller's message needs it.
    EXPECT_STREQ(name.c_str(), "ashford_owls.png");
}

// The rebuild of one kind of file goes over every team: a file that cannot
// be deleted is counted and its team left alone, the others go on.
TEST_F(TeamLookEdits, RebuildingAKindOfFileGoesOnPastAFileThatCannotBeDeleted)
{
    auto* second = new TEAM("Brill", "BRL", "Badgers");
    database->add_team(second);
    FOLDER logos;
    ASSERT_TRUE(logos.set_path_if_exists((root / "league/team_logos").c_str()));
    for (const char* name : {"brill_badgers.png", "brill_badgers_60.png"})
        picture(logos, name, 4, 4);
    // Blocks the logo of the first team, while the second team's files can be deleted.
    fs::create_directories(root / "league/team_logos/ashford_owls.png");
    EXPECT_EQ(rebuild_team_picture_files(database, TEAM_PICTURE_LOGO), 1);
    // The old pictures were 4 x 4; the logo is drawn anew with its copies.
    IMAGE logo, copy;
    ASSERT_TRUE(load_image(&logo, &logos, "brill_badgers.png", -1, -1));
    ASSERT_TRUE(load_image(&copy, &logos, "brill_badgers_60.png", -1, -1));
    EXPECT_GT(logo.width, 4);
    // The old copy was 4 wide, so a width of 60 shows that the scaled copy was made again and not
    // just left.
    EXPECT_EQ(copy.width, 60);
    EXPECT_TRUE(fs::is_directory(root / "league/team_logos/ashford_owls.png")) << "the blocked team is skipped";

    team->home_cap_texture.set("/a/home.png");
    team->away_cap_texture.set("/a/away.png");
    // No cap file exists for either team, and a missing file does not count as one that could not
    // be deleted.
    EXPECT_EQ(rebuild_team_picture_files(database, TEAM_PICTURE_CAP), 0);
    EXPECT_FALSE(team->home_cap_texture.is_empty()) << "the sources stay; only the pictures are made again";
    EXPECT_EQ(rebuild_team_picture_files(nullptr, TEAM_PICTURE_CAP), 0);
    // TEAM_PICTURE_FILES is the number of kinds, one past the last valid one.
    EXPECT_EQ(rebuild_team_picture_files(database, TEAM_PICTURE_FILES), 0) << "no such kind";
}

}  // namespace
