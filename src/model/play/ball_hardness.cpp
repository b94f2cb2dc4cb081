// How hard the ball was hit, from its type, depth and square.

#include <array>

#include "model/game/game.h"
#include "model/play/hit_locations.h"
#include "model/play/play_codes.h"
#include "platform/game_random.h"

namespace {

// The squares near the plate and the short infield squares: a grounder
// there was never hit hard.
constexpr auto SOFT_SQUARES = [] {
    std::array<bool, HIT_LOCATION_FIRST_OUTFIELD> soft{};
    for (int l : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 20, 21, 26, 27, 31, 36, 37, 42, 43})
        soft[static_cast<std::size_t>(l)] = true;
    return soft;
}();

}  // namespace

void GAME::decide_ball_hardness()
{
    ball_hardness = 1;
    switch (ball_type) {
    case 3:
        ball_hardness = ball_depth < 3 ? 0 : 1;
        return;
    case 1:
        if (!(rand_1_to_n(3) == 1 && ball_depth < 3))
            ball_hardness = 2;
        return;
    case 0:
        break;
    default:
        return;
    }
    if (ball_location >= 0 && ball_location < HIT_LOCATION_FIRST_OUTFIELD &&
        SOFT_SQUARES[static_cast<std::size_t>(ball_location)]) {
        ball_hardness = 0;
        return;
    }
    if (infield_depth == 4) {
        ball_hardness = 2;
    } else if (infield_depth == 3) {
        ball_hardness = rand_coin_flip() ? 2 : 1;
    } else if (play_result == RESULT_SINGLE) {
        // The difficulty is read before this ball's own is set: 4 once
        // the ball was moved through the infield, else the one left.
        if (fielding_difficulty < 3)
            ball_hardness = 2;
        else
            ball_hardness = rand_1_to_n(3) == 1 ? 1 : 2;
    } else if (play_result == RESULT_DOUBLE || play_result == RESULT_TRIPLE) {
        ball_hardness = 2;
    } else {
        ball_hardness = rand_1_to_n(3) == 1 ? 2 : 1;
    }
}
