#include "model/database/team_picture_caches.h"

#include "model/database/database.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"

namespace {

// The face of a person of the team who is neither deleted nor retired is to
// be drawn again.
void mark_face(PERSON* person, int32_t team_id)
{
    if (person != nullptr && !person->deleted && !person->retired && person->team_id == team_id &&
        person->face != nullptr)
        person->face->set_all_needs_update();
}

// The list holds RECORD pointers; each is turned into a PERSON only through
// its own type.
template <typename RECORD>
void mark_faces(const PTRARRAY& persons, int32_t team_id)
{
    for (int32_t i = 0; i < persons.count; ++i)
        mark_face(static_cast<RECORD*>(persons.get(i)), team_id);
}

}  // namespace

void free_cached_picture(CACHED_PICTURE* picture, uint32_t flags)
{
    if (picture == nullptr)
        return;
    delete[] picture->data;
    picture->data = nullptr;
    picture->data_width = 0;
    picture->data_height = 0;
    delete[] picture->pixels;
    picture->pixels = nullptr;
    if (flags & 1)
        delete picture;
}

void DATABASE::free_team_images(DATABASE* database)
{
    if (database == nullptr)
        return;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (team == nullptr)
            continue;
        for (CACHED_PICTURE*& picture : team->texture_pictures) {
            free_cached_picture(picture, 1);
            picture = nullptr;
        }
    }
}

bool DATABASE::refresh_team_person_pictures(TEAM* team, DATABASE* database)
{
    if (team == nullptr || database == nullptr)
        return false;
    // During creation, or before the players are loaded, there is nobody to
    // mark yet: the renderer refreshes the team's people later.
    if (database->players.count == 0) {
        team->refresh_pictures_later = 1;
        return true;
    }
    mark_faces<PLAYER>(database->players, team->team_id);
    mark_faces<COACH>(database->coaches, team->team_id);
    mark_faces<HUMAN_MANAGER>(database->human_managers, team->team_id);
    return true;
}
