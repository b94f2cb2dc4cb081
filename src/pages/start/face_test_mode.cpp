/*
 * Turns a test mode into a list of face descriptions and draws them one after another for a
 * throwaway player, timing the whole batch. face_test_faces builds the list without touching the
 * disk; run_face_test walks it, copies the wanted looks onto the player and hands each picture to
 * make_photo. The face group and debug number travel by another way, through
 * set_face_test_settings, which is state outside the player and is therefore put back once the
 * loop is done.
 */
#include "pages/start/face_test_mode.h"

#include <chrono>
#include <ctime>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "pictures/face_generator.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

constexpr const char* LOG_NAME = "Facegen Test";
constexpr const char* TEMP_FOLDER = "temp";
// Mode 3 draws into one scratch file, removed after each face.
constexpr const char* SPEED_FILE = "test_speed.png";
constexpr int32_t SPEED_FACES = 100;
constexpr double KG_PER_POUND = 0.45359236;

struct MODE_TEXT {
    int32_t mode;
    const char* log_start;
};
// The measured time and " msec." are appended directly, so the texts end in "= ". The tests
// compare the openings of modes 1 and 3 literally.
constexpr MODE_TEXT MODE_TEXTS[] = {
    {FACE_TEST_FACIAL_TYPES, "testmode=1, differenty facial types, create faces: time per face = "},
    {FACE_TEST_BMI, "testmode=2, testing BMI, create faces: time per face = "},
    {FACE_TEST_SPEED, "testmode=3, testing speed, create faces: time per face = "},
};

// Gives 5 x 3 x 2 = 30 faces with the debug number changing fastest: index 1 is group 1 with debug
// number 2, index 2 is group 2 with 0.
std::vector<FACE_TEST_FACE> facial_type_faces()
{
    std::vector<FACE_TEST_FACE> faces;
    for (int32_t ethnicity = 1; ethnicity <= 5; ++ethnicity)
        for (int32_t group = 1; group <= 3; ++group)
            for (int16_t debug_number : {int16_t(0), int16_t(2)}) {
                FACE_TEST_FACE face;
                face.ethnicity = ethnicity;
                face.face_group = group;
                face.debug_number = debug_number;
                face.file_name = "test_faces_" + std::to_string(ethnicity) + "_" + std::to_string(group) + "_" +
                                 std::to_string(debug_number) + ".png";
                faces.push_back(face);
            }
    return faces;
}

// Gives 6 heights x 8 weights x 3 = 144 faces. The three of one height and weight differ in
// nothing but the file name.
std::vector<FACE_TEST_FACE> bmi_faces()
{
    std::vector<FACE_TEST_FACE> faces;
    for (int16_t height = 160; height <= 210; height += 10)
        for (int32_t kilograms = 60; kilograms <= 130; kilograms += 10)
            for (int32_t number = 1; number <= 3; ++number) {
                FACE_TEST_FACE face;
                face.height_cm = height;
                // The cast cuts the fraction off: 60 kg is 132.28 pounds and becomes 132, 130 kg
                // is 286.6 and becomes 286.
                face.weight_lb = int16_t(kilograms / KG_PER_POUND);
                face.file_name = "test_bmi_" + std::to_string(height) + "_" + std::to_string(kilograms) + "_" +
                                 std::to_string(number) + ".png";
                faces.push_back(face);
            }
    return faces;
}

CALENDAR_DATE today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CALENDAR_DATE date;
    // tm_mon counts from 0 and tm_year from 1900, and set_date takes month, year, day in that
    // order.
    date.set_date(local.tm_mon + 1, local.tm_year + 1900, local.tm_mday);
    return date;
}

}  // namespace

bool is_face_test_mode(int32_t mode)
{
    // A range check, which holds as long as the mode numbers stay consecutive.
    return mode >= FACE_TEST_FACIAL_TYPES && mode <= FACE_TEST_SPEED;
}

std::vector<FACE_TEST_FACE> face_test_faces(int32_t mode)
{
    switch (mode) {
    case FACE_TEST_FACIAL_TYPES: return facial_type_faces();
    case FACE_TEST_BMI: return bmi_faces();
    // A hundred default entries: ethnicity and height 0 leave the player as he is, and the empty
    // name marks the picture as one to remove.
    case FACE_TEST_SPEED: return std::vector<FACE_TEST_FACE>(size_t(SPEED_FACES));
    default: return {};
    }
}

FACE_TEST_RESULT run_face_test(int32_t mode, DATABASE* database)
{
    FACE_TEST_RESULT result;
    FOLDER temp("$MYCUSTDATA");
    // The folder comes last, so a refused mode, a missing game or a missing generator does not
    // create it.
    if (!is_face_test_mode(mode) || !database || !face_generator_exists() ||
        !temp.enter_sub_folder(TEMP_FOLDER, true)) {
        add_to_log_file(LOG_NAME, "the face test needs a game, the face generator and $MYCUSTDATA/temp", true);
        return result;
    }
    PLAYER player;
    // 15 March has its 15th day in every year.
    player.date_of_birth.set_date(3, 1977, 15);
    player.age = int16_t(player.date_of_birth.years_between(today()));
    const auto started = std::chrono::steady_clock::now();
    for (const FACE_TEST_FACE& face : face_test_faces(mode)) {
        // The test's own player, never a record of the game, takes each
        // face's looks; each face is drawn anew, not from the last one.
        if (face.ethnicity > 0)
            player.ethnicity = face.ethnicity;
        // Height decides for both values: an entry without a height leaves the weight alone too.
        if (face.height_cm > 0) {
            player.height = face.height_cm;
            player.weight = face.weight_lb;
        }
        set_face_test_settings(face.face_group, face.debug_number);
        delete player.face;
        player.face = nullptr;
        const bool kept = !face.file_name.empty();
        const char* name = kept ? face.file_name.c_str() : SPEED_FILE;
        if (make_photo(&player, &temp, name, false, false).is_empty())
            continue;
        ++result.faces_drawn;
        if (kept)
            ++result.faces_kept;
        else
            temp.delete_file(name);
    }
    set_face_test_settings(1, 0);
    const auto spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    // Whole milliseconds, rounded down: 4550 msec for 100 faces logs 45. The test for zero avoids
    // a division by zero when no face was drawn.
    const long long per_face = result.faces_drawn > 0 ? spent / result.faces_drawn : 0;
    for (const MODE_TEXT& text : MODE_TEXTS)
        if (text.mode == mode)
            result.log_line = text.log_start + std::to_string(per_face) + " msec.";
    add_to_log_file(LOG_NAME, result.log_line.c_str(), true);
    return result;
}
