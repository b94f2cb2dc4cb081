// Least version: the pitching split talents; the draws around the overall
// talents come with player creation.

#include "model/creation/pitching_split_talents.h"

#include "model/player/player.h"

// Least version: both sides take the overall talents as they are.
void derive_pitching_split_talents(PLAYER* player)
{
    if (!player)
        return;
    player->internal_pitching_ratings_vsl = player->internal_pitching_ratings_overall;
    player->internal_pitching_ratings_vsr = player->internal_pitching_ratings_overall;
}
