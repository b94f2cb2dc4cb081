/*
 * Fills an image with a player's, coach's or manager's picture, drawing a new photo first where
 * facegen is active and the settings and the person's state call for it. Two entry points start
 * from a person and one from a picture file name; all of them can end in
 * load_person_picture_image, which reads the file or falls back to a club card or a skin image.
 * They share current_database and the person's picture status, which a failed load puts back to
 * PICTURE_STATE_NONE. The status therefore has to be brought up to date before a file name is
 * chosen.
 */
#include "ui/app/person_picture_images.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "ui/skin_names.h"
#include "ui/wm/skin.h"

namespace {

// Tells whether the settings let a person without a face be given a drawn picture. The database
// must not be null; without a world the answer is no.
bool draws_fictional_picture(const DATABASE* database, const PERSON* person)
{
    const WORLD* world = database->world;
    if (world == nullptr)
        return false;
    if (person->person_type != PERSON_TYPE_PLAYER)
        return world->settings.coach_pictures_for != 0;
    // Above 1 every player qualifies, at 1 only players in a league whose league_level is 1, and
    // otherwise none. With option 1, a player whose league_id is 0 is refused before any league is
    // looked up.
    const int32_t option = world->settings.player_pictures_for;
    if (option > 1)
        return true;
    if (option != 1 || person->league_id <= 0)
        return false;
    const LEAGUE* league = const_cast<WORLD*>(world)->get_league(person->league_id);
    return league && league->league_level == 1;
}

// Accepts a null folder or name as a plain failure, so callers can pass optional folders
// unchecked. A file that decodes to an image without width or height counts as failed too.
bool read_png_file(IMAGE* image, const FOLDER* folder, const char* name)
{
    if (folder == nullptr || name == nullptr || !folder->file_exists(name))
        return false;
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (file == nullptr)
        return false;
    const bool read = read_png(image, file);
    // Closed before the result is judged, so a failed decode does not leave the file open.
    close_data_file(&file);
    return read && image->width > 0 && image->height > 0;
}

// Returns false before touching the image when the skin has no usable picture, so the caller's
// image keeps its contents.
bool copy_skin_image(IMAGE* image, const char* name)
{
    int32_t cached = -1;
    const IMAGE* picture = get_skin_image(name, &cached);
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0)
        return false;
    image->set_size(picture->width, picture->height);
    image->clear(0x00000000u, true);
    picture->draw_to(image, 0, 0, 1);
    return true;
}

// A card of the club's colours: its logo made as large as the card holds
// it whole, its shape kept, in the card's middle. Drawn at its own size the
// logo would run past the card's edge and lose its right half.
bool make_club_card(IMAGE* image, const DATABASE* database, int32_t team_id)
{
    TEAM* team = database->get_team(team_id);
    if (team == nullptr)
        return false;
    // A logo that is not there yet is created from the logos folder and asked for once more; if
    // that fails too, the caller falls back to a skin image.
    IMAGE* logo = team->get_logo_image(150, 150);
    if (logo == nullptr && database->team_logos_folder) {
        team->create_logo(database->team_logos_folder, false);
        logo = team->get_logo_image(150, 150);
    }
    if (logo == nullptr || !logo->has_pixels())
        return false;
    // The smaller ratio makes both sides fit. On a card of 90 by 120, say, a 150 by 150 logo gets
    // min(0.6, 0.8) = 0.6, becomes 90 by 90 and is drawn at 0, 15.
    const double scale = std::min(double(PERSON_CARD_WIDTH) / logo->width, double(PERSON_CARD_HEIGHT) / logo->height);
    // Rounding could take a very thin logo to 0 pixels or a pixel past the card, so both sides are
    // held between 1 and the card's size.
    const int32_t width = std::clamp(int32_t(std::lround(logo->width * scale)), 1, PERSON_CARD_WIDTH);
    const int32_t height = std::clamp(int32_t(std::lround(logo->height * scale)), 1, PERSON_CARD_HEIGHT);
    IMAGE fitted;
    // Scaling works on a copy, so the logo the team handed out keeps its size.
    fitted.copy_image(logo);
    fitted.scale_to(width, height);
    image->set_size(PERSON_CARD_WIDTH, PERSON_CARD_HEIGHT);
    image->clear(0x00000000u, true);
    fitted.draw_to(image, int16_t((PERSON_CARD_WIDTH - width) / 2), int16_t((PERSON_CARD_HEIGHT - height) / 2), 0);
    return true;
}

// Matches the start of the name and points digits just past the prefix: "coach_12.png" gives 2 and
// "12.png". Without a match it returns 0 and leaves digits as the caller set it.
int32_t type_of_name(const char* file_name, const char** digits)
{
    static const struct {
        const char* prefix;
        int32_t type;
    } prefixes[] = {{"player_", 1}, {"coach_", 2}, {"manager_", 3}};
    for (const auto& entry : prefixes) {
        const size_t length = std::strlen(entry.prefix);
        if (std::strncmp(file_name, entry.prefix, length) == 0) {
            *digits = file_name + length;
            return entry.type;
        }
    }
    return 0;
}

}  // namespace

// Loads file_name for the person, or the photo drawn in its place. With allow_defaults a person
// left without a picture gets a default image and the result is true; without it, the result tells
// whether a file was read.
bool load_person_picture_image(PERSON* person, IMAGE* image, const char* file_name, bool profile, bool away,
                               bool allow_defaults)
{
    DATABASE* database = current_database;
    const FOLDER* pictures = person_picture_folder(database);
    if (person == nullptr || image == nullptr || file_name == nullptr || pictures == nullptr)
        return false;
    default_picture_state(*person, PICTURE_STATE_NONE);
    // Profile pictures use their own folder when the database has one, else the general picture
    // folder. A new photo is made for the same folder it is then read from.
    const FOLDER* folder = profile && database->profile_pictures_folder ? database->profile_pictures_folder : pictures;

    std::string name = file_name;
    if (facegen_is_active()) {
        const bool player = person->person_type == PERSON_TYPE_PLAYER;
        KELM_STRING made;
        // Someone with no face and no picture file gets a first drawing if the settings allow it.
        // Someone with a face is redrawn only when the picture needs an update, and a player only
        // if update_player_pictures is 1 as well.
        if (person->face == nullptr && person->picture_status != PICTURE_STATE_FILE) {
            if (draws_fictional_picture(database, person))
                made = make_photo(person, folder, file_name, profile, away);
        } else if (person->face != nullptr &&
                   (!player || (database->world && database->world->settings.update_player_pictures == 1)) &&
                   person->picture_needs_update(away)) {
            made = make_photo(person, folder, file_name, profile, away);
        }
        // An empty result means no photo was made, so the requested name stays in use.
        if (!made.is_empty())
            name = made.c_str();
    }

    bool loaded = read_png_file(image, folder, name.c_str());
    // The more general loader gets a second try at the same file, but only for callers that accept
    // defaults.
    if (!loaded && allow_defaults)
        loaded = folder->file_exists(name.c_str()) && load_image(image, folder, name.c_str(), -1, -1) &&
                 image->width > 0;
    if (!loaded)
        set_picture_state(*person, PICTURE_STATE_NONE);

    // This tests the status and not the load, so a picture read while the status is still
    // PICTURE_STATE_NONE also goes on to the default. Profile requests take the skin's profile
    // image; others try the club card first and take the skin's photo when there is no team or no
    // logo.
    if (person->picture_status == PICTURE_STATE_NONE && allow_defaults) {
        if (profile)
            copy_skin_image(image, IMAGE_DEFAULT_PROFILE_PICTURE);
        else if (person->team_id <= 0 || !make_club_card(image, database, person->team_id))
            copy_skin_image(image, IMAGE_DEFAULT_PLAYER_PHOTO);
        return true;
    }
    return loaded;
}

bool load_person_picture(PERSON* person, IMAGE* image, bool profile, bool away)
{
    if (person == nullptr || image == nullptr)
        return false;
    // Runs before the name is fetched, because the name should follow from the state these calls
    // leave behind.
    if (person->picture_status == 0)
        load_person_picture_for_team(person, away);
    else if (person->picture_status == PICTURE_STATE_FILE && person->picture_source == PICTURE_SOURCE_PHOTO)
        keep_person_picture_files_in_step(person, away);
    const std::string name = get_person_picture_name(person, profile, away);
    if (load_person_picture_image(person, image, name.c_str(), profile, away, true))
        return true;
    image->set_size(-1, -1);
    return false;
}

// Looks for a profile picture in the profile folder, then the general one, and finally hands over
// to load_person_picture, which can supply a default.
bool load_person_face_picture(PERSON* person, IMAGE* image)
{
    DATABASE* database = current_database;
    if (image == nullptr)
        return false;
    if (person == nullptr || database == nullptr || database->profile_pictures_folder == nullptr ||
        database->world == nullptr) {
        image->set_size(-1, -1);
        return false;
    }
    if (person->picture_status == 0)
        load_person_picture_for_team(person, false);
    const FOLDER* profiles = database->profile_pictures_folder;
    const std::string plain = person->get_picture_file_name(true, false).c_str();
    const int32_t source = person->picture_source;
    const bool drawn_source = source == PICTURE_SOURCE_GENERATED || source == PICTURE_SOURCE_PHOTOFIT;
    std::string name;
    if (person->picture_status != PICTURE_STATE_TO_DRAW &&
        (person->face == nullptr || !drawn_source || person->profile_picture_needs_update()) &&
        profiles->file_exists(plain.c_str())) {
        name = plain;
    } else {
        // A photo is drawn only if facegen is active and the source is not a photo. A person
        // without a face also needs the settings to allow it and, in an online league without
        // commissioner rights, a source that is already a drawn one.
        const bool fictional_off = !draws_fictional_picture(database, person);
        const HUMAN_MANAGER* manager = database->active_human_manager;
        const bool remote_manager = database->world->settings.online_league_mode &&
                                    !(manager && manager->has_commissioner_rights());
        if (!facegen_is_active() || source == PICTURE_SOURCE_PHOTO || (person->face == nullptr && fictional_off) ||
            (remote_manager && person->face == nullptr && !drawn_source)) {
            name = plain;
        } else {
            const KELM_STRING made = make_photo(person, profiles, plain.c_str(), true, false);
            name = made.is_empty() ? plain : made.c_str();
        }
    }
    // The same name is tried in both folders, since a picture may be present in only one of them.
    if (read_png_file(image, profiles, name.c_str()) ||
        read_png_file(image, person_picture_folder(database), name.c_str()))
        return true;
    return load_person_picture(person, image, true, false);
}

// A positive person_type or id from the caller wins over the name. With both 0,
// "player_123_away.png" gives type 1 and id 123, as the number ends at the first character that is
// not a digit, and loads as an away picture.
bool load_picture_by_file_name(int32_t person_type, const char* file_name, IMAGE* image, int32_t id)
{
    DATABASE* database = current_database;
    // The name comes from a page: it names a file of the picture folder only.
    if (file_name == nullptr || image == nullptr || database == nullptr || std::strchr(file_name, '/') ||
        std::strchr(file_name, '\\') || std::strstr(file_name, ".."))
        return false;
    const char* digits = "";
    const int32_t named_type = type_of_name(file_name, &digits);
    if (person_type <= 0)
        person_type = named_type;
    if (id <= 0 && named_type > 0)
        id = int32_t(std::strtol(digits, nullptr, 10));
    PERSON* person = nullptr;
    if (person_type == 1)
        person = database->get_player(id);
    else if (person_type == 2)
        person = database->get_coach(id);
    else if (person_type == 3)
        person = database->get_human_manager(id);
    if (person == nullptr)
        return false;
    // Set before loading because load_person_picture_image starts with PICTURE_STATE_NONE as its
    // own default, and a status of none there leads to the default image.
    default_picture_state(*person, PICTURE_STATE_FILE);
    return load_person_picture_image(person, image, file_name, false, std::strstr(file_name, "_away") != nullptr,
                                     true);
}
