#pragma once
// The pictures the person-picture renderer builds per team and reuses for
// the faces of the team's people. When a team's colours, logo or textures
// change these are dropped (DATABASE::free_team_images) and the faces marked
// for drawing again (DATABASE::refresh_team_person_pictures, database.h).

#include <cstdint>

// One cached picture of a team, owned by the team. Both buffers are
// allocated with new[].
struct CACHED_PICTURE {
    uint8_t* pixels = nullptr;
    uint8_t* data = nullptr;
    int32_t data_width = 0;
    int32_t data_height = 0;
};

// Frees both buffers (leaving their pointers and sizes 0) and, when the
// lowest bit of flags is set, the record itself. Nothing for a null record.
void free_cached_picture(CACHED_PICTURE* picture, uint32_t flags);
