/*
 * Checks how a team's cached pictures are freed and how the faces of its people are marked for
 * drawing again. The fixture builds a database with two teams in a temporary folder, and
 * add_person fills its lists with people whose face flags start clear. A refresh is then judged by
 * those flags, through marked and untouched. Cached pictures are made by hand with make_picture,
 * and the code under test or the team has to free them.
 */
#include "model/database/team_picture_caches.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// The buffers come from new[] and the record from plain new, matching the delete[] and delete in
// free_cached_picture. The data size agrees with its dimensions: 2 * 4 = 8 bytes.
CACHED_PICTURE* make_picture()
{
    auto* picture = new CACHED_PICTURE();
    picture->pixels = new uint8_t[16];
    picture->data = new uint8_t[8];
    picture->data_width = 2;
    picture->data_height = 4;
    return picture;
}

TEST(TeamPictureCaches, FreeCachedPicture)
{
    // Without the flag the record stays, emptied; with it the record goes
    // too (the leak checker of the sanitizer build sees the difference).
    CACHED_PICTURE* picture = make_picture();
    // In 2 the lowest bit is clear, so only the buffers go and the record can still be read below.
    free_cached_picture(picture, 2);
    EXPECT_EQ(picture->pixels, nullptr);
    EXPECT_EQ(picture->data, nullptr);
    EXPECT_EQ(picture->data_width, 0);
    EXPECT_EQ(picture->data_height, 0);
    free_cached_picture(picture, 2);  // empty buffers are fine
    // In 1 the lowest bit is set, so the record is deleted as well and the pointer must not be
    // used after this.
    free_cached_picture(picture, 1);
    free_cached_picture(nullptr, 1);
}

class TeamPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/team_pictures_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", &folder);
        add_path_macro("$MYAPPDATA", &folder);
        database = new DATABASE("Pictures.lg");
        // The tests look these teams up as 1 and 2, so they rely on a new database numbering its
        // teams from 1.
        for (int i = 0; i < 2; ++i) {
            auto* team = new TEAM();
            database->add_team(team);
        }
    }

    void TearDown() override
    {
        delete database;
        fs::remove_all(root);
    }

    TEAM* team(int32_t id) const { return database->get_team(id); }

    // A person of the team with a face whose flags are all clear.
    template <typename RECORD>
    RECORD* add_person(PTRARRAY* list, int32_t team_id, bool retired = false, bool deleted = false,
                       bool with_face = true)
    {
        // Ids are counted per list, so a player and a coach may both have id 1. Team, retired and
        // deleted are what the refresh selects by.
        auto* person = new RECORD();
        person->id = list->count + 1;
        person->team_id = team_id;
        person->retired = retired;
        person->deleted = deleted;
        if (with_face) {
            // The three flags are cleared by hand, so one found set later must come from the
            // refresh.
            person->face = new PERSON_FACE(person->id, 0);
            person->face->home_needs_update = 0;
            person->face->away_needs_update = 0;
            person->face->profile_needs_update = 0;
        }
        // The list must receive the RECORD pointer, because the refresh casts each entry back to
        // that same type before treating it as a PERSON.
        list->add(person);
        return person;
    }

    // True only when all three flags are set. It is not the opposite of untouched: a face marked
    // in part fails both. Each of the two reads the face without a check, so the person must have
    // one.
    static bool marked(const PERSON* person)
    {
        return person->face->home_needs_update && person->face->away_needs_update &&
               person->face->profile_needs_update;
    }
    static bool untouched(const PERSON* person)
    {
        return !person->face->home_needs_update && !person->face->away_needs_update &&
               !person->face->profile_needs_update;
    }

    fs::path root;
    DATABASE* database = nullptr;
};

TEST_F(TeamPictures, FreeTeamImages)
{
    // Slots 0 and 3 leave empty ones between them, and team 2 has none at all, so the freeing also
    // has to pass over null entries.
    team(1)->texture_pictures[0] = make_picture();
    team(1)->texture_pictures[3] = make_picture();
    DATABASE::free_team_images(database);
    for (int32_t id = 1; id <= 2; ++id)
        for (CACHED_PICTURE* picture : team(id)->texture_pictures)
            EXPECT_EQ(picture, nullptr);
    // Nothing cached: nothing changes.
    DATABASE::free_team_images(database);
    DATABASE::free_team_images(nullptr);
    // Pictures still cached when the team goes are freed with it.
    team(2)->texture_pictures[1] = make_picture();
}

TEST_F(TeamPictures, RefreshWithoutPlayersOnlyFlagsTheTeam)
{
    // The player list alone decides: with no players loaded, even an existing coach of the team is
    // not marked, and the team's flag puts the work off.
    COACH* coach = add_person<COACH>(&database->coaches, 1);
    EXPECT_TRUE(DATABASE::refresh_team_person_pictures(team(1), database));
    EXPECT_EQ(team(1)->refresh_pictures_later, 1);
    EXPECT_EQ(team(2)->refresh_pictures_later, 0);
    EXPECT_TRUE(untouched(coach));
    // A null team or database gives false, unlike the postponed refresh above, which counts as
    // success.
    EXPECT_FALSE(DATABASE::refresh_team_person_pictures(nullptr, database));
    EXPECT_FALSE(DATABASE::refresh_team_person_pictures(team(1), nullptr));
}

TEST_F(TeamPictures, RefreshMarksTheTeamsActivePeople)
{
    // Each of the next three players differs from this one in a single respect, so an untouched
    // face points to the one condition that kept it out.
    PLAYER* active = add_person<PLAYER>(&database->players, 1);
    PLAYER* retired = add_person<PLAYER>(&database->players, 1, true);
    PLAYER* deleted = add_person<PLAYER>(&database->players, 1, false, true);
    PLAYER* other_team = add_person<PLAYER>(&database->players, 2);
    add_person<PLAYER>(&database->players, 1, false, false, false);  // no face: nothing to mark
    // Coaches and managers sit in lists of their own; with players present the refresh goes
    // through all three lists.
    COACH* coach = add_person<COACH>(&database->coaches, 1);
    COACH* retired_coach = add_person<COACH>(&database->coaches, 1, true);
    HUMAN_MANAGER* manager = add_person<HUMAN_MANAGER>(&database->human_managers, 1);
    HUMAN_MANAGER* deleted_manager = add_person<HUMAN_MANAGER>(&database->human_managers, 1, false, true);

    EXPECT_TRUE(DATABASE::refresh_team_person_pictures(team(1), database));
    EXPECT_TRUE(marked(active));
    EXPECT_TRUE(marked(coach));
    EXPECT_TRUE(marked(manager));
    EXPECT_TRUE(untouched(retired));
    EXPECT_TRUE(untouched(deleted));
    EXPECT_TRUE(untouched(other_team));
    EXPECT_TRUE(untouched(retired_coach));
    EXPECT_TRUE(untouched(deleted_manager));
    // The faces were marked at once, so nothing is put off for later.
    EXPECT_EQ(team(1)->refresh_pictures_later, 0);
}

}  // namespace
