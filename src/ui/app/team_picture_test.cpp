/*
 * Checks the team picture without drawing one: the positions team_picture_layout works out, the
 * ranges read_team_picture_settings enforces, and the refusals of create_team_picture. The
 * settings are written and read through the application settings, with $MYPREFDATA pointing to a
 * scratch folder. The refusals are reached in the order of the checks, each call getting one step
 * further than the one before.
 */
#include "ui/app/team_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/database/database_test_support.h"
#include "model/pictures/person_photos.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"
#include "ui/app/app_settings.h"

namespace {

TEST(TeamPicture, StaggeredRowsWithTheLeftoverFirst)
{
    TEAM_PICTURE_SETTINGS settings;  // 5 per row, overlaps 40 and 80
    // 23 faces make a first row of 3 and four rows of 5.
    const TEAM_PICTURE_LAYOUT layout = team_picture_layout(23, settings);
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.indent, 65);
    EXPECT_EQ(layout.width, 5 * 170 + 65 - 40 * 4 + 20);
    EXPECT_EQ(layout.height, 5 * 154 - 4 * 80 + 5 * 14 + 14);
    ASSERT_EQ(layout.cells.size(), 23u);
    // The cases sit on the row edges: 2 ends the short row, 3 and 7 are the ends of the second, 8
    // opens the third back at 75, and 22 is the last face. Faces are 170 - 40 = 130 apart, rows
    // 154 - 80 = 74.
    const struct {
        size_t index;
        int32_t x, y, row;
    } cases[] = {
        {0, 75, 0, 0},   {2, 75 + 2 * 130, 0, 0}, {3, 10, 74, 1},
        {7, 10 + 4 * 130, 74, 1}, {8, 75, 148, 2},  {22, 75 + 4 * 130, 4 * 74, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.cells[c.index].x, c.x) << c.index;
        EXPECT_EQ(layout.cells[c.index].y, c.y) << c.index;
        EXPECT_EQ(layout.cells[c.index].row, c.row) << c.index;
    }

    // Whole rows: the first holds a full row.
    const TEAM_PICTURE_LAYOUT whole = team_picture_layout(10, settings);
    EXPECT_EQ(whole.rows, 2);
    EXPECT_EQ(whole.cells[4].row, 0);
    EXPECT_EQ(whole.cells[5].x, 10);
    EXPECT_TRUE(team_picture_layout(0, settings).cells.empty());
}

class TeamPictureSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = make_scratch_test_folder("team_picture");
        FOLDER prefs;
        ASSERT_TRUE(prefs.set_path_if_exists(root.c_str()));
        add_path_macro("$MYPREFDATA", &prefs);
    }
    void TearDown() override
    {
        // With an error code remove_all does not throw for a failed removal, so cleaning up cannot
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SAVED_MACRO saved_prefs{"$MYPREFDATA"};
    std::filesystem::path root;
};

TEST_F(TeamPictureSettings, ValuesOutsideTheirRangeTakeTheDefault)
{
    // The first row has 3 just below and 4 just above a range, with 0 and 200 as limits that still
    // count. The second puts all four outside. The last two keep the remaining limits: 4 and 20
    // per row, zoom 0 and 3.
    const struct {
        int32_t per_row, x_diff, y_diff, zoom;
        TEAM_PICTURE_SETTINGS expected;
    } cases[] = {
        {3, 0, 200, 4, {5, 0, 200, 2}},
        {25, 201, -1, -1, {5, 40, 80, 2}},
        {4, 200, 0, 0, {4, 200, 0, 0}},
        {20, 12, 13, 3, {20, 12, 13, 3}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(set_app_setting_int("team_picture_pictures_per_row", c.per_row));
        ASSERT_TRUE(set_app_setting_int("team_picture_x_diff", c.x_diff));
        ASSERT_TRUE(set_app_setting_int("team_picture_y_diff", c.y_diff));
        ASSERT_TRUE(set_app_setting_int("team_picture_zoom", c.zoom));
        const TEAM_PICTURE_SETTINGS read = read_team_picture_settings();
        EXPECT_EQ(read.per_row, c.expected.per_row) << c.per_row;
        EXPECT_EQ(read.x_diff, c.expected.x_diff) << c.x_diff;
        EXPECT_EQ(read.y_diff, c.expected.y_diff) << c.y_diff;
        EXPECT_EQ(read.zoom, c.expected.zoom) << c.zoom;
    }
}

TEST(TeamPicture, RefusalsSayWhy)
{
    // The folder gets no path; each call is refused before anything would be written to it.
    FOLDER folder;
    TEAM team("Springfield", "SPR", "Owls");
    KELM_STRING error;
    EXPECT_FALSE(create_team_picture(&error, nullptr, &folder, "team.png", 0xFFFFFFFF));
    EXPECT_STREQ(error.c_str(), "Program error: Missing parameter.");
    EXPECT_FALSE(create_team_picture(&error, &team, &folder, "", 0xFFFFFFFF));
    EXPECT_STREQ(error.c_str(), "Program error: Missing parameter.");

    // No face generator is running in the tests.
    ASSERT_FALSE(facegen_is_active());
    error.set("");
    EXPECT_FALSE(create_team_picture(&error, &team, &folder, "team.png", 0xFFFFFFFF));
    EXPECT_STREQ(error.c_str(), "Cannot create team picture. Either the face generator is not enabled or this "
                                "is an online league and you're not the commish.");

    // With a generator that claims to be active, the call passes that check and reaches the empty
    // player list.
    FACE_GENERATOR_HOOKS hooks;
    hooks.is_active = [] { return true; };
    set_face_generator_hooks(hooks);
    EXPECT_FALSE(create_team_picture(&error, &team, &folder, "team.png", 0xFFFFFFFF));
    // The hooks are global, so they are reset before the result is compared.
    set_face_generator_hooks(FACE_GENERATOR_HOOKS());
    EXPECT_STREQ(error.c_str(), "This team has no active players! Please come back after the draft.");
}

}  // namespace
