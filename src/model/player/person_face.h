#pragma once
// What a person's drawn portrait depends on: the face generator's data, the
// body build, hair and beard, the age, team, weight and beard each kind of
// picture was made with, and the flags that ask for new pictures. A person
// owns at most one face; faces.dat keeps them, one record each.

#include <cstdint>

#include "platform/data_device.h"

class KELM_STRING;

// The newest layout of the face record; every save writes it.
constexpr int32_t FACES_FILE_VERSION = 10;

// The layout under which face records are read: the format version of the
// faces.dat header being read, set to the newest value before a save.
extern int32_t faces_file_version;

class PERSON_FACE : public DATA_DEVICE_CLIENT {
public:
    PERSON_FACE(int32_t person_id, uint8_t person_type);
    ~PERSON_FACE() override;
    PERSON_FACE(const PERSON_FACE&) = delete;
    PERSON_FACE& operator=(const PERSON_FACE&) = delete;

    // The faces.dat record under faces_file_version; the writer always writes
    // the newest layout. A face data count beyond what is left of the device
    // fails the read before anything is allocated.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Everything of the portrait from source; the owner's type and id and
    // the two spare values stay. False when the face data cannot be copied.
    static bool copy_values(PERSON_FACE* destination, const PERSON_FACE* source);

    // Resizes face_data to n bytes (new bytes are 0); false when memory runs
    // out or n is negative, leaving the data as it was.
    bool resize_face_data(int32_t n);
    void set_all_needs_update();

    uint8_t person_type = 0;   // 0 player, 1 coach, 2 manager
    int32_t person_id = 0;
    uint8_t* face_data = nullptr;  // the generator's face coordinates
    int32_t face_data_length = 0;
    uint8_t byte_order = 0;
    int16_t face_age = -1;
    int16_t standard_age = -1;
    int16_t profile_age = -1;
    int32_t face_team_id = -1;
    int32_t standard_team_id = -1;
    int32_t profile_team_id = -1;
    double bmi_factor = 1.0;
    uint8_t ears_out = 0;
    int16_t weight = 0;
    int16_t standard_weight = 0;
    int16_t profile_weight = 0;
    uint8_t face_data_flag = 0;   // the face data came from the faces file or a photofit file
    int32_t hair_color = 0;       // 1 Black, 2 Brown, 3 Red, 4 Blond, 5 Grey; 0 not set
    int16_t hair_style = 1;
    int16_t beard = 0;            // style id, 0 none
    int16_t standard_beard = 0;
    int16_t profile_beard = 0;
    int16_t face_spare_a = -1;
    int16_t face_spare_b = -1;
    uint8_t home_needs_update = 1;
    uint8_t away_needs_update = 1;
    uint8_t profile_needs_update = 1;
};

// A hair style number 1..style_count (the face generator's number of hair
// styles).
int16_t roll_hair_style(int32_t style_count);
// "Black", "Brown", "Red", "Blond", "Grey" for 1 to 5, else ""; also set
// into text when one is given.
const char* hair_color_name(KELM_STRING* text, int32_t color);
