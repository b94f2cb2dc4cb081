#include "model/player/person_pictures.h"

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

constexpr int32_t PICTURE_NONE = 1;
constexpr int32_t PICTURE_FILE = 2;
constexpr int32_t PICTURE_TO_DRAW = 3;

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

}  // namespace

const char* get_default_person_picture(const PERSON* person, bool profile, bool away)
{
    static std::string ring[5];
    static int next = 0;
    std::string& text = ring[next];
    next = (next + 1) % 5;
    if (person == nullptr)
        text.clear();
    else if (person->picture_status == PICTURE_FILE || person->picture_status == PICTURE_TO_DRAW)
        text = person->get_picture_file_name(true, away).c_str();
    else
        text = profile ? "default_profile_picture.png" : "default_player_photo.png";
    return text.c_str();
}

void load_person_picture_for_team(PERSON* person, bool away)
{
    DATABASE* database = current_database;
    if (person == nullptr || person->picture_status != 0 || database == nullptr
        || database->standard_picture_folder == nullptr)
        return;
    if (database->standard_picture_folder->file_exists(person->get_picture_file_name(true, away).c_str()))
        person->picture_status = PICTURE_FILE;
    else if (database->world && world_draws_picture_for(*database->world, *person))
        person->picture_status = PICTURE_TO_DRAW;
    else
        person->picture_status = PICTURE_NONE;
}

bool copy_person_picture(const PERSON* player, PERSON* coach)
{
    if (player == nullptr || coach == nullptr)
        return false;
    bool copied = true;
    const FOLDER* folder = current_database ? current_database->standard_picture_folder : nullptr;
    if (player->picture_status == PICTURE_FILE && folder) {
        const std::string from = player->get_picture_file_name(true, false).c_str();
        const std::string to = coach->get_picture_file_name(true, false).c_str();
        copied = folder->copy_file(from.c_str(), folder, to.c_str());
    }
    if (player->face) {
        auto* face = new PERSON_FACE(coach->id, coach->person_type);
        if (PERSON_FACE::copy_values(face, player->face)) {
            delete coach->face;
            coach->face = face;
        } else {
            delete face;
        }
    }
    return copied;
}
