#pragma once
// What the person picture code asks of the face generator: whether it can
// render, its folder of PhotoFit files (".fg"), binding such a file to a
// person's face, and rendering a person's portrait into a picture file.

// The application registers the face generator's answers; without them
// (tests, the server, a run whose generator did not start) nothing renders,
// nothing is bound, and every person ends with a photo or a default picture.

#include <cstdint>

#include "platform/kelm_string.h"

class FOLDER;
class PERSON;

// A portrait drawn for a composed picture (a card): not recorded in the
// person's face, at the size asked.
struct CARD_PHOTO_REQUEST {
    const FOLDER* folder = nullptr;
    const char* file_name = nullptr;
    int32_t width = 90, height = 135;
    int32_t colour_mode = 0;
    int32_t age = -1;      // -1 the person's
    int32_t team_id = -1;  // -1 the person's
    bool background = false;
    bool away = false;
};

struct FACE_GENERATOR_HOOKS {
    bool (*is_active)() = nullptr;
    bool (*photofit_folder)(FOLDER* folder) = nullptr;
    bool (*load_photofit_file)(PERSON* person, const FOLDER* folder, const char* file_name) = nullptr;
    // The file name written, or "" when nothing was rendered.
    KELM_STRING (*make_photo)(PERSON* person, const FOLDER* folder, const char* file_name, bool profile,
                              bool away) = nullptr;
    KELM_STRING (*make_card_photo)(PERSON* person, const CARD_PHOTO_REQUEST& request) = nullptr;
};
// Null members keep the failing defaults; an empty set restores them all.
void set_face_generator_hooks(const FACE_GENERATOR_HOOKS& hooks);

// The face generator runs and may render pictures.
bool facegen_is_active();
// The folder of PhotoFit files; false when there is none.
bool get_photofit_folder(FOLDER* folder);
// Binds the PhotoFit file to the person's face; false when it does not load.
bool load_photofit_file(PERSON* person, const FOLDER* folder, const char* file_name);
// Renders the person's portrait (profile crop or standard, home or away
// uniform) into the folder under the name; the name written, or "".
KELM_STRING make_photo(PERSON* person, const FOLDER* folder, const char* file_name, bool profile, bool away);
// Renders a card portrait; the name written, or "" without a generator.
KELM_STRING make_card_photo(PERSON* person, const CARD_PHOTO_REQUEST& request);
// Whether a generator is there to draw at all (not whether this game may).
bool face_generator_exists();
