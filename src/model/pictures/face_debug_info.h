#pragma once
// A person's picture data in words, for finding out why his picture looks
// as it does or is not drawn: the file shown, the face record, the team's
// jerseys and the picture state.

#include <string>

class PERSON;

// The description; settles a picture state never worked out first.
std::string face_debug_text(PERSON* person);
// Shows the description in a box titled "Info"; false without a person.
bool write_face_debug_info(PERSON* person);
