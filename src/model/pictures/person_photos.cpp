/*
 * Passes picture requests on to a face generator through a set of registered function pointers.
 * Each call checks its hook and its pointer arguments first, and answers false or an empty name if
 * one is missing. The calls that bind a file or render also keep their random draws apart from the
 * game's.
 */
#include "model/pictures/person_photos.h"

#include "platform/game_random.h"

namespace {

// Starts with null members, so every request fails until a set is registered.
FACE_GENERATOR_HOOKS hooks;

}  // namespace

void set_face_generator_hooks(const FACE_GENERATOR_HOOKS& given)
{
    hooks = given;
}

bool facegen_is_active()
{
    return hooks.is_active ? hooks.is_active() : false;
}

bool get_photofit_folder(FOLDER* folder)
{
    return hooks.photofit_folder && folder ? hooks.photofit_folder(folder) : false;
}

bool load_photofit_file(PERSON* person, const FOLDER* folder, const char* file_name)
{
    if (!hooks.load_photofit_file || !person || !folder || !file_name)
        return false;
    // Lives until the function returns, so the hook's draws on the next line fall within it.
    SEPARATE_RANDOM_SCOPE pictures_draw_apart;
    return hooks.load_photofit_file(person, folder, file_name);
}

KELM_STRING make_photo(PERSON* person, const FOLDER* folder, const char* file_name, bool profile, bool away)
{
    if (!hooks.make_photo || !person || !folder || !file_name)
        return KELM_STRING("");
    // A picture's draws are not the game's: looking at a page never changes
    // a later result.
    SEPARATE_RANDOM_SCOPE pictures_draw_apart;
    return hooks.make_photo(person, folder, file_name, profile, away);
}

KELM_STRING make_card_photo(PERSON* person, const CARD_PHOTO_REQUEST& request)
{
    if (!hooks.make_card_photo || !person || !request.folder || !request.file_name)
        return KELM_STRING("");
    SEPARATE_RANDOM_SCOPE pictures_draw_apart;
    return hooks.make_card_photo(person, request);
}

bool face_generator_exists()
{
    // Looks only at whether a render hook is registered; is_active is not asked, so this can be
    // true while facegen_is_active is false.
    return hooks.make_card_photo != nullptr || hooks.make_photo != nullptr;
}
