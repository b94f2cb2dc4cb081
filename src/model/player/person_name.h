#pragma once
// One text of the names database. Every person that bears the name points to
// the same record; persons store its id, the 1-based place in the database's
// list of all names.

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class PERSON_NAME : public DATA_DEVICE_CLIENT {
public:
    PERSON_NAME() = default;
    ~PERSON_NAME() override = default;
    PERSON_NAME(const PERSON_NAME&) = delete;
    PERSON_NAME& operator=(const PERSON_NAME&) = delete;

    // The names.dat record: text, name_id, name_group, frequency,
    // is_nick_name, name_flag, is_first_name. An empty text reads and is
    // written as "Jim" for a first name and "Smith" otherwise.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    const KELM_STRING& get_text() const;

    KELM_STRING text;
    int32_t name_group = 0;   // 0..39: the group the name was loaded into
    int32_t name_id = 0;      // 1-based place in the list of all names
    int16_t frequency = 1;    // draw weight
    uint8_t is_first_name = 0;
    uint8_t is_nick_name = 0;
    uint8_t unsaved_flag = 0; // not stored
    uint8_t name_flag = 0;    // a first name with it set is left out of the draw over all first names
    // Not stored: the ids of the first names the random draw has given with
    // this last name since the names were loaded, so that a draw does not
    // give one full name twice.
    std::vector<int32_t> drawn_first_name_ids;
};

// The text an empty name takes.
const char* default_name_text(bool is_first_name);
