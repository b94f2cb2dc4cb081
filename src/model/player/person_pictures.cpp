#include "model/player/person_pictures.h"

#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/world/world.h"
#include "model/pictures/person_photos.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/startup_settings.h"

namespace {


// A name made from a person's names is a file name of the folder only when
// it cannot lead elsewhere or confuse the file system.
bool is_safe_name(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 32 || c == 127)
            return false;
    }
    return true;
}

bool find_in(const FOLDER* folder, const std::string& stem, const char* extension, KELM_STRING* name)
{
    static const char* const both[] = {".png", ".jpg"};
    const char* const given[] = {extension};
    const char* const* extensions = extension ? given : both;
    const int count = extension ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const std::string file = stem + extensions[i];
        if (folder->file_exists(file.c_str())) {
            if (name)
                name->set(file.c_str());
            return true;
        }
    }
    return false;
}

// The photo, decoded within the size limits, written as the person's picture
// file in the picture folder; the file there is replaced only by a whole
// one.
bool write_photo_as_picture(PERSON* person, const FOLDER* from, const char* file, const FOLDER* pictures, bool away)
{
    IMAGE photo;
    if (!load_image(&photo, from, file, -1, -1) || photo.width <= 0 || photo.height <= 0)
        return false;
    return save_png_image_file(&photo, pictures, person->get_picture_file_name(true, away).c_str());
}

// A photo of the folder loaded and saved as the person's picture file.
bool copy_photo(PERSON* person, const FOLDER* from, const char* file, const FOLDER* pictures, bool away)
{
    if (!write_photo_as_picture(person, from, file, pictures, away))
        return false;
    person->picture_status = PICTURE_STATE_FILE;
    person->picture_source = PICTURE_SOURCE_PHOTO;
    return true;
}

// The PhotoFit file named after the person, bound to his face and rendered.
bool try_photofit(PERSON* person, bool away)
{
    FOLDER photofits;
    KELM_STRING file;
    return get_photofit_folder(&photofits) && find_person_photo_file(&photofits, person, &file, ".fg", away) &&
           load_photofit_file(person, &photofits, file.c_str()) && render_person_facegen_picture(person, away);
}

// The photo of the photo folder (home variant) as the person's picture.
bool try_photo(PERSON* person, const DATABASE* database, const FOLDER* pictures, bool away)
{
    KELM_STRING file;
    const FOLDER* photos = database->photos_folder;
    return photos && find_person_photo_file(photos, person, &file, nullptr, false) &&
           copy_photo(person, photos, file.c_str(), pictures, away);
}

}  // namespace

bool world_draws_picture_for(const WORLD& world, PERSON& person)
{
    if (person.person_type != PERSON_TYPE_PLAYER)
        return world.settings.coach_pictures_for != 0;
    const int32_t option = world.settings.player_pictures_for;
    if (option > 1)
        return true;
    if (option != 1)
        return false;
    const LEAGUE* league = person.league_id > 0 ? const_cast<WORLD&>(world).get_league(person.league_id) : nullptr;
    return league && league->league_level == 1;
}

const FOLDER* person_picture_folder(const DATABASE* database)
{
    if (database == nullptr)
        return nullptr;
    return database->standard_picture_folder ? database->standard_picture_folder : database->person_pictures_folder;
}

const char* get_person_picture_name(const PERSON* person, bool profile, bool away)
{
    static std::string ring[5];
    static int next = 0;
    std::string& text = ring[next];
    next = (next + 1) % 5;
    if (person == nullptr)
        text.clear();
    else if (person->picture_status == PICTURE_STATE_FILE || person->picture_status == PICTURE_STATE_TO_DRAW)
        text = person->get_picture_file_name(true, away).c_str();
    else
        text = profile ? "default_profile_picture.png" : "default_player_photo.png";
    return text.c_str();
}

bool find_person_photo_file(const FOLDER* folder, const PERSON* person, KELM_STRING* name, const char* extension,
                            bool away)
{
    if (folder == nullptr || person == nullptr)
        return false;
    if (find_in(folder, person->get_picture_file_name(false, away).c_str(), extension, name))
        return true;
    if (person->get_first_name().is_empty() && person->get_last_name().is_empty())
        return false;
    std::string by_name = std::string(person->get_first_name().c_str()) + "_" + person->get_last_name().c_str();
    if (away)
        by_name += "_away";
    if (!is_safe_name(by_name))
        return false;
    if (find_in(folder, by_name, extension, name))
        return true;
    KELM_STRING lower(by_name.c_str());
    lower.to_lower();
    return lower.differs(by_name.c_str()) && find_in(folder, lower.c_str(), extension, name);
}

void load_person_picture_for_team(PERSON* person, bool away)
{
    create_person_picture_file(person, away);
}

bool set_facial_type(PERSON& person, int32_t type)
{
    if (type < 1 || type > 5)
        return false;
    person.ethnicity = type;
    person.invalidate_picture();
    return true;
}

bool render_person_facegen_picture(PERSON* person, bool away)
{
    const FOLDER* pictures = person_picture_folder(current_database);
    if (person == nullptr || pictures == nullptr)
        return false;
    const std::string name = person->get_picture_file_name(true, away).c_str();
    if (make_photo(person, pictures, name.c_str(), false, away).is_empty())
        return false;
    person->picture_status = PICTURE_STATE_FILE;
    person->picture_source = PICTURE_SOURCE_PHOTOFIT;
    return true;
}

bool render_person_facegen_pictures_with_profile(PERSON* person)
{
    if (!render_person_facegen_picture(person, false))
        return false;
    const FOLDER* profiles = current_database ? current_database->profile_pictures_folder : nullptr;
    return profiles == nullptr ||
           !make_photo(person, profiles, person->get_picture_file_name(true, false).c_str(), true, false).is_empty();
}

bool make_new_person_picture(PERSON* person, const FOLDER* profiles, const FOLDER* pictures)
{
    if (!person)
        return false;
    person->delete_picture_files(profiles, pictures, false);
    const bool drawn = render_person_facegen_picture(person, false);
    person->picture_locked = 1;
    person->is_changed = 1;
    return drawn;
}

bool import_person_photo(PERSON* person, const FOLDER* folder, const char* file_name)
{
    DATABASE* database = current_database;
    const FOLDER* pictures = person_picture_folder(database);
    if (!person || !folder || !pictures || !file_name || !is_plain_file_name(file_name) ||
        !write_photo_as_picture(person, folder, file_name, pictures, false))
        return false;
    // The profile picture was cut from the old face: it is made again from
    // the photo when next asked for.
    if (database->profile_pictures_folder)
        database->profile_pictures_folder->delete_file(person->get_picture_file_name(true, false).c_str());
    person->picture_status = PICTURE_STATE_FILE;
    person->picture_source = PICTURE_SOURCE_PHOTO;
    person->picture_locked = 1;
    person->is_changed = 1;
    return true;
}

void reload_person_picture(PERSON* person)
{
    if (!person)
        return;
    const DATABASE* database = current_database;
    if (database && database->profile_pictures_folder)
        database->profile_pictures_folder->delete_file(person->get_picture_file_name(true, false).c_str());
    person->picture_source = 0;
    person->picture_locked = 0;
    person->renew_picture();
    person->is_changed = 1;
    create_person_picture_file(person, false);
}

void create_person_picture_file(PERSON* person, bool away)
{
    DATABASE* database = current_database;
    const FOLDER* pictures = person_picture_folder(database);
    if (person == nullptr || person->picture_status != 0 || pictures == nullptr)
        return;
    const bool photos_used = load_real_pictures != 0;
    const bool photofits_used = load_photofit_files != 0;
    const bool photofit_first = gs_startup_settings.picture_search_mode == 1;
    const std::string name = person->get_picture_file_name(true, away).c_str();

    if (pictures->file_exists(name.c_str())) {
        person->picture_status = PICTURE_STATE_FILE;
        if (!person->picture_locked) {
            const int32_t source = person->picture_source;
            const bool early_source = source == 0 || source == PICTURE_SOURCE_GENERATED;
            auto photofit = [&]() {
                return photofits_used && source != PICTURE_SOURCE_PHOTOFIT && (photofit_first || early_source) &&
                       try_photofit(person, away);
            };
            auto photo = [&]() {
                return photos_used && source != PICTURE_SOURCE_PHOTO && (!photofit_first || early_source) &&
                       try_photo(person, database, pictures, away);
            };
            if (photofit_first) {
                if (!photofit())
                    photo();
            } else if (!photo()) {
                photofit();
            }
        }
    } else {
        bool found = photofit_first && photofits_used && try_photofit(person, away);
        if (!found && photos_used) {
            KELM_STRING file;
            for (int pass = away ? 0 : 1; pass < 2 && !found; ++pass) {
                found = find_person_photo_file(pictures, person, &file, nullptr, pass == 0) &&
                        copy_photo(person, pictures, file.c_str(), pictures, away);
            }
            if (!found && database->photos_folder)
                found = find_person_photo_file(database->photos_folder, person, &file, nullptr, away) &&
                        copy_photo(person, database->photos_folder, file.c_str(), pictures, away);
        }
        if (person->picture_status == 0 && facegen_is_active() && photofits_used)
            try_photofit(person, away);
        if (person->picture_status == 0 && database->world && world_draws_picture_for(*database->world, *person))
            person->picture_status = PICTURE_STATE_TO_DRAW;
        if (person->picture_status == 0)
            person->picture_status = PICTURE_STATE_NONE;
    }
    if (person->picture_status == PICTURE_STATE_FILE && person->picture_source == PICTURE_SOURCE_PHOTO)
        keep_person_picture_files_in_step(person, away);
}

void keep_person_picture_files_in_step(PERSON* person, bool away)
{
    const DATABASE* database = current_database;
    const FOLDER* pictures = person_picture_folder(database);
    if (person == nullptr || pictures == nullptr)
        return;
    const std::string home = person->get_picture_file_name(true, false).c_str();
    const std::string away_name = person->get_picture_file_name(true, true).c_str();
    if (away) {
        if (!pictures->file_exists(home.c_str()) && pictures->file_exists(away_name.c_str()))
            pictures->copy_file(away_name.c_str(), pictures, home.c_str());
    } else if (database->away_uniforms_enabled && !pictures->file_exists(away_name.c_str()) &&
               pictures->file_exists(home.c_str())) {
        pictures->copy_file(home.c_str(), pictures, away_name.c_str());
    }
}

bool copy_person_picture(PERSON* player, PERSON* coach)
{
    if (player == nullptr || coach == nullptr)
        return false;
    // A player whose picture was never worked out may still have one to pass on.
    if (player->picture_status == 0)
        create_person_picture_file(player, false);
    bool copied = true;
    const FOLDER* folder = person_picture_folder(current_database);
    // A picture still to be drawn, or drawn once and lost, is drawn now so
    // that there is a file to pass on.
    const std::string own_name = player->get_picture_file_name(true, false).c_str();
    if (folder && facegen_is_active() && !folder->file_exists(own_name.c_str()) &&
        (player->picture_status == PICTURE_STATE_TO_DRAW ||
         (player->picture_status == PICTURE_STATE_FILE && player->face && player->picture_source == PICTURE_SOURCE_GENERATED)))
        make_photo(player, folder, own_name.c_str(), false, false);
    if (player->picture_status == PICTURE_STATE_FILE && folder) {
        const std::string from = player->get_picture_file_name(true, false).c_str();
        const std::string to = coach->get_picture_file_name(true, false).c_str();
        copied = folder->copy_file(from.c_str(), folder, to.c_str());
    }
    if (player->face) {
        auto* face = new PERSON_FACE(coach->id, coach->person_type);
        if (PERSON_FACE::copy_values(face, player->face)) {
            // The copied face was drawn for the player: the coach's own
            // pictures are made anew from it.
            face->set_all_needs_update();
            delete coach->face;
            coach->face = face;
        } else {
            delete face;
        }
    }
    // The coach's own picture, drawn anew from the copied face where it
    // is out of date and pictures may be drawn.
    load_person_picture_for_team(coach, false);
    if (coach->face && folder && facegen_is_active() && coach->face->home_needs_update)
        make_photo(coach, folder, coach->get_picture_file_name(true, false).c_str(), false, false);
    return copied;
}

bool set_picture_state(PERSON& person, int32_t state)
{
    if (state != PICTURE_STATE_NONE && state != PICTURE_STATE_FILE && state != PICTURE_STATE_TO_DRAW)
        return false;
    person.picture_status = state;
    return true;
}

void default_picture_state(PERSON& person, int32_t state)
{
    if (person.picture_status == 0)
        set_picture_state(person, state);
}
