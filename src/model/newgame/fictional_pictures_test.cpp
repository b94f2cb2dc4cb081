/*
 * Runs the picture step on a small current database with the photo maker and the progress dialog
 * replaced by hooks. The hooks write into file-level variables, and the tests read from these who
 * was drawn and whether a dialog opened. SetUp resets them, because they outlive each fixture.
 */
#include "model/newgame/fictional_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/input.h"

namespace fs = std::filesystem;

namespace {

std::vector<int32_t> drawn;
std::vector<std::string> dialogs;
// The number of photos after which fake_photo presses Escape. 0 means never, since the count is at
// least 1 when it is compared.
size_t escape_after = 0;

// Records the person's id and makes no image. It sets last_key itself, as if Escape had been
// pressed while this picture was being drawn.
KELM_STRING fake_photo(PERSON* person, const FOLDER*, const char* name, bool, bool)
{
    drawn.push_back(person->id);
    if (drawn.size() == escape_after)
        last_key = 27;
    return KELM_STRING(name);
}

class FictionalPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = current_database;
        database = make_current_test_database("fictional");
        root = make_scratch_test_folder("fictional_pictures");
        ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
        database->person_pictures_folder = &pictures;
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &fake_photo;
        set_face_generator_hooks(hooks);
        PROGRESS_DIALOG_HOOKS progress;
        progress.open = [](const char* title, const char* text, int32_t, bool) {
            dialogs.push_back(std::string(title) + " | " + text);
        };
        set_progress_dialog_hooks(progress);
        for (int32_t level : {1, 2}) {
            auto* league = new LEAGUE;
            league->league_id = level;
            league->league_level = uint8_t(level);
            database->world->leagues.add(league);
        }
        // Five players, one of them in league 0 and so never drawn. Players 1, 3 and 5 are in the
        // level-1 league, player 2 in the level-2 league.
        for (int32_t league : {1, 2, 1, 0, 1}) {
            auto* player = new PLAYER;
            database->add_player(player);
            player->league_id = league;
        }
        drawn.clear();
        dialogs.clear();
        escape_after = 0;
        last_key = -1;
    }
    void TearDown() override
    {
        set_face_generator_hooks({});
        set_progress_dialog_hooks({});
        // The folder is a member of the fixture, so the database lets go of it before it is
        // deleted.
        database->person_pictures_folder = nullptr;
        delete database;
        current_database = earlier;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    fs::path root;
    FOLDER pictures;
};

TEST_F(FictionalPictures, TheWorldsOptionsChooseWhoIsDrawn)
{
    struct CASE {
        int32_t upon_creation, pictures_for;
        std::vector<int32_t> drawn;
    } cases[] = {
        {0, 2, {}},
        {1, 0, {}},
        {1, 1, {1, 3, 5}},
        {1, 2, {1, 2, 3, 5}},
    };
    for (const CASE& c : cases) {
        database->world->settings.create_player_pictures = c.upon_creation;
        database->world->settings.player_pictures_for = c.pictures_for;
        drawn.clear();
        dialogs.clear();
        generate_fictional_pictures();
        EXPECT_EQ(drawn, c.drawn) << c.upon_creation << " " << c.pictures_for;
        // A run with nobody to draw returns before it opens the dialog.
        EXPECT_EQ(dialogs.size(), c.drawn.empty() ? 0u : 1u);
    }
    EXPECT_EQ(dialogs.at(0), "Please wait... (Hit ESC to cancel) | Generating fictional pictures");
}

TEST_F(FictionalPictures, EscapeStopsAfterTheCurrentPicture)
{
    database->world->settings.create_player_pictures = 1;
    database->world->settings.player_pictures_for = 2;
    // Escape arrives during the second of four eligible pictures: that one is finished, and
    // players 3 and 5 are not reached.
    escape_after = 2;
    generate_fictional_pictures();
    EXPECT_EQ(drawn, (std::vector<int32_t>{1, 2}));
}

}  // namespace
