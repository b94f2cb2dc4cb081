#pragma once
// The developer's face test (the start-up's test modes 1 to 3, run by the
// start screen's credits button over a loaded game): faces of a temporary
// player drawn one after another through the face generator, kept in the
// folder "temp" of $MYCUSTDATA under test names (modes 1 and 2), and the
// average time per face logged under "Facegen Test".

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;

enum FACE_TEST_MODE : int32_t {
    FACE_TEST_FACIAL_TYPES = 1,  // every ethnicity, face group and debug number
    FACE_TEST_BMI = 2,           // heights and weights
    FACE_TEST_SPEED = 3,         // 100 faces, none kept
};

struct FACE_TEST_FACE {
    int32_t ethnicity = 0;  // 0 keeps the player's
    // The face generator's two test settings: the face group the face is
    // averaged towards and the debug number of its debug pictures.
    int32_t face_group = 1;
    int16_t debug_number = 0;
    int16_t height_cm = 0;  // 0 keeps the player's
    int16_t weight_lb = 0;
    std::string file_name;  // empty: drawn, not kept
};

bool is_face_test_mode(int32_t mode);
// The faces of the mode, in the order they are drawn; none for another mode.
std::vector<FACE_TEST_FACE> face_test_faces(int32_t mode);

struct FACE_TEST_RESULT {
    int32_t faces_drawn = 0;
    int32_t faces_kept = 0;
    std::string log_line;  // as logged under "Facegen Test"
};
// Draws the mode's faces for a temporary player (born 15 March 1977) who is
// never part of the game: no file of the game's picture folders is written
// or deleted. Nothing is drawn without a face generator or a game.
FACE_TEST_RESULT run_face_test(int32_t mode, DATABASE* database);
