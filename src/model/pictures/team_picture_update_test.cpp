/*
 * Checks the team picture run on a scratch database: which people are drawn or only marked, how
 * far the progress bar goes, and what Escape stops. Hooks record the dialogs and the drawn file
 * names, and fake_photo can press Escape from inside a drawing. People are made with every flag
 * down and a picture file on disk, so a raised flag or a vanished file shows that the run touched
 * them. The recording globals are reset in SetUp.
 */
#include "model/pictures/team_picture_update.h"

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
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/input.h"

namespace fs = std::filesystem;

namespace {

struct SHOWN_DIALOG {
    std::string text;
    // The length the bar was opened with; stepped counts the steps it then received, and the two
    // need not agree.
    int32_t steps = 0;
    int32_t stepped = 0;
};
std::vector<SHOWN_DIALOG> dialogs;
std::vector<std::string> drawn;
// The drawing, counted from 1, that brings the Escape; 0 means none.
int32_t escape_after = 0;

KELM_STRING fake_photo(PERSON* person, const FOLDER*, const char* name, bool, bool)
{
    drawn.push_back(name);
    // Only a player's drawing presses the key, so the coach and manager phases are not cancelled
    // by it.
    if (int32_t(drawn.size()) == escape_after && person->person_type == PERSON_TYPE_PLAYER)
        last_key = 27;
    return KELM_STRING(name);
}

constexpr int32_t TEAM_ID = 4;

class TeamPictureUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = current_database;
        database = make_current_test_database("team_pictures");
        root = make_scratch_test_folder("team_pictures");
        ASSERT_TRUE(pictures.set_path_if_exists(root.c_str()));
        database->person_pictures_folder = &pictures;
        // Both kinds of picture share one folder, so the second lookup for a name meets a file
        // that is already deleted.
        database->profile_pictures_folder = &pictures;
        database->standard_picture_folder = &pictures;
        // With away uniforms off each person is drawn once, so the size of drawn counts people.
        database->away_uniforms_enabled = 0;
        FACE_GENERATOR_HOOKS hooks;
        hooks.is_active = [] { return true; };
        hooks.make_photo = &fake_photo;
        set_face_generator_hooks(hooks);
        PROGRESS_DIALOG_HOOKS progress;
        progress.open = [](const char* title, const char* text, int32_t steps, bool) {
            dialogs.push_back({std::string(title) + " | " + text, steps, 0});
        };
        progress.step = [] {
            // A step is booked on the dialog opened last, which is the one showing, as a phase
            // closes one before opening the next.
            if (!dialogs.empty())
                ++dialogs.back().stepped;
        };
        set_progress_dialog_hooks(progress);
        dialogs.clear();
        drawn.clear();
        escape_after = 0;
        last_key = -1;
    }
    void TearDown() override
    {
        set_face_generator_hooks({});
        set_progress_dialog_hooks({});
        // The folder lives in the fixture, so the pointers to it are withdrawn before the database
        // is deleted.
        database->person_pictures_folder = nullptr;
        database->profile_pictures_folder = nullptr;
        database->standard_picture_folder = nullptr;
        delete database;
        current_database = earlier;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // A person with a face and a stored, current home picture.
    template <class T>
    T* with_face(T* person, uint8_t type, int32_t team)
    {
        person->team_id = team;
        // A status other than 0 makes settle_picture return at once, which keeps the picture set
        // up here out of its hands.
        person->picture_status = 2;
        person->face = new PERSON_FACE(person->id, type);
        person->face->home_needs_update = 0;
        person->face->away_needs_update = 0;
        std::ofstream(root / person->get_picture_file_name(true, false).c_str()) << "picture";
        return person;
    }
    PLAYER* player(int32_t team)
    {
        auto* p = new PLAYER;
        database->add_player(p);
        return with_face(p, PERSON_TYPE_PLAYER, team);
    }
    COACH* coach(int32_t team)
    {
        auto* c = new COACH;
        database->coaches.add(c);
        // Numbered by the count after adding, so the first coach gets 1. The id must be set before
        // with_face, which builds the face from it.
        c->id = database->coaches.count;
        return with_face(c, PERSON_TYPE_COACH, team);
    }
    bool picture_kept(const PERSON* person) const
    {
        return fs::exists(root / person->get_picture_file_name(true, false).c_str());
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> found;
        for (const SHOWN_DIALOG& d : dialogs)
            found.push_back(d.text);
        return found;
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    fs::path root;
    FOLDER pictures;
};

// The collection steps the bar at every hundredth index from 0.
TEST_F(TeamPictureUpdate, ALeagueOf250PlayersStepsTheCollectionThreeTimesAgainstTwoSteps)
{
    std::vector<PLAYER*> team;
    for (int32_t i = 0; i < 250; ++i) {
        // Indexes 0, 50, 100, 150 and 200 go to the team, five of the 250; the rest play elsewhere
        // but still pass through the collection.
        PLAYER* p = player(i % 50 == 0 ? TEAM_ID : TEAM_ID + 1);
        if (p->team_id == TEAM_ID)
            team.push_back(p);
    }
    EXPECT_TRUE(update_team_person_pictures(TEAM_ID, true));
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].text, "Please wait... | Preparing players");
    EXPECT_EQ(dialogs[0].steps, 2);
    EXPECT_EQ(dialogs[0].stepped, 3) << "indexes 0, 100 and 200";
    EXPECT_EQ(dialogs[1].text, "Please wait... (Hit ESC to cancel) | Updating / generating player pictures");
    // Five people at one step per three give a length of 1, while the run steps at indexes 0 and
    // 3.
    EXPECT_EQ(dialogs[1].steps, 5 / 3);
    EXPECT_EQ(drawn.size(), team.size()) << "the team's five, home only";
    for (const PLAYER* p : team)
        EXPECT_EQ(p->face->home_needs_update, 1);
}

// Escape ends the players only; the coaches still run, and the answer
// tells the caller that not everyone was done.
TEST_F(TeamPictureUpdate, EscapeInThePlayersLeavesTheRestOfThemAndStillRunsTheCoaches)
{
    PLAYER* first = player(TEAM_ID);
    PLAYER* second = player(TEAM_ID);
    PLAYER* elsewhere = player(TEAM_ID + 1);
    COACH* staff = coach(TEAM_ID);
    // The first player's drawing sets the key, and the loop sees it once he is finished, before
    // the second player is touched.
    escape_after = 1;
    EXPECT_FALSE(update_team_person_pictures(TEAM_ID, true));
    EXPECT_EQ(first->face->home_needs_update, 1);
    EXPECT_EQ(second->face->home_needs_update, 0) << "left untouched";
    EXPECT_TRUE(picture_kept(second));
    EXPECT_TRUE(picture_kept(elsewhere));
    EXPECT_EQ(staff->face->home_needs_update, 1) << "the coach phase ran";
    // The managers show their preparation only, since nobody was kept for an update.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Please wait... | Preparing players",
                           "Please wait... (Hit ESC to cancel) | Updating / generating player pictures",
                           "Please wait... | Preparing coaches",
                           "Please wait... (Hit ESC to cancel) | Updating / generating coaches pictures",
                           "Please wait... | Preparing managers",
                       }));
}

// A request deletes and marks as the update does, but draws nothing; a
// team without coaches shows no coach update; retired people are left.
TEST_F(TeamPictureUpdate, ARequestDeletesAndMarksButDrawsNothing)
{
    PLAYER* active = player(TEAM_ID);
    PLAYER* retired = player(TEAM_ID);
    // Retired people are dropped in the collection, so his file must survive.
    retired->retired = 1;
    EXPECT_TRUE(update_team_person_pictures(TEAM_ID, false));
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(picture_kept(active));
    EXPECT_EQ(active->face->home_needs_update, 1);
    EXPECT_EQ(active->face->away_needs_update, 1);
    EXPECT_TRUE(picture_kept(retired));
    for (const std::string& text : texts())
        EXPECT_EQ(text.find("coaches pictures"), std::string::npos) << text;

    // With the hooks cleared the generator counts as off, and the run returns true before any
    // dialog opens.
    set_face_generator_hooks({});
    dialogs.clear();
    EXPECT_TRUE(update_team_person_pictures(TEAM_ID, true)) << "without the face generator";
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
