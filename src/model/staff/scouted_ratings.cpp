#include "model/staff/scouted_ratings.h"

void load_scouted_ratings(int32_t, int32_t)
{
    // Copies the team's scouting report on the player into his displayed
    // ratings once reports carry ratings; the displayed ratings stay as they
    // are until then.
}
