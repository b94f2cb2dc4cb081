// The face test of the start-up's test modes 1 to 3: the faces each mode
// draws and the names they are kept under, and a run through a face
// generator of the test's own that writes into $MYCUSTDATA/temp only,
// for a player of the right age, and logs the time per face.

#include "pages/start/face_test_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FaceTestFaces, EachModeDrawsItsFacesUnderItsNames)
{
    const struct {
        int32_t mode;
        size_t faces;
        const char* first;
        const char* last;
    } cases[] = {
        {FACE_TEST_FACIAL_TYPES, 30, "test_faces_1_1_0.png", "test_faces_5_3_2.png"},
        {FACE_TEST_BMI, 144, "test_bmi_160_60_1.png", "test_bmi_210_130_3.png"},
        {FACE_TEST_SPEED, 100, "", ""},  // none kept
        {0, 0, nullptr, nullptr},
        {4, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::vector<FACE_TEST_FACE> faces = face_test_faces(c.mode);
        // ASSERT leaves the test at a wrong size, so front() and back() below are not reached with
        // an unexpectedly empty list.
        ASSERT_EQ(faces.size(), c.faces);
        EXPECT_EQ(is_face_test_mode(c.mode), c.faces > 0);
        // Modes 0 and 4 stop here, which is why their null names in the table are not compared.
        if (faces.empty())
            continue;
        EXPECT_EQ(faces.front().file_name, c.first);
        EXPECT_EQ(faces.back().file_name, c.last);
    }
    // The weights in pounds, from the kilograms of the names.
    const std::vector<FACE_TEST_FACE> bmi = face_test_faces(FACE_TEST_BMI);
    // 60 / 0.45359236 = 132.28 and 130 / 0.45359236 = 286.6. The last weight, 286 and not 287,
    // shows that the pounds are cut off and not rounded.
    EXPECT_EQ(bmi.front().height_cm, 160);
    EXPECT_EQ(bmi.front().weight_lb, 132);
    EXPECT_EQ(bmi.back().height_cm, 210);
    EXPECT_EQ(bmi.back().weight_lb, 286);
    const std::vector<FACE_TEST_FACE> types = face_test_faces(FACE_TEST_FACIAL_TYPES);
    // The debug number runs fastest, then the group: entry 1 is still group 1, entry 2 is the
    // first of group 2.
    EXPECT_EQ(types[1].debug_number, 2);
    EXPECT_EQ(types[2].face_group, 2);
}

// What the test's face generator was asked to draw.
struct DRAWN {
    std::string file_name;
    int32_t ethnicity;
    int16_t height, weight, age;
};
// At namespace level because the hook is a plain function and has no object to keep its records
// in. Tests clear it before counting a new run.
std::vector<DRAWN> drawn;

// Records the player's looks at the moment of the call, since the same player is changed for the
// next face. It writes a three-byte file so that kept pictures can be counted, and returns a name
// that is not empty, which run_face_test counts as drawn.
KELM_STRING draw_face(PERSON* person, const FOLDER* folder, const char* file_name, bool, bool)
{
    // The cast holds because run_face_test passes a PLAYER.
    const auto* player = static_cast<const PLAYER*>(person);
    drawn.push_back({file_name, player->ethnicity, player->height, player->weight, player->age});
    std::ofstream(fs::path(folder->get_file_path(file_name)), std::ios::binary) << "png";
    return KELM_STRING(file_name);
}

class FaceTestRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawn.clear();
        // The process id keeps test processes running side by side out of each other's folders;
        // remove_all clears what an aborted run with the same id left.
        root = fs::temp_directory_path() / ("face_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Just "custom" is made here, not "temp" below it, so the run has to create that folder
        // itself.
        fs::create_directories(root / "custom");
        fs::create_directories(root / "pictures");
        FOLDER custom;
        ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        database = new DATABASE("Faces.lg");
        database->world = new WORLD(database);
        database->person_pictures_folder = new FOLDER();
        ASSERT_TRUE(database->person_pictures_folder->set_path_if_exists((root / "pictures").c_str()));
        FACE_GENERATOR_HOOKS hooks;
        hooks.make_photo = &draw_face;
        set_face_generator_hooks(hooks);
    }
    void TearDown() override
    {
        // Takes draw_face out again, so that a later test in this process does not draw through
        // it.
        set_face_generator_hooks({});
        delete database;
        fs::remove_all(root);
    }
    std::vector<std::string> kept() const
    {
        std::vector<std::string> names;
        // Before the first run there is no "temp", and iterating over a missing folder would
        // throw.
        if (fs::is_directory(root / "custom" / "temp"))
            for (const fs::directory_entry& entry : fs::directory_iterator(root / "custom" / "temp"))
                names.push_back(entry.path().filename().string());
        // A directory iterator promises no order; sorting makes front() predictable.
        std::sort(names.begin(), names.end());
        return names;
    }

    SAVED_MACRO saved_custom{"$MYCUSTDATA"};
    fs::path root;
    // Null until SetUp makes it: after a failed ASSERT in SetUp, TearDown still runs, and deleting
    // null does nothing.
    DATABASE* database = nullptr;
};

// The three runs write into one "temp" folder, so the file counts add up: 30 after mode 1, 174
// after mode 2, and still 174 after mode 3.
TEST_F(FaceTestRun, FacesAreKeptInTempAndTheGamesPicturesAreNotTouched)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int32_t year = local.tm_year + 1900;
    // Works the age out independently of years_between. On 14 March 2030 it is 2030 - 1977 - 1 =
    // 52, a day later 53.
    const bool birthday_passed = local.tm_mon + 1 > 3 || (local.tm_mon + 1 == 3 && local.tm_mday >= 15);
    const int16_t age = int16_t(year - 1977 - (birthday_passed ? 0 : 1));

    FACE_TEST_RESULT result = run_face_test(FACE_TEST_FACIAL_TYPES, database);
    EXPECT_EQ(result.faces_drawn, 30);
    EXPECT_EQ(result.faces_kept, 30);
    ASSERT_EQ(drawn.size(), 30u);
    EXPECT_EQ(drawn[0].ethnicity, 1);
    EXPECT_EQ(drawn[29].ethnicity, 5);
    EXPECT_EQ(drawn[0].age, age) << "born 15 March 1977";
    EXPECT_EQ(kept().size(), 30u);
    EXPECT_EQ(kept().front(), "test_faces_1_1_0.png");
    // rfind with position 0 asks whether the line starts with the text; the milliseconds after it
    // differ from run to run.
    EXPECT_EQ(result.log_line.rfind("testmode=1, differenty facial types, create faces: time per face = ", 0), 0u);
    EXPECT_EQ(result.log_line.substr(result.log_line.size() - 6), " msec.");
    EXPECT_TRUE(fs::is_empty(root / "pictures")) << "no picture of the game is written";

    drawn.clear();
    result = run_face_test(FACE_TEST_BMI, database);
    ASSERT_EQ(drawn.size(), 144u);
    EXPECT_EQ(drawn[0].height, 160);
    EXPECT_EQ(drawn[0].weight, 132);
    EXPECT_EQ(kept().size(), 30u + 144u);

    // The speed test keeps nothing.
    drawn.clear();
    // A scratch file left behind would show up below as a 175th name.
    result = run_face_test(FACE_TEST_SPEED, database);
    EXPECT_EQ(result.faces_drawn, 100);
    EXPECT_EQ(result.faces_kept, 0);
    EXPECT_EQ(kept().size(), 30u + 144u);
    EXPECT_EQ(result.log_line.rfind("testmode=3, testing speed, create faces: time per face = ", 0), 0u);
    EXPECT_TRUE(fs::is_empty(root / "pictures"));

    // Without a generator nothing is drawn.
    set_face_generator_hooks({});
    drawn.clear();
    // With the hooks emptied the run is to end at its opening checks, before the first face.
    EXPECT_EQ(run_face_test(FACE_TEST_FACIAL_TYPES, database).faces_drawn, 0);
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
