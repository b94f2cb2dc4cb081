// The areas of the field: whose area a location lies in, and which
// locations are in foul territory.

#include "model/game/game.h"

namespace {

constexpr int FIELD_LOCATIONS = 78;

constexpr bool foul_location(int32_t location)
{
    switch (location) {
    case 5: case 7: case 9: case 11: case 17: case 18: case 21: case 33:
    case 34: case 37: case 50: case 52: case 54: case 71: case 73: case 75:
        return true;
    default:
        return false;
    }
}

}  // namespace

int32_t GAME::default_fielder() const
{
    // The location's first digit names the fielder.
    const int32_t location = ball_location;
    if (location == 86)
        return 2;
    if (location < 0 || location >= FIELD_LOCATIONS)
        return 0;
    if (location <= 3)
        return 1;
    if (location <= 11)
        return 2;
    if (location <= 21)
        return 3;
    if (location <= 27)
        return 4;
    if (location <= 37)
        return 5;
    if (location <= 43)
        return 6;
    if (location <= 56)
        return 7;
    if (location <= 68)
        return 8;
    return 9;
}

bool GAME::is_foul_location() const
{
    return foul_location(ball_location);
}
