#include "model/pictures/uniform_textures.h"

int16_t pick_random_jersey()
{
    return -1;
}

int16_t pick_random_ballcap()
{
    return -1;
}
