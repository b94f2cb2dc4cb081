#pragma once
// Loading a person's picture into an image for the pages, panels, cards and
// the in-game HTML viewer: his picture file of the league's picture folder
// (worked out first when that was never done), else a default: the skin's
// profile picture, a card with his club's logo, or the skin's player photo.

#include <cstdint>

class IMAGE;
class PERSON;

// The card a person of a club without a picture gets.
constexpr int32_t PERSON_CARD_WIDTH = 90;
constexpr int32_t PERSON_CARD_HEIGHT = 135;

// The common loader: determines the picture when never done, keeps home and
// away photo files in step, loads the file (or a default). On failure the
// image is emptied and the result false.
bool load_person_picture(PERSON* person, IMAGE* image, bool profile, bool away);

// The profile picture: the stored profile picture, else a portrait rendered
// now, else load_person_picture (profile, home). Without a loaded game whose
// profile picture folder and world exist the image is emptied; false.
bool load_person_face_picture(PERSON* person, IMAGE* image);

// Loads the named file of the profile picture folder (profile) or the
// picture folder into the image, rendering a portrait first where the face
// generator can; a file that does not load makes the state 1 (none). A
// person without a picture gets a default when defaults are allowed, and the
// result is then true.
bool load_person_picture_image(PERSON* person, IMAGE* image, const char* file_name, bool profile, bool away,
                               bool allow_defaults);

// For HTML pages: the person of the picture file name ("player_", "coach_"
// or "manager_" and the id, unless the type (1, 2, 3) and the id are given).
// A person whose state is 0 gets state 2. False for any other name or a
// person that does not exist.
bool load_picture_by_file_name(int32_t person_type, const char* file_name, IMAGE* image, int32_t id);
