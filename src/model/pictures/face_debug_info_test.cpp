/*
 * Checks the exact wording of the face description and that the message box shows the same text.
 * The fixture gives each test its own current database and swaps the message box for a recorder,
 * so nothing appears on screen and the shown text can be compared.
 */
#include "model/pictures/face_debug_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

// Lives outside the fixture because the handler is a plain function pointer and has no fixture
// object to write to; SetUp empties it for each test.
std::vector<std::string> boxes;

int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(std::string(title) + ": " + text);
    return 0;
}

class FaceDebugInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the test database is made, so that TearDown can put the earlier pointer
        // back.
        earlier = current_database;
        database = make_current_test_database("face_info");
        boxes.clear();
        set_game_message_box_handler(&record_box);
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        delete database;
        current_database = earlier;
    }
    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
};

TEST_F(FaceDebugInfo, TheDescriptionNamesFileFaceJerseysAndState)
{
    auto* player = new PLAYER;
    database->add_player(player);
    // Not 0, so no picture load runs, and outside the named values, so the text says "unknown".
    // The person has no team yet, so the jersey part is missing too.
    player->picture_status = 7;
    player->picture_source = 2;
    EXPECT_EQ(face_debug_text(player), "File name: default_player_photo.png, No face data object\n"
                                       "photo status: unknown, source: photofit file, NOT locked");

    auto* team = new TEAM;
    database->add_team(team);
    team->set_jersey_template(3, false);
    team->set_jersey_template(5, true);
    player->team_id = team->team_id;
    player->picture_status = 2;
    player->picture_source = 9;
    player->picture_locked = 1;
    player->face = new PERSON_FACE(player->id, PERSON_TYPE_PLAYER);
    player->face->hair_color = 4;
    player->face->beard = 2;
    player->face->home_needs_update = 0;
    player->face->away_needs_update = 1;
    player->face->profile_needs_update = 0;
    const std::string text = face_debug_text(player);
    // rfind from position 0 can only match at the very start, so a result of 0 means the text
    // begins with this. It stops before the BMI figure, which is left open, and only the away
    // picture is listed because only its flag is set.
    EXPECT_EQ(text.rfind("File name: player_1.png, face data person ID: 1, person type: 0, face data object exists, "
                         "hair color: 4, hair style: 1, beard: 2, standard away picture needs update, BMI: ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(", BMI factor: 1.00, "), std::string::npos) << text;
    EXPECT_NE(text.find(", jersey-IDs home/away: 3/5, photo status: has picture, source: unknown, locked"),
              std::string::npos)
        << text;

    EXPECT_FALSE(write_face_debug_info(nullptr));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(write_face_debug_info(player));
    ASSERT_EQ(boxes.size(), 1u);
    // The box text is built by a second call; status 2 triggers no load, so it equals the text
    // taken earlier.
    EXPECT_EQ(boxes[0], "Info: " + text);
}

}  // namespace
