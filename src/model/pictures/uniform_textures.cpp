#include "model/pictures/uniform_textures.h"

int16_t pick_random_jersey()
{
    return -1;
}

int16_t pick_random_ballcap()
{
    return -1;
}

bool face_generator_on() { return false; }
void clear_jersey_list() {}
void clear_ballcap_list() {}
bool load_jerseys() { return false; }
bool load_ballcaps() { return false; }

// Least version: no face renderer, so no texture to prepare.
void prepare_team_jersey_texture(TEAM*) {}
