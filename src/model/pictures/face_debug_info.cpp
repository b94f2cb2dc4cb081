/*
 * Builds a readable string from a person's picture state, face record and team jerseys, and can
 * show that string in a message box. The box function takes its text from the string function, so
 * both give the same wording. Asking for the text can change the person: a picture status of 0
 * runs the picture loader first, and the rest describes what it left behind.
 */
#include "model/pictures/face_debug_info.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace {

// Values outside 0 to 3 give "unknown" instead of a null pointer, so the result can always be
// appended to a string.
const char* status_text(int32_t status)
{
    switch (status) {
    case 0: return "not set";
    case 1: return "has no picture";
    case 2: return "has picture";
    case 3: return "needs fictional picture";
    default: return "unknown";
    }
}

const char* source_text(int32_t source)
{
    switch (source) {
    case 0: return "not set";
    case 1: return "facegen fictional";
    case 2: return "photofit file";
    case 3: return "photo";
    default: return "unknown";
    }
}

// Rounds to two decimals, so 1 becomes "1.00"; snprintf cuts the text at the buffer size, so a
// huge value is shortened.
std::string decimal(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

}  // namespace

std::string face_debug_text(PERSON* person)
{
    if (!person)
        return "";
    // Runs before the name, face and status are read, so that the text shows the state after
    // loading. Any other status, even an unknown one such as 7, is reported as it stands.
    if (person->picture_status == 0)
        load_person_picture_for_team(person, false);
    std::string text = std::string("File name: ") + get_person_picture_name(person, false, false) + ", ";
    if (const PERSON_FACE* face = person->face) {
        text += "face data person ID: " + std::to_string(face->person_id) +
                ", person type: " + std::to_string(face->person_type) + ", face data object exists" +
                ", hair color: " + std::to_string(face->hair_color) + ", hair style: " +
                std::to_string(face->hair_style) + ", beard: " + std::to_string(face->beard);
        if (face->home_needs_update)
            text += ", standard home picture needs update";
        if (face->away_needs_update)
            text += ", standard away picture needs update";
        if (face->profile_needs_update)
            text += ", profile picture needs update";
        const double factor = face->bmi_factor;
        text += ", BMI: " + decimal(person->get_body_mass_index()) + ", BMI factor: " + decimal(factor) +
                ", BMI equi.: " + decimal(person->get_bmi_equivalent(float(factor))) +
                ", weight: " + std::to_string(face->weight) +
                ", buffer size: " + get_size_text(face->face_data_length) +
                ", byte order: " + std::to_string(face->byte_order) +
                ", ears out: " + std::to_string(face->ears_out) + ", ";
    } else {
        text += "No face data object\n";
    }
    // The jersey part is left out without a current database, without a positive team ID, or when
    // the lookup finds no team. With home template 3 and away template 5 it reads "3/5".
    const TEAM* team = current_database && person->team_id > 0 ? current_database->get_team(person->team_id) : nullptr;
    if (team)
        text += "jersey-IDs home/away: " + std::to_string(team->get_jersey_template(false)) + "/" +
                std::to_string(team->get_jersey_template(true)) + ", ";
    text += std::string("photo status: ") + status_text(person->picture_status) + ", source: " +
            source_text(person->picture_source) + ", " + (person->picture_locked ? "locked" : "NOT locked");
    return text;
}

bool write_face_debug_info(PERSON* person)
{
    // Without this check a null person would bring up an empty box, since the text for null is "".
    if (!person)
        return false;
    msgbox("Info", face_debug_text(person).c_str());
    return true;
}
