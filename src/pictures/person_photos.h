#pragma once
// A person's portrait made by the face generator: the settings a picture is
// drawn with, worked out from the person, his team and the world's picture
// options, and the rule that says who may render pictures at all.

#include <cstdint>

#include "platform/file_helpers.h"  // is_plain_file_name, used with the photo names
#include "platform/kelm_string.h"

class FOLDER;
class PERSON;
class MYFACEGEN;
struct CARD_PHOTO_REQUEST;

// What make_photo is asked for; every member at its default means the
// person's standard home picture into the person pictures folder.
struct PHOTO_REQUEST {
    int32_t expression = 0;    // 1 to 5; 0 from the person's loyalty
    int32_t colour_mode = 0;   // 0 normal, 1 black and white, 2 sepia
    int32_t age = -1;          // -1 the person's age
    int32_t team_id = -1;      // -1 the person's (a retired player's former) team
    const FOLDER* folder = nullptr;
    const char* file_name = nullptr;  // a final ".png" or ".jpg" is dropped
    int32_t width = -1, height = -1;
    // Drawn even where pictures may not be rendered, for a card or a
    // preview; the person's face record is left as it was.
    bool transient = false;
    bool profile = false;
    int32_t background = 0;    // 0 the world's choice, 1 none, 2 a random one
    bool away = false;
};

// Whether the game may render pictures now: a generator, an open game with a
// world and an active human manager, and, in an online league, only the
// commissioner.
bool facegen_may_render();

// The expression class for a loyalty (1 to 5) and for a morale (1 to 5).
int32_t expression_from_loyalty(int32_t loyalty);
int32_t expression_from_morale(int32_t morale);

// The picture's size: a profile without size is 170 x 154; any side below 0
// gives 90 x 135.
void photo_size(bool profile, int32_t* width, int32_t* height);

// Clothing for the person: 2 (a jacket) for a human manager and for a coach
// off the field (any job but the uniformed ones), else 1 (uniform).
int32_t photo_clothing(const PERSON* person);

// The file name written (with ".png", no folder), or "" when nothing was
// made. The result lives in a ring of three.
const KELM_STRING& make_photo(MYFACEGEN* generator, PERSON* person, const PHOTO_REQUEST& request);

// A card's portrait: drawn for the card alone (the face record keeps what
// the person's own pictures were made with), at the card's size.
KELM_STRING make_card_photo(MYFACEGEN* generator, PERSON* person, const CARD_PHOTO_REQUEST& card);

// A player's standard or profile picture with an expression from his
// morale. Its own ring of three.
const KELM_STRING& get_person_photo_path(PERSON* player, int32_t colour_mode, const FOLDER* folder,
                                         const char* file_name, bool away, bool profile);


// Binds a PhotoFit file (".fg") of the folder to the person's face: later
// pictures of him are drawn from it (picture source 2, status 2). False,
// his picture fields as they were, when the file is missing or does not
// read ("Could not load fg file" in the log).
bool load_photofit_file(MYFACEGEN* generator, PERSON* person, const FOLDER* folder, const char* file_name);

// The process-wide switch that lets make_photo open its own progress box;
// on unless a caller shows its own.
extern bool make_photo_shows_progress;
