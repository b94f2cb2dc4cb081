/*
 * Runs the player picture batch against a scratch database, with the face generator and the
 * progress dialogs replaced by hooks that only record. The fixture installs the hooks, the tests
 * fill the database through player(), and a run leaves its trace in dialogs and drawn_teams for
 * comparison with the expected order and texts. Those globals and last_key outlive a single test,
 * so SetUp resets them before the next one starts.
 */
#include "model/pictures/picture_runs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/input.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> dialogs;
std::vector<int32_t> drawn_teams;
// The drawing, counted from 1, during which Escape is pressed. With 0 no key comes, because the
// count is compared after the push and is then at least 1.
int32_t escape_at = 0;

KELM_STRING fake_photo(PERSON* person, const FOLDER*, const char* name, bool, bool)
{
    drawn_teams.push_back(person->team_id);
    if (int32_t(drawn_teams.size()) == escape_at)
        last_key = 27;
    return KELM_STRING(name);
}

class PictureRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = current_database;
        database = make_current_test_database("runs");
        root = make_scratch_test_folder("picture_runs");
        ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
        database->person_pictures_folder = &pictures;
        database->standard_picture_folder = &pictures;
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &fake_photo;
        set_face_generator_hooks(hooks);
        PROGRESS_DIALOG_HOOKS progress;
        progress.open = [](const char* title, const char* text, int32_t, bool) {
            dialogs.push_back(std::string(title) + " | " + text);
        };
        set_progress_dialog_hooks(progress);
        dialogs.clear();
        drawn_teams.clear();
        escape_at = 0;
        // An Escape left over from an earlier test must not reach this one's run.
        last_key = -1;
    }
    void TearDown() override
    {
        set_face_generator_hooks({});
        set_progress_dialog_hooks({});
        // The folder is a member of the fixture, so the database gives up its pointers to it
        // before being deleted.
        database->person_pictures_folder = nullptr;
        database->standard_picture_folder = nullptr;
        delete database;
        current_database = earlier;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A player with a face whose picture is current unless stale.
    PLAYER* player(int32_t team, bool stale)
    {
        auto* p = new PLAYER;
        database->add_player(p);
        p->team_id = team;
        p->picture_status = 2;
        p->face = new PERSON_FACE(p->id, PERSON_TYPE_PLAYER);
        // Age and team are recorded on the face as they stand on the player, so a stale player
        // differs from a current one only by the raised flag and the absent file.
        p->face->home_needs_update = stale ? 1 : 0;
        p->face->standard_age = p->age;
        p->face->standard_team_id = team;
        if (!stale)
            std::ofstream(root / p->get_picture_file_name(true, false).c_str()) << "picture";
        return p;
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    fs::path root;
    FOLDER pictures;
};

TEST_F(PictureRuns, NoPicturesWantedMeansNoDialogAndNoDrawing)
{
    player(5, true);
    // The setting outranks force: the player is stale and forcing is requested, yet the run
    // succeeds without opening a dialog.
    database->world->settings.player_pictures_for = 0;
    EXPECT_TRUE(generate_player_pictures(-1, true));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(drawn_teams.empty());
}

TEST_F(PictureRuns, NobodyToDrawOpensOnlyThePreparation)
{
    player(5, false);
    EXPECT_TRUE(generate_player_pictures(-1, false));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "Please wait... | Preparing players");
    EXPECT_TRUE(drawn_teams.empty());
}

TEST_F(PictureRuns, StalePicturesAreDrawnByTeamAndForcingDrawsEveryFace)
{
    // Added in the order 6, 0, 5, 5, so the expected 0, 5, 6 shows the sorting; team 0 is drawn
    // like the others.
    player(6, true);
    player(0, true);
    player(5, false);
    player(5, true);
    EXPECT_TRUE(generate_player_pictures(-1, false));
    EXPECT_EQ(drawn_teams, (std::vector<int32_t>{0, 5, 6})) << "sorted by team, the current one left out";
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1], "Please wait... (Hit ESC to cancel) | Updating / generating 3 player pictures...");
    drawn_teams.clear();
    // Forcing brings in the current player of team 5 besides the three stale ones, hence four
    // drawings.
    EXPECT_TRUE(generate_player_pictures(-1, true));
    EXPECT_EQ(drawn_teams.size(), 4u);
}

TEST_F(PictureRuns, EscapeDuringTheFifthPictureStopsAfterIt)
{
    // Eight stale players leave three still waiting when the fifth drawing brings the Escape.
    for (int i = 0; i < 8; ++i)
        player(1 + i, true);
    escape_at = 5;
    EXPECT_FALSE(generate_player_pictures(-1, false));
    EXPECT_EQ(drawn_teams.size(), 5u);
    EXPECT_EQ(last_key, -1) << "the key is taken";
    escape_at = 0;
    drawn_teams.clear();
    EXPECT_TRUE(generate_player_pictures(-1, false)) << "a later run is not stopped by the old key";
}

TEST_F(PictureRuns, OneLeagueOnlyAndHiddenOrRetiredPlayersLeftOut)
{
    // The team numbers serve as labels: team 1 plays in the wanted league 2, team 2 in league 3.
    player(1, true)->league_id = 2;
    player(2, true)->league_id = 3;
    player(3, true)->hidden = 1;
    PLAYER* retired = player(4, true);
    retired->retired = true;
    EXPECT_TRUE(generate_player_pictures(2, false));
    EXPECT_EQ(drawn_teams, (std::vector<int32_t>{1}));
}

}  // namespace
